/*
 * An event filter that rewrites or swallows key presses in the QLineEdits it was installed on,
 * using the rule kept for each field in m_regole. Enter and Return in any registered field are
 * consumed and reported through the invio signal. A replacement character is sent to the field as
 * a new key press rather than inserted directly. ProssimoCampoText1 is a separate mapping from a
 * Text1 field index to the next one, with 0 meaning none.
 */
#include "editor/FiltroTasti.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace sondrel {

namespace {

// Hands the field the same key press with another character, so that it goes through the field's
// own handling (read-only state, selection, undo) as if that character had been typed.
void ridigita(QObject* campo, const QKeyEvent& tasto, int codice, const QString& carattere)
{
    // Shift is cleared so the resent press carries the plain character; the auto-repeat flag and
    // count are copied from the original.
    QKeyEvent nuovo(QEvent::KeyPress, codice, tasto.modifiers() & ~Qt::ShiftModifier, carattere,
                    tasto.isAutoRepeat(), static_cast<quint16>(tasto.count()));
    QCoreApplication::sendEvent(campo, &nuovo);
}

} // namespace

FiltroTasti::FiltroTasti(QObject* parent) : QObject(parent) {}

void FiltroTasti::installa(QLineEdit* campo, Regola regola)
{
    if (campo == nullptr)
        return;
    m_regole.insert(campo, regola);
    campo->installEventFilter(this);
}

bool FiltroTasti::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(oggetto, evento);
    const auto trovata = m_regole.constFind(oggetto);
    if (trovata == m_regole.constEnd())
        return QObject::eventFilter(oggetto, evento);

    const auto* tasto = static_cast<const QKeyEvent*>(evento);
    if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
        emit invio(static_cast<QLineEdit*>(oggetto));
        return true;
    }

    const QString carattere = tasto->text();
    switch (*trovata) {
    case Regola::Numero:
        if (carattere == QStringLiteral(".")) {
            ridigita(oggetto, *tasto, Qt::Key_Comma, QStringLiteral(","));
            return true;
        }
        break;
    case Regola::StringaFerri:
        if (carattere == QStringLiteral(".") || carattere == QStringLiteral(","))
            return true; // no decimals in a bar string
        if (carattere == QStringLiteral("F")) {
            ridigita(oggetto, *tasto, Qt::Key_F, QStringLiteral("f"));
            return true;
        }
        break;
    case Regola::Testo:
        break;
    }
    // Returning false lets the original press through unchanged, so any character no rule matched
    // is typed as is.
    return false;
}

int ProssimoCampoText1(bool sezioneT, int i) noexcept
{
    if (sezioneT) {
        switch (i) {
        case 1: return 2;
        case 2: return 24;
        case 24: return 25;
        case 25: return 8;
        default: return (i >= 3 && i <= 22) ? i + 1 : 0;
        }
    }
    if (i == 1)
        return 2;
    if (i >= 2 && i <= 7)
        return 8;
    if (i >= 8 && i <= 22)
        return i + 1;
    return 0;
}

} // namespace sondrel
