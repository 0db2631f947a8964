// A folder picture's first look-up in a large figure folder (11,000 files, as
// the figures of a 50,000-couplet key) reads the folder; measured against
// QDir's sorted listing of the same folder, which the picture read before,
// turn about in one run (medians of the thread's CPU time). Once the folder
// holds three names that differ only in letter case, the picture lists it a
// second time, sorted, to find the one the lookups on disk find:
// lesen_durch_sortiert stays below 1 without such names and about 1 with
// them.
#include "messung.h"

#include "platform/pfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_OrdnerabbildGegenSortierteListe(benchmark::State& state)
{
    QTemporaryDir ordner;
    for (int i = 1; i <= 11000; ++i) {
        QFile f(ordner.filePath(QStringLiteral("abb%1.jpg").arg(i)));
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot make the figure files");
            return;
        }
    }
    if (state.range(0) == 1) {
        for (const char* name : {"Gleich.jpg", "GLEICH.JPG", "gleich.Jpg"}) {
            QFile f(ordner.filePath(QLatin1String(name)));
            if (!f.open(QIODevice::WriteOnly)) {
                state.SkipWithError("cannot make the figure files");
                return;
            }
        }
    }
    QList<double> bild, liste;
    for (auto _ : state) {
        double t = cpuMs();
        Pfad::Ordnerabbild abbild;
        benchmark::DoNotOptimize(abbild.imOrdner(ordner.path(), QStringLiteral("ABB5.JPG")));
        bild << cpuMs() - t;
        t = cpuMs();
        benchmark::DoNotOptimize(
            QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        liste << cpuMs() - t;
    }
    state.counters["lesen_ms"] = median(bild);
    state.counters["sortiert_ms"] = median(liste);
    state.counters["lesen_durch_sortiert"] = median(bild) / median(liste);
}

} // namespace

BENCHMARK(BM_OrdnerabbildGegenSortierteListe)->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The program's setting: the desktop's locale in place.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
