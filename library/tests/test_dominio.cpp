/*
 * Tests the resistance-domain sweep of rectangular and T sections. Each test builds a section from
 * the example factories or a clsGenSondrel and runs CalcolaNMDominioSezRett, CalcolaNMDominioSezT,
 * PuntiResistenti or CalcolaDominioConPunti for direction Y or Z. It then reads the stored N and M
 * lists through LeggiY or LeggiZ, together with the resisting moment, neutral axis depth and bar
 * stresses. The lists can be read only after a run for that direction; before it, or after
 * LiberaDomini, each query throws Errore and leaves the caller's vector untouched. Failures come
 * back as ok false with a message, and many tests require bit-identical values between two
 * sections or two summing methods.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "prova/sezioni_esempio.hpp"
#include "strisce.hpp"

using namespace kalvora10;
using kalvora10::prova::RettangoloEsempio;
using kalvora10::prova::TEsempio;

namespace {

// Copy of one direction's domain lists. Index 0 holds a leading entry (0, 0 in these examples) and
// the swept points run from 1 to n(), so n() counts points rather than list entries.
struct Dominio {
    std::vector<double> N, M;
    std::size_t n() const { return N.size() - 1; }
};

// Reads the Y lists; each query throws Errore unless a Y run has filled them, so call it only
// after a Y computation.
Dominio LeggiY(const clsSezione& s)
{
    Dominio d;
    s.Ny_Dominio(d.N);
    s.My_Dominio(d.M);
    return d;
}

// Z counterpart of LeggiY, with the same precondition for a Z run.
Dominio LeggiZ(const clsSezione& s)
{
    Dominio d;
    s.Nz_Dominio(d.N);
    s.Mz_Dominio(d.M);
    return d;
}

} // namespace

// ok starts false and msg holds a sentinel, so the test proves that success sets ok and leaves msg
// as it was.
TEST(Dominio, rectangle_example_points_and_resisting_moment)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    bool ok = false;
    std::string msg = "untouched";
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    ASSERT_TRUE(ok);
    EXPECT_EQ(msg, "untouched");

    const Dominio d = LeggiY(*s);
    EXPECT_EQ(d.M.size(), d.N.size());
    EXPECT_EQ(d.N[0], 0.0);
    EXPECT_EQ(d.M[0], 0.0);
    // First point: x0 = −62.16 mm, both bar groups yielded in tension.
    EXPECT_NEAR(d.N[1], -2 * 603.19 * 391.3 / 1000, 1e-9);
    // Worked: 603.19 · 391.3 = 236028.25, doubled and divided by 1000 gives 472.06, so the first
    // point's N is −472.06.
    EXPECT_NEAR(d.N[1], -472.06, 0.005);
    EXPECT_NEAR(d.M[1], 0.0, 1e-9);
    // About 700 points; the last is the first of region 7 with M ≤ 0, near xn = 631 mm.
    EXPECT_GT(d.n(), 650u);
    EXPECT_LT(d.n(), 750u);
    // The sweep stops on the first point whose moment is not positive, so the point before it must
    // still have M > 0.
    EXPECT_LE(d.M[d.n()], 0.0);
    EXPECT_GT(d.M[d.n() - 1], 0.0);
    // Worked: numerator 0.4 − 0.89999 = −0.49999, denominator 0.0080435, so x0 ≈ −62.16 mm.
    const double x0 = (0.01 * 40 - 0.0019565 * 460) / (0.01 - 0.0019565);
    EXPECT_NEAR(x0, -62.16, 0.005);
    // Each stored point after the first adds 1 mm of depth here, so this estimates the depth of
    // the last point from the count.
    const double xUltimo = x0 + 0 + (d.n() - 1); // regions revisit their boundaries
    EXPECT_GT(xUltimo, 600);

    // With the factory's default axial force, the resisting moment is 101.9, the neutral axis lies
    // exactly at 65 mm and the bottom bars sit at 391.3.
    EXPECT_NEAR(s->MrdY(), 101.9, 0.05);
    EXPECT_EQ(s->xnY(), 65.0);
    EXPECT_EQ(s->SigmaInfY(), 391.3);
}

TEST(Dominio, last_point_lies_near_631_mm)
{
    // Ned above every point but the last few: the bracket closes at the last point of the sweep.
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    const Dominio d = LeggiY(*s);
    // Using the last point's own N as the axial force makes the second run bracket it only at the
    // end of the sweep.
    s->Ned_x(d.N[d.n()]);
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_NEAR(s->xnY(), 631, 1.0);
}

TEST(Dominio, T_example_centroid_first_point_and_resisting_moment)
{
    clsGenSondrel g;
    auto s = TEsempio(g);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezT("Y", ok, msg);
    ASSERT_TRUE(ok) << msg;
    const Dominio d = LeggiY(*s);
    EXPECT_NEAR(d.N[1], -592.53, 0.005);
    // First point: both groups yield in tension about yG = 233.82 mm.
    EXPECT_NEAR(d.M[1], 130.62, 0.005);
    // Two areas, 135000 and 120000 mm², with centroids at 375 and 75 mm: (50625000 + 9000000) /
    // 255000 ≈ 233.82 mm.
    const double yG = (135000.0 * 375 + 120000.0 * 75) / 255000.0;
    EXPECT_NEAR(yG, 233.82, 0.005);
    // The first point's moment about yG: the 307.88 group with lever arm yG − 40 and the 1206.37
    // group with lever arm 600 − yG − 40, both at 391.3, taken with opposite signs and divided by
    // 1e6.
    EXPECT_NEAR(d.M[1], (-307.88 * 391.3 * (yG - 40) + 1206.37 * 391.3 * ((600 - yG) - 40)) / 1e6, 1e-9);
    EXPECT_NEAR(s->MrdY(), 252.1, 0.05);
    EXPECT_EQ(s->xnY(), 70.0);
}

TEST(Dominio, negative_moment_swaps_groups_and_covers)
{
    clsGenSondrel g;
    // The two sections differ only in the sign of the factory's second argument; with equal groups
    // the lists must match exactly.
    auto pos = RettangoloEsempio(g, 10);
    auto neg = RettangoloEsempio(g, -10);
    bool ok = false;
    std::string msg;
    pos->CalcolaNMDominioSezRett("Y", ok, msg);
    neg->CalcolaNMDominioSezRett("Y", ok, msg);
    const Dominio dp = LeggiY(*pos), dn = LeggiY(*neg);
    EXPECT_EQ(dp.N, dn.N);
    EXPECT_EQ(dp.M, dn.M);

    // Unequal groups: a hogging moment on a section equals the sagging moment on its mirror.
    auto a = RettangoloEsempio(g, -50);
    a->As_inf(402);
    a->As_sup(1206);
    a->Copriferro_Sup(35);
    auto b = RettangoloEsempio(g, 50);
    b->As_inf(1206);
    b->As_sup(402);
    b->Copriferro_Inf(35);
    a->CalcolaNMDominioSezRett("Y", ok, msg);
    b->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_EQ(LeggiY(*a).N, LeggiY(*b).N);
    EXPECT_EQ(LeggiY(*a).M, LeggiY(*b).M);
    EXPECT_EQ(a->MrdY(), b->MrdY());
}

TEST(Dominio, equal_yield_and_ultimate_strain_fails_with_message)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    // MrdY is preset to 5 so the test can see the failed run reset it to 0.
    s->MrdY(5);
    s->eps_ud(s->eps_yd());
    bool ok = true;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_FALSE(ok);
    // rfind at position 0 tests that the message begins with this header; the size check then
    // requires detail after it.
    EXPECT_EQ(msg.rfind("Errore nel calcolo dei Valori di Nrd , Mrd\n", 0), 0u) << msg;
    EXPECT_GT(msg.size(), std::string("Errore nel calcolo dei Valori di Nrd , Mrd\n").size());
    const Dominio d = LeggiY(*s);
    // After the failure the lists keep only the leading entry.
    EXPECT_EQ(d.n(), 0u);
    EXPECT_EQ(d.N[0], 0.0);
    EXPECT_EQ(s->MrdY(), 0.0);
    EXPECT_EQ(s->xnY(), 0.0);
}

TEST(Dominio, zero_depth_fails_as_a_value)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    // Zero depth and zero covers make the run report failure through ok rather than throwing, and
    // leave no swept points.
    s->Altezza(0);
    s->Copriferro_Inf(0);
    s->Copriferro_Sup(0);
    bool ok = true;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_FALSE(ok);
    EXPECT_EQ(LeggiY(*s).n(), 0u);
}

TEST(Dominio, T_with_no_area_fails_as_a_value)
{
    clsGenSondrel g;
    auto s = TEsempio(g);
    // Zero widths leave the T with no area; the failure message names the division by zero.
    s->Base(0);
    s->BaseInf(0);
    bool ok = true;
    std::string msg;
    s->CalcolaNMDominioSezT("Y", ok, msg);
    EXPECT_FALSE(ok);
    EXPECT_NE(msg.find("Divisione per zero"), std::string::npos) << msg;
}

TEST(Dominio, Ned_outside_the_domain_leaves_Mrd_zero)
{
    // −472.07 lies just below the first point's N (−472.06); the run still succeeds, but with no
    // bracket MrdY stays 0, xnY becomes 1e-14 and the top bar stress falls below −1e15.
    for (double Ned : {-472.07, -1000.0, 5000.0}) {
        clsGenSondrel g;
        auto s = RettangoloEsempio(g, 90, Ned);
        bool ok = false;
        std::string msg;
        s->CalcolaNMDominioSezRett("Y", ok, msg);
        ASSERT_TRUE(ok);
        EXPECT_EQ(s->MrdY(), 0.0) << Ned;
        EXPECT_EQ(s->xnY(), 1e-14) << Ned;
        EXPECT_EQ(s->SigmaInfY(), 391.3) << Ned;
        EXPECT_LT(s->SigmaSupY(), -1e15) << Ned;
    }
}

TEST(Dominio, Ned_on_a_point_gives_its_moment_or_1e15)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    const Dominio d = LeggiY(*s);
    // An axial force equal to a stored point's N must return that point's moment bit for bit.
    s->Ned_x(d.N[200]);
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_EQ(s->MrdY(), d.M[200]);
    // The first point has M exactly 0 (equal groups): the moment becomes 1e-15.
    s->Ned_x(d.N[1]);
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_EQ(s->MrdY(), 1e-15);
}

TEST(Dominio, two_directions_leave_each_other_alone)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    // After a Y run, a Z run must leave the Y lists and MrdY untouched. A later Y run at a new
    // axial force changes MrdY but neither MrdZ nor the Z lists.
    s->As_infY(402);
    s->As_supY(402);
    s->Med_z(20);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    const Dominio y1 = LeggiY(*s);
    const double mrdY = s->MrdY();
    s->CalcolaNMDominioSezRett("Z", ok, msg);
    ASSERT_TRUE(ok);
    EXPECT_EQ(LeggiY(*s).M, y1.M);
    EXPECT_EQ(s->MrdY(), mrdY);
    const Dominio z1 = LeggiZ(*s);
    const double mrdZ = s->MrdZ();
    // The Z points must differ from the Y points, so a Z run cannot be reading the Y lists.
    EXPECT_NE(z1.N, y1.N);

    s->Ned_x(100);
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_NE(s->MrdY(), mrdY);
    EXPECT_EQ(s->MrdZ(), mrdZ);
    EXPECT_EQ(LeggiZ(*s).N, z1.N);
}

TEST(Dominio, lower_case_direction_computes_Z)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    s->As_infY(402);
    s->As_supY(402);
    bool ok = false;
    std::string msg;
    // Only the exact string "Y" selects Y; lower-case "y" runs the Z domain, so the Y query throws
    // and the Z query returns points.
    s->CalcolaNMDominioSezRett("y", ok, msg);
    ASSERT_TRUE(ok);
    std::vector<double> v;
    EXPECT_THROW(s->Ny_Dominio(v), Errore);
    EXPECT_NO_THROW(s->Nz_Dominio(v));
    EXPECT_GT(v.size(), 1u);
}

TEST(Dominio, queries_before_the_domain_ran_raise_and_leave_the_list)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    std::vector<double> v{1, 2, 3};
    // Each query is called through a member pointer. Before any run each one throws Errore with
    // code IndiceFuoriIntervallo and leaves v as passed in.
    for (auto q : {&clsSezione::Ny_Dominio, &clsSezione::My_Dominio, &clsSezione::Nz_Dominio,
                   &clsSezione::Mz_Dominio}) {
        try {
            ((*s).*q)(v);
            ADD_FAILURE() << "no error";
        } catch (const Errore& e) {
            EXPECT_EQ(e.Codice(), CodiceErrore::IndiceFuoriIntervallo);
        }
        EXPECT_EQ(v, (std::vector<double>{1, 2, 3}));
    }
}

TEST(Dominio, non_positive_steps_mean_one_millimetre)
{
    clsGenSondrel g;
    auto a = RettangoloEsempio(g);
    auto b = RettangoloEsempio(g);
    // A zero DeltaN and a negative DeltaX must give exactly the default sweep, while the getters
    // still return the values set; the substitution happens inside the run, not in the setters.
    b->DeltaN(0);
    b->DeltaX(-3);
    bool ok = false;
    std::string msg;
    a->CalcolaNMDominioSezRett("Y", ok, msg);
    b->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_EQ(LeggiY(*a).N, LeggiY(*b).N);
    EXPECT_EQ(LeggiY(*a).M, LeggiY(*b).M);
    EXPECT_EQ(b->DeltaN(), 0.0);
    EXPECT_EQ(b->DeltaX(), -3.0);
}

TEST(Dominio, no_concrete_strength_ends_without_sweeping_to_2000H)
{
    // The compressed-face bars outweigh the tension-face bars and the concrete carries nothing:
    // the moment never turns. The sweep stops at twice the depth instead of 2000·H.
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    s->fcd(0);
    s->As_sup(2000);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    ASSERT_TRUE(ok) << msg;
    const Dominio d = LeggiY(*s);
    // Stopping at twice the depth keeps the count well under 1200, and the last moment is still
    // positive because the turn was never found.
    EXPECT_LT(d.n(), 1200u);
    EXPECT_GT(d.M[d.n()], 0.0);
}

TEST(Dominio, almost_no_concrete_strength_sweeps_the_last_region_in_closed_form)
{
    // A concrete of negligible strength: the moment stays positive up to 2000·H, so every
    // point of the last region is stored; the strips are summed in closed form once the strip
    // count would explode, and the points continue smoothly.
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    s->Altezza(100);
    s->Copriferro_Inf(20);
    s->Copriferro_Sup(20);
    s->Base(100);
    s->As_sup(2000);
    s->fcd(1e-9);
    s->DeltaN(2);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    ASSERT_TRUE(ok) << msg;
    const Dominio d = LeggiY(*s);
    EXPECT_GT(d.n(), 99'000u); // 2000·H / 2 mm
    // From index 1000 on, consecutive N may differ by at most 1; a switch to closed-form summing
    // that changed the values would show as a jump.
    for (std::size_t j = 1000; j <= d.n(); ++j) { // all in the last region
        ASSERT_TRUE(std::isfinite(d.N[j]) && std::isfinite(d.M[j]));
        ASSERT_LE(std::fabs(d.N[j] - d.N[j - 1]), 1.0) << j; // no jump where the summing changes
    }
}

TEST(Dominio, T_in_Z_and_hogging_take_the_right_faces)
{
    clsGenSondrel g;
    auto s = TEsempio(g, -100);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezT("Y", ok, msg);
    ASSERT_TRUE(ok);
    // Bottom face compressed: the web is compressed and its strips are 300 mm wide.
    const double MrdHog = s->MrdY();
    // A negative sign compresses the bottom face; the resisting moment stays positive but below
    // the sagging value of 252.1.
    EXPECT_GT(MrdHog, 0);
    EXPECT_LT(MrdHog, 252.1);

    s->As_infY(402);
    s->As_supY(402);
    s->Med_z(30);
    s->CalcolaNMDominioSezT("Z", ok, msg);
    ASSERT_TRUE(ok);
    // Med_z is flipped after MrdZ is read, and the second Z run must reproduce that value exactly.
    s->Med_z(-30);
    const double mrdZ = s->MrdZ();
    s->CalcolaNMDominioSezT("Z", ok, msg);
    EXPECT_EQ(s->MrdZ(), mrdZ); // symmetric about the web
}

TEST(Dominio, closed_form_points_match_the_strip_by_strip_sum)
{
    // Rectangles and T, every compressed face, both directions, strips of 1, 0.5 and 2 mm (and two
    // inexact ones), covers on and off the strip boundaries, flanges ending on a strip or not.
    struct Caso {
        bool T;
        double B, Bi, H, t, cInf, cSup, Med_y, Med_z, DeltaX;
    };
    const Caso casi[] = {
        {false, 300, 0, 500, 0, 40, 40, 90, 0, 1},
        {false, 300, 0, 500, 0, 40, 40, -90, 0, 0.5},
        {false, 300, 0, 500, 0, 40, 40, 90, 30, 2},
        {false, 300, 0, 500, 0, 37.3, 41.5, 90, -30, 1},
        {false, 400, 0, 1200, 0, 52, 48, -300, 80, 0.5},
        {false, 250, 0, 250, 0, 30.5, 30.25, 20, 20, 2},
        {false, 300, 0, 500, 0, 40, 40, 90, 30, 0.1},
        {true, 800, 300, 600, 150, 40, 40, 100, 0, 1},
        {true, 800, 300, 600, 150, 40, 40, -100, 30, 0.5},
        {true, 800, 300, 600, 150, 40, 40, 100, -30, 2},
        {true, 1000, 250, 700, 120.5, 45.5, 38, 150, 40, 1},
        {true, 1000, 250, 700, 120.5, 45.5, 38, -150, -40, 0.5},
        {true, 700, 301, 550, 151, 35, 35, 80, 25, 2},
        {true, 800, 300, 600, 150, 40, 40, -100, 30, 0.3},
    };
    for (const Caso& c : casi) {
        clsGenSondrel g;
        std::shared_ptr<clsSezione> s;
        if (c.T) {
            // A fresh generator per case, so the section fetched back as Item(1) is the one just
            // created; materials, bar areas and DeltaX are set after creation.
            g.CreaSezT("Trave", "", c.B, c.Bi, c.H, c.t, c.cInf, c.cSup, c.Med_y, c.Med_z, 50, 0, 0, 2, 16, 16);
        } else {
            g.CreaSezRett("Pilastro", "", c.B, c.H, c.cInf, c.cSup, c.Med_y, c.Med_z, 50, 0, 0, 2, 16, 16);
        }
        s = g.Sezioni()->Item(1);
        prova::MaterialiEsempio(g);
        s->As_inf(1206.37);
        s->As_sup(402.12);
        s->As_infY(603.19);
        s->As_supY(308);
        s->DeltaX(c.DeltaX);
        for (const std::string direz : {"Y", "Z"}) {
            auto calcola = [&](MetodoStrisce metodo) {
                // The summing method is chosen by constructing uso, which lives only until calcola
                // returns, so each call runs with its own method.
                const MetodoStrisceInUso uso(metodo);
                bool ok = false;
                std::string msg;
                if (c.T)
                    std::dynamic_pointer_cast<clsSezT>(s)->CalcolaNMDominioSezT(direz, ok, msg);
                else
                    std::dynamic_pointer_cast<clsSezRett>(s)->CalcolaNMDominioSezRett(direz, ok, msg);
                EXPECT_TRUE(ok) << msg;
                return direz == "Y" ? LeggiY(*s) : LeggiZ(*s);
            };
            // The strip-by-strip run is the reference; its Mrd is read before the closed-form run
            // overwrites it.
            const Dominio rif = calcola(MetodoStrisce::PerStrisce);
            const double MrdRif = direz == "Y" ? s->MrdY() : s->MrdZ();
            const Dominio chiusa = calcola(MetodoStrisce::FormaChiusa);
            const double Mrd = direz == "Y" ? s->MrdY() : s->MrdZ();
            const std::string caso = direz + (c.T ? " T " : " R ") + std::to_string(c.H) + " Δ " +
                                     std::to_string(c.DeltaX) + " Med " + std::to_string(c.Med_y);
            ASSERT_EQ(chiusa.n(), rif.n()) << caso;
            ASSERT_GT(rif.n(), 100u) << caso;
            // Each point relative to itself; where the curve nears an axis (below a tenth of the
            // domain's largest value), relative to that tenth: there the strip-by-strip sum
            // itself carries the rounding of a thousand terms cancelling out.
            double Nmax = 0, Mmax = 0;
            // Largest absolute N and M over the swept points, skipping the leading entry, set the
            // floor of the tolerance.
            for (std::size_t j = 1; j <= rif.n(); ++j) {
                Nmax = std::max(Nmax, std::fabs(rif.N[j]));
                Mmax = std::max(Mmax, std::fabs(rif.M[j]));
            }
            for (std::size_t j = 1; j <= rif.n(); ++j) {
                // Worked: with Nmax 2000, a point with N = 5 gets tolerance 1e-12 · 200 = 2e-10
                // instead of 5e-12.
                ASSERT_NEAR(chiusa.N[j], rif.N[j], 1e-12 * std::max(std::fabs(rif.N[j]), 0.1 * Nmax))
                    << caso << " punto " << j;
                ASSERT_NEAR(chiusa.M[j], rif.M[j], 1e-12 * std::max(std::fabs(rif.M[j]), 0.1 * Mmax))
                    << caso << " punto " << j;
            }
            EXPECT_NEAR(Mrd, MrdRif, 1e-12 * std::fabs(MrdRif)) << caso;
        }
    }
}

TEST(Dominio, freed_lists_read_as_never_computed_and_keep_the_results)
{
    clsGenSondrel g;
    auto s = RettangoloEsempio(g);
    s->As_infY(402);
    s->As_supY(402);
    bool ok = false;
    std::string msg;
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    s->CalcolaNMDominioSezRett("Z", ok, msg);
    const double mrdY = s->MrdY(), mrdZ = s->MrdZ(), xnY = s->xnY();
    // LiberaDomini drops the lists of both directions but keeps MrdY, MrdZ and xnY. Queries then
    // throw as if never computed, and a new Y run makes the Y query work again.
    s->LiberaDomini();
    std::vector<double> v{7};
    for (auto q : {&clsSezione::Ny_Dominio, &clsSezione::My_Dominio, &clsSezione::Nz_Dominio,
                   &clsSezione::Mz_Dominio})
        EXPECT_THROW(((*s).*q)(v), Errore);
    EXPECT_EQ(v, std::vector<double>{7});
    EXPECT_EQ(s->MrdY(), mrdY);
    EXPECT_EQ(s->MrdZ(), mrdZ);
    EXPECT_EQ(s->xnY(), xnY);
    s->CalcolaNMDominioSezRett("Y", ok, msg);
    EXPECT_NO_THROW(s->Ny_Dominio(v));
}

// One sweep read at many axial forces gives, force by force, what the domain member leaves on a
// section of its own: the resisting moment digit for digit, the bar stresses, the depth, and
// whether the force lies outside the points. Both kinds, both directions, both signs; forces
// inside, at a point's N, and beyond either end.
TEST(Dominio, one_sweep_read_at_many_axial_forces_matches_a_sweep_each)
{
    // Fixed forces go below the first point (−2000), onto it (−472.06), through zero and far
    // beyond the domain (1e6).
    std::vector<double> forze = {-2000, -472.06, -300, -100, 0, 0.5, 150, 800, 1234.5, 2500, 1e6};
    // A dense sweep of the whole range, in no order, and the N of points themselves.
    for (int i = 0; i < 120; ++i)
        forze.push_back(-600 + 3400.0 * ((i * 37) % 120) / 120);
    {
        clsGenSondrel g;
        auto s = RettangoloEsempio(g);
        bool ok = false;
        std::string msg;
        s->CalcolaNMDominioSezRett("Y", ok, msg);
        const Dominio d = LeggiY(*s);
        // Every 23rd point's N from a separate default rectangle is added, so some forces fall
        // exactly on points.
        for (std::size_t j = 1; j <= d.n(); j += 23)
            forze.push_back(d.N[j]);
    }
    for (const bool T : {false, true}) {
        for (const char* direz : {"Y", "Z"}) {
            for (const double segno : {1.0, -1.0}) {
                SCOPED_TRACE(std::string(T ? "T " : "rett ") + direz + (segno > 0 ? " +" : " -"));
                clsGenSondrel g;
                std::shared_ptr<clsSezione> s = T ? std::shared_ptr<clsSezione>(TEsempio(g))
                                                  : std::shared_ptr<clsSezione>(RettangoloEsempio(g));
                s->As_supY(226.19);
                s->As_infY(402.12);
                std::vector<PuntoResistente> punti;
                bool ok = false;
                std::string msg;
                // One sweep yields one PuntoResistente per force, in input order; the bool passes
                // the moment's sign, true for positive.
                s->PuntiResistenti(direz, segno > 0, forze, punti, ok, msg);
                ASSERT_TRUE(ok) << msg;
                ASSERT_EQ(punti.size(), forze.size());
                for (std::size_t i = 0; i < forze.size(); ++i) {
                    SCOPED_TRACE(forze[i]);
                    // Each force is then run on its own on the same section, with a moment of the
                    // matching sign in the chosen direction only; punti was filled beforehand.
                    s->Ned_x(forze[i]);
                    s->Med_y(std::string(direz) == "Y" ? 80 * segno : 0);
                    s->Med_z(std::string(direz) == "Z" ? 30 * segno : 0);
                    bool okUno = false;
                    if (T)
                        std::static_pointer_cast<clsSezT>(s)->CalcolaNMDominioSezT(direz, okUno, msg);
                    else
                        std::static_pointer_cast<clsSezRett>(s)->CalcolaNMDominioSezRett(direz, okUno, msg);
                    ASSERT_TRUE(okUno);
                    const bool Y = std::string(direz) == "Y";
                    Dominio d = Y ? LeggiY(*s) : LeggiZ(*s);
                    // The leading entry is dropped so fuori compares the force only with swept
                    // points: below the first N or above the largest.
                    d.N.erase(d.N.begin());
                    const bool fuori = d.N.empty() || forze[i] < d.N.front() ||
                                       forze[i] > *std::max_element(d.N.begin(), d.N.end());
                    // EXPECT_EQ demands bit-identical results from the single sweep and the
                    // per-force run.
                    EXPECT_EQ(punti[i].Mrd, Y ? s->MrdY() : s->MrdZ());
                    EXPECT_EQ(punti[i].xn, Y ? s->xnY() : s->xnZ());
                    EXPECT_EQ(punti[i].SigmaInf, Y ? s->SigmaInfY() : s->SigmaInfZ());
                    EXPECT_EQ(punti[i].SigmaSup, Y ? s->SigmaSupY() : s->SigmaSupZ());
                    EXPECT_EQ(punti[i].NedFuori, fuori);
                }
            }
        }
    }
}

// The domain member that also reads further axial forces leaves on the section exactly what the
// domain member leaves, and reads the others as PuntiResistenti does.
TEST(Dominio, the_domain_member_with_further_forces_changes_nothing_of_its_own)
{
    // Forces include two close values (150 and 150.5) and one far beyond the domain (1e6).
    const std::vector<double> altre = {-300, 0, 150, 150.5, 800, 2500, 1e6};
    for (const double Ned : {0.0, 150.0, 801.0}) {
        SCOPED_TRACE(Ned);
        // Separate generators make s and t independent sections built identically.
        clsGenSondrel g, g1;
        auto s = RettangoloEsempio(g, -90, Ned);
        auto t = RettangoloEsempio(g1, -90, Ned);
        bool ok = false, okT = false;
        std::string msg;
        std::vector<PuntoResistente> punti, attesi;
        // s computes the domain together with the further forces, and t only the domain. Lists and
        // results must match exactly, and punti must equal PuntiResistenti on t with false,
        // matching the factory's negative second argument.
        s->CalcolaDominioConPunti("Y", altre, punti, ok, msg);
        t->CalcolaNMDominioSezRett("Y", okT, msg);
        ASSERT_TRUE(ok && okT);
        const Dominio a = LeggiY(*s), b = LeggiY(*t);
        EXPECT_EQ(a.N, b.N);
        EXPECT_EQ(a.M, b.M);
        EXPECT_EQ(s->MrdY(), t->MrdY());
        EXPECT_EQ(s->xnY(), t->xnY());
        EXPECT_EQ(s->SigmaInfY(), t->SigmaInfY());
        EXPECT_EQ(s->SigmaSupY(), t->SigmaSupY());
        t->PuntiResistenti("Y", false, altre, attesi, okT, msg);
        ASSERT_EQ(punti.size(), attesi.size());
        for (std::size_t i = 0; i < punti.size(); ++i) {
            EXPECT_EQ(punti[i].Mrd, attesi[i].Mrd);
            EXPECT_EQ(punti[i].xn, attesi[i].xn);
            EXPECT_EQ(punti[i].NedFuori, attesi[i].NedFuori);
        }
    }
}
