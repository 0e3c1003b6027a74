#include "editor/ProgettoEditor.hpp"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QMetaObject>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "editor/Messaggi.hpp"
#include "editor/PaginaDati.hpp"
#include "editor/PaginaTaglio.hpp"
#include "editor/PannelloProgetto.hpp"
#include "editor/Segnale.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

namespace {

// Design runs going on in the program (one at most: a run is not re-entered, not even from the
// other editor while this one lets events run).
int progettiInCorso = 0;

} // namespace

// ---- The editor held still during the run ----------------------------------------------------------

// Keeps a set of widgets disabled while it lives, and gives each back the enabled state the editor
// last asked for: an editor procedure that enables one of them meanwhile (the step buttons are
// refreshed whenever the window is activated again, e.g. after a message box) has its wish
// recorded and the widget stays disabled until the run ends.
class BloccoEditor : public QObject {
public:
    explicit BloccoEditor(const std::vector<QWidget*>& widgets)
    {
        for (QWidget* w : widgets) {
            if (w == nullptr)
                continue;
            m_voci.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled)});
            disabilita(w);
            w->installEventFilter(this);
        }
    }

    ~BloccoEditor() override
    {
        for (const Voce& v : m_voci) {
            if (!v.widget)
                continue;
            v.widget->removeEventFilter(this);
            v.widget->setEnabled(v.abilitato);
        }
    }

    BloccoEditor(const BloccoEditor&) = delete;
    BloccoEditor& operator=(const BloccoEditor&) = delete;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() != QEvent::EnabledChange || m_proprio)
            return false;
        for (Voce& v : m_voci) {
            if (v.widget != oggetto)
                continue;
            v.abilitato = !v.widget->testAttribute(Qt::WA_ForceDisabled);
            if (v.widget->isEnabled()) {
                disabilita(v.widget);
                return true; // the enabling did not last: nobody needs to hear of it
            }
        }
        return false;
    }

private:
    void disabilita(QWidget* w)
    {
        m_proprio = true;
        w->setEnabled(false);
        m_proprio = false;
    }

    struct Voce {
        QPointer<QWidget> widget;
        bool abilitato; // the state the editor asked for
    };
    std::vector<Voce> m_voci;
    bool m_proprio = false; // the change under way is ours
};

// ---- The driver ----------------------------------------------------------------------------------

ProgettoEditor::ProgettoEditor(frmSezione& editor) : m_editor(&editor) {}

ProgettoEditor::~ProgettoEditor() = default;

frmSezione* ProgettoEditor::editor() const { return m_chiuso ? nullptr : m_editor.data(); }

bool ProgettoEditor::continua() const { return ProgettoInCorso && editor() != nullptr; }

void ProgettoEditor::riprendiSezione()
{
    // What ran meanwhile (the other editor's registration, say) may have made another section
    // the manager's current one; the manager's members of the run act on this one.
    if (m_gestore && m_posizione != 0)
        m_gestore->SezioneCorrente(m_posizione);
}

void ProgettoEditor::Command1_Click()
{
    frmSezione* e = editor();
    if (e == nullptr || m_inAttesa || m_inEsecuzione)
        return;
    if (progettiInCorso > 0) {
        SegnaleAcustico(); // the other editor is designing: one run at a time
        return;
    }
    e->MostraPagina(frmSezione::kPaginaDati);
    m_inAttesa = true;
    std::weak_ptr<ProgettoEditor> guida = weak_from_this();
    QMetaObject::invokeMethod(
        qApp,
        [guida] {
            if (const auto g = guida.lock())
                g->Esegui();
        },
        Qt::QueuedConnection);
}

void ProgettoEditor::Esegui()
{
    m_inAttesa = false;
    if (m_inEsecuzione || progettiInCorso > 0 || !m_editor || !m_editor->isVisible())
        return;
    m_chiuso = false; // the editor shows: a closed editor is gone for good, this one is open
    frmSezione* e = m_editor.data();
    // The manager and this driver stay alive until the run returns, whatever the user closes
    // meanwhile.
    const std::shared_ptr<kalvora10::clsGenSondrel> gestore = e->Lavoro().GestoreCondiviso();
    const std::int16_t posizione = e->posizioneSezione();
    if (!gestore || posizione == 0)
        return;
    const std::shared_ptr<ProgettoEditor> trattieni = shared_from_this();

    m_inEsecuzione = true;
    ++progettiInCorso;
    m_gestore = gestore;
    m_posizione = posizione;
    const auto fine = qScopeGuard([this] {
        m_blocco.reset();
        m_inEsecuzione = false;
        ProgettoInCorso = false;
        m_gestore.reset();
        --progettiInCorso;
    });
    m_orologiAvviati = 0;
    m_orologio.start();
    UltimoEsito.reset();

    const LimitiProgetto limiti{e->passoStaffeMinProgetto, e->fStaffeMaxProgetto};
    const EsitoProgetto esito = ProgettoArmatureSezione(*gestore, posizione, *this, limiti);

    m_blocco.reset();
    if (frmSezione* ed = editor()) {
        // The step buttons as the position asks, now that nothing holds them.
        ed->RinfrescaPosizione();
        // Whatever the run laid is unverified: the outcomes of the bars it replaced go, and one
        // click of "Registra Dati e Verifica" verifies the designed section.
        if (esito.fine != FineProgetto::RegistrazioneRifiutata)
            ed->DopoProgetto();
        // An error raised by a library member (or a domain that could not be computed) ends the
        // run without a log line of its own: its text is shown as every library failure is.
        if (esito.fine == FineProgetto::CalcoloFallito && !esito.msg.empty())
            MessaggioCritico(ed, QStringLiteral("Progetto Armature"),
                             TestoErroreDll(QString::fromStdString(esito.msg)));
    }
    UltimoEsito = esito;
    ++Esecuzioni;
}

void ProgettoEditor::Command2_Click()
{
    ProgettoInCorso = false;
    if (frmSezione* e = editor())
        e->Progetto().hide();
}

void ProgettoEditor::EditorChiuso()
{
    m_chiuso = true;
    ProgettoInCorso = false;
}

// ---- GuidaProgetto -------------------------------------------------------------------------------

bool ProgettoEditor::Registra(kalvora10::clsSezione&)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return false;
    e->MostraPagina(frmSezione::kPaginaDati);
    e->Progetto().Intestazione(e->TestoPosizione(), e->TestoTotale());

    // The bar groups of the design: top and bottom, and the two sides under a moment Mz. An empty
    // group gets the placeholders "-" and 0,01 so that the validation passes.
    std::vector<PaginaDati::GruppoFerri> gruppi = {PaginaDati::kFerriSuperiori, PaginaDati::kFerriInferiori};
    if (e->Dati().MomentoMz() != 0) {
        gruppi.push_back(PaginaDati::kFerriSinistriY);
        gruppi.push_back(PaginaDati::kFerriDestriY);
    }
    for (const auto gruppo : gruppi)
        if (e->Dati().AreaGruppo(gruppo) == 0)
            e->Dati().ScriviSegnaposto(gruppo);

    // Repaints, no user input: nothing may be started while the fields hold the placeholders.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    e = editor();
    if (e == nullptr)
        return false;
    bool Procedi = true;
    e->RegistraDati(Procedi);
    e = editor();
    if (e == nullptr)
        return false;

    // The placeholders leave the fields (the section keeps them until bars are laid over them).
    for (const auto gruppo : gruppi)
        if (e->Dati().AreaGruppo(gruppo) == 0.01)
            e->Dati().TogliSegnaposto(gruppo);
    return Procedi;
}

void ProgettoEditor::Avviato()
{
    if (frmSezione* e = editor()) {
        e->Progetto().Avviato();

        // Nothing else may be started from the editor while the run goes on: its commands, its
        // tab bar, the other pages and every control of the first page but the progress panel.
        m_blocco = std::make_unique<BloccoEditor>(e->ControlliDaFermare());
    }
    ProgettoInCorso = true;
}

void ProgettoEditor::Scrivi(const RigaLog& riga)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->Progetto().Scrivi(riga);
}

void ProgettoEditor::MostraAvanzamento()
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    // The focus in the panel, so that Esc reaches the editor whatever was disabled under it.
    e->Progetto().Mostra();
}

void ProgettoEditor::Fase(FaseProgetto fase, const std::string& testo)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->Progetto().Fase(fase, testo);
}

void ProgettoEditor::CopiaFerriPrincipali(double As, const std::string& stringa)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->Dati().ScriviGruppoFerri(PaginaDati::kFerriSuperiori, As, stringa);
    e->Dati().ScriviGruppoFerri(PaginaDati::kFerriInferiori, As, stringa);
}

void ProgettoEditor::CopiaFerriLaterali(double As, const std::string& stringa)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->Dati().ScriviGruppoFerri(PaginaDati::kFerriSinistriY, As, stringa);
    e->Dati().ScriviGruppoFerri(PaginaDati::kFerriDestriY, As, stringa);
}

void ProgettoEditor::CopiaStaffe(double fStaffe, double passoStaffe)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->Taglio().ScriviStaffe(fStaffe, passoStaffe);
}

bool ProgettoEditor::LasciaEventi()
{
    // All events, user input included: "Sospendi" and Esc are clicks and keys; the rest of the
    // editor is disabled meanwhile.
    QCoreApplication::processEvents();
    riprendiSezione();
    return continua();
}

void ProgettoEditor::AvviaOrologio(double secondi)
{
    // The run asks for 0,1 s first and 0,3 s for each later phase; the editor's own durations
    // stand for them.
    (void)secondi;
    const double durata = std::max(0.0, m_orologiAvviati++ == 0 ? AttesaIniziale : AttesaFase);
    m_scadenzaMs = m_orologio.elapsed() + static_cast<qint64>(std::llround(std::min(durata, 3600.0) * 1000));
}

bool ProgettoEditor::AttendiOrologio()
{
    // Pending events run, at most 20 ms apart, until the clock has run out; a stop leaves at once.
    while (continua() && m_orologio.elapsed() < m_scadenzaMs) {
        const qint64 resto = m_scadenzaMs - m_orologio.elapsed();
        QEventLoop attesa;
        QTimer::singleShot(static_cast<int>(std::clamp<qint64>(resto, 1, 20)), &attesa, &QEventLoop::quit);
        attesa.exec();
        riprendiSezione();
    }
    return continua();
}

void ProgettoEditor::TaglioEccessivo()
{
    ProgettoInCorso = false;
    if (frmSezione* e = editor())
        MessaggioSemplice(e, QString::fromUtf8(kTaglioEccessivo));
    riprendiSezione();
}

bool ProgettoEditor::VerificaRequisitiNorma(kalvora10::clsSezione& sezione)
{
    if (frmSezione* e = editor())
        return e->VerificaRequisitiNorma();
    return GuidaProgetto::VerificaRequisitiNorma(sezione);
}

CombinazioniSezione ProgettoEditor::Combinazioni() const
{
    // As the registration of the run left them in the job.
    const frmSezione* e = editor();
    return e ? e->Lavoro().Combinazioni(m_posizione) : CombinazioniSezione{};
}

void ProgettoEditor::Concluso()
{
    ProgettoInCorso = false;
    if (frmSezione* e = editor()) {
        e->Progetto().Concluso();
        e->Lavoro().SegnaModifica(); // the bars and stirrups the run laid
    }
}

// ---- Connection to the editor --------------------------------------------------------------------

namespace {

// Child of the editor that owns its driver and enables Esc while the progress panel shows.
class AncoraProgetto final : public QObject {
public:
    explicit AncoraProgetto(frmSezione& editor) : QObject(&editor), guida(std::make_shared<ProgettoEditor>(editor))
    {
        setObjectName(QStringLiteral("ProgettoArmature"));
    }

    std::shared_ptr<ProgettoEditor> guida;
    QPointer<QShortcut> esc;
    QPointer<QWidget> pannello;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == pannello && esc && (evento->type() == QEvent::Show || evento->type() == QEvent::Hide))
            esc->setEnabled(evento->type() == QEvent::Show);
        return false;
    }
};

} // namespace

ProgettoEditor* ProgettoArmatureDi(const frmSezione& editor)
{
    const auto* ancora = editor.findChild<AncoraProgetto*>(QStringLiteral("ProgettoArmature"), Qt::FindDirectChildrenOnly);
    return ancora ? ancora->guida.get() : nullptr;
}

void CollegaProgettoArmature(frmSezione& editor)
{
    if (ProgettoArmatureDi(editor) != nullptr)
        return;
    auto* ancora = new AncoraProgetto(editor);
    const std::weak_ptr<ProgettoEditor> guida = ancora->guida;

    QObject::connect(&editor, &frmSezione::progettoRichiesto, ancora, [guida] {
        if (const auto g = guida.lock())
            g->Command1_Click();
    });
    QObject::connect(&editor.Progetto(), &PannelloProgetto::sospendi, ancora, [guida] {
        if (const auto g = guida.lock())
            g->Command2_Click();
    });
    QObject::connect(&editor, &frmSezione::chiuso, ancora, [guida] {
        if (const auto g = guida.lock())
            g->EditorChiuso();
    });

    // Command2 is the window's cancel button: Esc presses it while the panel shows.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &editor);
    esc->setObjectName(QStringLiteral("EscProgetto"));
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    esc->setEnabled(editor.Progetto().isVisible());
    const QPointer<PannelloProgetto> pannello(&editor.Progetto());
    QObject::connect(esc, &QShortcut::activated, ancora, [pannello] {
        if (pannello)
            pannello->Esc();
    });
    ancora->esc = esc;
    ancora->pannello = &editor.Progetto();
    editor.Progetto().installEventFilter(ancora);
}

} // namespace sondrel
