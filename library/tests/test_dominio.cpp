#include <gtest/gtest.h>

#include <cstdio>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

TEST(Prova, esempio)
{
    clsGenSondrel g;
    g.CreaSezRett("Trave", "x", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezRett>(g.Sezioni()->Item(1));
    s->As_inf(603.19); s->As_sup(603.19);
    double fyd = 450 / 1.15;
    g.CreaMateriale_Sezione("C25/30", 30, 24.9, 1.5, 0.85, 0, 0, 0, 0, 0, 0.002, 0.0035, 24.9 * 0.85 / 1.5, 0, "B450C", 450, 1.15, 210000, fyd, fyd / 210000, 0.01);
    bool ok; std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    std::vector<double> N; s->Ny_Dominio(N);
    std::printf("ok=%d n=%zu Mrd=%.17g xn=%.17g si=%.17g ss=%.17g\n", ok, N.size() - 1, s->MrdY(), s->xnY(), s->SigmaInfY(), s->SigmaSupY());
}
