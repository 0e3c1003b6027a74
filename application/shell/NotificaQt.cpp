/*
 * Carries the library's notifications over to Qt: a modal critical box over the active window,
 * which may be null, and the system beep.
 */
#include "shell/NotificaQt.hpp"

#include <QApplication>
#include <QMessageBox>

namespace sondrel {

void NotificaQt::MessaggioCritico(const std::string& titolo, const std::string& testo)
{
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(titolo),
                          QString::fromStdString(testo), QMessageBox::Ok);
}

void NotificaQt::Beep() { QApplication::beep(); }

} // namespace sondrel
