/*
 * The main window, which owns the job m_lavoro. It holds an MDI area with a painted gradient
 * background, a fixed left dock, a status bar with three panels, and the File, Help and Esci
 * menus. The dock panel contains the exit button, two checkable section buttons and the logo.
 * Layout is redone by displaycambia when the window loads, on every activation and on screen
 * changes; the panel's own resize signal places the buttons. A section button stays pressed and
 * disabled while its editor exists, until EditorChiuso frees it. Opening a job file asks about
 * unsaved changes, reads the whole file, closes the editors, installs the job, then reopens one
 * editor per kind. Closing the window goes through the same confirmation and editor closing.
 */
#include "shell/frmMain.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <cmath>
#include <exception>

#include "editor/frmSezione.hpp"
#include "graphics/twips.hpp"
#include "shell/ControlliMain.hpp"
#include "shell/Disposizione.hpp"
#include "editor/Documenti.hpp"
#include "editor/Indirizzi.hpp"
#include "editor/Messaggi.hpp"
#include "job/lavoro_stato.hpp"
#include "shell/LavoriRecenti.hpp"
#include "shell/ModSondrel.hpp"

namespace sondrel {

namespace {

// All sizes are in twips and are converted per screen through TwipsX and TwipsY.
constexpr double kLarghezzaPannello = 2565; // left panel width, twips
constexpr double kLarghezzaBottone = 2055;  // side buttons, twips
constexpr double kAltezzaBottone = 315;
constexpr double kAltezzaStato = 390; // status strip height, twips

// A small icon for the program's windows: a beam cross-section with its bars.
QIcon iconaProgramma()
{
    QIcon icona;
    // Several icon sizes are drawn on a 16-unit grid scaled by u, so the platform can pick the
    // nearest one.
    for (int lato : {16, 24, 32, 48}) {
        QPixmap pm(lato, lato);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const double u = lato / 16.0;
        // The pen is at least one pixel wide, so the 16-pixel icon keeps its border.
        p.setPen(QPen(QColor(0, 40, 110), std::max(1.0, u * 0.8)));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3 * u, 1 * u, 10 * u, 14 * u));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(160, 30, 30));
        for (double x : {5.5, 10.5})
            p.drawEllipse(QPointF(x * u, 3.5 * u), 1.2 * u, 1.2 * u);
        for (double x : {5.5, 8.0, 10.5})
            p.drawEllipse(QPointF(x * u, 12.5 * u), 1.4 * u, 1.4 * u);
        p.end();
        icona.addPixmap(pm);
    }
    return icona;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // After an accepted close the window is deleted, and ModSondrel::MainForm turns null.
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::PreventContextMenu);
    QApplication::setWindowIcon(iconaProgramma());
    // The window registers itself before any editor can open, so apriSezione hands new editors to
    // this window.
    ModSondrel::MainForm = this;
    // This is the starting size until Form_Load maximises the window.
    resize(TwipsSize(13110, 9585, this));

    // Multi-document area; its own background stands until the painted one replaces it.
    MDIArea = new QMdiArea(this);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MDIArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The default brush is kept: ImpostaSfondo falls back to it, and its colour fills the canvas
    // under the gradient.
    m_sfondoPredefinito = MDIArea->background();
    setCentralWidget(MDIArea);

    // Left panel with the side buttons and the logo; it cannot be moved, floated or closed.
    DockSinistro = new QDockWidget(this);
    DockSinistro->setObjectName(QStringLiteral("DockPicture4"));
    DockSinistro->setFeatures(QDockWidget::NoDockWidgetFeatures);
    DockSinistro->setAllowedAreas(Qt::LeftDockWidgetArea);
    // An empty title bar (its empty layout gives it a size of 0 × 0).
    auto* senzaTitolo = new QWidget(DockSinistro);
    (new QHBoxLayout(senzaTitolo))->setContentsMargins(0, 0, 0, 0);
    DockSinistro->setTitleBarWidget(senzaTitolo);
    Picture4 = new PannelloLaterale(DockSinistro);
    // The width is fixed, so the panel's resize events come from changes in height.
    Picture4->setFixedWidth(TwipsX(kLarghezzaPannello, this));
    DockSinistro->setWidget(Picture4);
    addDockWidget(Qt::LeftDockWidgetArea, DockSinistro);

    const QString didascalie[3] = {QStringLiteral("Esci"), QStringLiteral("Sezione Rettangolare"),
                                   QStringLiteral("Sezione a T")};
    for (int i = 0; i < 3; ++i) {
        // The buttons are children of the panel without a layout; Picture4_Resize positions them.
        auto* bottone = new QPushButton(didascalie[i], Picture4);
        bottone->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        // Indices 1 and 2 double as section kinds: Check1_Click compares i with
        // kSezioneRettangolare, and EditorChiuso indexes Check1 by kind.
        bottone->setCheckable(true);
        bottone->resize(TwipsSize(kLarghezzaBottone, kAltezzaBottone, this));
        Check1[i] = bottone;
        connect(bottone, &QPushButton::clicked, this, [this, i] { Check1_Click(i); });
        // Every button starts with its unpressed colour.
        ColoraBottone(i);
    }
    Picture1 = new LogoEditore(Picture4);
    connect(Picture1, &LogoEditore::clicked, this, &frmMain::Picture1_Click);
    // Each resize of the panel refits its gradient, buttons and logo.
    connect(Picture4, &PannelloLaterale::ridimensionato, this, &frmMain::Picture4_Resize);

    // Status strip with three panels; the third holds the date.
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(TwipsY(kAltezzaStato, this));
    for (int k = 0; k < 3; ++k) {
        Pannello[k] = new PannelloStato(StatusBar1);
        Pannello[k]->setObjectName(QStringLiteral("Panels(%1)").arg(k + 1));
        StatusBar1->addWidget(Pannello[k]);
    }
    Pannello[2]->setAlignment(Qt::AlignCenter);
    setStatusBar(StatusBar1);

    // Menus: each acts on its own click.
    costruisciMenuFile();
    mnuHelp = menuBar()->addAction(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    connect(mnuHelp, &QAction::triggered, this, &frmMain::mnuHelp_Click);
    mnuEsci = menuBar()->addAction(QStringLiteral("&Esci"));
    mnuEsci->setObjectName(QStringLiteral("mnuEsci"));
    // Closing goes through closeEvent, so this menu item asks the same questions as the Esci
    // button.
    connect(mnuEsci, &QAction::triggered, this, &QWidget::close);

    // A change of display settings re-runs the layout, once the screens have settled.
    for (QScreen* schermo : QGuiApplication::screens())
        SeguiSchermo(schermo);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* schermo) {
        SeguiSchermo(schermo);
        displaycambia();
    }, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::screenRemoved, this, &frmMain::displaycambia, Qt::QueuedConnection);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &frmMain::displaycambia,
            Qt::QueuedConnection);

    // The job's file: the caption follows its changes, and a job file dropped on the window opens.
    m_lavoro.AllaModifica = [this] { AggiornaDidascalia(); };
    setAcceptDrops(true);
    // ScegliFile returns an empty name when the user cancels, and callers treat that as no file.
    ScegliFile = [this](SceltaFile scelta, const QString& proposta) {
        const QString filtro = QStringLiteral("Lavori Sondrel (*.sondrel.json);;Tutti i file (*)");
        if (scelta == SceltaFile::Apri)
            return QFileDialog::getOpenFileName(this, QStringLiteral("Apri lavoro"), proposta, filtro);
        return QFileDialog::getSaveFileName(this, QStringLiteral("Salva lavoro con nome"), proposta, filtro);
    };
    AggiornaDidascalia();
}

// The job outlives nothing here, but its callback must not reach this window while it is being
// destroyed.
frmMain::~frmMain() { m_lavoro.AllaModifica = nullptr; }

QString frmMain::Didascalia()
{
    // With major version 3 the caption ends in "Vers. 3".
    return QStringLiteral("[Orsel] - Sondrel - Vers.") + QLatin1Char(' ') +
           QString::number(SONDREL_VERSION_MAJOR);
}

QString frmMain::VersioneEstesa()
{
    // The leading space is part of the text drawn after the title, for example " 3.1".
    return QLatin1Char(' ') + QString::number(SONDREL_VERSION_MAJOR) + QLatin1Char('.') +
           QString::number(SONDREL_VERSION_MINOR);
}

void frmMain::SeguiSchermo(QScreen* schermo)
{
    if (!schermo)
        return;
    // Changes to each screen's geometry and resolution re-run the layout after the event loop
    // resumes.
    connect(schermo, &QScreen::geometryChanged, this, &frmMain::displaycambia, Qt::QueuedConnection);
    connect(schermo, &QScreen::logicalDotsPerInchChanged, this, &frmMain::displaycambia,
            Qt::QueuedConnection);
    connect(schermo, &QScreen::physicalDotsPerInchChanged, this, &frmMain::displaycambia,
            Qt::QueuedConnection);
}

void frmMain::Form_Load()
{
    // Maximised: the state for the window manager, and the screen's working area for a display
    // without one.
    if (QScreen* schermo = screen())
        setGeometry(schermo->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    // The first layout and background use the geometry just set; Avvio shows the window
    // afterwards.
    displaycambia();
    ScriviData();
}

bool frmMain::event(QEvent* evento)
{
    // Each activation refreshes the date, for example after midnight, and redoes the layout.
    if (evento->type() == QEvent::WindowActivate) {
        ScriviData();
        displaycambia();
    }
    return QMainWindow::event(evento);
}

void frmMain::ScriviData()
{
    Pannello[2]->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

void frmMain::displaycambia()
{
    // Sizes are meaningless while the window is minimised; the next activation lays it out again.
    if (isMinimized())
        return;

    // For example, a window 12000 twips wide gives panels of 6400, 2000 and 1500 twips.
    const auto larghezze = LarghezzePannelli(PxToTwipsX(width(), this));
    for (int k = 0; k < 3; ++k)
        Pannello[k]->ImpostaLarghezza(TwipsX(larghezze[static_cast<std::size_t>(k)], this));

    // The canvas is rebuilt at the window's size on every call; an empty window leaves it null so
    // that ImpostaSfondo falls back.
    if (width() > 0 && height() > 0)
        Picture6 = QPixmap(size());
    else
        Picture6 = QPixmap();

    // The logo is centred, and its bottom sits a tenth of its height above the panel's foot. For
    // example, an 800-pixel panel and a 100-pixel logo give y = 690.
    Picture1->move((Picture4->width() - Picture1->width()) / 2,
                   Picture4->height() - static_cast<int>(std::lround(1.1 * Picture1->height())));

    // This runs last because it paints into the canvas just sized.
    ImpostaSfondo();
}

void frmMain::ImpostaSfondo()
{
    if (Picture6.isNull()) {
        // With no canvas, the MDI area gets its default background back.
        MDIArea->setBackground(m_sfondoPredefinito);
        return;
    }
    QPixmap& tela = Picture6;
    tela.fill(m_sfondoPredefinito.color());
    QPainter p(&tela);

    // Blue at the top to cyan at the bottom, each line covering its band.
    const auto linee = LineeGradiente(PxToTwipsY(tela.height(), this), 100, 0.155);
    for (std::size_t k = 0; k < linee.size(); ++k) {
        const int y0 = TwipsY(linee[k].y, this);
        // The last band runs to the canvas bottom; a band that rounds to zero height still gets
        // one row.
        const int y1 = k + 1 < linee.size() ? TwipsY(linee[k + 1].y, this) : tela.height();
        p.fillRect(0, y0, tela.width(), std::max(1, y1 - y0), QColor(0, linee[k].valore, 255));
    }

    // The texts, each with its top-left corner at the given position (twips).
    p.setRenderHint(QPainter::TextAntialiasing);
    auto scrivi = [&](const QString& testo, const QFont& font, const QColor& colore, double x, double y) {
        p.setFont(font);
        p.setPen(colore);
        // drawText places the baseline, so adding the ascent puts the text's top at y.
        p.drawText(QPoint(TwipsX(x, this), TwipsY(y, this) + p.fontMetrics().ascent()), testo);
    };
    // Font sizes are in points, not twips.
    auto font = [](const char* famiglia, int punti, bool grassetto, bool corsivo, bool sottolineato) {
        QFont f(QString::fromLatin1(famiglia));
        f.setPointSize(punti);
        f.setBold(grassetto);
        f.setItalic(corsivo);
        f.setUnderline(sottolineato);
        return f;
    };
    const QColor nero(0, 0, 0);
    const QColor bianco(255, 255, 255);

    const QString nome = QStringLiteral("SONDREL");
    const QFont titolo = font("Times New Roman", 30, true, false, false);
    // The black copy sits 50 twips right of and below the white one and shows as its shadow.
    scrivi(nome, titolo, nero, 200, 300);
    scrivi(nome, titolo, bianco, 150, 250);
    p.setFont(titolo);
    // The title's width is measured in its own font and converted to twips, so the version starts
    // 200 twips after the name ends.
    const double larghezzaNome = PxToTwipsX(p.fontMetrics().horizontalAdvance(nome), this);
    scrivi(VersioneEstesa(), font("Arial", 16, true, true, false), bianco, 150 + larghezzaNome + 200, 550);

    const QString motto =
        QStringLiteral("Software di calcolo con il metodo di verifica della sicurezza agli stati limite.");
    const QFont fontMotto = font("Arial", 14, true, true, false);
    scrivi(motto, fontMotto, nero, 200, 1350);
    // Here the white copy is drawn 15 twips right and below, over the black one.
    scrivi(motto, fontMotto, bianco, 215, 1365);
    scrivi(QStringLiteral("Verifica S.L.U. - Verifica S.L.E. - Verifica Taglio - Verifica Duttilità"),
           font("Arial", 10, true, true, false), nero, 200, 2165);
    scrivi(QStringLiteral("D.M. 14/01/2008 ; Circ. C.S.LL.PP. 02/02/2009 N.617"),
           font("Courier New", 10, false, false, true), bianco, 200, 2565);
    p.end();

    // The background changes only when displaycambia runs again.
    MDIArea->setBackground(QBrush(tela));
}

void frmMain::Picture4_Resize()
{
    if (isMinimized())
        return;
    // The gradient is redrawn first at the panel's new height.
    Picture4->DisegnaGradiente();

    const double larghezzaPannello = PxToTwipsX(Picture4->width(), this);
    // The buttons are 400 twips narrower than the panel and centred in it. For example, a
    // 2565-twip panel gives width 2165 and left 200; kLarghezzaBottone is only the starting size.
    const double larghezza = larghezzaPannello - 400;
    const double sinistra = (larghezzaPannello - larghezza) / 2;
    // With buttons 315 twips high, Esci sits at 950, Sezione Rettangolare at 100 and Sezione a T
    // at 435.
    const auto top = TopBottoniLaterali(kAltezzaBottone);
    for (int i = 0; i < 3; ++i)
        Check1[i]->setGeometry(TwipsX(sinistra, this), TwipsY(top[static_cast<std::size_t>(i)], this),
                               TwipsX(larghezza, this), TwipsY(kAltezzaBottone, this));
    // The logo stays at the foot of the panel when the panel's height changes.
    Picture1->move((Picture4->width() - Picture1->width()) / 2,
                   Picture4->height() - static_cast<int>(std::lround(1.1 * Picture1->height())));
}

void frmMain::ColoraBottone(int i)
{
    QPushButton* bottone = Check1[i];
    QPalette tavolozza = bottone->palette();
    // An unpressed button takes the application's button colour again, so unchecking undoes the
    // yellow.
    tavolozza.setColor(QPalette::Button, bottone->isChecked()
                                             ? ColorePremuto()
                                             : QApplication::palette(bottone).color(QPalette::Button));
    // The caption of a pressed, disabled button stays readable on the yellow face.
    tavolozza.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(96, 96, 96));
    bottone->setPalette(tavolozza);
}

void frmMain::Check1_Click(int i)
{
    QPushButton* bottone = Check1[i];
    // Only an enabled button acts, but it is recoloured in every case.
    if (bottone->isEnabled()) {
        try {
            // Index 0 is Esci. close() returns false when closeEvent ignored the close.
            if (i == 0) {
                if (!close())
                    bottone->setChecked(false); // an editor refused to close: stay open
            } else if (bottone->isChecked()) {
                // The button is disabled only after its editor opened; EditorChiuso enables it
                // again.
                if (i == kSezioneRettangolare)
                    ModSondrel::ApriSezRett(m_lavoro);
                else
                    ModSondrel::ApriSezT(m_lavoro);
                bottone->setEnabled(false);
            }
        } catch (const std::exception& errore) {
            // On failure the button is unpressed. It is still enabled, because setEnabled(false)
            // was never reached.
            bottone->setChecked(false);
            QMessageBox::critical(this, QString::fromUtf8(kTitoloApplicazione),
                                  QString::fromUtf8(errore.what()));
        } catch (...) {
            bottone->setChecked(false);
            QMessageBox::critical(this, QString::fromUtf8(kTitoloApplicazione),
                                  QStringLiteral("Errore non previsto nell'apertura della sezione."));
        }
    }
    ColoraBottone(i);
}

QMdiSubWindow* frmMain::sottofinestra(QWidget* editor) const
{
    // Searches for the sub-window that wraps this editor.
    for (QMdiSubWindow* sotto : MDIArea->subWindowList())
        if (sotto->widget() == editor)
            return sotto;
    return nullptr;
}

void frmMain::MostraEditor(frmSezione* editor)
{
    if (!editor)
        return;
    QMdiSubWindow* sotto = sottofinestra(editor);
    // The first showing wraps the editor in a sub-window; later calls reuse that sub-window.
    if (!sotto) {
        // Fixed-size child window: a title and a close button, no minimise or maximise.
        sotto = MDIArea->addSubWindow(editor, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                  Qt::WindowCloseButtonHint);
        // Closing the sub-window deletes it, and the editor, its child, goes with it.
        sotto->setAttribute(Qt::WA_DeleteOnClose);
        // The editor is laid out first, so the sub-window's size hint includes it.
        editor->adjustSize();
        sotto->setFixedSize(sotto->sizeHint());
    }
    sotto->show();
    sotto->raise();
    MDIArea->setActiveSubWindow(sotto);
}

void frmMain::EditorChiuso(std::int32_t tipo)
{
    // Only the two section kinds have buttons.
    if (tipo != kSezioneRettangolare && tipo != kSezioneT)
        return;
    // The kind serves as the button's index.
    QPushButton* bottone = Check1[tipo];
    bottone->setChecked(false);
    ColoraBottone(tipo);
    bottone->setEnabled(true);
}

void frmMain::Picture1_Click() { ApriDocumento(QString::fromUtf8(kIndirizzoEditore)); }

void frmMain::mnuHelp_Click() { ApriDocumento(PercorsoGuida()); }

void frmMain::closeEvent(QCloseEvent* evento)
{
    // A changed job may be saved first; then the editors close, each releasing its section and
    // its side button.
    if (!ConfermaAbbandonoLavoro() || !chiudiEditori()) {
        evento->ignore();
        return;
    }
    // The job is emptied only after every editor has gone.
    m_lavoro.Svuota();
    evento->accept();
}

bool frmMain::chiudiEditori()
{
    // An editor may refuse to close; a sub-window still visible afterwards means it refused.
    MDIArea->closeAllSubWindows();
    for (QMdiSubWindow* sotto : MDIArea->subWindowList())
        if (sotto->isVisible())
            return false;
    // Editors made but never shown have no window to close.
    for (QPointer<frmSezione>* editor : {&ModSondrel::EditorRett, &ModSondrel::EditorT}) {
        if (*editor && !(*editor)->isVisible()) {
            // The section of that kind is released from the job, and the editor is deleted from
            // the event loop.
            m_lavoro.Rilascia((*editor)->Tipo());
            (*editor)->deleteLater();
            *editor = nullptr;
        }
    }
    return true;
}

// ---- The job's file -------------------------------------------------------------------------------

void frmMain::costruisciMenuFile()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto voce = [this](const char* nome, const QString& testo, const QKeySequence& tasti) {
        QAction* a = mnuFile->addAction(testo);
        a->setObjectName(QString::fromLatin1(nome));
        a->setShortcut(tasti);
        return a;
    };
    mnuNuovo = voce("mnuNuovo", QStringLiteral("Nuovo lavoro"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(mnuNuovo, &QAction::triggered, this, [this] { NuovoLavoro(); });
    mnuApri = voce("mnuApri", QStringLiteral("Apri lavoro…"), QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(mnuApri, &QAction::triggered, this, [this] { ApriLavoroScelto(); });
    mnuSalva = voce("mnuSalva", QStringLiteral("Salva lavoro"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuSalva, &QAction::triggered, this, [this] { SalvaLavoro(); });
    mnuSalvaConNome = voce("mnuSalvaConNome", QStringLiteral("Salva lavoro con nome…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(mnuSalvaConNome, &QAction::triggered, this, [this] { SalvaLavoroConNome(); });
    mnuFile->addSeparator();
    // The recent jobs fill five fixed slots, which aggiornaRecenti refills. Each slot stores its
    // full path in data().
    for (int k = 0; k < LavoriRecenti::kMassimo; ++k) {
        mnuRecenti[k] = mnuFile->addAction(QString());
        mnuRecenti[k]->setObjectName(QStringLiteral("mnuRecente(%1)").arg(k));
        // The path is read when the action fires, so the slot opens whatever the list holds at
        // that moment.
        connect(mnuRecenti[k], &QAction::triggered, this, [this, k] { ApriFileLavoro(mnuRecenti[k]->data().toString()); });
    }
    mnuFile->addSeparator();
    mnuFileEsci = mnuFile->addAction(QStringLiteral("Esci"));
    mnuFileEsci->setObjectName(QStringLiteral("mnuFileEsci"));
    connect(mnuFileEsci, &QAction::triggered, this, &QWidget::close);
    // The slots are filled at once from the saved list.
    aggiornaRecenti();
}

void frmMain::aggiornaRecenti()
{
    const QStringList elenco = LavoriRecenti::Elenco();
    for (int k = 0; k < LavoriRecenti::kMassimo; ++k) {
        QAction* a = mnuRecenti[k];
        // Slots beyond the list length are hidden.
        const bool c = k < elenco.size();
        a->setVisible(c);
        a->setData(c ? elenco[k] : QString());
        // For example, "&1 ponte.sondrel.json": the digit is the accelerator, and the full path
        // goes in the tooltip and status tip.
        a->setText(c ? QStringLiteral("&%1 %2").arg(k + 1).arg(QFileInfo(elenco[k]).fileName()) : QString());
        a->setToolTip(c ? elenco[k] : QString());
        a->setStatusTip(c ? elenco[k] : QString());
    }
}

void frmMain::AggiornaDidascalia()
{
    QString didascalia = Didascalia();
    const bool conFile = !m_lavoro.File.empty();
    // A saved, changed job "a.sondrel.json" adds " - a.sondrel.json*". A new, unchanged job adds
    // nothing.
    if (conFile || m_lavoro.Modificato()) {
        didascalia += QStringLiteral(" - ") +
                      (conFile ? QString::fromStdString(m_lavoro.File.filename().string()) : QStringLiteral("Nuovo lavoro"));
        if (m_lavoro.Modificato())
            didascalia += QLatin1Char('*');
    }
    setWindowTitle(didascalia);
}

bool frmMain::ConfermaAbbandonoLavoro()
{
    // An unchanged job needs no question.
    if (!m_lavoro.Modificato())
        return true;
    const QString nome = m_lavoro.File.empty() ? QStringLiteral("Nuovo lavoro")
                                               : QString::fromStdString(m_lavoro.File.filename().string());
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kTitoloApplicazione),
                    QStringLiteral("Il lavoro \"%1\" è stato modificato dopo l'ultimo salvataggio.\n\n"
                                   "Salvare il lavoro?")
                        .arg(nome),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("DomandaSalvataggio"));
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    // Enter answers Yes, and Escape answers Annulla.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        // The job is abandoned only if the save succeeds, so cancelling the save dialog keeps it.
        return SalvaLavoro();
    case QMessageBox::No:
        return true;
    default:
        // Annulla, or closing the box, keeps the job.
        return false;
    }
}

bool frmMain::NuovoLavoro()
{
    // The order is: ask, close the editors, then empty the job.
    if (!ConfermaAbbandonoLavoro() || !chiudiEditori())
        return false;
    m_lavoro.Svuota();
    return true;
}

bool frmMain::ApriLavoroScelto()
{
    if (!ConfermaAbbandonoLavoro())
        return false;
    // The open dialog starts in the current job's folder.
    const QString proposta = m_lavoro.File.empty() ? QString()
                                                   : QString::fromStdString(m_lavoro.File.parent_path().string());
    // Without a chooser the name is empty, and apriFile returns false.
    const QString file = ScegliFile ? ScegliFile(SceltaFile::Apri, proposta) : QString();
    return apriFile(file);
}

bool frmMain::ApriFileLavoro(const QString& file)
{
    // An empty name returns false without asking anything.
    return !file.isEmpty() && ConfermaAbbandonoLavoro() && apriFile(file);
}

bool frmMain::apriFile(const QString& file)
{
    if (file.isEmpty())
        return false;
    // The file is read whole before anything of the job changes.
    LavoroLetto letto;
    try {
        // A file that cannot be read leaves the job and its editors untouched.
        letto = LeggiFileLavoro(std::filesystem::path(file.toStdString()));
    } catch (const std::exception& errore) {
        MessaggioCritico(this, QStringLiteral("Apri lavoro"), QString::fromUtf8(errore.what()));
        return false;
    }
    // If an editor refuses to close, the data just read is discarded.
    if (!chiudiEditori())
        return false;
    InstallaLavoro(m_lavoro, std::move(letto));
    LavoriRecenti::Aggiungi(file);
    aggiornaRecenti();

    // Each editor opens on the first section of its kind, verified as navigation does.
    for (const std::int32_t tipo : {kSezioneRettangolare, kSezioneT})
        if (const int p = m_lavoro.Cerca(1, +1, tipo); p != 0)
            apriEditoreSu(tipo, p);
    AggiornaDidascalia();
    return true;
}

void frmMain::apriEditoreSu(std::int32_t tipo, int p)
{
    try {
        frmSezione* editor = ModSondrel::Editor(m_lavoro, tipo);
        // The editor learns the section count before it shows a section.
        editor->AggiornaNumeroSezioni(m_lavoro.NumeroSezioni());
        QPushButton* bottone = Check1[tipo];
        // The button is pressed and disabled just as when the user opens the editor.
        bottone->setChecked(true);
        bottone->setEnabled(false);
        ColoraBottone(tipo);
        MostraEditor(editor);
        editor->ApriSezioneLavoro(static_cast<std::int16_t>(p));
        editor->MostraPagina(frmSezione::kPaginaDati);
    } catch (const std::exception& errore) {
        const QPointer<frmSezione>& editor = tipo == kSezioneT ? ModSondrel::EditorT : ModSondrel::EditorRett;
        // If the editor never reached a sub-window, its button is freed; otherwise it stays tied
        // to the shown editor.
        if (!editor || !sottofinestra(editor))
            EditorChiuso(tipo); // no editor shown: its button is free again
        MessaggioCritico(this, QStringLiteral("Apri lavoro"), QString::fromUtf8(errore.what()));
    }
}

bool frmMain::SalvaLavoro()
{
    // With no file name yet, salvaIn asks for one.
    return salvaIn(m_lavoro.File.empty() ? QString() : QString::fromStdString(m_lavoro.File.string()));
}

bool frmMain::SalvaLavoroConNome() { return salvaIn(QString()); }

bool frmMain::salvaIn(QString file)
{
    // The sections are saved as registered: an editor's unregistered changes may be registered first.
    for (const QPointer<frmSezione>& editor : {ModSondrel::EditorRett, ModSondrel::EditorT})
        if (editor && editor->isVisible() && !editor->RegistraPrimaDiSalvare())
            return false;
    if (file.isEmpty()) {
        const QString proposta = m_lavoro.File.empty() ? QStringLiteral("lavoro.sondrel.json")
                                                       : QString::fromStdString(m_lavoro.File.string());
        file = ScegliFile ? ScegliFile(SceltaFile::Salva, proposta) : QString();
        if (file.isEmpty())
            return false;
        // A name without .json gets ".sondrel.json": "ponte" becomes "ponte.sondrel.json", while
        // "ponte.json" stays as it is.
        if (!file.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
            file += QStringLiteral(".sondrel.json");
    }
    try {
        // The namespace prefix calls the free function, not this member.
        sondrel::SalvaLavoro(std::filesystem::path(file.toStdString()), m_lavoro);
    } catch (const std::exception& errore) {
        MessaggioCritico(this, QStringLiteral("Salva lavoro"),
                         QStringLiteral("Il lavoro non è stato salvato; il file precedente è intatto.\n\n") +
                             QString::fromUtf8(errore.what()));
        return false;
    }
    // The file joins the recent list only after it has been written.
    LavoriRecenti::Aggiungi(file);
    aggiornaRecenti();
    AggiornaDidascalia();
    return true;
}

QString frmMain::fileTrascinato(const QDropEvent* evento)
{
    const QMimeData* dati = evento->mimeData();
    if (!dati || !dati->hasUrls())
        return {};
    // The first local file among the dropped URLs is used; remote URLs are ignored.
    for (const QUrl& url : dati->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

void frmMain::dragEnterEvent(QDragEnterEvent* evento)
{
    // A drag that carries no local file is refused, so it never drops here.
    if (!fileTrascinato(evento).isEmpty())
        evento->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent* evento)
{
    const QString file = fileTrascinato(evento);
    if (file.isEmpty())
        return;
    evento->acceptProposedAction();
    // Any local file is tried. ApriFileLavoro asks about unsaved changes first, and apriFile
    // reports a file it cannot read.
    ApriFileLavoro(file);
}

} // namespace sondrel
