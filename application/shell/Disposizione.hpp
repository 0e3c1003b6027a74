#pragma once
// The main window's layout rules as plain numbers (twips), apart from the widgets that apply them.

#include <array>
#include <vector>

namespace sondrel {

// Widths of the three status-bar panels for a main window W twips wide: above 5600 twips the
// first panel takes what the other two (2000 and 1500) leave beyond 5600; at 5600 or less the
// panels take 50 %, 20 % and 15 % of W.
std::array<double, 3> LarghezzePannelli(double W);

// One line of a painted gradient: its height y (twips) and its colour value 0 … 255.
struct LineaGradiente {
    double y;
    int valore;
};

// The lines of a vertical gradient over a surface H twips high: step = H/1000 rounded (at least
// 1), y = 0, step, 2·step … while y ≤ H; the value starts at `inizio` and grows by `incremento`
// before each line is drawn, rounded and held within 0 … 255. A surface 500 twips high or lower
// gets no gradient.
std::vector<LineaGradiente> LineeGradiente(double H, double inizio, double incremento);

// Tops of the side buttons for buttons `altezza` twips high, indexed as Check1: Check1(1) at 100,
// Check1(2) 20 below it, Check1(0) ("Esci") 200 below Check1(2).
std::array<double, 3> TopBottoniLaterali(double altezza);

} // namespace sondrel
