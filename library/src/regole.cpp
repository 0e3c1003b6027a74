// Code minimums and ductility limits.
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

namespace {
[[noreturn]] void manca() { throw Errore(CodiceErrore::ArgomentoNonValido, "non implementato"); }
} // namespace

std::int16_t clsSezione::NFerriMassimo(PosizioneFerri, std::int16_t) const { manca(); }
double clsSezione::percMinAs() const { manca(); }
double clsSezione::percA1s() const { manca(); }
double clsSezione::percMaxAs() const { manca(); }
double clsSezione::percAs() const { manca(); }
double clsSezione::AsMin() const { manca(); }
double clsSezione::AsMax() const { manca(); }
double clsSezione::AstaffeMin() const { manca(); }
double clsSezione::fStaffeMinNorm() const { manca(); }
double clsSezione::passoStaffeMinNorm() const { manca(); }
double clsSezione::passoStaffeMaxNorm() const { manca(); }
double clsSezione::Astaffe_ml() { manca(); }

} // namespace kalvora10
