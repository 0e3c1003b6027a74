// The job's file in the main window: the "File" menu, opening (also from the command line and by
// dropping a file), saving with the editors' registration question, the caption with its mark of
// a changed job, the question before a changed job is dropped, and the list of recent jobs.
//
// With SONDREL_SCREENSHOT_DIR set, the test istantanee_lavoro writes there menu-file.png (the
// "File" menu open), domanda-salvataggio.png (the question on a changed job) and pagina-pdf.png
// (the first page of an exported report, rendered by pdftoppm).

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "editor/PaginaRisultati.hpp"
#include "job/job.hpp"
#include "prova/fixture_gui.hpp"
#include "prova/sezione_lavoro.hpp"
#include "shell/ModSondrel.hpp"
#include "shell/frmMain.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// The question's closing words only: tests match it with endsWith, so whatever the dialog puts
// before it, such as which editor asks, does not matter.
const QString kDomandaRegistra = QStringLiteral("Registrare Modifiche prima di salvare il lavoro?");

// Gives the whole file, or an empty array when it cannot be opened, so comparing a missing file
// with expected bytes fails as a plain mismatch.
QByteArray leggi(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes rewriting an existing name replace its content entirely; a failed QVERIFY here
// returns only from this helper, not from the calling test.
void scrivi(const QString& file, const QByteArray& testo)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo);
}

// A job as the writer lays it out: a beam 300 × 500 (W.lim 0.3), a T beam 800/300 × 500, a second
// rectangle, each complete enough to pass the editor's checks.
QByteArray lavoroDiTre()
{
    // Sections are created in this order, so they take indices 1, 2 and 3; the T beam is 2, which
    // is why its bars go on Item(2) and a broken T key is reported as "sezione 2".
    kalvora10::clsGenSondrel g;
    RettangoloLavoro(g, {.descrizione = "Trave 1", .My = 90});
    g.CreaSezT("Trave", "Trave T", 800, 300, 500, 150, 40, 40, 120, 0, 0, 0, 60, 2, 16, 16);
    Barre3f16(*g.Sezioni()->Item(2));
    CompletaSezioneLavoro(g);
    RettangoloLavoro(g, {.descrizione = "Trave 3", .My = 60});
    // One type and one W.lim per section, in order: the first 0.3 is what the rectangle editor
    // later shows as "0,3".
    const std::string t =
        TestoLavoro(g, {{kSezioneRettangolare, 0.3}, {kSezioneT, 0.4}, {kSezioneRettangolare, 0.4}});
    return QByteArray::fromStdString(t);
}

} // namespace

// Each test gets a fresh main window whose file dialog is replaced by answers queued in m_scelte,
// while a GuardiaModale records and answers every message box.
class TestFileLavoro : public QObject
{
    Q_OBJECT

private:
    // Created before the window in init and deleted after it closes in cleanup, so every message
    // box of a test, the closing question included, meets a watchdog.
    GuardiaModale* m_guardia = nullptr;
    // A QPointer becomes null once the window is destroyed, which is what cleanup and the
    // command-line test check before closing it.
    QPointer<frmMain> m_finestra;
    QTemporaryDir m_cartella;
    QStringList m_scelte;  // the answers of the file dialogs, in order
    int m_domandeFile = 0; // how many times a file was asked for

    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }
    // Writes a fresh copy on each call, so the same name may be reused; the default name is the
    // one the caption checks expect.
    QString lavoro(const QString& nome = QStringLiteral("tre.sondrel.json"))
    {
        const QString p = percorso(nome);
        scrivi(p, lavoroDiTre());
        return p;
    }
    // Rectangles and T sections have separate editors; a destroyed or hidden editor counts as
    // absent, so tests can assert that a new job put them away.
    frmSezione* editore(std::int32_t tipo) const
    {
        frmSezione* e = tipo == kSezioneT ? ModSondrel::EditorT.data() : ModSondrel::EditorRett.data();
        return e && e->isVisible() ? e : nullptr;
    }
    QPushButton* bottone(int i) const
    {
        return m_finestra->findChild<QPushButton*>(QStringLiteral("Check1(%1)").arg(i));
    }
    // The caption as the window builds it: the bare program caption without a job, otherwise " - "
    // and the name given, which callers pass with a trailing "*" for a changed job.
    QString didascalia(const QString& coda = {}) const
    {
        return coda.isEmpty() ? frmMain::Didascalia() : frmMain::Didascalia() + QStringLiteral(" - ") + coda;
    }
    // The dialogs seen since the last call, and the watchdog cleared.
    QList<DialogoVisto> visti()
    {
        const QList<DialogoVisto> v = m_guardia->visti();
        m_guardia->azzera();
        return v;
    }
    // An editor's field changed by typing, not registered.
    void modificaCampo(frmSezione* e, const QString& testo)
    {
        // The data page is shown first so the typing reaches field 23, the one holding the
        // description; DatiModificati 1 is the typed-but-unregistered state that saving asks
        // about.
        e->MostraPagina(frmSezione::kPaginaDati);
        Digita(Text1(e, 23), testo);
        QCOMPARE(e->DatiModificati, 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cartella.isValid());
        // Tests close and restart the main window; without this, closing the last window would end
        // the application in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        // The recent jobs go to a settings folder of the test's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           percorso(QStringLiteral("impostazioni")));
    }

    void init()
    {
        // A new watchdog per test, so dialogs seen in one test never count in the next.
        m_guardia = new GuardiaModale;
        m_scelte.clear();
        m_domandeFile = 0;
        m_finestra = ModSondrel::Avvio();
        QVERIFY(QTest::qWaitForWindowExposed(m_finestra));
        // Every request is counted, and the queued answers are handed out in order; an empty queue
        // gives an empty path.
        m_finestra->ScegliFile = [this](frmMain::SceltaFile, const QString&) {
            ++m_domandeFile;
            return m_scelte.isEmpty() ? QString() : m_scelte.takeFirst();
        };
    }

    void cleanup()
    {
        if (m_finestra) {
            // Answering No drops a changed job without saving, so closing never waits on a dialog
            // or writes a file.
            m_guardia->rispondi(QMessageBox::No); // a changed job is dropped at the end
            m_finestra->close();
        }
        // QTRY_VERIFY keeps processing events until the window and both editors are gone, so the
        // next init cannot find the old ones.
        QTRY_VERIFY(!ModSondrel::MainForm);
        QTRY_VERIFY(!ModSondrel::EditorRett && !ModSondrel::EditorT);
        delete m_guardia;
        m_guardia = nullptr;
    }

    void file_menu_comes_before_help_with_its_commands_and_keys()
    {
        const QList<QAction*> barra = m_finestra->menuBar()->actions();
        // Three top-level entries: File must be first and Help second.
        QCOMPARE(barra.size(), 3);
        QCOMPARE(barra[0]->text(), QStringLiteral("&File"));
        QCOMPARE(barra[1]->objectName(), QStringLiteral("mnuHelp"));
        struct Voce {
            const char* nome;
            QString testo;
            QKeySequence tasti;
        };
        // Each command is found by object name; Esci has no shortcut, hence the empty key
        // sequence.
        const Voce voci[] = {
            {"mnuNuovo", QStringLiteral("Nuovo lavoro"), QKeySequence(QStringLiteral("Ctrl+N"))},
            {"mnuApri", QStringLiteral("Apri lavoro…"), QKeySequence(QStringLiteral("Ctrl+O"))},
            {"mnuSalva", QStringLiteral("Salva lavoro"), QKeySequence(QStringLiteral("Ctrl+S"))},
            {"mnuSalvaConNome", QStringLiteral("Salva lavoro con nome…"),
             QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
            {"mnuFileEsci", QStringLiteral("Esci"), QKeySequence()},
        };
        for (const Voce& v : voci) {
            auto* a = m_finestra->findChild<QAction*>(QString::fromLatin1(v.nome));
            QVERIFY2(a, v.nome);
            QCOMPARE(a->text(), v.testo);
            QCOMPARE(a->shortcut(), v.tasti);
        }
        QCOMPARE(m_finestra->windowTitle(), didascalia());
    }

    void open_shows_first_sections_verified_and_save_gives_the_same_bytes()
    {
        const QString file = lavoro();
        const QByteArray prima = leggi(file);
        m_scelte << file;
        QVERIFY(m_finestra->ApriLavoroScelto());
        // Opening asked for a path exactly once, the answer queued above.
        QCOMPARE(m_domandeFile, 1);

        QCOMPARE(Lavoro().NumeroSezioni(), 3);
        // Each editor shows the first section of its own type: rectangles are 1 and 3 and the T
        // beam is 2, so the rectangle editor shows 1 and the T editor 2, both counting 3 sections.
        frmSezione* rett = editore(kSezioneRettangolare);
        frmSezione* t = editore(kSezioneT);
        QVERIFY(rett && t);
        QCOMPARE(lblSezCorrente(rett)->text(), QStringLiteral("1"));
        QCOMPARE(lblSezCorrente(t)->text(), QStringLiteral("2"));
        QCOMPARE(lblSezTot(rett)->text(), QStringLiteral("3"));
        QCOMPARE(Text1(rett, 23)->text(), QStringLiteral("Trave 1"));
        QCOMPARE(txtSLE(rett, 5)->text(), QStringLiteral("0,3"));
        // Verified as navigation verifies: not modified, the report written.
        for (frmSezione* e : {rett, t}) {
            QCOMPARE(e->DatiModificati, 0);
            QVERIFY(!Command8(e)->isEnabled());
            QVERIFY(!e->UltimoVerdettoFlessione.isEmpty());
            QVERIFY(!RichTextBox1(e)->toPlainText().isEmpty());
        }
        // The first two Check1 buttons end up pressed and disabled once the job is open.
        QVERIFY(bottone(1)->isChecked() && !bottone(1)->isEnabled());
        QVERIFY(bottone(2)->isChecked() && !bottone(2)->isEnabled());
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("tre.sondrel.json")));

        // Saving to the job's own file asks no path and, with nothing changed, writes back the
        // exact bytes read, so the writer's layout survives a round trip.
        QVERIFY(m_finestra->SalvaLavoro());
        QCOMPARE(m_domandeFile, 1); // the job's own file, no question
        QCOMPARE(leggi(file), prima);
        // Given without an extension, the name gets ".sondrel.json" appended, as the next read
        // shows.
        m_scelte << percorso(QStringLiteral("copia"));
        QVERIFY(m_finestra->SalvaLavoroConNome());
        QCOMPARE(leggi(percorso(QStringLiteral("copia.sondrel.json"))), prima);
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("copia.sondrel.json")));
        // Neither the open nor either save showed a message box.
        QVERIFY(visti().isEmpty());
    }

    void save_open_verify_gives_the_numbers_shown_before_saving()
    {
        QVERIFY(m_finestra->ApriFileLavoro(lavoro()));
        frmSezione* rett = editore(kSezioneRettangolare);
        // Field 14 changed and registered: the editor is no longer modified, but the job is, so
        // the caption gains its "*".
        Digita(Text1(rett, 14), QStringLiteral("117,5"));
        Registra(rett);
        QCOMPARE(rett->DatiModificati, 0);
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("tre.sondrel.json*")));
        const QString report = RichTextBox1(rett)->toPlainText();
        const QString verdetto = rett->UltimoVerdettoFlessione;
        const QString fessure = lblSLE(rett, 0)->text();
        QVERIFY(report.contains(QStringLiteral("117,5")));

        m_scelte << percorso(QStringLiteral("salvato.sondrel.json"));
        QVERIFY(m_finestra->SalvaLavoroConNome());
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("salvato.sondrel.json")));
        // Asks nothing, since the job was just saved; the empty list of dialogs at the end
        // confirms it.
        QVERIFY(m_finestra->NuovoLavoro());
        QCOMPARE(Lavoro().NumeroSezioni(), 0);
        QVERIFY(!editore(kSezioneRettangolare) && !editore(kSezioneT));
        QCOMPARE(m_finestra->windowTitle(), didascalia());

        QVERIFY(m_finestra->ApriFileLavoro(percorso(QStringLiteral("salvato.sondrel.json"))));
        rett = editore(kSezioneRettangolare);
        // Reopening verifies again and must reproduce the report, verdict and crack label shown
        // before saving, so the file holds everything the computation uses.
        QCOMPARE(RichTextBox1(rett)->toPlainText(), report);
        QCOMPARE(rett->UltimoVerdettoFlessione, verdetto);
        QCOMPARE(lblSLE(rett, 0)->text(), fessure);
        QCOMPARE(txtSLE(rett, 5)->text(), QStringLiteral("0,3"));
        QVERIFY(visti().isEmpty());
    }

    void a_refused_file_changes_nothing_and_says_why()
    {
        const QString buono = lavoro();
        QVERIFY(m_finestra->ApriFileLavoro(buono));
        // Kept to prove that a refused open leaves the loaded job's shared handler in place.
        const auto gestore = Lavoro().GestoreCondiviso();
        frmSezione* rett = editore(kSezioneRettangolare);

        QByteArray testo = lavoroDiTre();
        // Renaming one T key breaks section 2 only; the message must name the file, the section
        // and the key found.
        testo.replace("\"SpessoreT\"", "\"Spessore\"");
        const QString cattivo = percorso(QStringLiteral("cattivo.sondrel.json"));
        scrivi(cattivo, testo);
        QVERIFY(!m_finestra->ApriFileLavoro(cattivo));

        const QList<DialogoVisto> v = visti();
        QCOMPARE(v.size(), 1);
        QCOMPARE(v[0].titolo, QStringLiteral("Apri lavoro"));
        QCOMPARE(v[0].icona, QMessageBox::Critical);
        for (const QString& pezzo : {cattivo, QStringLiteral("sezione 2"), QStringLiteral("\"Spessore\"")})
            QVERIFY2(v[0].testo.contains(pezzo), qPrintable(v[0].testo));
        // Job, editor, current section, file and caption all still belong to the good job.
        QCOMPARE(Lavoro().GestoreCondiviso(), gestore);
        QCOMPARE(editore(kSezioneRettangolare), rett);
        QCOMPARE(lblSezCorrente(rett)->text(), QStringLiteral("1"));
        QCOMPARE(Lavoro().File.string(), buono.toStdString());
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("tre.sondrel.json")));
    }

    void a_changed_job_asks_before_it_is_dropped()
    {
        struct Caso {
            const char* nome;
            QMessageBox::StandardButton risposta;
            bool prosegue;
            bool salvato;
        };
        const Caso casi[] = {
            {"Annulla keeps the job", QMessageBox::Cancel, false, false},
            {"No drops it unsaved", QMessageBox::No, true, false},
            {"Sì saves it first", QMessageBox::Yes, true, true},
        };
        for (const Caso& c : casi) {
            // Each case starts from a new empty job (No drops what the previous case left), adds a
            // section, then gives its answer to the question.
            m_guardia->rispondi(QMessageBox::No);
            QVERIFY(m_finestra->NuovoLavoro());
            visti();
            QTest::mouseClick(bottone(1), Qt::LeftButton); // an added section
            QVERIFY2(Lavoro().Modificato(), c.nome);
            QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("Nuovo lavoro*")));
            // The file name carries the button's numeric value, so a file saved in one case cannot
            // satisfy another.
            const QString file = percorso(QStringLiteral("domanda-%1.sondrel.json").arg(int(c.risposta)));
            m_scelte = QStringList{file};
            m_guardia->rispondi(c.risposta);
            // The editor's new section holds nothing the user typed: saving asks nothing more.
            QCOMPARE(m_finestra->NuovoLavoro(), c.prosegue);

            const QList<DialogoVisto> v = visti();
            QCOMPARE(v.size(), 1);
            QCOMPARE(v[0].icona, QMessageBox::Question);
            QVERIFY2(v[0].testo.contains(QStringLiteral("Nuovo lavoro")), qPrintable(v[0].testo));
            QCOMPARE(QFile::exists(file), c.salvato);
            // Annulla keeps the one added section and its editor; No and Sì leave a new empty job.
            QCOMPARE(Lavoro().NumeroSezioni(), c.prosegue ? 0 : 1);
            QCOMPARE(editore(kSezioneRettangolare) != nullptr, !c.prosegue);
        }

        // Closing the window on a changed job asks too; Annulla keeps the window open.
        QTest::mouseClick(bottone(1), Qt::LeftButton);
        m_guardia->rispondi(QMessageBox::Cancel);
        // close() returns false when the window refuses to close after Annulla.
        QVERIFY(!m_finestra->close());
        QCOMPARE(visti().size(), 1);
        QVERIFY(m_finestra->isVisible());
        QVERIFY(editore(kSezioneRettangolare));
    }

    void save_asks_an_editor_with_unregistered_changes_first()
    {
        const QString file = lavoro();
        QVERIFY(m_finestra->ApriFileLavoro(file));
        const QByteArray prima = leggi(file);
        frmSezione* rett = editore(kSezioneRettangolare);

        modificaCampo(rett, QStringLiteral("Trave rinominata"));
        m_guardia->rispondi(QMessageBox::Cancel);
        // Annulla at the registration question stops the whole save: the file keeps its bytes.
        QVERIFY(!m_finestra->SalvaLavoro());
        QList<DialogoVisto> v = visti();
        QCOMPARE(v.size(), 1);
        QVERIFY2(v[0].testo.endsWith(kDomandaRegistra), qPrintable(v[0].testo));
        QCOMPARE(leggi(file), prima);

        m_guardia->rispondi(QMessageBox::Yes);
        // Sì registers the field first, then saves; the file holds the new name and the caption
        // loses its "*".
        QVERIFY(m_finestra->SalvaLavoro());
        QCOMPARE(visti().size(), 1);
        QVERIFY(leggi(file).contains("\"Trave rinominata\""));
        QCOMPARE(m_finestra->windowTitle(), didascalia(QStringLiteral("tre.sondrel.json")));

        // No: the registered sections are saved, the field's change stays in the editor only.
        modificaCampo(rett, QStringLiteral("Solo nel campo"));
        m_guardia->rispondi(QMessageBox::No);
        QVERIFY(m_finestra->SalvaLavoro());
        QCOMPARE(visti().size(), 1);
        QVERIFY(!leggi(file).contains("Solo nel campo"));
        // The typed change is still pending in the editor after the save.
        QCOMPARE(rett->DatiModificati, 1);
    }

    void a_failed_save_says_why_and_keeps_the_job_changed()
    {
        // Adding a section to the new job marks it changed with no file, so saving must ask for a
        // path.
        QTest::mouseClick(bottone(2), Qt::LeftButton);
        const QString cartella = percorso(QStringLiteral("cartella.sondrel.json"));
        // A folder with a job's name cannot be written as a file, which forces the save to fail.
        QVERIFY(QDir().mkpath(cartella));
        m_scelte << cartella;
        QVERIFY(!m_finestra->SalvaLavoro());
        const QList<DialogoVisto> v = visti();
        QCOMPARE(v.size(), 1);
        QCOMPARE(v[0].titolo, QStringLiteral("Salva lavoro"));
        QCOMPARE(v[0].icona, QMessageBox::Critical);
        QVERIFY2(v[0].testo.contains(QStringLiteral("è una cartella")), qPrintable(v[0].testo));
        QVERIFY(Lavoro().Modificato());
        // A failed save neither clears the changed mark nor gives the job a file.
        QVERIFY(Lavoro().File.empty());
    }

    void command_line_drop_and_recent_list_open_jobs()
    {
        // `Sondrel FILE`: the start-up with the program's arguments.
        const QString primo = lavoro(QStringLiteral("primo.sondrel.json"));
        m_finestra->close();
        QTRY_VERIFY(!ModSondrel::MainForm);
        // The arguments are the program's own; the first is opened as the job at start-up.
        m_finestra = ModSondrel::Avvio(QStringList{primo});
        QVERIFY(QTest::qWaitForWindowExposed(m_finestra));
        QCOMPARE(Lavoro().File.string(), primo.toStdString());
        QCOMPARE(Lavoro().NumeroSezioni(), 3);
        QVERIFY(editore(kSezioneRettangolare) && editore(kSezioneT));

        // A job file dropped on the window.
        const QString secondo = lavoro(QStringLiteral("secondo.sondrel.json"));
        QMimeData dati;
        dati.setUrls({QUrl::fromLocalFile(secondo)});
        QDragEnterEvent entrata(QPoint(200, 200), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_finestra, &entrata);
        // The drag must be accepted on entering before the drop is sent; both events are delivered
        // synchronously.
        QVERIFY(entrata.isAccepted());
        QDropEvent rilascio(QPointF(200, 200), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_finestra, &rilascio);
        // On failure the message lists the dialogs seen, which usually explain a refused drop.
        QVERIFY2(rilascio.isAccepted(), qPrintable(m_guardia->elenco()));
        QCOMPARE(QString::fromStdString(Lavoro().File.string()), secondo);

        // Seven jobs opened: the menu lists the last five, newest first.
        for (int k = 3; k <= 7; ++k)
            QVERIFY(m_finestra->ApriFileLavoro(lavoro(QStringLiteral("lavoro%1.sondrel.json").arg(k))));
        // Opened in order: primo, secondo, then lavoro3 to lavoro7; the newest five, newest first,
        // are lavoro7 down to lavoro3, so entry k reads "&(k+1) lavoro(7-k)", for k = 4 "&5
        // lavoro3".
        for (int k = 0; k < 5; ++k) {
            auto* a = m_finestra->findChild<QAction*>(QStringLiteral("mnuRecente(%1)").arg(k));
            QVERIFY(a && a->isVisible());
            QCOMPARE(a->text(), QStringLiteral("&%1 lavoro%2.sondrel.json").arg(k + 1).arg(7 - k));
        }
        auto* ultimo = m_finestra->findChild<QAction*>(QStringLiteral("mnuRecente(4)"));
        // Picking the oldest listed entry reopens lavoro3 without asking for a path.
        ultimo->trigger();
        QCOMPARE(Lavoro().File.string(), percorso(QStringLiteral("lavoro3.sondrel.json")).toStdString());
        QVERIFY(visti().isEmpty());
    }

    void istantanee_lavoro()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            QSKIP("SONDREL_SCREENSHOT_DIR non impostata");
        QVERIFY(QDir().mkpath(cartella));
        const QDir uscita(cartella);
        for (int k = 1; k <= 3; ++k)
            QVERIFY(m_finestra->ApriFileLavoro(lavoro(QStringLiteral("lavoro%1.sondrel.json").arg(k))));
        frmSezione* rett = editore(kSezioneRettangolare);
        QTest::mouseClick(Option3(rett), Qt::LeftButton); // the extended report
        QApplication::processEvents();

        // The "File" menu open over the window's top-left corner.
        const QRect voce = m_finestra->menuBar()->actionGeometry(m_finestra->menuBar()->actions().front());
        const QPoint sotto = m_finestra->menuBar()->mapTo(m_finestra, voce.bottomLeft());
        // The menu is a window of its own, so the window's grab lacks it; it is painted over the
        // grab at the point just below the File entry.
        m_finestra->mnuFile->popup(m_finestra->mapToGlobal(sotto));
        QVERIFY(QTest::qWaitForWindowExposed(m_finestra->mnuFile));
        QImage finestra = m_finestra->grab().toImage();
        {
            QPainter p(&finestra);
            p.drawPixmap(sotto, m_finestra->mnuFile->grab());
        }
        m_finestra->mnuFile->hide();
        // Cut to at most 900 × 460 around the window's top-left corner, where the menu opens.
        const QRect taglio(0, 0, std::min(finestra.width(), 900), std::min(finestra.height(), 460));
        QVERIFY(finestra.copy(taglio).save(uscita.filePath(QStringLiteral("menu-file.png"))));

        // The question on a changed job, photographed before it is answered.
        Digita(Text1(rett, 14), QStringLiteral("95"));
        Registra(rett);
        // Without a watchdog the real question appears and runs its own modal loop.
        delete m_guardia; // this question is answered here, after its picture
        m_guardia = nullptr;
        bool fotografata = false;
        // Fires inside that loop after 300 ms, pictures the active message box and clicks Annulla,
        // so NuovoLavoro returns false and the job stays.
        QTimer::singleShot(300, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                fotografata = box->grab().save(uscita.filePath(QStringLiteral("domanda-salvataggio.png")));
                box->button(QMessageBox::Cancel)->click();
            }
        });
        QVERIFY(!m_finestra->NuovoLavoro());
        // A watchdog again, for cleanup's closing question.
        m_guardia = new GuardiaModale;
        QVERIFY(fotografata);

        // The first page of the extended report as a PDF, rendered to a picture.
        auto* pagina = rett->findChild<PaginaRisultati*>();
        const QString pdf = percorso(QStringLiteral("relazione.pdf"));
        pagina->ScegliFile = [&](const QString&, const QString&, const QString&) { return pdf; };
        QVERIFY(pagina->EsportaPdf());
        QProcess pdftoppm;
        // Page 1 only, at 80 dpi, as one file; pdftoppm adds the ".png" itself to the name given.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                        uscita.filePath(QStringLiteral("pagina-pdf"))});
        // Up to 60 seconds, then the exit code must be zero.
        QVERIFY(pdftoppm.waitForFinished(60000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        QVERIFY(QFile::exists(uscita.filePath(QStringLiteral("pagina-pdf.png"))));
    }
};

QTEST_MAIN(TestFileLavoro)
#include "test_file_lavoro.moc"
