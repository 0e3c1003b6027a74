// The editor's controls and their layout: the window-level row, the seven tab pages and the
// progress panel of the design run. Captions and tooltips are the program's own texts.

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/FiltroTasti.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "graphics/Disegni.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "graphics/twips.hpp"

namespace sondrel {

namespace {

const QColor kBlu(0, 0, 255);
const QColor kBluScuro(0, 0, 128);
const QColor kFondoBloccato(224, 224, 224);
const QColor kTestoBloccato(64, 64, 64);

// Faces of the window: captions Arial 8, fields Arial 8 bold, the ductility fields Courier New.
QFont fontArial(double punti, bool grassetto = false, bool corsivo = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

QFont fontCourier(double punti)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(punti);
    return f;
}

enum class Stato {
    Modificabile, // editable: blue text on the field colour
    Bloccato,     // locked: shows a result, takes no typing, grey
    Disabilitato, // disabled: fixed or written by the program only, grey
};

QLineEdit* campoTesto(QLineEdit* campo, const QString& nome, Stato stato, int larghezza)
{
    campo->setObjectName(nome);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (campo->font().family() != QStringLiteral("Courier New"))
        campo->setFont(fontArial(8.25, true));
    QPalette pal = campo->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive})
        pal.setColor(gruppo, QPalette::Text, kBlu);
    pal.setColor(QPalette::Disabled, QPalette::Text, kBluScuro);
    pal.setColor(QPalette::Disabled, QPalette::Base, kFondoBloccato);
    if (stato == Stato::Bloccato) {
        for (auto gruppo : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(gruppo, QPalette::Base, kFondoBloccato);
            pal.setColor(gruppo, QPalette::Text, kTestoBloccato);
        }
        campo->setReadOnly(true);
    }
    campo->setPalette(pal);
    campo->setEnabled(stato != Stato::Disabilitato);
    campo->setFixedWidth(larghezza);
    return campo;
}

QLineEdit* nuovoCampo(QWidget* genitore, const QString& nome, Stato stato, int larghezza)
{
    return campoTesto(new QLineEdit(genitore), nome, stato, larghezza);
}

QLabel* etichetta(QWidget* genitore, const QString& testo)
{
    auto* l = new QLabel(testo, genitore);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// An outcome display: a sunken label whose background the verification run colours.
QLabel* esito(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* l = etichetta(genitore, testo);
    l->setObjectName(nome);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setMargin(1);
    return l;
}

QGroupBox* riquadro(QWidget* genitore, const QString& titolo, const QString& nome = {})
{
    auto* g = new QGroupBox(titolo, genitore);
    if (!nome.isEmpty())
        g->setObjectName(nome);
    return g;
}

QGridLayout* griglia(QWidget* w, int margine = 6)
{
    auto* g = new QGridLayout(w);
    g->setContentsMargins(margine, margine, margine, margine);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    return g;
}

QTreeWidget* listaDominio(QWidget* genitore, const QString& nome)
{
    auto* l = new QTreeWidget(genitore);
    l->setObjectName(nome);
    l->setColumnCount(2);
    l->setHeaderLabels({QStringLiteral("Nrd"), QStringLiteral("Mrd")});
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAlternatingRowColors(false);
    l->header()->setDefaultAlignment(Qt::AlignCenter);
    // Both columns share the width; no horizontal scrolling, so none may reach under the bar.
    l->header()->setStretchLastSection(false);
    l->header()->setSectionResizeMode(QHeaderView::Stretch);
    l->setFont(fontArial(8));
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

SuperficieDominio* superficieDominio(QWidget* genitore, const QString& nome)
{
    auto* s = new SuperficieDominio(genitore);
    s->setObjectName(nome);
    s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return s;
}

// The picture of the help button: a page of notes with a folded corner.
QIcon iconaAppunti()
{
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF pagina;
    pagina << QPointF(6, 2) << QPointF(20, 2) << QPointF(27, 9) << QPointF(27, 30) << QPointF(6, 30);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(pagina);
    p.setBrush(QColor(210, 210, 210));
    p.drawPolygon(QPolygonF{QPointF(20, 2), QPointF(20, 9), QPointF(27, 9)});
    p.setPen(QPen(kBlu, 1.5));
    for (int y = 14; y <= 26; y += 4)
        p.drawLine(QPointF(10, y), QPointF(23, y));
    p.end();
    return QIcon(figura);
}

} // namespace

// ---- Window-level controls -----------------------------------------------------------------------

void frmSezione::costruisciIntestazione()
{
    const int h = TwipsY(345, this);

    lblTitolo = etichetta(this, SezioneT() ? QStringLiteral("Sondrel - Sezione a T in C.A.")
                                           : QStringLiteral("Sondrel - Sezione Rettangolare C.A."));
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(fontArial(12, true, true));
    {
        QPalette pal = lblTitolo->palette();
        pal.setColor(QPalette::WindowText, kBluScuro);
        lblTitolo->setPalette(pal);
    }

    auto* didascaliaSezione = etichetta(this, QStringLiteral("Sezione N."));
    lblSezCorrente = new EtichettaPosizione(this);
    lblSezCorrente->setTextFormat(Qt::PlainText);
    lblSezCorrente->setObjectName(QStringLiteral("lblSezCorrente"));
    auto* barra = etichetta(this, QStringLiteral("/"));
    lblSezTot = etichetta(this, QString());
    lblSezTot->setObjectName(QStringLiteral("lblSezTot"));
    for (QLabel* l : {static_cast<QLabel*>(lblSezCorrente), lblSezTot}) {
        l->setFont(fontArial(9, true));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMinimumWidth(TwipsX(435, this));
    }

    auto pulsante = [&](const QString& nome, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setFixedHeight(h);
        b->setAutoDefault(false);
        return b;
    };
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
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    Command1 = pulsante(QStringLiteral("Command1"), QStringLiteral("Progetto Armature"));
    Command1->setToolTip(QStringLiteral("Fissate Dimensioni e Sollecitazioni -  Progetta le Armature"));
    Command8 = pulsante(QStringLiteral("Command8"), QStringLiteral("Registra Dati e Verifica"));
    Command8->setEnabled(false);
    Command9 = pulsante(QStringLiteral("Command9"), QStringLiteral("Esci"));
    for (QPushButton* b : {Command3, Command1, Command8, Command9})
        b->setMinimumWidth(TwipsX(1300, this));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setDocumentMode(false);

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

    auto* riga3 = new QHBoxLayout;
    riga3->setSpacing(6);
    riga3->addWidget(Command1);
    riga3->addStretch(1);
    riga3->addWidget(Command8);
    riga3->addWidget(Command9);

    auto* finestra = new QVBoxLayout(this);
    finestra->setContentsMargins(6, 4, 6, 4);
    finestra->setSpacing(4);
    finestra->addLayout(riga1);
    finestra->addWidget(SSTab1, 1);
    finestra->addLayout(riga3);

    const QString didascalie[7] = {
        QStringLiteral("Dati Sezione"),        QStringLiteral("Materiali"),
        QStringLiteral("S.L.U. Normale + Flessione"), QStringLiteral("S.L.U. Taglio"),
        QStringLiteral("S.L.E. Fessurazione"), QStringLiteral("Duttilità / Arm. Minima"),
        QStringLiteral("Risultati Verifiche")};
    for (int i = 0; i < 7; ++i) {
        auto* pagina = new QWidget(SSTab1);
        pagina->setObjectName(QStringLiteral("SSTab1_Pagina%1").arg(i));
        SSTab1->addTab(pagina, didascalie[i]);
    }
    {
        QFont f = SSTab1->tabBar()->font();
        f.setPointSizeF(8);
        SSTab1->tabBar()->setFont(f);
    }
}

// ---- Page 0 "Dati Sezione" ------------------------------------------------------------------------

void frmSezione::costruisciPaginaDati(QWidget* pagina)
{
    const int wNumero = TwipsX(975, this);
    const int wProprieta = TwipsX(1350, this);
    const int wStringa = TwipsX(1500, this);
    const int wArea = TwipsX(810, this);

    auto campo1 = [&](int i, Stato stato, int larghezza, QWidget* genitore) {
        Text1[i] = nuovoCampo(genitore, QStringLiteral("Text1(%1)").arg(i), stato, larghezza);
        return Text1[i];
    };
    auto campoFerri = [&](int i, QWidget* genitore, const QString& suggerimento) {
        Text1[i] = campoTesto(new CampoFerri(genitore), QStringLiteral("Text1(%1)").arg(i), Stato::Modificabile,
                              wStringa);
        Text1[i]->setToolTip(suggerimento);
        return Text1[i];
    };

    // Dimensions and geometric properties.
    auto* frameGeometria = riquadro(pagina, QString(), QStringLiteral("FrameGeometria"));
    QGridLayout* gg = griglia(frameGeometria);
    int riga = 0;
    gg->addWidget(etichetta(frameGeometria, QStringLiteral("B (mm) =")), riga, 0);
    gg->addWidget(campo1(1, Stato::Modificabile, wNumero, frameGeometria), riga++, 1);
    gg->addWidget(etichetta(frameGeometria, QStringLiteral("H (mm) =")), riga, 0);
    gg->addWidget(campo1(2, Stato::Modificabile, wNumero, frameGeometria), riga++, 1);
    if (SezioneT()) {
        gg->addWidget(etichetta(frameGeometria, QStringLiteral("b (mm) =")), riga, 0);
        gg->addWidget(campo1(24, Stato::Modificabile, wNumero, frameGeometria), riga++, 1);
        gg->addWidget(etichetta(frameGeometria, QStringLiteral("t (mm) =")), riga, 0);
        gg->addWidget(campo1(25, Stato::Modificabile, wNumero, frameGeometria), riga++, 1);
    }
    const QString didascalieProprieta[5] = {QStringLiteral("A (mm²) ="), QStringLiteral("Iy       ="),
                                            QStringLiteral("Wy     ="), QStringLiteral("Iz       ="),
                                            QStringLiteral("Wz     =")};
    for (int k = 0; k < 5; ++k) {
        gg->addWidget(etichetta(frameGeometria, didascalieProprieta[k]), k, 3);
        gg->addWidget(campo1(3 + k, Stato::Bloccato, wProprieta, frameGeometria), k, 4);
    }
    gg->setColumnMinimumWidth(2, TwipsX(150, this));
    gg->setColumnStretch(2, 1);
    gg->setRowStretch(5, 1);
    auto* rigaCopriferro = new QHBoxLayout;
    rigaCopriferro->setSpacing(6);
    rigaCopriferro->addWidget(etichetta(frameGeometria, QStringLiteral("Copriferro d'=d'' (mm.) =")));
    rigaCopriferro->addWidget(campo1(12, Stato::Modificabile, wNumero, frameGeometria));
    rigaCopriferro->addStretch(1);
    gg->addLayout(rigaCopriferro, 6, 0, 1, 5);

    // Bars of the main plane.
    auto* frameArmature = riquadro(pagina, QStringLiteral("Armature"), QStringLiteral("FrameArmature"));
    QGridLayout* ga = griglia(frameArmature);
    ga->addWidget(etichetta(frameArmature, QStringLiteral("N° e Diametro")), 0, 1, Qt::AlignHCenter);
    ga->addWidget(etichetta(frameArmature, QStringLiteral("A(mmq)")), 0, 2, Qt::AlignHCenter);
    ga->addWidget(etichetta(frameArmature, QStringLiteral("A's =")), 1, 0);
    ga->addWidget(campoFerri(8, frameArmature, QStringLiteral("ARMATURA SUPERIORE:  Stringa A's  (Es. 4 f14)")), 1, 1);
    ga->addWidget(campo1(9, Stato::Modificabile, wArea, frameArmature), 1, 2);
    ga->addWidget(etichetta(frameArmature, QStringLiteral("As =")), 2, 0);
    ga->addWidget(campoFerri(10, frameArmature, QStringLiteral("ARMATURA INFERIORE:  Stringa As  (Es. 3 f14)")), 2, 1);
    ga->addWidget(campo1(11, Stato::Modificabile, wArea, frameArmature), 2, 2);
    ga->setColumnStretch(3, 1);

    // Kind and description.
    auto* frameTipo = riquadro(pagina, QString(), QStringLiteral("FrameTipo"));
    QGridLayout* gt = griglia(frameTipo);
    gt->addWidget(etichetta(frameTipo, QStringLiteral("Tipo Sezione:")), 0, 0);
    campo1(22, Stato::Modificabile, wNumero + TwipsX(300, this), frameTipo)
        ->setToolTip(QStringLiteral("Tipo Sezione: 'Trave' o 'Pilastro'"));
    gt->addWidget(Text1[22], 0, 1, Qt::AlignLeft);
    gt->addWidget(etichetta(frameTipo, QStringLiteral("Descriz.:")), 1, 0);
    campo1(23, Stato::Modificabile, TwipsX(3600, this), frameTipo)
        ->setToolTip(QStringLiteral("Descrizione Sezione Es. Trave1 Piano 1, Pilastro1 - Testa, etc."));
    gt->addWidget(Text1[23], 1, 1, Qt::AlignLeft);
    gt->setColumnStretch(2, 1);

    // Actions of the main plane.
    auto* frameSoll = riquadro(pagina, QStringLiteral("Sollecitazioni"), QStringLiteral("FrameSollecitazioni"));
    QGridLayout* gs = griglia(frameSoll);
    gs->addWidget(etichetta(frameSoll, QStringLiteral("Sforzo Assiale Nx (kN)")), 0, 0);
    gs->addWidget(campo1(13, Stato::Modificabile, wNumero, frameSoll), 0, 1);
    gs->addWidget(etichetta(frameSoll, QStringLiteral("Momento My   (kN·m)")), 1, 0);
    gs->addWidget(campo1(14, Stato::Modificabile, wNumero, frameSoll), 1, 1);
    gs->addWidget(etichetta(frameSoll, QStringLiteral("Taglio Tz . . . . . . (kN)")), 2, 0);
    gs->addWidget(campo1(15, Stato::Modificabile, wNumero, frameSoll), 2, 1);
    gs->setColumnStretch(2, 1);

    // Actions and bars of the secondary plane (biaxial bending).
    auto* framePianoY = riquadro(pagina, QStringLiteral("Sollecitazioni piano y (eventuale Flessione Deviata)"),
                                 QStringLiteral("FramePianoY"));
    QGridLayout* gy = griglia(framePianoY);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("Momento Mz   (kN·m)")), 0, 0, 1, 2);
    gy->addWidget(campo1(16, Stato::Modificabile, wNumero, framePianoY), 0, 2, Qt::AlignRight);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("Taglio Ty . . . . . .  (kN)")), 1, 0, 1, 2);
    gy->addWidget(campo1(17, Stato::Modificabile, wNumero, framePianoY), 1, 2, Qt::AlignRight);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("N° e Diametro")), 2, 1, Qt::AlignHCenter);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("A(mmq)")), 2, 2, Qt::AlignHCenter);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("A's =")), 3, 0);
    gy->addWidget(campoFerri(18, framePianoY, QStringLiteral("ARMATURA LATO SX:  Stringa A's  (Es. 4 f14)")), 3, 1);
    gy->addWidget(campo1(19, Stato::Modificabile, wArea, framePianoY), 3, 2, Qt::AlignRight);
    gy->addWidget(etichetta(framePianoY, QStringLiteral("As =")), 4, 0);
    gy->addWidget(campoFerri(20, framePianoY, QStringLiteral("ARMATURA LATO DX:  Stringa As  (Es. 3 f14)")), 4, 1);
    gy->addWidget(campo1(21, Stato::Modificabile, wArea, framePianoY), 4, 2, Qt::AlignRight);
    gy->setColumnStretch(3, 1);

    // The section with its dimension names.
    PictureSezione = new DisegnoSezione(SezioneT(), pagina);
    PictureSezione->setObjectName(QStringLiteral("PictureSezione"));
    PictureSezione->setMinimumSize(TwipsSize(2700, 2700, this));

    // Material laws.
    auto* frameLeggi = riquadro(pagina, QStringLiteral("Modelli Costitutivi Materiali"), QStringLiteral("FrameLeggi"));
    QGridLayout* gl = griglia(frameLeggi, 4);
    PictureLeggeCls = new DisegnoLeggeCls(frameLeggi);
    PictureLeggeCls->setObjectName(QStringLiteral("PictureLeggeCls"));
    PictureLeggeAcciaio = new DisegnoLeggeAcciaio(frameLeggi);
    PictureLeggeAcciaio->setObjectName(QStringLiteral("PictureLeggeAcciaio"));
    for (QWidget* w : {static_cast<QWidget*>(PictureLeggeCls), static_cast<QWidget*>(PictureLeggeAcciaio)}) {
        w->setMinimumSize(TwipsSize(2400, 1500, this));
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    auto* didascaliaLeggi =
        etichetta(frameLeggi, QStringLiteral("CLS.: Parabola Rettangolo    Acciaio:  Elastico perfettamente Plastico"));
    didascaliaLeggi->setObjectName(QStringLiteral("lblLeggi"));
    didascaliaLeggi->setAlignment(Qt::AlignCenter);
    didascaliaLeggi->setFont(fontArial(8, true));
    gl->addWidget(PictureLeggeCls, 0, 0);
    gl->addWidget(PictureLeggeAcciaio, 0, 1);
    gl->addWidget(didascaliaLeggi, 1, 0, 1, 2);

    // Left column: dimensions, bars, kind; right: the section picture and the actions above the
    // material laws.
    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(4);
    sinistra->addWidget(frameGeometria);
    sinistra->addWidget(frameArmature);
    sinistra->addWidget(frameTipo);
    sinistra->addStretch(1);

    auto* azioni = new QVBoxLayout;
    azioni->setSpacing(4);
    azioni->addWidget(frameSoll);
    azioni->addWidget(framePianoY);
    azioni->addStretch(1);

    auto* alto = new QHBoxLayout;
    alto->setSpacing(4);
    // Room above the picture for the design-run panel, which starts 2.381 mm higher and covers
    // the picture and the actions beside it while the design runs.
    auto* colonnaFigura = new QVBoxLayout;
    colonnaFigura->setContentsMargins(0, TwipsY(180, this), 0, 0);
    colonnaFigura->addWidget(PictureSezione, 1);
    alto->addLayout(colonnaFigura, 1);
    alto->addLayout(azioni);

    auto* destra = new QVBoxLayout;
    destra->setSpacing(4);
    destra->addLayout(alto);
    destra->addWidget(frameLeggi, 1);

    auto* p = new QHBoxLayout(pagina);
    p->setContentsMargins(4, 4, 4, 4);
    p->setSpacing(4);
    p->addLayout(sinistra);
    p->addLayout(destra, 1);
}

// ---- Page 2 "S.L.U. Normale + Flessione" ----------------------------------------------------------

void frmSezione::costruisciPaginaFlessione(QWidget* pagina)
{
    FrameSLU = riquadro(pagina, QStringLiteral("SLU"), QStringLiteral("FrameSLU"));
    QGridLayout* g = griglia(FrameSLU);

    Text5_0 = new QLineEdit(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"), FrameSLU);
    Text5_0->setObjectName(QStringLiteral("Text5(0)"));
    Text5_0->setReadOnly(true);
    Text5_0->setFrame(false);
    Text5_0->setFont(fontArial(9.75, true));
    Text5_0->setFocusPolicy(Qt::NoFocus);
    {
        QPalette pal = Text5_0->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, kBluScuro);
        Text5_0->setPalette(pal);
    }

    const int wFisso = TwipsX(600, this);
    Text6 = nuovoCampo(FrameSLU, QStringLiteral("Text6"), Stato::Disabilitato, wFisso);
    Text6->setText(QStringLiteral("1"));
    Text7 = nuovoCampo(FrameSLU, QStringLiteral("Text7"), Stato::Disabilitato, wFisso);
    Text7->setText(QStringLiteral("1"));

    g->addWidget(Text5_0, 0, 0, 1, 5);
    g->addWidget(etichetta(FrameSLU, QStringLiteral("Incremento asse neutro per calcolo Nrd,Mrd:   Dxn=mm.")), 1, 0);
    g->addWidget(Text6, 1, 1);
    g->addItem(new QSpacerItem(TwipsX(400, this), 1), 1, 2);
    g->addWidget(etichetta(FrameSLU, QStringLiteral("Porzione infinitesima Calcolo Integrali DX=")), 1, 3);
    g->addWidget(Text7, 1, 4);
    g->setColumnStretch(5, 1);

    SSTab2 = new QTabWidget(FrameSLU);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto pianoDominio = [&](const QString& didascalia, SuperficieDominio*& superficie, QTreeWidget*& lista,
                            const QString& nomeSuperficie, const QString& nomeLista) {
        auto* p = new QWidget(SSTab2);
        superficie = superficieDominio(p, nomeSuperficie);
        lista = listaDominio(p, nomeLista);
        lista->setFixedWidth(TwipsX(1950, this));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(3, 3, 3, 3);
        h->setSpacing(4);
        h->addWidget(superficie, 1);
        h->addWidget(lista);
        SSTab2->addTab(p, didascalia);
    };
    pianoDominio(QStringLiteral(" Dominio Nrd,Myrd"), Picture6, ListView1, QStringLiteral("Picture6"),
                 QStringLiteral("ListView1"));
    pianoDominio(QStringLiteral(" Dominio Nrd,Mzrd"), Picture7, ListView2, QStringLiteral("Picture7"),
                 QStringLiteral("ListView2"));
    g->addWidget(SSTab2, 2, 0, 1, 6);
    g->setRowStretch(2, 1);

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(FrameSLU);
}

// ---- Page 3 "S.L.U. Taglio" -----------------------------------------------------------------------

void frmSezione::costruisciPaginaTaglio(QWidget* pagina)
{
    const int wCampo = TwipsX(1050, this);
    auto simbolo = [&](QWidget* genitore, const QString& testo) {
        QLabel* l = etichetta(genitore, testo);
        l->setFont(fontArial(9, true));
        return l;
    };

    // The design shear.
    auto* frameVed = riquadro(pagina, QString(), QStringLiteral("FrameVed"));
    QGridLayout* gv = griglia(frameVed);
    Text8[2] = nuovoCampo(frameVed, QStringLiteral("Text8(2)"), Stato::Disabilitato, wCampo);
    gv->addWidget(etichetta(frameVed, QStringLiteral("Taglio di Calcolo : Ved = Tz =")), 0, 0);
    gv->addWidget(Text8[2], 0, 1);
    gv->addWidget(etichetta(frameVed, QStringLiteral("kN")), 0, 2);
    gv->setColumnStretch(3, 1);

    // Without shear reinforcement.
    auto* frameSenza = riquadro(pagina, QStringLiteral("Elementi senza armature trasversali resistenti a taglio"),
                                QStringLiteral("FrameSenzaStaffe"));
    QGridLayout* gs = griglia(frameSenza, 8);
    gs->setVerticalSpacing(6);
    Label19[1] = esito(frameSenza, QStringLiteral("Label19(1)"), QStringLiteral("Vrd = 90,56 kN > Ved"));
    Label19[2] = esito(frameSenza, QStringLiteral("Label19(2)"), QStringLiteral("Occorre Armatura a Taglio"));
    Label19[2]->setFont(fontArial(8.25, true));
    for (int i : {1, 2})
        Label19[i]->setMinimumHeight(TwipsY(330, this));
    gs->addWidget(Label19[1], 0, 0);
    gs->addWidget(Label19[2], 1, 0);

    // With stirrups.
    auto* frameCon = riquadro(pagina, QStringLiteral("Elementi con armature trasversali resistenti a taglio"),
                              QStringLiteral("FrameConStaffe"));
    QGridLayout* gc = griglia(frameCon, 8);
    gc->setVerticalSpacing(6);
    Text8[0] = nuovoCampo(frameCon, QStringLiteral("Text8(0)"), Stato::Disabilitato, wCampo);
    Text8[0]->setText(QStringLiteral("90"));
    Text8[1] = nuovoCampo(frameCon, QStringLiteral("Text8(1)"), Stato::Disabilitato, wCampo);
    Text8[1]->setText(QStringLiteral("45"));
    for (int i = 1; i <= 5; ++i)
        Text9[i] = nuovoCampo(frameCon, QStringLiteral("Text9(%1)").arg(i), i <= 3 ? Stato::Modificabile : Stato::Disabilitato,
                              wCampo);

    int r = 0;
    gc->addWidget(etichetta(frameCon, QStringLiteral("angolo inclinazione staffe: ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("α =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text8[0], r, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("°")), r++, 3);
    gc->addWidget(etichetta(frameCon, QStringLiteral("angolo inclinazione bielle cls.: ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("θ =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text8[1], r, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("°")), r++, 3);
    gc->addWidget(etichetta(frameCon, QStringLiteral("Diametro staffe        mm. ")), r, 0);
    gc->addWidget(simbolo(frameCon, QStringLiteral("φ =")), r, 1, Qt::AlignRight);
    gc->addWidget(Text9[1], r++, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("Numero Braccia     n =")), r, 0, 1, 2);
    gc->addWidget(Text9[2], r++, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("Passo Staffe      s = mm.")), r, 0, 1, 2);
    gc->addWidget(Text9[3], r++, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("Resistenza armatura a taglio  Vrsd = kN")), r, 0, 1, 2);
    gc->addWidget(Text9[4], r++, 2);
    gc->addWidget(etichetta(frameCon, QStringLiteral("Resistenza a taglio bielle cls. Vrcd = kN")), r, 0, 1, 2);
    gc->addWidget(Text9[5], r++, 2);
    Label19[3] = esito(frameCon, QStringLiteral("Label19(3)"), QStringLiteral("Vrd=min(Vrsd,Vrcd)= 100 KN < Ved = 120kN "));
    Label19[4] = esito(frameCon, QStringLiteral("Label19(4)"), QStringLiteral("VERIFICA"));
    Label19[4]->setFont(fontArial(8.25, true));
    Label19[4]->setAlignment(Qt::AlignCenter);
    for (int i : {3, 4})
        Label19[i]->setMinimumHeight(TwipsY(330, this));
    gc->addItem(new QSpacerItem(1, 6), r++, 0);
    gc->addWidget(Label19[3], r++, 0, 1, 5);
    gc->addWidget(Label19[4], r++, 0, 1, 5);
    gc->setColumnStretch(4, 1);
    gc->setRowStretch(r, 1);

    // Left: the design shear and the check without stirrups; right: the check with stirrups.
    auto* sinistra = new QVBoxLayout;
    sinistra->setSpacing(8);
    sinistra->addWidget(frameVed);
    sinistra->addWidget(frameSenza);
    sinistra->addStretch(1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(frameCon);
    destra->addStretch(1);

    auto* h = new QHBoxLayout(pagina);
    h->setContentsMargins(8, 8, 8, 8);
    h->setSpacing(8);
    h->addLayout(sinistra, 1);
    h->addLayout(destra, 1);
}

// ---- Page 4 "S.L.E. Fessurazione" -----------------------------------------------------------------

void frmSezione::costruisciPaginaFessure(QWidget* pagina)
{
    struct RigaSLE {
        const char* didascalia;
        const char* testo;
        const char* suggerimento;
        QChar simbolo;
        const char* davanti;
    };
    // Captions as the messages of the validation quote them; β1 and β2 show their letter in the
    // blank that the caption leaves before the index.
    const RigaSLE righe[6] = {
        {"", "", "", QChar(), ""},
        {"Coefficiente di aderenza cls. acciaio  . . . . . . . . . . . . . .  k2 =", "0,4",
         "0,4 Barre ad Aderenza Migliorata;    0,8 Barre Lisce", QChar(), ""},
        {"Coefficiente relativo a diagramma tensioni  . . . . . . . . . .  k3 =", "0,125", "", QChar(), ""},
        {"Coefficiente rappresentativo aderenza acciaio - cls  . . .   1 =", "1,0",
         "1,0 Barre ad Aderenza Migliorata;    0,5 Barre Lisce", QChar(u'β'), " 1 ="},
        {"Coefficiente relativo a condizioni sollecitazioni . . . . . . .    2 =", "0,5",
         "1,0 per prima apllicazione azione breve durata;   0,5 azioni lunga durata", QChar(u'β'), " 2 ="},
        {"W.lim. = mm.", "0,4", "0,4 Barre ad Aderenza Migliorata;    0,8 Barre Lisce", QChar(), ""},
    };

    auto* frameCoeff = riquadro(pagina, QString(), QStringLiteral("FrameCoefficienti"));
    QGridLayout* g = griglia(frameCoeff, 8);
    for (int k = 1; k <= 5; ++k) {
        const RigaSLE& r = righe[k];
        EtichettaSimbolo::Trasformazione t;
        if (!r.simbolo.isNull())
            t = SimboloPrima(QString::fromUtf8(r.davanti), r.simbolo);
        lblSLE[k] = new EtichettaSimbolo(QString::fromUtf8(r.didascalia), t, frameCoeff);
        lblSLE[k]->setObjectName(QStringLiteral("lblSLE(%1)").arg(k));
        txtSLE[k] = nuovoCampo(frameCoeff, QStringLiteral("txtSLE(%1)").arg(k), Stato::Modificabile, TwipsX(900, this));
        txtSLE[k]->setText(QString::fromUtf8(r.testo));
        if (*r.suggerimento != '\0')
            txtSLE[k]->setToolTip(QString::fromUtf8(r.suggerimento));
        if (k == 5)
            g->addWidget(lblSLE[k], k, 0, Qt::AlignRight);
        else
            g->addWidget(lblSLE[k], k, 0);
        g->addWidget(txtSLE[k], k, 1);
    }
    g->setColumnStretch(2, 1);

    // Outcome: verdict, mean steel strain, mean crack spacing.
    auto* frameEsito = riquadro(pagina, QString(), QStringLiteral("FrameEsitoSLE"));
    QGridLayout* ge = griglia(frameEsito, 8);
    lblSLE[0] = new EtichettaSimbolo(QStringLiteral("Verifica non eseguita"), {}, frameEsito);
    lblSLE[0]->setObjectName(QStringLiteral("lblSLE(0)"));
    lblSLE[0]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblSLE[0]->setAutoFillBackground(true);
    lblSLE[0]->setFont(fontArial(9, true));
    lblSLE[0]->setMargin(2);
    Label6 = new EtichettaSimbolo(QStringLiteral("e = 0,00"), TestoSimbolo, frameEsito);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label8 = new EtichettaSimbolo(QStringLiteral("D = 0,00"), TestoSimbolo, frameEsito);
    Label8->setObjectName(QStringLiteral("Label8"));
    for (QLabel* l : {static_cast<QLabel*>(Label6), static_cast<QLabel*>(Label8)}) {
        l->setFont(fontArial(9));
        l->setMinimumWidth(TwipsX(2200, this));
    }
    lblSLE[0]->setMinimumHeight(TwipsY(420, this));
    ge->setVerticalSpacing(8);
    ge->addWidget(lblSLE[0], 0, 0, 1, 3);
    ge->addWidget(etichetta(frameEsito, QStringLiteral("Deformazione media armatura:")), 1, 0);
    ge->addWidget(Label6, 1, 1);
    ge->addWidget(etichetta(frameEsito, QStringLiteral("Distanza media tra le fessure (mm):")), 2, 0);
    ge->addWidget(Label8, 2, 1);
    ge->setColumnStretch(2, 1);
    ge->setRowStretch(3, 1);

    // The formulas; a click opens the reference document.
    FrameFormule = riquadro(pagina, QStringLiteral("Formule di Verifica "), QStringLiteral("FrameFormule"));
    auto* gf = griglia(FrameFormule, 6);
    Picture12 = new DisegnoFormuleFessure(FrameFormule);
    Picture12->setObjectName(QStringLiteral("Picture12"));
    Picture12->setCursor(Qt::PointingHandCursor);
    Picture12->setMinimumSize(TwipsSize(5400, 2850, this));
    gf->addWidget(Picture12, 0, 0);

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    v->addWidget(frameCoeff);
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(frameEsito, 1);
    h->addWidget(FrameFormule, 1);
    v->addLayout(h, 1);
}

// ---- Page 5 "Duttilità / Arm. Minima" -------------------------------------------------------------

void frmSezione::costruisciPaginaDuttilita(QWidget* pagina)
{
    const QString Ac = SezioneT() ? QStringLiteral("Ac") : QStringLiteral("B·H");

    // Ductility ratios.
    auto* frameRapporti = riquadro(pagina, QString(), QStringLiteral("FrameRapporti"));
    QGridLayout* gr = griglia(frameRapporti, 8);
    struct RigaRapporto {
        const char* simbolo;
        QString didascalia;
        EtichettaSimbolo::Trasformazione mostra;
    };
    const RigaRapporto rapporti[4] = {
        {"", {}, {}},
        {"ρmin", QStringLiteral("= 1,4/fyk     ="), {}},
        {"ρcom", SezioneT() ? QStringLiteral("=A's/Ac=") : QStringLiteral("=A's/BH="), {}},
        {"ρmax", QStringLiteral("=     +3,5/fyk="),
         [](const QString& s) {
             QString r = s;
             return r.replace(QStringLiteral("=     +"), QStringLiteral("= ρcom +"));
         }},
    };
    for (int i = 1; i <= 3; ++i) {
        auto* s = etichetta(frameRapporti, QString::fromUtf8(rapporti[i].simbolo));
        s->setFont(fontArial(9, true));
        auto* d = new EtichettaSimbolo(rapporti[i].didascalia, rapporti[i].mostra, frameRapporti);
        d->setFont(fontCourier(9));
        Text4[i] = nuovoCampo(frameRapporti, QStringLiteral("Text4(%1)").arg(i), Stato::Disabilitato, TwipsX(1500, this));
        Text4[i]->setFont(fontCourier(9));
        gr->addWidget(s, i - 1, 0);
        gr->addWidget(d, i - 1, 1);
        gr->addWidget(Text4[i], i - 1, 2);
    }
    gr->setColumnStretch(3, 1);

    // The four code checks: value and verdict.
    auto* frameVerifiche = riquadro(pagina, QString(), QStringLiteral("FrameVerificheNorma"));
    QGridLayout* gv = griglia(frameVerifiche, 8);
    struct RigaVerifica {
        QString didascalia;
        QLabel** valore;
        const char* nomeValore;
        const char* testoValore;
        QLabel** verdetto;
        const char* nomeVerdetto;
        const char* testoVerdetto;
    };
    const RigaVerifica verifiche[4] = {
        {QStringLiteral("Percentuale Armatura Tesa . . . .  . . . . . . . . .     = As/%1 ").arg(Ac), &Label21, "Label21",
         "= 0,000000", &Label22, "Label22", "VERIFICA"},
        {QStringLiteral("Armatura Tesa . . . . . . . . . . . . . . . . . . . . . . .     As "), &Label25, "Label25",
         "= 000,00 mmq", &Label24, "Label24", "VERIFICA"},
        {QStringLiteral("Area Staffe al metro . . . . . . . . . . . . . . . . . . .    Ast "), &Label28, "Label28",
         "= 000,00 mmq/m", &Label27, "Label27", "VERIFICA"},
        {QStringLiteral("Passo Staffe . . . . . . . . . . . . . . . . . . . . . . . . .      s "), &Label29, "Label29",
         "= 000 mm", &Label31, "Label31", "NON VERIFICA"},
    };
    for (int i = 0; i < 4; ++i) {
        const RigaVerifica& r = verifiche[i];
        gv->addWidget(etichetta(frameVerifiche, r.didascalia), i, 0);
        *r.valore = etichetta(frameVerifiche, QString::fromUtf8(r.testoValore));
        (*r.valore)->setObjectName(QString::fromUtf8(r.nomeValore));
        (*r.valore)->setFont(fontArial(8.25, true));
        (*r.valore)->setMinimumWidth(TwipsX(1500, this));
        *r.verdetto = esito(frameVerifiche, QString::fromUtf8(r.nomeVerdetto), QString::fromUtf8(r.testoVerdetto));
        // One size below the captions: the longest advice ("NON VERIFICA - AUMENTARE ARMATURA
        // STAFFE / DIMINUIRE PASSO") fits whole in the width the captions and values leave.
        (*r.verdetto)->setFont(fontArial(7.5, true));
        gv->addWidget(*r.valore, i, 1);
        gv->addWidget(*r.verdetto, i, 2);
    }
    gv->setColumnStretch(2, 1);

    // Rule panels: beams and columns. Captions at even places, values at odd ones (the column
    // spacing rules 17 and 18 are whole texts).
    auto valore = [&](QWidget* genitore, int i, const QString& testo) {
        Label14[i] = etichetta(genitore, testo);
        Label14[i]->setObjectName(QStringLiteral("Label14(%1)").arg(i));
        Label14[i]->setFont(fontArial(8.25, true));
        {
            QPalette pal = Label14[i]->palette();
            pal.setColor(QPalette::WindowText, kBluScuro);
            Label14[i]->setPalette(pal);
        }
        return Label14[i];
    };
    auto didascalia = [&](QWidget* genitore, int i, const QString& testo) {
        Label14[i] = etichetta(genitore, testo);
        Label14[i]->setObjectName(QStringLiteral("Label14(%1)").arg(i));
        return Label14[i];
    };

    FrameTravi = riquadro(pagina, QString(), QStringLiteral("FrameTravi"));
    QGridLayout* gt = griglia(FrameTravi, 8);
    gt->setVerticalSpacing(7);
    Option1 = new QRadioButton(QStringLiteral("Armatura Minima Travi c.a."), FrameTravi);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(fontArial(8.25, true));
    gt->addWidget(Option1, 0, 0, 1, 2);
    gt->addWidget(didascalia(FrameTravi, 0, QStringLiteral("As >= 0,26·fctm·bt·d/fyk =")), 1, 0);
    gt->addWidget(valore(FrameTravi, 1, QStringLiteral("000,00 mmq")), 1, 1);
    gt->addWidget(didascalia(FrameTravi, 2, QStringLiteral("As >= 0,0013·bt·d =")), 2, 0);
    gt->addWidget(valore(FrameTravi, 3, QStringLiteral("000,00 mmq")), 2, 1);
    gt->addWidget(didascalia(FrameTravi, 4, QStringLiteral("As < 0,04·%1 = ").arg(Ac)), 3, 0);
    gt->addWidget(valore(FrameTravi, 5, QStringLiteral("000,00 mmq")), 3, 1);
    gt->addWidget(didascalia(FrameTravi, 6, QStringLiteral("Ast >= 1,5·bt =")), 4, 0);
    gt->addWidget(valore(FrameTravi, 7, QStringLiteral("000,00 mmq/m")), 4, 1);
    gt->addWidget(didascalia(FrameTravi, 8, QStringLiteral("Staffe: almeno 3 al metro")), 5, 0, 1, 2);
    gt->addWidget(didascalia(FrameTravi, 9, QStringLiteral("Passo staffe < 0,8·d =")), 6, 0);
    gt->addWidget(valore(FrameTravi, 10, QStringLiteral("000,00 mm")), 6, 1);
    gt->setColumnStretch(1, 1);
    gt->setRowStretch(7, 1);

    FramePilastri = riquadro(pagina, QString(), QStringLiteral("FramePilastri"));
    QGridLayout* gp = griglia(FramePilastri, 8);
    gp->setVerticalSpacing(7);
    Option2 = new QRadioButton(QStringLiteral("Armatura Minima Pilastri c.a."), FramePilastri);
    Option2->setObjectName(QStringLiteral("Option2"));
    Option2->setFont(fontArial(8.25, true));
    gp->addWidget(Option2, 0, 0, 1, 2);
    gp->addWidget(didascalia(FramePilastri, 11, QStringLiteral("As >= 0,10·Ned/fyd =")), 1, 0);
    gp->addWidget(valore(FramePilastri, 12, QStringLiteral("000,00 mmq")), 1, 1);
    gp->addWidget(didascalia(FramePilastri, 13, QStringLiteral("As >= 0,003·%1 = ").arg(Ac)), 2, 0);
    gp->addWidget(valore(FramePilastri, 14, QStringLiteral("000,00 mmq")), 2, 1);
    gp->addWidget(didascalia(FramePilastri, 15, QStringLiteral("As < 0,04·%1 = ").arg(Ac)), 3, 0);
    gp->addWidget(valore(FramePilastri, 16, QStringLiteral("000,00 mmq")), 3, 1);
    gp->addWidget(valore(FramePilastri, 17, QStringLiteral("Passo staffe < 12 Fmin = 000,00 mm")), 4, 0, 1, 2);
    gp->addWidget(valore(FramePilastri, 18, QStringLiteral("Passo staffe > Fmax/4 = 000,00 mm")), 5, 0, 1, 2);
    gp->setColumnStretch(1, 1);
    gp->setRowStretch(6, 1);

    m_regole = new QButtonGroup(this);
    m_regole->addButton(Option1);
    m_regole->addButton(Option2);
    Option1->setChecked(true);

    auto* pannelli = new QHBoxLayout;
    pannelli->setSpacing(6);
    pannelli->addWidget(FrameTravi, 1);
    pannelli->addWidget(FramePilastri, 1);

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    v->addWidget(frameRapporti);
    v->addWidget(frameVerifiche);
    v->addLayout(pannelli, 1);
}

// ---- Page 6 "Risultati Verifiche" -----------------------------------------------------------------

void frmSezione::costruisciPaginaRisultati(QWidget* pagina)
{
    Option3 = new QRadioButton(QStringLiteral("Relazione Estesa"), pagina);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(QStringLiteral("Tabella"), pagina);
    Option4->setObjectName(QStringLiteral("Option4"));
    m_relazione = new QButtonGroup(this);
    m_relazione->addButton(Option3);
    m_relazione->addButton(Option4);
    Option4->setChecked(true);

    auto interruttore = [&](const QString& nome, const QString& testo, bool premuto) {
        auto* b = new QPushButton(testo, pagina);
        b->setObjectName(nome);
        b->setCheckable(true);
        b->setChecked(premuto);
        b->setAutoDefault(false);
        b->setMinimumWidth(TwipsX(1500, this));
        b->setVisible(false);
        return b;
    };
    Check1 = interruttore(QStringLiteral("Check1"), QStringLiteral("Sezione Corrente"), true);
    Check2 = interruttore(QStringLiteral("Check2"), QStringLiteral("Tutte le Sezioni"), false);

    RichTextBox1 = new QTextEdit(pagina);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(fontCourier(8));

    auto* scelta = new QHBoxLayout;
    scelta->setSpacing(10);
    scelta->addWidget(Option3);
    scelta->addWidget(Option4);
    scelta->addSpacing(20);
    scelta->addWidget(Check1);
    scelta->addWidget(Check2);
    scelta->addStretch(1);

    auto* v = new QVBoxLayout(pagina);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    v->addLayout(scelta);
    v->addWidget(RichTextBox1, 1);
}

// ---- Progress panel of the design run ------------------------------------------------------------

void frmSezione::costruisciPannelloProgetto(QWidget* pagina)
{
    PannelloProgetto = new QFrame(pagina);
    PannelloProgetto->setObjectName(QStringLiteral("PannelloProgetto"));
    PannelloProgetto->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PannelloProgetto->setAutoFillBackground(true);

    auto nome = [](QLabel* l, const char* n) {
        l->setObjectName(QString::fromUtf8(n));
        return l;
    };
    Label45 = nome(etichetta(PannelloProgetto, QStringLiteral("Dimensionamento Armature Sezione N.")), "Label45");
    Label42 = nome(etichetta(PannelloProgetto, QString()), "Label42");
    Label43 = nome(etichetta(PannelloProgetto, QStringLiteral("/")), "Label43");
    Label44 = nome(etichetta(PannelloProgetto, QString()), "Label44");
    Label45->setFont(fontArial(8.25, true));

    FrameFasi = new QFrame(PannelloProgetto);
    FrameFasi->setObjectName(QStringLiteral("FrameFasi"));
    FrameFasi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FrameFasi->setEnabled(false);
    Label5 = nome(etichetta(FrameFasi, QStringLiteral("Verifica Dominio di Rottura N,M")), "Label5");
    Label7 = nome(etichetta(FrameFasi, QStringLiteral("Verifica a Taglio")), "Label7");
    Label9 = nome(etichetta(FrameFasi, QStringLiteral("Verifica Normativa e Duttilità")), "Label9");
    auto* vf = new QVBoxLayout(FrameFasi);
    vf->setContentsMargins(4, 2, 4, 2);
    vf->setSpacing(1);
    vf->addWidget(Label5);
    vf->addWidget(Label7);
    vf->addWidget(Label9);

    RichTextBox2 = new QTextEdit(PannelloProgetto);
    RichTextBox2->setObjectName(QStringLiteral("RichTextBox2"));
    RichTextBox2->setFont(fontArial(8));
    RichTextBox2->setReadOnly(true);

    Command2 = new QPushButton(QStringLiteral("Sospendi"), PannelloProgetto);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    auto* intestazione = new QHBoxLayout;
    intestazione->setSpacing(3);
    intestazione->addWidget(Label45);
    intestazione->addWidget(Label42);
    intestazione->addWidget(Label43);
    intestazione->addWidget(Label44);
    intestazione->addStretch(1);
    auto* v = new QVBoxLayout(PannelloProgetto);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(4);
    v->addLayout(intestazione);
    v->addWidget(FrameFasi);
    v->addWidget(RichTextBox2, 1);
    v->addWidget(Command2, 0, Qt::AlignRight);

    PannelloProgetto->hide();
}

} // namespace sondrel
