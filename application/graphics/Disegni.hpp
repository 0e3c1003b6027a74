#pragma once
// Static pictures of the editor, drawn with QPainter: the section with its dimension names, the two
// material laws and the crack-width verification formulas.

#include <QWidget>

namespace sondrel {

// The cross-section (rectangle, or T with flange and web) with the names of its dimensions.
class DisegnoSezione : public QWidget {
    Q_OBJECT
public:
    explicit DisegnoSezione(bool sezioneT, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool m_T;
};

// The parabola-rectangle law of concrete (σc against εc, εc2, εcu, fcd).
class DisegnoLeggeCls : public QWidget {
    Q_OBJECT
public:
    explicit DisegnoLeggeCls(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The elastic–perfectly plastic law of steel (σs against εs, εyd, εud, fyd).
class DisegnoLeggeAcciaio : public QWidget {
    Q_OBJECT
public:
    explicit DisegnoLeggeAcciaio(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The crack-width verification formulas (wd = 1,7·wm, wm = εsm·Δsm, …).
class DisegnoFormuleFessure : public QWidget {
    Q_OBJECT
public:
    explicit DisegnoFormuleFessure(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace sondrel
