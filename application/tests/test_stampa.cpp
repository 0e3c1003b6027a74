// Print and export of the results page ("Stampa…", "Esporta PDF…", "Esporta ODT…"): what the
// printer and the files receive, read back.

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "editor/PaginaRisultati.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// The words of a text, one blank between them.
QString parole(const QString& testo)
{
    // simplified() trims both ends and turns every run of whitespace into one blank. That includes
    // the newlines and column padding that pdftotext -layout adds, so a line of the text area and
    // the same words in the PDF compare equal.
    return testo.simplified();
}

// The text pdftotext reads from a PDF (empty when it cannot).
QString testoPdf(const QString& file)
{
    QProcess p;
    // The last argument "-" sends the extracted text to standard output, which is read back below.
    // -layout keeps the words of each printed line together and in order.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Waits at most 30 seconds. A program that cannot start or does not end in time returns an
    // empty string, and righeNelPdf then fails with its own message.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray leggi(const QString& file)
{
    QFile f(file);
    // A missing or unreadable file gives an empty array, so the prefix checks made on it fail
    // instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// m_editor and m_guardia are used below but not declared in this class, so they come from the
// privately inherited BancoEditor.
class TestStampa : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    // One folder serves the whole run and is removed with the object. Files are written under
    // fixed names, so each data row overwrites the previous row's output.
    QTemporaryDir m_cartella;

    // The editor on a complete rectangle after "Registra Dati e Verifica" (a shear Ty makes the
    // table wide).
    frmSezione* verificata(const QString& Ty = {})
    {
        SezioneDiProva(kSezioneRettangolare)->DescrSezione("Trave stampata");
        m_editor = EditorSu(1);
        // An empty Ty leaves that field as the section fixture filled it; only the wide-table row
        // types a value.
        if (!Ty.isEmpty())
            Digita(Text1(m_editor, 17), Ty);
        // Registering before returning means the results area already holds its text when the
        // caller exports or prints.
        Registra(m_editor.get());
        return m_editor.get();
    }
    // findChild searches all descendants and returns the first PaginaRisultati found, or null if
    // there is none.
    PaginaRisultati* risultati(frmSezione* e) const { return e->findChild<PaginaRisultati*>(); }
    // Every line of the area holds its words in the PDF's text.
    void righeNelPdf(frmSezione* e, const QString& pdf)
    {
        const QString letto = parole(testoPdf(pdf));
        QVERIFY2(!letto.isEmpty(), "pdftotext non ha letto nulla");
        // Checks the header text and the page footer, so the PDF is shown to carry the page
        // decorations and not only the area's text. On failure the first 200 characters read are
        // printed.
        QVERIFY2(letto.contains(QStringLiteral("Sondrel – ")), qPrintable(letto.left(200)));
        QVERIFY(letto.contains(QStringLiteral("Pagina 1 di ")));
        int righe = 0;
        for (const QString& riga : RichTextBox1(e)->toPlainText().split(QLatin1Char('\n'))) {
            // Blank lines of the area are skipped and not counted; every other line must appear,
            // blanks collapsed, somewhere in the PDF text.
            if (parole(riga).isEmpty())
                continue;
            ++righe;
            QVERIFY2(letto.contains(parole(riga)), qPrintable(riga));
        }
        // More than three non-blank lines must have been matched, so an area that is almost empty
        // cannot pass.
        QVERIFY(righe > 3);
    }

private slots:
    void initTestCase() { QVERIFY(m_cartella.isValid()); }
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    void pdf_export_and_print_hold_the_lines_of_the_area_data()
    {
        QTest::addColumn<QString>("Ty");
        QTest::addColumn<bool>("relazione");
        QTest::addColumn<bool>("orizzontale");
        // Three rows: an empty Ty gives a narrow table on portrait pages; Ty = 20 gives a wide
        // table on landscape pages; the third row clicks Option3 for the extended report.
        QTest::newRow("tabella stretta") << "" << false << false;
        QTest::newRow("tabella larga") << "20" << false << true;
        QTest::newRow("relazione estesa") << "" << true << false;
    }

    void pdf_export_and_print_hold_the_lines_of_the_area()
    {
        QFETCH(QString, Ty);
        QFETCH(bool, relazione);
        QFETCH(bool, orizzontale);
        frmSezione* e = verificata(Ty);
        // Option3 is clicked before the page is read, so Largo and both outputs reflect the
        // extended report.
        if (relazione)
            QTest::mouseClick(Option3(e), Qt::LeftButton);
        PaginaRisultati* pagina = risultati(e);
        // Largo must agree with the row's expected orientation before any output is made.
        QCOMPARE(pagina->Largo(), orizzontale);

        const QString pdf = m_cartella.filePath(QStringLiteral("esportato.pdf"));
        QString titolo;
        // ScegliFile stands in for the file dialog. It records the title and returns a name with
        // no extension, while the test then expects "esportato.pdf", so the export must add the
        // suffix itself.
        pagina->ScegliFile = [&](const QString& t, const QString&, const QString&) {
            titolo = t;
            return m_cartella.filePath(QStringLiteral("esportato"));
        };
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("cmdEsportaPdf")), Qt::LeftButton);
        QCOMPARE(titolo, QStringLiteral("Esporta PDF"));
        // A real PDF file starts with "%PDF".
        QVERIFY(leggi(pdf).startsWith("%PDF"));
        righeNelPdf(e, pdf);

        // The printer gets the same pages: A4 in the table's orientation, printed here to a PDF.
        const QString stampato = m_cartella.filePath(QStringLiteral("stampato.pdf"));
        QPageLayout::Orientation orientamento = QPageLayout::Portrait;
        // ConfermaStampa stands in for the print dialog. It records the orientation the printer
        // was already given, redirects the output to a PDF file and returns true so printing goes
        // on.
        pagina->ConfermaStampa = [&](QPrinter& stampante) {
            orientamento = stampante.pageLayout().orientation();
            stampante.setOutputFormat(QPrinter::PdfFormat);
            stampante.setOutputFileName(stampato);
            return true;
        };
        QTest::mouseClick(e->findChild<QPushButton*>(QStringLiteral("cmdStampa")), Qt::LeftButton);
        // Narrow tables must print portrait and wide ones landscape, the same as the exported
        // PDF's layout.
        QCOMPARE(orientamento, orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
        righeNelPdf(e, stampato);
    }

    void odt_export_is_an_open_document_with_the_text()
    {
        frmSezione* e = verificata();
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        PaginaRisultati* pagina = risultati(e);
        pagina->ScegliFile = [&](const QString&, const QString&, const QString&) {
            return m_cartella.filePath(QStringLiteral("relazione.odt"));
        };
        QVERIFY(pagina->EsportaOdt());
        const QByteArray odt = leggi(m_cartella.filePath(QStringLiteral("relazione.odt")));
        QVERIFY(odt.startsWith("PK"));
        QVERIFY(odt.contains("application/vnd.oasis.opendocument.text"));
        QVERIFY(odt.contains("content.xml"));
    }

    void nothing_to_print_says_so_and_asks_for_no_file()
    {
        SezioneDiProva(kSezioneRettangolare);
        m_editor = EditorSu(1); // not verified: the area is empty
        int domande = 0;
        risultati(m_editor.get())->ScegliFile = [&](const QString&, const QString&, const QString&) {
            ++domande;
            return m_cartella.filePath(QStringLiteral("vuoto.pdf"));
        };
        QVERIFY(!risultati(m_editor.get())->EsportaPdf());
        QVERIFY(!risultati(m_editor.get())->EsportaOdt());
        QCOMPARE(domande, 0);
        QCOMPARE(m_guardia->visti().size(), 2);
        QVERIFY(m_guardia->visti().at(0).testo.startsWith(QStringLiteral("Nessun risultato")));
        m_guardia->azzera();
        QVERIFY(!QFile::exists(m_cartella.filePath(QStringLiteral("vuoto.pdf"))));
    }
};

QTEST_MAIN(TestStampa)
#include "test_stampa.moc"
