// Shear resistance at the ultimate limit state (D.M. 14/01/2008, §4.1.2.1.3): Ved, Vrd_cls, Vrsd,
// Vrcd, Astaffa. One implementation for both section kinds; the plane geometry (web width, depth,
// area for the axial stress) comes from `geometriaTaglio`.
//
// Every formula is evaluated in the order in which engineers write it, left to right, so that the
// results agree to the last digit with the reference numbers. Arithmetic faults (a zero depth,
// width or area, the root of a negative depth, an overflow) raise Errore; nothing returns inf/NaN.
#include <cmath>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

namespace {

// "Z" (exact, case-sensitive) is the main plane, shear along the height; any other text the
// secondary plane, shear along the width.
bool pianoPrincipale(const std::string& Direz) { return Direz == "Z"; }

// Cotangent of an angle in degrees, as cos/sin (cot 90° comes out as a tiny number, not 0).
double cotGradi(double gradi, double& seno)
{
    const double rad = aritmetica::Finito(gradi * PiGreco() / 180);
    seno = std::sin(rad);
    return aritmetica::Dividi(std::cos(rad), seno);
}

// Bars on the tension side of the plane, mm²: the bottom group under a sagging (or no) moment of
// the plane, the top group under a hogging one. Main plane: `Med_y`, As_inf / As_sup; secondary
// plane: `Med_z`, As_infY / As_supY. Compressed bars do not count towards ρ1.
double areaTesa(const clsSezione& s, bool principale)
{
    if (principale)
        return s.Med_y() >= 0 ? s.As_inf() : s.As_sup();
    return s.Med_z() >= 0 ? s.As_infY() : s.As_supY();
}

// Ceiling of the tension reinforcement ratio ρ1 in the resistance without shear reinforcement.
constexpr double kRho1Massimo = 0.02;

} // namespace

double clsSezione::Ved(const std::string& Dir) const
{
    // The checks compare a resistance with the size of the shear, whatever its sign.
    if (Dir == "Y")
        return aritmetica::Finito(std::fabs(Taglio_y()));
    if (Dir == "Z")
        return aritmetica::Finito(std::fabs(Taglio_z()));
    return 0;
}

double clsSezione::Astaffa() const
{
    return aritmetica::Finito(nBracciaStaffe() * PiGreco() * (fStaffe() * fStaffe()) / 4);
}

double clsSezione::Vrd_cls(const std::string& Direz) const
{
    const bool principale = pianoPrincipale(Direz);
    const GeometriaTaglio g = geometriaTaglio(principale);
    const double bw = g.bw_cls;
    const double d = g.d_cls;

    double k = 1 + aritmetica::Radice(aritmetica::Dividi(200, d));
    if (k > 2)
        k = 2;

    const double bwd = aritmetica::Finito(bw * d);
    // Tension reinforcement ratio of the plane, at most 0.02.
    double rho1 = aritmetica::Dividi(areaTesa(*this, principale), bwd);
    if (rho1 > kRho1Massimo)
        rho1 = kRho1Massimo;

    // Mean axial stress on bw·d, N/mm²; compression is capped at 0.2·fcd, tension is not bounded.
    double sigmaCp = aritmetica::Dividi(1000 * Ned_x(), bwd);
    if (sigmaCp > 0.2 * fcd())
        sigmaCp = 0.2 * fcd();

    const double vmin = 0.035 * aritmetica::Potenza(k, 3.0 / 2.0) * aritmetica::Potenza(fck(), 1.0 / 2.0);

    const double V1 =
        aritmetica::Finito((aritmetica::Dividi(0.18 * k * aritmetica::Potenza(100 * rho1 * fck(), 1.0 / 3.0), gammaC()) +
                        0.15 * sigmaCp) *
                       bw * d);
    const double V2 = aritmetica::Finito((vmin + 0.15 * sigmaCp) * bw * d);

    return V1 > V2 ? V1 / 1000 : V2 / 1000;
}

double clsSezione::Vrsd(const std::string& Direz) const
{
    // No spacing given: the stirrups are taken as not limiting.
    if (passoStaffe() == 0)
        return 1000;

    const GeometriaTaglio g = geometriaTaglio(pianoPrincipale(Direz));
    const double d = g.d_rsd;

    double sinAlfa = 0, sinTeta = 0;
    const double cotAlfa = cotGradi(AlfaStaffe(), sinAlfa);
    const double cotTeta = cotGradi(tetaBielle(), sinTeta);

    return aritmetica::Finito(0.9 * d * aritmetica::Dividi(Astaffa(), passoStaffe()) * fyd() * (cotAlfa + cotTeta) *
                          sinAlfa / 1000);
}

double clsSezione::Vrcd(const std::string& Direz) const
{
    const GeometriaTaglio g = geometriaTaglio(pianoPrincipale(Direz));
    const double bw = g.bw_rcd;
    const double d = g.d_rcd;

    double sinAlfa = 0, sinTeta = 0;
    const double cotAlfa = cotGradi(AlfaStaffe(), sinAlfa);
    const double cotTeta = cotGradi(tetaBielle(), sinTeta);

    // Mean axial stress on the area of the table, N/mm² (no cap here).
    const double sigmaCp = aritmetica::Dividi(1000 * Ned_x(), g.Ac_rcd);

    // Coefficient of the axial force on the strut strength. Beyond fcd the axial force alone
    // exhausts the concrete: the strut resistance vanishes (continuous with the branch below).
    double alfaC = 0;
    if (Ned_x() == 0 || sigmaCp < 0)
        alfaC = 1.0;
    else if (sigmaCp < 0.25 * fcd())
        alfaC = 1 + aritmetica::Dividi(sigmaCp, fcd());
    else if (sigmaCp < 0.5 * fcd())
        alfaC = 1.25;
    else if (sigmaCp < fcd())
        alfaC = 2.5 * (1 - aritmetica::Dividi(sigmaCp, fcd()));
    else
        alfaC = 0;

    const double numeratore = aritmetica::Finito(0.9 * d * bw * alfaC * 0.5 * fcd() * (cotAlfa + cotTeta));
    return aritmetica::Dividi(aritmetica::Dividi(numeratore, 1 + cotTeta * cotTeta), 1000);
}

} // namespace kalvora10
