// Reinforcement design of the manager (code-minimum bars and stirrups, bar increase) and the
// number formats of its messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "kalvora10/formato.hpp"
#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

namespace {

// Records what the design members show, in place of the program's message box and beep.
class NotificaRegistrata final : public Notifica {
public:
    void MessaggioCritico(const std::string& titolo, const std::string& testo) override
    {
        titoli.push_back(titolo);
        testi.push_back(testo);
    }
    void Beep() override { ++beep; }

    std::vector<std::string> titoli;
    std::vector<std::string> testi;
    int beep = 0;
};

// Installs a recording notification for the life of a test and restores the silent default.
class Progetto : public ::testing::Test {
protected:
    void SetUp() override { ImpostaNotifica(notifica); }
    void TearDown() override { ImpostaNotifica(nullptr); }

    // A column whose only material is fyd = 1000 N/mm²: its `AsMin` is exactly Ned_x/10 mm²
    // (0.10·1000·Ned_x/fyd) as long as that exceeds 0.003·Base·Altezza. It lets a test choose
    // AsMin to the last digit.
    std::shared_ptr<clsSezione> pilastro(double AsMin, double Base = 300, double Altezza = 200,
                                         std::int16_t dMin = 12, std::int16_t dMax = 20)
    {
        g.CreaSezRett("Pilastro", "P1", Base, Altezza, 40, 40, 0, 0, AsMin * 10, 0, 0, 2, dMin, dMax);
        auto s = g.Sezioni()->Item(g.SezioneCorrente());
        s->fyd(1000);
        return s;
    }

    // Beam 300 × 500, covers 40 (H_Utile 460), the worked-example materials, bar limits 2, 12, 20.
    std::shared_ptr<clsSezione> trave(double Base = 300)
    {
        g.CreaSezRett("Trave", "Trave 1", Base, 500, 40, 40, 0, 0, 0, 0, 0, 2, 12, 20);
        g.CreaMateriale_Sezione("C25/30", 30, 24.9, 1.5, 0.85, 32.9, 2.56, 1.79, 3.33, 31447, 0.002,
                                0.0035, 14.17, 1.19, "B450C", 450, 1.15, 200000, 391.3, 0.0019565, 0.01);
        return g.Sezioni()->Item(g.SezioneCorrente());
    }

    std::shared_ptr<NotificaRegistrata> notifica = std::make_shared<NotificaRegistrata>();
    clsGenSondrel g;
    bool Procedi = false;
    std::string msg = "invariato";
};

// Puts a recognisable group on every face so that a test can see what was written.
void segnaGruppi(clsSezione& s)
{
    s.As_inf(1);
    s.stringaAs_inf("1f1");
    s.As_sup(2);
    s.stringaAs_sup("2f2");
    s.As_infY(3);
    s.stringaAs_infY("3f3");
    s.As_supY(4);
    s.stringaAs_supY("4f4");
}

struct Gruppo {
    double area;
    std::string stringa;
    bool operator==(const Gruppo&) const = default;
};

void PrintTo(const Gruppo& g, std::ostream* os) { *os << g.area << " " << g.stringa; }

Gruppo leggi(const clsSezione& s, PosizioneFerri p)
{
    switch (p) {
    case PosizioneFerri::As_inf: return {s.As_inf(), s.stringaAs_inf()};
    case PosizioneFerri::As_sup: return {s.As_sup(), s.stringaAs_sup()};
    case PosizioneFerri::As_infY: return {s.As_infY(), s.stringaAs_infY()};
    case PosizioneFerri::As_supY: return {s.As_supY(), s.stringaAs_supY()};
    }
    return {};
}

void scrivi(clsSezione& s, PosizioneFerri p, double area, const std::string& stringa)
{
    switch (p) {
    case PosizioneFerri::As_inf: s.As_inf(area); s.stringaAs_inf(stringa); break;
    case PosizioneFerri::As_sup: s.As_sup(area); s.stringaAs_sup(stringa); break;
    case PosizioneFerri::As_infY: s.As_infY(area); s.stringaAs_infY(stringa); break;
    case PosizioneFerri::As_supY: s.As_supY(area); s.stringaAs_supY(stringa); break;
    }
}

const std::vector<PosizioneFerri> TuttiIGruppi = {PosizioneFerri::As_inf, PosizioneFerri::As_sup,
                                                  PosizioneFerri::As_infY, PosizioneFerri::As_supY};

const PosizioneFerri GruppoInesistente = static_cast<PosizioneFerri>(7);

} // namespace

// ---------------------------------------------------------------------------------------------
// Number formats

TEST(FormatoNumero, two_decimals_with_comma_rounded_half_away_from_zero)
{
    struct Caso {
        double valore;
        int decimali;
        const char* atteso;
    };
    for (const auto& c : std::vector<Caso>{
             {0.3, 2, "0,30"},
             {4.02, 2, "4,02"},
             {1234567.891, 2, "1234567,89"}, // no thousands grouping
             {2.035, 2, "2,04"},             // stored as 2.03499999…: rounded as written
             {-2.035, 2, "-2,04"},
             {1.005, 2, "1,01"},
             {0.125, 2, "0,13"}, // an exact binary half goes away from zero too
             {-0.125, 2, "-0,13"},
             {0.1 + 0.2, 2, "0,30"},
             {9.995, 2, "10,00"}, // the carry runs into a new integer digit
             {999.999, 2, "1000,00"},
             {0.005, 2, "0,01"},
             {0.0049, 2, "0,00"},
             {-0.001, 2, "0,00"}, // never "-0,00"
             {-0.0, 2, "0,00"},
             {0, 2, "0,00"},
             {2.5, 0, "3"},
             {-2.5, 0, "-3"},
             {0.4, 0, "0"},
             {12.5, -1, "13"}, // a negative count counts as 0
             {7, 3, "7,000"},
             {1e20, 2, "100000000000000000000,00"},
             {1.5e-7, 7, "0,0000002"},
             {402.0 / 100, 2, "4,02"},
             {1357.0 / 100, 2, "13,57"},
         }) {
        EXPECT_EQ(FormatoNumero(c.valore, c.decimali), c.atteso) << c.valore << " / " << c.decimali;
    }
}

TEST(FormatoNumero, non_finite_values_get_a_text_instead_of_digits)
{
    EXPECT_EQ(FormatoNumero(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(FormatoNumero(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(FormatoNumero(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(FormatoBreve(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(FormatoBreve(std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(FormatoBreve, shortest_text_that_reads_back_the_same_value)
{
    struct Caso {
        double valore;
        const char* atteso;
    };
    for (const auto& c : std::vector<Caso>{{0.4, "0,4"},
                                          {12.5, "12,5"},
                                          {30, "30"},
                                          {-8, "-8"},
                                          {0, "0"},
                                          {-0.0, "0"},
                                          {0.1 + 0.2, "0,30000000000000004"},
                                          {1e-7, "0,0000001"},
                                          {1e20, "100000000000000000000"},
                                          {2.035, "2,035"}}) {
        EXPECT_EQ(FormatoBreve(c.valore), c.atteso) << c.valore;
    }
    // Extremes need their full length and still read back.
    for (double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::denorm_min(), 1.0 / 3}) {
        std::string t = FormatoBreve(v);
        const auto virgola = t.find(',');
        if (virgola != std::string::npos)
            t[virgola] = '.';
        EXPECT_EQ(std::strtod(t.c_str(), nullptr), v) << t; // std::stod rejects subnormals
    }
}

// ---------------------------------------------------------------------------------------------
// Code-minimum bars

TEST_F(Progetto, code_minimum_bars_take_the_first_admissible_combination_reaching_AsMin)
{
    struct Caso {
        double AsMin;
        Gruppo atteso;
    };
    // Base 300, diameters 12 … 20, at least 2 bars.
    for (const auto& c : std::vector<Caso>{
             {400, {402, "2f16"}},   // 2f12, 2f14 and 3f12 are too small; 1f24 has one bar
             {226, {226, "2f12"}},   // the rounded area of 2f12 reaches 226 exactly
             {226.1, {308, "2f14"}}, // … and only that: 226.1 needs the next row
             {1200, {1206, "6f16"}},
         }) {
        SCOPED_TRACE(c.AsMin);
        auto s = pilastro(c.AsMin);
        ASSERT_EQ(s->AsMin(), c.AsMin);
        segnaGruppi(*s);
        msg = "invariato";
        g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
        EXPECT_TRUE(Procedi);
        EXPECT_EQ(msg, "invariato");
        EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), c.atteso);
        EXPECT_EQ(leggi(*s, PosizioneFerri::As_sup), (Gruppo{2, "2f2"}));
    }
    EXPECT_TRUE(notifica->testi.empty());

    // A real beam: AsMin = 0.26·2.56·300·460/450 = 204.08 mm² → two 12 mm bars.
    auto s = trave();
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_TRUE(Procedi);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{226, "2f12"}));
}

TEST_F(Progetto, code_minimum_bars_go_to_the_group_chosen)
{
    // Base 300, Altezza 400 (AsMin 400 > 0.003·Ac = 360): every group takes 2f16 and writes only
    // its own area and string.
    for (const auto p : TuttiIGruppi) {
        SCOPED_TRACE(static_cast<int>(p));
        auto s = pilastro(400, 300, 400);
        segnaGruppi(*s);
        g.ImpostaFerriNorm(p, Procedi, msg);
        ASSERT_TRUE(Procedi);
        clsSezRett prima;
        segnaGruppi(prima);
        for (const auto q : TuttiIGruppi)
            EXPECT_EQ(leggi(*s, q), (q == p ? Gruppo{402, "2f16"} : leggi(prima, q)));
    }
    // A value outside the enumeration writes nothing.
    auto s = pilastro(400, 300, 400);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(GruppoInesistente, Procedi, msg);
    EXPECT_TRUE(Procedi);
    clsSezRett prima;
    segnaGruppi(prima);
    for (const auto q : TuttiIGruppi)
        EXPECT_EQ(leggi(*s, q), leggi(prima, q));
}

TEST_F(Progetto, code_minimum_bars_on_the_side_faces_fit_along_the_height)
{
    // Height 200: ⌊200/24⌋ − 1 = 7 bars of 12 mm fit on a side face, 11 across the 300 mm base.
    // AsMin 900 reaches 8f12 (905 mm²) first: fine at the bottom, too many on a side.
    auto s = pilastro(900);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_TRUE(Procedi);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{905, "8f12"}));
    for (const auto p : {PosizioneFerri::As_infY, PosizioneFerri::As_supY}) {
        g.ImpostaFerriNorm(p, Procedi, msg);
        EXPECT_FALSE(Procedi);
        EXPECT_EQ(msg.substr(msg.rfind('\n') + 1), "Per verificare la sezione Occorrono più di 8f12");
    }
}

TEST_F(Progetto, code_minimum_bars_fail_at_the_first_combination_too_wide_for_one_row)
{
    // AsMin 2000: the scan meets 12f12 (1357 mm²) while only ⌊300/24⌋ − 1 = 11 fit.
    auto s = pilastro(2000);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    const std::string atteso = "Impossibile Procedere.\n\n"
                               "P1\n"
                               "Base:    B = 0,30 m.\n"
                               "Altezza: H = 0,20 m.\n"
                               "Per verificare la sezione Occorrono più di 12f12";
    EXPECT_EQ(msg, atteso);
    ASSERT_EQ(notifica->testi.size(), 1u);
    EXPECT_EQ(notifica->titoli[0], "Armatura Minima P1");
    EXPECT_EQ(notifica->testi[0], atteso);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1, "1f1"})); // nothing written
}

TEST_F(Progetto, code_minimum_bars_of_a_T_web_use_the_web_width)
{
    // Flange 1000, web 300: the bottom bars lie in the web, where 12f12 does not fit; the top
    // bars lie across the flange and reach 2000 mm² with 13f14 (2001 mm²).
    g.CreaSezT("Pilastro", "T1", 1000, 300, 200, 100, 40, 40, 0, 0, 20000, 0, 0, 2, 12, 20);
    auto s = g.Sezioni()->Item(g.SezioneCorrente());
    s->fyd(1000);
    ASSERT_EQ(s->AsMin(), 2000);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\nT1\nBase:    B = 1,00 m.\nAltezza: H = 0,20 m.\n"
                   "Per verificare la sezione Occorrono più di 12f12");
    EXPECT_EQ(notifica->titoli.at(0), "Armatura Minima T1");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1, "1f1"}));

    g.ImpostaFerriNorm(PosizioneFerri::As_sup, Procedi, msg);
    EXPECT_TRUE(Procedi);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_sup), (Gruppo{2001, "13f14"}));
}

TEST_F(Progetto, code_minimum_bars_fail_at_once_when_no_diameter_is_admissible)
{
    auto s = pilastro(400, 300, 200, 20, 16);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\nP1\nBase:    B = 0,30 m.\nAltezza: H = 0,20 m.\n"
                   "Per verificare la sezione Occorrono più di ");
    ASSERT_EQ(notifica->titoli.size(), 1u);
    EXPECT_EQ(notifica->titoli[0], "Armatura Minima P1");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1, "1f1"}));
}

TEST_F(Progetto, code_minimum_bars_quote_AsMin_when_the_table_runs_out)
{
    // 30 mm bars only, 100 m wide: 100f30 (70686 mm²) still fits in its row but is below the
    // 80000 mm² asked for, and the table has nothing larger.
    auto s = pilastro(80000, 100000, 200, 30, 30);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\n"
                   "P1\n"
                   "Base:    B = 100,00 m.\n"
                   "Altezza: H = 0,20 m.\n"
                   "L'Armatura Minima da normativa: As,min= 800,00cm²\n"
                   "Non si può inserire nella sezione:  Con (100f30) si avrebbe As= 706,86cm² < As,min");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1, "1f1"}));
}

TEST_F(Progetto, code_minimum_bars_clear_the_group_when_nothing_is_required)
{
    // No width and no axial force: AsMin is 0, the loop does not run.
    auto s = pilastro(0, 0, 200);
    ASSERT_EQ(s->AsMin(), 0);
    segnaGruppi(*s);
    g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_TRUE(Procedi);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{0, ""}));
}

TEST_F(Progetto, design_members_pass_section_errors_to_the_caller)
{
    auto s = pilastro(400);
    s->fyd(0); // AsMin divides by fyd
    EXPECT_THROW(g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg), Errore);

    g.SezioneCorrente(99);
    EXPECT_THROW(g.ImpostaFerriNorm(PosizioneFerri::As_inf, Procedi, msg), Errore);
    EXPECT_THROW(g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg), Errore);
    EXPECT_THROW(g.ImpostaStaffeNorm(), Errore);
    EXPECT_TRUE(notifica->testi.empty());
}

// ---------------------------------------------------------------------------------------------
// Code-minimum stirrups

TEST_F(Progetto, stirrups_close_up_one_millimetre_at_a_time_until_the_beam_minimum)
{
    // Beam 300 × 500, H_Utile 460: AstaffeMin 450 mm²/m; 2 legs of 8 mm give 402.1 at 250 mm
    // and 450.8 at 223 mm. A spacing of 400 is first cut to the beam maximum of 333.
    for (double passo : {250.0, 400.0, 333.0}) {
        SCOPED_TRACE(passo);
        auto s = trave();
        s->passoStaffe(passo);
        g.ImpostaStaffeNorm();
        EXPECT_EQ(s->passoStaffe(), 223);
        EXPECT_EQ(s->fStaffe(), 8);
        EXPECT_EQ(s->nBracciaStaffe(), 2);
        EXPECT_NEAR(s->Astaffe_ml(), 450.8, 0.05);
    }
    EXPECT_EQ(notifica->beep, 0);
}

TEST_F(Progetto, stirrups_are_brought_within_the_code_limits_first)
{
    struct Caso {
        const char* tipo;
        const char* stringaInf;
        double fStaffe, passo;       // before
        double fAtteso, passoAtteso; // after
    };
    for (const auto& c : std::vector<Caso>{
             // Column: spacing ≤ 12·Fmin (240 for 20 mm bars), ≥ Fmax/4 or the stirrup diameter.
             {"Pilastro", "4f20", 8, 250, 8, 240},
             {"Pilastro", "4f20", 8, 5, 8, 8},
             {"Pilastro", "4f20", 4, 3, 6, 5}, // diameter raised to 6; spacing to Fmax/4 = 5
             {"Pilastro", "", 8, 400, 8, 333}, // no bars: the maximum 0 becomes 333
             {"Pilastro", "4f24", 8, 250, 8, 250},
             // Beam: spacing ≥ 10 mm; so close a spacing needs no further change.
             {"Trave", "", 8, 5, 8, 10},
         }) {
        SCOPED_TRACE(std::string(c.tipo) + " \"" + c.stringaInf + "\" " + std::to_string(c.passo));
        auto s = trave();
        s->TipoSezione(c.tipo);
        s->stringaAs_inf(c.stringaInf);
        s->fStaffe(c.fStaffe);
        s->passoStaffe(c.passo);
        g.ImpostaStaffeNorm();
        EXPECT_EQ(s->fStaffe(), c.fAtteso);
        EXPECT_EQ(s->passoStaffe(), c.passoAtteso);
        EXPECT_EQ(s->nBracciaStaffe(), 2);
    }
    EXPECT_EQ(notifica->beep, 0);
}

TEST_F(Progetto, stirrups_of_a_column_are_not_tightened_for_area)
{
    // Columns have no area-per-metre minimum: even stirrups without legs are left alone.
    auto s = trave();
    s->TipoSezione("Pilastro");
    s->stringaAs_inf("4f24"); // spacing limits 8 … 250
    s->nBracciaStaffe(0);
    s->passoStaffe(200);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 200);
    EXPECT_EQ(s->fStaffe(), 8);
    EXPECT_EQ(notifica->beep, 0);
}

TEST_F(Progetto, stirrups_beep_and_stop_at_30_mm)
{
    // No legs: the area per metre stays 0. The spacing falls to the minimum 10 mm, then the
    // diameter climbs 2 mm at a time to 30 mm, then the beep.
    auto s = trave();
    s->nBracciaStaffe(0);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 10);
    EXPECT_EQ(s->fStaffe(), 30);
    EXPECT_EQ(notifica->beep, 1);
    EXPECT_TRUE(notifica->testi.empty());

    // A 100 m wide beam is out of reach of 30 mm stirrups at 10 mm as well.
    notifica->beep = 0;
    auto larga = trave(100000);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(larga->passoStaffe(), 10);
    EXPECT_EQ(larga->fStaffe(), 30);
    EXPECT_LT(larga->Astaffe_ml(), larga->AstaffeMin());
    EXPECT_EQ(notifica->beep, 1);
}

TEST_F(Progetto, stirrups_raise_the_diameter_once_the_spacing_is_at_its_minimum)
{
    // A 10 m wide beam asks for 15000 mm²/m: 8 mm at the smallest spacing of 10 mm give only
    // 10053, 10 mm bars give 15708.
    auto s = trave(10000);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(s->passoStaffe(), 10);
    EXPECT_EQ(s->fStaffe(), 10);
    EXPECT_EQ(notifica->beep, 0);

    // A 2 m wide beam (3000 mm²/m) is served by the spacing alone: 33 mm give 3046.3, 34 mm 2956.7.
    auto media = trave(2000);
    g.ImpostaStaffeNorm();
    EXPECT_EQ(media->passoStaffe(), 33);
    EXPECT_EQ(media->fStaffe(), 8);
}

// ---------------------------------------------------------------------------------------------
// Bar increase

TEST_F(Progetto, bar_increase_walks_the_admissible_combinations_in_ascending_area)
{
    auto s = trave();
    scrivi(*s, PosizioneFerri::As_inf, 402, "2f16");
    const std::vector<Gruppo> attesi = {{452, "4f12"}, {462, "3f14"}, {509, "2f18"}, {565, "5f12"},
                                        {603, "3f16"}, {616, "4f14"}, {628, "2f20"}, {679, "6f12"},
                                        {763, "3f18"}, {770, "5f14"}, {792, "7f12"}, {804, "4f16"}};
    for (const auto& a : attesi) {
        msg = "invariato";
        g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
        ASSERT_TRUE(Procedi) << msg;
        EXPECT_EQ(msg, "invariato");
        EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), a);
    }
    EXPECT_TRUE(notifica->testi.empty());
}

TEST_F(Progetto, bar_increase_takes_the_next_area_strictly_above_the_current_one)
{
    struct Caso {
        std::int16_t dMin, dMax;
        double area;
        Gruppo atteso;
    };
    for (const auto& c : std::vector<Caso>{
             {12, 20, 226, {308, "2f14"}},
             {12, 20, 226.4, {308, "2f14"}},
             {12, 20, 225.9, {226, "2f12"}},
             // 16f12 is taken though only 11 bars of 12 mm fit in a row: 12 is below the
             // largest diameter. 9f16 has the same rounded area and comes after it.
             {12, 20, 1809, {1810, "16f12"}},
             {16, 16, 0, {402, "2f16"}},
             {16, 16, -5, {402, "2f16"}},
         }) {
        SCOPED_TRACE(c.area);
        auto s = pilastro(400, 300, 200, c.dMin, c.dMax);
        scrivi(*s, PosizioneFerri::As_inf, c.area, "vecchia");
        g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
        EXPECT_TRUE(Procedi) << msg;
        EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), c.atteso);
    }
}

TEST_F(Progetto, bar_increase_reads_and_writes_the_group_chosen)
{
    for (const auto p : TuttiIGruppi) {
        SCOPED_TRACE(static_cast<int>(p));
        auto s = trave();
        segnaGruppi(*s);
        scrivi(*s, p, 402, "2f16");
        g.aumentaFerri(p, Procedi, msg);
        ASSERT_TRUE(Procedi);
        clsSezRett prima;
        segnaGruppi(prima);
        for (const auto q : TuttiIGruppi)
            EXPECT_EQ(leggi(*s, q), (q == p ? Gruppo{452, "4f12"} : leggi(prima, q)));
    }
    // A value outside the enumeration starts from area 0 and writes nothing.
    auto s = trave();
    segnaGruppi(*s);
    g.aumentaFerri(GruppoInesistente, Procedi, msg);
    EXPECT_TRUE(Procedi);
    clsSezRett prima;
    segnaGruppi(prima);
    for (const auto q : TuttiIGruppi)
        EXPECT_EQ(leggi(*s, q), leggi(prima, q));
}

TEST_F(Progetto, bar_increase_fails_when_the_largest_diameter_no_longer_fits_in_a_row)
{
    // Only 16 mm bars, Base 300: 8 fit in a row. From 8f16 (1608 mm²) the next is 9f16.
    g.CreaSezRett("Trave", "Trave 1", 300, 500, 40, 40, 150, 0, 0, 0, 0, 2, 16, 16);
    auto s = g.Sezioni()->Item(g.SezioneCorrente());
    s->MrdY(123.456);
    segnaGruppi(*s);
    scrivi(*s, PosizioneFerri::As_inf, 1608, "8f16");
    g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    const std::string atteso =
        "Impossibile Procedere.\n\n"
        "Trave:  Trave 1\n"
        "Base:     B = 0,30 m.\n"
        "Altezza: H = 0,50 m.\n"
        "Per verificare la sezione Occorrono più di 9f16\n\n"
        "Per (f=fmax=16mm.), il N° massimo di Ferri su una Fila è pari a 8\n"
        "e si avrebbe Mrd=123,46kNm < Med=150,00kNm\n";
    EXPECT_EQ(msg, atteso);
    ASSERT_EQ(notifica->testi.size(), 1u);
    EXPECT_EQ(notifica->titoli[0], "Armatura Minima Trave 1");
    EXPECT_EQ(notifica->testi[0], atteso);
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1608, "8f16"}));

    // Any group whose area is already 1608: the side groups quote the "Z" moments.
    s->MrdZ(-7.004);
    s->Med_z(-0.004);
    scrivi(*s, PosizioneFerri::As_supY, 1608, "8f16");
    g.aumentaFerri(PosizioneFerri::As_supY, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg.substr(msg.find("e si avrebbe")), "e si avrebbe Mrd=-7,00kNm < Med=0,00kNm\n");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_supY), (Gruppo{1608, "8f16"}));
}

TEST_F(Progetto, bar_increase_fails_at_a_too_wide_row_of_the_largest_diameter_below_the_current_area)
{
    // The scan restarts at the top of the table every call: with 12 … 16 mm bars and a current
    // area of 1810 it meets 9f16 (1810 mm², 9 > 8 per row) before anything larger.
    auto s = pilastro(400, 300, 200, 12, 16);
    scrivi(*s, PosizioneFerri::As_inf, 1810, "16f12");
    g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_NE(msg.find("Occorrono più di 9f16\n\nPer (f=fmax=16mm.)"), std::string::npos) << msg;
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1810, "16f12"}));
}

TEST_F(Progetto, bar_increase_of_a_T_counts_the_bars_across_the_flange)
{
    // Flange 600, web 300: ⌊600/32⌋ − 1 = 17 bars of 16 mm, whatever the group.
    g.CreaSezT("Trave", "T1", 600, 300, 500, 100, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    auto s = g.Sezioni()->Item(g.SezioneCorrente());
    scrivi(*s, PosizioneFerri::As_inf, 1608, "8f16");
    g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_TRUE(Procedi) << msg;
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{1810, "9f16"}));
}

TEST_F(Progetto, bar_increase_fails_at_once_when_no_diameter_is_admissible)
{
    auto s = trave();
    s->dFerriMinimo(20);
    s->dFerriMassimo(16);
    scrivi(*s, PosizioneFerri::As_inf, 911, "3f16+2f14");
    g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\n"
                   "Trave:  Trave 1\n"
                   "Base:     B = 0,30 m.\n"
                   "Altezza: H = 0,50 m.\n"
                   "Per verificare la sezione Occorrono più di 3f16+2f14\n\n"
                   "Per (f=fmax=0mm.), il N° massimo di Ferri su una Fila è pari a 0\n"
                   "e si avrebbe Mrd=0,00kNm < Med=0,00kNm\n");
    EXPECT_EQ(notifica->titoli.at(0), "Armatura Minima Trave 1");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{911, "3f16+2f14"}));
}

TEST_F(Progetto, bar_increase_quotes_AsMin_when_the_table_runs_out)
{
    // 30 mm bars on a 100 m wide column: 100f30 still fits in its row, nothing lies above it.
    // AsMin here is 0.003·Ac = 60000 mm².
    auto s = pilastro(400, 100000, 200, 30, 30);
    ASSERT_EQ(s->AsMin(), 60000);
    scrivi(*s, PosizioneFerri::As_inf, 70686, "100f30");
    g.aumentaFerri(PosizioneFerri::As_inf, Procedi, msg);
    EXPECT_FALSE(Procedi);
    EXPECT_EQ(msg, "Impossibile Procedere.\n\n"
                   "Pilastro:  P1\n"
                   "Base:     B = 100,00 m.\n"
                   "Altezza: H = 0,20 m.\n"
                   "L'Armatura Minima da normativa: As,min= 600,00cm²\n"
                   "Non si può inserire nella sezione:  Con (100f30) si avrebbe As= 706,86cm² < As,min");
    EXPECT_EQ(leggi(*s, PosizioneFerri::As_inf), (Gruppo{70686, "100f30"}));
}
