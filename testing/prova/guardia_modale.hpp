#pragma once
// The watchdog of the GUI tests (Qt Widgets only, so that tests of any window can use it): it
// closes every modal dialog a test opens, records its title, text, icon and buttons, and answers
// it, so that a test never hangs on a message box.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <deque>

namespace sondrel::prova {

// One modal dialog seen by the watchdog.
struct DialogoVisto {
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti; // the texts of a message box's buttons
};

// Closes modal dialogs as soon as they appear. A message box is answered with the next queued
// answer (rispondi), else with its default button (else its escape button, else its first
// button); any other dialog is rejected. Every dialog is recorded, so a test can check that the
// dialogs it expected appeared and that no other did.
class GuardiaModale : public QObject {
public:
    explicit GuardiaModale(int intervalloMs = 20)
    {
        m_timer.setInterval(intervalloMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { controlla(); });
        m_timer.start();
    }

    // The answer to the next message box.
    void rispondi(QMessageBox::StandardButton risposta) { m_risposte.push_back(risposta); }

    const QList<DialogoVisto>& visti() const { return m_visti; }
    void azzera()
    {
        m_visti.clear();
        m_risposte.clear();
    }

    // The dialogs seen, one line each, for failure messages.
    QString elenco() const
    {
        QStringList righe;
        for (const DialogoVisto& d : m_visti)
            righe << QStringLiteral("[%1] %2").arg(d.titolo, d.testo);
        return righe.join(QLatin1Char('\n'));
    }

private:
    void controlla()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale == nullptr || !modale->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modale)) {
            QStringList pulsanti;
            for (QAbstractButton* b : box->buttons())
                pulsanti << b->text();
            m_visti.append({box->windowTitle(), box->text(), box->icon(), pulsanti});
            QAbstractButton* pulsante = nullptr;
            if (!m_risposte.empty()) {
                pulsante = box->button(m_risposte.front());
                m_risposte.pop_front();
            }
            if (pulsante == nullptr)
                pulsante = box->defaultButton();
            if (pulsante == nullptr)
                pulsante = box->escapeButton();
            if (pulsante == nullptr && !box->buttons().isEmpty())
                pulsante = box->buttons().first();
            if (pulsante != nullptr)
                pulsante->click();
            else
                box->reject();
            return;
        }
        m_visti.append({modale->windowTitle(), QString(), QMessageBox::NoIcon, QStringList()});
        if (auto* dialogo = qobject_cast<QDialog*>(modale))
            dialogo->reject();
        else
            modale->close();
    }

    QTimer m_timer;
    QList<DialogoVisto> m_visti;
    std::deque<QMessageBox::StandardButton> m_risposte;
};

} // namespace sondrel::prova
