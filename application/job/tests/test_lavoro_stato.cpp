/*
 * Tests that a StatoLavoro opened from a job file and saved again gives the file back byte for
 * byte. The tests also check that it keeps each section's kind, W.lim and combinations, marks
 * unsaved changes, and stays as it was when an open or a save fails. Job texts are built in memory
 * by lavoroDiTre and lavoroConCombinazioni through the library's section generator and
 * TestoLavoro, written into a temporary folder, and read back with leggiFile for byte comparisons.
 * ApriLavoro and SalvaLavoro are the file paths exercised. After each step the tests read the
 * state through NumeroSezioni, Wlim, Combinazioni, File and Modificato.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "job/lavoro_stato.hpp"
#include "kalvora10/kalvora10.hpp"
#include "prova/cartella_provvisoria.hpp"
#include "prova/sezione_lavoro.hpp"

using namespace sondrel;
namespace fs = std::filesystem;

namespace
{

// Reads the whole file in binary mode, so line endings reach the comparison unchanged.
std::string leggiFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Binary mode writes the text exactly as given; the temporary stream is flushed and closed at the
// end of the statement.
void scriviFile(const fs::path& p, const std::string& testo)
{
    std::ofstream(p, std::ios::binary) << testo;
}

// Three sections, both kinds, each with its own W.lim, as the writer lays a job out.
std::string lavoroDiTre()
{
    kalvora10::clsGenSondrel g;
    prova::RettangoloLavoro(g, {.descrizione = "Trave 1"});
    g.CreaSezT("Trave", "Trave T", 800, 300, 500, 150, 30, 30, 120, 0, 0, 0, 60, 2, 16, 16);
    prova::CompletaSezioneLavoro(g);
    prova::RettangoloLavoro(
        g, {.tipo = "Pilastro", .descrizione = "Pilastro 2", .B = 400, .H = 400, .Ned = 800});
    // The entries pair with the sections in order: rectangle 0.3, T 0.2, pillar rectangle 0.4,
    // which the first test reads back as Wlim(1), Wlim(2) and Wlim(3).
    return TestoLavoro(g, {{kSezioneRettangolare, 0.3}, {kSezioneT, 0.2}, {kSezioneRettangolare, 0.4}});
}

// Two sections, the second with two combinations and its own serviceability settings.
std::string lavoroConCombinazioni()
{
    kalvora10::clsGenSondrel g;
    prova::RettangoloLavoro(g, {.descrizione = "Trave 1"});
    prova::RettangoloLavoro(g, {.descrizione = "Trave 2", .Ned = 100});
    CombinazioniSezione c;
    c.combinazioni = {{"vento", TipoCombinazione::SLU, 200, 150, 40, 0, 0},
                      {"Comb. 3", TipoCombinazione::SLEQuasiPermanente, 0, 60, 0, 0, 0}};
    c.ambiente = Ambiente::Aggressive;
    c.n = 10;
    c.WlimQuasiPermanente = 0.15;
    // Only the second section gets c; the first keeps a default CombinazioniSezione, which the
    // second test expects back.
    return TestoLavoro(g, {{kSezioneRettangolare, 0.3}, {kSezioneRettangolare, 0.2, c}});
}

// Gives each test its own temporary folder with this prefix; paths inside it are joined with `/`.
struct Cartella : prova::CartellaProvvisoria {
    Cartella() : prova::CartellaProvvisoria("sondrel_lavoro_stato") {}
};

} // namespace

TEST(LavoroStato, open_then_save_gives_the_same_bytes_and_keeps_kinds_and_limits)
{
    Cartella dir;
    const fs::path origine = (dir / "tre.sondrel.json");
    const fs::path copia = (dir / "copia.sondrel.json");
    scriviFile(origine, lavoroDiTre());

    StatoLavoro lavoro;
    lavoro.CreaSezioneEsempio(kSezioneT); // replaced whole by the file
    int avvisi = 0;
    // Counts the change notifications, so the test can see that opening notifies at least once
    // even though the opened job ends up not modified.
    lavoro.AllaModifica = [&] { ++avvisi; };
    ApriLavoro(origine, lavoro);
    EXPECT_GT(avvisi, 0);
    EXPECT_EQ(lavoro.NumeroSezioni(), 3);
    // Four entries for three sections: the expectation places a 0 before the kinds 1, 2, 1, so
    // FormaSez is read from index 1, like Wlim.
    EXPECT_EQ(lavoro.FormaSez, (std::vector<std::int32_t>{0, 1, 2, 1}));
    EXPECT_EQ(lavoro.Wlim(1), 0.3);
    EXPECT_EQ(lavoro.Wlim(2), 0.2);
    EXPECT_EQ(lavoro.Wlim(3), 0.4);
    // Item(2) is the T section that CreaSezT named "Trave T", so Item also counts from 1.
    EXPECT_EQ(lavoro.Gestore().Sezioni()->Item(2)->DescrSezione(), "Trave T");
    // Opening leaves neither current-section pointer set.
    EXPECT_FALSE(lavoro.SezRettCorrente || lavoro.SezTCorrente);
    EXPECT_EQ(lavoro.File, origine);
    EXPECT_FALSE(lavoro.Modificato());

    SalvaLavoro(copia, lavoro);
    // Equal bytes show that the save writes the job in the same form the open read it.
    EXPECT_EQ(leggiFile(copia), leggiFile(origine));
    // A save moves File to the path written.
    EXPECT_EQ(lavoro.File, copia);
}

TEST(LavoroStato, open_then_save_keeps_every_section_s_combinations)
{
    Cartella dir;
    const fs::path origine = (dir / "comb.sondrel.json");
    const fs::path copia = (dir / "copia.sondrel.json");
    scriviFile(origine, lavoroConCombinazioni());

    StatoLavoro lavoro;
    ApriLavoro(origine, lavoro);
    // The first section had no combinations in the file, so it reads back equal to a default
    // value.
    EXPECT_EQ(lavoro.Combinazioni(1), CombinazioniSezione{});
    const CombinazioniSezione c = lavoro.Combinazioni(2);
    ASSERT_EQ(c.combinazioni.size(), 2u);
    EXPECT_EQ(c.combinazioni[0].nome, "vento");
    EXPECT_EQ(c.ambiente, Ambiente::Aggressive);
    EXPECT_EQ(c.WlimQuasiPermanente, 0.15);

    // A section added after opening has none; the others keep theirs.
    lavoro.CreaSezioneEsempio(kSezioneRettangolare);
    EXPECT_EQ(lavoro.Combinazioni(3), CombinazioniSezione{});
    SalvaLavoro(copia, lavoro);
    // Reopening the copy replaces the whole state, so comparing section 2 with c shows the save
    // carried it through.
    ApriLavoro(copia, lavoro);
    EXPECT_EQ(lavoro.Combinazioni(2), c);

    // Registration replaces them; a save writes what was registered; a save then an open of
    // the unchanged job gives the same bytes.
    scriviFile(origine, lavoroConCombinazioni());
    // Starts again from an unchanged job, so the byte comparison below sees no edits.
    ApriLavoro(origine, lavoro);
    SalvaLavoro(copia, lavoro);
    EXPECT_EQ(leggiFile(copia), leggiFile(origine));
    CombinazioniSezione nuove = lavoro.Combinazioni(2);
    nuove.combinazioni.pop_back();
    // Registering section 2 with these combinations drops "Comb. 3" and leaves only "vento".
    lavoro.Registrata(2, 0.2, nuove);
    EXPECT_TRUE(lavoro.Modificato());
    SalvaLavoro(copia, lavoro);
    ApriLavoro(copia, lavoro);
    EXPECT_EQ(lavoro.Combinazioni(2), nuove);
    // 0.2 was already section 2's value in the file; the check shows the registered W.lim is
    // written and read back.
    EXPECT_EQ(lavoro.Wlim(2), 0.2);
}

TEST(LavoroStato, changes_mark_the_job_until_it_is_saved)
{
    // The folder is needed only for the save.
    Cartella dir;
    StatoLavoro lavoro;
    EXPECT_FALSE(lavoro.Modificato());
    lavoro.CreaSezioneEsempio(kSezioneRettangolare);
    EXPECT_TRUE(lavoro.Modificato()) << "an added section";

    // A save clears the mark even for a job that was never opened from a file.
    SalvaLavoro((dir / "a.sondrel.json"), lavoro);
    EXPECT_FALSE(lavoro.Modificato());
    lavoro.Registrata(1, 0.25);
    EXPECT_TRUE(lavoro.Modificato()) << "a registration";
    EXPECT_EQ(lavoro.Wlim(1), 0.25);
    // VociLavoro gives each section's kind and W.lim in order; here one rectangle with the
    // registered 0.25.
    EXPECT_EQ(VociLavoro(lavoro), (std::vector<VoceLavoro>{{kSezioneRettangolare, 0.25}}));

    // These set and clear the mark directly, with no file involved.
    lavoro.SegnaSalvato();
    lavoro.SegnaModifica();
    EXPECT_TRUE(lavoro.Modificato()) << "a design run";

    // Svuota clears the mark and the path and puts W.lim back to kWlimPredefinito.
    lavoro.Svuota();
    EXPECT_FALSE(lavoro.Modificato());
    EXPECT_TRUE(lavoro.File.empty());
    EXPECT_EQ(lavoro.Wlim(1), kWlimPredefinito);
}

TEST(LavoroStato, a_refused_file_or_a_failed_save_changes_nothing)
{
    Cartella dir;
    const fs::path buono = (dir / "buono.sondrel.json");
    scriviFile(buono, lavoroDiTre());
    StatoLavoro lavoro;
    ApriLavoro(buono, lavoro);
    // The state before the failures is a registered W.lim, a current T section and the shared
    // manager; the end of the test checks that all three are unchanged.
    lavoro.Registrata(2, 0.3);
    lavoro.RendiCorrente(kSezioneT, 2);
    const auto gestore = lavoro.GestoreCondiviso();

    // A refused second section: the message names file, position and key.
    std::string testo = lavoroDiTre();
    // The only "SpessoreT" key belongs to the T section, the second; 11 is the length of
    // "\"SpessoreT\"" with its quotes.
    const auto chiave = testo.find("\"SpessoreT\"");
    ASSERT_NE(chiave, std::string::npos);
    testo.replace(chiave, 11, "\"Spessore\"");
    const fs::path rifiutato = (dir / "rifiutato.sondrel.json");
    scriviFile(rifiutato, testo);
    try {
        // ApriLavoro must throw ErroreLavoro here; reaching FAIL means the edited file was
        // accepted.
        ApriLavoro(rifiutato, lavoro);
        FAIL() << "file accepted";
    } catch (const ErroreLavoro& e) {
        const std::string msg = e.what();
        EXPECT_NE(msg.find(rifiutato.string()), std::string::npos) << msg;
        EXPECT_NE(msg.find("sezione 2"), std::string::npos) << msg;
        EXPECT_NE(msg.find("\"Spessore\""), std::string::npos) << msg;
    }

    // A save into a folder that does not exist.
    EXPECT_THROW(SalvaLavoro((dir / "manca") / "x.sondrel.json", lavoro), ErroreLavoro);

    // A failed open keeps the very same manager object, not only equal content.
    EXPECT_EQ(lavoro.GestoreCondiviso(), gestore);
    EXPECT_EQ(lavoro.NumeroSezioni(), 3);
    // The current T pointer still points at item 2 of the kept manager.
    EXPECT_EQ(lavoro.SezTCorrente.get(), lavoro.Gestore().Sezioni()->Item(2).get());
    EXPECT_EQ(lavoro.Wlim(2), 0.3);
    EXPECT_EQ(lavoro.File, buono);
    // The mark left by the registration survives both failures.
    EXPECT_TRUE(lavoro.Modificato());
    // The original file is untouched.
    EXPECT_EQ(leggiFile(buono), lavoroDiTre());
}
