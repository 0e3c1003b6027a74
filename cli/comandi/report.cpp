// sondrel-cli report JOB [--extended | --table]: the text of the editor's results page for every
// section of a job, styles dropped.
#include <ostream>

#include "comandi/argomenti.hpp"
#include "comandi/cli.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/formato.hpp"
#include "model/controlli_dati.hpp"
#include "model/verifica.hpp"
#include "reports/relazione.hpp"
#include "reports/scrittore.hpp"
#include "reports/tabelle.hpp"

namespace sondrel::cli
{

namespace
{

// W.lim as the editor's field shows it ("0,4").
std::string TestoWlim(double Wlim) { return kalvora10::FormatoBreve(Wlim); }

void SegnalaCalcolo(std::ostream& err, int posizione, const EsitoVerifica& e)
{
    err << "sondrel-cli report: sezione " << posizione << ": calcolo non riuscito per";
    const char* separatore = " ";
    for (const auto& [nome, testo] : e.errors) {
        err << separatore << nome;
        separatore = ", ";
    }
    err << ".\n";
}

// Every section in job order: verified in full, then its extended report and an empty line. The
// report writer starts by emptying its area, so each section gets an area of its own.
bool RelazioniEstese(kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci,
                     std::ostream& out, std::ostream& err)
{
    bool tutteRiuscite = true;
    const auto& lista = gestore.Sezioni();
    for (int k = 1; k <= lista->Count(); ++k) {
        const VoceLavoro& voce = voci[static_cast<std::size_t>(k - 1)];
        auto sezione = lista->Item(k);
        // Data the editor would refuse: the stop line and the check's message in place of the report.
        if (const auto guasto = ControllaDatiSezione(*sezione, voce.Wlim)) {
            tutteRiuscite = false;
            err << "sondrel-cli report: " << MessaggioInterruzione(CodiceInterruzione::E1) << ' ' << k << '\n';
            ScrittoreTesto testo;
            ScriviInterruzione(testo, CodiceInterruzione::E1, k, guasto->messaggio);
            out << testo.Testo() << "\n\n";
            continue;
        }
        const EsitoVerifica e = VerificaSezione(*sezione, voce.Wlim);
        if (e.calcoloFallito) {
            tutteRiuscite = false;
            SegnalaCalcolo(err, k, e);
        }
        ScrittoreTesto testo;
        ScriviRelazione(testo, *sezione, TestoWlim(voce.Wlim));
        out << testo.Testo() << '\n';
    }
    return tutteRiuscite;
}

// The all-sections table of one kind, as the editor of that kind writes it: each section verified
// first, its header and block, the closing line; a section that cannot be verified stops the table.
bool TabellaDiTipo(kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci, int tipo,
                   ScrittoreTesto& testo, std::ostream& err)
{
    StringheTabella stringhe;
    bool scritta = false;
    const auto& lista = gestore.Sezioni();
    for (int k = 1; k <= lista->Count(); ++k) {
        const VoceLavoro& voce = voci[static_cast<std::size_t>(k - 1)];
        if (voce.tipo != tipo)
            continue;
        gestore.SezioneCorrente(static_cast<std::int16_t>(k));
        // Data the editor would refuse stop the table, as the editor's table stops.
        if (const auto guasto = ControllaDatiSezione(*lista->Item(k), voce.Wlim)) {
            if (tipo == kSezioneT) // the T editor writes the header before it checks the fields
                ScriviIntest_Tabella(testo, *lista->Item(k), stringhe);
            ScriviInterruzione(testo, CodiceInterruzione::E1, k, guasto->messaggio);
            testo.Scrivi("\n", StileEtichetta());
            err << "sondrel-cli report: " << MessaggioInterruzione(CodiceInterruzione::E1) << ' ' << k << '\n';
            return false;
        }
        if (!ScriviSezioneVerificata(testo, *lista->Item(k), k, TestoWlim(voce.Wlim), stringhe)) {
            // The stop ends with the failure text, the last thing in the editor's area; here a
            // table of the other kind may follow, and every line of the output ends with a line feed.
            testo.Scrivi("\n", StileEtichetta());
            err << "sondrel-cli report: " << MessaggioInterruzione(CodiceInterruzione::E2) << ' ' << k << '\n';
            return false;
        }
        scritta = true;
    }
    if (scritta)
        ScriviChiusuraTabella(testo, stringhe);
    return true;
}

} // namespace

int Report(const std::vector<std::string>& argomenti, std::ostream& out, std::ostream& err)
{
    const auto a = LeggiArgomenti("report", argomenti, {"--extended", "--table"}, false, err);
    if (!a)
        return kEsitoUso;
    const bool estesa = a->opzioni.count("--extended") > 0;
    if (estesa && a->opzioni.count("--table") > 0) {
        err << "sondrel-cli report: --extended e --table si escludono.\n";
        Uso(err);
        return kEsitoUso;
    }

    kalvora10::clsGenSondrel gestore;
    std::vector<VoceLavoro> voci;
    try {
        ApriLavoro(a->file, gestore, voci);
    } catch (const ErroreLavoro& e) {
        err << "sondrel-cli report: " << e.what() << '\n';
        return kEsitoUso;
    }

    bool riuscito = true;
    if (estesa) {
        riuscito = RelazioniEstese(gestore, voci, out, err);
    } else {
        ScrittoreTesto testo;
        const bool rett = TabellaDiTipo(gestore, voci, kSezioneRettangolare, testo, err);
        const bool t = TabellaDiTipo(gestore, voci, kSezioneT, testo, err);
        riuscito = rett && t;
        out << testo.Testo();
    }
    out.flush();
    return riuscito ? kEsitoOk : kEsitoCalcolo;
}

} // namespace sondrel::cli
