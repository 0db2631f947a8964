// What a key needs, gathered from a key of 500 KB with 1,000 links and one
// of 5 MB with 10,000 links (each link a key, a file and a figure). Ten times
// the key may cost at most twelve times the time.
#include "publish/sammeln.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QByteArray schluessel(int links, qsizetype groesse)
{
    QByteArray text;
    text.reserve(groesse + 1024);
    const qsizetype jeLink = groesse / links;
    for (int i = 0; i < links; ++i) {
        QByteArray zeile = "#" + QByteArray::number(i + 1) + "\tHalsschild herzf\xF6rmig ..... " + QByteArray::number(i + 2)
                           + " +++Carabus" + QByteArray::number(i) + " >>>Scan" + QByteArray::number(i)
                           + ".pdf [Abb" + QByteArray::number(i) + ".jpg] ";
        while (zeile.size() < jeLink - 2)
            zeile += "Seiten vor den Hinterecken ausgeschweift ";
        zeile.truncate(jeLink - 2);
        text += zeile + "\r\n";
    }
    return text;
}

void BM_Sammeln(benchmark::State& state)
{
    const int links = static_cast<int>(state.range(0));
    QTemporaryDir stamm;
    QDir(stamm.path()).mkpath(QStringLiteral("carab/ascii"));
    QFile datei(stamm.filePath(QStringLiteral("carab/ascii/key.txt")));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(schluessel(links, links * 500LL)) < 0) {
        state.SkipWithError("key not written");
        return;
    }
    datei.close();
    Sammelauftrag a;
    a.gruppenordner = stamm.filePath(QStringLiteral("carab")) + QLatin1Char('/');
    a.quellordner = a.gruppenordner;
    a.stammverzeichnis = stamm.path() + QLatin1Char('/');
    a.textordner = QStringLiteral("ascii");
    a.aktuellerText = QStringLiteral("key.txt");
    for (auto _ : state) {
        Exportlisten listen;
        vorbereiten(listen, a);
        Fundorte_sammeln(listen, a);
        benchmark::DoNotOptimize(listen.Bildliste.size());
    }
}

} // namespace

BENCHMARK(BM_Sammeln)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
