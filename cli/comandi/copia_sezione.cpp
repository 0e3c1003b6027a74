/*
 * Copies a section according to its dynamic kind, trying rectangular first and then T, so the copy
 * keeps its concrete type. Any other kind yields nullptr.
 */
#include "comandi/copia_sezione.hpp"

#include "kalvora10/clsSezRett.hpp"
#include "kalvora10/clsSezT.hpp"

namespace sondrel::cli
{

std::shared_ptr<kalvora10::clsSezione> CopiaSezione(const kalvora10::clsSezione& sezione)
{
    if (const auto* r = dynamic_cast<const kalvora10::clsSezRett*>(&sezione))
        return std::make_shared<kalvora10::clsSezRett>(*r);
    if (const auto* t = dynamic_cast<const kalvora10::clsSezT*>(&sezione))
        return std::make_shared<kalvora10::clsSezT>(*t);
    return nullptr;
}

} // namespace sondrel::cli
