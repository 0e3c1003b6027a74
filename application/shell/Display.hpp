#pragma once
// Whether the program has a display to open its windows on, decided before Qt starts (Qt's own
// message for a missing display does not tell the user what to do).

#include <cstdlib>

namespace sondrel {

inline constexpr const char* kMessaggioNessunDisplay =
    "Sondrel: nessun display disponibile (DISPLAY/WAYLAND_DISPLAY non impostati); avviare con "
    "xvfb-run -a ./run.sh";

// True when at least one of DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM holds a value (a chosen Qt
// platform, such as "offscreen", needs no display server).
inline bool DisplayDisponibile(const char* display, const char* wayland, const char* piattaforma)
{
    auto impostata = [](const char* v) { return v != nullptr && *v != '\0'; };
    return impostata(display) || impostata(wayland) || impostata(piattaforma);
}

inline bool DisplayDisponibile()
{
    return DisplayDisponibile(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                              std::getenv("QT_QPA_PLATFORM"));
}

} // namespace sondrel
