/*
 * Holds the base section's stored values. The height and bottom-cover setters keep H_Utile equal
 * to their difference, and two setters clamp or round their input. The four domain lists are
 * optionals that the getters copy out, and the getters throw until a domain has been computed or
 * after LiberaDomini clears it.
 */
#include "kalvora10/clsSezione.hpp"

#include <cmath>

#include "kalvora10/errore.hpp"

namespace kalvora10 {

clsSezione::~clsSezione() = default;

void clsSezione::dFerriMassimo(std::int16_t valore) noexcept
{
    // Values above 30 are capped, e.g. 32 becomes 30; smaller and negative values pass unchanged.
    m_dFerriMassimo = valore > 30 ? std::int16_t{30} : valore;
}

void clsSezione::Altezza(double valore) noexcept
{
    m_Altezza = valore;
    if (m_Copriferro_Inf != 0)
        H_Utile(m_Altezza - m_Copriferro_Inf);
}

void clsSezione::Copriferro_Inf(double valore) noexcept
{
    m_Copriferro_Inf = valore;
    if (m_Altezza != 0)
        H_Utile(m_Altezza - m_Copriferro_Inf);
}

void clsSezione::fStaffe(double valore)
{
    // Round half to even (the default rounding mode), then check the 16-bit range.
    const double intero = std::nearbyint(valore);
    // Under the default mode 8.5 becomes 8 and 9.5 becomes 10; a NaN fails both comparisons and
    // throws Overflow.
    if (!(intero >= -32768.0 && intero <= 32767.0))
        throw Errore(CodiceErrore::Overflow);
    m_fStaffe = intero;
}

namespace {

void copiaLista(const std::optional<std::vector<double>>& lista, std::vector<double>& Matr)
{
    if (!lista)
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    Matr = *lista;
}

} // namespace

void clsSezione::LiberaDomini() noexcept
{
    m_NY.reset();
    m_MY.reset();
    m_NZ.reset();
    m_MZ.reset();
}

void clsSezione::Ny_Dominio(std::vector<double>& Matr) const { copiaLista(m_NY, Matr); }
void clsSezione::My_Dominio(std::vector<double>& Matr) const { copiaLista(m_MY, Matr); }
void clsSezione::Nz_Dominio(std::vector<double>& Matr) const { copiaLista(m_NZ, Matr); }
void clsSezione::Mz_Dominio(std::vector<double>& Matr) const { copiaLista(m_MZ, Matr); }

} // namespace kalvora10
