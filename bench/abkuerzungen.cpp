// An abbreviation run over a whole key: 50 pairs and 5 letter patterns (180
// replace passes), each over the text the one before left, then the decimal
// comma. Its time must grow linearly with the key (10x the couplets: at most
// about 12x the time).
#include "schluesselgenerator.h"

#include "formatter/abkuerzungen.h"
#include "platform/richbox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QStringList liste()
{
    QStringList zeilen = {QStringLiteral("Halsschild|Pronotum"), QStringLiteral("Fühler|Antennen"),
                          QStringLiteral("Kopf|Caput"), QStringLiteral("Beine|Extremitäten"),
                          QStringLiteral("vgl.|vergleiche")};
    for (int i = int(zeilen.size()); i < 50; ++i)
        zeilen.append(QStringLiteral("Abk%1.|Abkürzung %1").arg(i));
    for (const QString& stamm : QStringList{"H", "F", "K", "S", "O"})
        zeilen.append(stamm + QStringLiteral("_|") + stamm + QStringLiteral("x"));
    return zeilen;
}

void BM_Abkuerzungslauf(benchmark::State& state)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    const QStringList zeilen = liste();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const Auswahlmenue menue = [](const QStringList&, int) { return 0; };
    RichBox roh;
    RichBox arbeit;
    for (auto _ : state) {
        roh.setText(text);
        benchmark::DoNotOptimize(Abkuerzungen_anwenden(roh, arbeit, zeilen, menue, deutsch));
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Abkuerzungslauf)->Arg(90)->Arg(900)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
