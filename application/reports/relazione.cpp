/*
 * Builds the extended report of one section by sending styled lines to a ScrittoreReport.
 * Relazione holds the destination, the section, the crack-limit text and optional combination
 * results. Scrivi empties the destination and writes the chapters in a fixed order; each chapter
 * reads values from the section and writes a verdict only when its inputs exist. Values that may
 * raise go through Valore and ratios go through RapportoAssoluto, so a failing value removes only
 * its own line. With combination results, each check chapter appends a table of combinations and
 * the name of the governing one.
 */
#include "reports/relazione.hpp"

#include <cmath>
#include <optional>
#include <string>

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


// Writes the report chapter by chapter; every line ends with a line feed.
class Relazione
{
public:
    // Keeps references to the destination, the section and the limit text, so all three must
    // outlive the object; combinazioni may be null.
    Relazione(ScrittoreReport& area, const kalvora10::clsSezione& s, const std::string& Wlim,
              const EsitoCombinazioni* combinazioni)
        : m_area(area), m_s(s), m_Wlim(Wlim), m_c(combinazioni)
    {
    }

    void Scrivi()
    {
        // Emptying first means a repeated call replaces the report rather than appending to it.
        m_area.Svuota();
        datiSezione();
        materiali();
        flessione();
        taglio();
        fessurazione();
        // The serviceability stress chapter exists only with combination results and sits between
        // cracking and ductility.
        if (m_c)
            tensioni();
        duttilita();
    }

private:
    // Headings get no line feed of their own, so a heading can be built from several pieces on one
    // line, as flessione does.
    void titolo(const std::string& t) { m_area.Scrivi(t, StileTitolo()); }
    void gruppo(const std::string& t) { m_area.Scrivi(t + "\n", StileGruppo()); }
    void riga(const std::string& t) { m_area.Scrivi(t + "\n", StileCorpo()); }

    static std::string f(double v, int decimali) { return FormatoNumero(v, decimali); }

    // A bar stress of direction Direz, N/mm², or "n.d." when Ned_x lies outside that domain: the
    // member then leaves the stresses of a neutral axis at 1e-14 mm, which no state of the section has.
    std::string tensione(double sigma, const char* Direz) const
    {
        return NedFuoriDominio(m_s, Direz) ? kNonDisponibile : f(sigma, 0);
    }

    void datiSezione()
    {
        titolo(" DATI SEZIONE\n");
        riga(" Descrizione:        " + m_s.TipoSezione() + ": \"" + m_s.DescrSezione() + "\"");
        riga(" Base:               B  = " + f(m_s.Base(), 0) + " mm.");
        riga(" Altezza             H  = " + f(m_s.Altezza(), 0) + " mm.");
        riga(" Copriferro:         c  = " + f(m_s.Copriferro_Inf(), 0) + " mm.");
        riga(" Altezza Utile:      d  = " + f(m_s.H_Utile(), 0) + " mm.");
        gruppo(" Armature Piano Z");
        riga(" Armatura Inferiore: (" + m_s.stringaAs_inf() + ") As = " + f(m_s.As_inf(), 2) + " mmq");
        riga(" Armatura Superiore: (" + m_s.stringaAs_sup() + ") A's= " + f(m_s.As_sup(), 2) + " mmq");
        gruppo(" Sollecitazioni Piano Z");
        riga(" Sforzo Assiale:     Nx = " + f(m_s.Ned_x(), 2) + " kN");
        riga(" Momento Flettente:  My = " + f(m_s.Med_y(), 2) + " kN·m");
        riga(" Taglio:             Tz = " + f(m_s.Taglio_z(), 2) + " kN");
        // The Y-plane block is printed unless both the moment about z and the shear along y are
        // zero.
        if (!(m_s.Med_z() == 0 && m_s.Taglio_y() == 0)) {
            gruppo(" Armature Piano Y");
            riga(" Armatura Inferiore: (" + m_s.stringaAs_infY() + ") As = " + f(m_s.As_infY(), 2) + " mmq");
            riga(" Armatura Superiore: (" + m_s.stringaAs_supY() + ") A's= " + f(m_s.As_supY(), 2) + " mmq");
            gruppo(" Sollecitazioni Piano Y");
            riga(" Momento Flettente:  Mz = " + f(m_s.Med_z(), 2) + " kN·m");
            riga(" Taglio:             Ty = " + f(m_s.Taglio_y(), 2) + " kN");
        }
        riga("");
    }

    void materiali()
    {
        titolo(" DATI MATERIALI\n");
        riga(" Calcestruzzo Classe                         " + m_s.ClasseCls());
        riga(" Resistenza Car. Cubica                Rck = " + f(m_s.Rck(), 0) + " N/mm²");
        riga(" Resistenza Car. Cilindrica            fck = " + f(m_s.fck(), 2) + " N/mm²");
        riga(" Resistenza di Progetto a Compressione fcd = " + f(m_s.fcd(), 2) + " N/mm²");
        riga(" Resistenza di Progetto a Trazione     fctd= " + f(m_s.fctd(), 2) + " N/mm²");
        riga(" Acciaio Classe                              " + m_s.ClasseAcciaio());
        riga(" Resistenza Caratteristica             fyk = " + f(m_s.fyk(), 2) + " N/mm²");
        riga(" Resistenza Progetto Trazione Acciaio  fyd = " + f(m_s.fyd(), 2) + " N/mm²");
        riga("");
    }

    void flessione()
    {
        const double Ned = m_s.Ned_x(), Mey = m_s.Med_y(), Mez = m_s.Med_z();

        // Heading, in pieces on one line.
        titolo(" VERIFICA S.L.U. di ");
        // E.g. Ned=0, Mey≠0, Mez=0 gives "VERIFICA S.L.U. di FLESSIONE SEMPLICE "; Mez≠0 with
        // Mey=0 also gives FLESSIONE SEMPLICE; all three zero gives "SFORZO NORMALE e FLESSIONE
        // NULLI".
        if (Ned != 0)
            titolo("SFORZO NORMALE - ");
        if (Mez == 0) {
            if (Mey != 0)
                titolo("FLESSIONE SEMPLICE ");
        } else {
            titolo(Mey != 0 ? "FLESSIONE COMPOSTA" : "FLESSIONE SEMPLICE");
        }
        if (Ned == 0 && Mey == 0 && Mez == 0)
            titolo("SFORZO NORMALE e FLESSIONE NULLI");
        titolo("\n");

        // Signed values of the section; only the verdict works with magnitudes.
        riga("    xn,y  = " + Allinea(f(m_s.xnY(), 0), 6) + " mm");
        riga("    σinf,y= " + Allinea(tensione(m_s.SigmaInfY(), "Y"), 6) + " N/mmq");
        riga("    σsup,y= " + Allinea(tensione(m_s.SigmaSupY(), "Y"), 6) + " N/mmq");
        riga("    Med,y = " + Allinea(f(Mey, 2), 6) + " kN·m");
        riga("    Mrd,y = " + Allinea(f(m_s.MrdY(), 2), 6) + " kN·m");
        // The z-plane values appear only with a moment about z; otherwise only the y plane is
        // reported.
        if (Mez != 0) {
            riga("");
            riga("    xn,z  = " + Allinea(f(m_s.xnZ(), 0), 6) + " mm");
            riga("    σinf,z= " + Allinea(tensione(m_s.SigmaInfZ(), "Z"), 6) + " N/mmq");
            riga("    σsup,z= " + Allinea(tensione(m_s.SigmaSupZ(), "Z"), 6) + " N/mmq");
            riga("    Med,z = " + Allinea(f(Mez, 2), 6) + " kN·m");
            riga("    Mrd,z = " + Allinea(f(m_s.MrdZ(), 2), 6) + " kN·m");
        }
        riga("");

        // Verdict. A design axial force outside a domain checked leaves no resisting moment to
        // compare with (the domain member leaves it at 0): the section does not verify.
        if (NedFuoriDominiVerificati(m_s)) {
            riga("    Ned=" + f(Ned, 2) + " kN fuori dal dominio Nrd,Mrd - NON VERIFICA");
        } else if (Mez != 0) {
            const auto ry = RapportoAssoluto(Mey, m_s.MrdY());
            const auto rz = RapportoAssoluto(Mez, m_s.MrdZ());
            if (ry && rz && std::isfinite(*ry + *rz)) {
                const double S = *ry + *rz;
                riga("    (Med,y/Mrd,y)+(Med,z/Mrd,z) = " + f(S, 2) +
                     (S <= 1 ? " < 1 - VERIFICA" : " > 1 - NON VERIFICA"));
            }
        } else {
            // The uniaxial case compares magnitudes, so a negative moment is judged like a
            // positive one; Med is printed without decimals and Mrd with two.
            const double med = std::fabs(Mey), mrd = std::fabs(m_s.MrdY());
            riga("    Med=" + f(med, 0) + (med <= mrd ? " < Mrd(Ned)=" : " > Mrd(Ned)=") + f(mrd, 2) +
                 (med <= mrd ? " - VERIFICA" : " - NON VERIFICA"));
        }
        riga("");
        if (m_c)
            flessioneCombinazioni();
    }

    void taglio()
    {
        // Each value is fetched for direction "Z" through Valore, so one that raises or is not
        // finite drops only the lines that use it.
        const auto Ved = Valore([&] { return m_s.Ved("Z"); });
        const auto Vrd = Valore([&] { return m_s.Vrd_cls("Z"); });
        const auto Vrcd = Valore([&] { return m_s.Vrcd("Z"); });
        const auto Vrsd = Valore([&] { return m_s.Vrsd("Z"); });
        const auto V = report::VrdMinimo(Vrcd, Vrsd);

        titolo(" VERIFICA S.L.U. di TAGLIO\n");
        if (Ved)
            riga(" Taglio di Calcolo Ved = " + f(*Ved, 2) + " kN");
        // The concrete-only resistance decides whether minimum stirrups are stated or stirrup
        // reinforcement is declared necessary.
        if (Vrd && Ved) {
            if (*Vrd >= *Ved) {
                riga(" Resistenza a Taglio CLS. Teso.  Vrd =" + f(*Vrd, 2) + "kN > Ved=" + f(*Ved, 2) + "kN");
                riga(" Si dispone Armatura a Taglio minima prevista dalla normativa:");
            } else {
                riga(" Resistenza a Taglio CLS. Teso.  Vrd =" + f(*Vrd, 2) + "kN < Ved=" + f(*Ved, 2) + "kN");
                riga(" Si dispone Armatura a Taglio :");
            }
            riga("");
        }
        // The stirrup data line is printed in every case, with each value right-aligned in three
        // characters.
        riga(" Diametro Staffe: f=" + Allinea(FormatoBreve(m_s.fStaffe()), 3) +
             " mm. ; Passo: P=" + Allinea(FormatoBreve(m_s.passoStaffe()), 3) +
             " mm. ; n°Braccia=" + Allinea(FormatoBreve(m_s.nBracciaStaffe()), 3));
        if (Vrsd)
            riga(" Resistenza a Taglio armature  Vrsd =" + f(*Vrsd, 2) + "kN");
        if (Vrcd)
            riga(" Resistenza a Taglio cls       Vrcd =" + f(*Vrcd, 2) + "kN");
        // The verdict uses VrdMinimo, e.g. Vrcd 300 and Vrsd 250 give Vrd 250 kN; it is skipped
        // when either resistance or Ved is missing.
        if (V && Ved) {
            if (*V >= *Ved)
                riga(" Vrd = min(Vrcd,Vrsd) = " + f(*V, 2) + "kN > Ved=" + f(*Ved, 2) + "kN - VERIFICA");
            else
                riga(" Vrd = min(Vrcd,Vrsd) = " + f(*V, 2) + "kN < Ved=" + f(*Ved, 2) + "kN - NON VERIFICA");
        }
        riga("");
        if (m_c)
            taglioCombinazioni();
    }

    void fessurazione()
    {
        titolo(" VERIFICA S.L.E. di Fessurazione\n");
        riga(" εsm = " + Allinea(f(m_s.EPSsm(), 6), 7));
        riga(" Δsm = " + Allinea(f(m_s.DELTAsm(), 4), 7));
        // The limit text is read with the Italian convention; when it is not a number the Wd line
        // is omitted, and otherwise the text itself is what gets printed.
        if (const auto limite = NumeroItaliano(m_Wlim)) {
            const double Wd = m_s.Wd();
            // The test is strict, so Wd equal to the limit prints "Non Verifica".
            riga(" Wd = " + Allinea(f(Wd, 3), 6) + " mm. " +
                 (Wd < *limite ? "<  W.lim.=" + Allinea(m_Wlim, 4) + " mm.   Verifica "
                               : ">  W.lim.=" + Allinea(m_Wlim, 4) + " mm.   Non Verifica "));
        }
        riga("");
        if (m_c)
            fessurazioneCombinazioni();
    }

    void duttilita()
    {
        const auto P = Valore([&] { return m_s.percAs(); });
        const auto Pmin = Valore([&] { return m_s.percMinAs(); });
        const auto Pmax = Valore([&] { return m_s.percMaxAs(); });
        // As is the bottom steel of the Z plane, compared below with both the minimum and the
        // maximum.
        const double As = m_s.As_inf();
        // With combinations a column's minimum steel is that of the governing axial force.
        const auto Asmin = m_c ? m_c->AsMin : Valore([&] { return m_s.AsMin(); });
        const auto Asmax = Valore([&] { return m_s.AsMax(); });

        titolo(" VERIFICA DUTTILITA' E MINIMI DA NORMATIVA\n");
        // Equality with Pmin verifies, while for Pmax only a strictly greater value fails; the
        // Pmax line is indented 37 blanks to sit under the percentage line.
        if (P && Pmin) {
            if (*P >= *Pmin)
                riga(" Percentuale Armatura Tesa = " + f(*P, 5) + "  >  Pmin= " + f(*Pmin, 5));
            else
                riga(" Percentuale Armatura Tesa = " + f(*P, 5) + "  <  Pmin= " + f(*Pmin, 5) +
                     " - NON VERIFICA");
        }
        if (P && Pmax) {
            if (*P > *Pmax)
                riga(std::string(37, ' ') + " >  Pmax= " + f(*Pmax, 5) + " - NON VERIFICA");
            else
                riga(std::string(37, ' ') + " <  Pmax= " + f(*Pmax, 5));
        }
        // Asmin is empty when its value raised or, with combinations, when the results hold none;
        // its line is then omitted.
        if (Asmin) {
            if (As >= *Asmin)
                riga(" Area Armatura Tesa     As = " + f(As, 0) + " mmq > Asmin= " + f(*Asmin, 0) + " mmq");
            else
                riga(" Area Armatura Tesa     As = " + f(As, 0) + " mmq < Asmin= " + f(*Asmin, 0) + " mmq" +
                     " - NON VERIFICA");
        }
        if (Asmax) {
            if (As > *Asmax)
                riga(std::string(37, ' ') + " > Asmax= " + f(*Asmax, 0) + " mmq" + " - NON VERIFICA");
            else
                riga(std::string(37, ' ') + " < Asmax= " + f(*Asmax, 0) + " mmq");
        }
    }

    // --- Combinations --------------------------------------------------------------------------

    static std::string esito(const std::optional<bool>& v)
    {
        // An unknown verdict adds nothing to the line, so a combination whose check could not be
        // decided shows only its values.
        return v ? (*v ? " - VERIFICA" : " - NON VERIFICA") : "";
    }

    // The name of a combination in a column of its own.
    static std::string nome(const Combinazione& c) { return " " + RiempiADestra(PrimiCaratteri(c.nome, 18), 18); }

    // The line that names the governing combination of a check.
    void governante(const std::optional<std::size_t>& i, const std::optional<bool>& verdetto)
    {
        // No governing combination means no closing line and no blank line after it.
        if (!i)
            return;
        // i must index m_c->combinazioni; this is reached only from the combination chapters,
        // which run only when m_c is set.
        gruppo(std::string(" ") + kCombinazionePiuGravosa + ": \"" + m_c->combinazioni[*i].combinazione.nome +
               "\"" + esito(verdetto));
        riga("");
    }

    void flessioneCombinazioni()
    {
        gruppo(" Combinazioni S.L.U.");
        // Only SLU combinations are listed here; all other types are skipped.
        for (const EsitoCombinazione& e : m_c->combinazioni) {
            const Combinazione& c = e.combinazione;
            if (c.tipo != TipoCombinazione::SLU)
                continue;
            std::string t = nome(c) + " Ned=" + Allinea(f(c.Ned_x, 2), 9) + " kN  Med,y=" +
                            Allinea(f(c.Med_y, 2), 8) + " kN·m";
            // An axial force outside the domain ends the line early, with no resisting moments or
            // ratio.
            if (e.NedFuori) {
                riga(t + "  Ned fuori dal dominio Nrd,Mrd - NON VERIFICA");
                continue;
            }
            if (e.MrdY)
                t += "  Mrd,y=" + Allinea(f(*e.MrdY, 2), 8) + " kN·m";
            // The z columns appear only for combinations with a moment about z, so rows can differ
            // in length.
            if (c.Med_z != 0) {
                t += "  Med,z=" + Allinea(f(c.Med_z, 2), 8) + " kN·m";
                if (e.MrdZ)
                    t += "  Mrd,z=" + Allinea(f(*e.MrdZ, 2), 8) + " kN·m";
            }
            if (e.bending_ratio)
                t += "  Rapporto=" + Allinea(f(*e.bending_ratio, 3), 7);
            riga(t + esito(e.bending));
        }
        riga("");
        // The verdict shown with the governing name is that combination's own bending verdict, or
        // none when no combination governs.
        governante(m_c->governanteFlessione,
                   m_c->governanteFlessione ? m_c->combinazioni[*m_c->governanteFlessione].bending : std::nullopt);
    }

    void taglioCombinazioni()
    {
        gruppo(" Combinazioni S.L.U.");
        for (const EsitoCombinazione& e : m_c->combinazioni) {
            const Combinazione& c = e.combinazione;
            if (c.tipo != TipoCombinazione::SLU)
                continue;
            std::string t = nome(c) + " Ned=" + Allinea(f(c.Ned_x, 2), 9) + " kN";
            if (e.Ved)
                t += "  Ved=" + Allinea(f(*e.Ved, 2), 8) + " kN";
            // Vrd is again the value VrdMinimo picks from the stored resistances, and it is absent
            // when either one is missing.
            if (const auto V = report::VrdMinimo(e.Vrcd, e.Vrsd))
                t += "  Vrd=" + Allinea(f(*V, 2), 8) + " kN";
            if (e.shear_ratio)
                t += "  Ved/Vrd=" + Allinea(f(*e.shear_ratio, 3), 7);
            riga(t + esito(e.shear));
        }
        riga("");
        governante(m_c->governanteTaglio,
                   m_c->governanteTaglio ? m_c->combinazioni[*m_c->governanteTaglio].shear : std::nullopt);
    }

    void fessurazioneCombinazioni()
    {
        // The heading is written lazily, so a run with no frequent or quasi-permanent combination
        // leaves the table out entirely, including its blank line and governing line.
        bool intestata = false;
        for (const EsitoCombinazione& e : m_c->combinazioni) {
            const Combinazione& c = e.combinazione;
            // Only frequent and quasi-permanent combinations enter the crack table.
            if (c.tipo != TipoCombinazione::SLEFrequente && c.tipo != TipoCombinazione::SLEQuasiPermanente)
                continue;
            if (!intestata)
                gruppo(" Combinazioni S.L.E. (ambiente: " + std::string(TestoAmbiente(m_c->ambiente)) + ")");
            intestata = true;
            std::string t = nome(c) + " " + RiempiADestra(TestoTipoCombinazione(c.tipo), 21) + " Med,y=" +
                            Allinea(f(c.Med_y, 2), 8) + " kN·m";
            if (e.Wd)
                t += "  Wd=" + Allinea(f(*e.Wd, 3), 6) + " mm";
            if (e.Wlim)
                t += "  W.lim=" + Allinea(f(*e.Wlim, 2), 5) + " mm";
            riga(t + esito(e.crack));
        }
        if (!intestata)
            return;
        riga("");
        governante(m_c->governanteFessure,
                   m_c->governanteFessure ? m_c->combinazioni[*m_c->governanteFessure].crack : std::nullopt);
    }

    void tensioni()
    {
        bool intestata = false;
        for (const EsitoCombinazione& e : m_c->combinazioni) {
            const Combinazione& c = e.combinazione;
            // Every combination type other than SLU goes into the stress chapter.
            if (c.tipo == TipoCombinazione::SLU)
                continue;
            if (!intestata) {
                titolo(" VERIFICA S.L.E. delle TENSIONI (sezione fessurata, n = " + FormatoBreve(m_c->n) + ")\n");
                intestata = true;
            }
            riga(nome(c) + " " + TestoTipoCombinazione(c.tipo) + "   Ned=" + f(c.Ned_x, 2) + " kN  Med,y=" +
                 f(c.Med_y, 2) + " kN·m");
            // Missing stresses print a note instead of values, and the loop moves on to the next
            // combination.
            if (!e.tensioni) {
                riga("    tensioni non calcolabili");
                continue;
            }
            const auto& t = *e.tensioni;
            // Each of the three states prints different concrete figures; the steel stresses below
            // are printed in every state.
            switch (t.stato) {
            case kalvora10::StatoTensioni::Compressa:
                riga("    Sezione tutta compressa: σc = " + f(t.sigma_c, 2) + " N/mmq, σc opposto = " +
                     f(t.sigma_c2, 2) + " N/mmq");
                break;
            case kalvora10::StatoTensioni::Parzializzata:
                riga("    Sezione parzializzata: x = " + f(t.x, 1) + " mm, σc = " + f(t.sigma_c, 2) + " N/mmq");
                break;
            case kalvora10::StatoTensioni::Tesa:
                riga("    Sezione tutta tesa (solo acciaio)");
                break;
            }
            riga("    σs = " + f(t.sigma_s, 1) + " N/mmq (trazione), σ's = " + f(t.sigma_s1, 1) +
                 " N/mmq (compressione)");
            // The limits line and its verdict appear only when at least one limit exists.
            std::string limiti;
            if (e.sigma_c_lim)
                limiti += "    σc,lim = " + f(*e.sigma_c_lim, 2) + " N/mmq";
            if (e.sigma_s_lim)
                limiti += "   σs,lim = " + f(*e.sigma_s_lim, 2) + " N/mmq";
            if (!limiti.empty())
                riga(limiti + esito(e.stresses));
        }
        if (!intestata)
            return;
        riga("");
        governante(m_c->governanteTensioni,
                   m_c->governanteTensioni ? m_c->combinazioni[*m_c->governanteTensioni].stresses : std::nullopt);
    }

    ScrittoreReport& m_area;
    const kalvora10::clsSezione& m_s;
    const std::string& m_Wlim;
    // Null when the report has no combinations; every combination chapter is reached only after a
    // check of this pointer.
    const EsitoCombinazioni* m_c;
};

} // namespace

// The single-section form is the combination form with no results.
void ScriviRelazione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, const std::string& Wlim)
{
    Relazione(area, sezione, Wlim, nullptr).Scrivi();
}

void ScriviRelazione(ScrittoreReport& area, const kalvora10::clsSezione& sezione, const std::string& Wlim,
                     const EsitoCombinazioni* combinazioni)
{
    // A temporary Relazione writes everything before the call returns, so the borrowed references
    // need to last only that long.
    Relazione(area, sezione, Wlim, combinazioni).Scrivi();
}

} // namespace sondrel
