#include "editor/Documenti.hpp"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include "editor/Segnale.hpp"
#include "editor/Indirizzi.hpp"

namespace sondrel {

namespace {

Apritore& apritoreCorrente()
{
    static Apritore apritore;
    return apritore;
}

// The program's one beep (editor/Segnale.hpp), which tests may replace.
void suona() { SegnaleAcustico(); }

// Plain message box: the program's title, no icon, an OK button.
void messaggio(const QString& testo)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitoloApplicazione), testo,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

// The busy pointer for the time of the operation, taken away before any message and on every
// way out.
class PuntatoreOccupato {
public:
    PuntatoreOccupato()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Let the pointer be drawn; user input waits, so the operation is not started twice.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~PuntatoreOccupato() { rilascia(); }
    PuntatoreOccupato(const PuntatoreOccupato&) = delete;
    PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;

    void rilascia()
    {
        if (m_attivo) {
            QApplication::restoreOverrideCursor();
            m_attivo = false;
        }
    }

private:
    bool m_attivo = true;
};

} // namespace

bool IndirizzoWeb(const QString& target)
{
    return target.startsWith(QLatin1String("http"), Qt::CaseSensitive) ||
           target.startsWith(QLatin1String("mailto"), Qt::CaseSensitive);
}

QString PercorsoFile(const QString& target)
{
    if (target.isEmpty())
        return target;
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(target);
}

QString PercorsoGuida()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(kNomeGuida));
}

int ApriConDesktop(const QString& target)
{
    QUrl url;
    const bool web = IndirizzoWeb(target);
    if (web) {
        url = QUrl(target, QUrl::StrictMode);
    } else {
        const QFileInfo file(PercorsoFile(target));
        if (target.isEmpty() || !file.isFile())
            return CodiceApertura::FileNonTrovato;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    if (!url.isValid())
        return CodiceApertura::Sconosciuto;
    if (QDesktopServices::openUrl(url))
        return CodiceApertura::Riuscita;
    // The desktop found nothing to hand the target to.
    return web ? CodiceApertura::Sconosciuto : CodiceApertura::NessunProgramma;
}

void ImpostaApritore(Apritore apritore) { apritoreCorrente() = std::move(apritore); }

void ImpostaBeep(std::function<void()> beep) { ImpostaSegnaleAcustico(std::move(beep)); }

QString MessaggioApertura(int codice, const QString& target)
{
    switch (codice) {
    case 2:
        return QStringLiteral("File non trovato.");
    case 3:
        return QStringLiteral("Percorso non trovato");
    case 5:
        return QStringLiteral("Accesso negato");
    case 8:
        return QStringLiteral("Memoria insufficiente per aprire il file");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con "
                              "estensione ") +
               target.right(4).toUpper();
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral("Errore non individuabile nell'apertura del File");
    }
}

namespace {

// The file or the address a failed opening was about, as the last line of its message.
QString nomeBersaglio(const QString& target)
{
    if (IndirizzoWeb(target))
        return QStringLiteral("\n\nIndirizzo: ") + target;
    return QStringLiteral("\n\nFile: ") + QDir::toNativeSeparators(PercorsoFile(target));
}

} // namespace

void ApriDocumento(const QString& target)
{
    PuntatoreOccupato puntatore;

    if (!IndirizzoWeb(target) && (target.isEmpty() || !QFileInfo(PercorsoFile(target)).isFile())) {
        suona();
        puntatore.rilascia();
        messaggio(QStringLiteral("Il file specificato:\n") + target +
                  QStringLiteral("\nNon esiste nell'Archivio Server."));
        return;
    }

    int codice = CodiceApertura::Sconosciuto;
    bool errore = false;
    try {
        const Apritore& apritore = apritoreCorrente();
        codice = apritore ? apritore(target) : ApriConDesktop(target);
    } catch (...) {
        errore = true;
        codice = CodiceApertura::Sconosciuto;
    }
    puntatore.rilascia();

    // Each message names what could not be opened, so that the user can open it another way.
    if (errore)
        messaggio(QStringLiteral("Impossibile aprire il file associato.\nNessun Programma installato "
                                 "in Windows è in grado di aprire il file suddetto.") +
                  nomeBersaglio(target));
    if (codice <= 32)
        messaggio(MessaggioApertura(codice, target) + nomeBersaglio(target));
}

} // namespace sondrel
