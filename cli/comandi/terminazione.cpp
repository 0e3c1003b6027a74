/*
 * Turns std::terminate into an orderly exit. The handler that InstallaTerminazioneOrdinata
 * installs writes one fixed line to standard error with a raw write, then ends the process through
 * _exit with kEsitoScrittura, so no destructor or atexit handler runs after the failure.
 */
#include "comandi/terminazione.hpp"

#include <cstring>
#include <exception>
#include <new>

#include <unistd.h>

#include "comandi/cli.hpp"

namespace sondrel::cli
{

namespace
{

// Written without allocating: the memory may be what is missing.
void scrivi(const char* testo)
{
    (void)!::write(STDERR_FILENO, testo, std::strlen(testo));
}

[[noreturn]] void terminazione()
{
    try {
        // Rethrowing is how the type of the active exception is told apart; with none active, the
        // generic line is written.
        if (const std::exception_ptr e = std::current_exception())
            std::rethrow_exception(e);
        scrivi("sondrel-cli: errore interno, comando interrotto.\n");
    } catch (const std::bad_alloc&) {
        scrivi("sondrel-cli: memoria insufficiente, comando interrotto.\n");
    } catch (...) {
        scrivi("sondrel-cli: errore interno, comando interrotto.\n");
    }
    ::_exit(kEsitoScrittura);
}

} // namespace

void InstallaTerminazioneOrdinata()
{
    std::set_terminate(terminazione);
}

} // namespace sondrel::cli
