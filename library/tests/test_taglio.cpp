// Shear resistance: Ved, Vrd_cls, Vrsd, Vrcd, Astaffa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "prova/errore_atteso.hpp"
#include "prova/sezioni_esempio.hpp"

using namespace kalvora10;
using prova::expectErrore;

namespace {

// The example beam: 300×500, covers 40 (H_Utile 460), 3f16 top and bottom, C25/30 with fck 24.9,
// B450C, stirrups 8 mm / 2 legs / 250 mm, α 90°, θ 45°, Ned 0, Taglio_z 80.
class Taglio : public ::testing::Test {
protected:
    void SetUp() override
    {
        s = prova::TraveVerificheEsempio(g);
        ASSERT_TRUE(s);
    }

    clsGenSondrel g;
    std::shared_ptr<clsSezRett> s;
};

// Vrd_cls of the code's formula with σcp = 0, from the tension area, for the fixture's concrete.
double VrdSenzaStaffe(double bw, double d, double AsTesa)
{
    const double k = std::min(1 + std::sqrt(200 / d), 2.0);
    const double rho1 = std::min(AsTesa / (bw * d), 0.02);
    const double V1 = 0.18 * k * std::cbrt(100 * rho1 * 24.9) / 1.5 * bw * d;
    const double V2 = 0.035 * std::pow(k, 1.5) * std::sqrt(24.9) * bw * d;
    return std::max(V1, V2) / 1000;
}

} // namespace

TEST_F(Taglio, example_beam_gives_reference_resistances_to_the_last_digit)
{
    EXPECT_DOUBLE_EQ(s->Ved("Z"), 80);
    EXPECT_DOUBLE_EQ(s->Vrd_cls("Z"), 60.89726277060454);
    EXPECT_DOUBLE_EQ(s->Vrsd("Z"), 65.14406526483798);
    EXPECT_DOUBLE_EQ(s->Vrcd("Z"), 438.1155);
    EXPECT_DOUBLE_EQ(s->Astaffa(), 100.53096491487338);
}

TEST_F(Taglio, worked_example_with_unequal_bars_and_rounded_materials)
{
    // 3f16 bottom, 2f14 top, fcd 14.11, fyd 391.30, sagging moment: ρ1 = 603.19/(300·460)
    // = 0.004371 from the bottom bars only; V1 60.90 governs over V2 51.52.
    s->As_sup(307.88);
    s->fcd(14.11);
    s->fyd(391.30);
    EXPECT_NEAR(s->As_inf() / (300 * 460), 0.004371, 0.0000005);
    EXPECT_NEAR(s->Vrd_cls("Z"), 60.90, 0.005);
    EXPECT_NEAR(s->Astaffa(), 100.53, 0.005);
    EXPECT_NEAR(s->Vrsd("Z"), 65.14, 0.005);
    EXPECT_NEAR(s->Vrcd("Z"), 438.12, 0.005);

    // Without longitudinal bars V1 is 0 and the floor vmin·bw·d governs: vmin 0.3733 (k 1.6594).
    s->As_sup(0);
    s->As_inf(0);
    EXPECT_NEAR(s->Vrd_cls("Z"), 51.52, 0.005);
    EXPECT_NEAR(s->Vrd_cls("Z") * 1000 / (300 * 460), 0.3733, 0.00005);
}

TEST_F(Taglio, only_the_tension_bars_of_the_plane_count_towards_rho1)
{
    // Four different bar groups; the sign of the plane's moment picks the tension face.
    s->As_inf(603.19);
    s->As_sup(307.88);
    s->As_infY(402.12);
    s->As_supY(226.19);
    struct Caso {
        const char* Direz;
        double Med_y, Med_z;
        double bw, d, AsTesa;
    } casi[] = {
        {"Z", 90, 0, 300, 460, 603.19},   // sagging: bottom bars
        {"Z", 0, 0, 300, 460, 603.19},    // no moment: bottom bars
        {"Z", -90, 0, 300, 460, 307.88},  // hogging: top bars
        {"Z", 90, -30, 300, 460, 603.19}, // the other plane's moment plays no part
        {"Y", 90, 30, 500, 260, 402.12},  // secondary plane, positive Med_z: As_infY
        {"Y", -90, 0, 500, 260, 402.12},  // the main plane's moment plays no part
        {"Y", 90, -30, 500, 260, 226.19}, // negative Med_z: As_supY
        {"y", -90, -30, 500, 260, 226.19},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.Direz) + " " + std::to_string(c.Med_y) + " " + std::to_string(c.Med_z));
        s->Med_y(c.Med_y);
        s->Med_z(c.Med_z);
        EXPECT_NEAR(s->Vrd_cls(c.Direz), VrdSenzaStaffe(c.bw, c.d, c.AsTesa), 1e-9);
    }
}

TEST_F(Taglio, compressed_bars_add_nothing_and_rho1_stops_at_0_02)
{
    // 300 × 600, d 560, 5f25 at the bottom (2454.37 mm², ρ1 0.0146): 106.7 kN. Adding 3f25 at the
    // top leaves it there; 8f25 at the bottom (ρ1 0.0234) reaches the ceiling of ρ1 = 0.02, 118.5 kN.
    const double f25 = PiGreco() * 25 * 25 / 4;
    s->Altezza(600);
    s->H_Utile(560);
    s->As_inf(5 * f25);
    s->As_sup(0);
    const double soloInferiori = s->Vrd_cls("Z");
    EXPECT_NEAR(soloInferiori, 106.7, 0.05);
    s->As_sup(3 * f25);
    EXPECT_DOUBLE_EQ(s->Vrd_cls("Z"), soloInferiori);

    s->As_inf(8 * f25);
    const double tetto = s->Vrd_cls("Z");
    EXPECT_NEAR(tetto, 118.5, 0.05);
    EXPECT_NEAR(tetto, VrdSenzaStaffe(300, 560, 0.02 * 300 * 560), 1e-9);
    for (double As : {0.02 * 300 * 560, 20000.0}) {
        SCOPED_TRACE(As);
        s->As_inf(As);
        EXPECT_DOUBLE_EQ(s->Vrd_cls("Z"), tetto);
    }
    s->As_inf(0.0199 * 300 * 560);
    EXPECT_LT(s->Vrd_cls("Z"), tetto);
}

TEST_F(Taglio, size_factor_is_capped_at_two_for_depths_up_to_200_mm)
{
    // No bars and no axial force: Vrd_cls = vmin·bw·d, so with k held at 2 it grows with d only.
    s->As_sup(0);
    s->As_inf(0);
    s->fck(25);
    const double vmin2 = 0.035 * std::pow(2.0, 1.5) * 5; // k = 2, √fck = 5
    for (double d : {200.0, 150.0, 80.0}) {
        SCOPED_TRACE(d);
        s->H_Utile(d);
        EXPECT_NEAR(s->Vrd_cls("Z"), vmin2 * 300 * d / 1000, 1e-12);
    }
    s->H_Utile(201);
    EXPECT_LT(s->Vrd_cls("Z"), vmin2 * 300 * 201 / 1000);
}

TEST_F(Taglio, axial_force_shifts_resistance_without_stirrups_by_0_15_sigma_cp)
{
    // σcp = 1000·Ned/(bw·d); the shift is 0.15·σcp·bw·d/1000 = 0.15·Ned until the cap 0.2·fcd.
    const double base = s->Vrd_cls("Z");
    const double tetto = 0.15 * 0.2 * s->fcd() * 300 * 460 / 1000;
    struct Caso {
        double Ned, scarto;
    } casi[] = {
        {100, 15},      // compression below the cap
        {-100, -15},    // tension is not bounded
        {-1000, -150},  // large tension: V1 and V2 both fall
        {10000, tetto}, // compression capped at 0.2·fcd
        {50000, tetto},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Ned);
        s->Ned_x(c.Ned);
        EXPECT_NEAR(s->Vrd_cls("Z") - base, c.scarto, 1e-9);
    }
}

TEST_F(Taglio, strut_coefficient_follows_axial_stress_thresholds)
{
    // fcd 20 on Ac = 300·500: σcp = Ned/150, so 0.25·fcd, 0.5·fcd, fcd fall at 750, 1500, 3000 kN.
    s->fcd(20);
    s->Ned_x(0);
    const double senzaN = s->Vrcd("Z");
    EXPECT_NEAR(senzaN, 0.9 * 460 * 300 * 0.5 * 20 / 2 / 1000, 1e-9);
    struct Caso {
        double Ned, alfaC;
    } casi[] = {
        {-500, 1.0},   // tension
        {300, 1.1},    // σcp 2: 1 + σcp/fcd
        {750, 1.25},   // exactly 0.25·fcd
        {1000, 1.25},  // between the two thresholds
        {1500, 1.25},  // exactly 0.5·fcd: 2.5·(1 − 0.5)
        {2250, 0.625}, // σcp 15: 2.5·(1 − 0.75)
        {3000, 0.0},   // σcp = fcd: the struts carry nothing more
        {4500, 0.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Ned);
        s->Ned_x(c.Ned);
        EXPECT_NEAR(s->Vrcd("Z"), c.alfaC * senzaN, 1e-9);
    }
    // Continuous at fcd: just below it the coefficient is already close to 0.
    s->Ned_x(2999.99);
    EXPECT_NEAR(s->Vrcd("Z"), 0, 0.01);
}

TEST_F(Taglio, design_shear_is_the_magnitude_of_the_named_component)
{
    s->Taglio_z(-80);
    s->Taglio_y(30);
    struct Caso {
        const char* Dir;
        double Ved;
    } casi[] = {{"Z", 80}, {"Y", 30}, {"z", 0}, {"y", 0}, {"X", 0}, {"", 0}, {"Z ", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Dir);
        EXPECT_DOUBLE_EQ(s->Ved(c.Dir), c.Ved);
    }
    // The stored actions keep their sign.
    EXPECT_DOUBLE_EQ(s->Taglio_z(), -80);
    s->Taglio_y(-30);
    EXPECT_DOUBLE_EQ(s->Ved("Y"), 30);
}

TEST_F(Taglio, negative_shear_is_checked_like_the_positive_one)
{
    // Vrd = min(Vrcd, Vrsd) = 65.14 kN: 60 kN verifies, 70 kN does not, whatever the sign.
    const double Vrd = std::min(s->Vrcd("Z"), s->Vrsd("Z"));
    for (double T : {60.0, 70.0}) {
        SCOPED_TRACE(T);
        s->Taglio_z(T);
        const bool positivo = Vrd >= s->Ved("Z");
        s->Taglio_z(-T);
        EXPECT_EQ(Vrd >= s->Ved("Z"), positivo);
        EXPECT_EQ(positivo, T < Vrd);
    }
}

TEST_F(Taglio, only_exact_Z_selects_the_main_plane)
{
    s->As_supY(402.12);
    s->As_infY(402.12);
    for (const char* Dir : {"z", "X", ""}) {
        SCOPED_TRACE(Dir);
        EXPECT_DOUBLE_EQ(s->Vrd_cls(Dir), s->Vrd_cls("Y"));
        EXPECT_DOUBLE_EQ(s->Vrsd(Dir), s->Vrsd("Y"));
        EXPECT_DOUBLE_EQ(s->Vrcd(Dir), s->Vrcd("Y"));
    }
    EXPECT_NE(s->Vrd_cls("z"), s->Vrd_cls("Z"));
}

TEST_F(Taglio, secondary_plane_of_rectangle_is_the_main_plane_of_the_turned_rectangle)
{
    // 300×500 sheared along its width: bw = 500, d = 300 − 40, side bars, same gross area.
    s->As_supY(402.12);
    s->As_infY(226.19);
    s->Ned_x(400);
    clsSezRett girata;
    girata.Base(500);
    girata.Altezza(300);
    girata.H_Utile(260);
    girata.As_sup(402.12);
    girata.As_inf(226.19);
    girata.Ned_x(400);
    girata.fck(s->fck());
    girata.gammaC(s->gammaC());
    girata.fcd(s->fcd());
    girata.fyd(s->fyd());
    girata.fStaffe(8);
    girata.nBracciaStaffe(2);
    girata.passoStaffe(250);
    girata.AlfaStaffe(90);
    girata.tetaBielle(45);
    EXPECT_DOUBLE_EQ(s->Vrd_cls("Y"), girata.Vrd_cls("Z"));
    EXPECT_DOUBLE_EQ(s->Vrsd("Y"), girata.Vrsd("Z"));
    EXPECT_DOUBLE_EQ(s->Vrcd("Y"), girata.Vrcd("Z"));
}

TEST_F(Taglio, zero_spacing_makes_stirrups_not_limiting_and_leaves_struts_alone)
{
    const double Vrcd = s->Vrcd("Z");
    s->passoStaffe(0);
    EXPECT_DOUBLE_EQ(s->Vrsd("Z"), 1000);
    EXPECT_DOUBLE_EQ(s->Vrsd("Y"), 1000);
    EXPECT_DOUBLE_EQ(s->Vrcd("Z"), Vrcd);
    EXPECT_DOUBLE_EQ(s->passoStaffe(), 0);
}

TEST_F(Taglio, inclined_stirrups_and_flatter_struts_raise_stirrup_resistance)
{
    // α 45°, θ 45°: (cot α + cot θ)·sin α = 2·sin 45° = √2 times the vertical-stirrup value.
    // Struts: (cot α + cot θ)/(1 + cot²θ) = 1 instead of 1/2.
    const double verticali = s->Vrsd("Z");
    s->AlfaStaffe(45);
    EXPECT_NEAR(s->Vrsd("Z"), verticali * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(s->Vrcd("Z"), 2 * 438.1155, 1e-9);
    // α 90°, θ 21.8° (cot θ 2.5): 2.5 times; struts: cot θ/(1 + cot²θ) = 2.5/7.25 instead of 1/2.
    s->AlfaStaffe(90);
    s->tetaBielle(std::atan(1 / 2.5) * 180 / PiGreco());
    EXPECT_NEAR(s->Vrsd("Z"), verticali * 2.5, 1e-9);
    EXPECT_NEAR(s->Vrcd("Z"), 438.1155 * (2.5 / 7.25) / 0.5, 1e-9);
}

TEST(TaglioT, main_plane_uses_the_web)
{
    // T 800/300/150/600, cover 40 (H_Utile 560): main plane as a 300×600 rectangle.
    clsGenSondrel g;
    g.CreaSezT("Trave", "T", 800, 300, 600, 150, 40, 40, 0, 0, 300, 0, 120, 2, 16, 16);
    g.CreaSezRett("Trave", "R", 300, 600, 40, 40, 0, 0, 300, 0, 120, 2, 16, 16);
    for (int i : {1, 2}) {
        auto sez = g.Sezioni()->Item(i);
        sez->As_inf(942.48);
        sez->As_sup(402.12);
        sez->fck(24.9);
        sez->gammaC(1.5);
        sez->fcd(14.11);
        sez->fyd(391.30);
    }
    auto T = g.Sezioni()->Item(1);
    auto R = g.Sezioni()->Item(2);
    EXPECT_DOUBLE_EQ(T->Vrd_cls("Z"), R->Vrd_cls("Z"));
    EXPECT_DOUBLE_EQ(T->Vrsd("Z"), R->Vrsd("Z"));
    EXPECT_DOUBLE_EQ(T->Vrcd("Z"), R->Vrcd("Z"));
}

TEST(TaglioT, secondary_plane_takes_flange_for_concrete_and_stirrups_and_web_for_struts)
{
    clsGenSondrel g;
    g.CreaSezT("Trave", "T", 800, 300, 600, 150, 40, 40, 0, 0, 300, 0, 120, 2, 16, 16);
    auto T = g.Sezioni()->Item(1);
    T->As_supY(402.12);
    T->As_infY(226.19);

    // Vrd_cls: bw = SpessoreT 150, d = Base − cover 760; Vrsd: d 760.
    clsSezRett flangia;
    flangia.Base(150);
    flangia.H_Utile(760);
    flangia.As_sup(402.12);
    flangia.As_inf(226.19);
    // Vrcd: bw = Altezza 600, d = BaseInf − cover 260, Ac = BaseInf·Altezza 180000.
    clsSezRett anima;
    anima.Base(600);
    anima.Altezza(300);
    anima.H_Utile(260);

    for (clsSezione* sez : {T.get(), static_cast<clsSezione*>(&flangia), static_cast<clsSezione*>(&anima)}) {
        sez->Ned_x(300);
        sez->fck(24.9);
        sez->gammaC(1.5);
        sez->fcd(14.11);
        sez->fyd(391.30);
        sez->fStaffe(8);
        sez->nBracciaStaffe(2);
        sez->passoStaffe(250);
        sez->AlfaStaffe(90);
        sez->tetaBielle(45);
    }
    EXPECT_DOUBLE_EQ(T->Vrd_cls("Y"), flangia.Vrd_cls("Z"));
    EXPECT_DOUBLE_EQ(T->Vrsd("Y"), flangia.Vrsd("Z"));
    EXPECT_DOUBLE_EQ(T->Vrcd("Y"), anima.Vrcd("Z"));
}

TEST_F(Taglio, arithmetic_faults_raise_errors_instead_of_inf_or_nan)
{
    struct Caso {
        const char* nome;
        std::function<void(clsSezRett&)> guasto;
        std::function<double(const clsSezRett&)> membro;
        CodiceErrore codice;
    } casi[] = {
        {"zero depth", [](clsSezRett& x) { x.H_Utile(0); },
         [](const clsSezRett& x) { return x.Vrd_cls("Z"); }, CodiceErrore::DivisionePerZero},
        {"negative depth", [](clsSezRett& x) { x.H_Utile(-10); },
         [](const clsSezRett& x) { return x.Vrd_cls("Z"); }, CodiceErrore::ArgomentoNonValido},
        {"zero width", [](clsSezRett& x) { x.Base(0); }, [](const clsSezRett& x) { return x.Vrd_cls("Z"); },
         CodiceErrore::DivisionePerZero},
        {"zero gammaC", [](clsSezRett& x) { x.gammaC(0); },
         [](const clsSezRett& x) { return x.Vrd_cls("Z"); }, CodiceErrore::DivisionePerZero},
        {"huge section",
         [](clsSezRett& x) {
             x.Base(1e200);
             x.H_Utile(1e200);
         },
         [](const clsSezRett& x) { return x.Vrd_cls("Z"); }, CodiceErrore::Overflow},
        {"zero area for struts", [](clsSezRett& x) { x.Altezza(0); },
         [](const clsSezRett& x) { return x.Vrcd("Z"); }, CodiceErrore::DivisionePerZero},
        {"stirrups along the axis", [](clsSezRett& x) { x.AlfaStaffe(0); },
         [](const clsSezRett& x) { return x.Vrsd("Z"); }, CodiceErrore::DivisionePerZero},
        {"struts along the axis", [](clsSezRett& x) { x.tetaBielle(0); },
         [](const clsSezRett& x) { return x.Vrcd("Z"); }, CodiceErrore::DivisionePerZero},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        clsSezRett copia = *s;
        c.guasto(copia);
        expectErrore(c.codice, [&] { (void)c.membro(copia); });
    }
}

// The resistances read at many axial forces from one setup are those of the section with each
// force, digit for digit, and fail with the same error where the section's members fail: both
// planes, both signs of the moments, compression beyond every threshold of the strut coefficient
// and tension, on the example beam as it is and with each fault that touches the two formulas.
TEST_F(Taglio, resistances_read_at_many_axial_forces_are_those_of_the_section_with_each)
{
    // A value, or the code of the error raised.
    struct Esito {
        double valore = 0;
        int codice = -1;
        bool operator==(const Esito&) const = default;
    };
    const auto esito = [](const std::function<double()>& f) {
        try {
            return Esito{f(), -1};
        } catch (const Errore& e) {
            return Esito{0, static_cast<int>(e.Codice())};
        }
    };
    struct Guasto {
        const char* nome;
        std::function<void(clsSezRett&)> applica;
    } guasti[] = {
        {"none", [](clsSezRett&) {}},
        {"zero depth", [](clsSezRett& x) { x.H_Utile(0); }},
        {"negative depth", [](clsSezRett& x) { x.H_Utile(-10); }},
        {"zero gammaC", [](clsSezRett& x) { x.gammaC(0); }},
        {"zero fcd", [](clsSezRett& x) { x.fcd(0); }},
        {"huge section", [](clsSezRett& x) { x.Base(1e200); x.H_Utile(1e200); }},
        {"zero area for struts", [](clsSezRett& x) { x.Altezza(0); }},
        {"struts along the axis", [](clsSezRett& x) { x.tetaBielle(0); }},
    };
    const double forze[] = {0, 1e-9, 150, 900, 2000, 2600, 4000, 1e7, -80, -1500, -1e300};
    for (const Guasto& guasto : guasti) {
        for (const char* direz : {"Z", "Y"}) {
            for (const double M : {90.0, -90.0}) {
                SCOPED_TRACE(testing::Message() << guasto.nome << " " << direz << " " << M);
                clsSezRett copia = *s;
                guasto.applica(copia);
                copia.Med_y(M);
                copia.Med_z(M / 3);
                const clsSezione::TaglioAlVariareDiN t(copia, direz);
                for (const double N : forze) {
                    SCOPED_TRACE(N);
                    copia.Ned_x(N);
                    EXPECT_EQ(esito([&] { return t.Vrd_cls(N); }), esito([&] { return copia.Vrd_cls(direz); }));
                    EXPECT_EQ(esito([&] { return t.Vrcd(N); }), esito([&] { return copia.Vrcd(direz); }));
                }
            }
        }
    }
}
