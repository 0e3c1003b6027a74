#include "model/progetto_armature.hpp"

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <new>

#include "kalvora10/clsGenSondrel.hpp"
#include "kalvora10/clsSezRett.hpp"
#include "kalvora10/clsSezT.hpp"
#include "kalvora10/errore.hpp"
#include "kalvora10/formato.hpp"
#include "kalvora10/aritmetica.hpp"
#include "model/controlli_dati.hpp"
#include "model/dominio_ned.hpp"
#include "model/verifica.hpp"
#include "model/verifica_combinazioni.hpp"

namespace sondrel
{

using kalvora10::clsSezione;
using kalvora10::PosizioneFerri;

// --- Log ------------------------------------------------------------------------------------

std::string RigaLog::Semplice() const
{
    if (ferri.empty())
        return testo;
    return testo + (aCapo ? "\n" : "") + ferri;
}

std::string TestoLog(const std::vector<RigaLog>& righe)
{
    std::string testo;
    for (const RigaLog& r : righe)
        testo += r.Semplice() + '\n';
    return testo;
}

// --- Driver defaults ------------------------------------------------------------------------

GuidaProgetto::~GuidaProgetto() = default;

bool GuidaProgetto::VerificaRequisitiNorma(clsSezione& sezione)
{
    return ::sondrel::VerificaRequisitiNorma(sezione).tutti();
}

// --- The run --------------------------------------------------------------------------------

namespace
{

// A number of the log: no decimals, decimal comma, half away from zero.
std::string intero(double x)
{
    return kalvora10::FormatoNumero(x, 0);
}

// Blanks trimmed from both ends, as the bar strings are shown.
std::string senzaSpazi(const std::string& s)
{
    const auto inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos)
        return {};
    const auto fine = s.find_last_not_of(' ');
    return s.substr(inizio, fine - inizio + 1);
}

// |Med / Mrd| as the bending verdict reads it; a design axial force outside the domain, or a
// resisting moment of 0 under a moment, counts as infinitely far from verified.
double rapporto(double Med, double Mrd, bool NedFuori)
{
    constexpr double infinito = std::numeric_limits<double>::infinity();
    if (NedFuori)
        return infinito;
    if (Mrd == 0)
        return Med == 0 ? 0 : infinito;
    return std::fabs(Med / Mrd);
}

// One run on one section. Each phase returns false when the run ends there, with the outcome in
// m_esito; the caller then goes straight to the end of the run.
class Progetto
{
public:
    Progetto(kalvora10::clsGenSondrel& gestore, GuidaProgetto& guida, const LimitiProgetto& limiti)
        : g(gestore), m_guida(guida), m_limiti(limiti)
    {
    }

    EsitoProgetto Esegui(std::int16_t posizione)
    {
        // Pacing clock, then the section the manager's members act on.
        m_guida.AvviaOrologio(0.1);
        try {
            m_sezione = g.Sezioni()->Item(posizione);
        } catch (const std::exception& e) {
            return {FineProgetto::CalcoloFallito, e.what(), false, std::nullopt};
        }
        g.SezioneCorrente(posizione);

        try {
            if (!m_guida.Registra(*m_sezione))
                return {FineProgetto::RegistrazioneRifiutata, {}, false, std::nullopt};
        } catch (const std::exception& e) {
            return {FineProgetto::CalcoloFallito, DescrizioneErroreCalcolo(e), false, std::nullopt};
        }

        m_combinazioni = m_guida.Combinazioni();
        m_guida.Avviato();
        try {
            fasi();
        } catch (const std::exception& e) {
            fine(FineProgetto::CalcoloFallito, DescrizioneErroreCalcolo(e));
        }
        m_guida.Concluso();
        return m_esito;
    }

private:
    clsSezione& s() { return *m_sezione; }

    bool fine(FineProgetto come, std::string msg = {})
    {
        m_esito.fine = come;
        m_esito.msg = std::move(msg);
        return false;
    }

    void scrivi(std::string testo) { m_guida.Scrivi(RigaLog{std::move(testo), {}, false}); }

    // A check point: false (and the run stopped) once the user has asked to stop.
    bool continua() { return m_guida.LasciaEventi() || fine(FineProgetto::Sospeso); }

    // --- Library calls ---

    // Code-minimum bars of one group; a failure is logged with the library's text.
    bool ferriMinimi(PosizioneFerri gruppo)
    {
        bool Procedi = true;
        std::string msg;
        g.ImpostaFerriNorm(gruppo, Procedi, msg);
        if (Procedi)
            return true;
        scrivi(msg);
        return fine(FineProgetto::ArmaturaImpossibile, msg);
    }

    // The next bar combination of one group; a failure is logged with the library's text.
    bool aumenta(PosizioneFerri gruppo)
    {
        bool Procedi = true;
        std::string msg;
        g.aumentaFerri(gruppo, Procedi, msg);
        if (Procedi)
            return true;
        scrivi(msg);
        return fine(FineProgetto::ArmaturaImpossibile, msg);
    }

    // The interaction domain of one direction; a failure ends the run without a log line.
    bool dominio(bool direzY)
    {
        const std::string Direz = direzY ? "Y" : "Z";
        bool Procedi = true;
        std::string msg;
        CalcolaDominio(*m_sezione, Direz, Procedi, msg);
        return Procedi || fine(FineProgetto::CalcoloFallito, msg);
    }

    // The top bars made equal to the bottom bars, in the section and in the editor's fields.
    void copiaPrincipali()
    {
        const double As = s().As_inf();
        const std::string stringa = s().stringaAs_inf();
        s().As_sup(As);
        s().stringaAs_sup(stringa);
        m_guida.CopiaFerriPrincipali(As, stringa);
        m_guida.Scrivi(RigaLog{"Armatura Inferiore=Superiore As = " + intero(As) + " mmq",
                               "( " + senzaSpazi(stringa) + " )", false});
    }

    // The left-side bars made equal to the right-side bars.
    void copiaLaterali()
    {
        const double As = s().As_infY();
        const std::string stringa = s().stringaAs_infY();
        s().As_supY(As);
        s().stringaAs_supY(stringa);
        m_guida.CopiaFerriLaterali(As, stringa);
        m_guida.Scrivi(RigaLog{"Armatura Dir. Y Inferiore=Superiore As = " + intero(As) + " mmq",
                               "( " + senzaSpazi(stringa) + " )", true});
    }

    void copia(bool direzY) { direzY ? copiaPrincipali() : copiaLaterali(); }

    // --- Phases ---

    void fasi()
    {
        scrivi("Impostazione Ferri Minimi da Normativa As");
        if (!ferriMinimi(PosizioneFerri::As_inf))
            return;
        copiaPrincipali();
        m_guida.MostraAvanzamento();
        if (!continua())
            return;
        scrivi("Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M");
        m_guida.Fase(FaseProgetto::Flessione, kFlessioneInCorso);
        m_guida.Fase(FaseProgetto::Taglio, kTaglioAttesa);
        m_guida.Fase(FaseProgetto::Norma, kNormaAttesa);
        if (!dominio(true) || !flessione(true))
            return;

        if (s().Med_z() != 0) {
            scrivi("Impostazione Ferri Minimi da Normativa AsY");
            if (!ferriMinimi(PosizioneFerri::As_infY))
                return;
            copiaLaterali();
            if (!dominio(false) || !flessione(false) || !flessioneDeviata())
                return;
        }
        if (!flessioneCombinazioni())
            return;

        if (!staffe() || !taglio() || !taglioCombinazioni())
            return;
        if (norma())
            esercizio();
    }

    // --- Combinations ---

    bool conCombinazioni() const { return !m_combinazioni.combinazioni.empty(); }

    // The listed ultimate combinations checked on the section as it stands; the position (in
    // the checked list, "Comb. 1" being 0) of the first one that fails the check `fallisce`.
    template <class Fallisce> std::optional<std::size_t> primaFallita(EsitoCombinazioni& esito, Fallisce fallisce)
    {
        esito = VerificaCombinazioni(s(), m_combinazioni);
        for (std::size_t k = 1; k < esito.combinazioni.size(); ++k)
            if (esito.combinazioni[k].combinazione.tipo == TipoCombinazione::SLU && fallisce(esito.combinazioni[k]))
                return k;
        return std::nullopt;
    }

    // Bars added while any listed ultimate combination fails in bending: to the bottom (and top)
    // bars, or to the side bars when the combination's ratio about z is the larger.
    bool flessioneCombinazioni()
    {
        if (!conCombinazioni())
            return true;
        EsitoCombinazioni esito;
        auto fallisce = [](const EsitoCombinazione& e) { return e.bending != true; };
        while (const auto k = primaFallita(esito, fallisce)) {
            if (!continua())
                return false;
            const EsitoCombinazione& e = esito.combinazioni[*k];
            const Combinazione& c = e.combinazione;
            std::string riga = c.nome + ": ";
            if (e.NedFuori || !e.MrdY)
                riga += "Ned,x = " + intero(c.Ned_x) + " fuori dal dominio";
            else
                riga += "Mrd,y = " + intero(*e.MrdY) + " < Med,y = " + intero(c.Med_y);
            scrivi(riga + " - NON VERIFICA");
            const bool laterali = c.Med_z != 0 && e.MrdY && e.MrdZ &&
                                  rapporto(c.Med_z, *e.MrdZ, false) > rapporto(c.Med_y, *e.MrdY, false);
            if (laterali && s().As_infY() <= 0) {
                scrivi("Impostazione Ferri Minimi da Normativa AsY");
                if (!ferriMinimi(PosizioneFerri::As_infY))
                    return false;
            } else if (!aumenta(laterali ? PosizioneFerri::As_infY : PosizioneFerri::As_inf)) {
                return false;
            }
            copia(!laterali);
            // The section's own domains follow its bars.
            if (!dominio(true) || (s().Med_z() != 0 && !dominio(false)))
                return false;
        }
        scrivi("Combinazioni S.L.U. Flessione - VERIFICA");
        return true;
    }

    // Stirrups tightened while any listed ultimate combination fails in shear, as for the
    // section's own actions.
    bool taglioCombinazioni()
    {
        if (!conCombinazioni())
            return true;
        const double passoIniziale = s().passoStaffe();
        const double fIniziale = s().fStaffe();
        double passo = passoIniziale;
        double f = std::round(fIniziale);
        EsitoCombinazioni esito;
        auto fallisce = [](const EsitoCombinazione& e) { return e.shear != true; };
        bool eccessivo = false;
        while (const auto k = primaFallita(esito, fallisce)) {
            const EsitoCombinazione& e = esito.combinazioni[*k];
            if (!e.Ved || !e.Vrcd || !e.Vrsd) {
                scrivi(e.combinazione.nome + ": Taglio non calcolabile - NON VERIFICA");
                return fine(FineProgetto::CalcoloFallito, e.errors.empty() ? std::string() : e.errors.front().second);
            }
            scrivi(e.combinazione.nome + ": Vrd = " + intero(sondrel::Vrd(*e.Vrcd, *e.Vrsd)) +
                   " < Ved = " + intero(*e.Ved) + " - NON VERIFICA");
            if (!continua())
                return false;
            if (passo > m_limiti.passoStaffeMinProgetto && passo > s().passoStaffeMinNorm()) {
                passo -= 1;
            } else if (f >= m_limiti.fStaffeMaxProgetto) {
                m_guida.TaglioEccessivo();
                eccessivo = true;
                break;
            } else {
                f += 2;
            }
            s().passoStaffe(passo);
            s().fStaffe(f);
        }
        if (s().passoStaffe() != passoIniziale || s().fStaffe() != fIniziale)
            m_guida.CopiaStaffe(s().fStaffe(), s().passoStaffe());
        if (eccessivo) {
            scrivi("Taglio Eccessivo - Modificare Sezione e/o Diminuire Carichi");
            return fine(FineProgetto::TaglioEccessivo);
        }
        scrivi("Combinazioni S.L.U. Taglio - VERIFICA");
        return true;
    }

    // The serviceability verdicts of the designed section, one line per combination.
    void esercizio()
    {
        if (!conCombinazioni())
            return;
        EsitoCombinazioni esito = VerificaCombinazioni(s(), m_combinazioni);
        for (const EsitoCombinazione& e : esito.combinazioni) {
            const Combinazione& c = e.combinazione;
            if (c.tipo == TipoCombinazione::SLU)
                continue;
            std::string riga = c.nome + " (" + TestoTipoCombinazione(c.tipo) + "):";
            if (e.tensioni)
                riga += " σc = " + kalvora10::FormatoNumero(e.tensioni->sigma_c, 2) +
                        " σs = " + kalvora10::FormatoNumero(e.tensioni->sigma_s, 1);
            if (e.stresses)
                riga += *e.stresses ? " - VERIFICA" : " - NON VERIFICA";
            if (e.Wd && e.Wlim)
                riga += "  Wd = " + kalvora10::FormatoNumero(*e.Wd, 3) + (e.crack.value_or(false) ? " < " : " > ") +
                        "W.lim = " + kalvora10::FormatoNumero(*e.Wlim, 2) +
                        (e.crack.value_or(false) ? " - VERIFICA" : " - NON VERIFICA");
            scrivi(riga);
        }
        m_esito.combinazioni = std::move(esito);
    }

    // Bars added to one group until the resisting moment reaches the design moment in magnitude
    // (a hogging moment included) and the domain holds the design axial force.
    bool flessione(bool direzY)
    {
        const std::string Direz = direzY ? "Y" : "Z";
        const char* Mrd_ = direzY ? "Mrd,y = " : "Mrd,z = ";
        const char* Med_ = direzY ? " Med,y = " : " Med,z = ";
        auto Mrd = [&] { return direzY ? s().MrdY() : s().MrdZ(); };
        auto Med = [&] { return direzY ? s().Med_y() : s().Med_z(); };
        const PosizioneFerri gruppo = direzY ? PosizioneFerri::As_inf : PosizioneFerri::As_infY;

        while (std::fabs(Med()) > std::fabs(Mrd()) || NedFuoriDominio(s(), Direz)) {
            if (!continua())
                return false;
            scrivi(Mrd_ + intero(Mrd()) + " <" + Med_ + intero(Med()) + " - NON VERIFICA");
            if (!aumenta(gruppo))
                return false;
            copia(direzY);
            if (!dominio(direzY))
                return false;
        }
        scrivi(Mrd_ + intero(Mrd()) + " >" + Med_ + intero(Med()) + " - VERIFICA");
        return true;
    }

    // Biaxial bending: bars added to the group whose ratio is the larger until the sum of the two
    // ratios is at most 1. Each domain rests on its own two groups only (y on the bottom and top
    // bars, z on the side bars), so recomputing the stepped direction keeps the sum current.
    bool flessioneDeviata()
    {
        double rY = 0, rZ = 0;
        auto somma = [&] {
            rY = rapporto(s().Med_y(), s().MrdY(), NedFuoriDominio(s(), "Y"));
            rZ = rapporto(s().Med_z(), s().MrdZ(), NedFuoriDominio(s(), "Z"));
            return rY + rZ;
        };
        const std::string testo = "(Med,y/Mrd,y)+(Med,z/Mrd,z) = ";
        double r = somma();
        while (r > 1) {
            if (!continua())
                return false;
            scrivi(testo + kalvora10::FormatoNumero(r, 2) + " > 1 - NON VERIFICA");
            const bool direzY = rY >= rZ;
            if (!aumenta(direzY ? PosizioneFerri::As_inf : PosizioneFerri::As_infY))
                return false;
            copia(direzY);
            if (!dominio(direzY))
                return false;
            r = somma();
        }
        scrivi(testo + kalvora10::FormatoNumero(r, 2) + " < 1 - VERIFICA");
        return true;
    }

    // The code-minimum stirrups.
    bool staffe()
    {
        if (!m_guida.AttendiOrologio())
            return fine(FineProgetto::Sospeso);
        m_guida.AvviaOrologio(0.3);
        m_guida.Fase(FaseProgetto::Flessione, kFlessioneCompleta);
        m_guida.Fase(FaseProgetto::Taglio, kTaglioInCorso);
        scrivi("Impostazione Staffe da Normativa");
        g.ImpostaStaffeNorm();
        m_guida.CopiaStaffe(s().fStaffe(), s().passoStaffe());
        const double Astaffe_ml = s().Astaffe_ml(); // read before the spacing, as it may set it
        scrivi("Staffe As = " + intero(Astaffe_ml) + " mmq ( p= " + intero(s().passoStaffe()) + " )");
        return true;
    }

    // Vrd = min(Vrcd, Vrsd), main plane (the Vrsd value when the two are equal).
    double Vrd()
    {
        const double Vrcd = kalvora10::aritmetica::Finito(s().Vrcd("Z"));
        const double Vrsd = kalvora10::aritmetica::Finito(s().Vrsd("Z"));
        return sondrel::Vrd(Vrcd, Vrsd);
    }

    // The stirrups tightened, then written into their fields as the section holds them,
    // however the tightening ended, so that registering the fields again keeps them.
    bool taglio()
    {
        const double passoIniziale = s().passoStaffe();
        const double fIniziale = s().fStaffe();
        const bool avanti = stringiStaffe();
        if (s().passoStaffe() != passoIniziale || s().fStaffe() != fIniziale)
            m_guida.CopiaStaffe(s().fStaffe(), s().passoStaffe());
        return avanti;
    }

    // Stirrups tightened until the shear check is met: the spacing one millimetre at a time down
    // to the smallest the run allows, then the diameter 2 mm at a time up to the largest.
    bool stringiStaffe()
    {
        if (!continua())
            return false;
        double passo = s().passoStaffe();
        double f = std::round(s().fStaffe());
        double V = Vrd();
        double E = kalvora10::aritmetica::Finito(s().Ved("Z"));
        while (V < E) {
            scrivi("Vrd = " + intero(V) + " < Ved = " + intero(E) + " - NON VERIFICA");
            // Stopped by the user: the run ends here, without the shear verdict.
            if (!continua())
                return false;
            if (passo > m_limiti.passoStaffeMinProgetto && passo > s().passoStaffeMinNorm()) {
                passo -= 1;
            } else if (f >= m_limiti.fStaffeMaxProgetto) {
                m_guida.TaglioEccessivo();
                break;
            } else {
                f += 2;
            }
            s().passoStaffe(passo);
            s().fStaffe(f);
            V = Vrd();
            E = kalvora10::aritmetica::Finito(s().Ved("Z"));
        }
        if (V < E) {
            scrivi("Taglio Eccessivo - Modificare Sezione e/o Diminuire Carichi");
            return fine(FineProgetto::TaglioEccessivo);
        }
        scrivi("Vrd = " + intero(V) + " > Ved = " + intero(E) + " - VERIFICA");
        return true;
    }

    // Tension steel raised to the ductility minimum, then the four code checks.
    bool norma()
    {
        if (!m_guida.AttendiOrologio())
            return fine(FineProgetto::Sospeso);
        m_guida.AvviaOrologio(0.3);
        m_guida.Fase(FaseProgetto::Taglio, kTaglioCompleta);
        m_guida.Fase(FaseProgetto::Norma, kNormaInCorso);
        while (s().percAs() < s().percMinAs()) {
            scrivi("Percentuale Armatura Tesa = " + kalvora10::FormatoNumero(s().percAs(), 5) +
                   " < Perc,max = " + kalvora10::FormatoNumero(s().percMaxAs(), 4));
            if (!aumenta(PosizioneFerri::As_inf))
                return false;
            copiaPrincipali();
        }
        const bool verifica = m_guida.VerificaRequisitiNorma(s());
        m_guida.Fase(FaseProgetto::Norma, kNormaCompleta);
        scrivi(verifica ? "Duttilità e Minimi da Normativa - VERIFICA"
                        : "Duttilità e/o Minimi da Normativa - NON VERIFICA");
        m_esito.fine = FineProgetto::Completato;
        m_esito.requisitiNorma = verifica;
        return true;
    }

    kalvora10::clsGenSondrel& g;
    GuidaProgetto& m_guida;
    LimitiProgetto m_limiti;
    CombinazioniSezione m_combinazioni;
    std::shared_ptr<clsSezione> m_sezione;
    EsitoProgetto m_esito;
};

} // namespace

EsitoProgetto ProgettoArmatureSezione(kalvora10::clsGenSondrel& gestore, std::int16_t posizione,
                                      GuidaProgetto& guida, const LimitiProgetto& limiti)
{
    return Progetto(gestore, guida, limiti).Esegui(posizione);
}

// --- The batch tool's registration and driver ----------------------------------------------

bool RegistraSezioneLavoro(clsSezione& s, double Wlim, std::string& msg)
{
    // Placeholders of the empty groups, laid before the checks as the editor lays them in its
    // fields, so that a moment with no bars yet passes; taken back when the checks refuse.
    struct Gruppo {
        double (clsSezione::*area)() const noexcept;
        void (clsSezione::*scriviArea)(double) noexcept;
        const std::string& (clsSezione::*stringa)() const noexcept;
        void (clsSezione::*scriviStringa)(std::string);
        bool laterale;
    };
    const Gruppo gruppi[4] = {
        {&clsSezione::As_sup, &clsSezione::As_sup, &clsSezione::stringaAs_sup, &clsSezione::stringaAs_sup, false},
        {&clsSezione::As_inf, &clsSezione::As_inf, &clsSezione::stringaAs_inf, &clsSezione::stringaAs_inf, false},
        {&clsSezione::As_supY, &clsSezione::As_supY, &clsSezione::stringaAs_supY, &clsSezione::stringaAs_supY, true},
        {&clsSezione::As_infY, &clsSezione::As_infY, &clsSezione::stringaAs_infY, &clsSezione::stringaAs_infY, true},
    };
    struct Precedente {
        const Gruppo* gruppo;
        double area;
        std::string stringa;
    };
    std::vector<Precedente> posati;
    for (const Gruppo& g : gruppi) {
        if (g.laterale && s.Med_z() == 0)
            continue;
        if ((s.*g.area)() == 0) {
            posati.push_back({&g, (s.*g.area)(), (s.*g.stringa)()});
            (s.*g.scriviStringa)("-");
            (s.*g.scriviArea)(0.01);
        }
    }
    if (const auto guasto = ControllaDatiSezione(s, Wlim)) {
        for (const Precedente& p : posati) {
            (s.*p.gruppo->scriviStringa)(p.stringa);
            (s.*p.gruppo->scriviArea)(p.area);
        }
        msg = guasto->messaggio;
        return false;
    }
    return true;
}

bool GuidaLavoro::Registra(clsSezione& sezione)
{
    std::string msg;
    if (RegistraSezioneLavoro(sezione, m_Wlim, msg))
        return true;
    if (m_messaggio)
        m_messaggio(msg);
    return false;
}

void GuidaLavoro::TaglioEccessivo()
{
    if (m_messaggio)
        m_messaggio(kTaglioEccessivo);
}

} // namespace sondrel
