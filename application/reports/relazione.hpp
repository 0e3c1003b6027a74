#pragma once
// Sondrel: the extended report ("Relazione Estesa") of one section: data, materials and the
// outcome of every check, as it stands on the section after its verification.

#include <string>

#include "model/verifica_combinazioni.hpp"
#include "reports/scrittore.hpp"

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

// Empties `area` and writes the whole report of `sezione`. `Wlim` is the crack-width limit as the
// editor's field shows it ("0,4"): compared with Wd as a number read with the Italian convention
// and printed as it is. A line whose value cannot be computed (a library member that raises, a
// ratio with a zero divisor, a limit that is not a number) is left out; nothing is reported.
void ScriviRelazione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, const std::string& Wlim);

// The same for a section that lists combinations: each check goes on with the results of every
// combination and names the governing one, "la combinazione più gravosa"; the serviceability
// stresses get a chapter of their own and the minimum steel is that of the governing axial force.
// With combinazioni null the report is exactly the one above.
void ScriviRelazione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, const std::string& Wlim,
                     const EsitoCombinazioni* combinazioni);

} // namespace sondrel
