/*
 * Builds, wires and runs the section editor window for one section kind. The constructor builds
 * the header and the pages, connects their signals, loads the design limits and clears every
 * outcome. A nested-fill counter, m_compilazioni, separates the program's own fills from the
 * user's edits. Page writes go to passoModificato, which marks the fields as modified and clears
 * the outcomes, but counts an edit as the user's only when no fill is under way. nessunaModifica
 * and DopoProgetto set the modified state back after a registration, a fill or a design run.
 * Activation and closing keep the section count current and release the job's current-section
 * reference.
 */
#include "editor/frmSezione.hpp"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <QTabBar>
#include <string>

#include "editor/Documenti.hpp"
#include "editor/PaginaCombinazioni.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaDuttilita.hpp"
#include "editor/PaginaFessure.hpp"
#include "editor/PaginaFlessione.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/PaginaRisultati.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/PannelloProgetto.hpp"
#include "editor/ProgettoEditor.hpp"
#include "graphics/twips.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

frmSezione::frmSezione(StatoLavoro& lavoro, std::int32_t tipo, QWidget* parent)
    : QWidget(parent), m_lavoro(lavoro), m_tipo(tipo == 2 ? 2 : 1)
{
    setObjectName(SezioneT() ? QStringLiteral("frmSezT") : QStringLiteral("frmSezRett"));
    setWindowTitle(SezioneT() ? QStringLiteral("[Orsel srl] - Sezione a T")
                              : QStringLiteral("[Orsel srl] - Sezione Rettangolare"));
    // A top-level window gets only a title, a system menu and a close button; CustomizeWindowHint
    // drops the other frame buttons.
    if (parent == nullptr)
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    setFont(f);
    // The window has a fixed size, so sizeHint below returns this size whatever the layout asks
    // for.
    setFixedSize(TwipsSize(11970, 8475, this));

    costruisciIntestazione();
    costruisciPagine();
    // collegaEventi connects the page pointers, so it must run after costruisciPagine has set
    // them.
    collegaEventi();
    Form_Load();
    CollegaProgettoArmature(*this);
    // A new window shows no outcome until a verification of its own.
    PulisciEsiti();
}

frmSezione::~frmSezione() = default;

void frmSezione::collegaEventi()
{
    // Each page handles its own keys and recomputations and reports its changes.
    connect(m_dati, &PaginaDati::modificato, this, &frmSezione::passoModificato);
    connect(m_dati, &PaginaDati::invioDescrizione, this, &frmSezione::invioDescrizione);
    connect(m_dati, &PaginaDati::figuraSpostata, this, &frmSezione::posizionaPannelloProgetto);
    connect(m_materiali, &PaginaMateriali::modificato, this, &frmSezione::passoModificato);
    connect(m_taglio, &PaginaTaglio::modificato, this, &frmSezione::passoModificato);
    connect(m_fessure, &PaginaFessure::modificato, this, &frmSezione::passoModificato);
    connect(m_combinazioni, &PaginaCombinazioni::modificato, this, &frmSezione::passoModificato);

    connect(Command1, &QPushButton::clicked, this, &frmSezione::progettoRichiesto);
    connect(Command7, &QPushButton::clicked, this, &frmSezione::Command7_Click);
    connect(Command9, &QPushButton::clicked, this, &frmSezione::Command9_Click);

    // Verification run and rule panels.
    connect(Command8, &QPushButton::clicked, this, &frmSezione::Command8_Click);
    connect(m_duttilita, &PaginaDuttilita::pannelloScelto, this, &frmSezione::sceltaPannelloRegole);

    // Navigation.
    lblSezCorrente->QuandoScritta([this] { PosizioneCambiata(); });
    connect(Command3, &QPushButton::clicked, this, &frmSezione::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmSezione::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmSezione::Command5_Click);

    // Results page.
    connect(m_risultati, &PaginaRisultati::relazioneScelta, this, &frmSezione::Option3_Click);
    connect(m_risultati, &PaginaRisultati::tabellaScelta, this, &frmSezione::Option4_Click);
    connect(m_risultati, &PaginaRisultati::correntePremuto, this, &frmSezione::Check1_Click);
    connect(m_risultati, &PaginaRisultati::tuttePremuto, this, &frmSezione::Check2_Click);
}

// ---- Loading, activation, closing ----------------------------------------------------------------

void frmSezione::Form_Load()
{
    // These limits are 0 until the window is loaded.
    passoStaffeMinProgetto = 50;
    fStaffeMaxProgetto = 30;
    posizionaPannelloProgetto();
}

void frmSezione::posizionaPannelloProgetto()
{
    // posizionaPannelloProgetto is also reached from figuraSpostata, so it does nothing until both
    // the panel and the data page exist.
    if (m_progetto == nullptr || m_dati == nullptr)
        return;
    m_progetto->Posiziona(m_dati->Figura());
}

void frmSezione::MostraPagina(Pagina pagina)
{
    SSTab1->setCurrentIndex(pagina);
}

QString frmSezione::TestoPosizione() const
{
    return lblSezCorrente->text();
}

QString frmSezione::TestoTotale() const
{
    return lblSezTot->text();
}

void frmSezione::RinfrescaPosizione()
{
    // Writing the label's own text back reaches whatever reacts to its writes, the QuandoScritta
    // handler set in collegaEventi, without any change of position.
    lblSezCorrente->setText(lblSezCorrente->text());
}

std::vector<QWidget*> frmSezione::ControlliDaFermare() const
{
    std::vector<QWidget*> fermi = {Command1, Command3, Command4, Command5, Command8, Command9, SSTab1->tabBar()};
    for (int p = 0; p < SSTab1->count(); ++p) {
        QWidget* pagina = SSTab1->widget(p);
        // Disabling a widget also disables its children, so on the data page each direct child is
        // held separately. This keeps the progress panel, which sits among them, enabled; every
        // other page is held as a whole.
        if (p != kPaginaDati) {
            fermi.push_back(pagina);
            continue;
        }
        for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != m_progetto)
                fermi.push_back(w);
    }
    return fermi;
}

void frmSezione::AggiornaNumeroSezioni(std::int16_t n)
{
    lblSezTot->setText(QString::number(n));
}

void frmSezione::Attivazione()
{
    AggiornaNumeroSezioni(m_lavoro.NumeroSezioni());
    // The count may have changed since the position was written (sections added elsewhere).
    PosizioneCambiata();
}

QSize frmSezione::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
}

bool frmSezione::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::WindowActivate:
        Attivazione();
        break;
    case QEvent::ParentChange:
        // Inside the main window's multi-document area the editor is activated with its frame.
        if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(cornice, &QMdiSubWindow::aboutToActivate, this, &frmSezione::Attivazione, Qt::UniqueConnection);
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void frmSezione::closeEvent(QCloseEvent* evento)
{
    // The sections stay in Sezioni; "Esci" has asked about the user's changes already.
    m_lavoro.Rilascia(m_tipo);
    evento->accept();
    emit chiuso(m_tipo);
}

void frmSezione::Command9_Click()
{
    // Changes the user made and did not register: register them first, drop them, or stay. The
    // program's own fills (an example section nobody typed into) are left without a word.
    if (m_modificheUtente &&
        !domandaModifiche(QStringLiteral("Registrare Modifiche prima di uscire?"), false))
        return;
    // Inside a multi-document frame the frame is closed instead, so the frame does not stay open
    // around a closed editor; otherwise close() reaches closeEvent directly.
    if (auto* cornice = qobject_cast<QMdiSubWindow*>(parentWidget()))
        cornice->close(); // the frame closes its editor first
    else
        close();
}

void frmSezione::Command7_Click() { ApriDocumento(PercorsoGuida()); }

// ---- Filling from the section --------------------------------------------------------------------

void frmSezione::compilaTextDatiSezione()
{
    // The rollback raises the fill counter for this scope and restores it on exit, even when an
    // exception is thrown. A fill nested in another goes 1→2→1, so passoModificato keeps treating
    // the writes as the program's.
    const QScopedValueRollback compilazione(m_compilazioni, m_compilazioni + 1);
    // There may be no current section. The data and stirrup pages receive a null pointer in that
    // case, while the crack-width and actions fills are skipped.
    const std::shared_ptr<kalvora10::clsSezione> sezione = m_lavoro.SezioneCorrente(m_tipo);
    m_dati->Compila(sezione.get());
    // Crack-width coefficients: a stored 0 leaves the field as it was; W.lim is the editor's own.
    if (sezione)
        m_fessure->Compila(*sezione);
    // The combinations and serviceability settings the job keeps for the section.
    const CombinazioniSezione& combinazioni = m_lavoro.Combinazioni(m_lavoro.Posizione(sezione.get()));
    if (sezione)
        m_combinazioni->MostraAzioniSezione(*sezione);
    m_combinazioni->Compila(combinazioni.combinazioni);
    m_fessure->CompilaEsercizio(combinazioni);
}

void frmSezione::compilaTextMateriali()
{
    const QScopedValueRollback compilazione(m_compilazioni, m_compilazioni + 1);
    if (const auto sezione = m_lavoro.SezioneCorrente(m_tipo))
        m_materiali->compilaTextMateriali(*sezione);
}

void frmSezione::compilaTextStaffe()
{
    const QScopedValueRollback compilazione(m_compilazioni, m_compilazioni + 1);
    const auto sezione = m_lavoro.SezioneCorrente(m_tipo);
    m_taglio->Compila(sezione.get());
}

void frmSezione::CalcolaAreaSez()
{
    m_dati->CalcolaAreaSez();
}

// ---- Change handling -----------------------------------------------------------------------------

void frmSezione::passoModificato()
{
    // Program fills and user edits both mark the fields modified; only edits made outside a fill
    // count toward the question asked by "Esci".
    DatiModificati = 1;
    if (m_compilazioni == 0)
        m_modificheUtente = true;
    Command8->setEnabled(true);
    PulisciVerifiche();
}

void frmSezione::nessunaModifica()
{
    DatiModificati = 0;
    // Clearing both flags and disabling Command8 means nothing is left to register until the next
    // change.
    m_modificheUtente = false;
    Command8->setEnabled(false);
}

void frmSezione::DopoProgetto()
{
    // m_modificheUtente is left as it was, so whether "Esci" asks depends only on edits made
    // before the design run.
    PulisciEsiti();
    DatiModificati = 1;
    Command8->setEnabled(true);
}

// ---- Keys ----------------------------------------------------------------------------------------

void frmSezione::invioDescrizione()
{
    // The move happens only while the "Materiali" tab is visible; otherwise Enter in the
    // description does nothing.
    if (SSTab1->isTabVisible(kPaginaMateriali)) {
        SSTab1->setCurrentIndex(kPaginaMateriali);
        m_materiali->FuocoClasse();
    }
}

} // namespace sondrel
