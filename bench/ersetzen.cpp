// Search and replace across a whole key, as the user does it in a shown
// frame: the key opened, the search window opened from the frame's button
// (its activation shows the key's raw text), a word typed with its
// replacement, and "alle ersetzen". Luecke_Aktivierung_ms and Luecke_ms are
// the longest stretches in which the window could neither paint nor answer
// (ereignisluecke.h) while the window became active and while every
// occurrence was replaced; Qt_Fuellung_ms is Qt's own fill of the raw-text
// box with the replaced text (qtfuellung.h).
#include "ereignisluecke.h"
#include "keinedialoge.h"
#include "qtfuellung.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "platform/cp1252.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;
KeineDialoge g_dialoge;

void BM_AlleErsetzen(benchmark::State& state)
{
    const QString pfad = g_ordner->path() + QStringLiteral("/bt/carab/ascii/ersetzen%1.txt").arg(state.range(0));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)
        || f.write(cp1252::kodieren(Schluesselgenerator::erzeugen(int(state.range(0))))) < 0)
        std::abort();
    f.close();
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke aktivierung;
    Ereignisluecke ersetzen;
    double fuellung = 0;
    bool hin = true;
    for (auto _ : state) {
        state.PauseTiming();
        frmBook* buch = nullptr;
        if (Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
            buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
        QApplication::processEvents();
        auto* knopf = g_mdi->findChild<QToolButton*>(QStringLiteral("Suchen"));
        if (!buch || !knopf) {
            state.SkipWithError("the key could not be opened");
            break;
        }
        state.ResumeTiming();
        aktivierung.beginnen();
        knopf->click();
        QApplication::processEvents();
        suche* s = g_mdi->Suchfenster();
        if (s)
            s->Form_Activate();
        QApplication::processEvents();   // the window paints
        aktivierung.beenden();
        if (!s) {
            state.SkipWithError("no search window");
            break;
        }
        s->option2()->click();
        s->suchen(0)->setText(hin ? QStringLiteral("Halsschild") : QStringLiteral("Pronotum"));
        s->suchen(1)->setText(hin ? QStringLiteral("Pronotum") : QStringLiteral("Halsschild"));
        hin = !hin;
        buch->zieltext().setSelStart(0);
        buch->zieltext().setSelLength(0);
        const QString vorher = buch->zieltext().text();
        ersetzen.beginnen();
        s->replace_all()->click();
        QApplication::processEvents();   // the window paints
        ersetzen.beenden();
        if (buch->zieltext().text() == vorher)
            state.SkipWithError("nothing was replaced");
        state.PauseTiming();
        fuellung = Qt_Fuellung_ms(buch->zieltext().anzeige());
        s->close();
        buch->eintrag().Geaendert = false;
        buch->eintrag().Fixieren_offen = false;
        g_mdi->mdiBereich()->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["Luecke_Aktivierung_ms"] = aktivierung.groessteMs();
    state.counters["Luecke_ms"] = ersetzen.groessteMs();
    state.counters["Qt_Fuellung_ms"] = fuellung;
}

} // namespace

BENCHMARK(BM_AlleErsetzen)->Arg(5000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
