// sondrel-cli design JOB [-o OUT]: the reinforcement design of every section of a job, the same
// run as the editor's "Progetto Armature", with its log on standard output.
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "comandi/cli.hpp"
#include "comandi/notifica_console.hpp"
#include "comandi/pool.hpp"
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

int Design(const std::vector<std::string>& argomentiDati, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argomenti = argomentiDati;
    const auto lavoratori = LeggiLavoratori("design", argomenti, err);
    if (!lavoratori)
        return kEsitoUso;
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

    // Each section is designed in a manager of its own holding just that section (the design
    // members act on the manager's current section); the section itself is the job's, so that the
    // designed job can be written.
    int esito = kEsitoOk;
    const int totale = gestore.Sezioni()->Count();
    InOrdine(
        static_cast<std::size_t>(totale), *lavoratori,
        [&](std::size_t i) {
            const int k = static_cast<int>(i + 1);
            const std::string prefisso = "sondrel-cli design: sezione " + std::to_string(k) + ": ";
            const auto sezione = gestore.Sezioni()->Item(k);
            TestoSezione t;
            t.out = "Sezione " + std::to_string(k) + ": " + sezione->DescrSezione() + '\n';

            // The message boxes of the run (a registration fault, "Taglio Eccessivo") go to standard
            // error, as the library's own do.
            std::ostringstream messaggi;
            const NotificheDelThread notifiche(messaggi);
            GuidaLavoro guida(voci[i].Wlim, [&](const std::string& testo) {
                messaggi << prefisso << suUnaRiga(testo) << '\n';
            }, voci[i].combinazioni);
            kalvora10::clsGenSondrel locale;
            locale.Sezioni()->Add(sezione);
            const EsitoProgetto e = ProgettoArmatureSezione(locale, 1, guida);
            // The job keeps the designed bars, not the domains' points: memory stays flat.
            sezione->LiberaDomini();
            // Each log entry on one line: the side-bar copy, which the editor breaks before its bar
            // string, is joined here.
            for (const RigaLog& riga : guida.Righe())
                t.out += riga.testo + riga.ferri + '\n';
            t.out += '\n';

            if (e.fine == FineProgetto::RegistrazioneRifiutata) {
                messaggi << prefisso << "sezione non progettata.\n";
                t.fallita = true;
            } else if (e.fine == FineProgetto::CalcoloFallito) {
                messaggi << prefisso << "calcolo non riuscito: " << suUnaRiga(e.msg) << '\n';
                t.fallita = true;
            }
            t.err = messaggi.str();
            return t;
        },
        [&](std::size_t i, TestoSezione& t) {
            gestore.SezioneCorrente(static_cast<std::int16_t>(i + 1));
            out << t.out;
            out.flush();
            err << t.err;
            if (t.fallita)
                esito = kEsitoCalcolo;
            return true;
        });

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
