/*
 * Keeps the sections in a vector addressed by 1-based positions: Item and Remove map position p to
 * element p−1 and reject any position outside 1 … Count() with Errore(IndiceFuoriIntervallo).
 */
#include "kalvora10/Collezione.hpp"

#include "kalvora10/errore.hpp"

namespace kalvora10 {

std::shared_ptr<clsSezione> Collezione::Item(int posizione) const
{
    if (posizione < 1 || posizione > Count())
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    return m_voci[static_cast<std::size_t>(posizione - 1)];
}

// Appends at the end, so the new section takes position Count(); a duplicate pointer is stored
// again.
void Collezione::Add(std::shared_ptr<clsSezione> sezione) { m_voci.push_back(std::move(sezione)); }

void Collezione::Remove(int posizione)
{
    if (posizione < 1 || posizione > Count())
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    // Every later section moves down one position, so a stored position past this one now names
    // the next section.
    m_voci.erase(m_voci.begin() + (posizione - 1));
}

} // namespace kalvora10
