// The job loader on any text: no crash, no hang, no sanitizer report; a refused text changes
// nothing in the manager it was read into; a loaded text saves (every number finite), and the
// saved text reloads and saves to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comune.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    using sondrel::fuzz::verifica;
    using sondrel::fuzz::violato;
    const std::string_view testo(reinterpret_cast<const char*>(dati), n);

    kalvora10::clsGenSondrel gestore;
    gestore.CreaSezRett("Trave", "vecchia", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    const auto listaPrima = gestore.Sezioni();
    const auto sezionePrima = listaPrima->Item(1);
    std::vector<sondrel::VoceLavoro> voci{{sondrel::kSezioneRettangolare, 0.3}};
    try {
        sondrel::LeggiLavoro(testo, "fuzz.sondrel.json", gestore, voci);
    } catch (const sondrel::ErroreLavoro&) {
        verifica(gestore.Sezioni() == listaPrima && listaPrima->Count() == 1 &&
                     listaPrima->Item(1) == sezionePrima && gestore.SezioneCorrente() == 1 &&
                     voci == std::vector<sondrel::VoceLavoro>{{sondrel::kSezioneRettangolare, 0.3}},
                 "un file rifiutato non cambia nulla", testo);
        return 0;
    }

    std::string salvato;
    try {
        salvato = sondrel::TestoLavoro(gestore, voci);
    } catch (const sondrel::ErroreLavoro& e) {
        violato("un file caricato si salva", e.what());
    }
    kalvora10::clsGenSondrel riletto;
    std::vector<sondrel::VoceLavoro> vociRilette;
    try {
        sondrel::LeggiLavoro(salvato, "salvato.sondrel.json", riletto, vociRilette);
    } catch (const sondrel::ErroreLavoro& e) {
        violato("un file salvato si rilegge", std::string(e.what()) + "\n" + salvato);
    }
    verifica(vociRilette == voci, "le voci tornano uguali", salvato);
    verifica(sondrel::TestoLavoro(riletto, vociRilette) == salvato, "salva, rileggi, salva: stesso testo",
             salvato);
    return 0;
}
