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
#include "lavoro_generato.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/progetto_armature.hpp"

namespace
{

// The job file text of the 100 sections.
std::string Lavoro100(std::vector<bool>& travi)
{
    return sondrel::prova::LavoroGenerato(100, &travi);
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
