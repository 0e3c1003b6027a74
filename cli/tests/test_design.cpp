// sondrel-cli design: the log of every section, the designed job written with -o, exit statuses.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>
#include <filesystem>

#include "banco_cli.hpp"
#include "comandi/cli.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "model/verifica.hpp"
#include "prova/cartella_provvisoria.hpp"

using namespace sondrel::cli;
using sondrel::cli::prova::esegui;
using sondrel::cli::prova::kEsempio;
using sondrel::cli::prova::Uscita;
namespace fs = std::filesystem;

namespace
{

// A folder of its own for each test, removed at the end, with job files of given sections.
struct Cartella : sondrel::prova::CartellaProvvisoria {
    // Each test builds its own Cartella, so files written by one test never meet another's; the
    // only thing this type adds to its base is the name it is built with.
    Cartella() : CartellaProvvisoria("sondrel_design") {}
};

// The example job's log: the code minimum 2f16, one increase to 3f16, the stirrups of the code
// at 223 mm, then one millimetre at a time until 80 kN are carried at 203 mm.
std::string logEsempio()
{
    // The design command's standard output is compared with this text byte for byte, so any change
    // of wording, spacing or line feeds in the run log must be made here too; 402 and 603 mm² are
    // two and three 16 mm bars at about 201 mm² each.
    std::string t = "Sezione 1: Trave 1 - campata\n"
                    "Impostazione Ferri Minimi da Normativa As\n"
                    "Armatura Inferiore=Superiore As = 402 mmq( 2f16 )\n"
                    "Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M\n"
                    "Mrd,y = 69 < Med,y = 90 - NON VERIFICA\n"
                    "Armatura Inferiore=Superiore As = 603 mmq( 3f16 )\n"
                    "Mrd,y = 102 > Med,y = 90 - VERIFICA\n"
                    "Impostazione Staffe da Normativa\n"
                    "Staffe As = 451 mmq ( p= 223 )\n";
    // Twenty failing shear lines, one for each spacing from 223 mm down to 204 mm, with Vrd
    // creeping from 73 to 80 kN as the stirrups close up.
    for (const char* v : {"73", "73", "74", "74", "74", "75", "75", "75", "76", "76",
                          "76", "77", "77", "78", "78", "78", "79", "79", "79", "80"})
        t += std::string("Vrd = ") + v + " < Ved = 80 - NON VERIFICA\n";
    // The passing line reads ">" even though Vrd equals Ved; the trailing empty line closes the
    // section's block, which is what separates blocks in a job with several sections.
    t += "Vrd = 80 > Ved = 80 - VERIFICA\n"
         "Duttilità e Minimi da Normativa - VERIFICA\n"
         "\n";
    return t;
}

// The object is left open on purpose: each test appends its own fields and the closing brace, so
// one base beam serves several sections.
const char* kTrave = R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40,
                         "Copriferro_Sup": 40)";

} // namespace

TEST(Design, example_job_prints_the_run_log_of_its_section)
{
    // Without -o nothing is written, and a clean run leaves standard error empty.
    const Uscita u = esegui({"design", kEsempio});
    EXPECT_EQ(u.stato, kEsitoOk);
    EXPECT_EQ(u.err, "");
    EXPECT_EQ(u.out, logEsempio());
}

TEST(Design, output_option_writes_the_designed_job_which_passes_its_own_verification)
{
    const Cartella c;
    const std::string uscita = c.percorso("progettato.sondrel.json");
    const Uscita u = esegui({"design", kEsempio, "-o", uscita});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    EXPECT_EQ(u.out, logEsempio()); // the same log with or without -o

    kalvora10::clsGenSondrel gestore;
    std::vector<sondrel::VoceLavoro> voci;
    // The written file is read back through the same loader as any job, so the checks below see
    // what a later run would load.
    sondrel::ApriLavoro(uscita, gestore, voci);
    // Item counts from 1: the only section is Item(1), while voci below counts from 0.
    ASSERT_EQ(gestore.Sezioni()->Count(), 1);
    auto s = gestore.Sezioni()->Item(1);
    // Top and bottom match the log's one increase, 3f16 = 603 mm², and the spacing is the 203 mm
    // where shear was first carried.
    EXPECT_EQ(s->stringaAs_inf(), "3f16");
    EXPECT_EQ(s->As_inf(), 603);
    EXPECT_EQ(s->stringaAs_sup(), "3f16");
    EXPECT_EQ(s->As_sup(), 603);
    EXPECT_EQ(s->fStaffe(), 8);
    EXPECT_EQ(s->passoStaffe(), 203);
    EXPECT_EQ(s->DescrSezione(), "Trave 1 - campata");
    EXPECT_EQ(voci[0].Wlim, 0.4);

    // Checking the designed section again, with the Wlim read back, shows the written job passes
    // bending, shear and the code rules on its own.
    const sondrel::EsitoVerifica v = sondrel::VerificaSezione(*s, voci[0].Wlim);
    EXPECT_EQ(v.verdicts.bending, true);
    EXPECT_EQ(v.verdicts.shear, true);
    EXPECT_EQ(v.verdicts.rules, true);
}

TEST(Design, sections_in_job_order_and_early_ends_are_results)
{
    const Cartella c;
    // 1: beam under a shear beyond its struts ("Taglio Eccessivo"); 2: T beam under a hogging
    // moment; 3: 16 mm bars only, so 8f16 is the most that fits and 400 kN·m cannot be reached.
    const std::string lavoro = c.lavoro(std::string(kTrave) +
                                        R"(, "DescrSezione": "taglio", "Med_y": 50, "Taglio_z": 900},
        {"kind": "T", "DescrSezione": "sbalzo", "Base": 700, "BaseInf": 300, "SpessoreT": 150,
         "Altezza": 550, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "Med_y": -236, "Taglio_z": 120,
         "dFerriMinimo": 14, "dFerriMassimo": 20},
        )" + kTrave + R"(, "DescrSezione": "limite", "Med_y": 400, "Taglio_z": 30})");
    const std::string uscita = c.percorso("uscita.sondrel.json");
    const Uscita u = esegui({"design", lavoro, "-o", uscita});
    // Sections that end early, by excessive shear or by a moment that cannot be reached, are
    // results of the design, so the run still exits with kEsitoOk.
    EXPECT_EQ(u.stato, kEsitoOk);

    // Each block: its heading, its log, an empty line.
    const auto p1 = u.out.find("Sezione 1: taglio\n");
    // Searching with the preceding "\n\n" finds a heading only at the start of a block, after the
    // previous block's empty line.
    const auto p2 = u.out.find("\n\nSezione 2: sbalzo\n");
    const auto p3 = u.out.find("\n\nSezione 3: limite\n");
    // The first block must start the output, with nothing printed before its heading.
    ASSERT_EQ(p1, 0u) << u.out;
    ASSERT_NE(p2, std::string::npos) << u.out;
    ASSERT_NE(p3, std::string::npos) << u.out;
    EXPECT_LT(p2, p3);
    // p2 is the line feed ending block 1's last log line, so p2 + 2 is where "Sezione 2" starts
    // and block 1 keeps both its closing line feeds.
    const std::string blocco1 = u.out.substr(0, p2 + 2);
    // Starting at p2 + 2 with length p3 - p2, block 2 ends at p3 + 2, again taking its two closing
    // line feeds.
    const std::string blocco2 = u.out.substr(p2 + 2, p3 - p2);
    const std::string blocco3 = u.out.substr(p3 + 2);
    // Block 1 ends at the excessive-shear message: nothing more is logged for that section after
    // it.
    EXPECT_TRUE(blocco1.ends_with("Taglio Eccessivo - Modificare Sezione e/o Diminuire Carichi\n\n"));
    // The hogging moment is logged with its sign; the expected line pins Mrd at exactly 236.
    EXPECT_NE(blocco2.find("Mrd,y = 236 > Med,y = -236 - VERIFICA\n"), std::string::npos);
    EXPECT_TRUE(blocco2.ends_with("Duttilità e Minimi da Normativa - VERIFICA\n\n"));
    // The library's message is logged with its line feeds, as the editor's log shows it.
    EXPECT_NE(blocco3.find("Impossibile Procedere.\n\nTrave:  limite\n"), std::string::npos);
    // Block 3 ends with three line feeds, one more than the other blocks, because the library's
    // message is logged with its own line feeds.
    EXPECT_TRUE(blocco3.ends_with("kNm\n\n\n")) << blocco3;

    // The message boxes go to standard error: the run's own, and the library's on one line.
    EXPECT_NE(u.err.find("sondrel-cli design: sezione 1: Taglio Eccessivo\n"), std::string::npos) << u.err;
    // On standard error the same message keeps its words but each line feed becomes a space:
    // ".\n\nTrave" turns into ".  Trave".
    EXPECT_NE(u.err.find("Armatura Minima limite: Impossibile Procedere.  Trave:  limite "),
              std::string::npos)
        << u.err;

    // Every section keeps what its run laid.
    kalvora10::clsGenSondrel gestore;
    std::vector<sondrel::VoceLavoro> voci;
    sondrel::ApriLavoro(uscita, gestore, voci);
    // All three sections are written, including the two that ended early.
    ASSERT_EQ(gestore.Sezioni()->Count(), 3);
    // Section 1 keeps the stirrups its run had reached when it stopped: 30 at a spacing of 50.
    EXPECT_EQ(gestore.Sezioni()->Item(1)->fStaffe(), 30);
    EXPECT_EQ(gestore.Sezioni()->Item(1)->passoStaffe(), 50);
    // The hogging section is designed in its top bars, within its 14 to 20 mm bar range.
    EXPECT_EQ(gestore.Sezioni()->Item(2)->stringaAs_sup(), "5f18");
    EXPECT_EQ(voci[1].tipo, sondrel::kSezioneT);
    // Eight 16 mm bars are kept as the most that fit, though the moment was not reached.
    EXPECT_EQ(gestore.Sezioni()->Item(3)->stringaAs_inf(), "8f16");
}

TEST(Design, sections_that_cannot_be_designed_exit_1_and_the_others_are_still_designed)
{
    const Cartella c;
    // 1: refused by the registration checks (k2 0); 2: a column whose steel has a design strength
    // of 0 (a given fyd, which the checks take as it is), so the code minimum divides by zero;
    // 3: designed.
    const std::string lavoro = c.lavoro(
        std::string(kTrave) + R"(, "DescrSezione": "uno", "Med_y": 50, "k2": 0}, )" + kTrave +
        R"(, "DescrSezione": "due", "Med_y": 50, "TipoSezione": "Pilastro", "fyd": 0}, )" + kTrave +
        R"(, "DescrSezione": "tre", "Med_y": 50, "Taglio_z": 30, "dFerriMinimo": 20, "dFerriMassimo": 20})");
    const std::string uscita = c.percorso("uscita.sondrel.json");
    const Uscita u = esegui({"design", lavoro, "-o", uscita});
    // One section that cannot be designed is enough for kEsitoCalcolo, even though section 3 is
    // designed.
    EXPECT_EQ(u.stato, kEsitoCalcolo);

    // Section 1 prints only its heading and empty line, since it is refused before any step;
    // section 2 logs one step and then stops at the division by zero.
    EXPECT_TRUE(
        u.out.starts_with("Sezione 1: uno\n\nSezione 2: due\nImpostazione Ferri Minimi da Normativa As\n\n"
                          "Sezione 3: tre\n"))
        << u.out;
    EXPECT_TRUE(u.out.ends_with("Duttilità e Minimi da Normativa - VERIFICA\n\n"));
    // Standard error is matched whole: two lines for the refused section, one for the failed
    // calculation, none for the designed one.
    EXPECT_EQ(u.err, "sondrel-cli design: sezione 1: Inserire Coefficiente di aderenza cls. acciaio  . . . . "
                     ". . . . . . . . "
                     ". .  k2 = maggiore di Zero.\n"
                     "sondrel-cli design: sezione 1: sezione non progettata.\n"
                     "sondrel-cli design: sezione 2: calcolo non riuscito: Divisione per zero\n");

    // Written all the same: the refused section as loaded, the others as their runs left them.
    kalvora10::clsGenSondrel gestore;
    std::vector<sondrel::VoceLavoro> voci;
    sondrel::ApriLavoro(uscita, gestore, voci);
    ASSERT_EQ(gestore.Sezioni()->Count(), 3);
    // The refused section is written as loaded, with an empty bar string and zero area.
    EXPECT_EQ(gestore.Sezioni()->Item(1)->stringaAs_inf(), "");
    EXPECT_EQ(gestore.Sezioni()->Item(1)->As_inf(), 0);
    EXPECT_EQ(gestore.Sezioni()->Item(2)->stringaAs_inf(), "-"); // the placeholder stays
    // With both bar limits at 20 mm, only 20 mm bars are tried, and two of them suffice.
    EXPECT_EQ(gestore.Sezioni()->Item(3)->stringaAs_inf(), "2f20");
}

TEST(Design, usage_errors_and_refused_jobs_exit_2_with_a_message_and_no_results)
{
    const Cartella c;
    // A valid one-section job, so each case below fails on its arguments and not on the job.
    const std::string lavoro = c.lavoro(std::string(kTrave) + "}");
    struct Caso {
        std::vector<std::string> argomenti;
        const char* messaggio;
    };
    // Where the text after the prefix holds a path or a loader message, only the part up to there
    // is checked.
    const Caso casi[] = {
        {{"design"}, "sondrel-cli design: manca il file di lavoro.\n"},
        {{"design", lavoro, "-o"}, "sondrel-cli design: manca il file di uscita dopo -o.\n"},
        {{"design", lavoro, "--domain"}, "sondrel-cli design: opzione sconosciuta \"--domain\".\n"},
        {{"design", lavoro, lavoro}, "sondrel-cli design: un solo file di lavoro, trovato anche \""},
        {{"design", lavoro, "-o", "a", "-o", "b"},
         "sondrel-cli design: un solo file di uscita, trovato anche \"b\".\n"},
        {{"design", c.percorso("manca.sondrel.json")}, "sondrel-cli design: "},
        {{"design", c.lavoro(R"({"kind": "cerchio"})", "rifiutato.sondrel.json")}, "sondrel-cli design: "},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.messaggio);
        const Uscita u = esegui(k.argomenti);
        // Every case exits kEsitoUso before any section runs, so nothing reaches standard output,
        // even when the job itself is valid.
        EXPECT_EQ(u.stato, kEsitoUso);
        EXPECT_EQ(u.out, "");
        EXPECT_TRUE(u.err.starts_with(k.messaggio)) << u.err;
    }
}

TEST(Design, output_that_cannot_be_written_exits_1_after_the_log_and_says_why)
{
    const Cartella c;
    // The output's folder does not exist, so the job can be designed but not written.
    const Uscita u =
        esegui({"design", kEsempio, "-o", c.percorso("cartella-che-non-esiste/uscita.sondrel.json")});
    // The write comes after the design, so the full log is printed before the run exits
    // kEsitoScrittura.
    EXPECT_EQ(u.stato, kEsitoScrittura);
    EXPECT_EQ(u.out, logEsempio());
    EXPECT_TRUE(u.err.starts_with("sondrel-cli design: ")) << u.err;
    // The message names the missing folder, not the full output path.
    EXPECT_NE(u.err.find("la cartella \"" + c.percorso("cartella-che-non-esiste") + "\" non esiste"),
              std::string::npos)
        << u.err;
}

TEST(Design, output_over_a_link_named_like_the_old_temporary_file_leaves_its_target_alone)
{
    const Cartella c;
    const std::string uscita = c.percorso("progettato.sondrel.json");
    // This file must come out of the run unchanged.
    std::ofstream(c.percorso("altrui.txt")) << "da non toccare";
    // A link named like the output plus ".tmp" points at that file; the run must write its result
    // without going through the link.
    fs::create_symlink(c.percorso("altrui.txt"), uscita + ".tmp");
    std::ofstream(uscita) << "vecchio";
    // The existing output has owner read and write only, and the rewritten file must keep exactly
    // those permissions.
    fs::permissions(uscita, fs::perms::owner_read | fs::perms::owner_write);
    const Uscita u = esegui({"design", kEsempio, "-o", uscita});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    std::ifstream altrui(c.percorso("altrui.txt"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(altrui), {}), "da non toccare");
    EXPECT_EQ(fs::status(uscita).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    kalvora10::clsGenSondrel gestore;
    std::vector<sondrel::VoceLavoro> voci;
    // The replaced output must still load as a job.
    EXPECT_NO_THROW(sondrel::ApriLavoro(uscita, gestore, voci));
}

TEST(Design, side_bar_entry_of_a_biaxial_section_stays_on_one_line)
{
    Cartella c;
    const std::string lavoro = c.lavoro(
        R"({"kind": "rettangolare", "TipoSezione": "Pilastro", "DescrSezione": "P1", "Base": 400,
            "Altezza": 400, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "Ned_x": 500, "Med_y": 60,
            "Med_z": 50, "Taglio_z": 30})");
    const Uscita u = esegui({"design", lavoro});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    // The AsY heading and the Y-direction bar line must be two consecutive whole lines, with the
    // bar entry not broken over lines.
    EXPECT_NE(u.out.find("\nImpostazione Ferri Minimi da Normativa AsY\n"
                         "Armatura Dir. Y Inferiore=Superiore As = 603 mmq( 3f16 )\n"),
              std::string::npos)
        << u.out;
}
