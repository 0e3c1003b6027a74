#pragma once
// Numbers written as text in the windows and on the plots: the picture formats (Italian decimal
// comma, no grouping).

#include <QString>

namespace sondrel {

// A picture format: "0", "0.00", "##0.00", "0.0000", "0.000000" …: as many decimals as the picture
// has after its ".", rounded half away from zero, decimal comma, no grouping.
QString FormatoFigura(double valore, const QString& figura);

// The plain number-to-text form: the shortest text that reads back to the same double, with a
// decimal comma ("30", "1,5", "0,0035").
QString FormatoSemplice(double valore);

} // namespace sondrel
