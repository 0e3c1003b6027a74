// Opening the manual and the web addresses: the existence check, the value table of the open
// operation and the messages, with the desktop replaced by a recording opener.

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <stdexcept>

#include "editor/Documenti.hpp"
#include "editor/Indirizzi.hpp"

using namespace sondrel;

namespace {

// A message box seen by the watchdog.
struct Messaggio {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QMessageBox::StandardButtons pulsanti;
};

// Watches for modal windows: records every message box and presses its OK button, closes any
// other modal window, so no test waits on a dialog.
class Sorvegliante : public QObject {
public:
    Sorvegliante()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &Sorvegliante::controlla);
        m_timer.start();
    }
    QList<Messaggio> messaggi;

private:
    void controlla()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modale)) {
            messaggi.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        } else {
            messaggi.append({modale->windowTitle(), QStringLiteral("<finestra modale inattesa>"),
                             QMessageBox::NoIcon, {}});
            modale->close();
        }
    }
    QTimer m_timer;
};

} // namespace

// Receives the URLs the desktop would open, in place of the desktop's programs.
class RicevitoreUrl : public QObject {
    Q_OBJECT
public:
    QList<QUrl> ricevuti;
public slots:
    void apri(const QUrl& url) { ricevuti.append(url); }
};

class TestDocumenti : public QObject {
    Q_OBJECT

private:
    Sorvegliante* m_sorvegliante = nullptr;
    QStringList m_aperti;           // targets handed to the opener
    int m_codice = CodiceApertura::Riuscita; // what the opener answers
    int m_beep = 0;
    QTemporaryDir m_cartella;

    QString fileEsistente(const QString& nome)
    {
        const QString percorso = m_cartella.filePath(nome);
        QFile f(percorso);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("%PDF-1.4\n");
        return percorso;
    }

    QString messaggioMancante(const QString& target)
    {
        return QStringLiteral("Il file specificato:\n") + target +
               QStringLiteral("\nNon esiste nell'Archivio Server.");
    }

private slots:
    void init()
    {
        QVERIFY(m_cartella.isValid());
        m_sorvegliante = new Sorvegliante;
        m_aperti.clear();
        m_codice = CodiceApertura::Riuscita;
        m_beep = 0;
        ImpostaApritore([this](const QString& target) {
            m_aperti << target;
            return m_codice;
        });
        ImpostaBeep([this] { ++m_beep; });
    }

    void cleanup()
    {
        ImpostaApritore({});
        ImpostaBeep({});
        delete m_sorvegliante;
        m_sorvegliante = nullptr;
    }

    void missing_file_beeps_and_shows_the_three_line_message_without_opening_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("absolute path") << QDir::cleanPath(m_cartella.filePath("manca/Sondrel.pdf"));
        QTest::newRow("relative path") << QStringLiteral("cartella-che-non-esiste/Sondrel.pdf");
        QTest::newRow("HTTP in capitals is a file path") << QStringLiteral("HTTP://www.orsel.example/");
        QTest::newRow("Mailto with a capital is a file path") << QStringLiteral("Mailto:info@orsel.example");
        QTest::newRow("empty target") << QString();
    }
    // A missing target never reaches the opener. It gives exactly one beep and one box with an OK
    // button and no icon. The override-cursor check catches a busy pointer that was set and then
    // left behind on this early exit.
    void missing_file_beeps_and_shows_the_three_line_message_without_opening()
    {
        QFETCH(QString, target);
        ApriDocumento(target);

        QVERIFY(m_aperti.isEmpty());
        QCOMPARE(m_beep, 1);
        QCOMPARE(m_sorvegliante->messaggi.size(), 1);
        const Messaggio& m = m_sorvegliante->messaggi.first();
        // For the empty target, messaggioMancante puts an empty middle line between the two fixed
        // lines. So the text is compared whole even then.
        QCOMPARE(m.testo, messaggioMancante(target));
        QCOMPARE(m.titolo, QStringLiteral("Sondrel"));
        QCOMPARE(m.icona, QMessageBox::NoIcon);
        QCOMPARE(m.pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Applies the same missing-file path to a name beside the program. It also checks that
    // PercorsoGuida is the program folder joined with the manual's file name, independent of
    // whether that file exists.
    void missing_help_document_names_the_configured_path()
    {
        // The manual is looked for beside the program; under another name it is missing.
        const QString manuale = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("Sondrel-manuale-assente.pdf"));
        ApriDocumento(manuale);
        QVERIFY(m_aperti.isEmpty());
        QCOMPARE(m_sorvegliante->messaggi.size(), 1);
        QVERIFY(m_sorvegliante->messaggi.first().testo.contains(manuale));
        QCOMPARE(PercorsoGuida(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sondrel.pdf")));
    }

    // These targets skip the existence check, so none of them needs to exist on disk. The two
    // constants are compared as they come from Indirizzi.hpp.
    void web_and_mail_addresses_go_to_the_desktop_unchecked_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("publisher") << QString::fromUtf8(kIndirizzoEditore);
        QTest::newRow("crack-width document") << QString::fromUtf8(kIndirizzoFessurazione);
        QTest::newRow("bare http") << QStringLiteral("http://x");
        QTest::newRow("mail") << QStringLiteral("mailto:info@orsel.example");
    }
    void web_and_mail_addresses_go_to_the_desktop_unchecked()
    {
        QFETCH(QString, target);
        ApriDocumento(target);
        QCOMPARE(m_aperti, QStringList{target});
        QCOMPARE(m_beep, 0);
        QVERIFY(m_sorvegliante->messaggi.isEmpty());
    }

    // The opener answers 42, a value not in the failure table. The test expects no message, so
    // that answer counts as success.
    void existing_file_opened_shows_no_message_and_restores_the_pointer()
    {
        const QString file = fileEsistente(QStringLiteral("Sondrel.pdf"));
        QVERIFY(!file.isEmpty());
        Qt::CursorShape durante = Qt::ArrowCursor;
        // The lambda captures durante by reference and reads the override cursor while
        // ApriDocumento is still inside the call. If no override is set, durante keeps ArrowCursor
        // and the comparison with WaitCursor fails.
        ImpostaApritore([&](const QString& target) {
            m_aperti << target;
            if (const QCursor* c = QApplication::overrideCursor())
                durante = c->shape();
            return 42;
        });
        ApriDocumento(file);
        QCOMPARE(m_aperti, QStringList{file});
        QCOMPARE(durante, Qt::WaitCursor);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(m_sorvegliante->messaggi.isEmpty());
        QCOMPARE(m_beep, 0);
    }

    // Each listed value has its own text. 0, 1, 4 and a negative value all fall to the same
    // generic text. Texts are compared whole, so capitals, English wording and the final period
    // present only on the "2" line all matter.
    void failure_value_shows_its_message_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("2") << 2 << QStringLiteral("File non trovato.");
        QTest::newRow("3") << 3 << QStringLiteral("Percorso non trovato");
        QTest::newRow("5") << 5 << QStringLiteral("Accesso negato");
        QTest::newRow("8") << 8 << QStringLiteral("Memoria insufficiente per aprire il file");
        QTest::newRow("11") << 11 << QStringLiteral("Invalid EXE file or error in EXE image");
        QTest::newRow("26") << 26 << QStringLiteral("A sharing violation occurred");
        QTest::newRow("27") << 27 << QStringLiteral("Incomplete or invalid file association");
        QTest::newRow("28") << 28 << QStringLiteral("DDE Time out");
        QTest::newRow("29") << 29 << QStringLiteral("DDE transaction failed");
        QTest::newRow("30") << 30 << QStringLiteral("DDE busy");
        QTest::newRow("31 no program for a PDF")
            << 31
            << QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con estensione .PDF");
        QTest::newRow("32") << 32 << QStringLiteral("DLL not found");
        const QString altro = QStringLiteral("Errore non individuabile nell'apertura del File");
        QTest::newRow("0") << 0 << altro;
        QTest::newRow("1") << 1 << altro;
        QTest::newRow("4") << 4 << altro;
        QTest::newRow("negative") << -7 << altro;
    }
    // The expected box text is the table text, a blank line, "File: " and the path in native
    // separators. So on Windows a path built with '/' must appear with '\'. A failed open sounds
    // no beep.
    void failure_value_shows_its_message()
    {
        QFETCH(int, codice);
        QFETCH(QString, atteso);
        const QString file = fileEsistente(QStringLiteral("relazione.pdf"));
        m_codice = codice;
        ApriDocumento(file);
        QCOMPARE(m_aperti.size(), 1);
        QCOMPARE(m_sorvegliante->messaggi.size(), 1);
        const Messaggio& m = m_sorvegliante->messaggi.first();
        QCOMPARE(m.testo, atteso + QStringLiteral("\n\nFile: ") + QDir::toNativeSeparators(file));
        QCOMPARE(m.titolo, QStringLiteral("Sondrel"));
        QCOMPARE(m.icona, QMessageBox::NoIcon);
        QCOMPARE(m_beep, 0);
    }

    // For an address the suffix is "Indirizzo: " followed by the address unchanged, not "File: "
    // and a converted path. This lets the user see which page failed.
    void web_page_no_program_can_open_names_the_address()
    {
        // The desktop refuses the address (no browser): the message says which page it was.
        m_codice = CodiceApertura::Sconosciuto;
        const QString indirizzo = QString::fromUtf8(kIndirizzoFessurazione);
        ApriDocumento(indirizzo);
        QCOMPARE(m_aperti, QStringList{indirizzo});
        QCOMPARE(m_sorvegliante->messaggi.size(), 1);
        QCOMPARE(m_sorvegliante->messaggi.first().testo,
                 QStringLiteral("Errore non individuabile nell'apertura del File\n\nIndirizzo: ") +
                     indirizzo);
    }

    // Only the last four characters are taken, then uppercased. "a.jpeg" gives "JPEG" without the
    // dot. "ab", shorter than four, gives the whole name "AB". A ".pdf" name gives ".PDF",
    // matching the row for 31 in the failure table.
    void value_31_ends_with_the_last_four_characters_in_capitals_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("fine");
        QTest::newRow("pdf") << QStringLiteral("/doc/Sondrel.pdf") << QStringLiteral(".PDF");
        QTest::newRow("mixed case") << QStringLiteral("nota.TxT") << QStringLiteral(".TXT");
        QTest::newRow("long extension: last four only") << QStringLiteral("a.jpeg") << QStringLiteral("JPEG");
        QTest::newRow("short name") << QStringLiteral("ab") << QStringLiteral("AB");
    }
    void value_31_ends_with_the_last_four_characters_in_capitals()
    {
        QFETCH(QString, target);
        QFETCH(QString, fine);
        // MessaggioApertura is called directly, so this checks the text alone without any box or
        // opener.
        QCOMPARE(MessaggioApertura(31, target),
                 QStringLiteral("Nessun Programma installato nel PC è dedicato ad aprire file con estensione ") + fine);
    }

    // An exception from the opener yields two boxes in a fixed order: the no-program text, then
    // the generic failure text. Both end with the file name. The busy pointer must still be
    // restored although the opener never returned.
    void throwing_opener_shows_two_messages_in_order()
    {
        const QString file = fileEsistente(QStringLiteral("guida.pdf"));
        // The explicit int return type is needed because the body only throws. Without it the
        // lambda would be deduced as returning void and would not fit the opener's int result.
        ImpostaApritore([this](const QString& target) -> int {
            m_aperti << target;
            throw std::runtime_error("nessun programma");
        });
        ApriDocumento(file);
        QCOMPARE(m_aperti.size(), 1);
        QCOMPARE(m_sorvegliante->messaggi.size(), 2);
        // Both name the file that no program could open.
        const QString nome = QStringLiteral("\n\nFile: ") + QDir::toNativeSeparators(file);
        QCOMPARE(m_sorvegliante->messaggi[0].testo,
                 QStringLiteral("Impossibile aprire il file associato.\nNessun Programma installato in "
                                "Windows è in grado di aprire il file suddetto.") +
                     nome);
        QCOMPARE(m_sorvegliante->messaggi[1].testo,
                 QStringLiteral("Errore non individuabile nell'apertura del File") + nome);
        for (const Messaggio& m : m_sorvegliante->messaggi)
            QCOMPARE(m.icona, QMessageBox::NoIcon);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void file_paths_are_relative_to_the_program_folder()
    {
        const QDir programma(QCoreApplication::applicationDirPath());
        QCOMPARE(PercorsoFile(QStringLiteral("Sondrel.pdf")), programma.absoluteFilePath("Sondrel.pdf"));
        const QString assoluto = m_cartella.filePath(QStringLiteral("x.pdf"));
        QCOMPARE(PercorsoFile(assoluto), assoluto);
        QVERIFY(IndirizzoWeb(QStringLiteral("http")));
        QVERIFY(IndirizzoWeb(QStringLiteral("mailto:")));
        QVERIFY(!IndirizzoWeb(QStringLiteral("Http://x")));
        QVERIFY(!IndirizzoWeb(QStringLiteral("ftp://x")));
    }

    // Handlers for file, https and mailto are replaced by the receiver, so the desktop launches
    // nothing. ApriConDesktop's answers are then checked against the value table: Riuscita for the
    // existing file and both addresses, FileNonTrovato for the missing file.
    void desktop_opener_maps_the_outcome_onto_the_value_table()
    {
        // The desktop's handlers are replaced for the three schemes: nothing is really opened.
        RicevitoreUrl ricevitore;
        for (const char* schema : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &ricevitore, "apri");

        const QString file = fileEsistente(QStringLiteral("Sondrel.pdf"));
        QCOMPARE(ApriConDesktop(file), CodiceApertura::Riuscita);
        QCOMPARE(ApriConDesktop(m_cartella.filePath(QStringLiteral("manca.pdf"))),
                 CodiceApertura::FileNonTrovato);
        QCOMPARE(ApriConDesktop(QString::fromUtf8(kIndirizzoFessurazione)), CodiceApertura::Riuscita);
        QCOMPARE(ApriConDesktop(QStringLiteral("mailto:info@orsel.example")), CodiceApertura::Riuscita);

        // The handlers are removed before the comparisons. A failing QCOMPARE returns early, and
        // that would leave them pointing at the local receiver after it is destroyed.
        for (const char* schema : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));

        // Four calls were made but only three URLs arrived, so the missing file was answered
        // without being handed to the desktop. The files arrive as file URLs built from the local
        // path.
        QCOMPARE(ricevitore.ricevuti.size(), 3);
        QCOMPARE(ricevitore.ricevuti[0], QUrl::fromLocalFile(file));
        QCOMPARE(ricevitore.ricevuti[1], QUrl(QString::fromUtf8(kIndirizzoFessurazione)));
        QCOMPARE(ricevitore.ricevuti[2].scheme(), QStringLiteral("mailto"));
    }

    // Both addresses must parse in strict mode, use https and pass IndirizzoWeb. The crack-width
    // address must also end in ".pdf".
    void addresses_are_neutral_and_well_formed()
    {
        for (const char* indirizzo : {kIndirizzoEditore, kIndirizzoFessurazione}) {
            const QUrl url(QString::fromUtf8(indirizzo), QUrl::StrictMode);
            QVERIFY2(url.isValid(), indirizzo);
            QCOMPARE(url.scheme(), QStringLiteral("https"));
            QVERIFY(IndirizzoWeb(QString::fromUtf8(indirizzo)));
        }
        QVERIFY(QString::fromUtf8(kIndirizzoFessurazione).endsWith(QStringLiteral(".pdf")));
    }
};

// QTEST_MAIN builds a QApplication, which the message boxes, the override cursor and
// activeModalWidget need. The .moc include is required because the Q_OBJECT classes are declared
// in this source file.
QTEST_MAIN(TestDocumenti)
#include "test_documenti.moc"
