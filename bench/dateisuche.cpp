// The file search reads each of the group's key files whole and looks for
// the search text in it, letter case ignored. Its time must grow linearly
// with the number of files (10x the files: at most about 12x the time).
#include "schluesselgenerator.h"

#include "formatter/dateisuche.h"
#include "platform/cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Dateisuche(benchmark::State& state)
{
    QTemporaryDir ordner;
    const int anzahl = int(state.range(0));
    QStringList pfade;
    for (int i = 0; i < anzahl; ++i) {
        const QString pfad = ordner.filePath(QStringLiteral("schluessel%1.txt").arg(i));
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the key files");
            return;
        }
        datei.write(cp1252::kodieren(Schluesselgenerator::erzeugen(900, unsigned(i + 1))));
        pfade.append(pfad);
    }
    // Found in none, so every file is read to its end.
    const QString suchtext = QStringLiteral("Nirgendwo vorhanden");
    for (auto _ : state) {
        int gefunden = 0;
        for (const QString& pfad : pfade)
            gefunden += Datei_enthaelt(pfad, suchtext).value_or(false) ? 1 : 0;
        benchmark::DoNotOptimize(gefunden);
    }
    state.SetComplexityN(anzahl);
}

} // namespace

BENCHMARK(BM_Dateisuche)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
