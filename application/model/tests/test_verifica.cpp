/*
 * Checks VerificaSezione and the code-rule checks on fixed sections: the example job's exact
 * results, the edges of each verdict, and how a value that cannot be computed is left empty with a
 * text in errors. Banco builds sections through the helpers of prova/sezione_lavoro.hpp. completa
 * finishes the section created last, so each test that calls it creates its section first. Doubles
 * are compared with EXPECT_EQ, so any change in the order of the arithmetic fails these tests,
 * even one that moves only the last digit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"
#include "model/verifica.hpp"
#include "prova/sezione_lavoro.hpp"

using namespace sondrel;
using namespace sondrel::prova;
using kalvora10::clsSezione;

namespace
{

// The example job's section (see prova/sezione_lavoro.hpp) and rectangles like it.
class Banco : public ::testing::Test
{
protected:
    // Only tipo, B, H, Ned, My and Tz are named in the designated initializer, so every other
    // field keeps its default member value.
    std::shared_ptr<clsSezione> rettangolo(const std::string& tipo, double B, double H, double Ned, double My,
                                           double Tz)
    {
        return RettangoloLavoro(g, {.tipo = tipo, .B = B, .H = H, .Ned = Ned, .My = My, .Tz = Tz});
    }
    std::shared_ptr<clsSezione> esempio() { return RettangoloLavoro(g); }
    // The manager's last section with 3f16 top and bottom and the example materials with this fyk.
    std::shared_ptr<clsSezione> completa(double fyk = 450)
    {
        // Item is asked for position Count(), so CreaSezRett or CreaSezT must run just before
        // completa, or an older section gets the bars.
        Barre3f16(*g.Sezioni()->Item(g.Sezioni()->Count()));
        return CompletaSezioneLavoro(g, fyk);
    }
    // The map keeps the first text of a name that appears twice. operator[] on a name with no
    // error yields an empty string, so a missing error fails the comparison instead of throwing.
    static std::map<std::string, std::string> errori(const EsitoVerifica& e)
    {
        return {e.errors.begin(), e.errors.end()};
    }

    // A fresh Banco is built for every test, so nothing created here in one test is seen by
    // another.
    kalvora10::clsGenSondrel g;
};

} // namespace

TEST_F(Banco, example_section_gives_the_documented_results)
{
    auto s = esempio();
    // 0.4 is the crack limit Wlim: the expected Wd of 0.537 is above it, which gives the false
    // crack verdict expected below.
    const EsitoVerifica e = VerificaSezione(*s, 0.4);

    EXPECT_TRUE(e.Y.Procedi);
    EXPECT_EQ(e.Y.msg, "");
    // n counts the points left after the section's position 0 is dropped, and must match the sizes
    // of N and M.
    EXPECT_EQ(e.Y.n, 689);
    ASSERT_EQ(e.Y.N.size(), 689u);
    ASSERT_EQ(e.Y.M.size(), 689u);
    EXPECT_EQ(e.Y.Mrd, 101.88336889775589);
    EXPECT_EQ(e.Y.xn, 64);
    EXPECT_EQ(e.Y.SigmaInf, 391.304347826087);
    EXPECT_EQ(e.Y.SigmaSup, 275.625);
    EXPECT_FALSE(e.Y.NedFuori);
    // No Z block: the example has no moment about z, and VerificaSezione builds the Z domain only
    // when Med_z is not 0.
    EXPECT_FALSE(e.Z.has_value());

    EXPECT_EQ(e.shear.Ved, 80);
    EXPECT_EQ(e.shear.Vrd_cls, 60.89726277060454);
    EXPECT_EQ(e.shear.Vrsd, 65.14406526483798);
    EXPECT_EQ(e.shear.Vrcd, 438.1155);
    EXPECT_EQ(e.shear.Astaffa, 100.53096491487338);

    EXPECT_EQ(e.rules.percAs, 0.004021266666666667);
    EXPECT_EQ(e.rules.percA1s, 0.004021266666666667);
    EXPECT_EQ(e.rules.percMinAs, 0.003111111111111111);
    EXPECT_EQ(e.rules.percMaxAs, 0.011799044444444445);
    EXPECT_EQ(e.rules.AsMin, 203.9673906671791);
    EXPECT_EQ(e.rules.AsMax, 6000);
    EXPECT_EQ(e.rules.AstaffeMin, 450);
    EXPECT_EQ(e.rules.Astaffe_ml, 402.1238596594935);
    EXPECT_EQ(e.rules.fStaffeMinNorm, 6);
    EXPECT_EQ(e.rules.passoStaffeMinNorm, 10);
    EXPECT_EQ(e.rules.passoStaffeMaxNorm, 333);

    EXPECT_TRUE(e.crack.Procedi);
    EXPECT_EQ(e.crack.msg_err, "");
    EXPECT_EQ(e.crack.EPSsm, 0.0016768214382707248);
    EXPECT_EQ(e.crack.DELTAsm, 188.46153285034566);
    EXPECT_EQ(e.crack.Wd, 0.5372277755737975);

    EXPECT_EQ(e.verdicts.bending, true);
    // The ratio is |Med_y / Mrd| = 90 / 101.88336889775589 = 0.88336..., which is at most 1, so
    // bending passes.
    EXPECT_EQ(e.verdicts.bending_ratio, 0.8833630157078793);
    EXPECT_EQ(e.verdicts.shear, false);
    EXPECT_EQ(e.verdicts.crack, false);
    // Every rule value is present, yet the verdict fails: the stirrup area of 402.12 per metre is
    // below the minimum of 450.
    EXPECT_EQ(e.verdicts.rules, false);
    EXPECT_TRUE(e.errors.empty());
    EXPECT_FALSE(e.calcoloFallito);
}

TEST_F(Banco, crack_verdict_passes_at_the_limit_and_fails_just_above_it)
{
    auto s = esempio();
    // The limit is the example's own Wd. The crack verdict uses <=, so a Wlim equal to Wd passes,
    // and nextafter towards 0 gives the next smaller double, which fails.
    const double Wd = *VerificaSezione(*s, 0.4).crack.Wd;
    EXPECT_EQ(VerificaSezione(*s, Wd).verdicts.crack, true);
    EXPECT_EQ(VerificaSezione(*s, std::nextafter(Wd, 0.0)).verdicts.crack, false);
}

TEST_F(Banco, spacing_of_zero_reads_as_1000_kN_in_shear_then_becomes_333_in_the_rules)
{
    auto s = esempio();
    // VerificaSezione computes shear before the rules, so Vrsd sees the spacing still at 0. The
    // later call to Astaffe_ml among the rules leaves the spacing at 333, and the section reports
    // that value afterwards.
    s->passoStaffe(0);
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    EXPECT_EQ(e.shear.Vrsd, 1000);
    // With the spacing at 333, the area per metre is Astaffa * 1000 / 333, written in the same
    // order so the comparison is exact.
    EXPECT_EQ(e.rules.Astaffe_ml, s->Astaffa() * 1000 / 333);
    EXPECT_EQ(s->passoStaffe(), 333);
    // 333 equals the beam's largest spacing: the spacing check passes, the stirrup area does not.
    const RequisitiNorma q = VerificaRequisitiNorma(*s);
    EXPECT_TRUE(q.passoStaffe.verifica);
    EXPECT_EQ(q.areaStaffe.testo, kAumentareStaffe);
}

TEST_F(Banco, uniaxial_verdict_compares_magnitudes_for_a_negative_moment)
{
    // A 300 × 500 rectangle with no axial force, a moment of -90 and a shear of 80.
    auto s = rettangolo("Trave", 300, 500, 0, -90, 80);
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    ASSERT_TRUE(e.Y.Mrd);
    // Both the verdict and the ratio use magnitudes, so the negative sign changes neither.
    EXPECT_EQ(e.verdicts.bending, std::fabs(*e.Y.Mrd) >= 90);
    EXPECT_EQ(e.verdicts.bending_ratio, std::fabs(-90 / *e.Y.Mrd));
}

TEST_F(Banco, biaxial_verdict_adds_the_two_ratios)
{
    auto s = esempio();
    // A moment about z makes VerificaSezione build the Z domain as well. The side bars give that
    // domain steel on both faces.
    s->Med_z(30);
    s->As_supY(402.12);
    s->As_infY(402.12);
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    ASSERT_TRUE(e.Z.has_value());
    EXPECT_TRUE(e.Z->Procedi);
    ASSERT_TRUE(e.Y.Mrd && e.Z->Mrd);
    // |90 / MrdY| + |30 / MrdZ|: each ratio alone may be below 1 while their sum is above it, and
    // only the sum decides.
    const double r = std::fabs(90 / *e.Y.Mrd) + std::fabs(30 / *e.Z->Mrd);
    EXPECT_EQ(e.verdicts.bending_ratio, r);
    EXPECT_EQ(e.verdicts.bending, r <= 1);
    // n counts the Z points with position 0 dropped, so a non-empty domain gives n > 0.
    EXPECT_EQ(e.Z->n, static_cast<int>(e.Z->N.size()));
    EXPECT_GT(e.Z->n, 0);
}

TEST_F(Banco, axial_force_outside_the_domain_fails_bending_without_a_ratio)
{
    // A column under axial force alone: far beyond its squash load, and far beyond its tensile capacity.
    for (double Ned : {5000.0, -1000.0}) {
        // SCOPED_TRACE tags any failure with the Ned that produced it.
        SCOPED_TRACE(Ned);
        auto s = rettangolo("Pilastro", 300, 300, Ned, 0, 0);
        const EsitoVerifica e = VerificaSezione(*s, 0.4);
        EXPECT_TRUE(e.Y.Procedi);
        EXPECT_TRUE(e.Y.NedFuori);
        EXPECT_EQ(e.verdicts.bending, false);
        EXPECT_FALSE(e.verdicts.bending_ratio.has_value());
        // Outside the domain the verdict is false on its own. The text is recorded with
        // Raccolta::errore, which leaves calcoloFallito unset.
        EXPECT_EQ(errori(e)["bending_ratio"], "Ned fuori dal dominio Nrd,Mrd");
        EXPECT_FALSE(e.calcoloFallito); // a failed check, not a failed calculation
        // No resisting point: no bar stresses, each with the reason.
        EXPECT_FALSE(e.Y.SigmaInf.has_value());
        EXPECT_FALSE(e.Y.SigmaSup.has_value());
        EXPECT_EQ(errori(e)["SigmaInfY"], kNedFuoriDominio);
        EXPECT_EQ(errori(e)["SigmaSupY"], kNedFuoriDominio);
        // Mrd is computed before the axial force is tested, so it is kept even when the force is
        // outside.
        EXPECT_TRUE(e.Y.Mrd.has_value());
    }
}

TEST_F(Banco, bar_stresses_are_left_out_only_for_the_direction_outside_its_domain)
{
    // 300 × 300 column, 3f16 top and bottom, no side bars: its "Z" domain reaches a smaller
    // compression than its "Y" domain. An axial force between the two lies outside "Z" only.
    auto s = rettangolo("Pilastro", 300, 300, 0, 10, 0);
    // Med_z makes a Z domain exist, and clearing As_infY and As_supY leaves that domain without
    // side bars.
    s->Med_z(10);
    s->As_infY(0);
    s->As_supY(0);
    const EsitoVerifica e0 = VerificaSezione(*s, 0.4);
    ASSERT_TRUE(e0.Z.has_value());
    ASSERT_FALSE(e0.Y.N.empty() || e0.Z->N.empty());
    const double NmaxY = *std::max_element(e0.Y.N.begin(), e0.Y.N.end());
    const double NmaxZ = *std::max_element(e0.Z->N.begin(), e0.Z->N.end());
    // The margin of 10 puts the midpoint below strictly between the two largest compressions, more
    // than 5 away from each.
    ASSERT_GT(NmaxY, NmaxZ + 10);
    s->Ned_x((NmaxY + NmaxZ) / 2);
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    ASSERT_TRUE(e.Z.has_value());
    EXPECT_FALSE(e.Y.NedFuori);
    EXPECT_TRUE(e.Z->NedFuori);
    EXPECT_TRUE(e.Y.SigmaInf.has_value());
    EXPECT_TRUE(e.Y.SigmaSup.has_value());
    EXPECT_FALSE(e.Z->SigmaInf.has_value());
    EXPECT_FALSE(e.Z->SigmaSup.has_value());
    const auto err = errori(e);
    EXPECT_EQ(err.count("SigmaInfY"), 0u);
    // at() throws for a missing name, so an absent error fails the test instead of matching an
    // empty string.
    EXPECT_EQ(err.at("SigmaInfZ"), kNedFuoriDominio);
    EXPECT_EQ(err.at("SigmaSupZ"), kNedFuoriDominio);
    EXPECT_FALSE(e.calcoloFallito);
}

TEST_F(Banco, axial_force_on_the_first_domain_point_is_inside)
{
    auto s = rettangolo("Pilastro", 300, 300, 0, 0, 0);
    // front() is the first point VerificaSezione keeps. A force equal to it counts as inside,
    // while the next double below it is outside.
    const double N1 = VerificaSezione(*s, 0.4).Y.N.front();
    s->Ned_x(N1);
    const EsitoVerifica dentro = VerificaSezione(*s, 0.4);
    EXPECT_FALSE(dentro.Y.NedFuori);
    // With no moment, |Mrd| >= 0 holds for any finite Mrd.
    EXPECT_EQ(dentro.verdicts.bending, true); // Med 0
    s->Ned_x(std::nextafter(N1, -1e300));
    const EsitoVerifica fuori = VerificaSezione(*s, 0.4);
    EXPECT_TRUE(fuori.Y.NedFuori);
    EXPECT_EQ(fuori.verdicts.bending, false);
}

TEST_F(Banco, zero_strength_steel_leaves_failing_values_empty_with_their_errors)
{
    g.CreaSezRett("Trave", "fyk 0", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    // With fyk 0, every value that divides by fyk throws inside Raccolta::valore, so it is left
    // empty with the division text and the run is marked failed.
    auto s = completa(0);
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    auto err = errori(e);
    for (const char* nome : {"percMinAs", "percMaxAs", "AsMin"}) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(err[nome], "Divisione per zero");
    }
    EXPECT_FALSE(e.rules.percMinAs.has_value());
    EXPECT_FALSE(e.rules.AsMin.has_value());
    EXPECT_TRUE(e.rules.percAs.has_value()); // the values that do not need fyk are still there
    // The rules verdict needs all nine rule values, and one empty value is enough to leave it
    // empty.
    EXPECT_FALSE(e.verdicts.rules.has_value());
    EXPECT_TRUE(e.calcoloFallito);
    // Every value left empty carries a text.
    for (const auto& [nome, testo] : e.errors)
        EXPECT_FALSE(testo.empty()) << nome;
}

TEST_F(Banco, section_without_bars_reports_the_crack_width_as_not_computed)
{
    g.CreaSezRett("Trave", "senza barre", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = completa();
    // With no bar areas and no bar strings, the crack calculation reports that it cannot proceed.
    // VerificaSezione then records its message under EPSsm, DELTAsm and Wd.
    s->As_inf(0);
    s->As_sup(0);
    s->stringaAs_inf("");
    s->stringaAs_sup("");
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    EXPECT_FALSE(e.crack.Procedi);
    EXPECT_FALSE(e.crack.msg_err.empty());
    EXPECT_FALSE(e.crack.Wd.has_value());
    EXPECT_FALSE(e.crack.EPSsm.has_value());
    EXPECT_FALSE(e.verdicts.crack.has_value());
    EXPECT_EQ(errori(e)["Wd"], e.crack.msg_err);
    EXPECT_TRUE(e.calcoloFallito);
    // The other blocks are still computed.
    EXPECT_TRUE(e.Y.Procedi);
    EXPECT_TRUE(e.shear.Vrcd.has_value());
    EXPECT_TRUE(e.verdicts.rules.has_value());
}

TEST_F(Banco, failed_domain_leaves_its_results_and_the_bending_verdict_empty)
{
    // No section at all: the domain sweep divides by zero.
    g.CreaSezRett("Trave", "vuota", 0, 0, 0, 0, 90, 0, 0, 0, 80, 2, 16, 16);
    // completa works on the zero-sized section just created.
    auto s = completa();
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    EXPECT_FALSE(e.Y.Procedi);
    EXPECT_FALSE(e.Y.msg.empty());
    EXPECT_FALSE(e.Y.Mrd.has_value());
    // A failed domain records its message as a failure under MrdY, xnY, SigmaInfY and SigmaSupY.
    EXPECT_EQ(errori(e)["MrdY"], e.Y.msg);
    // verdettoFlessione returns early when a domain failed, so both the verdict and the ratio stay
    // empty.
    EXPECT_FALSE(e.verdicts.bending.has_value());
    EXPECT_FALSE(e.verdicts.bending_ratio.has_value());
    EXPECT_TRUE(e.calcoloFallito);
}

// A zero partial factor is registered as 1 and a zero steel modulus as 210000: the section then
// gives, digit for digit, the results of a section given those values (no division by zero, no
// domain of a steel without stiffness).
TEST_F(Banco, zero_factors_and_modulus_give_the_results_of_one_and_210000)
{
    // The materials are assigned after completa, so the section checked carries these factors, and
    // the test reads them back from it.
    auto registrata = [&](double gammaC, double gammaS, double Es) {
        g.CreaSezRett("Trave", "prova", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
        auto s = completa();
        AssegnaMateriali(g, RicalcolaMateriali("C25/30", 30, 0.83 * 30, gammaC, 0.85, 0.002, 0.0035, "B450C", 450,
                                               gammaS, Es, 0.01));
        return s;
    };
    auto zeri = registrata(0, 0, 0);
    auto sostituti = registrata(1, 1, 210000);
    EXPECT_EQ(zeri->gammaC(), 1);
    EXPECT_EQ(zeri->gammaS(), 1);
    EXPECT_EQ(zeri->Es(), 210000);

    const EsitoVerifica a = VerificaSezione(*zeri, 0.4);
    const EsitoVerifica b = VerificaSezione(*sostituti, 0.4);
    // The zero inputs cause no error at all, and beyond that every value matches the section given
    // 1, 1 and 210000.
    EXPECT_FALSE(a.calcoloFallito);
    EXPECT_TRUE(a.errors.empty());
    EXPECT_EQ(a.Y.Procedi, b.Y.Procedi);
    EXPECT_EQ(a.Y.n, b.Y.n);
    EXPECT_EQ(a.Y.Mrd, b.Y.Mrd);
    EXPECT_EQ(a.Y.xn, b.Y.xn);
    EXPECT_EQ(a.Y.SigmaInf, b.Y.SigmaInf);
    EXPECT_EQ(a.Y.SigmaSup, b.Y.SigmaSup);
    EXPECT_EQ(a.Y.N, b.Y.N);
    EXPECT_EQ(a.Y.M, b.Y.M);
    EXPECT_EQ(a.shear.Ved, b.shear.Ved);
    EXPECT_EQ(a.shear.Vrd_cls, b.shear.Vrd_cls);
    EXPECT_EQ(a.shear.Vrsd, b.shear.Vrsd);
    EXPECT_EQ(a.shear.Vrcd, b.shear.Vrcd);
    EXPECT_EQ(a.shear.Astaffa, b.shear.Astaffa);
    EXPECT_EQ(a.rules.percMinAs, b.rules.percMinAs);
    EXPECT_EQ(a.rules.percMaxAs, b.rules.percMaxAs);
    EXPECT_EQ(a.rules.AsMin, b.rules.AsMin);
    EXPECT_EQ(a.rules.AsMax, b.rules.AsMax);
    EXPECT_EQ(a.rules.AstaffeMin, b.rules.AstaffeMin);
    EXPECT_EQ(a.crack.EPSsm, b.crack.EPSsm);
    EXPECT_EQ(a.crack.DELTAsm, b.crack.DELTAsm);
    EXPECT_EQ(a.crack.Wd, b.crack.Wd);
    EXPECT_EQ(a.verdicts.bending, b.verdicts.bending);
    EXPECT_EQ(a.verdicts.bending_ratio, b.verdicts.bending_ratio);
    EXPECT_EQ(a.verdicts.shear, b.verdicts.shear);
    EXPECT_EQ(a.verdicts.crack, b.verdicts.crack);
    EXPECT_EQ(a.verdicts.rules, b.verdicts.rules);
}

TEST_F(Banco, t_section_runs_its_own_domain_member)
{
    g.CreaSezT("Trave", "T", 800, 300, 500, 150, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = completa();
    const EsitoVerifica e = VerificaSezione(*s, 0.4);
    EXPECT_TRUE(e.Y.Procedi);
    ASSERT_TRUE(e.Y.Mrd);
    EXPECT_GT(*e.Y.Mrd, 0);
    EXPECT_EQ(e.verdicts.bending, std::fabs(*e.Y.Mrd) >= 90);
}

TEST(RequisitiNorma, each_check_passes_at_its_limits_and_names_the_remedy_outside)
{
    // Each row sets the four values at, or just past, the limits passed below. The stirrup area
    // has only a lower bound, so a value above it still passes.
    struct Caso {
        const char* descrizione;
        double percAs, As_inf, Astaffe_ml, passo;
        const char* rapporto;
        const char* tesa;
        const char* staffe;
        const char* passoTesto;
    };
    // Limits: ratio 0.002 … 0.01, As 200 … 6000, stirrups ≥ 450, spacing 10 … 333.
    const Caso casi[] = {
        {"all at the lower limits", 0.002, 200, 450, 10, kVerifica, kVerifica, kVerifica, kVerifica},
        {"all at the upper limits", 0.01, 6000, 1e9, 333, kVerifica, kVerifica, kVerifica, kVerifica},
        {"all just below", 0.0019, 199, 449, 9, kAumentareArmaturaTesa, kAumentareArmaturaTesa,
         kAumentareStaffe, kAumentarePasso},
        {"all just above", 0.011, 6001, 451, 334, kDiminuireArmaturaTesa, kDiminuireArmaturaTesa, kVerifica,
         kDiminuirePasso},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        // Arguments go value, lower, upper for the ratio and for As, then the stirrup area and its
        // minimum, then the spacing with its lower and upper limits.
        const RequisitiNorma q = ValutaRequisitiNorma(c.percAs, 0.002, 0.01, c.As_inf, 200, 6000,
                                                      c.Astaffe_ml, 450, c.passo, 10, 333);
        EXPECT_EQ(q.rapporto.testo, c.rapporto);
        EXPECT_EQ(q.armaturaTesa.testo, c.tesa);
        EXPECT_EQ(q.areaStaffe.testo, c.staffe);
        EXPECT_EQ(q.passoStaffe.testo, c.passoTesto);
        // tutti() is expected true only when all four texts are kVerifica.
        const bool tutti = std::string(c.rapporto) == kVerifica && std::string(c.tesa) == kVerifica &&
                           std::string(c.staffe) == kVerifica && std::string(c.passoTesto) == kVerifica;
        EXPECT_EQ(q.tutti(), tutti);
        // The spacing is stored as passed, whatever the text.
        EXPECT_EQ(q.passoStaffe.valore, c.passo);
    }
}

TEST(RequisitiNorma, below_the_minimum_wins_when_the_limits_cross)
{
    // Each lower limit lies above its upper one. The tests 0.005 < 0.01, 100 < 200 and 5 < 10 run
    // first, so the below texts win. The stirrup area of 0 against a minimum of 0 passes, since
    // that test is >=.
    const RequisitiNorma q = ValutaRequisitiNorma(0.005, 0.01, 0.002, 100, 200, 50, 0, 0, 5, 10, 3);
    EXPECT_EQ(q.rapporto.testo, kAumentareArmaturaTesa);
    EXPECT_EQ(q.armaturaTesa.testo, kAumentareArmaturaTesa);
    EXPECT_EQ(q.passoStaffe.testo, kAumentarePasso);
}
