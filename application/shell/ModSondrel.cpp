/*
 * The shell's static procedures. They keep one QPointer each for the main window and for the two
 * section editors; a QPointer turns null when its widget is destroyed. Editor creates an editor
 * lazily and connects its chiuso signal, which clears the stored pointer, frees the main window's
 * button and deletes an editor that has no parent. To open a section, apriSezione adds an example
 * section, fills the editor from it, switches to the data page, and hands the editor to the main
 * window, or shows it alone when there is none.
 */
#include "shell/ModSondrel.hpp"

#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QObject>
#include <QTabWidget>
#include <QTranslator>
#include <limits>
#include <memory>

#include "editor/Messaggi.hpp"
#include "editor/frmSezione.hpp"
#include "shell/frmMain.hpp"

namespace sondrel {

QPointer<frmMain> ModSondrel::MainForm;
QPointer<frmSezione> ModSondrel::EditorRett;
QPointer<frmSezione> ModSondrel::EditorT;

namespace {

// Runs one step of a procedure whose steps ignore their errors: a failing step is skipped.
template <class Passo>
void ignoraErrori(Passo&& passo) noexcept
{
    // Any exception is swallowed, which keeps the wrapper noexcept.
    try {
        passo();
    } catch (...) {
    }
}

void apriSezione(StatoLavoro& lavoro, std::int32_t tipo)
{
    ModSondrel::CreaSezioneEsempio(lavoro, tipo);
    // The count is used as the position of the section just added.
    const std::int16_t n = lavoro.NumeroSezioni();
    ModSondrel::CompilaEditor(lavoro, tipo, n);
    frmSezione* editor = ModSondrel::Editor(lavoro, tipo);
    editor->MostraPagina(frmSezione::kPaginaDati);
    // Without a main window, the editor opens as a top-level window.
    if (ModSondrel::MainForm)
        ModSondrel::MainForm->MostraEditor(editor);
    else
        editor->show();
}

} // namespace

void ModSondrel::ApriSezRett(StatoLavoro& lavoro) { apriSezione(lavoro, kSezioneRettangolare); }

void ModSondrel::ApriSezT(StatoLavoro& lavoro) { apriSezione(lavoro, kSezioneT); }

void ModSondrel::CreaSezioneEsempio(StatoLavoro& lavoro, std::int32_t tipo)
{
    const std::int16_t n = lavoro.CreaSezioneEsempio(tipo);
    // Editor may create the editor here. If updating its count fails, the section stays added.
    ignoraErrori([&] { Editor(lavoro, tipo)->AggiornaNumeroSezioni(n); });
}

void ModSondrel::CompilaEditor(StatoLavoro& lavoro, std::int32_t tipo, std::int16_t posizione)
{
    // Kinds other than the two section kinds are ignored.
    if (tipo != kSezioneRettangolare && tipo != kSezioneT)
        return;
    Editor(lavoro, tipo)->MostraSezione(posizione);
}

void ModSondrel::SelezionaTesto(QLineEdit* campo) { sondrel::SelezionaTesto(campo); }

frmSezione* ModSondrel::Editor(StatoLavoro& lavoro, std::int32_t tipo)
{
    if (tipo != kSezioneRettangolare && tipo != kSezioneT)
        return nullptr;
    // A reference, so assigning to it stores the new editor in the static pointer.
    QPointer<frmSezione>& editor = tipo == kSezioneRettangolare ? EditorRett : EditorT;
    if (!editor) {
        // The editor has no parent until the MDI area wraps it in a sub-window.
        auto* nuovo = new frmSezione(lavoro, tipo, nullptr);
        editor = nuovo;
        // The editor itself is the context object, so the connection ends when the editor is
        // destroyed.
        QObject::connect(nuovo, &frmSezione::chiuso, nuovo, [nuovo](std::int32_t tipoChiuso) {
            // The closed editor is gone for good; the next use of its kind makes a new one.
            QPointer<frmSezione>& riferimento = tipoChiuso == kSezioneT ? EditorT : EditorRett;
            // The pointer is cleared only if it still refers to this editor, not to a newer one of
            // the same kind.
            if (riferimento == nuovo)
                riferimento = nullptr;
            if (MainForm)
                MainForm->EditorChiuso(tipoChiuso);
            // An editor inside a sub-window is deleted together with its parent; a parentless
            // editor deletes itself here.
            if (!nuovo->parentWidget())
                nuovo->deleteLater();
        });
    }
    return editor;
}

bool ModSondrel::CaricaTraduzioniQt()
{
    // Because the pointer is static, later calls return true without loading the translation
    // again.
    static QPointer<QTranslator> installata;
    if (installata)
        return true;
    auto traduzione = std::make_unique<QTranslator>(QCoreApplication::instance());
    // If the load fails, the unique_ptr frees the translator.
    if (!traduzione->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(traduzione.get());
    // The application instance is the translator's parent.
    installata = traduzione.release(); // owned by the application
    return true;
}

frmMain* ModSondrel::Avvio()
{
    auto* finestra = new frmMain();
    // The caption is set before Form_Load maximises the window and lays it out.
    finestra->AggiornaDidascalia();
    finestra->Form_Load();
    finestra->show();
    return finestra;
}

frmMain* ModSondrel::Avvio(const QStringList& argomenti)
{
    frmMain* finestra = Avvio();
    // An empty first argument is ignored. The file is opened after the window is shown.
    if (!argomenti.isEmpty() && !argomenti.front().isEmpty())
        finestra->ApriFileLavoro(argomenti.front());
    return finestra;
}

} // namespace sondrel
