#pragma once
// The "S.L.U. Normale + Flessione" page of the section editor: the domain steps, and the
// interaction domains about y and z with their point lists and the verdict drawn under them.

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "editor/ElementiPagina.hpp"
#include "graphics/DisegnaDominio.hpp"

class QGroupBox;
class QPushButton;
class QLineEdit;
class QTabWidget;
class QTreeWidget;

namespace kalvora10 {
class clsSezione;
}

namespace sondrel {

class FiltroTasti;
class SuperficieDominio;

class PaginaFlessione : public QWidget {
    Q_OBJECT
public:
    explicit PaginaFlessione(QWidget* parent = nullptr);

    // The neutral-axis step Dxn and the integration slice DX, mm (0 when not a number).
    double Dxn() const;
    double DX() const;

    // The heading and the plot tabs of the registered actions: one domain, or two under a moment
    // Mz (biaxial bending).
    void MostraPiani(bool deviata);
    // The plot of a direction ("Y" or "Z") in front.
    void MostraPiano(const std::string& Direz);
    // The domain of a direction drawn with its point list (the domain already computed). A fault
    // while drawing raises; the plot keeps what it has.
    void DisegnaDominio(const std::string& Direz, const kalvora10::clsSezione& sezione);
    // The face of the verdicts under both plots: Courier New 12.
    void CarattereVerdetto();
    // The verdict drawn under the plot of a direction; a fault while drawing raises.
    void DisegnaVerdetto(const QString& verdetto, const std::string& Direz);

    // True when no verification has filled the plots since they were last cleared.
    bool Vuota() const;
    // Plots and lists emptied.
    void Pulisci();

    // ---- "Esporta grafico…" ----------------------------------------------------------------
    // Resolution of an exported plot, dots per inch.
    static constexpr int kDpiStampa = 300;
    // The direction of the plot in front ("Y" or "Z").
    std::string PianoMostrato() const;
    // The plot of a direction drawn again at `dpi` by the screen's drawing code (the domain and
    // the verdict last drawn); a null picture when none was drawn.
    QImage ImmagineGrafico(const std::string& Direz, int dpi = kDpiStampa) const;
    // Saves the plot in front to the file chosen, PNG or PDF by its extension (PNG when neither);
    // true when it was written.
    bool EsportaGrafico();
    // The file to write (empty when the user gave up); a save dialog by default.
    std::function<QString(const QString& titolo, const QString& filtro, const QString& proposta)> ScegliFile;

    // The check's governing combination named, or none (empty).
    void MostraGovernante(const QString& combinazione) { sondrel::MostraGovernante(lblGovernante, combinazione); }

private:
    QLabel* lblGovernante = nullptr; // "la combinazione più gravosa: …"
    SuperficieDominio& superficie(const std::string& Direz) const;

    // What the plot of a direction last drew, to draw it again for an export.
    struct Disegnato {
        std::optional<DatiDominio> dati;
        QString verdetto;
    };
    Disegnato& disegnato(const std::string& Direz) { return m_disegnati[Direz == "Z" ? 1 : 0]; }
    Disegnato m_disegnati[2];
    QPushButton* cmdEsportaGrafico = nullptr; // "Esporta grafico…"

    FiltroTasti* m_tasti = nullptr;
    QGroupBox* FrameSLU = nullptr;
    QLineEdit* Text5_0 = nullptr; // heading line, Text5(0)
    QLineEdit* Text6 = nullptr;   // neutral-axis step Dxn, mm
    QLineEdit* Text7 = nullptr;   // integration slice DX, mm
    QTabWidget* SSTab2 = nullptr;
    SuperficieDominio* Picture6 = nullptr; // domain plot about y (millimetre surface)
    SuperficieDominio* Picture7 = nullptr; // domain plot about z
    QTreeWidget* ListView1 = nullptr;      // domain points about y (Nrd, Mrd)
    QTreeWidget* ListView2 = nullptr;      // domain points about z
};

} // namespace sondrel
