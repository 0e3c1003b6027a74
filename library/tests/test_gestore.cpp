/*
 * Checks the section manager `clsGenSondrel`: its factories add rectangular and T sections to one
 * shared, 1-based list. Each new section becomes the current one. Material data is written only to
 * the current section, and an out-of-range position throws `Errore`. The list itself can be
 * replaced through the setter. The helpers `CreaRett` and `Materiali` build one fixed rectangle
 * and apply one fixed material set, so each test varies only what it checks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

namespace {

// Builds a 300 × 500 section with bottom cover 40 and top cover 30, so the effective depth is 500
// − 40 = 460. Only the kind and the largest bar diameter vary between tests.
void CreaRett(clsGenSondrel& g, const std::string& tipo = "Trave", std::int16_t dMax = 16)
{
    g.CreaSezRett(tipo, "descr", 300, 500, 40, 30, 90, 5, 10, 3, 80, 2, 12, dMax);
}

void Materiali(clsGenSondrel& g, double fyk)
{
    // Applies one concrete class and one steel class to the current section. Only fyk varies, and
    // fyd is passed as fyk / 1.15.
    g.CreaMateriale_Sezione("C28/35", 35, 29.05, 1.5, 0.85, 37.05, 2.83, 1.98, 3.68, 32588, 0.002, 0.0035,
                            16.46, 1.32, "B450A", fyk, 1.15, 210000, fyk / 1.15, 0.0018, 0.01);
}

} // namespace

TEST(Gestore, pi_is_four_arctangent_of_one)
{
    clsGenSondrel g;
    EXPECT_EQ(PiGreco(), 4 * std::atan(1.0));
}

TEST(Gestore, new_manager_is_empty)
{
    clsGenSondrel g;
    EXPECT_EQ(g.Sezioni()->Count(), 0);
    EXPECT_EQ(g.SezioneCorrente(), 0);
    // A fresh manager already holds a table of 1200 rows before any section exists.
    EXPECT_EQ(g.Tabella().Righe(), 1200u);
}

TEST(Gestore, factory_normalises_the_kind)
{
    const struct {
        const char *dato, *atteso;
    } casi[] = {{"trave", "Trave"}, {"Pilastro", "Pilastro"}, {"", "Trave"}, {"pilastro", "Trave"}, {"Trave", "Trave"}};
    for (auto c : casi) {
        clsGenSondrel g;
        CreaRett(g, c.dato);
        EXPECT_EQ(g.Sezioni()->Item(1)->TipoSezione(), c.atteso) << c.dato;
    }
}

TEST(Gestore, factory_sets_arguments_and_defaults)
{
    clsGenSondrel g;
    CreaRett(g, "Trave", 32);
    const auto s = g.Sezioni()->Item(1);
    // A requested 32 is stored as 30 while 26 is kept, so the largest diameter is capped at 30.
    EXPECT_EQ(s->dFerriMassimo(), 30);
    EXPECT_EQ(s->H_Utile(), 460.0);
    EXPECT_EQ(s->Base(), 300.0);
    EXPECT_EQ(s->Altezza(), 500.0);
    EXPECT_EQ(s->Copriferro_Inf(), 40.0);
    EXPECT_EQ(s->Copriferro_Sup(), 30.0);
    EXPECT_EQ(s->Med_y(), 90.0);
    EXPECT_EQ(s->Med_z(), 5.0);
    EXPECT_EQ(s->Ned_x(), 10.0);
    EXPECT_EQ(s->Taglio_y(), 3.0);
    EXPECT_EQ(s->Taglio_z(), 80.0);
    EXPECT_EQ(s->NFerriMinimo(), 2);
    EXPECT_EQ(s->dFerriMinimo(), 12);
    EXPECT_EQ(s->DescrSezione(), "descr");
    // The arguments the factory does not take get fixed defaults: 8 mm stirrups with 2 legs at
    // 250, 90° and 45° angles, and zero or empty material values.
    EXPECT_EQ(s->DeltaN(), 1.0);
    EXPECT_EQ(s->DeltaX(), 1.0);
    EXPECT_EQ(s->fStaffe(), 8.0);
    EXPECT_EQ(s->nBracciaStaffe(), 2);
    EXPECT_EQ(s->passoStaffe(), 250.0);
    EXPECT_EQ(s->AlfaStaffe(), 90.0);
    EXPECT_EQ(s->tetaBielle(), 45.0);
    EXPECT_EQ(s->As_supY(), 0.0);
    EXPECT_EQ(s->fcd(), 0.0);
    EXPECT_EQ(s->ClasseCls(), "");

    clsGenSondrel g2;
    CreaRett(g2, "Trave", 26);
    EXPECT_EQ(g2.Sezioni()->Item(1)->dFerriMassimo(), 26);
}

TEST(Gestore, sections_of_both_kinds_share_one_list)
{
    clsGenSondrel g;
    CreaRett(g);
    g.CreaSezT("Pilastro", "T", 800, 300, 600, 150, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    CreaRett(g);
    ASSERT_EQ(g.Sezioni()->Count(), 3);
    // The third creation leaves position 3 current, whatever the kind of section created.
    EXPECT_EQ(g.SezioneCorrente(), 3);
    EXPECT_NE(std::dynamic_pointer_cast<clsSezRett>(g.Sezioni()->Item(1)), nullptr);
    const auto t = std::dynamic_pointer_cast<clsSezT>(g.Sezioni()->Item(2));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Base(), 800.0);
    EXPECT_EQ(t->BaseInf(), 300.0);
    EXPECT_EQ(t->SpessoreT(), 150.0);
    // The T's effective depth is again height minus bottom cover: 600 − 40 = 560.
    EXPECT_EQ(t->H_Utile(), 560.0);
    EXPECT_EQ(t->TipoSezione(), "Pilastro");
}

TEST(Gestore, materials_go_to_the_current_section_only)
{
    clsGenSondrel g;
    CreaRett(g);
    g.CreaSezT("Trave", "T", 800, 300, 600, 150, 40, 40, 0, 0, 0, 0, 0, 2, 16, 16);
    CreaRett(g);
    g.SezioneCorrente(2);
    Materiali(g, 450);
    const auto t = g.Sezioni()->Item(2);
    EXPECT_EQ(t->ClasseCls(), "C28/35");
    EXPECT_EQ(t->ClasseAcciaio(), "B450A");
    EXPECT_EQ(t->Rck(), 35.0);
    EXPECT_EQ(t->fck(), 29.05);
    EXPECT_EQ(t->Ec(), 32588.0);
    EXPECT_EQ(t->fyk(), 450.0);
    EXPECT_EQ(t->eps_yd(), 0.0018);
    EXPECT_EQ(t->eps_ud(), 0.01);
    // Sections 1 and 3 keep their zero and empty material values.
    EXPECT_EQ(g.Sezioni()->Item(1)->fyk(), 0.0);
    EXPECT_EQ(g.Sezioni()->Item(3)->ClasseCls(), "");
}

TEST(Gestore, materials_with_no_current_section_raise_and_change_nothing)
{
    clsGenSondrel vuoto;
    EXPECT_THROW(Materiali(vuoto, 450), Errore);

    clsGenSondrel g;
    CreaRett(g);
    // Zero, one past the count and a negative position all fail with the same code.
    for (std::int16_t pos : {0, 2, -1}) {
        g.SezioneCorrente(pos);
        try {
            Materiali(g, 999);
            ADD_FAILURE() << pos;
        } catch (const Errore& e) {
            EXPECT_EQ(e.Codice(), CodiceErrore::IndiceFuoriIntervallo);
        }
    }
    // A failed call writes nothing, even partially.
    EXPECT_EQ(g.Sezioni()->Item(1)->fyk(), 0.0);
}

TEST(Gestore, list_positions_are_one_based_and_checked)
{
    clsGenSondrel g;
    CreaRett(g);
    CreaRett(g);
    auto lista = g.Sezioni();
    // Both position 0 and Count + 1 throw.
    EXPECT_THROW(lista->Item(0), Errore);
    EXPECT_THROW(lista->Item(3), Errore);
    const auto primo = lista->Item(1);
    lista->Remove(2);
    EXPECT_EQ(lista->Count(), 1);
    EXPECT_EQ(g.SezioneCorrente(), 2); // the manager does not follow removals
    EXPECT_THROW(lista->Remove(2), Errore);
    // A caller's reference keeps a section alive after the list lets it go.
    lista->Remove(1);
    EXPECT_EQ(primo->Base(), 300.0);

    auto altra = std::make_shared<Collezione>();
    g.Sezioni(altra);
    // The getter returns the very list object given to the setter.
    EXPECT_EQ(g.Sezioni().get(), altra.get());
}
