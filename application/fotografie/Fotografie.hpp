#pragma once
// Developer mode that renders the windows to PNG files for the manual and the documentation; linked
// into the program only, outside the window layers.
// Not a user option: it runs only when the environment variable SONDREL_SCREENSHOT_DIR names a
// folder; SONDREL_SCREENSHOT may list the shots to take (comma-separated, default all of them).
// When done the program closes with exit status 0, or 1 when a shot could not be written.

#include <QString>
#include <QStringList>

namespace sondrel {

class frmMain;

// The names of the shots the program knows, in the order they are taken.
QStringList NomiFotografie();

// Schedules the shots on a started main window when the environment asks for them.
void PreparaFotografie(frmMain* finestra);

} // namespace sondrel
