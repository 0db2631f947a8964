// Whole-text formatting ("neu") of generated keys of growing size, as a key
// window runs it: the raw text put into the display, then one run. The raw
// texts have no blank between a result and its line end, so every run puts
// one there for each result; BM_Neuformatieren runs again over a display
// that was formatted before, as the format command does.
//
// BM_Boden is the floor a run is measured against: Qt building the run's
// final paragraphs and formatted fragments into a fresh document in one edit
// and laying it out at the display's width. BM_FormatierenMitAnzeige, which
// lays the display out to its end as well, may cost at most twice as much.
// Luecke_ms is the longest stretch of a run in which no events ran
// (ereignisluecke.h); a long run lets them run as it goes. Qt's own layout
// of the display that follows, one stretch of its own, is Layout_ms. BM_Blockformatieren
// formats one lead block of a large formatted key.

#include "ereignisluecke.h"
#include "formatierfenster.h"
#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "formatter/formatierlauf.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using Fenster = Formatierfenster;

void laufen(benchmark::State& state, bool mitEdit)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    Fenster fenster(mitEdit);
    Ereignisluecke luecke;
    qint64 layoutNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fenster.anzeige().setText(text);
        if (mitEdit)
            ganzLayouten(*fenster.anzeige().dokument());
        state.ResumeTiming();
        luecke.beginnen();
        Formatieren(fenster, QStringLiteral("neu"));
        luecke.beenden();
        if (mitEdit) {
            QElapsedTimer uhr;
            uhr.start();
            ganzLayouten(*fenster.anzeige().dokument());
            layoutNs = std::max(layoutNs, uhr.nsecsElapsed());
        }
    }
    state.counters["Zeichen"] = double(text.size());
    state.counters["Luecke_ms"] = luecke.groessteMs();
    if (mitEdit)
        state.counters["Layout_ms"] = double(layoutNs) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_Formatieren(benchmark::State& state)
{
    laufen(state, false);
}

void BM_Neuformatieren(benchmark::State& state)
{
    Fenster fenster(false);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(int(state.range(0))));
    Formatieren(fenster, QStringLiteral("neu"));
    const QByteArray formatiert = fenster.anzeige().textRTF();
    for (auto _ : state) {
        state.PauseTiming();
        fenster.anzeige().setTextRTF(formatiert);
        state.ResumeTiming();
        Formatieren(fenster, QStringLiteral("neu"));
    }
    state.SetComplexityN(state.range(0));
}

void BM_FormatierenMitAnzeige(benchmark::State& state)
{
    laufen(state, true);
}

// The format command in running text formats the lead block at the caret:
// over a formatted display, with the caret in its middle.
void BM_Blockformatieren(benchmark::State& state)
{
    Fenster fenster(true);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(int(state.range(0))));
    Formatieren(fenster, QStringLiteral("neu"));
    ganzLayouten(*fenster.anzeige().dokument());
    Ereignisluecke luecke;
    for (auto _ : state) {
        state.PauseTiming();
        fenster.anzeige().setSelStart(fenster.anzeige().length() / 2);
        fenster.anzeige().setSelLength(0);
        state.ResumeTiming();
        luecke.beginnen();
        Formatieren(fenster, QString());
        ganzLayouten(*fenster.anzeige().dokument());
        luecke.beenden();
    }
    state.counters["Luecke_ms"] = luecke.groessteMs();
    state.SetComplexityN(state.range(0));
}

// The paragraphs of a formatted key as the run leaves them in the display.
struct Absatz
{
    QTextBlockFormat format;
    QTextCharFormat marke;
    QList<QPair<QString, QTextCharFormat>> stuecke;
};

void BM_Boden(benchmark::State& state)
{
    Fenster fenster(false);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(int(state.range(0))));
    Formatieren(fenster, QStringLiteral("neu"));
    QList<Absatz> absaetze;
    for (QTextBlock b = fenster.anzeige().dokument()->begin(); b.isValid(); b = b.next()) {
        Absatz a{b.blockFormat(), b.charFormat(), {}};
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            a.stuecke.append({it.fragment().text(), it.fragment().charFormat()});
        absaetze.append(a);
    }
    for (auto _ : state) {
        QTextDocument dokument;
        dokument.setUndoRedoEnabled(false);
        dokument.setTextWidth(fenster.anzeigebreite());
        QTextCursor cursor(&dokument);
        cursor.beginEditBlock();
        for (qsizetype i = 0; i < absaetze.size(); ++i) {
            if (i == 0) {
                cursor.setBlockFormat(absaetze[i].format);
                cursor.setBlockCharFormat(absaetze[i].marke);
            } else {
                cursor.insertBlock(absaetze[i].format, absaetze[i].marke);
            }
            for (const auto& [text, format] : absaetze[i].stuecke)
                cursor.insertText(text, format);
        }
        cursor.endEditBlock();
        ganzLayouten(dokument);
        benchmark::DoNotOptimize(dokument.characterCount());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Boden)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Formatieren)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Neuformatieren)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FormatierenMitAnzeige)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Blockformatieren)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// A large key: the stretches without events.
BENCHMARK(BM_FormatierenMitAnzeige)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blockformatieren)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
