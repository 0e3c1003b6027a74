/*
 * Tests the report table writer: the caption strings of the narrow and wide layouts, the lines of
 * each section block, piece styles, stop messages, reverification and combination blocks. The
 * fixture's blocco writes a header and then one section block into a text writer, records the
 * writer's margin, and splits the text into lines. Most checks compare those lines with literal
 * rows. They also use barre to check that every "|" stands in the caption column above it, counted
 * in characters, not bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banco_report.hpp"
#include "model/verifica.hpp"
#include "reports/figure.hpp"
#include "model/verifica_combinazioni.hpp"
#include "reports/tabelle.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// First caption row of the narrow layout, 104 characters like the narrow hyphen line; the narrow
// layout is used when both secondary actions are zero.
const std::string kRiga1Stretta = "      | Sez.N. |  B(mm) |  H(mm) |Descrizione          | As(mmq)          "
                                  "     | A's(mmq)              |";
const std::string kRiga2Stretta = "      | Nx(kN) |My(kN·m)| Tz(kN) |Mrd(kN·m)| My / Mrdy |f st./passo | Vrd "
                                  "(kN) | Ved / Vrd | Req. Dutt.|";
// Wide caption rows: the first is 151 characters, and the second is 152 because it ends with a
// space after the last bar.
const std::string kRiga1Larga = "      |Sez.N.| Descrizione         |   Nx  |   My  |   Tz  |   As  |  A's  "
                                "|   Mz  |   Ty  |   Asy |  A'sy "
                                "|My/Mry+Mz/Mrz|f st./passo|Ved/Vrd|Req.Dut.|";
const std::string kRiga2Larga = "      |      | B  x  H             |   kN  |  kN·m |   kN  |  mm²  |  mm²  "
                                "|  kN·m |   kN  |  mm²  |  mm²  "
                                "|             |      mm.  |       |        | ";
// Six spaces of indent plus the hyphens give 104 characters, the width of the narrow caption rows;
// the wide line is 6 + 145 = 151.
const std::string kLineaStretta = "      " + std::string(98, '-');
const std::string kLineaLarga = "      " + std::string(145, '-');

bool iniziaCon(const std::string& riga, const std::string& inizio)
{
    // rfind starting at position 0 can only match at index 0, so this is true exactly when riga
    // begins with inizio; an empty inizio gives true.
    return riga.rfind(inizio, 0) == 0;
}

// Character positions of the "|" of a line.
std::vector<std::size_t> barre(const std::string& riga)
{
    std::vector<std::size_t> r;
    std::size_t colonna = 0;
    for (std::size_t i = 0; i < riga.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are skipped so that two-byte characters such as "ø",
        // "·" or "²" take one column; in "ø|" the bar is at column 1, not 2.
        if ((static_cast<unsigned char>(riga[i]) & 0xC0) == 0x80)
            continue;
        if (riga[i] == '|')
            r.push_back(colonna);
        ++colonna;
    }
    return r;
}

// Fixture whose blocco renders one section exactly as a report would: the header call fills st and
// the section call writes with it.
class Tabella : public BancoReport
{
protected:
    // Header and block of one section, as lines.
    std::vector<std::string> blocco(const kalvora10::clsSezione& s, int N = 1,
                                    const std::string& Wlim = "0,4", bool requisiti = false)
    {
        ScrittoreTesto w;
        StringheTabella st;
        ScriviIntest_Tabella(w, s, st);
        ScriviTabellaSezione(w, s, N, Wlim, requisiti, st);
        // Margin is 14000 after a narrow header and 20000 after a wide one.
        margine = w.Margine();
        return Righe(w.Testo());
    }
    // Margin left by the last blocco call; 0 before any call.
    int margine = 0;
};

} // namespace

TEST_F(Tabella, layout_follows_the_secondary_actions)
{
    struct Caso {
        double Mz, Ty;
        bool larga;
    };
    // Any nonzero Mz or Ty, including a negative Mz, switches to the wide layout; only {0, 0}
    // stays narrow. The three numbers after the description and sizes show up as Nx, My and Tz.
    for (const Caso c : {Caso{0, 0, false}, Caso{0, 25, true}, Caso{15, 0, true}, Caso{-15, 25, true}}) {
        auto s = rettangolo("prova", 300, 500, 0, 90, 80, c.Mz, c.Ty);
        ScrittoreRegistro w;
        StringheTabella st;
        ScriviIntest_Tabella(w, *s, st);
        EXPECT_EQ(TabellaLarga(*s), c.larga);
        // The recording writer keeps each margin it is given, so the header sets the margin
        // exactly once.
        EXPECT_EQ(w.margini, std::vector<int>{c.larga ? 20000 : 14000});
        EXPECT_EQ(st.LineaTabella, (c.larga ? kLineaLarga : kLineaStretta) + "\n");
        EXPECT_EQ(st.IntestazioneRiga1, (c.larga ? kRiga1Larga : kRiga1Stretta) + "\n");
        EXPECT_EQ(st.IntestazioneRiga2, (c.larga ? kRiga2Larga : kRiga2Stretta) + "\n");
        // Only the hyphen line and the first caption row are written, bold and black.
        ASSERT_EQ(w.pezzi.size(), 2u);
        EXPECT_EQ(w.pezzi[0].testo, st.LineaTabella);
        EXPECT_EQ(w.pezzi[1].testo, st.IntestazioneRiga1);
        for (const auto& p : w.pezzi) {
            EXPECT_EQ(p.stile.faccia, "Courier New");
            EXPECT_EQ(p.stile.punti, 8);
            EXPECT_TRUE(p.stile.grassetto);
            EXPECT_EQ(p.stile.colore, Colore::Nero);
        }
    }
    // Counted in characters, so "·" and "²" each count once.
    EXPECT_EQ(Caratteri(kRiga1Stretta), 104u);
    EXPECT_EQ(Caratteri(kRiga2Stretta), 104u);
    EXPECT_EQ(Caratteri(kRiga1Larga), 151u);
    EXPECT_EQ(Caratteri(kRiga2Larga), 152u);
}

TEST_F(Tabella, example_section_gives_the_whole_narrow_block)
{
    // The full block is seven lines: hyphen line, caption row 1, values row 1, caption row 2,
    // values row 2, hyphen line, crack line. Here 90 / 101,88 gives 0,883, 80 / 65,14 gives 1,228
    // and Wd 0,537 exceeds 0,4.
    auto s = esempio();
    const bool requisiti = VerificaRequisitiNorma(*s).tutti();
    VerificaSezione(*s, 0.4);
    EXPECT_EQ(blocco(*s, 1, "0,4", requisiti), (std::vector<std::string>{
                                                   kLineaStretta,
                                                   kRiga1Stretta,
                                                   "      |      1 |    300 |    500 |Trave 1 - campata    "
                                                   "|603,19 (3ø16)           |603,19 (3ø16)           |",
                                                   kRiga2Stretta,
                                                   "      |   0,00 |  90,00 |  80,00 |  101,88 | 0,883 < 1 | "
                                                   "  8 / 250  |    65,14 | 1,228 > 1 | Non Verif.|",
                                                   kLineaStretta,
                                                   "      | Verifica Fessurazione  εsm = 0,001677   Δsm = "
                                                   "188,4615   Wd =  0,537 >  W.lim.   Non Verifica  |",
                                               }));
    EXPECT_EQ(margine, 14000);
}

TEST_F(Tabella, narrow_cells_stand_under_the_caption_bars)
{
    // "2f16" prints as "2ø16". An As of 603 prints with no decimals, unlike 603,19. A section
    // number of 12 is right-aligned in its cell, and 50 / 65,14 gives 0,768 < 1.
    auto s = rettangolo("Trave 2", 300, 500, 0, 90, 50);
    s->As_inf(603);
    s->As_sup(402);
    s->stringaAs_sup("2f16");
    VerificaSezione(*s, 0.4);
    const auto r = blocco(*s, 12, "0,4", true);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[2], "      |     12 |    300 |    500 |Trave 2              |  603 (3ø16)           |  402 "
                    "(2ø16)           |");
    EXPECT_EQ(r[4], "      |   0,00 |  90,00 |  50,00 |  101,86 | 0,884 < 1 |   8 / 250  |    65,14 | 0,768 "
                    "< 1 | Verifica  |");
    EXPECT_EQ(barre(r[2]), barre(kRiga1Stretta));
    EXPECT_EQ(barre(r[4]), barre(kRiga2Stretta));
    EXPECT_EQ(Caratteri(r[6]), Caratteri(kLineaStretta));
    // The crack line is as wide as the hyphen line and has bars only at its two ends.
    EXPECT_EQ(barre(r[6]), (std::vector<std::size_t>{6, 103}));
}

TEST_F(Tabella, wide_block_adds_the_secondary_cells)
{
    // Shear along y only: the four cells, but the single ratio My/MrdY in six characters.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80, 0, 25);
    s->As_infY(226);
    s->As_supY(226);
    VerificaSezione(*s, 0.4);
    // Values row 1 gains the Mz, Ty, Asy and A'sy cells (0,00, 25,00, 226, 226), while the bending
    // and shear ratios stay 0,883 and 1,228.
    auto r = blocco(*s);
    EXPECT_EQ(margine, 20000);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], kLineaLarga);
    EXPECT_EQ(r[3], kRiga2Larga);
    EXPECT_EQ(r[4], "      |   0,00 |  90,00 |  80,00 |  101,88 | 0,00 |25,00 |  226 |  226 | 0,883 < 1 |   "
                    "8 / 250  |    "
                    "65,14 | 1,228 > 1 | Non Verif.|");
    EXPECT_EQ(r[5], kLineaLarga);

    // Biaxial: the sum of the two ratios in five characters; 1 shows as 1,000 > 1.
    s = rettangolo("prova", 300, 500, 0, 100, 80, 40);
    s->MrdY(200);
    s->MrdZ(80);
    // 100 / 200 + 40 / 80 = 0,5 + 0,5 = 1, and a sum equal to 1 is judged "> 1".
    r = blocco(*s);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_PRED2(iniziaCon, r[4],
                 "      |   0,00 | 100,00 |  80,00 |  200,00 |40,00 | 0,00 |    0 |    0 |1,000 > 1 |");
    s->Med_z(-20);
    // Magnitudes are summed: 100 / 200 + 20 / 80 = 0,500 + 0,250 = 0,750.
    r = blocco(*s);
    EXPECT_PRED2(iniziaCon, r[4],
                 "      |   0,00 | 100,00 |  80,00 |  200,00 |-20,00 | 0,00 |    0 |    0 |0,750 < 1 |");
}

TEST_F(Tabella, bending_ratio_is_judged_as_shown)
{
    struct Caso {
        double My, MrdY;
        const char* cella;
    };
    // The verdict follows the rounded value shown: 0,9996 shows as 1,000 and fails. 2000 shows
    // with one decimal, 123456 with none, and 1234567 does not fit, so it shows as ">99999". A
    // negative moment or resistance counts by magnitude: 150 / −100 gives 1,500.
    const Caso casi[] = {
        {99.96, 100, " | 1,000 > 1 |"}, // just below 1, shown as 1,000
        {99.94, 100, " | 0,999 < 1 |"},
        {-50, 100, " | 0,500 < 1 |"}, // magnitude of a negative moment
        {150, -100, " | 1,500 > 1 |"},
        // Too wide for the six characters of the column: fewer decimals, then its bound.
        {2000, 1, " |2000,0 > 1 |"},
        {123.456, 0.001, " |123456 > 1 |"},
        {1234.567, 0.001, " |>99999 > 1 |"},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo("prova", 300, 500, 0, c.My, 80);
        s->MrdY(c.MrdY);
        const auto r = blocco(*s);
        ASSERT_EQ(r.size(), 7u);
        EXPECT_NE(r[4].find(c.cella), std::string::npos) << r[4];
        // However wide the number gets, the row's bars stay under the caption bars.
        EXPECT_EQ(barre(r[4]), barre(kRiga2Stretta)) << r[4];
    }
}

TEST_F(Tabella, ratios_too_wide_for_their_columns_keep_the_columns)
{
    // Biaxial block with stirrups of 1 mm (Vrd 1,02 kN): line 3 for the actions and the resisting
    // moments given.
    auto riga3 = [this](double My, double Tz, double Mz, double MrdY, double MrdZ) {
        auto s = rettangolo("prova", 300, 500, 0, My, Tz, Mz);
        s->fStaffe(1);
        s->MrdY(MrdY);
        s->MrdZ(MrdZ);
        const auto r = blocco(*s);
        return r.size() == 7u ? r[4] : std::string("(blocco incompleto)");
    };
    // Ved/Vrd 147,4 and a bending sum of 30 in the five characters of their columns.
    const std::string largo = riga3(100, 150, 40, 10, 2);
    EXPECT_NE(largo.find("|30,00 > 1 |"), std::string::npos) << largo;
    EXPECT_NE(largo.find(" | 147,4 > 1 |"), std::string::npos) << largo;
    // The bars stand where a block with small ratios puts them.
    const std::string piccolo = riga3(1, 1, 1, 10, 10);
    EXPECT_EQ(barre(largo), barre(piccolo)) << largo << "\n" << piccolo;
}

TEST_F(Tabella, bar_strings_and_description_fill_their_cells)
{
    struct Caso {
        const char* descrizione;
        const char* barre;
        const char* riga;
    };
    // The description is cut to 19 characters, counted as characters, so accented letters are not
    // split. Bar strings are trimmed, "f" becomes "ø", and an empty string gives "()". A bar
    // string longer than its cell is not cut and pushes the later bars right.
    const Caso casi[] = {
        {"Trave 1 piano terra", "3f16+2f14",
         "      |      1 |    300 |    500 |Trave 1 piano terra  |  603 (3ø16+2ø14)      |  603 (3ø16+2ø14)  "
         "    |"},
        {"Trave 1 piano terra - campata", " 2f12 ",
         "      |      1 |    300 |    500 |Trave 1 piano terra  |  603 (2ø12)           |  603 (2ø12)       "
         "    |"},
        {"", "",
         "      |      1 |    300 |    500 |                     |  603 ()               |  603 ()           "
         "    |"},
        {"Àèìòù àèìòù àèìòù àèìòù", "3f16+2f14+2f12+1f10",
         "      |      1 |    300 |    500 |Àèìòù àèìòù àèìòù à  |  603 (3ø16+2ø14+2ø12+1ø10) |  603 "
         "(3ø16+2ø14+2ø12+1ø10) |"},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo(c.descrizione, 300, 500, 0, 90, 80);
        s->As_inf(603);
        s->As_sup(603);
        s->stringaAs_inf(c.barre);
        s->stringaAs_sup(c.barre);
        const auto r = blocco(*s);
        ASSERT_EQ(r.size(), 7u);
        EXPECT_EQ(r[2], c.riga);
    }
}

TEST_F(Tabella, pieces_that_cannot_be_computed_are_left_out)
{
    // No resisting moment: no ratio. Stirrups at 0°: no shear resistance.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80);
    // With a resisting moment of 0 the bending ratio cell is dropped. With stirrups at 0° the Vrd
    // and Ved/Vrd cells are dropped. The remaining cells close up, so the row is shorter than the
    // caption.
    s->MrdY(0);
    s->AlfaStaffe(0);
    auto r = blocco(*s);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[4], "      |   0,00 |  90,00 |  80,00 |    0,00|   8 / 250| Non Verif.|");

    // No stirrups: a zero resistance shows, the ratio to it does not.
    s = rettangolo("prova", 300, 500, 0, 90, 80);
    s->MrdY(100);
    // Stirrups of 0 mm still show Vrd as 0,00, but the ratio to that zero is omitted.
    s->fStaffe(0);
    r = blocco(*s);
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[4],
              "      |   0,00 |  90,00 |  80,00 |  100,00 | 0,900 < 1 |   0 / 250  |     0,00| Non Verif.|");
}

TEST_F(Tabella, crack_line_compares_with_the_limit)
{
    struct Caso {
        double Wd;
        const char* Wlim;
        const char* fine;
    };
    // Wd equal to the limit fails ("Non Verifica"), so only a strictly smaller Wd passes. A limit
    // that cannot be read as a number ends the line after the Wd value, with no comparison.
    const Caso casi[] = {
        {0.3, "0,4", "Wd =  0,300 <  W.lim.   Verifica      |"},
        {0.4, "0,4", "Wd =  0,400 >  W.lim.   Non Verifica  |"},
        {0.3, "xyz", "Wd =  0,300 "},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo("prova", 300, 500, 0, 90, 80);
        s->EPSsm(0.0012);
        s->DELTAsm(150);
        s->Wd(c.Wd);
        const auto r = blocco(*s, 1, c.Wlim);
        ASSERT_EQ(r.size(), 7u) << c.Wlim;
        EXPECT_EQ(r[6],
                  std::string("      | Verifica Fessurazione  εsm = 0,001200   Δsm = 150,0000   ") + c.fine);
    }
}

TEST_F(Tabella, block_pieces_have_their_styles)
{
    auto s = esempio();
    ScrittoreRegistro w;
    StringheTabella st;
    ScriviIntest_Tabella(w, *s, st);
    // Header pieces are cleared so that only the block's pieces and the closing line are checked.
    w.pezzi.clear();
    ScriviTabellaSezione(w, *s, 1, "0,4", true, st);
    ScriviChiusuraTabella(w, st);
    ASSERT_FALSE(w.pezzi.empty());
    for (const auto& p : w.pezzi) {
        EXPECT_EQ(p.stile.faccia, "Courier New") << p.testo;
        EXPECT_EQ(p.stile.punti, 8);
        // Caption row 2 is bold black, the crack label is plain black, and every other piece,
        // values and hyphen lines included, is plain blue.
        if (p.testo == st.IntestazioneRiga2) {
            EXPECT_TRUE(p.stile.grassetto);
            EXPECT_EQ(p.stile.colore, Colore::Nero);
        } else if (p.testo == "Verifica Fessurazione  ") {
            EXPECT_FALSE(p.stile.grassetto);
            EXPECT_EQ(p.stile.colore, Colore::Nero);
        } else {
            EXPECT_FALSE(p.stile.grassetto) << p.testo;
            EXPECT_EQ(p.stile.colore, Colore::Blu) << p.testo;
        }
    }
    // The block's hyphen line and the closing one are values, not captions.
    EXPECT_EQ(w.pezzi.back().testo, st.LineaTabella);
}

TEST_F(Tabella, axial_force_beyond_the_domain_shows_fuori)
{
    // An axial force of 5000 kN on 300 × 300 lies outside the N-M domain computed just below. The
    // bending cell then reads "fuori" and is judged "> 1", with Mrd shown as 0,00.
    auto s = rettangolo("pilastro", 300, 300, 5000, 0, 0);
    auto* r = dynamic_cast<kalvora10::clsSezRett*>(s.get());
    bool Procedi = true;
    std::string msg;
    r->CalcolaNMDominioSezRett("Y", Procedi, msg);
    ASSERT_TRUE(Procedi) << msg;
    auto righe = blocco(*s);
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_PRED2(iniziaCon, righe[4], "      |5000,00 |   0,00 |   0,00 |    0,00 | fuori > 1 |");

    // Biaxial: the cell is five characters wide.
    s->Med_z(10);
    s->MrdZ(50);
    righe = blocco(*s);
    ASSERT_EQ(righe.size(), 7u);
    EXPECT_PRED2(iniziaCon, righe[4],
                 "      |5000,00 |   0,00 |   0,00 |    0,00 |10,00 | 0,00 |    0 |    0 |fuori > 1 |");
}

TEST_F(Tabella, stop_message_names_the_section)
{
    ScrittoreTesto w;
    w.Scrivi("blocchi precedenti\n", StileValori());
    // The message is appended after any text already written: a blank line, the E1 or E2 wording
    // with the section number, a blank line, then the cause, with no trailing newline.
    ScriviInterruzione(w, CodiceInterruzione::E1, 3, "Base non valida");
    EXPECT_EQ(w.Testo(),
              "blocchi precedenti\n"
              "\nImpossibile Procedere, Errore nel Controllo dati della Sezione N. 3\n\nBase non valida");
    w.Svuota();
    ScriviInterruzione(w, CodiceInterruzione::E2, 12, "Divisione per zero");
    EXPECT_EQ(w.Testo(),
              "\nImpossibile Procedere, Errore nella Verifica della Sezione N. 12\n\nDivisione per zero");
}

TEST_F(Tabella, reverification_reports_the_first_failure)
{
    // A sound section: no failure; the example's stirrups fall short of the code minimum.
    auto s = esempio();
    // In the example section, as-is, the domain, shear and crack steps succeed and only the code
    // requirements fail, matching VerificaRequisitiNorma; 10 mm stirrups every 150 mm meet them
    // all.
    RiverificaTabella v = RiverificaSezione(*s, 0.4);
    EXPECT_TRUE(v.riuscita);
    EXPECT_EQ(v.testoErrore, "");
    EXPECT_FALSE(v.requisitiNorma);
    EXPECT_EQ(v.requisitiNorma, VerificaRequisitiNorma(*s).tutti());

    // Denser stirrups meet every code check.
    s->fStaffe(10);
    s->passoStaffe(150);
    v = RiverificaSezione(*s, 0.4);
    EXPECT_TRUE(v.riuscita);
    EXPECT_TRUE(v.requisitiNorma);

    // A domain that cannot be computed stops first, with the domain's message.
    s = esempio();
    // Both the domain and the shear would fail here, but the domain's message is reported, so the
    // domain is checked before the shear.
    s->eps_ud(s->eps_yd());
    s->AlfaStaffe(0);
    v = RiverificaSezione(*s, 0.4);
    EXPECT_FALSE(v.riuscita);
    EXPECT_EQ(v.testoErrore.rfind("Errore nel calcolo dei Valori di Nrd , Mrd\n", 0), 0u) << v.testoErrore;

    // Then the shear.
    s = esempio();
    s->AlfaStaffe(0);
    v = RiverificaSezione(*s, 0.4);
    EXPECT_FALSE(v.riuscita);
    EXPECT_EQ(v.testoErrore, "Divisione per zero");

    // The crack width stops the table only when asked.
    s = esempio();
    s->As_inf(0);
    s->As_sup(0);
    // With no reinforcement only the crack step fails; passing false as the third argument skips
    // it, so the same section then succeeds.
    v = RiverificaSezione(*s, 0.4);
    EXPECT_FALSE(v.riuscita);
    EXPECT_NE(v.testoErrore, "");
    v = RiverificaSezione(*s, 0.4, false);
    EXPECT_TRUE(v.riuscita) << v.testoErrore;
}

TEST_F(Tabella, all_sections_table_stops_at_the_failing_section)
{
    // What a caller's loop writes: a narrow block, a wide block, then a section that fails.
    rettangolo("Trave 1", 300, 500, 0, 90, 80);
    rettangolo("Trave 2", 300, 500, 0, 90, 80, 0, 25);
    auto terza = rettangolo("Trave 3", 300, 500, 0, 90, 80);
    terza->AlfaStaffe(0);

    ScrittoreTesto w;
    w.Svuota();
    StringheTabella st;
    bool completa = true;
    for (int n = 1; n <= g.Sezioni()->Count() && completa; ++n)
        completa = ScriviSezioneVerificata(w, *g.Sezioni()->Item(n), n, "0,4", st);
    EXPECT_FALSE(completa);

    const auto r = Righe(w.Testo());
    // Two full blocks of 7 lines, the third section's 2 header lines, then the 4 lines of the stop
    // message, whose first line is empty.
    ASSERT_EQ(r.size(), 2u * 7u + 2u + 4u);
    EXPECT_EQ(r[0], kLineaStretta);
    EXPECT_PRED2(iniziaCon, r[2], "      |      1 |    300 |    500 |Trave 1 ");
    EXPECT_EQ(r[7], kLineaLarga);
    EXPECT_PRED2(iniziaCon, r[9], "      |      2 |    300 |    500 |Trave 2 ");
    EXPECT_EQ(r[14], kLineaStretta); // the third section's header
    EXPECT_EQ(r[15], kRiga1Stretta);
    EXPECT_EQ(std::vector<std::string>(r.begin() + 16, r.end()),
              (std::vector<std::string>{"", "Impossibile Procedere, Errore nella Verifica della Sezione N. 3",
                                        "", "Divisione per zero"}));
}

// With combinations the block shows the governing combinations' values and names them; the
// section's own block is unchanged when there are none.
TEST_F(Tabella, combinations_show_the_governing_values_and_names)
{
    // Without combinations the block equals blocco with requisiti false. With them it has an
    // eighth line naming the combination that governs bending, shear, stresses and cracking. The
    // shear ratio becomes 120 / 65,14 = 1,842 and Wd becomes 0,239.
    auto s = esempio();
    CombinazioniSezione dati;
    dati.combinazioni = {{"Q1", TipoCombinazione::SLU, 200, -110, 120, 0, 0},
                         {"qp", TipoCombinazione::SLEQuasiPermanente, 0, 40, 0, 0, 0}};
    ScrittoreTesto senza;
    StringheTabella st0;
    ASSERT_TRUE(ScriviSezioneVerificata(senza, *s, 1, "0,4", st0));
    EXPECT_EQ(Righe(senza.Testo()), blocco(*s, 1, "0,4", false));

    ScrittoreTesto w;
    StringheTabella st;
    ASSERT_TRUE(ScriviSezioneVerificata(w, *s, 1, "0,4", st, true, dati));
    const auto r = Righe(w.Testo());
    ASSERT_EQ(r.size(), 8u);
    // Bending: "Comb. 1" (0,883 against 0,770); shear: "Q1" (Ved 120 on 65,14).
    EXPECT_EQ(r[4], "      |   0,00 |  90,00 |  80,00 |  101,88 | 0,883 < 1 | "
                    "  8 / 250  |    65,14 | 1,842 > 1 | Non Verif.|");
    // Cracking: "qp" against 0,3 mm, the quasi-permanent limit of ordinary environments.
    EXPECT_EQ(r[6], "      | Verifica Fessurazione  εsm = 0,000745   Δsm = "
                    "188,4615   Wd =  0,239 <  W.lim.   Verifica      |");
    EXPECT_EQ(r[7], "      | Combinazione più gravosa  flessione \"Comb. 1\", taglio \"Q1\", tensioni \"qp\", "
                    "fessurazione \"qp\"");
}
