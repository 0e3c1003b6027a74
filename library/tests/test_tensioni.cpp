// Serviceability stresses of the cracked section: TensioniSLE on rectangles and T sections.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

namespace {

// 300 × 500, bars 942,5 mm² at 40 mm from both faces.
clsSezRett Rettangolo()
{
    clsSezRett s;
    s.Base(300);
    s.Altezza(500);
    s.Copriferro_Sup(40);
    s.Copriferro_Inf(40);
    s.As_sup(942.5);
    s.As_inf(942.5);
    return s;
}

// Flange 800 × 120, web 300, height 600; 628,32 mm² at 40 from the top, 1884,96 mm² at 560.
clsSezT SezioneT()
{
    clsSezT s;
    s.Base(800);
    s.BaseInf(300);
    s.SpessoreT(120);
    s.Altezza(600);
    s.Copriferro_Sup(40);
    s.Copriferro_Inf(40);
    s.As_sup(628.32);
    s.As_inf(1884.96);
    return s;
}

// The reference values, to the digits given (tolerance half a unit of the last digit).
struct Caso {
    const char* nome;
    bool T;
    double N, M; // kN, kN·m
    StatoTensioni stato;
    // An empty optional skips that check, so a case asserts only the values it lists.
    std::optional<double> x, sigma_c, sigma_c2, sigma_s, sigma_s1;
    // Tolerances in the order x, then both concrete stresses, then both steel stresses.
    double tolx, tolc, tols;
};

// One row per reference case, in the order nome, T, N, M, stato, then x, σc, σc2, σs, σs1, then
// the three tolerances; in these rows the large positive N (1500, 2500) gives Compressa and N −200
// with M 20 gives Tesa.
const Caso kCasi[] = {
    {"rett N 300 M 150", false, 300, 150, StatoTensioni::Parzializzata, 201.5, 12.81, std::nullopt, 246.4, 154.0,
     0.05, 0.005, 0.05},
    {"rett flessione semplice", false, 0, 150, StatoTensioni::Parzializzata, 142.4, 11.47, std::nullopt, 383.6,
     std::nullopt, 0.05, 0.005, 0.05},
    {"rett tutta compressa", false, 1500, 100, StatoTensioni::Compressa, std::nullopt, 14.13, 2.70, std::nullopt,
     std::nullopt, 0.05, 0.005, 0.05},
    {"rett tutta tesa", false, -200, 20, StatoTensioni::Tesa, std::nullopt, std::nullopt, std::nullopt, 156.6,
     -55.6, 0.05, 0.005, 0.05},
    {"rett trazione eccentrica", false, -100, 60, StatoTensioni::Parzializzata, 101.8, 3.86, std::nullopt, 203.7,
     std::nullopt, 0.05, 0.005, 0.05},
    {"T asse nell'anima", true, 400, 450, StatoTensioni::Parzializzata, 198.4, 14.49, std::nullopt, 396.0, 173.5,
     0.05, 0.005, 0.05},
    {"T lembo inferiore compresso", true, 200, -180, StatoTensioni::Parzializzata, 158.2, 9.55, std::nullopt,
     363.9, 107.1, 0.05, 0.005, 0.05},
    {"T tutta compressa", true, 2500, 120, StatoTensioni::Compressa, std::nullopt, 13.40, 3.47, -62.0, 191.1, 0.05,
     0.005, 0.05},
};

} // namespace

TEST(TensioniSLE, reference_stresses_of_rectangles_and_T_sections)
{
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        // Both sections are rebuilt on every iteration, so no case sees changes from an earlier
        // one.
        const clsSezRett r = Rettangolo();
        const clsSezT t = SezioneT();
        // The cast gives the conditional operator a common type, clsSezione&, so it binds to the
        // base of either section without copying.
        const clsSezione& s = c.T ? static_cast<const clsSezione&>(t) : r;
        const TensioniEsercizio e = s.TensioniSLE(c.N, c.M, 15);
        EXPECT_EQ(e.stato, c.stato);
        if (c.x) {
            EXPECT_NEAR(e.x, *c.x, c.tolx);
        }
        if (c.sigma_c) {
            EXPECT_NEAR(e.sigma_c, *c.sigma_c, c.tolc);
        }
        if (c.sigma_c2) {
            EXPECT_NEAR(e.sigma_c2, *c.sigma_c2, c.tolc);
        }
        if (c.sigma_s) {
            EXPECT_NEAR(e.sigma_s, *c.sigma_s, c.tols);
        }
        if (c.sigma_s1) {
            EXPECT_NEAR(e.sigma_s1, *c.sigma_s1, c.tols);
        }
        // Outside the cracked state x must be exactly 0, not just near it.
        if (c.stato != StatoTensioni::Parzializzata) {
            EXPECT_EQ(e.x, 0);
        }
        // With the whole section in tension the concrete takes nothing, so σc must be exactly 0.
        if (c.stato == StatoTensioni::Tesa) {
            EXPECT_EQ(e.sigma_c, 0);
        }
    }
}

TEST(TensioniSLE, the_states_meet_at_their_boundaries)
{
    // Along a growing axial force at a fixed moment, the concrete stress moves without jumps
    // from the steel alone through the cracked section to the whole section.
    const clsSezRett r = Rettangolo();
    // −1 means no earlier value; because the check needs precedente ≥ 0, a step after a negative
    // σc is not compared.
    double precedente = -1;
    // 341 steps of 10 kN from −400 to 3000, at M 50; each σc may differ from the one before by
    // less than 0.5.
    for (double N = -400; N <= 3000; N += 10) {
        const TensioniEsercizio e = r.TensioniSLE(N, 50, 15);
        if (precedente >= 0) {
            EXPECT_LT(std::fabs(e.sigma_c - precedente), 0.5) << "N " << N;
        }
        precedente = e.sigma_c;
    }
}

TEST(TensioniSLE, a_turned_over_section_gives_the_same_stresses)
{
    clsSezRett r = Rettangolo();
    // The same section mirrored: 1500 mm² at the bottom with M 120 here, at the top with M −120
    // below; x, σc and σs must agree to 1e-9.
    r.As_inf(1500);
    const TensioniEsercizio giu = r.TensioniSLE(250, 120, 15);
    clsSezRett capovolta = Rettangolo();
    capovolta.As_sup(1500);
    const TensioniEsercizio su = capovolta.TensioniSLE(250, -120, 15);
    EXPECT_NEAR(giu.x, su.x, 1e-9);
    EXPECT_NEAR(giu.sigma_c, su.sigma_c, 1e-9);
    EXPECT_NEAR(giu.sigma_s, su.sigma_s, 1e-9);
}

TEST(TensioniSLE, refuses_what_no_state_carries)
{
    const clsSezRett r = Rettangolo();
    // A zero third argument must be refused.
    EXPECT_THROW(static_cast<void>(r.TensioniSLE(300, 150, 0)), Errore);
    clsSezRett senzaBarre = Rettangolo();
    senzaBarre.As_sup(0);
    senzaBarre.As_inf(0);
    // With no bars, axial tension has nothing to carry it, so the call must throw.
    EXPECT_THROW(static_cast<void>(senzaBarre.TensioniSLE(-100, 10, 15)), Errore);
}
