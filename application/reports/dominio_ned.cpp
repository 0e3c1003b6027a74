/*
 * Tells whether the section's axial force falls outside a direction's domain points, with Z
 * checked only when Med_z is nonzero; a domain that raises or has no points counts as inside.
 */
#include "reports/dominio_ned.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "kalvora10/clsSezione.hpp"

namespace sondrel
{

bool NedFuoriDominio(const kalvora10::clsSezione& s, const std::string& Direz)
{
    std::vector<double> N; // position 0 unused, points 1 … n
    try {
        if (Direz == "Y")
            s.Ny_Dominio(N);
        else
            s.Nz_Dominio(N);
    } catch (const std::exception&) {
        return false; // the direction has not run
    }
    if (N.size() < 2)
        return false;
    const double Ned = s.Ned_x();
    const double Nmax = *std::max_element(N.begin() + 1, N.end());
    // N[1] is the lower bound and the largest point is the upper bound.
    return Ned < N[1] || Ned > Nmax;
}

bool NedFuoriDominiVerificati(const kalvora10::clsSezione& s)
{
    return NedFuoriDominio(s, "Y") || (s.Med_z() != 0 && NedFuoriDominio(s, "Z"));
}

} // namespace sondrel
