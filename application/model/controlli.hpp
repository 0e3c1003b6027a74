#pragma once
// Checked arithmetic for the program's own formulas: a fault that would turn silently into inf or
// NaN raises kalvora10::Errore with the library's Italian description instead.

#include <cmath>

#include "kalvora10/errore.hpp"

namespace sondrel::controlli
{

// Raises "Overflow" unless x is finite; returns x.
inline double Finito(double x)
{
    if (!std::isfinite(x))
        throw kalvora10::Errore(kalvora10::CodiceErrore::Overflow);
    return x;
}

// a / b; a zero divisor raises "Divisione per zero", a result out of range "Overflow".
inline double Dividi(double a, double b)
{
    if (b == 0.0)
        throw kalvora10::Errore(kalvora10::CodiceErrore::DivisionePerZero);
    return Finito(a / b);
}

// a^b; a negative base with a fractional exponent raises the invalid-argument error, 0 to a
// negative power "Divisione per zero", a result out of range "Overflow".
inline double Potenza(double a, double b)
{
    if (std::isnan(a) || (a < 0.0 && std::trunc(b) != b))
        throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido);
    if (a == 0.0 && b < 0.0)
        throw kalvora10::Errore(kalvora10::CodiceErrore::DivisionePerZero);
    return Finito(std::pow(a, b));
}

// Natural logarithm; an argument ≤ 0 raises the invalid-argument error.
inline double Logaritmo(double x)
{
    if (!(x > 0.0))
        throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido);
    return Finito(std::log(x));
}

} // namespace sondrel::controlli
