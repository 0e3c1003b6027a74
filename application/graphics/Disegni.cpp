/*
 * Draws the explanatory pictures as Qt widgets: a rectangular or T section with its bars,
 * centroidal axes and dimensions, the concrete and steel stress–strain laws, and the crack-width
 * formulas. Each paintEvent first covers the widget with foglio, then draws shapes from
 * proportions fixed in code, then places labels with etichetta. Labels and formulas are trees of
 * Nodo built with T, V, Sub, Sup, Fr and Par. elabora both measures and draws such a tree, so a
 * layout is usually run once with a null painter to get sizes and once more to draw. Several
 * helpers leave their pen set on the painter, so each picture sets the pen again before drawing
 * text.
 */
#include "graphics/Disegni.hpp"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sondrel
{

namespace
{

// ---- A small formula setter: text, italic variables, subscripts, superscripts, stacked fractions
// and brackets that grow with their content. Enough for the labels and formulas of the pictures.

struct Nodo {
    // Frazione and Parentesi nodes hold nested formulas, so a formula is a tree that elabora lays
    // out recursively.
    enum class Tipo { Testo, Variabile, Pedice, Apice, Frazione, Parentesi };
    Tipo tipo = Tipo::Testo;
    QString testo;          // Testo, Variabile, Pedice, Apice
    std::vector<Nodo> a, b; // Frazione: numerator a, denominator b; Parentesi: content a
    QChar apri, chiudi;     // Parentesi: "(" ")" or "[" "]"
};
using Formula = std::vector<Nodo>;

// Each builder returns a single node of one kind and leaves the fields that kind does not read
// empty, so formulas can be written as brace lists.
Nodo T(const QString& s)
{
    return {Nodo::Tipo::Testo, s, {}, {}, {}, {}};
}
Nodo V(const QString& s)
{
    return {Nodo::Tipo::Variabile, s, {}, {}, {}, {}};
}
Nodo Sub(const QString& s)
{
    return {Nodo::Tipo::Pedice, s, {}, {}, {}, {}};
}
Nodo Sup(const QString& s)
{
    return {Nodo::Tipo::Apice, s, {}, {}, {}, {}};
}
Nodo Fr(Formula n, Formula d)
{
    return {Nodo::Tipo::Frazione, {}, std::move(n), std::move(d), {}, {}};
}
// Only apri decides the shape of both brackets when drawn: '[' gives square brackets and any other
// character gives round ones.
Nodo Par(Formula c, QChar apri = QLatin1Char('('), QChar chiudi = QLatin1Char(')'))
{
    return {Nodo::Tipo::Parentesi, {}, std::move(c), {}, apri, chiudi};
}

// Extent of a laid-out formula in painter units. A formula's width is the sum of its nodes'
// widths, while sopra and sotto are the largest values among its nodes.
struct Misura {
    qreal larghezza = 0;
    qreal sopra = 0; // above the baseline
    qreal sotto = 0; // below the baseline
};

// Font for subscripts and superscripts: upright, at 0.68 of the base size, so a 12 pt base gives
// 8.16 pt.
QFont fontIndice(const QFont& base)
{
    QFont f = base;
    f.setItalic(false);
    f.setPointSizeF(base.pointSizeF() * 0.68);
    return f;
}

QFont fontVariabile(const QFont& base)
{
    QFont f = base;
    f.setItalic(true);
    return f;
}

// Lays out a formula with its baseline origin at `o`; draws it when `p` is given.
Misura elabora(QPainter* p, const Formula& formula, const QFont& font, QPointF o)
{
    // Every spacing below is a fraction of the base font's height (em) or ascent (asc), so the
    // layout scales with the font. tratto is the stroke width of fraction bars and brackets: 5.5%
    // of em, but never under 1.
    const QFontMetricsF fm(font);
    const qreal em = fm.height();
    const qreal asc = fm.ascent();
    const qreal tratto = std::max<qreal>(1.0, em * 0.055);
    Misura m;
    // This stands in for the node before the first one, so a leading superscript is raised as if
    // it followed text 0.7·asc tall.
    Misura precedente{0, asc * 0.7, 0};
    qreal x = o.x();
    // Nodes are placed from left to right, and x advances by each node's width.
    for (const Nodo& n : formula) {
        Misura q;
        switch (n.tipo) {
        case Nodo::Tipo::Testo:
        case Nodo::Tipo::Variabile: {
            const QFont f = n.tipo == Nodo::Tipo::Variabile ? fontVariabile(font) : font;
            const QFontMetricsF fmf(f);
            q = {fmf.horizontalAdvance(n.testo), fmf.ascent(), fmf.descent()};
            if (n.tipo == Nodo::Tipo::Variabile)
                q.larghezza += em * 0.06; // room for the slant before a subscript
            // With p null this pass only measures. Measuring and drawing go through the same code,
            // so a measured size matches the drawn one.
            if (p) {
                p->setFont(f);
                p->drawText(QPointF(x, o.y()), n.testo);
            }
            break;
        }
        case Nodo::Tipo::Pedice: {
            const QFont f = fontIndice(font);
            const QFontMetricsF fmf(f);
            // A subscript is lowered by 0.24·asc. Its extent above the baseline shrinks and its
            // extent below grows by that amount. With asc = 10, giu = 2.4.
            const qreal giu = asc * 0.24;
            q = {fmf.horizontalAdvance(n.testo) + em * 0.05, fmf.ascent() - giu, fmf.descent() + giu};
            if (p) {
                p->setFont(f);
                p->drawText(QPointF(x, o.y() + giu), n.testo);
            }
            break;
        }
        case Nodo::Tipo::Apice: {
            const QFont f = fontIndice(font);
            const QFontMetricsF fmf(f);
            // A superscript is raised at least 0.42·asc. After a tall node its top is kept 0.45 of
            // its own ascent above that node's top. With asc = 10, index ascent 6.8 and a previous
            // sopra of 20: su = max(4.2, 20 − 3.74) = 16.26.
            const qreal su = std::max(asc * 0.42, precedente.sopra - fmf.ascent() * 0.55);
            q = {fmf.horizontalAdvance(n.testo) + em * 0.05, su + fmf.ascent(),
                 std::max<qreal>(0, fmf.descent() - su)};
            if (p) {
                p->setFont(f);
                p->drawText(QPointF(x, o.y() - su), n.testo);
            }
            break;
        }
        case Nodo::Tipo::Frazione: {
            // Numerator and denominator are measured before drawing, because the bar length and
            // the centring of each part depend on their widths.
            const Misura mn = elabora(nullptr, n.a, font, {});
            const Misura md = elabora(nullptr, n.b, font, {});
            const qreal asse = asc * 0.3; // the fraction bar sits on the height of the minus sign
            const qreal spazio = em * 0.1;
            const qreal margine = em * 0.12;
            q.larghezza = std::max(mn.larghezza, md.larghezza) + 2 * margine;
            // The height above the baseline stacks the bar height, the gap, half the stroke and
            // the whole numerator. Below the baseline, the same sum for the denominator is reduced
            // by asse because the bar sits above the baseline.
            q.sopra = asse + spazio + tratto / 2 + mn.sotto + mn.sopra;
            q.sotto = -asse + spazio + tratto / 2 + md.sopra + md.sotto;
            if (p) {
                const qreal yBarra = o.y() - asse;
                p->save();
                // The bar uses the current colour at width tratto with flat ends. save and restore
                // give the parts back the caller's pen.
                p->setPen(QPen(p->pen().color(), tratto, Qt::SolidLine, Qt::FlatCap));
                // The bar stops 0.4·margine short of each side of the box, so it reaches
                // 0.6·margine past the wider part on each side.
                p->drawLine(QPointF(x + margine * 0.4, yBarra),
                            QPointF(x + q.larghezza - margine * 0.4, yBarra));
                p->restore();
                // Each part is centred on the box. The numerator's lowest point sits spazio plus
                // half a stroke above the bar, and the denominator's top sits the same distance
                // below it.
                elabora(p, n.a, font,
                        {x + (q.larghezza - mn.larghezza) / 2, yBarra - spazio - tratto / 2 - mn.sotto});
                elabora(p, n.b, font,
                        {x + (q.larghezza - md.larghezza) / 2, yBarra + spazio + tratto / 2 + md.sopra});
            }
            break;
        }
        case Nodo::Tipo::Parentesi: {
            // The brackets span at least 0.75·asc above the baseline and the font descent below
            // it, plus agg. Short content therefore still gets brackets of full text height.
            const Misura mc = elabora(nullptr, n.a, font, {});
            const qreal agg = em * 0.06;
            const qreal sopra = std::max(mc.sopra, asc * 0.75) + agg;
            const qreal sotto = std::max(mc.sotto, fm.descent()) + agg;
            const qreal alto = sopra + sotto;
            // Bracket width grows by 8% of the bracket height but is capped at 0.42·em. With em =
            // 14 and alto = 40: min(5.88, 2.24 + 3.2) = 5.44.
            const qreal bw = std::min(em * 0.42, em * 0.16 + alto * 0.08);
            const qreal spazio = em * 0.06;
            q = {mc.larghezza + 2 * (bw + spazio), sopra, sotto};
            if (p) {
                const qreal y0 = o.y() - sopra;
                const qreal y1 = o.y() + sotto;
                const qreal ym = (y0 + y1) / 2;
                p->save();
                p->setPen(QPen(p->pen().color(), tratto * 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p->setBrush(Qt::NoBrush);
                const qreal xa = x, xc = x + q.larghezza;
                // Square brackets are polylines with short serifs at the top and bottom ends.
                // Their vertical stroke sits 0.25·bw inside each edge of the box.
                if (n.apri == QLatin1Char('[')) {
                    p->drawPolyline(QPolygonF({{xa + bw * 0.8, y0},
                                               {xa + bw * 0.25, y0},
                                               {xa + bw * 0.25, y1},
                                               {xa + bw * 0.8, y1}}));
                    p->drawPolyline(QPolygonF({{xc - bw * 0.8, y0},
                                               {xc - bw * 0.25, y0},
                                               {xc - bw * 0.25, y1},
                                               {xc - bw * 0.8, y1}}));
                } else {
                    // A round bracket is one quadratic curve from top to bottom. Its control point
                    // is at mid height, bw outside the curve's ends, so the curve bulges outward.
                    QPainterPath sx(QPointF(xa + bw * 0.85, y0));
                    sx.quadTo(QPointF(xa - bw * 0.15, ym), QPointF(xa + bw * 0.85, y1));
                    QPainterPath dx(QPointF(xc - bw * 0.85, y0));
                    dx.quadTo(QPointF(xc + bw * 0.15, ym), QPointF(xc - bw * 0.85, y1));
                    p->drawPath(sx);
                    p->drawPath(dx);
                }
                p->restore();
                // The content is drawn after the brackets, on the formula's baseline, shifted
                // right past one bracket width and the gap.
                elabora(p, n.a, font, {x + bw + spazio, o.y()});
            }
            break;
        }
        }
        x += q.larghezza;
        m.larghezza += q.larghezza;
        m.sopra = std::max(m.sopra, q.sopra);
        m.sotto = std::max(m.sotto, q.sotto);
        // The next node reads this node's size, so a superscript after a bracket or a fraction
        // clears it.
        precedente = q;
    }
    return m;
}

Misura misura(const Formula& f, const QFont& font)
{
    return elabora(nullptr, f, font, {});
}

// Draws a formula placed by `allineamento` around `punto`.
void etichetta(QPainter& p, const Formula& f, const QFont& font, QPointF punto, Qt::Alignment allineamento)
{
    // Horizontal placement: AlignRight ends the formula at punto, AlignHCenter centres it on
    // punto, and anything else starts it at punto.
    const Misura m = misura(f, font);
    qreal x = punto.x();
    if (allineamento & Qt::AlignRight)
        x -= m.larghezza;
    else if (allineamento & Qt::AlignHCenter)
        x -= m.larghezza / 2;
    // By default the baseline is placed so the middle of the formula's box lies on punto. With
    // sopra 10 and sotto 4, the baseline falls 3 below punto. AlignTop puts the top of the box at
    // punto, and AlignBottom puts the bottom there.
    qreal y = punto.y() + (m.sopra - m.sotto) / 2;
    if (allineamento & Qt::AlignTop)
        y = punto.y() + m.sopra;
    else if (allineamento & Qt::AlignBottom)
        y = punto.y() - m.sotto;
    elabora(&p, f, font, {x, y});
}

// ---- Drawing helpers ----------------------------------------------------------------------------

const QColor kInchiostro(20, 20, 20);
// Colours shared by the pictures: curves of the laws, the fill under them, dashed leader lines,
// and dimensions.
const QColor kLegge(0, 0, 150);
const QColor kRiempimento(205, 218, 240);
const QColor kRichiamo(120, 120, 120);
const QColor kQuote(0, 90, 0);

QFont fontSimboli(qreal punti = 10)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(punti);
    return f;
}

// White sheet with a thin frame, the surface of every picture.
void foglio(QPainter& p, const QRect& r)
{
    // The white brush fills the whole widget. Every widget here sets WA_OpaquePaintEvent, so Qt
    // does not clear the background and relies on this fill. The half-unit inset keeps the frame
    // line inside the widget.
    p.setPen(QColor(160, 160, 160));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
}

// A filled arrowhead with its tip at `punta`, pointing away from `da`.
void punta(QPainter& p, QPointF da, QPointF punta, qreal lung = 7, qreal larg = 2.6)
{
    // The head is a triangle whose base lies lung behind the tip along the direction from da, with
    // half-width larg on each side. It is painted in the pen's colour with no outline. A
    // zero-length direction draws nothing.
    const QPointF d = punta - da;
    const qreal l = std::hypot(d.x(), d.y());
    if (l <= 0)
        return;
    const QPointF u = d / l;
    const QPointF n(-u.y(), u.x());
    const QPointF base = punta - u * lung;
    const QColor c = p.pen().color();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({punta, base + n * larg, base - n * larg}));
    p.restore();
}

void freccia(QPainter& p, QPointF da, QPointF a)
{
    // The shaft stops 4 units short of the tip so its end does not show past the filled head. The
    // divisor is at least 1, so coincident points cause no division by zero.
    p.drawLine(da, a - (a - da) / std::max<qreal>(1, std::hypot((a - da).x(), (a - da).y())) * 4);
    punta(p, da, a);
}

// Dimension line between a and b with its arrowheads; a dimension too short for them inside has
// them outside, pointing in.
void quota(QPainter& p, QPointF a, QPointF b)
{
    const qreal lung = 6;
    const QPointF d = b - a;
    const qreal l = std::hypot(d.x(), d.y());
    if (l <= 0)
        return;
    // Heads go inside when the line is at least 2·6 + 4 = 16 long. For a length of 10, the line is
    // extended 11 past each end and the heads sit outside, with their tips on a and b.
    if (l >= 2 * lung + 4) {
        p.drawLine(a, b);
        punta(p, b, a, lung, 2.2);
        punta(p, a, b, lung, 2.2);
        return;
    }
    const QPointF u = d / l;
    p.drawLine(a - u * (lung + 5), b + u * (lung + 5));
    punta(p, a - u * lung, a, lung, 2.2);
    punta(p, b + u * lung, b, lung, 2.2);
}

void richiamo(QPainter& p, QPointF a, QPointF b)
{
    p.save();
    // Leader lines are dashed grey at 0.8. The pen is restored afterwards, so the caller's pen is
    // unchanged.
    p.setPen(QPen(kRichiamo, 0.8, Qt::DashLine));
    p.drawLine(a, b);
    p.restore();
}

// Axes of a σ–ε law with their arrows and names; returns nothing, draws at origin o.
void assi(QPainter& p, QPointF o, qreal xFine, qreal yFine, const Formula& nomeX, const Formula& nomeY,
          const QFont& font)
{
    // The ink pen set here stays on the painter after the call. Both arrows start 4 units behind
    // the origin, so the axes cross. The x name ends just above the x arrow's tip, and the y name
    // starts to the right of the y arrow's tip.
    p.setPen(QPen(kInchiostro, 1.0));
    freccia(p, {o.x() - 4, o.y()}, {xFine, o.y()});
    freccia(p, {o.x(), o.y() + 4}, {o.x(), yFine});
    etichetta(p, nomeX, font, {xFine - 2, o.y() - 4}, Qt::AlignRight | Qt::AlignBottom);
    etichetta(p, nomeY, font, {o.x() + 6, yFine - 1}, Qt::AlignLeft | Qt::AlignTop);
}

void tacca(QPainter& p, QPointF punto)
{
    // A tick 6 units tall, centred on punto. It leaves the ink pen set.
    p.setPen(QPen(kInchiostro, 1.0));
    p.drawLine(punto + QPointF(0, -3), punto + QPointF(0, 3));
}

} // namespace

// ---- The section ---------------------------------------------------------------------------------

DisegnoSezione::DisegnoSezione(bool sezioneT, QWidget* parent) : QWidget(parent), m_T(sezioneT)
{
    // The widget promises to paint every pixel itself. foglio does this at the start of
    // paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DisegnoSezione::sizeHint() const
{
    return {220, 240};
}

void DisegnoSezione::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    foglio(p, rect());

    const QFont font = fontSimboli(11);
    const QFont fontPiccolo = fontSimboli(9.5);

    // Proportions of the drawn section (model units): a 300 × 500 beam, or a T of flange
    // 600 × 120 on a 250 wide web, 500 high overall.
    const qreal B = m_T ? 600 : 300, H = 500, b = m_T ? 250 : 300, t = m_T ? 120 : 0;
    // Distance in model units from the outer faces to the bar centres. It is shown as d' and d''.
    const qreal copri = 45;

    // Room around the section for the dimensions.
    const QRectF area = QRectF(rect()).adjusted(46, 34, m_T ? -56 : -46, m_T ? -34 : -26);
    // One scale for both directions keeps the proportions, and the section is centred in the area.
    // At the 220 × 240 size hint, a rectangle gets min(128/300, 180/500) = 0.36.
    const qreal scala = std::min(area.width() / B, area.height() / H);
    const qreal x0 = area.center().x() - B * scala / 2;
    const qreal y0 = area.center().y() - H * scala / 2;
    // Maps model coordinates (x right from the left edge, y down from the top) to widget pixels.
    auto P = [&](qreal x, qreal y) { return QPointF(x0 + x * scala, y0 + y * scala); };

    // Outline (x to the right from the flange's left edge, y down from the top).
    const qreal xa = (B - b) / 2; // web's left edge
    // For a rectangle xa is 0. For a T the outline runs clockwise from the top-left corner through
    // the flange and around the centred web.
    QPolygonF contorno;
    if (m_T)
        contorno << P(0, 0) << P(B, 0) << P(B, t) << P(xa + b, t) << P(xa + b, H) << P(xa, H) << P(xa, t)
                 << P(0, t);
    else
        contorno << P(0, 0) << P(B, 0) << P(B, H) << P(0, H);
    p.setPen(QPen(kInchiostro, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(222, 222, 222));
    p.drawPolygon(contorno);

    // Centroidal axes: y horizontal, z vertical.
    const qreal area1 = m_T ? B * t : 0, area2 = b * (H - t);
    // Depth of the centroid from the top, as the area-weighted mean of flange and web centres. For
    // the T: (72000·60 + 95000·310) / 167000 ≈ 202.2. For the rectangle it is 250.
    const qreal yg = m_T ? (area1 * t / 2 + area2 * (t + (H - t) / 2)) / (area1 + area2) : H / 2;
    p.setPen(QPen(QColor(150, 60, 60), 0.9, Qt::DashDotLine));
    // Both axes run 5–6% past the outline. The z axis is at B/2, which is also the web's centre
    // because the web is centred.
    const QPointF gy0 = P(-0.05 * B, yg), gy1 = P(B * 1.05, yg);
    const QPointF gz0 = P(B / 2, -0.06 * H), gz1 = P(B / 2, H * 1.05);
    p.drawLine(gy0, gy1);
    p.drawLine(gz0, gz1);
    p.setPen(QColor(150, 60, 60));
    etichetta(p, {V(QStringLiteral("y"))}, fontPiccolo, gy1 + QPointF(2, -1),
              Qt::AlignLeft | Qt::AlignBottom);
    etichetta(p, {V(QStringLiteral("z"))}, fontPiccolo, gz1 + QPointF(3, 0),
              Qt::AlignLeft | Qt::AlignVCenter);

    // Stirrup and bars.
    const qreal staffa = copri - 14;
    p.setPen(QPen(QColor(90, 90, 90), 1.1));
    p.setBrush(Qt::NoBrush);
    // The stirrup follows the web only, 31 model units in from its faces, which is 14 outside the
    // bar centres.
    p.drawRoundedRect(QRectF(P(xa + staffa, staffa), P(xa + b - staffa, H - staffa)), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(kInchiostro);
    // The bar radius is 9 model units scaled, but at least 2.6 pixels. At scale 0.36 it is 3.24.
    const qreal raggio = std::max<qreal>(2.6, 9 * scala);
    auto fila = [&](qreal y, int n) {
        for (int k = 0; k < n; ++k) {
            // Bars are spread evenly across the web between the covers. n must be at least 2
            // because the spacing divides by n − 1; the calls below pass 2 or 3.
            const qreal x = xa + copri + (b - 2 * copri) * k / (n - 1);
            p.drawEllipse(P(x, y), raggio, raggio);
        }
    };
    // The top row has 3 bars in a T web and 2 in a rectangle. The bottom row always has 3.
    fila(copri, m_T ? 3 : 2);
    fila(H - copri, 3);
    if (m_T) { // the flange's own bars
        for (qreal x : {copri, B - copri})
            p.drawEllipse(P(x, copri), raggio, raggio);
    }

    // Dimensions.
    p.setPen(QPen(kQuote, 0.9));
    p.setBrush(Qt::NoBrush);
    // B above.
    {
        // The dimension line runs 16 pixels above the top face. Each extension line starts 3
        // pixels off the outline and ends 4 past the dimension line.
        const qreal y = P(0, 0).y() - 16;
        p.drawLine(P(0, 0) + QPointF(0, -3), QPointF(P(0, 0).x(), y - 4));
        p.drawLine(P(B, 0) + QPointF(0, -3), QPointF(P(B, 0).x(), y - 4));
        quota(p, {P(0, 0).x(), y}, {P(B, 0).x(), y});
        etichetta(p, {V(QStringLiteral("B"))}, font, {P(B / 2, 0).x(), y - 1},
                  Qt::AlignHCenter | Qt::AlignBottom);
    }
    // H at the right.
    {
        // For a T, H is drawn 34 pixels out, leaving room for the t dimension 12 pixels out.
        const qreal x = P(B, 0).x() + (m_T ? 34 : 22);
        p.drawLine(P(B, 0) + QPointF(3, 0), QPointF(x + 4, P(B, 0).y()));
        // The lower extension line starts at the web's bottom-right corner, which is the section's
        // lowest right point.
        p.drawLine(P(xa + b, H) + QPointF(3, 0), QPointF(x + 4, P(0, H).y()));
        quota(p, {x, P(0, 0).y()}, {x, P(0, H).y()});
        etichetta(p, {V(QStringLiteral("H"))}, font, {x + 4, P(0, H / 2).y()},
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (m_T) {
        // b below the web.
        const qreal y = P(0, H).y() + 16;
        p.drawLine(P(xa, H) + QPointF(0, 3), QPointF(P(xa, H).x(), y + 4));
        p.drawLine(P(xa + b, H) + QPointF(0, 3), QPointF(P(xa + b, H).x(), y + 4));
        quota(p, {P(xa, H).x(), y}, {P(xa + b, H).x(), y});
        etichetta(p, {V(QStringLiteral("b"))}, font, {P(B / 2, H).x(), y + 1},
                  Qt::AlignHCenter | Qt::AlignTop);
        // t beside the flange, inside the H dimension.
        const qreal x = P(B, 0).x() + 12;
        p.drawLine(P(B, t) + QPointF(3, 0), QPointF(x + 4, P(B, t).y()));
        quota(p, {x, P(0, 0).y()}, {x, P(0, t).y()});
        etichetta(p, {V(QStringLiteral("t"))}, font, {x + 4, P(0, t / 2).y()},
                  Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Covers at the left: d' to the top bars, d'' to the bottom bars.
    {
        // d' is dimensioned at the outer left face (the flange edge for a T) and d'' at the web's
        // left face. For a rectangle xa is 0, so both stand at the same x.
        const qreal xSup = P(0, 0).x() - 12;
        const qreal xInf = P(xa, 0).x() - 12;
        p.drawLine(P(0, copri) + QPointF(-3, 0), QPointF(xSup - 4, P(0, copri).y()));
        p.drawLine(P(0, 0) + QPointF(-3, 0), QPointF(xSup - 4, P(0, 0).y()));
        quota(p, {xSup, P(0, 0).y()}, {xSup, P(0, copri).y()});
        etichetta(p, {V(QStringLiteral("d'"))}, font, {xSup - 4, P(0, copri / 2).y()},
                  Qt::AlignRight | Qt::AlignVCenter);
        p.drawLine(P(xa, H - copri) + QPointF(-3, 0), QPointF(xInf - 4, P(0, H - copri).y()));
        p.drawLine(P(xa, H) + QPointF(-3, 0), QPointF(xInf - 4, P(0, H).y()));
        quota(p, {xInf, P(0, H - copri).y()}, {xInf, P(0, H).y()});
        etichetta(p, {V(QStringLiteral("d''"))}, font, {xInf - 4, P(0, H - copri / 2).y()},
                  Qt::AlignRight | Qt::AlignVCenter);
    }
}

// ---- Concrete law --------------------------------------------------------------------------------

DisegnoLeggeCls::DisegnoLeggeCls(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DisegnoLeggeCls::sizeHint() const
{
    return {210, 190};
}

void DisegnoLeggeCls::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    foglio(p, rect());
    const QFont font = fontSimboli(10.5);

    // The origin is 36 pixels from the left and 28 above the bottom. The axes end 10 pixels from
    // the right and top edges.
    const QPointF o(36, height() - 28);
    const qreal xFine = width() - 10, yFine = 10;
    // εcu stands at 80% of the x axis, and εc2 at 2/3.5 of the way from the origin to εcu.
    const qreal xcu = o.x() + (xFine - o.x()) * 0.80;
    const qreal xc2 = o.x() + (xcu - o.x()) * (2.0 / 3.5);
    // fcd stands at 66% of the y axis height.
    const qreal yfcd = o.y() - (o.y() - yFine) * 0.66;
    const qreal sfcd = o.y() - yfcd;

    // σ = fcd·[1 − (1 − ε/εc2)²] up to εc2, then fcd up to εcu.
    QPainterPath legge(o);
    // The parabola is sampled in 48 segments. r runs from 0 to 1 over [0, εc2] and σ/fcd = 1 − (1
    // − r)². At r = 0.5 that gives 0.75.
    for (int k = 1; k <= 48; ++k) {
        const qreal r = k / 48.0;
        legge.lineTo(o.x() + (xc2 - o.x()) * r, o.y() - sfcd * (1 - (1 - r) * (1 - r)));
    }
    legge.lineTo(xcu, yfcd);
    // The fill closes the curve down to the axis. It is painted before the curve so the curve lies
    // on top.
    QPainterPath campo = legge;
    campo.lineTo(xcu, o.y());
    campo.closeSubpath();
    p.fillPath(campo, kRiempimento);

    richiamo(p, {o.x(), yfcd}, {xc2, yfcd});
    richiamo(p, {xc2, yfcd}, {xc2, o.y()});
    p.setPen(QPen(kLegge, 0.9));
    p.drawLine(QPointF(xcu, yfcd), QPointF(xcu, o.y()));

    p.setPen(QPen(kLegge, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(legge);

    assi(p, o, xFine, yFine, {V(QStringLiteral("ε")), Sub(QStringLiteral("c"))},
         {V(QStringLiteral("σ")), Sub(QStringLiteral("c"))}, font);
    tacca(p, {xc2, o.y()});
    tacca(p, {xcu, o.y()});
    // The fcd tick uses the ink pen left by tacca.
    p.drawLine(QPointF(o.x() - 3, yfcd), QPointF(o.x() + 3, yfcd));
    // etichetta draws text in the pen colour, so the labels need the ink pen set again here.
    p.setPen(kInchiostro);
    etichetta(p, {V(QStringLiteral("f")), Sub(QStringLiteral("cd"))}, font, {o.x() - 5, yfcd},
              Qt::AlignRight | Qt::AlignVCenter);
    etichetta(p, {V(QStringLiteral("ε")), Sub(QStringLiteral("c2"))}, font, {xc2, o.y() + 5},
              Qt::AlignHCenter | Qt::AlignTop);
    etichetta(p, {V(QStringLiteral("ε")), Sub(QStringLiteral("cu"))}, font, {xcu, o.y() + 5},
              Qt::AlignHCenter | Qt::AlignTop);
    etichetta(p, {T(QStringLiteral("0"))}, font, {o.x() - 4, o.y() + 4}, Qt::AlignRight | Qt::AlignTop);
}

// ---- Steel law -----------------------------------------------------------------------------------

DisegnoLeggeAcciaio::DisegnoLeggeAcciaio(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DisegnoLeggeAcciaio::sizeHint() const
{
    return {210, 140};
}

void DisegnoLeggeAcciaio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    foglio(p, rect());
    const QFont font = fontSimboli(10.5);

    const QPointF o(36, height() - 26);
    const qreal xFine = width() - 10, yFine = 9;
    // εud stands at 80% of the x axis, εyd at 26% of the way to it, and fyd at 62% of the y axis.
    // The law is an elastic line followed by a horizontal line.
    const qreal xud = o.x() + (xFine - o.x()) * 0.80;
    const qreal xyd = o.x() + (xud - o.x()) * 0.26;
    const qreal yfyd = o.y() - (o.y() - yFine) * 0.62;

    QPainterPath legge(o);
    legge.lineTo(xyd, yfyd);
    legge.lineTo(xud, yfyd);
    QPainterPath campo = legge;
    campo.lineTo(xud, o.y());
    campo.closeSubpath();
    p.fillPath(campo, kRiempimento);

    richiamo(p, {o.x(), yfyd}, {xyd, yfyd});
    richiamo(p, {xyd, yfyd}, {xyd, o.y()});
    p.setPen(QPen(kLegge, 0.9));
    p.drawLine(QPointF(xud, yfyd), QPointF(xud, o.y()));

    p.setPen(QPen(kLegge, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(legge);

    // The elastic slope, named on the free side of the line.
    p.setPen(kLegge);
    // Es is anchored at 62% along the elastic line and right-aligned 5 pixels to its left.
    etichetta(p, {V(QStringLiteral("E")), Sub(QStringLiteral("s"))}, fontSimboli(9.5),
              {o.x() + (xyd - o.x()) * 0.62 - 5, o.y() - (o.y() - yfyd) * 0.62},
              Qt::AlignRight | Qt::AlignVCenter);

    assi(p, o, xFine, yFine, {V(QStringLiteral("ε")), Sub(QStringLiteral("s"))},
         {V(QStringLiteral("σ")), Sub(QStringLiteral("s"))}, font);
    tacca(p, {xyd, o.y()});
    tacca(p, {xud, o.y()});
    p.drawLine(QPointF(o.x() - 3, yfyd), QPointF(o.x() + 3, yfyd));
    p.setPen(kInchiostro);
    etichetta(p, {V(QStringLiteral("f")), Sub(QStringLiteral("yd"))}, font, {o.x() - 5, yfyd},
              Qt::AlignRight | Qt::AlignVCenter);
    etichetta(p, {V(QStringLiteral("ε")), Sub(QStringLiteral("yd"))}, font, {xyd, o.y() + 5},
              Qt::AlignHCenter | Qt::AlignTop);
    etichetta(p, {V(QStringLiteral("ε")), Sub(QStringLiteral("ud"))}, font, {xud, o.y() + 5},
              Qt::AlignHCenter | Qt::AlignTop);
    etichetta(p, {T(QStringLiteral("0"))}, font, {o.x() - 4, o.y() + 4}, Qt::AlignRight | Qt::AlignTop);
}

// ---- Crack-width formulas ------------------------------------------------------------------------

namespace
{

struct RigaFormula {
    Formula sinistra; // left of "="
    Formula destra;   // "=" and the right-hand side
};

// Four rows, each with a left side and a right side that begins with its own "=" text. sigmaSuEs
// builds σs/Es, which the last row uses twice.
std::vector<RigaFormula> formuleFessure()
{
    const QString per = QStringLiteral(" · ");
    auto sigma = [](const QString& i) { return Formula{V(QStringLiteral("σ")), Sub(i)}; };
    auto sigmaSuEs = [&] {
        return Fr(sigma(QStringLiteral("s")), {V(QStringLiteral("E")), Sub(QStringLiteral("s"))});
    };
    std::vector<RigaFormula> righe;
    righe.push_back(
        {{V(QStringLiteral("w")), Sub(QStringLiteral("d"))},
         {T(QStringLiteral(" = 1,7")), T(per), V(QStringLiteral("w")), Sub(QStringLiteral("m"))}});
    righe.push_back({{V(QStringLiteral("w")), Sub(QStringLiteral("m"))},
                     {T(QStringLiteral(" = ")), V(QStringLiteral("ε")), Sub(QStringLiteral("sm")), T(per),
                      T(QStringLiteral("Δ")), V(QStringLiteral("s")), Sub(QStringLiteral("m"))}});
    righe.push_back({{T(QStringLiteral("Δ")), V(QStringLiteral("s")), Sub(QStringLiteral("m"))},
                     {T(QStringLiteral(" = 2")), T(per),
                      Par({V(QStringLiteral("c")), T(QStringLiteral(" + ")),
                           Fr({V(QStringLiteral("s"))}, {T(QStringLiteral("10"))})}),
                      T(QStringLiteral(" + ")), V(QStringLiteral("k")), Sub(QStringLiteral("2")), T(per),
                      V(QStringLiteral("k")), Sub(QStringLiteral("3")), T(per),
                      Fr({T(QStringLiteral("Φ"))}, {V(QStringLiteral("ρ")), Sub(QStringLiteral("r"))})}});
    // The square bracket holds a round bracket around σsr/σs followed by a superscript 2. Because
    // the superscript follows the tall round bracket, elabora raises it above that bracket.
    righe.push_back(
        {{V(QStringLiteral("ε")), Sub(QStringLiteral("sm"))},
         {T(QStringLiteral(" = ")), sigmaSuEs(), T(per),
          Par({T(QStringLiteral("1 − ")), V(QStringLiteral("β")), Sub(QStringLiteral("1")), T(per),
               V(QStringLiteral("β")), Sub(QStringLiteral("2")), T(per),
               Par({Fr(sigma(QStringLiteral("sr")), sigma(QStringLiteral("s")))}), Sup(QStringLiteral("2"))},
              QLatin1Char('['), QLatin1Char(']')),
          T(QStringLiteral("  ≥  0,4")), T(per), sigmaSuEs()}});
    return righe;
}

} // namespace

DisegnoFormuleFessure::DisegnoFormuleFessure(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize DisegnoFormuleFessure::sizeHint() const
{
    return {360, 190};
}

void DisegnoFormuleFessure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    foglio(p, rect());

    const QFont font = fontSimboli(12);
    const std::vector<RigaFormula> righe = formuleFessure();

    // Natural size, the "=" signs in one column.
    qreal sinistraMax = 0, destraMax = 0, altezza = 0;
    // The gap between rows is 0.45 of the line height.
    const qreal interlinea = QFontMetricsF(font).height() * 0.45;
    std::vector<Misura> ms, md;
    for (const RigaFormula& r : righe) {
        ms.push_back(misura(r.sinistra, font));
        md.push_back(misura(r.destra, font));
        sinistraMax = std::max(sinistraMax, ms.back().larghezza);
        destraMax = std::max(destraMax, md.back().larghezza);
        // A row is as tall as the larger sopra plus the larger sotto of its two sides.
        altezza += std::max(ms.back().sopra, md.back().sopra) + std::max(ms.back().sotto, md.back().sotto);
    }
    // Only the gaps between rows are added: 3 for the 4 rows.
    altezza += interlinea * static_cast<qreal>(righe.size() - 1);
    const qreal larghezza = sinistraMax + destraMax;

    // Shrunk to fit a smaller surface, centred.
    const QRectF area = QRectF(rect()).adjusted(10, 8, -10, -8);
    // The scale never exceeds 1, so the formulas only shrink. A natural width of 400 in a 340-wide
    // area gives 0.85.
    const qreal scala = std::min<qreal>({1.0, area.width() / larghezza, area.height() / altezza});
    // These transforms move to the area's centre, scale, and then shift back by half the natural
    // size, so the block's centre lands on the area's centre.
    p.translate(area.center());
    p.scale(scala, scala);
    p.translate(-larghezza / 2, -altezza / 2);

    p.setPen(kInchiostro);
    qreal y = 0;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const qreal sopra = std::max(ms[k].sopra, md[k].sopra);
        const qreal sotto = std::max(ms[k].sotto, md[k].sotto);
        y += sopra;
        // Left sides are right-aligned against sinistraMax and right sides start there, so the "="
        // signs line up in one column.
        elabora(&p, righe[k].sinistra, font, {sinistraMax - ms[k].larghezza, y});
        elabora(&p, righe[k].destra, font, {sinistraMax, y});
        // y moves from this row's baseline past its depth and the gap. The next row's sopra is
        // added before that row is drawn.
        y += sotto + interlinea;
    }
}

} // namespace sondrel
