/*
 * Tests reading and writing of job files. Text goes through LeggiLavoro, or ApriLavoro from a
 * path, into a section manager and a parallel list of VoceLavoro entries, and comes back out
 * through TestoLavoro or SalvaLavoro. The reading tests cover defaults, setter rules and derived
 * materials. They also check that each refused input throws ErroreLavoro naming the file, the
 * section and the key, and leaves the manager and the entries exactly as they were. The writing
 * and number tests check byte-identical round trips, unchanged verification results, shortest
 * number text and the layout produced by TestoJson.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "job/job.hpp"
#include "job/json_testo.hpp"
#include "job/testo_json.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"
#include "model/verifica.hpp"
#include "prova/cartella_provvisoria.hpp"
#include "prova/sezione_lavoro.hpp"

using namespace sondrel;
using kalvora10::clsGenSondrel;
using kalvora10::clsSezione;
namespace fs = std::filesystem;

namespace
{

// The folder comes from the SONDREL_EXAMPLES_DIR definition given at build time, so the test reads
// the example file in place.
const std::string kEsempio = std::string(SONDREL_EXAMPLES_DIR) + "/esempio.sondrel.json";
// File name handed to LeggiLavoro; every refusal message is checked to quote it as File
// "prova.sondrel.json".
const std::string kNome = "prova.sondrel.json";

// Wraps section texts into a version-1 job document. They are joined with ", ", so lavoro({})
// gives an empty list and lavoro({"A", "B"}) ends in "sections": [A, B]}.
std::string lavoro(const std::vector<std::string>& sezioni)
{
    std::string t = R"({"format": "sondrel-job", "version": 1, "sections": [)";
    for (std::size_t k = 0; k < sezioni.size(); ++k)
        t += (k ? ", " : "") + sezioni[k];
    return t + "]}";
}

// A minimal valid rectangle. Put first in a job, it makes the section under test the second one,
// so messages must say "sezione 2".
const std::string kRett =
    R"({"kind": "rettangolare", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40, "Copriferro_Sup": 40})";

// Reads in binary so that saved files are compared byte for byte, with no newline translation.
std::string leggiFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A folder of its own for each test, removed at the end.
struct CartellaProvvisoria : prova::CartellaProvvisoria {
    CartellaProvvisoria() : prova::CartellaProvvisoria("sondrel_job") {}
};

// Keeps the manager and the entries together, as LeggiLavoro fills both. sezione(k) passes k
// straight to Item, and the tests use 1 for the first section.
struct Caricato {
    clsGenSondrel g;
    std::vector<VoceLavoro> voci;
    std::shared_ptr<clsSezione> sezione(int k) const { return g.Sezioni()->Item(k); }
};

// Built on the heap and returned by pointer, so the loaded manager itself is handed over; any
// ErroreLavoro from LeggiLavoro propagates to the caller.
std::unique_ptr<Caricato> carica(const std::string& testo)
{
    auto c = std::make_unique<Caricato>();
    LeggiLavoro(testo, kNome, c->g, c->voci);
    return c;
}

ValoriMateriali materialiEsempio() { return prova::MaterialiLavoro(); }

// Collects the section's 21 material values in the member order of ValoriMateriali, so whole
// material sets compare with a single EXPECT_EQ.
ValoriMateriali materialiDi(const clsSezione& s)
{
    return {s.ClasseCls(),     s.Rck(),    s.fck(),    s.gammaC(), s.alfaCC(), s.fcm(),    s.fctm(),
            s.fctk05(),        s.fctk95(), s.Ec(),     s.eps_c2(), s.eps_cu(), s.fcd(),    s.fctd(),
            s.ClasseAcciaio(), s.fyk(),    s.gammaS(), s.Es(),     s.fyd(),    s.eps_yd(), s.eps_ud()};
}

} // namespace

// --- Reading ----------------------------------------------------------------------------------

TEST(LetturaLavoro, example_job_builds_the_example_section)
{
    Caricato c;
    // Reads from a path rather than from text, so the example file on disk is also checked to be
    // valid.
    ApriLavoro(kEsempio, c.g, c.voci);
    ASSERT_EQ(c.g.Sezioni()->Count(), 1);
    ASSERT_EQ(c.voci.size(), 1u);
    // The entry pairs the section kind with its Wlim, here 0.4.
    EXPECT_EQ(c.voci[0], (VoceLavoro{kSezioneRettangolare, 0.4}));
    // Loading makes the first section current.
    EXPECT_EQ(c.g.SezioneCorrente(), 1);
    const auto s = c.sezione(1);
    ASSERT_NE(dynamic_cast<kalvora10::clsSezRett*>(s.get()), nullptr);
    EXPECT_EQ(s->TipoSezione(), "Trave");
    EXPECT_EQ(s->DescrSezione(), "Trave 1 - campata");
    EXPECT_EQ(s->Base(), 300);
    EXPECT_EQ(s->Altezza(), 500);
    EXPECT_EQ(s->H_Utile(), 460);
    // Exact comparison: the double read from the file must equal the literal bit for bit.
    EXPECT_EQ(s->As_inf(), 603.19);
    EXPECT_EQ(s->As_sup(), 603.19);
    EXPECT_EQ(s->stringaAs_inf(), "3f16");
    EXPECT_EQ(s->Med_y(), 90);
    EXPECT_EQ(s->Taglio_z(), 80);
    EXPECT_EQ(materialiDi(*s), materialiEsempio());
}

TEST(LetturaLavoro, missing_values_take_the_defaults_of_a_new_program_section)
{
    // Only the kind is given, so every value below is the default a new section gets.
    const auto c = carica(lavoro({R"({"kind": "T"})"}));
    ASSERT_EQ(c->voci.size(), 1u);
    // Wlim falls back to 0.4 when the section gives none.
    EXPECT_EQ(c->voci[0], (VoceLavoro{kSezioneT, 0.4}));
    const auto s = c->sezione(1);
    ASSERT_NE(dynamic_cast<kalvora10::clsSezT*>(s.get()), nullptr);
    EXPECT_EQ(s->TipoSezione(), "Trave");
    EXPECT_EQ(s->DescrSezione(), "");
    EXPECT_EQ(s->NFerriMinimo(), 2);
    EXPECT_EQ(s->dFerriMinimo(), 16);
    EXPECT_EQ(s->dFerriMassimo(), 16);
    EXPECT_EQ(s->DeltaN(), 1);
    EXPECT_EQ(s->DeltaX(), 1);
    EXPECT_EQ(s->fStaffe(), 8);
    EXPECT_EQ(s->nBracciaStaffe(), 2);
    EXPECT_EQ(s->passoStaffe(), 250);
    EXPECT_EQ(s->AlfaStaffe(), 90);
    EXPECT_EQ(s->tetaBielle(), 45);
    EXPECT_EQ(s->k2(), 0.4);
    EXPECT_EQ(s->k3(), 0.125);
    EXPECT_EQ(s->Beta1(), 1.0);
    EXPECT_EQ(s->Beta2(), 0.5);
    EXPECT_EQ(materialiDi(*s), materialiEsempio());
}

TEST(LetturaLavoro, setter_rules_apply_and_an_explicit_effective_depth_wins)
{
    const auto c = carica(lavoro({R"({"kind": "rettangolare", "TipoSezione": "pilastro", "Altezza": 500,
        "Copriferro_Inf": 40, "H_Utile": 455.5, "dFerriMassimo": 40, "fStaffe": 8.5, "NFerriMinimo": 16.0,
        "dFerriMinimo": -32768, "DeltaN": 0, "DeltaX": -3, "nBracciaStaffe": 4, "k2": 0.8})",
                                  R"({"kind": "rettangolare", "Altezza": 500, "Copriferro_Inf": 40,
        "DeltaN": 0.01, "DeltaX": 0.5, "TipoSezione": "Pilastro"})"}));
    const auto s = c->sezione(1);
    // Lower-case "pilastro" is not taken and the default "Trave" stays, while "Pilastro" in the
    // second section is kept.
    EXPECT_EQ(s->TipoSezione(), "Trave");
    // An explicit H_Utile of 455.5 is kept instead of the 460 that Altezza and Copriferro_Inf
    // would give.
    EXPECT_EQ(s->H_Utile(), 455.5);
    // The setter turns the 40 given into 30.
    EXPECT_EQ(s->dFerriMassimo(), 30);
    // The 8.5 given comes back as the whole number 8.
    EXPECT_EQ(s->fStaffe(), 8);
    // 16.0 is whole, so it passes for a 16-bit field.
    EXPECT_EQ(s->NFerriMinimo(), 16);
    // The lowest 16-bit value is accepted as is.
    EXPECT_EQ(s->dFerriMinimo(), -32768);
    EXPECT_EQ(s->DeltaN(), 0); // 0 or less is accepted: the domain member takes 1 mm
    EXPECT_EQ(s->DeltaX(), -3);
    EXPECT_EQ(s->nBracciaStaffe(), 4);
    EXPECT_EQ(s->k2(), 0.8);
    EXPECT_EQ(s->k3(), 0.125);
    const auto s2 = c->sezione(2);
    EXPECT_EQ(s2->TipoSezione(), "Pilastro");
    // No H_Utile is given, so it follows 500 − 40 = 460.
    EXPECT_EQ(s2->H_Utile(), 460);
    EXPECT_EQ(s2->DeltaN(), 0.01);
    EXPECT_EQ(s2->DeltaX(), 0.5);
}

TEST(LetturaLavoro, derived_materials_follow_the_values_the_file_gives)
{
    // fcm given: it feeds Ec, and fctm through the logarithmic law of a class above Rck 60.
    const auto c = carica(lavoro({R"({"kind": "rettangolare", "ClasseCls": "C60/75", "fcm": 71.5,
        "fcd": 14.11, "gammaC": 0, "fyk": 500, "Es": 0, "ClasseAcciaio": "B450A"})",
                                  R"({"kind": "rettangolare", "Rck": 37, "fctm": 3})"}));
    const auto s = c->sezione(1);
    EXPECT_EQ(s->ClasseCls(), "C60/75");
    // No Rck is given, so it comes from the class: 75 for C60/75.
    EXPECT_EQ(s->Rck(), 75);
    // fck is derived as 0.83·Rck = 0.83·75.
    EXPECT_EQ(s->fck(), 0.83 * 75);
    EXPECT_EQ(s->fcm(), 71.5);
    // Ec uses the given fcm: 22000·(71.5/10)^0.3, with 71.5/10 = 7.15.
    EXPECT_EQ(s->Ec(), 22000 * std::pow(7.15, 0.3));
    EXPECT_EQ(s->fctm(), 2.12 * std::log(1 + 71.5 / 10));
    EXPECT_EQ(s->fcd(), 14.11);            // given: kept exactly
    EXPECT_EQ(s->gammaC(), 1);             // a zero factor becomes 1 ...
    EXPECT_EQ(s->fctd(), 0.7 * s->fctm()); // ... in the formulas too
    EXPECT_EQ(s->Es(), 210000);            // and a zero modulus 210000
    // gammaS is not given, so fyd = 500/1.15.
    EXPECT_EQ(s->fyd(), 500 / 1.15);
    // eps_yd divides by the 210000 that replaced the zero Es.
    EXPECT_EQ(s->eps_yd(), (500 / 1.15) / 210000);
    EXPECT_EQ(s->ClasseAcciaio(), "B450A");

    const auto s2 = c->sezione(2);
    EXPECT_EQ(s2->Rck(), 37); // given Rck wins over the class's 30
    EXPECT_EQ(s2->fck(), 0.83 * 37);
    EXPECT_EQ(s2->fctm(), 3);
    // fctk05 is derived from the given fctm: 0.7·3 = 2.1.
    EXPECT_EQ(s2->fctk05(), 0.7 * 3);
    // fctd = 2.1/1.5, with gammaC at its default of 1.5.
    EXPECT_EQ(s2->fctd(), 0.7 * 3 / 1.5);
}

// A γc or γs of 0 becomes 1 and an Es of 0 becomes 210000 in the section: the same section as
// one whose file gives those values.
TEST(LetturaLavoro, zero_factors_and_modulus_load_as_one_and_210000)
{
    const auto zeri = carica(lavoro({R"({"kind": "rettangolare", "gammaC": 0, "gammaS": 0, "Es": 0})"}));
    const auto valori = carica(lavoro({R"({"kind": "rettangolare", "gammaC": 1, "gammaS": 1, "Es": 210000})"}));
    const ValoriMateriali a = materialiDi(*zeri->sezione(1));
    EXPECT_EQ(a.gammaC, 1);
    EXPECT_EQ(a.gammaS, 1);
    EXPECT_EQ(a.Es, 210000);
    // The whole set matches, so values derived from the factors, such as fyd and fctd, also match.
    EXPECT_EQ(a, materialiDi(*valori->sezione(1)));
}

TEST(LetturaLavoro, an_empty_job_empties_the_manager)
{
    Caricato c;
    // A section and an entry are placed first, so the test shows that reading replaces the old
    // content rather than adding to it.
    c.g.CreaSezRett("Trave", "vecchia", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    c.voci = {VoceLavoro{}};
    LeggiLavoro(lavoro({}), kNome, c.g, c.voci);
    EXPECT_EQ(c.g.Sezioni()->Count(), 0);
    // With no sections, the current index is 0.
    EXPECT_EQ(c.g.SezioneCorrente(), 0);
    EXPECT_TRUE(c.voci.empty());
}

TEST(LetturaLavoro, refused_files_name_the_file_the_section_and_the_key_and_change_nothing)
{
    struct Caso {
        const char* descrizione;
        std::string testo;
        std::vector<std::string> attesi; // pieces the message must hold
    };
    // Places the case's section after kRett; sections are counted from 1 in messages, so the
    // faulty one is "sezione 2".
    auto seconda = [](const std::string& s) { return lavoro({kRett, s}); };
    const std::string fraseKind = "chiave \"kind\"";
    const Caso casi[] = {
        {"unknown top-level key",
         R"({"format": "sondrel-job", "version": 1, "sections": [], "extra": 1})",
         {"\"extra\"", "sconosciuta"}},
        {"unknown section key",
         seconda(R"({"kind": "rettangolare", "Basee": 300})"),
         {"sezione 2", "chiave \"Basee\"", "sconosciuta"}},
        {"result key is not input",
         seconda(R"({"kind": "rettangolare", "MrdY": 100})"),
         {"sezione 2", "chiave \"MrdY\""}},
        {"text for a number",
         seconda(R"({"kind": "rettangolare", "Base": "300"})"),
         {"sezione 2", "chiave \"Base\"", "atteso un numero"}},
        {"null for a number",
         seconda(R"({"kind": "rettangolare", "Med_y": null})"),
         {"sezione 2", "chiave \"Med_y\""}},
        {"boolean for a number",
         seconda(R"({"kind": "rettangolare", "Ned_x": true})"),
         {"sezione 2", "chiave \"Ned_x\""}},
        {"number for a text",
         seconda(R"({"kind": "rettangolare", "DescrSezione": 5})"),
         {"sezione 2", "chiave \"DescrSezione\"", "atteso un testo"}},
        {"number for Wlim text",
         seconda(R"({"kind": "rettangolare", "Wlim": "0,4"})"),
         {"sezione 2", "chiave \"Wlim\""}},
        {"section not an object", seconda("5"), {"sezione 2"}},
        {"bad kind", seconda(R"({"kind": "circolare"})"), {"sezione 2", fraseKind, "circolare"}},
        {"kind in lower case", seconda(R"({"kind": "t"})"), {"sezione 2", fraseKind}},
        {"missing kind", seconda(R"({"Base": 300})"), {"sezione 2", fraseKind}},
        {"BaseInf on a rectangle",
         seconda(R"({"kind": "rettangolare", "BaseInf": 300})"),
         {"sezione 2", "chiave \"BaseInf\"", "sezioni a T"}},
        {"SpessoreT on a rectangle",
         seconda(R"({"kind": "rettangolare", "SpessoreT": 150})"),
         {"sezione 2", "chiave \"SpessoreT\""}},
        {"unknown concrete class",
         seconda(R"({"kind": "rettangolare", "ClasseCls": "C26/30"})"),
         {"sezione 2", "chiave \"ClasseCls\"", "C26/30"}},
        {"concrete class in lower case",
         seconda(R"({"kind": "rettangolare", "ClasseCls": "c25/30"})"),
         {"sezione 2", "chiave \"ClasseCls\""}},
        {"unknown steel class",
         seconda(R"({"kind": "T", "ClasseAcciaio": "B500C"})"),
         {"sezione 2", "chiave \"ClasseAcciaio\"", "B500C"}},
        {"16-bit above the range",
         seconda(R"({"kind": "rettangolare", "NFerriMinimo": 40000})"),
         {"sezione 2", "chiave \"NFerriMinimo\"", "-32768", "32767"}},
        {"16-bit below the range",
         seconda(R"({"kind": "rettangolare", "dFerriMassimo": -32769})"),
         {"sezione 2", "chiave \"dFerriMassimo\""}},
        {"16-bit not whole",
         seconda(R"({"kind": "rettangolare", "nBracciaStaffe": 2.5})"),
         {"sezione 2", "chiave \"nBracciaStaffe\""}},
        {"16-bit far out",
         seconda(R"({"kind": "rettangolare", "dFerriMinimo": 1e20})"),
         {"sezione 2", "chiave \"dFerriMinimo\""}},
        {"16-bit huge unsigned",
         seconda(R"({"kind": "rettangolare", "dFerriMinimo": 18446744073709551615})"),
         {"sezione 2", "chiave \"dFerriMinimo\""}},
        {"neutral-axis step too fine",
         seconda(R"({"kind": "rettangolare", "DeltaN": 0.001})"),
         {"sezione 2", "chiave \"DeltaN\"", "0,01 mm"}},
        {"strip too thin",
         seconda(R"({"kind": "rettangolare", "DeltaX": 0.0099})"),
         {"sezione 2", "chiave \"DeltaX\""}},
        {"stirrup diameter outside 16 bits",
         seconda(R"({"kind": "rettangolare", "fStaffe": 40000})"),
         {"sezione 2", "chiave \"fStaffe\"", "Overflow"}},
        {"negative stirrup diameter outside 16 bits",
         seconda(R"({"kind": "rettangolare", "fStaffe": -1e6})"),
         {"sezione 2", "chiave \"fStaffe\""}},
        // The message names the key of the file that the value would come from.
        {"material that cannot be derived",
         seconda(R"({"kind": "rettangolare", "fck": -10})"),
         {"sezione 2", "chiave \"fck\"", "non si può ricavare fctm"}},
        {"negative cube strength",
         seconda(R"({"kind": "rettangolare", "Rck": -30})"),
         {"sezione 2", "chiave \"Rck\"", "non si può ricavare fctm"}},
        {"non-finite number",
         seconda(R"({"kind": "rettangolare", "Base": 1e400})"),
         {"JSON non valido", "riga 1", "numero non finito", "1e400"}},
        {"non-finite negative number",
         "{\n\"format\": \"sondrel-job\", \"version\": 1,\n\"sections\": "
         "[{\"kind\": \"T\", \"Med_y\": -1e999}]}",
         {"JSON non valido", "riga 3", "numero non finito"}},
        {"combinations not a list",
         seconda(R"({"kind": "rettangolare", "combinazioni": {}})"),
         {"sezione 2", "chiave \"combinazioni\"", "atteso un elenco"}},
        {"combination not an object",
         seconda(R"({"kind": "rettangolare", "combinazioni": [5]})"),
         {"sezione 2", "chiave \"combinazioni\"", "combinazione 1", "atteso un oggetto"}},
        {"combination kind unknown",
         seconda(R"({"kind": "rettangolare", "combinazioni": [{"tipo": "SLU"}, {"tipo": "SLE"}]})"),
         {"sezione 2", "combinazione 2", "chiave \"tipo\"", "\"SLE\" non ammesso", "SLE quasi permanente"}},
        {"combination kind missing",
         seconda(R"({"kind": "rettangolare", "combinazioni": [{"nome": "A", "Med_y": 3}]})"),
         {"sezione 2", "combinazione 1", "chiave \"tipo\"", "mancante"}},
        {"combination action a text",
         seconda(R"({"kind": "rettangolare", "combinazioni": [{"tipo": "SLU", "Med_y": "3"}]})"),
         {"sezione 2", "combinazione 1", "chiave \"Med_y\"", "atteso un numero"}},
        {"combination unknown key",
         seconda(R"({"kind": "rettangolare", "combinazioni": [{"tipo": "SLU", "Med_x": 3}]})"),
         {"sezione 2", "combinazione 1", "chiave \"Med_x\"", "sconosciuta"}},
        {"combination name a number",
         seconda(R"({"kind": "rettangolare", "combinazioni": [{"tipo": "SLU", "nome": 2}]})"),
         {"sezione 2", "combinazione 1", "chiave \"nome\"", "atteso un testo"}},
        {"unknown environment",
         seconda(R"({"kind": "rettangolare", "ambiente": "marino"})"),
         {"sezione 2", "chiave \"ambiente\"", "\"marino\" non ammesso", "molto aggressive"}},
        {"modular ratio zero",
         seconda(R"({"kind": "rettangolare", "coeff_omogeneizzazione": 0})"),
         {"sezione 2", "chiave \"coeff_omogeneizzazione\"", "maggiore di zero"}},
        {"negative crack-width limit",
         seconda(R"({"kind": "T", "wlim_quasi_permanente": -0.2})"),
         {"sezione 2", "chiave \"wlim_quasi_permanente\"", "maggiore di zero"}},
        {"wrong format",
         R"({"format": "sondrel-lavoro", "version": 1, "sections": []})",
         {"formato \"sondrel-lavoro\"", "sondrel-job"}},
        {"format not a text", R"({"format": 1, "version": 1, "sections": []})", {"formato 1"}},
        {"missing format", R"({"version": 1, "sections": []})", {"\"format\""}},
        {"newer version", R"({"format": "sondrel-job", "version": 2, "sections": []})", {"versione 2"}},
        {"version as text",
         R"({"format": "sondrel-job", "version": "1", "sections": []})",
         {"versione \"1\""}},
        {"missing version", R"({"format": "sondrel-job", "sections": []})", {"\"version\""}},
        {"missing sections", R"({"format": "sondrel-job", "version": 1})", {"\"sections\""}},
        {"sections not a list",
         R"({"format": "sondrel-job", "version": 1, "sections": {}})",
         {"\"sections\""}},
        {"not an object", "[1, 2]", {"oggetto"}},
        {"invalid JSON",
         "{\"format\": \"sondrel-job\",\n \"version\": 1,\n \"sections\": [ }",
         {"JSON non valido", "riga 3, colonna 16"}},
        {"empty file", "", {"JSON non valido", "riga 1, colonna 1"}},
        {"truncated file", lavoro({kRett}).substr(0, 60), {"JSON non valido"}},
        // A second list of sections would silently drop the first.
        {"repeated sections",
         R"({"format": "sondrel-job", "version": 1, "sections": [)" + kRett + R"(], "sections": []})",
         {"chiave \"sections\" ripetuta"}},
        {"repeated section key",
         seconda(R"({"kind": "rettangolare", "Altezza": 500, "Base": 300, "Altezza": 600})"),
         {"sezione 2", "chiave \"Altezza\" ripetuta"}},
        {"repeated key in a nested value",
         seconda(R"({"kind": "rettangolare", "Base": {"a": 1, "a": 2}})"),
         {"sezione 2", "chiave \"a\" ripetuta"}},
        {"NUL byte hides the rest", lavoro({kRett}) + std::string(1, '\0') + "garbage",
         {"byte nullo", "riga 1, colonna " + std::to_string(lavoro({kRett}).size() + 1)}},
        {"NUL inside a text",
         seconda(std::string(R"({"kind": "rettangolare", "DescrSezione": "a)") + '\0' + R"(b"})"),
         {"byte nullo"}},
        {"Latin-1 byte", seconda("{\"kind\": \"rettangolare\", \"DescrSezione\": \"citt\xe0\"}"),
         {"UTF-8", "riga 1"}},
        {"stray continuation byte", "{\"format\": \"\x80\"}", {"UTF-8", "riga 1, colonna 13"}},
        {"overlong slash", "{\"format\": \"\xc0\xaf\"}", {"UTF-8"}},
        {"encoded surrogate", "{\"format\": \"\xed\xa0\x80\"}", {"UTF-8"}},
        {"beyond U+10FFFF", "{\"format\": \"\xf4\x90\x80\x80\"}", {"UTF-8"}},
        {"character cut short at the end", "{\"format\": \"\xe2\x82", {"UTF-8"}},
        // Columns count characters: "è" and "φ" take two bytes each but one column (38 in bytes).
        {"column in characters",
         "{\"format\": \"sondrel-job\", \"version\": 1,\n\"sections\": [{\"DescrSezione\": \"èφ\" ]}",
         {"JSON non valido", "riga 2, colonna 36"}},
        {"nesting too deep", R"({"format": "sondrel-job", "version": )" + std::string(100, '[') + "1" +
                                 std::string(100, ']') + R"(, "sections": []})",
         {"annidamento troppo profondo", "riga 1, colonna 53"}},
        {"brackets inside texts do not nest",
         seconda(R"({"kind": "rettangolare", "DescrSezione": "[[[[[[[[[[[[[[[[[[[[\"{{{{{{{{{{{{{{{{{{{{", "Basee": 1})"),
         {"sezione 2", "chiave \"Basee\"", "sconosciuta"}},
        {"control character in a key is shown escaped",
         seconda("{\"kind\": \"rettangolare\", \"\\u001b[2J\": 1}"),
         {"sezione 2", "chiave \"\\u001b[2J\"", "sconosciuta"}},
    };
    // Each case starts from the same prior state, so a partial load in any case would show up as
    // changed sections, a changed current index or changed entries.
    for (const auto& c : casi) {
        // Failures inside the loop then report the case description.
        SCOPED_TRACE(c.descrizione);
        Caricato k;
        k.g.CreaSezRett("Trave", "vecchia", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
        // The list and the section object are kept before the call. Afterwards the manager must
        // hand back these same objects, not copies with equal contents.
        const auto listaPrima = k.g.Sezioni();
        const auto sezionePrima = listaPrima->Item(1);
        // An entry with Wlim 0.3, unlike the 0.4 default, so a half-applied read of the entries
        // would be visible.
        k.voci = {VoceLavoro{kSezioneRettangolare, 0.3}};
        try {
            LeggiLavoro(c.testo, kNome, k.g, k.voci);
            // Reaching this line means the text was accepted. ADD_FAILURE records that and lets
            // the state checks below still run.
            ADD_FAILURE() << "accepted";
        } catch (const ErroreLavoro& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("File \"prova.sondrel.json\""), std::string::npos) << msg;
            for (const auto& pezzo : c.attesi)
                EXPECT_NE(msg.find(pezzo), std::string::npos) << "'" << pezzo << "' not in: " << msg;
        }
        // Nothing half-loaded.
        EXPECT_EQ(k.g.Sezioni(), listaPrima);
        ASSERT_EQ(k.g.Sezioni()->Count(), 1);
        EXPECT_EQ(k.g.Sezioni()->Item(1), sezionePrima);
        EXPECT_EQ(k.g.SezioneCorrente(), 1);
        EXPECT_EQ(k.voci, (std::vector<VoceLavoro>{{kSezioneRettangolare, 0.3}}));
    }
}

TEST(LetturaLavoro, deep_nesting_is_refused_while_reading_without_exhausting_the_stack)
{
    // 50 000 levels (a 100 kB file) once overflowed the parser's and the message's recursion.
    for (const std::string& apertura : {std::string("["), std::string("{\"a\":")}) {
        // The closer matches the opener, so each text is balanced and only its depth is at fault.
        const std::string chiusura = apertura == "[" ? "]" : "}";
        std::string testo = R"({"format": "sondrel-job", "version": )";
        // Each "{\"a\":" opens an object, so both forms nest 50 000 levels inside the value of
        // "version".
        for (int k = 0; k < 50000; ++k)
            testo += apertura;
        testo += "1";
        for (int k = 0; k < 50000; ++k)
            testo += chiusura;
        testo += R"(, "sections": []})";
        Caricato c;
        try {
            LeggiLavoro(testo, kNome, c.g, c.voci);
            ADD_FAILURE() << "accepted";
        } catch (const ErroreLavoro& e) {
            EXPECT_NE(std::string(e.what()).find("annidamento troppo profondo"), std::string::npos) << e.what();
        }
    }
    // A job's own depth and some room beyond it are still read (and refused for their contents).
    std::string testo = lavoro({R"({"kind": "rettangolare", "Base": )" + std::string(kAnnidamentoMassimo - 3, '[') +
                                std::string(kAnnidamentoMassimo - 3, ']') + "}"});
    // With the root object, the sections list and the section object, the kAnnidamentoMassimo − 3
    // lists inside "Base" reach exactly kAnnidamentoMassimo levels. The parser takes that depth,
    // and the refusal comes from the type check on Base.
    Caricato c;
    try {
        LeggiLavoro(testo, kNome, c.g, c.voci);
        ADD_FAILURE() << "accepted";
    } catch (const ErroreLavoro& e) {
        EXPECT_NE(std::string(e.what()).find("atteso un numero, trovato un elenco"), std::string::npos)
            << e.what();
    }
}

TEST(LetturaLavoro, a_file_that_never_ends_is_refused_at_the_size_limit)
{
    Caricato c;
    c.g.CreaSezRett("Trave", "vecchia", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    c.voci = {VoceLavoro{}};
    try {
        // /dev/zero never ends, so only the size limit can stop the read.
        ApriLavoro("/dev/zero", c.g, c.voci);
        ADD_FAILURE() << "accepted";
    } catch (const ErroreLavoro& e) {
        EXPECT_NE(std::string(e.what()).find("il file supera 64 MB"), std::string::npos) << e.what();
    }
    // The refused read left the old section in place.
    EXPECT_EQ(c.g.Sezioni()->Count(), 1);

    // The same limit for a text handed over whole; one byte less is read (and judged as JSON).
    std::string testo = lavoro({});
    // Trailing spaces are valid JSON whitespace, so the text stays a valid empty job at exactly
    // kDimensioneMassimaLavoro bytes.
    testo.resize(kDimensioneMassimaLavoro, ' ');
    EXPECT_NO_THROW(LeggiLavoro(testo, kNome, c.g, c.voci));
    testo.push_back(' ');
    // One byte over the limit is refused, even though the text is still valid JSON.
    EXPECT_THROW(LeggiLavoro(testo, kNome, c.g, c.voci), ErroreLavoro);
}

TEST(LetturaLavoro, many_keys_in_one_object_are_read_in_linear_time)
{
    // 200 000 distinct keys: a search of the keys read so far for each new one would take minutes.
    std::string testo = R"({"format": "sondrel-job", "version": 1, "sections": [{)";
    for (int k = 0; k < 200000; ++k)
        testo += "\"k" + std::to_string(k) + "\": 0, ";
    // "kind" comes last, so the first unknown key in file order, "k0", is the one the message
    // names.
    testo += R"("kind": "T"}]})";
    Caricato c;
    try {
        LeggiLavoro(testo, kNome, c.g, c.voci);
        ADD_FAILURE() << "accepted";
    } catch (const ErroreLavoro& e) {
        EXPECT_NE(std::string(e.what()).find("chiave \"k0\""), std::string::npos) << e.what();
    }
}

TEST(LetturaLavoro, missing_file_and_folder_are_refused_with_their_name)
{
    CartellaProvvisoria dir;
    Caricato c;
    // The second path names the folder itself, which cannot be read as a job.
    for (const fs::path& p : {dir / "manca.sondrel.json", dir / ""}) {
        try {
            ApriLavoro(p, c.g, c.voci);
            ADD_FAILURE() << "accepted " << p;
        } catch (const ErroreLavoro& e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
        }
    }
    // Neither attempt filled the manager.
    EXPECT_EQ(c.g.Sezioni()->Count(), 0);
}

// --- Writing ----------------------------------------------------------------------------------

TEST(ScritturaLavoro, open_save_open_save_gives_the_same_file)
{
    CartellaProvvisoria dir;
    // Edge values for the round trip: quotes and non-ASCII text, 0.30000000000000004, 1e-300, -0.0
    // and a 17-digit Ned_x.
    const std::string testo =
        lavoro({kRett,
                R"({"kind": "T", "TipoSezione": "Pilastro", "DescrSezione": "Pilastro \"P1\" – piano terra è",
            "Base": 800.5, "BaseInf": 300, "SpessoreT": 150, "Altezza": 600, "Copriferro_Inf": 32.5,
            "H_Utile": 0.30000000000000004, "As_sup": 1e-300, "As_inf": 1206.37, "As_supY": -0.0,
            "stringaAs_inf": "6f16", "fStaffe": 10, "passoStaffe": 150, "Ned_x": 1234.5678901234567,
            "Med_y": -45.25, "Med_z": 12, "Taglio_y": 3, "DeltaN": 2.5, "DeltaX": 0.5, "Rck": 35.7,
            "fcm": 41.123456789, "Es": 200000, "eps_yd": 0.002, "k2": 0.8, "Beta2": 1, "Wlim": 0.2})"});
    const auto c = carica(testo);
    SalvaLavoro(dir / "a.sondrel.json", c->g, c->voci);
    const std::string primo = leggiFile(dir / "a.sondrel.json");
    // The file holds exactly the text TestoLavoro returns.
    EXPECT_EQ(primo, TestoLavoro(c->g, c->voci));

    Caricato d;
    ApriLavoro(dir / "a.sondrel.json", d.g, d.voci);
    SalvaLavoro(dir / "b.sondrel.json", d.g, d.voci);
    // Saving a reopened job gives the same bytes, so nothing drifts over repeated round trips.
    EXPECT_EQ(leggiFile(dir / "b.sondrel.json"), primo);
    EXPECT_EQ(d.voci, c->voci);
    // Wlim 0.2 comes from the section's "Wlim" key.
    EXPECT_EQ(d.voci[1], (VoceLavoro{kSezioneT, 0.2}));

    // Every property came back bit for bit.
    const auto s = d.sezione(2);
    EXPECT_EQ(s->DescrSezione(), "Pilastro \"P1\" – piano terra è");
    EXPECT_EQ(s->H_Utile(), 0.30000000000000004);
    EXPECT_EQ(s->As_sup(), 1e-300);
    // -0.0 compares equal to 0.0, so only signbit shows the sign survived.
    EXPECT_TRUE(std::signbit(s->As_supY()));
    EXPECT_EQ(s->Ned_x(), 1234.5678901234567);
    EXPECT_EQ(materialiDi(*s), materialiDi(*c->sezione(2)));
    EXPECT_EQ(dynamic_cast<kalvora10::clsSezT&>(*s).BaseInf(), 300);
    // The saved file lists every input property, and nothing kind-specific on the rectangle.
    const auto j = nlohmann::json::parse(primo);
    // The kind, 55 input properties and Wlim. The T below has two more keys; BaseInf and SpessoreT
    // are both refused on a rectangle.
    EXPECT_EQ(j["sections"][0].size(), 1u + 55u + 1u);
    EXPECT_EQ(j["sections"][1].size(), 1u + 57u + 1u);
    EXPECT_FALSE(j["sections"][0].contains("BaseInf"));
}

TEST(ScritturaLavoro, a_job_in_memory_verifies_the_same_after_save_and_open)
{
    clsGenSondrel g;
    // Built in memory, not read, so the test covers a job whose first text comes from TestoLavoro.
    g.CreaSezRett("Trave", "memoria", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    const auto s = g.Sezioni()->Item(1);
    s->As_inf(603.19);
    s->As_sup(402.12);
    s->stringaAs_inf("3f16");
    s->stringaAs_sup("2f16");
    AssegnaMateriali(g, materialiEsempio());
    s->fcd(14.2 / 3); // written directly, not derivable: must survive
    s->H_Utile(457.3);
    s->k2(0.4);
    s->k3(0.125);
    s->Beta1(1);
    s->Beta2(0.5);
    const std::vector<VoceLavoro> voci{{kSezioneRettangolare, 0.3}};

    // Reloaded from text alone, with no file in between.
    const auto c = carica(TestoLavoro(g, voci));
    const EsitoVerifica prima = VerificaSezione(*s, 0.3);
    // Each version is verified with its own Wlim: the original with 0.3, the reloaded one with the
    // value read back.
    const EsitoVerifica dopo = VerificaSezione(*c->sezione(1), c->voci[0].Wlim);
    // Exact equality of results requires every input to come back bit for bit.
    EXPECT_EQ(dopo.Y.Mrd, prima.Y.Mrd);
    EXPECT_EQ(dopo.Y.N, prima.Y.N);
    EXPECT_EQ(dopo.shear.Vrsd, prima.shear.Vrsd);
    EXPECT_EQ(dopo.crack.Wd, prima.crack.Wd);
    EXPECT_EQ(dopo.rules.AsMin, prima.rules.AsMin);
    EXPECT_EQ(dopo.verdicts.crack, prima.verdicts.crack);
}

TEST(ScritturaLavoro, a_failed_save_leaves_the_old_file_untouched)
{
    CartellaProvvisoria dir;
    const auto c = carica(lavoro({kRett}));
    const fs::path file = dir / "lavoro.sondrel.json";
    SalvaLavoro(file, c->g, c->voci);
    const std::string vecchio = leggiFile(file);

    // JSON has no text for NaN, so the next save must be refused.
    c->sezione(1)->Base(std::nan(""));
    try {
        SalvaLavoro(file, c->g, c->voci);
        ADD_FAILURE() << "saved a NaN";
    } catch (const ErroreLavoro& e) {
        const std::string msg = e.what();
        // The message names both the target path and the key holding the bad value.
        EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
        EXPECT_NE(msg.find("\"Base\""), std::string::npos) << msg;
    }
    // The refused save did not touch the file written before.
    EXPECT_EQ(leggiFile(file), vecchio);
    // No temporary file with the ".tmp" suffix is left beside the target.
    EXPECT_FALSE(fs::exists(dir / "lavoro.sondrel.json.tmp"));

    // A save into a folder that does not exist is also refused with ErroreLavoro.
    EXPECT_THROW(SalvaLavoro(dir / "manca" / "x.sondrel.json", c->g, c->voci), ErroreLavoro);
}

// --- Numbers ----------------------------------------------------------------------------------

TEST(NumeriJson, numbers_are_written_with_the_shortest_text)
{
    struct Caso {
        double x;
        const char* testo;
    };
    // Each text is the shortest that reads back as the same double. Whole values have no fraction,
    // -0.0 keeps ".0" with its sign, and 1e20 takes exponent form.
    const Caso casi[] = {
        {64, "64"},
        {0.4, "0.4"},
        {6000, "6000"},
        {101.88336889775589, "101.88336889775589"},
        {391.304347826087, "391.304347826087"},
        {1e20, "1e+20"},
        {-0.0, "-0.0"},
        {0, "0"},
        {-2.5, "-2.5"},
        // nlohmann's own writer gives 17 digits here ("-557995.8001586921").
        {-557995.800158692, "-557995.800158692"},
        {212602.7031401524, "212602.7031401524"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(TestoNumero(c.x), c.testo);
    // NaN has no JSON number form and is written as null.
    EXPECT_EQ(TestoNumero(std::nan("")), "null");
}

TEST(NumeriJson, numbers_read_back_to_the_same_double)
{
    // A fixed seed gives the same values on every run.
    std::mt19937_64 rng(20240611);
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    std::vector<double> valori;
    for (int k = 0; k < 20000; ++k) {
        double x;
        // Odd steps use random bit patterns, covering subnormals and extreme exponents. Infinities
        // and NaNs are skipped, so fewer than 20 000 values are kept and valori records the ones
        // actually written.
        if (k % 2) {
            const std::uint64_t bit = rng();
            std::memcpy(&x, &bit, sizeof x);
            if (!std::isfinite(x))
                continue;
        } else {
            // Even steps use ordinary magnitudes.
            x = std::uniform_real_distribution<double>(-1e6, 1e6)(rng);
        }
        valori.push_back(x);
        a.push_back(x);
    }
    // Written with TestoJson and read back with nlohmann's own parser.
    const auto letto = nlohmann::json::parse(TestoJson(a));
    ASSERT_EQ(letto.size(), valori.size());
    for (std::size_t k = 0; k < valori.size(); ++k) {
        const double y = letto[k].get<double>();
        // memcmp compares bits, so a lost sign on zero would fail, which == would miss.
        ASSERT_EQ(std::memcmp(&y, &valori[k], sizeof y), 0) << TestoNumero(valori[k]);
    }
}

TEST(NumeriJson, json_text_is_indented_and_keeps_plain_arrays_on_one_line)
{
    nlohmann::ordered_json j;
    j["b"] = 1.5;
    // The initializer list makes an array; 2.0 is written as "2".
    j["a"] = {1, 2.0, "x"};
    j["o"] = nlohmann::ordered_json::object();
    j["v"] = nlohmann::ordered_json::array({nlohmann::ordered_json{{"k", nullptr}}});
    // Arrays of plain values stay on one line, an array holding an object is broken over lines,
    // and an empty object stays {}.
    EXPECT_EQ(TestoJson(j), "{\n  \"b\": 1.5,\n  \"a\": [1, 2, \"x\"],\n  \"o\": {},\n  \"v\": [\n    {\n"
                            "      \"k\": null\n    }\n  ]\n}");
    // An indent of -1 gives a single line, with a space inside each non-empty bracket.
    EXPECT_EQ(TestoJson(j, -1),
              "{ \"b\": 1.5, \"a\": [1, 2, \"x\"], \"o\": {}, \"v\": [ { \"k\": null } ] }");
}

TEST(ScritturaLavoro, combinations_and_serviceability_settings_come_back_as_written)
{
    const std::string testo = lavoro(
        {kRett, R"({"kind": "T", "ambiente": "molto aggressive", "coeff_omogeneizzazione": 10,
            "wlim_frequente": 0.25, "combinazioni": [
              {"nome": "vento", "tipo": "SLU", "Ned_x": 300.5, "Med_y": -120, "Taglio_z": 80, "Med_z": 4,
               "Taglio_y": 2},
              {"tipo": "SLE quasi permanente", "Med_y": 60}]})"});
    const auto c = carica(testo);
    // The T section's combinations are in the second entry.
    const CombinazioniSezione& k = c->voci[1].combinazioni;
    // The rectangle gives none, so its entry keeps default settings.
    EXPECT_EQ(c->voci[0].combinazioni, CombinazioniSezione{});
    EXPECT_EQ(k.ambiente, Ambiente::MoltoAggressive);
    EXPECT_EQ(k.n, 10);
    EXPECT_EQ(k.WlimFrequente, 0.25);
    // The limit was not given, so it is left unset.
    EXPECT_FALSE(k.WlimQuasiPermanente);
    ASSERT_EQ(k.combinazioni.size(), 2u);
    // Fields follow Combinazione's order: name, kind, then the five actions as listed in the file.
    EXPECT_EQ(k.combinazioni[0], (Combinazione{"vento", TipoCombinazione::SLU, 300.5, -120, 80, 4, 2}));
    // A combination without a name takes its number in the section's list ("Comb. 1" is the
    // section's own).
    EXPECT_EQ(k.combinazioni[1], (Combinazione{"Comb. 3", TipoCombinazione::SLEQuasiPermanente, 0, 60, 0, 0, 0}));

    const std::string primo = TestoLavoro(c->g, c->voci);
    Caricato d;
    LeggiLavoro(primo, kNome, d.g, d.voci);
    EXPECT_EQ(d.voci, c->voci);
    // A second write matches the first, so the combinations are stable over round trips.
    EXPECT_EQ(TestoLavoro(d.g, d.voci), primo);
    // Nothing new on a section without them.
    const auto j = nlohmann::json::parse(primo);
    // The rectangle keeps its key count, so a section without combinations gets no extra keys.
    EXPECT_EQ(j["sections"][0].size(), 1u + 55u + 1u);
    // A limit left unset is not written at all.
    EXPECT_FALSE(j["sections"][1].contains("wlim_quasi_permanente"));
}
