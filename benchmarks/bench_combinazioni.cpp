// Time of the verification of the example job's section (a beam, sagging moment) under one
// combination (its own actions) and under 10 and 100. The domain of each direction and sign is
// swept once and read at every axial force: combinations whose moments have the sign of the
// section's own ride on its sweep, a bisection each; moments of both signs need the second sweep
// of the other faces. What else grows with the count is the shear members and, for the
// serviceability combinations, the cracked section and the crack width.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/verifica_combinazioni.hpp"

namespace {

enum Variante {
    StessoSegno,    // ultimate, each with its own axial force, sagging like the section's own
    DueSegni,       // the same with every other moment hogging
    TerzoEsercizio, // every third a serviceability one, sagging
    CinqueN,        // ultimate on five axial forces (the load patterns of a frame), both signs
};

// k combinations in all: "Comb. 1" and k − 1 more.
sondrel::CombinazioniSezione Combinazioni(int k, Variante variante)
{
    using sondrel::TipoCombinazione;
    sondrel::CombinazioniSezione d;
    for (int i = 1; i < k; ++i) {
        const double N = variante == CinqueN ? 100.0 * (i % 5) : -200 + 1700.0 * i / k; // kN
        const bool negativo = (variante == DueSegni || variante == CinqueN) && i % 2 == 0;
        const double M = (negativo ? -1 : 1) * (40 + i % 60); // kN·m
        TipoCombinazione tipo = TipoCombinazione::SLU;
        if (variante == TerzoEsercizio && i % 3 == 0)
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
    const auto variante = static_cast<Variante>(stato.range(1));
    const auto dati = Combinazioni(static_cast<int>(stato.range(0)), variante);
    for (auto _ : stato) {
        const sondrel::EsitoVerificaCombinazioni e = sondrel::VerificaSezione(*s, dati, voci[0].Wlim);
        benchmark::DoNotOptimize(e.sezione.verdicts.bending);
    }
    const char* etichette[] = {"SLU, stesso segno", "SLU, due segni", "un terzo SLE", "SLU, cinque N"};
    stato.SetLabel(etichette[variante]);
}
BENCHMARK(BM_VerificaCombinazioni)
    ->Args({1, StessoSegno})
    ->Args({10, StessoSegno})
    ->Args({100, StessoSegno})
    ->Args({100, DueSegni})
    ->Args({100, TerzoEsercizio})
    ->Args({100, CinqueN})
    ->Unit(benchmark::kMicrosecond);

} // namespace
