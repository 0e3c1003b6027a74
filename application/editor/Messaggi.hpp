#pragma once
// Message boxes and the busy pointer of the editor's long runs (verification, tables), and the
// guard that turns an error of a library call into the run's orderly end with its message.

#include <QLineEdit>
#include <QString>
#include <exception>
#include <string>

#include "model/verifica.hpp"

class QWidget;

namespace sondrel
{

// "Errore nell'esecuzione della DLL Sondrel", a line feed and the library's description.
QString TestoErroreDll(const QString& descrizione);

// Modal boxes. While one is shown the normal pointer stands over it, also during a busy run.
void MessaggioCritico(QWidget* genitore, const QString& titolo, const QString& testo);
// A plain box with an OK button and the program's title ("Sondrel").
void MessaggioSemplice(QWidget* genitore, const QString& testo);

// Gives the field the focus and selects its whole text; failures are ignored.
void SelezionaTesto(QLineEdit* campo);

// Answer of the Yes / No / Cancel question.
enum class Risposta { Si, No, Annulla };
// A question box (question icon, program's title) with Yes, No and Cancel.
Risposta DomandaSiNoAnnulla(QWidget* genitore, const QString& testo);

// The busy pointer while it lives; the normal pointer comes back on every way out.
class PuntatoreOccupato
{
public:
    PuntatoreOccupato();
    ~PuntatoreOccupato();
    PuntatoreOccupato(const PuntatoreOccupato&) = delete;
    PuntatoreOccupato& operator=(const PuntatoreOccupato&) = delete;
};

// Description of an error raised by a library call or a conversion ("Memoria insufficiente" when
// memory ran out).
inline QString DescrizioneErrore(const std::exception& e)
{
    return QString::fromStdString(DescrizioneErroreCalcolo(e));
}

// Runs `passo`; an error it raises (kalvora10::Errore or any standard exception) is shown in a
// critical box titled `titolo` as a library error, and the result is false. True when `passo`
// ran to its end.
template <class Passo> bool EseguiProtetto(QWidget* genitore, const QString& titolo, Passo&& passo)
{
    QString descrizione;
    try {
        passo();
        return true;
    } catch (const std::exception& e) {
        descrizione = DescrizioneErrore(e);
    }
    MessaggioCritico(genitore, titolo, TestoErroreDll(descrizione));
    return false;
}

} // namespace sondrel
