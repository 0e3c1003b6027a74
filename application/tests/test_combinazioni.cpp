// The load combinations in the editor: the "Combinazioni" page (paste from a spreadsheet, add,
// duplicate, remove, the checks of its cells), the serviceability settings of the S.L.E. page,
// a verification naming the governing combination on the check pages, a section without
// combinations showing none of it, and a job's combinations kept through save and open.
//
// With SONDREL_SCREENSHOT_DIR set, istantanee_combinazioni writes there combinazioni.png (the
// page after a verification) and relazione-combinazioni.png (the extended report).

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "editor/Colori.hpp"
#include "editor/PaginaCombinazioni.hpp"
#include "job/job.hpp"
#include "prova/fixture_gui.hpp"
#include "prova/sezione_lavoro.hpp"
#include "shell/ModSondrel.hpp"
#include "shell/frmMain.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// An unreadable file gives an empty array, so the byte comparison after saving fails instead of
// stopping the test.
QByteArray leggi(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two beams 300 × 500 with 3f16 each face (Mrd about 97 kN·m): the first with three
// combinations, "vento" above its resistance; the second with none.
QByteArray lavoroConCombinazioni()
{
    kalvora10::clsGenSondrel g;
    RettangoloLavoro(g, {.descrizione = "Trave 1", .My = 60});
    RettangoloLavoro(g, {.descrizione = "Trave 2", .My = 60});
    // Only the first section gets these combinations; the second entry below passes none.
    CombinazioniSezione c;
    c.combinazioni = {{"vento", TipoCombinazione::SLU, 0, 120, 90, 0, 0},
                      {"rara", TipoCombinazione::SLERara, 0, 45, 0, 0, 0},
                      {"quasi perm.", TipoCombinazione::SLEQuasiPermanente, 0, 30, 0, 0, 0}};
    return QByteArray::fromStdString(
        TestoLavoro(g, {{kSezioneRettangolare, 0.4, c}, {kSezioneRettangolare, 0.4}}));
}

QString cella(frmSezione* e, int r, int c)
{
    // A cell with no item reads as an empty string, so checks on blank outcome cells need no null
    // test.
    const QTableWidgetItem* i = tblCombinazioni(e)->item(r, c);
    return i ? i->text() : QString();
}

// A cell typed in place, as a double click and the keys would.
void scriviCella(frmSezione* e, int r, int c, const QString& testo)
{
    QTableWidget* t = tblCombinazioni(e);
    t->setCurrentCell(r, c);
    t->editItem(t->item(r, c));
    // The line edit the delegate opens lives under the viewport; QVERIFY here leaves only this
    // helper, and the failure is still recorded for the running test.
    auto* campo = t->viewport()->findChild<QLineEdit*>();
    QVERIFY(campo);
    // Selecting all makes the typed text replace the cell's old content instead of being added to
    // it.
    campo->selectAll();
    QTest::keyClicks(campo, testo);
    QTest::keyClick(campo, Qt::Key_Return);
    QApplication::processEvents();                                   // the delegate commits on a queued call
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // and the editor goes
}

} // namespace

class TestCombinazioni : public QObject
{
    Q_OBJECT

private:
    // One guard per test: created in init and deleted in cleanup once the window has gone.
    GuardiaModale* m_guardia = nullptr;
    // A QPointer becomes null when the window is deleted, which cleanup relies on.
    QPointer<frmMain> m_finestra;
    // Holds the job files and the settings for the whole run; the folder goes when the object is
    // destroyed.
    QTemporaryDir m_cartella;

    QString percorso(const QString& nome) const { return m_cartella.filePath(nome); }
    // The job opened: the rectangle editor on its first section, verified.
    frmSezione* apri()
    {
        // Each call overwrites the same file with the fixture job, so every test opens the same
        // data.
        const QString file = percorso(QStringLiteral("comb.sondrel.json"));
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        f.write(lavoroConCombinazioni());
        f.close();
        // A failed write or open gives null, so the caller's QVERIFY(e) fails.
        if (!m_finestra->ApriFileLavoro(file))
            return nullptr;
        return ModSondrel::EditorRett.data();
    }
    QList<DialogoVisto> visti()
    {
        const QList<DialogoVisto> v = m_guardia->visti();
        // Clearing after reading makes each call return only the dialogs since the previous call,
        // so a test can expect exactly one.
        m_guardia->azzera();
        return v;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_cartella.isValid());
        // Closing the main window between tests must not end the application.
        QApplication::setQuitOnLastWindowClosed(false);
        // Settings written during the run land in the temporary folder instead of the user's own.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           percorso(QStringLiteral("impostazioni")));
    }

    void init()
    {
        // The guard exists before Avvio, so it is already in place for any dialog the new window
        // shows.
        m_guardia = new GuardiaModale;
        m_finestra = ModSondrel::Avvio();
        QVERIFY(QTest::qWaitForWindowExposed(m_finestra));
    }

    void cleanup()
    {
        if (m_finestra) {
            // Questions asked while closing, such as the one on a changed job, are answered No, so
            // the close goes on without saving.
            m_guardia->rispondi(QMessageBox::No);
            m_finestra->close();
        }
        // Waits until the main window and both editors are destroyed before the next test starts a
        // new window.
        QTRY_VERIFY(!ModSondrel::MainForm);
        QTRY_VERIFY(!ModSondrel::EditorRett && !ModSondrel::EditorT);
        delete m_guardia;
        m_guardia = nullptr;
    }

    void a_verified_section_shows_each_combination_and_names_the_governing_one()
    {
        frmSezione* e = apri();
        QVERIFY(e);
        // A job just opened and verified counts as unchanged.
        QCOMPARE(e->DatiModificati, 0);
        // Row 0 shows the section's own actions (My 60) as "Comb. 1" and is read-only; rows 1 to 3
        // are the file's three combinations.
        QCOMPARE(tblCombinazioni(e)->rowCount(), 4);
        QCOMPARE(cella(e, 0, PaginaCombinazioni::kNome), QStringLiteral("Comb. 1"));
        QCOMPARE(cella(e, 0, PaginaCombinazioni::kNed + 1), QStringLiteral("60"));
        QVERIFY(!(tblCombinazioni(e)->item(0, PaginaCombinazioni::kNed + 1)->flags() & Qt::ItemIsEditable));
        QCOMPARE(cella(e, 1, PaginaCombinazioni::kNome), QStringLiteral("vento"));
        QCOMPARE(cella(e, 3, PaginaCombinazioni::kTipo), QStringLiteral("SLE quasi permanente"));

        // Each row its outcomes, in the verdict colours.
        QVERIFY(cella(e, 0, PaginaCombinazioni::kFlessione).endsWith(QStringLiteral("\nVERIFICA")));
        // "vento" asks 120 kN·m of a beam resisting about 97, so its flexure fails and the cell
        // takes the light-yellow verdict colour.
        QVERIFY(cella(e, 1, PaginaCombinazioni::kFlessione).endsWith(QStringLiteral("\nNON VERIFICA")));
        QCOMPARE(tblCombinazioni(e)->item(1, PaginaCombinazioni::kFlessione)->background().color(),
                 ColoreGialloChiaro());
        // "rara" is a serviceability combination: it has no flexure outcome, only a stress
        // outcome.
        QVERIFY(cella(e, 2, PaginaCombinazioni::kFlessione).isEmpty());
        QVERIFY(cella(e, 2, PaginaCombinazioni::kTensioni).contains(QStringLiteral("VERIFICA")));
        QVERIFY(cella(e, 3, PaginaCombinazioni::kFessure).startsWith(QStringLiteral("Wd=")));

        // The governing combinations, on the page and on the checks' own pages.
        QVERIFY(lblGovernanti(e)->text().startsWith(
            QStringLiteral("Flessione: la combinazione più gravosa: vento\n")));
        QVERIFY(!lblGovernanteFlessione(e)->isHidden());
        QCOMPARE(lblGovernanteFlessione(e)->text(), QStringLiteral("la combinazione più gravosa: vento"));
        QCOMPARE(lblGovernanteTaglio(e)->text(), QStringLiteral("la combinazione più gravosa: vento"));
        // The crack-width check is governed by the quasi-permanent combination, the only one of
        // its kind here.
        QCOMPARE(lblGovernanteFessure(e)->text(), QStringLiteral("la combinazione più gravosa: quasi perm."));
        // The extended report lists them.
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        QVERIFY(RichTextBox1(e)->toPlainText().contains(QStringLiteral("la combinazione più gravosa")));

        // A section without combinations: one row, no outcome in it, nothing named.
        QTest::mouseClick(Command5(e), Qt::LeftButton);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        QCOMPARE(tblCombinazioni(e)->rowCount(), 1);
        QVERIFY(cella(e, 0, PaginaCombinazioni::kFlessione).isEmpty());
        QVERIFY(lblGovernanti(e)->text().isEmpty());
        for (QLabel* l : {lblGovernanteFlessione(e), lblGovernanteTaglio(e), lblGovernanteFessure(e)})
            QVERIFY(l->isHidden());
        // The second section's report does not mention combinations at all.
        QVERIFY(!RichTextBox1(e)->toPlainText().contains(QStringLiteral("combinazione")));
        QVERIFY(visti().isEmpty());
    }

    void a_column_judges_its_minimum_steel_at_the_governing_axial_force()
    {
        // Two columns 300 × 500 with 3f16 each face (603 mm² in tension, 450 mm² the geometric
        // minimum): the first with an ultimate combination of 3000 kN, whose minimum steel
        // 0,10·Ned/fyd (767 mm²) the bars do not reach; the second with its own actions only.
        kalvora10::clsGenSondrel g;
        RettangoloLavoro(g, {.tipo = "Pilastro", .descrizione = "Pilastro 1", .My = 20, .Tz = 10});
        RettangoloLavoro(g, {.tipo = "Pilastro", .descrizione = "Pilastro 2", .My = 20, .Tz = 10});
        CombinazioniSezione c;
        c.combinazioni = {{"sisma", TipoCombinazione::SLU, 3000, 20, 10, 0, 0}};
        const QString file = percorso(QStringLiteral("pilastri.sondrel.json"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(
            TestoLavoro(g, {{kSezioneRettangolare, 0.4, c}, {kSezioneRettangolare, 0.4}})));
        f.close();
        QVERIFY(m_finestra->ApriFileLavoro(file));
        frmSezione* e = ModSondrel::EditorRett.data();
        QVERIFY(e);
        // The 3000 kN of "sisma" raise the minimum steel above the 603 mm² present, so the first
        // column asks for more tension steel.
        QCOMPARE(Label24(e)->text(), QString::fromUtf8(kAumentareArmaturaTesa));

        QTest::mouseClick(Command5(e), Qt::LeftButton);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        // The second column, with only its own actions, keeps to the 450 mm² geometric minimum and
        // is verified.
        QCOMPARE(Label24(e)->text(), QString::fromUtf8(kVerifica));
        // Clears the recorded dialogs without checking them.
        visti();
    }

    void paste_add_duplicate_remove_register_and_keep_through_save_and_open()
    {
        frmSezione* e = apri();
        QVERIFY(e);
        e->MostraPagina(frmSezione::kPaginaCombinazioni);

        // Rows of a spreadsheet: tabs, decimal comma, trailing actions left out.
        QApplication::clipboard()->setText(
            QStringLiteral("neve\tSLU\t10\t80,5\t60\nfreq.\tSLE frequente\t0\t40\r\n"));
        tblCombinazioni(e)->setFocus();
        QTest::keyClick(tblCombinazioni(e), Qt::Key_V, Qt::ControlModifier);
        // Two pasted rows take the table from 4 to 6.
        QCOMPARE(tblCombinazioni(e)->rowCount(), 6);
        QCOMPARE(cella(e, 4, PaginaCombinazioni::kNed + 1), QStringLiteral("80,5"));
        QCOMPARE(cella(e, 4, PaginaCombinazioni::kNed + 3), QStringLiteral("0"));
        QCOMPARE(cella(e, 5, PaginaCombinazioni::kTipo), QStringLiteral("SLE frequente"));
        QCOMPARE(e->DatiModificati, 1);
        // Changed data clear the outcomes shown for every row.
        QVERIFY(cella(e, 1, PaginaCombinazioni::kFlessione).isEmpty()); // outcomes of other data go

        // A refused paste says why and adds nothing.
        const struct {
            const char* testo;
            const char* messaggio;
        } rifiutate[] = {
            {"a\tSLE\t1\t2", "Impossibile incollare la riga 1: tipo \"SLE\" non riconosciuto"},
            {"a\tSLU\t1\n b\tSLU\t2.5", "Impossibile incollare la riga 2: Ned_x \"2.5\" non è un numero"},
            {"solo", "Impossibile incollare la riga 1: attese da 2 a 7 celle"},
        };
        for (const auto& r : rifiutate) {
            QApplication::clipboard()->setText(QString::fromUtf8(r.testo));
            QTest::keyClick(tblCombinazioni(e), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(tblCombinazioni(e)->rowCount(), 6);
            const QList<DialogoVisto> v = visti();
            QCOMPARE(v.size(), 1);
            QVERIFY2(v.front().testo.startsWith(QString::fromUtf8(r.messaggio)), qPrintable(v.front().testo));
        }

        // Add, duplicate, remove; "Comb. 1" stays.
        QTest::mouseClick(cmdAggiungiCombinazione(e), Qt::LeftButton);
        QCOMPARE(tblCombinazioni(e)->rowCount(), 7);
        // The added row goes last, named "Comb. 7", with type SLU.
        QCOMPARE(cella(e, 6, PaginaCombinazioni::kNome), QStringLiteral("Comb. 7"));
        QCOMPARE(cella(e, 6, PaginaCombinazioni::kTipo), QStringLiteral("SLU"));
        tblCombinazioni(e)->setCurrentCell(1, 0);
        // The copy of the current row 1 is inserted right after it, as row 2.
        QTest::mouseClick(cmdDuplicaCombinazione(e), Qt::LeftButton);
        QCOMPARE(tblCombinazioni(e)->rowCount(), 8);
        QCOMPARE(cella(e, 2, PaginaCombinazioni::kNome), QStringLiteral("vento (copia)"));
        QCOMPARE(cella(e, 2, PaginaCombinazioni::kNed + 1), QStringLiteral("120"));
        tblCombinazioni(e)->setCurrentCell(0, 0);
        QTest::mouseClick(cmdEliminaCombinazione(e), Qt::LeftButton);
        // Removing row 0 leaves the count at 8: the section's own row cannot be removed.
        QCOMPARE(tblCombinazioni(e)->rowCount(), 8);
        tblCombinazioni(e)->setCurrentCell(7, 0);
        QTest::mouseClick(cmdEliminaCombinazione(e), Qt::LeftButton);
        QCOMPARE(tblCombinazioni(e)->rowCount(), 7);

        // A cell that is not a number stops the registration on that cell.
        scriviCella(e, 2, PaginaCombinazioni::kNed + 1, QStringLiteral("12.5"));
        QCOMPARE(cella(e, 2, PaginaCombinazioni::kNed + 1), QStringLiteral("12.5"));
        QCOMPARE(e->DatiModificati, 1);
        Registra(e);
        QList<DialogoVisto> v = visti();
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.front().testo,
                 QStringLiteral(
                     "Inserire Med_y della Combinazione \"vento (copia)\" con Formato numerico corretto."));
        // The refusal takes the user to the combinations page and to the row of the bad cell.
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaCombinazioni});
        QCOMPARE(tblCombinazioni(e)->currentRow(), 2);
        scriviCella(e, 2, PaginaCombinazioni::kNed + 1, QStringLiteral("100,25"));

        // The serviceability settings: the environment brings its limits; n must be > 0.
        e->MostraPagina(frmSezione::kPaginaFessure);
        // The defaults are n 15 and a frequent crack limit of 0,4; the environment at index 1 sets
        // the limits to 0,3 and 0,2.
        QCOMPARE(txtCoeffN(e)->text(), QStringLiteral("15"));
        QCOMPARE(txtWlimFrequente(e)->text(), QStringLiteral("0,4"));
        cmbAmbiente(e)->setCurrentIndex(1);
        QCOMPARE(txtWlimFrequente(e)->text(), QStringLiteral("0,3"));
        QCOMPARE(txtWlimQuasiPermanente(e)->text(), QStringLiteral("0,2"));
        Digita(txtWlimQuasiPermanente(e), QStringLiteral("0,15"));
        Digita(txtCoeffN(e), QStringLiteral("0"));
        Registra(e);
        v = visti();
        QCOMPARE(v.size(), 1);
        // An n of 0 is refused with its own message and nothing is registered.
        QCOMPARE(v.front().testo, QStringLiteral("Inserire Coefficiente di omogeneizzazione n > 0."));
        Digita(txtCoeffN(e), QStringLiteral("10"));
        Registra(e);
        QCOMPARE(e->DatiModificati, 0);
        QVERIFY(visti().isEmpty());

        const CombinazioniSezione registrate = Lavoro().Combinazioni(1);
        // Only the six combinations are stored; the read-only row of the section's actions is not.
        QCOMPARE(registrate.combinazioni.size(), std::size_t{6});
        // "100,25" typed with a comma is stored as 100.25.
        QCOMPARE(registrate.combinazioni[1].Med_y, 100.25);
        QCOMPARE(registrate.combinazioni[5].nome, std::string("freq."));
        QVERIFY(registrate.ambiente == Ambiente::Aggressive);
        QCOMPARE(registrate.n, 10.0);
        // The frequent limit, left at the environment's value, is stored as absent; the typed
        // quasi-permanent limit is stored as 0.15.
        QVERIFY(!registrate.WlimFrequente);
        QCOMPARE(registrate.WlimQuasiPermanente.value_or(0), 0.15);

        // Saved and opened again: the same combinations on the page, the same bytes saved again.
        const QString file = percorso(QStringLiteral("salvato.sondrel.json"));
        // The chooser is replaced, so no file dialog opens and the save goes to this path.
        m_finestra->ScegliFile = [&](frmMain::SceltaFile, const QString&) { return file; };
        QVERIFY(m_finestra->SalvaLavoroConNome());
        const QByteArray salvato = leggi(file);
        // The job was just saved, so the new job starts without the question on a changed job.
        QVERIFY(m_finestra->NuovoLavoro());
        QVERIFY(m_finestra->ApriFileLavoro(file));
        e = ModSondrel::EditorRett.data();
        QVERIFY(Lavoro().Combinazioni(1) == registrate);
        QCOMPARE(tblCombinazioni(e)->rowCount(), 7);
        QCOMPARE(cella(e, 2, PaginaCombinazioni::kNed + 1), QStringLiteral("100,25"));
        QCOMPARE(cmbAmbiente(e)->currentText(), QStringLiteral("aggressive"));
        QCOMPARE(txtWlimQuasiPermanente(e)->text(), QStringLiteral("0,15"));
        QVERIFY(m_finestra->SalvaLavoro());
        // Saving the reopened job to its own file gives the same bytes as the first save.
        QCOMPARE(leggi(file), salvato);
        QVERIFY(visti().isEmpty());
    }

    void istantanee_combinazioni()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
        // Skipped unless a folder for the pictures is given.
        if (cartella.isEmpty())
            QSKIP("SONDREL_SCREENSHOT_DIR non impostata");
        QVERIFY(QDir().mkpath(cartella));
        const QDir uscita(cartella);
        frmSezione* e = apri();
        QVERIFY(e);
        e->MostraPagina(frmSezione::kPaginaCombinazioni);
        // Pending events are processed so the page is painted before it is grabbed.
        QApplication::processEvents();
        QVERIFY(e->grab().save(uscita.filePath(QStringLiteral("combinazioni.png"))));
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        e->MostraPagina(frmSezione::kPaginaRisultati);
        // Scrolled to a third of the report's length.
        RichTextBox1(e)->verticalScrollBar()->setValue(RichTextBox1(e)->verticalScrollBar()->maximum() / 3);
        QApplication::processEvents();
        QVERIFY(e->grab().save(uscita.filePath(QStringLiteral("relazione-combinazioni.png"))));
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need, then runs the
// private slots.
QTEST_MAIN(TestCombinazioni)
#include "test_combinazioni.moc"
