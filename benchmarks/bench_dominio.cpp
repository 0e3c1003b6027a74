// Time of one "Y" interaction domain of the worked-example sections, with the concrete strips
// summed in closed form (the normal path) and strip by strip (the reference), side by side; and
// the whole verification of the example job's section (every block, no output).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "kalvora10/kalvora10.hpp"
#include "model/verifica.hpp"
#include "strisce.hpp"

using namespace kalvora10;

namespace {

void Materiali(clsGenSondrel& g)
{
    g.CreaMateriale_Sezione("C25/30", 30, 24.9, 1.5, 0.85, 32.9, 2.56, 1.79, 3.33, 31447, 0.002, 0.0035,
                            14.17, 1.19, "B450C", 450, 1.15, 200000, 391.3, 0.0019565, 0.01);
}

MetodoStrisce metodo(const benchmark::State& stato)
{
    return stato.range(0) == 0 ? MetodoStrisce::FormaChiusa : MetodoStrisce::PerStrisce;
}

void BM_DominioRettangolo300x500(benchmark::State& stato)
{
    clsGenSondrel g;
    g.CreaSezRett("Trave", "", 300, 500, 40, 40, 90, 0, 0, 0, 80, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezRett>(g.Sezioni()->Item(1));
    s->As_inf(603.19);
    s->As_sup(603.19);
    Materiali(g);
    const MetodoStrisceInUso uso(metodo(stato));
    bool ok = false;
    std::string msg;
    for (auto _ : stato) {
        s->CalcolaNMDominioSezRett("Y", ok, msg);
        benchmark::DoNotOptimize(s->MrdY());
    }
    stato.SetLabel(stato.range(0) == 0 ? "forma chiusa" : "per strisce");
}
BENCHMARK(BM_DominioRettangolo300x500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_DominioT800x600(benchmark::State& stato)
{
    clsGenSondrel g;
    g.CreaSezT("Trave", "", 800, 300, 600, 150, 40, 40, 100, 0, 0, 0, 0, 2, 16, 16);
    auto s = std::dynamic_pointer_cast<clsSezT>(g.Sezioni()->Item(1));
    s->As_inf(1206.37);
    s->As_sup(307.88);
    Materiali(g);
    const MetodoStrisceInUso uso(metodo(stato));
    bool ok = false;
    std::string msg;
    for (auto _ : stato) {
        s->CalcolaNMDominioSezT("Y", ok, msg);
        benchmark::DoNotOptimize(s->MrdY());
    }
    stato.SetLabel(stato.range(0) == 0 ? "forma chiusa" : "per strisce");
}
BENCHMARK(BM_DominioT800x600)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The example job's section as the batch tool loads it, verified as `verify` verifies it.
void BM_VerificaSezioneEsempio(benchmark::State& stato)
{
    clsGenSondrel g;
    std::vector<sondrel::VoceLavoro> voci;
    sondrel::ApriLavoro(std::string(SONDREL_EXAMPLES_DIR) + "/esempio.sondrel.json", g, voci);
    auto s = g.Sezioni()->Item(1);
    for (auto _ : stato) {
        const sondrel::EsitoVerifica e = sondrel::VerificaSezione(*s, voci[0].Wlim);
        benchmark::DoNotOptimize(e.verdicts.bending);
    }
}
BENCHMARK(BM_VerificaSezioneEsempio)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace
