#pragma once
// Kalvora10: how the library's design members show a message and sound the beep.
//
// The library links against no window system. The program installs a notification that shows a
// message box and beeps; the batch tool installs one that writes to standard error. The default
// does nothing visible.

#include <memory>
#include <string>

namespace kalvora10 {

class Notifica {
public:
    virtual ~Notifica();
    // A message box with the critical-error icon, an OK button and the given title.
    virtual void MessaggioCritico(const std::string& titolo, const std::string& testo) = 0;
    // The system beep.
    virtual void Beep() = 0;
};

// Installs the process-wide notification; nullptr restores the silent default.
void ImpostaNotifica(std::shared_ptr<Notifica> notifica);
// The notification in force.
Notifica& NotificaCorrente();

} // namespace kalvora10
