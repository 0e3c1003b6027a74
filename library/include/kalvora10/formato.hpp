#pragma once
// Kalvora10: numbers as the engineer reads them in messages and reports: Italian form, decimal
// comma, no thousands grouping.

#include <string>

namespace kalvora10 {

// `valore` with exactly `decimali` decimals (a negative count counts as 0), rounded half away
// from zero: 0.3 → "0,30", 2.035 → "2,04", -2.035 → "-2,04", 1234.5 with 0 decimals → "1235".
//
// The rounding works on the decimal value the double stands for, not on its binary expansion:
// the double is first read to 15 significant digits (the precision a double carries reliably),
// and that decimal number is rounded. So 2.035, stored as 2.03499999999999992…, gives "2,04",
// and a computed 1.0049999999999999 (meant as 1.005) gives "1,01". A value that rounds to zero
// is written without a sign ("0,00", never "-0,00"). Infinite or not-a-number values, which the
// library never lets through a calculation, are written "inf", "-inf" and "nan".
std::string FormatoNumero(double valore, int decimali);

// The shortest text that reads back to the same double, in fixed notation with the decimal
// comma: 0.4 → "0,4", 12.5 → "12,5", 30 → "30", 1e-7 → "0,0000001". Negative zero is "0";
// infinite or not-a-number values as in FormatoNumero.
std::string FormatoBreve(double valore);

} // namespace kalvora10
