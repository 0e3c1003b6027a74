#pragma once
// Key rules of the editor's fields, applied while the user types:
// - numeric fields turn a typed "." into the decimal comma ",";
// - bar-string fields (3f16+2f14) drop a typed "." or ",", take "F" as "f" and everything else
//   as typed;
// - Enter in a field is handed to the editor, which moves the focus (ProssimoCampoText1).

#include <QHash>
#include <QObject>

class QLineEdit;

namespace sondrel {

class FiltroTasti : public QObject {
    Q_OBJECT
public:
    enum class Regola {
        Numero,       // decimal comma
        StringaFerri, // bar notation
        Testo,        // free text: only Enter is handled
    };

    explicit FiltroTasti(QObject* parent = nullptr);

    // Applies the rule to the field's typing from now on.
    void installa(QLineEdit* campo, Regola regola);

signals:
    // Enter (either key) was pressed in the field; the key itself is consumed.
    void invio(QLineEdit* campo);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QHash<const QObject*, Regola> m_regole;
};

// The field of the group Text1 that Enter in field i moves to. Rectangle: 1 → 2, 2 … 7 → 8,
// 8 … 22 → i + 1. T section: 1 → 2, 2 → 24 (web width b), 24 → 25 (flange thickness t),
// 25 → 8, otherwise i + 1. 23 (the description) and any other index give 0: the description
// hands over to the "Materiali" page instead.
int ProssimoCampoText1(bool sezioneT, int i) noexcept;

} // namespace sondrel
