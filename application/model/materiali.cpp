/*
 * Holds the concrete and steel class lists and fills the 21 material values of a section.
 * CompletaMateriali keeps each given value and derives each missing one from values already
 * settled. RicalcolaMateriali feeds it the editor's inputs. AssegnaMateriali hands the result to
 * the manager.
 */
#include "model/materiali.hpp"

#include "model/formule_materiali.hpp"

#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/aritmetica.hpp"

namespace sondrel
{

using kalvora10::aritmetica::Dividi;
using kalvora10::aritmetica::Finito;
using kalvora10::aritmetica::Logaritmo;
using kalvora10::aritmetica::Potenza;

const std::array<ClasseCalcestruzzo, 16>& ClassiCalcestruzzo() noexcept
{
    // The list order fixes kClasseClsPredefinita: position 4 is "C25/30".
    static const std::array<ClasseCalcestruzzo, 16> classi{{
        {"C8/10", 10, "non strutturale"},
        {"C12/15", 15, "non strutturale"},
        {"C16/20", 20, "non strutturale"},
        {"C20/25", 25, "ordinario"},
        {"C25/30", 30, "ordinario"},
        {"C28/35", 35, "ordinario"},
        {"C32/40", 40, "ordinario"},
        {"C35/45", 45, "ordinario"},
        {"C40/50", 50, "ordinario"},
        {"C45/55", 55, "ordinario"},
        {"C50/60", 60, "alte prestazioni"},
        {"C55/67", 67, "alte prestazioni"},
        {"C60/75", 75, "alte prestazioni"},
        {"C70/85", 85, "alte resistenze"},
        {"C80/95", 95, "alte resistenze"},
        {"C90/105", 105, "alte resistenze"},
    }};
    return classi;
}

const ClasseCalcestruzzo* TrovaClasseCalcestruzzo(std::string_view nome) noexcept
{
    // Returns a pointer into the static list, valid for the whole program; the first exact match
    // wins.
    for (const auto& c : ClassiCalcestruzzo())
        if (nome == c.nome)
            return &c;
    return nullptr;
}

const std::array<const char*, 2>& ClassiAcciaio() noexcept
{
    // Position 1 is "B450C", matching kClasseAcciaioPredefinita.
    static const std::array<const char*, 2> classi{{"B450A", "B450C"}};
    return classi;
}

bool ClasseAcciaioValida(std::string_view nome) noexcept
{
    for (const char* c : ClassiAcciaio())
        if (nome == c)
            return true;
    return false;
}

namespace
{

// Keeps the given value, or derives it; a derivation that fails names the value it was computing.
template <class Formula>
double valoreO(const std::optional<double>& dato, const char* nome, std::string* valore, Formula formula)
{
    // A given value is kept even when it is 0; it is never re-derived.
    if (dato)
        return *dato;
    // The name is written before the formula runs, so an exception leaves it naming the failed
    // value.
    if (valore)
        *valore = nome;
    return Finito(formula());
}

} // namespace

MaterialiNoti InputMaterialiEsempio()
{
    MaterialiNoti noti;
    noti.ClasseCls = "C25/30";
    noti.Rck = 30;
    noti.gammaC = 1.5;
    noti.alfaCC = 0.85;
    noti.eps_c2 = 0.002;
    noti.eps_cu = 0.0035;
    noti.ClasseAcciaio = "B450C";
    noti.fyk = 450;
    noti.gammaS = 1.15;
    noti.Es = 210000;
    noti.eps_ud = 0.01;
    return noti;
}

ValoriMateriali CompletaMateriali(const MaterialiNoti& n, std::string* valore)
{
    ValoriMateriali v;
    v.ClasseCls = n.ClasseCls;
    v.ClasseAcciaio = n.ClasseAcciaio;

    // Inputs without a derivation. A zero partial factor is no factor (1) and a zero steel modulus
    // is the modulus of every reinforcing steel: the section keeps the values that the formulas use.
    auto oppure = [](const std::optional<double>& dato, double seZero) {
        // Empty and 0 both give the fallback: an empty gammaS becomes 1, so fyd equals fyk.
        const double x = dato.value_or(0);
        return x == 0 ? seZero : x;
    };
    v.gammaC = oppure(n.gammaC, 1.0);
    // An empty alfaCC stays 0 and gives an fcd of 0.
    v.alfaCC = n.alfaCC.value_or(0);
    v.eps_c2 = n.eps_c2.value_or(0);
    v.eps_cu = n.eps_cu.value_or(0);
    v.fyk = n.fyk.value_or(0);
    v.gammaS = oppure(n.gammaS, 1.0);
    v.Es = oppure(n.Es, 210000.0);
    v.eps_ud = n.eps_ud.value_or(0);

    // Concrete.
    v.Rck = valoreO(n.Rck, "Rck", valore, [&] {
        const ClasseCalcestruzzo* c = TrovaClasseCalcestruzzo(n.ClasseCls);
        return c ? c->Rck : 0.0;
    });
    // The order is required because each formula reads fields set above it. C25/30 gives Rck 30,
    // fck 24.9, fcm 32.9.
    v.fck = valoreO(n.fck, "fck", valore, [&] { return formule::fck(v.Rck); });
    v.fcm = valoreO(n.fcm, "fcm", valore, [&] { return formule::fcm(v.fck); });
    v.fctm = valoreO(n.fctm, "fctm", valore, [&] { return formule::fctm(v.Rck, v.fck, v.fcm); });
    v.fctk05 = valoreO(n.fctk05, "fctk05", valore, [&] { return formule::fctk05(v.fctm); });
    v.fctk95 = valoreO(n.fctk95, "fctk95", valore, [&] { return formule::fctk95(v.fctm); });
    v.Ec = valoreO(n.Ec, "Ec", valore, [&] { return formule::Ec(v.fcm); });
    // With αcc 0.85 and γc 1.5: 24.9·0.85/1.5 ≈ 14.11.
    v.fcd = valoreO(n.fcd, "fcd", valore, [&] { return formule::fcd(v.fck, v.alfaCC, v.gammaC); });
    v.fctd = valoreO(n.fctd, "fctd", valore, [&] { return formule::fctd(v.fctk05, v.gammaC); });

    // Steel.
    v.fyd = valoreO(n.fyd, "fyd", valore, [&] { return formule::fyd(v.fyk, v.gammaS); });
    // With fyk 450, γs 1.15, Es 210000: fyd ≈ 391.3, eps_yd ≈ 0.001863.
    v.eps_yd = valoreO(n.eps_yd, "eps_yd", valore, [&] { return formule::eps_yd(v.fyd, v.Es); });

    // Cleared only on success, so a non-empty name after a throw marks the value that failed.
    if (valore)
        valore->clear();
    return v;
}

ValoriMateriali RicalcolaMateriali(const std::string& ClasseCls, double Rck, double fck, double gammaC,
                                   double alfaCC, double eps_c2, double eps_cu,
                                   const std::string& ClasseAcciaio, double fyk, double gammaS, double Es,
                                   double eps_ud)
{
    MaterialiNoti n;
    n.ClasseCls = ClasseCls;
    // Rck and fck are both given, so the class table is not consulted and fck is not recomputed
    // from Rck; fcm onward derive from this fck.
    n.Rck = Rck;
    n.fck = fck;
    n.gammaC = gammaC;
    n.alfaCC = alfaCC;
    n.eps_c2 = eps_c2;
    n.eps_cu = eps_cu;
    n.ClasseAcciaio = ClasseAcciaio;
    n.fyk = fyk;
    n.gammaS = gammaS;
    n.Es = Es;
    n.eps_ud = eps_ud;
    // No name pointer is passed, so a failure raises without naming the value.
    return CompletaMateriali(n);
}

void AssegnaMateriali(kalvora10::clsGenSondrel& gestore, const ValoriMateriali& v)
{
    // The fields are passed in the order that CreaMateriale_Sezione expects.
    gestore.CreaMateriale_Sezione(v.ClasseCls, v.Rck, v.fck, v.gammaC, v.alfaCC, v.fcm, v.fctm, v.fctk05,
                                  v.fctk95, v.Ec, v.eps_c2, v.eps_cu, v.fcd, v.fctd, v.ClasseAcciaio, v.fyk,
                                  v.gammaS, v.Es, v.fyd, v.eps_yd, v.eps_ud);
}

} // namespace sondrel
