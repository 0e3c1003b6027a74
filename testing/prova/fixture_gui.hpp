#pragma once
// Shared pieces of the editor and main-window tests (Qt Test, offscreen platform):
// - GuardiaModale (prova/guardia_modale.hpp), the watchdog for modal dialogs;
// - ContaBeep, which counts the editor's beeps while it lives;
// - the editor's controls by their object names (prova/controlli_editor.hpp);
// - helpers that show a window and wait until it is active (focus needs an active window), that
//   prepare the manager with sections of both kinds, open an editor on one of them as the
//   application does, and type into fields as the user does.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "editor/Segnale.hpp"
#include "editor/frmSezione.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"
#include "prova/controlli_editor.hpp"
#include "prova/guardia_modale.hpp"
#include "prova/sezione_lavoro.hpp"
#include "shell/ModSondrel.hpp"
#include "shell/frmMain.hpp"

namespace sondrel::prova {

// Counts the beeps of the windows while it lives.
class ContaBeep {
public:
    ContaBeep() { m_precedente = ImpostaSegnaleAcustico([this] { ++m_conteggio; }); }
    ~ContaBeep() { ImpostaSegnaleAcustico(m_precedente); }
    ContaBeep(const ContaBeep&) = delete;
    ContaBeep& operator=(const ContaBeep&) = delete;
    int conteggio() const { return m_conteggio; }

private:
    int m_conteggio = 0;
    std::function<void()> m_precedente;
};

// Shows a window and waits until it is the active one (focus moves need an active window).
inline bool mostraAttiva(QWidget* finestra)
{
    finestra->show();
    finestra->activateWindow();
    return QTest::qWaitForWindowActive(finestra);
}

// The job the tests work on: the main window's when the program runs, else one of the tests' own.
inline StatoLavoro& Lavoro()
{
    if (ModSondrel::MainForm)
        return ModSondrel::MainForm->Lavoro();
    static StatoLavoro lavoro;
    return lavoro;
}

// A fresh manager with an empty list and no current sections.
inline void NuovoGestore()
{
    Lavoro().Svuota();
    Lavoro().FormaSez.assign(1, 0);
}

// The example materials: concrete C25/30 with γc 1.5 and αcc 0.85, steel B450C.
inline void AssegnaMaterialiEsempio()
{
    const MaterialiNoti noti = InputMaterialiEsempio();
    AssegnaMateriali(Lavoro().Gestore(), CompletaMateriali(noti));
}

// Appends a complete section of the kind (1 rectangular 300 × 500, 2 T 800 × 500 with web 300
// and flange 150), beam, cover 30, My 100 kN·m, Tz 50 kN, bars 2f16 / 3f16, stirrups f8 two legs
// at 200 mm, crack-width coefficients 0.4 / 0.125 / 1 / 0.5, example materials; makes it the
// current section of its editor and records its kind. Returns it.
inline std::shared_ptr<kalvora10::clsSezione> SezioneDiProva(std::int32_t tipo)
{
    auto& g = Lavoro().Gestore();
    if (tipo == kSezioneT)
        g.CreaSezT("Trave", "Trave 1", 800, 300, 500, 150, 30, 30, 100, 0, 0, 0, 50, 2, 16, 16);
    else
        g.CreaSezRett("Trave", "Trave 1", 300, 500, 30, 30, 100, 0, 0, 0, 50, 2, 16, 16);
    AssegnaMaterialiEsempio();
    const int n = g.Sezioni()->Count();
    std::shared_ptr<kalvora10::clsSezione> s = g.Sezioni()->Item(n);
    s->stringaAs_sup("2f16");
    s->As_sup(402);
    s->stringaAs_inf("3f16");
    s->As_inf(603);
    s->fStaffe(8);
    s->nBracciaStaffe(2);
    s->passoStaffe(200);
    CoefficientiFessure(*s);
    if (Lavoro().FormaSez.empty())
        Lavoro().FormaSez.push_back(0);
    Lavoro().FormaSez.resize(static_cast<std::size_t>(n) + 1, 0);
    Lavoro().FormaSez[static_cast<std::size_t>(n)] = tipo;
    if (tipo == kSezioneT)
        Lavoro().SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(s);
    else
        Lavoro().SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(s);
    return s;
}

// Replaces the field's text by typing, as the user does: select all, then the keys.
inline void Digita(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    else
        QTest::keyClicks(campo, testo);
}

// The plots show their curves whole at once: a test reads a finished picture without waiting for
// the curve to grow (the growth itself is tested on the plot surface).
inline const bool kCurveSubitoIntere = (SuperficieDominio::DurataCrescitaMs(0), true);

// What every editor test starts and ends with: a fresh manager and a watchdog for modal boxes;
// at the end the editor is destroyed, no unexpected box may have appeared and no busy pointer may
// be left.
struct BancoEditor {
    std::unique_ptr<frmSezione> m_editor;
    std::unique_ptr<GuardiaModale> m_guardia;

    void Inizio()
    {
        NuovoGestore();
        m_guardia = std::make_unique<GuardiaModale>();
    }

    void Fine(bool controllaCursore = true)
    {
        m_editor.reset();
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
        m_guardia.reset();
        if (controllaCursore)
            QVERIFY(QApplication::overrideCursor() == nullptr);
    }
};

// Makes position p of Sezioni the current section of its kind's editor and of the manager.
inline std::shared_ptr<kalvora10::clsSezione> RendiCorrente(int p)
{
    auto s = Lavoro().Gestore().Sezioni()->Item(p);
    if (Lavoro().FormaSez.at(static_cast<std::size_t>(p)) == kSezioneT)
        Lavoro().SezTCorrente = std::dynamic_pointer_cast<kalvora10::clsSezT>(s);
    else
        Lavoro().SezRettCorrente = std::dynamic_pointer_cast<kalvora10::clsSezRett>(s);
    Lavoro().Gestore().SezioneCorrente(static_cast<std::int16_t>(p));
    return s;
}

// An editor of the kind of section p, opened on it as the application opens one: registered as
// the application's editor of that kind (the procedures that add sections write its count
// label), filled, in the modified state with "Registra Dati e Verifica" enabled, shown active.
inline std::unique_ptr<frmSezione> EditorSu(int p)
{
    const std::int32_t tipo = Lavoro().FormaSez.at(static_cast<std::size_t>(p));
    auto e = std::make_unique<frmSezione>(Lavoro(), tipo);
    (tipo == kSezioneT ? ModSondrel::EditorT : ModSondrel::EditorRett) = e.get();
    RendiCorrente(p);
    lblSezTot(e)->setText(QString::number(Lavoro().Gestore().Sezioni()->Count()));
    e->MostraSezione(p);
    if (!mostraAttiva(e.get()))
        qWarning("finestra non attiva");
    return e;
}

// The outcome displays of the editor that show something, by name: the domains, the design shear
// and both shear checks, the crack width (beyond "Verifica non eseguita" and its zero values),
// the ductility ratios, the four code checks and the report. Empty when no result is on show.
inline QStringList EsitiMostrati(const frmSezione* e)
{
    QStringList mostrati;
    auto vede = [&](const QString& nome, bool pieno) {
        if (pieno)
            mostrati << nome;
    };
    vede(QStringLiteral("ListView1"), ListView1(e)->topLevelItemCount() > 0);
    vede(QStringLiteral("ListView2"), ListView2(e)->topLevelItemCount() > 0);
    vede(QStringLiteral("Text8(2)"), !Text8(e, 2)->text().isEmpty());
    for (int i : {4, 5})
        vede(QStringLiteral("Text9(%1)").arg(i), !Text9(e, i)->text().isEmpty());
    for (int i = 1; i <= 4; ++i)
        vede(QStringLiteral("Label19(%1)").arg(i), !Label19(e, i)->text().isEmpty());
    vede(QStringLiteral("lblSLE(0)"), lblSLE(e, 0)->text() != QStringLiteral("Verifica non eseguita"));
    vede(QStringLiteral("Label6"), Label6(e)->text() != QStringLiteral("e = 0,00"));
    vede(QStringLiteral("Label8"), Label8(e)->text() != QStringLiteral("D = 0,00"));
    for (int i = 1; i <= 3; ++i)
        vede(QStringLiteral("Text4(%1)").arg(i), !Text4(e, i)->text().isEmpty());
    const std::pair<const char*, QLabel*> requisiti[] = {
        {"Label21", Label21(e)}, {"Label22", Label22(e)}, {"Label25", Label25(e)}, {"Label24", Label24(e)},
        {"Label28", Label28(e)}, {"Label27", Label27(e)}, {"Label29", Label29(e)}, {"Label31", Label31(e)}};
    for (const auto& [nome, etichetta] : requisiti)
        vede(QString::fromLatin1(nome), !etichetta->text().isEmpty());
    vede(QStringLiteral("RichTextBox1"), !RichTextBox1(e)->toPlainText().isEmpty());
    return mostrati;
}

// "Registra Dati e Verifica" pressed; enabled first when no field has changed since the section
// was shown (as any edit would).
inline void Registra(frmSezione* e)
{
    Command8(e)->setEnabled(true);
    QTest::mouseClick(Command8(e), Qt::LeftButton);
}

} // namespace sondrel::prova
