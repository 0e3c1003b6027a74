#pragma once
// Sections of the library's worked examples, built through the manager as the program builds
// them, with the materials given value by value (the library alone: no application code).

#include <cmath>
#include <memory>

#include "kalvora10/kalvora10.hpp"

namespace kalvora10::prova {

// Materials of the worked examples: fcd 14.17, fyd 391.3, Es 200000, εyd 0.0019565, εud 0.01,
// εcu 0.0035.
inline void MaterialiEsempio(clsGenSondrel& g)
{
    g.CreaMateriale_Sezione("C25/30", 30, 24.9, 1.5, 0.85, 32.9, 2.56, 1.79, 3.33, 31447, 0.002,
                            0.0035, 14.17, 1.19, "B450C", 450, 1.15, 200000, 391.3, 0.0019565, 0.01);
}

// 300 × 500 rectangle, covers 40, 3f16 top and bottom.
inline std::shared_ptr<clsSezRett> RettangoloEsempio(clsGenSondrel& g, double Med_y = 90, double Ned_x = 0)
{
    g.CreaSezRett("Trave", "Trave 1", 300, 500, 40, 40, Med_y, 0, Ned_x, 0, 80, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezRett>(g.Sezioni()->Item(g.SezioneCorrente()));
    s->As_inf(603.19);
    s->As_sup(603.19);
    MaterialiEsempio(g);
    return s;
}

// T section: flange 800 × 150, web 300, height 600, covers 40.
inline std::shared_ptr<clsSezT> TEsempio(clsGenSondrel& g, double Med_y = 100, double Ned_x = 0)
{
    g.CreaSezT("Trave", "Trave T", 800, 300, 600, 150, 40, 40, Med_y, 0, Ned_x, 0, 0, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezT>(g.Sezioni()->Item(g.SezioneCorrente()));
    s->As_inf(1206.37);
    s->As_sup(307.88);
    MaterialiEsempio(g);
    return s;
}

// Materials of the shear and code-rule examples: C25/30 with fck 24.9 (fcd = 0.85·fck/1.5,
// fctm = 0.3·fck^(2/3)), B450C with fyd = 450/1.15 and Es 210000; the values those checks do not
// read are 0.
inline void MaterialiVerificheEsempio(clsGenSondrel& g)
{
    const double fyd = 450 / 1.15;
    g.CreaMateriale_Sezione("C25/30", 30, 24.9, 1.5, 0.85, 0, 0.3 * std::pow(24.9, 2.0 / 3.0), 0, 0, 0, 0.002,
                            0.0035, 0.85 * 24.9 / 1.5, 0, "B450C", 450, 1.15, 210000, fyd, fyd / 210000, 0.01);
}

// The example beam of the shear and code-rule checks: "Trave 1 - campata", 300 × 500, covers 40
// (H_Utile 460), Med_y 90, Taglio_z 80, 603.19 mm² top and bottom, the materials above.
inline std::shared_ptr<clsSezRett> TraveVerificheEsempio(clsGenSondrel& g)
{
    g.CreaSezRett("Trave", "Trave 1 - campata", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezRett>(g.Sezioni()->Item(g.Sezioni()->Count()));
    s->As_inf(603.19);
    s->As_sup(603.19);
    MaterialiVerificheEsempio(g);
    return s;
}

} // namespace kalvora10::prova
