#include <gtest/gtest.h>

#include <cmath>

#include "strisce.hpp"

using namespace kalvora10;

namespace {

// The strip-by-strip sum of the domain sweep.
void SommaPerStrisce(const LarghezzaStrisce& w, double fcd, double delta, double yG, double xn,
                     double ylim, double a, double& Nc, double& Mc)
{
    Nc = Mc = 0;
    for (double y = 0; y <= xn; y += delta) {
        const double eta = a * (xn - y);
        const double sc = y <= ylim ? fcd : fcd * (2 * eta - eta * eta);
        Nc += sc * delta * w(y);
        Mc += sc * delta * w(y) * (yG - y);
    }
}

} // namespace

TEST(Strisce, closed_form_matches_strip_by_strip_sum)
{
    struct Caso {
        LarghezzaStrisce w;
        double delta, yG, xn;
    };
    const Caso casi[] = {
        {LarghezzaStrisce(300), 1, 250, 700.5},
        {LarghezzaStrisce(300), 0.5, 250, 120},
        {LarghezzaStrisce(TipoBordo::Superiore, 800, 300, 150, 600), 1, 233.82, 650},
        {LarghezzaStrisce(TipoBordo::Superiore, 800, 300, 150, 600), 1, 233.82, 150},
        {LarghezzaStrisce(TipoBordo::Inferiore, 800, 300, 150, 600), 1, 366.18, 720.25},
        {LarghezzaStrisce(TipoBordo::Sinistro, 800, 300, 150, 600), 1, 400, 900},
        {LarghezzaStrisce(TipoBordo::Destro, 800, 300, 150, 600), 2, 400, 1001},
    };
    for (const Caso& c : casi) {
        for (bool regioni23 : {false, true}) {
            const double d = c.xn + 100;
            const double ylim = regioni23 ? c.xn - 0.2 * (d - c.xn) : c.xn * 0.015 / 0.035;
            const double a = regioni23 ? 5 / (d - c.xn) : 1.75 / c.xn;
            double N1, M1, N2, M2;
            SommaPerStrisce(c.w, 14.17, c.delta, c.yG, c.xn, ylim, a, N1, M1);
            SommaStrisceChiusa(c.w, 14.17, c.delta, c.yG, c.xn, ylim, a, N2, M2);
            EXPECT_NEAR(N2, N1, 1e-9 * std::fabs(N1)) << c.xn;
            EXPECT_NEAR(M2, M1, 1e-9 * std::fabs(N1) * c.xn) << c.xn;
        }
    }
}
