#pragma once
// Geometric properties shown beside the dimension fields of the editor: gross area, second
// moments and section moduli. Lengths mm, areas mm², second moments mm⁴, moduli mm³.
//
// The dimensions are read as the editor always read them: rounded to two decimals and held in
// single precision, the area of a rectangle being a single-precision product.

#include <QString>
#include <optional>

namespace sondrel {

// A dimension field's text: the number rounded to two decimals, in single precision; 0 when the
// text is not a number; nothing when the number does not fit in single precision.
std::optional<float> DimensioneCampo(const QString& testo);

struct ProprietaRettangolo {
    double A = 0;  // B·H (single-precision product), mm²
    double Iy = 0; // B·H³/12, mm⁴
    double Wy = 0; // B·H²/6, mm³
    double Iz = 0; // H·B³/12, mm⁴
    double Wz = 0; // H·B²/6, mm³
};

// Rectangle B × H (width along y, height along z); nothing when a value overflows.
std::optional<ProprietaRettangolo> ProprietaSezRett(float B, float H);

// Area of a T section with flange width B, height H, web width b and flange thickness t:
// (H − t)·b + t·B, in single precision; nothing when it overflows.
std::optional<double> AreaSezT(float B, float H, float b, float t);

} // namespace sondrel
