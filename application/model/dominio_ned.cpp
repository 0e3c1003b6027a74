/*
 * Tests Ned_x against the N range of a section's stored interaction domains. The points are
 * fetched per direction and position 0 is dropped before the range test. Z is checked only when
 * Med_z is not 0.
 */
#include "model/dominio_ned.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "kalvora10/clsSezione.hpp"

namespace sondrel
{

bool NedFuoriPunti(const std::vector<double>& Npunti, double Ned)
{
    if (Npunti.empty())
        return false;
    // The lower bound is the first point, not the smallest. For points {-500, 200, 900}, a Ned of
    // -600 or 950 lies outside.
    return Ned < Npunti.front() || Ned > *std::max_element(Npunti.begin(), Npunti.end());
}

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
    if (N.empty())
        return false;
    // A list holding only position 0 leaves no points, so the answer is false.
    return NedFuoriPunti(std::vector<double>(N.begin() + 1, N.end()), s.Ned_x());
}

bool NedFuoriDominiVerificati(const kalvora10::clsSezione& s)
{
    return NedFuoriDominio(s, "Y") || (s.Med_z() != 0 && NedFuoriDominio(s, "Z"));
}

} // namespace sondrel
