/*
 * Three widgets of the main window that paint themselves. The side panel keeps its grey gradient
 * in a pixmap built by DisegnaGradiente from LineeGradiente, and paintEvent only copies that
 * pixmap. On resize the panel emits ridimensionato and does not redraw by itself, so the receiver
 * must call DisegnaGradiente to refit the gradient. The logo draws a beam section and a caption in
 * units proportional to its own size, and emits clicked on a left-button release inside it. The
 * status panel asks for a width set from outside, and its minimum width of zero lets the status
 * bar squeeze it.
 */
#include "shell/ControlliMain.hpp"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "graphics/twips.hpp"
#include "shell/Disposizione.hpp"

namespace sondrel {

// ---- PannelloLaterale ----------------------------------------------------------------------

PannelloLaterale::PannelloLaterale(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture4"));
    setAutoFillBackground(true);
    QPalette p = palette();
    // This grey shows while no drawing is kept, because paintEvent then paints nothing.
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
}

void PannelloLaterale::DisegnaGradiente()
{
    // LineeGradiente works in twips. With inizio 0 and incremento 0.255, a 5000-twip panel gets
    // step 5 and 1001 lines, whose values run up to round(255.255) = 255, so the gradient goes
    // from black to white.
    const double H = PxToTwipsY(height(), this);
    const auto linee = LineeGradiente(H, 0, 0.255);
    // If the panel is 500 twips high or less, or has no width, the kept drawing is dropped and the
    // plain background shows.
    if (linee.empty() || width() <= 0) {
        m_disegno = QPixmap();
        update();
        return;
    }
    QPixmap disegno(size());
    // Any row left uncovered by the bands keeps the background grey.
    disegno.fill(QColor(192, 192, 192));
    QPainter p(&disegno);
    for (std::size_t k = 0; k < linee.size(); ++k) {
        // Each line covers its band down to the next one, so no background shows between them.
        const int y0 = TwipsY(linee[k].y, this);
        // The last band runs to the bottom of the widget.
        const int y1 = k + 1 < linee.size() ? TwipsY(linee[k + 1].y, this) : height();
        const int c = linee[k].valore;
        // When two twip heights round to the same pixel row, the band still gets at least one
        // pixel, and the later band paints over it.
        p.fillRect(0, y0, width(), std::max(1, y1 - y0), QColor(c, c, c));
    }
    p.end();
    m_disegno = disegno;
    update();
}

void PannelloLaterale::paintEvent(QPaintEvent*)
{
    // Before the first gradient, or after an empty one, the auto-filled grey is all that shows.
    if (m_disegno.isNull())
        return;
    QPainter p(this);
    // The pixmap is drawn at its own size, so a widget that has grown since shows grey below it
    // until the next DisegnaGradiente.
    p.drawPixmap(0, 0, m_disegno);
}

void PannelloLaterale::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The base class handles the event first; the owner then repaints the gradient and repositions
    // the children.
    emit ridimensionato();
}

// ---- LogoEditore ---------------------------------------------------------------------------

LogoEditore::LogoEditore(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Orsel"));
    // The parent places the logo with move rather than a layout, so the logo takes its size from
    // the hint at once.
    resize(sizeHint());
}

// 1800 × 1500 twips, converted to pixels for this widget's screen.
QSize LogoEditore::sizeHint() const { return TwipsSize(1800, 1500, this); }

void LogoEditore::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5-pixel inset keeps the 2-pixel border pen inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // Drawing units: a hundredth of the logo's width (u) and height (v).
    const double u = r.width() / 100.0;
    const double v = r.height() / 100.0;
    // X and Y map the 0 … 100 grid to pixels. For example, a 120-pixel-wide logo gives u = 1.17.
    auto X = [&](double x) { return r.left() + x * u; };
    auto Y = [&](double y) { return r.top() + y * v; };

    // Plate: white with a dark blue border.
    p.setPen(QPen(QColor(0, 40, 110), 2));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(r, 6 * u, 6 * u);

    // A beam cross-section: concrete, stirrup, two bars on top and three below.
    const QRectF sezione(X(38), Y(8), 24 * u, 44 * v);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(sezione);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 40, 110), 1.2));
    const double c = 3 * u;
    p.drawRoundedRect(sezione.adjusted(c, c, -c, -c), 2 * u, 2 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 30, 30));
    const double raggio = 2.1 * u;
    // Each bar centre sits past the stirrup inset, plus its radius, plus a small gap, so the bars
    // lie inside the stirrup.
    const double dentro = c + raggio + 0.6 * u;
    for (double x : {sezione.left() + dentro, sezione.right() - dentro})
        p.drawEllipse(QPointF(x, sezione.top() + dentro), raggio, raggio);
    for (double x : {sezione.left() + dentro, sezione.center().x(), sezione.right() - dentro})
        p.drawEllipse(QPointF(x, sezione.bottom() - dentro), raggio * 1.2, raggio * 1.2);

    // Name, rule and motto.
    QFont nome(QStringLiteral("Arial"));
    nome.setBold(true);
    // The text scales with the logo height but never drops below 8 pixels.
    nome.setPixelSize(std::max(8, static_cast<int>(18 * v)));
    p.setFont(nome);
    p.setPen(QColor(0, 40, 110));
    p.drawText(QRectF(r.left(), Y(54), r.width(), 20 * v), Qt::AlignCenter, QStringLiteral("ORSEL"));
    p.setPen(QPen(QColor(0, 160, 220), 1.5));
    p.drawLine(QPointF(X(18), Y(76)), QPointF(X(82), Y(76)));
    QFont motto(QStringLiteral("Arial"));
    motto.setItalic(true);
    motto.setPixelSize(std::max(7, static_cast<int>(10 * v)));
    p.setFont(motto);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(r.left(), Y(79), r.width(), 14 * v), Qt::AlignCenter,
               QStringLiteral("calcolo strutturale"));
}

void LogoEditore::mouseReleaseEvent(QMouseEvent* evento)
{
    // The click counts only if the left button is released over the logo, so pressing and then
    // dragging off cancels it.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(evento);
}

// ---- PannelloStato -------------------------------------------------------------------------

PannelloStato::PannelloStato(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(4);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PannelloStato::ImpostaLarghezza(int pixel)
{
    // Negative widths become 0. updateGeometry makes the status bar's layout read the new size
    // hint.
    m_larghezza = std::max(0, pixel);
    updateGeometry();
}

// The width comes from ImpostaLarghezza and the height from the label's own text.
QSize PannelloStato::sizeHint() const { return {m_larghezza, QLabel::sizeHint().height()}; }

// A minimum width of 0 lets the layout shrink the panel below its asked width.
QSize PannelloStato::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

} // namespace sondrel
