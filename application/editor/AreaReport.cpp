#include "editor/AreaReport.hpp"

#include <QColor>
#include <QTextCursor>
#include <QTextEdit>

#include "graphics/twips.hpp"

namespace sondrel
{

AreaReport::AreaReport(QTextEdit* area) : m_area(area) {}

QTextCharFormat AreaReport::Formato(const Stile& stile)
{
    QTextCharFormat f;
    f.setFontFamilies({QString::fromStdString(stile.faccia)});
    f.setFontPointSize(stile.punti);
    f.setFontWeight(stile.grassetto ? QFont::Bold : QFont::Normal);
    f.setFontItalic(false);
    switch (stile.colore) {
    case Colore::Nero:
        f.setForeground(QColor(0, 0, 0));
        break;
    case Colore::Blu:
        f.setForeground(QColor(0, 0, 255));
        break;
    case Colore::Predefinito:
        f.clearForeground(); // the area's own text colour
        break;
    }
    return f;
}

void AreaReport::Scrivi(const std::string& testo, const Stile& stile)
{
    if (m_area == nullptr || testo.empty())
        return;
    QTextCursor cursore(m_area->document());
    cursore.movePosition(QTextCursor::End);
    // Line feeds become paragraph ends: one line of the report per paragraph.
    cursore.insertText(QString::fromStdString(testo), Formato(stile));
}

void AreaReport::MargineDestro(int twips)
{
    if (m_area == nullptr)
        return;
    m_area->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_area->setLineWrapColumnOrWidth(TwipsX(twips, m_area));
}

void AreaReport::MargineFinestra()
{
    if (m_area != nullptr)
        m_area->setLineWrapMode(QTextEdit::WidgetWidth);
}

void AreaReport::Svuota()
{
    if (m_area != nullptr)
        m_area->clear();
}

} // namespace sondrel
