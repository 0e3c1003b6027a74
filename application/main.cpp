// Sondrel: the program's entry point.

#include <QApplication>
#include <cstdio>
#include <memory>

#include "fotografie/Fotografie.hpp"
#include "kalvora10/notifica.hpp"
#include "shell/Display.hpp"
#include "shell/ModSondrel.hpp"
#include "shell/NotificaQt.hpp"

int main(int argc, char* argv[])
{
    // Checked before the QApplication is built; without a display the program prints the message
    // and exits with 1.
    if (!sondrel::DisplayDisponibile()) {
        std::fprintf(stderr, "%s\n", sondrel::kMessaggioNessunDisplay);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sondrel"));
    // Hands the library a Qt notifier for its messages.
    kalvora10::ImpostaNotifica(std::make_shared<sondrel::NotificaQt>());
    sondrel::ModSondrel::CaricaTraduzioniQt();

    // `Sondrel FILE` opens the job file FILE.
    sondrel::frmMain* finestra = sondrel::ModSondrel::Avvio(QApplication::arguments().mid(1));
    sondrel::PreparaFotografie(finestra);

    const int esito = QApplication::exec();
    // Removes the notifier after the event loop ends, before the QApplication is destroyed at the
    // end of main.
    kalvora10::ImpostaNotifica(nullptr);
    return esito;
}
