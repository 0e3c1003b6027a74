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

clsSezione::TaglioAlVariareDiN::TaglioAlVariareDiN(const clsSezione& s, const std::string& Direz, Parti parti)
{
    const bool principale = pianoPrincipale(Direz);
    const GeometriaTaglio g = s.geometriaTaglio(principale);

    if (parti != Parti::Bielle) {
        // Without shear reinforcement, in the order of the formula: a fault of the depth factor
        // or of ρ1 comes before the axial stress, one of vmin or of the ρ1 term after it.
        m_bw = g.bw_cls;
        m_d = g.d_cls;
        double k = 0, rho1 = 0;
        try {
            k = 1 + aritmetica::Radice(aritmetica::Dividi(200, m_d));
            if (k > 2)
                k = 2;
            m_bwd = aritmetica::Finito(m_bw * m_d);
            // Tension reinforcement ratio of the plane, at most 0.02.
            rho1 = aritmetica::Dividi(areaTesa(s, principale), m_bwd);
            if (rho1 > kRho1Massimo)
                rho1 = kRho1Massimo;
        } catch (...) {
            m_erroreClsPrima = std::current_exception();
        }
        // Mean axial stress on bw·d, N/mm²: compression is capped at 0.2·fcd.
        m_sigmaMassima = 0.2 * s.fcd();
        if (!m_erroreClsPrima) {
            try {
                m_vmin = 0.035 * aritmetica::Potenza(k, 3.0 / 2.0) * aritmetica::Potenza(s.fck(), 1.0 / 2.0);
                m_base = aritmetica::Dividi(0.18 * k * aritmetica::Potenza(100 * rho1 * s.fck(), 1.0 / 3.0), s.gammaC());
            } catch (...) {
                m_erroreClsDopo = std::current_exception();
            }
        }
    }

    if (parti != Parti::SenzaArmatura) {
        m_bwR = g.bw_rcd;
        m_dR = g.d_rcd;
        m_Ac = g.Ac_rcd;
        m_fcd = s.fcd();
        try {
            double sinAlfa = 0, sinTeta = 0;
            m_cotAlfa = cotGradi(s.AlfaStaffe(), sinAlfa);
            m_cotTeta = cotGradi(s.tetaBielle(), sinTeta);
        } catch (...) {
            m_erroreBielle = std::current_exception();
        }
    }
}

double clsSezione::TaglioAlVariareDiN::Vrd_cls(double Ned) const
{
    if (m_erroreClsPrima)
        std::rethrow_exception(m_erroreClsPrima);
    double sigmaCp = aritmetica::Dividi(1000 * Ned, m_bwd);
    if (sigmaCp > m_sigmaMassima)
        sigmaCp = m_sigmaMassima;
    if (m_erroreClsDopo)
        std::rethrow_exception(m_erroreClsDopo);

    const double V1 = aritmetica::Finito((m_base + 0.15 * sigmaCp) * m_bw * m_d);
    const double V2 = aritmetica::Finito((m_vmin + 0.15 * sigmaCp) * m_bw * m_d);

    return V1 > V2 ? V1 / 1000 : V2 / 1000;
}

double clsSezione::TaglioAlVariareDiN::Vrcd(double Ned) const
{
    if (m_erroreBielle)
        std::rethrow_exception(m_erroreBielle);

    // Mean axial stress on the area of the table, N/mm² (no cap here).
    const double sigmaCp = aritmetica::Dividi(1000 * Ned, m_Ac);

    // Coefficient of the axial force on the strut strength. Beyond fcd the axial force alone
    // exhausts the concrete: the strut resistance vanishes (continuous with the branch below).
    double alfaC = 0;
    if (Ned == 0 || sigmaCp < 0)
        alfaC = 1.0;
    else if (sigmaCp < 0.25 * m_fcd)
        alfaC = 1 + aritmetica::Dividi(sigmaCp, m_fcd);
    else if (sigmaCp < 0.5 * m_fcd)
        alfaC = 1.25;
    else if (sigmaCp < m_fcd)
        alfaC = 2.5 * (1 - aritmetica::Dividi(sigmaCp, m_fcd));
    else
        alfaC = 0;

    const double numeratore =
        aritmetica::Finito(0.9 * m_dR * m_bwR * alfaC * 0.5 * m_fcd * (m_cotAlfa + m_cotTeta));
    return aritmetica::Dividi(aritmetica::Dividi(numeratore, 1 + m_cotTeta * m_cotTeta), 1000);
}

double clsSezione::Vrd_cls(const std::string& Direz) const
{
    return TaglioAlVariareDiN(*this, Direz, TaglioAlVariareDiN::Parti::SenzaArmatura).Vrd_cls(Ned_x());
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
    return TaglioAlVariareDiN(*this, Direz, TaglioAlVariareDiN::Parti::Bielle).Vrcd(Ned_x());
}

} // namespace kalvora10
