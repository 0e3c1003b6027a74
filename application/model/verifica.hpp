#pragma once
// Sondrel: the verification of one section (bending with the interaction domain, shear, crack
// width, code rules) as plain data, and the four code checks of the ductility page.
//
// Units as in the library: kN, kN·m, mm, mm², N/mm².

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kalvora10/clsSezione.hpp"

namespace sondrel
{

// The description of an error raised by a calculation, as the messages show it: "Memoria
// insufficiente" when memory ran out, else the error's own text.
std::string DescrizioneErroreCalcolo(const std::exception& e);

// The crack-width calculation of the section at its own N and M: true when it ran, else false
// with msg_err its message (a library error's description, with erroreChiamata set).
bool CalcolaFessure(kalvora10::clsSezione& sezione, std::string& msg_err, bool& erroreChiamata);

// Runs the domain member of the section's kind about `Direz` ("Y" or "Z"); an error of the call
// becomes Procedi false with its description in msg.
void CalcolaDominio(kalvora10::clsSezione& sezione, const std::string& Direz, bool& Procedi, std::string& msg);

// The shear resistance with stirrups, kN: Vrd = min(Vrcd, Vrsd).
constexpr double Vrd(double Vrcd, double Vrsd) noexcept { return Vrcd < Vrsd ? Vrcd : Vrsd; }

// Text of the bending verdict when the design axial force lies outside a domain checked.
inline constexpr const char* kNedFuoriDominio = "Ned fuori dal dominio Nrd,Mrd";

// One interaction domain ("Y" or "Z") and what the domain member left on the section.
struct EsitoDominio {
    bool Procedi = false;
    std::string msg;
    int n = 0;                      // number of domain points
    std::optional<double> Mrd;      // MrdY / MrdZ, kN·m
    std::optional<double> xn;       // xnY / xnZ, mm
    std::optional<double> SigmaInf; // SigmaInfY / SigmaInfZ, N/mm²; empty when NedFuori
    std::optional<double> SigmaSup; // SigmaSupY / SigmaSupZ, N/mm²; empty when NedFuori
    std::vector<double> N, M;       // points 1 … n, kN and kN·m
    bool NedFuori = false;          // Ned_x below the first point's N or above the largest N
};

// Shear members, direction "Z".
struct EsitoTaglio {
    std::optional<double> Ved, Vrd_cls, Vrsd, Vrcd; // kN
    std::optional<double> Astaffa;                  // mm²
};

// Code minimums and ductility limits, in the order they are read.
struct EsitoRegole {
    std::optional<double> percAs, percA1s, percMinAs, percMaxAs;  // ratios
    std::optional<double> AsMin, AsMax;                           // mm²
    std::optional<double> AstaffeMin, Astaffe_ml;                 // mm²/m
    std::optional<double> fStaffeMinNorm;                         // mm
    std::optional<double> passoStaffeMinNorm, passoStaffeMaxNorm; // mm
};

// Crack width.
struct EsitoFessure {
    bool Procedi = false;
    std::string msg_err;
    bool erroreChiamata = false; // the member raised an error (msg_err is its description)
    std::optional<double> EPSsm;   // mean steel strain
    std::optional<double> DELTAsm; // mean crack spacing, mm
    std::optional<double> Wd;      // design crack width, mm
};

// Verdicts; empty when the check could not be reached.
struct Verdetti {
    std::optional<bool> bending;
    std::optional<double> bending_ratio; // |Med_y/MrdY| (+ |Med_z/MrdZ| when biaxial)
    std::optional<bool> shear, crack, rules;
};

struct EsitoVerifica {
    EsitoDominio Y;
    std::optional<EsitoDominio> Z; // only when Med_z is not 0
    EsitoTaglio shear;
    EsitoRegole rules;
    EsitoFessure crack;
    Verdetti verdicts;
    // Error text of every value that could not be computed, keyed by the value's name
    // ("MrdY", "Vrsd", "Wd", "bending_ratio", …), in the order of the run.
    std::vector<std::pair<std::string, std::string>> errors;
    // True when a calculation failed: a domain or crack-width member reported failure, a member
    // raised an error or gave a number that is not finite. Verdicts that fail are not failures.
    bool calcoloFallito = false;
};

// Verifies one section as the editor's verification run does, in this order: the domain about
// "Y", the domain about "Z" when `Med_z` is not 0, the shear members with direction "Z", the crack
// width, the code rules, the verdicts. Every block is computed even when an earlier one failed;
// each value is computed on its own and a failure leaves it empty with its error text. The
// section's stored `DeltaN` and `DeltaX` are used. Wlim is the crack-width limit W.lim, mm.
// The section's results (domain lists, Mrd, Wd, …) stay on it, and reading `Astaffe_ml` may write
// 333 into a spacing of 0, as in the editor. Never raises an error for a calculation fault.
EsitoVerifica VerificaSezione(kalvora10::clsSezione& sezione, double Wlim);

// Further axial forces read from the very sweeps of a verification (the signs of the section's own
// moments), for the verification under combinations: NedY (NedZ, read only when `Med_z` is not 0)
// in, puntiY (puntiZ) out, one per force, as clsSezione::PuntiResistenti would give them (the
// first `riferimento` of each list on the strip-by-strip sums); empty when they could not be read.
struct PuntiAggiuntivi {
    std::vector<double> NedY, NedZ;
    std::size_t riferimento = 0;
    std::vector<kalvora10::PuntoResistente> puntiY, puntiZ;
};

// VerificaSezione(sezione, Wlim) with the further forces read on the way; the result is the same.
EsitoVerifica VerificaSezione(kalvora10::clsSezione& sezione, double Wlim, PuntiAggiuntivi* aggiuntivi);

// --- The four code checks of the ductility page ----------------------------------------------

inline constexpr const char* kVerifica = "VERIFICA";
inline constexpr const char* kAumentareArmaturaTesa = "NON VERIFICA - AUMENTARE ARMATURA TESA";
inline constexpr const char* kDiminuireArmaturaTesa = "NON VERIFICA - DIMINUIRE ARMATURA TESA";
inline constexpr const char* kAumentareStaffe = "NON VERIFICA - AUMENTARE ARMATURA STAFFE / DIMINUIRE PASSO";
inline constexpr const char* kAumentarePasso = "NON VERIFICA - AUMENTARE PASSO STAFFE";
inline constexpr const char* kDiminuirePasso = "NON VERIFICA - DIMINUIRE PASSO STAFFE";

// One check: the value shown and its verdict text ("VERIFICA" or a text starting "NON VERIFICA").
struct Requisito {
    double valore = 0;
    std::string testo;
    bool verifica = false;
};

struct RequisitiNorma {
    Requisito rapporto;     // percAs against percMinAs … percMaxAs
    Requisito armaturaTesa; // As_inf, mm², against AsMin … AsMax
    Requisito areaStaffe;   // Astaffe_ml, mm²/m, at least AstaffeMin
    Requisito passoStaffe;  // passoStaffe, mm, against passoStaffeMinNorm … passoStaffeMaxNorm
    bool tutti() const noexcept
    {
        return rapporto.verifica && armaturaTesa.verifica && areaStaffe.verifica && passoStaffe.verifica;
    }
};

// The four checks from their values. Comparisons are strict at both limits (a value equal to a
// limit passes); below the lower limit is tested first.
RequisitiNorma ValutaRequisitiNorma(double percAs, double percMinAs, double percMaxAs, double As_inf,
                                    double AsMin, double AsMax, double Astaffe_ml, double AstaffeMin,
                                    double passoStaffe, double passoStaffeMinNorm, double passoStaffeMaxNorm);

// The four checks read from the section in the editor's order (`Astaffe_ml` before the spacing,
// so a spacing of 0 is checked as 333). Raises kalvora10::Errore when a member does. AsMin, when
// given, is the minimum tension steel in place of the section's own: a column's at the governing
// axial force of its load combinations.
RequisitiNorma VerificaRequisitiNorma(kalvora10::clsSezione& sezione, std::optional<double> AsMin = std::nullopt);

} // namespace sondrel
