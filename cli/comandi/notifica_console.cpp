#include "comandi/notifica_console.hpp"

#include <ostream>
#include <string>

namespace sondrel::cli
{

void NotificaConsole::MessaggioCritico(const std::string& titolo, const std::string& testo)
{
    std::string riga;
    for (char c : testo) {
        if (c == '\r')
            continue;
        riga += (c == '\n') ? ' ' : c;
    }
    m_flusso << titolo << ": " << riga << '\n';
    m_flusso.flush();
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
