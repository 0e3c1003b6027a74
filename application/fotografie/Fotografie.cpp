#include "fotografie/Fotografie.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "graphics/twips.hpp"
#include "shell/frmMain.hpp"

namespace sondrel {

namespace {

// Lets the windows settle for a while.
void attendi(int millisecondi)
{
    QEventLoop ciclo;
    QTimer::singleShot(millisecondi, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

bool salva(QWidget* finestra, const QDir& cartella, const QString& nome)
{
    attendi(300);
    const QString file = cartella.filePath(nome + QStringLiteral(".png"));
    const bool fatto = finestra->grab().save(file);
    std::fprintf(stderr, "%s %s\n", fatto ? "scritto" : "ERRORE scrivendo", qPrintable(file));
    return fatto;
}

// ---- The shots: one function each -----------------------------------------------------------

// The main window with both editors open on their example sections: the rectangular editor below
// the painted title, the T editor in the bottom-right corner.
bool fotoPrincipale(frmMain& finestra, const QDir& cartella)
{
    for (int i : {1, 2}) {
        if (!finestra.Check1[i]->isChecked())
            finestra.Check1[i]->click();
        attendi(200);
    }
    const auto finestre = finestra.MDIArea->subWindowList(QMdiArea::CreationOrder);
    if (finestre.size() >= 2) {
        const QSize area = finestra.MDIArea->viewport()->size();
        const int margine = 12;
        finestre[0]->move(margine, std::max(0, std::min(TwipsY(2900, &finestra),
                                                        area.height() - finestre[0]->height() - margine)));
        finestre[1]->move(std::max(0, area.width() - finestre[1]->width() - margine),
                          std::max(0, area.height() - finestre[1]->height() - margine));
    }
    return salva(&finestra, cartella, QStringLiteral("principale"));
}

// The main window as it starts, before any section exists.
bool fotoAvvio(frmMain& finestra, const QDir& cartella)
{
    return salva(&finestra, cartella, QStringLiteral("avvio"));
}

using Fotografia = std::pair<const char*, bool (*)(frmMain&, const QDir&)>;

const std::vector<Fotografia>& fotografie()
{
    static const std::vector<Fotografia> elenco{
        {"avvio", &fotoAvvio},
        {"principale", &fotoPrincipale},
    };
    return elenco;
}

void scatta(QPointer<frmMain> finestra, const QString& cartella, QStringList richieste)
{
    int esito = 0;
    QDir dir(cartella);
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Sondrel: cartella %s non creata\n", qPrintable(cartella));
        esito = 1;
    }
    // Wait for the window to be on screen.
    QElapsedTimer orologio;
    orologio.start();
    while (finestra && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()) &&
           orologio.elapsed() < 5000)
        attendi(50);
    attendi(300);

    const bool tutte = richieste.isEmpty();
    for (const auto& [nome, foto] : fotografie()) {
        if (esito != 0 || !finestra)
            break;
        if (!tutte && !richieste.contains(QString::fromLatin1(nome)))
            continue;
        richieste.removeAll(QString::fromLatin1(nome));
        if (!foto(*finestra, dir))
            esito = 1;
    }
    for (const QString& ignota : richieste) {
        std::fprintf(stderr, "Sondrel: fotografia sconosciuta: %s\n", qPrintable(ignota));
        esito = 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    if (finestra) {
        // The pictures' job is thrown away: no question about saving it at the exit.
        finestra->Lavoro().SegnaSalvato();
        finestra->close();
    }
    QCoreApplication::exit(esito);
}

} // namespace

QStringList NomiFotografie()
{
    QStringList nomi;
    for (const auto& foto : fotografie())
        nomi << QString::fromLatin1(foto.first);
    return nomi;
}

void PreparaFotografie(frmMain* finestra)
{
    const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
    if (cartella.isEmpty() || !finestra)
        return;
    QStringList richieste;
    for (const QString& nome : qEnvironmentVariable("SONDREL_SCREENSHOT").split(QLatin1Char(',')))
        if (!nome.trimmed().isEmpty())
            richieste << nome.trimmed();
    QPointer<frmMain> riferimento(finestra);
    QTimer::singleShot(0, finestra, [riferimento, cartella, richieste] {
        scatta(riferimento, cartella, richieste);
    });
}

} // namespace sondrel
