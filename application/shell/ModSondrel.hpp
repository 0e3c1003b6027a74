#pragma once
// The shell's procedures: the main window and the two editors (at most one of each kind), the
// creation of sections from the main window's buttons, and the filling of an editor. The job
// itself (the manager, the kind of every section, the section each editor shows) is the
// StatoLavoro that the main window owns and hands to every editor.

#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <cstdint>

#include "model/stato_lavoro.hpp"

namespace sondrel {

class frmMain;
class frmSezione;

class ModSondrel {
public:
    // The main window and the two editors, when they exist.
    static QPointer<frmMain> MainForm;
    static QPointer<frmSezione> EditorRett;
    static QPointer<frmSezione> EditorT;

    // A new example section of the kind in the job, shown in the editor of its kind, brought to
    // the front on its first page.
    static void ApriSezRett(StatoLavoro& lavoro);
    static void ApriSezT(StatoLavoro& lavoro);
    // The example section of a kind added to the job; the editor of the kind learns the new count.
    static void CreaSezioneEsempio(StatoLavoro& lavoro, std::int32_t tipo);
    // Fills the editor of a kind from its section, which stands at `posizione`.
    static void CompilaEditor(StatoLavoro& lavoro, std::int32_t tipo, std::int16_t posizione);
    // Gives the field the focus and selects its whole text; failures are ignored.
    static void SelezionaTesto(QLineEdit* campo);

    // The editor of a kind on the job, created (not shown) on first use.
    static frmSezione* Editor(StatoLavoro& lavoro, std::int32_t tipo);

    // Qt's own texts in Italian (the buttons of the message boxes, the menus of the text areas):
    // Qt's translation "qtbase_it" installed once for the program. False when the file is not
    // there; Qt's English texts then stay, without a word.
    static bool CaricaTraduzioniQt();

    // The start-up procedure: loads and shows the main window (maximised), which owns the job.
    // Returns the main window; it deletes itself when closed.
    static frmMain* Avvio();
    // The same with the program's arguments (the program's name left out): the first names a job
    // file, opened once the window shows.
    static frmMain* Avvio(const QStringList& argomenti);
};

} // namespace sondrel
