/*
 * Shows and edits the load combinations in a table whose row 0 holds the section's own actions,
 * read-only, and whose later rows are the listed combinations. Every program write of a row goes
 * through scriviRiga, and Combinazioni and Righe read the listed rows back from the cells' text.
 * Each program write raises the counter m_compilazioni through a scoped rollback, so cambiata
 * ignores the change signals those writes cause. Only user edits, pastes and the row buttons clear
 * the outcomes and emit modificato. MostraEsiti fills the outcome columns by row index, row 0
 * included, and names each check's governing combination under the table.
 */
#include "editor/PaginaCombinazioni.hpp"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

#include "editor/Colori.hpp"
#include "editor/ElementiPagina.hpp"
#include "editor/Messaggi.hpp"
#include "editor/numeri.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/verifica_combinazioni.hpp"

namespace sondrel
{

namespace
{

// The four kinds in the order the kind editor lists them; the cell keeps the kind's text, not its
// index.
constexpr std::array<TipoCombinazione, 4> kTipi = {TipoCombinazione::SLU, TipoCombinazione::SLERara,
                                                   TipoCombinazione::SLEFrequente,
                                                   TipoCombinazione::SLEQuasiPermanente};

QString testoTipo(TipoCombinazione t)
{
    return QString::fromUtf8(TestoTipoCombinazione(t));
}

// The kind of a combination picked from the list of the four kinds.
class DelegatoTipo : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Each edit opens a fresh combo box filled with the four kind texts, parented to the view that
    // asked for it.
    QWidget* createEditor(QWidget* genitore, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* lista = new QComboBox(genitore);
        lista->setObjectName(QStringLiteral("cmbTipoCombinazione"));
        for (TipoCombinazione t : kTipi)
            lista->addItem(testoTipo(t));
        return lista;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        auto* lista = static_cast<QComboBox*>(editor);
        // A cell text that matches none of the four gives findText −1, so std::max picks index 0,
        // the first kind, SLU.
        lista->setCurrentIndex(std::max(0, lista->findText(indice.data().toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modello, const QModelIndex& indice) const override
    {
        // The cell stores the chosen text; Combinazioni turns it back into a kind through
        // TipoCombinazioneDaTesto.
        modello->setData(indice, static_cast<QComboBox*>(editor)->currentText());
    }
};

// The numbers of the action columns, mm-free: kN and kN·m.
const char* const kIntestazioni[PaginaCombinazioni::kColonne] = {
    "Nome",           "Tipo",      "Ned_x\n(kN)", "Med_y\n(kN·m)", "Taglio_z\n(kN)", "Med_z\n(kN·m)",
    "Taglio_y\n(kN)", "Flessione", "Taglio",      "Tensioni",      "Fessure"};

// Pointers to the five action members in column order: entry k belongs to column kNed + k, so
// scriviRiga, Combinazioni and Incolla walk the same order, e.g. k = 2 is Taglio_z in column 4.
double Combinazione::*const kAzioni[5] = {&Combinazione::Ned_x, &Combinazione::Med_y, &Combinazione::Taglio_z,
                                          &Combinazione::Med_z, &Combinazione::Taglio_y};

QString rapporto(double r)
{
    // Ratios are shown with three decimals.
    return FormatoFigura(r, QStringLiteral("0.000"));
}

// An outcome cell: its text, coloured by the verdict (none: not limited, left plain).
void esito(QTableWidget* t, int r, int c, const QString& testo, std::optional<bool> verifica)
{
    auto* cella = new QTableWidgetItem(testo);
    // Without ItemIsEditable an outcome cell can be selected but never typed into.
    cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (verifica) {
        cella->setText(testo + (*verifica ? QStringLiteral("\nVERIFICA") : QStringLiteral("\nNON VERIFICA")));
        cella->setBackground(*verifica ? ColoreCianoChiaro() : ColoreGialloChiaro());
    }
    t->setItem(r, c, cella);
}

} // namespace

PaginaCombinazioni::PaginaCombinazioni(QWidget* parent) : QWidget(parent)
{
    // One row from the start: row 0 holds "Comb. 1", which Duplica and Elimina both refuse to act
    // on.
    tblCombinazioni = new QTableWidget(1, kColonne, this);
    tblCombinazioni->setObjectName(QStringLiteral("tblCombinazioni"));
    QStringList intestazioni;
    for (const char* t : kIntestazioni)
        intestazioni << QString::fromUtf8(t);
    tblCombinazioni->setHorizontalHeaderLabels(intestazioni);
    // Only the kind column edits through the combo box; the other columns use the default text
    // editor.
    tblCombinazioni->setItemDelegateForColumn(kTipo, new DelegatoTipo(tblCombinazioni));
    tblCombinazioni->setSelectionBehavior(QAbstractItemView::SelectItems);
    tblCombinazioni->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCombinazioni->setFont(FontArial(7.5));
    tblCombinazioni->horizontalHeader()->setFont(FontArial(7.5, true));
    // Two lines a row: an outcome's value over its verdict.
    tblCombinazioni->verticalHeader()->setDefaultSectionSize(32);
    // The page filters the table's events to catch the paste shortcut before the table handles it.
    tblCombinazioni->installEventFilter(this);
    // Row 0 is written read-only before any section is shown; MostraAzioniSezione later rewrites
    // it with the section's actions.
    scriviRiga(0, Combinazione{kNomePrimaCombinazione}, true);
    // Every column in the page's width.
    tblCombinazioni->setColumnWidth(kNome, 70);
    tblCombinazioni->setColumnWidth(kTipo, 110);
    for (int c = kNed; c < kFlessione; ++c)
        tblCombinazioni->setColumnWidth(c, 52);
    for (int c = kFlessione; c <= kFessure; ++c)
        tblCombinazioni->setColumnWidth(c, 79);
    // No eliding, so the two-line outcome texts are never cut short with an ellipsis.
    tblCombinazioni->setTextElideMode(Qt::ElideNone);

    auto pulsante = [this](const char* nome, const char* testo) {
        auto* b = new QPushButton(QString::fromUtf8(testo), this);
        b->setObjectName(QString::fromUtf8(nome));
        // Not auto-default, so none of the three becomes the default button that Enter would
        // press.
        b->setAutoDefault(false);
        return b;
    };
    cmdAggiungi = pulsante("cmdAggiungiCombinazione", "Aggiungi");
    cmdDuplica = pulsante("cmdDuplicaCombinazione", "Duplica");
    cmdElimina = pulsante("cmdEliminaCombinazione", "Elimina");
    cmdAggiungi->setToolTip(QStringLiteral("Nuova combinazione S.L.U. in fondo all'elenco"));
    cmdDuplica->setToolTip(QStringLiteral("Copia della combinazione selezionata"));
    cmdElimina->setToolTip(QStringLiteral("Elimina la combinazione selezionata"));
    auto* nota =
        Etichetta(this, QStringLiteral("Comb. 1: le azioni della sezione (pagina \"Dati Sezione\").  "
                                       "Ctrl+V incolla righe da un foglio di calcolo: "
                                       "Nome, Tipo, Ned_x, Med_y, Taglio_z, Med_z, Taglio_y."));
    nota->setWordWrap(true);

    // Empty until MostraEsiti names the governing combinations; plain text so a combination's name
    // is never read as markup.
    lblGovernanti = Etichetta(this, QString());
    lblGovernanti->setObjectName(QStringLiteral("lblGovernanti"));
    lblGovernanti->setFont(FontArial(9, true));
    lblGovernanti->setTextFormat(Qt::PlainText);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(cmdAggiungi);
    pulsanti->addWidget(cmdDuplica);
    pulsanti->addWidget(cmdElimina);
    pulsanti->addSpacing(12);
    pulsanti->addWidget(nota, 1);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(6);
    v->addLayout(pulsanti);
    v->addWidget(tblCombinazioni, 1);
    v->addWidget(lblGovernanti);

    connect(cmdAggiungi, &QPushButton::clicked, this, &PaginaCombinazioni::Aggiungi);
    connect(cmdDuplica, &QPushButton::clicked, this, &PaginaCombinazioni::Duplica);
    connect(cmdElimina, &QPushButton::clicked, this, &PaginaCombinazioni::Elimina);
    connect(tblCombinazioni, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* cella) {
        // Columns 0 to kNed + 4 (name, kind and the five actions) are data; changes in the outcome
        // columns 7–10 never count as edits.
        if (cella->column() <= kNed + 4)
            cambiata();
    });
}

void PaginaCombinazioni::scriviRiga(int r, const Combinazione& c, bool propria)
{
    // Raised for the whole write and restored on return; nesting adds up, so inside Compila the
    // counter is 2 while the rows are written.
    const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
    auto cella = [&](int colonna, const QString& testo) {
        auto* i = new QTableWidgetItem(testo);
        // Action columns, kNed and after, are right-aligned like numbers.
        if (colonna >= kNed)
            i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Own rows lose ItemIsEditable and turn grey; listed rows keep the default editable flags
        // and show in blue.
        if (propria) {
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            i->setForeground(QColor(96, 96, 96));
        } else {
            i->setForeground(kBluPagina);
        }
        // The row must already exist: every caller inserts or sizes the rows before writing.
        tblCombinazioni->setItem(r, colonna, i);
    };
    cella(kNome, QString::fromStdString(c.nome));
    cella(kTipo, testoTipo(c.tipo));
    for (int k = 0; k < 5; ++k)
        cella(kNed + k, FormatoSemplice(c.*kAzioni[k]));
    // A rewritten row starts with empty outcome cells, since its old verdicts no longer apply.
    for (int k = kFlessione; k <= kFessure; ++k)
        esito(tblCombinazioni, r, k, QString(), std::nullopt);
}

void PaginaCombinazioni::MostraAzioniSezione(const kalvora10::clsSezione& s)
{
    // Row 0's kind is always SLU, whatever the section.
    scriviRiga(0,
               Combinazione{kNomePrimaCombinazione, TipoCombinazione::SLU, s.Ned_x(), s.Med_y(), s.Taglio_z(),
                            s.Med_z(), s.Taglio_y()},
               true);
}

void PaginaCombinazioni::Compila(const std::vector<Combinazione>& combinazioni)
{
    const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
    // 1 + n rows keep row 0; shrinking drops surplus rows at the end and growing adds the rows
    // scriviRiga then fills, e.g. three combinations give four rows.
    tblCombinazioni->setRowCount(1 + static_cast<int>(combinazioni.size()));
    for (std::size_t k = 0; k < combinazioni.size(); ++k)
        scriviRiga(static_cast<int>(k) + 1, combinazioni[k], false);
    // Outcomes belong to the previous list, so all are cleared; the raised counter keeps any
    // change signal from counting as an edit.
    AzzeraEsiti();
}

std::vector<Combinazione> PaginaCombinazioni::Combinazioni() const
{
    std::vector<Combinazione> elenco;
    // Row 0 is skipped: element k of the result is table row k + 1.
    for (int r = 1; r < tblCombinazioni->rowCount(); ++r) {
        Combinazione c;
        c.nome = tblCombinazioni->item(r, kNome)->text().trimmed().toStdString();
        // A kind text that TipoCombinazioneDaTesto cannot read falls back to SLU.
        c.tipo = TipoCombinazioneDaTesto(tblCombinazioni->item(r, kTipo)->text().toStdString())
                     .value_or(TipoCombinazione::SLU);
        for (int k = 0; k < 5; ++k)
            c.*kAzioni[k] = ValoreRegionale(tblCombinazioni->item(r, kNed + k)->text());
        elenco.push_back(std::move(c));
    }
    return elenco;
}

std::vector<CampiCombinazioni::Riga> PaginaCombinazioni::Righe() const
{
    std::vector<CampiCombinazioni::Riga> righe;
    for (int r = 1; r < tblCombinazioni->rowCount(); ++r) {
        CampiCombinazioni::Riga riga;
        // The name is kept untrimmed and each action keeps both its raw text and the optional
        // parsed number, so a cell that is not a number stays recognizable.
        riga.nome = tblCombinazioni->item(r, kNome)->text().toStdString();
        for (int k = 0; k < 5; ++k) {
            const QString t = tblCombinazioni->item(r, kNed + k)->text();
            riga.azioni[static_cast<std::size_t>(k)] = {t.toStdString(), NumeroRegionale(t)};
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}

void PaginaCombinazioni::Seleziona(int riga, int colonna)
{
    // riga counts listed rows from 0, so riga 0 is table row 1; negative values and rows past the
    // end are ignored.
    const int r = riga + 1;
    if (r < 1 || r >= tblCombinazioni->rowCount())
        return;
    // Focus first, so the current cell shows as active.
    tblCombinazioni->setFocus();
    tblCombinazioni->setCurrentCell(r, colonna);
}

bool PaginaCombinazioni::Incolla(const QString& testo, QString& errore)
{
    std::vector<Combinazione> nuove;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    int numero = 0;
    // Each line is taken by value so the carriage return of CRLF text can be stripped from the
    // copy.
    for (QString riga : righe) {
        // Counted before the blank-line skip, so an error names the line of the pasted text, blank
        // lines included.
        ++numero;
        riga.remove(QLatin1Char('\r'));
        if (riga.trimmed().isEmpty())
            continue;
        const QStringList celle = riga.split(QLatin1Char('\t'));
        const QString inizio = QStringLiteral("Impossibile incollare la riga %1: ").arg(numero);
        // Name and kind are required; at most five actions may follow.
        if (celle.size() < 2 || celle.size() > 7) {
            errore = inizio + QStringLiteral("attese da 2 a 7 celle separate da tabulazioni "
                                             "(Nome, Tipo, Ned_x, Med_y, Taglio_z, Med_z, Taglio_y).");
            return false;
        }
        Combinazione c;
        c.nome = celle[0].trimmed().toStdString();
        const auto tipo = TipoCombinazioneDaTesto(celle[1].trimmed().toStdString());
        if (!tipo) {
            errore = inizio + QStringLiteral("tipo \"%1\" non riconosciuto (SLU, SLE rara, SLE frequente, "
                                             "SLE quasi permanente).")
                                  .arg(celle[1].trimmed());
            return false;
        }
        c.tipo = *tipo;
        // Only the cells present are read: with 4 cells k runs 0 and 1, filling Ned_x and Med_y,
        // while later actions keep the values of a default Combinazione.
        for (int k = 0; k + 2 < celle.size(); ++k) {
            const QString t = celle[k + 2].trimmed();
            // An empty action cell counts 0; any other text must parse, or the whole paste is
            // refused.
            const auto v = t.isEmpty() ? std::optional<double>(0.0) : NumeroRegionale(t);
            if (!v) {
                errore = inizio + QStringLiteral("%1 \"%2\" non è un numero (virgola decimale).")
                                      .arg(QString::fromUtf8(kColonneAzioni[static_cast<std::size_t>(k)]), t);
                return false;
            }
            c.*kAzioni[k] = *v;
        }
        nuove.push_back(std::move(c));
    }
    // Only blank lines were pasted.
    if (nuove.empty()) {
        errore = QStringLiteral("Impossibile incollare: nessuna riga negli appunti.");
        return false;
    }
    // Rows are inserted only once every line has parsed, so a refused paste leaves the table
    // unchanged.
    for (Combinazione& c : nuove) {
        const int r = tblCombinazioni->rowCount();
        if (c.nome.empty())
            c.nome = "Comb. " + std::to_string(r + 1);
        tblCombinazioni->insertRow(r);
        scriviRiga(r, c, false);
    }
    // One change signal for the whole paste; the per-row writes were silenced by scriviRiga's
    // counter.
    cambiata();
    return true;
}

void PaginaCombinazioni::Aggiungi()
{
    const int r = tblCombinazioni->rowCount();
    tblCombinazioni->insertRow(r);
    // Named after its 1-based position: with only "Comb. 1" present r is 1 and the new row is
    // "Comb. 2"; the other members keep their default values.
    scriviRiga(r, Combinazione{"Comb. " + std::to_string(r + 1)}, false);
    // The name cell becomes current, ready for typing.
    tblCombinazioni->setCurrentCell(r, kNome);
    cambiata();
}

void PaginaCombinazioni::Duplica()
{
    const int r = tblCombinazioni->currentRow();
    // −1 (no current cell) and row 0 are both refused, since row 0 is not a listed combination.
    if (r < 1)
        return;
    // Read back through Combinazioni, so the copy holds parsed values and a trimmed name rather
    // than the raw cell text; element r − 1 is table row r.
    const std::vector<Combinazione> elenco = Combinazioni();
    Combinazione c = elenco[static_cast<std::size_t>(r - 1)];
    c.nome += " (copia)";
    // The copy goes right below its source, not at the end.
    tblCombinazioni->insertRow(r + 1);
    scriviRiga(r + 1, c, false);
    tblCombinazioni->setCurrentCell(r + 1, kNome);
    cambiata();
}

void PaginaCombinazioni::Elimina()
{
    const int r = tblCombinazioni->currentRow();
    // −1 means nothing is current; row 0 is never removed.
    if (r < 1)
        return;
    tblCombinazioni->removeRow(r);
    cambiata();
}

void PaginaCombinazioni::cambiata()
{
    // A program write is under way: the change is its own, not the user's.
    if (m_compilazioni != 0)
        return;
    // A user change makes any shown verdicts stale, so they are cleared before signalling.
    AzzeraEsiti();
    emit modificato();
}

void PaginaCombinazioni::AzzeraEsiti()
{
    const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
    // Every row, row 0 included, because MostraEsiti also fills row 0.
    for (int r = 0; r < tblCombinazioni->rowCount(); ++r)
        for (int k = kFlessione; k <= kFessure; ++k)
            esito(tblCombinazioni, r, k, QString(), std::nullopt);
    lblGovernanti->clear();
}

void PaginaCombinazioni::MostraEsiti(const EsitoCombinazioni& e)
{
    // Cleared first, so rows beyond the outcomes' count show no stale verdicts.
    AzzeraEsiti();
    const QScopedValueRollback scrittura(m_compilazioni, m_compilazioni + 1);
    // Outcome r goes to table row r, so e.combinazioni[0] is shown against "Comb. 1"; the smaller
    // count bounds the loop.
    const int n = std::min(tblCombinazioni->rowCount(), static_cast<int>(e.combinazioni.size()));
    for (int r = 0; r < n; ++r) {
        const EsitoCombinazione& c = e.combinazioni[static_cast<std::size_t>(r)];
        // An axial force out of range takes the bending cell instead of any ratio and is shown as
        // not verified.
        if (c.NedFuori)
            esito(tblCombinazioni, r, kFlessione, QStringLiteral("Ned fuori"), false);
        else if (c.bending_ratio)
            esito(tblCombinazioni, r, kFlessione, rapporto(*c.bending_ratio), c.bending);
        if (c.shear_ratio)
            esito(tblCombinazioni, r, kTaglio, rapporto(*c.shear_ratio), c.shear);
        if (c.tensioni) {
            // Without a stress ratio the two stresses are shown instead, σc with two decimals and
            // σs with one.
            const QString t = c.stresses_ratio
                                  ? rapporto(*c.stresses_ratio)
                                  : QStringLiteral("σc=%1\nσs=%2")
                                        .arg(FormatoFigura(c.tensioni->sigma_c, QStringLiteral("0.00")),
                                             FormatoFigura(c.tensioni->sigma_s, QStringLiteral("0.0")));
            esito(tblCombinazioni, r, kTensioni, t, c.stresses);
        }
        // The crack width is shown with three decimals.
        if (c.Wd)
            esito(tblCombinazioni, r, kFessure,
                  QStringLiteral("Wd=%1").arg(FormatoFigura(*c.Wd, QStringLiteral("0.000"))), c.crack);
    }
    QStringList righe;
    // Pointers to the four optional governing indexes, so one loop writes one line per check in
    // this order.
    const std::pair<const char*, const std::optional<std::size_t>*> controlli[] = {
        {"Flessione", &e.governanteFlessione},
        {"Taglio", &e.governanteTaglio},
        {"Tensioni", &e.governanteTensioni},
        {"Fessure", &e.governanteFessure}};
    for (const auto& [nome, g] : controlli)
        if (*g && **g < e.combinazioni.size())
            righe << QStringLiteral("%1: %2: %3")
                         .arg(QString::fromUtf8(nome), QString::fromUtf8(kCombinazionePiuGravosa),
                              QString::fromStdString(e.combinazioni[**g].combinazione.nome));
    lblGovernanti->setText(righe.join(QLatin1Char('\n')));
}

bool PaginaCombinazioni::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == tblCombinazioni && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
        QString errore;
        if (!Incolla(QApplication::clipboard()->text(), errore))
            MessaggioSemplice(this, errore);
        // Consumed even when the paste is refused, so the table never handles it itself.
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}

} // namespace sondrel
