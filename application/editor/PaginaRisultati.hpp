#pragma once
// The "Risultati Verifiche" page of the section editor: the choice between the extended report
// and the table, the table's scope (the current section or all of them, shown when there are
// several) and the report area.

#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTextDocument;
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

    // ---- Print and export of the area's content (the report or the table) ----------------------
    // The content on A4 pages (landscape for the wide tables) with a header naming the program, the
    // job's file and the date, and the page numbers: "Stampa…" through the print dialog,
    // "Esporta PDF…" as the PDF the batch tool writes, "Esporta ODT…" for a word processor. The
    // exports write the file chosen safely; true when it was written (or the report printed).
    bool Stampa();
    bool EsportaPdf();
    bool EsportaOdt();
    // The area's content, and whether it is a wide table.
    const QTextDocument& Documento() const;
    bool Largo() const;

    // The job's file name for the page headers (empty for a job never saved).
    std::function<QString()> NomeLavoro;
    // The file to write (empty when the user gave up); a save dialog by default.
    std::function<QString(const QString& titolo, const QString& filtro, const QString& proposta)> ScegliFile;
    // The print dialog on the printer set up for the content; true to print.
    std::function<bool(QPrinter& stampante)> ConfermaStampa;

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
    QPushButton* cmdStampa = nullptr;     // "Stampa…"
    QPushButton* cmdEsportaPdf = nullptr; // "Esporta PDF…"
    QPushButton* cmdEsportaOdt = nullptr; // "Esporta ODT…"

    // Nothing to print yet: says so; true when the area holds text.
    bool contenutoPresente();
    // Writes `dati` to the file chosen; false (its message shown) when it could not.
    bool esporta(const QString& titolo, const QString& filtro, const QString& estensione,
                 const std::function<QByteArray()>& dati);
    std::unique_ptr<AreaReport> m_area;
};

} // namespace sondrel
