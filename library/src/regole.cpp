// Code minimums and ductility limits (D.M. 14/01/2008, §4.1.6): reinforcement ratios, minimum and
// maximum steel, stirrup rules and bars per row. The text "Pilastro" (exact) selects the column
// rules, any other text the beam rules. Gross area, beam width and row length come from the
// kind-specific hooks. Arithmetic faults raise Errore; nothing returns inf/NaN.
#include <cmath>
#include <cstdint>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/barre.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

namespace {

bool pilastro(const std::string& TipoSezione) { return TipoSezione == "Pilastro"; }

} // namespace

double clsSezione::percAs() const { return aritmetica::Dividi(As_inf(), areaLorda()); }

double clsSezione::percA1s() const { return aritmetica::Dividi(As_sup(), areaLorda()); }

double clsSezione::percMinAs() const { return aritmetica::Dividi(1.4, fyk()); }

double clsSezione::percMaxAs() const { return aritmetica::Finito(percA1s() + aritmetica::Dividi(3.5, fyk())); }

double clsSezione::AsMinResistenza(bool colonna) const
{
    // A column: 10 % of the axial force (taken in N) carried by the steel at fyd.
    if (colonna)
        return aritmetica::Dividi(0.10 * (1000 * Ned_x()), fyd());
    return aritmetica::Dividi(0.26 * fctm() * larghezzaRegole() * H_Utile(), fyk());
}

double clsSezione::AsMinGeometria(bool colonna) const
{
    // A column: 0.3 % of Ac.
    if (colonna)
        return aritmetica::Finito(0.003 * areaLorda());
    return aritmetica::Finito(0.0013 * larghezzaRegole() * H_Utile());
}

double clsSezione::AsMin() const
{
    const bool colonna = pilastro(TipoSezione());
    const double A1 = AsMinResistenza(colonna);
    const double A2 = AsMinGeometria(colonna);
    return A2 > A1 ? A2 : A1;
}

double clsSezione::AsMax() const { return aritmetica::Finito(0.04 * areaLorda()); }

double clsSezione::AstaffeMin() const
{
    if (pilastro(TipoSezione()))
        return 0;
    return aritmetica::Finito(1.5 * larghezzaRegole());
}

double clsSezione::Astaffe_ml()
{
    // A spacing of 0 means "not given": three stirrups per metre (333 mm) are laid and kept on the
    // section. The result is formed first so that a fault leaves the section as it was.
    const bool senzaPasso = passoStaffe() == 0;
    const double passo = senzaPasso ? 333.0 : passoStaffe();
    const double risultato = aritmetica::Dividi(Astaffa() * 1000, passo);
    if (senzaPasso)
        passoStaffe(passo);
    return risultato;
}

double clsSezione::fStaffeMinNorm() const { return 6; }

double clsSezione::passoStaffeMinNorm() const
{
    double r = 10;
    if (pilastro(TipoSezione()))
        r = aritmetica::Dividi(FmaxStringa(stringaAs_inf()), 4);
    if (r < fStaffe())
        r = fStaffe();
    return r;
}

double clsSezione::passoStaffeMaxNorm() const
{
    if (pilastro(TipoSezione())) {
        const double r = aritmetica::Finito(12 * FminStringa(stringaAs_inf()));
        return r < 250 ? r : 250;
    }
    const double r = aritmetica::Finito(0.8 * H_Utile());
    return r < 333 ? r : 333;
}

std::int16_t clsSezione::NFerriMassimo(PosizioneFerri PosFer, std::int16_t dFer) const
{
    const double L = lunghezzaFila(PosFer);

    // Twice the diameter is a 16-bit quantity: beyond its range the call overflows.
    const int doppio = 2 * static_cast<int>(dFer);
    if (doppio < INT16_MIN || doppio > INT16_MAX)
        throw Errore(CodiceErrore::Overflow);

    const double n = std::floor(aritmetica::Dividi(L, static_cast<double>(doppio))) - 1;
    if (!(n >= INT16_MIN && n <= INT16_MAX))
        throw Errore(CodiceErrore::Overflow);
    return static_cast<std::int16_t>(n);
}

} // namespace kalvora10
