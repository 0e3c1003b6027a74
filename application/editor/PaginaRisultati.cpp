/*
 * Builds the results page: two radio buttons choosing the extended report or the table, two hidden
 * toggle buttons for the table's scope, a read-only text area wrapped by an AreaReport, and three
 * command buttons. Printing and both exports first go through contenutoPresente, so an empty area
 * only shows a message. The exports share esporta, which proposes a name from NomeLavoro, asks
 * ScegliFile, fixes the extension and writes the bytes a per-format producer returns. ScegliFile
 * and ConfermaStampa get the real dialogs here and are public members, so they can be replaced.
 */
#include "editor/PaginaRisultati.hpp"

#include <QBuffer>
#include <QButtonGroup>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <string_view>

#include "editor/AreaReport.hpp"
#include "editor/ElementiPagina.hpp"
#include "editor/Messaggi.hpp"
#include "graphics/twips.hpp"
#include "job/scrittura_sicura.hpp"
#include "stampa/documento_pdf.hpp"

namespace sondrel {

PaginaRisultati::PaginaRisultati(QWidget* parent) : QWidget(parent)
{
    Option3 = new QRadioButton(QStringLiteral("Relazione Estesa"), this);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option4 = new QRadioButton(QStringLiteral("Tabella"), this);
    Option4->setObjectName(QStringLiteral("Option4"));
    m_relazione = new QButtonGroup(this);
    m_relazione->addButton(Option3);
    m_relazione->addButton(Option4);
    // Checked before the toggled handlers are connected below, so building the page emits no
    // tabellaScelta.
    Option4->setChecked(true);

    // Scope toggles start hidden until MostraAmbito shows them; their minimum width is given in
    // twips and converted for this widget.
    auto interruttore = [&](const QString& nome, const QString& testo, bool premuto) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        b->setCheckable(true);
        b->setChecked(premuto);
        // Keeps the button from becoming the default on focus, so Enter in the page does not press
        // it.
        b->setAutoDefault(false);
        b->setMinimumWidth(TwipsX(1500, this));
        b->setVisible(false);
        return b;
    };
    Check1 = interruttore(QStringLiteral("Check1"), QStringLiteral("Sezione Corrente"), true);
    Check2 = interruttore(QStringLiteral("Check2"), QStringLiteral("Tutte le Sezioni"), false);

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setFont(FontCourier(8));
    // The report is the program's own writing: it can be selected and copied, not typed into.
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto comando = [&](const char* nome, const QString& testo) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        return b;
    };
    cmdStampa = comando("cmdStampa", QStringLiteral("Stampa…"));
    cmdEsportaPdf = comando("cmdEsportaPdf", QStringLiteral("Esporta PDF…"));
    cmdEsportaOdt = comando("cmdEsportaOdt", QStringLiteral("Esporta ODT…"));

    auto* scelta = new QHBoxLayout;
    scelta->setSpacing(10);
    scelta->addWidget(Option3);
    scelta->addWidget(Option4);
    scelta->addSpacing(20);
    scelta->addWidget(Check1);
    scelta->addWidget(Check2);
    scelta->addStretch(1);
    scelta->addWidget(cmdStampa);
    scelta->addWidget(cmdEsportaPdf);
    scelta->addWidget(cmdEsportaOdt);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);
    v->addLayout(scelta);
    v->addWidget(RichTextBox1, 1);

    // The AreaReport works on RichTextBox1; it is owned here and destroyed with the page.
    m_area = std::make_unique<AreaReport>(RichTextBox1);

    // The selections run their handlers also when the program makes them.
    connect(Option3, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            emit relazioneScelta();
    });
    connect(Option4, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto)
            emit tabellaScelta();
    });
    // Check1 and Check2 are in no button group, so pressing one does not release the other; each
    // forwards its own new state.
    connect(Check1, &QPushButton::toggled, this, &PaginaRisultati::correntePremuto);
    connect(Check2, &QPushButton::toggled, this, &PaginaRisultati::tuttePremuto);

    connect(cmdStampa, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(cmdEsportaPdf, &QPushButton::clicked, this, [this] { EsportaPdf(); });
    connect(cmdEsportaOdt, &QPushButton::clicked, this, [this] { EsportaOdt(); });
    // Default file choice: the save dialog opened on the proposed name, returning an empty string
    // on cancel.
    ScegliFile = [this](const QString& titolo, const QString& filtro, const QString& proposta) {
        return QFileDialog::getSaveFileName(this, titolo, proposta, filtro);
    };
    ConfermaStampa = [this](QPrinter& stampante) {
        QPrintDialog dialogo(&stampante, this);
        dialogo.setWindowTitle(QStringLiteral("Stampa"));
        return dialogo.exec() == QDialog::Accepted;
    };
}

const QTextDocument& PaginaRisultati::Documento() const { return *RichTextBox1->document(); }

bool PaginaRisultati::Largo() const { return m_area->Largo(); }

bool PaginaRisultati::contenutoPresente()
{
    if (!Documento().isEmpty())
        return true;
    MessaggioSemplice(this, QStringLiteral("Nessun risultato da stampare: eseguire prima la verifica."));
    return false;
}

namespace {

// The header of the pages: the job's file name and today.
IntestazionePdf intestazione(const std::function<QString()>& nomeLavoro)
{
    // With NomeLavoro unset the header carries an empty job name.
    return {nomeLavoro ? nomeLavoro() : QString(), QDate::currentDate()};
}

} // namespace

bool PaginaRisultati::Stampa()
{
    if (!contenutoPresente())
        return false;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageLayout(LayoutPagina(Largo()));
    stampante.setDocName(QStringLiteral("Sondrel"));
    // Without a ConfermaStampa, or when the dialog is cancelled, nothing is printed and the result
    // is false.
    if (!ConfermaStampa || !ConfermaStampa(stampante))
        return false;
    ImpaginaDocumento(Documento(), intestazione(NomeLavoro), stampante);
    return true;
}

bool PaginaRisultati::EsportaPdf()
{
    return esporta(QStringLiteral("Esporta PDF"), QStringLiteral("Documenti PDF (*.pdf)"), QStringLiteral(".pdf"),
                   [this] { return DocumentoPdf(Documento(), Largo(), intestazione(NomeLavoro)); });
}

bool PaginaRisultati::EsportaOdt()
{
    return esporta(QStringLiteral("Esporta ODT"), QStringLiteral("Documenti ODT (*.odt)"), QStringLiteral(".odt"),
                   [this] {
                       QByteArray odt;
                       QBuffer buffer(&odt);
                       buffer.open(QIODevice::WriteOnly);
                       // Writes the document as ODF into the in-memory buffer; a failed conversion
                       // throws, and esporta reports it like a failed file write.
                       QTextDocumentWriter scrittore(&buffer, "odf");
                       if (!scrittore.write(&Documento()))
                           throw ErroreScrittura("documento non convertito nel formato ODT.");
                       return odt;
                   });
}

bool PaginaRisultati::esporta(const QString& titolo, const QString& filtro, const QString& estensione,
                              const std::function<QByteArray()>& dati)
{
    if (!contenutoPresente())
        return false;
    QString proposta = NomeLavoro ? NomeLavoro() : QString();
    // The job's suffix is dropped before the export extension is added: "ponte.sondrel.json"
    // becomes "ponte", proposed as "ponte.pdf"; a job never saved proposes "relazione.pdf".
    if (proposta.endsWith(QStringLiteral(".sondrel.json")))
        proposta.chop(13);
    if (proposta.isEmpty())
        proposta = QStringLiteral("relazione");
    QString file = ScegliFile ? ScegliFile(titolo, filtro, proposta + estensione) : QString();
    if (file.isEmpty())
        return false;
    // Matched case-insensitively: "Rel.PDF" stays as typed, "rel" becomes "rel.pdf".
    if (!file.endsWith(estensione, Qt::CaseInsensitive))
        file += estensione;
    // The content is produced inside the try, so a conversion error and a write error both end in
    // the same message naming the file, and false.
    try {
        const QByteArray contenuto = dati();
        ScriviFileSicuro(file.toStdString(),
                         std::string_view(contenuto.constData(), static_cast<std::size_t>(contenuto.size())));
    } catch (const std::exception& errore) {
        MessaggioCritico(this, titolo,
                         QStringLiteral("Impossibile scrivere il file \"%1\": %2").arg(file, QString::fromUtf8(errore.what())));
        return false;
    }
    return true;
}

// Defined here, where AreaReport is a complete type, as the unique_ptr member's deletion requires.
PaginaRisultati::~PaginaRisultati() = default;

void PaginaRisultati::Pulisci()
{
    RichTextBox1->clear();
}

void PaginaRisultati::FuocoArea()
{
    RichTextBox1->setFocus(Qt::OtherFocusReason);
}

bool PaginaRisultati::Relazione() const
{
    // Option3 and Option4 share a button group, so Relazione and Tabella are never both true.
    return Option3->isChecked();
}

bool PaginaRisultati::Tabella() const
{
    return Option4->isChecked();
}

bool PaginaRisultati::AmbitoCorrente() const
{
    return Check1->isChecked();
}

void PaginaRisultati::MostraAmbito(bool visibile)
{
    Check1->setVisible(visibile);
    Check2->setVisible(visibile);
}

void PaginaRisultati::PremiCorrente(bool premuto)
{
    // toggled, and so correntePremuto, is emitted only when the state actually changes; pressing
    // an already pressed button runs no handling.
    Check1->setChecked(premuto);
}

void PaginaRisultati::PremiTutte(bool premuto)
{
    // Same rule for Check2: tuttePremuto follows only a real change of state.
    Check2->setChecked(premuto);
}

} // namespace sondrel
