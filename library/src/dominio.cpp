// The ultimate-limit-state interaction domain (Nrd, Mrd) of one direction: a sweep of the neutral
// axis through seven strain regions, then the resisting moment at the design axial force and the
// bar stresses there.
//
// Concrete: parabola-rectangle law with fixed strain ratios; steel: elastic-perfectly plastic.
// Forces are summed in N and N·mm and stored in kN and kN·m.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "kalvora10/aritmetica.hpp"
#include "kalvora10/clsSezione.hpp"
#include "kalvora10/errore.hpp"
#include "strisce.hpp"

namespace kalvora10 {

namespace {

using aritmetica::Dividi;
using aritmetica::Finito;

// Above this many points a direction is refused: the lists would not fit in memory.
constexpr std::size_t kPuntiMassimi = 20'000'000;

// The strip-by-strip reference integrates this many strips one by one, then goes on in closed
// form: only degenerate input (a concrete with almost no strength swept through the whole last
// region, a section kilometres deep) reaches it.
constexpr double kStrisceMassime = 2.0e8;

// The points in the layout of the stored lists: N (kN) and M (kN·m) with position 0 holding 0,
// and the neutral-axis depth of each point (mm) from position 0.
struct Punti {
    std::vector<double> N{0.0}, M{0.0}, xn;
    std::vector<unsigned char> regione; // strain region of each point, from position 0 like xn
};

struct DatiSweep {
    double H, d, cp, c, As1, As2, yG;
    double fcd, fyd, Es, ecu, eyd, eud;
    double s, delta;
};

// Stress of the compressed-face bars for the regions 3 to 7 (and the ε2 ≥ 0 branch of region 2).
inline double sigmaCompressa(double e2, double eyd, double fyd, double Es)
{
    return e2 >= eyd ? fyd : Es * e2;
}

class Sweep {
public:
    Sweep(const DatiSweep& dati, const LarghezzaStrisce& larghezza)
        : k(dati), m_cls(larghezza, dati.delta), m_metodo(MetodoStrisceCorrente())
    {
    }

    double Nx3 = 0; // N of the first point of region 4, N

    void Regione(int regione, double xa, double xb, Punti& p)
    {
        double xn = xa;
        while (xn <= xb) {
            double x = xn;
            if ((regione == 6 || regione == 7) && x == 0)
                x = 1e-20;
            double N = 0, M = 0;
            Punto(regione, x, N, M);
            // Where the sweep decides on a value (the last point, the stress switch at Nx3),
            // it decides on the reference sum, so that the decision is the reference's one.
            if (regione == 7 && std::fabs(M) <= 1e-9 * std::fabs(N) * (k.H + std::fabs(x)))
                PuntoDiRiferimento(regione, x, N, M);
            if (regione == 4 && xn == m_x3) {
                double Nrif = N, Mrif = M;
                PuntoDiRiferimento(regione, x, Nrif, Mrif);
                Nx3 = Nrif;
            }
            if (p.xn.size() >= kPuntiMassimi)
                throw Errore(CodiceErrore::MemoriaInsufficiente);
            p.N.push_back(N / 1000);
            p.M.push_back(M / 1000000);
            p.xn.push_back(x);
            p.regione.push_back(static_cast<unsigned char>(regione));
            if (regione == 7 && M <= 0)
                break;
            const double prossimo = xn + k.s;
            if (!(prossimo > xn)) // the step no longer moves a neutral axis this deep
                throw Errore(CodiceErrore::Overflow);
            xn = prossimo;
        }
    }

    void ImpostaX3(double x3) { m_x3 = x3; }

    // Whether the points are already the strip-by-strip reference.
    bool Riferimento() const noexcept { return m_metodo == MetodoStrisce::PerStrisce; }

    // One point with its concrete summed strip by strip (N, N·mm).
    void PuntoDiRiferimento(int regione, double xn, double& N, double& M)
    {
        const MetodoStrisce prima = m_metodo;
        m_metodo = MetodoStrisce::PerStrisce;
        Punto(regione, xn, N, M);
        m_metodo = prima;
    }

private:
    void Punto(int regione, double xn, double& N, double& M)
    {
        double s2 = 0, s1 = 0;
        double ylim = 0, a = 0; // rectangle zone limit; η = a·(xn − y)
        switch (regione) {
        case 1: {
            const double e2 = Dividi(-k.eud * (k.cp - xn), k.d - xn);
            s2 = std::fabs(e2) >= k.eyd ? -k.fyd : k.Es * e2;
            s1 = -k.fyd;
            break;
        }
        case 2:
        case 3: {
            const double e2 = Dividi(k.eud * (xn - k.cp), k.d - xn);
            if (regione == 2 && e2 < 0)
                s2 = std::fabs(e2) >= k.eyd ? -k.fyd : -k.Es * std::fabs(e2);
            else
                s2 = sigmaCompressa(e2, k.eyd, k.fyd, k.Es);
            s1 = -k.fyd;
            ylim = xn - 0.2 * (k.d - xn);
            a = Dividi(5.0, k.d - xn);
            break;
        }
        default: {
            const double e2 = Dividi(k.ecu * (xn - k.cp), xn);
            s2 = sigmaCompressa(e2, k.eyd, k.fyd, k.Es);
            if (regione == 4) {
                s1 = -k.fyd;
            } else if (regione == 5 || regione == 6) {
                const double e1 = Dividi(-k.ecu * (k.d - xn), xn);
                s1 = k.Es * e1;
            } else {
                const double e1 = Dividi(k.ecu * (xn - k.d), xn);
                s1 = e1 >= k.eyd ? k.fyd : k.Es * e1;
            }
            ylim = xn * 0.015 / 0.035;
            a = Dividi(1.75, xn);
            break;
        }
        }

        double Nc = 0, Mc = 0;
        if (regione != 1)
            Calcestruzzo(regione, xn, ylim, a, Nc, Mc);

        N = Finito(k.As2 * s2 + Nc + k.As1 * s1);
        M = Finito(Mc + k.As2 * s2 * (k.yG - k.cp) - k.As1 * s1 * ((k.H - k.yG) - k.c));
    }

    // Concrete strips from the compressed face down to the neutral axis.
    void Calcestruzzo(int regione, double xn, double ylim, double a, double& Nc, double& Mc)
    {
        if (m_metodo == MetodoStrisce::FormaChiusa) {
            m_cls.Somma(k.fcd, k.yG, xn, ylim, a, Nc, Mc);
            return;
        }
        const double strisce = xn / k.delta + 1;
        if (m_lavoro + strisce > kStrisceMassime) {
            m_cls.Somma(k.fcd, k.yG, xn, ylim, a, Nc, Mc);
            return;
        }
        m_lavoro += strisce;

        const bool regioni23 = (regione == 2 || regione == 3);
        const double dmx = k.d - xn;
        for (double y = 0; y <= xn; y += k.delta) {
            double sc;
            if (y <= ylim) {
                sc = k.fcd;
            } else {
                const double eta = regioni23 ? 5 * (xn - y) / dmx : 1.75 * (xn - y) / xn;
                sc = k.fcd * (2 * eta - eta * eta);
            }
            const double f = sc * k.delta * m_cls.Larghezza()(y);
            Nc += f;
            Mc += f * (k.yG - y);
        }
        (void)a;
    }

    const DatiSweep& k;
    SommaCalcestruzzo m_cls;
    MetodoStrisce m_metodo;
    double m_x3 = 0;
    double m_lavoro = 0;
};

// The scan for the points bracketing Ned from point `primo` on, with the bracket found before it;
// {0, 0} when Ned lies outside the points.
std::pair<std::size_t, std::size_t> scansione(const Punti& p, double Ned, std::size_t primo, double Nlo, double Nhi,
                                              std::size_t jlo, std::size_t jhi)
{
    const std::size_t n = p.xn.size();
    for (std::size_t j = primo; j <= n; ++j) {
        if (p.N[j] <= Ned) {
            Nlo = p.N[j];
            jlo = j;
        }
        if (p.N[j] >= Ned) {
            Nhi = p.N[j];
            jhi = j;
        }
        if (Ned > Nhi || Nlo > Ned)
            continue;
        return {jlo, jhi};
    }
    return {0, 0};
}

// The two points (positions 1 … n of the lists) between which the resisting moment at Ned is
// interpolated; {0, 0} when Ned lies outside the points.
std::pair<std::size_t, std::size_t> forcella(const Punti& p, double Ned)
{
    if (p.xn.empty())
        return {0, 0};
    return scansione(p, Ned, 1, p.N[1], p.N[1], 0, 0);
}

// A point of the lists replaced by its reference sum, with the values it had before.
struct Sostituito {
    std::size_t j;
    double N, M;
};

// Reference sums already made, by position in the lists: a point's sum does not depend on Ned.
using SommeDiRiferimento = std::vector<std::pair<std::size_t, std::pair<double, double>>>;

// The points that bracket Ned summed again strip by strip, until the bracket rests on reference
// points: the resisting moment, which the checks and the report print in full, keeps the digits
// of the reference sum. A Ned equal to the N of a point keeps that point as it is. The points
// replaced are noted in `sostituiti` (when given) so that the lists can be put back; the sums are
// taken from and kept in `somme` (when given).
template <class Trova>
void forcellaDiRiferimento(Sweep& sweep, Punti& p, double Ned, Trova trova, std::vector<Sostituito>* sostituiti,
                           SommeDiRiferimento* somme)
{
    if (sweep.Riferimento())
        return;
    std::size_t rifatti[8] = {};
    std::size_t nRifatti = 0;
    while (nRifatti + 2 <= 8) {
        const auto [jlo, jhi] = trova(p, Ned);
        if (jlo == 0 || jlo == jhi)
            return;
        bool nuovi = false;
        for (std::size_t j : {jlo, jhi}) {
            if (std::find(rifatti, rifatti + nRifatti, j) != rifatti + nRifatti)
                continue;
            double N = 0, M = 0;
            bool trovata = false;
            if (somme)
                for (const auto& [js, nm] : *somme)
                    if (js == j) {
                        N = nm.first;
                        M = nm.second;
                        trovata = true;
                        break;
                    }
            if (!trovata) {
                sweep.PuntoDiRiferimento(p.regione[j - 1], p.xn[j - 1], N, M);
                if (somme)
                    somme->push_back({j, {N, M}});
            }
            if (sostituiti)
                sostituiti->push_back({j, p.N[j], p.M[j]});
            p.N[j] = N / 1000;
            p.M[j] = M / 1000000;
            rifatti[nRifatti++] = j;
            nuovi = true;
        }
        if (!nuovi)
            return;
    }
}

// The resisting point at Ned read from the points (kN, kN·m; position 0 unused), given the bracket
// of step 7's scan (forcella) and the largest N of the points.
PuntoResistente leggiPunto(const Punti& p, const DatiSweep& k, double Nx3, double Ned,
                           std::pair<std::size_t, std::size_t> bracket, double Nmassimo)
{
    const std::vector<double>& Nk = p.N;
    const std::vector<double>& Mk = p.M;
    const std::size_t n = p.xn.size();

    // Step 7: resisting moment at Ned, interpolated in N between the bracketing points. The scan
    // stops at the later of the two.
    double Mrd = 0, xr = 0;
    if (bracket.first != 0) {
        const auto [jlo, jhi] = bracket;
        const double Nlo = Nk[jlo], Nhi = Nk[jhi], Mlo = Mk[jlo], Mhi = Mk[jhi];
        Mrd = Nhi != Nlo ? Mlo + (Mhi - Mlo) * (Ned - Nlo) / (Nhi - Nlo) : Mlo;
        xr = p.xn[std::max(jlo, jhi) - 1];
        if (Mrd == 0)
            Mrd = 1e-15;
    }
    if (xr == 0)
        xr = 1e-14;

    // Step 8: bar stresses at the resisting point, concrete at εcu at the compressed face.
    const double x = xr;
    double sInf = 0;
    const double e2 = Finito(k.ecu * (x - k.cp) / x);
    const double sSup = e2 > k.eyd ? k.fyd : Finito(k.Es * e2);
    if (Nx3 / 1000 >= Ned) {
        sInf = k.fyd;
    } else {
        const double e1 = Finito(k.ecu * (k.d - x) / x);
        sInf = e1 > k.eyd ? k.fyd : Finito(k.Es * e1);
    }

    PuntoResistente r;
    r.Mrd = Mrd;
    r.xn = xr;
    r.SigmaInf = sInf;
    r.SigmaSup = sSup;
    // Outside the points: below the first point's N or above the largest N.
    r.NedFuori = n == 0 || Ned < Nk[1] || Ned > Nmassimo;
    return r;
}

// The bracket of step 7 for many axial forces on the same points: the scan stops at the first
// point on the other side of Ned from the first point, which the running largest (or smallest) N
// finds by bisection. Points replaced by reference sums (at most eight, near the bracket) are
// handled by scanning on, as the scan would, from the first of them.
class Forcelle {
public:
    explicit Forcelle(const Punti& p)
    {
        const std::size_t n = p.xn.size();
        m_max.assign(n + 1, 0.0);
        m_min.assign(n + 1, 0.0);
        for (std::size_t j = 1; j <= n; ++j) {
            m_max[j] = j == 1 ? p.N[1] : std::max(m_max[j - 1], p.N[j]);
            m_min[j] = j == 1 ? p.N[1] : std::min(m_min[j - 1], p.N[j]);
            if (j == 1 || p.N[j] > p.N[m_jMax])
                m_jMax = j;
        }
    }

    std::pair<std::size_t, std::size_t> operator()(const Punti& p, double Ned,
                                                   const std::vector<Sostituito>& sostituiti) const
    {
        const std::size_t n = p.xn.size();
        if (n == 0)
            return {0, 0};
        std::size_t primo = n + 1; // the first point replaced
        for (const Sostituito& s : sostituiti)
            primo = std::min(primo, s.j);
        if (primo == 1)
            return forcella(p, Ned);
        const double N1 = p.N[1];
        if (N1 == Ned)
            return {1, 1};
        const bool sotto = N1 < Ned; // the first point lies below Ned
        // The first point of the points as swept on the other side of Ned (or on it).
        const auto inizio = m_max.begin() + 1, fine = m_max.begin() + static_cast<std::ptrdiff_t>(n) + 1;
        std::size_t jb = 0;
        if (sotto) {
            const auto it = std::lower_bound(inizio, fine, Ned);
            jb = it == fine ? 0 : static_cast<std::size_t>(it - m_max.begin());
        } else {
            const auto iMin = m_min.begin() + 1, fMin = m_min.begin() + static_cast<std::ptrdiff_t>(n) + 1;
            const auto it = std::lower_bound(iMin, fMin, Ned, [](double a, double b) { return a > b; });
            jb = it == fMin ? 0 : static_cast<std::size_t>(it - m_min.begin());
        }
        if (jb != 0 && jb < primo)
            return {p.N[jb] <= Ned ? jb : jb - 1, p.N[jb] >= Ned ? jb : jb - 1};
        if (primo > n)
            return {0, 0};
        // Every point before the first replaced one lies on the first point's side: the scan
        // goes on from there.
        double Nlo = N1, Nhi = N1;
        std::size_t jlo = 0, jhi = 0;
        if (sotto) {
            Nlo = p.N[primo - 1];
            jlo = primo - 1;
        } else {
            Nhi = p.N[primo - 1];
            jhi = primo - 1;
        }
        return scansione(p, Ned, primo, Nlo, Nhi, jlo, jhi);
    }

    // The largest N of the points with the replacements in.
    double Massimo(const Punti& p, const std::vector<Sostituito>& sostituiti) const
    {
        double m = p.N[m_jMax];
        for (const Sostituito& s : sostituiti) {
            if (s.j == m_jMax)
                return *std::max_element(p.N.begin() + 1, p.N.end());
            m = std::max(m, p.N[s.j]);
        }
        return m;
    }

private:
    std::vector<double> m_max, m_min; // running largest and smallest N, positions 1 … n
    std::size_t m_jMax = 0;           // position of the largest N
};

// Steps 2 (bars and materials for the faces of the sign) and 3 to 5 (the sweep) of one direction.
class Spazzata {
public:
    Spazzata(const clsSezione& s, bool direzY, bool positivo, const GeometriaDominio& g)
        : k(Dati(s, direzY, positivo, g)),
          m_larghezza(g.sezioneT ? LarghezzaStrisce(g.bordo, g.Bf, g.bw, g.t, g.Ht) : LarghezzaStrisce(g.B)),
          sweep(k, m_larghezza)
    {
        const double x0 = Dividi(k.eud * k.cp - k.eyd * k.d, k.eud - k.eyd);
        const double x1 = 0;
        const double x2 = 0.166666666 * k.d;
        const double x3 = Finito(k.d * 0.35 / 1.35);
        const double x4 = Dividi(k.ecu * k.d, k.eyd + k.ecu);
        const double x5 = k.d;
        const double x6 = k.H;
        double x7 = Finito(2000 * k.H);
        // Without concrete strength the last region has nothing that could turn the moment:
        // the bar stresses settle and the curve would run on unchanged to 2000·H.
        if (!(k.fcd > 0) && x7 > 2 * k.H)
            x7 = 2 * k.H;

        // Room for the points of the usual sweep: regions 1 to 6 and a last region that ends
        // about a third of H beyond the far face.
        const double previsti = (x6 - x0 + 0.35 * k.H) / k.s + 16;
        if (previsti > 0 && previsti < 1.0e6) {
            p.N.reserve(static_cast<std::size_t>(previsti));
            p.M.reserve(static_cast<std::size_t>(previsti));
            p.xn.reserve(static_cast<std::size_t>(previsti));
        }

        sweep.ImpostaX3(x3);
        const double limiti[8] = {x0, x1, x2, x3, x4, x5, x6, x7};
        for (int r = 1; r <= 7; ++r)
            sweep.Regione(r, limiti[r - 1], limiti[r], p);
        Nx3 = sweep.Nx3;
    }
    Spazzata(const Spazzata&) = delete;
    Spazzata& operator=(const Spazzata&) = delete;

    const DatiSweep k;

private:
    LarghezzaStrisce m_larghezza;

public:
    Sweep sweep;
    Punti p;
    double Nx3 = 0;

private:
    static DatiSweep Dati(const clsSezione& s, bool direzY, bool positivo, const GeometriaDominio& g)
    {
        DatiSweep k{};
        k.s = s.DeltaN() > 0 ? s.DeltaN() : 1.0;
        k.delta = s.DeltaX() > 0 ? s.DeltaX() : 1.0;
        const double AsInf = direzY ? s.As_inf() : s.As_infY();
        const double AsSup = direzY ? s.As_sup() : s.As_supY();
        k.As1 = positivo ? AsInf : AsSup;
        k.As2 = positivo ? AsSup : AsInf;
        k.cp = positivo ? s.Copriferro_Sup() : s.Copriferro_Inf();
        k.c = positivo ? s.Copriferro_Inf() : s.Copriferro_Sup();
        k.fcd = s.fcd();
        k.fyd = s.fyd();
        k.Es = s.Es();
        k.ecu = s.eps_cu();
        k.eyd = s.eps_yd();
        k.eud = s.eps_ud();
        k.H = g.H;
        k.d = k.H - k.c;
        k.yG = Finito(g.yG);
        return k;
    }
};

// The resisting points at each axial force of Ned on the swept points. The first `riferimento`
// are read as a sweep of their own would leave them: the reference sums of their bracket in, the
// others' out (the points are put back after each; the sums are shared through `somme`). The
// rest are read on the points as swept, a bisection each.
void leggiAltri(Sweep& sweep, Punti& punti, const DatiSweep& k, double Nx3, const std::vector<double>& Ned,
                std::size_t riferimento, std::vector<PuntoResistente>& esiti, SommeDiRiferimento& somme)
{
    esiti.reserve(Ned.size());
    std::vector<Sostituito> sostituiti;
    const Forcelle forcelle(punti);
    const auto trova = [&](const Punti& p, double N) { return forcelle(p, N, sostituiti); };
    const auto rimetti = [&] {
        for (auto it = sostituiti.rbegin(); it != sostituiti.rend(); ++it) {
            punti.N[it->j] = it->N;
            punti.M[it->j] = it->M;
        }
    };
    const double Nmassimo = punti.xn.empty() ? 0.0 : forcelle.Massimo(punti, sostituiti);
    for (std::size_t i = 0; i < Ned.size(); ++i) {
        const double N = Ned[i];
        if (i >= riferimento) {
            esiti.push_back(leggiPunto(punti, k, Nx3, N, trova(punti, N), Nmassimo));
            continue;
        }
        sostituiti.clear();
        try {
            forcellaDiRiferimento(sweep, punti, N, trova, &sostituiti, &somme);
            esiti.push_back(leggiPunto(punti, k, Nx3, N, trova(punti, N),
                                       punti.xn.empty() ? 0.0 : forcelle.Massimo(punti, sostituiti)));
        } catch (...) {
            rimetti();
            throw;
        }
        rimetti();
        sostituiti.clear();
    }
}

const char* const kErroreDominio = "Errore nel calcolo dei Valori di Nrd , Mrd";

} // namespace

void clsSezione::CalcolaDominio(const std::string& Direz, bool& Procedi, std::string& msg)
{
    CalcolaDominio(Direz, nullptr, nullptr, 0, Procedi, msg);
}

void clsSezione::CalcolaDominioConPunti(const std::string& Direz, const std::vector<double>& NedAltre,
                                        std::vector<PuntoResistente>& punti, bool& Procedi, std::string& msg,
                                        std::size_t riferimento)
{
    CalcolaDominio(Direz, &NedAltre, &punti, riferimento, Procedi, msg);
}

void clsSezione::CalcolaDominio(const std::string& Direz, const std::vector<double>* NedAltre,
                                std::vector<PuntoResistente>* punti, std::size_t riferimento, bool& Procedi,
                                std::string& msg)
{
    const bool direzY = (Direz == "Y");
    if (punti)
        punti->clear();

    // Step 1: reset of the direction.
    auto& listaN = direzY ? m_NY : m_NZ;
    auto& listaM = direzY ? m_MY : m_MZ;
    listaN = std::vector<double>{0.0};
    listaM = std::vector<double>{0.0};
    if (direzY) {
        MrdY(0);
        SigmaInfY(0);
        SigmaSupY(0);
        xnY(0);
    } else {
        MrdZ(0);
        SigmaInfZ(0);
        SigmaSupZ(0);
        xnZ(0);
    }

    // Step 2: faces chosen by the sign of the moment; steps 3 to 5: the sweep. Every arithmetic
    // fault ends the call as a value.
    const double Med = direzY ? Med_y() : Med_z();
    const bool positivo = Med >= 0;
    Procedi = true;
    std::optional<Spazzata> spazzata;
    try {
        spazzata.emplace(*this, direzY, positivo, geometriaDominio(direzY, positivo));
        SommeDiRiferimento somme;
        std::vector<Sostituito> propri;
        forcellaDiRiferimento(spazzata->sweep, spazzata->p, Ned_x(), forcella, NedAltre ? &propri : nullptr,
                              NedAltre ? &somme : nullptr);
        if (NedAltre) {
            // The further forces read the points as swept (the section's own bracket out), then
            // the section's own bracket goes back in. The section's own sums came first, so its
            // results are those of the domain member alone.
            Punti& p = spazzata->p;
            std::vector<Sostituito> valori;
            for (auto it = propri.rbegin(); it != propri.rend(); ++it) {
                valori.push_back({it->j, p.N[it->j], p.M[it->j]});
                p.N[it->j] = it->N;
                p.M[it->j] = it->M;
            }
            try {
                leggiAltri(spazzata->sweep, p, spazzata->k, spazzata->Nx3, *NedAltre, riferimento, *punti, somme);
            } catch (const Errore&) {
                punti->clear();
            }
            for (auto it = valori.rbegin(); it != valori.rend(); ++it) {
                p.N[it->j] = it->N;
                p.M[it->j] = it->M;
            }
        }
    } catch (const Errore& e) {
        Procedi = false;
        msg = std::string(kErroreDominio) + '\n' + e.what();
        return;
    } catch (const std::bad_alloc&) {
        Procedi = false;
        msg = std::string(kErroreDominio) + '\n' + Errore::Descrizione(CodiceErrore::MemoriaInsufficiente);
        return;
    }

    // Step 6: the points are already in kN and kN·m. Lists that outgrew their room give back
    // what they do not use, as they stay on the section.
    Punti& p = spazzata->p;
    const std::size_t n = p.xn.size();
    if (p.N.capacity() > n + n / 8 + 16) {
        p.N.shrink_to_fit();
        p.M.shrink_to_fit();
    }

    // Steps 7 and 8: the resisting point at Ned.
    const PuntoResistente r =
        leggiPunto(p, spazzata->k, spazzata->Nx3, Ned_x(), forcella(p, Ned_x()),
                   n == 0 ? 0.0 : *std::max_element(p.N.begin() + 1, p.N.end()));

    // Steps 9 and 10: store the lists and the results.
    listaN = std::move(p.N);
    listaM = std::move(p.M);
    if (direzY) {
        MrdY(r.Mrd);
        SigmaInfY(r.SigmaInf);
        SigmaSupY(r.SigmaSup);
        xnY(r.xn);
    } else {
        MrdZ(r.Mrd);
        SigmaInfZ(r.SigmaInf);
        SigmaSupZ(r.SigmaSup);
        xnZ(r.xn);
    }
}

void clsSezione::PuntiResistenti(const std::string& Direz, bool momentoPositivo, const std::vector<double>& Ned,
                                 std::vector<PuntoResistente>& punti, bool& Procedi, std::string& msg,
                                 std::size_t riferimento) const
{
    const bool direzY = (Direz == "Y");
    punti.clear();
    Procedi = true;
    try {
        Spazzata spazzata(*this, direzY, momentoPositivo, geometriaDominio(direzY, momentoPositivo));
        SommeDiRiferimento somme;
        leggiAltri(spazzata.sweep, spazzata.p, spazzata.k, spazzata.Nx3, Ned, riferimento, punti, somme);
    } catch (const Errore& e) {
        Procedi = false;
        punti.clear();
        msg = std::string(kErroreDominio) + '\n' + e.what();
    } catch (const std::bad_alloc&) {
        Procedi = false;
        punti.clear();
        msg = std::string(kErroreDominio) + '\n' + Errore::Descrizione(CodiceErrore::MemoriaInsufficiente);
    }
}

} // namespace kalvora10
