// The local export copies each listed figure to a temporary name beside its
// target, gives it its source's time and renames it into place, one file at
// a time off the calling thread. Its time must grow linearly with the number
// of files (10x the files: at most 12x the time).
#include "publish/exportlauf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_Lokaler_Export(benchmark::State& state)
{
    QTemporaryDir stamm;
    const int anzahl = int(state.range(0));
    Exportlisten listen;
    Exportauftrag auftrag;
    auftrag.quellordner = stamm.filePath(QStringLiteral("carab")) + QLatin1Char('/');
    auftrag.kurzform = QStringLiteral("carab");
    auftrag.stammverzeichnis = stamm.path() + QLatin1Char('/');
    auftrag.nurJuengere = false;   // every run copies every file
    QDir().mkpath(auftrag.quellordner + QLatin1String("bilder"));
    const QByteArray inhalt(2048, 'b');
    for (int i = 0; i < anzahl; ++i) {
        const QString name = QStringLiteral("ABB%1.JPG").arg(i);
        QFile datei(auftrag.quellordner + QLatin1String("bilder/") + name);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            state.SkipWithError("cannot write the figures");
            return;
        }
        Exporteintrag eintrag;
        eintrag.Relativpfad = QLatin1String("BILDER\\") + name;
        listen.Bildliste.append(eintrag);
    }
    const QList<Exportdatei> plan = Exportplan(listen, auftrag, false);
    QTemporaryDir ziel;
    if (Zielbaum_anlegen(ziel.path(), auftrag)) {
        state.SkipWithError("cannot make the export tree");
        return;
    }
    for (auto _ : state) {
        const Laufergebnis ergebnis = Lokal_exportieren(plan, ziel.path(), auftrag, {});
        if (ergebnis.gesendet != anzahl)
            state.SkipWithError("not every file was copied");
    }
    state.SetComplexityN(anzahl);
}

} // namespace

BENCHMARK(BM_Lokaler_Export)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
