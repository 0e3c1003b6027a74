#pragma once
// Sondrel: the verification of a section under all its combinations (model/combinazioni.hpp).
//
// Ultimate combinations: bending (uniaxial, or biaxial when the combination's `Med_z` is not 0)
// and shear in the main plane, each combination with its own actions exactly as a section with
// those actions would be checked; the domain of a direction and a sign of the moment is swept
// once and read at every combination's `Ned_x`. Serviceability combinations: the stresses of the
// cracked section ("SLE rara": σc ≤ 0,60·fck and σs ≤ 0,80·fyk; "SLE quasi permanente":
// σc ≤ 0,45·fck; "SLE frequente": shown, not limited) and the crack width at the combination's
// `Med_y` ("SLE frequente" and "SLE quasi permanente") against the environment's limit.
// A check's verdict is that of its worst combination, "la combinazione più gravosa".

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kalvora10/tensioni.hpp"
#include "model/combinazioni.hpp"
#include "model/verifica.hpp"

namespace sondrel
{

inline constexpr const char* kCombinazionePiuGravosa = "la combinazione più gravosa";

// One combination's results; the blocks of the other kind stay empty.
struct EsitoCombinazione {
    Combinazione combinazione;

    // Ultimate: bending.
    std::optional<double> MrdY, MrdZ; // kN·m, MrdZ only when biaxial; empty when Ned is outside
    bool NedFuori = false;            // Ned_x outside a domain checked
    std::optional<bool> bending;
    std::optional<double> bending_ratio; // |Med_y/MrdY| (+ |Med_z/MrdZ| when biaxial)
    // Ultimate: shear, direction "Z".
    std::optional<double> Ved, Vrd_cls, Vrsd, Vrcd; // kN
    std::optional<bool> shear;
    std::optional<double> shear_ratio; // Ved / min(Vrcd, Vrsd)

    // Serviceability: stresses.
    std::optional<kalvora10::TensioniEsercizio> tensioni;
    std::optional<double> sigma_c_lim, sigma_s_lim; // N/mm², the limits of the kind
    std::optional<bool> stresses;
    std::optional<double> stresses_ratio; // the larger of σc/σc,lim and σs/σs,lim
    // Serviceability: crack width.
    std::optional<double> EPSsm, DELTAsm; // mean steel strain; mean crack spacing, mm
    std::optional<double> Wd, Wlim;       // mm
    std::optional<bool> crack;

    // Error text of each value that could not be computed, by the value's name.
    std::vector<std::pair<std::string, std::string>> errors;
};

struct EsitoCombinazioni {
    std::vector<EsitoCombinazione> combinazioni; // "Comb. 1" first
    Ambiente ambiente = Ambiente::Ordinarie;      // the settings the checks used
    double n = kCoeffOmogeneizzazionePredefinito;
    // Position in `combinazioni` of each check's governing combination; empty when no
    // combination reached a result of that check.
    std::optional<std::size_t> governanteFlessione, governanteTaglio, governanteTensioni, governanteFessure;
    // The largest `Ned_x` of the ultimate combinations, kN: the one of a column's minimum steel.
    double NedGovernante = 0;
    // The minimum tension steel at NedGovernante, mm²; empty when it cannot be computed.
    std::optional<double> AsMin;
};

struct EsitoVerificaCombinazioni {
    // The section checked under its own actions. With combinations, the verdicts of bending,
    // shear and cracking are those of the governing combinations (cracking as today when no
    // frequent or quasi-permanent combination is listed), and the code rules take NedGovernante.
    EsitoVerifica sezione;
    std::optional<EsitoCombinazioni> combinazioni; // only for a section that lists combinations
};

// The verification of the section's own actions (VerificaSezione) and, when dati lists
// combinations, of every combination. Without combinations the result is exactly
// VerificaSezione(sezione, Wlim). The section's actions and crack-width results are left as
// they were. Never raises an error for a calculation fault.
EsitoVerificaCombinazioni VerificaSezione(kalvora10::clsSezione& sezione, const CombinazioniSezione& dati,
                                          double Wlim);

// The combinations checked alone (no verification of the section's own block): what
// VerificaSezione adds.
EsitoCombinazioni VerificaCombinazioni(kalvora10::clsSezione& sezione, const CombinazioniSezione& dati);

} // namespace sondrel
