#pragma once
// Numbers in the editor's fields: the regional check and conversion (Italian: decimal comma, "."
// grouping), and the picture formats used to write them.

#include <QString>
#include <optional>

namespace sondrel {

// The number a field's text holds under the Italian convention, or nothing when the text is not a
// number (blanks around it are allowed; "12,5", "-3", "1.234,5", "1e3" are numbers; "12.5", "",
// "3a", "inf", "nan" and values beyond the double range are not).
std::optional<double> NumeroRegionale(const QString& testo);

// The value of a field's text, 0 when it is not a number.
double ValoreRegionale(const QString& testo);

// A picture format: "0", "0.00", "##0.00", "0.0000", "0.000000" …: as many decimals as the picture
// has after its ".", rounded half away from zero, decimal comma, no grouping.
QString FormatoFigura(double valore, const QString& figura);

// The plain number-to-text form: the shortest text that reads back to the same double, with a
// decimal comma ("30", "1,5", "0,0035").
QString FormatoSemplice(double valore);

} // namespace sondrel
