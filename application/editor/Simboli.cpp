/*
 * Shows plain stored letters as symbols without changing the stored text. TestoSimbolo and
 * TestoFerri give the shown form of a text. CampoFerri and EtichettaSimbolo call them only when
 * painting, so text() still returns the stored form. CampoFerri paints its own text line: it
 * redoes the base class's scrolling and draws the selection and cursor. EtichettaSimbolo sizes
 * itself and paints from the transformed caption.
 */
#include "editor/Simboli.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace sondrel {

QString TestoSimbolo(const QString& testo)
{
    // The Latin letters A … Z and a … z in the order of the symbol face, Greek at their places.
    static const QString maiuscole = QStringLiteral("ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    static const QString minuscole = QStringLiteral("αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
    QString r = testo;
    for (QChar& c : r) {
        const char16_t u = c.unicode();
        // The letter's offset from A or a picks the character in the table: e is offset 4 and
        // becomes ε, f is offset 5 and becomes φ. Any other character stays as it is.
        if (u >= u'A' && u <= u'Z')
            c = maiuscole.at(u - u'A');
        else if (u >= u'a' && u <= u'z')
            c = minuscole.at(u - u'a');
    }
    return r;
}

QString TestoFerri(const QString& testo)
{
    QString r = testo;
    // Only the lowercase f is replaced; F is left as it is.
    r.replace(QLatin1Char('f'), QChar(kSimboloDiametro));
    return r;
}

// ---- CampoFerri --------------------------------------------------------------------------------

CampoFerri::CampoFerri(QWidget* parent) : QLineEdit(parent)
{
    QFont f(QStringLiteral("Courier New"));
    // The monospace hint lets font matching choose another fixed-pitch face when Courier New is
    // missing.
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(9);
    f.setBold(true);
    setFont(f);
}

void CampoFerri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionFrame opzione;
    initStyleOption(&opzione);
    // Only the frame panel comes from the style. The text is painted below, because the base class
    // would paint the stored string.
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opzione, &p, this);

    // The text line as the base class lays it out: the contents rectangle less the text margins
    // and the 2-pixel inner margin, one line high, centred vertically.
    constexpr int margine = 2;
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opzione, this);
    r = r.marginsRemoved(textMargins());
    p.setClipRect(r);
    const QString visibile = testoVisibile();
    const QFontMetrics fm(font());
    const int altezza = std::max(fm.boundingRect(visibile).height(), fm.height());
    const QRect riga(r.x() + margine, r.y() + (r.height() - altezza + 1) / 2, r.width() - 2 * margine, altezza);

    QTextLayout disposizione(visibile, font());
    QTextOption opzioneTesto;
    opzioneTesto.setWrapMode(QTextOption::NoWrap);
    disposizione.setTextOption(opzioneTesto);
    disposizione.beginLayout();
    QTextLine linea = disposizione.createLine();
    disposizione.endLayout();

    // Horizontal scroll, in whole pixels as the base class keeps it: the text aligned in the line
    // when it fits, else the cursor kept in view.
    const int usata = qRound(linea.naturalTextWidth()) + 1;
    const int xCursore = qRound(linea.cursorToX(cursorPosition()));
    if (usata <= riga.width()) {
        const Qt::Alignment orizzontale =
            QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
        if (orizzontale & Qt::AlignRight)
            m_scorrimento = usata - riga.width() + 1;
        else if (orizzontale & Qt::AlignHCenter)
            m_scorrimento = (usata - riga.width()) / 2;
        else
            m_scorrimento = 0;
    } else if (xCursore - m_scorrimento >= riga.width()) {
        // Cursor past the right edge: with the cursor at x 120 and a width of 80 the scroll
        // becomes 41, which puts the cursor at 79.
        m_scorrimento = xCursore - riga.width() + 1;
    } else if (xCursore - m_scorrimento < 0 && m_scorrimento < usata) {
        m_scorrimento = xCursore;
    } else if (usata - m_scorrimento < riga.width()) {
        // After a deletion the end of the text is pulled back to the right edge, so no empty space
        // is left on the right.
        m_scorrimento = usata - riga.width() + 1;
    } else {
        m_scorrimento = std::max(0, m_scorrimento);
    }
    // The base line stays where a line of the field's own face puts it.
    const QPointF origine(riga.x() - m_scorrimento, riga.y() - (qRound(linea.ascent()) - fm.ascent()));

    QList<QTextLayout::FormatRange> selezione;
    if (hasSelectedText()) {
        QTextLayout::FormatRange f;
        // Each replacement is one UTF-16 character for one, so positions in the stored text also
        // hold in the painted text.
        f.start = selectionStart();
        f.length = static_cast<int>(selectedText().size());
        f.format.setBackground(palette().brush(QPalette::Highlight));
        f.format.setForeground(palette().brush(QPalette::HighlightedText));
        selezione.append(f);
    }
    p.setPen(palette().color(QPalette::Text));
    disposizione.draw(&p, origine, selezione);
    if (hasFocus() && !isReadOnly())
        disposizione.drawCursor(&p, origine, cursorPosition(),
                                style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

// ---- EtichettaSimbolo --------------------------------------------------------------------------

EtichettaSimbolo::EtichettaSimbolo(const QString& testo, Trasformazione trasformazione, QWidget* parent)
    : QLabel(testo, parent), m_trasformazione(std::move(trasformazione))
{
    setTextFormat(Qt::PlainText);
}

QSize EtichettaSimbolo::sizeHint() const
{
    QSize s = QLabel::sizeHint();
    // The base size hint measures the stored caption. The width here measures the shown text,
    // which may be wider.
    const int larghezza = fontMetrics().horizontalAdvance(testoVisibile()) + 2 * frameWidth() + 2 * margin() + 1;
    s.setWidth(std::max(s.width(), larghezza));
    return s;
}

QSize EtichettaSimbolo::minimumSizeHint() const
{
    QSize s = QLabel::minimumSizeHint();
    // The minimum width is never below the full hint, so the caption is not clipped.
    s.setWidth(std::max(s.width(), sizeHint().width()));
    return s;
}

void EtichettaSimbolo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&p, r, static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), testoVisibile(), foregroundRole());
}

EtichettaSimbolo::Trasformazione SimboloPrima(const QString& dopo, QChar simbolo)
{
    return [dopo, simbolo](const QString& testo) {
        QString r = testo;
        const auto i = r.indexOf(dopo);
        // Writes the symbol over the first character of the first match, but only if that
        // character is a blank: " 1 =" with β gives "β1 =". If there is no match, the caption is
        // unchanged.
        if (i >= 0 && r.at(i) == QLatin1Char(' '))
            r[i] = simbolo;
        return r;
    };
}

} // namespace sondrel
