// The field checks on a section's stored values (the design run and the batch tool): the data
// that no real member has are refused with the message and the field of the editor's checks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kalvora10/kalvora10.hpp"
#include "model/controlli_dati.hpp"
#include "model/materiali.hpp"

using namespace sondrel;
using kalvora10::clsSezione;
using kalvora10::clsSezT;

namespace
{

// text1 and staffa build the expected CampoDati of the Text1 and Text9 groups. The index is the
// field's number inside its group: spacing faults report staffa(3), legs staffa(2) and the
// diameter staffa(1).
constexpr CampoDati text1(int i) { return {GruppoCampo::Text1, i}; }
constexpr CampoDati staffa(int i) { return {GruppoCampo::Text9, i}; }

// This is the shared tail of every bar-string message. The cases prefix it with the group's name,
// for example "Inserire Armatura inferiore" + kFerri.
const std::string kFerri = " nel formato nφd+nφd (es. 3φ16+2φ14), n >= 1, d da 6 a 40 mm.";

// A complete, valid section of the kind: the rectangle 300 × 500 of the example job, or a T
// 800 × 600 with a 300 web and a 150 flange; covers 40, 3φ16 top and bottom, C25/30 and B450C.
std::shared_ptr<clsSezione> sezioneValida(kalvora10::clsGenSondrel& g, bool T)
{
    // CreaSezT takes flange width 800, web 300, height 600 and flange thickness 150. The new
    // section is then taken as Item(Count()), so this relies on the manager appending it as the
    // last 1-based item.
    if (T)
        g.CreaSezT("Trave", "prova", 800, 300, 600, 150, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    else
        g.CreaSezRett("Trave", "prova", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = g.Sezioni()->Item(g.Sezioni()->Count());
    // Strings and areas are set as matching pairs: 3 × π·16²/4 ≈ 603.2, stored as 603 mm².
    s->stringaAs_inf("3f16");
    s->stringaAs_sup("3f16");
    s->As_inf(603);
    s->As_sup(603);
    // Materials are assigned through the manager, not through s. The valid cases can pass only if
    // they reach s, because an fck or fyk of 0 is refused.
    AssegnaMateriali(g, CompletaMateriali(InputMaterialiEsempio()));
    // The crack coefficients are given nonzero values, because batch registration refuses a k2 of
    // 0 and a negative Beta2.
    s->k2(0.4);
    s->k3(0.125);
    s->Beta1(1.0);
    s->Beta2(0.5);
    return s;
}

// A Caso is one refused input. modifica breaks the valid section, Wlim goes to the check, and
// campo, messaggio and staffe are the fault expected; staffe is set only for the stirrup fields.
struct Caso {
    const char* descrizione;
    bool T;
    std::function<void(clsSezione&)> modifica;
    double Wlim;
    CampoDati campo;
    std::string messaggio;
    bool staffe;
};

// The reference dynamic_cast throws std::bad_cast on a section that is not a T, so only cases with
// T set may use comeT.
clsSezT& comeT(clsSezione& s) { return dynamic_cast<clsSezT&>(s); }

} // namespace

TEST(ControlliDati, valid_sections_and_sections_with_no_bars_pass)
{
    const struct {
        const char* descrizione;
        bool T;
        std::function<void(clsSezione&)> modifica;
    } casi[] = {
        {"rectangle", false, [](clsSezione&) {}},
        {"T", true, [](clsSezione&) {}},
        {"web as wide as the flange", true, [](clsSezione& s) { comeT(s).BaseInf(800); }},
        {"covers just below the height", false,
         [](clsSezione& s) {
             // 249 + 250 = 499 is one below the height of 500, the largest cover sum the check
             // accepts.
             s.Copriferro_Sup(249);
             s.Copriferro_Inf(250);
         }},
        {"effective depth equal to the height", false, [](clsSezione& s) { s.H_Utile(500); }},
        {"dimensions at the limit", false,
         [](clsSezione& s) {
             // 100000 mm passes while 100000.5 is refused in the next test, so the size limit is
             // inclusive.
             s.Base(100000);
             s.Altezza(100000);
         }},
        {"diameter signs typed for f", false,
         [](clsSezione& s) {
             s.stringaAs_inf("3φ16 + 2Ø14");
             s.stringaAs_sup("2ø12");
         }},
        {"empty, 0 and the design run's - mean no bars", false,
         [](clsSezione& s) {
             // Empty, "0", "-" and " 0 " (with spaces) each count as no bars.
             s.stringaAs_sup("");
             s.stringaAs_inf("0");
             s.stringaAs_supY("-");
             s.stringaAs_infY(" 0 ");
         }},
        {"one stirrup leg", false, [](clsSezione& s) { s.nBracciaStaffe(1); }},
    };
    // Each case starts from a fresh manager and section, so no modification carries into the next
    // case.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        kalvora10::clsGenSondrel g;
        auto s = sezioneValida(g, c.T);
        c.modifica(*s);
        const auto guasto = ControllaDatiSezione(*s, 0.4);
        // gtest evaluates the streamed text only when the expectation fails, that is when guasto
        // holds a fault, so the dereference is reached only then.
        EXPECT_FALSE(guasto) << guasto->messaggio;
    }
}

TEST(ControlliDati, data_of_no_real_member_are_refused_naming_the_field)
{
    // Spacing 0 and a negative spacing get different messages: 0 is reported with the format
    // message of an empty field, −100 with the "> 0" message.
    const Caso casi[] = {
        // Stirrups.
        {"spacing 0 leaves the field empty", false, [](clsSezione& s) { s.passoStaffe(0); }, 0.4, staffa(3),
         "Inserire Passo Staffe con formato numerico corretto", true},
        {"negative spacing", false, [](clsSezione& s) { s.passoStaffe(-100); }, 0.4, staffa(3),
         "Inserire Passo Staffe > 0.", true},
        {"negative diameter", false, [](clsSezione& s) { s.fStaffe(-8); }, 0.4, staffa(1),
         "Inserire Diametro Staffe > 0.", true},
        {"negative legs", false, [](clsSezione& s) { s.nBracciaStaffe(-2); }, 0.4, staffa(2),
         "Inserire N°Braccia Staffe >= 1.", true},
        // Geometry.
        {"negative top cover", false, [](clsSezione& s) { s.Copriferro_Sup(-10); }, 0.4, text1(12),
         "Inserire Copriferro > 0.", false},
        {"covers filling the height", false,
         [](clsSezione& s) {
             // The width is raised to 600 in both cover cases so that only the sum against the
             // height of 500 is at fault. Here 250 + 250 = 500 is refused because the sum must
             // stay strictly below the height.
             s.Base(600);
             s.Copriferro_Sup(250);
             s.Copriferro_Inf(250);
         },
         0.4, text1(12), "Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione.", false},
        {"covers beyond the height", false,
         [](clsSezione& s) {
             // 40 + 470 = 510, which exceeds the height of 500 and gives the same message and
             // field.
             s.Base(600);
             s.Copriferro_Sup(40);
             s.Copriferro_Inf(470);
         },
         0.4, text1(12), "Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione.", false},
        {"effective depth above the height", false, [](clsSezione& s) { s.H_Utile(1e6); }, 0.4, text1(2),
         "Inserire Altezza Utile <= Altezza Sezione.", false},
        {"T web wider than the flange", true, [](clsSezione& s) { comeT(s).BaseInf(801); }, 0.4, text1(24),
         "Inserire Base Inferiore Sezione <= Base Sezione.", false},
        {"T flange as thick as the section", true, [](clsSezione& s) { comeT(s).SpessoreT(600); }, 0.4, text1(25),
         "Inserire Spessore Ala Sezione < Altezza Sezione.", false},
        {"T flange of no thickness", true, [](clsSezione& s) { comeT(s).SpessoreT(0); }, 0.4, text1(25),
         "Inserire Spessore Ala Sezione > 0.", false},
        // Sizes and strengths.
        {"width 1e300", false, [](clsSezione& s) { s.Base(1e300); }, 0.4, text1(1),
         "Inserire Base Sezione <= 100000 mm.", false},
        {"height just above the limit", false, [](clsSezione& s) { s.Altezza(100000.5); }, 0.4, text1(2),
         "Inserire Altezza Sezione <= 100000 mm.", false},
        {"T web beyond the limit", true, [](clsSezione& s) { comeT(s).BaseInf(2e5); }, 0.4, text1(24),
         "Inserire Base Inferiore Sezione <= 100000 mm.", false},
        {"negative Rck", false, [](clsSezione& s) { s.Rck(-30); }, 0.4, {GruppoCampo::Text2, 1},
         "Inserire Rck > 0.", false},
        {"fck 0", false, [](clsSezione& s) { s.fck(0); }, 0.4, {GruppoCampo::Text2, 2}, "Inserire fck > 0.",
         false},
        {"fyk 0", false, [](clsSezione& s) { s.fyk(0); }, 0.4, {GruppoCampo::Text3, 1}, "Inserire fyk > 0.",
         false},
        {"W.lim 0", false, [](clsSezione&) {}, 0, {GruppoCampo::txtSLE, 5},
         "Inserire W.lim. = mm.\nmaggiore di Zero.", false},
        // Bar strings.
        {"decimal comma in a diameter", false, [](clsSezione& s) { s.stringaAs_inf("3f16,5"); }, 0.4, text1(10),
         "Inserire Armatura inferiore" + kFerri, false},
        {"diameter of 165 mm", false, [](clsSezione& s) { s.stringaAs_sup("3f165"); }, 0.4, text1(8),
         "Inserire Armatura superiore" + kFerri, false},
        {"no count", false, [](clsSezione& s) { s.stringaAs_sup("f16"); }, 0.4, text1(8),
         "Inserire Armatura superiore" + kFerri, false},
        {"side bars that are not bars", false, [](clsSezione& s) { s.stringaAs_supY("abc"); }, 0.4, text1(18),
         "Inserire Armatura superiore (Piano y)" + kFerri, false},
        {"side bars of diameter 4", false, [](clsSezione& s) { s.stringaAs_infY("2f4"); }, 0.4, text1(20),
         "Inserire Armatura inferiore (Piano y)" + kFerri, false},
    };
    // ASSERT_TRUE ends the case before guasto is dereferenced when no fault comes back.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.descrizione);
        kalvora10::clsGenSondrel g;
        auto s = sezioneValida(g, c.T);
        c.modifica(*s);
        const auto guasto = ControllaDatiSezione(*s, c.Wlim);
        ASSERT_TRUE(guasto);
        EXPECT_EQ(guasto->messaggio, c.messaggio);
        EXPECT_EQ(guasto->campo, c.campo);
        EXPECT_EQ(guasto->staffe, c.staffe);
    }
}

// The checks keep their order: the first fault of the fields, in field order, wins.
TEST(ControlliDati, the_first_fault_in_field_order_wins)
{
    kalvora10::clsGenSondrel g;
    auto s = sezioneValida(g, false);
    s->stringaAs_inf("3f16,5"); // page 0, before the materials and the stirrups
    // Three faults are present at once. Each step below clears the reported one, and the next in
    // field order appears: Text1 10, then Text3 1, then Text9 3.
    s->fyk(0);
    s->passoStaffe(-1);
    auto guasto = ControllaDatiSezione(*s, 0.4);
    ASSERT_TRUE(guasto);
    EXPECT_EQ(guasto->campo, text1(10));

    s->stringaAs_inf("3f16");
    guasto = ControllaDatiSezione(*s, 0.4);
    ASSERT_TRUE(guasto);
    EXPECT_EQ(guasto->campo, (CampoDati{GruppoCampo::Text3, 1}));

    s->fyk(450);
    guasto = ControllaDatiSezione(*s, 0.4);
    ASSERT_TRUE(guasto);
    EXPECT_EQ(guasto->campo, staffa(3));
}

TEST(ControlliCombinazioni, name_actions_n_and_limits_are_checked_in_order)
{
    using Campo = GuastoCombinazioni::Campo;
    // A ValoreCampo pairs the typed text with its parsed value. A nullopt value marks text that
    // did not parse and gets the format message, while a parsed value of 0 or less gets the "> 0"
    // message.
    const ValoreCampo uno{"1", 1.0};
    const auto valide = [&] {
        CampiCombinazioni c;
        c.righe = {{"vento", {uno, uno, uno, uno, uno}}, {"neve", {uno, uno, uno, uno, uno}}};
        c.n = {"15", 15.0};
        // The W.lim texts carry a decimal comma, and the check uses the parsed values that come
        // with them.
        c.WlimFrequente = {"0,4", 0.4};
        c.WlimQuasiPermanente = {"0,3", 0.3};
        return c;
    };
    EXPECT_FALSE(ControllaCombinazioni(valide()));
    // A set with no combination rows passes, provided n and both W.lim values are valid.
    EXPECT_FALSE(ControllaCombinazioni(CampiCombinazioni{{}, {"15", 15.0}, {"0,4", 0.4}, {"0,3", 0.3}}));

    struct Caso {
        void (*guasta)(CampiCombinazioni&);
        Campo campo;
        int riga, colonna;
        const char* messaggio;
    };
    const Caso casi[] = {
        {[](CampiCombinazioni& c) { c.righe[1].nome = "  "; }, Campo::Tabella, 1, 0,
         "Inserire Nome della Combinazione N. 3."},
        {[](CampiCombinazioni& c) { c.righe[0].azioni[1] = {"12.5", std::nullopt}; }, Campo::Tabella, 0, 2,
         "Inserire Med_y della Combinazione \"vento\" con Formato numerico corretto."},
        {[](CampiCombinazioni& c) { c.n = {"0", 0.0}; }, Campo::CoeffOmogeneizzazione, 0, 0,
         "Inserire Coefficiente di omogeneizzazione n > 0."},
        {[](CampiCombinazioni& c) { c.WlimFrequente = {"-0,2", -0.2}; }, Campo::WlimFrequente, 0, 0,
         "Inserire W.lim. frequente > 0."},
        {[](CampiCombinazioni& c) { c.WlimQuasiPermanente = {"", std::nullopt}; }, Campo::WlimQuasiPermanente, 0,
         0, "Inserire W.lim. quasi permanente con Formato numerico corretto."},
    };
    for (const Caso& k : casi) {
        // Each case breaks a fresh valid set, so exactly one fault is present.
        CampiCombinazioni c = valide();
        k.guasta(c);
        const auto g = ControllaCombinazioni(c);
        ASSERT_TRUE(g) << k.messaggio;
        EXPECT_EQ(g->campo, k.campo);
        EXPECT_EQ(g->riga, k.riga);
        EXPECT_EQ(g->colonna, k.colonna);
        EXPECT_EQ(g->messaggio, k.messaggio);
    }
}
