// Time of the batch tool's `design` and `verify` over a generated job of 1 000 varied sections
// (beams and columns, rectangular and T, some biaxial and hogging), on one core and on two, run
// in-process as the command line runs them, output thrown away. Reported per section.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "comandi/cli.hpp"
#include "lavoro_generato.hpp"

namespace
{

constexpr int kSezioni = 1000;

// A stream that drops what it is given.
class Scarico : public std::streambuf
{
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The generated job, written once into a temporary file.
const std::string& FileLavoro()
{
    static const std::string percorso = [] {
        const auto p = std::filesystem::temp_directory_path() / "sondrel_bench_1000.sondrel.json";
        std::ofstream(p) << sondrel::prova::LavoroGenerato(kSezioni);
        return p.string();
    }();
    return percorso;
}

void Comando(benchmark::State& stato, const char* comando)
{
    const std::string file = FileLavoro();
    const std::string j = std::to_string(stato.range(0));
    Scarico scarico;
    std::ostream nulla(&scarico);
    for (auto _ : stato) {
        const int esito = sondrel::cli::Esegui({comando, file, "-j", j}, nulla, nulla);
        benchmark::DoNotOptimize(esito);
    }
    // Seconds of real time per section (shown with its SI prefix: "1.1m" is 1.1 ms).
    stato.counters["per_sezione"] = benchmark::Counter(static_cast<double>(stato.iterations()) * kSezioni,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Design1000Sezioni(benchmark::State& stato)
{
    Comando(stato, "design");
}
BENCHMARK(BM_Design1000Sezioni)->ArgName("core")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_Verify1000Sezioni(benchmark::State& stato)
{
    Comando(stato, "verify");
}
BENCHMARK(BM_Verify1000Sezioni)->ArgName("core")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace
