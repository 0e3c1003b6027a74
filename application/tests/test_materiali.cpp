// The "Materiali" page: class choices, recomputation as the fields are typed, filling from a
// section, keys; and the static pictures of the editor.

#include <QAbstractItemView>
#include <QDir>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "editor/PaginaMateriali.hpp"
#include "graphics/Disegni.hpp"
#include "kalvora10/clsSezRett.hpp"
#include "model/materiali.hpp"
#include "prova/controlli_editor.hpp"
#include "prova/guardia_modale.hpp"

using sondrel::PaginaMateriali;
using sondrel::prova::EtichettaCls;
using sondrel::prova::EtichettaFctm;

// Each test slot runs on a fresh page and guard built in init and torn down in cleanup. The
// helpers find the page's widgets by object name and drive them with synthetic keys and mouse
// clicks, so the page's edit signals fire as they would for a user.
class TestMateriali : public QObject
{
    Q_OBJECT

private:
    // Created in init and deleted in cleanup, then set back to null so no later slot can reach a
    // destroyed page.
    PaginaMateriali* pagina = nullptr;
    // Made before the page in init, so a modal window opened while the page is built is recorded
    // as well.
    std::unique_ptr<sondrel::prova::GuardiaModale> guardia;

    // Looks up "Text2(i)" by object name and gives null when no such child exists. The values
    // checked below put the concrete fields in this order: 1 Rck, 2 fck, 3 gammaC, 4 alfaCC, 5
    // fcm, 6 fctm, 7 fctk05, 8 fctk95, 9 Ec, 10 eps_c2, 11 eps_cu, 12 fcd, 13 fctd.
    QLineEdit* cls(int i) { return pagina->findChild<QLineEdit*>(QStringLiteral("Text2(%1)").arg(i)); }
    // Looks up "Text3(i)". The checks below use 1 fyk, 2 gammaS, 3 Es, 4 eps_yd, 5 eps_ud, 6 fyd;
    // for example 6 shows 391,30 = 450/1,15.
    QLineEdit* acc(int i) { return pagina->findChild<QLineEdit*>(QStringLiteral("Text3(%1)").arg(i)); }
    // Both lookups give null for an unknown name, which is why controlli_hanno_i_nomi_della_mappa
    // verifies every name before other tests use them.
    QComboBox* combo(const char* nome) { return pagina->findChild<QComboBox*>(QString::fromLatin1(nome)); }
    QLabel* etichetta(const char* nome) { return pagina->findChild<QLabel*>(QString::fromLatin1(nome)); }

    // Types into a field as the user does: focus, select the whole text, keys.
    static void digita(QLineEdit* campo, const QString& testo)
    {
        campo->setFocus();
        campo->selectAll();
        // Selecting everything first makes the typed text replace the old value. An empty value is
        // reached with Delete rather than setText, so the field is emptied through an edit, as a
        // user would empty it.
        if (testo.isEmpty())
            QTest::keyClick(campo, Qt::Key_Delete);
        else
            QTest::keyClicks(campo, testo);
    }

    // Picks an entry of a list with the mouse, through its drop-down.
    static void scegli(QComboBox* lista, const QString& voce)
    {
        // findText matches the entry's whole text exactly; -1 means the entry is not in the list.
        const int indice = lista->findText(voce);
        QVERIFY2(indice >= 0, qPrintable(voce));
        lista->showPopup();
        QAbstractItemView* vista = lista->view();
        // The popup may take some event-loop turns to appear, so the check polls instead of
        // testing once.
        QTRY_VERIFY(vista->isVisible());
        const QModelIndex mi = vista->model()->index(indice, 0);
        // The class list holds 16 entries, so a far entry may sit outside the viewport; scrolling
        // brings it in before visualRect is used for the click.
        vista->scrollTo(mi);
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, vista->visualRect(mi).center());
        // Waiting for the popup to close lets the choice take effect before the caller reads the
        // fields.
        QTRY_VERIFY(!vista->isVisible());
        QCOMPARE(lista->currentText(), voce);
    }

    // A section whose materials were registered from these inputs.
    static kalvora10::clsSezRett sezioneCon(const sondrel::ValoriMateriali& v)
    {
        // Every ValoriMateriali member is copied into the matching setter, so compilaTextMateriali
        // finds the section as if these values had been registered.
        kalvora10::clsSezRett s;
        s.ClasseCls(v.ClasseCls);
        s.Rck(v.Rck);
        s.fck(v.fck);
        s.gammaC(v.gammaC);
        s.alfaCC(v.alfaCC);
        s.fcm(v.fcm);
        s.fctm(v.fctm);
        s.fctk05(v.fctk05);
        s.fctk95(v.fctk95);
        s.Ec(v.Ec);
        s.eps_c2(v.eps_c2);
        s.eps_cu(v.eps_cu);
        s.fcd(v.fcd);
        s.fctd(v.fctd);
        s.ClasseAcciaio(v.ClasseAcciaio);
        s.fyk(v.fyk);
        s.gammaS(v.gammaS);
        s.Es(v.Es);
        s.fyd(v.fyd);
        s.eps_yd(v.eps_yd);
        s.eps_ud(v.eps_ud);
        return s;
    }

    // Walks the rectangle with inclusive bounds and returns at the first pixel whose grey level is
    // under 160. An empty rectangle never enters the loop and gives false.
    static bool haInchiostro(const QImage& img, const QRect& zona)
    {
        for (int y = zona.top(); y <= zona.bottom(); ++y)
            for (int x = zona.left(); x <= zona.right(); ++x)
                if (qGray(img.pixel(x, y)) < 160)
                    return true;
        return false;
    }

    // Saves a picture for a look by eye when SONDREL_PNG names a folder.
    static void salva(const QImage& img, const QString& nome)
    {
        // When the variable is unset or empty, nothing is written; otherwise the file goes into
        // that folder under the given name.
        const QString cartella = qEnvironmentVariable("SONDREL_PNG");
        if (!cartella.isEmpty())
            img.save(QDir(cartella).filePath(nome));
    }

private slots:
    void init()
    {
        // Nothing here may open a modal window; one that does is recorded and closed.
        guardia = std::make_unique<sondrel::prova::GuardiaModale>();
        pagina = new PaginaMateriali;
        pagina->show();
        // Waiting until the window is exposed lets focus changes and drop-downs work in the tests
        // that follow.
        QVERIFY(QTest::qWaitForWindowExposed(pagina));
    }

    void cleanup()
    {
        // The page is deleted before the guard's list is read, so a modal window opened while the
        // page is destroyed is still counted.
        delete pagina;
        pagina = nullptr;
        // The list is read before the reset, because the reset destroys the guard that holds it. A
        // non-empty list fails the test and is printed as the failure message.
        const QString visti = guardia->elenco();
        guardia.reset();
        QVERIFY2(visti.isEmpty(), qPrintable(visti));
    }

    void controlli_hanno_i_nomi_della_mappa()
    {
        QVERIFY(combo("Combo1"));
        QVERIFY(combo("Combo2"));
        QVERIFY(etichetta("Label30(7)"));
        for (int i = 1; i <= 13; ++i)
            QVERIFY(cls(i));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(acc(i));
        // Sixteen concrete classes, from C8/10 up to C90/105, in ascending order.
        QCOMPARE(combo("Combo1")->count(), 16);
        QCOMPARE(combo("Combo1")->itemText(0), QStringLiteral("C8/10"));
        QCOMPARE(combo("Combo1")->itemText(15), QStringLiteral("C90/105"));
        QVERIFY(!combo("Combo1")->isEditable());
        QCOMPARE(combo("Combo2")->itemText(0), QStringLiteral("B450A"));
        QCOMPARE(combo("Combo2")->itemText(1), QStringLiteral("B450C"));
        // Computed fields are disabled, inputs are not.
        for (int i : {5, 6, 7, 8, 9, 12, 13})
            QVERIFY2(!cls(i)->isEnabled(), qPrintable(QString::number(i)));
        for (int i : {1, 2, 3, 4, 10, 11})
            QVERIFY(cls(i)->isEnabled());
        // The steel's eps_yd and fyd are computed, like the concrete's fields 5–9, 12 and 13.
        QVERIFY(!acc(4)->isEnabled());
        QVERIFY(!acc(6)->isEnabled());
        QVERIFY(cls(1)->alignment() & Qt::AlignRight);
        // EtichettaCls(pagina, 12) is the caption beside field 12, fcd.
        QVERIFY(EtichettaCls(pagina, 12)->font().bold());
        QVERIFY(EtichettaCls(pagina, 12)->text().startsWith(
            QStringLiteral("Resistenza di progetto a compressione del cls . .")));
    }

    // The values use a decimal comma, as the page shows them. Each row's fck is 0,83·Rck and fcm
    // is fck + 8; for example C50/60 gives 0,83·60 = 49,80 and 57,80.
    void scelta_della_classe_imposta_Rck_e_ricalcola_data()
    {
        QTest::addColumn<QString>("classe");
        QTest::addColumn<QString>("Rck");
        QTest::addColumn<QString>("fck");
        QTest::addColumn<QString>("fcm");
        QTest::addColumn<QString>("fctm");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("formula");
        // Caption of the power law. For C50/60 it gives 0,3·49,8^(2/3) = 4,06.
        const QString potenza = QStringLiteral("N/mm²   = 0.3·fck^2/3");
        const QString logaritmo = QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)");
        // The law switches above Rck 60: "C50/60" keeps the power law.
        QTest::newRow("C50/60") << "C50/60"
                                << "60"
                                << "49,80"
                                << "57,80"
                                << "4,06"
                                << "alte prestazioni" << potenza;
        // The first class above Rck 60, so the logarithm applies: 2,12·ln(1 + 63,61/10) = 4,23.
        QTest::newRow("C55/67") << "C55/67"
                                << "67"
                                << "55,61"
                                << "63,61"
                                << "4,23"
                                << "alte prestazioni" << logaritmo;
        // The lowest class in the list, the only one in these rows in the "non strutturale"
        // category.
        QTest::newRow("C8/10") << "C8/10"
                               << "10"
                               << "8,30"
                               << "16,30"
                               << "1,23"
                               << "non strutturale" << potenza;
        // The last entry of the list, with the logarithmic law.
        QTest::newRow("C90/105") << "C90/105"
                                 << "105"
                                 << "87,15"
                                 << "95,15"
                                 << "4,99"
                                 << "alte resistenze" << logaritmo;
    }

    void scelta_della_classe_imposta_Rck_e_ricalcola()
    {
        QFETCH(QString, classe);
        QFETCH(QString, Rck);
        QFETCH(QString, fck);
        QFETCH(QString, fcm);
        QFETCH(QString, fctm);
        QFETCH(QString, categoria);
        QFETCH(QString, formula);
        // The spy is attached before the choice, so every emission the choice causes is counted.
        // Only "at least one" is required.
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        scegli(combo("Combo1"), classe);
        QCOMPARE(cls(1)->text(), Rck);
        QCOMPARE(cls(2)->text(), fck);
        QCOMPARE(cls(5)->text(), fcm);
        QCOMPARE(cls(6)->text(), fctm);
        QCOMPARE(etichetta("Label30(7)")->text(), categoria);
        QCOMPARE(EtichettaFctm(pagina)->text(), formula);
        QVERIFY(modificato.count() >= 1);
        // The partial factor, the long-term coefficient and the strains are not the class's.
        for (int i : {3, 4, 10, 11})
            QCOMPARE(cls(i)->text(), QString());
    }

    // gammaC and alfaCC are typed before the class is chosen, so the design strengths computed on
    // the choice can use them.
    void scelta_di_C25_30_con_gammaC_e_alfaCC()
    {
        digita(cls(3), QStringLiteral("1.5"));
        QCOMPARE(cls(3)->text(), QStringLiteral("1,5")); // the typed point becomes a comma
        digita(cls(4), QStringLiteral("0,85"));
        // Choosing another class first makes C25/30 a real change of entry, whatever the list
        // showed at start.
        scegli(combo("Combo1"), QStringLiteral("C28/35"));
        scegli(combo("Combo1"), QStringLiteral("C25/30"));

        // Worked values: fctm 0,3·24,9^(2/3) = 2,56; fctk05 0,7·2,56 = 1,79; fctk95 1,3·2,56 =
        // 3,33; fcd 0,85·24,90/1,5 = 14,11; fctd 1,79/1,5 = 1,19. The strains are not set by the
        // class, so they stay empty.
        const QStringList attesi = {QStringLiteral("30"),
                                    QStringLiteral("24,90"),
                                    QStringLiteral("1,5"),
                                    QStringLiteral("0,85"),
                                    QStringLiteral("32,90"),
                                    QStringLiteral("2,56"),
                                    QStringLiteral("1,79"),
                                    QStringLiteral("3,33"),
                                    QStringLiteral("31447,16"),
                                    QString(),
                                    QString(),
                                    QStringLiteral("14,11"),
                                    QStringLiteral("1,19")};
        for (int i = 1; i <= 13; ++i)
            QCOMPARE(cls(i)->text(), attesi[i - 1]);
        QCOMPARE(etichetta("Label30(7)")->text(), QStringLiteral("ordinario"));
        // The choice leaves the focus in Rck with its text selected.
        QTRY_VERIFY(cls(1)->hasFocus());
        // The whole value is selected, so typing straight away replaces it.
        QCOMPARE(cls(1)->selectedText(), QStringLiteral("30"));
    }

    void gammaC_vuoto_da_resistenze_di_progetto_nulle()
    {
        digita(cls(3), QStringLiteral("1,5"));
        digita(cls(4), QStringLiteral("0,85"));
        scegli(combo("Combo1"), QStringLiteral("C32/40"));
        // fck 0,83·40 = 33,20, so fcd = 0,85·33,20/1,5 = 18,81.
        QCOMPARE(cls(12)->text(), QStringLiteral("18,81"));
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        digita(cls(3), QString());
        QCOMPARE(cls(3)->text(), QString());
        // An empty divisor counts as 0, and the design strengths show 0,00 instead of a division
        // result.
        QCOMPARE(cls(12)->text(), QStringLiteral("0,00"));
        QCOMPARE(cls(13)->text(), QStringLiteral("0,00"));
        QVERIFY(modificato.count() >= 1);
        // Text that is not a number counts 0 as well.
        digita(cls(3), QStringLiteral("x"));
        QCOMPARE(cls(12)->text(), QStringLiteral("0,00"));
        // Rck "abc" counts 0, so fck is 0,00 and fcm is 0 + 8 = 8,00.
        digita(cls(1), QStringLiteral("abc"));
        QCOMPARE(cls(2)->text(), QStringLiteral("0,00"));
        QCOMPARE(cls(5)->text(), QStringLiteral("8,00"));
    }

    void fck_digitato_ricalcola_ma_lascia_Rck()
    {
        digita(cls(3), QStringLiteral("1,5"));
        digita(cls(4), QStringLiteral("0,85"));
        scegli(combo("Combo1"), QStringLiteral("C25/30"));
        digita(cls(2), QStringLiteral("30"));
        QCOMPARE(cls(1)->text(), QStringLiteral("30"));
        // fcm = 30 + 8. Rck keeps 30 because typing fck does not write back into Rck.
        QCOMPARE(cls(5)->text(), QStringLiteral("38,00"));
        QCOMPARE(cls(6)->text(), QStringLiteral("2,90")); // 0.3·30^(2/3)
        // fctk05 = 0,7·2,90 = 2,03 and fctk95 = 1,3·2,90 = 3,77. fcd = 0,85·30/1,5 = 17,00 and
        // fctd = 2,03/1,5 = 1,35.
        QCOMPARE(cls(7)->text(), QStringLiteral("2,03"));
        QCOMPARE(cls(8)->text(), QStringLiteral("3,77"));
        QCOMPARE(cls(9)->text(), QStringLiteral("32836,57"));
        QCOMPARE(cls(12)->text(), QStringLiteral("17,00"));
        QCOMPARE(cls(13)->text(), QStringLiteral("1,35"));

        // The law of fctm follows Rck, not fck: with Rck 67 the logarithm applies to fck 30 too.
        scegli(combo("Combo1"), QStringLiteral("C55/67"));
        digita(cls(2), QStringLiteral("30"));
        QCOMPARE(cls(1)->text(), QStringLiteral("67"));
        QCOMPARE(cls(6)->text(), QStringLiteral("3,33")); // 2.12·ln(1 + 3.8)
        QCOMPARE(EtichettaFctm(pagina)->text(), QStringLiteral("N/mm²   = 2,12·ln(1+ fcm/10)"));
    }

    void la_classe_gia_mostrata_scelta_di_nuovo_riscrive_Rck_e_modifica()
    {
        // The user typed over the class's Rck, then picks the same class again: the class's value
        // comes back and the page reports the change, with the mouse and with the keyboard alike.
        scegli(combo("Combo1"), QStringLiteral("C32/40"));
        digita(cls(1), QStringLiteral("45"));
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        // Choosing the entry already shown still rewrites Rck from the class, since the comparison
        // of the current entry with the choice does not stop it.
        scegli(combo("Combo1"), QStringLiteral("C32/40"));
        QCOMPARE(cls(1)->text(), QStringLiteral("40"));
        QCOMPARE(cls(2)->text(), QStringLiteral("33,20"));
        QVERIFY(modificato.count() >= 1);

        digita(cls(1), QStringLiteral("45"));
        combo("Combo1")->setFocus();
        // Down moves to C35/45, whose own Rck is 45. Up then returns to C32/40 and must write 40
        // over the typed 45.
        QTest::keyClick(combo("Combo1"), Qt::Key_Down);
        QCOMPARE(combo("Combo1")->currentText(), QStringLiteral("C35/45"));
        QCOMPARE(cls(1)->text(), QStringLiteral("45"));
        QTest::keyClick(combo("Combo1"), Qt::Key_Up);
        QCOMPARE(cls(1)->text(), QStringLiteral("40"));

        // The steel class already shown: no value of its own, but the section is modified.
        scegli(combo("Combo2"), QStringLiteral("B450C"));
        // The spy is cleared after the first steel choice, so exactly one emission is expected for
        // choosing the same entry again.
        modificato.clear();
        scegli(combo("Combo2"), QStringLiteral("B450C"));
        QCOMPARE(modificato.count(), 1);
    }

    void campi_calcolati_scritti_non_avviano_nulla()
    {
        scegli(combo("Combo1"), QStringLiteral("C25/30"));
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        // setText on disabled computed fields triggers no recalculation and no modificato; Ec
        // below keeps its earlier value.
        cls(5)->setText(QStringLiteral("99,00"));
        cls(12)->setText(QStringLiteral("1,00"));
        QCOMPARE(modificato.count(), 0);
        QCOMPARE(cls(9)->text(), QStringLiteral("31447,16"));
        // A value the arithmetic cannot give shows 0: the root of a negative strength.
        digita(cls(2), QStringLiteral("-20"));
        QCOMPARE(cls(5)->text(), QStringLiteral("-12,00"));
        QCOMPARE(cls(6)->text(), QStringLiteral("0,00"));
        QCOMPARE(cls(9)->text(), QStringLiteral("0,00"));
        // An overflow shows 0 too, never "inf".
        digita(cls(4), QStringLiteral("0,85"));
        // alfaCC is set before the extremes, so 0,85·1e300/1e-300 overflows double, and fcd shows
        // 0,00 rather than "inf".
        digita(cls(2), QStringLiteral("1e300"));
        digita(cls(3), QStringLiteral("1e-300"));
        QCOMPARE(cls(12)->text(), QStringLiteral("0,00"));
    }

    void acciaio_ricalcola_fyd_ed_eps_yd()
    {
        scegli(combo("Combo2"), QStringLiteral("B450C"));
        digita(acc(1), QStringLiteral("450"));
        digita(acc(2), QStringLiteral("1.15"));
        QCOMPARE(acc(2)->text(), QStringLiteral("1,15"));
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        digita(acc(3), QStringLiteral("210000"));
        // fyd = 450/1,15 = 391,30. eps_yd = 391,30/210000 = 0,001863, shown with six decimals.
        QCOMPARE(acc(6)->text(), QStringLiteral("391,30"));
        QCOMPARE(acc(4)->text(), QStringLiteral("0,001863"));
        QVERIFY(modificato.count() >= 1);

        // Zero divisors give 0.
        digita(acc(3), QStringLiteral("0"));
        // Es 0 is a zero divisor, so eps_yd shows 0,000000.
        QCOMPARE(acc(4)->text(), QStringLiteral("0,000000"));
        digita(acc(2), QString());
        QCOMPARE(acc(6)->text(), QStringLiteral("0,00"));

        // The computed fields run their step too when written.
        digita(acc(3), QStringLiteral("200000"));
        // Unlike the concrete's computed fields, writing fyd here recomputes eps_yd: 400/200000 =
        // 0,002000.
        acc(6)->setText(QStringLiteral("400"));
        QCOMPARE(acc(4)->text(), QStringLiteral("0,002000"));
    }

    void classe_acciaio_non_cambia_valori_ma_modifica()
    {
        digita(acc(1), QStringLiteral("450"));
        digita(acc(2), QStringLiteral("1,15"));
        digita(acc(3), QStringLiteral("210000"));
        digita(acc(5), QStringLiteral("0,01"));
        // Choosing B450C first fixes the starting entry, so each later choice is a real change of
        // class.
        scegli(combo("Combo2"), QStringLiteral("B450C"));
        QStringList prima;
        for (int i = 1; i <= 6; ++i)
            prima << acc(i)->text();
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        scegli(combo("Combo2"), QStringLiteral("B450A"));
        // Changing the steel class emits once and leaves all six steel fields as they were.
        QCOMPARE(modificato.count(), 1);
        scegli(combo("Combo2"), QStringLiteral("B450C"));
        QCOMPARE(modificato.count(), 2);
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(acc(i)->text(), prima[i - 1]);
        // After a steel choice the focus lands on fyk.
        QTRY_VERIFY(acc(1)->hasFocus());
    }

    void compila_mostra_i_valori_registrati()
    {
        // Arguments in the order of the values checked below: class, Rck, fck, gammaC, alfaCC,
        // eps_c2, eps_cu, steel class, fyk, gammaS, Es, eps_ud.
        const sondrel::ValoriMateriali v = sondrel::RicalcolaMateriali(
            "C32/40", 40, 33.2, 1.6, 0.85, 0.002, 0.0035, "B450A", 450, 1.15, 210000, 0.01);
        const kalvora10::clsSezRett s = sezioneCon(v);
        QSignalSpy modificato(pagina, &PaginaMateriali::modificato);
        pagina->compilaTextMateriali(s);

        QCOMPARE(combo("Combo1")->currentText(), QStringLiteral("C32/40"));
        QCOMPARE(etichetta("Label30(7)")->text(), QStringLiteral("ordinario"));
        // fcd = 0,85·33,20/1,6 = 17,64. fctd = 2,17/1,6 = 1,36.
        const QStringList attesi = {
            QStringLiteral("40"),    QStringLiteral("33,20"),  QStringLiteral("1,6"),
            QStringLiteral("0,85"),  QStringLiteral("41,20"),  QStringLiteral("3,10"),
            QStringLiteral("2,17"),  QStringLiteral("4,03"),   QStringLiteral("33642,78"),
            QStringLiteral("0,002"), QStringLiteral("0,0035"), QStringLiteral("17,64"),
            QStringLiteral("1,36")};
        for (int i = 1; i <= 13; ++i)
            QCOMPARE(cls(i)->text(), attesi[i - 1]);

        QCOMPARE(combo("Combo2")->currentText(), QStringLiteral("B450A"));
        QCOMPARE(acc(1)->text(), QStringLiteral("450"));
        QCOMPARE(acc(2)->text(), QStringLiteral("1,15"));
        QCOMPARE(acc(3)->text(), QStringLiteral("210000"));
        QCOMPARE(acc(5)->text(), QStringLiteral("0,01"));
        QCOMPARE(acc(6)->text(), QStringLiteral("391,30"));
        // Written with four decimals, then recomputed from the fyd shown: six.
        QCOMPARE(acc(4)->text(), QStringLiteral("0,001863"));
        QVERIFY(modificato.count() > 0);
    }

    void compila_con_classe_sconosciuta_resta_su_C25_30()
    {
        // The page shows other values first, so that what stays is what the filling wrote.
        scegli(combo("Combo1"), QStringLiteral("C70/85"));
        scegli(combo("Combo2"), QStringLiteral("B450A"));
        digita(cls(10), QStringLiteral("0,003"));
        kalvora10::clsSezRett s;
        s.ClasseCls("c32/40"); // the comparison is exact
        // "B500" is not in the steel list either, so the steel class falls back to B450C.
        s.ClasseAcciaio("B500");
        s.gammaC(1.5);
        s.alfaCC(0.85);
        pagina->compilaTextMateriali(s);
        // The fallback class rewrites Rck 30 and fck 24,90. With the section's gammaC 1,5 and
        // alfaCC 0,85 this gives fcd 14,11.
        QCOMPARE(combo("Combo1")->currentText(), QStringLiteral("C25/30"));
        QCOMPARE(etichetta("Label30(7)")->text(), QStringLiteral("ordinario"));
        QCOMPARE(cls(1)->text(), QStringLiteral("30"));
        QCOMPARE(cls(2)->text(), QStringLiteral("24,90"));
        QCOMPARE(cls(12)->text(), QStringLiteral("14,11"));
        QCOMPARE(cls(10)->text(), QString()); // emptied, and a stored 0 writes nothing
        QCOMPARE(combo("Combo2")->currentText(), QStringLiteral("B450C"));
        // The section's fyk was never set, and the stored 0 leaves the field empty rather than
        // showing "0".
        QCOMPARE(acc(1)->text(), QString());
        QCOMPARE(EtichettaFctm(pagina)->text(), QStringLiteral("N/mm²   = 0.3·fck^2/3"));
    }

    void invio_porta_al_campo_seguente()
    {
        scegli(combo("Combo1"), QStringLiteral("C25/30"));
        combo("Combo1")->setFocus();
        // Return on the class list moves the focus to Rck, the first field.
        QTest::keyClick(combo("Combo1"), Qt::Key_Return);
        QTRY_VERIFY(cls(1)->hasFocus());
        QTest::keyClick(cls(1), Qt::Key_Return);
        QTRY_VERIFY(cls(2)->hasFocus());
        // Moving by Return selects the next field's whole text, as choosing a class does.
        QCOMPARE(cls(2)->selectedText(), QStringLiteral("24,90"));
        cls(4)->setFocus();
        QTest::keyClick(cls(4), Qt::Key_Return); // the next field is computed: the focus stays
        QVERIFY(cls(4)->hasFocus());
        cls(11)->setFocus();
        // eps_cu is followed by fcd, a computed field, so the focus stays put as it does at
        // alfaCC.
        QTest::keyClick(cls(11), Qt::Key_Return);
        QVERIFY(cls(11)->hasFocus());
        combo("Combo2")->setFocus();
        // Enter on the keypad acts like Return and moves from the steel list to fyk.
        QTest::keyClick(combo("Combo2"), Qt::Key_Enter);
        QTRY_VERIFY(acc(1)->hasFocus());
        QTest::keyClick(acc(1), Qt::Key_Return);
        QTRY_VERIFY(acc(2)->hasFocus());
    }

    void disegni_hanno_tratto_dove_serve()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_PNG");
        sondrel::DisegnoSezione rett(false), t(true);
        sondrel::DisegnoLeggeCls lc;
        sondrel::DisegnoLeggeAcciaio la;
        sondrel::DisegnoFormuleFessure ff;
        const std::pair<QWidget*, QString> disegni[] = {{&rett, QStringLiteral("sezione_rett.png")},
                                                        {&t, QStringLiteral("sezione_t.png")},
                                                        {&lc, QStringLiteral("legge_cls.png")},
                                                        {&la, QStringLiteral("legge_acciaio.png")},
                                                        {&ff, QStringLiteral("formule_fessure.png")}};
        for (const auto& [w, nome] : disegni) {
            // Sized to the widget's own hint, so grab gives a picture of known dimensions.
            w->resize(w->sizeHint());
            const QImage img = w->grab().toImage();
            salva(img, nome);
            // Ink in the middle of the picture, and a white sheet at its corners.
            const QRect centro(img.width() / 3, img.height() / 3, img.width() / 3, img.height() / 3);
            QVERIFY2(haInchiostro(img, centro), qPrintable(nome));
            // Only the point (3,3), near the top-left corner, is sampled, and it must be pure
            // white.
            QCOMPARE(qGray(img.pixel(3, 3)), 255);
        }
        // A high class is used here: fck 62,25 = 0,83·75. The page's picture is only saved for
        // viewing; nothing is asserted on it.
        pagina->compilaTextMateriali(sezioneCon(sondrel::RicalcolaMateriali(
            "C60/75", 75, 62.25, 1.5, 0.85, 0.002, 0.0035, "B450C", 450, 1.15, 210000, 0.01)));
        salva(pagina->grab().toImage(), QStringLiteral("pagina_materiali.png"));
    }
};

// Builds the application object and runs every private slot, each between init and cleanup. The
// moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestMateriali)
#include "test_materiali.moc"
