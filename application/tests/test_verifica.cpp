// The verification run of the editor ("Registra Dati e Verifica"): registration of the fields,
// the bending verdict drawn on the domain plots, shear, cracking and the code checks with their
// colours, the rule panels, the failures that end the run with a message, and the time the run
// takes.

#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <cmath>
#include <memory>

#include "editor/Colori.hpp"
#include "editor/PaginaMateriali.hpp"
#include "editor/Simboli.hpp"
#include "editor/VerdettoFlessione.hpp"
#include "editor/frmSezione.hpp"
#include "editor/numeri.hpp"
#include "prova/fixture_gui.hpp"
#include "graphics/SuperficieDominio.hpp"
#include "kalvora10/kalvora10.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

// Two-decimal form used to build the expected texts. The verdict strings in this file show it with
// a comma, so 150.0 gives "150,00".
QString due(double v)
{
    return FormatoFigura(v, QStringLiteral("0.00"));
}

// A moment with two decimals, cut towards zero (so a ratio built on it never rounds upward).
QString troncato(double v)
{
    // Worked example: 61.7289 becomes 6172.89, is cut to 6172 and divided back to 61.72, giving
    // "61,72". A share of a resisting moment typed this way stays at or below its exact share, so
    // a sum of halves prints "1,00 < 1" rather than crossing 1.
    return due(std::trunc(v * 100) / 100);
}

} // namespace

// The fixture helpers and members used throughout come from the privately inherited BancoEditor.
// These include m_editor, m_guardia, Digita, Lavoro and the widget accessors such as Command8 and
// SSTab1. Each test works on the editor held in m_editor.
class TestVerifica : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    // An editor on a fresh test section of the kind (SezioneDiProva), after the typed changes.
    frmSezione* editorDiProva(int tipo, const QStringList& modifiche = {})
    {
        // Adds the test section of this kind to the work's manager. The next line opens the editor
        // on index Count(), the last section, where the one just added is expected to sit.
        SezioneDiProva(tipo);
        m_editor = EditorSu(Lavoro().Gestore().Sezioni()->Count());
        for (const QString& m : modifiche) {
            // Each change is "objectName=value". The name is everything before the first '=', and
            // the value is everything after it. "Text1(8)=" therefore types an empty string into
            // Text1(8).
            const auto uguale = m.indexOf(QLatin1Char('='));
            auto* c = m_editor->findChild<QLineEdit*>(m.left(uguale));
            // A misspelt field name aborts the whole run here, instead of letting a null pointer
            // reach Digita.
            if (c == nullptr)
                qFatal("campo %s non trovato", qPrintable(m));
            Digita(c, m.mid(uguale + 1));
        }
        // The editor stays owned by m_editor; the raw pointer is only valid while m_editor keeps
        // this editor.
        return m_editor.get();
    }

    // Fetched anew on each call, so after a run it reflects what the last registration wrote into
    // the current section of the editor's type.
    kalvora10::clsSezione& sezione() { return *Lavoro().SezioneCorrente(m_editor->Tipo()); }

    // Looks a field up by object name and yields null when no child has that name.
    QLineEdit* campo(const QString& nome) { return m_editor->findChild<QLineEdit*>(nome); }

    // The run ended without any box, unmodified, button disabled, pointer back.
    void verificaRiuscita(frmSezione* e)
    {
        // QVERIFY in a helper only returns from the helper: a failure is recorded, but the calling
        // test goes on with its next lines.
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

private slots:
    // QTest calls init and cleanup around every test function and every data row. Each row
    // therefore starts from its own work and editor.
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    // ---- The verdict text ---------------------------------------------------------------------

    void testo_del_verdetto_data()
    {
        // The columns follow the argument order of TestoVerdettoFlessione. fuori is the flag that
        // Ned lies outside the domain.
        QTest::addColumn<double>("Ned");
        QTest::addColumn<double>("Med_y");
        QTest::addColumn<double>("MrdY");
        QTest::addColumn<double>("Med_z");
        QTest::addColumn<double>("MrdZ");
        QTest::addColumn<bool>("fuori");
        QTest::addColumn<QString>("atteso");
        // 100/200 + 40/80 = 0.50 + 0.50 = 1.00, and a sum exactly at 1 is still a pass, printed
        // with "<".
        QTest::newRow("deviata somma 1 verifica") << 0.0 << 100.0 << 200.0 << 40.0 << 80.0 << false
                                                  << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA";
        // 100/200 + 60/80 = 0.50 + 0.75 = 1.25, which prints with ">" and fails.
        QTest::newRow("deviata 1,25 non verifica") << 0.0 << 100.0 << 200.0 << 60.0 << 80.0 << false
                                                   << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,25 > 1 - NON VERIFICA";
        // |−100|/200 + |40/−80| = 0.50 + 0.50. Moments of opposite sign do not cancel each other
        // in the sum.
        QTest::newRow("deviata segni opposti contano i moduli")
            << 0.0 << -100.0 << 200.0 << 40.0 << -80.0 << false
            << "(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA";
        // Med_z of 0 selects the single-plane text; |−120| is compared with |−150| and both appear
        // without sign.
        QTest::newRow("semplice negativa confronta i moduli")
            << 0.0 << -120.0 << -150.0 << 0.0 << 0.0 << false << "Med=120,00 < Mrd(Ned)=150,00 - VERIFICA";
        // Med equal to Mrd passes, printed with "<".
        QTest::newRow("semplice uguale verifica")
            << 0.0 << 150.0 << 150.0 << 0.0 << 0.0 << false << "Med=150,00 < Mrd(Ned)=150,00 - VERIFICA";
        QTest::newRow("semplice oltre non verifica")
            << 0.0 << -150.0 << 100.0 << 0.0 << 0.0 << false << "Med=150,00 > Mrd(Ned)=100,00 - NON VERIFICA";
        // With fuori set, the moments and a zero MrdY are not looked at: only Ned is printed.
        QTest::newRow("Ned fuori dal dominio") << 5000.0 << 10.0 << 0.0 << 0.0 << 0.0 << true
                                               << "Ned=5000,00 fuori dal dominio Nrd,Mrd - NON VERIFICA";
        // Ned keeps its sign in the text, −1234.5 giving "-1234,50". A non-zero Med_z does not
        // change the out-of-domain text.
        QTest::newRow("Ned fuori anche deviata") << -1234.5 << 0.0 << 0.0 << 5.0 << 0.0 << true
                                                 << "Ned=-1234,50 fuori dal dominio Nrd,Mrd - NON VERIFICA";
    }

    void testo_del_verdetto()
    {
        QFETCH(double, Ned);
        QFETCH(double, Med_y);
        QFETCH(double, MrdY);
        QFETCH(double, Med_z);
        QFETCH(double, MrdZ);
        QFETCH(bool, fuori);
        QFETCH(QString, atteso);
        QCOMPARE(TestoVerdettoFlessione(Ned, Med_y, MrdY, Med_z, MrdZ, fuori), atteso);
    }

    void verdetto_deviato_con_Mrd_nullo_e_un_errore()
    {
        bool errore = false;
        try {
            // A non-zero Med,z selects the biaxial sum, as in the rows above, so the y ratio
            // divides by MrdY = 0. Only a kalvora10::Errore carrying DivisionePerZero sets the
            // flag; no throw, or another code, fails the test.
            TestoVerdettoFlessione(0, 10, 0, 5, 20, false);
        } catch (const kalvora10::Errore& e) {
            errore = e.Codice() == kalvora10::CodiceErrore::DivisionePerZero;
        }
        QVERIFY(errore);
    }

    // ---- Bending ----------------------------------------------------------------------------------

    void flessione_semplice_e_deviata_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("modifiche");
        QTest::addColumn<bool>("deviata");
        // No changes: the test section as created, so a single-plane run.
        QTest::newRow("rettangolare semplice") << 1 << QStringList{} << false;
        // A moment in Text1(16), the field the biaxial tests fill with a share of MrdZ, plus bar
        // strings in Text1(18) and Text1(20), makes the run biaxial.
        QTest::newRow("rettangolare deviata")
            << 1 << QStringList{"Text1(16)=20", "Text1(18)=2f16", "Text1(20)=2f16"} << true;
        QTest::newRow("T semplice") << 2 << QStringList{} << false;
        // A negative moment about z also counts as the second plane.
        QTest::newRow("T deviata") << 2 << QStringList{"Text1(16)=-20", "Text1(18)=2f16", "Text1(20)=2f16"}
                                   << true;
    }

    // The second domain page only with a moment about z; the verdict drawn is the one of the
    // section's results; the run ends unmodified with the beam panel enabled.
    void flessione_semplice_e_deviata()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, modifiche);
        QFETCH(bool, deviata);
        frmSezione* e = editorDiProva(tipo, modifiche);
        // Both a typed change and a fresh editor leave the run button enabled; the successful run
        // checked next disables it.
        QVERIFY(Command8(e)->isEnabled());
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);

        // The run always ends on the bending page. The second domain tab and the second result
        // list are used only when the run is biaxial.
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaFlessione});
        QCOMPARE(SSTab2(e)->isTabVisible(1), deviata);
        QCOMPARE(ListView1(e)->topLevelItemCount() > 0, true);
        QCOMPARE(ListView2(e)->topLevelItemCount() > 0, deviata);
        if (deviata) {
            QCOMPARE(Text5_0(e)->text(), QStringLiteral("Sforzo Normale e Flessione Deviata (Nx,My,Mz)"));
            QCOMPARE(SSTab2(e)->tabText(0), QStringLiteral("Dominio Nrd,Myrd"));
            QCOMPARE(SSTab2(e)->tabText(1), QStringLiteral("Dominio Nrd,Mzrd"));
            // In the biaxial case the z domain tab is left current.
            QCOMPARE(SSTab2(e)->currentIndex(), 1);
            QVERIFY(e->UltimoVerdettoFlessione.startsWith(QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = ")));
        } else {
            QCOMPARE(Text5_0(e)->text(), QStringLiteral("Sforzo Normale e Flessione Semplice (Nx,My)"));
            QCOMPARE(SSTab2(e)->tabText(0), QStringLiteral("Dominio Nrd,Mrd"));
            QCOMPARE(SSTab2(e)->currentIndex(), 0);
            // The test section's moment about y prints as "100,00".
            QVERIFY(e->UltimoVerdettoFlessione.startsWith(QStringLiteral("Med=100,00 ")));
        }
        const kalvora10::clsSezione& s = sezione();
        // For these rows Ned lies inside the domain, so the drawn verdict equals the text rebuilt
        // from the section's results with fuori false.
        QCOMPARE(e->UltimoVerdettoFlessione,
                 TestoVerdettoFlessione(s.Ned_x(), s.Med_y(), s.MrdY(), s.Med_z(), s.MrdZ(), false));
        // After a beam run only the beam option is enabled and checked; the column test below
        // shows the converse.
        QVERIFY(Option1(e)->isChecked());
        QVERIFY(Option1(e)->isEnabled());
        QVERIFY(!Option2(e)->isEnabled());

        // Back to one plane: the second page goes again.
        if (deviata) {
            // A z moment of 0 returns the run to one plane. The second tab is hidden again and its
            // list is emptied, not left with the previous results.
            Digita(campo("Text1(16)"), QStringLiteral("0"));
            QTest::mouseClick(Command8(e), Qt::LeftButton);
            verificaRiuscita(e);
            QVERIFY(!SSTab2(e)->isTabVisible(1));
            QCOMPARE(ListView2(e)->topLevelItemCount(), 0);
        }
    }

    // With moments at half and three quarters of the resisting moments the biaxial sum reads 1,00
    // (verified) and 1,25 (not verified).
    void deviata_uno_verifica_uno_e_venticinque_no()
    {
        // A first run gives the resisting moments at this Ned. The later runs change only the
        // moments, so these values stay valid, as the check after the second run confirms.
        frmSezione* e = editorDiProva(1, {"Text1(16)=20", "Text1(18)=2f16", "Text1(20)=2f16"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        const double MrdY = sezione().MrdY();
        const double MrdZ = sezione().MrdZ();
        QVERIFY(MrdY > 0 && MrdZ > 0);

        // Cutting each share, instead of rounding it, keeps each ratio at or just below 0.5. The
        // sum then prints "1,00" with "<", not a value a hair above 1.
        Digita(campo("Text1(14)"), troncato(0.5 * MrdY));
        Digita(campo("Text1(16)"), troncato(0.5 * MrdZ));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QCOMPARE(sezione().MrdY(), MrdY); // the resisting moments follow Ned, not Med
        QCOMPARE(e->UltimoVerdettoFlessione,
                 QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,00 < 1 - VERIFICA"));

        // 0.5 + 0.75 of the resisting moments, each cut slightly down, still prints as 1,25 and
        // fails.
        Digita(campo("Text1(16)"), troncato(0.75 * MrdZ));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QCOMPARE(e->UltimoVerdettoFlessione,
                 QStringLiteral("(Med,y/Mrd,y)+(Med,z/Mrd,z) = 1,25 > 1 - NON VERIFICA"));
    }

    // A negative moment is compared by magnitude: the verdict shows both values positive.
    void flessione_negativa_confronta_i_moduli()
    {
        // The first run with −50 only serves to read MrdY at this Ned. Its sign is not assumed,
        // hence the fabs calls below.
        frmSezione* e = editorDiProva(1, {"Text1(14)=-50"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        const double MrdY = sezione().MrdY();
        QVERIFY(MrdY != 0);

        // 80% of |MrdY|, cut to two decimals, is typed with a minus sign. The verdict must show it
        // and |MrdY| unsigned, with "<".
        const QString Med = troncato(0.8 * std::fabs(MrdY));
        Digita(campo("Text1(14)"), QStringLiteral("-") + Med);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QCOMPARE(e->UltimoVerdettoFlessione, QStringLiteral("Med=") + Med + QStringLiteral(" < Mrd(Ned)=") +
                                                 due(std::fabs(MrdY)) + QStringLiteral(" - VERIFICA"));

        // At 120% only the verdict's ending and its ">" are checked, since the exact moment
        // printed is not rebuilt here.
        Digita(campo("Text1(14)"), QStringLiteral("-") + troncato(1.2 * std::fabs(MrdY)));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QVERIFY(e->UltimoVerdettoFlessione.endsWith(QStringLiteral(" - NON VERIFICA")));
        QVERIFY(e->UltimoVerdettoFlessione.contains(QStringLiteral(" > Mrd(Ned)=")));
    }

    void colonna_oltre_la_capacita_fuori_dal_dominio_data()
    {
        QTest::addColumn<QStringList>("modifiche");
        // Text1(22) turns the section into a column and Text1(13) sets the axial force. The
        // biaxial row adds the same z moment and side bars as above.
        QTest::newRow("semplice") << QStringList{"Text1(22)=Pilastro", "Text1(13)=100000"};
        QTest::newRow("deviata") << QStringList{"Text1(22)=Pilastro", "Text1(13)=100000", "Text1(16)=20",
                                                "Text1(18)=2f16", "Text1(20)=2f16"};
    }

    // An axial force beyond the section's capacity has no resisting moment: NON VERIFICA
    // whatever the moments, said on the plot.
    void colonna_oltre_la_capacita_fuori_dal_dominio()
    {
        QFETCH(QStringList, modifiche);
        frmSezione* e = editorDiProva(1, modifiche);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        // The out-of-domain text is the same for both rows, whatever moments are typed.
        QCOMPARE(e->UltimoVerdettoFlessione,
                 QStringLiteral("Ned=100000,00 fuori dal dominio Nrd,Mrd - NON VERIFICA"));
        // For a column only the column option is enabled.
        QVERIFY(Option2(e)->isEnabled());
        QVERIFY(!Option1(e)->isEnabled());
    }

    // ---- Shear ------------------------------------------------------------------------------------

    void taglio_verdetti_e_colori_data()
    {
        QTest::addColumn<QString>("Tz");
        QTest::addColumn<bool>("verifica");
        // Text1(15) takes the shear Tz. The row flags are cross-checked against the section's own
        // values before any display is compared.
        QTest::newRow("taglio modesto") << "50" << true;
        QTest::newRow("taglio eccessivo") << "2000" << false;
    }

    void taglio_verdetti_e_colori()
    {
        QFETCH(QString, Tz);
        QFETCH(bool, verifica);
        frmSezione* e = editorDiProva(1, {"Text1(15)=" + Tz});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        const kalvora10::clsSezione& s = sezione();
        // The four shear values about Z: Vrcd, Vrsd, Ved and Vrd_cls, the concrete-only resistance
        // used in the block below.
        const double C = s.Vrcd("Z"), S = s.Vrsd("Z"), E = s.Ved("Z"), V = s.Vrd_cls("Z");
        const double Vrd = std::min(C, S);
        // Text8(2) echoes Tz exactly as typed, "50", not reformatted.
        QCOMPARE(Text8(e, 2)->text(), Tz);
        // Text9(4) shows Vrsd and Text9(5) shows Vrcd, both with two decimals.
        QCOMPARE(Text9(e, 4)->text(), due(S));
        QCOMPARE(Text9(e, 5)->text(), due(C));
        // Vrd = min(Vrcd,Vrsd) must reach Ved for a pass, so equality passes. This guards the row
        // flags against a section whose values moved.
        QCOMPARE(Vrd >= E, verifica);
        // The comparison sign in the text follows the verdict: ">" when it passes, "<" when it
        // fails.
        QCOMPARE(Label19(e, 3)->text(),
                 QStringLiteral("Vrd = min(Vrcd,Vrsd) = ") + due(Vrd) +
                     (verifica ? QStringLiteral("kN > Ved=") : QStringLiteral("kN < Ved=")) + due(E) +
                     QStringLiteral("kN"));
        QCOMPARE(Label19(e, 4)->text(),
                 verifica ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA"));
        // A pass is shown on light cyan, a failure on light yellow.
        QCOMPARE(SfondoDi(Label19(e, 4)), verifica ? ColoreCianoChiaro() : ColoreGialloChiaro());

        // Without stirrups: the resistance of the concrete alone.
        if (V >= E) {
            QCOMPARE(Label19(e, 1)->text(), QStringLiteral("Vrd =") + due(V) + QStringLiteral("kN > Ved=") +
                                                due(E) + QStringLiteral("kN"));
            QCOMPARE(Label19(e, 2)->text(), QStringLiteral("Armatura a Taglio minima"));
            QCOMPARE(SfondoDi(Label19(e, 2)), ColoreCianoChiaro());
        } else {
            QCOMPARE(Label19(e, 1)->text(), QStringLiteral("Vrd =") + due(V) + QStringLiteral("kN < Ved=") +
                                                due(E) + QStringLiteral("kN"));
            QCOMPARE(Label19(e, 2)->text(), QStringLiteral("Occorre Armatura a Taglio"));
            QCOMPARE(SfondoDi(Label19(e, 2)), ColoreGialloChiaro());
        }
        // For these rows, a passing check with stirrups also passes on concrete alone.
        QVERIFY(!verifica || V >= E);

        // A stirrup change clears the verdict with stirrups and asks for a new run.
        Digita(Text9(e, 3), QStringLiteral("150"));
        // Typing into Text9(3), the stirrup spacing, empties the two verdict labels with stirrups.
        // It also marks the data modified, which re-enables the run button.
        QVERIFY(Label19(e, 3)->text().isEmpty());
        QVERIFY(Label19(e, 4)->text().isEmpty());
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(e->DatiModificati, std::int16_t{1});
    }

    // ---- Cracking ---------------------------------------------------------------------------------

    // A crack width equal to the limit verifies; a limit just below it does not.
    void fessure_wd_uguale_al_limite_verifica()
    {
        frmSezione* e = editorDiProva(1);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        const kalvora10::clsSezione& s = sezione();
        const double Wd = s.Wd();
        // The bounds keep the fixed limits 0,4 and 0,6 of the cases below on opposite sides of Wd.
        QVERIFY(Wd > 0.4 && Wd < 0.6);
        // The label holds plain "e = " and "D = " texts, while testoVisibile shows the Greek
        // epsilon, as the next check asserts.
        QCOMPARE(Label6(e)->text(),
                 QStringLiteral("e = ") + FormatoFigura(s.EPSsm(), QStringLiteral("0.000000")));
        QCOMPARE(Label8(e)->text(),
                 QStringLiteral("D = ") + FormatoFigura(s.DELTAsm(), QStringLiteral("0.000")));
        QVERIFY(Label6(e)->testoVisibile().startsWith(QStringLiteral("ε = ")));
        const QString wd = QStringLiteral("Wd =") + FormatoFigura(Wd, QStringLiteral("0.000"));

        struct Caso {
            QString limite;
            QString verdetto;
            QColor colore;
        };
        // The first case uses Wd itself, as FormatoSemplice writes it, as the limit, so equality
        // passes with "<". At 0.999·Wd it fails. A pass is on the button face colour and a failure
        // on light yellow.
        const Caso casi[] = {
            {FormatoSemplice(Wd), wd + QStringLiteral(" mm. < W.lim.   - VERIFICA"), ColoreFacciaPulsante()},
            {FormatoSemplice(Wd * 0.999), wd + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"),
             ColoreGialloChiaro()},
            {QStringLiteral("0,4"), wd + QStringLiteral(" mm. > W.lim.   - NON VERIFICA"),
             ColoreGialloChiaro()},
            {QStringLiteral("0,6"), wd + QStringLiteral(" mm. < W.lim.   - VERIFICA"),
             ColoreFacciaPulsante()},
        };
        for (const Caso& c : casi) {
            Digita(txtSLE(e, 5), c.limite);
            QCOMPARE(txtSLE(e, 5)->text(), c.limite);
            bool Procedi = false;
            // Only the serviceability check is run, not the whole verification. Each case must
            // report Procedi true.
            e->VerificaSLE(Procedi);
            QVERIFY(Procedi);
            QCOMPARE(lblSLE(e, 0)->text(), c.verdetto);
            QCOMPARE(SfondoDi(lblSLE(e, 0)), c.colore);
        }
        // None of the four cases may raise a message box.
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
    }

    // ---- Code checks and rule panels ------------------------------------------------------------

    void passo_staffe_ai_limiti_data()
    {
        QTest::addColumn<int>("oltre"); // mm above the largest spacing
        QTest::addColumn<QString>("verdetto");
        QTest::newRow("uguale al massimo") << 0 << "VERIFICA";
        // One millimetre over the largest spacing already fails.
        QTest::newRow("un mm oltre") << 1 << "NON VERIFICA - DIMINUIRE PASSO STAFFE";
    }

    void passo_staffe_ai_limiti()
    {
        QFETCH(int, oltre);
        QFETCH(QString, verdetto);
        frmSezione* e = editorDiProva(1);
        const double massimo = sezione().passoStaffeMaxNorm(); // 0,8·470 beyond 333: 333
        QCOMPARE(massimo, 333.0);
        // The spacing is typed into Text9(3) as 333 or 334, a whole number, with no decimals.
        Digita(Text9(e, 3), QString::number(massimo + oltre));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        // The spacing is shown as a whole number of millimetres.
        QCOMPARE(Label29(e)->text(), QStringLiteral("= %1 mm").arg(333 + oltre));
        QCOMPARE(Label31(e)->text(), verdetto);
        // At the limit the label stays on the button face; over it the label is full yellow, not
        // the light yellow of the shear check.
        QCOMPARE(SfondoDi(Label31(e)), oltre == 0 ? ColoreFacciaPulsante() : ColoreGiallo());
        // The bar checks of this beam pass, on the button face.
        for (QLabel* l : {Label22(e), Label24(e)}) {
            QCOMPARE(l->text(), QStringLiteral("VERIFICA"));
            QCOMPARE(SfondoDi(l), ColoreFacciaPulsante());
        }
        // 603,00 mmq is the section's steel area, and Label21 shows it divided by 150000 with six
        // decimals.
        QCOMPARE(Label25(e)->text(), QStringLiteral("= 603,00 mmq"));
        QCOMPARE(Label21(e)->text(),
                 QStringLiteral("= ") + FormatoFigura(603.0 / 150000.0, QStringLiteral("0.000000")));
    }

    // A tension steel below the code minimum is shown on yellow with its advice.
    void armatura_tesa_insufficiente_in_giallo()
    {
        // A single 8 mm bar in the tension field falls below the minimum. Both bar checks carry
        // the same advice, but only Label24's colour is checked.
        frmSezione* e = editorDiProva(1, {"Text1(10)=1f8"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QCOMPARE(Label24(e)->text(), QStringLiteral("NON VERIFICA - AUMENTARE ARMATURA TESA"));
        QCOMPARE(SfondoDi(Label24(e)), ColoreGiallo());
        QCOMPARE(Label22(e)->text(), QStringLiteral("NON VERIFICA - AUMENTARE ARMATURA TESA"));
    }

    // The longest texts the run writes stand whole in their displays, in both editors: nothing is
    // cut at the right edge of a verdict or a value.
    void verdetti_piu_lunghi_non_tagliati()
    {
        // Both editor kinds are checked, rectangular (1) and T (2).
        for (int tipo : {1, 2}) {
            frmSezione* e = editorDiProva(tipo);
            const QString staffe = QStringLiteral("NON VERIFICA - AUMENTARE ARMATURA STAFFE / DIMINUIRE PASSO");
            const QString tesa = QStringLiteral("NON VERIFICA - DIMINUIRE ARMATURA TESA");
            const QList<std::pair<QLabel*, QString>> casi = {
                {Label21(e), QStringLiteral("= 0,123456")},
                {Label22(e), tesa},
                {Label25(e), QStringLiteral("= 12345,67 mmq")},
                {Label24(e), tesa},
                {Label28(e), QStringLiteral("= 12345,67 mmq/m")},
                {Label27(e), staffe},
                {Label29(e), QStringLiteral("= 1000 mm")},
                {Label31(e), QStringLiteral("NON VERIFICA - DIMINUIRE PASSO STAFFE")},
                {Label14(e, 1), QStringLiteral("12345,67 mmq")},
                {Label14(e, 7), QStringLiteral("1234,5678 mmq/m")},
                {Label14(e, 17), QStringLiteral("Passo staffe < 12 Fmin = 360,00 mm")},
                {Label19(e, 1), QStringLiteral("Vrd =1234,56kN < Ved=1234,56kN")},
                {Label19(e, 3), QStringLiteral("Vrd = min(Vrcd,Vrsd) = 1234,56kN < Ved=1234,56kN")},
                {lblSLE(e, 0), QStringLiteral("Wd =0,591 mm. > W.lim.   - NON VERIFICA")},
            };
            // The texts are set directly, without a run, so this checks only the room each label
            // has.
            for (const auto& [etichetta, testo] : casi) {
                etichetta->setText(testo);
                QWidget* pagina = etichetta->parentWidget();
                // The loop climbs parents until it reaches the SSTab1 page holding the label. That
                // page is made current so the label is shown and laid out, and processEvents lets
                // the layout settle before the widths are read.
                while (pagina != nullptr && SSTab1(e)->indexOf(pagina) < 0)
                    pagina = pagina->parentWidget();
                QVERIFY(pagina != nullptr);
                SSTab1(e)->setCurrentWidget(pagina);
                QCoreApplication::processEvents();
                // The label's own wish: text, margins, frame and indent.
                QVERIFY2(etichetta->width() >= etichetta->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 (tipo %2): %3 px per %4 px")
                                        .arg(etichetta->objectName())
                                        .arg(tipo)
                                        .arg(etichetta->width())
                                        .arg(etichetta->sizeHint().width())));
            }
        }
    }

    // A column: the column panel selected, its axial rule 0,10·Ned/fyd = 255,56 mmq for 1000 kN,
    // and after the run only its option enabled; a click on it shows the library's spacing limits.
    void pilastro_pannello_e_regola_assiale()
    {
        frmSezione* e = editorDiProva(1, {"Text1(22)=Pilastro", "Text1(13)=1000"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        kalvora10::clsSezione& s = sezione();
        // fyd = 450/1.15 = 391.30, from the steel strength of 450 held by the section (see the fyk
        // check further down).
        QCOMPARE(FormatoFigura(s.fyd(), QStringLiteral("0.00")), QStringLiteral("391,30"));
        // 0.10 × 1000 kN = 100000 N, and 100000 / 391.30 = 255.56 mmq.
        QCOMPARE(Label14(e, 12)->text(), QStringLiteral("255,56 mmq"));
        QCOMPARE(Label14(e, 14)->text(), QStringLiteral("450,00 mmq"));
        // 192 is 12 × 16 and 4 is 16/4, the spacing bounds for this section's 16 mm bars as the
        // run writes them.
        QCOMPARE(Label14(e, 17)->text(), QStringLiteral("Passo staffe < 12 Fmin = 192,00 mm"));
        QCOMPARE(Label14(e, 18)->text(), QStringLiteral("Passo staffe > Fmax/4 = 4,00 mm"));
        QCOMPARE(Label14(e, 10)->text(), QStringLiteral("376,00 mm"));
        QVERIFY(Option2(e)->isChecked());
        QVERIFY(Option2(e)->isEnabled());
        QVERIFY(!Option1(e)->isEnabled());
        QCOMPARE(Text4(e, 1)->text(), FormatoFigura(1.4 / 450, QStringLiteral("0.000000")));

        // A click on the column option rewrites the two spacing rules with the library's own
        // limits, passoStaffeMaxNorm and passoStaffeMinNorm. These may differ from the texts the
        // run wrote.
        QTest::mouseClick(Option2(e), Qt::LeftButton);
        QCOMPARE(Label14(e, 17)->text(), QStringLiteral("Passo staffe < 12 Fmin = ") +
                                             due(s.passoStaffeMaxNorm()) + QStringLiteral(" mm"));
        QCOMPARE(Label14(e, 18)->text(), QStringLiteral("Passo staffe > Fmax/4 = ") +
                                             due(s.passoStaffeMinNorm()) + QStringLiteral(" mm"));
        QCOMPARE(s.TipoSezione(), std::string("Pilastro"));

        // While the fields are modified a click changes nothing.
        Digita(campo("Text1(13)"), QStringLiteral("2000"));
        Label14(e, 12)->setText(QStringLiteral("segno"));
        Option1(e)->setEnabled(true);
        QTest::mouseClick(Option1(e), Qt::LeftButton);
        QCOMPARE(Label14(e, 12)->text(), QStringLiteral("segno"));
        QCOMPARE(s.TipoSezione(), std::string("Pilastro"));
    }

    // ---- Registration ------------------------------------------------------------------------------

    // An area typed without a bar string is registered as typed (the "0" written into the empty
    // string leaves it alone).
    void area_senza_stringa_registrata_com_e()
    {
        // The bar strings Text1(8) and Text1(18) are emptied, and areas of 500 and 120 are typed
        // into the fields beside them.
        frmSezione* e = editorDiProva(1, {"Text1(8)=", "Text1(9)=500", "Text1(18)=", "Text1(19)=120"});
        QCOMPARE(Text1(e, 9)->text(), QStringLiteral("500"));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        // The run writes "0" into each empty string but keeps the typed areas. The section
        // receives 500 and 120 and stores the string "0".
        QCOMPARE(Text1(e, 8)->text(), QStringLiteral("0"));
        QCOMPARE(Text1(e, 9)->text(), QStringLiteral("500"));
        QCOMPARE(Text1(e, 18)->text(), QStringLiteral("0"));
        QCOMPARE(Text1(e, 19)->text(), QStringLiteral("120"));
        QCOMPARE(sezione().As_sup(), 500.0);
        QCOMPARE(sezione().As_supY(), 120.0);
        QCOMPARE(sezione().stringaAs_sup(), std::string("0"));
    }

    // Every field reaches the section; the materials are recomputed from the input fields.
    void registrazione_copia_i_campi()
    {
        // A T section with width 900, lower width 250, flange 120, cover 40 and Ned 12,5.
        // Text1(23) carries the description, Text2(1) carries Rck and txtSLE(1) carries 0,8. A
        // value with a comma, like "12,5", is read as 12.5.
        frmSezione* e =
            editorDiProva(2, {"Text1(1)=900", "Text1(24)=250", "Text1(25)=120", "Text1(12)=40",
                              "Text1(13)=12,5", "Text1(23)=Trave 7", "Text2(1)=35", "txtSLE(1)=0,8"});
        Digita(Text9(e, 1), QStringLiteral("10"));
        Digita(Text9(e, 2), QStringLiteral("4"));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        // The reference cast throws std::bad_cast unless the section is a T, which editor kind 2
        // provides.
        const auto& s = dynamic_cast<const kalvora10::clsSezT&>(sezione());
        QCOMPARE(s.Base(), 900.0);
        QCOMPARE(s.BaseInf(), 250.0);
        QCOMPARE(s.SpessoreT(), 120.0);
        QCOMPARE(s.Copriferro_Sup(), 40.0);
        // The single cover field Text1(12) sets both the upper and the lower cover.
        QCOMPARE(s.Copriferro_Inf(), 40.0);
        // 500 − 40 = 460, the section height used below in the T area less the cover.
        QCOMPARE(s.H_Utile(), 460.0);
        QCOMPARE(s.Ned_x(), 12.5);
        QCOMPARE(s.DescrSezione(), std::string("Trave 7"));
        QCOMPARE(s.Rck(), 35.0);
        QCOMPARE(s.fck(), 29.05); // as the page shows it
        QCOMPARE(s.k2(), 0.8);
        QCOMPARE(s.fStaffe(), 10.0);
        QCOMPARE(s.nBracciaStaffe(), std::int16_t{4});
        // Not typed in this test; both come back as 1.
        QCOMPARE(s.DeltaN(), 1.0);
        QCOMPARE(s.DeltaX(), 1.0);
        // T rule values use the web width and the T area.
        QCOMPARE(Label14(e, 3)->text(), due(0.0013 * 250 * 460) + QStringLiteral(" mmq"));
        // (500 − 120) × 250 + 120 × 900 = 95000 + 108000 = 203000 mm², and 0.003 × 203000 = 609,
        // printed "609,00 mmq".
        QCOMPARE(Label14(e, 14)->text(),
                 due(0.003 * ((500 - 120) * 250 + 120 * 900)) + QStringLiteral(" mmq"));
    }

    // ---- Failures ----------------------------------------------------------------------------------

    // A validation fault: its message under the registration's title; the section untouched.
    void guasto_di_validazione_non_tocca_la_sezione()
    {
        // "abc" in the width field fails validation with one critical box. The section keeps its
        // width of 300, and the data stay modified.
        frmSezione* e = editorDiProva(1, {"Text1(1)=abc"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().first().titolo, QStringLiteral("Controllo Dati Sezione e Materiali"));
        QCOMPARE(m_guardia->visti().first().testo,
                 QStringLiteral("Inserire Base Sezione con Formato numerico corretto."));
        QCOMPARE(m_guardia->visti().first().icona, QMessageBox::Critical);
        QCOMPARE(sezione().Base(), 300.0);
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        // The recorded boxes are cleared, so the next fault is counted on its own.
        m_guardia->azzera();

        // A stirrup fault: its own box only.
        Digita(Text1(e, 1), QStringLiteral("300"));
        // The width is restored first, so the stirrup field is the only fault; its box has the
        // shorter title "Controllo Dati".
        Digita(Text9(e, 3), QStringLiteral("x"));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().first().titolo, QStringLiteral("Controllo Dati"));
        m_guardia->azzera();
    }

    // A failing domain: its box, and the shear, cracking and ductility displays as they were.
    void dominio_che_fallisce_lascia_le_altre_verifiche()
    {
        // A first, successful run fills the displays whose texts are then saved for comparison.
        frmSezione* e = editorDiProva(1);
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        verificaRiuscita(e);
        QList<QLabel*> etichette{lblSLE(e, 0), Label6(e),  Label8(e),  Label21(e), Label22(e), Label24(e),
                                 Label25(e),   Label27(e), Label28(e), Label29(e), Label31(e)};
        QStringList prima;
        for (QLabel* l : etichette)
            prima << l->text();
        for (QLineEdit* c : {Text9(e, 4), Text9(e, 5), Text4(e, 1), Text4(e, 2), Text4(e, 3)})
            prima << c->text();

        // The ultimate steel strain equal to the yield strain leaves the sweep without its
        // first region.
        const double eps_yd = (450.0 / 1.15) / 210000.0;
        // Typing the ultimate strain into Text3(5) as fyd/Es = (450/1.15)/210000 ≈ 0.00186 makes
        // the domain calculation fail.
        Digita(Text3(e, 5), FormatoSemplice(eps_yd));
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        // Exactly one critical box comes up, under the domain title, with the library's message.
        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto d = m_guardia->visti().first();
        QCOMPARE(d.titolo, QStringLiteral("Calcolo Dominio di Rottura"));
        QCOMPARE(d.icona, QMessageBox::Critical);
        QVERIFY2(d.testo.startsWith(QStringLiteral(
                     "Errore nell'esecuzione della DLL Sondrel\nErrore nel calcolo dei Valori di Nrd , Mrd")),
                 qPrintable(d.testo));
        m_guardia->azzera();

        QStringList dopo;
        for (QLabel* l : etichette)
            dopo << l->text();
        for (QLineEdit* c : {Text9(e, 4), Text9(e, 5), Text4(e, 1), Text4(e, 2), Text4(e, 3)})
            dopo << c->text();
        // The other displays keep the texts of the first run. The bending list is emptied, the
        // data stay modified with the button enabled, and the wait cursor is removed.
        QCOMPARE(dopo, prima);
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(ListView1(e)->topLevelItemCount(), 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A steel strength of 0 is refused by the validation: nothing is registered or run.
    void fyk_zero_rifiutato_dal_controllo_dati()
    {
        // A steel strength of 0 fails validation before anything is registered.
        frmSezione* e = editorDiProva(1, {"Text3(1)=0"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto d = m_guardia->visti().first();
        QCOMPARE(d.titolo, QStringLiteral("Controllo Dati Sezione e Materiali"));
        QCOMPARE(d.icona, QMessageBox::Critical);
        QVERIFY2(d.testo.startsWith(QStringLiteral("Inserire Resistenza a snervamento")), qPrintable(d.testo));
        QVERIFY2(d.testo.endsWith(QStringLiteral(" > 0.")), qPrintable(d.testo));
        m_guardia->azzera();
        // The editor moves to the materials page and selects the faulty text. The section keeps
        // its strength of 450.
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaMateriali});
        QCOMPARE(Text3(e, 1)->selectedText(), QStringLiteral("0"));
        QCOMPARE(Lavoro().SezRettCorrente->fyk(), 450.0);
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(ListView1(e)->topLevelItemCount(), 0);
    }

    // Zero partial factors and a zero steel modulus are registered as 1, 1 and 210000, and the run
    // goes through.
    void fattori_nulli_registrati_come_1_e_210000()
    {
        // Zeros in Text2(3), Text3(2) and Text3(3) pass validation. The checks only require no box
        // and an unmodified state after the run.
        frmSezione* e = editorDiProva(1, {"Text2(3)=0", "Text3(2)=0", "Text3(3)=0"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QVERIFY2(m_guardia->visti().isEmpty(), qPrintable(m_guardia->elenco()));
        const auto& s = *Lavoro().SezRettCorrente;
        QCOMPARE(s.gammaC(), 1.0);
        QCOMPARE(s.gammaS(), 1.0);
        QCOMPARE(s.Es(), 210000.0);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
    }

    // A steel strength so small that a rule value overflows passes the validation: the run ends
    // with a message naming the step.
    void fyk_minima_finisce_con_un_messaggio()
    {
        // 1e-305 is above 0, so validation accepts it. The overflow shows up in the registration
        // step, under the title "Registra Dati".
        frmSezione* e = editorDiProva(1, {"Text3(1)=1e-305"});
        QTest::mouseClick(Command8(e), Qt::LeftButton);
        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto d = m_guardia->visti().first();
        QCOMPARE(d.titolo, QStringLiteral("Registra Dati"));
        QCOMPARE(d.icona, QMessageBox::Critical);
        QCOMPARE(d.testo, QStringLiteral("Errore nell'esecuzione della DLL Sondrel\nOverflow"));
        m_guardia->azzera();
        // The failure leaves the same state as a validation fault: still modified, button enabled,
        // no bending results and no wait cursor.
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(ListView1(e)->topLevelItemCount(), 0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // ---- Time ------------------------------------------------------------------------------------

    // The example section, 300 × 500, 3f16 / 3f16, My 90: the time of a click on "Registra Dati e
    // Verifica", and the part of it spent drawing the domain point by point.
    void tempo_della_verifica()
    {
        // A fresh manager, so the example section is the only one and sits at index 1.
        NuovoGestore();
        auto& g = Lavoro().Gestore();
        g.CreaSezRett("Trave", "Esempio", 300, 500, 30, 30, 90, 0, 0, 0, 0, 2, 16, 16);
        AssegnaMaterialiEsempio();
        // Sections are numbered from 1, as the Count() index used in editorDiProva implies.
        auto s = g.Sezioni()->Item(1);
        s->stringaAs_sup("3f16");
        s->As_sup(603);
        s->stringaAs_inf("3f16");
        s->As_inf(603);
        s->fStaffe(8);
        s->nBracciaStaffe(2);
        s->passoStaffe(200);
        // Sets the section shape list before the editor is opened on section 1.
        Lavoro().FormaSez.assign({0, kSezioneRettangolare});
        m_editor = EditorSu(1);
        frmSezione* e = m_editor.get();
        for (int giro = 1; giro <= 3; ++giro) {
            // A successful run disables the button and nothing is typed between rounds, so it is
            // re-enabled to let each click run again.
            Command8(e)->setEnabled(true);
            QElapsedTimer t;
            t.start();
            QTest::mouseClick(Command8(e), Qt::LeftButton);
            // nsecsElapsed / 1e6 gives milliseconds. The editor's own TempoVerificaMs and
            // TempoDisegnoMs are printed beside it, and "resto" is the click time minus the
            // drawing time.
            const double totale = static_cast<double>(t.nsecsElapsed()) / 1e6;
            verificaRiuscita(e);
            qInfo(
                "giro %d: click %.1f ms, verifica %.1f ms, di cui disegno del dominio %.1f ms, resto %.1f ms",
                giro, totale, e->TempoVerificaMs, e->TempoDisegnoMs, totale - e->TempoDisegnoMs);
        }
        // The moment about y of 90 sits inside the domain and passes.
        QVERIFY(e->UltimoVerdettoFlessione.startsWith(QStringLiteral("Med=90,00 < Mrd(Ned)=")));

        // The domain calculation alone, for comparison.
        QElapsedTimer t;
        t.start();
        bool Procedi = false;
        std::string msg;
        // The domain about Y is computed directly on the section, with no editor or drawing. The
        // cast cannot be null here, since the section was made by CreaSezRett.
        std::dynamic_pointer_cast<kalvora10::clsSezRett>(s)->CalcolaNMDominioSezRett("Y", Procedi, msg);
        QVERIFY(Procedi);
        qInfo("calcolo del dominio da solo: %.1f ms", static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestVerifica)
#include "test_verifica.moc"
