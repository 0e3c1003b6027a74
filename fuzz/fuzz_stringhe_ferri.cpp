// The bar-string readers ("3f16+2f14") on any text: no crash, no sanitizer report, finite results,
// the smallest diameter never above the largest, and a malformed string 0 for all three.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "comune.hpp"
#include "kalvora10/barre.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    using sondrel::fuzz::verifica;
    const std::string s(reinterpret_cast<const char*>(dati), n);
    const double as = kalvora10::AsStringa(s);
    const double fmax = kalvora10::FmaxStringa(s);
    const double fmin = kalvora10::FminStringa(s);
    verifica(std::isfinite(as) && std::isfinite(fmax) && std::isfinite(fmin), "risultati finiti", s);
    verifica(fmin <= fmax || fmax == 0, "Fmin <= Fmax", s);
    verifica((fmax == 0) == (fmin == 0), "Fmin e Fmax nulli insieme", s);
    verifica(fmax != 0 || as == 0, "area nulla senza diametri", s);
    // Reading is pure: the same text gives the same numbers.
    verifica(kalvora10::AsStringa(s) == as, "lettura ripetibile", s);
    return 0;
}
