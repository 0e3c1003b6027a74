// Bar notation readers and the bar table.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

namespace {

struct CasoStringa {
    std::string strAs;
    double fmax, fmin, as; // mm, mm, mm²
};

void PrintTo(const CasoStringa& c, std::ostream* os) { *os << '"' << c.strAs << '"'; }

class LetturaStringa : public ::testing::TestWithParam<CasoStringa> {};

} // namespace

TEST_P(LetturaStringa, reads_largest_and_smallest_diameter_and_area)
{
    const auto& c = GetParam();
    EXPECT_EQ(FmaxStringa(c.strAs), c.fmax);
    EXPECT_EQ(FminStringa(c.strAs), c.fmin);
    EXPECT_EQ(AsStringa(c.strAs), c.as);

    // The manager hands the same readers to the program.
    clsGenSondrel g;
    EXPECT_EQ(g.EstraiFmax(c.strAs), c.fmax);
    EXPECT_EQ(g.EstraiFmin(c.strAs), c.fmin);
    EXPECT_EQ(g.EstraiAs(c.strAs), c.as);
}

INSTANTIATE_TEST_SUITE_P(
    Barre, LetturaStringa,
    ::testing::Values(
        // Well-formed strings: group areas are rounded before they are summed.
        CasoStringa{"3f16+2f14", 16, 14, 603 + 308},
        CasoStringa{"2f12+3f16", 16, 12, 226 + 603},
        CasoStringa{"3f16+2f14+1f20", 20, 14, 603 + 308 + 314},
        CasoStringa{"1f8", 8, 8, 50},
        CasoStringa{"32767f8", 8, 8, 1647049}, // largest 16-bit count: 32767·π·16 = 1647049.06
        // Spaces anywhere are ignored, an upper-case F is a bar.
        CasoStringa{"3 F 16", 16, 16, 603},
        CasoStringa{" 3f16 + 2 F14 ", 16, 14, 911},
        // The diameter signs that the bar fields show, typed in place of the letter, are bars.
        CasoStringa{"3φ16", 16, 16, 603},
        CasoStringa{"3Ø16", 16, 16, 603},
        CasoStringa{"3ø16", 16, 16, 603},
        CasoStringa{"2φ12 + 3Ø16+1ø20", 20, 12, 226 + 603 + 314},
        // Other non-ASCII letters are not bars.
        CasoStringa{"3Φ16", 0, 0, 0},
        CasoStringa{"3é16", 0, 0, 0},
        // A leading sign belongs to the count; a trailing "+" ends the string.
        CasoStringa{"+3f16", 16, 16, 603},
        CasoStringa{"3f16+", 16, 16, 603},
        // A group with a zero count or no diameter is skipped without spoiling the rest.
        CasoStringa{"0f16+2f12", 12, 12, 226},
        CasoStringa{"3f16+2f0", 16, 16, 603},
        CasoStringa{"3f16+3f", 16, 16, 603},
        CasoStringa{"3f", 0, 0, 0},
        // Anything that is not a bar string gives 0 for all three readers.
        CasoStringa{"", 0, 0, 0},
        CasoStringa{"16", 0, 0, 0},
        CasoStringa{"F", 0, 0, 0},
        CasoStringa{"f16", 0, 0, 0},
        CasoStringa{"3f+2f14", 0, 0, 0},
        CasoStringa{"3f16x", 0, 0, 0},
        CasoStringa{"3,5f16", 0, 0, 0},
        CasoStringa{"2+3f16", 0, 0, 0},
        CasoStringa{"3f16+2f14x", 0, 0, 0}, // a fault in a later group voids the earlier ones
        // Counts and diameters beyond the 16-bit range are conversion failures.
        CasoStringa{"32768f8", 0, 0, 0},
        CasoStringa{"40000f16", 0, 0, 0},
        CasoStringa{"99999999999999999999f16", 0, 0, 0},
        CasoStringa{"3f16+2f32768", 0, 0, 0}));

TEST(StringaFerriValida, accepts_groups_of_count_f_diameter_joined_by_plus)
{
    struct Caso {
        const char* strAs;
        bool valida;
    };
    const Caso casi[] = {
        {"3f16", true},
        {"3f16+2f14", true},
        {"3F16 + 2 f 14", true},
        {"3φ16", true},
        {"3Ø16+2ø14", true},
        {"1f6", true},
        {"1f40", true},
        {"32767f8", true},
        {"03f016", true}, // leading zeros are still the same whole numbers
        // Diameters outside 6 … 40 mm, counts below 1 or beyond the readers' range.
        {"3f5", false},
        {"3f41", false},
        {"3f165", false},
        {"0f16", false},
        {"32768f8", false},
        {"3f16+0f12", false},
        // Not the notation: decimals, signs, missing parts, stray "+", other letters.
        {"3f16,5", false},
        {"3f16.5", false},
        {"3,5f16", false},
        {"+3f16", false},
        {"-3f16", false},
        {"3f-16", false},
        {"3f16+", false},
        {"+", false},
        {"3f16++2f14", false},
        {"3f", false},
        {"f16", false},
        {"16", false},
        {"3ff16", false},
        {"3f16f2", false},
        {"3x16", false},
        {"3f16x", false},
        {"3Φ16", false},
        {"", false},
        {" ", false},
        {"0", false},
        {"-", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.strAs);
        EXPECT_EQ(StringaFerriValida(c.strAs), c.valida);
        // A valid string is one the readers read in full: its area is the sum of its groups.
        if (c.valida) {
            EXPECT_GT(AsStringa(c.strAs), 0);
        }
    }
}

TEST(TabellaFerri, has_every_count_and_diameter_once_in_ascending_area)
{
    const TabellaFerri t;
    ASSERT_EQ(t.Righe(), 1200u);
    std::set<std::pair<int, int>> visti;
    for (std::size_t k = 0; k < t.Righe(); ++k) {
        const RigaFerri& r = t.Riga(k);
        ASSERT_GE(r.lstNferri, 1);
        ASSERT_LE(r.lstNferri, 100);
        ASSERT_TRUE(r.lstDiam >= 8 && r.lstDiam <= 30 && r.lstDiam % 2 == 0) << r.lstDiam;
        ASSERT_EQ(r.lstAs, (r.lstNferri * PiGreco()) * ((r.lstDiam / 2.0) * (r.lstDiam / 2.0)));
        ASSERT_TRUE(visti.emplace(r.lstNferri, r.lstDiam).second) << "row " << k << " repeated";
        if (k > 0) {
            ASSERT_LE(t.Riga(k - 1).lstAs, r.lstAs) << "row " << k;
        }
    }
}

TEST(TabellaFerri, first_rows_and_last_row)
{
    const TabellaFerri t;
    struct Attesa {
        std::size_t k;
        int n, d;
        double area; // mm², rounded
    };
    for (const auto& a : std::vector<Attesa>{{0, 1, 8, 50},
                                             {1, 1, 10, 79},
                                             {2, 2, 8, 101},
                                             {3, 1, 12, 113},
                                             {4, 3, 8, 151},
                                             {1199, 100, 30, 70686}}) {
        SCOPED_TRACE(a.k);
        EXPECT_EQ(t.Riga(a.k).lstNferri, a.n);
        EXPECT_EQ(t.Riga(a.k).lstDiam, a.d);
        EXPECT_EQ(t.AreaArrotondata(a.k), a.area);
    }
    EXPECT_NEAR(t.Riga(4).lstAs, 150.80, 0.005);
    EXPECT_NEAR(t.Riga(1199).lstAs, 70685.83, 0.005);
}

TEST(TabellaFerri, equal_areas_keep_the_order_of_their_computed_doubles)
{
    const TabellaFerri t;
    // 4f8 and 1f16 compute to the same double: the smaller diameter, generated first, stays first.
    EXPECT_EQ(t.Riga(7).lstNferri, 4);
    EXPECT_EQ(t.Riga(7).lstDiam, 8);
    EXPECT_EQ(t.Riga(8).lstNferri, 1);
    EXPECT_EQ(t.Riga(8).lstDiam, 16);
    EXPECT_EQ(t.Riga(7).lstAs, t.Riga(8).lstAs);
    EXPECT_EQ(t.AreaArrotondata(7), 201);
    EXPECT_EQ(t.AreaArrotondata(8), 201);

    // 11f24 and 99f8 differ in the last bit: 11f24 comes first although 8 mm is generated first.
    std::size_t k11f24 = 0, k99f8 = 0;
    for (std::size_t k = 0; k < t.Righe(); ++k) {
        if (t.Riga(k).lstNferri == 11 && t.Riga(k).lstDiam == 24)
            k11f24 = k;
        if (t.Riga(k).lstNferri == 99 && t.Riga(k).lstDiam == 8)
            k99f8 = k;
    }
    EXPECT_EQ(k11f24 + 1, k99f8);
    EXPECT_LT(t.Riga(k11f24).lstAs, t.Riga(k99f8).lstAs);
    EXPECT_EQ(t.AreaArrotondata(k11f24), 4976);
}

TEST(TabellaFerri, row_outside_the_table_is_an_error)
{
    const TabellaFerri t;
    try {
        (void)t.Riga(1200);
        FAIL() << "no error";
    } catch (const Errore& e) {
        EXPECT_EQ(e.Codice(), CodiceErrore::IndiceFuoriIntervallo);
    }
    EXPECT_THROW((void)t.AreaArrotondata(1200), Errore);
}

TEST(TabellaFerri, manager_holds_the_same_table)
{
    clsGenSondrel g;
    const TabellaFerri t;
    ASSERT_EQ(g.Tabella().Righe(), t.Righe());
    for (std::size_t k = 0; k < t.Righe(); ++k) {
        ASSERT_EQ(g.Tabella().Riga(k).lstNferri, t.Riga(k).lstNferri);
        ASSERT_EQ(g.Tabella().Riga(k).lstDiam, t.Riga(k).lstDiam);
    }
}
