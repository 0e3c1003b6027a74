#pragma once
// Sizes and positions given in twips (1/1440 inch), converted with the real resolution of the
// device they are drawn on.

#include <QPaintDevice>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace sondrel {

// Twips → device pixels, horizontally and vertically.
inline int TwipsX(double twips, const QPaintDevice* dispositivo)
{
    return static_cast<int>(std::lround(twips * dispositivo->logicalDpiX() / 1440.0));
}
inline int TwipsY(double twips, const QPaintDevice* dispositivo)
{
    return static_cast<int>(std::lround(twips * dispositivo->logicalDpiY() / 1440.0));
}
inline QSize TwipsSize(double w, double h, const QPaintDevice* d) { return {TwipsX(w, d), TwipsY(h, d)}; }
inline QPoint TwipsPoint(double x, double y, const QPaintDevice* d) { return {TwipsX(x, d), TwipsY(y, d)}; }

// Device pixels → twips.
inline double PxToTwipsX(int px, const QPaintDevice* d) { return px * 1440.0 / d->logicalDpiX(); }
inline double PxToTwipsY(int px, const QPaintDevice* d) { return px * 1440.0 / d->logicalDpiY(); }

} // namespace sondrel
