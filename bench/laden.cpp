// Opening a key text into a new window of a real frame window, from the call
// until the window is ready, for plain text and for rich text with numbered
// figure references, at growing sizes up to about 2 MB (the time should grow
// in step with the size).
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;

// One couplet of a key; every fourth carries a figure reference, every
// fifteenth repeats an earlier figure.
QString paar(int n, bool rtf)
{
    const QString tab = rtf ? QStringLiteral("\\tab ") : QStringLiteral("\t");
    const QString ende = rtf ? QStringLiteral("\\par\r\n") : QStringLiteral("\r\n");
    const QString ue = rtf ? QStringLiteral("\\'fc") : QStringLiteral("\u00fc");
    QString figur;
    if (n % 15 == 0)
        figur = QStringLiteral(" [bild%1.jpg]").arg(n / 2);
    else if (n % 4 == 0)
        figur = QStringLiteral(" [bild%1.jpg]").arg(n);
    return QStringLiteral("#%1").arg(n) + tab + QStringLiteral("Halsschild quer, Fl") + ue
        + QStringLiteral("geldecken mit Rippen und deutlichen Punktreihen") + figur + QStringLiteral(" ...%1").arg(n + 1)
        + ende + QStringLiteral("-") + tab + QStringLiteral("Halsschild l") + ue
        + QStringLiteral("nger als breit, Oberseite glatt ...Carabus exemplaris %1 L. {%2}").arg(n).arg(1000 + n)
        + ende;
}

QString schluesselSchreiben(qsizetype bytes, bool rtf)
{
    QString text = rtf ? QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ")
                       : QString();
    for (int n = 1; text.size() < bytes; ++n)
        text += paar(n, rtf);
    if (rtf)
        text += QStringLiteral("}");
    const QString pfad = g_ordner->path() + QStringLiteral("/bt/carab/ascii/schluessel%1.%2")
                                                .arg(bytes)
                                                .arg(rtf ? QStringLiteral("rtf") : QStringLiteral("txt"));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        std::abort();
    f.write(cp1252::kodieren(text));
    return pfad;
}

void oeffnen(benchmark::State& state, bool rtf)
{
    const QString pfad = schluesselSchreiben(state.range(0), rtf);
    const QString name = pfad.section(QLatin1Char('/'), -1);
    for (auto _ : state) {
        if (!Bestimmungstabelle_oeffnen(*g_mdi, pfad, name))
            state.SkipWithError("the key could not be opened");
        state.PauseTiming();
        g_mdi->mdiBereich()->closeAllSubWindows();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}

void BM_Klartext(benchmark::State& state)
{
    oeffnen(state, false);
}

void BM_RichText(benchmark::State& state)
{
    oeffnen(state, true);
}

} // namespace

BENCHMARK(BM_Klartext)->RangeMultiplier(2)->Range(256 << 10, 2 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_RichText)->RangeMultiplier(2)->Range(256 << 10, 2 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    g_ordner = std::make_unique<QTemporaryDir>();
    QDir().mkpath(g_ordner->path() + QStringLiteral("/bt/carab/ascii"));
    frmMDI mdi;
    g_mdi = &mdi;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_mdi = nullptr;
    g_ordner.reset();
    return 0;
}
