#pragma once
// The "S.L.U. Taglio" page of the section editor: the design shear, the check without shear
// reinforcement, the stirrups and the check with them.

#include <QWidget>

#include "editor/ElementiPagina.hpp"
#include "model/controlli_dati.hpp"

class QLabel;
class QLineEdit;

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {


class PaginaTaglio : public QWidget {
    Q_OBJECT
public:
    explicit PaginaTaglio(QWidget* parent = nullptr);

    // The stirrups as the fields give them: diameter and spacing mm, legs (0 for a field that is
    // not a number).
    struct Staffe {
        double diametro = 0;
        double braccia = 0;
        double passo = 0;
    };
    Staffe LeggiStaffe() const;
    // The stirrup fields from a section (emptied first; a stored 0 leaves its field empty); every
    // write runs the change handling, as typing would. No section: the fields stay empty.
    void Compila(const kalvora10::clsSezione* sezione);
    // The stirrups a design run lays, written locked: the editor is not marked modified.
    void ScriviStaffe(double fStaffe, double passo);

    // The design shear Ved, kN.
    void MostraVed(double Ved);
    // The resistance without stirrups Vrd against Ved, kN: Vrd ≥ Ved needs the minimum stirrups
    // only.
    void MostraTaglioSenzaStaffe(double Vrd, double Ved);
    // The check with stirrups: Vrsd, Vrcd (written locked), Vrd = min of the two, against Ved.
    void MostraTaglio(double Vrsd, double Vrcd, double Vrd, double Ved, bool verifica);
    // The verdict with stirrups cleared.
    void PulisciVerdetto();
    // Every outcome of the page cleared: Ved, the check without stirrups, Vrsd, Vrcd and the
    // check with stirrups (the stirrup fields stay as they are).
    void PulisciEsiti();

    // Stirrup field i (1 diameter, 2 legs, 3 spacing) as the data checks read it, and its text
    // selected in front of the user.
    ValoreCampo Valore(int i) const;
    void Seleziona(int i);

    // The check's governing combination named, or none (empty).
    void MostraGovernante(const QString& combinazione) { sondrel::MostraGovernante(lblGovernante, combinazione); }

signals:
    // A user change (or a program write) of a stirrup field: the editor's modified step.
    void modificato();

private:
    QLabel* lblGovernante = nullptr; // "la combinazione più gravosa: …"
    void campoCambiato(int i);

    QLineEdit* Text8[3] = {}; // 0 α (90°), 1 θ (45°), 2 Ved
    QLineEdit* Text9[6] = {}; // 1 stirrup diameter, 2 legs, 3 spacing, 4 Vrsd, 5 Vrcd
    QLabel* Label19[5] = {};  // 1, 2 without stirrups; 3, 4 with stirrups
};

} // namespace sondrel
