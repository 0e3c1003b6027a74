#pragma once
// Application-wide state and procedures: the one manager of the run, the sections shown by the two
// editors, the kind of every section, and the procedures that create sections and fill editors.

#include <QLineEdit>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

#include "kalvora10/kalvora10.hpp"
#include "model/tipi_sezione.hpp" // the kinds recorded in FormaSez

namespace sondrel {

class frmMain;
class frmSezione;

class ModSondrel {
public:
    // The manager, created at start-up and released at exit.
    static std::shared_ptr<kalvora10::clsGenSondrel> Gestore;
    // The section shown by the rectangular / T editor, or none.
    static std::shared_ptr<kalvora10::clsSezRett> SezRettCorrente;
    static std::shared_ptr<kalvora10::clsSezT> SezTCorrente;
    // Kind (1 rectangular, 2 T) of the section at each position of Sezioni; entry 0 unused.
    static std::vector<std::int32_t> FormaSez;
    // The main window and the two editors (at most one of each kind), when they exist.
    static QPointer<frmMain> MainForm;
    static QPointer<frmSezione> EditorRett;
    static QPointer<frmSezione> EditorT;

    static void CreaGestore();
    static void ChiudiGestore();
    static void ApriSezRett();
    static void ApriSezT();
    static void CreaSezioneEsempio(std::int32_t tipo);
    static void CompilaEditor(std::int32_t tipo, std::int16_t posizione);
    // Gives the field the focus and selects its whole text; failures are ignored.
    static void SelezionaTesto(QLineEdit* campo);

    // The editor of a kind, created (not shown) on first use.
    static frmSezione* Editor(std::int32_t tipo);
    // The current section of a kind's editor (SezRettCorrente or SezTCorrente), or nullptr.
    static std::shared_ptr<kalvora10::clsSezione> SezioneCorrente(std::int32_t tipo);

    // The start-up procedure: creates the manager, loads and shows the main window (maximised).
    // Returns the main window; it deletes itself when closed.
    static frmMain* Avvio();
};

} // namespace sondrel
