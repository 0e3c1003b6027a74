#pragma once
// Sondrel: the load combinations of a section and its serviceability settings.
//
// A section's own actions (`Ned_x`, `Med_y`, `Taglio_z`, `Med_z`, `Taglio_y`) are always the first
// ultimate combination, "Comb. 1"; a section may list further combinations after it, ultimate
// ("SLU") or serviceability ("SLE rara", "SLE frequente", "SLE quasi permanente"; their shears are
// not used). A section that lists none is checked exactly as a section with one set of actions.
//
// Units as in the library: kN, kN·m, mm, N/mm².

#include <optional>
#include <string>
#include <vector>

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

enum class TipoCombinazione {
    SLU,
    SLERara,
    SLEFrequente,
    SLEQuasiPermanente,
};

// "SLU", "SLE rara", "SLE frequente", "SLE quasi permanente".
const char* TestoTipoCombinazione(TipoCombinazione tipo) noexcept;
// The kind written as its text, exactly; empty for any other text.
std::optional<TipoCombinazione> TipoCombinazioneDaTesto(const std::string& testo);

struct Combinazione {
    std::string nome;
    TipoCombinazione tipo = TipoCombinazione::SLU;
    double Ned_x = 0;    // axial force, kN, compression positive, at the moment pole
    double Med_y = 0;    // moment about y, kN·m
    double Taglio_z = 0; // shear along z, kN (ultimate combinations only)
    double Med_z = 0;    // moment about z, kN·m
    double Taglio_y = 0; // shear along y, kN (ultimate combinations only)
    bool operator==(const Combinazione&) const = default;
};

// Name of the combination made of the section's own actions.
inline constexpr const char* kNomePrimaCombinazione = "Comb. 1";

// Exposure of the member, for the crack-width limits.
enum class Ambiente {
    Ordinarie,
    Aggressive,
    MoltoAggressive,
};

// "ordinarie", "aggressive", "molto aggressive".
const char* TestoAmbiente(Ambiente ambiente) noexcept;
std::optional<Ambiente> AmbienteDaTesto(const std::string& testo);

// Crack-width limits of an environment for ordinary steel, mm: "ordinarie" 0,4 frequente and
// 0,3 quasi permanente, "aggressive" 0,3 and 0,2, "molto aggressive" 0,2 and 0,2.
struct LimitiFessure {
    double frequente = 0;
    double quasiPermanente = 0;
};
LimitiFessure LimitiFessureAmbiente(Ambiente ambiente) noexcept;

// Modular ratio n of the serviceability stresses of a new section.
inline constexpr double kCoeffOmogeneizzazionePredefinito = 15;

// Stress limits as fractions of the characteristic strengths.
inline constexpr double kSigmaCRara = 0.60;           // σc ≤ 0,60·fck, "SLE rara"
inline constexpr double kSigmaSRara = 0.80;           // σs ≤ 0,80·fyk, "SLE rara"
inline constexpr double kSigmaCQuasiPermanente = 0.45; // σc ≤ 0,45·fck, "SLE quasi permanente"

// What a section keeps beside its own actions.
struct CombinazioniSezione {
    std::vector<Combinazione> combinazioni; // after "Comb. 1", in order
    Ambiente ambiente = Ambiente::Ordinarie;
    double n = kCoeffOmogeneizzazionePredefinito; // modular ratio
    // Crack-width limits the engineer typed, mm; empty: the environment's.
    std::optional<double> WlimFrequente, WlimQuasiPermanente;

    // The crack-width limit of a frequent or quasi-permanent combination, mm (0 for other kinds).
    double Wlim(TipoCombinazione tipo) const noexcept;
    bool operator==(const CombinazioniSezione&) const = default;
};

// Every combination of a section: "Comb. 1" from its actions, then the listed ones.
std::vector<Combinazione> ElencoCombinazioni(const kalvora10::clsSezione& sezione, const CombinazioniSezione& dati);

} // namespace sondrel
