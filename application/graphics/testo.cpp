#include "graphics/testo.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "kalvora10/errore.hpp"

namespace sondrel
{

namespace
{

// Rounds half to even into the 32-bit range; outside it (or not a number) raises "Overflow".
std::int32_t Arrotonda32(double valore)
{
    const double intero = std::nearbyint(valore);
    if (!(intero >= -2147483648.0 && intero <= 2147483647.0))
        throw kalvora10::Errore(kalvora10::CodiceErrore::Overflow);
    return static_cast<std::int32_t>(intero);
}

} // namespace

QColor ColoreQt(std::uint32_t colore)
{
    return QColor(static_cast<int>(colore & 0xFF), static_cast<int>((colore >> 8) & 0xFF),
                  static_cast<int>((colore >> 16) & 0xFF));
}

void testo::carattere_testo(const QString& valore)
{
    QString campo = valore + QChar(u'\0');
    if (campo.size() > kLunghezzaCarattere)
        campo.truncate(kLunghezzaCarattere);
    m_carattere_testo = campo.leftJustified(kLunghezzaCarattere, QLatin1Char(' '));
}

std::int32_t testo::ang_testo() const
{
    return Arrotonda32(m_ang_testo);
}

std::int32_t testo::AltezzaCella() const
{
    const std::int32_t altezza = Arrotonda32(m_dimens_testo);
    return altezza == 0 ? 1 : altezza;
}

QString testo::NomeCarattere() const
{
    // The font description holds 31 characters and a terminator.
    QString nome = m_carattere_testo.left(kLunghezzaCarattere - 1);
    const qsizetype fine = nome.indexOf(QChar(u'\0'));
    if (fine >= 0)
        nome.truncate(fine);
    return nome;
}

QString testo::TestoDaDisegnare() const
{
    QString s = m_stringa_testo;
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    s.truncate(n);
    if (m_nCartesto > 0 && s.size() > m_nCartesto)
        s.truncate(m_nCartesto);
    return s;
}

QFont testo::Carattere() const
{
    const std::int32_t cella = AltezzaCella();
    QFont f(NomeCarattere());
    f.setWeight(m_bold_testo ? QFont::Bold : QFont::Normal);
    f.setItalic(m_corsivo_testo);
    f.setUnderline(m_sottolineato_testo);
    f.setStrikeOut(m_barrato_testo);
    // A negative height asks for the em size directly; a positive one for the whole cell
    // (ascent + descent), which is larger than the em by the face's leading.
    const int richiesta = cella < 0 ? -cella : cella;
    f.setPixelSize(richiesta > 0 ? richiesta : 1);
    if (cella > 0) {
        const qreal linea = QFontMetricsF(f).height();
        if (linea > 0) {
            const long px = std::lround(static_cast<double>(cella) * cella / linea);
            f.setPixelSize(px > 0 ? static_cast<int>(px) : 1);
        }
    }
    return f;
}

void testo::dis_testo()
{
    // Steps that can fail come first, so a failure leaves the painter untouched.
    const std::int32_t x = Arrotonda32(m_pos_testox);
    const std::int32_t y = Arrotonda32(m_pos_testoy);
    const std::int32_t scappamento = Arrotonda32(m_ang_testo * 10); // tenths of a degree
    const QFont carattere = Carattere();

    if (m_DC == nullptr || !m_DC->isActive())
        return;
    QPainter& p = *m_DC;

    if (m_opaco_testo)
        p.setBackground(ColoreQt(m_colore_opaco_testo));
    const QString s = TestoDaDisegnare();

    const QFont precedente = p.font();
    const QTransform trasformazione = p.transform();
    p.setFont(carattere);
    p.translate(x, y);
    p.rotate(-scappamento / 10.0); // counter-clockwise on a surface whose y grows downward
    const QFontMetricsF fm = p.fontMetrics();
    if (m_opaco_testo && !s.isEmpty())
        p.fillRect(QRectF(0, 0, fm.horizontalAdvance(s), fm.height()), p.background());
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QPointF(0, fm.ascent()), s);
    p.setTransform(trasformazione);
    p.setFont(precedente);
}

} // namespace sondrel
