/*
 * Tests the text helpers shared by the table and the report. Widths are counted in characters, not
 * bytes, so "²", "ø", "·" and "ε" count as one. Other cases cover trimming and replacing, parsing
 * numbers written with a comma decimal and dot thousands, rounding to the shown decimals, and
 * fitting a number into a fixed-width column.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "reports/figure.hpp"

using namespace sondrel;

TEST(Figure, right_alignment_counts_characters_not_bytes)
{
    struct Caso {
        const char* testo;
        int larghezza;
        const char* atteso;
    };
    // Text longer than the width is returned whole, never cut. A width of 0 leaves "abc"
    // unchanged.
    const Caso casi[] = {
        {"12", 6, "    12"}, {"101,88", 6, "101,88"}, {"12345,68", 6, "12345,68"}, // longer: whole
        {"", 3, "   "},      {"mm²", 5, "  mm²"},     {"ø", 3, "  ø"},
        {"kN·m", 4, "kN·m"}, {"fuori", 6, " fuori"},  {"abc", 0, "abc"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Allinea(c.testo, c.larghezza), c.atteso) << c.testo;
}

TEST(Figure, right_fill_and_cut_count_characters)
{
    // " (3ø16)" is 7 characters but 8 bytes, so it gets 10 blanks to reach 17 characters.
    EXPECT_EQ(RiempiADestra(" (3ø16)", 17), " (3ø16)          ");
    EXPECT_EQ(Caratteri(RiempiADestra(" (3ø16)", 17)), 17u);
    EXPECT_EQ(RiempiADestra(" (3f16+2f14+2f12+1f10)", 17), " (3f16+2f14+2f12+1f10)");
    EXPECT_EQ(PrimiCaratteri("Trave principale piano terra", 19), "Trave principale pi");
    EXPECT_EQ(PrimiCaratteri("Però è già così", 6), "Però è");
    EXPECT_EQ(PrimiCaratteri("breve", 19), "breve");
    EXPECT_EQ(PrimiCaratteri("abc", 0), "");
    // Seventeen characters, even though several of them take more than one byte.
    EXPECT_EQ(Caratteri("σinf,y= · ² ø Δ ε"), 17u);
}

TEST(Figure, trim_and_replace)
{
    EXPECT_EQ(SenzaSpazi("  3f16+2f14  "), "3f16+2f14");
    EXPECT_EQ(SenzaSpazi("   "), "");
    EXPECT_EQ(SostituisciTutti(" (3f16+2f14)   ", "f", "ø"), " (3ø16+2ø14)   ");
    // An empty pattern leaves the text unchanged instead of looping.
    EXPECT_EQ(SostituisciTutti("abc", "", "x"), "abc");
}

TEST(Figure, italian_numbers_are_read_as_the_editor_reads_them)
{
    struct Caso {
        const char* testo;
        std::optional<double> atteso;
    };
    // A dot is read only as a thousands separator in groups of three, so "1.234,5" parses while
    // "12.5", "1.23" and "1234.567" do not. Trailing text, a lone sign or comma, and an
    // out-of-range exponent all give no value.
    const Caso casi[] = {
        {"0,4", 0.4},
        {" 0,4 ", 0.4},
        {"0,25", 0.25},
        {"-3", -3.0},
        {"+2", 2.0},
        {"1.234,5", 1234.5},
        {"12.345.678", 12345678.0},
        {"1e3", 1000.0},
        {"2,5E-1", 0.25},
        {",5", 0.5},
        {"3,", 3.0},
        {"12.5", std::nullopt},
        {"1.23", std::nullopt},
        {"1234.567", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"3a", std::nullopt},
        {"1,2,3", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {"1e", std::nullopt},
        {"0,4 mm", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NumeroItaliano(c.testo), c.atteso) << '"' << c.testo << '"';
}

TEST(Figure, rounded_value_is_the_value_shown)
{
    EXPECT_EQ(Arrotondato(0.9996, 3), 1.0);
    EXPECT_EQ(Arrotondato(0.9994, 3), 0.999);
    EXPECT_EQ(Arrotondato(0.9995, 3), 1.0); // a half rounds away from zero
    EXPECT_EQ(Arrotondato(1.2284, 3), 1.228);
    // A tiny negative value rounds to zero and compares equal to 0.0.
    EXPECT_EQ(Arrotondato(-0.0004, 3), 0.0);
}

TEST(Figure, number_in_a_column_never_grows_past_its_width)
{
    struct Caso {
        double v;
        int decimali, larghezza;
        const char* atteso;
    } casi[] = {
        {0.8834, 3, 5, "0,883"},   // fits as it is
        {9.9994, 3, 5, "9,999"},   // fits as it is
        {12.3456, 3, 5, "12,35"},  // fewer decimals
        {153.506, 3, 5, "153,5"},  // fewer decimals
        {9999.6, 3, 5, "10000"},   // no decimals
        {99999.4, 3, 5, "99999"},  // no decimals
        {100000, 3, 5, ">9999"},   // the bound of the column
        {2000, 3, 6, "2000,0"},    // fewer decimals
        {123456, 3, 6, "123456"},  // no decimals
        {1234567, 3, 6, ">99999"}, // the bound of the column
        {-12.3456, 3, 5, "-12,3"}, // the sign takes a character
        {-123456, 3, 5, "<-999"},  // the negative bound
        {1e300, 3, 5, ">9999"},    // far beyond
        {std::numeric_limits<double>::infinity(), 3, 5, ">9999"},
        {std::numeric_limits<double>::quiet_NaN(), 3, 5, "n.d."},
    };
    // Each value must match the expected text and also never exceed the column width. Decimals are
    // dropped first, then a bound such as ">9999" or "<-999" is used; NaN shows as "n.d.".
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(NumeroInColonna(c.v, c.decimali, c.larghezza), c.atteso);
        EXPECT_LE(Caratteri(NumeroInColonna(c.v, c.decimali, c.larghezza)),
                  static_cast<std::size_t>(c.larghezza));
    }
}
