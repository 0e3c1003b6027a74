#pragma once
// Sondrel: values of the report and the tables that may not be computable. A library member that
// raises, a result that is not a finite number and a ratio with a zero divisor all give "no
// value"; the writers then leave out the line or piece that needs it and go on.

#include <cmath>
#include <exception>
#include <optional>

#include "model/verifica.hpp"

namespace sondrel::report
{

// The value computed by `calcolo`, or nothing when it raises or is not finite.
template <class Calcolo> std::optional<double> Valore(Calcolo calcolo)
{
    try {
        const double x = calcolo();
        if (std::isfinite(x))
            return x;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// |a / b|, or nothing when a value is missing, b is 0 or the quotient is not finite.
inline std::optional<double> RapportoAssoluto(std::optional<double> a, std::optional<double> b)
{
    if (!a || !b || *b == 0.0)
        return std::nullopt;
    const double r = std::fabs(*a / *b);
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

// Shear resistance with stirrups as the checks take it: Vrsd when Vrcd ≥ Vrsd, otherwise Vrcd.
inline std::optional<double> VrdMinimo(std::optional<double> Vrcd, std::optional<double> Vrsd)
{
    if (!Vrcd || !Vrsd)
        return std::nullopt;
    return Vrd(*Vrcd, *Vrsd);
}

} // namespace sondrel::report
