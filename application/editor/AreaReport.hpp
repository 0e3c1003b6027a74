#pragma once
// The report area of the results page (RichTextBox1) as the destination of the report and table
// writers: each piece is appended at the end in its own face, size, weight and colour; the right
// margin, in twips, is the width after which the lines wrap.

#include <QTextCharFormat>
#include <string>

#include "reports/scrittore.hpp"

class QTextEdit;

namespace sondrel
{

class AreaReport : public ScrittoreReport
{
public:
    explicit AreaReport(QTextEdit* area);

    void Scrivi(const std::string& testo, const Stile& stile) override;
    void MargineDestro(int twips) override;
    void Svuota() override;
    // Lines wrap at the area's own width again (the extended report, whose lines are short).
    void MargineFinestra();

    // True while the lines wrap at a wide table's margin (its pages print landscape).
    bool Largo() const noexcept;

    // The character format a style gives a piece.
    static QTextCharFormat Formato(const Stile& stile);

private:
    QTextEdit* m_area;
    int m_margine = 0; // the right margin set, twips; 0 at the area's width
};

} // namespace sondrel
