#pragma once
// The main window: the multi-document area with its painted background, the side panel with the
// buttons that open the two editors, the logo, the status bar with the date, and the menus.

#include <QMainWindow>
#include <QPixmap>
#include <cstdint>

class QAction;
class QDockWidget;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QScreen;
class QStatusBar;

#include "model/stato_lavoro.hpp"

namespace sondrel {

class frmSezione;
class LogoEditore;
class PannelloLaterale;
class PannelloStato;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // "[Orsel] - Sondrel - Vers." a blank and the major version.
    static QString Didascalia();
    // " 1.0": a blank, the major version, ".", the minor version.
    static QString VersioneEstesa();

    // Load handler: maximised, layout, today's date in status panel 3.
    void Form_Load();
    // Layout: status panel widths, canvas size, logo position, background. Nothing while minimised.
    void displaycambia();
    // Paints the background canvas `Picture6` and puts it behind the editors.
    void ImpostaSfondo();

    // Shows an editor as a fixed-size child window (added on its first showing).
    void MostraEditor(frmSezione* editor);
    // An editor closed: its side button is released, gets the button face and is enabled again.
    void EditorChiuso(std::int32_t tipo);

    // The job the program works on; the editors work on it too.
    StatoLavoro& Lavoro() noexcept { return m_lavoro; }

    // Colour of a pressed side button.
    static QColor ColorePremuto() { return {255, 255, 128}; }

    // Controls, named as in the field map.
    QMdiArea* MDIArea = nullptr;
    QDockWidget* DockSinistro = nullptr;
    PannelloLaterale* Picture4 = nullptr;
    QPushButton* Check1[3] = {};  // 0 "Esci", 1 "Sezione Rettangolare", 2 "Sezione a T"
    LogoEditore* Picture1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    PannelloStato* Pannello[3] = {}; // status panels 1 … 3 (object names "Panels(1)" …)
    QPixmap Picture6;               // background canvas, kept between repaints
    QAction* mnuHelp = nullptr;
    QAction* mnuEsci = nullptr;

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Check1_Click(int i);
    void Picture4_Resize();
    void Picture1_Click();
    void mnuHelp_Click();
    void ScriviData();
    void ColoraBottone(int i);
    void SeguiSchermo(QScreen* schermo);
    QMdiSubWindow* sottofinestra(QWidget* editor) const;

    QBrush m_sfondoPredefinito;
    StatoLavoro m_lavoro;
};

} // namespace sondrel
