#pragma once
// Kalvora10: stresses of the cracked section at the serviceability limit state.
//
// Elastic materials, no concrete in tension, steel taken n times the concrete (modular ratio n).
// The axial force N (compression positive) acts at the moment pole of the section's domain (the
// mid-height of a rectangle, the gross centroid of a T), so that a moment means the same in the
// ultimate and the serviceability checks. The face compressed by the moment is the "compressed
// face" of the results, as in the domain: the top face for a moment ≥ 0, the bottom one otherwise.

namespace kalvora10 {

// How much of the section works.
enum class StatoTensioni {
    Compressa = 1,     // fully compressed: the whole transformed section b·h + n·(As + A′s)
    Parzializzata = 2, // partly cracked: concrete down to the neutral axis, steel on both faces
    Tesa = 3,          // fully in tension: the steel alone
};

// Stresses in N/mm²: concrete compression positive, σs tension positive, σ′s compression positive.
struct TensioniEsercizio {
    StatoTensioni stato = StatoTensioni::Parzializzata;
    double x = 0;        // neutral-axis depth from the compressed face, mm (partly cracked only, else 0)
    double sigma_c = 0;  // concrete at the compressed face (0 when fully in tension)
    double sigma_c2 = 0; // concrete at the opposite face (fully compressed only, else 0)
    double sigma_s = 0;  // bars of the face opposite the compressed one, tension positive
    double sigma_s1 = 0; // bars of the compressed face, compression positive
};

} // namespace kalvora10
