#pragma once
// The example job's section and its pieces, built through the manager as the program builds them:
// beam 300 × 500, covers 40, 3f16 top and bottom, C25/30 and B450C with the registration's derived
// values (Es 210000, fcd 14.11), crack-width coefficients k2 0.4, k3 0.125, β1 1, β2 0.5.
// Needs the program's non-window logic (model/).

#include <cstdint>
#include <memory>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"

namespace sondrel::prova
{

// The example job's materials as the editor's registration computes them from its input fields;
// fyk 450 unless given.
inline ValoriMateriali MaterialiLavoro(double fyk = 450)
{
    return RicalcolaMateriali("C25/30", 30, 0.83 * 30, 1.5, 0.85, 0.002, 0.0035, "B450C", fyk, 1.15, 210000,
                              0.01);
}

// The crack-width coefficients of the example job: k2 0.4, k3 0.125, β1 1, β2 0.5.
inline void CoefficientiFessure(kalvora10::clsSezione& s)
{
    s.k2(0.4);
    s.k3(0.125);
    s.Beta1(1.0);
    s.Beta2(0.5);
}

// 3f16 top and bottom, 603.19 mm² each.
inline void Barre3f16(kalvora10::clsSezione& s)
{
    s.stringaAs_inf("3f16");
    s.stringaAs_sup("3f16");
    s.As_inf(603.19);
    s.As_sup(603.19);
}

// The manager's last section completed with the example job's materials (fyk 450 unless given)
// and crack-width coefficients; its bars are left as they are. Returns it.
inline std::shared_ptr<kalvora10::clsSezione> CompletaSezioneLavoro(kalvora10::clsGenSondrel& g, double fyk = 450)
{
    auto s = g.Sezioni()->Item(g.Sezioni()->Count());
    AssegnaMateriali(g, MaterialiLavoro(fyk));
    CoefficientiFessure(*s);
    return s;
}

// Actions and size of a rectangle of the example job (covers 40, bars 2 … f16).
struct DatiRettangolo {
    std::string tipo = "Trave";
    std::string descrizione = "prova";
    double B = 300, H = 500;
    double Ned = 0, My = 90, Mz = 0, Ty = 0, Tz = 80;
};

// A rectangle appended to the manager with 3f16 top and bottom, the example job's materials and
// crack-width coefficients. The defaults give the example job's section.
inline std::shared_ptr<kalvora10::clsSezione> RettangoloLavoro(kalvora10::clsGenSondrel& g,
                                                               const DatiRettangolo& d = {})
{
    g.CreaSezRett(d.tipo, d.descrizione, d.B, d.H, 40, 40, d.My, d.Mz, d.Ned, d.Ty, d.Tz, 2, 16, 16);
    Barre3f16(*g.Sezioni()->Item(g.Sezioni()->Count()));
    return CompletaSezioneLavoro(g);
}

} // namespace sondrel::prova
