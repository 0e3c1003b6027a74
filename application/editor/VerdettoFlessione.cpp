/*
 * Builds the one-line bending verdict text from the design actions and resisting moments. The case
 * is chosen in a fixed order: an axial force outside the domain comes first, then a nonzero Med_z
 * selects the biaxial sum, and only then the plain y comparison applies.
 */
#include "editor/VerdettoFlessione.hpp"

#include <cmath>

#include "editor/numeri.hpp"
#include "kalvora10/aritmetica.hpp"

namespace sondrel
{

namespace aritmetica = kalvora10::aritmetica;

QString TestoVerdettoFlessione(double Ned_x, double Med_y, double MrdY, double Med_z, double MrdZ,
                               bool nedFuori)
{
    const QString figura = QStringLiteral("0.00");
    if (nedFuori)
        return QStringLiteral("Ned=") + FormatoFigura(Ned_x, figura) +
               QStringLiteral(" fuori dal dominio Nrd,Mrd - NON VERIFICA");

    if (Med_z != 0) {
        // Worked case: Med_y=30, MrdY=60, Med_z=10, MrdZ=40 gives 0.5+0.25=0.75, so the text reads
        // "VERIFICA". A sum of exactly 1 is not above 1, so it is also reported as "< 1 -
        // VERIFICA".
        const double r = aritmetica::Finito(std::fabs(aritmetica::Dividi(Med_y, MrdY)) +
                                            std::fabs(aritmetica::Dividi(Med_z, MrdZ)));
        const QString testa = QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = ") + FormatoFigura(r, figura);
        return r > 1 ? testa + QStringLiteral(" > 1 - NON VERIFICA")
                     : testa + QStringLiteral(" < 1 - VERIFICA");
    }

    const QString Med = FormatoFigura(std::fabs(Med_y), figura);
    const QString Mrd = FormatoFigura(std::fabs(MrdY), figura);
    // Equal magnitudes pass, so Med_y=-50 with MrdY=50 reads "Med=50,00 < Mrd(Ned)=50,00 -
    // VERIFICA".
    if (std::fabs(MrdY) >= std::fabs(Med_y))
        return QStringLiteral("Med=") + Med + QStringLiteral(" < Mrd(Ned)=") + Mrd +
               QStringLiteral(" - VERIFICA");
    return QStringLiteral("Med=") + Med + QStringLiteral(" > Mrd(Ned)=") + Mrd +
           QStringLiteral(" - NON VERIFICA");
}

} // namespace sondrel
