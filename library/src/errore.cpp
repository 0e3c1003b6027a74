/*
 * Gives each error code a fixed Italian description and builds Errore, a std::runtime_error whose
 * what() is that description, or a given one, with the code kept alongside.
 */
#include "kalvora10/errore.hpp"

namespace kalvora10 {

std::string Errore::Descrizione(CodiceErrore codice)
{
    switch (codice) {
    case CodiceErrore::DivisionePerZero: return "Divisione per zero";
    case CodiceErrore::Overflow: return "Overflow";
    case CodiceErrore::ArgomentoNonValido: return "Chiamata di procedura o argomento non validi";
    case CodiceErrore::IndiceFuoriIntervallo: return "Indice non compreso nell'intervallo";
    case CodiceErrore::MemoriaInsufficiente: return "Memoria insufficiente";
    }
    // Reached only for a value outside the listed codes.
    return "Errore";
}

Errore::Errore(CodiceErrore codice) : Errore(codice, Descrizione(codice)) {}

Errore::Errore(CodiceErrore codice, const std::string& descrizione)
    : std::runtime_error(descrizione), m_codice(codice)
{
}

} // namespace kalvora10
