#pragma once
// sondrel-cli report --pdf: the report gathered as the results page's printable document and
// written as a PDF, with no display (the tool starts Qt on its offscreen platform itself).

#include <memory>
#include <string>

class QGuiApplication;

namespace sondrel
{
class ScrittoreReport;
class DocumentoReport;
} // namespace sondrel

namespace sondrel::cli
{

class StampaReport
{
public:
    StampaReport();
    ~StampaReport();
    StampaReport(const StampaReport&) = delete;
    StampaReport& operator=(const StampaReport&) = delete;

    // Where the report writers write.
    ScrittoreReport& Destinazione();
    // Writes the PDF to `file` safely (a failed write leaves an old file whole), naming the job
    // `nomeLavoro` in the page headers. Raises ErroreScrittura with the reason.
    void Salva(const std::string& file, const std::string& nomeLavoro);

private:
    std::unique_ptr<QGuiApplication> m_applicazione; // made here when none ran
    std::unique_ptr<DocumentoReport> m_documento;
};

} // namespace sondrel::cli
