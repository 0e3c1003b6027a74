/*
 * Runs the tool in process through esegui, which calls Esegui on string streams and parses
 * standard output as JSON. The inputs are the example job and job files that FileLavoro writes
 * from section text. The verify tests check exact results, key order and number text, the --domain
 * points, biaxial and combination blocks, failed calculations, refused data and job files, and
 * exit statuses. Further tests check that an unwritable standard output gives kEsitoScrittura and
 * that library notifications reach the error stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "banco_cli.hpp"
#include "comandi/cli.hpp"
#include "comandi/notifica_console.hpp"
#include "kalvora10/notifica.hpp"

using namespace sondrel::cli;
using namespace sondrel::cli::prova;
namespace fs = std::filesystem;

namespace
{

// One rectangular beam with its bars and actions, left without its closing brace so a test can
// append keys before closing it; several sections are joined with commas.
const char* kTrave =
    R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40, "Copriferro_Sup": 40,
        "stringaAs_inf": "3f16", "As_inf": 603.19, "stringaAs_sup": "3f16", "As_sup": 603.19,
        "Med_y": 90, "Taglio_z": 80)";

} // namespace

// EXPECT_EQ on doubles compares exactly, so every number must match to the last bit, not within a
// tolerance.
TEST(Verify, example_job_gives_the_documented_results)
{
    const Uscita u = esegui({"verify", kEsempio});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    EXPECT_EQ(u.err, "");
    const auto j = u.json();
    // The document holds the sections key and nothing else.
    ASSERT_EQ(j.size(), 1u);
    ASSERT_EQ(j["sections"].size(), 1u);
    const auto& s = j["sections"][0];

    EXPECT_EQ(s["position"], 1);
    EXPECT_EQ(s["kind"], "rettangolare");
    const auto& y = s["Y"];
    EXPECT_EQ(y["Procedi"], true);
    EXPECT_EQ(y["msg"], "");
    EXPECT_EQ(y["n"], 689);
    EXPECT_EQ(y["MrdY"].get<double>(), 101.88336889775589);
    EXPECT_EQ(y["xnY"].get<double>(), 64);
    EXPECT_EQ(y["SigmaInfY"].get<double>(), 391.304347826087);
    EXPECT_EQ(y["SigmaSupY"].get<double>(), 275.625);
    // Without --domain the point arrays are left out entirely.
    EXPECT_FALSE(y.contains("N"));
    EXPECT_FALSE(y.contains("M"));
    // This job has no Z moment, so Z prints as null.
    EXPECT_TRUE(s["Z"].is_null());

    const std::pair<const char*, double> taglio[] = {{"Ved", 80},
                                                     {"Vrd_cls", 60.89726277060454},
                                                     {"Vrsd", 65.14406526483798},
                                                     {"Vrcd", 438.1155},
                                                     {"Astaffa", 100.53096491487338}};
    for (const auto& [nome, valore] : taglio)
        EXPECT_EQ(s["shear"][nome].get<double>(), valore) << nome;
    const std::pair<const char*, double> regole[] = {{"percAs", 0.004021266666666667},
                                                     {"percA1s", 0.004021266666666667},
                                                     {"percMinAs", 0.003111111111111111},
                                                     {"percMaxAs", 0.011799044444444445},
                                                     {"AsMin", 203.9673906671791},
                                                     {"AsMax", 6000},
                                                     {"AstaffeMin", 450},
                                                     {"Astaffe_ml", 402.1238596594935},
                                                     {"fStaffeMinNorm", 6},
                                                     {"passoStaffeMinNorm", 10},
                                                     {"passoStaffeMaxNorm", 333}};
    for (const auto& [nome, valore] : regole)
        EXPECT_EQ(s["rules"][nome].get<double>(), valore) << nome;
    EXPECT_EQ(s["crack"]["Procedi"], true);
    EXPECT_EQ(s["crack"]["msg_err"], "");
    EXPECT_EQ(s["crack"]["EPSsm"].get<double>(), 0.0016768214382707248);
    EXPECT_EQ(s["crack"]["DELTAsm"].get<double>(), 188.46153285034566);
    EXPECT_EQ(s["crack"]["Wd"].get<double>(), 0.5372277755737975);

    EXPECT_EQ(s["verdicts"]["bending"], true);
    EXPECT_EQ(s["verdicts"]["bending_ratio"].get<double>(), 0.8833630157078793);
    EXPECT_EQ(s["verdicts"]["shear"], false);
    EXPECT_EQ(s["verdicts"]["crack"], false);
    EXPECT_EQ(s["verdicts"]["rules"], false);
    EXPECT_TRUE(s["errors"].is_object());
    EXPECT_TRUE(s["errors"].empty());
}

TEST(Verify, output_keeps_the_documented_order_and_full_precision_text)
{
    const Uscita u = esegui({"verify", kEsempio});
    ASSERT_EQ(u.stato, kEsitoOk);
    // Checks exact text: full-precision digits, doubles with integral values printed without a
    // fraction (64, 6000), and null or {} where there is nothing.
    for (const char* riga : {"\"MrdY\": 101.88336889775589,", "\"xnY\": 64,", "\"SigmaSupY\": 275.625",
                             "\"Vrcd\": 438.1155,", "\"AsMax\": 6000,", "\"Z\": null,", "\"errors\": {}"})
        EXPECT_NE(u.out.find(riga), std::string::npos) << riga;
    // Blocks in the order of the run.
    std::size_t prima = 0;
    // Each key's first occurrence must come after the previous one; with a single section this
    // checks the insertion order of the section block.
    for (const char* chiave : {"\"position\"", "\"kind\"", "\"Y\"", "\"Z\"", "\"shear\"", "\"rules\"",
                               "\"crack\"", "\"verdicts\"", "\"errors\""}) {
        const std::size_t qui = u.out.find(chiave);
        ASSERT_NE(qui, std::string::npos) << chiave;
        EXPECT_GT(qui, prima) << chiave;
        prima = qui;
    }
    // The output must end with a newline.
    EXPECT_EQ(u.out.back(), '\n');
}

TEST(Verify, domain_option_adds_the_points)
{
    // The option is accepted before the job file as well as after it.
    const Uscita u = esegui({"verify", "--domain", kEsempio});
    ASSERT_EQ(u.stato, kEsitoOk);
    const auto y = u.json()["sections"][0]["Y"];
    // Both arrays have the length that n reports for this job, one point per domain step.
    ASSERT_EQ(y["N"].size(), 689u);
    ASSERT_EQ(y["M"].size(), 689u);
    // Points 1 … n, increasing neutral-axis depth: the first is the pure-tension end.
    EXPECT_LT(y["N"][0].get<double>(), 0);
    EXPECT_NE(y["N"][0].get<double>(), 0);
}

TEST(Verify, biaxial_section_gets_its_z_block)
{
    // Adding Med_z and the Y bars makes the section biaxial; Wlim is this section's own crack
    // limit.
    const FileLavoro f(std::string(kTrave) +
                       R"(, "Med_z": 20, "As_supY": 402.12, "As_infY": 402.12, "Wlim": 0.6})");
    const Uscita u = esegui({"verify", f.percorso()});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    const auto s = u.json()["sections"][0];
    ASSERT_TRUE(s["Z"].is_object());
    EXPECT_EQ(s["Z"]["Procedi"], true);
    // The combined bending ratio is |90 / MrdY| + |20 / MrdZ|, computed here the same way so the
    // exact comparison holds.
    const double r =
        std::fabs(90 / s["Y"]["MrdY"].get<double>()) + std::fabs(20 / s["Z"]["MrdZ"].get<double>());
    EXPECT_EQ(s["verdicts"]["bending_ratio"].get<double>(), r);
    // The Z block has the suffixed keys and n, like the Y block.
    for (const char* nome : {"xnZ", "SigmaInfZ", "SigmaSupZ", "n"})
        EXPECT_TRUE(s["Z"].contains(nome)) << nome;
    EXPECT_EQ(s["verdicts"]["crack"], true); // Wd 0.537 against this section's Wlim of 0.6
}

// A section with combinations gets one block per combination and the governing one per check;
// each ultimate combination reads as a section of its own with those actions.
TEST(Verify, combinations_get_their_blocks_and_the_governing_one_per_check)
{
    // Three listed combinations on the first section, in an aggressive environment.
    const std::string combinazioni = R"(, "ambiente": "aggressive", "combinazioni": [
        {"nome": "Q1", "tipo": "SLU", "Ned_x": 200, "Med_y": -110, "Taglio_z": 120},
        {"nome": "rara", "tipo": "SLE rara", "Ned_x": 0, "Med_y": 60},
        {"nome": "qp", "tipo": "SLE quasi permanente", "Ned_x": 0, "Med_y": 40}]})";
    // Q1's actions written as a plain section of their own, so its results can be compared with
    // Q1's combination block.
    const std::string q1 =
        R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40, "Copriferro_Sup": 40,
        "stringaAs_inf": "3f16", "As_inf": 603.19, "stringaAs_sup": "3f16", "As_sup": 603.19,
        "Ned_x": 200, "Med_y": -110, "Taglio_z": 120})";
    // Three sections: the beam with the combinations, the Q1 section, and the plain beam closed.
    const FileLavoro f(std::string(kTrave) + combinazioni + ", " + q1 + ", " + kTrave + "}");
    const Uscita u = esegui({"verify", f.percorso()});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    const auto sezioni = u.json()["sections"];
    const auto s = sezioni[0];
    // Four blocks for three listed combinations: Comb. 1 comes first, built from the section's own
    // actions, and its MrdY equals the section's.
    ASSERT_EQ(s["combinazioni"].size(), 4u);
    const auto c = s["combinazioni"];
    EXPECT_EQ(c[0]["nome"], "Comb. 1");
    EXPECT_EQ(c[0]["MrdY"], s["Y"]["MrdY"]);
    // Q1, at index 1, must give exactly the results of the second section.
    EXPECT_EQ(c[1]["MrdY"], sezioni[1]["Y"]["MrdY"]);
    EXPECT_EQ(c[1]["bending_ratio"], sezioni[1]["verdicts"]["bending_ratio"]);
    EXPECT_EQ(c[1]["Vrd_cls"], sezioni[1]["shear"]["Vrd_cls"]);
    EXPECT_EQ(c[1]["shear"], sezioni[1]["verdicts"]["shear"]);
    // Index 2 is the rara combination: a service block with a stress state and no resisting
    // moments.
    EXPECT_EQ(c[2]["tensioni"]["stato"], "parzializzata");
    EXPECT_FALSE(c[2].contains("MrdY"));
    // Index 3 is qp, whose crack limit reads 0.2 in this environment, while rara's Wd is null.
    EXPECT_EQ(c[3]["Wlim"], 0.2);
    EXPECT_TRUE(c[2]["Wd"].is_null());

    // The worse bending ratio of the two ultimate combinations governs, and gives the verdict.
    const bool primaPeggiore =
        s["Y"]["MrdY"].is_number() && c[0]["bending_ratio"].get<double>() >= c[1]["bending_ratio"].get<double>();
    // A tie goes to Comb. 1 because of >=; if MrdY is not a number, Q1 is expected.
    EXPECT_EQ(s["governante"]["bending"], primaPeggiore ? "Comb. 1" : "Q1");
    EXPECT_EQ(s["verdicts"]["bending_ratio"], c[primaPeggiore ? 0 : 1]["bending_ratio"]);
    EXPECT_EQ(s["governante"]["crack"], "qp");
    EXPECT_EQ(s["verdicts"]["crack"], c[3]["crack"]);
    // Some stresses combination must govern, whichever it is.
    EXPECT_EQ(s["governante"]["stresses"].is_string(), true);

    // The sections without combinations keep today's blocks only.
    EXPECT_FALSE(sezioni[2].contains("combinazioni"));
    // The third section shows that combination keys never appear in a section that lists none.
    EXPECT_FALSE(sezioni[2].contains("governante"));
    EXPECT_FALSE(sezioni[2]["verdicts"].contains("stresses"));
}

TEST(Verify, failed_calculations_give_nulls_with_their_errors_and_exit_1)
{
    // Section 1: a column whose steel has a design strength of 0 (a given fyd, which the field
    // checks take as it is); section 2: no bars at all (under a hogging moment, which the field
    // checks let through); section 3 is fine.
    const FileLavoro f(std::string(kTrave) + R"(, "TipoSezione": "Pilastro", "fyd": 0}, )" +
                       R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40,
                           "Copriferro_Sup": 40, "Med_y": -90, "Taglio_z": 80}, )" +
                       kTrave + "}");
    // The job joins the three sections with commas, the last being kTrave closed.
    const Uscita u = esegui({"verify", f.percorso()});
    // A calculation failure gives kEsitoCalcolo, yet all three sections are still printed.
    EXPECT_EQ(u.stato, kEsitoCalcolo);
    const auto j = u.json();
    ASSERT_EQ(j["sections"].size(), 3u);

    const auto& s1 = j["sections"][0];
    EXPECT_TRUE(s1["rules"]["AsMin"].is_null());
    // The failing rule is null, with the library's message under its own name in errors.
    EXPECT_EQ(s1["errors"]["AsMin"], "Divisione per zero");
    // This is a calculation failure, not a refusal by the field checks, so there is no dati key.
    EXPECT_FALSE(s1["errors"].contains("dati"));
    EXPECT_TRUE(s1["verdicts"]["rules"].is_null());

    const auto& s2 = j["sections"][1];
    EXPECT_EQ(s2["crack"]["Procedi"], false);
    // Each crack result that could not be computed repeats crack.msg_err under its own name.
    for (const char* nome : {"EPSsm", "DELTAsm", "Wd"}) {
        EXPECT_TRUE(s2["crack"][nome].is_null()) << nome;
        EXPECT_EQ(s2["errors"][nome], s2["crack"]["msg_err"]) << nome;
    }
    EXPECT_TRUE(s2["verdicts"]["crack"].is_null());

    EXPECT_TRUE(j["sections"][2]["errors"].empty());
    // Standard error names the failed sections only.
    EXPECT_NE(u.err.find("sezione 1"), std::string::npos) << u.err;
    EXPECT_NE(u.err.find("sezione 2"), std::string::npos) << u.err;
    EXPECT_EQ(u.err.find("sezione 3"), std::string::npos) << u.err;
}

// Data that read as other data give those data's results, digit for digit: the diameter sign
// typed for "f", and a zero partial factor or steel modulus (taken as 1 and 210000).
TEST(Verify, data_read_as_other_data_give_the_same_results)
{
    // Each case pairs some data with the data they are read as; both runs use --domain, so the
    // points are compared too.
    const struct {
        const char* nome;
        std::string dati, stessi;
    } casi[] = {
        // The bottom string sets the spacing limits and the crack width's bar diameter.
        {"diameter signs", R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40,
            "Copriferro_Sup": 40, "stringaAs_inf": "3φ16+1Ø20", "As_inf": 917.35, "stringaAs_sup": "2ø12",
            "As_sup": 226.19, "Med_y": 90, "Taglio_z": 80})",
         R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40,
            "Copriferro_Sup": 40, "stringaAs_inf": "3f16+1f20", "As_inf": 917.35, "stringaAs_sup": "2f12",
            "As_sup": 226.19, "Med_y": 90, "Taglio_z": 80})"},
        {"zero factors and modulus", std::string(kTrave) + R"(, "gammaC": 0, "gammaS": 0, "Es": 0})",
         std::string(kTrave) + R"(, "gammaC": 1, "gammaS": 1, "Es": 210000})"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const FileLavoro a(c.dati);
        const FileLavoro b(c.stessi);
        const Uscita ua = esegui({"verify", a.percorso(), "--domain"});
        const Uscita ub = esegui({"verify", b.percorso(), "--domain"});
        ASSERT_EQ(ua.stato, kEsitoOk) << ua.err;
        EXPECT_TRUE(ua.json()["sections"][0]["errors"].empty());
        // The whole outputs are compared as text, digit for digit.
        EXPECT_EQ(ua.out, ub.out);
    }
}

TEST(Verify, column_beyond_its_axial_capacity_fails_bending_as_a_result)
{
    // A T-shaped column under Ned_x 3000.
    const FileLavoro f(R"({"kind": "T", "TipoSezione": "Pilastro", "Base": 300, "BaseInf": 300,
        "SpessoreT": 100, "Altezza": 300, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "stringaAs_inf": "2f16",
        "As_inf": 402.12, "stringaAs_sup": "2f16", "As_sup": 402.12, "Ned_x": 3000})");
    const Uscita u = esegui({"verify", f.percorso()});
    // Lying outside the domain is a failed check, not a failed calculation, so the status stays
    // kEsitoOk.
    EXPECT_EQ(u.stato, kEsitoOk) << u.err;
    const auto s = u.json()["sections"][0];
    EXPECT_EQ(s["kind"], "T");
    // The verdict is false, while the ratio is null with the reason in errors.
    EXPECT_EQ(s["verdicts"]["bending"], false);
    EXPECT_TRUE(s["verdicts"]["bending_ratio"].is_null());
    EXPECT_EQ(s["errors"]["bending_ratio"], "Ned fuori dal dominio Nrd,Mrd");
    // No resisting point, so no bar stresses; the resisting moment the member leaves is still 0.
    EXPECT_TRUE(s["Y"]["SigmaInfY"].is_null());
    EXPECT_TRUE(s["Y"]["SigmaSupY"].is_null());
    EXPECT_EQ(s["errors"]["SigmaInfY"], "Ned fuori dal dominio Nrd,Mrd");
    EXPECT_EQ(s["errors"]["SigmaSupY"], "Ned fuori dal dominio Nrd,Mrd");
    EXPECT_EQ(s["Y"]["MrdY"], 0);
}

TEST(Verify, usage_errors_and_refused_jobs_exit_2_with_a_message)
{
    struct Caso {
        const char* descrizione;
        std::vector<std::string> argomenti;
        const char* messaggio;
        bool uso; // the usage text follows
    };
    // Each case gives what is run, a fragment of the expected message, and whether the usage text
    // must follow it.
    const Caso casi[] = {
        {"no command", {}, "manca il comando", true},
        {"unknown command", {"verifica", kEsempio}, "comando sconosciuto \"verifica\"", true},
        {"verify without job", {"verify"}, "manca il file di lavoro", true},
        {"verify with two jobs", {"verify", kEsempio, kEsempio}, "un solo file di lavoro", true},
        {"unknown option", {"verify", kEsempio, "--dominio"}, "opzione sconosciuta \"--dominio\"", true},
        {"missing job", {"verify", "non-esiste.sondrel.json"}, "File \"non-esiste.sondrel.json\"", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        const Uscita u = esegui(c.argomenti);
        EXPECT_EQ(u.stato, kEsitoUso);
        // A usage error prints nothing on standard output.
        EXPECT_EQ(u.out, "");
        EXPECT_NE(u.err.find(c.messaggio), std::string::npos) << u.err;
        // The usage text appears for argument errors but not when the job file itself is missing.
        EXPECT_EQ(u.err.find("Uso: sondrel-cli verify") != std::string::npos, c.uso) << u.err;
    }
}

TEST(Verify, refused_job_names_the_section_and_key_and_prints_no_results)
{
    // The second section carries DeltaN 0.001, which the job reader refuses.
    const FileLavoro f(std::string(kTrave) + "}, " + R"({"kind": "rettangolare", "DeltaN": 0.001})");
    const Uscita u = esegui({"verify", f.percorso()});
    // The job is refused as a whole: even the valid first section is not printed.
    EXPECT_EQ(u.stato, kEsitoUso);
    EXPECT_EQ(u.out, "");
    // The message must name the file, the section number and the key.
    EXPECT_NE(u.err.find(f.percorso()), std::string::npos) << u.err;
    EXPECT_NE(u.err.find("sezione 2"), std::string::npos) << u.err;
    EXPECT_NE(u.err.find("\"DeltaN\""), std::string::npos) << u.err;
}

TEST(Verify, hostile_job_files_are_refused_with_exit_2_and_no_results)
{
    // Each once crashed the tool or was read wrongly: 50 000 levels under "version" (a stack
    // overflow), a second "sections" (every section dropped), a NUL byte (the rest ignored),
    // Latin-1 text (echoed raw into the message), a device that never ends (memory exhausted).
    const fs::path dir = fs::temp_directory_path() / ("sondrel_cli_ostili_" + std::to_string(std::random_device{}()));
    // A folder of its own, with a random suffix, holds the files of this test.
    fs::create_directories(dir);
    const std::string testa = R"({"format": "sondrel-job", "version": )";
    struct Caso {
        const char* nome;
        std::string testo;
        const char* messaggio;
    };
    // Each case pairs a file text with the message fragment it must produce.
    const Caso casi[] = {
        {"profondo", testa + std::string(50000, '[') + "1" + std::string(50000, ']') + R"(, "sections": []})",
         "annidamento troppo profondo"},
        {"doppio", testa + "1, \"sections\": [" + kTrave + "}], \"sections\": []}", "chiave \"sections\" ripetuta"},
        {"nullo", testa + "1, \"sections\": []}" + std::string(1, '\0') + "x", "byte nullo"},
        {"latino", testa + "1, \"sections\": [{\"kind\": \"T\", \"DescrSezione\": \"citt\xe0\"}]}",
         "non è testo UTF-8 valido"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const fs::path p = dir / (std::string(c.nome) + ".sondrel.json");
        // Binary mode writes the NUL byte and the non-UTF-8 byte exactly as given.
        std::ofstream(p, std::ios::binary) << c.testo;
        // All three commands must refuse every one of these files.
        for (const char* comando : {"verify", "report", "design"}) {
            const Uscita u = esegui({comando, p.string()});
            EXPECT_EQ(u.stato, kEsitoUso);
            EXPECT_EQ(u.out, "");
            EXPECT_NE(u.err.find(c.messaggio), std::string::npos) << u.err;
            // The invalid byte of the latino case must never be copied into the message.
            EXPECT_EQ(u.err.find('\xe0'), std::string::npos) << "invalid byte echoed";
        }
    }
    // A source that never ends must be refused by the size limit, not read until memory runs out.
    const Uscita u = esegui({"verify", "/dev/zero"});
    EXPECT_EQ(u.stato, kEsitoUso);
    EXPECT_NE(u.err.find("il file supera 64 MB"), std::string::npos) << u.err;
    // The test has only EXPECT checks, so this cleanup is always reached; the error_code keeps a
    // failed removal from throwing.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST(Verify, help_prints_the_usage_on_standard_output)
{
    // Help counts as a result: the usage text goes to standard output with kEsitoOk.
    const Uscita u = esegui({"--help"});
    EXPECT_EQ(u.stato, kEsitoOk);
    EXPECT_NE(u.out.find("Uso: sondrel-cli verify LAVORO [--domain]"), std::string::npos);
}

namespace
{

// A standard output on a full disk: every write and every flush fails.
class DiscoPieno : public std::streambuf
{
protected:
    // Reports a failed write for a single character.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Accepting zero characters makes every bulk write fail, so the stream sets badbit.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    // Every flush fails as well.
    int sync() override { return -1; }
};

} // namespace

TEST(Uscita, results_that_cannot_be_written_are_an_error_never_a_success)
{
    // `sondrel-cli verify … > /dev/full` once exited 0.
    const FileLavoro f(std::string(kTrave) + "}");
    // Every command, help included, must report the failure, whatever the amount of output.
    const std::vector<std::vector<std::string>> comandi = {
        {"verify", kEsempio}, {"verify", f.percorso(), "--domain"}, {"report", kEsempio},
        {"report", kEsempio, "--extended"}, {"design", kEsempio}, {"--help"}};
    for (const auto& argomenti : comandi) {
        // Names the run by its first and last argument.
        SCOPED_TRACE(argomenti.front() + " " + argomenti.back());
        DiscoPieno disco;
        std::ostream out(&disco);
        std::ostringstream err;
        // The status must be kEsitoScrittura, together with the standard-output message.
        EXPECT_EQ(Esegui(argomenti, out, err), kEsitoScrittura);
        EXPECT_NE(err.str().find("sondrel-cli: impossibile scrivere i risultati sullo standard output"),
                  std::string::npos)
            << err.str();
    }
}

TEST(NotificaConsole, library_messages_go_to_the_error_stream_on_one_line_while_a_command_runs)
{
    std::ostringstream err;
    {
        // Library messages are sent to err only while this object lives.
        const NotificaInstallata n(err);
        // A title and a two-line text, followed by a beep that must write nothing.
        kalvora10::NotificaCorrente().MessaggioCritico("Progetto Armature", "Taglio Eccessivo\nriga due");
        kalvora10::NotificaCorrente().Beep();
    }
    // Title, colon and text, with the line break turned into a space and one final newline.
    EXPECT_EQ(err.str(), "Progetto Armature: Taglio Eccessivo riga due\n");
    // Afterwards the silent default is back.
    kalvora10::NotificaCorrente().MessaggioCritico("x", "y");
    EXPECT_EQ(err.str(), "Progetto Armature: Taglio Eccessivo riga due\n");
}
