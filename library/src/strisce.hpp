#pragma once
// Concrete strips of the domain sweep: the width of a strip at depth y below the compressed face,
// and the sum of all strips of one neutral-axis depth in closed form (for degenerate input only;
// the sweep integrates strip by strip wherever the work stays reasonable).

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

    // Depths where the width may change: y ≤ p and y > p fall on the two sides of each p.
    // (For the left and right faces the lower limit is inclusive on its far side; the caller
    // evaluates the width strip by strip at each piece's first strip, so only the position of
    // the change matters.)
    std::vector<double> Cambi() const;

private:
    bool m_T = false;
    double m_B = 0;
    TipoBordo m_bordo = TipoBordo::Superiore;
    double m_Bf = 0, m_bw = 0, m_t = 0, m_Ht = 0;
};

// Sum over the strips y = 0, Δ, 2Δ … ≤ xn of σc·Δ·w(y) (Nc, N) and σc·Δ·w(y)·(yG − y) (Mc, N·mm),
// with σc = fcd for y ≤ ylim and fcd·(2η − η²), η = a·(xn − y), below.
void SommaStrisceChiusa(const LarghezzaStrisce& larghezza, double fcd, double delta, double yG,
                        double xn, double ylim, double a, double& Nc, double& Mc);

} // namespace kalvora10
