// Renumbering rewrites a key in one scan and one pass, so its time must grow
// linearly with the number of couplets (10x the couplets: at most 12x the
// time).
//
// BM_NeuNumerierenImFliesstext runs the command as the user does: keys of
// 5,000 and of 50,000 couplets opened in a shown frame, shown as running
// text, and "&Neu Numerieren" from their menus, which rebuilds the display
// from the renumbered text, the two keys in turn. Measured is the main
// thread's CPU time of the command, which a busy machine does not stretch:
// zehnfach, the median of the large key over that of the small one, is at
// most 10. Luecke_ms is the longest stretch in which the large key's window
// could neither paint nor answer (ereignisluecke.h), Qt_Fuellung_ms Qt's own
// fill of its display with the renumbered text (qtfuellung.h).
// The reference for zehnfach is Qt's own build of a bare document with the
// same finished display, its runs and formats (Qt_Bau_cpu_ms in
// qtfuellung.h; like the command it leaves the layout for later), measured
// in the same turns right after each key's command and in the same
// main-thread CPU time: boden_zehnfach is its growth
// from the small key to the large one, the part of the command's growth Qt's
// document brings by itself, and zehnfach_durch_boden how much faster than
// that the command grows. klartext_zehnfach is the growth of Qt's fill of a
// bare document with the same text alone, without a format
// (Qt_Klartext_cpu_ms).
// BM_NeuNumerierenImPaar runs the command in the couplet view.
#include "messung.h"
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

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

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

// The key of `paare` couplets opened in the frame, shown as running text when
// `fliesstext`; its menu command, or null when it could not be opened.
QAction* oeffnen(int paare, bool fliesstext, frmBook*& buch)
{
    const QString pfad = g_ordner->path() + QStringLiteral("/bt/carab/ascii/nummern%1.txt").arg(paare);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(cp1252::kodieren(Schluesselgenerator::erzeugen(paare))) < 0)
        std::abort();
    f.close();
    buch = nullptr;
    if (Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    QApplication::processEvents();
    if (buch && fliesstext) {
        // The frame's switch may still be down from the key opened before.
        for (int klick = g_mdi->Check1()->isChecked() ? 2 : 1; klick > 0; --klick) {
            g_mdi->Check1()->click();
            QApplication::processEvents();
        }
        if (!buch->fliesstext())
            return nullptr;
    }
    return buch ? buch->findChild<QAction*>(QStringLiteral("mnuNummern")) : nullptr;
}

// Whatever layout of the window's text boxes Qt left for later is done now,
// outside the measurement, as it would be while the user reads: every
// command starts on a settled window.
void auslegen(frmBook& buch)
{
    QApplication::processEvents();
    for (QTextEdit* box : buch.findChildren<QTextEdit*>()) {
        QTextDocument* dokument = box->document();
        dokument->documentLayout()->blockBoundingRect(dokument->lastBlock());
    }
    QApplication::processEvents();
}

void schliessen()
{
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_mdi->Check1()->isChecked())
        g_mdi->Check1()->click();   // off again, with no window to act on
}

// One renumbering from the menu, every lead, result and link changed (start
// numbers 7 and 1 in turn); the main thread's CPU time in milliseconds.
double neuNumerieren(QAction& befehl, bool& sieben, Ereignisluecke* luecke = nullptr)
{
    g_dialoge.eingabeAntwort = sieben ? QStringLiteral("7") : QStringLiteral("1");
    sieben = !sieben;
    if (luecke)
        luecke->beginnen();
    const double vorher = cpuMs();
    befehl.trigger();
    const double ms = cpuMs() - vorher;
    if (luecke)
        luecke->beenden();
    g_dialoge.eingabeAntwort.reset();
    return ms;
}

void BM_NeuNumerierenImFliesstext(benchmark::State& state)
{
    frmBook* klein = nullptr;
    frmBook* gross = nullptr;
    QAction* befehlKlein = oeffnen(5000, true, klein);
    QAction* befehlGross = befehlKlein ? oeffnen(50000, true, gross) : nullptr;
    if (!befehlGross) {
        state.SkipWithError("the keys could not be opened as running text");
        schliessen();
        return;
    }
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke luecke;
    bool siebenKlein = true;
    bool siebenGross = true;
    QList<double> kleinMs, grossMs, bodenKleinMs, bodenGrossMs, klartextKleinMs, klartextGrossMs;
    for (auto _ : state) {
        // Turn about which key goes first.
        const bool grossZuerst = grossMs.size() % 2 == 1;
        for (bool istGross : {grossZuerst, !grossZuerst}) {
            frmBook& buch = istGross ? *gross : *klein;
            const double ms = istGross ? neuNumerieren(*befehlGross, siebenGross, &luecke)
                                       : neuNumerieren(*befehlKlein, siebenKlein);
            (istGross ? grossMs : kleinMs).append(ms);
            auslegen(buch);
            (istGross ? bodenGrossMs : bodenKleinMs).append(Qt_Bau_cpu_ms(buch.r_text().anzeige()));
            (istGross ? klartextGrossMs : klartextKleinMs).append(Qt_Klartext_cpu_ms(buch.r_text().anzeige()));
        }
        state.SetIterationTime((kleinMs.last() + grossMs.last()) / 1e3);
    }
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["klein_ms"] = median(kleinMs);
    state.counters["gross_ms"] = median(grossMs);
    const double zehnfach = median(kleinMs) > 0 ? median(grossMs) / median(kleinMs) : 0;
    const double bodenZehnfach = median(bodenKleinMs) > 0 ? median(bodenGrossMs) / median(bodenKleinMs) : 0;
    state.counters["zehnfach"] = zehnfach;
    state.counters["boden_klein_ms"] = median(bodenKleinMs);
    state.counters["boden_gross_ms"] = median(bodenGrossMs);
    state.counters["boden_zehnfach"] = bodenZehnfach;
    state.counters["zehnfach_durch_boden"] = bodenZehnfach > 0 ? zehnfach / bodenZehnfach : 0;
    state.counters["klartext_klein_ms"] = median(klartextKleinMs);
    state.counters["klartext_gross_ms"] = median(klartextGrossMs);
    state.counters["klartext_zehnfach"] =
        median(klartextKleinMs) > 0 ? median(klartextGrossMs) / median(klartextKleinMs) : 0;
    state.counters["Luecke_ms"] = luecke.groessteMs();
    state.counters["Qt_Fuellung_ms"] = Qt_Fuellung_ms(gross->r_text().anzeige());
    schliessen();
}

// The same command in the couplet view, in wall time.
void BM_NeuNumerierenImPaar(benchmark::State& state)
{
    frmBook* buch = nullptr;
    QAction* befehl = oeffnen(int(state.range(0)), false, buch);
    const int dialoge = g_dialoge.anzahl;
    bool sieben = true;
    for (auto _ : state) {
        if (!befehl)
            break;
        neuNumerieren(*befehl, sieben);
        QApplication::processEvents();   // the window paints
    }
    if (!befehl)
        state.SkipWithError("the key could not be opened");
    else if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.SetComplexityN(state.range(0));
    schliessen();
}

} // namespace

BENCHMARK(BM_Neu_numerieren)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
// Five turns of both keys.
BENCHMARK(BM_NeuNumerierenImFliesstext)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NeuNumerierenImPaar)->Arg(5000)->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
