// Time of the reinforcement design of one section, over a job of 100 varied sections (beams and
// columns, rectangular and T, sagging and hogging, some biaxial) designed as the batch tool
// designs them: no pacing, no window.
//
// Reported per section: the median and the worst time, and the median of the beams alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/materiali.hpp"
#include "model/progetto_armature.hpp"

namespace
{

// A fixed pseudo-random sequence in [a, b), the same on every run.
class Sequenza
{
public:
    double tra(double a, double b)
    {
        m_seme = m_seme * 1664525u + 1013904223u;
        return a + (b - a) * (static_cast<double>(m_seme >> 8) / 16777216.0);
    }

private:
    std::uint32_t m_seme = 2008;
};

double arrotonda(double x, double passo)
{
    return std::round(x / passo) * passo;
}

// The job file text of the 100 sections.
std::string Lavoro100(std::vector<bool>& travi)
{
    kalvora10::clsGenSondrel g;
    std::vector<sondrel::VoceLavoro> voci;
    Sequenza c;
    for (int k = 1; k <= 100; ++k) {
        const bool pilastro = k % 4 == 0;
        const bool T = !pilastro && k % 3 == 0;
        const bool deviata = pilastro ? k % 8 == 0 : k % 10 == 7;
        const std::string tipo = pilastro ? "Pilastro" : "Trave";
        const std::string descr = tipo + (T ? " a T " : " ") + std::to_string(k);
        const double B = arrotonda(pilastro ? c.tra(300, 600) : c.tra(250, 500), 10);
        const double H = arrotonda(pilastro ? B + c.tra(0, 200) : c.tra(400, 800), 10);
        const double Ned = pilastro ? arrotonda(c.tra(200, 0.4 * B * H * 14.17 / 1000), 1) : 0;
        const double My = arrotonda(c.tra(-0.35, 0.6) * B * H * H * 14.17 * 0.25 / 1e6, 0.01);
        const double Mz = deviata ? arrotonda(c.tra(-0.3, 0.3) * H * B * B * 14.17 * 0.2 / 1e6, 0.01) : 0;
        const double Tz = arrotonda(c.tra(0.1, 0.6) * (pilastro ? 0.3 : 1.0) * B * H * 1.2 / 1000, 1);
        if (T)
            g.CreaSezT(tipo, descr, arrotonda(B * c.tra(1.8, 3), 10), B, H, arrotonda(c.tra(120, 200), 10),
                       40, 40, My, Mz, Ned, 0, Tz, 2, 12, 24);
        else
            g.CreaSezRett(tipo, descr, B, H, 40, 40, My, Mz, Ned, 0, Tz, 2, 12, 24);
        const bool C28 = k % 2 == 0;
        sondrel::AssegnaMateriali(g, sondrel::RicalcolaMateriali(C28 ? "C28/35" : "C25/30", C28 ? 35 : 30,
                                                                 0.83 * (C28 ? 35 : 30), 1.5, 0.85, 0.002,
                                                                 0.0035, "B450C", 450, 1.15, 210000, 0.01));
        auto s = g.Sezioni()->Item(k);
        s->k2(0.4);
        s->k3(0.125);
        s->Beta1(1.0);
        s->Beta2(0.5);
        voci.push_back({T ? sondrel::kSezioneT : sondrel::kSezioneRettangolare, 0.4});
        travi.push_back(!pilastro);
    }
    return sondrel::TestoLavoro(g, voci);
}

double mediana(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void BM_ProgettoLavoro100Sezioni(benchmark::State& stato)
{
    std::vector<bool> travi;
    const std::string testo = Lavoro100(travi);

    std::vector<std::vector<double>> tempi(travi.size()); // per section, ms, one per iteration
    int completati = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        kalvora10::clsGenSondrel g;
        std::vector<sondrel::VoceLavoro> voci;
        sondrel::LeggiLavoro(testo, "bench.sondrel.json", g, voci);
        completati = 0;
        stato.ResumeTiming();

        for (int k = 1; k <= g.Sezioni()->Count(); ++k) {
            const auto inizio = std::chrono::steady_clock::now();
            sondrel::GuidaLavoro guida(voci[static_cast<std::size_t>(k - 1)].Wlim);
            const sondrel::EsitoProgetto e =
                sondrel::ProgettoArmatureSezione(g, static_cast<std::int16_t>(k), guida);
            benchmark::DoNotOptimize(e.fine);
            const auto fine = std::chrono::steady_clock::now();
            tempi[static_cast<std::size_t>(k - 1)].push_back(
                std::chrono::duration<double, std::milli>(fine - inizio).count());
            completati += e.fine == sondrel::FineProgetto::Completato;
        }
    }

    // Each section's typical time is its median over the iterations.
    std::vector<double> perSezione, perTrave;
    double peggiore = 0;
    int sezionePeggiore = 0;
    for (std::size_t k = 0; k < tempi.size(); ++k) {
        const double t = mediana(tempi[k]);
        perSezione.push_back(t);
        if (travi[k])
            perTrave.push_back(t);
        if (t > peggiore) {
            peggiore = t;
            sezionePeggiore = static_cast<int>(k + 1);
        }
    }
    stato.counters["mediana_ms"] = mediana(perSezione);
    stato.counters["peggiore_ms"] = peggiore;
    stato.counters["sezione_peggiore"] = sezionePeggiore;
    stato.counters["trave_mediana_ms"] = mediana(perTrave);
    stato.counters["completati"] = completati;
}
BENCHMARK(BM_ProgettoLavoro100Sezioni)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
