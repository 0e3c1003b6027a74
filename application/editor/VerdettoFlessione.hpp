#pragma once
// The verdict line of the bending check, drawn under the domain plots.

#include <QString>

namespace sondrel
{

// The verdict of the bending check (moments kN·m, axial force kN):
// - Ned_x outside a domain checked (nedFuori): "Ned=" + Ned_x + " fuori dal dominio Nrd,Mrd - NON VERIFICA",
//   whatever the moments: there is no resisting moment at that axial force;
// - biaxial (Med_z not 0): r = |Med_y/MrdY| + |Med_z/MrdZ|, "(Med,y/Mrd,y)+(Med,z/Mrd,z) = " + r +
//   " < 1 - VERIFICA" for r ≤ 1, " > 1 - NON VERIFICA" above;
// - uniaxial: the magnitudes compare, "Med=" + |Med_y| + " < Mrd(Ned)=" + |MrdY| + " - VERIFICA" when
//   |MrdY| ≥ |Med_y|, else with " > " and " - NON VERIFICA".
// Numbers with two decimals and the decimal comma. A biaxial ratio with a zero resisting moment
// raises kalvora10::Errore ("Divisione per zero").
QString TestoVerdettoFlessione(double Ned_x, double Med_y, double MrdY, double Med_z, double MrdZ,
                               bool nedFuori);

} // namespace sondrel
