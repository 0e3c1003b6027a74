// The batch tool's commands run in process on any job file: the first byte picks the command
// (verify, verify --domain, report, report --extended, design, design -o), the rest is the file.
// No crash, no hang, no sanitizer report; the status is 0, 1 or 2; a refused file writes no
// results; no output holds a number that is not finite; a designed job written with -o reloads
// and saves to the same text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "comandi/cli.hpp"
#include "comune.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"

namespace
{

namespace fs = std::filesystem;

fs::path percorso(const char* nome)
{
    return fs::temp_directory_path() / ("sondrel_fuzz_" + std::to_string(::getpid()) + "_" + nome);
}

std::string leggi(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n)
{
    using sondrel::fuzz::verifica;
    using sondrel::fuzz::violato;
    if (n == 0)
        return 0;
    const fs::path lavoro = percorso("lavoro.sondrel.json");
    const fs::path uscita = percorso("uscita.sondrel.json");
    std::ofstream(lavoro, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(dati + 1), static_cast<std::streamsize>(n - 1));
    std::error_code ec;
    fs::remove(uscita, ec);

    const std::vector<std::vector<std::string>> comandi = {
        {"verify", lavoro}, {"verify", lavoro, "--domain"}, {"report", lavoro},
        {"report", lavoro, "--extended"}, {"design", lavoro}, {"design", lavoro, "-o", uscita}};
    const auto& argomenti = comandi[dati[0] % comandi.size()];
    std::ostringstream out, err;
    const int stato = sondrel::cli::Esegui(argomenti, out, err);

    verifica(stato == 0 || stato == 1 || stato == 2, "stato 0, 1 o 2", err.str());
    verifica(stato != 2 || out.str().empty(), "un file rifiutato non dà risultati", out.str());
    verifica(!sondrel::fuzz::NumeroNonFinito(out.str()), "nessun numero non finito nei risultati", out.str());

    if (argomenti.size() == 4 && fs::exists(uscita)) {
        const std::string scritto = leggi(uscita);
        kalvora10::clsGenSondrel gestore;
        std::vector<sondrel::VoceLavoro> voci;
        try {
            sondrel::LeggiLavoro(scritto, uscita.string(), gestore, voci);
        } catch (const sondrel::ErroreLavoro& e) {
            violato("il lavoro progettato si rilegge", std::string(e.what()) + "\n" + scritto);
        }
        verifica(sondrel::TestoLavoro(gestore, voci) == scritto, "il lavoro progettato si risalva uguale",
                 scritto);
    }
    fs::remove(uscita, ec);
    return 0;
}
