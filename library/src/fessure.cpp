// Crack width.
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace kalvora10 {

void clsSezione::CalcolaWdFessure(bool& Procedi, std::string& msg_err)
{
    Procedi = false;
    msg_err = "non implementato";
}

} // namespace kalvora10
