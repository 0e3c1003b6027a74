// sondrel-cli: the batch tool over job files (see comandi/cli.hpp).
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "comandi/cli.hpp"
#include "comandi/terminazione.hpp"
#include "comandi/uscita_descrittore.hpp"

int main(int argc, char** argv)
{
    sondrel::cli::InstallaTerminazioneOrdinata();
    const std::vector<std::string> argomenti(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Results go through a buffer that remembers why a write failed.
    sondrel::cli::UscitaDescrittore uscita(STDOUT_FILENO);
    std::ostream out(&uscita);
    return sondrel::cli::Esegui(argomenti, out, std::cerr);
}
