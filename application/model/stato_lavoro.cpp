/*
 * Holds the working state behind the windows: a shared section manager, the current rectangular
 * and T sections, a shape table `FormaSez`, the W.lim values and load combinations per position,
 * the file name and a modified flag. Positions start at 1; entry 0 of each per-position vector is
 * unused, and a lookup outside a vector returns a default. Marking or clearing the modified flag,
 * emptying and replacing all call `AllaModifica` through `avvisa`. `Sostituisci` first empties
 * everything through `Svuota` and then adopts the given manager and tables.
 */
#include "model/stato_lavoro.hpp"

#include <algorithm>
#include <limits>

#include "model/materiali.hpp"

namespace sondrel
{

namespace
{

// Runs one step of a procedure whose steps ignore their errors: a failing step is skipped.
template <class Passo> void ignoraErrori(Passo&& passo) noexcept
{
    // Catches everything, not only standard exceptions, so nothing leaves the noexcept wrapper.
    try {
        passo();
    } catch (...) {
    }
}

} // namespace

StatoLavoro::StatoLavoro() : m_gestore(std::make_shared<kalvora10::clsGenSondrel>()) {}

std::shared_ptr<kalvora10::clsSezione> StatoLavoro::SezioneCorrente(std::int32_t tipo) const
{
    if (tipo == kSezioneRettangolare)
        return SezRettCorrente;
    if (tipo == kSezioneT)
        return SezTCorrente;
    return nullptr;
}

void StatoLavoro::RendiCorrente(std::int32_t tipo, std::int16_t p)
{
    // A failed cast leaves that current pointer null, while the manager's current section is still
    // set to p.
    const auto voce = m_gestore->Sezioni()->Item(p);
    if (tipo == kSezioneT)
        SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(voce);
    else
        SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(voce);
    m_gestore->SezioneCorrente(p);
}

void StatoLavoro::Rilascia(std::int32_t tipo)
{
    if (tipo == kSezioneT)
        SezTCorrente.reset();
    else if (tipo == kSezioneRettangolare)
        SezRettCorrente.reset();
}

std::int16_t StatoLavoro::NumeroSezioni() const
{
    if (!m_gestore->Sezioni())
        return 0;
    // Clamps the count before the cast so a long list cannot wrap to a negative number.
    return static_cast<std::int16_t>(
        std::min(m_gestore->Sezioni()->Count(), int{std::numeric_limits<std::int16_t>::max()}));
}

std::int16_t StatoLavoro::Posizione(const kalvora10::clsSezione* sezione) const
{
    // 0 means none, since positions start at 1.
    if (!sezione || !m_gestore->Sezioni())
        return 0;
    const auto& sezioni = *m_gestore->Sezioni();
    const int n = NumeroSezioni();
    for (int k = 1; k <= n; ++k)
        if (sezioni.Item(k).get() == sezione)
            return static_cast<std::int16_t>(k);
    return 0;
}

std::int16_t StatoLavoro::PosizioneCorrente(std::int32_t tipo) const
{
    return Posizione(SezioneCorrente(tipo).get());
}

bool StatoLavoro::DelTipo(int j, std::int32_t tipo) const
{
    // Index 0 and indices past the table never match.
    return j >= 1 && static_cast<std::size_t>(j) < FormaSez.size() && FormaSez[static_cast<std::size_t>(j)] == tipo;
}

int StatoLavoro::Cerca(int da, int passo, std::int32_t tipo) const
{
    // The search stays within both the list and the table: with 5 sections and a table of size 4,
    // the limit is 3, so a backward search from 7 starts at 3.
    const int limite = std::min(int{NumeroSezioni()}, static_cast<int>(FormaSez.size()) - 1);
    for (int j = passo < 0 ? std::min(da, limite) : std::max(da, 1); j >= 1 && j <= limite; j += passo)
        if (DelTipo(j, tipo))
            return j;
    return 0;
}

std::int16_t StatoLavoro::CreaSezioneEsempio(std::int32_t tipo)
{
    kalvora10::clsGenSondrel& gestore = *m_gestore;
    // Each step is guarded on its own, so a failing step does not stop the later ones.
    ignoraErrori([&] {
        if (tipo == kSezioneRettangolare)
            gestore.CreaSezRett("Trave", "Esempio 1", 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 16, 16);
        else if (tipo == kSezioneT)
            gestore.CreaSezT("Trave", "Esempio 1", 0, 0, 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 16, 16);
    });

    // The example materials: concrete "C25/30" and steel "B450C", every derived value from the
    // registration formulas.
    ValoriMateriali materiali;
    bool materialiPronti = false;
    ignoraErrori([&] {
        materiali = CompletaMateriali(InputMaterialiEsempio());
        materialiPronti = true;
    });

    std::int16_t n = 0;
    ignoraErrori([&] {
        // Throwing skips the rest of this step, so n stays 0: no table entry is written and the
        // state is not marked modified.
        if (gestore.Sezioni()->Count() > std::numeric_limits<std::int16_t>::max())
            throw kalvora10::Errore(kalvora10::CodiceErrore::Overflow);
        n = NumeroSezioni();
        // Grows the table to n+1 so that index n is valid; existing entries are kept and new ones
        // are 0.
        FormaSez.resize(static_cast<std::size_t>(n) + 1, 0);
    });

    ignoraErrori([&] {
        if (materialiPronti)
            AssegnaMateriali(gestore, materiali);
    });

    ignoraErrori([&] {
        if (tipo == kSezioneRettangolare)
            SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(gestore.Sezioni()->Item(n));
        else if (tipo == kSezioneT)
            SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(gestore.Sezioni()->Item(n));
    });
    // Entry 0 is never written.
    if ((tipo == kSezioneRettangolare || tipo == kSezioneT) && n >= 1 && static_cast<std::size_t>(n) < FormaSez.size())
        FormaSez[static_cast<std::size_t>(n)] = tipo;
    if (n >= 1)
        SegnaModifica();
    return n;
}

void StatoLavoro::Svuota()
{
    ignoraErrori([this] {
        const auto sezioni = m_gestore->Sezioni();
        // Removes from the end; a failing removal ends the loop, because the count would never
        // fall.
        while (sezioni && sezioni->Count() > 0) {
            try {
                sezioni->Remove(sezioni->Count());
            } catch (...) {
                break;
            }
        }
    });
    FormaSez.clear();
    SezRettCorrente.reset();
    SezTCorrente.reset();
    // A new empty manager replaces the emptied one.
    m_gestore = std::make_shared<kalvora10::clsGenSondrel>();
    m_limiti.clear();
    m_combinazioni.clear();
    File.clear();
    m_modificato = false;
    avvisa();
}

void StatoLavoro::Sostituisci(std::shared_ptr<kalvora10::clsGenSondrel> gestore, std::vector<std::int32_t> forme,
                              std::vector<double> limiti, std::vector<CombinazioniSezione> combinazioni)
{
    Svuota();
    // A null manager keeps the empty one that `Svuota` made.
    if (gestore)
        m_gestore = std::move(gestore);
    FormaSez = std::move(forme);
    m_limiti = std::move(limiti);
    m_combinazioni = std::move(combinazioni);
    // Listeners are notified twice: once inside `Svuota`, once here with the new tables.
    avvisa();
}

double StatoLavoro::Wlim(int p) const
{
    if (p >= 1 && static_cast<std::size_t>(p) < m_limiti.size())
        return m_limiti[static_cast<std::size_t>(p)];
    return kWlimPredefinito;
}

void StatoLavoro::Registrata(int p, double Wlim)
{
    if (p >= 1) {
        // Positions skipped by the growth read `kWlimPredefinito`, the same value `Wlim` returns
        // outside the vector.
        if (m_limiti.size() <= static_cast<std::size_t>(p))
            m_limiti.resize(static_cast<std::size_t>(p) + 1, kWlimPredefinito);
        m_limiti[static_cast<std::size_t>(p)] = Wlim;
    }
    SegnaModifica();
}

void StatoLavoro::Registrata(int p, double Wlim, CombinazioniSezione combinazioni)
{
    if (p >= 1) {
        if (m_combinazioni.size() <= static_cast<std::size_t>(p))
            m_combinazioni.resize(static_cast<std::size_t>(p) + 1);
        m_combinazioni[static_cast<std::size_t>(p)] = std::move(combinazioni);
    }
    // Delegates so the W.lim value and the modified flag are set too; a p below 1 stores nothing
    // but still marks the state modified.
    Registrata(p, Wlim);
}

const CombinazioniSezione& StatoLavoro::Combinazioni(int p) const
{
    // A static empty value, so the returned reference stays valid for a missing position.
    static const CombinazioniSezione nessuna;
    if (p >= 1 && static_cast<std::size_t>(p) < m_combinazioni.size())
        return m_combinazioni[static_cast<std::size_t>(p)];
    return nessuna;
}

void StatoLavoro::SegnaModifica()
{
    m_modificato = true;
    avvisa();
}

void StatoLavoro::SegnaSalvato()
{
    m_modificato = false;
    avvisa();
}

void StatoLavoro::avvisa() const
{
    if (AllaModifica)
        ignoraErrori([this] { AllaModifica(); });
}

} // namespace sondrel
