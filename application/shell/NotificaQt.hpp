#pragma once
// The library's message box and beep shown with Qt: the design members' failure texts appear in a
// critical message box over the program's window.

#include "kalvora10/notifica.hpp"

namespace sondrel {

class NotificaQt final : public kalvora10::Notifica {
public:
    // Critical-error icon, OK button, the given title; the text is UTF-8.
    void MessaggioCritico(const std::string& titolo, const std::string& testo) override;
    // The system beep.
    void Beep() override;
};

} // namespace sondrel
