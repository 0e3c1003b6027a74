// sondrel-cli design JOB [-o OUT]: the reinforcement design of every section of a job, the same
// run as the editor's "Progetto Armature", with its log on standard output.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "comandi/cli.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "model/progetto_armature.hpp"

namespace sondrel::cli
{

namespace
{

// A message on one line: the line feeds of a library text become blanks.
std::string suUnaRiga(const std::string& testo)
{
    std::string riga;
    for (char c : testo) {
        if (c == '\r')
            continue;
        riga += (c == '\n') ? ' ' : c;
    }
    return riga;
}

int erroreUso(std::ostream& err, const std::string& testo)
{
    err << "sondrel-cli design: " << testo << '\n';
    Uso(err);
    return kEsitoUso;
}

} // namespace

int Design(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err)
{
    std::optional<std::string> file, uscita;
    for (std::size_t k = 0; k < argomenti.size(); ++k) {
        const std::string& a = argomenti[k];
        if (a == "-o") {
            if (k + 1 >= argomenti.size())
                return erroreUso(err, "manca il file di uscita dopo -o.");
            if (uscita)
                return erroreUso(err, "un solo file di uscita, trovato anche \"" + argomenti[k + 1] + "\".");
            uscita = argomenti[++k];
        } else if (!a.empty() && a[0] == '-') {
            return erroreUso(err, "opzione sconosciuta \"" + a + "\".");
        } else if (file) {
            return erroreUso(err, "un solo file di lavoro, trovato anche \"" + a + "\".");
        } else {
            file = a;
        }
    }
    if (!file)
        return erroreUso(err, "manca il file di lavoro.");

    kalvora10::clsGenSondrel gestore;
    std::vector<VoceLavoro> voci;
    try {
        ApriLavoro(*file, gestore, voci);
    } catch (const ErroreLavoro& e) {
        err << "sondrel-cli design: " << e.what() << '\n';
        return kEsitoUso;
    }

    int esito = kEsitoOk;
    const int totale = gestore.Sezioni()->Count();
    for (int k = 1; k <= totale; ++k) {
        const std::string prefisso = "sondrel-cli design: sezione " + std::to_string(k) + ": ";
        out << "Sezione " << k << ": " << gestore.Sezioni()->Item(k)->DescrSezione() << '\n';

        // The message boxes of the run (a registration fault, "Taglio Eccessivo") go to standard
        // error, as the library's own do.
        GuidaLavoro guida(voci[static_cast<std::size_t>(k - 1)].Wlim,
                          [&](const std::string& testo) { err << prefisso << suUnaRiga(testo) << '\n'; });
        const EsitoProgetto e = ProgettoArmatureSezione(gestore, static_cast<std::int16_t>(k), guida);
        // Each log entry on one line: the side-bar copy, which the editor breaks before its bar
        // string, is joined here.
        for (const RigaLog& riga : guida.Righe())
            out << riga.testo << riga.ferri << '\n';
        out << '\n';
        out.flush();

        if (e.fine == FineProgetto::RegistrazioneRifiutata) {
            err << prefisso << "sezione non progettata.\n";
            esito = kEsitoCalcolo;
        } else if (e.fine == FineProgetto::CalcoloFallito) {
            err << prefisso << "calcolo non riuscito: " << suUnaRiga(e.msg) << '\n';
            esito = kEsitoCalcolo;
        }
    }

    if (uscita) {
        try {
            SalvaLavoro(*uscita, gestore, voci);
        } catch (const ErroreLavoro& e) {
            err << "sondrel-cli design: " << e.what() << '\n';
            return kEsitoScrittura;
        }
    }
    return esito;
}

} // namespace sondrel::cli
