/*
 * Connects the job file reader and writer to the program's StatoLavoro. Opening reads into a
 * separate LavoroLetto and installs it only afterwards. Saving gathers each position's kind, W.lim
 * and combinations into VoceLavoro entries and marks the job saved only once the writer has
 * returned.
 */
#include "job/lavoro_stato.hpp"

#include <memory>

#include "kalvora10/kalvora10.hpp"

namespace sondrel
{

LavoroLetto LeggiFileLavoro(const std::filesystem::path& file)
{
    LavoroLetto letto;
    letto.file = file;
    // A fresh manager, so a refused file, which throws out of ApriLavoro, leaves the program's job
    // untouched.
    letto.gestore = std::make_shared<kalvora10::clsGenSondrel>();
    std::vector<VoceLavoro> voci;
    ApriLavoro(file, *letto.gestore, voci);
    // Positions count from 1, so each vector has one extra entry and voci[k] lands at k + 1. Three
    // sections fill entries 1 to 3.
    letto.forme.assign(voci.size() + 1, 0);
    letto.limiti.assign(voci.size() + 1, kWlimPredefinito);
    letto.combinazioni.assign(voci.size() + 1, CombinazioniSezione{});
    for (std::size_t k = 0; k < voci.size(); ++k) {
        letto.forme[k + 1] = voci[k].tipo;
        letto.limiti[k + 1] = voci[k].Wlim;
        letto.combinazioni[k + 1] = std::move(voci[k].combinazioni);
    }
    return letto;
}

void InstallaLavoro(StatoLavoro& lavoro, LavoroLetto letto)
{
    lavoro.Sostituisci(std::move(letto.gestore), std::move(letto.forme), std::move(letto.limiti),
                        std::move(letto.combinazioni));
    lavoro.File = std::move(letto.file);
    lavoro.SegnaSalvato();
}

void ApriLavoro(const std::filesystem::path& file, StatoLavoro& lavoro)
{
    InstallaLavoro(lavoro, LeggiFileLavoro(file));
}

std::vector<VoceLavoro> VociLavoro(const StatoLavoro& lavoro)
{
    std::vector<VoceLavoro> voci;
    const int n = lavoro.NumeroSezioni();
    voci.reserve(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p)
        voci.push_back({lavoro.DelTipo(p, kSezioneT) ? kSezioneT : kSezioneRettangolare, lavoro.Wlim(p),
                        lavoro.Combinazioni(p)});
    return voci;
}

void SalvaLavoro(const std::filesystem::path& file, StatoLavoro& lavoro)
{
    SalvaLavoro(file, lavoro.Gestore(), VociLavoro(lavoro));
    lavoro.File = file;
    lavoro.SegnaSalvato();
}

} // namespace sondrel
