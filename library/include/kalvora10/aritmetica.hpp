#pragma once
// Kalvora10: checked floating-point arithmetic. The faults that would otherwise turn silently into
// inf or NaN (a zero divisor, the root of a negative number, an overflow) are raised as Errore with
// their Italian description. The library's formulas use it, and so do the program's own.

#include <cmath>

#include "kalvora10/errore.hpp"

namespace kalvora10::aritmetica {

// a / b; a zero divisor raises "Divisione per zero", a result out of range "Overflow".
inline double Dividi(double a, double b)
{
    if (b == 0.0)
        throw Errore(CodiceErrore::DivisionePerZero);
    const double r = a / b;
    if (!std::isfinite(r))
        throw Errore(CodiceErrore::Overflow);
    return r;
}

// Raises "Overflow" unless x is finite; returns x.
inline double Finito(double x)
{
    if (!std::isfinite(x))
        throw Errore(CodiceErrore::Overflow);
    return x;
}

// √x; a negative argument raises the invalid-argument error.
inline double Radice(double x)
{
    if (x < 0.0 || std::isnan(x))
        throw Errore(CodiceErrore::ArgomentoNonValido);
    return std::sqrt(x);
}

// a^b; a negative base with a fractional exponent raises the invalid-argument error, 0 to a
// negative power "Divisione per zero", a result out of range "Overflow".
inline double Potenza(double a, double b)
{
    if (std::isnan(a) || (a < 0.0 && std::trunc(b) != b))
        throw Errore(CodiceErrore::ArgomentoNonValido);
    if (a == 0.0 && b < 0.0)
        throw Errore(CodiceErrore::DivisionePerZero);
    return Finito(std::pow(a, b));
}

// Natural logarithm; an argument ≤ 0 raises the invalid-argument error.
inline double Logaritmo(double x)
{
    if (!(x > 0.0))
        throw Errore(CodiceErrore::ArgomentoNonValido);
    return Finito(std::log(x));
}

} // namespace kalvora10::aritmetica
