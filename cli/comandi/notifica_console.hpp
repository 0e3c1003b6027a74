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

// While it lives, the messages raised on the calling thread go to `flusso` instead of the stream
// of the installed NotificaConsole: a worker keeps its section's messages with its other output.
class NotificheDelThread
{
public:
    explicit NotificheDelThread(std::ostream& flusso);
    ~NotificheDelThread();
    NotificheDelThread(const NotificheDelThread&) = delete;
    NotificheDelThread& operator=(const NotificheDelThread&) = delete;

private:
    std::ostream* m_prima;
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
