// Renumbering rewrites a key in one scan and one pass, so its time must grow
// linearly with the number of couplets (10x the couplets: at most 12x the
// time).
#include "schluesselgenerator.h"

#include "formatter/leitnummern.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Neu_numerieren(benchmark::State& state)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    if (Neu_numerieren(text, 1).ergebnis != Nummernlauf::Ergebnis::Neu) {
        state.SkipWithError("the generated key cannot be renumbered");
        return;
    }
    for (auto _ : state) {
        // Starting at 7 changes every lead, result and link.
        Nummernlauf lauf = Neu_numerieren(text, 7);
        benchmark::DoNotOptimize(lauf);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Neu_numerieren)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
