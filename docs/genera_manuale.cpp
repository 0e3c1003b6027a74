// Build tool: turns the user manual (Markdown) into Sondrel.pdf with Qt's own PDF writer.
//
//   sondrel-manuale MANUALE.md USCITA.pdf
//
// Pictures are looked up beside the Markdown file; a picture that is missing is left out with a
// warning, so the manual builds before the screenshots exist.

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTemporaryDir>
#include <QUrl>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kMargineMm = 20.0; // page margins, as QTextDocument::print lays them
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kMono = "Liberation Mono";

int errore(const QString& testo)
{
    std::fprintf(stderr, "sondrel-manuale: %s\n", qPrintable(testo));
    return 1;
}

// Drops the picture lines whose file does not exist.
QString senzaImmaginiMancanti(const QString& testo, const QString& cartella)
{
    static const QRegularExpression immagine(QStringLiteral(R"(!\[[^\]]*\]\(([^)\s]+)\))"));
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (QString& riga : righe) {
        auto trovato = immagine.match(riga);
        if (!trovato.hasMatch())
            continue;
        const QString file = QFileInfo(cartella + QLatin1Char('/') + trovato.captured(1)).absoluteFilePath();
        if (!QFileInfo::exists(file)) {
            std::fprintf(stderr, "sondrel-manuale: immagine assente, omessa: %s\n", qPrintable(file));
            riga.clear();
        }
    }
    return righe.join(QLatin1Char('\n'));
}

// Fonts of headings and code, table borders, pictures at most 85 % of the text width.
void impagina(QTextDocument& doc, const QString& cartella, double larghezzaTesto)
{
    QTextCursor cursore(&doc);
    int capitoli = 0;
    for (QTextBlock blocco = doc.begin(); blocco.isValid(); blocco = blocco.next()) {
        const QTextBlockFormat formatoBlocco = blocco.blockFormat();
        const int livello = formatoBlocco.headingLevel();
        const bool codice = formatoBlocco.hasProperty(QTextFormat::BlockCodeFence) ||
                            formatoBlocco.nonBreakableLines();
        for (auto it = blocco.begin(); !it.atEnd(); ++it) {
            const QTextFragment frammento = it.fragment();
            if (!frammento.isValid())
                continue;
            QTextCharFormat formato = frammento.charFormat();
            cursore.setPosition(frammento.position());
            cursore.setPosition(frammento.position() + frammento.length(), QTextCursor::KeepAnchor);
            if (formato.isImageFormat()) {
                QTextImageFormat immagine = formato.toImageFormat();
                const QImage img(QFileInfo(cartella + QLatin1Char('/') + immagine.name()).absoluteFilePath());
                if (!img.isNull() && img.width() > 0) {
                    // Kept in the document itself: printing works on a copy that resolves no files.
                    doc.addResource(QTextDocument::ImageResource, QUrl(immagine.name()), img);
                    const double w = std::min<double>(0.85 * larghezzaTesto, img.width());
                    immagine.setWidth(w);
                    immagine.setHeight(w * img.height() / img.width());
                    cursore.setCharFormat(immagine);
                    QTextBlockFormat centrato = blocco.blockFormat();
                    centrato.setAlignment(Qt::AlignHCenter);
                    QTextCursor(blocco).setBlockFormat(centrato);
                }
                continue;
            }
            if (livello > 0) {
                formato.setFontFamilies({QString::fromLatin1(kSans)});
                formato.setForeground(QColor(0, 40, 110));
                cursore.setCharFormat(formato);
            } else if (codice || formato.fontFixedPitch()) {
                formato.setFontFamilies({QString::fromLatin1(kMono)});
                formato.setFontPointSize(9);
                cursore.setCharFormat(formato);
            }
        }
        if (livello > 0) {
            QTextBlockFormat f = formatoBlocco;
            f.setTopMargin(livello == 1 ? 18 : 12);
            f.setBottomMargin(6);
            // The title page stands alone; the chapters follow one another.
            if (livello == 1 && ++capitoli == 2)
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor c(blocco);
            c.setBlockFormat(f);
        } else if (codice) {
            QTextBlockFormat f = formatoBlocco;
            f.setBackground(QColor(240, 240, 240));
            f.setLeftMargin(12);
            QTextCursor c(blocco);
            c.setBlockFormat(f);
        }
    }

    // Tables: thin collapsed borders, some padding, a shaded header row.
    for (QTextFrame* figlio : doc.rootFrame()->childFrames()) {
        auto* tabella = qobject_cast<QTextTable*>(figlio);
        if (!tabella)
            continue;
        QTextTableFormat f = tabella->format();
        f.setBorder(1);
        f.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        f.setBorderBrush(QColor(120, 120, 120));
        f.setBorderCollapse(true);
        f.setCellPadding(3);
        f.setCellSpacing(0);
        f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        f.setHeaderRowCount(1);
        tabella->setFormat(f);
        for (int col = 0; col < tabella->columns(); ++col) {
            QTextTableCell cella = tabella->cellAt(0, col);
            QTextCharFormat formato = cella.format();
            formato.setBackground(QColor(225, 232, 245));
            cella.setFormat(formato);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Build machines have no display, and often no runtime folder of their own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir cartellaRuntime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && cartellaRuntime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(cartellaRuntime.path()));
    QGuiApplication app(argc, argv);

    const QStringList argomenti = QGuiApplication::arguments();
    if (argomenti.size() != 3)
        return errore(QStringLiteral("uso: sondrel-manuale MANUALE.md USCITA.pdf"));
    const QString ingresso = argomenti.at(1);
    const QString uscita = argomenti.at(2);

    QFile file(ingresso);
    if (!file.open(QIODevice::ReadOnly))
        return errore(QStringLiteral("impossibile leggere %1").arg(ingresso));
    const QString cartella = QFileInfo(ingresso).absolutePath();
    const QString testo = senzaImmaginiMancanti(QString::fromUtf8(file.readAll()), cartella);

    QTextDocument doc;
    QFont base(QString::fromLatin1(kSerif));
    base.setPointSizeF(10.5);
    doc.setDefaultFont(base);
    doc.setBaseUrl(QUrl::fromLocalFile(cartella + QLatin1Char('/')));
    doc.setMarkdown(testo, QTextDocument::MarkdownDialectGitHub);

    // Text width on an A4 page with 20 mm margins, in the document's pixels (96 per inch).
    const double larghezzaTesto = (210.0 - 2 * kMargineMm) / 25.4 * 96.0;
    impagina(doc, cartella, larghezzaTesto);

    QPdfWriter pdf(uscita);
    pdf.setTitle(QStringLiteral("Sondrel - Manuale d'uso"));
    pdf.setCreator(QStringLiteral("Sondrel"));
    // The printing of QTextDocument lays its own 2 cm margins inside the page; the page itself has
    // none.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    doc.print(&pdf);

    if (!QFileInfo(uscita).isFile() || QFileInfo(uscita).size() == 0)
        return errore(QStringLiteral("impossibile scrivere %1").arg(uscita));
    return 0;
}
