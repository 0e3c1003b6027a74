#pragma once
// Concrete strips of the domain sweep: the width of a strip at depth y below the compressed face,
// the positions of the strips, and the sum of all strips of one neutral-axis depth in closed form
// (power sums over the strip indices, split where the width or the stress law changes).
//
// The strip-by-strip sum is the reference the closed form is checked against; it stays in the
// sweep and is chosen, for the calling thread, with `MetodoStrisceInUso`.

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kalvora10/clsSezione.hpp"

namespace kalvora10 {

class LarghezzaStrisce {
public:
    LarghezzaStrisce() = default;
    explicit LarghezzaStrisce(double B) : m_B(B) {}
    LarghezzaStrisce(TipoBordo bordo, double Bf, double bw, double t, double Ht)
        : m_T(true), m_bordo(bordo), m_Bf(Bf), m_bw(bw), m_t(t), m_Ht(Ht)
    {
    }

    double operator()(double y) const noexcept
    {
        return m_T ? LarghezzaT(m_bordo, y, m_Bf, m_bw, m_t, m_Ht) : m_B;
    }

    // Depths where the width may change (none for the rectangle, one for the top and bottom
    // faces of a T, two for its side faces). Whether a strip exactly at a change takes the width
    // of either side is settled by evaluating the width at the strip itself.
    int Cambi(std::array<double, 2>& p) const noexcept;

private:
    bool m_T = false;
    double m_B = 0;
    TipoBordo m_bordo = TipoBordo::Superiore;
    double m_Bf = 0, m_bw = 0, m_t = 0, m_Ht = 0;
};

// Tops of the strips: y(0) = 0, y(k + 1) = y(k) + Δ by repeated addition, as the strip-by-strip
// sum advances. When every k·Δ is exact (Δ a short binary fraction: 1, 0.5, 2, 0.25 mm …) the
// positions are products; otherwise the sums are kept in a table grown on demand, so that the
// count of strips above a depth is exactly that of the repeated addition.
class GrigliaStrisce {
public:
    explicit GrigliaStrisce(double delta);

    double Delta() const noexcept { return m_delta; }
    // Index of the last strip with y(k) ≤ y; −1 when none.
    std::int64_t UltimaFino(double y)
    {
        if (!(y >= 0))
            return -1;
        const double q = std::floor(y / m_delta);
        if (!(q < kIndiceMassimo))
            return static_cast<std::int64_t>(kIndiceMassimo);
        auto j = static_cast<std::int64_t>(q);
        if (!m_esatta)
            inTabella(j + 2);
        while (Posizione(j + 1) <= y)
            ++j;
        while (j >= 0 && Posizione(j) > y)
            --j;
        return j;
    }
    // Index of the last strip with y(k) < y; −1 when none.
    std::int64_t UltimaPrima(double y);
    // y(k).
    double Posizione(std::int64_t k) const noexcept
    {
        if (!m_esatta && k < static_cast<std::int64_t>(m_y.size()))
            return m_y[static_cast<std::size_t>(k)];
        return static_cast<double>(k) * m_delta;
    }
    // Σ y(i)^p over i = 0 … k (k ≤ the last index asked of UltimaFino; −1 for none), p = 0 … 3.
    void SommeFino(std::int64_t k, double S[4]) const noexcept;

private:
    // Indices far beyond any table or product, kept well inside the 64-bit range.
    static constexpr double kIndiceMassimo = 4.0e18;

    bool inTabella(std::int64_t k);

    double m_delta;
    bool m_esatta;
    std::vector<double> m_y;                       // y(k) of the table
    std::vector<std::array<long double, 4>> m_s;   // Σ_{i ≤ k} y(i)^p of the table
};

// The concrete of one sweep: width rule and strip positions fixed, one sum per neutral-axis depth.
class SommaCalcestruzzo {
public:
    SommaCalcestruzzo(const LarghezzaStrisce& larghezza, double delta);

    // Sum over the strips y(k) ≤ xn of σc·Δ·w(y) (Nc, N) and σc·Δ·w(y)·(yG − y) (Mc, N·mm), with
    // σc = fcd for y ≤ ylim and fcd·(2η − η²), η = a·(xn − y), below; in closed form.
    void Somma(double fcd, double yG, double xn, double ylim, double a, double& Nc, double& Mc);

    const LarghezzaStrisce& Larghezza() const noexcept { return m_larghezza; }
    double Delta() const noexcept { return m_griglia.Delta(); }

private:
    LarghezzaStrisce m_larghezza;
    GrigliaStrisce m_griglia;
    // Last index of each stretch of constant width (the strips on the near side of a change).
    std::array<std::int64_t, 4> m_cambi{};
    int m_nCambi = 0;
};

// How the sweep sums the concrete strips of a point.
enum class MetodoStrisce {
    FormaChiusa, // power sums over the strip indices: the normal path
    PerStrisce,  // one strip at a time: the reference
};

// Sets the method for the domains computed on the calling thread while it lives.
class MetodoStrisceInUso {
public:
    explicit MetodoStrisceInUso(MetodoStrisce metodo);
    ~MetodoStrisceInUso();
    MetodoStrisceInUso(const MetodoStrisceInUso&) = delete;
    MetodoStrisceInUso& operator=(const MetodoStrisceInUso&) = delete;

private:
    MetodoStrisce m_prima;
};

// The method in force on the calling thread.
MetodoStrisce MetodoStrisceCorrente() noexcept;

} // namespace kalvora10
