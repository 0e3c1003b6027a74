#pragma once
// Kalvora10: the bar notation ("3f16+2f14": count, letter f, diameter in mm, groups joined by "+")
// and the bar table used by the reinforcement design.
//
// Spaces anywhere are ignored; an upper-case "F" and the diameter signs "φ", "Ø" and "ø" (UTF-8),
// which a user may type for the letter the bar fields show as the sign, are read as "f".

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

// Diameters that a bar string may name, mm.
inline constexpr int DiametroStringaMinimo = 6;
inline constexpr int DiametroStringaMassimo = 40;

// True when the string is one or more groups "n f d" joined by "+", each with a whole count
// n from 1 to 32767 and a whole diameter d from DiametroStringaMinimo to DiametroStringaMassimo:
// a string the readers above read in full. An empty string is not a bar string.
bool StringaFerriValida(const std::string& strAs);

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
