/*
 * These tests cover the material tables and design values: the sixteen concrete classes and the
 * accepted steel names, and RicalcolaMateriali deriving strengths, moduli and strains from typed
 * inputs. CompletaMateriali keeps given values, derives the rest from them, and throws while
 * naming a value whose formula gives no number. AssegnaMateriali writes the values into the
 * manager's current section only. Most checks use EXPECT_EQ against the written formulas, so they
 * fix the exact floating-point expressions, not just close values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"

using namespace sondrel;

namespace
{

// The example section's materials: C25/30 with γc 1.5, αcc 0.85, B450C with fyk 450, γs 1.15.
ValoriMateriali esempio()
{
    // The arguments are class, Rck, fck, γc, αcc, εc2, εcu, steel class, fyk, γs, Es and εud. fck
    // is 0.83 × 30 = 24.9.
    return RicalcolaMateriali("C25/30", 30, 0.83 * 30, 1.5, 0.85, 0.002, 0.0035, "B450C", 450, 1.15, 210000,
                              0.01);
}

} // namespace

TEST(ClassiMateriali, concrete_table_holds_the_sixteen_classes_with_rck_and_category)
{
    struct Caso {
        const char* nome;
        double Rck;
        const char* categoria;
    };
    const Caso casi[] = {
        {"C8/10", 10, "non strutturale"},   {"C12/15", 15, "non strutturale"},
        {"C16/20", 20, "non strutturale"},  {"C20/25", 25, "ordinario"},
        {"C25/30", 30, "ordinario"},        {"C28/35", 35, "ordinario"},
        {"C32/40", 40, "ordinario"},        {"C35/45", 45, "ordinario"},
        {"C40/50", 50, "ordinario"},        {"C45/55", 55, "ordinario"},
        {"C50/60", 60, "alte prestazioni"}, {"C55/67", 67, "alte prestazioni"},
        {"C60/75", 75, "alte prestazioni"}, {"C70/85", 85, "alte resistenze"},
        {"C80/95", 95, "alte resistenze"},  {"C90/105", 105, "alte resistenze"},
    };
    const auto& classi = ClassiCalcestruzzo();
    // The table holds exactly the sixteen classes in ascending order. The lookup returns the
    // address of the table's own entry, not a copy.
    ASSERT_EQ(classi.size(), std::size(casi));
    for (std::size_t k = 0; k < classi.size(); ++k) {
        SCOPED_TRACE(casi[k].nome);
        EXPECT_STREQ(classi[k].nome, casi[k].nome);
        EXPECT_EQ(classi[k].Rck, casi[k].Rck);
        EXPECT_STREQ(classi[k].categoria, casi[k].categoria);
        EXPECT_EQ(TrovaClasseCalcestruzzo(casi[k].nome), &classi[k]);
    }
    EXPECT_STREQ(classi[kClasseClsPredefinita].nome, "C25/30");
}

TEST(ClassiMateriali, class_names_compare_exactly)
{
    // Matching is exact: lower case, a trailing space, a partial name or an unknown class all give
    // nullptr.
    for (const char* nome : {"c25/30", "C25/30 ", "C26/30", "", "C25"})
        EXPECT_EQ(TrovaClasseCalcestruzzo(nome), nullptr) << nome;
    EXPECT_TRUE(ClasseAcciaioValida("B450A"));
    EXPECT_TRUE(ClasseAcciaioValida("B450C"));
    for (const char* nome : {"b450c", "B450", "B500C", ""})
        EXPECT_FALSE(ClasseAcciaioValida(nome)) << nome;
    EXPECT_STREQ(ClassiAcciaio()[kClasseAcciaioPredefinita], "B450C");
}

TEST(Ricalcolo, example_materials_give_the_documented_design_values)
{
    const ValoriMateriali v = esempio();
    EXPECT_EQ(v.ClasseCls, "C25/30");
    EXPECT_EQ(v.ClasseAcciaio, "B450C");
    EXPECT_EQ(v.Rck, 30);
    // Worked through: fcm = 24.9 + 8 = 32.9, fcd = 0.85 × 24.9 / 1.5 = 14.11, fyd = 450 / 1.15 =
    // 391.3043 and εyd = 391.3043 / 210000 = 0.0018633.
    EXPECT_NEAR(v.fck, 24.9, 1e-12);
    EXPECT_NEAR(v.fcm, 32.9, 1e-12);
    EXPECT_NEAR(v.fctm, 2.558119, 1e-6);
    // fctk05 = 0.7 × 2.558119 and fctk95 = 1.3 × 2.558119, and fctd = fctk05 / 1.5 = 1.193789.
    EXPECT_NEAR(v.fctk05, 1.790684, 1e-6);
    EXPECT_NEAR(v.fctk95, 3.325555, 1e-6);
    EXPECT_NEAR(v.Ec, 31447.16, 5e-3);
    EXPECT_NEAR(v.fcd, 14.11, 1e-12);
    EXPECT_NEAR(v.fctd, 1.193789, 1e-6);
    EXPECT_NEAR(v.fyd, 391.3043, 1e-4);
    EXPECT_NEAR(v.eps_yd, 0.0018633, 1e-7);
    // Inputs pass through untouched.
    EXPECT_EQ(v.gammaC, 1.5);
    EXPECT_EQ(v.alfaCC, 0.85);
    EXPECT_EQ(v.eps_c2, 0.002);
    EXPECT_EQ(v.eps_cu, 0.0035);
    EXPECT_EQ(v.fyk, 450);
    EXPECT_EQ(v.gammaS, 1.15);
    EXPECT_EQ(v.Es, 210000);
    EXPECT_EQ(v.eps_ud, 0.01);
    // Full precision, formulas as written.
    EXPECT_EQ(v.fctm, 0.3 * std::pow(v.fck, 2.0 / 3.0));
    EXPECT_EQ(v.Ec, 22000 * std::pow(v.fcm / 10, 0.3));
    EXPECT_EQ(v.fcd, v.fck * v.alfaCC / v.gammaC);
    EXPECT_EQ(v.eps_yd, (450 / 1.15) / 210000);
}

TEST(Ricalcolo, tensile_law_switches_above_rck_60)
{
    struct Caso {
        double Rck;
        double fctm; // two decimals, as the page shows it
        bool logaritmica;
    };
    // Every case passes the name "C50/60", so the law follows the Rck argument. Rck 60 gives 0.3 ×
    // 49.8^(2/3) ≈ 4.06. Rck 67 gives fck 55.61 and 2.12 × ln(1 + 63.61/10) ≈ 4.23.
    const Caso casi[] = {{60, 4.06, false}, {67, 4.23, true}, {75, 4.42, true}, {55, 3.83, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Rck);
        const double fck = 0.83 * c.Rck;
        const ValoriMateriali v = RicalcolaMateriali("C50/60", c.Rck, fck, 1.5, 0.85, 0.002, 0.0035, "B450C",
                                                     450, 1.15, 210000, 0.01);
        EXPECT_NEAR(v.fctm, c.fctm, 0.005);
        const double atteso =
            c.logaritmica ? 2.12 * std::log(1 + (fck + 8) / 10) : 0.3 * std::pow(fck, 2.0 / 3.0);
        EXPECT_EQ(v.fctm, atteso);
    }
}

TEST(Ricalcolo, zero_factors_become_one_and_zero_modulus_210000_in_the_registered_values)
{
    const ValoriMateriali v =
        RicalcolaMateriali("C25/30", 30, 24.9, 0, 0.85, 0.002, 0.0035, "B450A", 450, 0, 0, 0.01);
    // With γc and γs at 0 taken as 1 and Es at 0 taken as 210000, fcd = 24.9 × 0.85, fctd = fctk05
    // and fyd = fyk.
    EXPECT_EQ(v.gammaC, 1);
    EXPECT_EQ(v.gammaS, 1);
    EXPECT_EQ(v.Es, 210000);
    EXPECT_EQ(v.fcd, 24.9 * 0.85);
    EXPECT_EQ(v.fctd, v.fctk05);
    EXPECT_EQ(v.fyd, 450);
    EXPECT_EQ(v.eps_yd, 450.0 / 210000);
    // Exactly the values registered from 1, 1 and 210000.
    EXPECT_EQ(v, RicalcolaMateriali("C25/30", 30, 24.9, 1, 0.85, 0.002, 0.0035, "B450A", 450, 1, 210000, 0.01));

    // Values left empty count 0 and are replaced the same way.
    MaterialiNoti n;
    n.ClasseCls = "C25/30";
    n.fyk = 450;
    const ValoriMateriali w = CompletaMateriali(n);
    EXPECT_EQ(w.gammaC, 1);
    EXPECT_EQ(w.gammaS, 1);
    EXPECT_EQ(w.Es, 210000);
}

TEST(Ricalcolo, typed_fck_drives_the_derived_values_while_the_law_follows_rck)
{
    // fck typed as 30 with the class C25/30 (Rck 30): everything follows fck, the law stays the power law.
    const ValoriMateriali v =
        RicalcolaMateriali("C25/30", 30, 30, 1.5, 0.85, 0.002, 0.0035, "B450C", 450, 1.15, 210000, 0.01);
    EXPECT_EQ(v.Rck, 30);
    // fcm = fck + 8 = 38 uses the typed fck, not 0.83 × Rck.
    EXPECT_EQ(v.fcm, 38);
    EXPECT_EQ(v.fctm, 0.3 * std::pow(30.0, 2.0 / 3.0));
    EXPECT_EQ(v.fcd, 30 * 0.85 / 1.5);
}

TEST(Completamento, given_values_are_kept_exactly_and_feed_the_values_derived_from_them)
{
    MaterialiNoti n;
    n.ClasseCls = "C60/75"; // Rck 75 from the table: logarithmic law on fcm
    n.gammaC = 1.5;
    n.alfaCC = 0.85;
    // The given fcm is kept and feeds fctm and Ec. fck still comes from the class's Rck: 0.83 ×
    // 75.
    n.fcm = 70.125;
    n.fyk = 450;
    n.gammaS = 1.15;
    n.Es = 200000;
    n.fyd = 400.5;
    n.fctd = 1.25;
    const ValoriMateriali v = CompletaMateriali(n);
    EXPECT_EQ(v.Rck, 75);
    EXPECT_EQ(v.fck, 0.83 * 75);
    EXPECT_EQ(v.fcm, 70.125);
    EXPECT_EQ(v.fctm, 2.12 * std::log(1 + 70.125 / 10));
    EXPECT_EQ(v.Ec, 22000 * std::pow(70.125 / 10, 0.3));
    EXPECT_EQ(v.fctd, 1.25);
    EXPECT_EQ(v.fyd, 400.5);
    // εyd is built from the given fyd and Es: 400.5 / 200000.
    EXPECT_EQ(v.eps_yd, 400.5 / 200000);

    // A given fctm feeds fctk05, fctk95 and fctd.
    MaterialiNoti m;
    m.ClasseCls = "C25/30";
    m.gammaC = 2;
    m.fctm = 3;
    const ValoriMateriali w = CompletaMateriali(m);
    EXPECT_EQ(w.fctm, 3);
    EXPECT_EQ(w.fctk05, 0.7 * 3);
    EXPECT_EQ(w.fctk95, 1.3 * 3);
    // With γc = 2 this gives fctd = 2.1 / 2 = 1.05.
    EXPECT_EQ(w.fctd, 0.7 * 3 / 2);
}

TEST(Completamento, a_formula_that_cannot_give_a_number_raises_and_names_the_value)
{
    struct Caso {
        const char* descrizione;
        MaterialiNoti noti;
        const char* valore;
    };
    MaterialiNoti negativo;
    negativo.ClasseCls = "C25/30";
    negativo.fck = -10; // root of a negative strength in fctm
    MaterialiNoti logaritmo;
    logaritmo.ClasseCls = "C90/105";
    // Here 1 + (−20)/10 = −1, which is not a valid logarithm argument.
    logaritmo.fcm = -20; // ln(1 + fcm/10) of −1
    MaterialiNoti overflow;
    overflow.ClasseCls = "C25/30";
    // 1e308 / 1e-10 overflows to infinity when fyd is computed.
    overflow.fyk = 1e308;
    overflow.gammaS = 1e-10;
    const Caso casi[] = {{"negative fck", negativo, "fctm"},
                         {"non-positive logarithm", logaritmo, "fctm"},
                         {"overflow of fyd", overflow, "fyd"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        std::string valore;
        // The name is written through the pointer even though the call throws.
        EXPECT_THROW((void)CompletaMateriali(c.noti, &valore), kalvora10::Errore);
        EXPECT_EQ(valore, c.valore);
    }
}

TEST(Completamento, assigned_values_reach_the_current_section)
{
    kalvora10::clsGenSondrel g;
    g.CreaSezRett("Trave", "a", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    g.CreaSezRett("Trave", "b", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    // Only section 1 is made current, so section 2 keeps fcd 0 after the assignment.
    g.SezioneCorrente(1);
    const ValoriMateriali v = esempio();
    AssegnaMateriali(g, v);
    const auto s1 = g.Sezioni()->Item(1);
    EXPECT_EQ(s1->ClasseCls(), "C25/30");
    EXPECT_EQ(s1->fcd(), v.fcd);
    EXPECT_EQ(s1->eps_yd(), v.eps_yd);
    EXPECT_EQ(g.Sezioni()->Item(2)->fcd(), 0);
}
