#pragma once
// Sondrel: the reinforcement design of one section ("Progetto Armature"), apart from any window.
//
// The run lays the code-minimum bars, adds bars until the bending check about each loaded axis is
// met (about both together for biaxial bending), lays the code-minimum stirrups and tightens them
// until the shear check is met, then adds bars until the tension-steel ratio reaches the
// ductility minimum. A section with load combinations is designed for every ultimate one: the
// bending phase goes on while any of them fails, the shear phase likewise; the serviceability
// verdicts of the designed section are then reported. The design is symmetric: the top bars always equal the bottom bars, the
// left-side bars the right-side bars.
//
// The run works on the manager and the position of the section; whoever shows it (the editor
// window, the batch tool, a test) is its `GuidaProgetto`: it writes the log, the phase labels and
// the editor fields, lets pending events run and says whether the user has stopped the run.
// Everything the run changes stays in the section, also when it stops early.
//
// Units as in the library: mm, mm², kN, kN·m.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/combinazioni.hpp"
#include "model/verifica_combinazioni.hpp"

namespace kalvora10
{
class clsGenSondrel;
class clsSezione;
} // namespace kalvora10

namespace sondrel
{

// --- Texts of the progress panel ------------------------------------------------------------

// The three phase labels: bending (Label5), shear (Label7), code rules and ductility (Label9).
enum class FaseProgetto { Flessione, Taglio, Norma };

inline constexpr const char* kFlessioneInCorso =
    "Verifica Dominio di Rottura N,M . . . . . . . . . . . . in corso";
inline constexpr const char* kFlessioneCompleta =
    "Verifica Dominio di Rottura N,M . . . . . . . . . . . . Completa";
inline constexpr const char* kTaglioAttesa = "Verifica a Taglio";
inline constexpr const char* kTaglioInCorso =
    "Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . . in corso";
inline constexpr const char* kTaglioCompleta =
    "Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . .Completa";
inline constexpr const char* kNormaAttesa = "Verifica Normativa e Duttilità";
inline constexpr const char* kNormaInCorso =
    "Verifica Normativa e Duttilità . . . . . . . . . . . . . . .in corso";
inline constexpr const char* kNormaCompleta =
    "Verifica Normativa e Duttilità . . . . . . . . . . . . . . Completa";

// Text of the message box shown when the stirrups cannot be raised any further.
inline constexpr const char* kTaglioEccessivo = "Taglio Eccessivo";

// --- Log ------------------------------------------------------------------------------------

// One log entry. A bar copy has its bar-string part apart ("( 3f16 )"), which the editor shows in
// the symbol font so that the letter f reads as the diameter sign; the batch tool prints it plain.
struct RigaLog {
    std::string testo;  // the text, or the part before the bars
    std::string ferri;  // "( " + bar string (trimmed) + " )"; empty for a plain line
    bool aCapo = false; // a line feed between `testo` and `ferri` (the side-bar copy)

    // The entry as plain text, without its closing line feed: testo [LF] ferri.
    std::string Semplice() const;
    bool operator==(const RigaLog&) const = default;
};

// The log as plain text, every entry followed by a line feed.
std::string TestoLog(const std::vector<RigaLog>& righe);

// --- The driver -----------------------------------------------------------------------------

// What the run asks of whoever shows it. The editor implements every member on its widgets;
// a driver without a window (the batch tool) keeps the defaults that have one.
class GuidaProgetto
{
public:
    virtual ~GuidaProgetto();

    // Registration before the run: the editor selects its first page, copies its position labels
    // into the panel, lays the placeholders of the empty bar groups, lets pending events run twice,
    // runs its registration (validation and copy of the fields into the section) and takes the
    // placeholders back out of its fields. Returns false when the section may not be designed;
    // the driver has then already reported why, and the run ends without any other call.
    virtual bool Registra(kalvora10::clsSezione& sezione) = 0;

    // The run starts: the panel button reads "Sospendi", the log is emptied, the running flag
    // (`ProgettoInCorso`) is set.
    virtual void Avviato() = 0;
    // Appends one entry to the log.
    virtual void Scrivi(const RigaLog& riga) = 0;
    // Shows the progress panel.
    virtual void MostraAvanzamento() {}
    // Sets one phase label.
    virtual void Fase(FaseProgetto fase, const std::string& testo)
    {
        (void)fase;
        (void)testo;
    }
    // Writes the bottom bars (area, mm², and bar string) into the top and bottom bar fields.
    virtual void CopiaFerriPrincipali(double As, const std::string& stringa)
    {
        (void)As;
        (void)stringa;
    }
    // Writes the right-side bars into the left and right side-bar fields.
    virtual void CopiaFerriLaterali(double As, const std::string& stringa)
    {
        (void)As;
        (void)stringa;
    }
    // Writes the stirrups (diameter and spacing, mm) into their fields: those laid by the code
    // minimum, then those the shear phase leaves when it changed them.
    virtual void CopiaStaffe(double fStaffe, double passoStaffe)
    {
        (void)fStaffe;
        (void)passoStaffe;
    }
    // A check point: lets pending events run and returns whether the run may go on (false once
    // the user has pressed "Sospendi").
    virtual bool LasciaEventi() { return true; }
    // Pacing clock: the next phase may start `secondi` from now.
    virtual void AvviaOrologio(double secondi) { (void)secondi; }
    // Lets pending events run until the pacing clock has run out; false when the user stopped the
    // run meanwhile. A driver without a window does not pace.
    virtual bool AttendiOrologio() { return true; }
    // The "Taglio Eccessivo" message box (text only, OK button).
    virtual void TaglioEccessivo() {}
    // The four code checks of the ductility page; true when all pass. The editor also writes its
    // labels; the default computes them on the section alone.
    virtual bool VerificaRequisitiNorma(kalvora10::clsSezione& sezione);
    // The load combinations the section is designed for, read once the registration has passed
    // (the editor's registration may change them). None by default.
    virtual CombinazioniSezione Combinazioni() const { return {}; }
    // The run has ended (completed, stopped or failed): the running flag is cleared and the panel
    // button reads "Chiudi". Not called when the registration refused the section.
    virtual void Concluso() = 0;
};

// --- The run --------------------------------------------------------------------------------

// Limits of the shear phase, set by the editor when it is loaded.
struct LimitiProgetto {
    std::int16_t passoStaffeMinProgetto = 50; // smallest stirrup spacing the run may reach, mm
    std::int16_t fStaffeMaxProgetto = 30;     // largest stirrup diameter the run may reach, mm
};

// How a run ended. Only `CalcoloFallito` is a failure of the program; the others are results.
enum class FineProgetto {
    Completato,             // every phase done; `requisitiNorma` holds the final code checks
    RegistrazioneRifiutata, // the registration refused the section (the driver reported why)
    Sospeso,                // the user stopped the run
    ArmaturaImpossibile,    // a bar group could not be laid or grow (`msg`: the library's text)
    TaglioEccessivo,        // the stirrups could not be raised enough
    CalcoloFallito,         // a domain failed or a library member raised an error (`msg`)
};

struct EsitoProgetto {
    FineProgetto fine = FineProgetto::Completato;
    std::string msg;             // the library's failure text, or the calculation's error
    bool requisitiNorma = false; // final code checks, when the run completed
    // The combinations of the designed section checked, when the run completed for a section
    // with combinations: the serviceability verdicts the run reports.
    std::optional<EsitoCombinazioni> combinazioni;
};

// Designs the reinforcement of the section at `posizione` of the manager's list (made the
// manager's current section), talking to `guida`. Never raises an error for a calculation fault:
// a position outside the list, a failed domain or an error raised by a library member ends the
// run as `CalcoloFallito` with its text.
//
// Bending is designed to the same verdict as the verification run:
//  - the run compares the magnitudes of the design and resisting moments, so a hogging moment is designed
//    too, and goes on adding bars while the design axial force lies outside the domain;
//  - for biaxial bending, after both axes, it adds bars to the group whose ratio Med/Mrd is the
//    larger until (Med,y/Mrd,y)+(Med,z/Mrd,z) ≤ 1,
// so that every completed design passes the verification of the same section.
EsitoProgetto ProgettoArmatureSezione(kalvora10::clsGenSondrel& gestore, std::int16_t posizione,
                                      GuidaProgetto& guida, const LimitiProgetto& limiti = {});

// --- The batch tool's registration and driver ----------------------------------------------

// The registration of a section loaded from a job file, as the editor's "Progetto Armature" would
// register it when it shows that section:
//  - the checks of the editor's field validation that numbers can fail, in the editor's order and
//    with its messages: Base, Altezza (and for a T section BaseInf, SpessoreT) above 0; top and
//    bottom bar areas not negative; each cover (`Copriferro_Sup`, then `Copriferro_Inf`: the
//    editor has one field for both) above 0 and below Base and Altezza; side bar areas not
//    negative; the kind "Trave" or "Pilastro"; k2, k3, Beta1, Beta2 and W.lim above 0;
//  - the placeholders: a top or bottom group whose area is 0 (and, when Med_z is not 0, a side
//    group whose area is 0) gets the bar string "-" and the area 0.01 mm², so that a moment with
//    no bars yet passes ("Inserire Area Armatura inferiore." is never reached) and the section
//    keeps them, as in the editor, until the design lays bars over them.
// The materials stay as the job gave them (the loader has completed the derived values).
// Returns false with the validation's message in msg, leaving the section untouched.
bool RegistraSezioneLavoro(kalvora10::clsSezione& sezione, double Wlim, std::string& msg);

// The driver of the batch tool, the benchmark and the tests: no window, no pacing, never stopped;
// it keeps the log as entries and hands every message box text (the registration's fault,
// "Taglio Eccessivo") to `messaggio`.
class GuidaLavoro : public GuidaProgetto
{
public:
    explicit GuidaLavoro(double Wlim, std::function<void(const std::string&)> messaggio = {},
                         CombinazioniSezione combinazioni = {})
        : m_Wlim(Wlim), m_messaggio(std::move(messaggio)), m_combinazioni(std::move(combinazioni))
    {
    }

    const std::vector<RigaLog>& Righe() const noexcept { return m_righe; }

    bool Registra(kalvora10::clsSezione& sezione) override;
    void Avviato() override { m_righe.clear(); }
    void Scrivi(const RigaLog& riga) override { m_righe.push_back(riga); }
    void TaglioEccessivo() override;
    CombinazioniSezione Combinazioni() const override { return m_combinazioni; }
    void Concluso() override {}

private:
    double m_Wlim;
    std::function<void(const std::string&)> m_messaggio;
    CombinazioniSezione m_combinazioni;
    std::vector<RigaLog> m_righe;
};

} // namespace sondrel
