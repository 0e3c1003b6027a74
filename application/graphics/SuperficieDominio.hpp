#pragma once
// The plot surface of the interaction domain: a drawing area scaled in millimetres (x to the
// right, y downward, origin at the inner top-left corner) whose drawing persists: every operation
// draws into a backing pixmap, and the widget only copies that pixmap when it repaints, so the
// picture survives being covered, hidden or re-laid out until the next Pulisci().
//
// Millimetres are converted with the device's real resolution (logical dots per inch), separately
// for x and y. "Device pixels" are the surface's logical pixels: on a high-density screen the
// backing pixmap carries the screen's pixel ratio and the painter works in logical pixels.
//
// The painter DC() is active on the backing pixmap for the whole life of the surface; hand it to
// the text renderer (testo::DC). Its pen is the foreground colour (black), which is the colour the
// renderer writes in.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPainter>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QTimer>

namespace sondrel
{

class SuperficieDominio : public QFrame
{
    Q_OBJECT

public:
    enum class StileLinea { Continua, Punteggiata };

    explicit SuperficieDominio(QWidget* parent = nullptr);
    ~SuperficieDominio() override;

    // Inner width and height of the drawing area, mm.
    float LarghezzaMm() const;
    float AltezzaMm() const;

    // Fills the whole drawing with the background colour.
    void Pulisci();
    // A one-pixel line between two points given in mm.
    void Linea(float x1, float y1, float x2, float y2, const QColor& colore,
               StileLinea stile = StileLinea::Continua);
    // A one-pixel solid line through points given in mm, drawn as one path.
    void Polilinea(const QPolygonF& puntiMm, const QColor& colore);
    // The same line, shown growing from its first point to its last over DurataCrescitaMs(), one
    // repaint per frame of the screen. The drawing holds the whole line at once (Immagine()); the
    // window shows the drawing as it was before the line plus the part grown so far, and what is
    // drawn after the line appears when the growth ends. Pulisci() ends a growth.
    void PolilineaCrescente(const QPolygonF& puntiMm, const QColor& colore);
    // Whether a line is growing, and the repaints of the last growth.
    bool InCrescita() const { return m_crescita.isActive(); }
    int RidisegniCrescita() const { return m_ridisegniCrescita; }
    // How long a line takes to grow, ms, for every surface; 0 shows it whole at once.
    static int DurataCrescitaMs();
    static void DurataCrescitaMs(int ms);

    // A circle of radius `raggio` mm (horizontal scale) centred on (x, y) mm, outlined in the
    // foreground colour and filled with the fill colour (both black).
    void CerchioPieno(float x, float y, float raggio);

    // Width and height, mm, of a text written in the surface's own font (Carattere()).
    float LarghezzaTesto(const QString& s) const;
    float AltezzaTesto(const QString& s) const;

    // A length in mm as device pixels, horizontally and vertically.
    double PixelX(double mm) const;
    double PixelY(double mm) const;

    // The painter on the drawing, for the text renderer.
    QPainter* DC();

    // Asks for the window to show what has been drawn (cheap: it schedules a repaint).
    void Aggiorna();

    // The surface's font, used only to measure text (the plot changes its face and weight, the
    // bending verdict its size). Initially Arial 8.25 pt.
    QFont Carattere() const { return m_carattere; }
    void Carattere(const QFont& carattere) { m_carattere = carattere; }

    // Background of the drawing (the face colour of the windows) and foreground (black).
    static QColor ColoreSfondo() { return QColor(240, 240, 240); }
    static QColor ColorePrimoPiano() { return QColor(0, 0, 0); }

    // The drawing as it is now (inner area only).
    QPixmap Immagine() const { return m_immagine; }

    // Device pixels per logical pixel of the drawing: the screen's (0, the default), or a ratio
    // of its own for a surface that draws a plot at print resolution off the screen. Takes effect
    // from the next drawing operation.
    void RapportoPixel(qreal rapporto) { m_rapportoProprio = rapporto; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    double pixelPerMmX() const;
    double pixelPerMmY() const;
    QPointF punto(float x, float y) const;
    // Makes the backing pixmap cover the inner area (growing only, the drawing kept) and the
    // painter active on it.
    QPainter& pittore();

    // Ends a growth: the window shows the whole drawing again.
    void fineCrescita();

    QPixmap m_immagine;
    QPainter m_pittore;
    qreal m_rapportoProprio = 0;
    QFont m_carattere;

    // The growing line: the drawing before it, its points in logical pixels, its colour.
    QPixmap m_primaDellaCurva;
    QPolygonF m_curvaPx;
    QColor m_coloreCurva;
    QElapsedTimer m_orologioCrescita;
    QTimer m_crescita; // one tick per frame
    int m_ridisegniCrescita = 0;
};

} // namespace sondrel
