/*
 * Checks the defaults and setter rules of the rectangular and T sections. A new section reads zero
 * or empty, and the largest bar diameter is capped at 30. The effective depth becomes height minus
 * bottom cover once both are set, and can still be written directly. The stirrup diameter is
 * rounded half to even, and values outside the 16-bit range are refused with an Overflow error.
 * The T width depends on the edge the depth is measured from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

TEST(Sezione, new_object_reads_zero_and_empty)
{
    clsSezRett r;
    clsSezT t;
    // Both types are read through the base class, so the same accessors are checked for each.
    for (const clsSezione* s : {static_cast<const clsSezione*>(&r), static_cast<const clsSezione*>(&t)}) {
        EXPECT_EQ(s->TipoSezione(), "");
        EXPECT_EQ(s->stringaAs_infY(), "");
        EXPECT_EQ(s->Base(), 0.0);
        EXPECT_EQ(s->H_Utile(), 0.0);
        EXPECT_EQ(s->fStaffe(), 0.0);
        EXPECT_EQ(s->dFerriMassimo(), 0);
        EXPECT_EQ(s->MrdZ(), 0.0);
        EXPECT_EQ(s->Wd(), 0.0);
        EXPECT_EQ(s->eps_ud(), 0.0);
    }
    EXPECT_EQ(t.BaseInf(), 0.0);
    EXPECT_EQ(t.SpessoreT(), 0.0);
}

TEST(Sezione, largest_bar_diameter_is_capped_at_30)
{
    clsSezRett s;
    const struct {
        std::int16_t scritto, letto;
    } casi[] = {{40, 30}, {31, 30}, {30, 30}, {26, 26}, {0, 0}, {-5, -5}};
    for (auto c : casi) {
        s.dFerriMassimo(c.scritto);
        EXPECT_EQ(s.dFerriMassimo(), c.letto) << c.scritto;
    }
}

TEST(Sezione, effective_depth_follows_height_and_bottom_cover)
{
    clsSezRett s;
    s.H_Utile(123);
    s.Altezza(500); // cover still 0: effective depth untouched
    EXPECT_EQ(s.H_Utile(), 123.0);
    s.Copriferro_Inf(40);
    EXPECT_EQ(s.H_Utile(), 460.0);
    // A later height recomputes it: 600 − 40.
    s.Altezza(600);
    EXPECT_EQ(s.H_Utile(), 560.0);
    s.Base(250); // other geometry leaves it alone
    s.Copriferro_Sup(30);
    EXPECT_EQ(s.H_Utile(), 560.0);
    s.H_Utile(550); // and it can be written directly
    EXPECT_EQ(s.H_Utile(), 550.0);

    clsSezT t;
    t.Copriferro_Inf(40); // height still 0
    EXPECT_EQ(t.H_Utile(), 0.0);
    t.Altezza(600);
    t.SpessoreT(150);
    // Setting the flange thickness in between does not change it: still 600 − 40.
    EXPECT_EQ(t.H_Utile(), 560.0);
}

TEST(Sezione, stirrup_diameter_rounds_half_to_even_and_refuses_overflow)
{
    clsSezRett s;
    const struct {
        double scritto, letto;
    } casi[] = {{8.4, 8}, {8.5, 8}, {9.5, 10}, {7.6, 8}, {-2.5, -2}, {32767.4, 32767}};
    for (auto c : casi) {
        s.fStaffe(c.scritto);
        EXPECT_EQ(s.fStaffe(), c.letto) << c.scritto;
    }
    s.fStaffe(10);
    // 32767.5 rounds to 32768, past the 16-bit maximum; NaN and 1e300 have no 16-bit value. Each
    // refusal keeps the previous 10.
    for (double fuori : {32767.5, -32769.0, 1e300, std::nan("")}) {
        try {
            s.fStaffe(fuori);
            ADD_FAILURE() << fuori;
        } catch (const Errore& e) {
            EXPECT_EQ(e.Codice(), CodiceErrore::Overflow);
            EXPECT_STREQ(e.what(), "Overflow");
        }
        EXPECT_EQ(s.fStaffe(), 10.0);
    }
}

TEST(Sezione, T_width_function)
{
    clsSezT t;
    t.Base(800);
    t.BaseInf(300);
    t.SpessoreT(150);
    t.Altezza(600);
    const struct {
        TipoBordo bordo;
        double X, b;
    } casi[] = {
        {TipoBordo::Superiore, 150, 800}, {TipoBordo::Superiore, 151, 300}, {TipoBordo::Superiore, 0, 800},
        {TipoBordo::Inferiore, 100, 300}, {TipoBordo::Inferiore, 450, 300}, {TipoBordo::Inferiore, 460, 800},
        {TipoBordo::Inferiore, 900, 800}, {TipoBordo::Sinistro, 200, 150},  {TipoBordo::Sinistro, 250, 600},
        {TipoBordo::Sinistro, 550, 600},  {TipoBordo::Destro, 550, 600},    {TipoBordo::Destro, 600, 150},
        {TipoBordo::Superiore, 5000, 300},
    };
    // X = 150 from the top is still flange, and 450 from the bottom is still web. 250 and 550 from
    // either side are web, and past the far end the last width holds.
    for (auto c : casi)
        EXPECT_EQ(t.bX(c.bordo, c.X), c.b) << static_cast<int>(c.bordo) << " " << c.X;
    // An edge value outside the enumeration reads a width of 0.
    EXPECT_EQ(t.bX(static_cast<TipoBordo>(7), 10), 0.0);
}
