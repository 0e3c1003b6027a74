// The reinforcement-design run of the editor ("Progetto Armature"): the log and the phase labels
// of the progress panel, the bars and stirrups copied into the locked fields, the placeholders of
// the registration, "Sospendi" and Esc, the editor held still during the run and given back
// unmodified, the editor closed or deleted during a run, and the same design as the batch tool.
//
// With SONDREL_SCREENSHOT_DIR set, the test istantanee_progetto writes the editor during a design
// run and after it to progetto-durante.png and progetto-dopo.png in that folder, and the shear and
// ductility pages of the designed section once verified to progetto-taglio.png and
// progetto-duttilita.png.

#include <QDir>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "editor/ProgettoEditor.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"
#include "graphics/Disegni.hpp"
#include "model/progetto_armature.hpp"
#include "shell/NotificaQt.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// A section of the test: kind, member kind, dimensions (mm), actions (kN, kN·m), and the bar
// rules of the code minimum (fewest bars, smallest and largest diameter).
struct Dati {
    int tipo = kSezioneRettangolare;
    const char* membro = "Trave";
    double B = 300, H = 500, b = 300, t = 150, Ned = 0, My = 0, Mz = 0, Tz = 0;
    std::int16_t nMin = 2, dMin = 12, dMax = 20;
};

// Appends the section to the manager's list with no bars, stirrups φ8 with two legs at 200 mm,
// the example materials and the crack coefficients. Returns its position.
int nuovaSezione(kalvora10::clsGenSondrel& g, const Dati& d)
{
    if (d.tipo == kSezioneT)
        g.CreaSezT(d.membro, "prova T", d.B, d.b, d.H, d.t, 40, 40, d.My, d.Mz, d.Ned, 0, d.Tz, d.nMin, d.dMin,
                   d.dMax);
    else
        g.CreaSezRett(d.membro, "prova", d.B, d.H, 40, 40, d.My, d.Mz, d.Ned, 0, d.Tz, d.nMin, d.dMin, d.dMax);
    const MaterialiNoti noti = InputMaterialiEsempio();
    AssegnaMateriali(g, CompletaMateriali(noti));
    const int n = g.Sezioni()->Count();
    auto s = g.Sezioni()->Item(n);
    s->fStaffe(8);
    s->nBracciaStaffe(2);
    s->passoStaffe(200);
    prova::CoefficientiFessure(*s);
    return n;
}

// The same in the program's manager, with its kind recorded.
int nuovaSezione(const Dati& d)
{
    const int n = nuovaSezione(Lavoro().Gestore(), d);
    if (Lavoro().FormaSez.empty())
        Lavoro().FormaSez.push_back(0);
    Lavoro().FormaSez.resize(static_cast<std::size_t>(n) + 1, 0);
    Lavoro().FormaSez[static_cast<std::size_t>(n)] = d.tipo;
    return n;
}

// Runs `passo` at every pass of the event loop, so at every check point of a design run, until it
// returns true.
class AdOgniControllo
{
public:
    explicit AdOgniControllo(std::function<bool()> passo) : m_passo(std::move(passo))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_passo())
                m_timer.stop();
        });
        m_timer.start();
    }

private:
    std::function<bool()> m_passo;
    QTimer m_timer;
};

QString testoLog(const frmSezione* e)
{
    return RichTextBox2(e)->toPlainText();
}

// The log lines, without the empty one after the last line feed.
QStringList righeLog(const frmSezione* e)
{
    QStringList righe = testoLog(e).split(QLatin1Char('\n'));
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.pop_back();
    return righe;
}

int conta(const QStringList& righe, const QString& parte)
{
    return static_cast<int>(righe.filter(parte).size());
}

const QString kNonVerifica = QStringLiteral(" - NON VERIFICA");

} // namespace

class TestProgettoEditor : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    // The editor on section p with the design run connected, unpaced.
    frmSezione* editorSu(int p)
    {
        m_editor = EditorSu(p);
        CollegaProgettoArmature(*m_editor);
        ProgettoEditor* guida = ProgettoArmatureDi(*m_editor);
        guida->AttesaIniziale = 0;
        guida->AttesaFase = 0;
        return m_editor.get();
    }

    frmSezione* editorSu(const Dati& d) { return editorSu(nuovaSezione(d)); }

    kalvora10::clsSezione& sezione() { return *Lavoro().SezioneCorrente(m_editor->Tipo()); }

    // "Progetto Armature" clicked; true once the run has ended.
    static bool progetta(frmSezione* e, int timeoutMs = 60000)
    {
        const std::shared_ptr<ProgettoEditor> guida = ProgettoArmatureDi(*e)->shared_from_this();
        const int prima = guida->Esecuzioni;
        QTest::mouseClick(Command1(e), Qt::LeftButton);
        return QTest::qWaitFor([&] { return guida->Esecuzioni == prima + 1; }, timeoutMs);
    }

    static FineProgetto fine(const frmSezione* e) { return ProgettoArmatureDi(*e)->UltimoEsito->fine; }

    // The widgets the run holds disabled, by name, with whether they are enabled now.
    static QStringList abilitati(const frmSezione* e)
    {
        QStringList r;
        const std::pair<const char*, const QWidget*> w[] = {
            {"Command1", Command1(e)}, {"Command3", Command3(e)},     {"Command4", Command4(e)},
            {"Command5", Command5(e)}, {"Command8", Command8(e)},     {"Command9", Command9(e)},
            {"tabBar", SSTab1(e)->tabBar()}, {"Text1(1)", Text1(e, 1)}, {"Text1(14)", Text1(e, 14)},
            {"Materiali", SSTab1(e)->widget(frmSezione::kPaginaMateriali)}, {"Command2", Command2(e)}};
        for (const auto& [nome, widget] : w)
            if (widget->isEnabled())
                r << QString::fromUtf8(nome);
        return r;
    }

private slots:
    void initTestCase() { kalvora10::ImpostaNotifica(std::make_shared<NotificaQt>()); }
    void cleanupTestCase() { kalvora10::ImpostaNotifica(nullptr); }

    void init() { Inizio(); }
    void cleanup() { Fine(false); }

    // ---- A complete run ---------------------------------------------------------------------------

    void sezione_gia_sufficiente_registra_i_minimi_e_verifica_senza_aumenti()
    {
        // 2φ20 is the code minimum and ample for 50 kN·m; φ8 / 200 carry 30 kN.
        frmSezione* e = editorSu({.My = 50, .Tz = 30, .dMin = 20, .dMax = 20});
        QVERIFY(!Pannello(e)->isVisible());
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaTaglio);
        QVERIFY(progetta(e));

        QCOMPARE(fine(e), FineProgetto::Completato);
        QCOMPARE(testoLog(e), QStringLiteral("Impostazione Ferri Minimi da Normativa As\n"
                                             "Armatura Inferiore=Superiore As = 628 mmq( 2φ20 )\n"
                                             "Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M\n"
                                             "Mrd,y = 106 > Med,y = 50 - VERIFICA\n"
                                             "Impostazione Staffe da Normativa\n"
                                             "Staffe As = 503 mmq ( p= 200 )\n"
                                             "Vrd = 81 > Ved = 30 - VERIFICA\n"
                                             "Duttilità e Minimi da Normativa - VERIFICA\n"));
        // Every character of the log in Arial 8, the diameter sign included.
        for (QTextBlock blocco = RichTextBox2(e)->document()->begin(); blocco.isValid(); blocco = blocco.next())
            for (auto it = blocco.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                QCOMPARE(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
                QCOMPARE(f.fontPointSize(), 8.0);
            }

        // The panel over the section picture, finished, with the section's position.
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaDati});
        QVERIFY(Pannello(e)->isVisible());
        QVERIFY(Pannello(e)->geometry().intersects(PictureSezione(e)->geometry()));
        QCOMPARE(Command2(e)->text(), QStringLiteral("Chiudi"));
        QCOMPARE(Label42(e)->text(), lblSezCorrente(e)->text());
        QCOMPARE(Label44(e)->text(), lblSezTot(e)->text());
        QCOMPARE(Label5(e)->text(), QStringLiteral("Verifica Dominio di Rottura N,M . . . . . . . . . . . . Completa"));
        QCOMPARE(Label7(e)->text(),
                 QStringLiteral("Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . .Completa"));
        QCOMPARE(Label9(e)->text(),
                 QStringLiteral("Verifica Normativa e Duttilità . . . . . . . . . . . . . . Completa"));
        QVERIFY(!ProgettoArmatureDi(*e)->ProgettoInCorso);

        // The minimum bars in the four fields and in the section, top equal to bottom.
        for (int i : {8, 10})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("2f20"));
        for (int i : {9, 11})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("628"));
        QCOMPARE(sezione().stringaAs_sup(), std::string("2f20"));
        QCOMPARE(sezione().As_sup(), 628.0);
        QCOMPARE(Text9(e, 1)->text(), QStringLiteral("8"));
        QCOMPARE(Text9(e, 3)->text(), QStringLiteral("200"));

        // The editor is free again; Esc presses "Chiudi", which hides the panel.
        QCOMPARE(abilitati(e), (QStringList{"Command1", "Command3", "Command8", "Command9", "tabBar", "Text1(1)",
                                            "Text1(14)", "Materiali", "Command2"}));
        QVERIFY(e->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Pannello(e)->isVisible());
        // Esc without the panel does nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!Pannello(e)->isVisible());
        QCOMPARE(ProgettoArmatureDi(*e)->Esecuzioni, 1);
    }

    void trave_con_piu_aumenti_ferri_superiori_uguali_agli_inferiori()
    {
        // 300 × 600 under 165 kN·m: from the minimum 2φ14 up the bar table to 4φ16. The top and
        // bottom bar fields are empty: the placeholders let the registration pass.
        frmSezione* e = editorSu({.H = 600, .My = 165, .Tz = 50});
        QVERIFY(Text1(e, 8)->text().isEmpty() && Text1(e, 11)->text().isEmpty());
        QVERIFY(progetta(e));
        QCOMPARE(fine(e), FineProgetto::Completato);

        const QStringList righe = righeLog(e);
        QCOMPARE(conta(righe, QStringLiteral("Armatura Inferiore=Superiore As = ")), 15);
        QCOMPARE(conta(righe, QStringLiteral(" < Med,y = 165 - NON VERIFICA")), 14);
        // Each shortfall is followed by its increase.
        for (qsizetype k = 0; k < righe.size(); ++k)
            if (righe[k].endsWith(kNonVerifica))
                QVERIFY2(righe.value(k + 1).startsWith(QStringLiteral("Armatura Inferiore=Superiore As = ")),
                         qPrintable(righe.value(k + 1)));
        QVERIFY(righe.contains(QStringLiteral("Armatura Inferiore=Superiore As = 339 mmq( 3φ12 )")));
        QVERIFY(righe.contains(QStringLiteral("Mrd,y = 166 > Med,y = 165 - VERIFICA")));

        for (int i : {8, 10})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("4f16"));
        for (int i : {9, 11})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("804"));
        const kalvora10::clsSezione& s = sezione();
        QCOMPARE(s.stringaAs_inf(), std::string("4f16"));
        QCOMPARE(s.stringaAs_sup(), s.stringaAs_inf());
        QCOMPARE(s.As_sup(), s.As_inf());
        QCOMPARE(s.As_inf(), 804.0);
    }

    void flessione_deviata_aggiunge_ferri_laterali_uguali()
    {
        frmSezione* e = editorSu({.H = 600, .My = 120, .Mz = 60, .Tz = 80});
        QVERIFY(progetta(e));
        QCOMPARE(fine(e), FineProgetto::Completato);

        // The side-bar copy: a line feed before its bar part.
        const QStringList righe = righeLog(e);
        const auto k = righe.indexOf(QStringLiteral("Impostazione Ferri Minimi da Normativa AsY"));
        QVERIFY(k > 0);
        QVERIFY2(righe.value(k + 1).startsWith(QStringLiteral("Armatura Dir. Y Inferiore=Superiore As = ")) &&
                     righe.value(k + 1).endsWith(QStringLiteral(" mmq")),
                 qPrintable(righe.value(k + 1)));
        QVERIFY2(righe.value(k + 2).startsWith(QStringLiteral("( ")) && righe.value(k + 2).contains(QChar(u'φ')),
                 qPrintable(righe.value(k + 2)));
        QVERIFY(righe.filter(QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = ")).back().endsWith(QStringLiteral(" < 1 - VERIFICA")));

        const kalvora10::clsSezione& s = sezione();
        const QString laterali = QString::fromStdString(s.stringaAs_infY());
        QCOMPARE(laterali, QStringLiteral("12f12"));
        QCOMPARE(s.stringaAs_supY(), s.stringaAs_infY());
        QCOMPARE(s.As_supY(), s.As_infY());
        for (int i : {18, 20})
            QCOMPARE(Text1(e, i)->text(), laterali);
        for (int i : {19, 21})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("1357"));
        QVERIFY(righe.contains(QStringLiteral("( 12φ12 )")));
        for (int i : {8, 10})
            QCOMPARE(Text1(e, i)->text(), QString::fromStdString(s.stringaAs_inf()));
    }

    // ---- Shear ------------------------------------------------------------------------------------

    void taglio_accorcia_il_passo_fino_a_50_poi_alza_il_diametro_data()
    {
        QTest::addColumn<double>("Tz");
        QTest::addColumn<double>("fFinale");
        QTest::addColumn<bool>("eccessivo");
        // φ8 reaches about 326 kN at 50 mm: 350 kN needs φ10 there; 900 kN is beyond the struts.
        QTest::newRow("350 kN: φ10 a 50 mm") << 350.0 << 10.0 << false;
        QTest::newRow("900 kN: Taglio Eccessivo") << 900.0 << 30.0 << true;
    }

    void taglio_accorcia_il_passo_fino_a_50_poi_alza_il_diametro()
    {
        QFETCH(double, Tz);
        QFETCH(double, fFinale);
        QFETCH(bool, eccessivo);
        frmSezione* e = editorSu({.My = 50, .Tz = Tz});

        // The stirrups of the section at every check point, each distinct state once.
        std::vector<std::pair<double, double>> stati;
        AdOgniControllo osserva([&] {
            if (!ProgettoArmatureDi(*e)->ProgettoInCorso || !testoLog(e).contains(QStringLiteral("Staffe As")))
                return false;
            const std::pair<double, double> st{sezione().passoStaffe(), sezione().fStaffe()};
            if (stati.empty() || stati.back() != st)
                stati.push_back(st);
            return false;
        });
        QVERIFY(progetta(e));
        // The last state, reached after the last check point when the shear check is met.
        const std::pair<double, double> ultimo{sezione().passoStaffe(), sezione().fStaffe()};
        if (stati.empty() || stati.back() != ultimo)
            stati.push_back(ultimo);

        // One millimetre at a time from 200 down to 50 with φ8, then 2 mm at a time up the diameter.
        std::vector<std::pair<double, double>> attesi;
        for (double p = 200; p >= 50; --p)
            attesi.emplace_back(p, 8);
        for (double f = 10; f <= fFinale; f += 2)
            attesi.emplace_back(50, f);
        QCOMPARE(stati, attesi);
        QCOMPARE(sezione().passoStaffe(), 50.0);
        QCOMPARE(sezione().fStaffe(), fFinale);
        // The fields show the stirrups the shear phase left in the section.
        QCOMPARE(Text9(e, 1)->text(), QString::number(fFinale));
        QCOMPARE(Text9(e, 3)->text(), QStringLiteral("50"));

        const QStringList righe = righeLog(e);
        const int mancanze = static_cast<int>(attesi.size()) - 1 + (eccessivo ? 1 : 0);
        QCOMPARE(conta(righe, QStringLiteral(" < Ved = %1 - NON VERIFICA").arg(Tz)), mancanze);
        if (eccessivo) {
            QCOMPARE(fine(e), FineProgetto::TaglioEccessivo);
            QCOMPARE(m_guardia->visti().size(), 1);
            QCOMPARE(m_guardia->visti()[0].titolo, QStringLiteral("Sondrel"));
            QCOMPARE(m_guardia->visti()[0].testo, QStringLiteral("Taglio Eccessivo"));
            QCOMPARE(m_guardia->visti()[0].icona, QMessageBox::NoIcon);
            m_guardia->azzera();
            QCOMPARE(righe.back(), QStringLiteral("Taglio Eccessivo - Modificare Sezione e/o Diminuire Carichi"));
            QCOMPARE(Label7(e)->text(),
                     QStringLiteral("Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . . in corso"));
            QCOMPARE(Label9(e)->text(), QStringLiteral("Verifica Normativa e Duttilità"));
        } else {
            QCOMPARE(fine(e), FineProgetto::Completato);
            QVERIFY(righe.contains(QStringLiteral("Vrd = 350 > Ved = 350 - VERIFICA")) ||
                    righe.filter(QStringLiteral(" > Ved = 350 - VERIFICA")).size() == 1);
            QCOMPARE(righe.back(), QStringLiteral("Duttilità e Minimi da Normativa - VERIFICA"));
        }
        QCOMPARE(Command2(e)->text(), QStringLiteral("Chiudi"));
        QVERIFY(Pannello(e)->isVisible());
        QVERIFY(Command1(e)->isEnabled());

        // Registering the fields again keeps the designed stirrups: the shear check with them
        // is the one the run met.
        QVERIFY(Command8(e)->isEnabled());
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(sezione().passoStaffe(), 50.0);
        QCOMPARE(sezione().fStaffe(), fFinale);
        QCOMPARE(Text9(e, 3)->text(), QStringLiteral("50"));
        QCOMPARE(Label19(e, 4)->text(),
                 eccessivo ? QStringLiteral("NON VERIFICA") : QStringLiteral("VERIFICA"));
        QCOMPARE(e->DatiModificati, std::int16_t{0});
    }

    // ---- Ends before completion -------------------------------------------------------------------

    void ferri_impossibili_terminano_con_il_messaggio_della_libreria_data()
    {
        QTest::addColumn<int>("dMin");
        QTest::addColumn<int>("dMax");
        QTest::addColumn<double>("My");
        QTest::addColumn<QString>("ferri");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("pannello");
        // No diameter between 20 and 16: the code minimum fails before the panel shows, and the
        // fields keep the "0" that replaced the placeholders.
        QTest::newRow("ImpostaFerriNorm") << 20 << 16 << 50.0 << "0" << "0" << false;
        // 16 mm only, 8 to a row of 300 mm: 9φ16 is one too many for 400 kN·m.
        QTest::newRow("aumentaFerri") << 16 << 16 << 400.0 << "8f16" << "1608" << true;
    }

    void ferri_impossibili_terminano_con_il_messaggio_della_libreria()
    {
        QFETCH(int, dMin);
        QFETCH(int, dMax);
        QFETCH(double, My);
        QFETCH(QString, ferri);
        QFETCH(QString, area);
        QFETCH(bool, pannello);
        frmSezione* e = editorSu(
            {.My = My, .Tz = 30, .dMin = static_cast<std::int16_t>(dMin), .dMax = static_cast<std::int16_t>(dMax)});
        QVERIFY(progetta(e));

        QCOMPARE(fine(e), FineProgetto::ArmaturaImpossibile);
        const QString msg = QString::fromStdString(ProgettoArmatureDi(*e)->UltimoEsito->msg);
        QVERIFY(msg.startsWith(QStringLiteral("Impossibile Procedere.")));
        // Shown once by the library's own box, and logged as returned.
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti()[0].titolo, QStringLiteral("Armatura Minima prova"));
        QCOMPARE(m_guardia->visti()[0].testo, msg);
        QCOMPARE(m_guardia->visti()[0].icona, QMessageBox::Critical);
        m_guardia->azzera();
        QVERIFY(testoLog(e).endsWith(msg + QLatin1Char('\n')));
        QVERIFY(!testoLog(e).contains(QStringLiteral("Impostazione Staffe da Normativa")));

        for (int i : {8, 10})
            QCOMPARE(Text1(e, i)->text(), ferri);
        for (int i : {9, 11})
            QCOMPARE(Text1(e, i)->text(), area);
        QCOMPARE(Pannello(e)->isVisible(), pannello);
        QCOMPARE(Command2(e)->text(), QStringLiteral("Chiudi"));
        QVERIFY(!ProgettoArmatureDi(*e)->ProgettoInCorso);
        QVERIFY(Command1(e)->isEnabled() && SSTab1(e)->tabBar()->isEnabled());
        if (!pannello) {
            // The section keeps the placeholders the registration laid.
            QCOMPARE(sezione().stringaAs_inf(), std::string("-"));
            QCOMPARE(sezione().As_inf(), 0.01);
        }
    }

    void registrazione_rifiutata_termina_prima_di_mostrare_qualcosa()
    {
        frmSezione* e = editorSu({.My = 50, .Tz = 30});
        Digita(Text1(e, 12), QStringLiteral("0"));
        QVERIFY(progetta(e));

        QCOMPARE(fine(e), FineProgetto::RegistrazioneRifiutata);
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti()[0].testo, QStringLiteral("Inserire Copriferro > 0."));
        m_guardia->azzera();
        QVERIFY(!Pannello(e)->isVisible());
        QVERIFY(testoLog(e).isEmpty());
        // The placeholders are out of the fields again; the section is untouched.
        for (int i : {8, 9, 10, 11})
            QCOMPARE(Text1(e, i)->text(), QStringLiteral("0"));
        QCOMPARE(sezione().stringaAs_inf(), std::string(""));
        QCOMPARE(sezione().Copriferro_Inf(), 40.0);
        QVERIFY(Command1(e)->isEnabled());
    }

    // ---- Sospendi ---------------------------------------------------------------------------------

    void sospendi_o_esc_fermano_il_progetto_al_controllo_seguente_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::newRow("Esc") << true;
        QTest::newRow("clic su Sospendi") << false;
    }

    void sospendi_o_esc_fermano_il_progetto_al_controllo_seguente()
    {
        QFETCH(bool, esc);
        frmSezione* e = editorSu({.H = 600, .My = 165, .Tz = 150});
        bool premuto = false, fuocoNelPannello = false, sospendi = false;
        AdOgniControllo ferma([&] {
            if (!testoLog(e).contains(kNonVerifica))
                return false;
            // The run is at the check point after its first increase.
            sospendi = Command2(e)->text() == QStringLiteral("Sospendi");
            fuocoNelPannello = Pannello(e)->isAncestorOf(QApplication::focusWidget());
            if (esc)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            else
                QTest::mouseClick(Command2(e), Qt::LeftButton);
            premuto = true;
            return true;
        });
        QVERIFY(progetta(e));
        QVERIFY(premuto);
        QVERIFY(sospendi);
        QVERIFY(fuocoNelPannello);

        QCOMPARE(fine(e), FineProgetto::Sospeso);
        QVERIFY(!ProgettoArmatureDi(*e)->ProgettoInCorso);
        QVERIFY(!Pannello(e)->isVisible());
        QCOMPARE(Command2(e)->text(), QStringLiteral("Chiudi"));
        // Nothing after the stop: one shortfall, its increase, no stirrups.
        const QStringList righe = righeLog(e);
        QCOMPARE(conta(righe, kNonVerifica), 1);
        QCOMPARE(righe.back(), QStringLiteral("Armatura Inferiore=Superiore As = 339 mmq( 3φ12 )"));
        QCOMPARE(Text1(e, 10)->text(), QStringLiteral("3f12"));
        QCOMPARE(sezione().stringaAs_inf(), std::string("3f12"));
        QCOMPARE(sezione().passoStaffe(), 200.0);
        QVERIFY(Command1(e)->isEnabled() && Command9(e)->isEnabled() && Text1(e, 1)->isEnabled());
    }

    void orologio_tiene_ogni_fase_e_sospendi_interrompe_l_attesa()
    {
        // The default pacing: 0,1 s to the shear phase, then 0,3 s for it.
        frmSezione* e = editorSu({.My = 50, .Tz = 30, .dMin = 20, .dMax = 20});
        ProgettoEditor* guida = ProgettoArmatureDi(*e);
        guida->AttesaIniziale = 0.1;
        guida->AttesaFase = 0.3;
        QElapsedTimer cronometro;
        cronometro.start();
        QVERIFY(progetta(e));
        QCOMPARE(fine(e), FineProgetto::Completato);
        QVERIFY2(cronometro.elapsed() >= 400, qPrintable(QString::number(cronometro.elapsed())));

        // A long pace: Esc during the wait after the shear phase ends the run at once.
        guida->AttesaFase = 60;
        AdOgniControllo ferma([&] {
            if (!guida->ProgettoInCorso || !testoLog(e).contains(QStringLiteral("Vrd = ")))
                return false;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            return true;
        });
        cronometro.restart();
        QVERIFY(progetta(e, 20000));
        QVERIFY2(cronometro.elapsed() < 10000, qPrintable(QString::number(cronometro.elapsed())));
        QCOMPARE(fine(e), FineProgetto::Sospeso);
        QCOMPARE(righeLog(e).back(), QStringLiteral("Vrd = 81 > Ved = 30 - VERIFICA"));
        QCOMPARE(Label9(e)->text(), QStringLiteral("Verifica Normativa e Duttilità"));
        QVERIFY(!Pannello(e)->isVisible());
    }

    // ---- The editor during and after the run ------------------------------------------------------

    void editor_fermo_durante_il_progetto_e_da_verificare_dopo()
    {
        // Two rectangular sections, the editor on the second, registered and verified.
        SezioneDiProva(kSezioneRettangolare);
        SezioneDiProva(kSezioneRettangolare);
        frmSezione* e = editorSu(2);
        Registra(e);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        const QStringList prima = abilitati(e);
        QCOMPARE(prima, (QStringList{"Command1", "Command3", "Command4", "Command9", "tabBar", "Text1(1)",
                                     "Text1(14)", "Materiali", "Command2"}));

        QStringList durante, dopoAttivazione;
        AdOgniControllo osserva([&] {
            if (!ProgettoArmatureDi(*e)->ProgettoInCorso || !Pannello(e)->isVisible())
                return false;
            durante = abilitati(e);
            // The window activated again (as after a message box) refreshes its step buttons.
            e->Attivazione();
            dopoAttivazione = abilitati(e);
            return true;
        });
        QVERIFY(progetta(e));
        QCOMPARE(fine(e), FineProgetto::Completato);
        QCOMPARE(durante, QStringList{"Command2"});
        QCOMPARE(dopoAttivazione, QStringList{"Command2"});

        // Given back with the designed bars in its locked-written fields; no outcome of the bars
        // it replaced stays on show, and one click verifies the designed section.
        QStringList attesi = prima;
        attesi.insert(attesi.indexOf(QStringLiteral("Command9")), QStringLiteral("Command8"));
        QCOMPARE(abilitati(e), attesi);
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(!e->ModificheUtente());
        QCOMPARE(Text1(e, 10)->text(), QString::fromStdString(sezione().stringaAs_inf()));
        QCOMPARE(Text1(e, 8)->text(), Text1(e, 10)->text());
        QCOMPARE(EsitiMostrati(e), QStringList{});
        // The report is not offered for the unverified section.
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaRisultati);
        QTest::mouseClick(Option3(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().first().testo, QStringLiteral("Sezione non Verificata"));
        m_guardia->azzera();
        QVERIFY(RichTextBox1(e)->toPlainText().isEmpty());

        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        QCOMPARE(Label19(e, 4)->text(), QStringLiteral("VERIFICA"));
        QVERIFY(e->UltimoVerdettoFlessione.endsWith(QStringLiteral(" - VERIFICA")));
        QVERIFY(!RichTextBox1(e)->toPlainText().isEmpty());
    }

    void progetto_interrotto_non_lascia_esiti_delle_armature_sostituite()
    {
        // Verified with its own bars, then a design run stopped at the first check point after
        // the bars were laid: the outcomes of the old bars go all the same.
        SezioneDiProva(kSezioneRettangolare);
        frmSezione* e = editorSu(1);
        Registra(e);
        QVERIFY(EsitiMostrati(e).size() > 10);
        AdOgniControllo ferma([&] {
            if (!ProgettoArmatureDi(*e)->ProgettoInCorso || !Pannello(e)->isVisible())
                return false;
            QTest::mouseClick(Command2(e), Qt::LeftButton);
            return true;
        });
        QVERIFY(progetta(e));
        QCOMPARE(fine(e), FineProgetto::Sospeso);
        QCOMPARE(EsitiMostrati(e), QStringList{});
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(e->DatiModificati, std::int16_t{1});
    }

    void l_altro_editore_non_avvia_un_secondo_progetto_ne_sposta_la_sezione()
    {
        // The T editor on a section with bars, the rectangular one on a beam needing increases.
        const int pT = static_cast<int>(Lavoro().Gestore().Sezioni()->Count()) + 1;
        SezioneDiProva(kSezioneT);
        std::unique_ptr<frmSezione> t = EditorSu(pT);
        CollegaProgettoArmature(*t);
        frmSezione* e = editorSu({.H = 600, .My = 165, .Tz = 50});
        const auto sezioneT = Lavoro().SezioneCorrente(kSezioneT);

        ContaBeep beep;
        bool fatto = false;
        AdOgniControllo altroEditore([&] {
            if (!ProgettoArmatureDi(*e)->ProgettoInCorso || !testoLog(e).contains(kNonVerifica))
                return false;
            // "Progetto Armature" of the T editor: a beep, no run.
            QTest::mouseClick(Command1(t), Qt::LeftButton);
            // Its registration makes its own section the manager's current one.
            bool Procedi = false;
            t->RegistraDati(Procedi);
            fatto = Procedi;
            return true;
        });
        QVERIFY(progetta(e));
        QVERIFY(fatto);
        QApplication::processEvents();

        QCOMPARE(fine(e), FineProgetto::Completato);
        QCOMPARE(beep.conteggio(), 1);
        QCOMPARE(ProgettoArmatureDi(*t)->Esecuzioni, 0);
        QVERIFY(testoLog(t.get()).isEmpty());
        // Every increase went to the rectangular beam; the T section keeps its bars.
        QCOMPARE(sezione().stringaAs_inf(), std::string("4f16"));
        QCOMPARE(sezioneT->stringaAs_inf(), std::string("3f16"));
        QCOMPARE(sezioneT->stringaAs_sup(), std::string("2f16"));
        t.reset();
    }

    void chiudere_l_editor_durante_il_progetto_lo_ferma_senza_danni_data()
    {
        QTest::addColumn<bool>("elimina");
        QTest::newRow("chiuso") << false;
        QTest::newRow("eliminato") << true;
    }

    void chiudere_l_editor_durante_il_progetto_lo_ferma_senza_danni()
    {
        QFETCH(bool, elimina);
        frmSezione* e = editorSu({.H = 600, .My = 165, .Tz = 150});
        const auto s = Lavoro().SezioneCorrente(kSezioneRettangolare);
        const std::shared_ptr<ProgettoEditor> guida = ProgettoArmatureDi(*e)->shared_from_this();
        AdOgniControllo chiudi([&] {
            if (!testoLog(e).contains(kNonVerifica))
                return false;
            if (elimina)
                m_editor.reset();
            else
                e->close();
            return true;
        });
        QTest::mouseClick(Command1(e), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return guida->Esecuzioni == 1; }, 60000));

        QCOMPARE(guida->UltimoEsito->fine, FineProgetto::Sospeso);
        QVERIFY(!guida->ProgettoInCorso);
        QCOMPARE(static_cast<bool>(m_editor), !elimina);
        // Stopped at the check after the first increase: the bars it laid stay, no stirrups.
        QCOMPARE(s->stringaAs_inf(), std::string("3f12"));
        QCOMPARE(s->stringaAs_sup(), std::string("3f12"));
        QCOMPARE(s->passoStaffe(), 200.0);
        if (!elimina) {
            QVERIFY(!e->isVisible());
            QCOMPARE(righeLog(e).back(), QStringLiteral("Armatura Inferiore=Superiore As = 339 mmq( 3φ12 )"));
        }
    }

    // ---- The same design as the batch tool --------------------------------------------------------

    void editor_e_lavoro_danno_le_stesse_armature_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("minimi") << 0;
        QTest::newRow("aumenti") << 1;
        QTest::newRow("deviata") << 2;
        QTest::newRow("taglio") << 3;
        QTest::newRow("pilastro") << 4;
        QTest::newRow("T momento negativo") << 5;
    }

    void editor_e_lavoro_danno_le_stesse_armature()
    {
        QFETCH(int, caso);
        const Dati casi[] = {
            {.My = 50, .Tz = 30, .dMin = 20, .dMax = 20},
            {.H = 600, .My = 165, .Tz = 50},
            {.H = 600, .My = 120, .Mz = 60, .Tz = 80},
            {.My = 50, .Tz = 350},
            {.membro = "Pilastro", .B = 500, .H = 500, .Ned = 600, .My = -134.65, .Mz = 141.4, .Tz = 60},
            {.tipo = kSezioneT, .B = 700, .H = 550, .b = 300, .t = 150, .My = -236, .Tz = 120, .dMin = 14},
        };
        const int p = nuovaSezione(casi[caso]);

        // The same section in a manager of its own, as a job file loads it, designed by the batch
        // tool's driver.
        kalvora10::clsGenSondrel g;
        const int pLotto = nuovaSezione(g, casi[caso]);
        GuidaLavoro lotto(0.4);
        const EsitoProgetto esitoLotto = ProgettoArmatureSezione(g, static_cast<std::int16_t>(pLotto), lotto);
        const kalvora10::clsSezione& b = *g.Sezioni()->Item(pLotto);

        frmSezione* e = editorSu(p);
        QVERIFY(progetta(e));
        const kalvora10::clsSezione& s = sezione();

        QCOMPARE(fine(e), esitoLotto.fine);
        QCOMPARE(s.stringaAs_inf(), b.stringaAs_inf());
        QCOMPARE(s.As_inf(), b.As_inf());
        QCOMPARE(s.stringaAs_sup(), b.stringaAs_sup());
        QCOMPARE(s.As_sup(), b.As_sup());
        if (casi[caso].Mz != 0) {
            QCOMPARE(s.stringaAs_infY(), b.stringaAs_infY());
            QCOMPARE(s.As_infY(), b.As_infY());
            QCOMPARE(s.stringaAs_supY(), b.stringaAs_supY());
        }
        QCOMPARE(s.fStaffe(), b.fStaffe());
        QCOMPARE(s.passoStaffe(), b.passoStaffe());
        // The same log, the diameter sign read back as the plain letter of the batch output.
        QString log = testoLog(e);
        log.replace(QChar(u'φ'), QLatin1Char('f'));
        QCOMPARE(log, QString::fromStdString(TestoLog(lotto.Righe())));
    }

    // ---- Screenshots ------------------------------------------------------------------------------

    void istantanee_progetto()
    {
        const QString cartella = qEnvironmentVariable("SONDREL_SCREENSHOT_DIR");
        if (cartella.isEmpty())
            QSKIP("SONDREL_SCREENSHOT_DIR non impostata");
        QVERIFY(QDir().mkpath(cartella));
        frmSezione* e = editorSu({.H = 600, .My = 165, .Tz = 150});
        Text1(e, 23)->setText(QStringLiteral("Trave 300x600"));
        bool salvata = false;
        AdOgniControllo durante([&] {
            // In the shear phase, a few shortfalls into it.
            if (conta(righeLog(e), QStringLiteral(" < Ved = ")) < 6)
                return false;
            salvata = e->grab().save(QDir(cartella).filePath(QStringLiteral("progetto-durante.png")));
            return true;
        });
        QVERIFY(progetta(e));
        QVERIFY(salvata);
        QApplication::processEvents();
        QVERIFY(e->grab().save(QDir(cartella).filePath(QStringLiteral("progetto-dopo.png"))));

        // One click verifies the designed section: its shear and ductility pages.
        QTest::mouseClick(Command2(e), Qt::LeftButton);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        const std::pair<frmSezione::Pagina, const char*> pagine[] = {
            {frmSezione::kPaginaTaglio, "progetto-taglio.png"},
            {frmSezione::kPaginaDuttilita, "progetto-duttilita.png"}};
        for (const auto& [pagina, nome] : pagine) {
            SSTab1(e)->setCurrentIndex(pagina);
            QApplication::processEvents();
            QVERIFY(e->grab().save(QDir(cartella).filePath(QString::fromLatin1(nome))));
        }
    }
};

QTEST_MAIN(TestProgettoEditor)
#include "test_progetto_editor.moc"
