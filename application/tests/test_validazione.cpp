// Validation of the editor's fields (controlladati): each fault reached on its own, in the order of
// the checks, with its exact message, its page in front and its field focused with the text
// selected; the stirrup faults with their own box and beep; the "0" fill of empty fields.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "editor/PaginaMateriali.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"

using namespace sondrel;
using namespace sondrel::prova;

// Each test builds a fresh editor. m_guardia records the message boxes that appear (visti, listed
// by elenco), so a test can assert that none or exactly one was shown.
class TestValidazione : public QObject {
    Q_OBJECT

private:
    // cleanup resets the editor before the guard, so the guard still exists while the editor is
    // destroyed.
    std::unique_ptr<frmSezione> m_editor;
    std::unique_ptr<GuardiaModale> m_guardia;

    // An editor of the kind filled from a complete, valid section and shown active.
    frmSezione* editorValido(int tipo)
    {
        // The test section is set up before the editor is built on Lavoro(), since the three
        // compila calls fill its fields from that section.
        SezioneDiProva(tipo);
        m_editor = std::make_unique<frmSezione>(Lavoro(), tipo);
        m_editor->compilaTextDatiSezione();
        m_editor->compilaTextMateriali();
        m_editor->compilaTextStaffe();
        // Tests that check the focused widget need an active window. If it does not become active,
        // only a warning is logged and those focus checks may fail.
        if (!mostraAttiva(m_editor.get()))
            qWarning("finestra non attiva");
        return m_editor.get();
    }

    // Types "nome=testo" pairs into the named fields, in order. A letter beyond ASCII (a diameter
    // sign) goes as a key press that carries the letter, as a keyboard layout sends it.
    void applica(frmSezione* e, const QStringList& modifiche)
    {
        for (const QString& m : modifiche) {
            // The field name is everything before the first '=' and the text is everything after
            // it. A pair with no '=' gives index −1, so the whole string is taken as the name and
            // the lookup below fails.
            const auto uguale = m.indexOf(QLatin1Char('='));
            auto* c = e->findChild<QLineEdit*>(m.left(uguale));
            // A failed QVERIFY2 returns from applica only. The failure is still recorded, but the
            // calling test runs on.
            QVERIFY2(c != nullptr, qPrintable(m));
            const QString testo = m.mid(uguale + 1);
            // Only the leading run of ASCII characters goes through Digita. From the first
            // non-ASCII character on, each character is sent on its own: "3φ16+2Ø14" types "3",
            // then a key event carrying φ, then "16+2" key by key, then Ø, then "14".
            qsizetype ascii = 0;
            while (ascii < testo.size() && testo[ascii].unicode() < 128)
                ++ascii;
            Digita(c, testo.left(ascii)); // an empty text clears the field
            for (qsizetype k = ascii; k < testo.size(); ++k) {
                if (testo[k].unicode() < 128)
                    QTest::keyClick(c, testo[k].toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, c, Qt::Key_unknown, QString(testo[k]), Qt::NoModifier);
            }
        }
    }

private slots:
    void init()
    {
        NuovoGestore();
        m_guardia = std::make_unique<GuardiaModale>();
    }

    void cleanup()
    {
        m_editor.reset();
        m_guardia.reset();
    }

    void dati_validi_passano()
    {
        frmSezione* e = editorValido(1);
        // Procedi starts false, so a passing result shows that controlladati set it to true.
        bool Procedi = false;
        QString msg = QStringLiteral("prima");
        e->controlladati(Procedi, msg);
        QVERIFY(Procedi);
        QCOMPARE(msg, QStringLiteral("prima")); // left as it was
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
    }

    void casi_che_passano_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("modifiche");
        // Each row either leaves a field empty, to be filled with "0" and accepted, or sits just
        // inside a rule. For example, a negative My with no tension bars passes, while a positive
        // My with As empty fails (row 15 below).
        QTest::newRow("My negativo senza armatura tesa")
            << 1 << QStringList{"Text1(10)=", "Text1(11)=", "Text1(14)=-50"};
        QTest::newRow("Mz negativo senza armatura piano y") << 1 << QStringList{"Text1(16)=-20"};
        QTest::newRow("Mz positivo con armatura piano y") << 1 << QStringList{"Text1(16)=20", "Text1(20)=2f12"};
        QTest::newRow("descrizione vuota") << 1 << QStringList{"Text1(23)="};
        QTest::newRow("pilastro T") << 2 << QStringList{"Text1(22)=Pilastro", "Text1(23)="};
        QTest::newRow("tipo con spazi") << 1 << QStringList{"Text1(22)= Trave "};
        // Both φ and Ø are accepted in bar strings, typed through the non-ASCII path of applica.
        QTest::newRow("segni di diametro") << 1 << QStringList{"Text1(10)=3φ16+2Ø14", "Text1(8)=2ø12"};
        QTest::newRow("T anima larga quanto l'ala") << 2 << QStringList{"Text1(24)=800"};
    }

    // The empty fields of Text1, Text2 and Text3 become "0" and then pass.
    void casi_che_passano()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, modifiche);
        frmSezione* e = editorValido(tipo);
        applica(e, modifiche);
        // This field is cleared with setText rather than by typing, so no key handling rewrites it
        // before validation.
        Text2(e, 5)->setText(QString()); // a computed field, empty
        bool Procedi = false;
        // "prima" is a marker value: a passing check must leave msg untouched.
        QString msg = QStringLiteral("prima");
        e->controlladati(Procedi, msg);
        QVERIFY2(Procedi, qPrintable(msg));
        QCOMPARE(msg, QStringLiteral("prima"));
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
        // Type 2 has two more fields (24 and 25), so all 25 are checked for it and 23 for the
        // other type; none may be left blank after validation.
        for (int i = 1; i <= (tipo == 2 ? 25 : 23); ++i)
            QVERIFY2(!Text1(e, i)->text().trimmed().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(Text2(e, 5)->text(), QStringLiteral("0"));
        if (modifiche.contains(QStringLiteral("Text1(23)=")))
            QCOMPARE(Text1(e, 23)->text(), QStringLiteral("0"));
        // Filling the empty fields with "0" counts as a change, so DatiModificati ends at 1.
        QCOMPARE(e->DatiModificati, std::int16_t{1});
    }

    void ogni_guasto_col_suo_messaggio_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("modifiche");
        QTest::addColumn<QString>("messaggio"); // {Text2(i)} / {Text3(i)}: that row's caption
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("selezione");

        // Common message endings: a format fault ends with formato, and a bar string fault ends
        // with ferri, which gives the nφd+nφd form and the 6–40 mm range.
        const QString formato = QStringLiteral(" con Formato numerico corretto.");
        const QString ferri = QStringLiteral(" nel formato nφd+nφd (es. 3φ16+2φ14), n >= 1, d da 6 a 40 mm.");
        QTest::newRow("1 B non numerica") << 1 << QStringList{"Text1(1)=3OO"}
                                          << "Inserire Base Sezione" + formato << 0 << "Text1(1)" << "3OO";
        // "inf" is refused by the format check; it is not read as a huge value.
        QTest::newRow("1 B infinita non e un numero") << 1 << QStringList{"Text1(1)=inf"}
                                                      << "Inserire Base Sezione" + formato << 0 << "Text1(1)" << "inf";
        // An empty B is first filled with "0" and then fails the > 0 rule, so the field ends up
        // showing a selected "0".
        QTest::newRow("2 B vuota diventa 0") << 1 << QStringList{"Text1(1)="} << "Inserire Base Sezione > 0." << 0
                                             << "Text1(1)" << "0";
        QTest::newRow("3 H non numerica") << 1 << QStringList{"Text1(2)=5OO"}
                                          << "Inserire Altezza Sezione" + formato << 0 << "Text1(2)" << "5OO";
        QTest::newRow("4 H negativa") << 1 << QStringList{"Text1(2)=-500"} << "Inserire Altezza Sezione > 0." << 0
                                      << "Text1(2)" << "-500";
        QTest::newRow("4a T b non numerica") << 2 << QStringList{"Text1(24)=b"}
                                             << "Inserire Base Inferiore Sezione" + formato << 0 << "Text1(24)" << "b";
        QTest::newRow("4b T b vuota") << 2 << QStringList{"Text1(24)="} << "Inserire Base Inferiore Sezione > 0."
                                      << 0 << "Text1(24)" << "0";
        QTest::newRow("4c T t non numerico") << 2 << QStringList{"Text1(25)=x"}
                                             << "Inserire Spessore Ala Sezione" + formato << 0 << "Text1(25)" << "x";
        QTest::newRow("4d T t zero") << 2 << QStringList{"Text1(25)=0"} << "Inserire Spessore Ala Sezione > 0." << 0
                                     << "Text1(25)" << "0";
        QTest::newRow("5 A's non numerica") << 1 << QStringList{"Text1(9)=4O2"}
                                            << "Inserire Area Armatura superiore" + formato << 0 << "Text1(9)"
                                            << "4O2";
        QTest::newRow("6 A's negativa") << 1 << QStringList{"Text1(9)=-5"}
                                        << "Inserire Area Armatura superiore >= 0." << 0 << "Text1(9)" << "-5";
        QTest::newRow("7 As non numerica") << 1 << QStringList{"Text1(11)=6O3"}
                                           << "Inserire Area Armatura inferiore" + formato << 0 << "Text1(11)" << "6O3";
        QTest::newRow("8 As negativa") << 1 << QStringList{"Text1(11)=-1"} << "Inserire Area Armatura inferiore >= 0."
                                       << 0 << "Text1(11)" << "-1";
        QTest::newRow("9 copriferro non numerico") << 1 << QStringList{"Text1(12)=3O"}
                                                   << "Inserire Copriferro" + formato << 0 << "Text1(12)" << "3O";
        QTest::newRow("10 copriferro zero") << 1 << QStringList{"Text1(12)=0"} << "Inserire Copriferro > 0." << 0
                                            << "Text1(12)" << "0";
        // The base must be strictly greater than the cover: with B = 300 and cover = 300, the base
        // rule fails.
        QTest::newRow("11 copriferro pari a B")
            << 1 << QStringList{"Text1(1)=300", "Text1(2)=500", "Text1(12)=300"}
            << "La Base della Sezione deve essere Maggiore del Copriferro." << 0 << "Text1(12)" << "300";
        // With B = 600, H = 400 and cover = 500, the base rule holds (500 < 600) but the cover is
        // larger than H.
        QTest::newRow("12 copriferro oltre H")
            << 1 << QStringList{"Text1(1)=600", "Text1(2)=400", "Text1(12)=500"}
            << "Credi Possibile che il Copriferro sia Maggiore dell'Altezza della Sezione????" << 0 << "Text1(12)"
            << "500";
        // Sizes and shapes of no real member.
        QTest::newRow("B oltre 100000 mm") << 1 << QStringList{"Text1(1)=100001"}
                                           << "Inserire Base Sezione <= 100000 mm." << 0 << "Text1(1)" << "100001";
        QTest::newRow("H 1e300") << 1 << QStringList{"Text1(2)=1e300"} << "Inserire Altezza Sezione <= 100000 mm."
                                 << 0 << "Text1(2)" << "1e300";
        QTest::newRow("T b oltre B") << 2 << QStringList{"Text1(24)=900"}
                                     << "Inserire Base Inferiore Sezione <= Base Sezione." << 0 << "Text1(24)" << "900";
        QTest::newRow("T t pari a H") << 2 << QStringList{"Text1(25)=500"}
                                      << "Inserire Spessore Ala Sezione < Altezza Sezione." << 0 << "Text1(25)" << "500";
        // With both covers 200, their sum of 400 equals H = 400. That is not less than H, so the
        // rule fails even though each cover alone is below H.
        QTest::newRow("due copriferri pari a H")
            << 1 << QStringList{"Text1(1)=600", "Text1(2)=400", "Text1(12)=200"}
            << "Inserire Copriferro superiore + Copriferro inferiore < Altezza Sezione." << 0 << "Text1(12)" << "200";
        QTest::newRow("copriferro negativo") << 1 << QStringList{"Text1(12)=-10"} << "Inserire Copriferro > 0." << 0
                                             << "Text1(12)" << "-10";
        // Bar strings: the key filter drops the comma, so "3f16,5" becomes 165 mm bars.
        QTest::newRow("ferri 3f16,5") << 1 << QStringList{"Text1(10)=3f16,5"} << "Inserire Armatura inferiore" + ferri
                                      << 0 << "Text1(10)" << "3f165";
        // A bar string with no count before "f" is refused and reported with the full bar-format
        // message.
        QTest::newRow("ferri senza numero") << 1 << QStringList{"Text1(8)=f16"} << "Inserire Armatura superiore" + ferri
                                            << 0 << "Text1(8)" << "f16";
        // A 50 mm diameter is outside the 6–40 mm range allowed on the Piano y string.
        QTest::newRow("ferri piano y") << 1 << QStringList{"Text1(18)=2f50"}
                                       << "Inserire Armatura superiore (Piano y)" + ferri << 0 << "Text1(18)" << "2f50";
        QTest::newRow("13 Nx non numerico") << 1 << QStringList{"Text1(13)=1a"}
                                            << "Inserire Sforzo Assiale Nx" + formato << 0 << "Text1(13)" << "1a";
        QTest::newRow("14 My non numerico") << 1 << QStringList{"Text1(14)=My"}
                                            << "Inserire Momento Flettente My" + formato << 0 << "Text1(14)" << "My";
        // With both the bar string and the area of the lower bars cleared, a positive My reports
        // the missing area. The focus goes to Text1(11), which shows "0".
        QTest::newRow("15 My positivo senza As")
            << 1 << QStringList{"Text1(10)=", "Text1(11)=", "Text1(14)=50"} << "Inserire Area Armatura inferiore." << 0
            << "Text1(11)" << "0";
        QTest::newRow("16 Tz non numerico") << 1 << QStringList{"Text1(15)=x"} << "Inserire Taglio Tz" + formato << 0
                                            << "Text1(15)" << "x";
        QTest::newRow("17 Mz non numerico") << 1 << QStringList{"Text1(16)=x"}
                                            << "Inserire Momento Flettente Mz" + formato << 0 << "Text1(16)" << "x";
        QTest::newRow("18 Mz positivo senza As piano y")
            << 1 << QStringList{"Text1(16)=20", "Text1(21)=0"} << "Inserire Area Armatura inferiore (Piano y)." << 0
            << "Text1(21)" << "0";
        // For type 2 the fixture leaves no lower area on Piano y, so typing only a positive Mz
        // triggers the same fault.
        QTest::newRow("18 T Mz positivo senza As piano y")
            << 2 << QStringList{"Text1(16)=20"} << "Inserire Area Armatura inferiore (Piano y)." << 0 << "Text1(21)"
            << "0";
        QTest::newRow("19 Ty non numerico") << 1 << QStringList{"Text1(17)=x"} << "Inserire Taglio Ty" + formato << 0
                                            << "Text1(17)" << "x";
        QTest::newRow("20 A's piano y non numerica")
            << 1 << QStringList{"Text1(18)=2f12", "Text1(19)=x"} << "Inserire Area Armatura superiore (Piano y)" + formato << 0
            << "Text1(19)" << "x";
        QTest::newRow("21 A's piano y negativa") << 1 << QStringList{"Text1(18)=2f12", "Text1(19)=-2"}
                                                 << "Inserire Area Armatura superiore (Piano y) >= 0." << 0
                                                 << "Text1(19)" << "-2";
        // A non-numeric right-side area is reported by its format check, not as a missing area.
        QTest::newRow("22 As piano y non numerica con Mz")
            << 1 << QStringList{"Text1(16)=20", "Text1(20)=2f12", "Text1(21)=abc"}
            << "Inserire Area Armatura inferiore (Piano y)" + formato << 0 << "Text1(21)" << "abc";
        QTest::newRow("23 As piano y negativa") << 1 << QStringList{"Text1(20)=2f12", "Text1(21)=-2"}
                                                << "Inserire Area Armatura inferiore (Piano y) >= 0." << 0
                                                << "Text1(21)" << "-2";
        // The type check is case-sensitive, so "trave" fails. Surrounding blanks are allowed, as
        // the " Trave " row above shows.
        QTest::newRow("24 tipo minuscolo") << 1 << QStringList{"Text1(22)=trave"}
                                           << "Specificare Tipo Sezione: 'Trave' o 'Pilastro'" << 0 << "Text1(22)"
                                           << "trave";
        QTest::newRow("24 T tipo vuoto") << 2 << QStringList{"Text1(22)="}
                                         << "Specificare Tipo Sezione: 'Trave' o 'Pilastro'" << 0 << "Text1(22)" << "0";
        // Material faults bring page 1 to the front and quote the caption of their row.
        QTest::newRow("materiale gammaC") << 1 << QStringList{"Text2(3)=abc"} << "Inserire {Text2(3)}" + formato << 1
                                          << "Text2(3)" << "abc";
        QTest::newRow("materiale eps_cu") << 2 << QStringList{"Text2(11)=0,0035x"} << "Inserire {Text2(11)}" + formato
                                          << 1 << "Text2(11)" << "0,0035x";
        QTest::newRow("Rck zero") << 1 << QStringList{"Text2(1)=0"} << "Inserire {Text2(1)} > 0." << 1 << "Text2(1)"
                                  << "0";
        QTest::newRow("fck zero") << 2 << QStringList{"Text2(2)=0"} << "Inserire {Text2(2)} > 0." << 1 << "Text2(2)"
                                  << "0";
        QTest::newRow("fyk negativo") << 1 << QStringList{"Text3(1)=-450"} << "Inserire {Text3(1)} > 0." << 1
                                      << "Text3(1)" << "-450";
        QTest::newRow("acciaio gammaS") << 1 << QStringList{"Text3(2)=x"} << "Inserire {Text3(2)}" + formato << 1
                                        << "Text3(2)" << "x";
        // SLE faults bring page 4 to the front. The message is the field's caption, a newline, and
        // then either the format ending or "maggiore di Zero.".
        QTest::newRow("k2 con lettera")
            << 1 << QStringList{"txtSLE(1)=0,4x"}
            << "Inserire Coefficiente di aderenza cls. acciaio  . . . . . . . . . . . . . .  k2 =\ncon Formato "
               "numerico corretto."
            << 4 << "txtSLE(1)" << "0,4x";
        QTest::newRow("k3 zero") << 1 << QStringList{"txtSLE(2)=0"}
                                 << "Inserire Coefficiente relativo a diagramma tensioni  . . . . . . . . . .  k3 "
                                    "=\nmaggiore di Zero."
                                 << 4 << "txtSLE(2)" << "0";
        QTest::newRow("beta1 negativo") << 1 << QStringList{"txtSLE(3)=-1"}
                                        << "Inserire Coefficiente rappresentativo aderenza acciaio - cls  . . .   1 "
                                           "=\nmaggiore di Zero."
                                        << 4 << "txtSLE(3)" << "-1";
        // A point as decimal separator is refused by this field's format check.
        QTest::newRow("beta2 col punto") << 1 << QStringList{"txtSLE(4)=0.5"}
                                         << "Inserire Coefficiente relativo a condizioni sollecitazioni . . . . . . .    "
                                            "2 =\ncon Formato numerico corretto."
                                         << 4 << "txtSLE(4)" << "0.5";
        // An empty W.lim is not filled with "0": it fails its format check and the selected text
        // stays empty.
        QTest::newRow("W.lim vuoto non diventa 0") << 2 << QStringList{"txtSLE(5)="}
                                                   << "Inserire W.lim. = mm.\ncon Formato numerico corretto." << 4
                                                   << "txtSLE(5)" << "";
        // Three faulty fields are typed, but only the type fault is reported: the Text1 checks run
        // before the material and SLE checks.
        QTest::newRow("il primo guasto vince") << 1 << QStringList{"txtSLE(1)=x", "Text2(3)=x", "Text1(22)=x"}
                                               << "Specificare Tipo Sezione: 'Trave' o 'Pilastro'" << 0 << "Text1(22)"
                                               << "x";
    }

    void ogni_guasto_col_suo_messaggio()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, modifiche);
        QFETCH(QString, messaggio);
        QFETCH(int, pagina);
        QFETCH(QString, campo);
        QFETCH(QString, selezione);

        frmSezione* e = editorValido(tipo);
        applica(e, modifiche);
        // Placeholders are replaced with the captions read from this editor's labels: concrete
        // rows 1 to 13 and steel rows 1 to 6.
        for (int i = 1; i <= 13; ++i)
            messaggio.replace(QStringLiteral("{Text2(%1)}").arg(i), EtichettaCls(e, i)->text());
        for (int i = 1; i <= 6; ++i)
            messaggio.replace(QStringLiteral("{Text3(%1)}").arg(i), EtichettaAcciaio(e, i)->text());
        // Starting on the results page means that the expected page at the end shows validation
        // switched pages.
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaRisultati);

        // Procedi starts true, so a fault shows that controlladati set it to false.
        bool Procedi = true;
        QString msg;
        e->controlladati(Procedi, msg);

        QVERIFY(!Procedi);
        QCOMPARE(msg, messaggio);
        QCOMPARE(SSTab1(e)->currentIndex(), pagina);
        auto* atteso = e->findChild<QLineEdit*>(campo);
        QVERIFY(atteso != nullptr);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(atteso));
        // The selected text must equal the whole field text, so the field is both focused and
        // fully selected.
        QCOMPARE(atteso->selectedText(), selezione);
        QCOMPARE(atteso->text(), selezione);
        // Field faults show no box: the message is only returned in msg.
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
    }

    // Filling an empty bar string with "0" must not overwrite the area the user typed beside it
    // (the string's change handling would write the area of "0", that is 0, and lose it).
    void stringa_vuota_riempita_conserva_area_digitata()
    {
        frmSezione* e = editorValido(1);
        // Here the Piano y string is empty and its area is typed as 226; the string is the field
        // filled with "0" during validation.
        applica(e, {QStringLiteral("Text1(16)=20"), QStringLiteral("Text1(20)="), QStringLiteral("Text1(21)=226")});
        bool Procedi = false;
        QString msg;
        e->controlladati(Procedi, msg);
        QCOMPARE(Text1(e, 20)->text(), QStringLiteral("0"));
        // The typed 226 survives the fill, and the check then passes.
        QCOMPARE(Text1(e, 21)->text(), QStringLiteral("226"));
        QVERIFY2(Procedi, qPrintable(msg));
    }

    // The diameter sign typed for the letter f reads as the letter: "3φ16" is 3 bars of 16 mm.
    void segno_di_diametro_letto_come_f()
    {
        frmSezione* e = editorValido(1);
        applica(e, {QStringLiteral("Text1(10)=3φ16")});
        // The area is worked out as soon as the string is typed: 3 bars of 16 mm give 3 × π × 8² =
        // 603.19 mm², shown as 603.
        QCOMPARE(Text1(e, 11)->text(), QStringLiteral("603"));
        bool Procedi = false;
        QString msg;
        e->controlladati(Procedi, msg);
        QVERIFY2(Procedi, qPrintable(msg));
    }

    void messaggi_dei_materiali_citano_la_riga()
    {
        frmSezione* e = editorValido(1);
        applica(e, {QStringLiteral("Text2(3)=abc")});
        bool Procedi = true;
        QString msg;
        e->controlladati(Procedi, msg);
        // The message begins with the caption of that material row as it appears in this editor.
        QVERIFY(msg.startsWith(QStringLiteral("Inserire Coefficiente di sicurezza parziale per il calcestruzzo")));
        QVERIFY(msg.endsWith(QStringLiteral(" con Formato numerico corretto.")));
    }

    void staffe_rifiutate_box_e_beep_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("diametro") << 1 << "8mm" << "Inserire Diametro Staffe con formato numerico corretto";
        // An empty arms field is not filled with "0"; it fails as a format fault. Zero arms fail a
        // separate ">= 1" rule.
        QTest::newRow("braccia vuoto non diventa 0") << 2 << "" << "Inserire N°Braccia Staffe con formato numerico corretto";
        QTest::newRow("passo") << 3 << "abc" << "Inserire Passo Staffe con formato numerico corretto";
        QTest::newRow("diametro zero") << 1 << "0" << "Inserire Diametro Staffe > 0.";
        QTest::newRow("nessun braccio") << 2 << "0" << "Inserire N°Braccia Staffe >= 1.";
        QTest::newRow("passo zero") << 3 << "0" << "Inserire Passo Staffe > 0.";
        QTest::newRow("passo negativo") << 3 << "-100" << "Inserire Passo Staffe > 0.";
    }

    void staffe_rifiutate_box_e_beep()
    {
        QFETCH(int, i);
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        // ContaBeep counts only from its construction, so typing into the field beforehand adds no
        // beep.
        frmSezione* e = editorValido(2);
        Digita(Text9(e, i), testo);
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaDati);
        ContaBeep beep;

        bool Procedi = true;
        QString msg = QStringLiteral("prima");
        e->controlladati(Procedi, msg);

        QVERIFY(!Procedi);
        QVERIFY(msg.isEmpty()); // the box is shown already: callers show nothing more
        // A stirrup fault gives exactly one beep and one critical box titled "Controllo Dati" with
        // the message.
        QCOMPARE(beep.conteggio(), 1);
        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto& box = m_guardia->visti().first();
        QCOMPARE(box.titolo, QStringLiteral("Controllo Dati"));
        QCOMPARE(box.testo, messaggio);
        QCOMPARE(box.icona, QMessageBox::Critical);
        QCOMPARE(SSTab1(e)->currentIndex(), 0); // the page is not switched
        // The field keeps the text as typed and has all of it selected.
        QCOMPARE(Text9(e, i)->text(), testo);
        QCOMPARE(Text9(e, i)->selectedText(), testo);
    }

    // Validation changes no section property.
    void la_validazione_non_tocca_la_sezione()
    {
        frmSezione* e = editorValido(1);
        // B is changed to 450 and an invalid type is typed. Validation stops at the type fault,
        // and the section still reports B = 300 and "Trave", so nothing typed is written back, not
        // even a field checked before the fault.
        applica(e, {QStringLiteral("Text1(1)=450"), QStringLiteral("Text1(22)=trave")});
        bool Procedi = true;
        QString msg;
        e->controlladati(Procedi, msg);
        QVERIFY(!Procedi);
        QCOMPARE(Lavoro().SezRettCorrente->Base(), 300.0);
        QCOMPARE(Lavoro().SezRettCorrente->TipoSezione(), std::string("Trave"));
    }
};

QTEST_MAIN(TestValidazione)
#include "test_validazione.moc"
