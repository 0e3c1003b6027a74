#pragma once
// Sondrel: the formulas that derive the design values of the materials, written once for the
// "Materiali" page and for the registration of a section. Stresses and moduli N/mm².
//
// Each formula raises kalvora10::Errore where the arithmetic cannot give a number (the root of a
// negative strength, the logarithm of a non-positive number, a division by zero, an overflow).

namespace sondrel::formule
{

double fck(double Rck);                          // 0.83·Rck
double fcm(double fck);                          // fck + 8
double Ec(double fcm);                           // 22000·(fcm/10)^0.3
// The power law 0.3·fck^(2/3) up to Rck 60 ("C50/60" included), 2.12·ln(1 + fcm/10) above.
double fctm(double Rck, double fck, double fcm);
bool fctmLogaritmica(double Rck) noexcept;       // the law above Rck 60
double fctk05(double fctm);                      // 0.7·fctm
double fctk95(double fctm);                      // 1.3·fctm
double fcd(double fck, double alfaCC, double gammaC); // αcc·fck/γc
double fctd(double fctk05, double gammaC);       // fctk,0.05/γc
double fyd(double fyk, double gammaS);           // fyk/γs
double eps_yd(double fyd, double Es);            // fyd/Es

} // namespace sondrel::formule
