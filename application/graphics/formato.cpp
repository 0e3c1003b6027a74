/*
 * Turns doubles into window text through kalvora10's formatters; a picture's decimals are the
 * characters after its first '.', so "##0.00" gives 2.
 */
#include "graphics/formato.hpp"

#include "kalvora10/formato.hpp"

namespace sondrel {

QString FormatoFigura(double valore, const QString& figura)
{
    const int punto = figura.indexOf(QLatin1Char('.'));
    const int decimali = punto < 0 ? 0 : static_cast<int>(figura.size() - punto - 1);
    return QString::fromStdString(kalvora10::FormatoNumero(valore, decimali));
}

QString FormatoSemplice(double valore) { return QString::fromStdString(kalvora10::FormatoBreve(valore)); }

} // namespace sondrel
