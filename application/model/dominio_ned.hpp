#pragma once
// Sondrel: whether the design axial force lies outside an interaction domain. The domain member
// leaves the resisting moment at 0 when Ned_x is beyond the domain's N range, which would read as
// a (wrong) resisting moment; the verdicts, the report and the tables use this test instead.

#include <string>
#include <vector>

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

// True when Ned lies below the N of the first point or above the largest N of the points
// (N of the points 1 … n, without the unused position 0); false when there are no points.
bool NedFuoriPunti(const std::vector<double>& Npunti, double Ned);

// True when `Ned_x` lies below the N of the first point or above the largest N of the stored
// domain of direction `Direz` ("Y" or "Z"). False when the direction holds no points (never
// computed, or its computation failed): there is then no domain to be outside of.
bool NedFuoriDominio(const kalvora10::clsSezione& sezione, const std::string& Direz);

// The same for the directions the bending check uses: "Y", and "Z" when `Med_z` is not 0.
bool NedFuoriDominiVerificati(const kalvora10::clsSezione& sezione);

} // namespace sondrel
