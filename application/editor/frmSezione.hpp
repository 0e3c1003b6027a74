#pragma once
// The section editor: one window class for both section kinds. Kind 1 is the rectangular editor
// `frmSezRett`, kind 2 the T editor `frmSezT`; the T editor is the rectangular one with two more
// dimension fields (web width b, flange thickness t), its own captions, and the T area.
//
// The window shows the section of its kind in the job (StatoLavoro::SezioneCorrente(tipo)) on seven
// tab pages: "Dati Sezione", "Materiali", "S.L.U. Normale + Flessione", "S.L.U. Taglio",
// "S.L.E. Fessurazione", "Duttilità / Arm. Minima", "Risultati Verifiche".
//
// Every control keeps its field-map name as the member that holds it and as its objectName
// ("Text1(11)", "Label19(3)", "Command8"). Groups are arrays indexed as in the field map; index 0
// is unused unless the map names it (Text8(0), txtSLE has lblSLE(0)), and the T-only fields
// Text1(24), Text1(25) are null in the rectangular editor.
//
// Units of the fields: lengths mm, areas mm², forces kN, moments kN·m; numbers with the decimal
// comma.

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "editor/EtichettaPosizione.hpp"
#include "model/controlli_dati.hpp"
#include "model/stato_lavoro.hpp"
#include "model/verifica.hpp"
#include "reports/tabelle.hpp"

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {

class AreaReport;
class DisegnoFormuleFessure;
class DisegnoLeggeAcciaio;
class DisegnoLeggeCls;
class DisegnoSezione;
class EtichettaSimbolo;
class FiltroTasti;
class PaginaMateriali;
class SuperficieDominio;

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
        kPaginaRisultati = 6,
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
    // The input field of the field map that a check names, or null when this editor has none.
    QLineEdit* campo(CampoDati c) const;

    // Clears the outcome displays of the last verification run (domain plots and lists, the
    // shear verdict with stirrups, the report); nothing when no run has filled the lists.
    void PulisciVerifiche();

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
    // Limits of the reinforcement-design run, set when the window is loaded.
    std::int16_t passoStaffeMinProgetto = 0; // smallest stirrup spacing the design may reach, mm
    std::int16_t fStaffeMaxProgetto = 0;     // largest stirrup diameter the design may reach, mm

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

    // ---- Page 0 "Dati Sezione" -------------------------------------------------------------
    // 1 B, 2 H, 3 … 7 A, Iy, Wy, Iz, Wz (locked), 8/9 A's string/area, 10/11 As string/area,
    // 12 cover, 13 Nx, 14 My, 15 Tz, 16 Mz, 17 Ty, 18/19 A's (left side), 20/21 As (right side),
    // 22 kind, 23 description, 24 b and 25 t (T only).
    QLineEdit* Text1[26] = {};
    DisegnoSezione* PictureSezione = nullptr;
    DisegnoLeggeCls* PictureLeggeCls = nullptr;
    DisegnoLeggeAcciaio* PictureLeggeAcciaio = nullptr;

    // ---- Page 1 "Materiali" ----------------------------------------------------------------
    PaginaMateriali* Materiali = nullptr;

    // ---- Page 2 "S.L.U. Normale + Flessione" -----------------------------------------------
    QGroupBox* FrameSLU = nullptr;
    QLineEdit* Text5_0 = nullptr; // heading line, Text5(0)
    QLineEdit* Text6 = nullptr;   // neutral-axis step Dxn, mm
    QLineEdit* Text7 = nullptr;   // integration slice DX, mm
    QTabWidget* SSTab2 = nullptr;
    SuperficieDominio* Picture6 = nullptr; // domain plot about y (millimetre surface)
    SuperficieDominio* Picture7 = nullptr; // domain plot about z
    QTreeWidget* ListView1 = nullptr; // domain points about y (Nrd, Mrd)
    QTreeWidget* ListView2 = nullptr; // domain points about z

    // ---- Page 3 "S.L.U. Taglio" ------------------------------------------------------------
    QLineEdit* Text8[3] = {}; // 0 α (90°), 1 θ (45°), 2 Ved
    QLineEdit* Text9[6] = {}; // 1 stirrup diameter, 2 legs, 3 spacing, 4 Vrsd, 5 Vrcd
    QLabel* Label19[5] = {};  // 1, 2 without stirrups; 3, 4 with stirrups

    // ---- Page 4 "S.L.E. Fessurazione" ------------------------------------------------------
    QLineEdit* txtSLE[6] = {};         // 1 k2, 2 k3, 3 β1, 4 β2, 5 W.lim
    EtichettaSimbolo* lblSLE[6] = {};  // 0 verdict, 1 … 5 captions of the fields
    EtichettaSimbolo* Label6 = nullptr; // εsm
    EtichettaSimbolo* Label8 = nullptr; // Δsm
    QGroupBox* FrameFormule = nullptr;  // "Formule di Verifica "
    DisegnoFormuleFessure* Picture12 = nullptr;

    // ---- Page 5 "Duttilità / Arm. Minima" --------------------------------------------------
    QLineEdit* Text4[4] = {};   // 1 ρmin, 2 ρcom, 3 ρmax
    QLabel* Label14[19] = {};   // rule captions (even) and values (1, 3, 5, 7, 10, 12, 14, 16, 17, 18)
    QRadioButton* Option1 = nullptr; // "Armatura Minima Travi c.a."
    QRadioButton* Option2 = nullptr; // "Armatura Minima Pilastri c.a."
    QGroupBox* FrameTravi = nullptr;
    QGroupBox* FramePilastri = nullptr;
    QLabel* Label21 = nullptr; // reinforcement ratio
    QLabel* Label22 = nullptr;
    QLabel* Label25 = nullptr; // tension steel
    QLabel* Label24 = nullptr;
    QLabel* Label28 = nullptr; // stirrup area per metre
    QLabel* Label27 = nullptr;
    QLabel* Label29 = nullptr; // stirrup spacing
    QLabel* Label31 = nullptr;

    // ---- Page 6 "Risultati Verifiche" ------------------------------------------------------
    QTextEdit* RichTextBox1 = nullptr;
    QRadioButton* Option3 = nullptr; // "Relazione Estesa"
    QRadioButton* Option4 = nullptr; // "Tabella"
    QPushButton* Check1 = nullptr;   // "Sezione Corrente" (toggle)
    QPushButton* Check2 = nullptr;   // "Tutte le Sezioni" (toggle)

    // ---- Progress panel of the reinforcement-design run (hidden until the run shows it) ------
    QFrame* PannelloProgetto = nullptr;
    QLabel* Label45 = nullptr; // "Dimensionamento Armature Sezione N."
    QLabel* Label42 = nullptr; // position
    QLabel* Label43 = nullptr; // "/"
    QLabel* Label44 = nullptr; // count
    QFrame* FrameFasi = nullptr;
    QLabel* Label5 = nullptr;  // bending phase
    QLabel* Label7 = nullptr;  // shear phase
    QLabel* Label9 = nullptr;  // code-rule phase
    QPushButton* Command2 = nullptr; // "Sospendi" / "Chiudi"
    QTextEdit* RichTextBox2 = nullptr; // log

    // Position of the editor's section in Sezioni (by identity), 0 when it is not there.
    std::int16_t posizioneSezione() const;

signals:
    // The window closed: its current-section reference is already released.
    void chiuso(std::int32_t tipo);

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Construction, page by page (frmSezione_pagine.cpp).
    void costruisciIntestazione();
    void costruisciPaginaDati(QWidget* pagina);
    void costruisciPaginaFlessione(QWidget* pagina);
    void costruisciPaginaTaglio(QWidget* pagina);
    void costruisciPaginaFessure(QWidget* pagina);
    void costruisciPaginaDuttilita(QWidget* pagina);
    void costruisciPaginaRisultati(QWidget* pagina);
    void costruisciPannelloProgetto(QWidget* pagina);
    void collegaEventi();

    // Loading: the design-run panel over the section picture and the design-run limits.
    void Form_Load();
    void posizionaPannelloProgetto();

    // The modified step: DatiModificati = 1, "Registra Dati e Verifica" enabled, outcomes cleared.
    void passoModificato();

    // Registration and verification.
    void Command8_Click();
    // The editor's section: the current one of its kind, or the error of a missing object.
    kalvora10::clsSezione& sezione() const;
    // Fields → section (steps 2 to 4 of the registration).
    void copiaCampiInSezione(kalvora10::clsSezione& s);
    // What the registration shows from the registered section: bending-page heading, shear
    // without stirrups, ductility ratios, rule panel choice and values. Raises on library errors.
    void mostraValoriRegistrati(kalvora10::clsSezione& s);
    void scriviRegoleTravi(kalvora10::clsSezione& s);
    void scriviRegolePilastri(kalvora10::clsSezione& s);
    // The rule-panel clicks (Option1 travi = true, Option2 false).
    void sceltaPannelloRegole(bool travi);
    // Option1 / Option2 enabled for the kind in Text1(22) after a successful run.
    void abilitaPannelliRegole();
    // The section's inputs of the run taken from the fields (domain steps, stirrups), then its one
    // verification, kept in m_esito for the steps that show it.
    void preparaVerifica(bool& Procedi);
    // The verification of the run, computed now when a step runs on its own.
    const EsitoVerifica& esitoVerifica();
    // The four code checks; Procedi false after an error (its box shown).
    bool requisitiNorma(bool& Procedi);
    // The plot of a domain already computed, its time added to TempoDisegnoMs.
    void disegnaDominio(const std::string& Direz, SuperficieDominio& superficie, QTreeWidget& lista);
    // The bending verdict drawn on a surface, and kept.
    void disegnaVerdetto(const QString& verdetto, SuperficieDominio& superficie);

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
    void Text1_Change(int i);
    void Text9_Change(int i);
    void invio(QLineEdit* campo);
    void Picture12_Click();
    void Command7_Click();
    void Command9_Click();

    // The section's area of a bar string (the manager's reader).
    double areaStringa(const QString& stringa) const;
    // Writes a program value into a field; the change handling runs as for typing.
    static void scrivi(QLineEdit* campo, const QString& testo);
    // Brings a page to the front and focuses a field with its text selected.
    void evidenzia(int pagina, QLineEdit* campo);
    // Last index of the group Text1 in this editor (23, or 25 for T).
    int ultimoText1() const noexcept { return SezioneT() ? 25 : 23; }

    StatoLavoro& m_lavoro;
    std::int32_t m_tipo;
    FiltroTasti* m_tasti = nullptr;
    QButtonGroup* m_regole = nullptr;    // Option1 / Option2
    QButtonGroup* m_relazione = nullptr; // Option3 / Option4
    std::unique_ptr<AreaReport> m_area;  // the report area as the writers' destination
    StringheTabella m_stringhe;          // strings of the last table header written
    bool m_sceltaAmbito = false;         // Check1 / Check2 being switched by their handlers
    // The "0" fill of the validation is writing an empty bar-string field: its area stays.
    bool m_riempimentoZero = false;
    // The fault of the last field check, if it failed.
    std::optional<GuastoDati> m_ultimoGuasto;
    // The verification being shown by the run, and a fault met copying the stirrups.
    std::optional<EsitoVerifica> m_esito;
    std::optional<EsitoVerifica> m_esitoSingolo; // of a step run on its own
    QString m_erroreStaffe;
};

} // namespace sondrel
