/*
 * Sends the first argument to the verify, design or report command and turns the outcome into an
 * exit status. Esegui wraps that dispatch. It installs the console notifier for the run and maps
 * running out of memory anywhere in a command to kEsitoScrittura. After flushing, it checks `out`,
 * so a failed write overrides whatever status the command returned. Uso prints the usage text that
 * every command's usage errors share.
 */
#include "comandi/cli.hpp"

#include <new>
#include <ostream>

#include "comandi/notifica_console.hpp"
#include "comandi/uscita_descrittore.hpp"
#include "job/job.hpp"
#include "job/scrittura_sicura.hpp"

namespace sondrel::cli
{

// `design JOB [-o OUT]` (comandi/design.cpp): argomenti are those after the command name.
int Design(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err);

void Uso(std::ostream& flusso)
{
    // The size limit is shown in whole megabytes by integer division, so a limit of 3 × 1024 ×
    // 1024 + 1 bytes prints as 3.
    flusso << "Uso: sondrel-cli verify LAVORO [--domain] [-j N]\n"
              "     sondrel-cli report LAVORO [--extended | --table] [--pdf USCITA.pdf] [-j N]\n"
              "     sondrel-cli design LAVORO [-o USCITA] [-j N]\n"
              "\n"
              "  verify   verifica ogni sezione del lavoro; risultati JSON sullo standard output\n"
              "           (--domain aggiunge i punti N, M dei domini)\n"
              "  report   relazione di ogni sezione (tabella, oppure estesa con --extended);\n"
              "           con --pdf la scrive in un PDF, come la stampa del programma\n"
              "  design   progetto delle armature di ogni sezione; con -o scrive il lavoro progettato\n"
              "  -j N     sezioni calcolate su N core (predefinito: tutti); l'uscita non cambia\n"
              "\n"
              "Stato di uscita: 0 eseguito, 1 calcolo non riuscito o dati rifiutati per qualche sezione\n"
              "o risultati non scritti (disco pieno, memoria insufficiente), 2 errore d'uso o file\n"
              "di lavoro rifiutato (anche oltre "
           << kDimensioneMassimaLavoro / (1024 * 1024) << " MB).\n";
}

namespace
{

int esegui(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err)
{
    if (argomenti.empty()) {
        err << "sondrel-cli: manca il comando.\n";
        Uso(err);
        return kEsitoUso;
    }
    const std::string& comando = argomenti.front();
    // Each command gets its arguments without its own name.
    const std::vector<std::string> resto(argomenti.begin() + 1, argomenti.end());
    // Help is recognised only in the command position and goes to out with status 0, whereas a
    // usage error goes to err with kEsitoUso.
    if (comando == "-h" || comando == "--help") {
        Uso(out);
        return kEsitoOk;
    }
    if (comando == "verify")
        return Verify(resto, out, err);
    if (comando == "design")
        return Design(resto, out, err);
    if (comando == "report")
        return Report(resto, out, err);
    err << "sondrel-cli: comando sconosciuto \"" << comando << "\".\n";
    Uso(err);
    return kEsitoUso;
}

} // namespace

int Esegui(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err)
{
    int esito = kEsitoOk;
    try {
        // The library's design members show their messages on standard error.
        const NotificaInstallata notifica(err);
        esito = esegui(argomenti, out, err);
    } catch (const std::bad_alloc&) {
        // A fixed text: building one would need the memory that is missing.
        err << "sondrel-cli: memoria insufficiente, comando interrotto.\n";
        // kEsitoScrittura and kEsitoCalcolo are both 1, so running out of memory and a failed
        // calculation give the same exit status.
        esito = kEsitoScrittura;
    }

    // Results that did not reach their destination are not a success.
    out.flush();
    if (!out) {
        // Only an UscitaDescrittore buffer can report a system error code; with any other buffer
        // codice stays 0 and the message carries no reason.
        const auto* descrittore = dynamic_cast<const UscitaDescrittore*>(out.rdbuf());
        const int codice = descrittore ? descrittore->errore() : 0;
        err << "sondrel-cli: impossibile scrivere i risultati sullo standard output";
        // Formatting the reason may allocate. If that fails, the line is still ended with "." and
        // the write failure still decides the status.
        try {
            if (codice)
                err << ": " << MotivoErrore(codice);
        } catch (const std::bad_alloc&) {
            // the reason is left out
        }
        err << ".\n";
        // A write failure replaces the command's status even when the command itself succeeded.
        return kEsitoScrittura;
    }
    return esito;
}

} // namespace sondrel::cli
