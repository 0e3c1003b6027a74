/*
 * Appends styled report pieces to a QTextEdit and sets where its lines wrap, skipping the area
 * when it was built with a null pointer. MargineDestro switches to fixed pixel-width wrapping and
 * keeps the margin in twips, which Largo compares with kMargineTabellaLarga. MargineFinestra
 * returns to widget-width wrapping and resets that margin to 0.
 */
#include "editor/AreaReport.hpp"

#include <QTextCursor>
#include <QTextEdit>

#include "graphics/twips.hpp"
#include "reports/tabelle.hpp"
#include "stampa/documento_pdf.hpp"

namespace sondrel
{

AreaReport::AreaReport(QTextEdit* area) : m_area(area) {}

QTextCharFormat AreaReport::Formato(const Stile& stile)
{
    return FormatoStile(stile);
}

void AreaReport::Scrivi(const std::string& testo, const Stile& stile)
{
    if (m_area == nullptr || testo.empty())
        return;
    // A fresh cursor on the document, not the widget's own, so a caret or selection the user moved
    // does not decide where the piece lands.
    QTextCursor cursore(m_area->document());
    cursore.movePosition(QTextCursor::End);
    // Line feeds become paragraph ends: one line of the report per paragraph.
    cursore.insertText(QString::fromStdString(testo), Formato(stile));
}

void AreaReport::MargineDestro(int twips)
{
    if (m_area == nullptr)
        return;
    m_margine = twips;
    m_area->setLineWrapMode(QTextEdit::FixedPixelWidth);
    m_area->setLineWrapColumnOrWidth(TwipsX(twips, m_area));
}

void AreaReport::MargineFinestra()
{
    m_margine = 0;
    if (m_area != nullptr)
        m_area->setLineWrapMode(QTextEdit::WidgetWidth);
}

bool AreaReport::Largo() const noexcept { return m_margine >= kMargineTabellaLarga; }

void AreaReport::Svuota()
{
    if (m_area != nullptr)
        m_area->clear();
}

} // namespace sondrel
