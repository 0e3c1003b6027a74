// Time of the verification of the example job's section under one combination (its own actions)
// and under 10 and 100 (both signs of the moment). The domain of each direction and sign is swept
// once and read at every axial force; what grows with the count is the reference sum of the two
// points that bracket each distinct axial force, and the shear members.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/verifica_combinazioni.hpp"

namespace {

// k combinations in all: "Comb. 1" and k − 1 more. Variante 0: ultimate ones, each with its own
// axial force; 1: every third a serviceability one; 2: ultimate ones on five axial forces (the
// load patterns of a frame), whose reference sums the combinations share.
sondrel::CombinazioniSezione Combinazioni(int k, int variante)
{
    const bool esercizio = variante == 1;
    using sondrel::TipoCombinazione;
    sondrel::CombinazioniSezione d;
    for (int i = 1; i < k; ++i) {
        const double N = variante == 2 ? 100.0 * (i % 5) : -200 + 1700.0 * i / k; // kN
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
    const auto dati = Combinazioni(static_cast<int>(stato.range(0)), static_cast<int>(stato.range(1)));
    for (auto _ : stato) {
        const sondrel::EsitoVerificaCombinazioni e = sondrel::VerificaSezione(*s, dati, voci[0].Wlim);
        benchmark::DoNotOptimize(e.sezione.verdicts.bending);
    }
    const char* etichette[] = {"SLU, N diversi", "SLU e SLE", "SLU, cinque N"};
    stato.SetLabel(etichette[stato.range(1)]);
}
BENCHMARK(BM_VerificaCombinazioni)
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({100, 2})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
