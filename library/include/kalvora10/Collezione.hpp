#pragma once
// Kalvora10: the ordered list of sections, 1-based.

#include <memory>
#include <vector>

#include "kalvora10/clsSezione.hpp"

namespace kalvora10 {

class Collezione {
public:
    // Number of sections.
    int Count() const noexcept { return static_cast<int>(m_voci.size()); }
    // Section at position 1 … Count; any other position: Errore(IndiceFuoriIntervallo).
    std::shared_ptr<clsSezione> Item(int posizione) const;
    // Appends a section at the end.
    void Add(std::shared_ptr<clsSezione> sezione);
    // Removes the section at position 1 … Count; any other position: Errore(IndiceFuoriIntervallo).
    void Remove(int posizione);

private:
    std::vector<std::shared_ptr<clsSezione>> m_voci;
};

} // namespace kalvora10
