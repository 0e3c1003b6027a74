#pragma once
// The colours of the verdicts of the verification run, and their painting on a label.

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>

namespace sondrel
{

// Shear verified.
inline QColor ColoreCianoChiaro()
{
    return QColor(128, 255, 255);
}
// Shear or cracking not verified.
inline QColor ColoreGialloChiaro()
{
    return QColor(255, 255, 128);
}
// A code rule not verified.
inline QColor ColoreGiallo()
{
    return QColor(255, 255, 0);
}
// The system's button-face colour: a verified crack width or code rule.
inline QColor ColoreFacciaPulsante()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

// Background colour of a label (the label fills its background).
inline void ColoraSfondo(QLabel* etichetta, const QColor& colore)
{
    if (etichetta == nullptr)
        return;
    QPalette pal = etichetta->palette();
    for (auto gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(gruppo, QPalette::Window, colore);
    etichetta->setPalette(pal);
    etichetta->setAutoFillBackground(true);
}

// The background of a label no verdict has painted: the window's own colour.
inline void SfondoNeutro(QLabel* etichetta)
{
    ColoraSfondo(etichetta, QApplication::palette().color(QPalette::Active, QPalette::Window));
}

// Background colour a label shows.
inline QColor SfondoDi(const QLabel* etichetta)
{
    return etichetta->palette().color(QPalette::Active, QPalette::Window);
}

} // namespace sondrel
