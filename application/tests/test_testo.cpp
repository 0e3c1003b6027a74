// The text renderer of the plots: its attributes, the cell-height rule, the face-name field, the
// string as drawn, rotation, the opaque box and what it leaves on the painter.

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "graphics/testo.hpp"
#include "kalvora10/errore.hpp"

using sondrel::RGB;
using sondrel::testo;

namespace
{

// A white image with a painter whose pen is `penna`.
struct Tela {
    // RGB32 pixels compare directly with qRgb values; by default the canvas is 240 by 240 pixels
    // with a black pen.
    explicit Tela(QColor penna = Qt::black, QSize dimensione = QSize(240, 240))
        : immagine(dimensione, QImage::Format_RGB32)
    {
        immagine.fill(Qt::white);
        // The painter is begun here and ended by chiudi. The destructor ends it only while it is
        // still active, so a test that never calls chiudi still releases the image.
        p.begin(&immagine);
        p.setPen(penna);
    }
    ~Tela()
    {
        if (p.isActive())
            p.end();
    }
    QImage chiudi()
    {
        // Ending the painter finishes all drawing on the image before it is returned; after this
        // the destructor skips end().
        p.end();
        return immagine;
    }
    QImage immagine;
    QPainter p;
};

// Bounding box of the pixels that are not white.
QRect Inchiostro(const QImage& img)
{
    // A null QRect united with a one-pixel rectangle becomes that rectangle and then grows to
    // cover every non-white pixel. An all-white image leaves it null, so isValid() false means
    // nothing was drawn.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                r |= QRect(x, y, 1, 1);
    return r;
}

int ContaColore(const QImage& img, QRgb colore)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colore;
    return n;
}

// A renderer with a face, a height and a string, ready to draw on `p`.
testo Renderer(QPainter* p, const QString& s, float altezza = 20)
{
    // The renderer gets the painter, the face "Courier New", the height (20 unless given) and the
    // string; the returned copy keeps the painter pointer.
    testo t;
    t.DC(p);
    t.carattere_testo(QStringLiteral("Courier New"));
    t.dimens_testo(altezza);
    t.stringa_testo(s);
    return t;
}

} // namespace

class TestTesto : public QObject
{
    Q_OBJECT

private slots:
    void nuovo_oggetto_vuoto_e_proprieta_rilette_come_scritte()
    {
        testo t;
        // A new object starts with empty strings, every flag false, every number zero and no
        // painter.
        QCOMPARE(t.Layer(), QString());
        QCOMPARE(t.Modificato(), false);
        QCOMPARE(t.Codice_Disegno(), 0);
        QCOMPARE(t.dimens_testo(), 0.0f);
        QCOMPARE(t.carattere_testo(), QString());
        QVERIFY(!t.barrato_testo() && !t.opaco_testo() && !t.sottolineato_testo() && !t.corsivo_testo() &&
                !t.bold_testo());
        QCOMPARE(t.ang_testo(), 0);
        QCOMPARE(t.nCartesto(), 0);
        QCOMPARE(t.colore_testo(), 0u);
        QCOMPARE(t.colore_opaco_testo(), 0u);
        QCOMPARE(t.stringa_testo(), QString());
        QCOMPARE(t.pos_testox(), 0.0);
        QCOMPARE(t.pos_testoy(), 0.0);
        QVERIFY(t.DC() == nullptr);
        QCOMPARE(t.stato(), std::int16_t{0});
        QCOMPARE(t.stampare(), std::int16_t{0});

        t.Layer(QStringLiteral("Quote"));
        t.Modificato(true);
        t.Codice_Disegno(-7);
        t.dimens_testo(12.75f);
        t.ang_testo(-45);
        t.nCartesto(3);
        // RGB puts red in the low byte, as the read-back value shows: RGB(1, 2, 3) is 0x030201,
        // with red 1 in bits 0–7, green 2 in bits 8–15 and blue 3 in bits 16–23.
        t.colore_testo(RGB(1, 2, 3));
        t.colore_opaco_testo(RGB(255, 255, 255));
        t.stringa_testo(QStringLiteral("  Nrd  "));
        t.pos_testox(10.5);
        t.pos_testoy(-3.25);
        t.stato(5);
        t.stampare(-1);
        QCOMPARE(t.Layer(), QStringLiteral("Quote"));
        QCOMPARE(t.Modificato(), true);
        QCOMPARE(t.Codice_Disegno(), -7);
        QCOMPARE(t.dimens_testo(), 12.75f);
        QCOMPARE(t.ang_testo(), -45);
        QCOMPARE(t.nCartesto(), 3);
        QCOMPARE(t.colore_testo(), 0x030201u);
        QCOMPARE(t.colore_opaco_testo(), 0xFFFFFFu);
        QCOMPARE(t.stringa_testo(), QStringLiteral("  Nrd  ")); // stored whole; cut only when drawn
        QCOMPARE(t.pos_testox(), 10.5);
        QCOMPARE(t.pos_testoy(), -3.25);
        QCOMPARE(t.stato(), std::int16_t{5});
        QCOMPARE(t.stampare(), std::int16_t{-1});
    }

    void altezza_cella_arrotondata_alla_pari_e_zero_diventa_uno_data()
    {
        QTest::addColumn<float>("dimens");
        QTest::addColumn<int>("cella");
        // The cell height is the size rounded half to even, then raised to 1 if it comes out 0. So
        // 0.4 and 0.5 give 0 and then 1, 1.5 gives 2, 2.5 gives 2, and 13.6 gives 14.
        QTest::newRow("0,4 -> 1, not 0") << 0.4f << 1;
        QTest::newRow("0 -> 1") << 0.0f << 1;
        QTest::newRow("0,5 rounds to 0 -> 1") << 0.5f << 1;
        QTest::newRow("1,5 -> 2") << 1.5f << 2;
        QTest::newRow("2,5 -> 2 (half to even)") << 2.5f << 2;
        QTest::newRow("16") << 16.0f << 16;
        QTest::newRow("13,6 -> 14") << 13.6f << 14;
    }
    void altezza_cella_arrotondata_alla_pari_e_zero_diventa_uno()
    {
        QFETCH(float, dimens);
        QFETCH(int, cella);
        testo t;
        t.carattere_testo(QStringLiteral("Courier New"));
        t.dimens_testo(dimens);
        // AltezzaCella needs only the size; no painter is set in this test.
        QCOMPARE(t.AltezzaCella(), cella);
        // The font's line (ascent + descent) fills the cell.
        QVERIFY2(std::abs(QFontMetricsF(t.Carattere()).height() - cella) <= std::max(1.0, 0.12 * cella),
                 qPrintable(QString::number(QFontMetricsF(t.Carattere()).height())));
    }

    void cella_alta_sedici_pixel_disegna_testo_di_sedici_pixel()
    {
        Tela tela;
        // "Hg" reaches both the ascender height and the descender depth, so its ink spans nearly
        // the whole cell.
        testo t = Renderer(&tela.p, QStringLiteral("Hg"), 16);
        t.pos_testox(20);
        t.pos_testoy(30);
        t.dis_testo();
        const QRect ink = Inchiostro(tela.chiudi());
        // The ascender of H and the descender of g stay inside the 16-pixel cell from y = 30.
        QVERIFY2(ink.top() >= 30 && ink.bottom() <= 30 + 16,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
        // At least 10 pixels of ink height shows the glyphs were drawn near the requested size,
        // not at a tiny default.
        QVERIFY(ink.height() >= 10);
        QCOMPARE(ink.left() >= 20, true);
    }

    void nome_carattere_in_un_campo_di_32_caratteri_data()
    {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("usato");
        // The stored name is always a 32-character field. A shorter name gets a NUL and then
        // blanks: "Arial" is 5 + 1 + 26 = 32. A 31-character name gets only the NUL, a
        // 32-character name gets no terminator, and a longer one is cut to 32.
        const QString nul(QChar(u'\0'));
        const QString n31(31, QLatin1Char('a'));
        const QString n32 = QString(31, QLatin1Char('b')) + QLatin1Char('c');
        const QString n40 = QStringLiteral("0123456789").repeated(4);
        QTest::newRow("short: NUL, then blanks")
            << QStringLiteral("Arial") << QStringLiteral("Arial") + nul + QString(26, QLatin1Char(' '))
            << QStringLiteral("Arial");
        QTest::newRow("31 characters stay whole") << n31 << n31 + nul << n31;
        // With no NUL in the field, the name used is its first 31 characters, so "bbb…bc" loses
        // its final "c".
        QTest::newRow("32 characters: no terminator") << n32 << n32 << n32.left(31);
        QTest::newRow("40 characters: cut to 32") << n40 << n40.left(32) << n40.left(31);
        // An empty name gives a NUL followed by 31 blanks, and the name used is empty.
        QTest::newRow("empty") << QString() << nul + QString(31, QLatin1Char(' ')) << QString();
    }
    void nome_carattere_in_un_campo_di_32_caratteri()
    {
        QFETCH(QString, scritto);
        QFETCH(QString, campo);
        QFETCH(QString, usato);
        testo t;
        t.carattere_testo(scritto);
        QCOMPARE(t.carattere_testo().size(), 32);
        QCOMPARE(t.carattere_testo(), campo);
        QCOMPARE(t.NomeCarattere(), usato);
        // The font built by Carattere takes the name used, not the padded field.
        QCOMPARE(t.Carattere().family(), usato);
    }

    void testo_disegnato_senza_spazi_finali_e_al_piu_nCartesto_caratteri_data()
    {
        QTest::addColumn<QString>("stringa");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("disegnato");
        // The drawn text drops trailing blanks, keeps leading ones, and has at most nCartesto
        // characters. A count of 0 or below means no limit, and a count past the end takes the
        // whole text: "  12  " with 3 gives "  1".
        QTest::newRow("trailing blanks cut, leading kept")
            << QStringLiteral("  12  ") << 0 << QStringLiteral("  12");
        QTest::newRow("nCartesto 3") << QStringLiteral("  12  ") << 3 << QStringLiteral("  1");
        QTest::newRow("nCartesto negative: all") << QStringLiteral("  12  ") << -1 << QStringLiteral("  12");
        QTest::newRow("nCartesto beyond the text") << QStringLiteral("ab ") << 10 << QStringLiteral("ab");
        // A string of only blanks draws nothing.
        QTest::newRow("only blanks") << QStringLiteral("   ") << 0 << QString();
    }
    void testo_disegnato_senza_spazi_finali_e_al_piu_nCartesto_caratteri()
    {
        QFETCH(QString, stringa);
        QFETCH(int, n);
        QFETCH(QString, disegnato);
        testo t;
        t.stringa_testo(stringa);
        t.nCartesto(n);
        QCOMPARE(t.TestoDaDisegnare(), disegnato);
    }

    void spazi_finali_non_allargano_il_riquadro_opaco()
    {
        // Drawn with an opaque box, the blanks show: trailing ones must not, leading ones must.
        const auto disegna = [](const QString& s, std::int32_t n = 0) {
            Tela tela;
            testo t = Renderer(&tela.p, s);
            t.opaco_testo(true);
            t.colore_opaco_testo(RGB(255, 0, 0));
            t.nCartesto(n);
            t.pos_testox(10);
            t.pos_testoy(10);
            t.dis_testo();
            return tela.chiudi();
        };
        const QImage conSpazi = disegna(QStringLiteral("  12  "));
        // The images are equal, so trailing blanks add nothing to the box width.
        QCOMPARE(conSpazi, disegna(QStringLiteral("  12")));
        // Leading blanks are inside the box, so "  12" inks a wider area than "12".
        QVERIFY(Inchiostro(disegna(QStringLiteral("  12"))).width() >
                Inchiostro(disegna(QStringLiteral("12"))).width());
        // The nCartesto cut is applied before the box is sized: three characters of "  12  " draw
        // exactly as "  1".
        QCOMPARE(disegna(QStringLiteral("  12  "), 3), disegna(QStringLiteral("  1")));
    }

    void angolo_novanta_scrive_verso_l_alto_zero_in_orizzontale()
    {
        const auto disegna = [](std::int32_t angolo) {
            Tela tela;
            // Six wide letters at size 16 give a shape much longer than tall, so the direction of
            // writing shows in the ink box alone.
            testo t = Renderer(&tela.p, QStringLiteral("MMMMMM"), 16);
            t.ang_testo(angolo);
            t.pos_testox(100);
            t.pos_testoy(150);
            t.dis_testo();
            return Inchiostro(tela.chiudi());
        };
        const QRect orizzontale = disegna(0);
        // At 0 degrees the text runs to the right from (100, 150) and hangs below that point
        // within the 16-pixel cell.
        QVERIFY(orizzontale.width() > 3 * orizzontale.height());
        QVERIFY(orizzontale.left() >= 100 && orizzontale.top() >= 150);
        QVERIFY(orizzontale.bottom() <= 150 + 16);

        // Upward from the point, the cell to the right of it.
        const QRect verticale = disegna(90);
        QVERIFY(verticale.height() > 3 * verticale.width());
        // At 90 degrees the ink ends at or above y = 150. It reaches no higher than the horizontal
        // ink's length (orizzontale.right() − 100) above that point, with 2 pixels of slack.
        QVERIFY2(verticale.bottom() <= 150 && verticale.top() >= 150 - orizzontale.right() + 100 - 2,
                 qPrintable(QStringLiteral("%1..%2").arg(verticale.top()).arg(verticale.bottom())));
        QVERIFY(verticale.left() >= 100 && verticale.right() <= 100 + 16);
        // A quarter turn swaps the two extents exactly, so the vertical height equals the
        // horizontal width.
        QCOMPARE(verticale.height(), orizzontale.width());
    }

    void sfondo_opaco_nel_colore_dato_poi_di_nuovo_trasparente()
    {
        Tela tela(Qt::black);
        testo t = Renderer(&tela.p, QStringLiteral("Nrd"));
        // The font is taken before drawing so the test can show that dis_testo leaves the
        // painter's font as it found it.
        const QFont prima = tela.p.font();
        t.opaco_testo(true);
        t.colore_opaco_testo(RGB(255, 0, 0));
        t.pos_testox(10);
        t.pos_testoy(10);
        t.dis_testo();
        // After drawing with the box, the painter's background mode is transparent again.
        QCOMPARE(tela.p.backgroundMode(), Qt::TransparentMode);
        QCOMPARE(tela.p.background().color(), QColor(255, 0, 0)); // left as set
        QCOMPARE(tela.p.font(), prima);

        t.opaco_testo(false);
        // Setting this colour here only shows that, without the box, it is stored but never
        // painted.
        t.colore_opaco_testo(RGB(0, 255, 0)); // not used without the box
        t.pos_testoy(120);
        t.dis_testo();
        QCOMPARE(tela.p.backgroundMode(), Qt::TransparentMode);
        QCOMPARE(tela.p.font(), prima);
        QCOMPARE(t.colore_opaco_testo(), RGB(0, 255, 0));

        const QImage img = tela.chiudi();
        // The top 100 rows hold the first drawing at y = 10 and the rest hold the second at y =
        // 120. There must be over 100 red pixels above, and below there must be no red or green
        // pixel but some ink.
        const QImage sopra = img.copy(0, 0, 240, 100);
        const QImage sotto = img.copy(0, 100, 240, 140);
        QVERIFY(ContaColore(sopra, qRgb(255, 0, 0)) > 100);
        QCOMPARE(ContaColore(sotto, qRgb(255, 0, 0)), 0);
        QCOMPARE(ContaColore(sotto, qRgb(0, 255, 0)), 0);
        QVERIFY(Inchiostro(sotto).isValid()); // the text itself was drawn
    }

    void colore_testo_non_cambia_il_colore_del_testo()
    {
        // The pen is blue and colore_testo is set to red. Bold gives thicker strokes, so some
        // pixels come out pure pen colour.
        Tela tela(QColor(0, 0, 255));
        testo t = Renderer(&tela.p, QStringLiteral("WWWW"), 24);
        t.colore_testo(RGB(255, 0, 0));
        t.bold_testo(true);
        t.pos_testox(10);
        t.pos_testoy(10);
        t.dis_testo();
        const QImage img = tela.chiudi();
        int blu = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                QVERIFY(c.red() >= c.green() - 1); // anti-aliased blue on white, never red-tinted
                QVERIFY(!(c.red() > 128 && c.blue() < 128));
                blu += c == QColor(0, 0, 255);
            }
        // More than 20 pure blue pixels show the glyphs were drawn with the painter's pen.
        QVERIFY(blu > 20);
    }

    void stili_del_carattere_dalle_proprieta()
    {
        testo t;
        t.carattere_testo(QStringLiteral("Times New Roman"));
        t.dimens_testo(16);
        // The weight stays Normal until bold_testo is set.
        QCOMPARE(t.Carattere().weight(), QFont::Normal);
        t.bold_testo(true);
        t.corsivo_testo(true);
        t.sottolineato_testo(true);
        t.barrato_testo(true);
        const QFont f = t.Carattere();
        QCOMPARE(f.weight(), QFont::Bold);
        QVERIFY(f.italic() && f.underline() && f.strikeOut());
        QCOMPARE(f.family(), QStringLiteral("Times New Roman"));
    }

    void posizione_fuori_intervallo_errore_senza_toccare_il_pittore()
    {
        Tela tela;
        const QFont prima = tela.p.font();
        testo t = Renderer(&tela.p, QStringLiteral("12"));
        t.pos_testox(1e12);
        // An x position of 1e12 makes dis_testo throw kalvora10::Errore; the font check after it
        // shows a failed draw leaves the painter's font unchanged.
        QVERIFY_THROWS_EXCEPTION(kalvora10::Errore, t.dis_testo());
        QCOMPARE(tela.p.font(), prima);
        t.pos_testox(0);
        t.ang_testo(300000000); // ×10 leaves the 32-bit range
        QVERIFY_THROWS_EXCEPTION(kalvora10::Errore, t.dis_testo());
        QCOMPARE(tela.p.font(), prima);
        // Neither failed call put any ink on the image.
        QVERIFY(!Inchiostro(tela.chiudi()).isValid());
    }

    void senza_pittore_non_disegna_e_non_segnala()
    {
        // With a null painter, dis_testo returns without drawing or throwing.
        testo t = Renderer(nullptr, QStringLiteral("12"));
        t.dis_testo();
        QPainter inattivo;
        t.DC(&inattivo);
        t.dis_testo();
        // An inactive painter is neither drawn on nor begun by dis_testo.
        QVERIFY(!inattivo.isActive());
    }
};

QTEST_MAIN(TestTesto)
#include "test_testo.moc"
