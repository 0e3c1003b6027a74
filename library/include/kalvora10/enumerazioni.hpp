#pragma once
// Kalvora10: the two enumerations shared by both section classes.

#include <cstdint>

namespace kalvora10 {

// A face of the section.
enum class TipoBordo : std::int16_t {
    Superiore = 1, // top face
    Inferiore = 2, // bottom face
    Sinistro = 3,  // left face
    Destro = 4,    // right face
};

// A group of longitudinal bars.
enum class PosizioneFerri : std::int16_t {
    As_inf = 1,  // bottom bars
    As_sup = 2,  // top bars
    As_infY = 3, // right-face bars
    As_supY = 4, // left-face bars
};

} // namespace kalvora10
