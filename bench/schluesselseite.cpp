// Building the page of generated keys of growing size (HTML_erzeugen), the
// pages' bytes included, without writing them. The name list is the one the
// key window would hold; the group's "texte" folder holds the pages of two
// genera, so their results are linked and every other name is looked up in
// vain.

#include "schluesselgenerator.h"

#include "html/schluesselseite.h"
#include "shared/symboltabelle.h"
#include "textwindow/namensliste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void laufen(benchmark::State& state, bool rahmen)
{
    QTemporaryDir stamm;
    QDir(stamm.path()).mkpath(QStringLiteral("carab/texte"));
    for (const char* seite : {"carabus.htm", "nebria.htm"}) {
        QFile f(stamm.path() + QLatin1String("/carab/texte/") + QLatin1String(seite));
        if (f.open(QIODevice::WriteOnly))
            f.write("<html></html>");
    }
    Seitenauftrag a;
    a.rohtext = Schluesselgenerator::erzeugen(int(state.range(0)));
    a.dateiname = QStringLiteral("CARABIDAE.TXT");
    a.gruppenordner = stamm.path() + QLatin1String("/carab/");
    a.kurzform = QStringLiteral("carab");
    a.stammverzeichnis = stamm.path() + u'/';
    a.namensliste = Namensliste(a.rohtext);
    a.einstellungen.Frames_ein = rahmen;
    a.einstellungen.Werktitel = QStringLiteral("Carabidae");
    a.jetzt = QDateTime(QDate(2024, 2, 1), QTime(12, 0));
    qint64 bytes = 0;
    for (auto _ : state) {
        const Seitenergebnis e = HTML_erzeugen(a);
        bytes = 0;
        for (const Seitendatei& d : e.dateien)
            bytes += d.inhalt.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["Bytes"] = double(bytes);
    state.SetComplexityN(state.range(0));
}

void BM_Schluesselseite(benchmark::State& state)
{
    laufen(state, false);
}

void BM_SchluesselseiteMitRahmen(benchmark::State& state)
{
    laufen(state, true);
}

} // namespace

BENCHMARK(BM_Schluesselseite)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SchluesselseiteMitRahmen)
    ->Arg(500)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Symboltabelle_fuellen();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
