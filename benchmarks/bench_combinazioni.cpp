// Time of the verification of the example job's section under one combination (its own actions)
// and under 10 and 100: ultimate combinations of different axial forces and both signs of the
// moment, and the same count with a third of serviceability combinations. The domain of each
// direction and sign is swept once, so 100 combinations should cost less than twice one.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/verifica_combinazioni.hpp"

namespace {

// k combinations in all: "Comb. 1" and k − 1 more; with `esercizio` every third is a
// serviceability one.
sondrel::CombinazioniSezione Combinazioni(int k, bool esercizio)
{
    using sondrel::TipoCombinazione;
    sondrel::CombinazioniSezione d;
    for (int i = 1; i < k; ++i) {
        const double N = -200 + 1700.0 * i / k;      // kN
        const double M = (i % 2 ? 1 : -1) * (40 + i % 60); // kN·m
        TipoCombinazione tipo = TipoCombinazione::SLU;
        if (esercizio && i % 3 == 0)
            tipo = i % 2 ? TipoCombinazione::SLERara : TipoCombinazione::SLEQuasiPermanente;
        d.combinazioni.push_back({"Comb. " + std::to_string(i + 1), tipo, N, M, 60.0 + i % 40, 0, 0});
    }
    return d;
}

void BM_VerificaCombinazioni(benchmark::State& stato)
{
    kalvora10::clsGenSondrel g;
    std::vector<sondrel::VoceLavoro> voci;
    sondrel::ApriLavoro(std::string(SONDREL_EXAMPLES_DIR) + "/esempio.sondrel.json", g, voci);
    auto s = g.Sezioni()->Item(1);
    const auto dati = Combinazioni(static_cast<int>(stato.range(0)), stato.range(1) != 0);
    for (auto _ : stato) {
        const sondrel::EsitoVerificaCombinazioni e = sondrel::VerificaSezione(*s, dati, voci[0].Wlim);
        benchmark::DoNotOptimize(e.sezione.verdicts.bending);
    }
    stato.SetLabel(stato.range(1) ? "SLU e SLE" : "solo SLU");
}
BENCHMARK(BM_VerificaCombinazioni)
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
