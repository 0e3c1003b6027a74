/*
 * Each material formula is passed through Finito, or computed with Dividi for the quotients. By
 * the header's rule, a result that is not a finite number then raises kalvora10::Errore instead of
 * being returned.
 */
#include "model/formule_materiali.hpp"

#include "kalvora10/aritmetica.hpp"

namespace sondrel::formule
{

using namespace kalvora10::aritmetica;

double fck(double Rck) { return Finito(0.83 * Rck); }
double fcm(double fck) { return Finito(fck + 8); }
double Ec(double fcm) { return Finito(22000 * Potenza(fcm / 10, 0.3)); }
// Rck 60 exactly keeps the power law; 67 takes the logarithm.
bool fctmLogaritmica(double Rck) noexcept { return Rck > 60; }
double fctm(double Rck, double fck, double fcm)
{
    // For Rck 30: fck 24.9, so fctm = 0.3·24.9^(2/3) ≈ 2.56.
    return Finito(fctmLogaritmica(Rck) ? 2.12 * Logaritmo(1 + fcm / 10) : 0.3 * Potenza(fck, 2.0 / 3.0));
}
double fctk05(double fctm) { return Finito(0.7 * fctm); }
double fctk95(double fctm) { return Finito(1.3 * fctm); }
double fcd(double fck, double alfaCC, double gammaC) { return Dividi(fck * alfaCC, gammaC); }
double fctd(double fctk05, double gammaC) { return Dividi(fctk05, gammaC); }
double fyd(double fyk, double gammaS) { return Dividi(fyk, gammaS); }
double eps_yd(double fyd, double Es) { return Dividi(fyd, Es); }

} // namespace sondrel::formule
