/*
 * Turns dimension field texts into rounded single-precision numbers and computes rectangle and
 * T-section properties from them. Each function returns an empty optional when a result is not
 * finite, so the caller can tell an overflow from a value.
 */
#include "editor/geometria.hpp"

#include <cmath>
#include <limits>

#include "editor/numeri.hpp"

namespace sondrel {

std::optional<float> DimensioneCampo(const QString& testo)
{
    const double v = ValoreRegionale(testo);
    // Rounding to hundredths: 12,347 becomes 1234.7, rounds to 1235, and gives 12.35; text that is
    // not a number arrives here as 0.
    const double arrotondato = std::round(v * 100.0) / 100.0;
    if (!std::isfinite(arrotondato) || std::fabs(arrotondato) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(arrotondato);
}

std::optional<ProprietaRettangolo> ProprietaSezRett(float B, float H)
{
    const float A = B * H; // the area is a single-precision product
    const double b = B;
    const double h = H;
    ProprietaRettangolo p{A, b * std::pow(h, 3) / 12, b * std::pow(h, 2) / 6, h * std::pow(b, 3) / 12,
                          h * std::pow(b, 2) / 6};
    for (double v : {p.A, p.Iy, p.Wy, p.Iz, p.Wz})
        if (!std::isfinite(v))
            return std::nullopt;
    return p;
}

std::optional<double> AreaSezT(float B, float H, float b, float t)
{
    // Evaluated in float, so an overflow shows up as infinity and is caught by the check below.
    const float A = (H - t) * b + t * B;
    if (!std::isfinite(A))
        return std::nullopt;
    return A;
}

} // namespace sondrel
