/*
 * Takes the documentation screenshots. PreparaFotografie reads the target folder and the requested
 * shot names from the environment, then queues scatta on the window's event loop. scatta waits for
 * the main window to be exposed and runs the requested shots in the fixed order of the fotografie
 * list. It then reports any unknown names, closes the window and exits the application with status
 * 0 or 1. Each shot drives the main window through its own controls and saves a PNG, pausing in
 * nested event loops so the windows can repaint in between.
 */
#include "fotografie/Fotografie.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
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
    // A local event loop runs until the single-shot timer quits it, so the caller is suspended
    // while timers, repaints and layout still run.
    QEventLoop ciclo;
    QTimer::singleShot(millisecondi, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

bool salva(QWidget* finestra, const QDir& cartella, const QString& nome)
{
    // The 300 ms pause lets pending repaints land before grab() renders the widget.
    attendi(300);
    const QString file = cartella.filePath(nome + QStringLiteral(".png"));
    // grab() renders only the widget and its children, so a separate top-level window such as a
    // message box is not in the picture.
    const bool fatto = finestra->grab().save(file);
    std::fprintf(stderr, "%s %s\n", fatto ? "scritto" : "ERRORE scrivendo", qPrintable(file));
    return fatto;
}

// ---- The shots: one function each -----------------------------------------------------------

// The main window with both editors open on their example sections: the rectangular editor below
// the painted title, the T editor in the bottom-right corner.
bool fotoPrincipale(frmMain& finestra, const QDir& cartella)
{
    // A click toggles the box, so it is clicked only when unchecked; a box already checked stays
    // checked.
    for (int i : {1, 2}) {
        if (!finestra.Check1[i]->isChecked())
            finestra.Check1[i]->click();
        attendi(200);
    }
    // In creation order, the first window goes 12 px from the left at height TwipsY(2900), raised
    // when the viewport is too short but never above 0; for example, a 600 px viewport and a 400
    // px window give min(TwipsY(2900), 188). The second goes to the bottom-right corner.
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

// The rectangular editor refusing a field: a beam 300 × 500 with stirrups at spacing 0,
// "Registra Dati e Verifica" pressed, the check's message over the editor. The picture is taken
// from the screen, so that the message box and the editor under it are in it together.
bool fotoCampoRifiutato(frmMain& finestra, const QDir& cartella)
{
    if (!finestra.Check1[1]->isChecked())
        finestra.Check1[1]->click();
    attendi(300);
    // The active subwindow is taken as the editor whose box was just ticked; without one the shot
    // fails.
    QMdiSubWindow* cornice = finestra.MDIArea->activeSubWindow();
    QWidget* editor = cornice ? cornice->widget() : nullptr;
    if (editor == nullptr)
        return false;
    cornice->move(12, 12);
    // Fields are found by object name; a missing field is skipped silently.
    const auto scrivi = [&](const char* nome, const char* testo) {
        if (auto* campo = editor->findChild<QLineEdit*>(QString::fromLatin1(nome)))
            campo->setText(QString::fromUtf8(testo));
    };
    scrivi("Text1(1)", "300");
    scrivi("Text1(2)", "500");
    scrivi("Text1(10)", "3f16");
    scrivi("Text1(14)", "90");
    scrivi("Text1(15)", "80");
    scrivi("Text9(3)", "0");
    auto* registra = editor->findChild<QPushButton*>(QStringLiteral("Command8"));
    if (registra == nullptr)
        return false;
    // The page where the spacing was typed.
    if (auto* pagine = editor->findChild<QTabWidget*>(QStringLiteral("SSTab1")))
        pagine->setCurrentIndex(3);
    attendi(200);

    bool fatto = false;
    // The timer is armed before click(), because click() may not return while a modal box is open.
    // The timer then fires inside the box's own event loop, captures the box and accepts it, which
    // lets click() return.
    QTimer::singleShot(600, &finestra, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // The region unites the editor's frame, mapped from viewport to global coordinates, with
        // the box's frame and a 4 px margin, and it is grabbed from the whole screen.
        const QRect area = cornice->frameGeometry()
                               .translated(finestra.MDIArea->viewport()->mapToGlobal(QPoint()))
                               .united(box->frameGeometry())
                               .adjusted(-4, -4, 4, 4);
        const QPixmap schermo = box->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const QString file = cartella.filePath(QStringLiteral("campo-rifiutato.png"));
        fatto = schermo.save(file);
        std::fprintf(stderr, "%s %s\n", fatto ? "scritto" : "ERRORE scrivendo", qPrintable(file));
        box->accept();
    });
    registra->click();
    // fatto stays false when no modal box was active as the timer fired, and the shot then counts
    // as failed.
    return fatto;
}

// The main window as it starts, before any section exists.
bool fotoAvvio(frmMain& finestra, const QDir& cartella)
{
    return salva(&finestra, cartella, QStringLiteral("avvio"));
}

using Fotografia = std::pair<const char*, bool (*)(frmMain&, const QDir&)>;

// The order of this list is the order in which the shots run and in which NomiFotografie lists
// them.
const std::vector<Fotografia>& fotografie()
{
    static const std::vector<Fotografia> elenco{
        {"avvio", &fotoAvvio},
        {"principale", &fotoPrincipale},
        {"campo-rifiutato", &fotoCampoRifiutato},
    };
    return elenco;
}

void scatta(QPointer<frmMain> finestra, const QString& cartella, QStringList richieste)
{
    int esito = 0;
    QDir dir(cartella);
    // A folder that cannot be created sets esito to 1, which stops the loop before any shot.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "Sondrel: cartella %s non creata\n", qPrintable(cartella));
        esito = 1;
    }
    // Wait for the window to be on screen.
    QElapsedTimer orologio;
    orologio.start();
    // Polls every 50 ms until the window is exposed, the window is gone, or 5 s have passed; after
    // that it goes on regardless.
    while (finestra && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()) &&
           orologio.elapsed() < 5000)
        attendi(50);
    attendi(300);

    const bool tutte = richieste.isEmpty();
    for (const auto& [nome, foto] : fotografie()) {
        // The QPointer becomes null if the window is destroyed during a shot; the loop then stops,
        // as it does after any failure.
        if (esito != 0 || !finestra)
            break;
        if (!tutte && !richieste.contains(QString::fromLatin1(nome)))
            continue;
        // Matched names are removed, so only unknown ones are left for the report below. For
        // example, "avvio,xyz" takes avvio, then reports xyz and exits with 1.
        richieste.removeAll(QString::fromLatin1(nome));
        if (!foto(*finestra, dir))
            esito = 1;
    }
    for (const QString& ignota : richieste) {
        std::fprintf(stderr, "Sondrel: fotografia sconosciuta: %s\n", qPrintable(ignota));
        esito = 1;
    }
    // Closing the last window then does not end the application by itself; the status comes from
    // exit(esito).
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
    // With an empty folder variable or a null window nothing is scheduled, and the program runs
    // normally.
    const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
    if (cartella.isEmpty() || !finestra)
        return;
    QStringList richieste;
    // Names are split at commas and trimmed, and empty entries are dropped, so an unset or blank
    // list means every shot.
    for (const QString& nome : qEnvironmentVariable("SONDREL_SCREENSHOT").split(QLatin1Char(',')))
        if (!nome.trimmed().isEmpty())
            richieste << nome.trimmed();
    QPointer<frmMain> riferimento(finestra);
    // A zero timeout runs scatta once the event loop is running. The timer does not fire if
    // finestra is deleted first, and the QPointer lets scatta notice a window destroyed later.
    QTimer::singleShot(0, finestra, [riferimento, cartella, richieste] {
        scatta(riferimento, cartella, richieste);
    });
}

} // namespace sondrel
