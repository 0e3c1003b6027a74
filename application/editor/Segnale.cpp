/*
 * Keeps the editor windows' beep as a replaceable function; while that function is empty,
 * SegnaleAcustico falls back to QApplication::beep.
 */
#include "editor/Segnale.hpp"

#include <QApplication>
#include <utility>

namespace sondrel {

namespace {

std::function<void()>& segnaleCorrente()
{
    static std::function<void()> segnale;
    return segnale;
}

} // namespace

void SegnaleAcustico()
{
    if (const auto& segnale = segnaleCorrente())
        segnale();
    else
        QApplication::beep();
}

std::function<void()> ImpostaSegnaleAcustico(std::function<void()> segnale)
{
    // The old beep is handed back so a caller can restore it.
    return std::exchange(segnaleCorrente(), std::move(segnale));
}

} // namespace sondrel
