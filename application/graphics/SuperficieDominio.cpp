#include "graphics/SuperficieDominio.hpp"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace sondrel
{

namespace
{

constexpr double kMmPerPollice = 25.4;

} // namespace

SuperficieDominio::SuperficieDominio(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_carattere = QFont(QStringLiteral("Arial"));
    m_carattere.setPointSizeF(8.25);
    pittore();
    Pulisci();
}

SuperficieDominio::~SuperficieDominio()
{
    if (m_pittore.isActive())
        m_pittore.end();
}

double SuperficieDominio::pixelPerMmX() const
{
    return logicalDpiX() / kMmPerPollice;
}
double SuperficieDominio::pixelPerMmY() const
{
    return logicalDpiY() / kMmPerPollice;
}

float SuperficieDominio::LarghezzaMm() const
{
    return static_cast<float>(contentsRect().width() / pixelPerMmX());
}

float SuperficieDominio::AltezzaMm() const
{
    return static_cast<float>(contentsRect().height() / pixelPerMmY());
}

double SuperficieDominio::PixelX(double mm) const
{
    return mm * pixelPerMmX();
}
double SuperficieDominio::PixelY(double mm) const
{
    return mm * pixelPerMmY();
}

QPointF SuperficieDominio::punto(float x, float y) const
{
    return {PixelX(x), PixelY(y)};
}

QPainter& SuperficieDominio::pittore()
{
    const qreal rapporto = devicePixelRatioF();
    const QSize interna = contentsRect().size().expandedTo(QSize(1, 1));
    const QSize serve(static_cast<int>(std::ceil(interna.width() * rapporto)),
                      static_cast<int>(std::ceil(interna.height() * rapporto)));
    const bool copre = !m_immagine.isNull() && m_immagine.width() >= serve.width() &&
                       m_immagine.height() >= serve.height() && m_immagine.devicePixelRatio() == rapporto;
    if (!copre) {
        if (m_pittore.isActive())
            m_pittore.end();
        QPixmap nuova(serve.expandedTo(m_immagine.isNull() ? QSize() : m_immagine.size()));
        nuova.setDevicePixelRatio(rapporto);
        nuova.fill(ColoreSfondo());
        if (!m_immagine.isNull()) {
            QPainter copia(&nuova);
            copia.drawPixmap(0, 0, m_immagine);
        }
        m_immagine = nuova;
    }
    if (!m_pittore.isActive()) {
        m_pittore.begin(&m_immagine);
        m_pittore.setPen(QPen(ColorePrimoPiano(), 0));
        m_pittore.setBrush(Qt::NoBrush);
        m_pittore.setBackgroundMode(Qt::TransparentMode);
        m_pittore.setRenderHint(QPainter::TextAntialiasing, true);
    }
    return m_pittore;
}

QPainter* SuperficieDominio::DC()
{
    return &pittore();
}

void SuperficieDominio::Pulisci()
{
    QPainter& p = pittore();
    const QPainter::CompositionMode modo = p.compositionMode();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRectF(QPointF(0, 0), m_immagine.deviceIndependentSize()), ColoreSfondo());
    p.setCompositionMode(modo);
    Aggiorna();
}

void SuperficieDominio::Linea(float x1, float y1, float x2, float y2, const QColor& colore, StileLinea stile)
{
    QPainter& p = pittore();
    QPen penna(colore, 0, stile == StileLinea::Punteggiata ? Qt::DotLine : Qt::SolidLine);
    p.setPen(penna);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(punto(x1, y1), punto(x2, y2));
    p.setPen(QPen(ColorePrimoPiano(), 0));
}

void SuperficieDominio::CerchioPieno(float x, float y, float raggio)
{
    QPainter& p = pittore();
    const double r = PixelX(raggio);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(ColorePrimoPiano());
    p.drawEllipse(punto(x, y), r, r);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}

float SuperficieDominio::LarghezzaTesto(const QString& s) const
{
    return static_cast<float>(QFontMetricsF(m_carattere, this).horizontalAdvance(s) / pixelPerMmX());
}

float SuperficieDominio::AltezzaTesto(const QString& s) const
{
    // The height of a line of the font, whatever the characters (an empty text too).
    Q_UNUSED(s);
    return static_cast<float>(QFontMetricsF(m_carattere, this).height() / pixelPerMmY());
}

void SuperficieDominio::Aggiorna()
{
    update();
}

QSize SuperficieDominio::sizeHint() const
{
    const int bordo = 2 * frameWidth();
    return {static_cast<int>(std::lround(PixelX(161))) + bordo,
            static_cast<int>(std::lround(PixelY(90))) + bordo};
}

void SuperficieDominio::paintEvent(QPaintEvent* evento)
{
    QFrame::paintEvent(evento);
    QPainter p(this);
    const QRect interna = contentsRect();
    p.setClipRect(interna);
    p.drawPixmap(interna.topLeft(), m_immagine);
}

void SuperficieDominio::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    pittore();
}

} // namespace sondrel
