/*
 * Supplies the fixed report styles and two destinations: one concatenates text and drops styles,
 * the other records styled pieces so they can be replayed into another destination later.
 */
#include "reports/scrittore.hpp"

namespace sondrel
{

Stile StileTitolo()
{
    return {"Times New Roman", 12, true, Colore::Predefinito};
}
Stile StileGruppo()
{
    return {"Courier New", 8, true, Colore::Predefinito};
}
Stile StileCorpo()
{
    return {"Courier New", 8, false, Colore::Predefinito};
}
Stile StileIntestazione()
{
    return {"Courier New", 8, true, Colore::Nero};
}
Stile StileValori()
{
    return {"Courier New", 8, false, Colore::Blu};
}
Stile StileEtichetta()
{
    return {"Courier New", 8, false, Colore::Nero};
}

void ScrittoreTesto::Scrivi(const std::string& testo, const Stile& /*stile*/)
{
    m_testo += testo;
}

void ScrittoreTesto::MargineDestro(int twips)
{
    m_margine = twips;
}

void ScrittoreTesto::Svuota()
{
    m_testo.clear();
}

void ScrittoreRegistrato::Scrivi(const std::string& testo, const Stile& stile)
{
    // Empty pieces are not recorded, so a replay never writes them.
    if (!testo.empty())
        m_pezzi.push_back({testo, stile});
}

void ScrittoreRegistrato::MargineDestro(int twips)
{
    // Only a wider margin replaces the stored one, so the widest request survives until Svuota
    // resets it to 0.
    if (twips > m_margine)
        m_margine = twips;
}

void ScrittoreRegistrato::Svuota()
{
    m_pezzi.clear();
    m_margine = 0;
}

std::string ScrittoreRegistrato::Testo() const
{
    std::string t;
    for (const Pezzo& p : m_pezzi)
        t += p.testo;
    return t;
}

void ScrittoreRegistrato::Riproduci(ScrittoreReport& area) const
{
    // With no margin recorded, the destination's own margin is left untouched.
    if (m_margine > 0)
        area.MargineDestro(m_margine);
    for (const Pezzo& p : m_pezzi)
        area.Scrivi(p.testo, p.stile);
}

} // namespace sondrel
