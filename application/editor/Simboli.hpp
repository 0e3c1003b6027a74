#pragma once
// Symbols in the editor's texts. The program's stored texts keep plain letters where the screen
// shows Greek ones: the "f" of a bar string shows as the diameter sign φ, "e = …" under the
// crack width as "ε = …". The widgets here keep the stored text as their text() and change only
// what is painted, so every reader of a field or label (validation, registration, reports, tests)
// sees the stored form.

#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace sondrel {

// The diameter sign shown for the letter f of a bar string.
inline constexpr char16_t kSimboloDiametro = u'φ';

// A text as a symbol face shows it: each Latin letter as the Greek letter at its place
// (a → α, b → β, D → Δ, e → ε, f → φ, q → θ, r → ρ, s → σ …); digits and signs unchanged.
QString TestoSimbolo(const QString& testo);

// A bar string as the field shows it: every "f" as φ.
QString TestoFerri(const QString& testo);

// Text field of a bar string. Its text() is the stored string ("3f16+2f14"); it paints every "f"
// as φ. It uses a fixed-pitch face, in which "f" and "φ" have the same advance, so that the
// cursor, the selection and the mouse, which the base class places on the stored text, fall on
// the painted characters.
class CampoFerri : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoFerri(QWidget* parent = nullptr);

    // What the field shows.
    QString testoVisibile() const { return TestoFerri(text()); }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int m_scorrimento = 0; // horizontal scroll of the painted text, pixels
};

// Label whose text() is its caption as stored (the caption that messages quote) and which shows
// that caption through a transformation: the symbol face, or a Greek letter put into the blank
// that the stored caption leaves for it.
class EtichettaSimbolo : public QLabel {
    Q_OBJECT
public:
    using Trasformazione = std::function<QString(const QString&)>;

    EtichettaSimbolo(const QString& testo, Trasformazione trasformazione, QWidget* parent = nullptr);

    QString testoVisibile() const { return m_trasformazione ? m_trasformazione(text()) : text(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Trasformazione m_trasformazione;
};

// A transformation that writes `simbolo` over the blank just before the first occurrence of
// `dopo` in the caption ("…  . . .   1 =" with " 1 =" and β shows "…  . . .  β1 =").
EtichettaSimbolo::Trasformazione SimboloPrima(const QString& dopo, QChar simbolo);

} // namespace sondrel
