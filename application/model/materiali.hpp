#pragma once
// Sondrel: the material classes of the "Materiali" page and the recomputation of the derived
// design values when a section is registered.
//
// Units: stresses and moduli N/mm², strains pure ratios, partial factors pure numbers.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kalvora10
{
class clsGenSondrel;
}

namespace sondrel
{

// One concrete strength class of the list, in list order.
struct ClasseCalcestruzzo {
    const char* nome;      // "C25/30"
    double Rck;            // cube strength that the choice sets, N/mm²
    const char* categoria; // "non strutturale", "ordinario", "alte prestazioni", "alte resistenze"
};

// The sixteen concrete classes, "C8/10" … "C90/105".
const std::array<ClasseCalcestruzzo, 16>& ClassiCalcestruzzo() noexcept;
// The class of that exact name (case-sensitive), or nullptr.
const ClasseCalcestruzzo* TrovaClasseCalcestruzzo(std::string_view nome) noexcept;
// Position of the class "C25/30" in the list, the page's fallback choice.
constexpr int kClasseClsPredefinita = 4;
// Position of the class "B450C" in the steel list, the page's fallback choice.
constexpr int kClasseAcciaioPredefinita = 1;

// The two steel classes, "B450A" and "B450C" in list order. They carry no values of their own.
const std::array<const char*, 2>& ClassiAcciaio() noexcept;
bool ClasseAcciaioValida(std::string_view nome) noexcept;

// The 21 values that `CreaMateriale_Sezione` takes, in its argument order.
struct ValoriMateriali {
    std::string ClasseCls;
    double Rck = 0, fck = 0, gammaC = 0, alfaCC = 0, fcm = 0, fctm = 0, fctk05 = 0, fctk95 = 0, Ec = 0,
           eps_c2 = 0, eps_cu = 0, fcd = 0, fctd = 0;
    std::string ClasseAcciaio;
    double fyk = 0, gammaS = 0, Es = 0, fyd = 0, eps_yd = 0, eps_ud = 0;

    bool operator==(const ValoriMateriali&) const = default;
};

// Material values as far as they are known: a value left empty is derived (or, for `Rck`, taken
// from the concrete class). The input values (`gammaC`, `alfaCC`, `eps_c2`, `eps_cu`, `fyk`,
// `gammaS`, `Es`, `eps_ud`) have no derivation: left empty they count 0.
struct MaterialiNoti {
    std::string ClasseCls;
    std::optional<double> Rck, fck, gammaC, alfaCC, fcm, fctm, fctk05, fctk95, Ec, eps_c2, eps_cu, fcd, fctd;
    std::string ClasseAcciaio;
    std::optional<double> fyk, gammaS, Es, fyd, eps_yd, eps_ud;
};

// The input values of the example section that every new editor section starts from: concrete
// "C25/30" (Rck 30, γc 1.5, αcc 0.85, εc2 0.002, εcu 0.0035), steel "B450C" (fyk 450, γs 1.15,
// Es 210000, εud 0.01). The derived values are left to CompletaMateriali.
MaterialiNoti InputMaterialiEsempio();

// Completes the values with the registration rules, each derived value from the values actually
// kept (a given `fcm` feeds `Ec` and `fctm`, a given `fyd` feeds `eps_yd`):
//   Rck     the class's table value (0 for a class not in the table)
//   fck     0.83·Rck
//   fcm     fck + 8
//   fctm    2.12·ln(1 + fcm/10) when Rck > 60, else 0.3·fck^(2/3)
//   fctk05  0.7·fctm;  fctk95  1.3·fctm;  Ec  22000·(fcm/10)^0.3
//   fcd     fck·alfaCC/gammaC;  fctd  fctk05/gammaC
//   fyd     fyk/gammaS;  eps_yd  fyd/Es
// A gammaC or gammaS of 0 (or left empty) becomes 1 and an Es of 0 becomes 210000, in the returned
// values as in the formulas, so that the section gives the results of those values. A formula that would give inf or NaN (the root of a negative
// strength, a logarithm of a non-positive number, an overflow) raises kalvora10::Errore with the
// name of the value being derived in `valore`.
ValoriMateriali CompletaMateriali(const MaterialiNoti& noti, std::string* valore = nullptr);

// The recomputation at registration: the editor's input fields in, the 21 values out (every
// derived value recomputed from the inputs at full precision). Raises kalvora10::Errore as
// CompletaMateriali does.
ValoriMateriali RicalcolaMateriali(const std::string& ClasseCls, double Rck, double fck, double gammaC,
                                   double alfaCC, double eps_c2, double eps_cu,
                                   const std::string& ClasseAcciaio, double fyk, double gammaS, double Es,
                                   double eps_ud);

// Writes the values into the manager's current section through `CreaMateriale_Sezione`.
void AssegnaMateriali(kalvora10::clsGenSondrel& gestore, const ValoriMateriali& v);

} // namespace sondrel
