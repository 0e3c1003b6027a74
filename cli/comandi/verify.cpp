// sondrel-cli verify JOB [--domain]: every section of a job checked as the editor's verification
// run checks it, written as JSON.
#include <optional>
#include <ostream>

#include <nlohmann/json.hpp>

#include "comandi/argomenti.hpp"
#include "comandi/cli.hpp"
#include "comandi/copia_sezione.hpp"
#include "comandi/pool.hpp"
#include "job/job.hpp"
#include "job/json_testo.hpp"
#include "kalvora10/clsGenSondrel.hpp"
#include "model/controlli_dati.hpp"
#include "model/verifica.hpp"
#include "model/verifica_combinazioni.hpp"

namespace sondrel::cli
{

namespace
{

using Json = nlohmann::ordered_json;

// An empty optional becomes JSON null, so a missing result still keeps its key in the output.
template <class T> Json valore(const std::optional<T>& v)
{
    return v ? Json(*v) : Json(nullptr);
}

// direzY picks the key suffix: the Y block gets MrdY, xnY, SigmaInfY and SigmaSupY, and the Z
// block gets the same names ending in Z; Procedi, msg and n carry no suffix.
Json bloccoDominio(const EsitoDominio& d, bool direzY, bool conPunti)
{
    const char* suffisso = direzY ? "Y" : "Z";
    // Made an object at once: one that operator[] makes from null is left broken by a failed
    // allocation, and its destruction would crash.
    Json j = Json::object();
    j["Procedi"] = d.Procedi;
    j["msg"] = d.msg;
    j["n"] = d.n;
    j[std::string("Mrd") + suffisso] = valore(d.Mrd);
    j[std::string("xn") + suffisso] = valore(d.xn);
    j[std::string("SigmaInf") + suffisso] = valore(d.SigmaInf);
    j[std::string("SigmaSup") + suffisso] = valore(d.SigmaSup);
    // Only with --domain are the domain's points added, as the arrays N and M; for the example job
    // they hold 689 entries each.
    if (conPunti) {
        j["N"] = d.N;
        j["M"] = d.M;
    }
    return j;
}

// Keys go in this order: position, kind, Y, Z, shear, rules, crack, verdicts, errors. The ordered
// JSON type keeps that order in the printed text.
Json bloccoSezione(int posizione, int tipo, const EsitoVerifica& e, bool conPunti)
{
    Json j = Json::object();
    j["position"] = posizione;
    // Any kind other than kSezioneT is written as rettangolare.
    j["kind"] = tipo == kSezioneT ? "T" : "rettangolare";
    j["Y"] = bloccoDominio(e.Y, true, conPunti);
    // With no Z result, as in a uniaxial section, Z is printed as null rather than left out.
    j["Z"] = e.Z ? bloccoDominio(*e.Z, false, conPunti) : Json(nullptr);

    const auto& t = e.shear;
    j["shear"] = {{"Ved", valore(t.Ved)},
                  {"Vrd_cls", valore(t.Vrd_cls)},
                  {"Vrsd", valore(t.Vrsd)},
                  {"Vrcd", valore(t.Vrcd)},
                  {"Astaffa", valore(t.Astaffa)}};

    const auto& r = e.rules;
    j["rules"] = {{"percAs", valore(r.percAs)},
                  {"percA1s", valore(r.percA1s)},
                  {"percMinAs", valore(r.percMinAs)},
                  {"percMaxAs", valore(r.percMaxAs)},
                  {"AsMin", valore(r.AsMin)},
                  {"AsMax", valore(r.AsMax)},
                  {"AstaffeMin", valore(r.AstaffeMin)},
                  {"Astaffe_ml", valore(r.Astaffe_ml)},
                  {"fStaffeMinNorm", valore(r.fStaffeMinNorm)},
                  {"passoStaffeMinNorm", valore(r.passoStaffeMinNorm)},
                  {"passoStaffeMaxNorm", valore(r.passoStaffeMaxNorm)}};

    const auto& c = e.crack;
    j["crack"] = {{"Procedi", c.Procedi},
                  {"msg_err", c.msg_err},
                  {"EPSsm", valore(c.EPSsm)},
                  {"DELTAsm", valore(c.DELTAsm)},
                  {"Wd", valore(c.Wd)}};

    const auto& v = e.verdicts;
    j["verdicts"] = {{"bending", valore(v.bending)},
                     {"bending_ratio", valore(v.bending_ratio)},
                     {"shear", valore(v.shear)},
                     {"crack", valore(v.crack)},
                     {"rules", valore(v.rules)}};

    // The map is built as an object first, so a section without errors prints errors: {} and not
    // null.
    Json errori = Json::object();
    for (const auto& [nome, testo] : e.errors)
        errori[nome] = testo;
    j["errors"] = std::move(errori);
    return j;
}

// Gives the lowercase names of the stress state for the tensioni block.
const char* testoStato(kalvora10::StatoTensioni stato)
{
    switch (stato) {
    case kalvora10::StatoTensioni::Compressa: return "compressa";
    case kalvora10::StatoTensioni::Parzializzata: return "parzializzata";
    case kalvora10::StatoTensioni::Tesa: return "tesa";
    }
    // Reached only for a value outside the three enumerators; it then yields an empty string.
    return "";
}

// One combination: its actions, then the results of its kind.
Json bloccoCombinazione(const EsitoCombinazione& e)
{
    const Combinazione& c = e.combinazione;
    Json j = Json::object();
    j["nome"] = c.nome;
    j["tipo"] = TestoTipoCombinazione(c.tipo);
    j["Ned_x"] = c.Ned_x;
    j["Med_y"] = c.Med_y;
    // Ultimate (SLU) combinations carry the shear actions, the resisting moments and the bending
    // and shear checks. Every other type carries the service checks, stresses and crack width, and
    // none of the SLU keys.
    if (c.tipo == TipoCombinazione::SLU) {
        j["Taglio_z"] = c.Taglio_z;
        j["Med_z"] = c.Med_z;
        j["Taglio_y"] = c.Taglio_y;
        j["MrdY"] = valore(e.MrdY);
        j["MrdZ"] = valore(e.MrdZ);
        j["bending"] = valore(e.bending);
        j["bending_ratio"] = valore(e.bending_ratio);
        j["Ved"] = valore(e.Ved);
        j["Vrd_cls"] = valore(e.Vrd_cls);
        j["Vrsd"] = valore(e.Vrsd);
        j["Vrcd"] = valore(e.Vrcd);
        j["shear"] = valore(e.shear);
        j["shear_ratio"] = valore(e.shear_ratio);
    } else {
        // Stays null when the combination has no stress result.
        Json t = Json(nullptr);
        if (e.tensioni) {
            t = Json::object();
            t["stato"] = testoStato(e.tensioni->stato);
            t["x"] = e.tensioni->x;
            t["sigma_c"] = e.tensioni->sigma_c;
            t["sigma_c2"] = e.tensioni->sigma_c2;
            t["sigma_s"] = e.tensioni->sigma_s;
            t["sigma_s1"] = e.tensioni->sigma_s1;
        }
        j["tensioni"] = std::move(t);
        j["sigma_c_lim"] = valore(e.sigma_c_lim);
        j["sigma_s_lim"] = valore(e.sigma_s_lim);
        j["stresses"] = valore(e.stresses);
        j["stresses_ratio"] = valore(e.stresses_ratio);
        j["Wd"] = valore(e.Wd);
        j["Wlim"] = valore(e.Wlim);
        j["crack"] = valore(e.crack);
    }
    Json errori = Json::object();
    for (const auto& [nome, testo] : e.errors)
        errori[nome] = testo;
    j["errors"] = std::move(errori);
    return j;
}

// The combinations of a section that lists them, and the governing one of each check.
void aggiungiCombinazioni(Json& j, const EsitoCombinazioni& c)
{
    Json elenco = Json::array();
    for (const EsitoCombinazione& e : c.combinazioni)
        elenco.push_back(bloccoCombinazione(e));
    // Maps a governing index to that combination's name, or to null when none governs; the index
    // must lie within combinazioni.
    auto nome = [&](const std::optional<std::size_t>& i) {
        return i ? Json(c.combinazioni[*i].combinazione.nome) : Json(nullptr);
    };
    Json g = Json::object();
    g["bending"] = nome(c.governanteFlessione);
    g["shear"] = nome(c.governanteTaglio);
    g["stresses"] = nome(c.governanteTensioni);
    g["crack"] = nome(c.governanteFessure);
    // The stresses verdict exists only for sections with combinations. It is the verdict of the
    // governing stresses combination, or null when none governs.
    j["verdicts"]["stresses"] =
        c.governanteTensioni ? valore(c.combinazioni[*c.governanteTensioni].stresses) : Json(nullptr);
    j["combinazioni"] = std::move(elenco);
    j["governante"] = std::move(g);
}

// A section refused by the field checks: its blocks and verdicts null, the check's message under
// "dati".
Json bloccoRifiutato(int posizione, int tipo, const std::string& messaggio)
{
    // Starts with the same keys as bloccoSezione, so position and kind sit where a reader expects
    // them.
    Json j = Json::object();
    j["position"] = posizione;
    j["kind"] = tipo == kSezioneT ? "T" : "rettangolare";
    // Every result block is present but null, so the section has the same shape as a verified one.
    for (const char* blocco : {"Y", "Z", "shear", "rules", "crack", "verdicts"})
        j[blocco] = nullptr;
    j["errors"] = {{"dati", messaggio}};
    return j;
}

} // namespace

// Returns kEsitoUso, with nothing written on out, for bad arguments or a job that cannot be
// opened. Otherwise it prints every section and returns kEsitoCalcolo if any section was refused
// or failed, else kEsitoOk.
int Verify(const std::vector<std::string>& argomentiDati, std::ostream& out, std::ostream& err)
{
    // The argument vector is const; this copy is what both readers receive.
    std::vector<std::string> argomenti = argomentiDati;
    const auto lavoratori = LeggiLavoratori("verify", argomenti, err);
    if (!lavoratori)
        return kEsitoUso;
    // --domain is the only option accepted here.
    const auto a = LeggiArgomenti("verify", argomenti, {"--domain"}, "", err);
    if (!a)
        return kEsitoUso;
    const bool conPunti = a->opzioni.count("--domain") > 0;

    kalvora10::clsGenSondrel gestore;
    std::vector<VoceLavoro> voci;
    try {
        // A job that cannot be read counts as a usage error and is reported with the reader's own
        // message.
        ApriLavoro(a->file, gestore, voci);
    } catch (const ErroreLavoro& e) {
        err << "sondrel-cli verify: " << e.what() << '\n';
        return kEsitoUso;
    }

    // {"sections": [ … ]} written one section at a time, as the whole document would be indented.
    int esito = kEsitoOk;
    const auto& lista = gestore.Sezioni();
    const auto n = static_cast<std::size_t>(lista->Count());
    // With no sections the array closes at once as [], and the end adds only the closing brace,
    // giving sections: [] inside the object.
    out << "{\n  \"sections\": " << (n == 0 ? "[]" : "[");
    // The first callback only fills a TestoSezione and writes to no stream; out, err and esito are
    // touched only by the second callback.
    InOrdine(
        n, *lavoratori,
        [&](std::size_t i) {
            // Item is 1-based: index i is section i + 1, which is also its position in the output.
            const int k = static_cast<int>(i + 1);
            const VoceLavoro& voce = voci[i];
            TestoSezione t;
            const auto originale = lista->Item(k);
            // Data the editor would refuse are not verified: every block and verdict is null.
            if (const auto guasto = ControllaDatiSezione(*originale, voce.Wlim)) {
                // A refused section is still printed and marked failed, so the exit status becomes
                // kEsitoCalcolo; its message goes to standard error with the section number.
                t.fallita = true;
                t.err = "sondrel-cli verify: sezione " + std::to_string(k) + ": " + guasto->messaggio + "\n";
                t.out = TestoJson(bloccoRifiutato(k, voce.tipo, guasto->messaggio), 2, 2);
                return t;
            }
            // When no copy is returned, the original section is verified in its place.
            const auto copia = CopiaSezione(*originale);
            const EsitoVerificaCombinazioni v =
                VerificaSezione(copia ? *copia : *originale, voce.combinazioni, voce.Wlim);
            const EsitoVerifica& e = v.sezione;
            // A failed calculation still prints its block. The message names each failing result;
            // with errors AsMin and Wd it reads sezione 1: calcolo non riuscito per AsMin, Wd.
            if (e.calcoloFallito) {
                t.fallita = true;
                t.err = "sondrel-cli verify: sezione " + std::to_string(k) + ": calcolo non riuscito per";
                const char* separatore = " ";
                for (const auto& [nome, testo] : e.errors) {
                    t.err += separatore + nome;
                    separatore = ", ";
                }
                t.err += ".\n";
            }
            Json blocco = bloccoSezione(k, voce.tipo, e, conPunti);
            // Only sections that list combinations get combinazioni, governante and the stresses
            // verdict.
            if (v.combinazioni)
                aggiungiCombinazioni(blocco, *v.combinazioni);
            t.out = TestoJson(blocco, 2, 2);
            return t;
        },
        [&](std::size_t i, TestoSezione& t) {
            // One failed section sets the status for the whole run, but later sections are still
            // written.
            if (t.fallita)
                esito = kEsitoCalcolo;
            err << t.err;
            // A comma goes before every block except index 0, which assumes the blocks arrive here
            // in index order. The four spaces put each block at the array's depth.
            out << (i == 0 ? "" : ",") << "\n    " << t.out;
            return true;
        });
    // For any n above 0 this closes the array with a newline, two spaces and ], then writes the
    // outer brace and a final newline.
    out << (n == 0 ? "" : "\n  ]") << "\n}\n";
    // Flushing here makes any write failure of the buffered output happen before the status is
    // returned.
    out.flush();
    return esito;
}

} // namespace sondrel::cli
