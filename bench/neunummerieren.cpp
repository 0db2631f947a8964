// Renumbering rewrites a key in one scan and one pass, so its time must grow
// linearly with the number of couplets (10x the couplets: at most 12x the
// time).
//
// BM_NeuNumerierenImFliesstext runs the command as the user does: the key
// opened in a shown frame, shown as running text, and "&Neu Numerieren"
// from its menu, which rebuilds the display from the renumbered text: ten
// times the key at most ten times the time. Luecke_ms is the longest
// stretch in which the window could neither paint nor answer
// (ereignisluecke.h), Qt_Fuellung_ms Qt's own fill of the display with the
// renumbered text (qtfuellung.h). BM_NeuNumerierenImPaar runs it in the
// couplet view.
#include "ereignisluecke.h"
#include "keinedialoge.h"
#include "qtfuellung.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "formatter/leitnummern.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;
KeineDialoge g_dialoge;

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

void neuNumerierenImRahmen(benchmark::State& state, bool fliesstext)
{
    const QString pfad = g_ordner->path() + QStringLiteral("/bt/carab/ascii/nummern%1.txt").arg(state.range(0));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(cp1252::kodieren(Schluesselgenerator::erzeugen(int(state.range(0))))) < 0)
        std::abort();
    f.close();
    frmBook* buch = nullptr;
    if (Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    QApplication::processEvents();
    if (fliesstext) {
        g_mdi->Check1()->click();   // running text on
        QApplication::processEvents();
    }
    QAction* befehl = buch ? buch->findChild<QAction*>(QStringLiteral("mnuNummern")) : nullptr;
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke luecke;
    bool sieben = true;
    for (auto _ : state) {
        if (!befehl)
            break;
        // Every run changes every lead, result and link.
        g_dialoge.eingabeAntwort = sieben ? QStringLiteral("7") : QStringLiteral("1");
        sieben = !sieben;
        luecke.beginnen();
        befehl->trigger();
        luecke.beenden();
        QApplication::processEvents();   // the window paints
    }
    g_dialoge.eingabeAntwort.reset();
    if (!befehl)
        state.SkipWithError("the key could not be opened");
    else if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["Luecke_ms"] = luecke.groessteMs();
    state.counters["Qt_Fuellung_ms"] = befehl ? Qt_Fuellung_ms(buch->r_text().anzeige()) : 0;
    state.SetComplexityN(state.range(0));
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (fliesstext)
        g_mdi->Check1()->click();   // off again, with no window to act on
}

void BM_NeuNumerierenImFliesstext(benchmark::State& state)
{
    neuNumerierenImRahmen(state, true);
}

// The same command in the couplet view.
void BM_NeuNumerierenImPaar(benchmark::State& state)
{
    neuNumerierenImRahmen(state, false);
}

} // namespace

BENCHMARK(BM_Neu_numerieren)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_NeuNumerierenImFliesstext)
    ->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
// A large key: the stretches without events.
BENCHMARK(BM_NeuNumerierenImFliesstext)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NeuNumerierenImPaar)->Arg(5000)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
