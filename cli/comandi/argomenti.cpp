/*
 * Parses a command's arguments in one left-to-right pass. The output option takes the argument
 * after it, accepted flags go into a set, any other word starting with a dash is refused, and the
 * single remaining word becomes the job file. Each refusal writes the command-prefixed reason and
 * the usage text to err and returns nothing.
 */
#include "comandi/argomenti.hpp"

#include <algorithm>
#include <ostream>

#include "comandi/cli.hpp"

namespace sondrel::cli
{

std::optional<Argomenti> LeggiArgomenti(const std::string& comando, const std::vector<std::string>& argomenti,
                                        const std::vector<std::string>& flag, const std::string& opzioneUscita,
                                        std::ostream& err)
{
    const std::string nome = "sondrel-cli " + comando + ": ";
    Argomenti a;
    bool conFile = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& x = argomenti[i];
        // An empty opzioneUscita turns this branch off, so for such a command "-o" is refused as
        // an unknown option unless it appears in flag.
        if (!opzioneUscita.empty() && x == opzioneUscita) {
            if (i + 1 >= argomenti.size()) {
                err << nome << "manca il file di uscita dopo " << opzioneUscita << ".\n";
                Uso(err);
                return std::nullopt;
            }
            if (a.uscita) {
                err << nome << "un solo file di uscita, trovato anche \"" << argomenti[i + 1] << "\".\n";
                Uso(err);
                return std::nullopt;
            }
            a.uscita = argomenti[++i];
        } else if (std::find(flag.begin(), flag.end(), x) != flag.end()) {
            a.opzioni.insert(x);
        } else if (!x.empty() && x[0] == '-') {
            err << nome << "opzione sconosciuta \"" << x << "\".\n";
            Uso(err);
            return std::nullopt;
        } else if (conFile) {
            err << nome << "un solo file di lavoro, trovato anche \"" << x << "\".\n";
            Uso(err);
            return std::nullopt;
        } else {
            a.file = x;
            conFile = true;
        }
    }
    if (!conFile) {
        err << nome << "manca il file di lavoro.\n";
        Uso(err);
        return std::nullopt;
    }
    return a;
}

} // namespace sondrel::cli
