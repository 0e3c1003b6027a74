/*
 * Turns the report writers' styled text into a rich-text document and lays that document out as
 * PDF pages. DocumentoReport adds each non-empty piece at the document's end, in the format
 * FormatoStile builds, and keeps the widest right margin asked for so that Largo can choose
 * landscape; Svuota resets both. DocumentoPdf opens a PDF writer at 300 dpi on an in-memory buffer
 * with LayoutPagina's page. ImpaginaDocumento then paints a copy of the document one page-high
 * slice at a time, between a header line and a page number.
 */
#include "stampa/documento_pdf.hpp"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

#include "reports/tabelle.hpp"

namespace sondrel
{

QTextCharFormat FormatoStile(const Stile& stile)
{
    // Every style sets the family, the size, the weight and italic off, so a piece keeps none of
    // the format of the text before it; the colour follows the switch.
    QTextCharFormat f;
    f.setFontFamilies({QString::fromStdString(stile.faccia)});
    f.setFontPointSize(stile.punti);
    f.setFontWeight(stile.grassetto ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    switch (stile.colore) {
    case Colore::Nero:
        f.setForeground(QColor(0, 0, 0));
        break;
    case Colore::Blu:
        f.setForeground(QColor(0, 0, 255));
        break;
    case Colore::Predefinito:
        f.clearForeground(); // the destination's own text colour
        break;
    }
    return f;
}

DocumentoReport::DocumentoReport() : m_documento(std::make_unique<QTextDocument>()) {}

DocumentoReport::~DocumentoReport() = default;

void DocumentoReport::Scrivi(const std::string& testo, const Stile& stile)
{
    // An empty piece returns at once, so no empty fragment enters the document.
    if (testo.empty())
        return;
    // A fresh cursor moved to End on each call makes the pieces follow one another in call order.
    QTextCursor cursore(m_documento.get());
    cursore.movePosition(QTextCursor::End);
    cursore.insertText(QString::fromStdString(testo), FormatoStile(stile));
}

void DocumentoReport::MargineDestro(int twips)
{
    // Only the widest margin since the last Svuota is kept: calls with 2000 and then 1000 twips
    // leave 2000 for Largo to compare.
    if (twips > m_margine)
        m_margine = twips;
}

void DocumentoReport::Svuota()
{
    // Text and margin are cleared together, so the next report starts in portrait unless it asks
    // for a wide margin again.
    m_documento->clear();
    m_margine = 0;
}

bool DocumentoReport::Largo() const noexcept { return m_margine >= kMargineTabellaLarga; }

QPageLayout LayoutPagina(bool orizzontale)
{
    // The margins run left, top, right, bottom: 15, 12, 15 and 12 millimetres.
    return QPageLayout(QPageSize(QPageSize::A4), orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
}

void ImpaginaDocumento(const QTextDocument& sorgente, const IntestazionePdf& intestazione,
                       QPagedPaintDevice& dispositivo)
{
    QPainter pittore(&dispositivo);
    // The area is the device's paintable size, in device units, inside the page margins.
    const QRectF area(QPointF(0, 0), QSizeF(dispositivo.width(), dispositivo.height()));

    QFont fontTesta(QStringLiteral("Arial"));
    fontTesta.setPointSizeF(8);
    // The metrics are taken on the device, so the line height is in the same units as the area.
    const QFontMetricsF metrica(fontTesta, &dispositivo);
    const double riga = metrica.height();
    const double testa = 2 * riga; // the header line and a blank
    const double piede = 2 * riga; // a blank and the page number

    // The document laid out for the page's paintable band, measured on the device.
    std::unique_ptr<QTextDocument> documento(sorgente.clone());
    // The const source is never laid out; the clone is measured on the device, so its page breaks
    // match what is painted.
    documento->documentLayout()->setPaintDevice(&dispositivo);
    // Each slice is the area less the header and foot bands: with an area 3000 high and a line of
    // 40, the slices are 3000 − 80 − 80 = 2840 high.
    documento->setPageSize(QSizeF(area.width(), area.height() - testa - piede));
    const double altezzaPagina = documento->pageSize().height();
    // Even an empty document gets one page, with its header and "Pagina 1 di 1".
    const int pagine = std::max(1, documento->pageCount());

    const QString data = QLocale(QLocale::Italian, QLocale::Italy).toString(intestazione.data, QStringLiteral("dd/MM/yyyy"));
    const QString lineaTesta = QStringLiteral("Sondrel") +
                               (intestazione.lavoro.isEmpty() ? QString() : QStringLiteral(" – ") + intestazione.lavoro) +
                               QStringLiteral(" – ") + data;
    for (int p = 0; p < pagine; ++p) {
        // The device already holds the first page, so a new page is asked for only before the
        // second and later ones.
        if (p > 0)
            dispositivo.newPage();
        pittore.setFont(fontTesta);
        pittore.setPen(Qt::black);
        pittore.drawText(QRectF(0, 0, area.width(), riga), Qt::AlignLeft | Qt::AlignVCenter, lineaTesta);
        pittore.drawText(QRectF(0, area.height() - riga, area.width(), riga), Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(pagine));

        pittore.save();
        // Slice p starts at p·altezzaPagina in document coordinates; shifting up by that amount
        // and down by the header puts its top right under the header line.
        pittore.translate(0, testa - p * altezzaPagina);
        const QRectF taglio(0, p * altezzaPagina, area.width(), altezzaPagina);
        // The clip limits the painting to this slice, so the next slice's text does not run into
        // the page's foot.
        documento->drawContents(&pittore, taglio);
        // Restoring the state leaves the next page's header and foot untranslated.
        pittore.restore();
    }
}

QByteArray DocumentoPdf(const QTextDocument& sorgente, bool orizzontale, const IntestazionePdf& intestazione)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter scrittore(&buffer);
        scrittore.setCreator(QStringLiteral("Sondrel"));
        scrittore.setTitle(intestazione.lavoro);
        // At 300 dpi the device units, and so the line heights above, are three hundredths of an
        // inch each.
        scrittore.setResolution(300);
        scrittore.setPageLayout(LayoutPagina(orizzontale));
        ImpaginaDocumento(sorgente, intestazione, scrittore);
    }
    // The writer sits in its own block, so it and the painter have finished writing into the
    // buffer before the bytes are returned.
    return pdf;
}

} // namespace sondrel
