// The verification of a section under its combinations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "model/combinazioni.hpp"
#include "model/verifica_combinazioni.hpp"
#include "prova/sezione_lavoro.hpp"

using namespace sondrel;
using namespace sondrel::prova;
using kalvora10::clsSezione;

namespace
{

// Gives every section built here the same stirrups, so a combination and its own section compute
// shear from the same data.
void Staffe(clsSezione& s)
{
    s.fStaffe(8);
    s.nBracciaStaffe(2);
    s.passoStaffe(200);
    s.AlfaStaffe(90);
    s.tetaBielle(45);
}

// Each section also gets 402.12 of side bars on both faces, so a combination with a moment about z
// has a Z domain with steel.
std::shared_ptr<clsSezione> Sezione(kalvora10::clsGenSondrel& g, const std::string& tipo, double Ned, double My,
                                    double Tz, double Mz = 0)
{
    auto s = RettangoloLavoro(g, {.tipo = tipo, .Ned = Ned, .My = My, .Mz = Mz, .Tz = Tz});
    Staffe(*s);
    s->As_supY(402.12);
    s->As_infY(402.12);
    return s;
}

// The fields follow the order the tests read back: Ned_x, Med_y, Taglio_z, Med_z, with the last
// member left at 0.
Combinazione Slu(const char* nome, double N, double My, double Tz, double Mz = 0)
{
    return {nome, TipoCombinazione::SLU, N, My, Tz, Mz, 0};
}

// Serviceability combinations here carry only an axial force and a moment about y.
Combinazione Sle(const char* nome, TipoCombinazione tipo, double N, double My)
{
    return {nome, tipo, N, My, 0, 0, 0};
}

} // namespace

// Every ultimate combination gives what a section of its own with those actions gives; the
// governing one is the worst, and the section's verdicts are its verdicts.
TEST(VerificaCombinazioni, each_ultimate_combination_matches_a_section_of_its_own)
{
    kalvora10::clsGenSondrel g;
    auto s = Sezione(g, "Trave", 0, 90, 80);
    CombinazioniSezione dati;
    dati.combinazioni = {
        Slu("compressione", 400, 120, 60),
        Slu("momento negativo", 100, -80, 120),
        Slu("biassiale", 200, 60, 40, 25),
        Slu("trazione", -150, 50, 90),
        Sle("rara", TipoCombinazione::SLERara, 50, 60),
        Slu("fuori dominio", 1e5, 10, 10),
        Slu("biassiale negativa", 0, -40, 70, -20),
    };
    const EsitoVerificaCombinazioni r = VerificaSezione(*s, dati, 0.4);
    ASSERT_TRUE(r.combinazioni);
    const auto& v = r.combinazioni->combinazioni;
    // The result holds one more entry than the combinations given: the first, named
    // kNomePrimaCombinazione, comes before them.
    ASSERT_EQ(v.size(), dati.combinazioni.size() + 1);
    EXPECT_EQ(v[0].combinazione.nome, kNomePrimaCombinazione);
    // Checking the combinations leaves the section's own actions as they were.
    EXPECT_EQ(s->Ned_x(), 0);
    EXPECT_EQ(s->Med_y(), 90);

    for (const auto& e : v) {
        if (e.combinazione.tipo != TipoCombinazione::SLU)
            continue;
        SCOPED_TRACE(e.combinazione.nome);
        const Combinazione& c = e.combinazione;
        // A separate clsGenSondrel for each comparison keeps the two sections apart.
        kalvora10::clsGenSondrel g1;
        auto sola = Sezione(g1, "Trave", c.Ned_x, c.Med_y, c.Taglio_z, c.Med_z);
        const EsitoVerifica u = VerificaSezione(*sola, 0.4);
        // A combination counts as outside when its axial force is outside either domain.
        EXPECT_EQ(e.NedFuori, u.Y.NedFuori || (u.Z && u.Z->NedFuori));
        ASSERT_TRUE(e.Vrsd && e.Ved);
        // Resisting moments are compared only inside the domain.
        if (!e.NedFuori) {
            ASSERT_TRUE(e.MrdY && e.bending_ratio);
            EXPECT_EQ(e.MrdY, u.Y.Mrd);
            EXPECT_EQ(e.MrdZ, u.Z ? u.Z->Mrd : std::nullopt);
        }
        EXPECT_EQ(e.bending, u.verdicts.bending);
        EXPECT_EQ(e.bending_ratio, u.verdicts.bending_ratio);
        EXPECT_EQ(e.Ved, u.shear.Ved);
        EXPECT_EQ(e.Vrd_cls, u.shear.Vrd_cls);
        EXPECT_EQ(e.Vrsd, u.shear.Vrsd);
        EXPECT_EQ(e.Vrcd, u.shear.Vrcd);
        EXPECT_EQ(e.shear, u.verdicts.shear);
        // Stresses belong to serviceability entries only.
        EXPECT_FALSE(e.tensioni);
    }

    // The axial force outside the domain governs bending; the largest Ved/Vrd governs shear.
    const auto& c = *r.combinazioni;
    ASSERT_TRUE(c.governanteFlessione);
    // Its axial force of 1e5 lies outside the domain, and a force outside fixes the bending
    // verdict as false whatever the other ratios are.
    EXPECT_EQ(v[*c.governanteFlessione].combinazione.nome, "fuori dominio");
    EXPECT_EQ(r.sezione.verdicts.bending, false);
    ASSERT_TRUE(c.governanteTaglio);
    // Every shear ratio present is at most that of the governing entry.
    for (const auto& e : v)
        if (e.shear_ratio) {
            EXPECT_LE(*e.shear_ratio, *v[*c.governanteTaglio].shear_ratio);
        }
    EXPECT_EQ(r.sezione.verdicts.shear, v[*c.governanteTaglio].shear);
}

TEST(VerificaCombinazioni, the_worst_ratio_governs_bending)
{
    kalvora10::clsGenSondrel g;
    auto s = Sezione(g, "Trave", 0, 20, 30);
    CombinazioniSezione dati;
    dati.combinazioni = {Slu("debole", 0, 40, 30), Slu("forte", 0, -95, 30), Slu("media", 0, 70, 30)};
    const auto r = VerificaSezione(*s, dati, 0.4);
    ASSERT_TRUE(r.combinazioni && r.combinazioni->governanteFlessione);
    const auto& v = r.combinazioni->combinazioni;
    // "forte" has the largest magnitude, 95, and so the largest ratio. Its index is 2 because
    // position 0 holds the entry added ahead of the three given.
    EXPECT_EQ(v[*r.combinazioni->governanteFlessione].combinazione.nome, "forte");
    EXPECT_EQ(r.sezione.verdicts.bending_ratio, v[2].bending_ratio);
    EXPECT_EQ(r.sezione.verdicts.bending, v[2].bending);
}

TEST(VerificaCombinazioni, without_combinations_the_section_is_checked_as_today)
{
    // Two clsGenSondrel objects, so the two identical sections share nothing.
    kalvora10::clsGenSondrel g, g1;
    auto s = Sezione(g, "Trave", 50, 90, 80);
    auto t = Sezione(g1, "Trave", 50, 90, 80);
    // Wlim 0.3 rather than 0.4 checks that the crack limit is passed through.
    const auto r = VerificaSezione(*s, CombinazioniSezione{}, 0.3);
    const EsitoVerifica u = VerificaSezione(*t, 0.3);
    // With no combinations, no combination result is made, and the section's result equals plain
    // VerificaSezione, errors included.
    EXPECT_FALSE(r.combinazioni);
    EXPECT_EQ(r.sezione.Y.Mrd, u.Y.Mrd);
    EXPECT_EQ(r.sezione.Y.N, u.Y.N);
    EXPECT_EQ(r.sezione.crack.Wd, u.crack.Wd);
    EXPECT_EQ(r.sezione.verdicts.bending_ratio, u.verdicts.bending_ratio);
    EXPECT_EQ(r.sezione.verdicts.crack, u.verdicts.crack);
    EXPECT_EQ(r.sezione.verdicts.rules, u.verdicts.rules);
    EXPECT_EQ(r.sezione.rules.AsMin, u.rules.AsMin);
    EXPECT_EQ(r.sezione.errors, u.errors);
}

TEST(VerificaCombinazioni, crack_width_limits_of_each_environment)
{
    struct Caso {
        const char* testo;
        Ambiente ambiente;
        double frequente, quasiPermanente;
    };
    // Each row gives the text, the environment it parses to, and the frequent and quasi-permanent
    // limits.
    const Caso casi[] = {{"ordinarie", Ambiente::Ordinarie, 0.4, 0.3},
                         {"aggressive", Ambiente::Aggressive, 0.3, 0.2},
                         {"molto aggressive", Ambiente::MoltoAggressive, 0.2, 0.2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(AmbienteDaTesto(c.testo), c.ambiente);
        EXPECT_STREQ(TestoAmbiente(c.ambiente), c.testo);
        CombinazioniSezione d;
        d.ambiente = c.ambiente;
        EXPECT_EQ(d.Wlim(TipoCombinazione::SLEFrequente), c.frequente);
        EXPECT_EQ(d.Wlim(TipoCombinazione::SLEQuasiPermanente), c.quasiPermanente);
        // A rare combination has no crack-width limit and reads 0.
        EXPECT_EQ(d.Wlim(TipoCombinazione::SLERara), 0);
        // The engineer's own limit replaces the default.
        d.WlimQuasiPermanente = 0.15;
        EXPECT_EQ(d.Wlim(TipoCombinazione::SLEQuasiPermanente), 0.15);
        EXPECT_EQ(d.Wlim(TipoCombinazione::SLEFrequente), c.frequente);
    }
    // Parsing matches the exact text, so a capital initial or a kind without its qualifier is
    // rejected.
    EXPECT_FALSE(AmbienteDaTesto("Ordinarie"));
    EXPECT_EQ(TipoCombinazioneDaTesto("SLE quasi permanente"), TipoCombinazione::SLEQuasiPermanente);
    EXPECT_FALSE(TipoCombinazioneDaTesto("SLE"));
}

// Serviceability: the cracked-section stresses against the limits of the kind, the crack width
// at the combination's moment against the environment's limit; the section keeps its own results.
TEST(VerificaCombinazioni, serviceability_stresses_and_crack_width_per_combination)
{
    kalvora10::clsGenSondrel g;
    auto s = Sezione(g, "Trave", 0, 90, 80);
    CombinazioniSezione dati;
    // Aggressive environment: frequent limit 0.3, quasi-permanent limit 0.2, as in the table of
    // the test above.
    dati.ambiente = Ambiente::Aggressive;
    dati.combinazioni = {Sle("rara", TipoCombinazione::SLERara, 100, 70),
                         Sle("frequente", TipoCombinazione::SLEFrequente, 0, 50),
                         Sle("quasi permanente", TipoCombinazione::SLEQuasiPermanente, 0, -40)};
    const auto r = VerificaSezione(*s, dati, 0.4);
    // The section's own Wd is read after the combinations are checked, and it must still be the
    // value for its own moment.
    const double WdProprio = s->Wd();
    ASSERT_TRUE(r.combinazioni);
    const auto& v = r.combinazioni->combinazioni;

    // Position 0 is skipped: it is the entry added ahead of the given combinations.
    for (std::size_t i = 1; i < v.size(); ++i) {
        const auto& e = v[i];
        SCOPED_TRACE(e.combinazione.nome);
        ASSERT_TRUE(e.tensioni);
        // The stresses are recomputed from the section with the combination's Ned and My, and
        // equality shows the entry uses the same call.
        const auto t = s->TensioniSLE(e.combinazione.Ned_x, e.combinazione.Med_y, 15);
        EXPECT_EQ(e.tensioni->sigma_c, t.sigma_c);
        EXPECT_EQ(e.tensioni->sigma_s, t.sigma_s);
        // Serviceability entries give no bending or shear verdict.
        EXPECT_FALSE(e.bending);
        EXPECT_FALSE(e.shear);
    }
    // "SLE rara": 0,60·fck and 0,80·fyk; "SLE quasi permanente": 0,45·fck; "SLE frequente": none.
    EXPECT_DOUBLE_EQ(*v[1].sigma_c_lim, 0.60 * s->fck());
    EXPECT_DOUBLE_EQ(*v[1].sigma_s_lim, 0.80 * s->fyk());
    // The frequent kind has no stress limit, hence no stresses verdict.
    EXPECT_FALSE(v[2].sigma_c_lim);
    EXPECT_FALSE(v[2].stresses);
    EXPECT_DOUBLE_EQ(*v[3].sigma_c_lim, 0.45 * s->fck());
    EXPECT_FALSE(v[3].sigma_s_lim);
    // For the rare verdict, both stresses must be within their limits.
    EXPECT_EQ(v[1].stresses, v[1].tensioni->sigma_c <= *v[1].sigma_c_lim &&
                                 v[1].tensioni->sigma_s <= *v[1].sigma_s_lim);

    // Crack width: only frequent and quasi-permanent, each at its own moment.
    EXPECT_FALSE(v[1].Wd);
    for (std::size_t i : {2u, 3u}) {
        kalvora10::clsGenSondrel g1;
        // Only the combination's moment, with no axial force or shear: the entry's width must
        // equal that of a section loaded by that moment alone.
        auto sola = Sezione(g1, "Trave", 0, v[i].combinazione.Med_y, 0);
        bool ok = false;
        std::string msg;
        sola->CalcolaWdFessure(ok, msg);
        ASSERT_TRUE(ok);
        EXPECT_EQ(v[i].Wd, sola->Wd());
    }
    EXPECT_EQ(v[2].Wlim, 0.3);
    EXPECT_EQ(v[3].Wlim, 0.2);
    // The governing crack entry has the largest Wd/Wlim. With limits of 0.3 and 0.2, a smaller
    // width can still govern.
    ASSERT_TRUE(r.combinazioni->governanteFessure);
    const auto& gov = v[*r.combinazioni->governanteFessure];
    EXPECT_EQ(r.sezione.verdicts.crack, gov.crack);
    for (std::size_t i : {2u, 3u})
        EXPECT_LE(*v[i].Wd / *v[i].Wlim, *gov.Wd / *gov.Wlim);

    // The section's own crack width stays that of its own moment.
    EXPECT_EQ(r.sezione.crack.Wd, WdProprio);
    EXPECT_EQ(s->Med_y(), 90);
}

TEST(VerificaCombinazioni, a_column_minimum_steel_takes_the_largest_ultimate_axial_force)
{
    kalvora10::clsGenSondrel g, g1;
    // A column with its own axial force of 300.
    auto s = Sezione(g, "Pilastro", 300, 40, 20);
    CombinazioniSezione dati;
    dati.combinazioni = {Slu("N massimo", 1500, 30, 20), Sle("rara", TipoCombinazione::SLERara, 3000, 10),
                         Slu("N minimo", 100, 50, 20)};
    const auto r = VerificaSezione(*s, dati, 0.4);
    // The largest ultimate axial force is 1500. The rare combination's 3000 does not count,
    // because it is not ultimate.
    EXPECT_EQ(r.combinazioni->NedGovernante, 1500);
    auto t = Sezione(g1, "Pilastro", 1500, 40, 20);
    // Minimum steel is that of a twin column loaded with 1500, while the section's own Ned stays
    // 300.
    EXPECT_EQ(r.sezione.rules.AsMin, t->AsMin());
    EXPECT_EQ(s->Ned_x(), 300);
}
