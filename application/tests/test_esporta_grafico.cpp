// "Esporta grafico…" on the bending page: the plot in front saved as PNG or PDF at print
// resolution, drawn again by the screen's drawing code.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "editor/PaginaFlessione.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"

using namespace sondrel;
using namespace sondrel::prova;

class TestEsportaGrafico : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    QTemporaryDir m_cartella;

private slots:
    void initTestCase() { QVERIFY(m_cartella.isValid()); }
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    // Before a verification there is no plot: it says so and asks for no file.
    void no_plot_says_so_and_asks_for_no_file()
    {
        SezioneDiProva(kSezioneRettangolare);
        m_editor = EditorSu(1);
        PaginaFlessione* pagina = m_editor->findChild<PaginaFlessione*>();
        int domande = 0;
        pagina->ScegliFile = [&](const QString&, const QString&, const QString&) {
            ++domande;
            return m_cartella.filePath(QStringLiteral("vuoto.png"));
        };
        QVERIFY(!pagina->EsportaGrafico());
        QCOMPARE(domande, 0);
        QCOMPARE(m_guardia->visti().size(), 1);
        QVERIFY(m_guardia->visti().at(0).testo.startsWith(QStringLiteral("Nessun grafico")));
        m_guardia->azzera();
        QVERIFY(!QFile::exists(m_cartella.filePath(QStringLiteral("vuoto.png"))));
    }

    // The exported plot is the screen's drawing at print resolution: the same picture, finer.
    void plot_export_draws_the_screen_plot_at_print_resolution()
    {
        SezioneDiProva(kSezioneRettangolare);
        m_editor = EditorSu(1);
        frmSezione* e = m_editor.get();
        Registra(e);
        PaginaFlessione* pagina = e->findChild<PaginaFlessione*>();
        QCOMPARE(pagina->PianoMostrato(), std::string("Y"));
        const QImage schermo = Picture6(e)->Immagine().toImage();
        const QImage stampa = pagina->ImmagineGrafico("Y");
        const double scala = PaginaFlessione::kDpiStampa / double(Picture6(e)->logicalDpiX());
        QVERIFY(std::abs(stampa.width() - Picture6(e)->contentsRect().width() * scala) <= 2);
        QVERIFY(std::abs(stampa.height() - Picture6(e)->contentsRect().height() * scala) <= 2);
        QCOMPARE(stampa.dotsPerMeterX(), qRound(PaginaFlessione::kDpiStampa / 0.0254));

        // Scaled back to the screen's size, the picture matches the screen's pixel by pixel within
        // a tolerance: same curve, axes and texts.
        const QSize interna = Picture6(e)->contentsRect().size();
        const QImage ridotta = stampa.scaled(interna, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const QImage s32 = schermo.copy(QRect(QPoint(0, 0), interna)).convertToFormat(QImage::Format_RGB32);
        auto scuro = [](QRgb c) { return qGray(c) < 160; };
        int uguali = 0, scuriSchermo = 0;
        for (int y = 0; y < s32.height(); y += 2)
            for (int x = 0; x < s32.width(); x += 2)
                if (scuro(s32.pixel(x, y))) {
                    ++scuriSchermo;
                    const QRect intorno(x - 2, y - 2, 5, 5);
                    bool trovato = false;
                    for (int yy = intorno.top(); yy <= intorno.bottom() && !trovato; ++yy)
                        for (int xx = intorno.left(); xx <= intorno.right() && !trovato; ++xx)
                            trovato = ridotta.valid(xx, yy) && qGray(ridotta.pixel(xx, yy)) < 230;
                    uguali += trovato;
                }
        QVERIFY(scuriSchermo > 100);
        QVERIFY2(uguali >= scuriSchermo * 95 / 100,
                 qPrintable(QStringLiteral("%1 / %2").arg(uguali).arg(scuriSchermo)));

        // PNG by default, PDF by its extension.
        QStringList scelte{m_cartella.filePath(QStringLiteral("dominio")),
                           m_cartella.filePath(QStringLiteral("dominio.pdf"))};
        pagina->ScegliFile = [&](const QString&, const QString&, const QString&) {
            return scelte.takeFirst();
        };
        QVERIFY(pagina->EsportaGrafico());
        QImage png;
        QVERIFY(png.load(m_cartella.filePath(QStringLiteral("dominio.png"))));
        QCOMPARE(png.size(), stampa.size());
        QVERIFY(pagina->EsportaGrafico());
        QFile pdf(m_cartella.filePath(QStringLiteral("dominio.pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }
};

QTEST_MAIN(TestEsportaGrafico)
#include "test_esporta_grafico.moc"
