/*
 * Keeps one process-wide notifier that starts silent, ignoring messages and beeps; ImpostaNotifica
 * replaces it, and a null argument restores the silent one.
 */
#include "kalvora10/notifica.hpp"

namespace kalvora10 {

Notifica::~Notifica() = default;

namespace {

class NotificaSilenziosa final : public Notifica {
public:
    void MessaggioCritico(const std::string&, const std::string&) override {}
    void Beep() override {}
};

std::shared_ptr<Notifica>& notificaInstallata()
{
    // Built on first use, and never set to null afterwards, so NotificaCorrente always has an
    // object to return.
    static std::shared_ptr<Notifica> n = std::make_shared<NotificaSilenziosa>();
    return n;
}

} // namespace

void ImpostaNotifica(std::shared_ptr<Notifica> notifica)
{
    notificaInstallata() = notifica ? std::move(notifica) : std::make_shared<NotificaSilenziosa>();
}

Notifica& NotificaCorrente() { return *notificaInstallata(); }

} // namespace kalvora10
