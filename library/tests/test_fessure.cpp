// Crack width: CalcolaWdFessure on rectangular and T sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "kalvora10/kalvora10.hpp"

using namespace kalvora10;

namespace {

// Everything the crack-width analysis reads from a section.
struct Dati {
    double b = 300, H = 500, cInf = 40, cSup = 40;
    double AsInf = 603.19, AsSup = 307.88;
    std::string strInf = "3f16", strSup = "2f14";
    double Ec = 31476, Es = 200000;
    double k2 = 0.4, k3 = 0.125, Beta1 = 1.0, Beta2 = 0.5;
    double Med_y = 100;
};

void Carica(clsSezione& s, const Dati& d)
{
    s.Altezza(d.H);
    s.Copriferro_Inf(d.cInf);
    s.Copriferro_Sup(d.cSup);
    s.As_inf(d.AsInf);
    s.As_sup(d.AsSup);
    s.stringaAs_inf(d.strInf);
    s.stringaAs_sup(d.strSup);
    s.Ec(d.Ec);
    s.Es(d.Es);
    s.k2(d.k2);
    s.k3(d.k3);
    s.Beta1(d.Beta1);
    s.Beta2(d.Beta2);
    s.Med_y(d.Med_y);
}

clsSezRett Rettangolo(const Dati& d)
{
    clsSezRett s;
    s.Base(d.b);
    Carica(s, d);
    return s;
}

// The same section turned upside down: bars, bar strings and covers swapped, moment reversed.
Dati Specchiata(Dati d)
{
    std::swap(d.AsInf, d.AsSup);
    std::swap(d.strInf, d.strSup);
    std::swap(d.cInf, d.cSup);
    d.Med_y = -d.Med_y;
    return d;
}

struct Esito {
    bool Procedi = false;
    std::string msg;
    double DELTAsm = 0, EPSsm = 0, Wd = 0;
};

Esito Calcola(clsSezione& s)
{
    Esito r;
    s.CalcolaWdFessure(r.Procedi, r.msg);
    r.DELTAsm = s.DELTAsm();
    r.EPSsm = s.EPSsm();
    r.Wd = s.Wd();
    return r;
}

// An independent hand calculation of a sagging moment: both neutral axes from the first moment
// of the transformed section about the axis, solved as an ordinary quadratic a·x² + b·x + k = 0.
struct Riferimento {
    double x1, sigma_sr, x2, sigma_s, he, DELTAsm, EPSsm, Wd;
};

double RadiceQuadratica(double a, double b, double k)
{
    return (-b + std::sqrt(b * b - 4 * a * k)) / (2 * a);
}

Riferimento ManoCalcolo(const Dati& d, double Fi)
{
    const double n = d.Es / d.Ec, e = 0.6, M = d.Med_y * 1e6;
    const double c = d.cInf, dd = d.H - c, As = d.AsInf, As1 = d.AsSup, b = d.b;
    Riferimento r{};
    // Uncracked: b·x²/2 − e·b·(H − x)²/2 + n·A′s·(x − c) − n·As·(d − x) = 0.
    r.x1 = RadiceQuadratica((1 - e) * b / 2, e * b * d.H + n * (As + As1),
                            -(e * b * d.H * d.H / 2 + n * (As * dd + As1 * c)));
    const double I1 = b * std::pow(r.x1, 3) / 3 + e * b * std::pow(d.H - r.x1, 3) / 3 +
                      n * As1 * std::pow(r.x1 - c, 2) + n * As * std::pow(dd - r.x1, 2);
    r.sigma_sr = n * M * (dd - r.x1) / I1;
    // Cracked: b·x²/2 + 15·A′s·(x − c) − 15·As·(d − x) = 0.
    r.x2 = RadiceQuadratica(b / 2, 15 * (As + As1), -15 * (As * dd + As1 * c));
    const double I2 =
        b * std::pow(r.x2, 3) / 3 + 15 * As1 * std::pow(r.x2 - c, 2) + 15 * As * std::pow(dd - r.x2, 2);
    r.sigma_s = 15 * M * (dd - r.x2) / I2;
    r.he = std::min((dd - r.x2) / 2, c + 7.5 * Fi);
    const double rho = As / (b * r.he);
    r.DELTAsm = 2 * (c + 14 * Fi / 10) + d.k2 * d.k3 * Fi / rho;
    const double rapporto = r.sigma_sr / r.sigma_s;
    r.EPSsm =
        std::max(r.sigma_s / d.Es * (1 - d.Beta1 * d.Beta2 * rapporto * rapporto), 0.4 * r.sigma_s / d.Es);
    r.Wd = 1.7 * r.EPSsm * r.DELTAsm;
    return r;
}

void AttesoVicino(double valore, double atteso, double relativo = 1e-11)
{
    EXPECT_NEAR(valore, atteso, std::abs(atteso) * relativo);
}

} // namespace

// The hand calculation itself reproduces the textbook figures of the worked example, so the
// library is checked against something that was checked.
TEST(Fessure, hand_calculation_matches_worked_example_figures)
{
    const Riferimento r = ManoCalcolo(Dati{}, 16);
    EXPECT_NEAR(r.x1, 222.97, 0.005);
    EXPECT_NEAR(r.sigma_sr, 56.51, 0.005);
    EXPECT_NEAR(r.x2, 130.67, 0.005);
    EXPECT_NEAR(r.sigma_s, 397.62, 0.005);
    EXPECT_DOUBLE_EQ(r.he, 160.0); // c + 7.5·Φ governs over (d − x2)/2 = 164.7
}

TEST(Fessure, worked_example_gives_textbook_crack_width)
{
    struct Caso {
        double Med_y, EPSsm, Wd;
    };
    const Caso casi[] = {{100, 0.001968, 0.6305}, {40, 0.0007872, 0.2522}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.Med_y);
        Dati d;
        d.Med_y = k.Med_y;
        clsSezRett s = Rettangolo(d);
        const Esito r = Calcola(s);
        const Riferimento atteso = ManoCalcolo(d, 16);

        EXPECT_TRUE(r.Procedi);
        EXPECT_NEAR(r.DELTAsm, 188.46, 0.005);
        EXPECT_NEAR(r.EPSsm, k.EPSsm, 5e-7);
        EXPECT_NEAR(r.Wd, k.Wd, 5e-5);
        AttesoVicino(r.DELTAsm, atteso.DELTAsm);
        AttesoVicino(r.EPSsm, atteso.EPSsm);
        AttesoVicino(r.Wd, atteso.Wd);
    }
}

// Reference numbers of the example job, to the last digit: any change in the order of the
// operations shows here.
TEST(Fessure, example_job_reproduces_reference_digits)
{
    Dati d;
    d.AsInf = d.AsSup = 603.19;
    d.strInf = d.strSup = "3f16";
    d.Ec = 22000 * std::pow(32.9 / 10, 0.3);
    d.Es = 210000;
    d.Med_y = 90;
    clsSezRett s = Rettangolo(d);
    const Esito r = Calcola(s);
    EXPECT_TRUE(r.Procedi);
    EXPECT_EQ(r.EPSsm, 0.0016768214382707248);
    EXPECT_EQ(r.DELTAsm, 188.46153285034566);
    EXPECT_EQ(r.Wd, 0.5372277755737975);
}

// The T section cracks in its web: the flange neither adds nor removes anything.
TEST(Fessure, t_section_uses_only_the_web)
{
    const Dati d;
    clsSezRett rett = Rettangolo(d);
    const Esito atteso = Calcola(rett);

    struct Ala {
        double Base, SpessoreT;
    };
    const Ala ali[] = {{300, 0}, {300, 120}, {1200, 100}, {800, 499}, {0, 0}};
    for (const Ala& a : ali) {
        SCOPED_TRACE(testing::Message() << "Base " << a.Base << " SpessoreT " << a.SpessoreT);
        clsSezT t;
        t.BaseInf(d.b);
        t.Base(a.Base);
        t.SpessoreT(a.SpessoreT);
        Carica(t, d);
        const Esito r = Calcola(t);
        EXPECT_TRUE(r.Procedi);
        EXPECT_EQ(r.DELTAsm, atteso.DELTAsm);
        EXPECT_EQ(r.EPSsm, atteso.EPSsm);
        EXPECT_EQ(r.Wd, atteso.Wd);
    }
}

TEST(Fessure, zero_moment_gives_practically_no_crack)
{
    for (double m : {0.0, -0.0}) {
        Dati d;
        d.Med_y = m;
        clsSezRett s = Rettangolo(d);
        const Esito r = Calcola(s);
        EXPECT_TRUE(r.Procedi) << r.msg;
        EXPECT_GE(r.Wd, 0.0);
        EXPECT_LT(r.Wd, 1e-15);
        EXPECT_LT(r.EPSsm, 1e-18);
        EXPECT_NEAR(r.DELTAsm, 188.46, 0.005); // the spacing does not depend on the moment
    }
}

// The lower bound 0.4·σs/Es replaces the strain only once β1·β2·(σsr/σs)² exceeds 0.6.
TEST(Fessure, strain_lower_bound_applies_only_past_tension_stiffening_limit)
{
    const Riferimento base = ManoCalcolo(Dati{}, 16);
    const double rapporto = base.sigma_sr / base.sigma_s;
    const double soglia = 0.6 / (0.5 * rapporto * rapporto); // β1 at which the bound starts to act

    for (double fattore : {0.9, 0.999, 1.001, 1.5}) {
        SCOPED_TRACE(fattore);
        Dati d;
        d.Beta1 = soglia * fattore;
        clsSezRett s = Rettangolo(d);
        const Esito r = Calcola(s);
        EXPECT_TRUE(r.Procedi);
        const double minimo = 0.4 * base.sigma_s / d.Es;
        const double senzaMinimo = base.sigma_s / d.Es * (1 - d.Beta1 * d.Beta2 * rapporto * rapporto);
        if (fattore < 1) {
            EXPECT_GT(r.EPSsm, minimo);
            AttesoVicino(r.EPSsm, senzaMinimo);
        } else {
            AttesoVicino(r.EPSsm, minimo);
        }
        AttesoVicino(r.Wd, 1.7 * r.EPSsm * r.DELTAsm, 1e-15);
    }
}

// A hogging moment cracks the top face: the section is analysed turned over, with the top bars in
// tension, and gives the same positive crack width as its mirror image under a sagging moment.
TEST(Fessure, hogging_moment_matches_mirrored_section_under_sagging)
{
    Dati disuguali;  // different bars and strings on the two faces
    Dati copriferri; // different covers: the top cover must be the one that counts
    copriferri.cSup = 55;
    Dati armaturaUguale;
    armaturaUguale.AsSup = armaturaUguale.AsInf;
    armaturaUguale.strSup = armaturaUguale.strInf;
    Dati piccolo;
    piccolo.Med_y = 40;

    for (const Dati& sagging : {disuguali, copriferri, armaturaUguale, piccolo}) {
        SCOPED_TRACE(testing::Message() << sagging.strInf << "/" << sagging.strSup << " c " << sagging.cInf
                                        << "/" << sagging.cSup << " M " << sagging.Med_y);
        clsSezRett dritta = Rettangolo(sagging);
        clsSezRett capovolta = Rettangolo(Specchiata(sagging));
        const Esito atteso = Calcola(dritta);
        const Esito r = Calcola(capovolta);
        EXPECT_TRUE(r.Procedi) << r.msg;
        EXPECT_GT(r.Wd, 0.0);
        EXPECT_GT(r.EPSsm, 0.0);
        EXPECT_GT(r.DELTAsm, 0.0);
        EXPECT_EQ(r.DELTAsm, atteso.DELTAsm);
        EXPECT_EQ(r.EPSsm, atteso.EPSsm);
        EXPECT_EQ(r.Wd, atteso.Wd);
    }
}

// Hogging on the worked example: 2f14 (307.88 mm²) in tension, 3f16 compressed, c = 40.
TEST(Fessure, hogging_moment_puts_top_bars_in_tension)
{
    Dati d;
    d.Med_y = -100;
    clsSezRett s = Rettangolo(d);
    const Esito r = Calcola(s);

    Dati capovolta;
    capovolta.AsInf = 307.88;
    capovolta.AsSup = 603.19;
    const Riferimento atteso = ManoCalcolo(capovolta, 14);
    EXPECT_TRUE(r.Procedi);
    AttesoVicino(r.DELTAsm, atteso.DELTAsm);
    AttesoVicino(r.EPSsm, atteso.EPSsm);
    AttesoVicino(r.Wd, atteso.Wd);
}

// A failing step is skipped and the later ones still run; an output whose own step fails keeps the
// value it had; the message is the description of the last failure; nothing turns into inf or NaN.
TEST(Fessure, failing_steps_are_skipped_and_last_failure_reported)
{
    constexpr double kD = -1, kE = -2, kW = -3; // previous outputs, recognisable
    struct Caso {
        const char* nome;
        std::function<void(Dati&)> prepara;
        const char* msg;
        bool tieneDELTA, tieneEPS, tieneWd;
    };
    const Caso casi[] = {
        // ρr = 0: the spacing cannot be computed; the strain and Wd (with the old spacing) are.
        {"no tension bars", [](Dati& d) { d.AsInf = 0; }, "Divisione per zero", true, false, false},
        // n = Es/Ec fails at the start; σsr is lost but the cracked analysis still gives all three.
        {"no concrete modulus", [](Dati& d) { d.Ec = 0; }, "Divisione per zero", false, false, false},
        // σs/Es fails in both strain steps: the strain keeps its value, Wd is written with it.
        {"no steel modulus", [](Dati& d) { d.Es = 0; }, "Divisione per zero", false, true, false},
        {"no web", [](Dati& d) { d.b = 0; }, "Divisione per zero", true, false, false},
        {"no bars at all", [](Dati& d) { d.AsInf = d.AsSup = 0; }, "Divisione per zero", true, false, false},
        // Division by zero early, overflow of Wd last.
        {"division then overflow",
         [](Dati& d) {
             d.Ec = 0;
             d.k2 = 1e305;
             d.Med_y = 1e6;
         },
         "Overflow", false, false, true},
        // Overflow of M·x1 early, division by zero (ρr = 0) last.
        {"overflow then division",
         [](Dati& d) {
             d.Med_y = 1e300;
             d.AsInf = 0;
         },
         "Divisione per zero", true, false, false},
        // M itself out of range: it stays 0 and σsr/σs = 0/0 fails.
        {"moment out of range", [](Dati& d) { d.Med_y = 1e303; }, "Divisione per zero", false, false, false},
        // The square roots of both analyses get negative arguments.
        {"cover beyond the height",
         [](Dati& d) {
             d.cInf = 600;
             d.AsSup = 0;
         },
         "Divisione per zero", false, false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Dati d;
        k.prepara(d);
        clsSezRett s = Rettangolo(d);
        s.DELTAsm(kD);
        s.EPSsm(kE);
        s.Wd(kW);
        const Esito r = Calcola(s);
        EXPECT_FALSE(r.Procedi);
        EXPECT_EQ(r.msg, k.msg);
        EXPECT_TRUE(std::isfinite(r.DELTAsm) && std::isfinite(r.EPSsm) && std::isfinite(r.Wd));
        EXPECT_EQ(r.DELTAsm == kD, k.tieneDELTA);
        EXPECT_EQ(r.EPSsm == kE, k.tieneEPS);
        EXPECT_EQ(r.Wd == kW, k.tieneWd);
        if (!k.tieneWd) { // Wd is formed from the two properties as they stand after their steps
            EXPECT_EQ(r.Wd, 1.7 * r.EPSsm * r.DELTAsm);
        }
    }
}

// The outputs are not cleared: after a good run, a failing one leaves the good spacing in place.
TEST(Fessure, failed_run_keeps_previous_spacing)
{
    Dati d;
    clsSezRett s = Rettangolo(d);
    const Esito prima = Calcola(s);
    ASSERT_TRUE(prima.Procedi);

    s.As_inf(0);
    const Esito r = Calcola(s);
    EXPECT_FALSE(r.Procedi);
    EXPECT_EQ(r.msg, "Divisione per zero");
    EXPECT_EQ(r.DELTAsm, prima.DELTAsm);

    s.As_inf(d.AsInf); // a good run afterwards reports success again
    const Esito dopo = Calcola(s);
    EXPECT_TRUE(dopo.Procedi);
    EXPECT_EQ(dopo.Wd, prima.Wd);
}
