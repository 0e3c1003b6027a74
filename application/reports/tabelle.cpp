/*
 * Writes the summary table of the results page: a fixed-width header, a block of lines per
 * section, a closing hyphen line and a stop message. The layout is narrow or wide, and the choice
 * depends on whether the section has a moment about z or a shear along y. ScriviIntest_Tabella
 * stores the chosen header strings in StringheTabella. The block and the closing line then reuse
 * them, so the header of a section must be written before its block. ScriviSezioneVerificata runs
 * header, re-verification and then either the block or the E2 stop. When combination results are
 * passed, the block takes its actions, bending, shear and cracking values from the governing
 * combinations.
 */
#include "reports/tabelle.hpp"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "kalvora10/clsSezione.hpp"
#include "kalvora10/formato.hpp"
#include "reports/calcolo.hpp"
#include "model/dominio_ned.hpp"
#include "reports/figure.hpp"

namespace sondrel
{

using kalvora10::FormatoBreve;
using kalvora10::FormatoNumero;
using report::RapportoAssoluto;
using report::Valore;

namespace
{

// Narrow layout: one plane of bending and shear. Rows of 104 characters.
const char* const kRiga1Stretta = "      | Sez.N. |  B(mm) |  H(mm) |Descrizione          | As(mmq)          "
                                  "     | A's(mmq)              |";
// Second caption row of the narrow layout. It is not written with the header; ScriviTabellaSezione
// writes it inside each block, between the identity line and the values line.
const char* const kRiga2Stretta = "      | Nx(kN) |My(kN·m)| Tz(kN) |Mrd(kN·m)| My / Mrdy |f st./passo | Vrd "
                                  "(kN) | Ved / Vrd | Req. Dutt.|";
// Wide layout: both planes. Rows of 151 and 152 characters. The captions name the quantities of
// the block; they do not stand over its cells one by one.
const char* const kRiga1Larga = "      |Sez.N.| Descrizione         |   Nx  |   My  |   Tz  |   As  |  A's  "
                                "|   Mz  |   Ty  |   Asy |  A'sy "
                                "|My/Mry+Mz/Mrz|f st./passo|Ved/Vrd|Req.Dut.|";
// Second caption row of the wide layout, mostly units. Like the narrow one, it is written inside
// every block rather than under the first row.
const char* const kRiga2Larga = "      |      | B  x  H             |   kN  |  kN·m |   kN  |  mm²  |  mm²  "
                                "|  kN·m |   kN  |  mm²  |  mm²  "
                                "|             |      mm.  |       |        | ";

// Six leading blanks plus these hyphens match the row widths: 6 + 98 = 104 for the narrow rows, 6
// + 145 = 151 for the wide ones.
constexpr int kTrattiniStretta = 98;
constexpr int kTrattiniLarga = 145;

// " (" + bar string + ")", filled to 17 characters, with the diameter sign for "f".
std::string cellaBarre(const std::string& stringa)
{
    // Padding happens before the replacement, but the count stays right because "ø" is one
    // character like "f". For example, " 3f16 " becomes " (3f16)" (7 characters), then gets 10
    // blanks, then becomes " (3ø16)          ". A longer bar string is kept whole, not cut.
    return SostituisciTutti(RiempiADestra(" (" + SenzaSpazi(stringa) + ")", 17), "f", "ø");
}

// " < 1 " when the value shown with three decimals is below 1, otherwise " > 1 ".
std::string confrontoUno(double r)
{
    // Rounding first makes the comparison agree with the printed digits. A ratio of 0.9996 prints
    // as 1,000 and rounds to 1.0, so it reads " > 1 ". An exact 1 also reads " > 1 ".
    return Arrotondato(r, 3) < 1 ? " < 1 " : " > 1 ";
}

} // namespace

// Narrow only when both Med_z and Taglio_y compare equal to zero. Any non-zero value in either one
// selects the wide layout.
bool TabellaLarga(const kalvora10::clsSezione& s)
{
    return !(s.Med_z() == 0 && s.Taglio_y() == 0);
}

// Only the hyphen line and the first caption row are written here. The second row is stored for
// the block. The stored strings stay in `stringhe` until the next header call.
void ScriviIntest_Tabella(ScrittoreReport& area, const kalvora10::clsSezione& s, StringheTabella& stringhe)
{
    const bool larga = TabellaLarga(s);
    // The six blanks line the hyphens up with the "      |" prefix that starts every row of the
    // block.
    stringhe.LineaTabella =
        std::string(6, ' ') + std::string(larga ? kTrattiniLarga : kTrattiniStretta, '-') + "\n";
    stringhe.IntestazioneRiga1 = std::string(larga ? kRiga1Larga : kRiga1Stretta) + "\n";
    stringhe.IntestazioneRiga2 = std::string(larga ? kRiga2Larga : kRiga2Stretta) + "\n";
    area.MargineDestro(larga ? kMargineTabellaLarga : kMargineTabellaStretta);
    area.Scrivi(stringhe.LineaTabella, StileIntestazione());
    area.Scrivi(stringhe.IntestazioneRiga1, StileIntestazione());
}

void ScriviTabellaSezione(ScrittoreReport& area, const kalvora10::clsSezione& s, int N,
                          const std::string& Wlim, bool requisitiNorma, const StringheTabella& stringhe)
{
    // Passing null makes this overload produce exactly the block of the combination-aware overload
    // without combinations.
    ScriviTabellaSezione(area, s, N, Wlim, requisitiNorma, stringhe, nullptr);
}

void ScriviTabellaSezione(ScrittoreReport& area, const kalvora10::clsSezione& s, int N,
                          const std::string& Wlim, bool requisitiNorma, const StringheTabella& stringhe,
                          const EsitoCombinazioni* c)
{
    const Stile blu = StileValori();
    auto scrivi = [&](const std::string& t) { area.Scrivi(t, blu); };

    // The values of the block: the section's own, or those of the governing combinations.
    double Ned = s.Ned_x(), Mey = s.Med_y(), Tz = s.Taglio_z(), Mez = s.Med_z(), Ty = s.Taglio_y();
    // The resisting moments are optional. An absent MrdY prints kNonDisponibile in its cell and
    // leaves out the bending ratio.
    std::optional<double> MrdY = s.MrdY(), MrdZ = s.MrdZ();
    bool fuori = NedFuoriDominiVerificati(s);
    // Ved, Vrcd and Vrsd are obtained through Valore, so a value it cannot produce stays empty and
    // the cells that need it are skipped further down.
    std::optional<double> Ved = Valore([&] { return s.Ved("Z"); });
    std::optional<double> V =
        report::VrdMinimo(Valore([&] { return s.Vrcd("Z"); }), Valore([&] { return s.Vrsd("Z"); }));
    double EPSsm = s.EPSsm(), DELTAsm = s.DELTAsm(), Wd = s.Wd();
    // The limit is parsed as the editor writes it: "0,4" gives 0.4, while "0.4", "" or "abc" give
    // no value. In that case the cracking line ends without a verdict.
    std::optional<double> limite = NumeroItaliano(Wlim);
    const EsitoCombinazione* flessione = nullptr;
    const EsitoCombinazione* taglio = nullptr;
    const EsitoCombinazione* fessure = nullptr;
    // Each governing index replaces only its own group of values. A group whose index is absent
    // keeps the section's own values.
    if (c) {
        if (c->governanteFlessione) {
            // The governing index selects one entry of the combination results; the pointer is
            // kept so the later groups can use the same lookup.
            flessione = &c->combinazioni[*c->governanteFlessione];
            const Combinazione& k = flessione->combinazione;
            Ned = k.Ned_x;
            Mey = k.Med_y;
            Tz = k.Taglio_z;
            Mez = k.Med_z;
            Ty = k.Taglio_y;
            MrdY = flessione->MrdY;
            MrdZ = flessione->MrdZ;
            fuori = flessione->NedFuori;
        }
        if (c->governanteTaglio) {
            taglio = &c->combinazioni[*c->governanteTaglio];
            Ved = taglio->Ved;
            V = report::VrdMinimo(taglio->Vrcd, taglio->Vrsd);
        }
        if (c->governanteFessure) {
            fessure = &c->combinazioni[*c->governanteFessure];
            // A cracking value the combination lacks prints as 0 instead of leaving its cell out.
            EPSsm = fessure->EPSsm.value_or(0);
            DELTAsm = fessure->DELTAsm.value_or(0);
            Wd = fessure->Wd.value_or(0);
            // The limit comes from the governing combination, so it can differ from the editor's
            // field (for example 0,20 mm in an aggressive environment).
            limite = fessure->Wlim;
        }
    }

    // Line 1: identity, geometry, longitudinal bars.
    scrivi("      | " + Allinea(std::to_string(N), 6));
    scrivi(" | " + Allinea(FormatoBreve(s.Base()), 6));
    scrivi(" | " + Allinea(FormatoBreve(s.Altezza()), 6));
    // The description is cut to 19 characters and padded to 20, counting characters, not bytes.
    // For example, "Trave principale piano terra" shows as "Trave principale pi".
    scrivi(" |" + RiempiADestra(PrimiCaratteri(s.DescrSezione(), 19), 20));
    scrivi(" |" + Allinea(FormatoBreve(s.As_inf()), 5));
    scrivi(cellaBarre(s.stringaAs_inf()));
    scrivi(" |" + Allinea(FormatoBreve(s.As_sup()), 5));
    scrivi(cellaBarre(s.stringaAs_sup()));
    scrivi(" |\n");

    // Line 2: the second caption row.
    area.Scrivi(stringhe.IntestazioneRiga2, StileIntestazione());

    // Line 3: actions, bending, stirrups, shear, code checks.
    scrivi("      |" + Allinea(FormatoNumero(Ned, 2), 7));
    scrivi(" |" + Allinea(FormatoNumero(Mey, 2), 7));
    scrivi(" |" + Allinea(FormatoNumero(Tz, 2), 7));
    // A missing resisting moment still fills its 8-character cell, so the following cells keep
    // their columns.
    scrivi(" |" + Allinea(MrdY ? FormatoNumero(*MrdY, 2) : std::string(kNonDisponibile), 8));
    // The layout is recomputed from the section, not from the governing combination. The block
    // therefore matches the header ScriviIntest_Tabella wrote for the same section, even if the
    // combination's Mez is zero.
    const bool larga = TabellaLarga(s);
    if (larga) {
        scrivi(" |" + Allinea(FormatoNumero(Mez, 2), 5));
        scrivi(" |" + Allinea(FormatoNumero(Ty, 2), 5));
        // The y-plane bar areas are always the section's own; combinations do not carry them.
        scrivi(" |" + Allinea(FormatoBreve(s.As_infY()), 5));
        scrivi(" |" + Allinea(FormatoBreve(s.As_supY()), 5));
    }
    // The ratio column is 5 characters wide only in the wide layout with a moment about z.
    // Otherwise it is 6; for example, the "fuori" cell then reads " fuori".
    const int larghezzaRapporto = Mez != 0 && larga ? 5 : 6;
    if (fuori) {
        // No resisting moment at this axial force: the bending does not verify.
        scrivi(" |" + Allinea("fuori", larghezzaRapporto));
        // Outside the domain the comparison is forced to " > 1 ", since no ratio exists.
        scrivi(" > 1 ");
    } else {
        // When RapportoAssoluto gives no value, neither the ratio cell nor its comparison is
        // written, and the line continues with the stirrup cell.
        std::optional<double> R = RapportoAssoluto(Mey, MrdY);
        // Biaxial case: the two ratios are summed. If the z ratio is missing or the sum is not
        // finite, the whole ratio is dropped. Example: 100/200 + 40/80 = 1.00, which prints as " >
        // 1 ".
        if (R && Mez != 0) {
            const auto Rz = RapportoAssoluto(Mez, MrdZ);
            R = Rz && std::isfinite(*R + *Rz) ? std::optional<double>(*R + *Rz) : std::nullopt;
        }
        if (R) {
            // NumeroInColonna keeps the number inside the column by dropping decimals. For
            // example, 12.3456 in 5 characters shows as "12,35".
            scrivi(" |" + Allinea(NumeroInColonna(*R, 3, larghezzaRapporto), larghezzaRapporto));
            scrivi(confrontoUno(*R));
        }
    }
    scrivi("|" + Allinea(FormatoBreve(s.fStaffe()), 4) + " /" + Allinea(FormatoBreve(s.passoStaffe()), 4));
    // Without a shear resistance the Vrd cell is omitted, and so is the ratio below.
    if (V)
        scrivi("  | " + Allinea(FormatoNumero(*V, 2), 8));
    // The shear ratio needs Ved and V present, V non-zero and a finite quotient. Example: Ved 80
    // and V 65,14 give 1.228, shown as "1,228 > 1 ".
    if (Ved && V && *V != 0 && std::isfinite(*Ved / *V)) {
        const double r = *Ved / *V;
        scrivi(" | " + Allinea(NumeroInColonna(r, 3, 5), 5));
        scrivi(confrontoUno(r));
    }
    scrivi(requisitiNorma ? "| Verifica  |\n" : "| Non Verif.|\n");

    // Line 4: the hyphen line.
    scrivi(stringhe.LineaTabella);

    // Line 5: cracking.
    scrivi("      | ");
    area.Scrivi("Verifica Fessurazione  ", StileEtichetta());
    scrivi("ε");
    scrivi("sm = " + Allinea(FormatoNumero(EPSsm, 6), 7) + "   ");
    scrivi("Δ");
    scrivi("sm = " + Allinea(FormatoNumero(DELTAsm, 4), 7) + "   ");
    scrivi("Wd = " + Allinea(FormatoNumero(Wd, 3), 6) + " ");
    // The comparison is strict: a Wd equal to the limit reads "Non Verifica".
    if (limite)
        scrivi(Wd < *limite ? "<  W.lim.   Verifica      |\n" : ">  W.lim.   Non Verifica  |\n");
    else
        scrivi("\n"); // a limit that is not a number: no verdict, the line still ends

    // Line 6, with combinations: the governing one of each check.
    if (c) {
        std::string t;
        // Checks without an index are skipped. The comma goes only before the second and later
        // names, giving for example: flessione "Comb. 1", taglio "Q1".
        auto aggiungi = [&](const char* verifica, const std::optional<std::size_t>& i) {
            if (i)
                t += std::string(t.empty() ? "" : ", ") + verifica + " \"" + c->combinazioni[*i].combinazione.nome +
                     "\"";
        };
        aggiungi("flessione", c->governanteFlessione);
        aggiungi("taglio", c->governanteTaglio);
        // The stress check is only named here; none of its values appear in the block.
        aggiungi("tensioni", c->governanteTensioni);
        aggiungi("fessurazione", c->governanteFessure);
        scrivi("      | ");
        area.Scrivi("Combinazione più gravosa  ", StileEtichetta());
        // If no check has an index, the label is still written, followed by an empty list.
        scrivi(t + "\n");
    }
}

void ScriviChiusuraTabella(ScrittoreReport& area, const StringheTabella& stringhe)
{
    area.Scrivi(stringhe.LineaTabella, StileValori());
}

std::string MessaggioInterruzione(CodiceInterruzione codice)
{
    // Every code other than E1 gives the verification message.
    return codice == CodiceInterruzione::E1
               ? "Impossibile Procedere, Errore nel Controllo dati della Sezione N."
               : "Impossibile Procedere, Errore nella Verifica della Sezione N.";
}

void ScriviInterruzione(ScrittoreReport& area, CodiceInterruzione codice, int sezione,
                        const std::string& testoErrore)
{
    // The section number follows the message's "Sezione N." text. The failure text follows after
    // two line feeds.
    area.Scrivi("\n" + MessaggioInterruzione(codice) + " " + std::to_string(sezione) + "\n\n" + testoErrore,
                StileEtichetta());
}

RiverificaTabella RiverificaSezione(kalvora10::clsSezione& sezione, double Wlim, bool fessureComprese,
                                    const CombinazioniSezione& dati)
{
    RiverificaTabella r;
    // The verification results are moved into the returned value. `e` then refers to the stored
    // copy, so later reads see the same data.
    EsitoVerificaCombinazioni v = VerificaSezione(sezione, dati, Wlim);
    r.esito = std::move(v.sezione);
    r.combinazioni = std::move(v.combinazioni);
    const EsitoVerifica& e = r.esito;

    // Error text recorded for the first of `nomi` that failed.
    auto primoErrore = [&](std::initializer_list<const char*> nomi) -> std::optional<std::string> {
        for (const char* nome : nomi)
            for (const auto& [chiave, testo] : e.errors)
                if (chiave == nome)
                    return testo;
        return std::nullopt;
    };
    // Every stop returns the full outcome, with the verification results already filled and
    // `riuscita` false.
    auto ferma = [&](std::string testo) {
        r.riuscita = false;
        r.testoErrore = std::move(testo);
        return r;
    };

    // The order of these checks fixes which failure text is reported when several fail: domain Y,
    // domain Z, shear, cracking, code checks.
    if (!e.Y.Procedi)
        return ferma(e.Y.msg);
    // The Z domain is judged only when its result is present.
    if (e.Z && !e.Z->Procedi)
        return ferma(e.Z->msg);
    if (auto t = primoErrore({"Vrcd", "Vrsd", "Ved"}))
        return ferma(*t);
    // Cracking failures stop the table only when cracking is included.
    if (fessureComprese) {
        if (!e.crack.Procedi)
            return ferma(e.crack.msg_err);
        if (auto t = primoErrore({"EPSsm", "DELTAsm", "Wd"}))
            return ferma(*t);
    }
    if (auto t = primoErrore({"percAs", "percMinAs", "percMaxAs", "AsMin", "AsMax", "Astaffe_ml",
                              "AstaffeMin", "passoStaffeMinNorm", "passoStaffeMaxNorm"}))
        return ferma(*t);

    r.riuscita = true;
    // A missing verdict on the code checks counts as not passing.
    r.requisitiNorma = e.verdicts.rules.value_or(false);
    return r;
}

bool ScriviSezioneVerificata(ScrittoreReport& area, kalvora10::clsSezione& sezione, int N,
                             const std::string& Wlim, StringheTabella& stringhe, bool fessureComprese,
                             const CombinazioniSezione& dati)
{
    ScriviIntest_Tabella(area, sezione, stringhe);
    const RiverificaTabella r =
        RiverificaSezione(sezione, NumeroItaliano(Wlim).value_or(0.0), fessureComprese, dati);
    // The header is already written at this point. On failure the E2 stop replaces the block, and
    // the caller is told to stop the loop.
    if (!r.riuscita) {
        ScriviInterruzione(area, CodiceInterruzione::E2, N, r.testoErrore);
        return false;
    }
    ScriviTabellaSezione(area, sezione, N, Wlim, r.requisitiNorma, stringhe,
                         r.combinazioni ? &*r.combinazioni : nullptr);
    return true;
}

} // namespace sondrel
