// Stresses of the cracked section at the serviceability limit state, bent over the height.
//
// Depths y are measured from the compressed face; a linear stress σ(y) (compression positive)
// stands for the strain plane, the steel carrying n·σ at its depth. Three states:
//   - fully compressed: σ = α + β·y over the whole transformed section, when both faces stay
//     compressed;
//   - fully in tension: the steel alone, when the plane through the two bar layers is tension at
//     both faces;
//   - otherwise partly cracked: σ = k·(x − y) above the neutral axis x, no concrete below. With
//     A(x), B(x) the force and the moment about the pole per unit k, x is the root in (0, H) of
//     N·B(x) − M·A(x) = 0 (the cubic of eccentric bending) with k = N/A = M/B > 0.
// Forces in N, moments in N·mm.

#include <algorithm>
#include <utility>
#include <array>
#include <cmath>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"
#include "strisce.hpp"

namespace kalvora10 {

namespace {

using aritmetica::Finito;

// Concrete of the compressed face down to depth L: area, first and second moment about the face.
struct Integrali {
    double S0 = 0, S1 = 0, S2 = 0;
};

Integrali Calcestruzzo(const LarghezzaStrisce& larghezza, double L)
{
    Integrali r;
    if (!(L > 0))
        return r;
    // The depths where the width changes, in order, within (0, L); then L.
    std::array<double, 2> cambi{};
    const int nc = larghezza.Cambi(cambi);
    if (nc == 2 && cambi[1] < cambi[0])
        std::swap(cambi[0], cambi[1]);
    std::array<double, 4> punti{0, 0, 0, 0};
    int np = 1;
    for (int i = 0; i < nc; ++i) {
        const double c = i == 0 ? cambi[0] : cambi[1];
        if (c > 0 && c < L)
            punti[np == 1 ? 1 : 2] = c, ++np;
    }
    punti[static_cast<std::size_t>(np++)] = L;
    for (int i = 0; i + 1 < np; ++i) {
        const double a = punti[static_cast<std::size_t>(i)], b = punti[static_cast<std::size_t>(i + 1)];
        const double w = larghezza((a + b) / 2);
        r.S0 += w * (b - a);
        r.S1 += w * (b * b - a * a) / 2;
        r.S2 += w * (b * b * b - a * a * a) / 3;
    }
    return r;
}

// A bar layer: area (already multiplied by the ratio it works with) and depth.
struct Strato {
    double A = 0, y = 0;
};

// σ(y) = α + β·y over the integrals S (about the face) and the pole at yG: N = α·S0 + β·S1,
// M = α·(yG·S0 − S1) + β·(yG·S1 − S2). False when the system is singular.
bool PianoLineare(const Integrali& S, double yG, double N, double M, double& alfa, double& beta)
{
    const double a11 = S.S0, a12 = S.S1;
    const double a21 = yG * S.S0 - S.S1, a22 = yG * S.S1 - S.S2;
    const double det = a11 * a22 - a12 * a21;
    const double scala = std::fabs(a11 * a22) + std::fabs(a12 * a21);
    if (!(std::fabs(det) > 1e-12 * scala))
        return false;
    alfa = (N * a22 - a12 * M) / det;
    beta = (a11 * M - N * a21) / det;
    return std::isfinite(alfa) && std::isfinite(beta);
}

Integrali ConBarre(Integrali S, const Strato& s1, const Strato& s2)
{
    for (const Strato& s : {s1, s2}) {
        S.S0 += s.A;
        S.S1 += s.A * s.y;
        S.S2 += s.A * s.y * s.y;
    }
    return S;
}

} // namespace

TensioniEsercizio clsSezione::TensioniSLE(double N, double M, double n) const
{
    if (!(n > 0) || !std::isfinite(N) || !std::isfinite(M))
        throw Errore(CodiceErrore::ArgomentoNonValido);

    const bool positivo = M >= 0;
    const GeometriaDominio g = geometriaDominio(true, positivo);
    const LarghezzaStrisce larghezza =
        g.sezioneT ? LarghezzaStrisce(g.bordo, g.Bf, g.bw, g.t, g.Ht) : LarghezzaStrisce(g.B);
    const double H = g.H, yG = g.yG;
    const double As1 = positivo ? As_inf() : As_sup(); // bars of the opposite face
    const double As2 = positivo ? As_sup() : As_inf(); // bars of the compressed face
    const double cp = positivo ? Copriferro_Sup() : Copriferro_Inf();
    const double d = H - (positivo ? Copriferro_Inf() : Copriferro_Sup());
    const double Nn = N * 1000;              // N
    const double Mn = std::fabs(M) * 1000000; // N·mm, compressing the compressed face

    TensioniEsercizio t;
    double alfa = 0, beta = 0;

    // Fully compressed: the whole transformed section.
    if (Nn > 0) {
        const Integrali S = ConBarre(Calcestruzzo(larghezza, H), {n * As1, d}, {n * As2, cp});
        if (PianoLineare(S, yG, Nn, Mn, alfa, beta) && alfa >= 0 && alfa + beta * H >= 0) {
            t.stato = StatoTensioni::Compressa;
            t.sigma_c = Finito(alfa);
            t.sigma_c2 = Finito(alfa + beta * H);
            t.sigma_s = Finito(-n * (alfa + beta * d));
            t.sigma_s1 = Finito(n * (alfa + beta * cp));
            return t;
        }
    }

    // Fully in tension: the steel alone, its plane tension at both faces.
    if (Nn < 0) {
        const Integrali S = ConBarre({}, {As1, d}, {As2, cp});
        if (PianoLineare(S, yG, Nn, Mn, alfa, beta) && alfa <= 0 && alfa + beta * H <= 0) {
            t.stato = StatoTensioni::Tesa;
            t.sigma_s = Finito(-(alfa + beta * d));
            t.sigma_s1 = Finito(alfa + beta * cp);
            return t;
        }
    }

    // Partly cracked: the root of N·B(x) − M·A(x) in (0, H) whose k is positive.
    auto AB = [&](double x, double& A, double& B) {
        const Integrali C = Calcestruzzo(larghezza, std::min(x, H));
        A = x * C.S0 - C.S1 + n * As2 * (x - cp) + n * As1 * (x - d);
        B = x * yG * C.S0 - (x + yG) * C.S1 + C.S2 + n * As2 * (x - cp) * (yG - cp) +
            n * As1 * (x - d) * (yG - d);
    };
    auto g_x = [&](double x) {
        double A = 0, B = 0;
        AB(x, A, B);
        return Nn * B - Mn * A;
    };
    auto k_x = [&](double x) {
        double A = 0, B = 0;
        AB(x, A, B);
        // The better conditioned of the two equal ratios.
        if (std::fabs(Mn * A) >= std::fabs(Nn * B) && B != 0)
            return Mn / B;
        return A != 0 ? Nn / A : 0.0;
    };

    constexpr int kCampioni = 400;
    double xa = 0, ga = g_x(0);
    for (int i = 1; i <= kCampioni && H > 0; ++i) {
        const double xb = H * i / kCampioni;
        const double gb = g_x(xb);
        if ((ga < 0) != (gb < 0) || gb == 0) {
            double lo = xa, hi = xb, glo = ga;
            for (int it = 0; it < 200 && hi - lo > 0; ++it) {
                const double m = (lo + hi) / 2;
                if (m <= lo || m >= hi)
                    break;
                const double gm = g_x(m);
                if ((gm < 0) == (glo < 0) && gm != 0) {
                    lo = m;
                    glo = gm;
                } else {
                    hi = m;
                }
            }
            const double x = gb == 0 && (ga < 0) == (gb < 0) ? xb : (lo + hi) / 2;
            const double k = k_x(x);
            if (k > 0 && x > 0) {
                t.stato = StatoTensioni::Parzializzata;
                t.x = Finito(x);
                t.sigma_c = Finito(k * x);
                t.sigma_s = Finito(n * k * (d - x));
                t.sigma_s1 = Finito(n * k * (x - cp));
                return t;
            }
        }
        xa = xb;
        ga = gb;
    }
    throw Errore(CodiceErrore::ArgomentoNonValido);
}

} // namespace kalvora10
