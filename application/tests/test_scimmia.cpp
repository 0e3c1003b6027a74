// A monkey at both editors: thousands of random actions with a fixed seed (random text in every
// field, every button, list and tab, every message box answered at random). Afterwards the program
// still responds, the job holds every section created, and a registration of valid data verifies
// as the model does.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "editor/ProgettoEditor.hpp"
#include "editor/frmSezione.hpp"
#include "prova/fixture_gui.hpp"
#include "job/job.hpp"
#include "model/verifica.hpp"

using namespace sondrel;
using namespace sondrel::prova;

namespace
{

constexpr int kAzioni = 3000;

// Text a user (or a cat on the keyboard) may type: digits, separators, letters, signs, huge and
// tiny numbers, bar strings, nothing.
QString testoACaso(std::mt19937& rng)
{
    static const char* const pezzi[] = {"0",   "1",     "7",      "16",     "300",   "500",  ",",   ".",
                                        "-",   "+",     "e",      "f",      "φ",     "x",    " ",   "1e308",
                                        "1e-308", "99999999999", "-0", "NaN", "inf", "3f16", "2f14+1f12", "C25/30",
                                        "0,4", "1,5",   "100000", "-32768", "32767", "",     "è",   "%"};
    const int n = std::uniform_int_distribution<int>(0, 4)(rng);
    QString t;
    for (int k = 0; k < n; ++k)
        t += QString::fromUtf8(pezzi[std::uniform_int_distribution<std::size_t>(0, std::size(pezzi) - 1)(rng)]);
    return t;
}

// Types the text into the field after selecting what it holds, one key event per character
// (QTest::keyClicks takes ASCII only; "φ" and "è" come as the keyboard sends them, as text).
void digita(QLineEdit* campo, const QString& testo)
{
    campo->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(campo, Qt::Key_Delete);
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

template <class T> T* unoACaso(const QList<T*>& elenco, std::mt19937& rng)
{
    if (elenco.isEmpty())
        return nullptr;
    return elenco[std::uniform_int_distribution<qsizetype>(0, elenco.size() - 1)(rng)];
}

// Widgets a user can reach now: visible and enabled.
template <class T> QList<T*> raggiungibili(QWidget* finestra)
{
    QList<T*> r;
    for (T* w : finestra->findChildren<T*>())
        if (w->isVisible() && w->isEnabled())
            r.append(w);
    return r;
}

} // namespace

class TestScimmia : public QObject, private BancoEditor
{
    Q_OBJECT

private:
    std::unique_ptr<frmSezione> m_editorT;

    static frmSezione* apri(std::unique_ptr<frmSezione>& editor, int p)
    {
        editor = EditorSu(p);
        CollegaProgettoArmature(*editor);
        ProgettoEditor* guida = ProgettoArmatureDi(*editor);
        guida->AttesaIniziale = 0;
        guida->AttesaFase = 0;
        return editor.get();
    }

    // One random action on the editor.
    static void agisci(frmSezione* e, std::mt19937& rng)
    {
        const int scelta = std::uniform_int_distribution<int>(0, 99)(rng);
        if (scelta < 45) {
            QList<QLineEdit*> campi;
            for (QLineEdit* c : raggiungibili<QLineEdit>(e))
                if (!c->isReadOnly())
                    campi.append(c);
            if (QLineEdit* c = unoACaso(campi, rng)) {
                c->setFocus();
                digita(c, testoACaso(rng));
                if (std::uniform_int_distribution<int>(0, 3)(rng) == 0)
                    QTest::keyClick(c, Qt::Key_Return);
            }
        } else if (scelta < 80) {
            QList<QAbstractButton*> pulsanti;
            for (QAbstractButton* b : raggiungibili<QAbstractButton>(e))
                // Not the two that leave the test: "Esci" closes the editor, "Appunti SL" starts
                // another program.
                if (b->objectName() != QLatin1String("Command9") && b->objectName() != QLatin1String("Command7"))
                    pulsanti.append(b);
            if (QAbstractButton* b = unoACaso(pulsanti, rng))
                QTest::mouseClick(b, Qt::LeftButton);
        } else if (scelta < 88) {
            if (QComboBox* c = unoACaso(raggiungibili<QComboBox>(e), rng); c && c->count() > 0)
                c->setCurrentIndex(std::uniform_int_distribution<int>(0, c->count() - 1)(rng));
        } else if (scelta < 95) {
            if (QTabWidget* t = unoACaso(raggiungibili<QTabWidget>(e), rng); t && t->count() > 0)
                t->tabBar()->setCurrentIndex(std::uniform_int_distribution<int>(0, t->count() - 1)(rng));
        } else {
            if (QTreeWidget* l = unoACaso(raggiungibili<QTreeWidget>(e), rng); l && l->topLevelItemCount() > 0)
                l->setCurrentItem(
                    l->topLevelItem(std::uniform_int_distribution<int>(0, l->topLevelItemCount() - 1)(rng)));
        }
    }

    // A new section of valid data, opened in a new editor of its kind and registered: it verifies
    // as the model verifies it, and the pages show the results.
    void registraValida(std::unique_ptr<frmSezione>& editor, int tipo)
    {
        const auto s = SezioneDiProva(tipo);
        const double MrdYPrima = s->MrdY();
        apri(editor, Lavoro().Gestore().Sezioni()->Count());
        Registra(editor.get());
        auto* punti = editor->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        auto* relazione = editor->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        QVERIFY(punti && relazione);
        QTRY_VERIFY(punti->topLevelItemCount() > 0 && !relazione->toPlainText().isEmpty());
        const double MrdY = s->MrdY();
        QVERIFY(MrdY != MrdYPrima && MrdY > 0);
        const EsitoVerifica atteso = VerificaSezione(*s, kWlimPredefinito);
        QVERIFY(atteso.Y.Mrd.has_value());
        QCOMPARE(MrdY, *atteso.Y.Mrd);
        QCOMPARE(atteso.verdicts.bending, std::optional<bool>(true));
    }

private slots:
    void init()
    {
        Inizio();
        // More than a thousand boxes appear: answered within a millisecond, not twenty.
        m_guardia = std::make_unique<GuardiaModale>(1);
    }
    void cleanup()
    {
        m_editor.reset();
        m_editorT.reset();
        m_guardia.reset();
    }

    void migliaia_di_azioni_a_caso_lasciano_il_programma_sano()
    {
        SezioneDiProva(kSezioneRettangolare);
        SezioneDiProva(kSezioneT);
        frmSezione* editori[] = {apri(m_editor, 1), apri(m_editorT, 2)};

        std::mt19937 rng(20240611);
        const QMessageBox::StandardButton risposte[] = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel,
                                                        QMessageBox::Ok};
        int massimo = Lavoro().Gestore().Sezioni()->Count();
        qsizetype dialoghi = 0;
        for (int k = 0; k < kAzioni; ++k) {
            frmSezione* e = editori[std::uniform_int_distribution<int>(0, 1)(rng)];
            if (!e->isVisible() && !mostraAttiva(e))
                QFAIL("editor non più attivabile");
            dialoghi += m_guardia->visti().size();
            m_guardia->azzera();
            for (int r = 0; r < 3; ++r)
                m_guardia->rispondi(risposte[std::uniform_int_distribution<int>(0, 3)(rng)]);
            agisci(e, rng);
            QCoreApplication::processEvents();

            // No section is ever lost: the list only grows, and every position has its kind.
            const int n = Lavoro().Gestore().Sezioni()->Count();
            QVERIFY2(n >= massimo, qPrintable(QStringLiteral("azione %1: %2 sezioni dopo %3").arg(k).arg(n).arg(massimo)));
            massimo = n;
            QCOMPARE(Lavoro().FormaSez.size(), static_cast<std::size_t>(n) + 1);
        }

        qInfo("%d azioni: %d sezioni, %lld finestre di messaggio", kAzioni, massimo,
              static_cast<long long>(dialoghi));

        // Still responding: no box left open, both editors answer.
        m_guardia->azzera();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        for (frmSezione* e : editori) {
            QVERIFY(mostraAttiva(e));
            QVERIFY(QApplication::overrideCursor() == nullptr);
        }
        QVERIFY(massimo >= 2);

        // Valid data registered in each kind's editor verifies as the model verifies it.
        registraValida(m_editor, kSezioneRettangolare);
        registraValida(m_editorT, kSezioneT);
    }
};

QTEST_MAIN(TestScimmia)
#include "test_scimmia.moc"
