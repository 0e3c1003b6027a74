#include <gtest/gtest.h>

#include <cmath>

#include "strisce.hpp"

using namespace kalvora10;

namespace {

// The strip-by-strip sum of the domain sweep, strips advanced by repeated addition.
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
    const LarghezzaStrisce sup(TipoBordo::Superiore, 800, 300, 150, 600);
    const LarghezzaStrisce inf(TipoBordo::Inferiore, 800, 300, 150, 600);
    const LarghezzaStrisce sin(TipoBordo::Sinistro, 800, 300, 150, 600);
    const LarghezzaStrisce des(TipoBordo::Destro, 800, 300, 150, 600);
    const Caso casi[] = {
        {LarghezzaStrisce(300), 1, 250, 700.5},
        {LarghezzaStrisce(300), 0.5, 250, 120},
        {LarghezzaStrisce(300), 2, 250, 0},       // one strip, at y = 0
        {LarghezzaStrisce(300), 0.1, 250, 463},   // strips by repeated addition of an inexact Δ
        {LarghezzaStrisce(300), 0.3, 250, 301.2},
        {sup, 1, 233.82, 650},
        {sup, 1, 233.82, 150}, // the neutral axis on the change of width
        {sup, 0.5, 233.82, 149.75},
        {sup, 0.1, 233.82, 400},
        {inf, 1, 366.18, 720.25},
        {inf, 2, 366.18, 450},
        {sin, 1, 400, 900},
        {sin, 0.5, 400, 250}, // a strip exactly on the near edge of the web
        {sin, 0.3, 400, 700},
        {des, 2, 400, 1001},
        {des, 1, 400, 550},
    };
    for (const Caso& c : casi) {
        for (bool regioni23 : {false, true}) {
            const double d = c.xn + 100;
            const double ylim = regioni23 ? c.xn - 0.2 * (d - c.xn) : c.xn * 0.015 / 0.035;
            const double a = regioni23 ? 5 / (d - c.xn) : 1.75 / std::max(c.xn, 1e-20);
            double N1, M1, N2, M2;
            SommaPerStrisce(c.w, 14.17, c.delta, c.yG, c.xn, ylim, a, N1, M1);
            SommaCalcestruzzo cls(c.w, c.delta);
            cls.Somma(14.17, c.yG, c.xn, ylim, a, N2, M2);
            // Moments relative to the largest lever of the sum, where they cross zero.
            const double leva = std::max(c.yG, std::fabs(c.xn - c.yG));
            EXPECT_NEAR(N2, N1, 1e-12 * std::fabs(N1)) << c.xn << " Δ " << c.delta;
            EXPECT_NEAR(M2, M1, 1e-12 * std::max(std::fabs(M1), std::fabs(N1) * leva))
                << c.xn << " Δ " << c.delta;
        }
    }
}

TEST(Strisce, positions_count_as_the_repeated_addition)
{
    // With an inexact Δ the n-th sum drifts from n·Δ: the strips above a depth are those that
    // the repeated addition reaches, also where the drift moves a strip across that depth.
    for (double delta : {1.0, 0.5, 2.0, 0.1, 0.3, 0.7, 1.0 / 3}) {
        GrigliaStrisce griglia(delta);
        std::vector<double> y;
        for (double v = 0; v <= 800; v += delta)
            y.push_back(v);
        for (double quota = -1; quota <= 790; quota += 0.5) {
            std::int64_t fino = -1, prima = -1;
            for (std::size_t k = 0; k < y.size(); ++k) {
                if (y[k] <= quota)
                    fino = static_cast<std::int64_t>(k);
                if (y[k] < quota)
                    prima = static_cast<std::int64_t>(k);
            }
            ASSERT_EQ(griglia.UltimaFino(quota), fino) << delta << " " << quota;
            ASSERT_EQ(griglia.UltimaPrima(quota), prima) << delta << " " << quota;
            if (fino >= 0) {
                ASSERT_EQ(griglia.Posizione(fino), y[static_cast<std::size_t>(fino)]);
            }
        }
    }
}

TEST(Strisce, method_in_force_is_scoped_to_the_thread)
{
    EXPECT_EQ(MetodoStrisceCorrente(), MetodoStrisce::FormaChiusa);
    {
        const MetodoStrisceInUso riferimento(MetodoStrisce::PerStrisce);
        EXPECT_EQ(MetodoStrisceCorrente(), MetodoStrisce::PerStrisce);
    }
    EXPECT_EQ(MetodoStrisceCorrente(), MetodoStrisce::FormaChiusa);
}
