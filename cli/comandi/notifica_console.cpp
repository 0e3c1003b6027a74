/*
 * Routes the library's critical messages to a stream. NotificaInstallata installs one
 * NotificaConsole for the whole program. NotificheDelThread redirects the calling thread's
 * messages to a stream of its own, saving the previous redirect and restoring it, so these guards
 * nest.
 */
#include "comandi/notifica_console.hpp"

#include <ostream>
#include <string>

namespace sondrel::cli
{

namespace
{
// Kept per thread so that workers redirecting their messages do not disturb each other; null means
// the notifier's own stream is used.
thread_local std::ostream* t_flusso = nullptr;
}

NotificheDelThread::NotificheDelThread(std::ostream& flusso) : m_prima(t_flusso)
{
    t_flusso = &flusso;
}

NotificheDelThread::~NotificheDelThread()
{
    t_flusso = m_prima;
}

void NotificaConsole::MessaggioCritico(const std::string& titolo, const std::string& testo)
{
    std::string riga;
    for (char c : testo) {
        if (c == '\r')
            continue;
        riga += (c == '\n') ? ' ' : c;
    }
    std::ostream& flusso = t_flusso ? *t_flusso : m_flusso;
    flusso << titolo << ": " << riga << '\n';
    flusso.flush();
}

NotificaInstallata::NotificaInstallata(std::ostream& flusso)
{
    kalvora10::ImpostaNotifica(std::make_shared<NotificaConsole>(flusso));
}

NotificaInstallata::~NotificaInstallata()
{
    kalvora10::ImpostaNotifica(nullptr);
}

} // namespace sondrel::cli
