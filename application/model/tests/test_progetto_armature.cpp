// The reinforcement-design run: its log, the calls it makes on its driver, the bars and stirrups
// it leaves in the section, and that every completed design passes the verification run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "model/dominio_ned.hpp"
#include "model/materiali.hpp"
#include "model/progetto_armature.hpp"
#include "model/verifica_combinazioni.hpp"
#include "model/verifica.hpp"
#include "prova/sezione_lavoro.hpp"

using namespace sondrel;
using kalvora10::clsSezione;

namespace
{

// The library's message boxes, kept.
class NotificaRegistrata : public kalvora10::Notifica
{
public:
    void MessaggioCritico(const std::string& titolo, const std::string& testo) override
    {
        messaggi.push_back(titolo + "|" + testo);
    }
    void Beep() override { ++beep; }
    std::vector<std::string> messaggi;
    int beep = 0;
};

// A driver that records every call in order, and can stop the run at a chosen check point.
class GuidaProva : public GuidaProgetto
{
public:
    // The state of the section at a check point.
    struct Stato {
        double passoStaffe, fStaffe, As_inf;
    };

    bool Registra(clsSezione& s) override
    {
        sezione = &s;
        eventi.push_back("Registra");
        std::string msg;
        if (RegistraSezioneLavoro(s, 0.4, msg))
            return true;
        eventi.push_back("Rifiutata: " + msg);
        return false;
    }
    void Avviato() override
    {
        eventi.push_back("Avviato");
        righe.clear();
    }
    void Scrivi(const RigaLog& riga) override
    {
        eventi.push_back("Log: " + riga.Semplice());
        righe.push_back(riga);
    }
    void MostraAvanzamento() override { eventi.push_back("Pannello"); }
    void Fase(FaseProgetto fase, const std::string& testo) override
    {
        const char* nomi[3] = {"Label5", "Label7", "Label9"};
        eventi.push_back(std::string(nomi[static_cast<int>(fase)]) + ": " + testo);
    }
    void CopiaFerriPrincipali(double As, const std::string& stringa) override
    {
        eventi.push_back("Campi As: " + kalvora10::FormatoBreve(As) + " " + stringa);
    }
    void CopiaFerriLaterali(double As, const std::string& stringa) override
    {
        eventi.push_back("Campi AsY: " + kalvora10::FormatoBreve(As) + " " + stringa);
    }
    void CopiaStaffe(double f, double passo) override
    {
        eventi.push_back("Campi staffe: " + kalvora10::FormatoBreve(f) + " " +
                         kalvora10::FormatoBreve(passo));
    }
    bool LasciaEventi() override
    {
        ++controlli;
        stati.push_back({sezione->passoStaffe(), sezione->fStaffe(), sezione->As_inf()});
        const bool avanti = controlli != sospendiAlControllo;
        eventi.push_back(avanti ? "Controllo" : "Controllo: sospeso");
        return avanti;
    }
    void AvviaOrologio(double secondi) override
    {
        eventi.push_back("Orologio " + kalvora10::FormatoBreve(secondi));
    }
    bool AttendiOrologio() override
    {
        ++attese;
        eventi.push_back("Attesa");
        return attese != sospendiAllAttesa;
    }
    void TaglioEccessivo() override { eventi.push_back("Box: Taglio Eccessivo"); }
    bool VerificaRequisitiNorma(clsSezione& s) override
    {
        eventi.push_back("VerificaRequisitiNorma");
        return requisiti ? *requisiti : GuidaProgetto::VerificaRequisitiNorma(s);
    }
    void Concluso() override { eventi.push_back("Concluso"); }
    CombinazioniSezione Combinazioni() const override { return combinazioni; }
    CombinazioniSezione combinazioni; // the section's load combinations, none by default

    // The plain log lines.
    std::vector<std::string> Log() const
    {
        std::vector<std::string> v;
        for (const RigaLog& r : righe)
            v.push_back(r.Semplice());
        return v;
    }
    // The bar strings of the main-bar copies, in order.
    std::vector<std::string> FerriPrincipali() const
    {
        std::vector<std::string> v;
        for (const RigaLog& r : righe)
            if (r.testo.rfind("Armatura Inferiore=Superiore", 0) == 0)
                v.push_back(r.ferri);
        return v;
    }
    int Conta(const std::string& evento) const
    {
        return static_cast<int>(std::count(eventi.begin(), eventi.end(), evento));
    }

    clsSezione* sezione = nullptr;
    std::vector<std::string> eventi;
    std::vector<RigaLog> righe;
    std::vector<Stato> stati;
    int controlli = 0, attese = 0;
    int sospendiAlControllo = 0; // 1-based check point that reports "Sospendi"; 0 never
    int sospendiAllAttesa = 0;   // 1-based pacing wait during which the user stops; 0 never
    std::optional<bool> requisiti;
};

// Sections with the example section's materials (C25/30, B450C) and crack coefficients.
class Progetto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        notifica = std::make_shared<NotificaRegistrata>();
        kalvora10::ImpostaNotifica(notifica);
    }
    void TearDown() override { kalvora10::ImpostaNotifica(nullptr); }

    struct Dati {
        std::string tipo = "Trave";
        double B = 300, H = 500, Ned = 0, My = 0, Mz = 0, Tz = 0;
        std::int16_t nMin = 2, dMin = 12, dMax = 20;
    };

    std::shared_ptr<clsSezione> rettangolo(const Dati& d)
    {
        g.CreaSezRett(d.tipo, "prova", d.B, d.H, 40, 40, d.My, d.Mz, d.Ned, 0, d.Tz, d.nMin, d.dMin, d.dMax);
        return completa();
    }
    // A T section: flange B × t, web b, height H.
    std::shared_ptr<clsSezione> sezioneT(const Dati& d, double b, double t)
    {
        g.CreaSezT(d.tipo, "prova T", d.B, b, d.H, t, 40, 40, d.My, d.Mz, d.Ned, 0, d.Tz, d.nMin, d.dMin,
                   d.dMax);
        return completa();
    }
    std::shared_ptr<clsSezione> completa() { return prova::CompletaSezioneLavoro(g); }
    EsitoProgetto progetta(const LimitiProgetto& limiti = {})
    {
        return ProgettoArmatureSezione(g, static_cast<std::int16_t>(g.Sezioni()->Count()), guida, limiti);
    }

    kalvora10::clsGenSondrel g;
    GuidaProva guida;
    std::shared_ptr<NotificaRegistrata> notifica;
};

// What a completed (or shear-limited) design must give under the program's own verification.
void EsigeVerifica(clsSezione& s, const EsitoProgetto& e)
{
    const EsitoVerifica v = VerificaSezione(s, 0.4);
    EXPECT_EQ(v.verdicts.bending, true);
    EXPECT_FALSE(NedFuoriDominiVerificati(s));
    ASSERT_TRUE(v.verdicts.bending_ratio.has_value());
    EXPECT_LE(*v.verdicts.bending_ratio, 1.0);
    if (e.fine == FineProgetto::Completato) {
        EXPECT_EQ(v.verdicts.shear, true);
        EXPECT_EQ(v.verdicts.rules, e.requisitiNorma);
    }
    // Symmetric design.
    EXPECT_EQ(s.As_sup(), s.As_inf());
    EXPECT_EQ(s.stringaAs_sup(), s.stringaAs_inf());
    if (s.Med_z() != 0) {
        EXPECT_EQ(s.As_supY(), s.As_infY());
        EXPECT_EQ(s.stringaAs_supY(), s.stringaAs_infY());
    }
}

} // namespace

// --- The log and the driver ------------------------------------------------------------------

TEST(RigaLog, plain_text_joins_the_bar_part_on_the_same_line_or_after_a_line_feed)
{
    EXPECT_EQ((RigaLog{"Staffe As = 451 mmq ( p= 223 )", "", false}).Semplice(),
              "Staffe As = 451 mmq ( p= 223 )");
    EXPECT_EQ((RigaLog{"Armatura Inferiore=Superiore As = 603 mmq", "( 3f16 )", false}).Semplice(),
              "Armatura Inferiore=Superiore As = 603 mmq( 3f16 )");
    EXPECT_EQ((RigaLog{"Armatura Dir. Y Inferiore=Superiore As = 226 mmq", "( 2f12 )", true}).Semplice(),
              "Armatura Dir. Y Inferiore=Superiore As = 226 mmq\n( 2f12 )");
    EXPECT_EQ(TestoLog({{"a", "", false}, {"b", "( 2f12 )", true}}), "a\nb\n( 2f12 )\n");
    EXPECT_EQ(TestoLog({}), "");
}

TEST_F(Progetto, section_already_strong_enough_keeps_the_minimum_bars_and_drives_every_step_in_order)
{
    // 2f20 is both the code minimum and ample for 50 kN·m; the stirrups of the code carry 30 kN;
    // 628 mm² on 300 × 500 is above the ductility minimum 1.4/450.
    auto s = rettangolo({.My = 50, .Tz = 30, .dMin = 20, .dMax = 20});
    const EsitoProgetto e = progetta();

    EXPECT_EQ(e.fine, FineProgetto::Completato);
    EXPECT_TRUE(e.requisitiNorma);
    EXPECT_EQ(e.msg, "");
    const std::vector<std::string> atteso = {
        "Orologio 0,1",
        "Registra",
        "Avviato",
        "Log: Impostazione Ferri Minimi da Normativa As",
        "Campi As: 628 2f20",
        "Log: Armatura Inferiore=Superiore As = 628 mmq( 2f20 )",
        "Pannello",
        "Controllo",
        "Log: Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M",
        "Label5: Verifica Dominio di Rottura N,M . . . . . . . . . . . . in corso",
        "Label7: Verifica a Taglio",
        "Label9: Verifica Normativa e Duttilità",
        "Log: Mrd,y = 106 > Med,y = 50 - VERIFICA",
        "Attesa",
        "Orologio 0,3",
        "Label5: Verifica Dominio di Rottura N,M . . . . . . . . . . . . Completa",
        "Label7: Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . . in corso",
        "Log: Impostazione Staffe da Normativa",
        "Campi staffe: 8 223",
        "Log: Staffe As = 451 mmq ( p= 223 )",
        "Controllo",
        "Log: Vrd = 73 > Ved = 30 - VERIFICA",
        "Attesa",
        "Orologio 0,3",
        "Label7: Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . .Completa",
        "Label9: Verifica Normativa e Duttilità . . . . . . . . . . . . . . .in corso",
        "VerificaRequisitiNorma",
        "Label9: Verifica Normativa e Duttilità . . . . . . . . . . . . . . Completa",
        "Log: Duttilità e Minimi da Normativa - VERIFICA",
        "Concluso",
    };
    EXPECT_EQ(guida.eventi, atteso);

    EXPECT_EQ(s->stringaAs_inf(), "2f20");
    EXPECT_EQ(s->As_inf(), 628);
    EXPECT_EQ(s->stringaAs_sup(), "2f20");
    EXPECT_EQ(s->As_sup(), 628);
    EXPECT_EQ(s->fStaffe(), 8);
    EXPECT_EQ(s->passoStaffe(), 223);
    EXPECT_EQ(g.SezioneCorrente(), 1);
    EsigeVerifica(*s, e);
}

TEST_F(Progetto, final_code_check_of_the_driver_decides_the_last_line)
{
    rettangolo({.My = 50, .Tz = 30, .dMin = 20, .dMax = 20});
    guida.requisiti = false;
    const EsitoProgetto e = progetta();
    EXPECT_EQ(e.fine, FineProgetto::Completato);
    EXPECT_FALSE(e.requisitiNorma);
    EXPECT_EQ(guida.Log().back(), "Duttilità e/o Minimi da Normativa - NON VERIFICA");
}

// --- Bending -----------------------------------------------------------------------------------

TEST_F(Progetto, beam_needing_several_increases_walks_the_bar_table_with_the_top_bars_equal)
{
    // 300 × 500 with 12 … 20 mm bars: from the code minimum 2f14 the increases follow the bar
    // table in ascending area until 4f16 carries 165 kN·m.
    auto s = rettangolo({.H = 600, .My = 165, .Tz = 50});
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

    const std::vector<std::string> attese = {"( 2f14 )", "( 3f12 )", "( 2f16 )", "( 4f12 )", "( 3f14 )",
                                             "( 2f18 )", "( 5f12 )", "( 3f16 )", "( 4f14 )", "( 2f20 )",
                                             "( 6f12 )", "( 3f18 )", "( 5f14 )", "( 7f12 )", "( 4f16 )"};
    EXPECT_EQ(guida.FerriPrincipali(), attese);

    // Every increase is preceded by its NON VERIFICA line and copied into the fields.
    const auto log = guida.Log();
    const auto nonVerifica = std::count_if(log.begin(), log.end(), [](const std::string& r) {
        return r.rfind("Mrd,y = ", 0) == 0 && r.find(" < Med,y = 165 - NON VERIFICA") != std::string::npos;
    });
    EXPECT_EQ(nonVerifica, 14);
    EXPECT_EQ(guida.Conta("Campi As: 804 4f16"), 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "Armatura Inferiore=Superiore As = 679 mmq( 6f12 )"),
              log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Mrd,y = 166 > Med,y = 165 - VERIFICA"), log.end());

    EXPECT_EQ(s->stringaAs_inf(), "4f16");
    EXPECT_EQ(s->As_inf(), 804);
    EsigeVerifica(*s, e);
}

TEST_F(Progetto, hogging_moment_is_designed_by_magnitude)
{
    // A T beam 700 × 550 (web 300, flange 150) under −236 kN·m: a signed comparison would stop at
    // once with the code minimum 2f14 ("Mrd,y = 59 > Med,y = -236 - VERIFICA").
    auto s = sezioneT({.B = 700, .H = 550, .My = -236, .Tz = 120, .dMin = 14}, 300, 150);
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

    const auto log = guida.Log();
    EXPECT_EQ(log[1], "Armatura Inferiore=Superiore As = 308 mmq( 2f14 )");
    EXPECT_EQ(log[3], "Mrd,y = 59 < Med,y = -236 - NON VERIFICA");
    EXPECT_NE(std::find(log.begin(), log.end(), "Mrd,y = 236 > Med,y = -236 - VERIFICA"), log.end());
    EXPECT_EQ(s->stringaAs_inf(), "5f18");
    EXPECT_GE(std::fabs(s->MrdY()), 236);
    EsigeVerifica(*s, e);
}

TEST_F(Progetto, column_goes_on_until_the_domain_holds_the_axial_force)
{
    // 300 × 300 under 1700 kN: the code-minimum bars leave Ned above the domain (the member
    // then leaves Mrd at 0, which a magnitude test alone would pass for a moment of 0).
    auto s = rettangolo({.tipo = "Pilastro", .B = 300, .H = 300, .Ned = 1700});
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

    const auto log = guida.Log();
    EXPECT_EQ(log[1], "Armatura Inferiore=Superiore As = 452 mmq( 4f12 )");
    EXPECT_EQ(log[3], "Mrd,y = 0 < Med,y = 0 - NON VERIFICA");
    EXPECT_FALSE(NedFuoriDominio(*s, "Y"));
    EXPECT_GT(s->As_inf(), 603);
    EsigeVerifica(*s, e);
}

TEST_F(Progetto, biaxial_bending_lays_side_bars_and_meets_the_sum_of_the_ratios)
{
    struct Caso {
        const char* nome;
        Dati dati;
        bool aumentiZ; // the z phase itself needs more than the code minimum
    };
    // The column My −134,65, Mz 141,4 passes each axis on its own with the minimum bars, which
    // leaves the sum at 1,11; the beam needs side bars beyond the minimum for Mz alone.
    const Caso casi[] = {
        {"pilastro",
         {.tipo = "Pilastro", .B = 500, .H = 500, .Ned = 600, .My = -134.65, .Mz = 141.4, .Tz = 60},
         false},
        {"trave", {.B = 300, .H = 600, .My = 120, .Mz = 60, .Tz = 80}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        guida = GuidaProva();
        auto s = rettangolo(c.dati);
        const EsitoProgetto e = progetta();
        ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

        const auto log = guida.Log();
        const auto AsY = std::find(log.begin(), log.end(), "Impostazione Ferri Minimi da Normativa AsY");
        ASSERT_NE(AsY, log.end());
        EXPECT_EQ((AsY + 1)->rfind("Armatura Dir. Y Inferiore=Superiore As = ", 0), 0u);
        EXPECT_TRUE(guida.righe[static_cast<std::size_t>(AsY + 1 - log.begin())].aCapo);
        const bool zAumentato = std::any_of(log.begin(), log.end(), [](const std::string& r) {
            return r.rfind("Mrd,z = ", 0) == 0 && r.find("- NON VERIFICA") != std::string::npos;
        });
        EXPECT_EQ(zAumentato, c.aumentiZ);

        // The sum: stepped while above 1, closed with its VERIFICA line.
        const std::string somma = "(Med,y/Mrd,y)+(Med,z/Mrd,z) = ";
        const auto primaSomma = std::find_if(log.begin(), log.end(),
                                             [&](const std::string& r) { return r.rfind(somma, 0) == 0; });
        ASSERT_NE(primaSomma, log.end());
        const auto ultimaSomma = std::find_if(log.rbegin(), log.rend(),
                                              [&](const std::string& r) { return r.rfind(somma, 0) == 0; });
        EXPECT_TRUE(ultimaSomma->ends_with(" < 1 - VERIFICA")) << *ultimaSomma;
        if (c.aumentiZ == false) {
            EXPECT_EQ(*primaSomma, somma + "1,11 > 1 - NON VERIFICA");
            EXPECT_GT(std::count(guida.eventi.begin(), guida.eventi.end(), "Controllo"), 2);
        }
        EXPECT_GT(s->As_infY(), 0.01);
        EsigeVerifica(*s, e);
    }
}

TEST_F(Progetto, biaxial_step_takes_the_group_with_the_larger_ratio)
{
    // Mz far above My: the side bars grow first, and the y group only when its own ratio leads.
    auto s = rettangolo(
        {.tipo = "Pilastro", .B = 500, .H = 500, .Ned = 600, .My = -134.65, .Mz = 141.4, .Tz = 60});
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato);
    const auto log = guida.Log();
    const std::string somma = "(Med,y/Mrd,y)+(Med,z/Mrd,z) = ";
    for (std::size_t k = 0; k + 1 < log.size(); ++k) {
        if (log[k].rfind(somma, 0) != 0 || log[k].find("NON VERIFICA") == std::string::npos)
            continue;
        // Each NON VERIFICA line is followed by exactly one bar copy, of one group or the other.
        const bool y = log[k + 1].rfind("Armatura Inferiore=Superiore", 0) == 0;
        const bool z = log[k + 1].rfind("Armatura Dir. Y Inferiore=Superiore", 0) == 0;
        EXPECT_TRUE(y != z) << log[k + 1];
    }
    (void)s;
}

// --- Shear -------------------------------------------------------------------------------------

TEST_F(Progetto, shear_phase_shortens_the_spacing_to_50_mm_before_raising_the_diameter)
{
    // With 8 mm stirrups Vrsd reaches about 326 kN at 50 mm; 350 kN needs 10 mm stirrups there.
    auto s = rettangolo({.My = 50, .Tz = 350});
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

    // The check points of the shear loop, one per shortfall (the first is the phase's own).
    std::vector<GuidaProva::Stato> taglio;
    for (const auto& st : guida.stati)
        if (st.passoStaffe <= 223 && st.passoStaffe != 0)
            taglio.push_back(st);
    ASSERT_GE(taglio.size(), 175u);
    EXPECT_EQ(taglio.front().passoStaffe, 223);
    for (std::size_t k = 1; k < taglio.size(); ++k) {
        const double atteso = std::max(223.0 - static_cast<double>(k - 1), 50.0);
        EXPECT_EQ(taglio[k].passoStaffe, atteso) << k;
        EXPECT_EQ(taglio[k].fStaffe, 8) << k;
    }
    EXPECT_EQ(taglio.back().passoStaffe, 50);

    // The section keeps the stirrups of the loop, and the fields get them once the loop is done,
    // after those of the code minimum.
    EXPECT_EQ(s->passoStaffe(), 50);
    EXPECT_EQ(s->fStaffe(), 10);
    EXPECT_EQ(guida.Conta("Campi staffe: 8 223"), 1);
    EXPECT_EQ(guida.Conta("Campi staffe: 10 50"), 1);
    const auto& ev = guida.eventi;
    const auto campiMinimi = std::find(ev.begin(), ev.end(), "Campi staffe: 8 223");
    const auto campiFinali = std::find(ev.begin(), ev.end(), "Campi staffe: 10 50");
    EXPECT_LT(campiMinimi, campiFinali);
    EXPECT_EQ(std::count_if(ev.begin(), ev.end(),
                            [](const std::string& x) { return x.rfind("Campi staffe", 0) == 0; }),
              2);
    const auto log = guida.Log();
    const auto ultimoTaglio = std::find_if(log.rbegin(), log.rend(),
                                           [](const std::string& r) { return r.rfind("Vrd = ", 0) == 0; });
    EXPECT_TRUE(ultimoTaglio->ends_with(" > Ved = 350 - VERIFICA")) << *ultimoTaglio;
    EXPECT_EQ(guida.Conta("Box: Taglio Eccessivo"), 0);
    EsigeVerifica(*s, e);
}

TEST_F(Progetto, shear_beyond_the_struts_ends_with_taglio_eccessivo_at_the_largest_stirrups)
{
    struct Caso {
        LimitiProgetto limiti;
        double passo, f; // stirrups left in the section, mm
    };
    const Caso casi[] = {{{}, 50, 30}, {{100, 12}, 100, 12}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.passo);
        guida = GuidaProva();
        auto s = rettangolo({.My = 50, .Tz = 900});
        const EsitoProgetto e = progetta(c.limiti);
        EXPECT_EQ(e.fine, FineProgetto::TaglioEccessivo);
        EXPECT_EQ(guida.Conta("Box: Taglio Eccessivo"), 1);
        const auto log = guida.Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log.back(), "Taglio Eccessivo - Modificare Sezione e/o Diminuire Carichi");
        EXPECT_TRUE(log[log.size() - 2].starts_with("Vrd = "));
        EXPECT_TRUE(log[log.size() - 2].ends_with(" < Ved = 900 - NON VERIFICA")) << log[log.size() - 2];
        EXPECT_EQ(s->passoStaffe(), c.passo);
        EXPECT_EQ(s->fStaffe(), c.f);
        EXPECT_EQ(guida.eventi.back(), "Concluso");
        EXPECT_EQ(guida.Conta("VerificaRequisitiNorma"), 0);
        EsigeVerifica(*s, e);
    }
}

// --- Ends before completion --------------------------------------------------------------------

TEST_F(Progetto, bars_that_cannot_be_laid_or_grow_end_the_run_with_the_library_message_logged)
{
    struct Caso {
        const char* nome;
        Dati dati;
        const char* inizioMsg;
        const char* fineMsg;
    };
    const Caso casi[] = {
        // No diameter qualifies: the code minimum fails at once.
        {"minimo",
         {.My = 50, .Tz = 30, .dMin = 20, .dMax = 16},
         "Impossibile Procedere.\n\nprova\n",
         "Per verificare la sezione Occorrono più di "},
        // 16 mm bars only, 8 to a row of 300 mm: 9f16 is one too many.
        {"aumento",
         {.My = 400, .Tz = 30, .dMin = 16, .dMax = 16},
         "Impossibile Procedere.\n\nTrave:  prova\n",
         "Per verificare la sezione Occorrono più di 9f16"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        guida = GuidaProva();
        notifica->messaggi.clear();
        auto s = rettangolo(c.dati);
        const EsitoProgetto e = progetta();
        EXPECT_EQ(e.fine, FineProgetto::ArmaturaImpossibile);
        EXPECT_EQ(e.msg.rfind(c.inizioMsg, 0), 0u) << e.msg;
        EXPECT_NE(e.msg.find(c.fineMsg), std::string::npos) << e.msg;
        // Logged as returned, shown once by the library's own box.
        EXPECT_EQ(guida.righe.back().testo, e.msg);
        ASSERT_EQ(notifica->messaggi.size(), 1u);
        EXPECT_EQ(notifica->messaggi[0], "Armatura Minima prova|" + e.msg);
        EXPECT_EQ(guida.eventi.back(), "Concluso");
        EXPECT_EQ(guida.Conta("Log: Impostazione Staffe da Normativa"), 0);
    }
    // The run keeps what it laid: 8f16, the last combination that fitted.
    EXPECT_EQ(g.Sezioni()->Item(2)->stringaAs_inf(), "8f16");
    EXPECT_EQ(g.Sezioni()->Item(2)->stringaAs_sup(), "8f16");
    // The first never showed its panel.
    auto s1 = g.Sezioni()->Item(1);
    EXPECT_EQ(s1->stringaAs_inf(), "-");
    EXPECT_EQ(s1->As_inf(), 0.01);
}

TEST_F(Progetto, stopping_at_a_check_point_ends_the_run_there_and_keeps_the_bars)
{
    struct Caso {
        const char* nome;
        int controllo, attesa;
        const char* ultimaRiga; // last log line
        const char* ferri;      // bottom bars left
        std::vector<std::string> dopo; // what follows the stop
    };
    // 300 × 600 under 165 kN·m and 150 kN: check point 1 is after the first bars, 2 … 15 the
    // bending increases, 16 the start of the shear phase. A stop inside the shear loop leaves the
    // stirrups it reached in the section, and in their fields.
    const std::vector<std::string> fine = {"Concluso"};
    const Caso casi[] = {
        {"pannello", 1, 0, "Armatura Inferiore=Superiore As = 308 mmq( 2f14 )", "2f14", fine},
        {"flessione", 4, 0, "Armatura Inferiore=Superiore As = 402 mmq( 2f16 )", "2f16", fine},
        {"orologio staffe", 0, 1, "Mrd,y = 166 > Med,y = 165 - VERIFICA", "4f16", fine},
        {"taglio", 16, 0, "Staffe As = 451 mmq ( p= 223 )", "4f16", fine},
        {"ciclo taglio",
         18,
         0,
         "Vrd = 89 < Ved = 150 - NON VERIFICA",
         "4f16",
         {"Campi staffe: 8 222", "Concluso"}},
        {"orologio norma", 0, 2, "Vrd = 150 > Ved = 150 - VERIFICA", "4f16", fine},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        guida = GuidaProva();
        guida.sospendiAlControllo = c.controllo;
        guida.sospendiAllAttesa = c.attesa;
        auto s = rettangolo({.H = 600, .My = 165, .Tz = 150});
        const EsitoProgetto e = progetta();
        EXPECT_EQ(e.fine, FineProgetto::Sospeso);
        ASSERT_FALSE(guida.righe.empty());
        EXPECT_EQ(guida.Log().back(), c.ultimaRiga);
        EXPECT_EQ(s->stringaAs_inf(), c.ferri);
        EXPECT_EQ(s->stringaAs_sup(), c.ferri);
        // Nothing happens after the stop but the end of the run (and the stirrup fields brought
        // in line with the section).
        auto stop = guida.eventi.begin();
        for (int n = 0; stop != guida.eventi.end(); ++stop)
            if (c.controllo ? *stop == "Controllo: sospeso" : (*stop == "Attesa" && ++n == c.attesa))
                break;
        ASSERT_NE(stop, guida.eventi.end());
        EXPECT_EQ(std::vector<std::string>(stop + 1, guida.eventi.end()), c.dopo);
        EXPECT_EQ(guida.Conta("VerificaRequisitiNorma"), 0);
        EXPECT_EQ(guida.Conta("Box: Taglio Eccessivo"), 0);
    }
}

TEST_F(Progetto, failed_calculations_end_the_run_with_their_text_and_no_log_line_of_their_own)
{
    {
        SCOPED_TRACE("dominio");
        // εud equal to εyd: the first limit of the domain sweep divides by zero.
        auto s = rettangolo({.My = 50, .Tz = 30});
        s->eps_ud(s->eps_yd());
        const EsitoProgetto e = progetta();
        EXPECT_EQ(e.fine, FineProgetto::CalcoloFallito);
        EXPECT_EQ(e.msg, "Errore nel calcolo dei Valori di Nrd , Mrd\nDivisione per zero");
        EXPECT_EQ(guida.Log().back(), "Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M");
        EXPECT_EQ(guida.eventi.back(), "Concluso");
    }
    {
        SCOPED_TRACE("errore di un membro");
        guida = GuidaProva();
        // A column with a design strength of 0 (a given fyd, which the field checks take as it
        // is): the code minimum divides by zero inside ImpostaFerriNorm.
        auto s = rettangolo({.My = 50, .Tz = 30});
        s->TipoSezione("Pilastro");
        s->fyd(0);
        const EsitoProgetto e = progetta();
        EXPECT_EQ(e.fine, FineProgetto::CalcoloFallito);
        EXPECT_EQ(e.msg, "Divisione per zero");
        EXPECT_EQ(guida.Log(), std::vector<std::string>{"Impostazione Ferri Minimi da Normativa As"});
        EXPECT_EQ(guida.eventi.back(), "Concluso");
    }
    {
        SCOPED_TRACE("posizione");
        guida = GuidaProva();
        const EsitoProgetto e = ProgettoArmatureSezione(g, 99, guida);
        EXPECT_EQ(e.fine, FineProgetto::CalcoloFallito);
        EXPECT_EQ(e.msg, "Indice non compreso nell'intervallo");
        EXPECT_EQ(guida.eventi, std::vector<std::string>{"Orologio 0,1"});
    }
}

// --- Registration ------------------------------------------------------------------------------

TEST_F(Progetto, refused_registration_ends_the_run_before_anything_is_shown_or_changed)
{
    auto s = rettangolo({.My = 50, .Tz = 30});
    s->Copriferro_Inf(0);
    const EsitoProgetto e = progetta();
    EXPECT_EQ(e.fine, FineProgetto::RegistrazioneRifiutata);
    EXPECT_EQ(guida.eventi,
              (std::vector<std::string>{"Orologio 0,1", "Registra", "Rifiutata: Inserire Copriferro > 0."}));
    EXPECT_EQ(s->As_inf(), 0);
    EXPECT_EQ(s->stringaAs_inf(), "");
}

TEST_F(Progetto, batch_registration_applies_the_editor_checks_in_order_with_its_messages)
{
    struct Caso {
        const char* messaggio;
        std::function<void(clsSezione&, double&)> guasto;
    };
    const Caso casi[] = {
        {"Inserire Base Sezione > 0.", [](clsSezione& s, double&) { s.Base(0); }},
        {"Inserire Altezza Sezione > 0.", [](clsSezione& s, double&) { s.Altezza(-1); }},
        {"Inserire Area Armatura superiore >= 0.", [](clsSezione& s, double&) { s.As_sup(-1); }},
        {"Inserire Area Armatura inferiore >= 0.", [](clsSezione& s, double&) { s.As_inf(-0.5); }},
        {"Inserire Copriferro > 0.", [](clsSezione& s, double&) { s.Copriferro_Sup(0); }},
        {"La Base della Sezione deve essere Maggiore del Copriferro.",
         [](clsSezione& s, double&) { s.Copriferro_Inf(300); }},
        {"Credi Possibile che il Copriferro sia Maggiore dell'Altezza della Sezione????",
         [](clsSezione& s, double&) {
             s.Base(600);
             s.Copriferro_Sup(500);
         }},
        {"Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione.",
         [](clsSezione& s, double&) {
             s.Base(600);
             s.Copriferro_Sup(260);
             s.Copriferro_Inf(260);
         }},
        {"Inserire Armatura inferiore nel formato nφd+nφd (es. 3φ16+2φ14), n >= 1, d da 6 a 40 mm.",
         [](clsSezione& s, double&) {
             s.stringaAs_inf("3f165");
             s.As_inf(64147);
         }},
        {"Inserire Area Armatura superiore (Piano y) >= 0.", [](clsSezione& s, double&) { s.As_supY(-1); }},
        {"Inserire Area Armatura inferiore (Piano y) >= 0.", [](clsSezione& s, double&) { s.As_infY(-1); }},
        {"Specificare Tipo Sezione: 'Trave' o 'Pilastro'",
         [](clsSezione& s, double&) { s.TipoSezione("trave"); }},
        {"Inserire Coefficiente di aderenza cls. acciaio  . . . . . . . . . . . . . .  k2 =\nmaggiore di "
         "Zero.",
         [](clsSezione& s, double&) { s.k2(0); }},
        {"Inserire Coefficiente relativo a condizioni sollecitazioni . . . . . . .    2 =\nmaggiore di Zero.",
         [](clsSezione& s, double&) { s.Beta2(-0.5); }},
        {"Inserire fyk > 0.", [](clsSezione& s, double&) { s.fyk(0); }},
        {"Inserire Passo Staffe > 0.", [](clsSezione& s, double&) { s.passoStaffe(-100); }},
        {"Inserire W.lim. = mm.\nmaggiore di Zero.", [](clsSezione&, double& Wlim) { Wlim = 0; }},
        // The first fault wins.
        {"Inserire Base Sezione > 0.",
         [](clsSezione& s, double& Wlim) {
             s.k3(0);
             s.Base(0);
             Wlim = 0;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        auto s = rettangolo({.My = 50, .Mz = 10, .Tz = 30});
        double Wlim = 0.4;
        c.guasto(*s, Wlim);
        std::string msg = "prima";
        EXPECT_FALSE(RegistraSezioneLavoro(*s, Wlim, msg));
        EXPECT_EQ(msg, c.messaggio);
        // Untouched: no placeholder laid.
        EXPECT_EQ(s->stringaAs_infY(), "");
    }

    // The T section's own dimensions.
    auto t =
        std::dynamic_pointer_cast<kalvora10::clsSezT>(sezioneT({.B = 700, .H = 550, .My = 50}, 300, 150));
    std::string msg;
    t->SpessoreT(0);
    EXPECT_FALSE(RegistraSezioneLavoro(*t, 0.4, msg));
    EXPECT_EQ(msg, "Inserire Spessore Ala Sezione > 0.");
    t->BaseInf(0);
    EXPECT_FALSE(RegistraSezioneLavoro(*t, 0.4, msg));
    EXPECT_EQ(msg, "Inserire Base Inferiore Sezione > 0.");
}

TEST_F(Progetto, batch_registration_lays_placeholders_on_the_empty_groups_it_designs)
{
    // Uniaxial: top and bottom only; the side groups stay as loaded.
    auto s = rettangolo({.My = 50, .Tz = 30});
    s->As_sup(402);
    s->stringaAs_sup("2f16");
    std::string msg;
    ASSERT_TRUE(RegistraSezioneLavoro(*s, 0.4, msg));
    EXPECT_EQ(s->stringaAs_sup(), "2f16");
    EXPECT_EQ(s->As_sup(), 402);
    EXPECT_EQ(s->stringaAs_inf(), "-");
    EXPECT_EQ(s->As_inf(), 0.01);
    EXPECT_EQ(s->stringaAs_infY(), "");
    EXPECT_EQ(s->As_infY(), 0);

    // Biaxial: the side groups too, a negative Mz included.
    auto b = rettangolo({.My = 50, .Mz = -10, .Tz = 30});
    ASSERT_TRUE(RegistraSezioneLavoro(*b, 0.4, msg));
    for (auto [stringa, area] : {std::pair{b->stringaAs_sup(), b->As_sup()},
                                 {b->stringaAs_inf(), b->As_inf()},
                                 {b->stringaAs_supY(), b->As_supY()},
                                 {b->stringaAs_infY(), b->As_infY()}}) {
        EXPECT_EQ(stringa, "-");
        EXPECT_EQ(area, 0.01);
    }
}

TEST_F(Progetto, uniaxial_run_leaves_the_side_groups_as_registered)
{
    auto s = rettangolo({.My = 50, .Tz = 30, .dMin = 20, .dMax = 20});
    progetta();
    EXPECT_EQ(guida.Conta("Log: Impostazione Ferri Minimi da Normativa AsY"), 0);
    EXPECT_EQ(s->stringaAs_infY(), "");
    EXPECT_EQ(s->As_infY(), 0);
}

// --- Every completed design passes its own verification --------------------------------------

TEST_F(Progetto, designed_sections_pass_their_own_verification)
{
    // A deterministic spread of beams and columns, rectangular and T, some biaxial, some hogging.
    std::uint32_t seme = 12345;
    auto caso = [&](double a, double b) {
        seme = seme * 1664525u + 1013904223u;
        return a + (b - a) * (static_cast<double>(seme >> 8) / 16777216.0);
    };
    int completati = 0;
    for (int k = 0; k < 24; ++k) {
        guida = GuidaProva();
        const bool pilastro = k % 3 == 2;
        const bool T = !pilastro && k % 4 == 1;
        Dati d;
        d.tipo = pilastro ? "Pilastro" : "Trave";
        d.B = std::round(caso(250, 600) / 10) * 10;
        d.H = std::round(caso(300, 800) / 10) * 10;
        d.Ned = pilastro ? std::round(caso(0, 2500)) : 0;
        d.My = std::round(caso(-250, 350) * 100) / 100;
        d.Mz = (pilastro && k % 2 == 0) || k % 7 == 3 ? std::round(caso(-120, 120) * 100) / 100 : 0;
        d.Tz = std::round(caso(10, 250));
        d.dMin = 12;
        d.dMax = 24;
        SCOPED_TRACE(k);
        auto s = T ? sezioneT(d, std::round(d.B / 2), 150) : rettangolo(d);
        const EsitoProgetto e = progetta();
        EXPECT_NE(e.fine, FineProgetto::CalcoloFallito) << e.msg;
        EXPECT_NE(e.fine, FineProgetto::Sospeso);
        if (e.fine == FineProgetto::Completato || e.fine == FineProgetto::TaglioEccessivo)
            EsigeVerifica(*s, e);
        completati += e.fine == FineProgetto::Completato;
    }
    EXPECT_GE(completati, 18);
}

// --- Load combinations ------------------------------------------------------------------------

TEST_F(Progetto, two_ultimate_combinations_are_designed_until_both_verify_then_serviceability_is_reported)
{
    // The section's own actions need the minimum bars only; "vento" needs more bars, "sisma" more
    // stirrups and, with its hogging moment, bars by magnitude.
    auto s = rettangolo({.H = 600, .My = 40, .Tz = 30});
    guida.combinazioni.combinazioni = {{"vento", TipoCombinazione::SLU, 0, 160, 60, 0, 0},
                                       {"sisma", TipoCombinazione::SLU, 100, -120, 260, 0, 0},
                                       {"rara", TipoCombinazione::SLERara, 0, 90, 0, 0, 0},
                                       {"quasi perm.", TipoCombinazione::SLEQuasiPermanente, 0, 60, 0, 0, 0}};
    const EsitoProgetto e = progetta();
    ASSERT_EQ(e.fine, FineProgetto::Completato) << TestoLog(guida.righe);

    const EsitoCombinazioni v = VerificaCombinazioni(*s, guida.combinazioni);
    ASSERT_EQ(v.combinazioni.size(), 5u);
    for (std::size_t k : {0u, 1u, 2u}) {
        EXPECT_EQ(v.combinazioni[k].bending, true) << v.combinazioni[k].combinazione.nome;
        EXPECT_EQ(v.combinazioni[k].shear, true) << v.combinazioni[k].combinazione.nome;
    }
    EsigeVerifica(*s, e);

    const auto log = guida.Log();
    auto presente = [&](const std::string& riga) { return std::find(log.begin(), log.end(), riga) != log.end(); };
    EXPECT_TRUE(presente("Combinazioni S.L.U. Flessione - VERIFICA")) << TestoLog(guida.righe);
    EXPECT_TRUE(presente("Combinazioni S.L.U. Taglio - VERIFICA")) << TestoLog(guida.righe);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& r) {
        return r.rfind("vento: Mrd,y = ", 0) == 0 && r.ends_with(" < Med,y = 160 - NON VERIFICA");
    })) << TestoLog(guida.righe);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& r) { return r.rfind("sisma: Vrd = ", 0) == 0; }));
    // The serviceability verdicts of the designed section, one line each, and the outcome.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& r) { return r.rfind("rara (SLE rara): σc = ", 0) == 0; }));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& r) {
        return r.rfind("quasi perm. (SLE quasi permanente): σc = ", 0) == 0 && r.find("Wd = ") != std::string::npos;
    }));
    ASSERT_TRUE(e.combinazioni.has_value());
    EXPECT_EQ(e.combinazioni->combinazioni.size(), 5u);
    // The section's own actions are left as they were.
    EXPECT_EQ(s->Med_y(), 40);
    EXPECT_EQ(s->Taglio_z(), 30);
}
