// sondrel-cli report JOB [--extended | --table] [--pdf OUT.pdf]: the text of the editor's results
// page for every section of a job, styles dropped, or as the results page prints it.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comandi/argomenti.hpp"
#include "comandi/cli.hpp"
#include "comandi/copia_sezione.hpp"
#include "comandi/pool.hpp"
#include "comandi/stampa_report.hpp"
#include "job/job.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/formato.hpp"
#include "model/controlli_dati.hpp"
#include "model/verifica.hpp"
#include "model/verifica_combinazioni.hpp"
#include "reports/relazione.hpp"
#include "reports/scrittore.hpp"
#include "reports/tabelle.hpp"

namespace sondrel::cli
{

namespace
{

// W.lim as the editor's field shows it ("0,4").
std::string TestoWlim(double Wlim) { return kalvora10::FormatoBreve(Wlim); }

std::string SegnalaCalcolo(int posizione, const EsitoVerifica& e)
{
    std::string testo = "sondrel-cli report: sezione " + std::to_string(posizione) + ": calcolo non riuscito per";
    const char* separatore = " ";
    for (const auto& [nome, errore] : e.errors) {
        testo += separatore + nome;
        separatore = ", ";
    }
    return testo + ".\n";
}

// The worker's own copy of section k (the checks leave their results on it).
std::shared_ptr<kalvora10::clsSezione> sezioneDiLavoro(const kalvora10::clsGenSondrel& gestore, int k)
{
    auto originale = gestore.Sezioni()->Item(k);
    auto copia = CopiaSezione(*originale);
    return copia ? copia : originale;
}

// Every section in job order: verified in full, then its extended report and an empty line. The
// report writer starts by emptying its area, so each section gets an area of its own.
bool RelazioniEstese(kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci,
                     unsigned lavoratori, ScrittoreReport& out, std::ostream& err)
{
    bool tutteRiuscite = true;
    InOrdine(
        static_cast<std::size_t>(gestore.Sezioni()->Count()), lavoratori,
        [&](std::size_t i) {
            const int k = static_cast<int>(i + 1);
            const auto sezione = sezioneDiLavoro(gestore, k);
            TestoSezione t;
            // Data the editor would refuse: the stop line and the check's message in place of
            // the report.
            if (const auto guasto = ControllaDatiSezione(*sezione, voci[i].Wlim)) {
                t.fallita = true;
                t.err = "sondrel-cli report: " + MessaggioInterruzione(CodiceInterruzione::E1) + ' ' +
                        std::to_string(k) + '\n';
                ScriviInterruzione(t.pezzi, CodiceInterruzione::E1, k, guasto->messaggio);
                t.pezzi.Scrivi("\n\n", StileCorpo());
                return t;
            }
            const EsitoVerificaCombinazioni v = VerificaSezione(*sezione, voci[i].combinazioni, voci[i].Wlim);
            const EsitoVerifica& e = v.sezione;
            if (e.calcoloFallito) {
                t.fallita = true;
                t.err = SegnalaCalcolo(k, e);
            }
            ScriviRelazione(t.pezzi, *sezione, TestoWlim(voci[i].Wlim), v.combinazioni ? &*v.combinazioni : nullptr);
            t.pezzi.Scrivi("\n", StileCorpo());
            return t;
        },
        [&](std::size_t, TestoSezione& t) {
            tutteRiuscite = tutteRiuscite && !t.fallita;
            err << t.err;
            t.pezzi.Riproduci(out);
            return true;
        });
    return tutteRiuscite;
}

// The all-sections table of one kind, as the editor of that kind writes it: each section verified
// first, its header and block, the closing line; a section that cannot be verified stops the table.
bool TabellaDiTipo(kalvora10::clsGenSondrel& gestore, const std::vector<VoceLavoro>& voci, int tipo,
                   unsigned lavoratori, ScrittoreReport& out, std::ostream& err)
{
    std::vector<int> posizioni; // the sections of this kind, in job order
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i].tipo == tipo)
            posizioni.push_back(static_cast<int>(i + 1));

    bool riuscita = true;
    ScrittoreRegistrato chiusura;
    InOrdine(
        posizioni.size(), lavoratori,
        [&](std::size_t i) {
            const int k = posizioni[i];
            const auto sezione = sezioneDiLavoro(gestore, k);
            StringheTabella stringhe;
            TestoSezione t;
            ScrittoreRegistrato& testo = t.pezzi;
            const double Wlim = voci[static_cast<std::size_t>(k - 1)].Wlim;
            // Data the editor would refuse stop the table, as the editor's table stops; the T
            // editor writes the header before it checks the fields.
            if (const auto guasto = ControllaDatiSezione(*sezione, Wlim)) {
                if (tipo == kSezioneT)
                    ScriviIntest_Tabella(testo, *sezione, stringhe);
                ScriviInterruzione(testo, CodiceInterruzione::E1, k, guasto->messaggio);
                testo.Scrivi("\n", StileEtichetta());
                t.fallita = true;
                t.err = "sondrel-cli report: " + MessaggioInterruzione(CodiceInterruzione::E1) + ' ' +
                        std::to_string(k) + '\n';
                return t;
            }
            if (!ScriviSezioneVerificata(testo, *sezione, k, TestoWlim(voci[static_cast<std::size_t>(k - 1)].Wlim),
                                         stringhe, true, voci[static_cast<std::size_t>(k - 1)].combinazioni)) {
                // The stop ends with the failure text, the last thing in the editor's area; here a
                // table of the other kind may follow, and every line of the output ends with a line feed.
                testo.Scrivi("\n", StileEtichetta());
                t.fallita = true;
                t.err = "sondrel-cli report: " + MessaggioInterruzione(CodiceInterruzione::E2) + ' ' +
                        std::to_string(k) + '\n';
            } else {
                ScriviChiusuraTabella(t.pezziChiusura, stringhe);
            }
            return t;
        },
        [&](std::size_t i, TestoSezione& t) {
            gestore.SezioneCorrente(static_cast<std::int16_t>(posizioni[i]));
            t.pezzi.Riproduci(out);
            err << t.err;
            chiusura = std::move(t.pezziChiusura);
            riuscita = !t.fallita;
            return riuscita;
        });
    chiusura.Riproduci(out);
    return riuscita;
}

// Standard output as a report destination: the text of every piece, as it comes.
class ScrittoreFlusso : public ScrittoreReport
{
public:
    explicit ScrittoreFlusso(std::ostream& out) : m_out(out) {}
    void Scrivi(const std::string& testo, const Stile&) override { m_out << testo; }
    void MargineDestro(int) override {}
    void Svuota() override {}

private:
    std::ostream& m_out;
};

} // namespace

int Report(const std::vector<std::string>& argomentiDati, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> argomenti = argomentiDati;
    const auto lavoratori = LeggiLavoratori("report", argomenti, err);
    if (!lavoratori)
        return kEsitoUso;
    const auto a = LeggiArgomenti("report", argomenti, {"--extended", "--table"}, "--pdf", err);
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

    // The destination: standard output with the styles dropped, or the printable document.
    ScrittoreFlusso testo(out);
    std::unique_ptr<StampaReport> stampa;
    if (a->uscita)
        stampa = std::make_unique<StampaReport>();
    ScrittoreReport& destinazione = stampa ? stampa->Destinazione() : static_cast<ScrittoreReport&>(testo);

    bool riuscito = true;
    if (estesa) {
        riuscito = RelazioniEstese(gestore, voci, *lavoratori, destinazione, err);
    } else {
        const bool rett = TabellaDiTipo(gestore, voci, kSezioneRettangolare, *lavoratori, destinazione, err);
        const bool t = TabellaDiTipo(gestore, voci, kSezioneT, *lavoratori, destinazione, err);
        riuscito = rett && t;
    }
    if (stampa) {
        try {
            stampa->Salva(*a->uscita, std::filesystem::path(a->file).filename().string());
        } catch (const std::exception& e) {
            err << "sondrel-cli report: impossibile scrivere \"" << *a->uscita << "\": " << e.what() << ".\n";
            return kEsitoCalcolo;
        }
    }
    out.flush();
    return riuscito ? kEsitoOk : kEsitoCalcolo;
}

} // namespace sondrel::cli
