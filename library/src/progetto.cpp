// Reinforcement design members of the manager: code-minimum bars and stirrups, bar increase.
#include "kalvora10/clsGenSondrel.hpp"

namespace kalvora10 {

void clsGenSondrel::ImpostaFerriNorm(PosizioneFerri, bool& Procedi, std::string& msg) { Procedi = false; msg = "non implementato"; }
void clsGenSondrel::aumentaFerri(PosizioneFerri, bool& Procedi, std::string& msg) { Procedi = false; msg = "non implementato"; }
void clsGenSondrel::ImpostaStaffeNorm() {}

} // namespace kalvora10
