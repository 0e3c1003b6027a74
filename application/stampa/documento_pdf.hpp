#pragma once
// Sondrel: the report and the tables as a printable document: the styled pieces of the report
// writers gathered in a rich-text document, and that document laid out on A4 pages as a PDF, with
// a header (the program's name, the job's file name, the date) and the page numbers. The results
// page and `sondrel-cli report --pdf` write the same PDF through these pieces.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTextCharFormat>
#include <memory>

#include "reports/scrittore.hpp"

class QPagedPaintDevice;
class QPageLayout;
class QTextDocument;

namespace sondrel
{

// The character format of a style of the report writers.
QTextCharFormat FormatoStile(const Stile& stile);

// A report destination over a rich-text document of its own.
class DocumentoReport : public ScrittoreReport
{
public:
    DocumentoReport();
    ~DocumentoReport() override;
    DocumentoReport(const DocumentoReport&) = delete;
    DocumentoReport& operator=(const DocumentoReport&) = delete;

    void Scrivi(const std::string& testo, const Stile& stile) override;
    void MargineDestro(int twips) override;
    void Svuota() override;

    const QTextDocument& Documento() const noexcept { return *m_documento; }
    // True when a wide table's margin was set: its pages go landscape.
    bool Largo() const noexcept;

private:
    std::unique_ptr<QTextDocument> m_documento;
    int m_margine = 0;
};

// What the header of every page says.
struct IntestazionePdf {
    QString lavoro; // the job's file name (without folders)
    QDate data;     // the day of the print
};

// The page of the printed report: A4, portrait or landscape (the wide tables), 15 mm margins at
// the sides and 12 mm at the top and the foot.
QPageLayout LayoutPagina(bool orizzontale);

// The document painted page by page on a device whose page layout is set (a PDF writer, a
// printer): the header line at the top of each page, "Pagina N di M" at its foot.
void ImpaginaDocumento(const QTextDocument& documento, const IntestazionePdf& intestazione,
                       QPagedPaintDevice& dispositivo);

// The document on A4 pages, portrait or landscape, each page with the header line and "Pagina N
// di M" at its foot. Needs a QGuiApplication (the offscreen platform will do).
QByteArray DocumentoPdf(const QTextDocument& documento, bool orizzontale, const IntestazionePdf& intestazione);

} // namespace sondrel
