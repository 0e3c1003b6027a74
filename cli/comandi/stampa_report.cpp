#include "comandi/stampa_report.hpp"

#include <QDate>
#include <QGuiApplication>
#include <cstdio>
#include <string_view>

#include "job/scrittura_sicura.hpp"
#include "stampa/documento_pdf.hpp"

namespace sondrel::cli
{

namespace
{

// Qt's own notices (a missing runtime folder, a font substitute) are not the tool's messages.
void SoloErroriGravi(QtMsgType tipo, const QMessageLogContext&, const QString& testo)
{
    if (tipo == QtFatalMsg)
        std::fprintf(stderr, "sondrel-cli: %s\n", qPrintable(testo));
}

int argc = 1;
char nome[] = "sondrel-cli";
char* argv[] = {nome, nullptr};

} // namespace

StampaReport::StampaReport()
{
    // The Qt application that the printable document needs (fonts, the PDF writer), on the
    // offscreen platform unless the caller chose another; none is made when one runs already.
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(SoloErroriGravi);
        m_applicazione = std::make_unique<QGuiApplication>(argc, argv);
    }
    m_documento = std::make_unique<DocumentoReport>();
}

StampaReport::~StampaReport()
{
    m_documento.reset(); // before the application it needs
    m_applicazione.reset();
}

ScrittoreReport& StampaReport::Destinazione() { return *m_documento; }

void StampaReport::Salva(const std::string& file, const std::string& nomeLavoro)
{
    const QByteArray pdf = DocumentoPdf(m_documento->Documento(), m_documento->Largo(),
                                        {QString::fromStdString(nomeLavoro), QDate::currentDate()});
    ScriviFileSicuro(file, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
}

} // namespace sondrel::cli
