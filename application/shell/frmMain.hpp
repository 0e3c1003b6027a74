#pragma once
// The main window: the multi-document area with its painted background, the side panel with the
// buttons that open the two editors, the logo, the status bar with the date, and the menus.

#include <QMainWindow>
#include <QPixmap>
#include <cstdint>
#include <functional>

class QAction;
class QDockWidget;
class QMenu;
class QDragEnterEvent;
class QDropEvent;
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

    // ---- The job's file (menu "File") ------------------------------------------------------
    // "Nuovo lavoro": after the question on a changed job, the editors close and the job is
    // empty, with no file. False when the user stopped it.
    bool NuovoLavoro();
    // Opens a job file: after the question on a changed job the file is read whole; a refused
    // file changes nothing and its message says why. Then the editors close, the file's job takes
    // the place of the old one, and the rectangular and T editors open on the first section of
    // their kind, verified. True when the file's job is the program's job.
    bool ApriFileLavoro(const QString& file);
    // "Apri lavoro…": the file chosen, then ApriFileLavoro.
    bool ApriLavoroScelto();
    // "Salva lavoro": to the job's file, or to a file chosen when it has none. Editors holding
    // unregistered changes ask first whether to register them. True when the job was saved.
    bool SalvaLavoro();
    // "Salva lavoro con nome…": to a file chosen.
    bool SalvaLavoroConNome();
    // The question on a job changed since it was opened or saved (Sì saves it first); true to go
    // on dropping the job, at once when it has not changed.
    bool ConfermaAbbandonoLavoro();
    // The caption: the program's, then the job's file name, "*" when changed since saved.
    void AggiornaDidascalia();

    // What the file dialogs ask: a job to open or the file to save to.
    enum class SceltaFile { Apri, Salva };
    // Chooses a file (the path, empty when the user gave up); the file dialogs by default, a
    // test's own answer in its place.
    std::function<QString(SceltaFile scelta, const QString& proposta)> ScegliFile;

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
    QMenu* mnuFile = nullptr;
    QAction* mnuNuovo = nullptr;
    QAction* mnuApri = nullptr;
    QAction* mnuSalva = nullptr;
    QAction* mnuSalvaConNome = nullptr;
    QAction* mnuRecenti[5] = {};
    QAction* mnuFileEsci = nullptr;

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void Check1_Click(int i);
    void Picture4_Resize();
    void Picture1_Click();
    void mnuHelp_Click();
    void ScriviData();
    void ColoraBottone(int i);
    void SeguiSchermo(QScreen* schermo);
    QMdiSubWindow* sottofinestra(QWidget* editor) const;

    void costruisciMenuFile();
    void aggiornaRecenti();
    // Opens a job file, the question on the old job already answered.
    bool apriFile(const QString& file);
    // Saves to `file` (chosen when empty); the editors' registration question first.
    bool salvaIn(QString file);
    // Closes every editor; false when one stayed open.
    bool chiudiEditori();
    // The editor of a kind opened on position p of the job just opened, verified.
    void apriEditoreSu(std::int32_t tipo, int p);
    // The job file a drop carries, empty when none.
    static QString fileTrascinato(const QDropEvent* evento);

    QBrush m_sfondoPredefinito;
    StatoLavoro m_lavoro;
};

} // namespace sondrel
