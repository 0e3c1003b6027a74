// Sections on several workers: the same bytes as on one, results in job order, a stop that ends
// the run, errors that reach the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "banco_cli.hpp"
#include "comandi/pool.hpp"

using namespace sondrel::cli;
using sondrel::cli::prova::esegui;
using sondrel::cli::prova::FileLavoro;
using sondrel::cli::prova::Uscita;

namespace
{

// Ten kinds of section, three times over: rectangles and T, beams and columns, hogging, biaxial,
// one with empty bar groups (placeholders, the design starts from nothing), one whose domain
// fails (no depth: a calculation failure, refused by the design) and one with a stirrup spacing
// of 0 (read as 333).
std::string LavoroVario()
{
    // Ten sections in all: every kind named in the comment above, plus varied classes, loads and
    // optional fields.
    const char* sezioni[] = {
        R"({"kind": "rettangolare", "DescrSezione": "Trave", "Base": 300, "Altezza": 500, "Copriferro_Inf": 40,
            "Copriferro_Sup": 40, "stringaAs_inf": "3f16", "As_inf": 603.19, "stringaAs_sup": "3f16",
            "As_sup": 603.19, "Med_y": 90, "Taglio_z": 80})",
        R"({"kind": "T", "DescrSezione": "Trave T", "Base": 800, "BaseInf": 300, "Altezza": 600, "SpessoreT": 150,
            "Copriferro_Inf": 40, "Copriferro_Sup": 40, "As_inf": 1206.37, "As_sup": 307.88, "Med_y": 180,
            "Taglio_z": 120})",
        R"({"kind": "T", "DescrSezione": "Trave T appoggio", "Base": 900, "BaseInf": 300, "Altezza": 650,
            "SpessoreT": 160, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "As_inf": 402.12, "As_sup": 1206.37,
            "Med_y": -210, "Taglio_z": 150})",
        R"({"kind": "rettangolare", "TipoSezione": "Pilastro", "DescrSezione": "Pilastro deviato", "Base": 400,
            "Altezza": 400, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "As_inf": 804.25, "As_sup": 804.25,
            "As_infY": 402.12, "As_supY": 402.12, "Ned_x": 900, "Med_y": 120, "Med_z": -60, "Taglio_z": 60,
            "Taglio_y": 30})",
        R"({"kind": "rettangolare", "DescrSezione": "Trave vuota", "Base": 250, "Altezza": 450, "Copriferro_Inf": 35,
            "Copriferro_Sup": 35, "Med_y": 60, "Taglio_z": 50, "Wlim": 0.3})",
        R"({"kind": "T", "TipoSezione": "Pilastro", "DescrSezione": "Pilastro T", "Base": 700, "BaseInf": 250,
            "Altezza": 500, "SpessoreT": 140, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "As_inf": 942.48,
            "As_sup": 942.48, "As_infY": 308, "As_supY": 308, "Ned_x": 600, "Med_y": 140, "Med_z": 40,
            "Taglio_z": 70})",
        R"({"kind": "rettangolare", "DescrSezione": "Senza altezza", "Base": 300, "Altezza": 0, "Copriferro_Inf": 40,
            "Copriferro_Sup": 40, "As_inf": 603.19, "As_sup": 603.19, "Med_y": 90, "Taglio_z": 80})",
        R"({"kind": "rettangolare", "DescrSezione": "Passo zero", "Base": 300, "Altezza": 600, "Copriferro_Inf": 40,
            "Copriferro_Sup": 40, "As_inf": 1005.31, "As_sup": 402.12, "Med_y": -150, "Taglio_z": 200,
            "passoStaffe": 0})",
        R"({"kind": "rettangolare", "DescrSezione": "Trave C28", "Base": 350, "Altezza": 700, "Copriferro_Inf": 45,
            "Copriferro_Sup": 45, "As_inf": 1520.53, "As_sup": 603.19, "Med_y": 320, "Taglio_z": 180,
            "ClasseCls": "C28/35", "DeltaX": 0.5})",
        R"({"kind": "T", "DescrSezione": "T deviata", "Base": 1000, "BaseInf": 350, "Altezza": 700,
            "SpessoreT": 180, "Copriferro_Inf": 45, "Copriferro_Sup": 45, "As_inf": 1884.96, "As_sup": 603.19,
            "As_infY": 402.12, "As_supY": 402.12, "Med_y": 350, "Med_z": 50, "Taglio_z": 200, "DeltaX": 2})",
    };
    std::string testo;
    // Thirty sections, the ten repeated three times; the empty check puts ", " only between
    // entries, never in front of the first.
    for (int giro = 0; giro < 3; ++giro)
        for (const char* s : sezioni)
            testo += (testo.empty() ? "" : ", ") + std::string(s);
    return testo;
}

} // namespace

TEST(Pool, every_command_gives_the_same_bytes_on_one_and_on_several_cores)
{
    const FileLavoro f(LavoroVario());
    const std::vector<std::vector<std::string>> comandi = {
        {"verify", f.percorso()},
        {"verify", f.percorso(), "--domain"},
        {"report", f.percorso()},
        {"report", f.percorso(), "--extended"},
        {"design", f.percorso()},
    };
    for (const auto& comando : comandi) {
        auto con = [&](const std::string& j) {
            std::vector<std::string> a = comando;
            a.push_back("-j");
            a.push_back(j);
            return esegui(a);
        };
        // One worker is the reference each multi-worker run is compared with.
        const Uscita uno = con("1");
        // More than 1000 bytes rules out two empty outputs passing as equal.
        ASSERT_GT(uno.out.size(), 1000u) << comando[0];
        for (const char* j : {"2", "3"}) {
            const Uscita piu = con(j);
            EXPECT_EQ(piu.stato, uno.stato) << comando[0] << " -j " << j;
            // Standard output must match byte for byte, not just in content.
            EXPECT_TRUE(piu.out == uno.out) << comando[0] << " -j " << j;
            EXPECT_EQ(piu.err, uno.err) << comando[0] << " -j " << j;
        }
    }
}

TEST(Pool, designed_job_is_the_same_on_one_and_on_two_cores)
{
    const FileLavoro f(LavoroVario());
    const std::string uno = f.percorso() + ".1.json", due = f.percorso() + ".2.json";
    const Uscita a = esegui({"design", f.percorso(), "-o", uno, "-j", "1"});
    // The attached "-j2" form and a different option order must give the same written job.
    const Uscita b = esegui({"design", f.percorso(), "-j2", "-o", due});
    EXPECT_EQ(a.stato, b.stato);
    auto leggi = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream t;
        t << in.rdbuf();
        return t.str();
    };
    const std::string ta = leggi(uno);
    // A missing or empty first file would make the comparison pass on nothing.
    ASSERT_FALSE(ta.empty());
    EXPECT_TRUE(ta == leggi(due));
    std::filesystem::remove(uno);
    std::filesystem::remove(due);
}

TEST(Pool, results_come_in_job_order_and_a_stop_starts_nothing_more)
{
    for (unsigned lavoratori : {1u, 2u, 5u}) {
        std::vector<std::size_t> scritti;
        // Atomic, because the compute function runs on several workers at once.
        std::atomic<std::size_t> calcolati{0};
        InOrdine(
            200, lavoratori,
            [&](std::size_t k) {
                ++calcolati;
                TestoSezione t;
                t.out = std::to_string(k);
                return t;
            },
            [&](std::size_t k, TestoSezione& t) {
                EXPECT_EQ(t.out, std::to_string(k));
                scritti.push_back(k);
                // The writer returns false at k = 49, so entries 0 to 49, fifty of them, are
                // written and then the run stops.
                return k < 49;
            });
        ASSERT_EQ(scritti.size(), 50u) << lavoratori;
        for (std::size_t k = 0; k < scritti.size(); ++k)
            EXPECT_EQ(scritti[k], k);
        // Only the window beyond the stop may have been started.
        EXPECT_LE(calcolati.load(), 50u + 4 * lavoratori) << lavoratori;
    }
}

TEST(Pool, an_error_of_a_section_reaches_the_caller_in_its_turn)
{
    for (unsigned lavoratori : {1u, 3u}) {
        std::vector<std::size_t> scritti;
        EXPECT_THROW(InOrdine(
                         40, lavoratori,
                         [&](std::size_t k) {
                             // Section 7 fails on whichever worker takes it.
                             if (k == 7)
                                 throw std::runtime_error("guasto");
                             return TestoSezione{};
                         },
                         [&](std::size_t k, TestoSezione&) {
                             scritti.push_back(k);
                             return true;
                         }),
                     std::runtime_error);
        // Sections 0 to 6 are written before the error is thrown to the caller, as if the sections
        // ran one after another.
        EXPECT_EQ(scritti.size(), 7u) << lavoratori;
    }
}

TEST(Pool, the_core_count_is_read_and_checked)
{
    std::ostringstream err;
    std::vector<std::string> a{"lavoro.json", "-j", "3", "--domain"};
    // The count is returned and "-j" with its value is taken out of the arguments, leaving the
    // others in order.
    EXPECT_EQ(LeggiLavoratori("verify", a, err), 3u);
    EXPECT_EQ(a, (std::vector<std::string>{"lavoro.json", "--domain"}));
    a = {"-j4", "lavoro.json"};
    EXPECT_EQ(LeggiLavoratori("verify", a, err), 4u);
    a = {"lavoro.json"};
    // Without -j the count is LavoratoriPredefiniti(), with no message.
    EXPECT_EQ(LeggiLavoratori("verify", a, err), LavoratoriPredefiniti());
    EXPECT_EQ(err.str(), "");

    // A missing value, zero, a word and a negative count are each refused.
    for (const std::vector<std::string>& sbagliati :
         {std::vector<std::string>{"lavoro.json", "-j"}, {"-j", "0", "lavoro.json"}, {"-j", "due", "lavoro.json"},
          {"-j-1", "lavoro.json"}}) {
        std::ostringstream e;
        std::vector<std::string> b = sbagliati;
        EXPECT_FALSE(LeggiLavoratori("design", b, e).has_value());
        // rfind at position 0 tests that the message starts with the command's prefix.
        EXPECT_EQ(e.str().rfind("sondrel-cli design: ", 0), 0u) << e.str();
    }
    // Through the command, a bad count is a usage error that prints nothing on standard output.
    const Uscita u = esegui({"verify", sondrel::cli::prova::kEsempio, "-j", "x"});
    EXPECT_EQ(u.stato, kEsitoUso);
    EXPECT_EQ(u.out, "");
}
