/*
 * Modal message boxes and pointer guards for the editor. Each box runs under a PuntatoreNormale,
 * which pushes the arrow on Qt's override-cursor stack and pops it when the box closes. A wait
 * cursor pushed earlier by PuntatoreOccupato therefore shows again after the box. The
 * Yes/No/Cancel question turns Qt's button result into a Risposta, and SelezionaTesto focuses a
 * field and selects its text.
 */
#include "editor/Messaggi.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "editor/Documenti.hpp"

namespace sondrel
{

namespace
{

// The normal pointer over a box shown during a busy run.
class PuntatoreNormale
{
public:
    PuntatoreNormale() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~PuntatoreNormale() { QApplication::restoreOverrideCursor(); }
    PuntatoreNormale(const PuntatoreNormale&) = delete;
    PuntatoreNormale& operator=(const PuntatoreNormale&) = delete;
};

} // namespace

QString TestoErroreDll(const QString& descrizione)
{
    return QStringLiteral("Errore nell'esecuzione della DLL Sondrel") + QChar(u'\n') + descrizione;
}

void MessaggioCritico(QWidget* genitore, const QString& titolo, const QString& testo)
{
    PuntatoreNormale normale;
    QMessageBox box(QMessageBox::Critical, titolo, testo, QMessageBox::Ok, genitore);
    box.exec();
}

void MessaggioSemplice(QWidget* genitore, const QString& testo)
{
    PuntatoreNormale normale;
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kTitoloApplicazione), testo, QMessageBox::Ok,
                    genitore);
    box.exec();
}

Risposta DomandaSiNoAnnulla(QWidget* genitore, const QString& testo)
{
    PuntatoreNormale normale;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kTitoloApplicazione), testo,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, genitore);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape gives Cancel, which, like any result other than Yes or No, becomes Risposta::Annulla
    // in the switch below.
    box.setEscapeButton(QMessageBox::Cancel);
    // The answers in Italian whether or not Qt's translation is there.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Risposta::Si;
    case QMessageBox::No:
        return Risposta::No;
    default:
        return Risposta::Annulla;
    }
}

PuntatoreOccupato::PuntatoreOccupato()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

PuntatoreOccupato::~PuntatoreOccupato()
{
    QApplication::restoreOverrideCursor();
}

void SelezionaTesto(QLineEdit* campo)
{
    if (!campo)
        return;
    // A hidden or disabled field cannot take the focus; its text is selected all the same.
    if (campo->isVisible() && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
    // Selecting from 0 over the text's length covers the whole text; an empty field gets an empty
    // selection.
    campo->setSelection(0, static_cast<int>(campo->text().size()));
}

} // namespace sondrel
