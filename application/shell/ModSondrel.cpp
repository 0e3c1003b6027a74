#include "shell/ModSondrel.hpp"

#include <QObject>
#include <QTabWidget>
#include <QLabel>
#include <limits>

#include "editor/frmSezione.hpp"
#include "model/materiali.hpp"
#include "shell/frmMain.hpp"

namespace sondrel {

std::shared_ptr<kalvora10::clsGenSondrel> ModSondrel::Gestore;
std::shared_ptr<kalvora10::clsSezRett> ModSondrel::SezRettCorrente;
std::shared_ptr<kalvora10::clsSezT> ModSondrel::SezTCorrente;
std::vector<std::int32_t> ModSondrel::FormaSez;
QPointer<frmMain> ModSondrel::MainForm;
QPointer<frmSezione> ModSondrel::EditorRett;
QPointer<frmSezione> ModSondrel::EditorT;

namespace {

// Runs one step of a procedure whose steps ignore their errors: a failing step is skipped.
template <class Passo>
void ignoraErrori(Passo&& passo) noexcept
{
    try {
        passo();
    } catch (...) {
    }
}

// The manager, or the error of a missing object.
kalvora10::clsGenSondrel& gestore()
{
    if (!ModSondrel::Gestore)
        throw kalvora10::Errore(kalvora10::CodiceErrore::ArgomentoNonValido,
                                "Variabile oggetto non impostata: gestore delle sezioni");
    return *ModSondrel::Gestore;
}

// Count of Sezioni as a 16-bit position.
std::int16_t numeroSezioni()
{
    const int n = gestore().Sezioni()->Count();
    if (n > std::numeric_limits<std::int16_t>::max())
        throw kalvora10::Errore(kalvora10::CodiceErrore::Overflow);
    return static_cast<std::int16_t>(n);
}

// The example materials: concrete "C25/30" and steel "B450C", every derived value from the
// registration formulas (fck = 0.83·Rck, fcd = αcc·fck/γc, fyd = fyk/γs …).
ValoriMateriali materialiEsempio()
{
    const MaterialiNoti noti = InputMaterialiEsempio();
    return CompletaMateriali(noti);
}

void apriSezione(std::int32_t tipo)
{
    ModSondrel::CreaSezioneEsempio(tipo);
    const std::int16_t n = numeroSezioni();
    ModSondrel::CompilaEditor(tipo, n);
    frmSezione* editor = ModSondrel::Editor(tipo);
    editor->SSTab1->setCurrentIndex(0); // "Dati Sezione"
    if (ModSondrel::MainForm)
        ModSondrel::MainForm->MostraEditor(editor);
    else
        editor->show();
}

} // namespace

void ModSondrel::CreaGestore()
{
    Gestore = std::make_shared<kalvora10::clsGenSondrel>();
    // A new manager starts with an empty list: no kinds recorded yet.
    FormaSez.clear();
}

void ModSondrel::ChiudiGestore()
{
    ignoraErrori([] {
        if (!Gestore)
            return;
        const auto sezioni = Gestore->Sezioni();
        while (sezioni && sezioni->Count() > 0) {
            try {
                sezioni->Remove(sezioni->Count());
            } catch (...) {
                break;
            }
        }
    });
    Gestore.reset();
    SezRettCorrente.reset();
    SezTCorrente.reset();
}

void ModSondrel::ApriSezRett() { apriSezione(kSezioneRettangolare); }

void ModSondrel::ApriSezT() { apriSezione(kSezioneT); }

void ModSondrel::CreaSezioneEsempio(std::int32_t tipo)
{
    ignoraErrori([tipo] {
        if (tipo == kSezioneRettangolare)
            gestore().CreaSezRett("Trave", "Esempio 1", 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 16, 16);
        else if (tipo == kSezioneT)
            gestore().CreaSezT("Trave", "Esempio 1", 0, 0, 0, 0, 30, 30, 0, 0, 0, 0, 0, 2, 16, 16);
    });

    ValoriMateriali materiali;
    bool materialiPronti = false;
    ignoraErrori([&] {
        materiali = materialiEsempio();
        materialiPronti = true;
    });

    std::int16_t n = 0;
    ignoraErrori([&] {
        n = numeroSezioni();
        FormaSez.resize(static_cast<std::size_t>(n) + 1, 0);
    });

    ignoraErrori([&] {
        if (materialiPronti)
            AssegnaMateriali(gestore(), materiali);
    });

    if (tipo == kSezioneRettangolare) {
        ignoraErrori([n] {
            SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(gestore().Sezioni()->Item(n));
        });
        ignoraErrori([n] { Editor(kSezioneRettangolare)->lblSezTot->setText(QString::number(n)); });
    } else if (tipo == kSezioneT) {
        ignoraErrori([n] {
            SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(gestore().Sezioni()->Item(n));
        });
        ignoraErrori([n] { Editor(kSezioneT)->lblSezTot->setText(QString::number(n)); });
    }
    // Entry 0 is never written.
    if ((tipo == kSezioneRettangolare || tipo == kSezioneT) && n >= 1 &&
        static_cast<std::size_t>(n) < FormaSez.size())
        FormaSez[static_cast<std::size_t>(n)] = tipo;
}

void ModSondrel::CompilaEditor(std::int32_t tipo, std::int16_t posizione)
{
    if (tipo != kSezioneRettangolare && tipo != kSezioneT)
        return;
    frmSezione* editor = Editor(tipo);
    editor->compilaTextDatiSezione();
    editor->compilaTextMateriali();
    editor->compilaTextStaffe();
    editor->lblSezCorrente->setText(QString::number(posizione));
}

void ModSondrel::SelezionaTesto(QLineEdit* campo)
{
    if (!campo)
        return;
    // A hidden or disabled field cannot take the focus; its text is selected all the same.
    if (campo->isVisible() && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
    campo->setSelection(0, static_cast<int>(campo->text().size()));
}

frmSezione* ModSondrel::Editor(std::int32_t tipo)
{
    if (tipo != kSezioneRettangolare && tipo != kSezioneT)
        return nullptr;
    QPointer<frmSezione>& editor = tipo == kSezioneRettangolare ? EditorRett : EditorT;
    if (!editor) {
        auto* nuovo = new frmSezione(tipo, nullptr);
        editor = nuovo;
        QObject::connect(nuovo, &frmSezione::chiuso, nuovo, [nuovo](std::int32_t tipoChiuso) {
            // The closed editor is gone for good; the next use of its kind makes a new one.
            QPointer<frmSezione>& riferimento = tipoChiuso == kSezioneT ? EditorT : EditorRett;
            if (riferimento == nuovo)
                riferimento = nullptr;
            if (MainForm)
                MainForm->EditorChiuso(tipoChiuso);
            if (!nuovo->parentWidget())
                nuovo->deleteLater();
        });
    }
    return editor;
}

std::shared_ptr<kalvora10::clsSezione> ModSondrel::SezioneCorrente(std::int32_t tipo)
{
    if (tipo == kSezioneRettangolare)
        return SezRettCorrente;
    if (tipo == kSezioneT)
        return SezTCorrente;
    return nullptr;
}

frmMain* ModSondrel::Avvio()
{
    CreaGestore();
    auto* finestra = new frmMain();
    finestra->setWindowTitle(frmMain::Didascalia());
    finestra->Form_Load();
    finestra->show();
    return finestra;
}

} // namespace sondrel
