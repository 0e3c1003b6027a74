// Navigation among the sections of an editor's kind: the position label and the step buttons
// that skip the other kind, the scope buttons shown from two sections on, "Aggiungi Sezione",
// "Indietro", "Avanti", and the question that protects unregistered edits with its three answers.

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

QString domanda(const QString& chiusura)
{
    return QStringLiteral(
               "Attenzione!\n\nLe modifiche apportate alla Sezione non sono state registrate\n\n") +
           chiusura;
}

// Sections of the given kinds in order, each described "Sezione <position>".
void sezioni(std::initializer_list<int> tipi)
{
    for (int tipo : tipi) {
        auto s = SezioneDiProva(tipo);
        s->DescrSezione("Sezione " + std::to_string(Lavoro().Gestore().Sezioni()->Count()));
    }
}

} // namespace

class TestNavigazione : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    // The editor on section p; unmodified when `registrato` (as after a verification run).
    frmSezione* editorSu(int p, bool registrato = true)
    {
        m_editor = EditorSu(p);
        if (registrato) {
            m_editor->DatiModificati = 0;
            Command8(m_editor)->setEnabled(false);
        }
        return m_editor.get();
    }

    // The buttons that depend on the position, as seen from the window.
    static void pulsanti(frmSezione* e, bool indietro, bool avanti, bool ambito)
    {
        QCOMPARE(Command4(e)->isEnabled(), indietro);
        QCOMPARE(Command5(e)->isEnabled(), avanti);
        QCOMPARE(Check1(e)->isVisibleTo(SSTab1(e)->widget(frmSezione::kPaginaRisultati)), ambito);
        QCOMPARE(Check2(e)->isVisibleTo(SSTab1(e)->widget(frmSezione::kPaginaRisultati)), ambito);
    }

    // The editor shows section p, verified and unmodified.
    void suSezioneVerificata(frmSezione* e, int p)
    {
        QCOMPARE(lblSezCorrente(e)->text(), QString::number(p));
        QCOMPARE(Text1(e, 23)->text(), QStringLiteral("Sezione %1").arg(p));
        QCOMPARE(Lavoro().SezioneCorrente(e->Tipo()), Lavoro().Gestore().Sezioni()->Item(p));
        QCOMPARE(int{Lavoro().Gestore().SezioneCorrente()}, p);
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        QVERIFY(ListView1(e)->topLevelItemCount() > 0);
        QVERIFY(!e->UltimoVerdettoFlessione.isEmpty());
        QVERIFY(!RichTextBox1(e)->toPlainText().isEmpty());
    }

private slots:
    void init() { Inizio(); }
    void cleanup() { Fine(); }

    // Rectangular, T, rectangular: the rectangular editor steps between 1 and 3, skipping 2; the T
    // editor has nowhere to go. The scope buttons show with two sections or more.
    void passi_saltano_l_altro_tipo()
    {
        sezioni({1, 2, 1});
        frmSezione* e = editorSu(3);
        QCOMPARE(lblSezTot(e)->text(), QStringLiteral("3"));
        pulsanti(e, true, false, true);

        QTest::mouseClick(Command4(e), Qt::LeftButton);
        suSezioneVerificata(e, 1);
        pulsanti(e, false, true, true);
        QVERIFY(RichTextBox1(e)->toPlainText().contains(QStringLiteral("Sezione 1")));

        QTest::mouseClick(Command5(e), Qt::LeftButton);
        suSezioneVerificata(e, 3);
        pulsanti(e, true, false, true);

        frmSezione* t = editorSu(2);
        pulsanti(t, false, false, true);
    }

    // Any write of the position label sets the buttons, also one made by the application.
    void scrittura_della_posizione_aggiorna_i_pulsanti()
    {
        sezioni({1, 1, 2});
        frmSezione* e = editorSu(1);
        pulsanti(e, false, true, true);
        RendiCorrente(2);
        e->MostraSezione(2);
        pulsanti(e, true, false, true);
        // A rectangular section added elsewhere: activation refreshes the count and the buttons.
        SezioneDiProva(kSezioneRettangolare);
        RendiCorrente(2);
        e->Attivazione();
        QCOMPARE(lblSezTot(e)->text(), QStringLiteral("4"));
        pulsanti(e, true, true, true);
    }

    // One section: no steps and no scope buttons; "Aggiungi Sezione" appends an example section,
    // shows it on page 0 with the width field focused, and both scope buttons appear. The new
    // section shows none of the outcomes of the verified one.
    void aggiungi_sezione()
    {
        sezioni({1});
        frmSezione* e = editorSu(1, false);
        QCOMPARE(EsitiMostrati(e), QStringList{});
        Registra(e);
        QVERIFY(EsitiMostrati(e).size() > 10);
        pulsanti(e, false, false, false);
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaRisultati);

        QTest::mouseClick(Command3(e), Qt::LeftButton);
        QCOMPARE(Lavoro().Gestore().Sezioni()->Count(), 2);
        QCOMPARE(Lavoro().FormaSez.at(2), kSezioneRettangolare);
        QCOMPARE(Lavoro().SezRettCorrente,
                 std::dynamic_pointer_cast<kalvora10::clsSezRett>(Lavoro().Gestore().Sezioni()->Item(2)));
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        QCOMPARE(lblSezTot(e)->text(), QStringLiteral("2"));
        QCOMPARE(Text1(e, 23)->text(), QStringLiteral("Esempio 1"));
        QVERIFY(Text1(e, 1)->text().isEmpty());
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaDati});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Text1(e, 1)));
        QCOMPARE(e->DatiModificati, std::int16_t{0});
        QVERIFY(!Command8(e)->isEnabled());
        pulsanti(e, true, false, true);
        QCOMPARE(EsitiMostrati(e), QStringList{});
    }

    void esci_con_modifiche_dell_utente_data()
    {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("chiusa");
        QTest::addColumn<double>("baseRegistrata");
        QTest::newRow("Sì: registra ed esce") << int{QMessageBox::Yes} << true << 350.0;
        QTest::newRow("No: esce senza registrare") << int{QMessageBox::No} << true << 300.0;
        QTest::newRow("Annulla: resta con le modifiche") << int{QMessageBox::Cancel} << false << 300.0;
    }

    // "Esci" after the user typed a change: the unsaved-changes question, in Italian, and its
    // three answers.
    void esci_con_modifiche_dell_utente()
    {
        QFETCH(int, risposta);
        QFETCH(bool, chiusa);
        QFETCH(double, baseRegistrata);
        sezioni({1});
        frmSezione* e = editorSu(1);
        QSignalSpy chiuso(e, &frmSezione::chiuso);
        Digita(Text1(e, 1), QStringLiteral("350"));
        QVERIFY(e->ModificheUtente());
        m_guardia->rispondi(static_cast<QMessageBox::StandardButton>(risposta));
        QTest::mouseClick(Command9(e), Qt::LeftButton);

        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto d = m_guardia->visti().first();
        QCOMPARE(d.testo, domanda(QStringLiteral("Registrare Modifiche prima di uscire?")));
        QCOMPARE(d.icona, QMessageBox::Question);
        QCOMPARE(d.titolo, QStringLiteral("Sondrel"));
        QStringList pulsanti = d.pulsanti;
        pulsanti.sort();
        QCOMPARE(pulsanti,
                 (QStringList{QStringLiteral("Annulla"), QStringLiteral("No"), QStringLiteral("Sì")}));
        m_guardia->azzera();

        QCOMPARE(chiuso.count(), chiusa ? 1 : 0);
        QCOMPARE(e->isVisible(), !chiusa);
        QCOMPARE(Lavoro().Gestore().Sezioni()->Item(1)->Base(), baseRegistrata);
        if (!chiusa) {
            QCOMPARE(Text1(e, 1)->text(), QStringLiteral("350"));
            QVERIFY(Command8(e)->isEnabled());
        }
    }

    // "Esci" with nothing the user typed: the section as the program filled it (modified, as
    // every fill leaves the editor) or as registered leaves without a question.
    void esci_senza_modifiche_dell_utente_non_chiede()
    {
        sezioni({1, 1});
        for (bool registrato : {false, true}) {
            frmSezione* e = editorSu(1, registrato);
            QCOMPARE(e->DatiModificati, static_cast<std::int16_t>(registrato ? 0 : 1));
            QVERIFY(!e->ModificheUtente());
            QSignalSpy chiuso(e, &frmSezione::chiuso);
            QTest::mouseClick(Command9(e), Qt::LeftButton);
            QCOMPARE(chiuso.count(), 1);
            QVERIFY(!e->isVisible());
        }
        // A typed change registered and verified is no longer pending, nor is a section reached
        // by a step (its fills are the program's).
        frmSezione* e = editorSu(1, false);
        Digita(Text1(e, 1), QStringLiteral("320"));
        Registra(e);
        QVERIFY(!e->ModificheUtente());
        QTest::mouseClick(Command5(e), Qt::LeftButton);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        QSignalSpy chiuso(e, &frmSezione::chiuso);
        QTest::mouseClick(Command9(e), Qt::LeftButton);
        QCOMPARE(chiuso.count(), 1);
        QCOMPARE(Lavoro().Gestore().Sezioni()->Item(1)->Base(), 320.0);
    }

    // Edits pending, "Avanti" cancelled: nothing changes.
    void domanda_annulla_resta_con_le_modifiche()
    {
        sezioni({1, 1});
        frmSezione* e = editorSu(1);
        Digita(Text1(e, 1), QStringLiteral("350"));
        m_guardia->rispondi(QMessageBox::Cancel);
        QTest::mouseClick(Command5(e), Qt::LeftButton);

        QCOMPARE(m_guardia->visti().size(), 1);
        const DialogoVisto d = m_guardia->visti().first();
        QCOMPARE(d.testo,
                 domanda(QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Successiva?")));
        QCOMPARE(d.icona, QMessageBox::Question);
        QCOMPARE(d.titolo, QStringLiteral("Sondrel"));
        m_guardia->azzera();

        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("1"));
        QCOMPARE(Text1(e, 1)->text(), QStringLiteral("350"));
        QCOMPARE(e->DatiModificati, std::int16_t{1});
        QVERIFY(Command8(e)->isEnabled());
        QCOMPARE(Lavoro().Gestore().Sezioni()->Item(1)->Base(), 300.0);
    }

    // Edits pending, "Aggiungi Sezione" answered No: the edits are lost, the new section stands
    // at the end with empty dimensions.
    void domanda_no_perde_le_modifiche()
    {
        sezioni({1});
        frmSezione* e = editorSu(1);
        Digita(Text1(e, 1), QStringLiteral("350"));
        m_guardia->rispondi(QMessageBox::No);
        QTest::mouseClick(Command3(e), Qt::LeftButton);

        QCOMPARE(m_guardia->visti().size(), 1);
        QCOMPARE(m_guardia->visti().first().testo,
                 domanda(QStringLiteral("Registrare Modifiche prima di creare nuova Sezione?")));
        m_guardia->azzera();
        QCOMPARE(Lavoro().Gestore().Sezioni()->Count(), 2);
        QCOMPARE(Lavoro().Gestore().Sezioni()->Item(1)->Base(), 300.0);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        QVERIFY(Text1(e, 1)->text().isEmpty());
        QVERIFY(Text1(e, 2)->text().isEmpty());
    }

    void domanda_si_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("valida");
        QTest::newRow("dati validi: registra, verifica e si sposta") << "350" << true;
        QTest::newRow("guasto di validazione: resta") << "abc" << false;
    }

    // Edits pending, "Indietro" answered Yes: registered and verified first; a validation fault
    // shows its message and the editor does not move.
    void domanda_si()
    {
        QFETCH(QString, base);
        QFETCH(bool, valida);
        sezioni({1, 1});
        frmSezione* e = editorSu(2);
        Digita(Text1(e, 1), base);
        m_guardia->rispondi(QMessageBox::Yes);
        QTest::mouseClick(Command4(e), Qt::LeftButton);

        QCOMPARE(m_guardia->visti().first().testo,
                 domanda(QStringLiteral("Registrare Modifiche prima di spostarsi alla Sezione Precedente?")));
        if (valida) {
            QCOMPARE(m_guardia->visti().size(), 1);
            m_guardia->azzera();
            QCOMPARE(Lavoro().Gestore().Sezioni()->Item(2)->Base(), 350.0);
            suSezioneVerificata(e, 1);
            QCOMPARE(Text1(e, 1)->text(), QStringLiteral("300"));
        } else {
            QCOMPARE(m_guardia->visti().size(), 2);
            QCOMPARE(m_guardia->visti().at(1).titolo, QStringLiteral("Controllo Dati Sezione e Materiali"));
            QCOMPARE(m_guardia->visti().at(1).testo,
                     QStringLiteral("Inserire Base Sezione con Formato numerico corretto."));
            m_guardia->azzera();
            QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
            QCOMPARE(Text1(e, 1)->text(), QStringLiteral("abc"));
            QCOMPARE(Lavoro().SezRettCorrente, std::dynamic_pointer_cast<kalvora10::clsSezRett>(
                                                      Lavoro().Gestore().Sezioni()->Item(2)));
            QVERIFY(Command8(e)->isEnabled());
        }
    }

    // Moving to a column: its kind in the field, the column panel selected and alone enabled, and
    // the rule values of that section.
    void verso_un_pilastro()
    {
        sezioni({1, 1});
        auto colonna = Lavoro().Gestore().Sezioni()->Item(2);
        colonna->TipoSezione("Pilastro");
        colonna->Ned_x(500);
        frmSezione* e = editorSu(1);
        QTest::mouseClick(Command5(e), Qt::LeftButton);
        suSezioneVerificata(e, 2);
        QCOMPARE(Text1(e, 22)->text(), QStringLiteral("Pilastro"));
        QVERIFY(Option2(e)->isChecked());
        QVERIFY(Option2(e)->isEnabled());
        QVERIFY(!Option1(e)->isEnabled());
        QCOMPARE(Label14(e, 12)->text(), QStringLiteral("127,78 mmq"));
        QCOMPARE(Text8(e, 2)->text(), QStringLiteral("50"));
    }

    // No section of the kind in that direction: a beep and nothing else.
    void nessuna_sezione_del_tipo_suona()
    {
        sezioni({1, 2});
        frmSezione* e = editorSu(1);
        pulsanti(e, false, false, true);
        ContaBeep beep;
        Command5(e)->setEnabled(true);
        QTest::mouseClick(Command5(e), Qt::LeftButton);
        QCOMPARE(beep.conteggio(), 1);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("1"));
        QCOMPARE(Lavoro().SezRettCorrente,
                 std::dynamic_pointer_cast<kalvora10::clsSezRett>(Lavoro().Gestore().Sezioni()->Item(1)));
    }

    // A section that fails its checks is shown without outcomes, its faulty field in front; no
    // message.
    void sezione_non_valida_senza_esiti()
    {
        sezioni({1});
        frmSezione* e = editorSu(1);
        QTest::mouseClick(Command3(e), Qt::LeftButton); // example section 2, zero dimensions
        QTest::mouseClick(Command4(e), Qt::LeftButton);
        suSezioneVerificata(e, 1);
        SSTab1(e)->setCurrentIndex(frmSezione::kPaginaRisultati);

        QTest::mouseClick(Command5(e), Qt::LeftButton);
        QCOMPARE(lblSezCorrente(e)->text(), QStringLiteral("2"));
        QCOMPARE(SSTab1(e)->currentIndex(), int{frmSezione::kPaginaDati});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Text1(e, 1)));
        QCOMPARE(Text1(e, 1)->selectedText(), QStringLiteral("0"));
        QCOMPARE(ListView1(e)->topLevelItemCount(), 0);
        QVERIFY(RichTextBox1(e)->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TestNavigazione)
#include "test_navigazione.moc"
