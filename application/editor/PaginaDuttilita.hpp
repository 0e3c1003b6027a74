#pragma once
// The "Duttilità / Arm. Minima" page of the section editor: the ductility ratios, the four code
// checks with their verdicts, and the minimum-reinforcement rules of beams and of columns, one
// panel chosen by the member kind.

#include <QWidget>

#include "model/verifica.hpp"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kalvora10 {
class clsSezione;
class clsGenSondrel;
}

namespace sondrel {

class FiltroTasti;

class PaginaDuttilita : public QWidget {
    Q_OBJECT
public:
    // `sezioneT`: the T editor names the gross area Ac rather than B·H.
    explicit PaginaDuttilita(bool sezioneT, QWidget* parent = nullptr);

    // The ratios ρmin, ρcom, ρmax.
    void MostraRapporti(double percMin, double percCom, double percMax);
    // The panel of the member kind selected (a selection by the program runs no panel click).
    void ScegliPannello(bool travi);
    // Each panel's option enabled for its member kind only.
    void AbilitaPannelli(bool trave);

    // Rule values of a section, read in the panel's order (a library error raises, the values
    // written before it stay): beams, the two minimum areas, the maximum, the minimum stirrup
    // area per metre; columns, the minimum areas from the axial force and from the gross area,
    // the maximum.
    void MostraRegoleTravi(kalvora10::clsSezione& sezione);
    void MostraRegolePilastri(kalvora10::clsSezione& sezione);
    // Stirrup spacing rules, mm: the beams' largest; the columns' largest (12 Fmin) and smallest
    // (Fmax/4).
    void MostraPassoTravi(double massimo);
    void MostraPassoMassimoPilastri(double massimo);
    void MostraPassoMinimoPilastri(double minimo);

    // The four code checks: values and verdicts.
    void MostraRequisiti(const RequisitiNorma& q);
    // Every outcome of the page cleared: the ratios and the four code checks emptied, the rule
    // values back to their blank figures ("000,00 mmq").
    void PulisciEsiti();

signals:
    // A user click on a panel's option (also on the one already selected): true for beams.
    void pannelloScelto(bool travi);

private:
    FiltroTasti* m_tasti = nullptr;
    QButtonGroup* m_regole = nullptr; // Option1 / Option2
    QLineEdit* Text4[4] = {};         // 1 ρmin, 2 ρcom, 3 ρmax
    QLabel* Label14[19] = {};         // rule captions (even) and values (1, 3, 5, 7, 10, 12, 14, 16, 17, 18)
    QString m_valoriVuoti[19];        // the rule values' blank figures, as first shown
    QRadioButton* Option1 = nullptr;  // "Armatura Minima Travi c.a."
    QRadioButton* Option2 = nullptr;  // "Armatura Minima Pilastri c.a."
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
};

} // namespace sondrel
