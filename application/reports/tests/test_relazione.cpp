/*
 * Tests ScriviRelazione, the narrative report of one section. Cases cover the full text of the
 * example section, the fonts of headings and body, the bending heading chosen by the actions
 * present, the optional plane-Y groups and z block, and the bending, shear, cracking and ductility
 * verdicts. Other cases check lines dropped when their values cannot be computed, axial force
 * outside the N-M domain, and the chapters added by combination results. The fixture writes the
 * report into a text writer and looks lines up by their exact text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "banco_report.hpp"
#include "model/verifica.hpp"
#include "model/dominio_ned.hpp"
#include "model/verifica_combinazioni.hpp"
#include "reports/relazione.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

class Relazione : public BancoReport
{
protected:
    // Writes the report with the editor's limit text, "0,4" by default, and returns its lines.
    std::vector<std::string> righe(const kalvora10::clsSezione& s, const std::string& Wlim = "0,4")
    {
        ScrittoreTesto w;
        ScriviRelazione(w, s, Wlim);
        return Righe(w.Testo());
    }
    static std::vector<std::string>::const_iterator trova(const std::vector<std::string>& r,
                                                          const std::string& riga)
    {
        return std::find(r.begin(), r.end(), riga);
    }
    static bool contiene(const std::vector<std::string>& r, const std::string& riga)
    {
        return trova(r, riga) != r.end();
    }
    // The lines from `primo` (included) to the next empty line (excluded).
    static std::vector<std::string> blocco(const std::vector<std::string>& r, const std::string& primo)
    {
        // If `primo` is absent, the loop starts at the end and returns an empty vector, so a
        // missing heading fails any non-empty expectation.
        auto i = trova(r, primo);
        std::vector<std::string> b;
        for (; i != r.end() && !i->empty(); ++i)
            b.push_back(*i);
        return b;
    }
    static std::string intestazioneFlessione(const std::vector<std::string>& r)
    {
        // Returns the first heading of the form " VERIFICA S.L.U. di …" other than the shear one,
        // or "(nessuna)" if there is none.
        for (const auto& l : r)
            if (l.rfind(" VERIFICA S.L.U. di ", 0) == 0 && l != " VERIFICA S.L.U. di TAGLIO")
                return l;
        return "(nessuna)";
    }
    // The verdict line 3.13: two lines after the last value line of chapter 3.
    static std::string verdetto(const std::vector<std::string>& r)
    {
        // Relies on the layout verdict, blank line, shear heading. With fewer than three lines
        // before the heading it returns "(nessuna)".
        auto i = trova(r, " VERIFICA S.L.U. di TAGLIO");
        return i - r.begin() >= 3 ? *(i - 2) : "(nessuna)";
    }
};

} // namespace

TEST_F(Relazione, example_section_gives_the_whole_report)
{
    auto s = esempio();
    // The verification runs first, so the computed values the report shows are filled in.
    VerificaSezione(*s, 0.4);
    ScrittoreTesto w;
    // The expected text starts at " DATI SEZIONE", so text written before the report must not
    // survive it.
    w.Scrivi("testo precedente\n", StileCorpo());
    ScriviRelazione(w, *s, "0,4");
    // Worked checks: d = 500 − 40 = 460 mm. 3f16 gives 603,19 mm². Vrd = min(438,12, 65,14) =
    // 65,14 kN, which is below Ved 80 kN, hence NON VERIFICA. The steel ratio is 603 / (300 × 500)
    // = 0,00402.
    EXPECT_EQ(w.Testo(), " DATI SEZIONE\n"
                         " Descrizione:        Trave: \"Trave 1 - campata\"\n"
                         " Base:               B  = 300 mm.\n"
                         " Altezza             H  = 500 mm.\n"
                         " Copriferro:         c  = 40 mm.\n"
                         " Altezza Utile:      d  = 460 mm.\n"
                         " Armature Piano Z\n"
                         " Armatura Inferiore: (3f16) As = 603,19 mmq\n"
                         " Armatura Superiore: (3f16) A's= 603,19 mmq\n"
                         " Sollecitazioni Piano Z\n"
                         " Sforzo Assiale:     Nx = 0,00 kN\n"
                         " Momento Flettente:  My = 90,00 kN·m\n"
                         " Taglio:             Tz = 80,00 kN\n"
                         "\n"
                         " DATI MATERIALI\n"
                         " Calcestruzzo Classe                         C25/30\n"
                         " Resistenza Car. Cubica                Rck = 30 N/mm²\n"
                         " Resistenza Car. Cilindrica            fck = 24,90 N/mm²\n"
                         " Resistenza di Progetto a Compressione fcd = 14,11 N/mm²\n"
                         " Resistenza di Progetto a Trazione     fctd= 1,19 N/mm²\n"
                         " Acciaio Classe                              B450C\n"
                         " Resistenza Caratteristica             fyk = 450,00 N/mm²\n"
                         " Resistenza Progetto Trazione Acciaio  fyd = 391,30 N/mm²\n"
                         "\n"
                         " VERIFICA S.L.U. di FLESSIONE SEMPLICE \n"
                         "    xn,y  =     64 mm\n"
                         "    σinf,y=    391 N/mmq\n"
                         "    σsup,y=    276 N/mmq\n"
                         "    Med,y =  90,00 kN·m\n"
                         "    Mrd,y = 101,88 kN·m\n"
                         "\n"
                         "    Med=90 < Mrd(Ned)=101,88 - VERIFICA\n"
                         "\n"
                         " VERIFICA S.L.U. di TAGLIO\n"
                         " Taglio di Calcolo Ved = 80,00 kN\n"
                         " Resistenza a Taglio CLS. Teso.  Vrd =60,90kN < Ved=80,00kN\n"
                         " Si dispone Armatura a Taglio :\n"
                         "\n"
                         " Diametro Staffe: f=  8 mm. ; Passo: P=250 mm. ; n°Braccia=  2\n"
                         " Resistenza a Taglio armature  Vrsd =65,14kN\n"
                         " Resistenza a Taglio cls       Vrcd =438,12kN\n"
                         " Vrd = min(Vrcd,Vrsd) = 65,14kN < Ved=80,00kN - NON VERIFICA\n"
                         "\n"
                         " VERIFICA S.L.E. di Fessurazione\n"
                         " εsm = 0,001677\n"
                         " Δsm = 188,4615\n"
                         " Wd =  0,537 mm. >  W.lim.= 0,4 mm.   Non Verifica \n"
                         "\n"
                         " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA\n"
                         " Percentuale Armatura Tesa = 0,00402  >  Pmin= 0,00311\n"
                         "                                      <  Pmax= 0,01180\n"
                         " Area Armatura Tesa     As = 603 mmq > Asmin= 204 mmq\n"
                         "                                      < Asmax= 6000 mmq\n");
}

TEST_F(Relazione, headings_groups_and_body_have_their_styles)
{
    auto s = esempio();
    VerificaSezione(*s, 0.4);
    ScrittoreRegistro w;
    ScriviRelazione(w, *s, "0,4");
    // The report clears the writer exactly once.
    EXPECT_EQ(w.svuotamenti, 1);
    ASSERT_FALSE(w.pezzi.empty());
    for (const auto& p : w.pezzi) {
        EXPECT_EQ(p.stile.colore, Colore::Predefinito) << p.testo;
        // The bending heading arrives as two pieces, the fixed prefix and the actions, and both
        // are checked as headings.
        if (p.testo == " DATI SEZIONE\n" || p.testo == " VERIFICA S.L.U. di " ||
            p.testo == "FLESSIONE SEMPLICE " || p.testo == " VERIFICA S.L.U. di TAGLIO\n") {
            EXPECT_EQ(p.stile.faccia, "Times New Roman") << p.testo;
            EXPECT_EQ(p.stile.punti, 12);
            EXPECT_TRUE(p.stile.grassetto);
        } else if (p.testo == " Armature Piano Z\n" || p.testo == " Sollecitazioni Piano Z\n") {
            EXPECT_EQ(p.stile.faccia, "Courier New");
            EXPECT_EQ(p.stile.punti, 8);
            EXPECT_TRUE(p.stile.grassetto) << p.testo;
        } else if (p.testo.rfind(" Base:", 0) == 0 || p.testo.rfind(" εsm", 0) == 0) {
            EXPECT_EQ(p.stile.faccia, "Courier New");
            EXPECT_EQ(p.stile.punti, 8);
            EXPECT_FALSE(p.stile.grassetto) << p.testo;
        }
    }
}

TEST_F(Relazione, bending_heading_names_the_actions_present)
{
    struct Caso {
        double Ned, My, Mz;
        const char* atteso;
    };
    // The heading depends on which of Ned, My and Mz are non-zero. A Mz alone with Ned reads
    // "FLESSIONE SEMPLICE", and Ned alone leaves the heading ending in " - ".
    const Caso casi[] = {
        {0, 120, 0, " VERIFICA S.L.U. di FLESSIONE SEMPLICE "},
        {50, 0, 30, " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE SEMPLICE"},
        {0, 0, 0, " VERIFICA S.L.U. di SFORZO NORMALE e FLESSIONE NULLI"},
        {50, 120, 30, " VERIFICA S.L.U. di SFORZO NORMALE - FLESSIONE COMPOSTA"},
        {0, -120, 30, " VERIFICA S.L.U. di FLESSIONE COMPOSTA"},
        {50, 0, 0, " VERIFICA S.L.U. di SFORZO NORMALE - "},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo("prova", 300, 500, c.Ned, c.My, 80, c.Mz);
        EXPECT_EQ(intestazioneFlessione(righe(*s)), c.atteso) << c.Ned << " " << c.My << " " << c.Mz;
    }
}

TEST_F(Relazione, plane_y_group_follows_the_secondary_actions)
{
    // No secondary action: neither the "Piano Y" groups nor the z block.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80);
    auto r = righe(*s);
    EXPECT_FALSE(contiene(r, " Armature Piano Y"));
    EXPECT_FALSE(contiene(r, " Sollecitazioni Piano Y"));
    EXPECT_FALSE(contiene(r, "    xn,z  =      0 mm"));

    // Shear along y only: the groups, but no z block and the uniaxial verdict.
    s = rettangolo("prova", 300, 500, 0, 90, 80, 0, 25);
    s->stringaAs_infY("2f12");
    s->stringaAs_supY("2f12");
    s->As_infY(226.19);
    s->As_supY(226.19);
    s->MrdY(100);
    r = righe(*s);
    const std::vector<std::string> attese = {
        " Armature Piano Y",
        " Armatura Inferiore: (2f12) As = 226,19 mmq",
        " Armatura Superiore: (2f12) A's= 226,19 mmq",
        " Sollecitazioni Piano Y",
        " Momento Flettente:  Mz = 0,00 kN·m",
        " Taglio:             Ty = 25,00 kN",
        "",
        " DATI MATERIALI",
    };
    auto i = trova(r, " Taglio:             Tz = 80,00 kN");
    ASSERT_NE(i, r.end());
    // The plane-Y groups come right after the Tz line and close the section data.
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 1 + static_cast<long>(attese.size())), attese);
    EXPECT_FALSE(contiene(r, "    xn,z  =      0 mm"));
    // The verdict stays uniaxial because Mz is zero, even though Ty is not.
    EXPECT_EQ(verdetto(r), "    Med=90 < Mrd(Ned)=100,00 - VERIFICA");
}

TEST_F(Relazione, biaxial_bending_shows_the_z_block)
{
    auto s = rettangolo("prova", 300, 500, 0, 100, 80, 40);
    s->MrdY(200);
    s->MrdZ(80);
    s->xnZ(52.4);
    s->SigmaInfZ(391.3);
    s->SigmaSupZ(-12.6);
    const auto r = righe(*s);
    // Values are rounded for display: xn 52.4 shows as 52, and σsup −12.6 shows as −13.
    EXPECT_EQ(blocco(r, "    xn,z  =     52 mm"), (std::vector<std::string>{
                                                      "    xn,z  =     52 mm",
                                                      "    σinf,z=    391 N/mmq",
                                                      "    σsup,z=    -13 N/mmq",
                                                      "    Med,z =  40,00 kN·m",
                                                      "    Mrd,z =  80,00 kN·m",
                                                  }));
    // The y block is followed by a blank line.
    EXPECT_EQ(*(trova(r, "    Mrd,y = 200,00 kN·m") + 1), "");
}

TEST_F(Relazione, bending_verdict_compares_magnitudes)
{
    struct Caso {
        double My, MrdY, Mz, MrdZ;
        const char* atteso;
    };
    // Moments are compared as magnitudes: −150 against 100 fails, and −120 against −150 passes.
    // Equality passes with "<". Biaxial example: 100/200 + 60/80 = 1,25 > 1.
    const Caso casi[] = {
        {-150, 100, 0, 0, "    Med=150 > Mrd(Ned)=100,00 - NON VERIFICA"},
        {-120, -150, 0, 0, "    Med=120 < Mrd(Ned)=150,00 - VERIFICA"},
        {100, 100, 0, 0, "    Med=100 < Mrd(Ned)=100,00 - VERIFICA"},
        {100, 200, 40, 80, "    (Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA"},
        {100, 200, 60, 80, "    (Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,25 > 1 - NON VERIFICA"},
        {-100, 200, -40, -80, "    (Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA"},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo("prova", 300, 500, 0, c.My, 80, c.Mz);
        s->MrdY(c.MrdY);
        s->MrdZ(c.MrdZ);
        EXPECT_EQ(verdetto(righe(*s)), c.atteso) << c.My << " " << c.MrdY;
    }
}

TEST_F(Relazione, data_lines_keep_the_sign_and_wide_values_stay_whole)
{
    auto s = rettangolo("prova", 300, 500, 0, -150, 80);
    s->MrdY(100);
    auto r = righe(*s);
    EXPECT_TRUE(contiene(r, "    Med,y = -150,00 kN·m"));
    EXPECT_TRUE(contiene(r, "    Mrd,y = 100,00 kN·m"));

    // A value wider than its usual cell is printed whole: 12345.678 shows as "12345,68".
    s = rettangolo("prova", 300, 500, 0, 12345.678, 80);
    r = righe(*s);
    EXPECT_TRUE(contiene(r, "    Med,y = 12345,68 kN·m"));
}

TEST_F(Relazione, biaxial_verdict_with_a_zero_resisting_moment_is_left_out)
{
    auto s = rettangolo("prova", 300, 500, 0, 100, 80, 40);
    s->MrdY(200);
    s->MrdZ(0);
    const auto r = righe(*s);
    auto i = trova(r, "    Mrd,z =   0,00 kN·m");
    ASSERT_NE(i, r.end());
    // 3.12 and 3.14 follow each other; the heading of the shear chapter comes next.
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 4),
              (std::vector<std::string>{"", "", " VERIFICA S.L.U. di TAGLIO"}));
}

TEST_F(Relazione, shear_chapter_follows_the_concrete_resistance)
{
    // Vrd of the concrete alone (60,90 kN) above Ved: the minimum stirrups.
    auto s = rettangolo("prova", 300, 500, 0, 90, 50);
    EXPECT_EQ(blocco(righe(*s), " VERIFICA S.L.U. di TAGLIO"),
              (std::vector<std::string>{
                  " VERIFICA S.L.U. di TAGLIO",
                  " Taglio di Calcolo Ved = 50,00 kN",
                  " Resistenza a Taglio CLS. Teso.  Vrd =60,90kN > Ved=50,00kN",
                  " Si dispone Armatura a Taglio minima prevista dalla normativa:",
              }));
    auto r = righe(*s);
    auto i = trova(r, " Si dispone Armatura a Taglio minima prevista dalla normativa:");
    ASSERT_NE(i, r.end());
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 6),
              (std::vector<std::string>{
                  "",
                  " Diametro Staffe: f=  8 mm. ; Passo: P=250 mm. ; n°Braccia=  2",
                  " Resistenza a Taglio armature  Vrsd =65,14kN",
                  " Resistenza a Taglio cls       Vrcd =438,12kN",
                  " Vrd = min(Vrcd,Vrsd) = 65,14kN > Ved=50,00kN - VERIFICA",
              }));

    // Ved equal to min(Vrcd, Vrsd) verifies.
    s = rettangolo("prova", 300, 500, 0, 90, 0);
    // Ved is set equal to Vrsd, the smaller resistance. The verdict still passes and prints ">".
    s->Taglio_z(s->Vrsd("Z"));
    r = righe(*s);
    EXPECT_TRUE(contiene(r, " Vrd = min(Vrcd,Vrsd) = 65,14kN > Ved=65,14kN - VERIFICA"));
}

TEST_F(Relazione, shear_lines_that_cannot_be_computed_are_left_out)
{
    // Stirrups at 0°: both resistances with stirrups divide by sin 0.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80);
    s->AlfaStaffe(0);
    auto r = righe(*s);
    auto i = trova(r, " Diametro Staffe: f=  8 mm. ; Passo: P=250 mm. ; n°Braccia=  2");
    ASSERT_NE(i, r.end());
    // Both resistance lines and the Vrd verdict are dropped; the next lines are the blank and the
    // cracking heading.
    EXPECT_EQ(std::vector<std::string>(i + 1, i + 3),
              (std::vector<std::string>{"", " VERIFICA S.L.E. di Fessurazione"}));

    // No effective depth: the concrete resistance cannot be computed; its lines go, the
    // stirrup line stays.
    s = rettangolo("prova", 300, 500, 0, 90, 80);
    s->H_Utile(0);
    r = righe(*s);
    i = trova(r, " Taglio di Calcolo Ved = 80,00 kN");
    ASSERT_NE(i, r.end());
    // With no effective depth, the stirrup line comes straight after the Ved line.
    EXPECT_EQ((i + 1)->rfind(" Diametro Staffe: f=", 0), 0u) << *(i + 1);
}

TEST_F(Relazione, crack_verdict_compares_with_the_limit_as_typed)
{
    struct Caso {
        double Wd;
        const char* Wlim;
        const char* atteso;
    };
    // The limit is shown as typed: "0,4" as " 0,4", and "0,25 " whole. A Wd equal to the parsed
    // limit (0,4 against "0,4", 0,25 against "0,25 ") does not verify.
    const Caso casi[] = {
        {0.3, "0,4", " Wd =  0,300 mm. <  W.lim.= 0,4 mm.   Verifica "},
        {0.4, "0,4", " Wd =  0,400 mm. >  W.lim.= 0,4 mm.   Non Verifica "},
        {0.41, "0,4", " Wd =  0,410 mm. >  W.lim.= 0,4 mm.   Non Verifica "},
        {0.25, "0,3", " Wd =  0,250 mm. <  W.lim.= 0,3 mm.   Verifica "},
        {0.25, "0,25 ", " Wd =  0,250 mm. >  W.lim.=0,25  mm.   Non Verifica "},
        {0.1, "0,2", " Wd =  0,100 mm. <  W.lim.= 0,2 mm.   Verifica "},
    };
    for (const Caso& c : casi) {
        auto s = rettangolo("prova", 300, 500, 0, 90, 80);
        s->Wd(c.Wd);
        s->EPSsm(0.00123456);
        s->DELTAsm(150.5);
        const auto r = righe(*s, c.Wlim);
        EXPECT_EQ(blocco(r, " VERIFICA S.L.E. di Fessurazione"),
                  (std::vector<std::string>{" VERIFICA S.L.E. di Fessurazione", " εsm = 0,001235",
                                            " Δsm = 150,5000", c.atteso}))
            << c.Wd << " " << c.Wlim;
    }
}

TEST_F(Relazione, limit_that_is_not_a_number_leaves_out_the_crack_verdict)
{
    // A limit that does not parse leaves out the Wd line entirely. The unverified section shows
    // zero strain and spacing.
    for (const char* Wlim : {"", "abc", "0.4"}) {
        auto s = rettangolo("prova", 300, 500, 0, 90, 80);
        EXPECT_EQ(blocco(righe(*s, Wlim), " VERIFICA S.L.E. di Fessurazione"),
                  (std::vector<std::string>{" VERIFICA S.L.E. di Fessurazione", " εsm = 0,000000",
                                            " Δsm =  0,0000"}))
            << Wlim;
    }
}

TEST_F(Relazione, ductility_chapter_marks_each_failed_limit)
{
    // 2f10 in a 300 × 500 beam: below the minimums.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80);
    s->As_inf(157.08);
    auto r = righe(*s);
    EXPECT_EQ(blocco(r, " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA"),
              (std::vector<std::string>{
                  " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA",
                  " Percentuale Armatura Tesa = 0,00105  <  Pmin= 0,00311 - NON VERIFICA",
                  "                                      <  Pmax= 0,01180",
                  " Area Armatura Tesa     As = 157 mmq < Asmin= 204 mmq - NON VERIFICA",
                  "                                      < Asmax= 6000 mmq",
              }));
    // The ductility chapter ends the report, so its last line is the last line of the text.
    EXPECT_EQ(r.back(), "                                      < Asmax= 6000 mmq");

    // Far too much steel: above both maximums.
    s->As_inf(7000);
    r = righe(*s);
    EXPECT_EQ(blocco(r, " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA"),
              (std::vector<std::string>{
                  " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA",
                  " Percentuale Armatura Tesa = 0,04667  >  Pmin= 0,00311",
                  "                                      >  Pmax= 0,01180 - NON VERIFICA",
                  " Area Armatura Tesa     As = 7000 mmq > Asmin= 204 mmq",
                  "                                      > Asmax= 6000 mmq - NON VERIFICA",
              }));
}

TEST_F(Relazione, ductility_lines_that_cannot_be_computed_are_left_out)
{
    // A steel strength of 0: the ratio limits divide by zero; the area maximum remains.
    auto s = rettangolo("prova", 300, 500, 0, 90, 80);
    s->fyk(0);
    const auto r = righe(*s);
    auto i = trova(r, " VERIFICA DUTTILITA' E MINIMI DA NORMATIVA");
    ASSERT_NE(i, r.end());
    // With fyk 0 only the area maximum line remains after the heading.
    EXPECT_EQ(std::vector<std::string>(i + 1, r.end()),
              (std::vector<std::string>{"                                      < Asmax= 6000 mmq"}));
}

TEST_F(Relazione, axial_force_beyond_the_domain_does_not_verify)
{
    // A 300 × 300 column under axial force alone: far beyond its squash load, and in tension
    // beyond its bars.
    for (const double Ned : {5000.0, -1000.0}) {
        auto s = rettangolo("pilastro", 300, 300, Ned, 0, 0);
        bool Procedi = true;
        std::string msg;
        // The domain is computed directly in direction "Y", without a full verification.
        std::dynamic_pointer_cast<kalvora10::clsSezRett>(s)->CalcolaNMDominioSezRett("Y", Procedi, msg);
        ASSERT_TRUE(Procedi) << msg;
        // Outside the domain, MrdY is 0 and the verdict names Ned instead of comparing moments.
        EXPECT_EQ(s->MrdY(), 0);
        EXPECT_TRUE(NedFuoriDominio(*s, "Y"));
        const auto r = righe(*s);
        EXPECT_EQ(verdetto(r), "    Ned=" + kalvora10::FormatoNumero(Ned, 2) +
                                   " kN fuori dal dominio Nrd,Mrd - NON VERIFICA");
        // No resisting point, so no bar stresses: the member's values at x = 1e-14 are not shown.
        EXPECT_TRUE(contiene(r, "    σinf,y=   n.d. N/mmq"));
        EXPECT_TRUE(contiene(r, "    σsup,y=   n.d. N/mmq"));
    }
}

TEST_F(Relazione, axial_force_beyond_the_z_domain_does_not_verify)
{
    auto s = rettangolo("pilastro", 300, 300, 5000, 10, 0, 10);
    s->As_infY(603.19);
    s->As_supY(603.19);
    auto* r = dynamic_cast<kalvora10::clsSezRett*>(s.get());
    bool Procedi = true;
    std::string msg;
    r->CalcolaNMDominioSezRett("Z", Procedi, msg);
    ASSERT_TRUE(Procedi) << msg;
    // MrdY and the y stresses are set by hand; only the "Z" domain is computed.
    s->MrdY(300);                           // as if "Y" had resisted
    s->SigmaInfY(391.3);
    s->SigmaSupY(-12.6);
    EXPECT_FALSE(NedFuoriDominio(*s, "Y")); // never computed
    // The "Z" domain counts as checked because Med_z is non-zero.
    EXPECT_TRUE(NedFuoriDominiVerificati(*s));
    const auto righeZ = righe(*s);
    EXPECT_EQ(verdetto(righeZ), "    Ned=5000,00 kN fuori dal dominio Nrd,Mrd - NON VERIFICA");
    // Only the stresses of the direction that has no resisting point are left out.
    for (const char* riga : {"    σinf,y=    391 N/mmq", "    σsup,y=    -13 N/mmq",
                             "    σinf,z=   n.d. N/mmq", "    σsup,z=   n.d. N/mmq"})
        EXPECT_TRUE(contiene(righeZ, riga)) << riga;

    // With no moment about z the "Z" domain is not a direction checked.
    s->Med_z(0);
    EXPECT_FALSE(NedFuoriDominiVerificati(*s));
}

TEST_F(Relazione, axial_force_inside_the_domain_or_without_domain_is_not_outside)
{
    auto s = rettangolo("pilastro", 300, 300, 800, 30, 0);
    EXPECT_FALSE(NedFuoriDominio(*s, "Y")); // not computed yet
    auto* r = dynamic_cast<kalvora10::clsSezRett*>(s.get());
    bool Procedi = true;
    std::string msg;
    r->CalcolaNMDominioSezRett("Y", Procedi, msg);
    ASSERT_TRUE(Procedi) << msg;
    EXPECT_GT(s->MrdY(), 0);
    EXPECT_FALSE(NedFuoriDominio(*s, "Y"));
    EXPECT_EQ(verdetto(righe(*s)).rfind("    Med=30 < Mrd(Ned)=", 0), 0u);

    // A failed computation leaves no points: nothing to be outside of.
    s->eps_ud(s->eps_yd());
    r->CalcolaNMDominioSezRett("Y", Procedi, msg);
    ASSERT_FALSE(Procedi);
    EXPECT_FALSE(NedFuoriDominio(*s, "Y"));
}

// A section with combinations: every check lists its combinations and names the governing one;
// the stresses get their chapter; the section's own lines stay as they were.
TEST_F(Relazione, combinations_are_listed_per_check_with_the_governing_one)
{
    auto s = esempio();
    CombinazioniSezione dati;
    dati.ambiente = Ambiente::Aggressive;
    // Q1 carries Ned 200, Med,y −110 and Ved 120, as its output lines show; the two SLE
    // combinations carry only a moment.
    dati.combinazioni = {{"Q1", TipoCombinazione::SLU, 200, -110, 120, 0, 0},
                         {"rara", TipoCombinazione::SLERara, 0, 60, 0, 0, 0},
                         {"qp", TipoCombinazione::SLEQuasiPermanente, 0, 40, 0, 0, 0}};
    const EsitoVerificaCombinazioni v = VerificaSezione(*s, dati, 0.4);
    ScrittoreTesto senza;
    ScriviRelazione(senza, *s, "0,4");
    ScrittoreTesto w;
    ScriviRelazione(w, *s, "0,4", &*v.combinazioni);
    const auto r = Righe(w.Testo());

    // The section's own actions are listed first as "Comb. 1". Its ratio 90/101,88 = 0,883 exceeds
    // Q1's 110/142,78 = 0,770, so "Comb. 1" governs bending.
    EXPECT_EQ(blocco(r, " Combinazioni S.L.U."),
              (std::vector<std::string>{
                  " Combinazioni S.L.U.",
                  " Comb. 1            Ned=     0,00 kN  Med,y=   90,00 kN·m  Mrd,y=  101,88 kN·m  Rapporto=  0,883 - VERIFICA",
                  " Q1                 Ned=   200,00 kN  Med,y= -110,00 kN·m  Mrd,y=  142,78 kN·m  Rapporto=  0,770 - VERIFICA"}));
    EXPECT_TRUE(contiene(r, " la combinazione più gravosa: \"Comb. 1\" - VERIFICA"));
    // Q1 governs shear: 120/65,14 = 1,842.
    EXPECT_TRUE(contiene(r, " Q1                 Ned=   200,00 kN  Ved=  120,00 kN  Vrd=   65,14 kN  Ved/Vrd=  1,842 - NON VERIFICA"));
    EXPECT_TRUE(contiene(r, " la combinazione più gravosa: \"Q1\" - NON VERIFICA"));
    EXPECT_TRUE(contiene(r, " Combinazioni S.L.E. (ambiente: aggressive)"));
    // In the aggressive environment the quasi-permanent limit is 0,20 mm, not the editor's 0,4; Wd
    // 0,239 fails it.
    EXPECT_TRUE(contiene(r, " qp                 SLE quasi permanente  Med,y=   40,00 kN·m  Wd= 0,239 mm  W.lim= 0,20 mm - NON VERIFICA"));
    EXPECT_TRUE(contiene(r, " la combinazione più gravosa: \"qp\" - NON VERIFICA"));
    EXPECT_TRUE(contiene(r, " VERIFICA S.L.E. delle TENSIONI (sezione fessurata, n = 15)"));
    EXPECT_TRUE(contiene(r, "    Sezione parzializzata: x = 123,5 mm, σc = 5,81 N/mmq"));
    EXPECT_TRUE(contiene(r, " la combinazione più gravosa: \"rara\" - VERIFICA"));

    // Without combinations (or before them) every line is the report of today.
    const auto base = Righe(senza.Testo());
    // Every line of the plain report must also appear in the report with combinations.
    for (const auto& l : base)
        EXPECT_TRUE(contiene(r, l)) << l;
    ScrittoreTesto nullo;
    // A null pointer gives exactly the plain report.
    ScriviRelazione(nullo, *s, "0,4", nullptr);
    EXPECT_EQ(nullo.Testo(), senza.Testo());
}
