#pragma once
// The reinforcement-design run of the section editor ("Progetto Armature", Command1): the
// editor's driver of the design loop (model/progetto_armature.hpp). The loop decides what to lay
// and when to stop; the driver shows it on the editor:
// - before the run it registers the fields into the section, with the placeholders "-" / 0,01
//   in the empty bar groups so that the validation passes, and takes them back out of the fields;
// - during the run it writes the log and the phases on the progress panel (PannelloProgetto), and
//   copies the bars and stirrups the loop lays into their fields through the pages (PaginaDati,
//   PaginaTaglio), locked while written, so the editor is not marked modified;
// - it shows the progress panel over the section picture, paces the phases (each at least 0.3 s
//   on screen) and lets pending events run at every check point, so the window repaints and
//   "Sospendi" (Command2, or Esc) stops the run at its next check;
// - while the run goes on, nothing else can be started from the editor: its commands, its tab
//   bar and its fields are disabled, and given back as they were when the run ends; the other
//   editor cannot start a second run meanwhile, and whatever it does, the manager's members of
//   the run keep acting on the run's section;
// - when a run that registered the section ends (completed or stopped), the editor clears every
//   outcome shown (they belong to the bars the run replaced) and waits, modified, for one click
//   of "Registra Dati e Verifica" to verify the designed section.
//
// The driver outlives its editor while a run is on the stack: closing the editor during a run
// stops the run at its next check, and deleting it leaves the run to end without touching any
// window.

#include <QElapsedTimer>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "model/progetto_armature.hpp"

namespace sondrel {

class frmSezione;
class BloccoEditor;

class ProgettoEditor final : public GuidaProgetto, public std::enable_shared_from_this<ProgettoEditor> {
public:
    explicit ProgettoEditor(frmSezione& editor);
    ~ProgettoEditor() override;
    ProgettoEditor(const ProgettoEditor&) = delete;
    ProgettoEditor& operator=(const ProgettoEditor&) = delete;

    // Click of Command1: the first page in front, then the run, started from the event loop (not
    // from inside the button's own event handling, so that the editor may be closed or deleted
    // while the run goes on). A click while a run is pending or going on does nothing.
    void Command1_Click();
    // The run on the editor's current section ("Progetto Armature"). Nothing when a run is
    // already going on, or when the editor is closed or has no section in the manager's list.
    void Esegui();
    // Click of Command2 ("Sospendi" / "Chiudi", or Esc): the running flag is cleared and the
    // panel hidden; the run notices at its next check.
    void Command2_Click();
    // The editor was closed: the run stops at its next check and calls no editor member again.
    void EditorChiuso();

    // True while the run goes on; Command2 clears it.
    bool ProgettoInCorso = false;
    // Pacing of the phases, s: the first wait (from the start of the run to the shear phase) and
    // each later phase.
    double AttesaIniziale = 0.1;
    double AttesaFase = 0.3;

    // True from the start of Esegui until it returns.
    bool InEsecuzione() const noexcept { return m_inEsecuzione; }
    // Runs ended so far (refused registrations included), and how the last one ended.
    int Esecuzioni = 0;
    std::optional<EsitoProgetto> UltimoEsito;

    // ---- GuidaProgetto ------------------------------------------------------------------------
    bool Registra(kalvora10::clsSezione& sezione) override;
    void Avviato() override;
    void Scrivi(const RigaLog& riga) override;
    void MostraAvanzamento() override;
    void Fase(FaseProgetto fase, const std::string& testo) override;
    void CopiaFerriPrincipali(double As, const std::string& stringa) override;
    void CopiaFerriLaterali(double As, const std::string& stringa) override;
    void CopiaStaffe(double fStaffe, double passoStaffe) override;
    bool LasciaEventi() override;
    void AvviaOrologio(double secondi) override;
    bool AttendiOrologio() override;
    void TaglioEccessivo() override;
    bool VerificaRequisitiNorma(kalvora10::clsSezione& sezione) override;
    CombinazioniSezione Combinazioni() const override;
    void Concluso() override;

private:
    // The editor while it is open, else null.
    frmSezione* editor() const;
    // The run may go on: flag set and editor open.
    bool continua() const;
    // The run's section made the manager's current one again, after events have run.
    void riprendiSezione();

    QPointer<frmSezione> m_editor;
    std::shared_ptr<kalvora10::clsGenSondrel> m_gestore; // the manager, during a run
    std::int16_t m_posizione = 0;                        // the run's section in Sezioni
    bool m_chiuso = false;
    bool m_inEsecuzione = false;
    bool m_inAttesa = false;                // a click has queued the run, which has not begun
    std::unique_ptr<BloccoEditor> m_blocco; // the editor's commands held disabled during the run
    QElapsedTimer m_orologio;               // pacing clock
    qint64 m_scadenzaMs = 0;                // the next phase may start at this reading, ms
    int m_orologiAvviati = 0;               // clock starts of this run
};

// Connects the design run to the editor: Command1 runs it (on page 0), Command2 and Esc (while
// the progress panel shows) stop it or close the panel, closing the editor stops it. The editor
// owns the driver. A second call on the same editor does nothing.
void CollegaProgettoArmature(frmSezione& editor);

// The driver connected to the editor, or null.
ProgettoEditor* ProgettoArmatureDi(const frmSezione& editor);

} // namespace sondrel
