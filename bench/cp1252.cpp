// Decoding and encoding a 1 MB key text, as every load and save does.
#include "platform/cp1252.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray schluesseltext(qsizetype groesse)
{
    // The literals break after \x8B and \xB7 because a hex escape would otherwise swallow the
    // following "de" or "Cab"-like letters as further digits.
    const QByteArray leitziffer =
        "#12\tHalsschild herzf\xF6rmig, Seiten vor den Hinterecken \x8B" "deutlich\x9B "
        "ausgeschweift ..... 13\r\n-\tHalsschild quer, \xB7" "Carabus\xB7 \x83 ..... Carabus "
        "auratus {1234}\r\n";
    QByteArray text;
    // The loop overshoots by less than one leitziffer, so this reserve spares any reallocation
    // before the cut to exactly groesse bytes.
    text.reserve(groesse + leitziffer.size());
    while (text.size() < groesse)
        text += leitziffer;
    text.truncate(groesse);
    return text;
}

void BM_Dekodieren(benchmark::State& state)
{
    const QByteArray text = schluesseltext(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(cp1252::dekodieren(text));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_Kodieren(benchmark::State& state)
{
    const QString text = cp1252::dekodieren(schluesseltext(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(cp1252::kodieren(text));
    // QString::size() counts UTF-16 units; CP1252 has one byte per character, so this equals the
    // bytes encoded.
    state.SetBytesProcessed(state.iterations() * text.size());
}

} // namespace

BENCHMARK(BM_Dekodieren)->Arg(1 << 20);
BENCHMARK(BM_Kodieren)->Arg(1 << 20);
BENCHMARK_MAIN();
