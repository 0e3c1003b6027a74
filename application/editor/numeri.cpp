#include "editor/numeri.hpp"

#include <QLocale>

#include <cmath>

namespace sondrel {

namespace {

const QLocale& localeItaliano()
{
    static const QLocale it(QLocale::Italian, QLocale::Italy);
    return it;
}

} // namespace

std::optional<double> NumeroRegionale(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = localeItaliano().toDouble(t, &ok);
    // The conversion also accepts "inf" and "nan": neither is a number a field may hold.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double ValoreRegionale(const QString& testo) { return NumeroRegionale(testo).value_or(0.0); }

} // namespace sondrel
