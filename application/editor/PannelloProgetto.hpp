#pragma once
// The progress panel of the reinforcement-design run, over the section picture of the first page:
// the section's position, the three phases, the run's log and "Sospendi" / "Chiudi". Hidden until
// a run shows it.

#include <QFrame>
#include <QString>
#include <string>

#include "model/progetto_armature.hpp"

class QLabel;
class QPushButton;
class QTextEdit;

namespace sondrel {

class PannelloProgetto : public QFrame {
    Q_OBJECT
public:
    explicit PannelloProgetto(QWidget* parent);

    // Placed at the top-left corner of the section picture (its geometry in the panel's parent):
    // 2.381 mm above and 0.265 mm left of its origin, reaching the parent's right edge and down
    // over the picture.
    void Posiziona(const QRect& figura);

    // The section's position and the count of sections.
    void Intestazione(const QString& posizione, const QString& totale);
    // The start of a run: "Sospendi", the log emptied.
    void Avviato();
    // A line of the log, at the caret as the user left it; the bar-string part in the symbol
    // face, which shows the letter f as the diameter sign φ.
    void Scrivi(const RigaLog& riga);
    // The text of a phase label.
    void Fase(FaseProgetto fase, const std::string& testo);
    // Shown in front, the focus on its button so that Esc reaches the editor.
    void Mostra();
    // The end of a run: "Chiudi".
    void Concluso();
    // Esc: the button pressed while the panel shows and the button takes clicks.
    void Esc();

signals:
    // "Sospendi" / "Chiudi" pressed.
    void sospendi();

private:
    QLabel* Label45 = nullptr; // "Dimensionamento Armature Sezione N."
    QLabel* Label42 = nullptr; // position
    QLabel* Label43 = nullptr; // "/"
    QLabel* Label44 = nullptr; // count
    QFrame* FrameFasi = nullptr;
    QLabel* Label5 = nullptr; // bending phase
    QLabel* Label7 = nullptr; // shear phase
    QLabel* Label9 = nullptr; // code-rule phase
    QPushButton* Command2 = nullptr; // "Sospendi" / "Chiudi"
    QTextEdit* RichTextBox2 = nullptr; // log
};

} // namespace sondrel
