#pragma once
// The "Risultati Verifiche" page of the section editor: the choice between the extended report
// and the table, the table's scope (the current section or all of them, shown when there are
// several) and the report area.

#include <QWidget>
#include <memory>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace sondrel {

class AreaReport;

class PaginaRisultati : public QWidget {
    Q_OBJECT
public:
    explicit PaginaRisultati(QWidget* parent = nullptr);
    ~PaginaRisultati() override;

    // The report area as the writers' destination.
    AreaReport& Area() const { return *m_area; }
    // The report area emptied, and given the focus.
    void Pulisci();
    void FuocoArea();

    // The extended report chosen (else the table).
    bool Relazione() const;
    bool Tabella() const;
    // The table's scope: the current section (else all of them).
    bool AmbitoCorrente() const;
    // The scope buttons shown or hidden.
    void MostraAmbito(bool visibile);
    // The scope buttons pressed or released by the program; each runs its handling as a click.
    void PremiCorrente(bool premuto);
    void PremiTutte(bool premuto);

signals:
    // The choices, also when the program makes them.
    void relazioneScelta();
    void tabellaScelta();
    void correntePremuto(bool premuto);
    void tuttePremuto(bool premuto);

private:
    QButtonGroup* m_relazione = nullptr; // Option3 / Option4
    QTextEdit* RichTextBox1 = nullptr;
    QRadioButton* Option3 = nullptr; // "Relazione Estesa"
    QRadioButton* Option4 = nullptr; // "Tabella"
    QPushButton* Check1 = nullptr;   // "Sezione Corrente" (toggle)
    QPushButton* Check2 = nullptr;   // "Tutte le Sezioni" (toggle)
    std::unique_ptr<AreaReport> m_area;
};

} // namespace sondrel
