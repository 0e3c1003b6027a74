#include "strisce.hpp"

#include <algorithm>
#include <cmath>

namespace kalvora10 {

std::vector<double> LarghezzaStrisce::Cambi() const
{
    if (!m_T)
        return {};
    switch (m_bordo) {
    case TipoBordo::Superiore: return {m_t};
    case TipoBordo::Inferiore: return {m_Ht - m_t};
    default: return {(m_Bf - m_bw) / 2, (m_Bf + m_bw) / 2};
    }
}

namespace {

// Last strip index j ≥ −1 with j·Δ ≤ y (−1 when none).
long double ultimoIndice(double y, double delta)
{
    if (y < 0)
        return -1;
    long double j = std::floor(static_cast<long double>(y) / delta);
    while ((j + 1) * delta <= y)
        j += 1;
    while (j >= 0 && j * delta > y)
        j -= 1;
    return j;
}

// Σ_{j=0}^{n} j^p for p = 0 … 3 (n ≥ −1).
void sommePotenze(long double n, long double s[4])
{
    if (n < 0) {
        s[0] = s[1] = s[2] = s[3] = 0;
        return;
    }
    s[0] = n + 1;
    s[1] = n * (n + 1) / 2;
    s[2] = n * (n + 1) * (2 * n + 1) / 6;
    s[3] = s[1] * s[1];
}

} // namespace

void SommaStrisceChiusa(const LarghezzaStrisce& larghezza, double fcd, double delta, double yG,
                        double xn, double ylim, double a, double& Nc, double& Mc)
{
    const long double J = ultimoIndice(xn, delta);
    const long double Jl = std::min(J, ultimoIndice(ylim, delta));

    // Index boundaries of constant width and constant law.
    std::vector<long double> fine{Jl, J};
    for (double p : larghezza.Cambi()) {
        // A change at p: strips up to p on one side; for the inclusive lower limit of the web
        // (left and right faces) the strips below p are on the other side, hence both indices.
        const long double j = ultimoIndice(p, delta);
        fine.push_back(j);
        if (j >= 0 && j * delta == p)
            fine.push_back(j - 1);
    }
    std::sort(fine.begin(), fine.end());
    fine.erase(std::unique(fine.begin(), fine.end()), fine.end());

    const long double D = delta;
    const long double A = a, X = xn, G = yG;
    // Parabola 2η − η² with η = a·(xn − y), as a polynomial in y.
    const long double c0 = 2 * A * X - A * A * X * X;
    const long double c1 = -2 * A + 2 * A * A * X;
    const long double c2 = -A * A;

    long double N = 0, M = 0;
    long double inizio = 0;
    for (long double f : fine) {
        if (f < inizio)
            continue;
        if (f > J)
            break;
        long double hi[4], lo[4];
        sommePotenze(f, hi);
        sommePotenze(inizio - 1, lo);
        // Σ y^p over the piece, y = jΔ.
        const long double S0 = hi[0] - lo[0];
        const long double S1 = (hi[1] - lo[1]) * D;
        const long double S2 = (hi[2] - lo[2]) * D * D;
        const long double S3 = (hi[3] - lo[3]) * D * D * D;
        const long double w = larghezza(static_cast<double>(inizio * D));
        const long double k = static_cast<long double>(fcd) * D * w;
        if (f <= Jl) {
            N += k * S0;
            M += k * (G * S0 - S1);
        } else {
            const long double P0 = c0 * S0 + c1 * S1 + c2 * S2;
            const long double P1 = c0 * S1 + c1 * S2 + c2 * S3;
            N += k * P0;
            M += k * (G * P0 - P1);
        }
        inizio = f + 1;
    }
    Nc = static_cast<double>(N);
    Mc = static_cast<double>(M);
}

} // namespace kalvora10
