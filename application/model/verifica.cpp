/*
 * Runs the full check of one section and turns it into verdicts: a bending domain about y, and
 * about z when there is a moment about z, then shear in the main plane, crack width and code
 * rules. Every value goes through Raccolta, which catches exceptions and non-finite results,
 * leaves the value empty and records a text under its name, so one failure never stops the blocks
 * that follow. Raccolta::fallito also sets calcoloFallito, while Raccolta::errore records a failed
 * check, such as an axial force outside the domain, without setting it. The blocks run in a fixed
 * order on the same section: the domains before verdettoFlessione, and Astaffe_ml before the
 * stirrup spacing is read, since that call may change the spacing.
 */
#include "model/verifica.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

#include "kalvora10/clsSezRett.hpp"
#include "kalvora10/clsSezT.hpp"
#include "kalvora10/errore.hpp"
#include "kalvora10/aritmetica.hpp"
#include "model/dominio_ned.hpp"

namespace sondrel
{

using kalvora10::CodiceErrore;
using kalvora10::Errore;

namespace
{

// Description of a value that is not a finite number.
std::string nonFinito(double x)
{
    // NaN gets the invalid-argument text, and infinity of either sign gets the overflow text.
    return Errore::Descrizione(std::isnan(x) ? CodiceErrore::ArgomentoNonValido : CodiceErrore::Overflow);
}

// Collects the values of one run and the error text of each value that could not be computed.
class Raccolta
{
public:
    // Holds a reference, so the EsitoVerifica must outlive the Raccolta. VerificaSezione creates
    // both as locals and returns the result by value.
    explicit Raccolta(EsitoVerifica& esito) : m_esito(esito) {}

    // Computes one value on its own: an error of the call or a result that is not finite leaves
    // it empty, records its text under the value's name and marks the run as failed.
    template <class Calcolo> std::optional<double> valore(const char* nome, Calcolo calcolo)
    {
        // The lambda runs inside try, so an exception from a section member is caught here instead
        // of ending the whole run.
        try {
            const double x = calcolo();
            if (std::isfinite(x))
                return x;
            fallito(nome, nonFinito(x));
        } catch (const std::exception& e) {
            fallito(nome, DescrizioneErroreCalcolo(e));
        }
        return std::nullopt;
    }

    void fallito(const std::string& nome, const std::string& testo)
    {
        errore(nome, testo);
        m_esito.calcoloFallito = true;
    }

    // Records a text without marking the run as failed. It is used where the result is a failed
    // check, not a failed calculation.
    void errore(const std::string& nome, const std::string& testo)
    {
        m_esito.errors.emplace_back(nome, testo);
    }

private:
    EsitoVerifica& m_esito;
};

// Computes one domain, then reads its points, resisting moment, neutral axis and bar stresses.
// When altre is given, punti must be non-null too: it is dereferenced, and cleared if the member
// throws. A failed domain returns early with Mrd, xn and both stresses empty, each carrying the
// domain's message.
EsitoDominio dominio(kalvora10::clsSezione& s, bool direzY, Raccolta& raccolta,
                     const std::vector<double>* altre = nullptr, std::vector<kalvora10::PuntoResistente>* punti = nullptr,
                     std::size_t riferimento = 0)
{
    EsitoDominio d;
    bool Procedi = true;
    std::string msg;
    if (altre) {
        try {
            // The direction is passed as the text "Y" or "Z", and riferimento goes through
            // unchanged.
            s.CalcolaDominioConPunti(direzY ? "Y" : "Z", *altre, *punti, Procedi, msg, riferimento);
        } catch (const std::exception& e) {
            Procedi = false;
            msg = DescrizioneErroreCalcolo(e);
            // After a throw the points may be half filled, so they are emptied.
            punti->clear();
        }
    } else {
        // CalcolaDominio catches its own exceptions, so no try is needed here.
        CalcolaDominio(s, direzY ? "Y" : "Z", Procedi, msg);
    }
    d.Procedi = Procedi;
    if (!Procedi)
        d.msg = msg;

    // The points, without position 0.
    try {
        std::vector<double> N, M;
        if (direzY) {
            s.Ny_Dominio(N);
            s.My_Dominio(M);
        } else {
            s.Nz_Dominio(N);
            s.Mz_Dominio(M);
        }
        // Points are kept only when N and M pair up. A mismatch or an empty list leaves both
        // empty, which later reads as an axial force outside the domain.
        if (!N.empty() && N.size() == M.size()) {
            // Example: 690 values from the member become the 689 points of the example job.
            d.N.assign(N.begin() + 1, N.end());
            d.M.assign(M.begin() + 1, M.end());
        }
    } catch (const std::exception&) {
        d.N.clear();
        d.M.clear();
    }
    d.n = static_cast<int>(d.N.size());

    const char* nomi[4] = {direzY ? "MrdY" : "MrdZ", direzY ? "xnY" : "xnZ",
                           direzY ? "SigmaInfY" : "SigmaInfZ", direzY ? "SigmaSupY" : "SigmaSupZ"};
    if (!Procedi) {
        // All four values are recorded as failed with the domain's message.
        for (const char* nome : nomi)
            raccolta.fallito(nome, msg);
        return d;
    }
    d.Mrd = raccolta.valore(nomi[0], [&] { return direzY ? s.MrdY() : s.MrdZ(); });
    d.xn = raccolta.valore(nomi[1], [&] { return direzY ? s.xnY() : s.xnZ(); });

    // Outside the domain: below the first point's N or above the largest N.
    const double Ned = s.Ned_x();
    // An empty point list counts as outside, so a domain that produced no points can never pass
    // bending.
    d.NedFuori = d.N.empty() || NedFuoriPunti(d.N, Ned);

    // There is no resisting point at that axial force: what the member leaves as bar stresses
    // (taken at a neutral axis of 1e-14 mm) belongs to no state of the section.
    if (d.NedFuori) {
        // errore, not fallito, because a force outside the domain is a failed check. The two
        // stresses stay empty.
        raccolta.errore(nomi[2], kNedFuoriDominio);
        raccolta.errore(nomi[3], kNedFuoriDominio);
        return d;
    }
    d.SigmaInf = raccolta.valore(nomi[2], [&] { return direzY ? s.SigmaInfY() : s.SigmaInfZ(); });
    d.SigmaSup = raccolta.valore(nomi[3], [&] { return direzY ? s.SigmaSupY() : s.SigmaSupZ(); });
    return d;
}

void verdettoFlessione(const kalvora10::clsSezione& s, EsitoVerifica& e, Raccolta& raccolta)
{
    // Y is always present. Z is present only when VerificaSezione built it.
    std::vector<const EsitoDominio*> domini{&e.Y};
    if (e.Z)
        domini.push_back(&*e.Z);

    // A design axial force outside a domain checked decides the verdict on its own.
    for (const EsitoDominio* d : domini) {
        // A failed domain returned before NedFuori was computed, so only computed domains are
        // tested here.
        if (d->Procedi && d->NedFuori) {
            e.verdicts.bending = false;
            raccolta.errore("bending_ratio", kNedFuoriDominio);
            return;
        }
    }
    // If any domain failed or has no Mrd, the verdict and the ratio stay empty, and the domain's
    // own errors already say why.
    for (const EsitoDominio* d : domini)
        if (!d->Procedi || !d->Mrd)
            return; // not reached

    const double MrdY = *e.Y.Mrd;
    try {
        if (!e.Z) {
            // Uniaxial: the magnitudes compare; the ratio needs a resisting moment other than 0.
            e.verdicts.bending = std::fabs(MrdY) >= std::fabs(s.Med_y());
            // The verdict is set before the division, so if Dividi throws, the verdict stays and
            // only the ratio is missing. Example: 90 against 101.883 gives 0.8834.
            e.verdicts.bending_ratio = std::fabs(kalvora10::aritmetica::Dividi(s.Med_y(), MrdY));
        } else {
            // Biaxial: the sum of both ratios must be at most 1. For example, 0.5 + 0.6 = 1.1
            // fails, although each ratio alone passes.
            const double r = std::fabs(kalvora10::aritmetica::Dividi(s.Med_y(), MrdY)) +
                             std::fabs(kalvora10::aritmetica::Dividi(s.Med_z(), *e.Z->Mrd));
            // If Finito throws, the verdict is never assigned and stays empty.
            e.verdicts.bending_ratio = kalvora10::aritmetica::Finito(r);
            e.verdicts.bending = r <= 1;
        }
    } catch (const std::exception& ex) {
        e.verdicts.bending_ratio.reset();
        // Recorded with errore, so calcoloFallito is not set by a bending ratio that cannot be
        // formed.
        raccolta.errore("bending_ratio", ex.what());
    }
}

} // namespace

std::string DescrizioneErroreCalcolo(const std::exception& e)
{
    // Out-of-memory gets the program's own text, and any other exception passes on its what().
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return Errore::Descrizione(CodiceErrore::MemoriaInsufficiente);
    return e.what();
}

// Chooses the domain member by the section's dynamic type. Any other type, and any exception, end
// with Procedi false and a message. Procedi starts at true, so a stale false from the caller does
// not carry over.
void CalcolaDominio(kalvora10::clsSezione& s, const std::string& Direz, bool& Procedi, std::string& msg)
{
    Procedi = true;
    try {
        if (auto* r = dynamic_cast<kalvora10::clsSezRett*>(&s))
            r->CalcolaNMDominioSezRett(Direz, Procedi, msg);
        else if (auto* t = dynamic_cast<kalvora10::clsSezT*>(&s))
            t->CalcolaNMDominioSezT(Direz, Procedi, msg);
        else {
            Procedi = false;
            msg = "Tipo di sezione sconosciuto";
        }
    } catch (const std::exception& e) {
        Procedi = false;
        msg = DescrizioneErroreCalcolo(e);
    }
}

RequisitiNorma ValutaRequisitiNorma(double percAs, double percMinAs, double percMaxAs, double As_inf,
                                    double AsMin, double AsMax, double Astaffe_ml, double AstaffeMin,
                                    double passoStaffe, double passoStaffeMinNorm, double passoStaffeMaxNorm)
{
    // Bounds are inclusive, and below the minimum is tested first: when the minimum exceeds the
    // maximum, a value between them reads as below. verifica follows from the text alone.
    auto intervallo = [](double valore, double minimo, double massimo, const char* sotto, const char* sopra) {
        Requisito r;
        r.valore = valore;
        if (valore < minimo)
            r.testo = sotto;
        else if (valore > massimo)
            r.testo = sopra;
        else
            r.testo = kVerifica;
        r.verifica = r.testo == kVerifica;
        return r;
    };

    RequisitiNorma q;
    q.rapporto = intervallo(percAs, percMinAs, percMaxAs, kAumentareArmaturaTesa, kDiminuireArmaturaTesa);
    q.armaturaTesa = intervallo(As_inf, AsMin, AsMax, kAumentareArmaturaTesa, kDiminuireArmaturaTesa);
    // The stirrup area has only a minimum.
    q.areaStaffe.valore = Astaffe_ml;
    q.areaStaffe.verifica = Astaffe_ml >= AstaffeMin;
    q.areaStaffe.testo = q.areaStaffe.verifica ? kVerifica : kAumentareStaffe;
    q.passoStaffe =
        intervallo(passoStaffe, passoStaffeMinNorm, passoStaffeMaxNorm, kAumentarePasso, kDiminuirePasso);
    return q;
}

// Returns whether the crack calculation ran through. erroreChiamata is only ever set to true, on a
// thrown exception, so the caller starts it at false. A false return without that flag means the
// member itself stopped with a message.
bool CalcolaFessure(kalvora10::clsSezione& s, std::string& msg_err, bool& erroreChiamata)
{
    bool Procedi = true;
    try {
        s.CalcolaWdFessure(Procedi, msg_err);
    } catch (const std::exception& ex) {
        msg_err = DescrizioneErroreCalcolo(ex);
        erroreChiamata = true;
        return false;
    }
    return Procedi;
}

// When AsMinGovernante is given, it replaces the section's own AsMin, while every other limit
// still comes from the section.
RequisitiNorma VerificaRequisitiNorma(kalvora10::clsSezione& s, std::optional<double> AsMinGovernante)
{
    const double percAs = s.percAs();
    const double percMinAs = s.percMinAs();
    const double percMaxAs = s.percMaxAs();
    const double As_inf = s.As_inf();
    const double AsMin = AsMinGovernante ? *AsMinGovernante : s.AsMin();
    const double AsMax = s.AsMax();
    const double Astaffe_ml = s.Astaffe_ml(); // may turn a spacing of 0 into 333
    const double AstaffeMin = s.AstaffeMin();
    // Read after Astaffe_ml, so the spacing checked is the one that call may have left.
    const double passo = s.passoStaffe();
    const double passoMin = s.passoStaffeMinNorm();
    const double passoMax = s.passoStaffeMaxNorm();
    return ValutaRequisitiNorma(percAs, percMinAs, percMaxAs, As_inf, AsMin, AsMax, Astaffe_ml, AstaffeMin,
                                passo, passoMin, passoMax);
}

EsitoVerifica VerificaSezione(kalvora10::clsSezione& s, double Wlim)
{
    // No extra points, so both domains go through CalcolaDominio.
    return VerificaSezione(s, Wlim, nullptr);
}

EsitoVerifica VerificaSezione(kalvora10::clsSezione& s, double Wlim, PuntiAggiuntivi* a)
{
    EsitoVerifica e;
    Raccolta raccolta(e);

    // Bending: "Y", then "Z" when there is a moment about z.
    e.Y = a ? dominio(s, true, raccolta, &a->NedY, &a->puntiY, a->riferimento) : dominio(s, true, raccolta);
    if (s.Med_z() != 0)
        e.Z = a ? dominio(s, false, raccolta, &a->NedZ, &a->puntiZ, a->riferimento) : dominio(s, false, raccolta);

    // Shear, main plane.
    auto& t = e.shear;
    // All four shear values are taken in the "Z" direction.
    t.Ved = raccolta.valore("Ved", [&] { return s.Ved("Z"); });
    t.Vrd_cls = raccolta.valore("Vrd_cls", [&] { return s.Vrd_cls("Z"); });
    t.Vrsd = raccolta.valore("Vrsd", [&] { return s.Vrsd("Z"); });
    t.Vrcd = raccolta.valore("Vrcd", [&] { return s.Vrcd("Z"); });
    t.Astaffa = raccolta.valore("Astaffa", [&] { return s.Astaffa(); });

    // Crack width.
    {
        std::string msg_err;
        // erroreChiamata is written straight into the result, so it tells a thrown exception apart
        // from a calculation that stopped.
        const bool Procedi = CalcolaFessure(s, msg_err, e.crack.erroreChiamata);
        e.crack.Procedi = Procedi;
        if (Procedi) {
            e.crack.EPSsm = raccolta.valore("EPSsm", [&] { return s.EPSsm(); });
            e.crack.DELTAsm = raccolta.valore("DELTAsm", [&] { return s.DELTAsm(); });
            e.crack.Wd = raccolta.valore("Wd", [&] { return s.Wd(); });
        } else {
            // A failed run leaves its outputs as they were: none of them is a result.
            e.crack.msg_err = msg_err;
            for (const char* nome : {"EPSsm", "DELTAsm", "Wd"})
                raccolta.fallito(nome, msg_err);
        }
    }

    // Code rules, in the order of the ductility page.
    auto& r = e.rules;
    r.percAs = raccolta.valore("percAs", [&] { return s.percAs(); });
    r.percA1s = raccolta.valore("percA1s", [&] { return s.percA1s(); });
    r.percMinAs = raccolta.valore("percMinAs", [&] { return s.percMinAs(); });
    r.percMaxAs = raccolta.valore("percMaxAs", [&] { return s.percMaxAs(); });
    r.AsMin = raccolta.valore("AsMin", [&] { return s.AsMin(); });
    r.AsMax = raccolta.valore("AsMax", [&] { return s.AsMax(); });
    r.AstaffeMin = raccolta.valore("AstaffeMin", [&] { return s.AstaffeMin(); });
    r.Astaffe_ml = raccolta.valore("Astaffe_ml", [&] { return s.Astaffe_ml(); });
    r.fStaffeMinNorm = raccolta.valore("fStaffeMinNorm", [&] { return s.fStaffeMinNorm(); });
    r.passoStaffeMinNorm = raccolta.valore("passoStaffeMinNorm", [&] { return s.passoStaffeMinNorm(); });
    r.passoStaffeMaxNorm = raccolta.valore("passoStaffeMaxNorm", [&] { return s.passoStaffeMaxNorm(); });

    // Verdicts.
    verdettoFlessione(s, e, raccolta);
    // The shear verdict needs Ved, Vrsd and Vrcd. Vrd_cls and Astaffa play no part in it.
    if (t.Ved && t.Vrsd && t.Vrcd)
        e.verdicts.shear = Vrd(*t.Vrcd, *t.Vrsd) >= *t.Ved;
    if (e.crack.Wd)
        e.verdicts.crack = *e.crack.Wd <= Wlim;
    if (r.percAs && r.percMinAs && r.percMaxAs && r.AsMin && r.AsMax && r.Astaffe_ml && r.AstaffeMin &&
        r.passoStaffeMinNorm && r.passoStaffeMaxNorm) {
        // As_inf and the spacing are read here, after Astaffe_ml, so a spacing of 0 is checked as
        // 333. percA1s and fStaffeMinNorm are reported but take no part in the verdict.
        e.verdicts.rules = ValutaRequisitiNorma(*r.percAs, *r.percMinAs, *r.percMaxAs, s.As_inf(), *r.AsMin,
                                                *r.AsMax, *r.Astaffe_ml, *r.AstaffeMin, s.passoStaffe(),
                                                *r.passoStaffeMinNorm, *r.passoStaffeMaxNorm)
                               .tutti();
    }
    return e;
}

} // namespace sondrel
