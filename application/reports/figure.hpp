#pragma once
// Sondrel: the picture helpers of the report and the tables. Widths count characters (Unicode
// code points of the UTF-8 text), not bytes, so "²", "·" and "ø" take one column each.

#include <optional>
#include <string>
#include <string_view>

namespace sondrel
{

// Written in place of a number that does not exist (a bar stress at an axial force outside the
// domain, a value that is not a number).
inline constexpr const char* kNonDisponibile = "n.d.";

// Number of characters of a UTF-8 text.
std::size_t Caratteri(std::string_view testo);

// The "@@@" picture: `testo` right-aligned in a field of `larghezza` characters (blanks added on
// the left); a longer text stays whole.
std::string Allinea(std::string_view testo, int larghezza);

// `v` as written with `decimali` decimals (kalvora10::FormatoNumero) for a column of `larghezza`
// characters, so that a value too large for the column never pushes the cells after it: when it
// does not fit, it is written with fewer decimals ("12,35" for 12.3456 in 5); when not even its
// whole number fits, as ">" followed by the nines that fill the column (">9999" in 5), "<-999"
// when negative. A value that is not a number is written "n.d.". The result is not padded.
std::string NumeroInColonna(double v, int decimali, int larghezza);

// `testo` filled up with blanks on the right to `larghezza` characters; a longer text stays whole.
std::string RiempiADestra(std::string_view testo, int larghezza);

// The first `n` characters of `testo` (all of it when shorter).
std::string PrimiCaratteri(std::string_view testo, int n);

// `testo` without leading and trailing blanks.
std::string SenzaSpazi(std::string_view testo);

// `testo` with every `da` replaced by `a`.
std::string SostituisciTutti(std::string_view testo, std::string_view da, std::string_view a);

// The number a text holds under the Italian convention (decimal comma, "." grouping in threes,
// optional sign and exponent, blanks around allowed): "0,4", "-3", "1.234,5", "1e3" are numbers;
// "12.5", "", "3a" are not.
std::optional<double> NumeroItaliano(std::string_view testo);

// The value `v` shows with `decimali` decimals (rounded half away from zero, as written by
// kalvora10::FormatoNumero): the number a reader compares, e.g. 0.9996 with 3 decimals is 1.
double Arrotondato(double v, int decimali);

} // namespace sondrel
