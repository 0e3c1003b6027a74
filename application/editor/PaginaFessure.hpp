#pragma once
// The "S.L.E. Fessurazione" page of the section editor: the crack-width coefficients and limit,
// the outcome (verdict, mean steel strain, mean crack spacing) and the formulas, which open their
// reference document on a click.

#include <QWidget>
#include <string>

#include "editor/ElementiPagina.hpp"
#include "model/combinazioni.hpp"
#include "model/controlli_dati.hpp"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {

class DisegnoFormuleFessure;
class EtichettaSimbolo;

class PaginaFessure : public QWidget {
    Q_OBJECT
public:
    explicit PaginaFessure(QWidget* parent = nullptr);

    // The coefficients k2, k3, β1, β2 of a section; a stored 0 leaves its field as it was.
    void Compila(const kalvora10::clsSezione& sezione);
    // The coefficients into the section; the limit W.lim stays in the editor.
    void CopiaInSezione(kalvora10::clsSezione& sezione) const;
    // The limit W.lim, mm: as the field shows it, and its value (0 when not a number).
    std::string LimiteFessure() const;
    double Wlim() const;
    // The W.lim field written by the program (the value a job keeps for the section shown).
    void ImpostaWlim(double Wlim);

    // The serviceability settings of the combinations: environment, the two crack-width limits
    // (the environment's shown when none was typed) and the modular ratio n. Written by the
    // program: no change is signalled.
    void CompilaEsercizio(const CombinazioniSezione& dati);
    // The settings into `dati` (its combinations left as they are): a limit equal to the
    // environment's is kept as the environment's.
    void CopiaEsercizio(CombinazioniSezione& dati) const;
    // n, W.lim frequente, W.lim quasi permanente as the checks read them.
    void ValoriEsercizio(CampiCombinazioni& campi) const;
    // The setting of a fault in front, its text selected.
    void SelezionaEsercizio(GuastoCombinazioni::Campo campo);

    // The outcome before the check: "Verifica non eseguita", e and D at 0.
    void AzzeraEsito();
    // The crack width Wd against the limit, mm, and the mean strain and spacing.
    void MostraEsito(double Wd, bool verifica, double EPSsm, double DELTAsm);

    // Field i (1 k2, 2 k3, 3 β1, 4 β2, 5 W.lim) as the data checks read it, its caption, and its
    // text selected in front of the user.
    ValoreCampo Valore(int i) const;
    std::string Didascalia(int i) const;
    void Seleziona(int i);

    // The check's governing combination named, or none (empty).
    void MostraGovernante(const QString& combinazione) { sondrel::MostraGovernante(lblGovernante, combinazione); }

signals:
    // A serviceability setting changed by the user.
    void modificato();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QLabel* lblGovernante = nullptr; // "la combinazione più gravosa: …"
    QLineEdit* txtSLE[6] = {};          // 1 k2, 2 k3, 3 β1, 4 β2, 5 W.lim
    EtichettaSimbolo* lblSLE[6] = {};   // 0 verdict, 1 … 5 captions of the fields
    EtichettaSimbolo* Label6 = nullptr; // εsm
    EtichettaSimbolo* Label8 = nullptr; // Δsm
    QGroupBox* FrameFormule = nullptr;
    QComboBox* cmbAmbiente = nullptr;          // "ordinarie", "aggressive", "molto aggressive"
    QLineEdit* txtWlimFrequente = nullptr;      // mm
    QLineEdit* txtWlimQuasiPermanente = nullptr; // mm
    QLineEdit* txtCoeffN = nullptr;             // modular ratio n
    int m_compilazioni = 0;                     // writes of the program under way  // "Formule di Verifica "
    DisegnoFormuleFessure* Picture12 = nullptr;
};

} // namespace sondrel
