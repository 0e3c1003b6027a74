// Code minimums and ductility limits: ratios, minimum and maximum steel, stirrup rules, bars per row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "prova/errore_atteso.hpp"
#include "prova/sezioni_esempio.hpp"

using namespace kalvora10;
using prova::expectErrore;

namespace {

// The example beam: 300×500, covers 40 (H_Utile 460), 3f16 top and bottom, fck 24.9, B450C,
// stirrups 8 mm / 2 legs / 250 mm.
class Regole : public ::testing::Test {
protected:
    // This runs before every test on a new fixture, so the bar strings are reset to 3f16 on both
    // faces each time, after the helper has built the beam in g.
    void SetUp() override
    {
        s = prova::TraveVerificheEsempio(g);
        s->stringaAs_inf("3f16");
        s->stringaAs_sup("3f16");
    }

    // A fresh generator per test, so the section list holds only what this test creates.
    clsGenSondrel g;
    std::shared_ptr<clsSezione> s;
};

// T section 800/300/150/600 (flange at the top), cover 40; gross area 450·300 + 150·800 = 255000.
std::shared_ptr<clsSezione> sezioneT(clsGenSondrel& g, const std::string& tipo)
{
    g.CreaSezT(tipo, "T", 800, 300, 600, 150, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    // The section just created is the last in the list; items are counted from 1, so Count() names
    // it.
    auto sez = g.Sezioni()->Item(g.Sezioni()->Count());
    // Materials are written after creation: fyd is 450/1.15 ≈ 391.30, and fctm 2.56 makes
    // 0.26·fctm/fyk the governing beam minimum.
    sez->fyk(450);
    sez->fyd(450 / 1.15);
    sez->fctm(2.56);
    return sez;
}

} // namespace

TEST_F(Regole, example_beam_gives_reference_limits_to_the_last_digit)
{
    // The tension ratio is 3f16 over the gross area: 3·π·8² = 603.19 mm² over 300·500 gives
    // 0.0040213. The compressed face holds the same bars, hence the same ratio.
    EXPECT_DOUBLE_EQ(s->percAs(), 0.004021266666666667);
    EXPECT_DOUBLE_EQ(s->percA1s(), 0.004021266666666667);
    // 0.003111 equals 1.4 divided by fyk 450.
    EXPECT_DOUBLE_EQ(s->percMinAs(), 0.003111111111111111);
    EXPECT_DOUBLE_EQ(s->percMaxAs(), 0.011799044444444445);
    // Over 300·460 this implies fctm ≈ 2.558, not the 2.56 written in later tests.
    EXPECT_DOUBLE_EQ(s->AsMin(), 203.9673906671791);
    // 0.04 of the gross area 150000.
    EXPECT_DOUBLE_EQ(s->AsMax(), 6000);
    EXPECT_DOUBLE_EQ(s->AstaffeMin(), 450);
    // The area of two 8 mm legs, 100.53 mm², times 1000/250.
    EXPECT_DOUBLE_EQ(s->Astaffe_ml(), 402.1238596594935);
    EXPECT_DOUBLE_EQ(s->fStaffeMinNorm(), 6);
    EXPECT_DOUBLE_EQ(s->passoStaffeMinNorm(), 10);
    // 0.8·460 = 368 exceeds the 333 mm cap.
    EXPECT_DOUBLE_EQ(s->passoStaffeMaxNorm(), 333);
    EXPECT_DOUBLE_EQ(s->passoStaffe(), 250);
}

TEST_F(Regole, beam_minimum_steel_takes_the_larger_of_the_two_rules)
{
    // 0.26·fctm/fyk against 0.0013: with fctm 2.56 the first governs (0.001479), with 2.0 the second.
    s->fctm(2.56);
    // Both rules multiply the width by H_Utile 460, not by the full height.
    EXPECT_NEAR(s->AsMin(), 0.26 * 2.56 * 300 * 460 / 450, 1e-9);
    // 0.26·2.0/450 = 0.001156 falls below 0.0013, so the fixed ratio governs: 179.4 mm².
    s->fctm(2.0);
    EXPECT_NEAR(s->AsMin(), 0.0013 * 300 * 460, 1e-9);
}

TEST_F(Regole, column_minimum_steel_compares_axial_share_with_gross_area)
{
    s->TipoSezione("Pilastro");
    // The column rule reads fyd, chosen here so that 0.10·Ned·1000/fyd matches the table with Ned
    // in kN.
    s->fyd(391.30);
    struct Caso {
        double Base, Altezza, Ned, AsMin;
    } casi[] = {
        {200, 200, 1000, 255.56}, // 0.10·1 000 000 N/391.30 = 255.56 > 0.003·40 000 = 120
        {300, 500, 1000, 450},    // 0.003·150 000 = 450 > 255.56
        {300, 500, 0, 450},       // no axial force
        {300, 500, -500, 450},    // tension leaves 0.003·Ac
    };
    // Every case rewrites width, height and axial force on the same section, so their order does
    // not matter.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Ned);
        s->Base(c.Base);
        s->Altezza(c.Altezza);
        s->Ned_x(c.Ned);
        EXPECT_NEAR(s->AsMin(), c.AsMin, 0.005);
    }
    // A column takes no stirrup area per metre and no longer reads fyk.
    EXPECT_DOUBLE_EQ(s->AstaffeMin(), 0);
    // A beam would raise DivisionePerZero here, as the last test shows.
    s->fyk(0);
    EXPECT_NO_THROW((void)s->AsMin());
}

TEST_F(Regole, only_exact_Pilastro_selects_column_rules)
{
    // The match is exact and case-sensitive: lower or upper case, a trailing space and the empty
    // string all keep the beam values of the reference test.
    for (const char* tipo : {"pilastro", "PILASTRO", "Pilastro ", "Trave", ""}) {
        SCOPED_TRACE(tipo);
        s->TipoSezione(tipo);
        EXPECT_DOUBLE_EQ(s->AstaffeMin(), 450);
        EXPECT_DOUBLE_EQ(s->AsMin(), 203.9673906671791);
        EXPECT_DOUBLE_EQ(s->passoStaffeMaxNorm(), 333);
        EXPECT_DOUBLE_EQ(s->passoStaffeMinNorm(), 10);
    }
    s->TipoSezione("Pilastro");
    EXPECT_DOUBLE_EQ(s->AstaffeMin(), 0);
    // With no axial force the column minimum is 0.003·300·500.
    EXPECT_DOUBLE_EQ(s->AsMin(), 450);
}

TEST_F(Regole, beam_spacing_limit_is_0_8_d_up_to_333_mm)
{
    struct Caso {
        double H_Utile, passo;
    } casi[] = {{416.25, 333}, {400, 320}, {460, 333}, {300, 240}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.H_Utile);
        // 0.8·416.25 = 333 exactly, where the cap starts; 0.8·400 = 320 and 0.8·300 = 240.
        s->H_Utile(c.H_Utile);
        EXPECT_DOUBLE_EQ(s->passoStaffeMaxNorm(), c.passo);
    }
}

TEST_F(Regole, column_spacing_limit_is_12_smallest_bar_up_to_250_mm)
{
    s->TipoSezione("Pilastro");
    struct Caso {
        const char* barre;
        double passo;
    } casi[] = {{"4f20", 240}, {"4f22", 250}, {"2f24+2f20", 240}, {"4f18", 216}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.barre);
        // Only the bottom string is read, since the fixture's top 3f16 would give 12·16 = 192. The
        // smallest bar governs, so 2f24+2f20 uses 20 and gives 240, while 12·22 = 264 is capped at
        // 250.
        s->stringaAs_inf(c.barre);
        EXPECT_DOUBLE_EQ(s->passoStaffeMaxNorm(), c.passo);
    }
}

TEST_F(Regole, smallest_spacing_is_stirrup_diameter_or_quarter_of_largest_bar)
{
    struct Caso {
        const char* tipo;
        const char* barre;
        double fStaffe, passo;
    } casi[] = {
        {"Pilastro", "4f24", 8, 8},        // 24/4 = 6 < 8
        {"Pilastro", "4f24", 6, 6},        // 6 = 6
        {"Pilastro", "2f16+2f30", 6, 7.5}, // 30/4 = 7.5 > 6
        {"Trave", "4f24", 8, 10},          // beams: 10 mm
        {"Trave", "4f24", 12, 12},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.barre);
        s->TipoSezione(c.tipo);
        s->stringaAs_inf(c.barre);
        // Columns take the larger of the stirrup diameter and a quarter of the largest bar; beams
        // take the larger of the stirrup diameter and 10.
        s->fStaffe(c.fStaffe);
        EXPECT_DOUBLE_EQ(s->passoStaffeMinNorm(), c.passo);
    }
}

TEST_F(Regole, stirrups_per_metre_with_no_spacing_lay_333_mm_on_the_section)
{
    s->passoStaffe(0);
    EXPECT_DOUBLE_EQ(s->Astaffe_ml(), s->Astaffa() * 1000 / 333);
    // After the per-metre read, the spacing itself reads 333.
    EXPECT_DOUBLE_EQ(s->passoStaffe(), 333);
    // A given spacing is used as it is and left alone.
    s->passoStaffe(125);
    // 125 is half of the reference 250, so the per-metre area doubles.
    EXPECT_DOUBLE_EQ(s->Astaffe_ml(), 2 * 402.1238596594935);
    EXPECT_DOUBLE_EQ(s->passoStaffe(), 125);
}

TEST_F(Regole, bars_per_row_are_floor_of_length_over_twice_the_diameter_less_one)
{
    struct Caso {
        double Base, Altezza;
        PosizioneFerri pos;
        std::int16_t dFer, n;
    } casi[] = {
        {300, 500, PosizioneFerri::As_inf, 16, 8},    // ⌊9.375⌋ − 1
        {300, 500, PosizioneFerri::As_sup, 14, 9},    // ⌊10.71⌋ − 1
        {300, 500, PosizioneFerri::As_infY, 16, 14},  // side faces use the height: ⌊15.6⌋ − 1
        {300, 500, PosizioneFerri::As_supY, 20, 11},  // ⌊12.5⌋ − 1
        {320, 500, PosizioneFerri::As_inf, 16, 9},    // exactly 10 spaces
        {20, 500, PosizioneFerri::As_inf, 16, -1},    // row shorter than one bar pitch
        {-300, 500, PosizioneFerri::As_inf, 16, -11}, // ⌊−9.375⌋ = −10, toward minus infinity
        {300, 500, PosizioneFerri::As_inf, -16, -11},
        {65536, 500, PosizioneFerri::As_inf, 1, 32767}, // the largest 16-bit result
        {300, 500, PosizioneFerri::As_inf, 16383, -1},  // 2·dFer = 32766 still fits
        {300, 500, PosizioneFerri::As_inf, -16384, -2}, // 2·dFer = −32768 still fits
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.Base << " " << static_cast<int>(c.pos) << " " << c.dFer);
        s->Base(c.Base);
        s->Altezza(c.Altezza);
        // Counts are not clamped: short rows, negative lengths and negative diameters give
        // negative results, and the floor rounds toward minus infinity. The result must fit a
        // 16-bit integer.
        EXPECT_EQ(s->NFerriMassimo(c.pos, c.dFer), c.n);
    }
}

TEST_F(Regole, bars_per_row_overflow_and_zero_diameter_raise_errors)
{
    // The doubled diameter must itself fit 16 bits: 2·16384 = 32768 and 2·(−16385) = −32770
    // overflow, although the quotient would be near zero.
    expectErrore(CodiceErrore::Overflow, [&] { (void)s->NFerriMassimo(PosizioneFerri::As_inf, 16384); });
    expectErrore(CodiceErrore::Overflow, [&] { (void)s->NFerriMassimo(PosizioneFerri::As_inf, -16385); });
    // A zero diameter is caught as a zero divisor instead of giving an unbounded count.
    expectErrore(CodiceErrore::DivisionePerZero, [&] { (void)s->NFerriMassimo(PosizioneFerri::As_inf, 0); });
    s->Base(65538); // ⌊32769⌋ − 1 = 32768
    expectErrore(CodiceErrore::Overflow, [&] { (void)s->NFerriMassimo(PosizioneFerri::As_inf, 1); });
    s->Base(-65540); // −32770 − 1
    expectErrore(CodiceErrore::Overflow, [&] { (void)s->NFerriMassimo(PosizioneFerri::As_inf, 1); });
}

TEST(RegoleT, rows_use_web_for_bottom_flange_for_top_height_for_sides)
{
    clsGenSondrel g;
    auto t = sezioneT(g, "Trave");
    EXPECT_EQ(t->NFerriMassimo(PosizioneFerri::As_inf, 16), 8);   // web 300
    EXPECT_EQ(t->NFerriMassimo(PosizioneFerri::As_sup, 16), 24);  // flange 800: ⌊25⌋ − 1
    EXPECT_EQ(t->NFerriMassimo(PosizioneFerri::As_infY, 16), 17); // height 600: ⌊18.75⌋ − 1
    EXPECT_EQ(t->NFerriMassimo(PosizioneFerri::As_supY, 16), 17);
}

TEST(RegoleT, column_limits_use_the_whole_T_area)
{
    clsGenSondrel g;
    auto t = sezioneT(g, "Pilastro");
    t->As_inf(1020);
    t->As_sup(510);
    // Both limits scale the gross T area, 255000, not web times depth.
    EXPECT_DOUBLE_EQ(t->AsMin(), 0.003 * 255000);
    EXPECT_DOUBLE_EQ(t->AsMax(), 0.04 * 255000);
    EXPECT_DOUBLE_EQ(t->AstaffeMin(), 0);
    // The ratios also divide by the gross area: 1020/255000 = 0.004 and 510/255000 = 0.002.
    EXPECT_DOUBLE_EQ(t->percAs(), 0.004);
    EXPECT_DOUBLE_EQ(t->percA1s(), 0.002);
}

TEST(RegoleT, beam_rules_take_the_web_width)
{
    clsGenSondrel g;
    auto t = sezioneT(g, "Trave");
    EXPECT_DOUBLE_EQ(t->AstaffeMin(), 1.5 * 300);
    // The beam minimum uses the web 300 and H_Utile 600 − 40 = 560, while the maximum keeps the
    // gross area.
    EXPECT_NEAR(t->AsMin(), 0.26 * 2.56 * 300 * 560 / 450, 1e-9);
    EXPECT_DOUBLE_EQ(t->AsMax(), 0.04 * 255000);
}

TEST_F(Regole, zero_strengths_and_areas_raise_errors)
{
    struct Caso {
        const char* nome;
        std::function<void(clsSezione&)> guasto;
        std::function<double(clsSezione&)> membro;
    } casi[] = {
        {"fyk 0, minimum ratio", [](clsSezione& x) { x.fyk(0); },
         [](clsSezione& x) { return x.percMinAs(); }},
        {"fyk 0, maximum ratio", [](clsSezione& x) { x.fyk(0); },
         [](clsSezione& x) { return x.percMaxAs(); }},
        {"fyk 0, beam minimum steel", [](clsSezione& x) { x.fyk(0); },
         [](clsSezione& x) { return x.AsMin(); }},
        {"fyd 0, column minimum steel",
         [](clsSezione& x) {
             // The axial force is set so that the column rule's share 0.10·Ned/fyd is evaluated.
             x.TipoSezione("Pilastro");
             x.Ned_x(500);
             x.fyd(0);
         },
         [](clsSezione& x) { return x.AsMin(); }},
        {"zero area, tension ratio", [](clsSezione& x) { x.Base(0); },
         [](clsSezione& x) { return x.percAs(); }},
        {"zero area, compression ratio", [](clsSezione& x) { x.Altezza(0); },
         [](clsSezione& x) { return x.percA1s(); }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case builds its own section in a new generator, so faults never carry over from one
        // case to the next.
        clsGenSondrel gg;
        gg.CreaSezRett("Trave", "", 300, 500, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
        auto x = gg.Sezioni()->Item(1);
        x->As_inf(603.19);
        x->As_sup(603.19);
        x->fyk(450);
        x->fyd(391.30);
        x->fctm(2.56);
        c.guasto(*x);
        // Every fault in the table, in strength or in area, must raise DivisionePerZero.
        expectErrore(CodiceErrore::DivisionePerZero, [&] { (void)c.membro(*x); });
    }
}
