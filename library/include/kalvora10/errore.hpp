#pragma once
// Kalvora10: the one error type of the library.
//
// Members that carry the calculation frame (`Procedi` plus a message) report a failure as a value.
// Everything else that goes wrong during a call (a bad position in `Sezioni`, a domain list read
// before its direction ran, a division by zero in a member without that frame) reaches the caller
// as an `Errore` whose what() is an Italian description of the fault.

#include <stdexcept>
#include <string>

namespace kalvora10 {

enum class CodiceErrore {
    DivisionePerZero,      // "Divisione per zero"
    Overflow,              // "Overflow"
    ArgomentoNonValido,    // "Chiamata di procedura o argomento non validi" (root of a negative number, ...)
    IndiceFuoriIntervallo, // "Indice non compreso nell'intervallo"
    MemoriaInsufficiente,  // "Memoria insufficiente"
};

class Errore : public std::runtime_error {
public:
    explicit Errore(CodiceErrore codice);
    Errore(CodiceErrore codice, const std::string& descrizione);

    CodiceErrore Codice() const noexcept { return m_codice; }

    // The standard Italian description of a code.
    static std::string Descrizione(CodiceErrore codice);

private:
    CodiceErrore m_codice;
};

} // namespace kalvora10
