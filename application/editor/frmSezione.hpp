#pragma once
// The section editor: one window class for both section kinds. Kind 1 is the rectangular editor
// `frmSezRett`, kind 2 the T editor `frmSezT`; the T editor is the rectangular one with two more
// dimension fields (web width b, flange thickness t), its own captions, and the T area.
//
// The window shows the section of its kind in the job (StatoLavoro::SezioneCorrente(tipo)) on seven
// tab pages: "Dati Sezione", "Materiali", "S.L.U. Normale + Flessione", "S.L.U. Taglio",
// "S.L.E. Fessurazione", "Duttilità / Arm. Minima", "Combinazioni", "Risultati Verifiche".
//
// Each page is a class of its own that owns its controls behind typed methods (PaginaDati,
// PaginaMateriali, PaginaFlessione, PaginaTaglio, PaginaFessure, PaginaDuttilita,
// PaginaRisultati), and so is the progress panel of the design run (PannelloProgetto). The window
// keeps its own row of controls (Command1 … Command9, lblSezCorrente, lblSezTot, SSTab1,
// lblTitolo) and runs the work: filling, validation, registration, verification, navigation and
// results. Every control keeps its field-map name as its objectName ("Text1(11)", "Label19(3)",
// "Command8").
//
// Units of the fields: lengths mm, areas mm², forces kN, moments kN·m; numbers with the decimal
// comma.

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/EtichettaPosizione.hpp"
#include "model/combinazioni.hpp"
#include "model/controlli_dati.hpp"
#include "model/stato_lavoro.hpp"
#include "model/verifica.hpp"
#include "model/verifica_combinazioni.hpp"
#include "reports/tabelle.hpp"

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {

class PaginaCombinazioni;
class PaginaDati;
class PaginaDuttilita;
class PaginaFessure;
class PaginaFlessione;
class PaginaMateriali;
class PaginaRisultati;
class PaginaTaglio;
class PannelloProgetto;

class frmSezione : public QWidget {
    Q_OBJECT
public:
    // tipo 1: rectangular editor "frmSezRett"; tipo 2: T editor "frmSezT".
    frmSezione(StatoLavoro& lavoro, std::int32_t tipo, QWidget* parent = nullptr);
    ~frmSezione() override;

    std::int32_t Tipo() const noexcept { return m_tipo; }
    // The job the editor works on.
    StatoLavoro& Lavoro() const noexcept { return m_lavoro; }
    bool SezioneT() const noexcept { return m_tipo == 2; }

    // Page numbers of SSTab1.
    enum Pagina : int {
        kPaginaDati = 0,
        kPaginaMateriali = 1,
        kPaginaFlessione = 2,
        kPaginaTaglio = 3,
        kPaginaFessure = 4,
        kPaginaDuttilita = 5,
        kPaginaCombinazioni = 6,
        kPaginaRisultati = 7,
    };

    // ---- Filling from the current section --------------------------------------------------
    // Page 0 and the crack-width coefficients. Every write runs the change handling, so the
    // editor ends in the modified state with "Registra Dati e Verifica" enabled.
    void compilaTextDatiSezione();
    // Page 1 (the "Materiali" page fills itself; its writes run its own handling).
    void compilaTextMateriali();
    // The stirrup fields Text9(1) … Text9(3).
    void compilaTextStaffe();

    // Geometric properties Text1(3) … Text1(7) from the dimension fields.
    void CalcolaAreaSez();

    // Checks every field in a fixed order and stops at the first fault: Procedi false, the page of
    // the field in front, the field focused with its text selected, and msg the message to show.
    // Empty fields of Text1, Text2 and Text3 are first filled with "0". After a stirrup fault the
    // validation has shown its own "Controllo Dati" box; msg is then empty and callers show
    // nothing more. On success Procedi is true and msg is left as it was.
    void controlladati(bool& Procedi, QString& msg);

    // Clears the outcome displays of the last verification run (domain plots and lists, the
    // shear verdict with stirrups, the report); nothing when no run has filled the lists.
    void PulisciVerifiche();
    // Clears every outcome display, whoever wrote it: the domains, the design shear and both
    // shear checks, the crack width, the ductility ratios, the four code checks, the rule values
    // and the report. What is left shows no result computed for other data than the fields.
    void PulisciEsiti();
    // After a design run that registered the section (completed or stopped): the bars and
    // stirrups it laid are in the fields and in the section, but no verification has seen them.
    // Every outcome is cleared and the editor waits, modified, for "Registra Dati e Verifica".
    void DopoProgetto();

    // ---- Registration and verification (Registrazione.cpp, Verifica.cpp) -------------------
    // Validates the fields and copies them into the current section, recomputes its materials,
    // and shows Ved, the shear resistance without stirrups, the ductility ratios and the rule
    // values. Procedi false after a validation fault (its message shown) or an error of a
    // library call (a critical box titled "Registra Dati"); the section is untouched after a
    // validation fault.
    void RegistraDati(bool& Procedi);
    // Runs the four checks of the current section in order (bending, shear, cracking, code
    // rules), then writes the report or the table; on success the editor is no longer modified.
    // A failed step has shown its message and skips the rest. Busy pointer meanwhile.
    void Verifica(bool& Procedi);
    // Domain about y (and about z when Med_z is not 0), its plots and the verdict drawn on them.
    void VerificaFlessione(bool& Procedi);
    // Stirrups copied into the section, Vrsd, Vrcd and the verdict with stirrups.
    void VerificaTaglio(bool& Procedi);
    // Crack width against W.lim, εsm and Δsm.
    void VerificaSLE(bool& Procedi);
    // The four code checks of page 5; true when all pass. An error of a library call shows a
    // critical box titled "Verifica Normativa" and gives false.
    bool VerificaRequisitiNorma();

    // The bending verdict last drawn on the plots (empty before the first).
    QString UltimoVerdettoFlessione;
    // Time of the last verification run, ms: all of it, and the part spent drawing the domains.
    double TempoVerificaMs = 0;
    double TempoDisegnoMs = 0;

    // ---- Navigation (Navigazione.cpp) -------------------------------------------------------
    // Fills the editor from its current section (made current by the caller) and shows its
    // position in lblSezCorrente.
    void MostraSezione(std::int32_t posizione);

    // ---- Results page (Risultati.cpp) -------------------------------------------------------
    // The table of every section of this editor's kind, each filled, checked and verified again
    // before its block; back to the section shown at the start when all went well.
    // False when a section stopped the table (its E1 or E2 message ends the area); the editor
    // then stays on that section, modified.
    bool ScriviTabelle();

    // Activation of the window: lblSezTot shows the count of Sezioni.
    void Attivazione();
    // lblSezTot shows n, the count of Sezioni.
    void AggiornaNumeroSezioni(std::int16_t n);

    // The window's own fixed size (the layout's wish bounded by it), so that a frame sized from
    // the hint fits the window without an empty band.
    QSize sizeHint() const override;

    // 1 while the fields hold changes not yet registered into the section, else 0.
    std::int16_t DatiModificati = 0;
    // True while the fields hold changes the user made (typing, a pick from a list) that no
    // registration has copied into the section yet; the fills of the program do not count.
    // Leaving with "Esci" asks about these only.
    bool ModificheUtente() const noexcept { return m_modificheUtente; }
    // Limits of the reinforcement-design run, set when the window is loaded.
    std::int16_t passoStaffeMinProgetto = 0; // smallest stirrup spacing the design may reach, mm
    std::int16_t fStaffeMaxProgetto = 0;     // largest stirrup diameter the design may reach, mm

    // A page in front.
    void MostraPagina(Pagina pagina);
    // The pages the design run writes to, and its progress panel.
    PaginaDati& Dati() const { return *m_dati; }
    PaginaTaglio& Taglio() const { return *m_taglio; }
    PannelloProgetto& Progetto() const { return *m_progetto; }
    // The section's position and the count of sections as the window shows them.
    QString TestoPosizione() const;
    QString TestoTotale() const;
    // The step buttons set again as the position asks.
    void RinfrescaPosizione();
    // What a design run holds disabled: the window's commands, the tab bar and every page but
    // the progress panel.
    std::vector<QWidget*> ControlliDaFermare() const;

    // Position of the editor's section in Sezioni (by identity), 0 when it is not there.
    std::int16_t posizioneSezione() const;

    // ---- The job's file (Navigazione.cpp) ----------------------------------------------------
    // Before the job is saved: the unsaved-changes question, Yes registering the fields first;
    // true to go on with the save.
    bool RegistraPrimaDiSalvare();
    // Position p of Sezioni made the editor's section and shown as navigation shows the section
    // it reaches: filled, not modified, and verified when its data pass the checks. A library
    // error is shown in a box titled `titolo`.
    void MostraSezioneVerificata(std::int16_t p, const QString& titolo);
    // The same for a job just opened, the W.lim field first set to the job's value for p.
    void ApriSezioneLavoro(std::int16_t p);

signals:
    // The window closed: its current-section reference is already released.
    void chiuso(std::int32_t tipo);
    // "Progetto Armature" (Command1) pressed.
    void progettoRichiesto();

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Construction: the window's row of controls and the tab pages (frmSezione_pagine.cpp).
    void costruisciIntestazione();
    void costruisciPagine();
    void collegaEventi();

    // Loading: the design-run panel over the section picture and the design-run limits.
    void Form_Load();
    void posizionaPannelloProgetto();

    // The modified step: DatiModificati = 1, "Registra Dati e Verifica" enabled, outcomes cleared;
    // a change made outside the program's fills is the user's.
    void passoModificato();
    // The fields registered and verified, or just filled from a section: nothing to register.
    void nessunaModifica();

    // Registration and verification.
    void Command8_Click();
    // The editor's section: the current one of its kind, or the error of a missing object.
    kalvora10::clsSezione& sezione() const;
    // Fields → section (steps 2 to 4 of the registration).
    void copiaCampiInSezione(kalvora10::clsSezione& s);
    // What the registration shows from the registered section: bending-page heading, shear
    // without stirrups, ductility ratios, rule panel choice and values. Raises on library errors.
    void mostraValoriRegistrati(kalvora10::clsSezione& s);
    // The rule-panel clicks (Option1 travi = true, Option2 false).
    void sceltaPannelloRegole(bool travi);
    // Option1 / Option2 enabled for the kind in Text1(22) after a successful run.
    void abilitaPannelliRegole();
    // The section's inputs of the run taken from the fields (domain steps, stirrups), then its one
    // verification, kept in m_esito for the steps that show it.
    void preparaVerifica(bool& Procedi);
    // The verification of the run, computed now when a step runs on its own.
    const EsitoVerifica& esitoVerifica();
    // The section's own verification and, when the job lists combinations for it, theirs
    // (kept in m_esitoCombinazioni); without combinations exactly the verification of one set
    // of actions.
    EsitoVerifica verificaSezione(kalvora10::clsSezione& s);
    // The combinations and serviceability settings the editor shows.
    CombinazioniSezione combinazioniCampi() const;
    // The combinations' outcomes on their page and the governing ones on the check pages; none
    // shown for a section without combinations.
    void mostraCombinazioni();
    // The checks of the combinations page and the serviceability settings, after the section's.
    void controllaCombinazioni(bool& Procedi, QString& msg);
    // The four code checks; Procedi false after an error (its box shown).
    bool requisitiNorma(bool& Procedi);
    // The plot of a domain already computed, its time added to TempoDisegnoMs.
    void disegnaDominio(const std::string& Direz);
    // The bending verdict drawn under the plot of a direction, and kept.
    void disegnaVerdetto(const QString& verdetto, const std::string& Direz);

    // Navigation.
    void PosizioneCambiata();
    // The unsaved-changes question before leaving the section; true to go on. Yes registers the
    // fields first (and verifies them when `verifica`); going on needs both to succeed.
    bool domandaModifiche(const QString& chiusura, bool verifica);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    // Moves to the nearest section of this kind from the current position in direction `passo`.
    void spostaSezione(int passo);
    // Makes position p of Sezioni the editor's section and the manager's current one.
    void rendiCorrente(std::int16_t p);

    // Results page.
    void Option3_Click();
    void Option4_Click();
    void Check1_Click(bool premuto);
    void Check2_Click(bool premuto);
    // True (after the beep and "Sezione non Verificata") while the fields are not verified.
    bool sezioneNonVerificata();
    // The extended report of the current section, in place of the area's text.
    void scriviRelazione();
    // Header, block and closing line of the current section (the area is not emptied here).
    void scriviTabellaCorrente();
    // The report of the run: the extended report or the table, as the results page chooses.
    // False when the all-sections table stopped at a section.
    bool scriviRisultati();
    // The table of every section of this kind, from the emptied area on; false at a stop.
    bool tabellaTutteLeSezioni(int C);
    // The crack-width limit as the field shows it.
    std::string limiteFessure() const;
    // Enter in the description: the "Materiali" page in front, its first list focused.
    void invioDescrizione();
    void Command7_Click();
    void Command9_Click();

    // The field a check names: its value, its caption, and its text selected in front (with its
    // page when `pagina`).
    ValoreCampo valoreCampo(CampoDati c) const;
    std::string didascaliaCampo(CampoDati c) const;
    void selezionaCampo(CampoDati c, bool pagina);

    StatoLavoro& m_lavoro;
    std::int32_t m_tipo;
    StringheTabella m_stringhe;          // strings of the last table header written
    bool m_sceltaAmbito = false;         // Check1 / Check2 being switched by their handlers
    // The fault of the last field check, if it failed.
    std::optional<GuastoDati> m_ultimoGuasto;
    // The verification being shown by the run, and a fault met copying the stirrups.
    std::optional<EsitoVerifica> m_esito;
    std::optional<EsitoVerifica> m_esitoSingolo; // of a step run on its own
    std::optional<EsitoCombinazioni> m_esitoCombinazioni; // of the last verification, if any
    QString m_erroreStaffe;
    int m_compilazioni = 0;         // fills from the section under way
    bool m_modificheUtente = false; // see ModificheUtente()

    // ---- Window-level controls -------------------------------------------------------------
    QLabel* lblTitolo = nullptr;
    EtichettaPosizione* lblSezCorrente = nullptr; // position of the section in Sezioni
    QLabel* lblSezTot = nullptr;      // count of Sezioni
    QPushButton* Command1 = nullptr;  // "Progetto Armature"
    QPushButton* Command3 = nullptr;  // "Aggiungi Sezione"
    QPushButton* Command4 = nullptr;  // previous section ("Indietro")
    QPushButton* Command5 = nullptr;  // next section ("Avanti")
    QPushButton* Command7 = nullptr;  // help document ("Appunti SL")
    QPushButton* Command8 = nullptr;  // "Registra Dati e Verifica"
    QPushButton* Command9 = nullptr;  // "Esci"
    QTabWidget* SSTab1 = nullptr;

    // ---- The pages and the progress panel --------------------------------------------------
    PaginaDati* m_dati = nullptr;
    PaginaMateriali* m_materiali = nullptr;
    PaginaFlessione* m_flessione = nullptr;
    PaginaTaglio* m_taglio = nullptr;
    PaginaFessure* m_fessure = nullptr;
    PaginaDuttilita* m_duttilita = nullptr;
    PaginaCombinazioni* m_combinazioni = nullptr;
    PaginaRisultati* m_risultati = nullptr;
    PannelloProgetto* m_progetto = nullptr;
};

} // namespace sondrel
