/*
 * Checks one section under a list of load combinations. VerificaSezione first runs the section's
 * own verification, collecting the resisting points of the combinations whose moments share its
 * signs. Combinazioni then sweeps each direction's domain once per moment sign, sends each
 * ultimate combination through Flessione and Taglio and every other kind through Esercizio, and
 * picks each check's worst combination with Peggiore. Its verdicts then replace the section's own.
 * The section object is shared state: Applica and Esercizio write actions onto it, and
 * AzioniSalvate puts the actions and crack-width results back when Combinazioni ends.
 */
#include "model/verifica_combinazioni.hpp"

#include <cmath>
#include <exception>
#include <limits>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"

namespace sondrel
{

namespace
{

using kalvora10::clsSezione;

// The section's actions and crack-width results, put back when the combinations are done.
class AzioniSalvate
{
public:
    // Captures the actions and crack-width results at construction. The destructor writes them
    // back, so any exit from Combinazioni, including one by an exception, leaves them as they
    // were.
    explicit AzioniSalvate(clsSezione& s)
        : m_s(s), m_N(s.Ned_x()), m_My(s.Med_y()), m_Tz(s.Taglio_z()), m_Mz(s.Med_z()), m_Ty(s.Taglio_y()),
          m_EPSsm(s.EPSsm()), m_DELTAsm(s.DELTAsm()), m_Wd(s.Wd())
    {
    }
    ~AzioniSalvate()
    {
        m_s.Ned_x(m_N);
        m_s.Med_y(m_My);
        m_s.Taglio_z(m_Tz);
        m_s.Med_z(m_Mz);
        m_s.Taglio_y(m_Ty);
        m_s.EPSsm(m_EPSsm);
        m_s.DELTAsm(m_DELTAsm);
        m_s.Wd(m_Wd);
    }
    // Copying is deleted because each copy would write the saved values back again when destroyed.
    AzioniSalvate(const AzioniSalvate&) = delete;
    AzioniSalvate& operator=(const AzioniSalvate&) = delete;

private:
    clsSezione& m_s;
    double m_N, m_My, m_Tz, m_Mz, m_Ty, m_EPSsm, m_DELTAsm, m_Wd;
};

// Section members called after this, such as Ved and the shear setups, read these five actions.
void Applica(clsSezione& s, const Combinazione& c)
{
    s.Ned_x(c.Ned_x);
    s.Med_y(c.Med_y);
    s.Taglio_z(c.Taglio_z);
    s.Med_z(c.Med_z);
    s.Taglio_y(c.Taglio_y);
}

// One value of one combination: an error or a result that is not finite leaves it empty and
// records its text under the value's name.
template <class Calcolo> std::optional<double> Valore(EsitoCombinazione& e, const char* nome, Calcolo calcolo)
{
    try {
        const double x = calcolo();
        if (std::isfinite(x))
            return x;
        // A NaN is recorded as an invalid argument and an infinity as an overflow. For example, a
        // calculation giving +inf leaves the value empty and adds an overflow entry under nome.
        e.errors.emplace_back(nome, kalvora10::Errore::Descrizione(std::isnan(x)
                                                                        ? kalvora10::CodiceErrore::ArgomentoNonValido
                                                                        : kalvora10::CodiceErrore::Overflow));
    } catch (const std::exception& ex) {
        e.errors.emplace_back(nome, DescrizioneErroreCalcolo(ex));
    }
    return std::nullopt;
}

// Only SLU combinations get bending and shear; every other kind goes to Esercizio.
bool Ultima(const Combinazione& c)
{
    return c.tipo == TipoCombinazione::SLU;
}

// The resisting points of one direction for the ultimate combinations that use it: one sweep
// per sign of the moment, read at each combination's Ned_x.
struct LetturaDominio {
    std::vector<std::optional<kalvora10::PuntoResistente>> punti; // by combination
    std::string msgPositivo, msgNegativo; // the failure of the sweep of each sign
    const std::string& msg(const Combinazione& c, bool direzY) const
    {
        // Uses the same sign rule as DelSegno, so a zero moment reads the failure text of the
        // positive sweep.
        return (direzY ? c.Med_y : c.Med_z) >= 0 ? msgPositivo : msgNegativo;
    }
};

// The combinations whose moment of direction direzY has the sign `positivo`, in order.
std::vector<std::size_t> DelSegno(const std::vector<Combinazione>& elenco, bool direzY, bool positivo)
{
    std::vector<std::size_t> quali;
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const Combinazione& c = elenco[i];
        // For Z, a combination with Med_z 0 is uniaxial and takes no point; a zero moment counts
        // as positive.
        if (!Ultima(c) || (!direzY && c.Med_z == 0))
            continue;
        if (((direzY ? c.Med_y : c.Med_z) >= 0) == positivo)
            quali.push_back(i);
    }
    return quali;
}

// Points already read for one sign (from the section's own verification).
struct GiaLetti {
    bool positivo = true;
    const std::vector<kalvora10::PuntoResistente>* punti = nullptr;
};

// For each sign, one PuntiResistenti call takes the Ned_x of all combinations of that sign, in
// ascending order. The k-th point returned is mapped back to the k-th combination in quali.
LetturaDominio LeggiDominio(const clsSezione& s, const std::vector<Combinazione>& elenco, bool direzY,
                            const GiaLetti& giaLetti = {})
{
    LetturaDominio l;
    l.punti.resize(elenco.size());
    for (const bool positivo : {true, false}) {
        const std::vector<std::size_t> quali = DelSegno(elenco, direzY, positivo);
        if (quali.empty())
            continue;
        std::vector<kalvora10::PuntoResistente> punti;
        bool Procedi = true;
        std::string msg;
        // Points already read are reused only when their sign matches and their count equals the
        // number of combinations of that sign.
        if (giaLetti.punti && giaLetti.positivo == positivo && giaLetti.punti->size() == quali.size()) {
            punti = *giaLetti.punti;
        } else {
            std::vector<double> Ned;
            for (const std::size_t i : quali)
                Ned.push_back(elenco[i].Ned_x);
            try {
                // "Comb. 1" is the section's own actions: read as the section's own domain.
                s.PuntiResistenti(direzY ? "Y" : "Z", positivo, Ned, punti, Procedi, msg, quali.front() == 0 ? 1 : 0);
            } catch (const std::exception& ex) {
                Procedi = false;
                msg = DescrizioneErroreCalcolo(ex);
            }
        }
        // A failed sweep, or one that returned too few points, leaves those combinations' points
        // empty; Flessione then reports the sweep's message under MrdY or MrdZ.
        for (std::size_t k = 0; k < quali.size(); ++k)
            if (Procedi && k < punti.size())
                l.punti[quali[k]] = punti[k];
        (positivo ? l.msgPositivo : l.msgNegativo) = std::move(msg);
    }
    return l;
}

// Worked example, uniaxial: Med_y 120 and MrdY 150 give a ratio of 0.8 and a true verdict.
// Biaxial: |60/150| + |30/60| = 0.4 + 0.5 = 0.9, which is ≤ 1, so the verdict is true.
void Flessione(EsitoCombinazione& e, std::size_t i, const LetturaDominio& Y, const LetturaDominio& Z)
{
    const Combinazione& c = e.combinazione;
    const bool biassiale = c.Med_z != 0;
    if (!Y.punti[i])
        e.errors.emplace_back("MrdY", Y.msg(c, true));
    if (biassiale && !Z.punti[i])
        e.errors.emplace_back("MrdZ", Z.msg(c, false));
    // A design axial force outside a domain checked decides the verdict on its own.
    if ((Y.punti[i] && Y.punti[i]->NedFuori) || (biassiale && Z.punti[i] && Z.punti[i]->NedFuori)) {
        e.NedFuori = true;
        e.bending = false;
        e.errors.emplace_back("bending_ratio", kNedFuoriDominio);
        return;
    }
    // Reached only when neither domain put Ned_x outside. Any missing point stops here, with its
    // error already recorded above.
    if (!Y.punti[i] || (biassiale && !Z.punti[i]))
        return;
    e.MrdY = Valore(e, "MrdY", [&] { return Y.punti[i]->Mrd; });
    if (biassiale)
        e.MrdZ = Valore(e, "MrdZ", [&] { return Z.punti[i]->Mrd; });
    if (!e.MrdY || (biassiale && !e.MrdZ))
        return;
    try {
        if (!biassiale) {
            e.bending = std::fabs(*e.MrdY) >= std::fabs(c.Med_y);
            e.bending_ratio = std::fabs(kalvora10::aritmetica::Dividi(c.Med_y, *e.MrdY));
        } else {
            const double r = std::fabs(kalvora10::aritmetica::Dividi(c.Med_y, *e.MrdY)) +
                             std::fabs(kalvora10::aritmetica::Dividi(c.Med_z, *e.MrdZ));
            e.bending_ratio = kalvora10::aritmetica::Finito(r);
            e.bending = r <= 1;
        }
    } catch (const std::exception& ex) {
        e.bending_ratio.reset();
        e.errors.emplace_back("bending_ratio", ex.what());
    }
}

// What the shear checks of the combinations share. The stirrups' resistance reads the section
// alone, not its actions: computed once, its failure recorded in each combination as its own.
// The resistances that depend on the axial force are read from one setup per sign of the
// moment (ρ1 takes the tension face).
struct TaglioComune {
    // A scratch result holding Vrsd and its error. It is copied into each combination, so a
    // stirrup failure appears in every one.
    EsitoCombinazione staffe; // Vrsd and its error
    bool staffeCalcolate = false;
    // Index 0 is for Med_y ≥ 0 and index 1 for Med_y < 0.
    std::optional<clsSezione::TaglioAlVariareDiN> perSegno[2]; // Med_y ≥ 0, < 0
};

// Applica runs first, so a per-sign setup built on first use takes the actions of the first
// combination of that sign. Later combinations of that sign reuse the setup, read at their own
// Ned_x. Example: Vrcd 300 and Vrsd 250 give V = 250; Ved 200 then gives a true verdict and a
// ratio of 0.8.
void Taglio(clsSezione& s, EsitoCombinazione& e, TaglioComune& comune)
{
    const Combinazione& c = e.combinazione;
    Applica(s, c);
    auto& resistenze = comune.perSegno[c.Med_y >= 0 ? 0 : 1];
    if (!resistenze)
        resistenze.emplace(s, "Z");
    e.Ved = Valore(e, "Ved", [&] { return s.Ved("Z"); });
    e.Vrd_cls = Valore(e, "Vrd_cls", [&] { return resistenze->Vrd_cls(c.Ned_x); });
    if (!comune.staffeCalcolate) {
        comune.staffe.Vrsd = Valore(comune.staffe, "Vrsd", [&] { return s.Vrsd("Z"); });
        comune.staffeCalcolate = true;
    }
    e.Vrsd = comune.staffe.Vrsd;
    e.errors.insert(e.errors.end(), comune.staffe.errors.begin(), comune.staffe.errors.end());
    e.Vrcd = Valore(e, "Vrcd", [&] { return resistenze->Vrcd(c.Ned_x); });
    if (e.Ved && e.Vrsd && e.Vrcd) {
        const double V = Vrd(*e.Vrcd, *e.Vrsd);
        e.shear = V >= *e.Ved;
        e.shear_ratio = Valore(e, "shear_ratio", [&] { return kalvora10::aritmetica::Dividi(*e.Ved, V); });
    }
}

// Stresses come from this combination's Ned_x and Med_y with the coefficient dati.n. A rara
// combination gets both limits and a quasi-permanent one only the concrete limit. A frequente
// combination gets neither, so it has no stress verdict or ratio.
void Esercizio(clsSezione& s, const CombinazioniSezione& dati, EsitoCombinazione& e)
{
    const Combinazione& c = e.combinazione;
    try {
        e.tensioni = s.TensioniSLE(c.Ned_x, c.Med_y, dati.n);
    } catch (const std::exception& ex) {
        e.errors.emplace_back("tensioni", DescrizioneErroreCalcolo(ex));
    }
    if (c.tipo == TipoCombinazione::SLERara) {
        e.sigma_c_lim = kSigmaCRara * s.fck();
        e.sigma_s_lim = kSigmaSRara * s.fyk();
    } else if (c.tipo == TipoCombinazione::SLEQuasiPermanente) {
        e.sigma_c_lim = kSigmaCQuasiPermanente * s.fck();
    }
    if (e.tensioni && e.sigma_c_lim) {
        const auto& t = *e.tensioni;
        // The most compressed concrete, and the most stretched bars of either face.
        const double sigmaS = std::fmax(t.sigma_s, -t.sigma_s1);
        double r = 0;
        // If a division raises an error, neither the ratio nor the verdict is stored.
        bool ok = t.sigma_c <= *e.sigma_c_lim;
        try {
            r = kalvora10::aritmetica::Dividi(t.sigma_c, *e.sigma_c_lim);
            if (e.sigma_s_lim) {
                ok = ok && sigmaS <= *e.sigma_s_lim;
                r = std::fmax(r, kalvora10::aritmetica::Dividi(sigmaS, *e.sigma_s_lim));
            }
            e.stresses_ratio = r;
            e.stresses = ok;
        } catch (const std::exception& ex) {
            e.errors.emplace_back("stresses_ratio", ex.what());
        }
    }

    if (c.tipo == TipoCombinazione::SLEFrequente || c.tipo == TipoCombinazione::SLEQuasiPermanente) {
        e.Wlim = dati.Wlim(c.tipo);
        // CalcolaFessure reads the section's own N and M, so these two are set first. Its results
        // overwrite the section's crack values until AzioniSalvate restores them.
        s.Med_y(c.Med_y);
        s.Ned_x(c.Ned_x);
        std::string msg_err;
        bool erroreChiamata = false;
        if (CalcolaFessure(s, msg_err, erroreChiamata)) {
            e.EPSsm = Valore(e, "EPSsm", [&] { return s.EPSsm(); });
            e.DELTAsm = Valore(e, "DELTAsm", [&] { return s.DELTAsm(); });
            e.Wd = Valore(e, "Wd", [&] { return s.Wd(); });
        }
        else
            e.errors.emplace_back("Wd", msg_err);
        // Wlim was set just above for these two kinds, so dereferencing it is valid.
        if (e.Wd)
            e.crack = *e.Wd <= *e.Wlim;
    }
}

// The position of the worst combination by `rapporto` (the first of equals); empty when none
// has one.
template <class Rapporto>
std::optional<std::size_t> Peggiore(const std::vector<EsitoCombinazione>& v, Rapporto rapporto)
{
    // The strict > keeps the first of equal ratios. The first combination with any ratio is taken
    // even when that ratio is 0.
    std::optional<std::size_t> peggiore;
    double massimo = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::optional<double> r = rapporto(v[i]);
        if (r && (!peggiore || *r > massimo)) {
            peggiore = i;
            massimo = *r;
        }
    }
    return peggiore;
}

EsitoCombinazioni Combinazioni(clsSezione& s, const CombinazioniSezione& dati, const std::vector<Combinazione>& elenco,
                               const GiaLetti& Y, const GiaLetti& Z)
{
    EsitoCombinazioni esito;
    esito.ambiente = dati.ambiente;
    esito.n = dati.n;
    // Declared before the section is changed, so its destructor undoes Applica and Esercizio when
    // this function returns.
    AzioniSalvate salvate(s);
    TaglioComune taglio;

    // Both sweeps run before the loop changes the section's actions.
    const LetturaDominio dY = LeggiDominio(s, elenco, true, Y);
    const LetturaDominio dZ = LeggiDominio(s, elenco, false, Z);

    // primaUltima makes the first SLU combination set NedGovernante even when its Ned_x is
    // negative. For example, -500 then -300 gives -300. With no SLU combination the value stays 0.
    bool primaUltima = true;
    esito.combinazioni.reserve(elenco.size());
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        EsitoCombinazione e;
        e.combinazione = elenco[i];
        if (Ultima(elenco[i])) {
            if (primaUltima || elenco[i].Ned_x > esito.NedGovernante)
                esito.NedGovernante = elenco[i].Ned_x;
            primaUltima = false;
            Flessione(e, i, dY, dZ);
            Taglio(s, e, taglio);
        } else {
            Esercizio(s, dati, e);
        }
        esito.combinazioni.push_back(std::move(e));
    }

    // AsMin is read at the governing axial force. An error or a non-finite result leaves
    // esito.AsMin empty, with no error text.
    s.Ned_x(esito.NedGovernante);
    try {
        const double AsMin = s.AsMin();
        if (std::isfinite(AsMin))
            esito.AsMin = AsMin;
    } catch (const std::exception&) {
    }

    constexpr double kFuori = std::numeric_limits<double>::infinity();
    // NedFuori ranks as infinity, so such a combination governs bending over any finite ratio.
    esito.governanteFlessione = Peggiore(esito.combinazioni, [&](const EsitoCombinazione& e) {
        return e.NedFuori ? std::optional<double>(kFuori) : e.bending_ratio;
    });
    esito.governanteTaglio = Peggiore(esito.combinazioni, [](const EsitoCombinazione& e) { return e.shear_ratio; });
    esito.governanteTensioni =
        Peggiore(esito.combinazioni, [](const EsitoCombinazione& e) { return e.stresses_ratio; });
    // Crack width counts only against a positive limit. For example, Wd 0.25 and Wlim 0.30 give
    // about 0.83.
    esito.governanteFessure = Peggiore(esito.combinazioni, [](const EsitoCombinazione& e) -> std::optional<double> {
        if (!e.Wd || !e.Wlim || !(*e.Wlim > 0))
            return std::nullopt;
        return *e.Wd / *e.Wlim;
    });
    return esito;
}

} // namespace

EsitoCombinazioni VerificaCombinazioni(clsSezione& s, const CombinazioniSezione& dati)
{
    // No points are read beforehand, so LeggiDominio runs every sweep itself.
    return Combinazioni(s, dati, ElencoCombinazioni(s, dati), {}, {});
}

EsitoVerificaCombinazioni VerificaSezione(clsSezione& s, const CombinazioniSezione& dati, double Wlim)
{
    EsitoVerificaCombinazioni r;
    // With no combinations, the single verification is returned and combinazioni stays empty.
    if (dati.combinazioni.empty()) {
        r.sezione = VerificaSezione(s, Wlim);
        return r;
    }

    // The section's own sweeps read the combinations whose moments have the same signs.
    const std::vector<Combinazione> elenco = ElencoCombinazioni(s, dati);
    // "Comb. 1", first of its signs, is the section's own actions: it keeps the section's digits.
    PuntiAggiuntivi aggiuntivi;
    aggiuntivi.riferimento = 1;
    // The section's own sweeps use the signs of its own moments. They are asked for the Ned_x of
    // the combinations sharing those signs, so LeggiDominio can reuse them when the counts match.
    const bool positivoY = s.Med_y() >= 0, positivoZ = s.Med_z() >= 0;
    for (const std::size_t i : DelSegno(elenco, true, positivoY))
        aggiuntivi.NedY.push_back(elenco[i].Ned_x);
    if (s.Med_z() != 0)
        for (const std::size_t i : DelSegno(elenco, false, positivoZ))
            aggiuntivi.NedZ.push_back(elenco[i].Ned_x);
    r.sezione = VerificaSezione(s, Wlim, &aggiuntivi);

    // When the section's own Med_z is 0, the Z argument has no points, so Combinazioni sweeps Z
    // itself for any biaxial combination.
    r.combinazioni = Combinazioni(s, dati, elenco, {positivoY, &aggiuntivi.puntiY},
                                          {positivoZ, s.Med_z() != 0 ? &aggiuntivi.puntiZ : nullptr});
    const EsitoCombinazioni& c = *r.combinazioni;
    Verdetti& v = r.sezione.verdicts;
    // A check with no governing combination keeps the section's own verdict. Stress verdicts are
    // not copied onto the section.
    if (c.governanteFlessione) {
        const EsitoCombinazione& g = c.combinazioni[*c.governanteFlessione];
        v.bending = g.bending;
        v.bending_ratio = g.bending_ratio;
    }
    if (c.governanteTaglio)
        v.shear = c.combinazioni[*c.governanteTaglio].shear;
    if (c.governanteFessure)
        v.crack = c.combinazioni[*c.governanteFessure].crack;

    // A column's minimum steel at the governing axial force.
    if (c.NedGovernante != s.Ned_x()) {
        r.sezione.rules.AsMin = c.AsMin;
        const EsitoRegole& q = r.sezione.rules;
        if (q.percAs && q.percMinAs && q.percMaxAs && q.AsMin && q.AsMax && q.Astaffe_ml && q.AstaffeMin &&
            q.passoStaffeMinNorm && q.passoStaffeMaxNorm)
            v.rules = ValutaRequisitiNorma(*q.percAs, *q.percMinAs, *q.percMaxAs, s.As_inf(), *q.AsMin, *q.AsMax,
                                           *q.Astaffe_ml, *q.AstaffeMin, s.passoStaffe(), *q.passoStaffeMinNorm,
                                           *q.passoStaffeMaxNorm)
                          .tutti();
        else
            v.rules.reset();
    }
    return r;
}

} // namespace sondrel
