#pragma once
// Kalvora10: the bar notation ("3f16+2f14": count, letter f, diameter in mm, groups joined by "+")
// and the bar table used by the reinforcement design.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvora10 {

// Largest diameter among the groups of a bar string, mm; 0 for a malformed string.
double FmaxStringa(const std::string& strAs);
// Smallest diameter among the groups of a bar string, mm; 0 for a malformed string.
double FminStringa(const std::string& strAs);
// Total area of a bar string, mm²: the sum of the group areas each rounded to a whole mm²;
// 0 for a malformed string.
double AsStringa(const std::string& strAs);

// One row of the bar table.
struct RigaFerri {
    std::int16_t lstNferri = 0; // number of bars
    std::int16_t lstDiam = 0;   // bar diameter, mm
    double lstAs = 0;           // area n·π·(d/2)², mm²
};

// Every combination of 1 … 100 bars of one diameter from 8 to 30 mm (even), 1200 rows in
// ascending area.
class TabellaFerri {
public:
    TabellaFerri();
    std::size_t Righe() const noexcept { return m_righe.size(); }
    const RigaFerri& Riga(std::size_t k) const; // 0 ≤ k < Righe(); else Errore(IndiceFuoriIntervallo)
    double AreaArrotondata(std::size_t k) const; // area of row k rounded to a whole mm² (half away from 0)

private:
    std::vector<RigaFerri> m_righe;
};

} // namespace kalvora10
