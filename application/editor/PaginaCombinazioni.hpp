#pragma once
// The "Combinazioni" page of the section editor: the table of the section's load combinations.
// Row 1 is "Comb. 1", the section's own actions, shown read-only (they are typed on the "Dati
// Sezione" page); the rows after it are the listed combinations, edited in place, added, removed,
// duplicated, or pasted from a spreadsheet (tab-separated cells, decimal comma, Ctrl+V). After a
// verification each row shows its ratios and verdicts, and the governing combination of each
// check is named under the table.

#include <QString>
#include <QWidget>
#include <vector>

#include "model/combinazioni.hpp"
#include "model/controlli_dati.hpp"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kalvora10
{
class clsSezione;
}

namespace sondrel
{

struct EsitoCombinazioni;

class PaginaCombinazioni : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaCombinazioni(QWidget* parent = nullptr);

    // Columns of the table.
    enum Colonna : int {
        kNome = 0,
        kTipo = 1,
        kNed = 2, // Ned_x, Med_y, Taglio_z, Med_z, Taglio_y follow
        kFlessione = 7,
        kTaglio = 8,
        kTensioni = 9,
        kFessure = 10,
        kColonne = 11,
    };

    // "Comb. 1" from the section's actions.
    void MostraAzioniSezione(const kalvora10::clsSezione& sezione);
    // The listed combinations written by the program (no change is signalled); outcomes cleared.
    void Compila(const std::vector<Combinazione>& combinazioni);
    // The listed combinations as the table shows them (a cell that is not a number reads 0: the
    // checks refuse it first).
    std::vector<Combinazione> Combinazioni() const;
    // The listed rows as the checks read them.
    std::vector<CampiCombinazioni::Riga> Righe() const;
    // The cell of listed row `riga` (0 the first after "Comb. 1") in front, selected.
    void Seleziona(int riga, int colonna);

    // Appends the rows of a spreadsheet's text: one row a line, cells separated by tabs: name,
    // kind, then Ned_x, Med_y, Taglio_z, Med_z, Taglio_y (missing trailing actions are 0).
    // Nothing is pasted when a row is refused; false then, with the reason in `errore`.
    bool Incolla(const QString& testo, QString& errore);
    // A new SLU row at the end, named after its number; the selected listed row copied after
    // itself; the selected listed row removed. "Comb. 1" cannot be removed.
    void Aggiungi();
    void Duplica();
    void Elimina();

    // Outcome cells empty and no governing combination named.
    void AzzeraEsiti();
    // Each row's ratios and verdicts, coloured, and the governing combinations.
    void MostraEsiti(const EsitoCombinazioni& esito);

signals:
    // A change of the listed combinations made by the user.
    void modificato();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void scriviRiga(int r, const Combinazione& c, bool propria);
    void cambiata();

    QTableWidget* tblCombinazioni = nullptr;
    QPushButton* cmdAggiungi = nullptr;
    QPushButton* cmdDuplica = nullptr;
    QPushButton* cmdElimina = nullptr;
    QLabel* lblGovernanti = nullptr;
    int m_compilazioni = 0; // writes of the program under way
};

} // namespace sondrel
