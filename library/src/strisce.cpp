#include "strisce.hpp"

#include <algorithm>
#include <utility>
#include <cmath>

namespace kalvora10 {

int LarghezzaStrisce::Cambi(std::array<double, 2>& p) const noexcept
{
    if (!m_T)
        return 0;
    switch (m_bordo) {
    case TipoBordo::Superiore: p[0] = m_t; return 1;
    case TipoBordo::Inferiore: p[0] = m_Ht - m_t; return 1;
    default:
        p[0] = (m_Bf - m_bw) / 2;
        p[1] = (m_Bf + m_bw) / 2;
        return 2;
    }
}

// --- Strip positions ---------------------------------------------------------------------------

namespace {

// Beyond this many strips the table of repeated sums stops growing and the positions are taken
// as k·Δ: only degenerate input (a section kilometres deep, a strip of microns) gets there.
constexpr std::int64_t kStrisceInTabella = std::int64_t{1} << 22;

// Δ = m·2^e with m odd and short: k·Δ is exact for every k the sweep can reach, and so is the
// repeated addition.
bool prodottiEsatti(double delta)
{
    if (!(delta > 0) || !std::isfinite(delta))
        return true; // one strip at most: y(0) = 0, and y(1) is not below any depth
    int e = 0;
    const double f = std::frexp(delta, &e);
    auto m = static_cast<std::int64_t>(std::ldexp(f, 53));
    while ((m & 1) == 0)
        m >>= 1;
    return m < (std::int64_t{1} << 21); // k < 2^32 strips stay exact
}

// Σ_{j=0}^{n} j^p for p = 0 … 3 (n ≥ −1).
void sommePotenze(double n, double s[4])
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

GrigliaStrisce::GrigliaStrisce(double delta) : m_delta(delta), m_esatta(prodottiEsatti(delta))
{
    if (!m_esatta) {
        m_y.push_back(0.0);
        m_s.push_back({1, 0, 0, 0});
    }
}

bool GrigliaStrisce::inTabella(std::int64_t k)
{
    if (k >= kStrisceInTabella)
        return false;
    while (static_cast<std::int64_t>(m_y.size()) <= k) {
        const double prossima = m_y.back() + m_delta;
        if (!(prossima > m_y.back()))
            return false; // the addition no longer moves: the table ends here
        m_y.push_back(prossima);
        const long double y = prossima;
        const auto& s = m_s.back();
        m_s.push_back({s[0] + 1, s[1] + y, s[2] + y * y, s[3] + y * y * y});
    }
    return true;
}

void GrigliaStrisce::SommeFino(std::int64_t k, double S[4]) const noexcept
{
    if (k < 0) {
        S[0] = S[1] = S[2] = S[3] = 0;
        return;
    }
    if (!m_esatta && k < static_cast<std::int64_t>(m_s.size())) {
        const auto& s = m_s[static_cast<std::size_t>(k)];
        S[0] = static_cast<double>(s[0]), S[1] = static_cast<double>(s[1]), S[2] = static_cast<double>(s[2]),
        S[3] = static_cast<double>(s[3]);
        return;
    }
    sommePotenze(static_cast<double>(k), S);
    const double D = m_delta;
    S[1] *= D;
    S[2] *= D * D;
    S[3] *= D * D * D;
}

std::int64_t GrigliaStrisce::UltimaPrima(double y)
{
    const std::int64_t j = UltimaFino(y);
    return (j >= 0 && Posizione(j) == y) ? j - 1 : j;
}

// --- Closed-form sum ---------------------------------------------------------------------------

namespace {

// Sorts the first n indices of a small array in place and drops repeats; returns the new count.
template <std::size_t L> int ordinaUnici(std::array<std::int64_t, L>& v, int n)
{
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && v[static_cast<std::size_t>(j - 1)] > v[static_cast<std::size_t>(j)]; --j)
            std::swap(v[static_cast<std::size_t>(j - 1)], v[static_cast<std::size_t>(j)]);
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (m == 0 || v[static_cast<std::size_t>(m - 1)] != v[static_cast<std::size_t>(i)])
            v[static_cast<std::size_t>(m++)] = v[static_cast<std::size_t>(i)];
    return m;
}

} // namespace

SommaCalcestruzzo::SommaCalcestruzzo(const LarghezzaStrisce& larghezza, double delta)
    : m_larghezza(larghezza), m_griglia(delta)
{
    std::array<double, 2> p{};
    const int n = m_larghezza.Cambi(p);
    for (int i = 0; i < n; ++i) {
        // The strips before p, the one exactly at p (if any), the ones after: three stretches.
        m_cambi[static_cast<std::size_t>(m_nCambi++)] = m_griglia.UltimaPrima(p[static_cast<std::size_t>(i)]);
        m_cambi[static_cast<std::size_t>(m_nCambi++)] = m_griglia.UltimaFino(p[static_cast<std::size_t>(i)]);
    }
    m_nCambi = ordinaUnici(m_cambi, m_nCambi);
}

void SommaCalcestruzzo::Somma(double fcd, double yG, double xn, double ylim, double a, double& Nc,
                              double& Mc)
{
    const std::int64_t J = m_griglia.UltimaFino(xn);
    const std::int64_t Jl = std::min(J, m_griglia.UltimaFino(ylim));

    // Last index of every stretch of constant width and constant law, increasing: the changes of
    // width (already in order) merged with the end of the rectangle zone and the last strip.
    std::array<std::int64_t, 6> fine{};
    int nFine = 0;
    auto aggiungi = [&](std::int64_t f) {
        if (f >= 0 && (nFine == 0 || fine[static_cast<std::size_t>(nFine - 1)] < f))
            fine[static_cast<std::size_t>(nFine++)] = f;
    };
    int c = 0;
    for (; c < m_nCambi && m_cambi[static_cast<std::size_t>(c)] < Jl; ++c)
        aggiungi(m_cambi[static_cast<std::size_t>(c)]);
    aggiungi(Jl);
    for (; c < m_nCambi && m_cambi[static_cast<std::size_t>(c)] < J; ++c)
        aggiungi(m_cambi[static_cast<std::size_t>(c)]);
    aggiungi(J);

    const double D = m_griglia.Delta();
    const double A = a, X = xn, G = yG;
    // Parabola 2η − η² with η = a·(xn − y), as a polynomial in y.
    const double c0 = 2 * A * X - A * A * X * X;
    const double c1 = -2 * A + 2 * A * A * X;
    const double c2 = -A * A;

    double N = 0, M = 0;
    std::int64_t inizio = 0;
    double lo[4] = {0, 0, 0, 0}; // Σ y^p over the strips before the stretch
    for (int i = 0; i < nFine; ++i) {
        const std::int64_t f = fine[static_cast<std::size_t>(i)];
        double hi[4];
        m_griglia.SommeFino(f, hi);
        // Σ y^p over the stretch.
        const double S0 = hi[0] - lo[0], S1 = hi[1] - lo[1], S2 = hi[2] - lo[2], S3 = hi[3] - lo[3];
        std::copy(hi, hi + 4, lo);
        const double w = m_larghezza(m_griglia.Posizione(inizio));
        const double k = static_cast<double>(fcd) * D * w;
        if (f <= Jl) {
            N += k * S0;
            M += k * (G * S0 - S1);
        } else {
            const double P0 = c0 * S0 + c1 * S1 + c2 * S2;
            const double P1 = c0 * S1 + c1 * S2 + c2 * S3;
            N += k * P0;
            M += k * (G * P0 - P1);
        }
        inizio = f + 1;
    }
    Nc = static_cast<double>(N);
    Mc = static_cast<double>(M);
}

// --- Method in force ---------------------------------------------------------------------------

namespace {
thread_local MetodoStrisce t_metodo = MetodoStrisce::FormaChiusa;
}

MetodoStrisceInUso::MetodoStrisceInUso(MetodoStrisce metodo) : m_prima(t_metodo)
{
    t_metodo = metodo;
}

MetodoStrisceInUso::~MetodoStrisceInUso()
{
    t_metodo = m_prima;
}

MetodoStrisce MetodoStrisceCorrente() noexcept
{
    return t_metodo;
}

} // namespace kalvora10
