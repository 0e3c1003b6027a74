/*
 * Builds the ultimate-limit-state bending page: a frame with the heading line, the two step fields
 * Dxn and DX, an export button and a tab widget that holds one plot surface and one two-column
 * point list for each bending direction. A direction is passed as a string: "Z" selects the second
 * tab, surface, list and record slot, and any other value selects the first. DisegnaDominio and
 * DisegnaVerdetto draw on screen and also record in m_disegnati what they drew, so ImmagineGrafico
 * can repeat the same drawing on a high-resolution copy. EsportaGrafico encodes that picture as
 * PNG or PDF in memory before it writes the file, and Pulisci empties both the records and the
 * widgets.
 */
#include "editor/PaginaFlessione.hpp"

#include <QBuffer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string_view>

#include "editor/ElementiPagina.hpp"
#include "editor/FiltroTasti.hpp"
#include "editor/Messaggi.hpp"
#include "editor/numeri.hpp"
#include "job/scrittura_sicura.hpp"
#include "graphics/DisegnaDominio.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "graphics/twips.hpp"

namespace sondrel {

namespace {

// A flat Nrd/Mrd list with no tree decoration, so each domain point is one plain row.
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
    l->setFont(FontArial(8));
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return l;
}

// Expanding in both directions, so the plot takes all the room left beside its fixed-width list.
SuperficieDominio* superficieDominio(QWidget* genitore, const QString& nome)
{
    auto* s = new SuperficieDominio(genitore);
    s->setObjectName(nome);
    s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return s;
}

} // namespace

PaginaFlessione::PaginaFlessione(QWidget* parent) : QWidget(parent)
{
    FrameSLU = Riquadro(this, QStringLiteral("SLU"), QStringLiteral("FrameSLU"));
    QGridLayout* g = Griglia(FrameSLU);

    Text5_0 = new QLineEdit(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"), FrameSLU);
    Text5_0->setObjectName(QStringLiteral("Text5(0)"));
    Text5_0->setReadOnly(true);
    Text5_0->setFrame(false);
    Text5_0->setFont(FontArial(9.75, true));
    Text5_0->setFocusPolicy(Qt::NoFocus);
    {
        QPalette pal = Text5_0->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        pal.setColor(QPalette::Text, kBluScuroPagina);
        Text5_0->setPalette(pal);
    }

    const int wFisso = TwipsX(600, this);
    // Both step fields are created disabled and preset to "1", so Dxn() and DX() return 1 unless
    // the program writes another value.
    Text6 = NuovoCampo(FrameSLU, QStringLiteral("Text6"), StatoCampo::Disabilitato, wFisso);
    Text6->setText(QStringLiteral("1"));
    Text7 = NuovoCampo(FrameSLU, QStringLiteral("Text7"), StatoCampo::Disabilitato, wFisso);
    Text7->setText(QStringLiteral("1"));

    g->addWidget(Text5_0, 0, 0, 1, 5);
    g->addWidget(Etichetta(FrameSLU, QStringLiteral("Incremento asse neutro per calcolo Nrd,Mrd:   Dxn=mm.")), 1, 0);
    g->addWidget(Text6, 1, 1);
    // A spacer column keeps the two caption/field pairs apart; column 5 stretches, which packs
    // them to the left and pushes the export button into column 6.
    g->addItem(new QSpacerItem(TwipsX(400, this), 1), 1, 2);
    g->addWidget(Etichetta(FrameSLU, QStringLiteral("Porzione infinitesima Calcolo Integrali DX=")), 1, 3);
    g->addWidget(Text7, 1, 4);
    g->setColumnStretch(5, 1);
    cmdEsportaGrafico = new QPushButton(QStringLiteral("Esporta grafico…"), FrameSLU);
    cmdEsportaGrafico->setObjectName(QStringLiteral("cmdEsportaGrafico"));
    cmdEsportaGrafico->setAutoDefault(false);
    g->addWidget(cmdEsportaGrafico, 1, 6);
    connect(cmdEsportaGrafico, &QPushButton::clicked, this, [this] { EsportaGrafico(); });
    // This is the default chooser; the member is a public std::function, so it can be replaced,
    // and an empty result means the user gave up.
    ScegliFile = [this](const QString& titolo, const QString& filtro, const QString& proposta) {
        return QFileDialog::getSaveFileName(this, titolo, proposta, filtro);
    };

    SSTab2 = new QTabWidget(FrameSLU);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    // Each call builds one tab and hands its widgets back through the reference parameters, so
    // Picture6/ListView1 belong to tab 0 and Picture7/ListView2 to tab 1, which is the index
    // mapping that every direction lookup in this page relies on.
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

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    v->addWidget(FrameSLU);
    lblGovernante = EtichettaGovernante(this, QStringLiteral("lblGovernanteFlessione"));
    v->addWidget(lblGovernante);

    m_tasti = new FiltroTasti(this);
    m_tasti->installa(Text6, FiltroTasti::Regola::Numero);
    m_tasti->installa(Text7, FiltroTasti::Regola::Numero);
}

double PaginaFlessione::Dxn() const
{
    return ValoreRegionale(Text6->text());
}

double PaginaFlessione::DX() const
{
    return ValoreRegionale(Text7->text());
}

void PaginaFlessione::MostraPiani(bool deviata)
{
    if (deviata) {
        // The z tab is hidden rather than removed, so "Z" still means index 1 and its widgets
        // survive a switch back to simple bending.
        SSTab2->setTabVisible(1, true);
        Text5_0->setText(QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Myrd"));
        SSTab2->setTabText(1, QStringLiteral("Dominio Nrd,Mzrd"));
    } else {
        SSTab2->setTabVisible(1, false);
        Text5_0->setText(QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"));
        SSTab2->setTabText(0, QStringLiteral("Dominio Nrd,Mrd"));
    }
}

void PaginaFlessione::MostraPiano(const std::string& Direz)
{
    // Any direction other than "Z" brings the first tab to the front.
    SSTab2->setCurrentIndex(Direz == "Z" ? 1 : 0);
}

SuperficieDominio& PaginaFlessione::superficie(const std::string& Direz) const
{
    return Direz == "Z" ? *Picture7 : *Picture6;
}

void PaginaFlessione::DisegnaDominio(const std::string& Direz, const kalvora10::clsSezione& sezione)
{
    // The record is reset first, so an earlier verdict is dropped and must be drawn again after
    // the domain. When there are no points the record stays empty and the surface keeps its old
    // drawing.
    Disegnato& d = disegnato(Direz);
    d = {};
    const DatiDominio dati = DatiDominioSezione(Direz, sezione);
    if (dati.NY.empty())
        return;
    // The data are recorded before drawing, so a drawing that raises still leaves a record that an
    // export can use.
    d.dati = dati;
    sondrel::DisegnaDominio(Direz, dati, superficie(Direz), Direz == "Z" ? *ListView2 : *ListView1);
}

void PaginaFlessione::CarattereVerdetto()
{
    for (SuperficieDominio* s : {Picture6, Picture7}) {
        // Only the family and the size are replaced; the other attributes of each surface's
        // current font are kept.
        QFont f = s->Carattere();
        f.setFamily(QStringLiteral("Courier New"));
        f.setPointSize(12);
        s->Carattere(f);
    }
}

void PaginaFlessione::DisegnaVerdetto(const QString& verdetto, const std::string& Direz)
{
    // Recorded before it is drawn, so the export repeats the verdict even if the screen drawing
    // raised.
    disegnato(Direz).verdetto = verdetto;
    ScriviVerdettoFlessione(verdetto, superficie(Direz));
}

std::string PaginaFlessione::PianoMostrato() const
{
    return SSTab2->currentIndex() == 1 ? "Z" : "Y";
}

QImage PaginaFlessione::ImmagineGrafico(const std::string& Direz, int dpi) const
{
    // The array is indexed directly because disegnato() is non-const and cannot be called from
    // this const method.
    const Disegnato& d = m_disegnati[Direz == "Z" ? 1 : 0];
    if (!d.dati)
        return {};
    // The redraw goes to a copy of the surface with a throwaway list, so the on-screen plot and
    // point list are not touched. The verdict is added only if one was recorded.
    return ImmagineStampa(superficie(Direz), dpi, [&](SuperficieDominio& copia) {
        QTreeWidget lista;
        sondrel::DisegnaDominio(Direz, *d.dati, copia, lista);
        if (!d.verdetto.isEmpty())
            ScriviVerdettoFlessione(d.verdetto, copia);
    });
}

bool PaginaFlessione::EsportaGrafico()
{
    const QString titolo = QStringLiteral("Esporta grafico");
    const std::string Direz = PianoMostrato();
    QImage immagine;
    // A failure while redrawing becomes a message here instead of leaving the slot.
    try {
        immagine = ImmagineGrafico(Direz);
    } catch (const std::exception& errore) {
        MessaggioCritico(this, titolo, QStringLiteral("Grafico non disegnato: %1").arg(QString::fromUtf8(errore.what())));
        return false;
    }
    if (immagine.isNull()) {
        MessaggioSemplice(this, QStringLiteral("Nessun grafico da esportare: eseguire prima la verifica."));
        return false;
    }
    // The proposed name carries the direction, for example "dominio-Y.png".
    QString file = ScegliFile ? ScegliFile(titolo, QStringLiteral("Immagine PNG (*.png);;Documento PDF (*.pdf)"),
                                           QStringLiteral("dominio-%1.png").arg(QString::fromStdString(Direz)))
                              : QString();
    if (file.isEmpty())
        return false;
    // The extension check ignores case: "grafico.PDF" gives a PDF, and "grafico.jpg" becomes
    // "grafico.jpg.png" and is written as PNG.
    const bool pdf = file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
    if (!pdf && !file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        file += QStringLiteral(".png");

    // The whole file is encoded in memory first, so it is written in a single call only after the
    // encoding has succeeded.
    QByteArray dati;
    QBuffer buffer(&dati);
    buffer.open(QIODevice::WriteOnly);
    bool fatto = true;
    if (pdf) {
        // One page the size of the plot at its resolution, the picture filling it.
        QPdfWriter scrittore(&buffer);
        scrittore.setCreator(QStringLiteral("Sondrel"));
        scrittore.setResolution(kDpiStampa);
        // The page measures the picture's pixels divided by the resolution: a 3000×1800 image at
        // 300 dpi gives a 10×6 inch page with no margins.
        const QSizeF pollici(immagine.width() / double(kDpiStampa), immagine.height() / double(kDpiStampa));
        scrittore.setPageLayout(QPageLayout(QPageSize(pollici, QPageSize::Inch), QPageLayout::Portrait, QMarginsF()));
        QPainter pittore(&scrittore);
        // At kDpiStampa the writer's width and height match the image's pixel size, so the picture
        // fills the page without resampling.
        pittore.drawImage(QRectF(0, 0, scrittore.width(), scrittore.height()), immagine);
        fatto = pittore.end();
    } else {
        fatto = immagine.save(&buffer, "PNG");
    }
    try {
        // Both kinds of failure, encoding and writing, go through the same message.
        if (!fatto)
            throw ErroreScrittura("immagine non convertita.");
        ScriviFileSicuro(file.toStdString(), std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
    } catch (const std::exception& errore) {
        MessaggioCritico(this, titolo,
                         QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(file, QString::fromUtf8(errore.what())));
        return false;
    }
    return true;
}

bool PaginaFlessione::Vuota() const
{
    // Only the y list is checked, because the y tab is filled in both simple and biaxial bending.
    return ListView1->topLevelItemCount() == 0;
}

void PaginaFlessione::Pulisci()
{
    // The records are cleared along with the widgets, so a later export reports that there is
    // nothing to export.
    m_disegnati[0] = {};
    m_disegnati[1] = {};
    Picture6->Pulisci();
    Picture7->Pulisci();
    ListView1->clear();
    ListView2->clear();
}

} // namespace sondrel
