// The application shell: start-up, the side buttons that open the two editors on new example
// sections, the list of section kinds, the layout of the main window, the painted background and
// the orderly exit.

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <memory>

#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"
#include "graphics/twips.hpp"
#include "shell/ControlliMain.hpp"
#include "shell/Display.hpp"
#include "shell/Disposizione.hpp"
#include "editor/Documenti.hpp"
#include "fotografie/Fotografie.hpp"
#include "editor/Indirizzi.hpp"
#include "shell/ModSondrel.hpp"
#include "shell/NotificaQt.hpp"
#include "shell/frmMain.hpp"

using namespace sondrel;
using sondrel::prova::Lavoro;
using sondrel::prova::lblSezCorrente;
using sondrel::prova::lblSezTot;
using sondrel::prova::SSTab1;

namespace {

// The state a side button shows: pressed, enabled, and the colour its face is painted with.
struct StatoBottone {
    // True while the button is checked; the pressed state that marks an editor of its kind as
    // open.
    bool premuto;
    bool abilitato;
    // The Button role of the button's own palette, which is the colour its face is painted with.
    QColor colore;
    // The defaulted equality lets QCOMPARE compare all three fields at once, and the
    // QTest::toString specialisation below prints each of them when a comparison fails.
    bool operator==(const StatoBottone&) const = default;
};

// The face colour the application palette gives this button. A released button must show this
// colour, so a button left yellow after release is caught.
QColor facciaBottone(const QPushButton* b) { return QApplication::palette(b).color(QPalette::Button); }

} // namespace

namespace QTest {
// Specialising QTest::toString makes a failing QCOMPARE of two states print both of them instead
// of an opaque value.
template <>
char* toString(const StatoBottone& s)
{
    // QTest frees the returned buffer with delete[], so the text is copied with qstrdup rather
    // than handing over the temporary QByteArray's data.
    return qstrdup(QStringLiteral("premuto %1, abilitato %2, colore %3")
                       .arg(s.premuto)
                       .arg(s.abilitato)
                       .arg(s.colore.name())
                       .toUtf8()
                       .constData());
}
} // namespace QTest

// Each test starts a fresh main window through ModSondrel::Avvio in init and closes it in cleanup.
// cleanup also fails the test if any message box appeared that the test did not expect and clear.
class TestShell : public QObject {
    Q_OBJECT

private:
    // Created in init and deleted in cleanup. It answers the program's message boxes and records
    // each one it sees, so tests can check them and reset the record with azzera.
    prova::GuardiaModale* m_guardia = nullptr;
    // QPointer turns null once the window is destroyed, so cleanup can tell whether a test already
    // closed it.
    QPointer<frmMain> m_finestra;
    // Targets handed to the opener installed in init, so clicks on the logo or Help record a path
    // instead of starting another program.
    QStringList m_aperti;

    // Side buttons are found by the object name "Check1(i)". Index 0 is Esci, 1 Sezione
    // Rettangolare and 2 Sezione a T, as the start-up test's captions show. The result is null if
    // the name is missing.
    QPushButton* bottone(int i) const
    {
        return m_finestra->findChild<QPushButton*>(QStringLiteral("Check1(%1)").arg(i));
    }

    // Reads the three observable facts of button i. It dereferences the button without a check, so
    // i must name an existing side button.
    StatoBottone stato(int i) const
    {
        QPushButton* b = bottone(i);
        return {b->isChecked(), b->isEnabled(), b->palette().color(QPalette::Button)};
    }
    // A released button is unchecked, enabled, and painted with the application palette's face
    // colour.
    StatoBottone rilasciato(int i) const { return {false, true, facciaBottone(bottone(i))}; }
    // A pressed button is checked, disabled, and light yellow (255, 255, 128). Being disabled is
    // what stops a second editor of the same kind from opening.
    static StatoBottone premutoGiallo() { return {true, false, QColor(255, 255, 128)}; }

    // A closed editor may still exist until its deferred deletion, so the search returns the first
    // visible child with that object name. It returns null if none is shown.
    frmSezione* editorAperto(const char* nome) const
    {
        for (auto* editor : m_finestra->findChildren<frmSezione*>(QString::fromLatin1(nome)))
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

    // Section positions start at 1, so this count is also the index of the last section.
    int numeroSezioni() const { return Lavoro().Gestore().Sezioni()->Count(); }

    void premi(int i)
    {
        QTest::mouseClick(bottone(i), Qt::LeftButton);
        // Lets the posted events that follow the click run, such as opening the sub-window, before
        // the test asserts anything.
        QCoreApplication::processEvents();
    }

    // The editor's parent is its MDI frame. The result is null if the editor does not sit in a
    // QMdiSubWindow.
    QMdiSubWindow* cornice(QWidget* editor) const { return qobject_cast<QMdiSubWindow*>(editor->parentWidget()); }

private slots:
    // Editors and boxes close throughout these tests, and without this the application would quit
    // when its last window closed.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        m_guardia = new prova::GuardiaModale;
        m_aperti.clear();
        // Replaces the real opener for the whole test: each target is appended to m_aperti and
        // reported as opened successfully. cleanup restores the default by passing an empty
        // function.
        ImpostaApritore([this](const QString& target) {
            m_aperti << target;
            return CodiceApertura::Riuscita;
        });
        m_finestra = ModSondrel::Avvio();
        QVERIFY(m_finestra);
        // Waiting for exposure ensures geometry, palettes and the painted canvas exist before
        // layout and pixel checks.
        QVERIFY(QTest::qWaitForWindowExposed(m_finestra));
    }

    void cleanup()
    {
        // A job changed by the test is dropped unsaved: its question is answered No and is no
        // message of the test's own.
        const int visti = m_guardia->visti().size();
        // Read before closing: a changed job makes the program ask whether to save it, and that
        // box must be answered No in advance.
        const bool domandaLavoro = m_finestra && m_finestra->Lavoro().Modificato();
        if (domandaLavoro)
            m_guardia->rispondi(QMessageBox::No);
        if (m_finestra)
            m_finestra->close();
        // Closing is asynchronous, so the test polls until the module's pointers to the main form
        // and both editors are cleared.
        QTRY_VERIFY(!ModSondrel::MainForm);
        QTRY_VERIFY(!ModSondrel::EditorRett && !ModSondrel::EditorT);
        ImpostaApritore({});
        // The save question is cleared from the record only when it was the single box seen during
        // close, none had been left over from the test, and it carries the Question icon. Any
        // other box stays recorded and fails the check below.
        if (domandaLavoro && m_guardia->visti().size() == visti + 1 && visti == 0 &&
            m_guardia->visti().back().icona == QMessageBox::Question)
            m_guardia->azzera();
        const QString inattesi = m_guardia->elenco();
        const bool nessuno = m_guardia->visti().isEmpty();
        delete m_guardia;
        m_guardia = nullptr;
        // Any box the test did not clear itself is listed in the failure text.
        QVERIFY2(nessuno, qPrintable(QStringLiteral("messaggi inattesi:\n") + inattesi));
    }

    // ---- Start-up --------------------------------------------------------------------------

    void startup_has_no_section_caption_date_and_released_buttons()
    {
        QCOMPARE(numeroSezioni(), 0);
        QVERIFY(!Lavoro().SezRettCorrente && !Lavoro().SezTCorrente);
        // The caption carries only the major version; VersioneEstesa, tested with the background,
        // adds the minor one.
        QCOMPARE(m_finestra->windowTitle(),
                 QStringLiteral("[Orsel] - Sondrel - Vers. %1").arg(SONDREL_VERSION_MAJOR));
        QVERIFY(m_finestra->windowState() & Qt::WindowMaximized);

        auto* stato1 = m_finestra->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        QVERIFY(stato1);
        auto* data = stato1->findChild<QLabel*>(QStringLiteral("Panels(3)"));
        QVERIFY(data);
        QCOMPARE(data->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // A second check on the shape of the date, two digits, two digits and four digits, so a
        // wrong format fails even if both sides used it.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(data->text()).hasMatch());
        QVERIFY(stato1->findChild<QLabel*>(QStringLiteral("Panels(1)"))->text().isEmpty());
        QVERIFY(stato1->findChild<QLabel*>(QStringLiteral("Panels(2)"))->text().isEmpty());

        const QString didascalie[3] = {QStringLiteral("Esci"), QStringLiteral("Sezione Rettangolare"),
                                       QStringLiteral("Sezione a T")};
        // The captions fix the index order that bottone(i) relies on across the whole test class.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(bottone(i));
            QCOMPARE(bottone(i)->text(), didascalie[i]);
            QCOMPARE(stato(i), rilasciato(i));
        }
        QVERIFY(m_finestra->findChild<QMdiArea*>()->subWindowList().isEmpty());
        QVERIFY(!ModSondrel::EditorRett && !ModSondrel::EditorT);
        QCOMPARE(m_finestra->findChild<QAction*>(QStringLiteral("mnuHelp"))->text(), QStringLiteral("&Help"));
        QCOMPARE(m_finestra->findChild<QAction*>(QStringLiteral("mnuEsci"))->text(), QStringLiteral("&Esci"));
    }

    // ---- Opening editors -------------------------------------------------------------------

    void rectangular_then_T_create_sections_1_and_2_with_their_kinds()
    {
        // Pressing the rectangular button both creates a new section and opens its editor, so
        // count and kinds change together.
        premi(1);
        QCOMPARE(numeroSezioni(), 1);
        // FormaSez holds one more entry than there are sections: slot 0 is 0 and slot k is the
        // kind of section k. Here 1 is the rectangular kind and 2 the T kind.
        QCOMPARE(Lavoro().FormaSez, (std::vector<std::int32_t>{0, 1}));
        QVERIFY(Lavoro().SezRettCorrente);
        // Section 1 in the manager's list is the very object the job holds as its current
        // rectangular section, not a copy.
        QCOMPARE(Lavoro().SezRettCorrente.get(), Lavoro().Gestore().Sezioni()->Item(1).get());
        frmSezione* rett = editorAperto("frmSezRett");
        QVERIFY(rett);
        QCOMPARE(rett, ModSondrel::EditorRett.data());
        QCOMPARE(lblSezCorrente(rett)->text(), QStringLiteral("1"));
        QCOMPARE(lblSezTot(rett)->text(), QStringLiteral("1"));
        QCOMPARE(SSTab1(rett)->currentIndex(), 0);
        // The rectangular button stays pressed and disabled while its editor is open, and the T
        // button is untouched.
        QCOMPARE(stato(1), premutoGiallo());
        QCOMPARE(stato(2), rilasciato(2));

        premi(2);
        QCOMPARE(numeroSezioni(), 2);
        QCOMPARE(Lavoro().FormaSez, (std::vector<std::int32_t>{0, 1, 2}));
        QCOMPARE(Lavoro().SezTCorrente.get(), Lavoro().Gestore().Sezioni()->Item(2).get());
        // Opening a T section leaves the current rectangular section as it was, so each kind keeps
        // its own current section.
        QCOMPARE(Lavoro().SezRettCorrente.get(), Lavoro().Gestore().Sezioni()->Item(1).get());
        frmSezione* t = editorAperto("frmSezT");
        QVERIFY(t);
        QCOMPARE(lblSezCorrente(t)->text(), QStringLiteral("2"));
        QCOMPARE(lblSezTot(t)->text(), QStringLiteral("2"));
        QCOMPARE(stato(1), premutoGiallo());
        QCOMPARE(stato(2), premutoGiallo());
        QCOMPARE(stato(0), rilasciato(0));

        // A pressed, disabled button cannot open a second editor of its kind.
        premi(1);
        // The click on a disabled button does nothing: no third section is created and still only
        // two sub-windows exist.
        QCOMPARE(numeroSezioni(), 2);
        QCOMPARE(m_finestra->findChild<QMdiArea*>()->subWindowList().size(), 2);
    }

    void pressed_button_is_painted_light_yellow()
    {
        premi(2);
        // The face colour is the one the style really draws with.
        const QImage faccia = bottone(2)->grab().toImage();
        // The pixel is taken at one sixth of the width and half the height, away from the centred
        // caption text. High red and green with low blue is the light yellow face.
        const QColor centro = faccia.pixelColor(faccia.width() / 6, faccia.height() / 2);
        QVERIFY2(centro.red() > 200 && centro.green() > 200 && centro.blue() < 170,
                 qPrintable(centro.name()));
        const QImage libero = bottone(1)->grab().toImage();
        // A released face is a neutral tone, so its blue and red channels differ by less than 30,
        // unlike yellow's large gap.
        QVERIFY(std::abs(libero.pixelColor(libero.width() / 6, libero.height() / 2).blue() -
                         libero.pixelColor(libero.width() / 6, libero.height() / 2).red()) < 30);
    }

    void closing_an_editor_releases_its_button_and_reopening_appends_a_section()
    {
        premi(1);
        premi(2);
        frmSezione* rett = editorAperto("frmSezRett");
        QVERIFY(rett);
        QVERIFY(cornice(rett));
        const QPointer<frmSezione> chiuso(rett);
        // Closing the frame is how a user closes the editor.
        cornice(rett)->close();
        // The module pointer is cleared at once, while the widget itself is deleted later, hence
        // the polled check next.
        QVERIFY(!ModSondrel::EditorRett);
        QTRY_VERIFY(!chiuso); // the closed editor is gone, with its frame
        QVERIFY(!Lavoro().SezRettCorrente);
        QVERIFY(Lavoro().SezTCorrente);
        QCOMPARE(stato(1), rilasciato(1));
        QCOMPARE(stato(2), premutoGiallo());
        QCOMPARE(numeroSezioni(), 2); // closing removes nothing

        // Reopening appends a new section instead of reusing one: section 3 with kind 1, while
        // sections 1 and 2 keep their places.
        premi(1);
        QCOMPARE(numeroSezioni(), 3);
        QCOMPARE(Lavoro().FormaSez, (std::vector<std::int32_t>{0, 1, 2, 1}));
        rett = editorAperto("frmSezRett");
        QVERIFY(rett);
        QCOMPARE(lblSezCorrente(rett)->text(), QStringLiteral("3"));
        QCOMPARE(lblSezTot(rett)->text(), QStringLiteral("3"));
        QCOMPARE(Lavoro().SezRettCorrente.get(), Lavoro().Gestore().Sezioni()->Item(3).get());
        QCOMPARE(stato(1), premutoGiallo());
        // Still two sub-windows: the closed frame is gone and the new one has taken its place.
        QCOMPARE(m_finestra->findChild<QMdiArea*>()->subWindowList().size(), 2);
    }

    void editors_are_fixed_size_child_windows()
    {
        premi(1);
        premi(2);
        for (const char* nome : {"frmSezRett", "frmSezT"}) {
            frmSezione* editor = editorAperto(nome);
            QVERIFY(editor);
            QMdiSubWindow* sotto = cornice(editor);
            QVERIFY(sotto);
            QCOMPARE(sotto->mdiArea(), m_finestra->findChild<QMdiArea*>());
            QCOMPARE(sotto->minimumSize(), sotto->maximumSize());
            QVERIFY(!(sotto->windowFlags() & Qt::WindowMaximizeButtonHint));
            // The frame fits the editor snugly: its border is as wide on the right and at the
            // bottom as on the left, with no empty band beside or below the editor.
            const QRect dentro = editor->geometry();
            // 11970 by 8475 twips are converted to pixels for the editor's own device, so the
            // check holds on any screen resolution.
            QCOMPARE(editor->size(), TwipsSize(11970, 8475, editor));
            // The right and bottom borders are measured from the editor's far edge to the frame's
            // last pixel and must equal the left offset.
            QCOMPARE(sotto->width() - 1 - dentro.right(), dentro.left());
            QCOMPARE(sotto->height() - 1 - dentro.bottom(), dentro.left());
        }
    }

    // ---- The example section ---------------------------------------------------------------

    void example_section_has_the_example_geometry_and_materials_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("rectangular") << kSezioneRettangolare;
        QTest::newRow("T") << kSezioneT;
    }
    void example_section_has_the_example_geometry_and_materials()
    {
        QFETCH(int, tipo);
        // Creates the example directly through the module, without the side button, for the kind
        // given by the data row.
        ModSondrel::CreaSezioneEsempio(Lavoro(), tipo);
        QCOMPARE(numeroSezioni(), 1);
        QCOMPARE(Lavoro().FormaSez, (std::vector<std::int32_t>{0, tipo}));
        // The manager's current index points at section 1, the one just created.
        QCOMPARE(Lavoro().Gestore().SezioneCorrente(), std::int16_t{1});
        const auto s = Lavoro().SezioneCorrente(tipo);
        QVERIFY(s);
        QCOMPARE(s.get(), Lavoro().Gestore().Sezioni()->Item(1).get());
        QCOMPARE(lblSezTot(ModSondrel::Editor(Lavoro(), tipo))->text(), QStringLiteral("1"));
        if (tipo == kSezioneT) {
            // The T example starts with its bottom width and flange thickness at zero, just as
            // Base and Altezza are zero for both kinds.
            QCOMPARE(Lavoro().SezTCorrente->BaseInf(), 0.0);
            QCOMPARE(Lavoro().SezTCorrente->SpessoreT(), 0.0);
        }

        QCOMPARE(QString::fromStdString(s->TipoSezione()), QStringLiteral("Trave"));
        QCOMPARE(QString::fromStdString(s->DescrSezione()), QStringLiteral("Esempio 1"));
        QCOMPARE(s->NFerriMinimo(), std::int16_t{2});
        QCOMPARE(s->dFerriMinimo(), std::int16_t{16});
        QCOMPARE(s->dFerriMassimo(), std::int16_t{16});
        QCOMPARE(QString::fromStdString(s->ClasseCls()), QStringLiteral("C25/30"));
        QCOMPARE(QString::fromStdString(s->ClasseAcciaio()), QStringLiteral("B450C"));

        struct Valore {
            const char* nome;
            double letto;
            double atteso;
            double tolleranza;
        };
        // Each row is a name, the value read, the value expected and an absolute tolerance, where
        // a tolerance of 0 demands exact equality. The expected figures agree with fck = 0.83·Rck
        // = 24.9, fcm = fck + 8, fcd = 0.85·24.9/1.5 = 14.11, fyd = 450/1.15 and eps_yd =
        // fyd/210000.
        const Valore valori[] = {
            {"Base", s->Base(), 0, 0},
            {"Altezza", s->Altezza(), 0, 0},
            {"Copriferro_Inf", s->Copriferro_Inf(), 30, 0},
            {"Copriferro_Sup", s->Copriferro_Sup(), 30, 0},
            {"Med_y", s->Med_y(), 0, 0},
            {"Ned_x", s->Ned_x(), 0, 0},
            {"Rck", s->Rck(), 30, 0},
            {"fck", s->fck(), 24.9, 1e-12},
            {"gammaC", s->gammaC(), 1.5, 0},
            {"alfaCC", s->alfaCC(), 0.85, 0},
            {"fcm", s->fcm(), 32.9, 1e-12},
            {"fctm", s->fctm(), 2.558119, 1e-6},
            {"fctk05", s->fctk05(), 1.790684, 1e-6},
            {"fctk95", s->fctk95(), 3.325555, 1e-6},
            {"Ec", s->Ec(), 31447.16, 0.01},
            {"eps_c2", s->eps_c2(), 0.002, 0},
            {"eps_cu", s->eps_cu(), 0.0035, 0},
            {"fcd", s->fcd(), 14.11, 1e-12},
            {"fctd", s->fctd(), 1.193789, 1e-6},
            {"fyk", s->fyk(), 450, 0},
            {"gammaS", s->gammaS(), 1.15, 0},
            {"Es", s->Es(), 210000, 0},
            {"fyd", s->fyd(), 391.3043478, 1e-6},
            {"eps_yd", s->eps_yd(), 0.0018633540, 1e-10},
            {"eps_ud", s->eps_ud(), 0.01, 0},
        };
        // The read value is printed with 17 significant digits, so even a difference in the last
        // bits shows in the failure message.
        for (const Valore& v : valori)
            QVERIFY2(std::abs(v.letto - v.atteso) <= v.tolleranza,
                     qPrintable(QStringLiteral("%1 = %2, atteso %3").arg(v.nome).arg(v.letto, 0, 'g', 17).arg(v.atteso)));
    }

    // ---- Layout ----------------------------------------------------------------------------

    void status_panel_widths_data()
    {
        QTest::addColumn<double>("W");
        QTest::addColumn<double>("p1");
        QTest::addColumn<double>("p2");
        QTest::addColumn<double>("p3");
        // The rows expect, above 5600 twips, a first panel of W − 5600 (13110 gives 7510, 5601
        // gives 1) with 2000 and 1500 for the others. At or below 5600 they expect shares of one
        // half, one fifth and three twentieths (3000 gives 1500, 600 and 450). Zero gives all
        // zeros.
        QTest::newRow("designed window") << 13110.0 << 7510.0 << 2000.0 << 1500.0;
        QTest::newRow("just above 5600") << 5601.0 << 1.0 << 2000.0 << 1500.0;
        QTest::newRow("exactly 5600: shares") << 5600.0 << 2800.0 << 1120.0 << 840.0;
        QTest::newRow("narrow") << 3000.0 << 1500.0 << 600.0 << 450.0;
        QTest::newRow("nothing") << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void status_panel_widths()
    {
        QFETCH(double, W);
        QFETCH(double, p1);
        QFETCH(double, p2);
        QFETCH(double, p3);
        const auto l = LarghezzePannelli(W);
        QCOMPARE(l[0], p1);
        QCOMPARE(l[1], p2);
        QCOMPARE(l[2], p3);
    }

    void layout_gives_the_status_panels_their_widths_for_wide_and_narrow_windows()
    {
        // The window starts maximised, so it is made normal first for resize to take effect.
        m_finestra->showNormal();
        for (int larghezzaPx : {1000, 300}) {
            m_finestra->resize(larghezzaPx, 500);
            QCoreApplication::processEvents();
            // The layout is recomputed explicitly after the resize and its events, so the checks
            // see the new widths.
            m_finestra->displaycambia();
            // The expected widths come from the pure function applied to the current width in
            // twips, then converted back to pixels as the panels store them.
            const auto atteso = LarghezzePannelli(PxToTwipsX(m_finestra->width(), m_finestra));
            for (int k = 0; k < 3; ++k)
                QCOMPARE(m_finestra->Pannello[k]->Larghezza(),
                         TwipsX(atteso[static_cast<std::size_t>(k)], m_finestra.data()));
            QCOMPARE(m_finestra->Picture6.size(), m_finestra->size());
        }
        // The narrow window really used the shares.
        QVERIFY(PxToTwipsX(m_finestra->width(), m_finestra) <= 5600);
        // At 300 pixels the window is at most 5600 twips, so the first panel must be exactly half
        // the width, the share rule rather than the subtraction.
        QCOMPARE(m_finestra->Pannello[0]->Larghezza(),
                 TwipsX(0.5 * PxToTwipsX(m_finestra->width(), m_finestra), m_finestra.data()));
    }

    void minimised_window_keeps_its_layout()
    {
        m_finestra->showNormal();
        m_finestra->resize(1000, 600);
        QCoreApplication::processEvents();
        m_finestra->displaycambia();
        const int prima = m_finestra->Pannello[0]->Larghezza();
        const QSize tela = m_finestra->Picture6.size();
        const QSize disegnoPannello = m_finestra->Picture4->Disegno().size();
        m_finestra->setWindowState(Qt::WindowMinimized);
        m_finestra->resize(600, 400);
        QCoreApplication::processEvents();
        // Even with a resize and an explicit relayout, a minimised window must keep its panel
        // widths and canvas size.
        m_finestra->displaycambia();
        QCOMPARE(m_finestra->Pannello[0]->Larghezza(), prima);
        QCOMPARE(m_finestra->Picture6.size(), tela);
        // The left panel changed height, but its gradient is not redrawn while minimised.
        QVERIFY(m_finestra->Picture4->height() != disegnoPannello.height());
        QCOMPARE(m_finestra->Picture4->Disegno().size(), disegnoPannello);
        m_finestra->setWindowState(Qt::WindowNoState);
    }

    void gradient_lines_data()
    {
        QTest::addColumn<double>("H");
        QTest::addColumn<double>("inizio");
        QTest::addColumn<double>("incremento");
        QTest::addColumn<int>("linee");
        QTest::addColumn<double>("passo");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("ultimo");
        // The rows expect no lines at 500 twips and below. Above that, one line every H/1000 twips
        // truncated but at least 1 (10499 gives 10, 501 gives 1), with value inizio +
        // index·incremento held at 255. For example 100 + 1000·0.155 = 255, and 1049 steps at
        // 10499 would exceed 255 and are held there.
        QTest::newRow("500 twips: none") << 500.0 << 100.0 << 0.155 << 0 << 0.0 << 0 << 0;
        QTest::newRow("background 10000") << 10000.0 << 100.0 << 0.155 << 1001 << 10.0 << 100 << 255;
        QTest::newRow("background 10499: held at 255") << 10499.0 << 100.0 << 0.155 << 1050 << 10.0 << 100 << 255;
        QTest::newRow("panel 9000") << 9000.0 << 0.0 << 0.255 << 1001 << 9.0 << 0 << 255;
        QTest::newRow("just above 500: step 1") << 501.0 << 0.0 << 0.255 << 502 << 1.0 << 0 << 128;
    }
    void gradient_lines()
    {
        QFETCH(double, H);
        QFETCH(double, inizio);
        QFETCH(double, incremento);
        QFETCH(int, linee);
        QFETCH(double, passo);
        QFETCH(int, primo);
        QFETCH(int, ultimo);
        const auto l = LineeGradiente(H, inizio, incremento);
        QCOMPARE(static_cast<int>(l.size()), linee);
        // An empty result stops here, before l[1] is read. Every non-empty row has at least two
        // lines.
        if (l.empty())
            return;
        QCOMPARE(l[0].y, 0.0);
        QCOMPARE(l[1].y, passo);
        QVERIFY(l.back().y <= H);
        QCOMPARE(l.front().valore, primo);
        QCOMPARE(l.back().valore, ultimo);
        for (const auto& linea : l)
            QVERIFY(linea.valore >= 0 && linea.valore <= 255);
    }

    void side_buttons_and_logo_sit_in_the_left_panel()
    {
        const auto* pannello = m_finestra->Picture4;
        QCOMPARE(pannello->objectName(), QStringLiteral("Picture4"));
        QCOMPARE(pannello->width(), TwipsX(2565, pannello));
        // With buttons 315 twips high the rows expect the rectangular button at 100, the T button
        // at 435 and Esci lower at 950.
        const auto top = TopBottoniLaterali(315);
        QCOMPARE(top[1], 100.0);
        QCOMPARE(top[2], 435.0);
        QCOMPARE(top[0], 950.0);
        for (int i = 0; i < 3; ++i) {
            const QRect g = bottone(i)->geometry();
            QCOMPARE(g.top(), TwipsY(top[static_cast<std::size_t>(i)], pannello));
            QCOMPARE(g.width(), TwipsX(2565 - 400, pannello));
            QCOMPARE(g.height(), TwipsY(315, pannello));
            // The button is centred in the panel, within one pixel for odd widths.
            QVERIFY(std::abs(g.left() - (pannello->width() - g.right() - 1)) <= 1); // centred
        }
        const QWidget* logo = m_finestra->Picture1;
        QCOMPARE(logo->objectName(), QStringLiteral("Picture1"));
        QCOMPARE(logo->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(std::abs(logo->x() - (pannello->width() - logo->width()) / 2) <= 1);
        // The logo's top sits 1.1 logo heights above the panel's bottom, rounded to the nearest
        // pixel.
        QCOMPARE(logo->y(), pannello->height() - static_cast<int>(std::lround(1.1 * logo->height())));
        // The panel's gradient: dark at the top, light at the bottom.
        const QImage disegno = pannello->Disegno().toImage();
        QVERIFY(!disegno.isNull());
        // Pixels sampled just inside the edges, at the top and the bottom, check that the gradient
        // runs from dark to light.
        QVERIFY(disegno.pixelColor(2, 1).red() < 10);
        QVERIFY(disegno.pixelColor(2, disegno.height() - 2).red() > 230);
    }

    void background_is_blue_to_cyan_with_the_title_in_white()
    {
        m_finestra->displaycambia();
        const QImage tela = m_finestra->Picture6.toImage();
        QCOMPARE(tela.size(), m_finestra->size());
        // Sampled near the right edge, away from the title, at the first and last rows of the
        // canvas.
        const QColor alto = tela.pixelColor(tela.width() - 2, 0);
        const QColor basso = tela.pixelColor(tela.width() - 2, tela.height() - 1);
        QCOMPARE(alto, QColor(0, 100, 255));
        QVERIFY(basso.green() >= 250 && basso.red() == 0 && basso.blue() == 255);
        // "SONDREL" in white from (150, 250) twips: white pixels in its box.
        const QRect titolo(TwipsPoint(150, 250, m_finestra), TwipsSize(2500, 700, m_finestra));
        int bianchi = 0;
        for (int y = titolo.top(); y <= titolo.bottom(); ++y)
            for (int x = titolo.left(); x <= titolo.right(); ++x)
                if (tela.pixelColor(x, y) == QColor(255, 255, 255))
                    ++bianchi;
        QVERIFY(bianchi > 50);
        // The canvas is what the multi-document area shows.
        QCOMPARE(m_finestra->MDIArea->background().texture().size(), tela.size());
        // The extended version is a leading space, then major and minor joined by a dot.
        QCOMPARE(frmMain::VersioneEstesa(),
                 QStringLiteral(" %1.%2").arg(SONDREL_VERSION_MAJOR).arg(SONDREL_VERSION_MINOR));
    }

    // ---- Exit ------------------------------------------------------------------------------

    void exit_closes_the_editors_and_empties_the_manager_data()
    {
        QTest::addColumn<int>("via");
        QTest::newRow("Esci button") << 0;
        QTest::newRow("Esci menu") << 1;
        QTest::newRow("window close") << 2;
    }
    void exit_closes_the_editors_and_empties_the_manager()
    {
        QFETCH(int, via);
        premi(1);
        premi(2);
        // Weak pointers observe lifetimes without extending them, so expired() proves that exit
        // really released the manager and its sections.
        const std::weak_ptr<kalvora10::clsGenSondrel> gestore = Lavoro().GestoreCondiviso();
        const std::weak_ptr<kalvora10::clsSezione> correnteRett = Lavoro().SezRettCorrente;
        const std::weak_ptr<kalvora10::clsSezione> sezione = Lavoro().Gestore().Sezioni()->Item(1);
        // The section list is kept so its count can be read after exit, when it must be empty.
        const auto elenco = Lavoro().Gestore().Sezioni();
        // The changed job asks first whether to save it: No.
        m_guardia->rispondi(QMessageBox::No);
        // Each data row exits by a different route, and all three must end the same way.
        switch (via) {
        case 0:
            premi(0);
            break;
        case 1:
            m_finestra->findChild<QAction*>(QStringLiteral("mnuEsci"))->trigger();
            break;
        default:
            m_finestra->close();
            break;
        }
        QTRY_VERIFY(!ModSondrel::MainForm);
        QCOMPARE(elenco->Count(), 0);
        QVERIFY(gestore.expired());
        QTRY_VERIFY(sezione.expired());
        QTRY_VERIFY(correnteRett.expired());
        QTRY_VERIFY(!ModSondrel::EditorRett && !ModSondrel::EditorT);
        // Exactly one box appears on exit, the save question, and it is cleared so cleanup sees
        // nothing left over.
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().front().icona, QMessageBox::Question);
        m_guardia->azzera();
    }

    // ---- Documents, helpers ----------------------------------------------------------------

    void logo_and_help_menu_open_their_targets()
    {
        QTest::mouseClick(m_finestra->Picture1, Qt::LeftButton);
        // The logo opens the fixed address through the replaced opener, so nothing outside the
        // test starts.
        QCOMPARE(m_aperti, QStringList{QString::fromUtf8(kIndirizzoEditore)});

        m_aperti.clear();
        m_finestra->findChild<QAction*>(QStringLiteral("mnuHelp"))->trigger();
        // If the guide file exists its path is opened. Otherwise nothing is opened and a message
        // box naming the path is shown instead.
        if (QFileInfo::exists(PercorsoGuida())) {
            QCOMPARE(m_aperti, QStringList{PercorsoGuida()});
        } else {
            QVERIFY(m_aperti.isEmpty());
            QTRY_COMPARE(m_guardia->visti().size(), 1);
            QVERIFY(m_guardia->visti().first().testo.contains(PercorsoGuida()));
            m_guardia->azzera();
        }
    }

    void selecting_a_field_focuses_it_and_selects_all_its_text()
    {
        QWidget contenitore;
        auto* campo = new QLineEdit(QStringLiteral("1.234,5"), &contenitore);
        auto* nascosto = new QLineEdit(QStringLiteral("30"), &contenitore);
        auto* spento = new QLineEdit(QStringLiteral("16"), &contenitore);
        spento->setEnabled(false);
        nascosto->hide();
        contenitore.show();
        contenitore.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&contenitore));

        // SelezionaTesto gives the field focus and selects its whole text from position 0.
        ModSondrel::SelezionaTesto(campo);
        QTRY_VERIFY(campo->hasFocus());
        QCOMPARE(campo->selectedText(), campo->text());
        QCOMPARE(campo->selectionStart(), 0);

        // A hidden field, a disabled field and a null pointer are all ignored, so focus stays on
        // the first field.
        ModSondrel::SelezionaTesto(nascosto);
        ModSondrel::SelezionaTesto(spento);
        ModSondrel::SelezionaTesto(nullptr);
        QVERIFY(campo->hasFocus());
        QVERIFY(!spento->hasFocus() && !nascosto->hasFocus());
    }

    void library_notification_is_a_critical_box_with_its_title()
    {
        NotificaQt notifica;
        // The text holds non-ASCII letters to check that they pass through unchanged into the box.
        notifica.MessaggioCritico("Progetto Armature", "Impossibile aumentare l'armatura: òàù");
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().first().titolo, QStringLiteral("Progetto Armature"));
        QCOMPARE(m_guardia->visti().first().testo, QStringLiteral("Impossibile aumentare l'armatura: òàù"));
        QCOMPARE(m_guardia->visti().first().icona, QMessageBox::Critical);
        m_guardia->azzera();
    }

    void display_is_needed_unless_a_platform_is_chosen_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("piattaforma");
        QTest::addColumn<bool>("disponibile");
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false;
        QTest::newRow("empty values") << QByteArray("") << QByteArray("") << QByteArray("") << false;
        QTest::newRow("X display") << QByteArray(":0") << QByteArray() << QByteArray() << true;
        QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << true;
        QTest::newRow("offscreen platform") << QByteArray() << QByteArray() << QByteArray("offscreen") << true;
    }
    void display_is_needed_unless_a_platform_is_chosen()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, piattaforma);
        QFETCH(bool, disponibile);
        // A null QByteArray stands for an unset variable and becomes nullptr, while an empty one
        // is passed as a real empty string. The rows expect both to count as no display.
        auto c = [](const QByteArray& v) { return v.isNull() ? nullptr : v.constData(); };
        QCOMPARE(DisplayDisponibile(c(display), c(wayland), c(piattaforma)), disponibile);
        // The no-display message tells the user how to run the program under a virtual X server.
        QVERIFY(QString::fromUtf8(kMessaggioNessunDisplay).contains(QStringLiteral("xvfb-run -a ./run.sh")));
    }

    void screenshot_mode_knows_its_shots()
    {
        QVERIFY(NomiFotografie().contains(QStringLiteral("principale")));
        QVERIFY(NomiFotografie().contains(QStringLiteral("campo-rifiutato")));
    }

    // Qt's own texts in Italian once the program has loaded Qt's translation: the standard
    // buttons of a message box and the menu of a text area.
    void testi_di_qt_in_italiano()
    {
        // A failure names the translation file and the package that provides it, since the test
        // depends on files installed on the system.
        QVERIFY2(ModSondrel::CaricaTraduzioniQt(),
                 "qtbase_it.qm non trovato (pacchetto qt6-translations-l10n)");
        QVERIFY(ModSondrel::CaricaTraduzioniQt()); // once is enough; a second call changes nothing
        QMessageBox box(QMessageBox::Question, QStringLiteral("Sondrel"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // The ampersand marks the keyboard accelerator and is removed before the texts are
        // compared.
        auto senzaAcceleratore = [](QString t) { return t.remove(QLatin1Char('&')); };
        QCOMPARE(senzaAcceleratore(box.button(QMessageBox::Yes)->text()), QStringLiteral("Sì"));
        QCOMPARE(senzaAcceleratore(box.button(QMessageBox::No)->text()), QStringLiteral("No"));
        QCOMPARE(senzaAcceleratore(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Annulla"));
        QLineEdit campo;
        const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        QStringList voci;
        for (const QAction* a : menu->actions())
            voci << senzaAcceleratore(a->text().section(QLatin1Char('\t'), 0, 0)); // the shortcut after a tab
        QVERIFY2(voci.contains(QStringLiteral("Incolla")), qPrintable(voci.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
