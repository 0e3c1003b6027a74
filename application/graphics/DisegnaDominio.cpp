#include "graphics/DisegnaDominio.hpp"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QList>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "graphics/SuperficieDominio.hpp"
#include "graphics/formato.hpp"
#include "graphics/testo.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/aritmetica.hpp"
#include "kalvora10/errore.hpp"
#include "model/dominio_ned.hpp"
#include "reports/figure.hpp"

namespace sondrel
{

namespace
{

using kalvora10::CodiceErrore;
using kalvora10::Errore;
using Stile = SuperficieDominio::StileLinea;

using kalvora10::aritmetica::Dividi;

// Number of points of a domain list (positions 0 … n).
std::size_t NumeroPunti(const std::vector<double>& lista)
{
    return lista.empty() ? 0 : lista.size() - 1;
}

// Point i of a domain list; beyond its end raises "Indice non compreso nell'intervallo".
double Punto(const std::vector<double>& lista, std::size_t i)
{
    if (i >= lista.size())
        throw Errore(CodiceErrore::IndiceFuoriIntervallo);
    return lista[i];
}

// The mapping of the plot: (N kN, M kN·m) → mm of the surface.
struct Scala {
    const LayoutDominio& l;
    const EstremiDominio& e;
    double X(double N) const { return l.x0 + Dividi((N - e.Nmin) * l.W, e.Nmax - e.Nmin); }
    double Y(double M) const
    {
        const double Mmin = 0;
        return l.y0 - Dividi((M - Mmin) * l.H, e.Mmax - Mmin);
    }
};

// Sets the renderer's face and cell height and the surface's measuring face (weight kept).
void Carattere(testo& t, SuperficieDominio& superficie, const QString& faccia, float altezza)
{
    t.carattere_testo(faccia);
    t.dimens_testo(altezza);
    QFont f = superficie.Carattere();
    f.setFamily(faccia);
    superficie.Carattere(f);
}

// Draws a text at a point given in mm of the surface.
void Scrivi(testo& t, SuperficieDominio& superficie, const QString& s, double xMm, double yMm)
{
    t.stringa_testo(s);
    t.pos_testox(superficie.PixelX(xMm));
    t.pos_testoy(superficie.PixelY(yMm));
    t.dis_testo();
}

QString TestoZero(double valore)
{
    return FormatoFigura(valore, QStringLiteral("0"));
}

} // namespace

LayoutDominio CalcolaLayoutDominio(float SW, float SH)
{
    LayoutDominio l;
    l.SW = SW;
    l.SH = SH;
    l.x0 = static_cast<float>(0.05 * SW);
    l.y0 = static_cast<float>(0.8 * SH);
    l.W = static_cast<float>(0.85 * SW);
    l.H = static_cast<float>(0.7 * SH);
    l.stepX = l.W >= 200 ? 100.0f : 10.0f;
    l.stepY = l.H >= 200 ? 100.0f : 10.0f;
    return l;
}

std::vector<float> PosizioniTaccheN(const LayoutDominio& l)
{
    std::vector<float> tacche;
    const float fine = l.x0 + l.W;
    for (float xt = l.x0; xt <= fine; xt = xt + l.stepX)
        tacche.push_back(xt);
    tacche.push_back(fine);
    return tacche;
}

std::vector<float> PosizioniTaccheM(const LayoutDominio& l)
{
    std::vector<float> tacche;
    for (float yt = l.y0 - l.H; yt <= l.y0; yt = yt + l.stepY)
        tacche.push_back(yt);
    return tacche;
}

QString TitoloDominio(const std::string& Direz, double Med_z)
{
    if (Med_z != 0)
        return QStringLiteral("DOMINIO DI ROTTURA - Asse ") + QString::fromStdString(Direz);
    return QStringLiteral("DOMINIO DI ROTTURA");
}

QString FormatoMigliaia(double valore)
{
    const QString intero = TestoZero(valore);
    const qsizetype inizio = intero.startsWith(QLatin1Char('-')) ? 1 : 0;
    QString risultato = intero;
    for (qsizetype pos = intero.size() - 3; pos > inizio; pos -= 3)
        risultato.insert(pos, QLatin1Char('.'));
    return risultato;
}

QString AllineaDestra(const QString& s, int larghezza)
{
    return s.rightJustified(larghezza, QLatin1Char(' '));
}

QString EtichettaResistente(const std::string& Direz, const DatiDominio& d)
{
    // Outside the plotted domain there is no resisting moment at Ned: the label says so.
    const std::vector<double>& N = Direz == "Z" ? d.NZ : d.NY;
    const bool fuori =
        NumeroPunti(N) > 0 && NedFuoriPunti(std::vector<double>(N.begin() + 1, N.end()), d.Ned_x);
    return QStringLiteral("(Nrd,Mrd)=(") + TestoZero(std::abs(d.Ned_x)) + QLatin1Char(',') +
           (fuori ? QString::fromUtf8(kNonDisponibile) : TestoZero(std::abs(d.Mrd))) + QLatin1Char(')');
}

EstremiDominio CalcolaEstremi(const std::string& Direz, const DatiDominio& d)
{
    EstremiDominio e;
    const auto includi = [&e](const std::vector<double>& N, const std::vector<double>& M) {
        const std::size_t n = NumeroPunti(N);
        for (std::size_t i = 1; i <= n; ++i) {
            e.Nmin = std::min(e.Nmin, Punto(N, i));
            e.Nmax = std::max(e.Nmax, Punto(N, i));
            e.Mmax = std::max(e.Mmax, Punto(M, i));
        }
    };
    includi(d.NY, d.MY);
    if (Direz == "Z")
        includi(d.NZ, d.MZ);
    return e;
}

void DisegnaDominio(const std::string& Direz, const DatiDominio& d, SuperficieDominio& superficie,
                    QTreeWidget& lista)
{
    // Steps 1 and 2: nothing to draw without a Y-axis domain.
    if (NumeroPunti(d.NY) == 0)
        return;
    const bool asseZ = (Direz == "Z");
    const std::vector<double>& Ncurva = asseZ ? d.NZ : d.NY;
    const std::vector<double>& Mcurva = asseZ ? d.MZ : d.MY;

    // Step 3: layout.
    const LayoutDominio l = CalcolaLayoutDominio(superficie.LarghezzaMm(), superficie.AltezzaMm());
    const float x0 = l.x0, y0 = l.y0, W = l.W, H = l.H;

    // Step 4: clear.
    superficie.Pulisci();
    lista.clear();
    lista.setColumnCount(2);
    lista.setHeaderLabels({QStringLiteral("Nrd"), QStringLiteral("Mrd")});

    // Step 5: extents.
    const EstremiDominio e = CalcolaEstremi(Direz, d);
    const Scala s{l, e};

    // Step 6: the renderer, bold Times New Roman 16.
    testo t;
    t.DC(superficie.DC());
    t.bold_testo(true);
    {
        QFont f = superficie.Carattere();
        f.setBold(true);
        superficie.Carattere(f);
    }
    Carattere(t, superficie, QStringLiteral("Times New Roman"), 16);

    // Step 7: title, centred on the top edge.
    const QString titolo = TitoloDominio(Direz, d.Med_z);
    Scrivi(t, superficie, titolo, l.SW / 2 - superficie.LarghezzaTesto(titolo) / 2, 0);

    // Step 8: N axis with its arrow head and letter.
    superficie.Linea(x0 - 1, y0, x0 + W + 2, y0, ColoreAssi());
    superficie.Linea(x0 + W + 2, y0, x0 + W + 1, y0 - 1, ColoreAssi());
    superficie.Linea(x0 + W + 2, y0, x0 + W + 1, y0 + 1, ColoreAssi());
    Scrivi(t, superficie, QStringLiteral("N"), x0 + W + 2, y0 + 1);

    // Step 9: N ticks, dotted grid and upright values.
    Carattere(t, superficie, QStringLiteral("Courier New"), 10);
    t.ang_testo(90);
    for (const float xt : PosizioniTaccheN(l)) {
        superficie.Linea(xt, y0 + 1, xt, y0 - 1, ColoreAssi());
        superficie.Linea(xt, y0 - 1, xt, y0 - H, ColoreGriglia(), Stile::Punteggiata);
        const double N = e.Nmin + Dividi(static_cast<double>(xt - x0) * (e.Nmax - e.Nmin), W);
        Scrivi(t, superficie, AllineaDestra(FormatoMigliaia(N), 7), xt - 1, l.SH - 4);
    }

    // Step 10: M ticks, dotted grid and values at the left edge.
    t.ang_testo(0);
    t.dimens_testo(12);
    for (const float yt : PosizioniTaccheM(l)) {
        if (yt != y0) {
            superficie.Linea(x0 - 1, yt, x0 + 1, yt, ColoreAssi());
            superficie.Linea(x0 + 1, yt, x0 + W, yt, ColoreGriglia(), Stile::Punteggiata);
        }
        const double Mmin = 0;
        const double M = -(Mmin + Dividi(static_cast<double>(yt - y0) * (e.Mmax - Mmin), H));
        const QString etichetta = AllineaDestra(FormatoMigliaia(M), 5);
        t.stringa_testo(etichetta);
        t.pos_testox(0);
        t.pos_testoy(superficie.PixelY(yt - superficie.AltezzaTesto(etichetta) / 2));
        t.dis_testo();
    }

    // Step 11: the curve and the list. The rows are added in one batch and the curve drawn as one
    // path, which the surface shows growing from the lower-left corner of the plot (Nmin, 0). A
    // fault at a point ends the curve and the list there, the row of that point listed.
    const std::size_t n = NumeroPunti(Ncurva);
    QList<QTreeWidgetItem*> righe;
    righe.reserve(static_cast<qsizetype>(n));
    QPolygonF curva;
    curva.reserve(static_cast<qsizetype>(n + 1));
    curva << QPointF(x0, y0);
    const auto mostra = [&] {
        lista.addTopLevelItems(righe);
        if (!righe.isEmpty())
            lista.scrollToItem(righe.back());
        if (curva.size() > 1)
            superficie.PolilineaCrescente(curva, ColoreCurva());
    };
    try {
        for (std::size_t i = 1; i <= n; ++i) {
            const double Ni = Punto(Ncurva, i);
            const double Mi = Punto(Mcurva, i);
            auto* riga = new QTreeWidgetItem(QStringList{TestoZero(Ni), TestoZero(Mi)});
            riga->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
            riga->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            righe.append(riga);
            const auto x = static_cast<float>(s.X(Ni));
            const auto y = static_cast<float>(s.Y(Mi));
            curva << QPointF(x, y);
        }
    } catch (...) {
        mostra();
        throw;
    }
    mostra();

    // Step 12: M axis through N = 0, with its arrow head.
    const auto xM = static_cast<float>(x0 - Dividi(e.Nmin * W, e.Nmax - e.Nmin));
    superficie.Linea(xM, y0 + 1, xM, y0 - H - 2, ColoreAssi());
    superficie.Linea(xM, y0 - H - 2, xM - 1, y0 - H - 1, ColoreAssi());
    superficie.Linea(xM, y0 - H - 2, xM + 1, y0 - H - 1, ColoreAssi());

    // Step 13: the letter M over the arrow and the origin 0.
    Carattere(t, superficie, QStringLiteral("Times New Roman"), 16);
    const QString lettera = QStringLiteral("M");
    Scrivi(t, superficie, lettera, xM - superficie.LarghezzaTesto(lettera) / 2,
           y0 - H - 1.2 * superficie.AltezzaTesto(lettera));
    Scrivi(t, superficie, QStringLiteral("0"), xM, y0 + 1);

    // Steps 14 and 15: the design point and its boxed label.
    Carattere(t, superficie, QStringLiteral("Courier New"), 10);
    const auto xP = static_cast<float>(s.X(d.Ned_x));
    const auto yP = static_cast<float>(s.Y(std::abs(d.Med)));
    superficie.CerchioPieno(xP, yP, 0.5f);
    t.dimens_testo(14);
    const QString progetto = QStringLiteral("(Ned,Med)=(") + TestoZero(std::abs(d.Ned_x)) + QLatin1Char(',') +
                             TestoZero(std::abs(d.Med)) + QLatin1Char(')');
    t.opaco_testo(true);
    t.colore_opaco_testo(RGB(255, 255, 255));
    Scrivi(t, superficie, progetto, xP + 1, yP - superficie.AltezzaTesto(progetto) / 2);

    // Steps 16 and 17: the resisting point at the same axial force, joined to the design point.
    const auto yR = static_cast<float>(s.Y(d.Mrd));
    superficie.Linea(xP, yP, xP, yR, ColoreCurva());
    superficie.CerchioPieno(xP, yR, 0.5f);
    const QString resistente = EtichettaResistente(Direz, d);
    // The label stands clear of the design point's label, which is centred on yP: above the
    // resisting point when the resistance lies above the design moment, below it otherwise.
    // (Written 1 mm below yR, the two boxes would cover each other whenever Med is near Mrd.)
    const auto altezzaCella = static_cast<float>(t.dimens_testo() / superficie.PixelY(1.0));
    const float yEtichetta = yR <= yP ? yR - 1 - altezzaCella : yR + 1;
    Scrivi(t, superficie, resistente, xP + 1, yEtichetta);
    t.opaco_testo(false);
    superficie.Aggiorna();
}

DatiDominio DatiDominioSezione(const std::string& Direz, const kalvora10::clsSezione& sezione)
{
    DatiDominio d;
    sezione.Ny_Dominio(d.NY);
    sezione.My_Dominio(d.MY);
    d.Mrd = sezione.MrdY();
    d.Med = sezione.Med_y();
    if (NumeroPunti(d.NY) == 0) {
        d.NY.clear();
        return d;
    }
    if (Direz == "Z") {
        sezione.Nz_Dominio(d.NZ);
        sezione.Mz_Dominio(d.MZ);
        d.Mrd = sezione.MrdZ();
        d.Med = sezione.Med_z();
    }
    d.Ned_x = sezione.Ned_x();
    d.Med_z = sezione.Med_z();
    return d;
}

void DisegnaDominio(const std::string& Direz, const kalvora10::clsSezione& sezione,
                    SuperficieDominio& superficie, QTreeWidget& lista)
{
    const DatiDominio d = DatiDominioSezione(Direz, sezione);
    if (d.NY.empty())
        return;
    DisegnaDominio(Direz, d, superficie, lista);
}

QImage ImmagineStampa(const SuperficieDominio& schermo, int dpi,
                      const std::function<void(SuperficieDominio&)>& disegna)
{
    SuperficieDominio copia;
    copia.setAttribute(Qt::WA_DontShowOnScreen);
    copia.setFrameStyle(schermo.frameStyle());
    copia.setLineWidth(schermo.lineWidth());
    copia.resize(schermo.size());
    copia.RapportoPixel(dpi / static_cast<qreal>(schermo.logicalDpiX()));
    copia.Pulisci();
    disegna(copia);
    QImage immagine = copia.Immagine().toImage();
    immagine.setDevicePixelRatio(1);
    const int puntiMetro = static_cast<int>(std::lround(dpi / 0.0254));
    immagine.setDotsPerMeterX(puntiMetro);
    immagine.setDotsPerMeterY(puntiMetro);
    return immagine;
}

void ScriviVerdettoFlessione(const QString& verdetto, SuperficieDominio& superficie)
{
    QFont f = superficie.Carattere();
    f.setFamily(QStringLiteral("Courier New"));
    f.setPointSize(12);
    superficie.Carattere(f);

    testo t;
    t.carattere_testo(QStringLiteral("Courier New"));
    t.dimens_testo(12);
    t.DC(superficie.DC());
    const float SW = superficie.LarghezzaMm();
    const float SH = superficie.AltezzaMm();
    t.stringa_testo(verdetto);
    t.pos_testox(superficie.PixelX(static_cast<float>(0.05 * SW)));
    t.pos_testoy(superficie.PixelY(SH - superficie.AltezzaTesto(verdetto) - 1));
    t.dis_testo();
    superficie.Aggiorna();
}

} // namespace sondrel
