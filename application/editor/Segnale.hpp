#pragma once
// The system beep of the editor windows. Tests replace it to hear it.

#include <functional>

namespace sondrel {

// Sounds the beep (QApplication::beep unless replaced).
void SegnaleAcustico();

// Replaces the beep; an empty function restores QApplication::beep. Returns the one in force before.
std::function<void()> ImpostaSegnaleAcustico(std::function<void()> segnale);

} // namespace sondrel
