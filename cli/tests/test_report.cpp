#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "banco_cli.hpp"

using namespace sondrel::cli;
using namespace sondrel::cli::prova;

namespace
{

const char* kRett = R"({"kind": "rettangolare", "DescrSezione": "R", "Base": 300, "Altezza": 500,
    "Copriferro_Inf": 40, "Copriferro_Sup": 40, "stringaAs_inf": "3f16", "As_inf": 603,
    "stringaAs_sup": "3f16", "As_sup": 603, "Med_y": 90, "Taglio_z": 80})";
const char* kT = R"({"kind": "T", "DescrSezione": "T", "Base": 800, "BaseInf": 300, "SpessoreT": 150,
    "Altezza": 600, "Copriferro_Inf": 40, "Copriferro_Sup": 40, "stringaAs_inf": "6f16", "As_inf": 1206,
    "stringaAs_sup": "2f14", "As_sup": 308, "Med_y": 150, "Taglio_z": 60, "Wlim": 0.3})";

// The section with the keys given set to their values (each key once).
std::string conDato(const char* sezione, const char* chiavi)
{
    nlohmann::json j = nlohmann::json::parse(sezione);
    j.merge_patch(nlohmann::json::parse(std::string("{") + chiavi + "}"));
    return j.dump();
}

std::size_t conta(const std::string& testo, const std::string& parte)
{
    std::size_t n = 0;
    for (auto p = testo.find(parte); p != std::string::npos; p = testo.find(parte, p + 1))
        ++n;
    return n;
}

} // namespace

TEST(Report, example_job_table_is_the_default)
{
    const Uscita u = esegui({"report", kEsempio});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    EXPECT_EQ(u.out, esegui({"report", kEsempio, "--table"}).out);
    EXPECT_NE(u.out.find("      |      1 |    300 |    500 |Trave 1 - campata    |603,19 (3ø16)           |"),
              std::string::npos)
        << u.out;
    EXPECT_NE(u.out.find("|   0,00 |  90,00 |  80,00 |  101,88 | 0,883 < 1 |   8 / 250  |    65,14 | 1,228 > 1 | "
                         "Non Verif.|\n"),
              std::string::npos)
        << u.out;
    EXPECT_NE(u.out.find("Wd =  0,537 >  W.lim.   Non Verifica  |\n"), std::string::npos) << u.out;
}

TEST(Report, extended_report_of_every_section_in_job_order)
{
    FileLavoro f(std::string(kT) + "," + kRett);
    const Uscita u = esegui({"report", f.percorso(), "--extended"});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    EXPECT_EQ(conta(u.out, " DATI SEZIONE\n"), 2u);
    EXPECT_LT(u.out.find("Trave: \"T\""), u.out.find("Trave: \"R\""));
    // Each section with its own W.lim, as the editor's field shows it.
    EXPECT_NE(u.out.find("W.lim.= 0,3 mm."), std::string::npos);
    EXPECT_NE(u.out.find("W.lim.= 0,4 mm."), std::string::npos);
    EXPECT_NE(u.out.find(" VERIFICA S.L.U. di FLESSIONE SEMPLICE \n"), std::string::npos);
    // One empty line after each report.
    EXPECT_EQ(u.out.substr(u.out.size() - 2), "\n\n");
}

TEST(Report, table_groups_sections_by_kind_with_their_job_positions)
{
    FileLavoro f(std::string(kT) + "," + kRett + "," + kT);
    const Uscita u = esegui({"report", f.percorso()});
    ASSERT_EQ(u.stato, kEsitoOk) << u.err;
    const auto rett = u.out.find("      |      2 |");
    const auto t1 = u.out.find("      |      1 |");
    const auto t3 = u.out.find("      |      3 |");
    ASSERT_NE(rett, std::string::npos) << u.out;
    ASSERT_NE(t1, std::string::npos);
    ASSERT_NE(t3, std::string::npos);
    EXPECT_LT(rett, t1);
    EXPECT_LT(t1, t3);
}

TEST(Report, a_section_that_cannot_be_verified_stops_its_kinds_table)
{
    // The second rectangular section is a column whose steel has a design strength of 0 (a given
    // fyd, which the field checks take as it is): its code minimum divides by 0.
    std::string guasto = kRett;
    guasto.insert(guasto.size() - 1, R"(, "TipoSezione": "Pilastro", "fyd": 0)");
    FileLavoro f(std::string(kRett) + "," + guasto + "," + kT);
    const Uscita u = esegui({"report", f.percorso()});
    EXPECT_EQ(u.stato, kEsitoCalcolo);
    EXPECT_NE(u.out.find("Impossibile Procedere, Errore nella Verifica della Sezione N. 2\n\n"), std::string::npos)
        << u.out;
    // The T table still follows.
    EXPECT_NE(u.out.find("      |      3 |"), std::string::npos) << u.out;
    EXPECT_NE(u.err.find("Errore nella Verifica della Sezione N. 2\n"), std::string::npos) << u.err;
}

// Data that the editor's field checks refuse are never verified: the table stops with the data
// stop line and the check's message, the extended report gives that in place of the section's
// report, and verify writes null blocks with the message under "dati".
TEST(Report, data_refused_by_the_field_checks_stop_every_output)
{
    const struct {
        const char* nome;
        std::string sezione;
        const char* messaggio;
    } casi[] = {
        {"stirrup spacing 0", std::string(kRett).insert(std::string(kRett).size() - 1, R"(, "passoStaffe": 0)"),
         "Inserire Passo Staffe con formato numerico corretto"},
        {"Mz without side bars", std::string(kRett).insert(std::string(kRett).size() - 1, R"(, "Med_z": 20)"),
         "Inserire Area Armatura inferiore (Piano y)."},
        {"T without bars", R"({"kind": "T", "Base": 800, "BaseInf": 300, "SpessoreT": 150, "Altezza": 600,
            "Copriferro_Inf": 40, "Copriferro_Sup": 40, "Med_y": 150})",
         "Inserire Area Armatura inferiore."},
        // Data of no real member.
        {"negative stirrup spacing", conDato(kRett, R"("passoStaffe": -100)"), "Inserire Passo Staffe > 0."},
        {"stirrups without legs", conDato(kRett, R"("nBracciaStaffe": -2)"), "Inserire N°Braccia Staffe >= 1."},
        {"covers filling the height", conDato(kRett, R"("Copriferro_Sup": 250, "Copriferro_Inf": 250, "Base": 600)"),
         "Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione."},
        {"effective depth above the height", conDato(kRett, R"("H_Utile": 1000000)"),
         "Inserire Altezza Utile <= Altezza Sezione."},
        {"T web wider than the flange", conDato(kT, R"("BaseInf": 900)"),
         "Inserire Base Inferiore Sezione <= Base Sezione."},
        {"T flange as thick as the section", conDato(kT, R"("SpessoreT": 600)"),
         "Inserire Spessore Ala Sezione < Altezza Sezione."},
        {"width 1e300", conDato(kRett, R"("Base": 1e300)"), "Inserire Base Sezione <= 100000 mm."},
        {"steel of no strength", conDato(kRett, R"("fyk": 0)"), "Inserire fyk > 0."},
        {"concrete of no strength", conDato(kRett, R"("Rck": 0)"), "Inserire Rck > 0."},
        {"W.lim 0", conDato(kRett, R"("Wlim": 0)"), "Inserire W.lim. = mm.\nmaggiore di Zero."},
        {"diameter with a decimal comma", conDato(kRett, R"("stringaAs_inf": "3f16,5")"),
         "Inserire Armatura inferiore nel formato nφd+nφd (es. 3φ16+2φ14), n >= 1, d da 6 a 40 mm."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const bool T = nlohmann::json::parse(c.sezione)["kind"] == "T";
        // The refused section stands second in its kind's table.
        FileLavoro f(std::string(T ? kT : kRett) + "," + c.sezione);
        const std::string stop = std::string("Impossibile Procedere, Errore nel Controllo dati della Sezione N. 2\n\n") +
                                 c.messaggio + "\n";

        const Uscita tabella = esegui({"report", f.percorso(), "--table"});
        EXPECT_EQ(tabella.stato, kEsitoCalcolo);
        EXPECT_NE(tabella.out.find(stop), std::string::npos) << tabella.out;
        EXPECT_EQ(conta(tabella.out, "|      2 |"), 0u) << tabella.out;

        const Uscita estesa = esegui({"report", f.percorso(), "--extended"});
        EXPECT_EQ(estesa.stato, kEsitoCalcolo);
        EXPECT_NE(estesa.out.find(stop), std::string::npos) << estesa.out;

        const Uscita verifica = esegui({"verify", f.percorso()});
        EXPECT_EQ(verifica.stato, kEsitoCalcolo);
        const auto s = nlohmann::json::parse(verifica.out)["sections"][1];
        EXPECT_EQ(s["errors"]["dati"], c.messaggio);
        for (const char* blocco : {"Y", "Z", "shear", "rules", "crack", "verdicts"})
            EXPECT_TRUE(s[blocco].is_null()) << blocco;
        EXPECT_TRUE(nlohmann::json::parse(verifica.out)["sections"][0]["errors"].empty());
    }
}

TEST(Report, a_stopped_table_ends_its_line_before_the_next_kinds_table)
{
    // A steel whose ultimate strain equals its yield strain: the domain divides by zero.
    std::string guasto = kRett;
    guasto.insert(guasto.size() - 1, R"(, "eps_yd": 0.01, "eps_ud": 0.01)");
    FileLavoro f(guasto + "," + kT);
    const Uscita u = esegui({"report", f.percorso()});
    EXPECT_EQ(u.stato, kEsitoCalcolo);
    const std::string linea = "      " + std::string(98, '-') + "\n";
    // The failure text stands on its own line, and the T table starts on a line of its own.
    EXPECT_NE(u.out.find("Impossibile Procedere, Errore nella Verifica della Sezione N. 1\n\n"
                         "Errore nel calcolo dei Valori di Nrd , Mrd\nDivisione per zero\n" +
                         linea),
              std::string::npos)
        << u.out;
    EXPECT_NE(u.out.find("      |      2 |"), std::string::npos) << u.out;
    ASSERT_FALSE(u.out.empty());
    EXPECT_EQ(u.out.back(), '\n');
}

TEST(Report, usage_errors)
{
    const std::vector<std::vector<std::string>> casi = {
        {"report"},
        {"report", kEsempio, "--extended", "--table"},
        {"report", kEsempio, "--domain"},
        {"report", kEsempio, kEsempio},
        {"report", "/non/esiste.sondrel.json"},
    };
    for (const auto& c : casi) {
        const Uscita u = esegui(c);
        EXPECT_EQ(u.stato, kEsitoUso) << c.size();
        EXPECT_EQ(u.out, "");
        EXPECT_FALSE(u.err.empty());
    }
}

namespace
{

// What a program prints for `comando` (pdftotext, pdfinfo).
std::string uscitaDi(const std::string& comando)
{
    std::string testo;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
            testo.append(buffer, n);
        pclose(p);
    }
    return testo;
}

// The words of a text, one blank between them: the PDF's layout spaces differ from the text's.
std::string parole(const std::string& testo)
{
    std::istringstream in(testo);
    std::string parola, tutte;
    while (in >> parola)
        tutte += parola + ' ';
    return tutte;
}

} // namespace

// The PDF holds every line of the text output, a header naming the program, the job file and
// the day, and the page numbers; the wide table goes landscape.
TEST(Report, pdf_holds_the_report_lines_with_header_and_page_numbers)
{
    sondrel::prova::CartellaProvvisoria cartella("sondrel_pdf");
    std::string largo = kRett;
    largo.insert(largo.size() - 1, R"(, "Med_z": 20, "stringaAs_infY": "2f16", "As_infY": 402)");
    const std::string lavoro = cartella.lavoro(std::string(kRett) + "," + kT + "," + largo, "pdf.sondrel.json");
    for (const std::string scelta : {"--extended", "--table"}) {
        SCOPED_TRACE(scelta);
        const std::string pdf = cartella.percorso("uscita.pdf");
        const Uscita u = esegui({"report", lavoro, scelta, "--pdf", pdf});
        ASSERT_EQ(u.stato, kEsitoOk) << u.err;
        EXPECT_TRUE(u.out.empty()) << u.out;
        const std::string testoPdf = parole(uscitaDi("pdftotext -layout '" + pdf + "' -"));
        ASSERT_FALSE(testoPdf.empty());
        EXPECT_NE(testoPdf.find("Sondrel – pdf.sondrel.json – "), std::string::npos) << testoPdf;
        EXPECT_NE(testoPdf.find("Pagina 1 di "), std::string::npos);

        const Uscita testo = esegui({"report", lavoro, scelta});
        std::istringstream righe(testo.out);
        for (std::string riga; std::getline(righe, riga);) {
            if (!parole(riga).empty()) {
                EXPECT_NE(testoPdf.find(parole(riga)), std::string::npos) << riga;
            }
        }
        const bool orizzontale = uscitaDi("pdfinfo '" + pdf + "'").find("842 x 595") != std::string::npos;
        EXPECT_EQ(orizzontale, scelta == "--table");
    }
    // A PDF that cannot be written: status 1 and the reason; standard output stays empty.
    const Uscita u = esegui({"report", lavoro, "--pdf", cartella.percorso("manca/uscita.pdf")});
    EXPECT_EQ(u.stato, kEsitoCalcolo);
    EXPECT_NE(u.err.find("impossibile scrivere"), std::string::npos) << u.err;
}
