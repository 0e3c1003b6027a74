#pragma once
// sondrel-cli: the library's message boxes written as lines on a stream (standard error).

#include <iosfwd>
#include <memory>

#include "kalvora10/notifica.hpp"

namespace sondrel::cli
{

class NotificaConsole : public kalvora10::Notifica
{
public:
    explicit NotificaConsole(std::ostream& flusso) : m_flusso(flusso) {}
    // "titolo: testo", one line per line of the text.
    void MessaggioCritico(const std::string& titolo, const std::string& testo) override;
    // Silent: a batch run does not beep.
    void Beep() override {}

private:
    std::ostream& m_flusso;
};

// Installs a NotificaConsole on a stream for its lifetime, then restores the silent default.
class NotificaInstallata
{
public:
    explicit NotificaInstallata(std::ostream& flusso);
    ~NotificaInstallata();
    NotificaInstallata(const NotificaInstallata&) = delete;
    NotificaInstallata& operator=(const NotificaInstallata&) = delete;
};

} // namespace sondrel::cli
