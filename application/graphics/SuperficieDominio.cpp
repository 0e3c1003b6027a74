/*
 * Implements the persistent plot surface scaled in millimetres. Every drawing call goes through
 * pittore(), which grows the backing pixmap to cover the inner area at the current pixel ratio and
 * keeps one painter active on it. paintEvent only copies that pixmap into the frame. Millimetres
 * become logical pixels through each axis's logical DPI. PolilineaCrescente draws its line into
 * the pixmap at once; while the timer runs, paintEvent instead shows a snapshot taken before the
 * line plus a prefix of its points that lengthens with elapsed time, until fineCrescita restores
 * the full view.
 */
#include "graphics/SuperficieDominio.hpp"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPen>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace sondrel
{

namespace
{

// Divides the logical DPI into pixels per millimetre: at 96 dpi, 96 / 25.4 ≈ 3.78 px/mm.
constexpr double kMmPerPollice = 25.4;

// The curve of a plot grows in a quarter of a second: visible, and never in the way.
int g_durataCrescitaMs = 250;

} // namespace

int SuperficieDominio::DurataCrescitaMs()
{
    return g_durataCrescitaMs;
}

void SuperficieDominio::DurataCrescitaMs(int ms)
{
    // Negative durations clamp to 0, which PolilineaCrescente treats as showing the line whole at
    // once.
    g_durataCrescitaMs = std::max(ms, 0);
}

SuperficieDominio::SuperficieDominio(QWidget* parent) : QFrame(parent)
{
    // Each tick either ends the growth once its duration has elapsed, or schedules a repaint so
    // paintEvent shows a longer prefix.
    connect(&m_crescita, &QTimer::timeout, this, [this] {
        if (m_orologioCrescita.elapsed() >= g_durataCrescitaMs)
            fineCrescita();
        else
            update();
    });
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_carattere = QFont(QStringLiteral("Arial"));
    m_carattere.setPointSizeF(8.25);
    // Creates the backing pixmap and starts the painter, so Pulisci has something to fill.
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
    // A positive ratio set with RapportoPixel wins over the screen's.
    const qreal rapporto = m_rapportoProprio > 0 ? m_rapportoProprio : devicePixelRatioF();
    const QSize interna = contentsRect().size().expandedTo(QSize(1, 1));
    // Device pixels needed: 300×200 logical at ratio 1.5 needs 450×300.
    const QSize serve(static_cast<int>(std::ceil(interna.width() * rapporto)),
                      static_cast<int>(std::ceil(interna.height() * rapporto)));
    // The pixmap is reused only if it is large enough and has the same ratio, so a ratio change
    // forces a new one.
    const bool copre = !m_immagine.isNull() && m_immagine.width() >= serve.width() &&
                       m_immagine.height() >= serve.height() && m_immagine.devicePixelRatio() == rapporto;
    if (!copre) {
        // The painter is still bound to the old pixmap and must end before that pixmap is
        // replaced.
        if (m_pittore.isActive())
            m_pittore.end();
        // The new size is the larger of the needed and the old size, so the pixmap never shrinks
        // and a shrink followed by a growth keeps the drawing.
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
        // Width 0 is a cosmetic pen, one pixel whatever the transform.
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
    fineCrescita();
    QPainter& p = pittore();
    const QPainter::CompositionMode modo = p.compositionMode();
    // Source mode replaces pixels instead of blending, so the fill overwrites everything.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Covers the whole pixmap, including any part beyond the current inner area.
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
    // Restores the foreground pen that the text renderer writes with.
    p.setPen(QPen(ColorePrimoPiano(), 0));
}

void SuperficieDominio::Polilinea(const QPolygonF& puntiMm, const QColor& colore)
{
    QPolygonF px;
    px.reserve(puntiMm.size());
    for (const QPointF& q : puntiMm)
        px << QPointF(PixelX(q.x()), PixelY(q.y()));
    QPainter& p = pittore();
    p.setPen(QPen(colore, 0, Qt::SolidLine));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPolyline(px);
    p.setPen(QPen(ColorePrimoPiano(), 0));
}

void SuperficieDominio::PolilineaCrescente(const QPolygonF& puntiMm, const QColor& colore)
{
    // A new growth ends any previous one first.
    fineCrescita();
    if (g_durataCrescitaMs <= 0 || puntiMm.size() < 2) {
        Polilinea(puntiMm, colore);
        Aggiorna();
        return;
    }
    pittore();
    // The snapshot is taken before the line is drawn; the line itself goes into m_immagine
    // immediately.
    m_primaDellaCurva = m_immagine.copy();
    Polilinea(puntiMm, colore);
    m_curvaPx.clear();
    m_curvaPx.reserve(puntiMm.size());
    for (const QPointF& q : puntiMm)
        m_curvaPx << QPointF(PixelX(q.x()), PixelY(q.y()));
    m_coloreCurva = colore;
    m_ridisegniCrescita = 0;
    const QScreen* schermo = screen();
    // With no screen or a rate of 1 Hz or less, 60 Hz is used: 1000 / 60 rounds to a 17 ms tick,
    // never below 1 ms.
    const double hz = schermo && schermo->refreshRate() > 1 ? schermo->refreshRate() : 60.0;
    m_crescita.start(std::max(1, static_cast<int>(std::lround(1000.0 / hz))));
    m_orologioCrescita.start();
    update();
}

void SuperficieDominio::fineCrescita()
{
    // Returns early when no growth is running, so callers may call it unconditionally.
    if (!m_crescita.isActive())
        return;
    m_crescita.stop();
    m_primaDellaCurva = QPixmap();
    m_curvaPx.clear();
    update();
}

void SuperficieDominio::CerchioPieno(float x, float y, float raggio)
{
    QPainter& p = pittore();
    // Both radii use the horizontal scale, so the circle stays round in pixels even when the two
    // DPIs differ.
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
    // One frame width on each side, around 161 × 90 mm of content.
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
    // Clipped to the inner area, because the pixmap may be larger than it.
    if (!m_crescita.isActive()) {
        p.drawPixmap(interna.topLeft(), m_immagine);
        return;
    }
    // The drawing before the line, and the line up to the point its time has reached.
    ++m_ridisegniCrescita;
    p.drawPixmap(interna.topLeft(), m_primaDellaCurva);
    // Elapsed fraction, capped at 1; the max with 1 keeps the divisor from being zero.
    const double frazione = std::min(1.0, static_cast<double>(m_orologioCrescita.elapsed()) /
                                              std::max(g_durataCrescitaMs, 1));
    // Point count shown: 100 points after 100 of 250 ms give ceil(0.4 · 100) = 40, and never fewer
    // than 2.
    const auto n = std::max<qsizetype>(2, static_cast<qsizetype>(std::ceil(frazione * m_curvaPx.size())));
    // The curve's points are relative to the inner area's top-left corner.
    p.translate(interna.topLeft());
    p.setPen(QPen(m_coloreCurva, 0, Qt::SolidLine));
    p.drawPolyline(m_curvaPx.constData(), static_cast<int>(std::min(n, m_curvaPx.size())));
}

void SuperficieDominio::resizeEvent(QResizeEvent* evento)
{
    QFrame::resizeEvent(evento);
    // Grows the pixmap to the new inner area.
    pittore();
}

} // namespace sondrel
