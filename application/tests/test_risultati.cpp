// The results page: the extended report and the tables written into the report area after a
// verification run, with their styles and right margin; the choice buttons and "Sezione non
// Verificata"; the table of all the sections of the editor's kind with its stops and its fresh
// crack values.
//
// With SONDREL_SCREENSHOT_DIR set, the test istantanee_pagine writes every tab page of both
// editors after a verification run to editor-rett-N.png and editor-t-N.png (N = page 0 … 6).

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <algorithm>
#include <memory>

#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/formato.hpp"
#include "reports/figure.hpp"
#include "reports/relazione.hpp"
#include "reports/scrittore.hpp"
#include "reports/tabelle.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// Sections of the given kinds in order, each described "Sezione <position>".
void sezioni(std::initializer_list<int> tipi)
{
    for (int tipo : tipi) {
        auto s = SezioneDiProva(tipo);
        s->DescrSezione("Sezione " + std::to_string(Lavoro().Gestore().Sezioni()->Count()));
    }
}

QString testoArea(const frmSezione* e)
{
    return RichTextBox1(e)->toPlainText();
}

// The character format at the start of line `riga` of the area.
QTextCharFormat formatoRiga(const frmSezione* e, int riga)
{
    const QTextBlock blocco = RichTextBox1(e)->document()->findBlockByNumber(riga);
    QTextCursor c(blocco);
    c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat();
}

// The table of one section as the writers make it (header, block, closing line).
std::string tabellaDi(kalvora10::clsSezione& s, int N, bool requisiti)
{
    ScrittoreTesto t;
    StringheTabella st;
    ScriviIntest_Tabella(t, s, st);
    ScriviTabellaSezione(t, s, N, "0,4", requisiti, st);
    ScriviChiusuraTabella(t, st);
    return t.Testo();
}

} // namespace

class TestRisultati : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    // The editor on section p after a successful "Registra Dati e Verifica", the results page in
    // front.
    frmSezione* verificata(int p)
    {
        m_editor = EditorSu(p);
        Registra(m_editor.get());
        SSTab1(m_editor)->setCurrentIndex(frmSezione::kPaginaRisultati);
        if (m_editor->DatiModificati != 0 || !m_guardia->visti().isEmpty())
            qWarning("verifica non riuscita: %s", qPrintable(m_guardia->elenco()));
        return m_editor.get();
    }

private slots:
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    // "Relazione Estesa": the report of the verified section, line by line as the writer makes
    // it, headings in Times New Roman 12 bold and the rest in Courier New 8; a later run
    // rewrites it.
    void relazione_estesa_dopo_la_verifica()
    {
        sezioni({1});
        frmSezione* e = verificata(1);
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        QVERIFY(Option3(e)->isChecked());

        kalvora10::clsSezione& s = *Lavoro().SezRettCorrente;
        ScrittoreTesto atteso;
        ScriviRelazione(atteso, s, "0,4");
        QCOMPARE(testoArea(e), QString::fromStdString(atteso.Testo()));
        const QStringList righe = testoArea(e).split(QLatin1Char('\n'));
        QCOMPARE(righe.at(0), QStringLiteral(" DATI SEZIONE"));
        QCOMPARE(righe.at(1), QStringLiteral(" Descrizione:        Trave: \"Sezione 1\""));
        QCOMPARE(righe.at(2), QStringLiteral(" Base:               B  = 300 mm."));
        QVERIFY(righe.contains(QStringLiteral(" Taglio di Calcolo Ved = 50,00 kN")));
        QVERIFY(righe.contains(QStringLiteral(" VERIFICA S.L.U. di FLESSIONE SEMPLICE ")));

        const QTextCharFormat titolo = formatoRiga(e, 0);
        QCOMPARE(titolo.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
        QCOMPARE(titolo.fontPointSize(), 12.0);
        QCOMPARE(titolo.fontWeight(), int{QFont::Bold});
        const QTextCharFormat corpo = formatoRiga(e, 2);
        QCOMPARE(corpo.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        QCOMPARE(corpo.fontPointSize(), 8.0);
        QCOMPARE(corpo.fontWeight(), int{QFont::Normal});
        QVERIFY(!corpo.hasProperty(QTextFormat::ForegroundBrush)); // the area's own colour

        // With the extended report chosen, the next run writes it again.
        Digita(Text1(e, 23), QStringLiteral("Trave nuova"));
        QVERIFY(testoArea(e).isEmpty()); // an edit clears the outcomes
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QVERIFY(testoArea(e).split(QLatin1Char('\n')).at(1).endsWith(QStringLiteral("\"Trave nuova\"")));
    }

    void tabella_della_sezione_corrente_data()
    {
        QTest::addColumn<QString>("Ty");
        QTest::addColumn<int>("margine");
        QTest::addColumn<int>("trattini");
        QTest::newRow("stretta") << "" << 14000 << 98;
        QTest::newRow("larga con taglio Ty") << "20" << 20000 << 145;
    }

    // "Tabella" and "Sezione Corrente" after a run: header, block and closing line, captions bold
    // black and values blue, the area wrapping at the layout's right margin.
    void tabella_della_sezione_corrente()
    {
        QFETCH(QString, Ty);
        QFETCH(int, margine);
        QFETCH(int, trattini);
        sezioni({1});
        m_editor = EditorSu(1);
        frmSezione* e = m_editor.get();
        if (!Ty.isEmpty())
            Digita(Text1(e, 17), Ty);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QVERIFY(Option4(e)->isChecked());
        QVERIFY(Check1(e)->isChecked());

        kalvora10::clsSezione& s = *Lavoro().SezRettCorrente;
        QCOMPARE(testoArea(e), QString::fromStdString(tabellaDi(s, 1, e->VerificaRequisitiNorma())));
        const QStringList righe = testoArea(e).split(QLatin1Char('\n'));
        QCOMPARE(righe.size(), 9); // header 2, block 5, closing line, and the empty end
        QCOMPARE(righe.at(0), QString(6, QLatin1Char(' ')) + QString(trattini, QLatin1Char('-')));
        QVERIFY(righe.at(2).startsWith(QStringLiteral("      |      1 |    300 |    500 |Sezione 1")));
        QCOMPARE(righe.at(7), righe.at(0));

        QCOMPARE(RichTextBox1(e)->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QCOMPARE(RichTextBox1(e)->lineWrapColumnOrWidth(), TwipsX(margine, RichTextBox1(e)));
        const QTextCharFormat intestazione = formatoRiga(e, 1);
        QCOMPARE(intestazione.fontWeight(), int{QFont::Bold});
        QCOMPARE(intestazione.foreground().color(), QColor(0, 0, 0));
        QCOMPARE(intestazione.fontFamilies().toStringList().value(0), QStringLiteral("Courier New"));
        QCOMPARE(intestazione.fontPointSize(), 8.0);
        const QTextCharFormat valori = formatoRiga(e, 2);
        QCOMPARE(valori.fontWeight(), int{QFont::Normal});
        QCOMPARE(valori.foreground().color(), QColor(0, 0, 255));
    }

    // While the fields are not verified every choice beeps, says so and writes nothing.
    void sezione_non_verificata()
    {
        sezioni({1, 1});
        frmSezione* e = verificata(1);
        const QString prima = testoArea(e);
        Digita(txtSLE(e, 1), QStringLiteral("0,5")); // no change handling here
        Digita(Text1(e, 23), QStringLiteral("Altra"));
        QVERIFY(testoArea(e).isEmpty());

        ContaBeep beep;
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        QTest::mouseClick(Check2(e), Qt::LeftButton);
        QCOMPARE(beep.conteggio(), 2);
        QCOMPARE(m_guardia->visti().size(), 2);
        for (const DialogoVisto& d : m_guardia->visti()) {
            QCOMPARE(d.testo, QStringLiteral("Sezione non Verificata"));
            QCOMPARE(d.titolo, QStringLiteral("Sondrel"));
            QCOMPARE(d.icona, QMessageBox::NoIcon);
        }
        m_guardia->azzera();
        QVERIFY(testoArea(e).isEmpty());
        QVERIFY(Check1(e)->isChecked());
        QVERIFY(!Check2(e)->isChecked());
        QVERIFY(!prima.isEmpty());
    }

    // The scope buttons follow the choice: hidden with the extended report, shown with the table,
    // and with one section always hidden.
    void pulsanti_di_ambito_seguono_la_scelta()
    {
        sezioni({1, 1});
        frmSezione* e = verificata(2);
        QWidget* pagina = SSTab1(e)->widget(frmSezione::kPaginaRisultati);
        QVERIFY(Check1(e)->isVisibleTo(pagina));
        QTest::mouseClick(Check2(e), Qt::LeftButton);
        QVERIFY(Check2(e)->isChecked());
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        QVERIFY(!Check1(e)->isVisibleTo(pagina));
        QVERIFY(!Check2(e)->isVisibleTo(pagina));
        QVERIFY(Check1(e)->isChecked());
        QVERIFY(!Check2(e)->isChecked());
        QVERIFY(testoArea(e).startsWith(QStringLiteral(" DATI SEZIONE")));
        // The window activated again (after another window, a message box) keeps them hidden.
        QEvent attivazione(QEvent::WindowActivate);
        QApplication::sendEvent(e, &attivazione);
        QVERIFY(!Check1(e)->isVisibleTo(pagina));
        QVERIFY(!Check2(e)->isVisibleTo(pagina));
        QTest::mouseClick(Option4(e), Qt::LeftButton);
        QVERIFY(Check1(e)->isVisibleTo(pagina));
        QVERIFY(Check1(e)->isChecked());
        QVERIFY(testoArea(e).contains(QStringLiteral("|      2 |")));
        QVERIFY(!testoArea(e).contains(QStringLiteral("|      1 |")));

        NuovoGestore();
        sezioni({1});
        frmSezione* solo = verificata(1);
        QTest::mouseClick(Option3(solo), Qt::LeftButton);
        QTest::mouseClick(Option4(solo), Qt::LeftButton);
        QWidget* paginaSolo = SSTab1(solo)->widget(frmSezione::kPaginaRisultati);
        QVERIFY(!Check1(solo)->isVisibleTo(paginaSolo));
        QVERIFY(!Check2(solo)->isVisibleTo(paginaSolo));
        QVERIFY(testoArea(solo).contains(QStringLiteral("|      1 |")));
    }

    // The report is read-only: typing, pasting and deleting change nothing; it can still be
    // selected and copied, and its menu, in Italian, offers just that.
    void area_del_report_in_sola_lettura()
    {
        sezioni({1});
        frmSezione* e = verificata(1);
        QTextEdit* area = RichTextBox1(e);
        const QString testo = testoArea(e);
        QVERIFY(!testo.isEmpty());
        QVERIFY(area->isReadOnly());

        QGuiApplication::clipboard()->setText(QStringLiteral("incollato"));
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClicks(area, QStringLiteral("abc"));
        QTest::keyClick(area, Qt::Key_Delete);
        QTest::keyClick(area, Qt::Key_Backspace);
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(testoArea(e), testo);

        QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), area->toPlainText());

        QVERIFY(ModSondrel::CaricaTraduzioniQt());
        const std::unique_ptr<QMenu> menu(area->createStandardContextMenu());
        QStringList voci;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                voci << a->text().section(QLatin1Char('\t'), 0, 0); // the shortcut after a tab
        QCOMPARE(voci, (QStringList{QStringLiteral("&Copia"), QStringLiteral("Seleziona tutto")}));
    }

    void tabella_di_tutte_le_sezioni_data()
    {
        QTest::addColumn<int>("posizione"); // where the editor starts
        QTest::addColumn<QList<int>>("blocchi");
        QTest::newRow("rettangolare salta la T") << 3 << QList<int>{1, 3};
        QTest::newRow("T salta le rettangolari") << 2 << QList<int>{2};
    }

    // "Tutte le Sezioni": every section of the editor's kind, each verified again under its own
    // header, then the closing line; back to the section shown, unmodified.
    void tabella_di_tutte_le_sezioni()
    {
        QFETCH(int, posizione);
        QFETCH(QList<int>, blocchi);
        sezioni({1, 2, 1});
        Lavoro().Gestore().Sezioni()->Item(3)->Taglio_y(15); // a wide block after a narrow one
        frmSezione* e = verificata(posizione);
        QTest::mouseClick(Check2(e), Qt::LeftButton);
        QVERIFY(Check2(e)->isChecked());
        QVERIFY(!Check1(e)->isChecked());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(RichTextBox1(e)));

        ScrittoreTesto atteso;
        StringheTabella st;
        for (int k : blocchi)
            QVERIFY(ScriviSezioneVerificata(atteso, *Lavoro().Gestore().Sezioni()->Item(k), k, "0,4", st));
        ScriviChiusuraTabella(atteso, st);
        QCOMPARE(testoArea(e), QString::fromStdString(atteso.Testo()));

        QCOMPARE(lblSezCorrente(e)->text(), QString::number(posizione));
        QCOMPARE(Lavoro().SezioneCorrente(e->Tipo()), Lavoro().Gestore().Sezioni()->Item(posizione));
        QCOMPARE(Text1(e, 23)->text(), QStringLiteral("Sezione %1").arg(posizione));
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());

        // "Sezione Corrente" again: the current section's table only.
        QTest::mouseClick(Check1(e), Qt::LeftButton);
        QVERIFY(!Check2(e)->isChecked());
        QVERIFY(testoArea(e).contains(QStringLiteral("|      %1 |").arg(posizione)));
        QCOMPARE(testoArea(e).count(QStringLiteral("Verifica Fessurazione")), 1);
    }

    // A third section that fails its field check stops the table: the blocks before it, then
    // the message E1 with its number and the check's text; the editor stays on it, modified.
    void tabella_fermata_alla_terza_sezione()
    {
        sezioni({1, 1, 1});
        Lavoro().Gestore().Sezioni()->Item(3)->Base(0);
        frmSezione* e = verificata(1);
        QTest::mouseClick(Check2(e), Qt::LeftButton);

        const QString area = testoArea(e);
        QVERIFY2(area.endsWith(QStringLiteral(
                     "\nImpossibile Procedere, Errore nel Controllo dati della Sezione N. 3\n\n"
                     "Inserire Base Sezione > 0.")),
                 qPrintable(area));
        QVERIFY(area.contains(QStringLiteral("|      1 |")));
        QVERIFY(area.contains(QStringLiteral("|      2 |")));
        QCOMPARE(area.count(QStringLiteral("Verifica Fessurazione")), 2);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("3"));
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());

        // A run that ends with the table of all sections leaves the editor where the table
        // stopped, modified as well.
        Digita(Text1(e, 1), QStringLiteral("300"));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QVERIFY(!testoArea(e).contains(QStringLiteral("Impossibile Procedere")));
        QCOMPARE(testoArea(e).count(QStringLiteral("Verifica Fessurazione")), 3);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
    }

    // A section never verified gets the crack values of its own data in the table.
    void tabella_con_valori_di_fessurazione_freschi()
    {
        sezioni({1});
        frmSezione* e = verificata(1);
        auto nuova = SezioneDiProva(1); // added without a verification
        nuova->DescrSezione("Nuova");
        nuova->Med_y(140);
        Lavoro().SezRettCorrente =
            std::dynamic_pointer_cast<kalvora10::clsSezRett>(Lavoro().Gestore().Sezioni()->Item(1));
        e->Attivazione();
        QCOMPARE(nuova->Wd(), 0.0);
        QCOMPARE(nuova->EPSsm(), 0.0);

        QTest::mouseClick(Check2(e), Qt::LeftButton);
        QVERIFY(nuova->Wd() > Lavoro().Gestore().Sezioni()->Item(1)->Wd());
        const QString Wd = QStringLiteral("Wd = ") +
                           QString::fromStdString(Allinea(kalvora10::FormatoNumero(nuova->Wd(), 3), 6));
        const QStringList righe = testoArea(e).split(QLatin1Char('\n'));
        const auto riga = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
            return r.contains(QStringLiteral("|      2 |"));
        });
        QVERIFY(riga != righe.end());
        const QString fessure = *(riga + 4);
        QVERIFY2(fessure.contains(Wd), qPrintable(fessure));
        QVERIFY(!fessure.contains(QStringLiteral("sm = 0,000000")));
    }

    // ---- Screenshots --------------------------------------------------------------------------------

    void istantanee_pagine()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            QSKIP("SONDREL_SCREENSHOT_DIR non impostata");
        QVERIFY(QDir().mkpath(cartella));
        for (int tipo : {1, 2}) {
            NuovoGestore();
            sezioni({tipo});
            frmSezione* e = verificata(1);
            QVERIFY2(e->DatiModificati == 0, qPrintable(m_guardia->elenco()));
            if (tipo == 1)
                QTest::mouseClick(Option3(e), Qt::LeftButton); // the extended report on the last page
            for (int pagina = 0; pagina < SSTab1(e)->count(); ++pagina) {
                SSTab1(e)->setCurrentIndex(pagina);
                QApplication::processEvents();
                const QString file =
                    QDir(cartella).filePath(QStringLiteral("editor-%1-%2.png")
                                                .arg(tipo == 2 ? QStringLiteral("t") : QStringLiteral("rett"))
                                                .arg(pagina));
                QVERIFY2(e->grab().save(file), qPrintable(file));
            }
        }
    }
};

QTEST_MAIN(TestRisultati)
#include "test_risultati.moc"
