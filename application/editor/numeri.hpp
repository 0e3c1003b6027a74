#pragma once
// Numbers in the editor's fields: the regional check and conversion (Italian: decimal comma, "."
// grouping). The picture formats used to write them are the plots' own (graphics/formato.hpp).

#include <QString>
#include <optional>

#include "graphics/formato.hpp"

namespace sondrel {

// The number a field's text holds under the Italian convention, or nothing when the text is not a
// number (blanks around it are allowed; "12,5", "-3", "1.234,5", "1e3" are numbers; "12.5", "",
// "3a", "inf", "nan" and values beyond the double range are not).
std::optional<double> NumeroRegionale(const QString& testo);

// The value of a field's text, 0 when it is not a number.
double ValoreRegionale(const QString& testo);

} // namespace sondrel
