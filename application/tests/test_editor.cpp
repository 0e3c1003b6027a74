// The section editor window, both kinds: layout and names, the geometric properties, typing rules,
// Enter order, filling from a section, the modified state, closing and activation.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "editor/FiltroTasti.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "graphics/twips.hpp"
#include "editor/Documenti.hpp"
#include "editor/Indirizzi.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace {

// Looks up a line edit by its object name, which carries the index in parentheses, as in
// "Text1(10)". On a miss it warns and returns null, so the caller's QVERIFY or QVERIFY2 reports
// the failure instead of crashing later.
QLineEdit* campo(QWidget* finestra, const QString& nome)
{
    auto* c = finestra->findChild<QLineEdit*>(nome);
    if (c == nullptr)
        qWarning("campo %s non trovato", qPrintable(nome));
    return c;
}

} // namespace

// Inherits the bench privately. init and cleanup bracket each test with its Inizio and Fine. The
// accessors used below, such as Text1, SSTab1 and Command8, take the editor as their first
// argument.
class TestEditor : public QObject, private BancoEditor {
    Q_OBJECT

private:
    // Building a new editor replaces the one held in m_editor and destroys it. A pointer from an
    // earlier call must not be used after the next call. didascalie_con_ac_nel_T therefore
    // finishes with r before asking for t. Type 1 is the rectangular window and 2 the T.
    frmSezione* editor(std::int32_t tipo)
    {
        m_editor = std::make_unique<frmSezione>(Lavoro(), tipo);
        return m_editor.get();
    }

private slots:
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    // ---- Layout and names -------------------------------------------------------------------

    void finestra_ha_nomi_e_didascalie_del_tipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("didascalia");
        QTest::addColumn<QString>("titolo");
        // Both kinds differ only in object name, caption and title label. The remaining checks in
        // the test apply to both rows.
        QTest::newRow("rettangolare") << 1 << "frmSezRett" << "[Orsel srl] - Sezione Rettangolare"
                                      << "Sondrel - Sezione Rettangolare C.A.";
        QTest::newRow("T") << 2 << "frmSezT" << "[Orsel srl] - Sezione a T" << "Sondrel - Sezione a T in C.A.";
    }

    void finestra_ha_nomi_e_didascalie_del_tipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, nome);
        QFETCH(QString, didascalia);
        QFETCH(QString, titolo);
        frmSezione* e = editor(tipo);

        QCOMPARE(e->objectName(), nome);
        QCOMPARE(e->windowTitle(), didascalia);
        QCOMPARE(lblTitolo(e)->text(), titolo);
        // The size is given in twips and converted for this window. Equal minimum and maximum
        // sizes mean the window cannot be resized.
        QCOMPARE(e->size(), TwipsSize(11970, 8475, e));
        QCOMPARE(e->minimumSize(), e->maximumSize());

        const QStringList pagine = {"Dati Sezione",        "Materiali",
                                    "S.L.U. Normale + Flessione", "S.L.U. Taglio",
                                    "S.L.E. Fessurazione", "Duttilità / Arm. Minima",
                                    "Combinazioni",        "Risultati Verifiche"};
        // The eight pages must keep this order, because the page constants such as
        // kPaginaMateriali and kPaginaFlessione index into it.
        QCOMPARE(SSTab1(e)->count(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(SSTab1(e)->tabText(i), pagine[i]);
        QCOMPARE(SSTab2(e)->tabText(0), QStringLiteral(" Dominio Nrd,Myrd"));
        QCOMPARE(SSTab2(e)->tabText(1), QStringLiteral(" Dominio Nrd,Mzrd"));

        // Every field of the map, by its name; the T-only fields only in the T editor.
        for (int i = 1; i <= 23; ++i)
            QVERIFY2(e->findChildren<QLineEdit*>(QStringLiteral("Text1(%1)").arg(i)).size() == 1,
                     qPrintable(QString::number(i)));
        // Fields 24 and 25 hold the T's web and flange thickness, as area_della_sezione_T shows.
        // They must exist only when tipo is 2.
        QCOMPARE(e->findChild<QLineEdit*>("Text1(24)") != nullptr, tipo == 2);
        QCOMPARE(e->findChild<QLineEdit*>("Text1(25)") != nullptr, tipo == 2);
        for (const char* n : {"Text5(0)", "Text6", "Text7", "Text8(0)", "Text8(1)", "Text8(2)", "Text9(1)",
                              "Text9(5)", "txtSLE(1)", "txtSLE(5)", "Text4(1)", "Text4(3)", "Text2(13)", "Text3(6)"})
            QVERIFY2(campo(e, QString::fromUtf8(n)) != nullptr, n);
        for (const char* n : {"Picture6", "Picture7", "Picture12", "ListView1", "ListView2", "RichTextBox1",
                              "Label19(3)", "Label19(4)", "lblSLE(0)", "Label6", "Label8", "Label14(1)",
                              "Label14(18)", "Label21", "Label31", "Option1", "Option2", "Option3", "Option4",
                              "Check1", "Check2", "Command1", "Command2", "Command3", "Command4", "Command5",
                              "Command7", "Command8", "Command9", "Combo1", "Combo2", "lblSezCorrente",
                              "lblSezTot"})
            QVERIFY2(e->findChild<QWidget*>(QString::fromUtf8(n)) != nullptr, n);

        // Locked result fields, fixed fields, design-time texts.
        for (int i = 3; i <= 7; ++i)
            QVERIFY(Text1(e, i)->isReadOnly());
        QCOMPARE(Text6(e)->text(), QStringLiteral("1"));
        QCOMPARE(Text7(e)->text(), QStringLiteral("1"));
        QVERIFY(!Text6(e)->isEnabled() && !Text7(e)->isEnabled());
        QCOMPARE(Text8(e, 0)->text(), QStringLiteral("90"));
        QCOMPARE(Text8(e, 1)->text(), QStringLiteral("45"));
        // Index 0 is an unused placeholder, so k runs from 1. The design-time values use a decimal
        // comma, as every numeric field in this window does.
        const QStringList sle = {"", "0,4", "0,125", "1,0", "0,5", "0,4"};
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(txtSLE(e, k)->text(), sle[k]);

        // Tooltips quoted by the users' guide.
        QCOMPARE(Text1(e, 8)->toolTip(), QStringLiteral("ARMATURA SUPERIORE:  Stringa A's  (Es. 4 f14)"));
        QCOMPARE(Text1(e, 20)->toolTip(), QStringLiteral("ARMATURA LATO DX:  Stringa As  (Es. 3 f14)"));
        QCOMPARE(Command4(e)->toolTip(), QStringLiteral("Indietro"));
        QCOMPARE(Command5(e)->toolTip(), QStringLiteral("Avanti"));
        QCOMPARE(Command7(e)->toolTip(), QStringLiteral("Appunti SL"));
        QCOMPARE(Command1(e)->toolTip(), QStringLiteral("Fissate Dimensioni e Sollecitazioni -  Progetta le Armature"));
        QVERIFY(Picture12(e)->toolTip().startsWith(QStringLiteral("http")));

        // Domain point lists, result choice, start state.
        QCOMPARE(ListView1(e)->headerItem()->text(0), QStringLiteral("Nrd"));
        QCOMPARE(ListView1(e)->headerItem()->text(1), QStringLiteral("Mrd"));
        QCOMPARE(ListView2(e)->columnCount(), 2);
        QVERIFY(Option4(e)->isChecked() && !Option3(e)->isChecked());
        QVERIFY(Check1(e)->isChecked() && !Check2(e)->isChecked());
        QVERIFY(Check1(e)->isHidden() && Check2(e)->isHidden());
        QVERIFY(!Command8(e)->isEnabled());
        QVERIFY(!Command4(e)->isEnabled() && !Command5(e)->isEnabled());
        // A fresh window is unmodified and its save button Command8 disabled. The two design
        // limits start at 50 and 30.
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QCOMPARE(e->passoStaffeMinProgetto, std::int16_t{50});
        QCOMPARE(e->fStaffeMaxProgetto, std::int16_t{30});
        QVERIFY(Pannello(e)->isHidden());
    }

    // The rectangular window's ratio labels divide by BH and never mention Ac. The T window's
    // labels use Ac. r is used only before t is created, because editor() destroys the previous
    // window.
    void didascalie_con_ac_nel_T()
    {
        frmSezione* r = editor(1);
        auto testi = [](QWidget* w) {
            QStringList t;
            for (QLabel* l : w->findChildren<QLabel*>())
                t << l->text();
            return t;
        };
        const QStringList rett = testi(r);
        QVERIFY(rett.contains(QStringLiteral("=A's/BH=")));
        for (const QString& l : rett)
            QVERIFY2(!l.contains(QStringLiteral("·Ac")) && !l.contains(QStringLiteral("/Ac")), qPrintable(l));
        frmSezione* t = editor(2);
        const QStringList ti = testi(t);
        for (const char* d : {"=A's/Ac=", "As < 0,04·Ac = ", "As >= 0,003·Ac = ",
                              "Percentuale Armatura Tesa . . . .  . . . . . . . . .     = As/Ac "})
            QVERIFY2(ti.contains(QString::fromUtf8(d)), d);
    }

    // ---- Geometric properties ---------------------------------------------------------------

    void proprieta_del_rettangolo_data()
    {
        QTest::addColumn<QString>("B");
        QTest::addColumn<QString>("H");
        QTest::addColumn<QStringList>("attese"); // A, Iy, Wy, Iz, Wz
        // For B=300, H=500: A=150000; Iy=300·500³/12=3125000000; Wy=Iy/250=12500000;
        // Iz=500·300³/12=1125000000; Wz=Iz/150=7500000. All are shown with two decimals and a
        // comma.
        QTest::newRow("300x500") << "300" << "500"
                                 << QStringList{"150000,00", "3125000000,00", "12500000,00", "1125000000,00",
                                                "7500000,00"};
        // B typed as 300,004 gives exactly the results of 300, so the small decimal part does not
        // reach the properties.
        QTest::newRow("decimali arrotondati") << "300,004" << "500" << QStringList{"150000,00", "3125000000,00",
                                                                                 "12500000,00", "1125000000,00",
                                                                                 "7500000,00"};
        // Dimensions and area in single precision, the moments in double from those dimensions.
        QTest::newRow("singola precisione") << "333,33" << "777,77"
                                            << QStringList{"259254,06", "13069131695,94", "33606673,87",
                                                           "2400452446,52", "14402859,29"};
        // A product beyond the single-precision range leaves the properties empty, never "inf".
        QTest::newRow("fuori scala") << "1e20" << "1e20" << QStringList{"", "", "", "", ""};
        // Text that is not a number counts as 0 and gives zeros. An empty or blank dimension
        // instead leaves every property empty.
        QTest::newRow("B non numerica vale 0") << "abc" << "500"
                                               << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
        QTest::newRow("H vuota") << "300" << "" << QStringList{"", "", "", "", ""};
        QTest::newRow("B di soli spazi") << "   " << "500" << QStringList{"", "", "", "", ""};
    }

    void proprieta_del_rettangolo()
    {
        QFETCH(QString, B);
        QFETCH(QString, H);
        QFETCH(QStringList, attese);
        frmSezione* e = editor(1);
        Digita(Text1(e, 1), B);
        Digita(Text1(e, 2), H);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(Text1(e, 3 + k)->text(), attese[k]);
    }

    // Once the properties are computed, emptying H must clear all five of them rather than leave
    // the old values.
    void svuotare_H_svuota_le_cinque_proprieta()
    {
        frmSezione* e = editor(1);
        Digita(Text1(e, 1), QStringLiteral("300"));
        Digita(Text1(e, 2), QStringLiteral("500"));
        QCOMPARE(Text1(e, 7)->text(), QStringLiteral("7500000,00"));
        Digita(Text1(e, 2), QString());
        for (int i = 3; i <= 7; ++i)
            QVERIFY2(Text1(e, i)->text().isEmpty(), qPrintable(QString::number(i)));
    }

    void area_della_sezione_T_data()
    {
        QTest::addColumn<QStringList>("dimensioni"); // B, H, b, t
        QTest::addColumn<QString>("A");
        // The T area is B·t + b·(H−t): 800·150 + 300·350 = 225000. With t empty, 300·500 = 150000.
        // With H empty, 120000 − 45000 = 75000, which shows that missing values count as 0.
        QTest::newRow("800x500 anima 300 ala 150") << QStringList{"800", "500", "300", "150"} << "225000,00";
        QTest::newRow("t vuoto vale 0") << QStringList{"800", "500", "300", ""} << "150000,00";
        QTest::newRow("H vuota vale 0") << QStringList{"800", "", "300", "150"} << "75000,00";
    }

    void area_della_sezione_T()
    {
        QFETCH(QStringList, dimensioni);
        QFETCH(QString, A);
        frmSezione* e = editor(2);
        // B, H, b and t are typed into fields 1, 2, 24 and 25 in that order. Only the area is
        // derived for the T; fields 4 to 7 stay empty.
        const int campi[4] = {1, 2, 24, 25};
        for (int k = 0; k < 4; ++k)
            Digita(Text1(e, campi[k]), dimensioni[k]);
        QCOMPARE(Text1(e, 3)->text(), A);
        for (int i = 4; i <= 7; ++i)
            QVERIFY(Text1(e, i)->text().isEmpty());
    }

    // ---- Typing rules -------------------------------------------------------------------------

    void stringa_ferri_digitata_da_area_accanto_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("stringa");
        QTest::addColumn<QString>("area");
        // The area goes to the next field, i+1, as a whole number: 3f16 gives 603, 3f16+2f14 gives
        // 911 and 2f12 gives 226. F is lowered, '.' and ',' are dropped while typing, spaces are
        // kept, and a string that cannot be read gives 0.
        QTest::newRow("A's maiuscola") << 8 << "3F16" << "3f16" << "603";
        QTest::newRow("As due gruppi") << 10 << "3f16+2F14" << "3f16+2f14" << "911";
        QTest::newRow("punto e virgola scartati") << 18 << "3.f1,6" << "3f16" << "603";
        QTest::newRow("spazi accettati") << 20 << "2 f 12" << "2 f 12" << "226";
        QTest::newRow("stringa errata vale 0") << 10 << "3f16x" << "3f16x" << "0";
    }

    void stringa_ferri_digitata_da_area_accanto()
    {
        QFETCH(int, i);
        QFETCH(QString, digitato);
        QFETCH(QString, stringa);
        QFETCH(QString, area);
        frmSezione* e = editor(1);
        Digita(Text1(e, i), digitato);
        QCOMPARE(Text1(e, i)->text(), stringa);
        QCOMPARE(Text1(e, i + 1)->text(), area);
        // The field shows the diameter sign for every f; its text keeps the letter.
        auto* ferri = qobject_cast<CampoFerri*>(Text1(e, i));
        QVERIFY(ferri != nullptr);
        QCOMPARE(ferri->testoVisibile(), QString(stringa).replace(QLatin1Char('f'), QChar(u'φ')));
    }

    void punto_diventa_virgola_nei_campi_numerici_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("atteso");
        // Numeric fields turn a typed point into a comma. The description, the stirrup field and
        // the crack-width field keep the point.
        QTest::newRow("Nx") << "Text1(13)" << "12,5";
        QTest::newRow("area") << "Text1(9)" << "12,5";
        QTest::newRow("B") << "Text1(1)" << "12,5";
        QTest::newRow("gammaC") << "Text2(3)" << "12,5";
        QTest::newRow("fyk") << "Text3(1)" << "12,5";
        // Free text, the stirrup fields and the crack-width fields keep the point as typed.
        QTest::newRow("descrizione") << "Text1(23)" << "12.5";
        QTest::newRow("staffe") << "Text9(1)" << "12.5";
        QTest::newRow("k2") << "txtSLE(1)" << "12.5";
    }

    void punto_diventa_virgola_nei_campi_numerici()
    {
        QFETCH(QString, nome);
        QFETCH(QString, atteso);
        frmSezione* e = editor(1);
        QLineEdit* c = campo(e, nome);
        QVERIFY(c != nullptr);
        Digita(c, QStringLiteral("12.5"));
        QCOMPARE(c->text(), atteso);
    }

    // Typing into a locked field changes neither its value nor DatiModificati. DatiModificati is
    // reset first so that only these key presses could change it.
    void campi_bloccati_non_prendono_digitazione()
    {
        frmSezione* e = editor(1);
        Digita(Text1(e, 1), QStringLiteral("300"));
        Digita(Text1(e, 2), QStringLiteral("500"));
        e->DatiModificati = 0;
        QTest::keyClicks(Text1(e, 3), QStringLiteral("1.2"));
        QCOMPARE(Text1(e, 3)->text(), QStringLiteral("150000,00"));
        QCOMPARE(e->DatiModificati, std::int16_t{0});
    }

    // ---- Enter --------------------------------------------------------------------------------

    void invio_passa_al_campo_seguente_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        // Enter moves over the locked fields 3 to 7: the rectangle goes from 2 to 8, and 5 and 7
        // also lead to 8. In the T, 2 leads to 24 and then 25 before 8, and 3 leads to 4.
        const int rett[][2] = {{1, 2}, {2, 8}, {5, 8}, {7, 8}, {8, 9}, {12, 13}, {21, 22}, {22, 23}};
        for (const auto& r : rett)
            QTest::addRow("rettangolo %d->%d", r[0], r[1]) << 1 << r[0] << r[1];
        const int t[][2] = {{1, 2}, {2, 24}, {24, 25}, {25, 8}, {3, 4}, {7, 8}, {8, 9}, {22, 23}};
        for (const auto& r : t)
            QTest::addRow("T %d->%d", r[0], r[1]) << 2 << r[0] << r[1];
    }

    void invio_passa_al_campo_seguente()
    {
        QFETCH(int, tipo);
        QFETCH(int, da);
        QFETCH(int, a);
        // The order is checked first on the pure function ProssimoCampoText1, then on the live
        // window.
        QCOMPARE(ProssimoCampoText1(tipo == 2, da), a);

        frmSezione* e = editor(tipo);
        QVERIFY(mostraAttiva(e));
        // The target gets text so that the selection check means something. On an empty field the
        // selected text and the text would be equal trivially.
        Text1(e, a)->setText(QStringLiteral("1234"));
        Text1(e, da)->setFocus();
        QTest::keyClick(Text1(e, da), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Text1(e, a));
        QCOMPARE(Text1(e, a)->selectedText(), Text1(e, a)->text());
        QCOMPARE(SSTab1(e)->currentIndex(), 0);
    }

    void invio_nella_descrizione_apre_i_materiali_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }

    // Enter in the description field 23 switches to the Materiali page and puts focus on Combo1.
    // Key_Enter is used here, Key_Return elsewhere, so both keys are exercised.
    void invio_nella_descrizione_apre_i_materiali()
    {
        QFETCH(int, tipo);
        frmSezione* e = editor(tipo);
        QVERIFY(mostraAttiva(e));
        Text1(e, 23)->setFocus();
        QTest::keyClick(Text1(e, 23), Qt::Key_Enter);
        QCOMPARE(SSTab1(e)->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Combo1(e)));
    }

    // The "Materiali" page moves the focus on Enter; a computed field cannot take it.
    void invio_nei_materiali()
    {
        SezioneDiProva(1);
        frmSezione* e = editor(1);
        e->compilaTextMateriali();
        QVERIFY(mostraAttiva(e));
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaMateriali);
        PaginaMateriali* m = Materiali(e);
        Text2(m, 1)->setFocus();
        QTest::keyClick(Text2(m, 1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Text2(m, 2));
        QCOMPARE(Text2(m, 2)->selectedText(), Text2(m, 2)->text());
        Text2(m, 4)->setFocus();
        QTest::keyClick(Text2(m, 4), Qt::Key_Return);
        // Enter in Text2(4) leaves the focus where it is, because the next field Text2(5) is
        // computed.
        QCOMPARE(QApplication::focusWidget(), Text2(m, 4)); // Text2(5) is computed
        Text3(m, 1)->setFocus();
        QTest::keyClick(Text3(m, 1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Text3(m, 2));
    }

    // The stirrup field on page 3 has no Enter rule, so the key must not move the focus.
    void invio_nei_campi_senza_regola_non_sposta()
    {
        frmSezione* e = editor(1);
        QVERIFY(mostraAttiva(e));
        SSTab1(e)->setCurrentIndex(3);
        Text9(e, 1)->setFocus();
        QTest::keyClick(Text9(e, 1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Text9(e, 1));
    }

    // ---- Filling from the section -------------------------------------------------------------

    void compila_da_sezione_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }

    void compila_da_sezione()
    {
        QFETCH(int, tipo);
        auto s = SezioneDiProva(tipo);
        s->Ned_x(12.5);
        s->Med_z(-3.456);
        s->Copriferro_Inf(32.5);
        s->DescrSezione("Trave 1 - Piano 2");
        // k2 stored as 0 keeps the 0,8 typed at 745. A zero here means "leave the field", not
        // "write 0".
        s->k2(0); // a stored 0 leaves the field as it was
        frmSezione* e = editor(tipo);
        txtSLE(e, 1)->setText(QStringLiteral("0,8"));
        e->compilaTextDatiSezione();
        e->compilaTextMateriali();
        e->compilaTextStaffe();

        QCOMPARE(Text1(e, 1)->text(), tipo == 2 ? QStringLiteral("800") : QStringLiteral("300"));
        QCOMPARE(Text1(e, 2)->text(), QStringLiteral("500"));
        if (tipo == 2) {
            QCOMPARE(Text1(e, 24)->text(), QStringLiteral("300"));
            QCOMPARE(Text1(e, 25)->text(), QStringLiteral("150"));
            QCOMPARE(Text1(e, 3)->text(), QStringLiteral("225000,00"));
            QVERIFY(Text1(e, 4)->text().isEmpty());
        } else {
            QCOMPARE(Text1(e, 3)->text(), QStringLiteral("150000,00"));
            QCOMPARE(Text1(e, 4)->text(), QStringLiteral("3125000000,00"));
        }
        QCOMPARE(Text1(e, 8)->text(), QStringLiteral("2f16"));
        QCOMPARE(Text1(e, 9)->text(), QStringLiteral("402"));
        QCOMPARE(Text1(e, 10)->text(), QStringLiteral("3f16"));
        QCOMPARE(Text1(e, 11)->text(), QStringLiteral("603"));
        QCOMPARE(Text1(e, 12)->text(), QStringLiteral("32,5"));
        // Forces are written with two decimals, so 12.5 gives 12,50 and −3.456 gives −3,46. The
        // cover, 32.5, appears as 32,5 without padding.
        QCOMPARE(Text1(e, 13)->text(), QStringLiteral("12,50"));
        QCOMPARE(Text1(e, 14)->text(), QStringLiteral("100,00"));
        QCOMPARE(Text1(e, 15)->text(), QStringLiteral("50,00"));
        QCOMPARE(Text1(e, 16)->text(), QStringLiteral("-3,46"));
        // Zero numbers and empty strings leave their fields empty.
        for (int i : {17, 18, 19, 20, 21})
            QVERIFY2(Text1(e, i)->text().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(Text1(e, 22)->text(), QStringLiteral("Trave"));
        QCOMPARE(Text1(e, 23)->text(), QStringLiteral("Trave 1 - Piano 2"));
        QCOMPARE(txtSLE(e, 1)->text(), QStringLiteral("0,8"));
        QCOMPARE(txtSLE(e, 2)->text(), QStringLiteral("0,125"));
        QCOMPARE(txtSLE(e, 3)->text(), QStringLiteral("1"));
        QCOMPARE(Text9(e, 1)->text(), QStringLiteral("8"));
        QCOMPARE(Text9(e, 2)->text(), QStringLiteral("2"));
        QCOMPARE(Text9(e, 3)->text(), QStringLiteral("200"));
        QCOMPARE(Combo1(e)->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(Text2(e, 12)->text(), QStringLiteral("14,11"));

        // Filling runs the change handling: the editor is modified until its caller resets it.
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());
    }

    void compilare_di_nuovo_svuota_i_campi_di_prima()
    {
        auto s = SezioneDiProva(1);
        frmSezione* e = editor(1);
        e->compilaTextDatiSezione();
        QCOMPARE(Text1(e, 10)->text(), QStringLiteral("3f16"));
        s->stringaAs_inf("");
        s->As_inf(0);
        s->Med_y(0);
        e->compilaTextDatiSezione();
        // Refilling after the string, area and moment were emptied or zeroed must clear fields 10,
        // 11 and 14, rather than keep the values from the first fill.
        QVERIFY(Text1(e, 10)->text().isEmpty());
        QVERIFY(Text1(e, 11)->text().isEmpty());
        QVERIFY(Text1(e, 14)->text().isEmpty());
    }

    // ---- Modified state -----------------------------------------------------------------------

    void modifica_dell_utente_abilita_registra_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("modifica");
        QTest::newRow("B") << "Text1(1)" << true;
        QTest::newRow("stringa") << "Text1(10)" << true;
        QTest::newRow("tipo") << "Text1(22)" << true;
        QTest::newRow("staffe") << "Text9(3)" << true;
        QTest::newRow("materiale") << "Text2(3)" << true;
        // The crack-width field has no change handling, so typing in it neither marks the window
        // modified nor enables Command8.
        QTest::newRow("fessure senza gestione") << "txtSLE(1)" << false;
    }

    void modifica_dell_utente_abilita_registra()
    {
        QFETCH(QString, nome);
        QFETCH(bool, modifica);
        frmSezione* e = editor(1);
        QVERIFY(!Command8(e)->isEnabled());
        Digita(campo(e, nome), QStringLiteral("7"));
        QCOMPARE(e->DatiModificati, static_cast<std::int16_t>(modifica ? 1 : 0));
        QCOMPARE(Command8(e)->isEnabled(), modifica);
    }

    void scrittura_in_campo_bloccato_non_conta()
    {
        frmSezione* e = editor(1);
        Label19(e, 3)->setText(QStringLiteral("Vrd = min(Vrcd,Vrsd) = 1"));
        // Each field is set while read-only and then unlocked. That write must not count as a user
        // change, must not derive an area from a locked string, and must not clear the shear
        // outcome in Label19(3).
        for (QLineEdit* c : {Text1(e, 10), Text1(e, 11), Text9(e, 1), Text9(e, 4)}) {
            c->setReadOnly(true);
            c->setText(QStringLiteral("3f16"));
            c->setReadOnly(false);
        }
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        QVERIFY(Text1(e, 11)->text() == QStringLiteral("3f16")); // no area written from a locked string
        QCOMPARE(Label19(e, 3)->text(), QStringLiteral("Vrd = min(Vrcd,Vrsd) = 1"));
    }

    void staffe_cambiate_svuotano_esito_taglio()
    {
        frmSezione* e = editor(1);
        Label19(e, 1)->setText(QStringLiteral("Vrd =1"));
        Label19(e, 3)->setText(QStringLiteral("Vrd = min"));
        Label19(e, 4)->setText(QStringLiteral("VERIFICA"));
        // Changing the stirrups clears the shear outcome labels 3 and 4 but keeps label 1.
        Digita(Text9(e, 2), QStringLiteral("4"));
        QVERIFY(Label19(e, 3)->text().isEmpty());
        QVERIFY(Label19(e, 4)->text().isEmpty());
        QCOMPARE(Label19(e, 1)->text(), QStringLiteral("Vrd =1"));
    }

    void pulisci_verifiche_solo_dopo_una_verifica()
    {
        frmSezione* e = editor(1);
        RichTextBox1(e)->setPlainText(QStringLiteral("relazione"));
        Label19(e, 3)->setText(QStringLiteral("Vrd"));
        // The first call, made before anything was drawn, leaves both the report and the label
        // untouched.
        e->PulisciVerifiche();
        QCOMPARE(RichTextBox1(e)->toPlainText(), QStringLiteral("relazione"));
        QCOMPARE(Label19(e, 3)->text(), QStringLiteral("Vrd"));

        QVERIFY(mostraAttiva(e));
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaFlessione);
        Picture6(e)->Linea(0, 10, 100, 10, Qt::blue);
        // The second domain page is made current before drawing on Picture7.
        SSTab2(e)->setCurrentIndex(1);
        Picture7(e)->Linea(0, 10, 100, 10, Qt::blue);
        // Scans every pixel for exact Qt::blue, so any trace of the drawn line counts.
        auto contieneBlu = [](const SuperficieDominio* s) {
            const QImage img = s->Immagine().toImage();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixelColor(x, y) == QColor(Qt::blue))
                        return true;
            return false;
        };
        QVERIFY(contieneBlu(Picture6(e)));
        new QTreeWidgetItem(ListView1(e), QStringList{"-1200", "0"});
        new QTreeWidgetItem(ListView2(e), QStringList{"-1200", "0"});
        Label19(e, 4)->setText(QStringLiteral("VERIFICA"));
        Label19(e, 1)->setText(QStringLiteral("Vrd =1"));
        // A user edit after the drawing clears both point lists, both domain pictures, the report
        // and labels 3 and 4.
        Digita(Text1(e, 14), QStringLiteral("120"));
        QCOMPARE(ListView1(e)->topLevelItemCount(), 0);
        QCOMPARE(ListView2(e)->topLevelItemCount(), 0);
        QVERIFY(!contieneBlu(Picture6(e)));
        QVERIFY(!contieneBlu(Picture7(e)));
        QVERIFY(RichTextBox1(e)->toPlainText().isEmpty());
        QVERIFY(Label19(e, 3)->text().isEmpty());
        QVERIFY(Label19(e, 4)->text().isEmpty());
        QCOMPARE(Label19(e, 1)->text(), QStringLiteral("Vrd =1")); // other outcomes keep their text
    }

    // ---- Closing and activation -----------------------------------------------------------------

    void esci_chiude_e_rilascia_la_sezione_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rettangolare") << 1;
        QTest::newRow("T") << 2;
    }

    void esci_chiude_e_rilascia_la_sezione()
    {
        QFETCH(int, tipo);
        SezioneDiProva(1);
        SezioneDiProva(2);
        frmSezione* e = editor(tipo);
        QVERIFY(mostraAttiva(e));
        e->compilaTextDatiSezione();
        // B is changed to 450 but not saved. The saved base checked at 930 must stay 300 or 800,
        // because the answer is No.
        Digita(Text1(e, 1), QStringLiteral("450")); // unregistered: dropped when the answer is No
        bool rilasciata = false;
        // The lambda is connected before the spy and runs during the emission. So it sees whether
        // the current section was already released when chiuso is sent.
        QObject::connect(e, &frmSezione::chiuso, e, [&rilasciata, tipo](std::int32_t) {
            rilasciata = Lavoro().SezioneCorrente(tipo) == nullptr;
        });
        QSignalSpy chiuso(e, &frmSezione::chiuso);
        // The answer is set before the click because the confirmation box is modal and the click
        // does not return until it closes.
        m_guardia->rispondi(QMessageBox::No);
        QTest::mouseClick(Command9(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        QVERIFY(m_guardia->visti().first().testo.endsWith(
            QStringLiteral("Registrare Modifiche prima di uscire?")));
        m_guardia->azzera();
        QCOMPARE(chiuso.count(), 1);
        QCOMPARE(chiuso.at(0).at(0).toInt(), tipo);
        QVERIFY(rilasciata);
        QVERIFY(!e->isVisible());
        // Closing one editor releases only its own type's current section. The section list still
        // holds both.
        QVERIFY(Lavoro().SezioneCorrente(tipo == 1 ? 2 : 1) != nullptr); // the other editor's stays
        QCOMPARE(Lavoro().Gestore().Sezioni()->Count(), 2);
        const double base = tipo == 2 ? 800.0 : 300.0;
        QCOMPARE(Lavoro().Gestore().Sezioni()->Item(tipo)->Base(), base);
    }

    void attivazione_mostra_il_numero_di_sezioni()
    {
        SezioneDiProva(1);
        SezioneDiProva(2);
        SezioneDiProva(1);
        frmSezione* e = editor(1);
        QVERIFY(lblSezTot(e)->text().isEmpty());
        QVERIFY(mostraAttiva(e));
        // The count is empty until the window is shown and active. QTRY_COMPARE waits because it
        // is filled after activation, not during construction.
        QTRY_COMPARE(lblSezTot(e)->text(), QStringLiteral("3"));
    }

    // ---- Documents, design-run panel ----------------------------------------------------------------

    void figure_aprono_i_documenti()
    {
        QStringList aperti;
        // Both hooks capture the local list aperti, so they are reset at the end before that list
        // goes out of scope.
        ImpostaApritore([&aperti](const QString& target) {
            aperti << target;
            return int{CodiceApertura::Riuscita};
        });
        ImpostaBeep([] {});
        frmSezione* e = editor(1);
        QVERIFY(mostraAttiva(e));
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaFessure);
        QCOMPARE(Picture12(e)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Picture12(e)->toolTip(), QString::fromUtf8(kIndirizzoFessurazione));
        QTest::mouseClick(Picture12(e), Qt::LeftButton);
        QCOMPARE(aperti, QStringList{QString::fromUtf8(kIndirizzoFessurazione)});

        // The help document: handed to the desktop when it exists, else the shell's message.
        QTest::mouseClick(Command7(e), Qt::LeftButton);
        // The guide may or may not exist beside the test program. Either the opener gets its path,
        // or the missing-file box names it. QTRY waits because the open happens after the click
        // returns.
        QTRY_VERIFY(aperti.size() == 2 || !m_guardia->visti().isEmpty());
        if (aperti.size() == 2) {
            QCOMPARE(aperti.at(1), PercorsoGuida());
        } else {
            QVERIFY(m_guardia->visti().first().testo.contains(PercorsoGuida()));
            m_guardia->azzera();
        }
        ImpostaApritore({});
        ImpostaBeep({});
    }

    void pannello_progetto_sull_angolo_della_figura()
    {
        frmSezione* e = editor(2);
        QVERIFY(mostraAttiva(e));
        const QPoint figura = PictureSezione(e)->pos();
        const QPoint pannello = Pannello(e)->pos();
        const double pxMm = e->logicalDpiY() / 25.4;
        // The panel sits 2.381 mm above and 0.265 mm left of the figure, with a tolerance of 1 px.
        // At 96 dpi that is about 9 px and 1 px. Both share a parent, so their positions are in
        // the same coordinates.
        QVERIFY(std::abs(figura.y() - pannello.y() - 2.381 * pxMm) <= 1);
        QVERIFY(std::abs(figura.x() - pannello.x() - 0.265 * e->logicalDpiX() / 25.4) <= 1);
        QCOMPARE(Pannello(e)->parentWidget(), PictureSezione(e)->parentWidget());
    }

    // ---- Symbols ----------------------------------------------------------------------------------

    void testo_simbolo_come_la_faccia_simboli()
    {
        // Letters map to Greek symbols: e→ε, D→Δ, a→α, b→β, f→φ, q→θ, r→ρ. TestoFerri replaces
        // only f.
        QCOMPARE(TestoSimbolo(QStringLiteral("e = 0,00")), QStringLiteral("ε = 0,00"));
        QCOMPARE(TestoSimbolo(QStringLiteral("D = 12,5")), QStringLiteral("Δ = 12,5"));
        QCOMPARE(TestoSimbolo(QStringLiteral("abfqr")), QStringLiteral("αβφθρ"));
        QCOMPARE(TestoFerri(QStringLiteral("3f16+2f14")), QStringLiteral("3φ16+2φ14"));
    }

    void etichette_mostrano_il_simbolo_e_tengono_la_didascalia()
    {
        frmSezione* e = editor(1);
        // text() keeps the caption with a blank before the 1. testoVisibile shows β in place of
        // that blank.
        QCOMPARE(lblSLE(e, 3)->text(),
                 QStringLiteral("Coefficiente rappresentativo aderenza acciaio - cls  . . .   1 ="));
        QCOMPARE(lblSLE(e, 3)->testoVisibile(),
                 QStringLiteral("Coefficiente rappresentativo aderenza acciaio - cls  . . .  β1 ="));
        QCOMPARE(lblSLE(e, 4)->testoVisibile(),
                 QStringLiteral("Coefficiente relativo a condizioni sollecitazioni . . . . . . .   β2 ="));
        // Setting new text recomputes the visible text, so "e = …" shows as "ε = …".
        Label6(e)->setText(QStringLiteral("e = 0,000123"));
        QCOMPARE(Label6(e)->testoVisibile(), QStringLiteral("ε = 0,000123"));
        QCOMPARE(Label8(e)->testoVisibile(), QStringLiteral("Δ = 0,00"));
    }

    // A window just opened on a section shows no verdict: nothing has been verified yet.
    void finestra_nuova_senza_esiti()
    {
        // A window opened with editor() and one opened on the last section with EditorSu must both
        // list no outcomes. Assigning m_editor destroys the earlier window.
        for (const std::int32_t tipo : {kSezioneRettangolare, kSezioneT}) {
            QCOMPARE(EsitiMostrati(editor(tipo)), QStringList{});
            SezioneDiProva(tipo);
            m_editor = EditorSu(Lavoro().Gestore().Sezioni()->Count());
            QCOMPARE(EsitiMostrati(m_editor.get()), QStringList{});
        }
    }

    // Tab goes from field to field passing the locked ones by; a click still selects their value.
    void tab_salta_i_campi_bloccati()
    {
        SezioneDiProva(kSezioneRettangolare);
        m_editor = EditorSu(1);
        frmSezione* e = m_editor.get();
        Text1(e, 1)->setFocus();
        QSet<QWidget*> raggiunti;
        // Sixty presses are enough to cycle through the window's fields. Every line edit that
        // receives focus must be writable.
        for (int k = 0; k < 60; ++k) {
            QWidget* fuoco = QApplication::focusWidget();
            QVERIFY(fuoco != nullptr);
            raggiunti.insert(fuoco);
            const auto* campo = qobject_cast<QLineEdit*>(fuoco);
            QVERIFY2(campo == nullptr || !campo->isReadOnly(), qPrintable(fuoco->objectName()));
            QTest::keyClick(fuoco, Qt::Key_Tab);
        }
        for (int i : {1, 2, 8, 12})
            QVERIFY2(raggiunti.contains(Text1(e, i)), qPrintable(QString::number(i)));
        // The locked fields 3 to 7 are never reached by Tab, yet a click still gives them focus.
        for (int i = 3; i <= 7; ++i) {
            QVERIFY(!raggiunti.contains(Text1(e, i)));
            QTest::mouseClick(Text1(e, i), Qt::LeftButton);
            QVERIFY(Text1(e, i)->hasFocus());
        }
    }

    // The bar-string field paints exactly what a plain field holding the diameter sign shows,
    // also when the string is longer than the field and scrolled to its end.
    void campo_ferri_dipinge_il_diametro_data()
    {
        QTest::addColumn<QString>("stringa");
        QTest::newRow("corta") << "3f16+2f14";
        QTest::newRow("piu lunga del campo") << "3f16+2f14+2f12+4f20+1f8";
    }

    void campo_ferri_dipinge_il_diametro()
    {
        QFETCH(QString, stringa);
        QWidget contenitore;
        auto* ferri = new CampoFerri(&contenitore);
        auto* riferimento = new QLineEdit(&contenitore);
        riferimento->setFont(ferri->font());
        riferimento->move(0, 30);
        for (QLineEdit* c : {static_cast<QLineEdit*>(ferri), riferimento}) {
            c->setFixedSize(120, 24);
            // With no focus, neither field draws a text cursor. A cursor would otherwise make the
            // two grabs differ.
            c->setFocusPolicy(Qt::NoFocus);
            c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        ferri->setText(stringa);
        riferimento->setText(TestoFerri(stringa));
        contenitore.show();
        QVERIFY(QTest::qWaitForWindowExposed(&contenitore));
        const QImage a = ferri->grab().toImage();
        const QImage b = riferimento->grab().toImage();
        QCOMPARE(a.size(), b.size());
        int diversi = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    ++diversi;
        // Every pixel must match. The right alignment keeps the end of the long string in view in
        // both fields, and text() must still hold the letter f.
        QCOMPARE(diversi, 0);
        QCOMPARE(ferri->text(), stringa);
    }
};

// QTEST_MAIN creates the application the windows need. The .moc include is required because
// TestEditor is declared with Q_OBJECT in this file.
QTEST_MAIN(TestEditor)
#include "test_editor.moc"
