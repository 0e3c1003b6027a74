#include "editor/ProgettoEditor.hpp"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QMetaObject>
#include <QScopeGuard>
#include <QShortcut>
#include <QTabBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "editor/Messaggi.hpp"
#include "editor/Segnale.hpp"
#include "editor/Simboli.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "kalvora10/kalvora10.hpp"

namespace sondrel {

namespace {

// Writes a program value into a field locked for the time of the write, so that its change
// handling does nothing: the editor is not marked modified, the area beside a bar string is not
// recomputed.
void scriviBloccato(QLineEdit* campo, const QString& testo)
{
    if (campo == nullptr)
        return;
    const bool bloccato = campo->isReadOnly();
    campo->setReadOnly(true);
    campo->setText(testo);
    campo->setReadOnly(bloccato);
}

// The leading number of a field's text under the regional convention ("12,5 mm" reads 12,5);
// 0 when the text does not start with a number.
double numeroIniziale(const QString& testo)
{
    const QString t = testo.trimmed();
    for (qsizetype n = t.size(); n > 0; --n)
        if (const auto v = NumeroRegionale(t.left(n)))
            return *v;
    return 0;
}

// The face of the log: Arial 8, plain.
QTextCharFormat formatoLog()
{
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(8);
    f.setFontWeight(QFont::Normal);
    f.setFontItalic(false);
    return f;
}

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
    e->SSTab1->setCurrentIndex(frmSezione::kPaginaDati);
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
        ed->lblSezCorrente->setText(ed->lblSezCorrente->text());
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
        e->PannelloProgetto->hide();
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
    e->SSTab1->setCurrentIndex(frmSezione::kPaginaDati);
    e->Label42->setText(e->lblSezCorrente->text());
    e->Label44->setText(e->lblSezTot->text());

    // The bar groups of the design: top and bottom, and the two sides under a moment Mz. An empty
    // group gets the placeholders "-" and 0,01 so that the validation passes.
    std::vector<int> gruppi = {8, 10};
    if (numeroIniziale(e->Text1[16]->text()) != 0) {
        gruppi.push_back(18);
        gruppi.push_back(20);
    }
    for (const int i : gruppi) {
        if (numeroIniziale(e->Text1[i + 1]->text()) == 0) {
            scriviBloccato(e->Text1[i], QStringLiteral("-"));
            scriviBloccato(e->Text1[i + 1], FormatoSemplice(0.01));
        }
    }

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
    for (const int i : gruppi) {
        if (numeroIniziale(e->Text1[i + 1]->text()) == 0.01) {
            scriviBloccato(e->Text1[i], QStringLiteral("0"));
            scriviBloccato(e->Text1[i + 1], QStringLiteral("0"));
        }
    }
    return Procedi;
}

void ProgettoEditor::Avviato()
{
    if (frmSezione* e = editor()) {
        e->Command2->setText(QStringLiteral("Sospendi"));
        e->RichTextBox2->clear();
        e->RichTextBox2->setCurrentCharFormat(formatoLog());

        // Nothing else may be started from the editor while the run goes on: its commands, its
        // tab bar, the other pages and every control of the first page but the progress panel.
        std::vector<QWidget*> fermi = {e->Command1, e->Command3, e->Command4, e->Command5,
                                       e->Command8, e->Command9, e->SSTab1->tabBar()};
        for (int p = 0; p < e->SSTab1->count(); ++p) {
            QWidget* pagina = e->SSTab1->widget(p);
            if (p != frmSezione::kPaginaDati) {
                fermi.push_back(pagina);
                continue;
            }
            for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != e->PannelloProgetto)
                    fermi.push_back(w);
        }
        m_blocco = std::make_unique<BloccoEditor>(fermi);
    }
    ProgettoInCorso = true;
}

void ProgettoEditor::Scrivi(const RigaLog& riga)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    // At the caret, as the user left it; the bar-string part in the symbol face, which shows the
    // letter f as the diameter sign φ (the Greek letters themselves, in Arial 8).
    QTextCursor c = e->RichTextBox2->textCursor();
    c.clearSelection();
    const QTextCharFormat arial = formatoLog();
    c.insertText(QString::fromStdString(riga.testo), arial);
    if (!riga.ferri.empty()) {
        if (riga.aCapo)
            c.insertText(QStringLiteral("\n"), arial);
        c.insertText(TestoSimbolo(QString::fromStdString(riga.ferri)), arial);
    }
    c.insertText(QStringLiteral("\n"), arial);
    e->RichTextBox2->setTextCursor(c);
    e->RichTextBox2->setCurrentCharFormat(arial);
    e->RichTextBox2->ensureCursorVisible();
}

void ProgettoEditor::MostraAvanzamento()
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    e->PannelloProgetto->show();
    e->PannelloProgetto->raise();
    // The focus in the panel, so that Esc reaches the editor whatever was disabled under it.
    e->Command2->setFocus(Qt::OtherFocusReason);
}

void ProgettoEditor::Fase(FaseProgetto fase, const std::string& testo)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    QLabel* etichetta = fase == FaseProgetto::Flessione ? e->Label5 : fase == FaseProgetto::Taglio ? e->Label7 : e->Label9;
    etichetta->setText(QString::fromStdString(testo));
}

void ProgettoEditor::CopiaFerriPrincipali(double As, const std::string& stringa)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    const QString ferri = QString::fromStdString(stringa);
    const QString area = FormatoSemplice(As);
    scriviBloccato(e->Text1[8], ferri);
    scriviBloccato(e->Text1[9], area);
    scriviBloccato(e->Text1[10], ferri);
    scriviBloccato(e->Text1[11], area);
}

void ProgettoEditor::CopiaFerriLaterali(double As, const std::string& stringa)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    const QString ferri = QString::fromStdString(stringa);
    const QString area = FormatoSemplice(As);
    scriviBloccato(e->Text1[18], ferri);
    scriviBloccato(e->Text1[19], area);
    scriviBloccato(e->Text1[20], ferri);
    scriviBloccato(e->Text1[21], area);
}

void ProgettoEditor::CopiaStaffe(double fStaffe, double passoStaffe)
{
    frmSezione* e = editor();
    if (e == nullptr)
        return;
    scriviBloccato(e->Text9[1], FormatoSemplice(fStaffe));
    scriviBloccato(e->Text9[3], FormatoSemplice(passoStaffe));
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

void ProgettoEditor::Concluso()
{
    ProgettoInCorso = false;
    if (frmSezione* e = editor())
        e->Command2->setText(QStringLiteral("Chiudi"));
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

    QObject::connect(editor.Command1, &QPushButton::clicked, ancora, [guida] {
        if (const auto g = guida.lock())
            g->Command1_Click();
    });
    QObject::connect(editor.Command2, &QPushButton::clicked, ancora, [guida] {
        if (const auto g = guida.lock())
            g->Command2_Click();
    });
    QObject::connect(&editor, &frmSezione::chiuso, ancora, [guida] {
        if (const auto g = guida.lock())
            g->EditorChiuso();
    });

    // The phase labels lie in a disabled frame, so that they take no input; they read in the
    // normal text colour all the same.
    for (QLabel* fase : {editor.Label5, editor.Label7, editor.Label9}) {
        QPalette tavolozza = fase->palette();
        for (auto ruolo : {QPalette::WindowText, QPalette::Text})
            tavolozza.setColor(QPalette::Disabled, ruolo, tavolozza.color(QPalette::Active, ruolo));
        fase->setPalette(tavolozza);
    }

    // Command2 is the window's cancel button: Esc presses it while the panel shows.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), &editor);
    esc->setObjectName(QStringLiteral("EscProgetto"));
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    esc->setEnabled(editor.PannelloProgetto->isVisible());
    const QPointer<frmSezione> e(&editor);
    QObject::connect(esc, &QShortcut::activated, ancora, [e] {
        if (e && e->PannelloProgetto->isVisible() && e->Command2->isEnabled())
            e->Command2->click();
    });
    ancora->esc = esc;
    ancora->pannello = editor.PannelloProgetto;
    editor.PannelloProgetto->installEventFilter(ancora);
}

} // namespace sondrel
