#pragma once
// The label of the section position (lblSezCorrente): every write of its text, by the editor or
// by the application shell, is followed at once by the editor's position handling (step buttons
// and scope buttons), also when the text written equals the one shown.

#include <QLabel>
#include <functional>
#include <utility>

namespace sondrel
{

class EtichettaPosizione : public QLabel
{
public:
    explicit EtichettaPosizione(QWidget* parent = nullptr) : QLabel(parent) {}

    // Writes the text, then runs the handler. Writes made through a plain QLabel pointer reach
    // the text only; the editor also refreshes the buttons when it is activated.
    void setText(const QString& testo)
    {
        QLabel::setText(testo);
        if (m_scritta)
            m_scritta();
    }

    void QuandoScritta(std::function<void()> gestore) { m_scritta = std::move(gestore); }

private:
    std::function<void()> m_scritta;
};

} // namespace sondrel
