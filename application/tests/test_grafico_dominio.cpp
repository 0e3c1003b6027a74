// The interaction-domain plot: layout, labels, the point list, the colours on the surface, the
// design and resisting points, the empty domain, the failure of a flat domain, the verdict line.
// With SONDREL_SCREENSHOT_DIR set, the plot of the 300 × 500 beam is also saved there as
// dominio-300x500.png.

#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "graphics/DisegnaDominio.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "graphics/formato.hpp"
#include "kalvora10/kalvora10.hpp"
#include "prova/guardia_modale.hpp"

using namespace sondrel;

namespace
{

// The example beam: 300 × 500, covers 40, Med_y 90 kN·m, Ned 0, 2 × 603,19 mm², C25/30, B450C.
std::shared_ptr<kalvora10::clsSezRett> TraveEsempio(kalvora10::clsGenSondrel& g, double Med_z = 0)
{
    g.CreaSezRett("Trave", "x", 300, 500, 40, 40, 90, Med_z, 0, 0, 80, 2, 16, 16);
    const double fck = 24.9, fcd = 0.85 * fck / 1.5, fyd = 450 / 1.15, Es = 210000;
    g.CreaMateriale_Sezione("C25/30", 30, fck, 1.5, 0.85, 32.9, 2.56, 1.79, 3.33, 31447, 0.002, 0.0035, fcd,
                            1.19, "B450C", 450, 1.15, Es, fyd, fyd / Es, 0.01);
    auto s = std::dynamic_pointer_cast<kalvora10::clsSezRett>(g.Sezioni()->Item(g.Sezioni()->Count()));
    s->As_inf(603.19);
    s->As_sup(603.19);
    s->As_infY(603.19);
    s->As_supY(603.19);
    return s;
}

void CalcolaDominio(kalvora10::clsSezRett& s, const std::string& Direz)
{
    bool Procedi = false;
    std::string msg;
    s.CalcolaNMDominioSezRett(Direz, Procedi, msg);
    QVERIFY2(Procedi, msg.c_str());
}

bool Vicino(QColor c, QColor atteso, int tolleranza = 40)
{
    return std::abs(c.red() - atteso.red()) <= tolleranza &&
           std::abs(c.green() - atteso.green()) <= tolleranza &&
           std::abs(c.blue() - atteso.blue()) <= tolleranza;
}

int Conta(const QImage& img, QRect zona, QColor atteso, int tolleranza = 40)
{
    zona &= img.rect();
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            n += Vicino(img.pixelColor(x, y), atteso, tolleranza);
    return n;
}

} // namespace

class TestGraficoDominio : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> finestra;
    SuperficieDominio* superficie = nullptr;
    QTreeWidget* lista = nullptr;
    std::unique_ptr<prova::GuardiaModale> guardia;
    kalvora10::clsGenSondrel gestore;
    std::shared_ptr<kalvora10::clsSezRett> trave;

    // The inner area of the surface as the screen shows it.
    QImage Schermo() const
    {
        return superficie->grab()
            .toImage()
            .copy(superficie->contentsRect())
            .convertToFormat(QImage::Format_RGB32);
    }
    // A point in mm of the surface → pixel of Schermo().
    QPoint Pixel(double xMm, double yMm) const
    {
        return {static_cast<int>(std::floor(superficie->PixelX(xMm))),
                static_cast<int>(std::floor(superficie->PixelY(yMm)))};
    }
    // Sets the inner area to w × h mm.
    void Dimensiona(double w, double h)
    {
        const int bordo = 2 * superficie->frameWidth();
        superficie->setFixedSize(static_cast<int>(std::lround(superficie->PixelX(w))) + bordo,
                                 static_cast<int>(std::lround(superficie->PixelY(h))) + bordo);
    }

private slots:
    void initTestCase()
    {
        // Nothing here may open a modal window; one that does is recorded and closed.
        guardia = std::make_unique<prova::GuardiaModale>();

        trave = TraveEsempio(gestore);
        CalcolaDominio(*trave, "Y");
        // The curves show whole at once, except in the test of their growth.
        SuperficieDominio::DurataCrescitaMs(0);
    }

    void init()
    {
        finestra = std::make_unique<QWidget>();
        superficie = new SuperficieDominio(finestra.get());
        superficie->setObjectName(QStringLiteral("Picture6"));
        lista = new QTreeWidget(finestra.get());
        lista->setObjectName(QStringLiteral("ListView1"));
        lista->move(superficie->sizeHint().width() + 10, 0);
        lista->resize(200, 300);
        Dimensiona(161, 90);
        finestra->resize(900, 400);
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    }

    void cleanup()
    {
        finestra.reset();
        QVERIFY2(guardia->visti().isEmpty(), qPrintable(guardia->elenco()));
    }

    void disposizione_in_millimetri_data()
    {
        QTest::addColumn<float>("SW");
        QTest::addColumn<float>("SH");
        QTest::addColumn<float>("stepX");
        QTest::addColumn<float>("stepY");
        QTest::addColumn<QList<float>>("taccheN");
        QTest::addColumn<float>("primaM");
        QTest::addColumn<float>("ultimaM");
        // Editor surface: W 136,85 and H 63, ticks every 10 mm, the last N tick at the axis end.
        QTest::newRow("161 x 90") << 161.0f << 90.0f << 10.0f << 10.0f << QList<float>{} << 9.0f << 69.0f;
        // W = 204 ≥ 200: N ticks every 100 mm, the end of the axis ticked once more.
        QTest::newRow("240 mm wide") << 240.0f << 90.0f << 100.0f << 10.0f << QList<float>{12, 112, 212, 216}
                                     << 9.0f << 69.0f;
        // W = 170 is a multiple of 10: the last tick twice at the same place; H = 70 reaches y0.
        QTest::newRow("exact multiple")
            << 200.0f << 100.0f << 10.0f << 10.0f << QList<float>{} << 10.0f << 80.0f;
        QTest::newRow("tall") << 100.0f << 300.0f << 10.0f << 100.0f << QList<float>{} << 30.0f << 230.0f;
    }
    void disposizione_in_millimetri()
    {
        QFETCH(float, SW);
        QFETCH(float, SH);
        QFETCH(float, stepX);
        QFETCH(float, stepY);
        QFETCH(QList<float>, taccheN);
        QFETCH(float, primaM);
        QFETCH(float, ultimaM);
        const LayoutDominio l = CalcolaLayoutDominio(SW, SH);
        QCOMPARE(l.x0, static_cast<float>(0.05 * SW));
        QCOMPARE(l.y0, static_cast<float>(0.8 * SH));
        QCOMPARE(l.W, static_cast<float>(0.85 * SW));
        QCOMPARE(l.H, static_cast<float>(0.7 * SH));
        QCOMPARE(l.stepX, stepX);
        QCOMPARE(l.stepY, stepY);

        const std::vector<float> n = PosizioniTaccheN(l);
        QCOMPARE(n.front(), l.x0);
        QCOMPARE(n.back(), l.x0 + l.W);
        for (std::size_t i = 1; i + 1 < n.size(); ++i)
            QVERIFY(std::abs(n[i] - n[i - 1] - l.stepX) < 1e-3f);
        QVERIFY(n[n.size() - 2] <= l.x0 + l.W && n[n.size() - 2] > l.x0 + l.W - l.stepX - 1e-3f);
        if (!taccheN.isEmpty())
            QCOMPARE(QList<float>(n.begin(), n.end()), taccheN);
        if (QTest::currentDataTag() == QByteArray("exact multiple"))
            QCOMPARE(n[n.size() - 2], n.back());

        const std::vector<float> m = PosizioniTaccheM(l);
        QVERIFY(std::abs(m.front() - primaM) < 1e-3f);
        QVERIFY(std::abs(m.back() - ultimaM) < 1e-3f);
        QVERIFY(m.back() <= l.y0);
    }

    void etichette_numeriche_data()
    {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QString>("migliaia");
        QTest::addColumn<QString>("sette");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0") << QStringLiteral("      0");
        QTest::newRow("hundreds") << 999.4 << QStringLiteral("999") << QStringLiteral("    999");
        QTest::newRow("half rounds away from zero")
            << 1234.5 << QStringLiteral("1.235") << QStringLiteral("  1.235");
        QTest::newRow("negative") << -1234.0 << QStringLiteral("-1.234") << QStringLiteral(" -1.234");
        QTest::newRow("negative hundreds") << -512.6 << QStringLiteral("-513") << QStringLiteral("   -513");
        QTest::newRow("millions stay whole")
            << -12345678.0 << QStringLiteral("-12.345.678") << QStringLiteral("-12.345.678");
    }
    void etichette_numeriche()
    {
        QFETCH(double, valore);
        QFETCH(QString, migliaia);
        QFETCH(QString, sette);
        QCOMPARE(FormatoMigliaia(valore), migliaia);
        QCOMPARE(AllineaDestra(FormatoMigliaia(valore), 7), sette);
    }

    void titolo_uniassiale_o_per_asse()
    {
        QCOMPARE(TitoloDominio("Y", 0), QStringLiteral("DOMINIO DI ROTTURA"));
        QCOMPARE(TitoloDominio("Z", 0), QStringLiteral("DOMINIO DI ROTTURA"));
        QCOMPARE(TitoloDominio("Y", 15), QStringLiteral("DOMINIO DI ROTTURA - Asse Y"));
        QCOMPARE(TitoloDominio("Z", -15), QStringLiteral("DOMINIO DI ROTTURA - Asse Z"));

        // On the surface the biaxial title reaches further out on both sides of the centre.
        const auto larghezzaTitolo = [this](const DatiDominio& d) {
            DisegnaDominio("Y", d, *superficie, *lista);
            const QImage img = Schermo();
            const int fascia = static_cast<int>(superficie->PixelY(3.5));
            int sinistra = img.width(), destra = -1;
            for (int y = 0; y < fascia; ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (Vicino(img.pixelColor(x, y), Qt::black, 100)) {
                        sinistra = std::min(sinistra, x);
                        destra = std::max(destra, x);
                    }
            return destra - sinistra;
        };
        DatiDominio d;
        trave->Ny_Dominio(d.NY);
        trave->My_Dominio(d.MY);
        const int uniassiale = larghezzaTitolo(d);
        d.Med_z = 20;
        const int biassiale = larghezzaTitolo(d);
        QVERIFY(uniassiale > 100);
        QVERIFY2(biassiale > uniassiale + 30,
                 qPrintable(QStringLiteral("%1 %2").arg(uniassiale).arg(biassiale)));
    }

    void etichetta_del_punto_resistente()
    {
        DatiDominio d;
        trave->Ny_Dominio(d.NY);
        trave->My_Dominio(d.MY);
        d.Mrd = 101.88;
        d.Ned_x = 0;
        QCOMPARE(EtichettaResistente("Y", d), QStringLiteral("(Nrd,Mrd)=(0,102)"));
        // Outside the plotted domain, on either side, the domain has no resisting moment.
        for (const double Ned : {*std::max_element(d.NY.begin() + 1, d.NY.end()) + 1000, d.NY[1] - 1}) {
            d.Ned_x = Ned;
            d.Mrd = 0;
            QCOMPARE(EtichettaResistente("Y", d), QStringLiteral("(Nrd,Mrd)=(") +
                                                      FormatoFigura(std::abs(Ned), QStringLiteral("0")) +
                                                      QStringLiteral(",n.d.)"));
        }
        // The "Z" label judges by the "Z" domain.
        d.Ned_x = d.NY[1] - 1;
        d.NZ = {0, d.NY[1] - 10, 0, 100};
        d.MZ = {0, 0, 50, 0};
        QCOMPARE(EtichettaResistente("Z", d), QStringLiteral("(Nrd,Mrd)=(") +
                                                  FormatoFigura(std::abs(d.Ned_x), QStringLiteral("0")) +
                                                  QStringLiteral(",0)"));
    }

    void lista_dei_punti_con_valori_interi()
    {
        QElapsedTimer tempo;
        tempo.start();
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const qint64 ms = tempo.elapsed();

        std::vector<double> N, M;
        trave->Ny_Dominio(N);
        trave->My_Dominio(M);
        const int n = static_cast<int>(N.size()) - 1;
        QVERIFY(n > 100);
        qInfo("%d points drawn in %lld ms", n, ms);
        QVERIFY2(ms < 3000, qPrintable(QStringLiteral("%1 points in %2 ms").arg(n).arg(ms)));
        QCOMPARE(lista->columnCount(), 2);
        QCOMPARE(lista->headerItem()->text(0), QStringLiteral("Nrd"));
        QCOMPARE(lista->headerItem()->text(1), QStringLiteral("Mrd"));
        QCOMPARE(lista->topLevelItemCount(), n);
        for (int i = 1; i <= n; ++i) {
            const QTreeWidgetItem* riga = lista->topLevelItem(i - 1);
            QCOMPARE(riga->text(0), FormatoFigura(N[i], QStringLiteral("0")));
            QCOMPARE(riga->text(1), FormatoFigura(M[i], QStringLiteral("0")));
            // Whole numbers within half a unit of the point, no grouping.
            bool ok = false;
            QVERIFY(std::abs(riga->text(0).toInt(&ok) - N[i]) <= 0.5 && ok);
            QVERIFY(std::abs(riga->text(1).toInt(&ok) - M[i]) <= 0.5 && ok);
        }
        // The last row was scrolled into view.
        QVERIFY(lista->viewport()->rect().intersects(lista->visualItemRect(lista->topLevelItem(n - 1))));

        // A second plot replaces the rows.
        DisegnaDominio("Y", *trave, *superficie, *lista);
        QCOMPARE(lista->topLevelItemCount(), n);
    }

    void colori_assi_curva_e_punti()
    {
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const QImage img = Schermo();
        const LayoutDominio l = CalcolaLayoutDominio(superficie->LarghezzaMm(), superficie->AltezzaMm());
        DatiDominio d;
        trave->Ny_Dominio(d.NY);
        trave->My_Dominio(d.MY);
        const EstremiDominio e = CalcolaEstremi("Y", d);
        QVERIFY(e.Nmin < 0 && e.Nmax > 0 && e.Mmax > 90);

        // The background of the window face, the curve in colour 9.
        QVERIFY(Vicino(img.pixelColor(2, 2), SuperficieDominio::ColoreSfondo(), 0));
        QVERIFY(Conta(img, img.rect(), ColoreCurva(), 30) > 200);

        // The N axis is black between the ticks (away from the curve, the grid and the M axis).
        const auto xM = l.x0 - e.Nmin * l.W / (e.Nmax - e.Nmin);
        int neri = 0, campioni = 0;
        for (float xt = l.x0 + 5; xt < l.x0 + l.W - 5; xt += 10) {
            if (std::abs(xt - xM) < 2)
                continue;
            ++campioni;
            const QPoint p = Pixel(xt, l.y0);
            neri += Conta(img, QRect(p.x() - 1, p.y() - 1, 3, 3), Qt::black, 30) > 0;
        }
        QVERIFY(campioni > 8);
        QCOMPARE(neri, campioni);
        // The M axis too, halfway up.
        QVERIFY(Conta(img, QRect(Pixel(xM, l.y0 - l.H / 2) - QPoint(1, 1), QSize(3, 3)), Qt::black, 30) > 0);

        // Design point (Ned = 0, Med = 90) on the M axis, resisting point above it at Mrd.
        const double Mrd = trave->MrdY();
        QVERIFY(Mrd > 90);
        const auto Y = [&](double M) { return l.y0 - M * l.H / e.Mmax; };
        const QPoint progetto = Pixel(xM, Y(90));
        const QPoint resistente = Pixel(xM, Y(Mrd));
        QVERIFY(Conta(img, QRect(progetto - QPoint(1, 1), QSize(3, 3)), Qt::black, 60) >= 3);
        QVERIFY(Conta(img, QRect(resistente - QPoint(1, 1), QSize(3, 3)), Qt::black, 60) >= 3);
        // The connector between them is blue.
        const QPoint mezzo = Pixel(xM, (Y(90) + Y(Mrd)) / 2);
        QVERIFY(Conta(img, QRect(mezzo - QPoint(1, 0), QSize(3, 1)), ColoreCurva(), 30) > 0);

        // Both labels sit on white boxes to the right of their points; the resisting point's label
        // stands above its point, clear of the design point's label (Med is close to Mrd here).
        const int box = static_cast<int>(superficie->PixelY(3));
        const QRect etichettaProgetto(Pixel(xM + 1, Y(90)) + QPoint(2, -box / 3), QSize(40, box / 2));
        const QRect etichettaResistente(Pixel(xM + 1, Y(Mrd) - 1) + QPoint(2, -box / 2 - 2), QSize(40, box / 2));
        QVERIFY(etichettaResistente.bottom() < etichettaProgetto.top());
        // The design point's label is not covered: its text shows.
        QVERIFY(Conta(img, etichettaProgetto, Qt::black, 60) > 0);
        for (const QRect& r : {etichettaProgetto, etichettaResistente})
            QVERIFY2(Conta(img, r, ColoreEtichette(), 0) > r.width() * r.height() / 3,
                     qPrintable(QStringLiteral("%1 of %2")
                                    .arg(Conta(img, r, ColoreEtichette(), 0))
                                    .arg(r.width() * r.height())));
        // Nowhere else is white: the grid shows through elsewhere.
        QCOMPARE(Conta(img, QRect(0, 0, img.width(), Pixel(0, Y(Mrd) - 6).y()), ColoreEtichette(), 0), 0);

        // Dotted grid in colour 3 inside the plot area.
        QVERIFY(Conta(img, QRect(Pixel(l.x0 + 1, l.y0 - l.H), Pixel(l.x0 + l.W, l.y0 - 2)), ColoreGriglia(),
                      20) > 200);
    }

    void dominio_z_scalato_su_entrambi_i_domini()
    {
        DatiDominio d;
        d.NY = {0, -500, 0, 2000, 3000};
        d.MY = {0, 10, 200, 300, 5};
        d.NZ = {0, -800, 1000, 2500};
        d.MZ = {0, 5, 350, 4};
        const EstremiDominio y = CalcolaEstremi("Y", d);
        QCOMPARE(y.Nmin, -500.0);
        QCOMPARE(y.Nmax, 3000.0);
        QCOMPARE(y.Mmax, 300.0);
        // The Z plot covers both domains.
        const EstremiDominio z = CalcolaEstremi("Z", d);
        QCOMPARE(z.Nmin, -800.0);
        QCOMPARE(z.Nmax, 3000.0);
        QCOMPARE(z.Mmax, 350.0);
        // Extents always include N = 0 and M = 0.
        DatiDominio tutto;
        tutto.NY = {0, 100, 200};
        tutto.MY = {0, -5, -1};
        const EstremiDominio t = CalcolaEstremi("Y", tutto);
        QCOMPARE(t.Nmin, 0.0);
        QCOMPARE(t.Mmax, 0.0);

        // The Z curve of the real beam stays inside the scale of both domains.
        kalvora10::clsGenSondrel g;
        auto s = TraveEsempio(g, 20);
        CalcolaDominio(*s, "Y");
        CalcolaDominio(*s, "Z");
        DisegnaDominio("Z", *s, *superficie, *lista);
        std::vector<double> Nz;
        s->Nz_Dominio(Nz);
        QCOMPARE(lista->topLevelItemCount(), static_cast<int>(Nz.size()) - 1);
        // Narrower than tall, the section has a smaller moment about z: the curve stays low.
        const LayoutDominio l = CalcolaLayoutDominio(superficie->LarghezzaMm(), superficie->AltezzaMm());
        const QImage img = Schermo();
        const QRect sopra(Pixel(l.x0, l.y0 - l.H), Pixel(l.x0 + l.W, l.y0 - l.H * 0.75));
        QCOMPARE(Conta(img, sopra, ColoreCurva(), 30), 0);
        QVERIFY(Conta(img, img.rect(), ColoreCurva(), 30) > 100);
    }

    void dominio_vuoto_lascia_disegno_e_lista()
    {
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const QImage prima = Schermo();
        const int righe = lista->topLevelItemCount();
        const QString primaRiga = lista->topLevelItem(0)->text(0);

        // A domain that failed leaves empty lists.
        kalvora10::clsGenSondrel g;
        auto vuota = TraveEsempio(g);
        vuota->eps_ud(vuota->eps_yd());
        bool Procedi = true;
        std::string msg;
        vuota->CalcolaNMDominioSezRett("Y", Procedi, msg);
        QVERIFY(!Procedi);
        for (const char* Direz : {"Y", "Z"}) {
            DisegnaDominio(Direz, *vuota, *superficie, *lista);
            QCOMPARE(Schermo(), prima);
            QCOMPARE(lista->topLevelItemCount(), righe);
            QCOMPARE(lista->topLevelItem(0)->text(0), primaRiga);
        }
    }

    void domini_non_calcolati_o_piatti_interrompono_il_disegno()
    {
        // A direction that never ran: the error comes out before anything is drawn.
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const QImage prima = Schermo();
        kalvora10::clsGenSondrel g;
        auto mai = TraveEsempio(g);
        QVERIFY_THROWS_EXCEPTION(kalvora10::Errore, DisegnaDominio("Y", *mai, *superficie, *lista));
        QCOMPARE(Schermo(), prima);
        CalcolaDominio(*mai, "Y");
        QVERIFY_THROWS_EXCEPTION(kalvora10::Errore, DisegnaDominio("Z", *mai, *superficie, *lista));
        QCOMPARE(Schermo(), prima);

        // All moments 0: the division by Mmax − Mmin fails at the first point of the curve, after
        // the title, the axes and the ticks, with its row already listed.
        DatiDominio piatto;
        piatto.NY = {0, -100, 0, 100};
        piatto.MY = {0, 0, 0, 0};
        try {
            DisegnaDominio("Y", piatto, *superficie, *lista);
            QFAIL("no error");
        } catch (const kalvora10::Errore& e) {
            QCOMPARE(e.Codice(), kalvora10::CodiceErrore::DivisionePerZero);
        }
        QCOMPARE(lista->topLevelItemCount(), 1);
        const QImage img = Schermo();
        QVERIFY(Conta(img, QRect(0, 0, img.width(), static_cast<int>(superficie->PixelY(4))), Qt::black,
                      100) > 50);
        QCOMPARE(Conta(img, img.rect(), ColoreCurva(), 30), 0);
    }

    void verdetto_sotto_il_grafico()
    {
        Dimensiona(161, 90);
        superficie->Pulisci();
        ScriviVerdettoFlessione(QStringLiteral("Med=90,00 < Mrd(Ned)=103,15 - VERIFICA"), *superficie);
        QCOMPARE(superficie->Carattere().family(), QStringLiteral("Courier New"));
        QCOMPARE(superficie->Carattere().pointSize(), 12);
        const QImage img = Schermo();
        // Dark text in the bottom band, starting at 5 % of the width.
        const float SW = superficie->LarghezzaMm(), SH = superficie->AltezzaMm();
        const float alto = SH - superficie->AltezzaTesto(QStringLiteral("M")) - 1;
        const QRect riga(Pixel(0.05 * SW, alto), Pixel(SW - 1, SH - 0.5));
        QVERIFY(Conta(img, riga, Qt::black, 100) > 50);
        QCOMPARE(Conta(img, QRect(QPoint(0, 0), Pixel(0.05 * SW - 0.3, SH - 0.1)), Qt::black, 100), 0);
        QCOMPARE(Conta(img, QRect(QPoint(0, 0), Pixel(SW, alto - 0.3)), Qt::black, 100), 0);
    }

    void il_disegno_resta_dopo_copertura_e_ridimensionamento()
    {
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const QImage prima = Schermo();
        superficie->hide();
        superficie->show();
        QCOMPARE(Schermo(), prima);
        // Growing the surface keeps the drawing in its corner.
        Dimensiona(170, 95);
        QCOMPARE(Schermo().copy(prima.rect()), prima);
    }

    // The curve grows over a quarter of a second, one repaint per frame, while the drawing is
    // already whole; the plot itself returns at once. What follows the curve (the points, their
    // labels) shows when the growth ends; a new plot ends a growth.
    void la_curva_cresce_a_ogni_fotogramma()
    {
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const QImage intera = Schermo();
        const QImage disegno = superficie->Immagine().toImage();

        SuperficieDominio::DurataCrescitaMs(250);
        QElapsedTimer tempo;
        tempo.start();
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const qint64 disegnoMs = tempo.elapsed();
        QVERIFY(superficie->InCrescita());
        QCOMPARE(superficie->Immagine().toImage(), disegno);
        QTest::qWait(60);
        const QImage crescita = Schermo();
        const int bluCrescita = Conta(crescita, crescita.rect(), ColoreCurva(), 30);
        const int bluIntera = Conta(intera, intera.rect(), ColoreCurva(), 30);
        QVERIFY2(bluCrescita < bluIntera, qPrintable(QStringLiteral("%1 %2").arg(bluCrescita).arg(bluIntera)));
        QVERIFY(QTest::qWaitFor([this] { return !superficie->InCrescita(); }, 1000));
        const qint64 totaleMs = tempo.elapsed();
        QCOMPARE(Schermo(), intera);
        SuperficieDominio::DurataCrescitaMs(0);

        const int punti = lista->topLevelItemCount();
        qInfo("plot %lld ms, curve grown in %lld ms, %d repaints for %d points", disegnoMs, totaleMs,
              superficie->RidisegniCrescita(), punti);
        QVERIFY(totaleMs <= 400); // 250 ms and the last frame, with room for a busy machine
        QVERIFY(superficie->RidisegniCrescita() >= 2);
        QVERIFY(superficie->RidisegniCrescita() <= 40); // per frame, never per point
        QVERIFY(punti > 600);

        // A new plot during a growth ends it.
        SuperficieDominio::DurataCrescitaMs(250);
        DisegnaDominio("Y", *trave, *superficie, *lista);
        QVERIFY(superficie->InCrescita());
        SuperficieDominio::DurataCrescitaMs(0);
        superficie->Pulisci();
        QVERIFY(!superficie->InCrescita());
    }

    void schermata_della_trave_300x500()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            QSKIP("SONDREL_SCREENSHOT_DIR not set");
        superficie->setObjectName(QStringLiteral("Picture6"));
        DisegnaDominio("Y", *trave, *superficie, *lista);
        const double Med = std::abs(trave->Med_y()), Mrd = std::abs(trave->MrdY());
        ScriviVerdettoFlessione(QStringLiteral("Med=") + FormatoFigura(Med, QStringLiteral("0.00")) +
                                    QStringLiteral(" < Mrd(Ned)=") +
                                    FormatoFigura(Mrd, QStringLiteral("0.00")) +
                                    QStringLiteral(" - VERIFICA"),
                                *superficie);
        QVERIFY(QDir().mkpath(cartella));
        QVERIFY(superficie->grab().save(QDir(cartella).filePath(QStringLiteral("dominio-300x500.png"))));
    }
};

QTEST_MAIN(TestGraficoDominio)
#include "test_grafico_dominio.moc"
