// Bar notation and bar table.
#include "kalvora10/barre.hpp"

#include "kalvora10/errore.hpp"

namespace kalvora10 {

double FmaxStringa(const std::string&) { return 0; }
double FminStringa(const std::string&) { return 0; }
double AsStringa(const std::string&) { return 0; }

TabellaFerri::TabellaFerri() = default;

const RigaFerri& TabellaFerri::Riga(std::size_t k) const
{
    if (k >= m_righe.size())
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    return m_righe[k];
}

double TabellaFerri::AreaArrotondata(std::size_t) const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }

} // namespace kalvora10
