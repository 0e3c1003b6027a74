#pragma once
// The pieces of the main window that draw themselves: the left panel with its grey gradient, the
// publisher's logo, the status-bar panels.

#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace sondrel {

// The panel docked on the left (`Picture4`): light grey, with a gradient from black at the top to
// white at the bottom that it keeps between repaints.
class PannelloLaterale : public QWidget {
    Q_OBJECT
public:
    explicit PannelloLaterale(QWidget* parent = nullptr);

    // Paints the gradient for the panel's current height (nothing at 500 twips or lower).
    void DisegnaGradiente();
    // The drawing the panel keeps (empty until the first gradient).
    const QPixmap& Disegno() const noexcept { return m_disegno; }

signals:
    void ridimensionato();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    QPixmap m_disegno;
};

// The publisher's logo (`Picture1`): drawn, hand pointer, a click opens the publisher's page.
class LogoEditore : public QWidget {
    Q_OBJECT
public:
    explicit LogoEditore(QWidget* parent = nullptr);
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
};

// A status-bar panel with the width the layout gives it; it may be squeezed when the window is
// narrower than the panels together.
class PannelloStato : public QLabel {
    Q_OBJECT
public:
    explicit PannelloStato(QWidget* parent = nullptr);
    // Width in pixels the panel asks for.
    void ImpostaLarghezza(int pixel);
    int Larghezza() const noexcept { return m_larghezza; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int m_larghezza = 0;
};

} // namespace sondrel
