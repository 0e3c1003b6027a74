/*
 * Twip arithmetic for the main window's layout, free of widgets, so every result can be checked by
 * its numbers.
 */
#include "shell/Disposizione.hpp"

#include <algorithm>
#include <cmath>

namespace sondrel {

std::array<double, 3> LarghezzePannelli(double W)
{
    // For example, W = 9000 gives {3400, 2000, 1500}.
    if (W > 5600)
        return {W - 5600, 2000, 1500};
    return {0.5 * W, 0.2 * W, 0.15 * W};
}

std::vector<LineaGradiente> LineeGradiente(double H, double inizio, double incremento)
{
    std::vector<LineaGradiente> linee;
    // Written as !(H > 500) so that NaN is refused too.
    if (!(H > 500) || !std::isfinite(H))
        return linee;
    const double passo = std::max(1.0, std::round(H / 1000));
    double valore = inizio;
    for (long k = 0;; ++k) {
        const double y = static_cast<double>(k) * passo;
        if (y > H)
            break;
        valore += incremento;
        const double arrotondato = std::clamp(std::round(valore), 0.0, 255.0);
        linee.push_back({y, static_cast<int>(arrotondato)});
    }
    return linee;
}

std::array<double, 3> TopBottoniLaterali(double altezza)
{
    const double top1 = 100;
    const double top2 = top1 + altezza + 20;
    // For altezza 315 this gives 950, 100 and 435.
    const double top0 = top2 + altezza + 200;
    return {top0, top1, top2};
}

} // namespace sondrel
