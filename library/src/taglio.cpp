// Shear resistance: Ved, Vrd_cls, Vrsd, Vrcd, Astaffa.
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

double clsSezione::Ved(const std::string&) const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }
double clsSezione::Vrd_cls(const std::string&) const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }
double clsSezione::Vrsd(const std::string&) const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }
double clsSezione::Vrcd(const std::string&) const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }
double clsSezione::Astaffa() const { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }

} // namespace kalvora10
