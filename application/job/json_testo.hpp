#pragma once
// Sondrel: JSON text as the job files and the batch tool write it. Numbers are written with the
// shortest text that reads back to the same double (a whole number without a decimal point);
// arrays of plain values stay on one line.

#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

namespace sondrel
{

// The shortest text that reads back to x ("64", "0.4", "101.88336889775589", "1e+20"); a negative
// zero is "-0.0" so that it keeps its sign; "null" for a number that is not finite.
std::string TestoNumero(double x);

// v as indented JSON text (rientro spaces per level; a negative rientro writes one line), without
// a final line feed. `livello` is the nesting level v stands at in an enclosing document: its
// inner lines are indented as they would be there.
std::string TestoJson(const nlohmann::ordered_json& v, int rientro = 2, int livello = 0);

} // namespace sondrel
