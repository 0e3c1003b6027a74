// Crack width at the serviceability limit state:
//   wd = 1.7·εsm·Δsm,  Δsm = 2·(c + s/10) + k2·k3·Φ/ρr,  εsm = σs/Es·[1 − β1·β2·(σsr/σs)²] ≥ 0.4·σs/Es.
// σsr comes from the uncracked section (tensile concrete at 0.6 of the compressed one), σs from the
// fully cracked section with the steel-to-concrete ratio 15; both elastic, in N and mm.
//
// Every assignment below is one step evaluated on its own: a step whose arithmetic fails is noted
// and skipped, its variable keeps the value it had, and the following steps go on with it. The
// caller learns of the last failure only.

#include <cmath>
#include <optional>
#include <string>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/barre.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

namespace {

// A double whose every operation is checked: a division by zero, the root of a negative number
// or a result out of range raises Errore instead of carrying inf or NaN into the next step.
// The operations are the plain IEEE ones, performed in the order the formula is written.
struct Num {
    double v = 0;
    Num(double x = 0) : v(x) {} // NOLINT: implicit, so that literals mix with checked values

    friend Num operator+(Num a, Num b) { return aritmetica::Finito(a.v + b.v); }
    friend Num operator-(Num a, Num b) { return aritmetica::Finito(a.v - b.v); }
    friend Num operator*(Num a, Num b) { return aritmetica::Finito(a.v * b.v); }
    friend Num operator/(Num a, Num b) { return aritmetica::Dividi(a.v, b.v); }
    friend Num Radice(Num a) { return aritmetica::Radice(a.v); }
    friend Num Quadrato(Num a) { return aritmetica::Potenza(a.v, 2); }
    friend Num Cubo(Num a) { return aritmetica::Potenza(a.v, 3); }
};

// Runs the steps of one calculation, noting the description of the last one that failed.
class Passi {
public:
    template <typename Passo> void operator()(Passo&& passo)
    {
        try {
            passo();
        } catch (const Errore& e) {
            m_ultimoErrore = e.what();
        }
    }
    const std::optional<std::string>& UltimoErrore() const noexcept { return m_ultimoErrore; }

private:
    std::optional<std::string> m_ultimoErrore;
};

} // namespace

void clsSezione::CalcolaWdFessure(bool& Procedi, std::string& msg_err)
{
    Procedi = true;
    Passi passo;

    // Under a hogging moment the section is analysed turned over: the top bars are in tension and
    // the bottom ones compressed, and the moment enters with its magnitude. The cover c is then the
    // one of the tension face (the top), the face whose cracks are being measured; it also serves as
    // the depth of the compressed bars, as it does for a sagging moment.
    const bool negativo = Med_y() < 0;
    const Num b = larghezzaFessure();                             // web width, mm
    const Num H = Altezza();                                      // height, mm
    const Num c = negativo ? Copriferro_Sup() : Copriferro_Inf(); // cover of the tension bars, mm
    const Num As = negativo ? As_sup() : As_inf();                // tension bars, mm²
    const Num As1 = negativo ? As_inf() : As_sup();               // compression bars, mm²
    const Num Ec = this->Ec(), Es = this->Es();                   // moduli, N/mm²
    const Num k2 = this->k2(), k3 = this->k3(), b1 = Beta1(), b2 = Beta2();

    Num Fi, s, M;     // largest tension bar, mm; bar spacing, mm; moment, N·mm
    Num n, e;         // steel/concrete ratio; tensile/compressed concrete ratio
    Num P, Q, x1, I1; // uncracked section: neutral axis, mm; second moment, mm⁴
    Num sc1, ssr;     // uncracked: top concrete stress, steel stress, N/mm²
    Num x2, I2;       // cracked section: neutral axis, mm; second moment, mm⁴
    Num sc2, ss;      // cracked: top concrete stress, steel stress, N/mm²
    Num he, ror;      // effective tension depth, mm; effective reinforcement ratio

    // Inputs; the bars are taken fourteen diameters apart.
    passo([&] { Fi = FmaxStringa(negativo ? stringaAs_sup() : stringaAs_inf()); });
    passo([&] { s = 14 * Fi; });
    passo([&] {
        M = negativo ? Num(-Med_y()) * 1000000 : Num(Med_y()) * 1000000;
        if (M.v == 0)
            M = 1e-10; // no moment at all: the stresses stay finite and practically 0
    });

    // Modular ratios.
    passo([&] { n = Es / Ec; });
    passo([&] { e = n / (Es / (0.6 * Ec)); });

    // Uncracked neutral axis from the top face.
    passo([&] { P = (n * (As + As1) + e * b * H) / (b * (1 - e)); });
    passo([&] {
        Q = (e * b * Quadrato(H) + 2 * n * ((H - c) * As + c * As1)) * (1 - e) * b /
            Quadrato(e * b * H + n * (As + As1));
    });
    passo([&] { x1 = P * (Radice(1 + Q) - 1); });

    // Uncracked second moment.
    passo([&] {
        I1 = (Cubo(x1) + e * Cubo(H - x1)) * b / 3 + n * As1 * Quadrato(x1 - c) +
             n * As * Quadrato(H - c - x1);
    });

    // Uncracked stresses.
    passo([&] { sc1 = M * x1 / I1; });
    passo([&] { ssr = n * sc1 * (H - c - x1) / x1; });

    // Cracked neutral axis, ratio 15.
    passo([&] {
        x2 = (15 * (As + As1) / b) *
             (Radice(1 + 2 * b * ((H - c) * As + c * As1) / (15 * Quadrato(As + As1))) - 1);
    });

    // Cracked second moment.
    passo([&] { I2 = Cubo(x2) * b / 3 + 15 * As1 * Quadrato(x2 - c) + 15 * As * Quadrato(H - c - x2); });

    // Cracked stresses.
    passo([&] { sc2 = M * x2 / I2; });
    passo([&] { ss = 15 * sc2 * (H - c - x2) / x2; });

    // Effective tension area.
    passo([&] { he = (H - c - x2) / 2; });
    passo([&] {
        const Num limite = c + 7.5 * Fi;
        if (limite.v < he.v)
            he = limite;
    });
    passo([&] { ror = As / (b * he); });

    // The outputs; one that fails keeps its previous value.
    passo([&] { DELTAsm((2 * (c + s / 10) + k2 * k3 * Fi / ror).v); });
    passo([&] { EPSsm((ss / Es * (1 - b1 * b2 * Quadrato(ssr / ss))).v); });
    passo([&] {
        const Num minimo = 0.4 * ss / Es;
        if (minimo.v > EPSsm())
            EPSsm(minimo.v);
    });
    passo([&] { Wd((1.7 * Num(EPSsm()) * DELTAsm()).v); });

    if (passo.UltimoErrore()) {
        Procedi = false;
        msg_err = *passo.UltimoErrore();
    }
}

} // namespace kalvora10
