#pragma once
// The ultimate-limit-state interaction domain of a section, drawn on a millimetre surface with
// scaled and gridded axes, the design point (Ned, Med) and the resisting point (Ned, Mrd), and its
// points listed beside the plot in two columns "Nrd" and "Mrd".
//
// Errors: a fault while drawing (a division by zero when every domain moment is 0, a domain list
// of a direction that was never computed, a moment list shorter than its force list) raises
// kalvora10::Errore; the drawing stops at that step and keeps what was already drawn. The callers
// (the bending check of the editor) ignore it.

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QTreeWidget;

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

class SuperficieDominio;

// Colours of the plot (16-colour palette): axes, ticks and arrow heads; dotted grid (colour 3);
// curve and the connector of the two points (colour 9); box behind the point labels (colour 15).
inline QColor ColoreAssi()
{
    return QColor(0, 0, 0);
}
inline QColor ColoreGriglia()
{
    return QColor(0, 128, 128);
}
inline QColor ColoreCurva()
{
    return QColor(0, 0, 255);
}
inline QColor ColoreEtichette()
{
    return QColor(255, 255, 255);
}

// Layout of the plot in mm of the surface, single precision, from its inner width SW and height SH.
struct LayoutDominio {
    float SW = 0;    // inner width of the surface, mm
    float SH = 0;    // inner height of the surface, mm
    float x0 = 0;    // left end of the N axis (N = Nmin), mm
    float y0 = 0;    // height of the N axis (M = 0), mm
    float W = 0;     // length of the N axis, mm
    float H = 0;     // height of the M axis, mm
    float stepX = 0; // spacing of the N ticks, mm: 10, or 100 when W ≥ 200
    float stepY = 0; // spacing of the M ticks, mm: 10, or 100 when H ≥ 200
};
LayoutDominio CalcolaLayoutDominio(float SW, float SH);

// Positions (mm) of the N ticks: x0, x0 + stepX, … while ≤ x0 + W, then x0 + W once more.
std::vector<float> PosizioniTaccheN(const LayoutDominio& l);
// Positions (mm) of the M ticks: y0 − H, y0 − H + stepY, … while ≤ y0.
std::vector<float> PosizioniTaccheM(const LayoutDominio& l);

// "DOMINIO DI ROTTURA", or "DOMINIO DI ROTTURA - Asse " + Direz when Med_z is not 0.
QString TitoloDominio(const std::string& Direz, double Med_z);
// A whole number with "." grouping of thousands, rounded half away from zero ("##,#0").
QString FormatoMigliaia(double valore);
// Blanks on the left up to `larghezza` characters; a longer text stays whole ("@@@@@").
QString AllineaDestra(const QString& s, int larghezza);

// What the plot reads from a section. The lists are as the library hands them out: positions
// 0 … n, the points numbered 1 … n (position 0 unused).
struct DatiDominio {
    std::vector<double> NY, MY; // Y-axis domain: kN, kN·m
    std::vector<double> NZ, MZ; // Z-axis domain (read only for "Z"): kN, kN·m
    double Mrd = 0;             // resisting moment at Ned_x about the plotted axis, kN·m
    double Ned_x = 0;           // design axial force, kN
    double Med = 0;             // design moment about the plotted axis, kN·m
    double Med_z = 0;           // design moment about z (chooses the title), kN·m
};

// Label of the resisting point: "(Nrd,Mrd)=(" + |Ned_x| + "," + |Mrd| + ")", whole numbers; "n.d."
// in place of Mrd when Ned_x lies outside the plotted domain (axis Direz), where the domain has no
// resisting moment.
QString EtichettaResistente(const std::string& Direz, const DatiDominio& d);

// Extents of the plot: Nmin ≤ 0 ≤ Nmax, Mmax ≥ 0 over the Y-axis domain and, for "Z", over the
// Z-axis domain too (the Z plot is scaled to show both).
struct EstremiDominio {
    double Nmin = 0, Nmax = 0, Mmax = 0;
};
EstremiDominio CalcolaEstremi(const std::string& Direz, const DatiDominio& d);

// What the plot of axis Direz reads from a section (its domain of that axis computed); NY is empty
// when the section has no domain.
DatiDominio DatiDominioSezione(const std::string& Direz, const kalvora10::clsSezione& sezione);

// The plot of axis Direz ("Y" or "Z") from plain data. An empty Y-axis domain draws nothing and
// leaves the surface and the list as they were.
void DisegnaDominio(const std::string& Direz, const DatiDominio& d, SuperficieDominio& superficie,
                    QTreeWidget& lista);
// The plot of axis Direz of a section (its domain of that axis must have been computed).
void DisegnaDominio(const std::string& Direz, const kalvora10::clsSezione& sezione,
                    SuperficieDominio& superficie, QTreeWidget& lista);

// The verdict line of the bending check, under the plot: "Courier New", cell height 12, at
// x = 0.05 × inner width, y = inner height − text height − 1 (mm); the surface's measuring font
// becomes Courier New 12 pt.
void ScriviVerdettoFlessione(const QString& verdetto, SuperficieDominio& superficie);

// A plot drawn again by `disegna` at print resolution: on a surface of its own off the screen,
// with the size and frame of `schermo` and `dpi` device pixels per inch. The picture carries its
// resolution (dots per metre).
QImage ImmagineStampa(const SuperficieDominio& schermo, int dpi,
                      const std::function<void(SuperficieDominio&)>& disegna);

} // namespace sondrel
