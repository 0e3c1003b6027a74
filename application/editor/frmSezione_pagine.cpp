// The editor's window-level controls and their layout, and the seven tab pages with the progress
// panel of the design run. Captions and tooltips are the program's own texts.

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/ElementiPagina.hpp"
#include "editor/PaginaCombinazioni.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaDuttilita.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaFlessione.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/PaginaRisultati.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/PannelloProgetto.hpp"
#include "editor/frmSezione.hpp"
#include "graphics/twips.hpp"

namespace sondrel {

namespace {

// The picture of the help button: a page of notes with a folded corner.
QIcon iconaAppunti()
{
    // A 32×32 pixmap is filled transparent first, so only the drawn page shows and the icon keeps
    // the button's background around it.
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF pagina;
    // The outline runs from (6,2) to (20,2), cuts the corner down to (27,9) and closes through
    // (27,30) and (6,30); the grey triangle drawn next fills exactly that cut corner as the fold.
    pagina << QPointF(6, 2) << QPointF(20, 2) << QPointF(27, 9) << QPointF(27, 30) << QPointF(6, 30);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(pagina);
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF{QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)});
    p.setPen(QPen(kBluPagina, 1.5));
    // Four ruled lines, at y = 14, 18, 22 and 26, drawn with kBluPagina.
    for (int y = 14; y <= 26; y += 4)
        p.drawLine(QPointF(10, y), QPointF(23, y));
    // Painting is ended before the pixmap is handed to QIcon, so the icon gets the finished
    // picture.
    p.end();
    return QIcon(figura);
}

} // namespace

// ---- Window-level controls -----------------------------------------------------------------------

void frmSezione::costruisciIntestazione()
{
    // h is the fixed height that the pulsante lambda below gives every push button of both rows,
    // the icon buttons included.
    const int h = TwipsY(345, this);

    // The caption depends on SezioneT(): the T-section title when it is true, the rectangular one
    // otherwise.
    lblTitolo = Etichetta(this, SezioneT() ? QStringLiteral("Sondrel - Sezione a T in C.A.")
                                           : QStringLiteral("Sondrel - Sezione Rettangolare C.A."));
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(FontArial(12, true, true));
    {
        // The colour is changed on a copy of the label's palette and set back, in WindowText, the
        // role a label's text is drawn with.
        QPalette pal = lblTitolo->palette();
        pal.setColor(QPalette::WindowText, kBluScuroPagina);
        lblTitolo->setPalette(pal);
    }

    auto* didascaliaSezione = Etichetta(this, QStringLiteral("Sezione N."));
    lblSezCorrente = new EtichettaPosizione(this);
    // Plain text, so whatever is written in the counter is shown literally and never read as rich
    // text.
    lblSezCorrente->setTextFormat(Qt::PlainText);
    lblSezCorrente->setObjectName(QStringLiteral("lblSezCorrente"));
    auto* barra = Etichetta(this, QStringLiteral("/"));
    lblSezTot = Etichetta(this, QString());
    lblSezTot->setObjectName(QStringLiteral("lblSezTot"));
    // lblSezCorrente is cast to QLabel* so both elements of the braced list have one type; both
    // counters then get the same bold font, centring, sunken frame and minimum width.
    for (QLabel* l : {static_cast<QLabel*>(lblSezCorrente), lblSezTot}) {
        l->setFont(FontArial(9, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(TwipsX(435, this));
    }

    // Every push button made here is a child of this window, has the fixed height h and has
    // autoDefault off, so it does not become a default button that Enter would press.
    auto pulsante = [&](const QString& nome, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setFixedHeight(h);
        b->setAutoDefault(false);
        return b;
    };
    // Icon buttons carry no text, show their meaning in a tooltip and have a fixed width of
    // TwipsX(495), narrower than the text buttons' minimum.
    auto pulsanteFigura = [&](const QString& nome, const QIcon& figura, const QString& suggerimento) {
        QPushButton* b = pulsante(nome, QString());
        b->setIcon(figura);
        b->setToolTip(suggerimento);
        b->setFixedWidth(TwipsX(495, this));
        return b;
    };

    Command3 = pulsante(QStringLiteral("Command3"), QStringLiteral("Aggiungi Sezione"));
    Command4 = pulsanteFigura(QStringLiteral("Command4"), style()->standardIcon(QStyle::SP_ArrowBack),
                              QStringLiteral("Indietro"));
    Command5 = pulsanteFigura(QStringLiteral("Command5"), style()->standardIcon(QStyle::SP_ArrowForward),
                              QStringLiteral("Avanti"));
    Command7 = pulsanteFigura(QStringLiteral("Command7"), iconaAppunti(), QStringLiteral("Appunti SL"));
    // Indietro and Avanti start disabled, as does Command8 below; nothing in this function enables
    // them.
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("Progetto Armature"));
    Command1->setToolTip(QStringLiteral("Fissate Dimensioni e Sollecitazioni -  Progetta le Armature"));
    Command8 = pulsante(QStringLiteral("Command8"), QStringLiteral("Registra Dati e Verifica"));
    Command8->setEnabled(false);
    Command9 = pulsante(QStringLiteral("Command9"), QStringLiteral("Esci"));
    // Only the four text buttons get this minimum width; the icon buttons keep their fixed width.
    for (QPushButton* b : {Command3, Command1, Command8, Command9})
        b->setMinimumWidth(TwipsX(1300, this));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Without scroll buttons every caption must fit the bar at once, which is why costruisciPagine
    // shrinks the tab font to 7.5 points.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(false);

    // Top row: title at the left, a stretch, then the counter as "Sezione N. x / y", the two
    // arrows, Aggiungi Sezione and, set apart by 12 px, the help button.
    auto* riga1 = new QHBoxLayout;
    riga1->setSpacing(4);
    riga1->addWidget(lblTitolo);
    riga1->addStretch(1);
    riga1->addWidget(didascaliaSezione);
    riga1->addWidget(lblSezCorrente);
    riga1->addWidget(barra);
    riga1->addWidget(lblSezTot);
    riga1->addSpacing(4);
    riga1->addWidget(Command4);
    riga1->addWidget(Command5);
    riga1->addSpacing(4);
    riga1->addWidget(Command3);
    riga1->addSpacing(12);
    riga1->addWidget(Command7);

    // Bottom row: Command1 alone at the left, the stretch pushing Command8 and Command9 to the
    // right edge.
    auto* riga3 = new QHBoxLayout;
    riga3->setSpacing(6);
    riga3->addWidget(Command1);
    riga3->addStretch(1);
    riga3->addWidget(Command8);
    riga3->addWidget(Command9);

    // Built with this as parent, the vertical layout is installed on the window; the tab widget
    // gets stretch 1, so all spare height goes to the pages while the two rows keep their natural
    // height.
    auto* finestra = new QVBoxLayout(this);
    finestra->setContentsMargins(6, 4, 6, 4);
    finestra->setSpacing(4);
    finestra->addLayout(riga1);
    finestra->addWidget(SSTab1, 1);
    finestra->addLayout(riga3);
}

// ---- The pages ----------------------------------------------------------------------------------

void frmSezione::costruisciPagine()
{
    // Each page is its tab page, named by its place (the combinations page, the last to come,
    // by its own name); the "Materiali" page fills its own.
    auto aggiungi = [this](QWidget* pagina, const QString& didascalia, QString nome = {}) {
        // The number is the current tab count, or one less once that count exceeds
        // kPaginaCombinazioni; for instance, with seven tabs present and the count above that
        // constant, the next unnamed page is named SSTab1_Pagina6.
        if (nome.isEmpty())
            nome = QStringLiteral("SSTab1_Pagina%1").arg(SSTab1->count() > kPaginaCombinazioni ? SSTab1->count() - 1
                                                                                               : SSTab1->count());
        // The object name is set before addTab, so the page carries it from the moment it is in
        // the tab widget.
        pagina->setObjectName(nome);
        SSTab1->addTab(pagina, didascalia);
    };
    // Each page is created as a child of SSTab1 and then added in tab order; m_dati and
    // m_duttilita also receive SezioneT(), and m_dati receives m_lavoro.
    m_dati = new PaginaDati(m_lavoro, SezioneT(), SSTab1);
    aggiungi(m_dati, QStringLiteral("Dati Sezione"));
    // A bare container takes the second tab; the real materials page is built into it only after
    // all tabs are added.
    auto* paginaMateriali = new QWidget(SSTab1);
    aggiungi(paginaMateriali, QStringLiteral("Materiali"));
    m_flessione = new PaginaFlessione(SSTab1);
    aggiungi(m_flessione, QStringLiteral("S.L.U. Normale + Flessione"));
    m_taglio = new PaginaTaglio(SSTab1);
    aggiungi(m_taglio, QStringLiteral("S.L.U. Taglio"));
    m_fessure = new PaginaFessure(SSTab1);
    aggiungi(m_fessure, QStringLiteral("S.L.E. Fessurazione"));
    m_duttilita = new PaginaDuttilita(SezioneT(), SSTab1);
    aggiungi(m_duttilita, QStringLiteral("Duttilità / Arm. Minima"));
    m_combinazioni = new PaginaCombinazioni(SSTab1);
    // The explicit name skips the numbering rule in aggiungi.
    aggiungi(m_combinazioni, QStringLiteral("Combinazioni"), QStringLiteral("SSTab1_PaginaCombinazioni"));
    m_risultati = new PaginaRisultati(SSTab1);
    // The printed pages name the job's file.
    m_risultati->NomeLavoro = [this] { return QString::fromStdString(m_lavoro.File.filename().string()); };
    aggiungi(m_risultati, QStringLiteral("Risultati Verifiche"));
    {
        // The tab bar's own font is copied and only its point size is changed, so family and
        // weight stay as the style gave them.
        QFont f = SSTab1->tabBar()->font();
        // Eight captions in the window's width.
        f.setPointSizeF(7.5);
        SSTab1->tabBar()->setFont(f);
    }

    // The page is a child of the placeholder, and the zero-margin layout makes it fill the whole
    // tab.
    m_materiali = new PaginaMateriali(paginaMateriali);
    m_materiali->setObjectName(QStringLiteral("Materiali"));
    auto* l = new QVBoxLayout(paginaMateriali);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_materiali);

    // The progress panel lies over the first page's picture; it is not one of the page's own
    // controls, and a design run holds the page still but not the panel.
    m_progetto = new PannelloProgetto(m_dati);
}

} // namespace sondrel
