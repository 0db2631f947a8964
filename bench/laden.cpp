// Opening a key the way the user does, in a shown frame window: a formatted
// (.rtf) key, whose figure references the loader numbers on the display, and
// a plain (.txt) key followed by ticking running text, which formats the
// whole key into the display. Keys of 500 and 5,000 couplets: ten times the
// key may cost at most about twelve times the time. BM_AnsichtWechseln
// switches an opened plain key to running text and back. On a key of 20,000
// couplets each command runs once; Luecke_ms is the longest stretch in which
// the window could neither paint nor answer (ereignisluecke.h), and
// Qt_Fuellung_ms what Qt's own fill of the finished display costs
// (qtfuellung.h).
#include "ereignisluecke.h"
#include "formatierfenster.h"
#include "keinedialoge.h"
#include "qtfuellung.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "shared/albumtabelle.h"
#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;

KeineDialoge g_dialoge;

QString dateiSchreiben(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = g_ordner->path() + QStringLiteral("/bt/carab/ascii/") + name;
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        std::abort();
    return pfad;
}

// A formatted key as an author keeps it: the generated key formatted as a
// whole, saved as rich text, its figure references still named by their
// files, so the loader colours, bolds and numbers every one.
QString rtfSchluessel(int paare)
{
    Formatierfenster fenster(false);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(paare));
    Formatieren(fenster, Edition::aktuell().formatierenNeu);
    QString rtf = QString::fromLatin1(fenster.anzeige().textRTF());
    rtf.replace(QRegularExpression(QStringLiteral("\\[Abb\\.(\\d+)\\]")), QStringLiteral("[abb\\1.jpg]"));
    return dateiSchreiben(QStringLiteral("schluessel%1.rtf").arg(paare), rtf.toLatin1());
}

QString textSchluessel(int paare)
{
    return dateiSchreiben(QStringLiteral("schluessel%1.txt").arg(paare),
                          cp1252::kodieren(Schluesselgenerator::erzeugen(paare)));
}

void oeffnen(benchmark::State& state, const QString& pfad)
{
    if (!Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        state.SkipWithError("the key could not be opened");
}

void schliessen()
{
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    // Closed windows go as they do after a close in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void pruefen(benchmark::State& state, int dialogeVorher)
{
    if (g_dialoge.anzahl != dialogeVorher)
        state.SkipWithError("a dialog came up");
    state.SetComplexityN(state.range(0));
}

// The process's resident memory now and at its peak since the peak was last
// reset, in MB (from /proc; 0 where it cannot be read).
double speicherMB(const char* feld)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith(feld))
            return zeile.mid(qstrlen(feld)).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Memory with the frame shown and no key opened yet: taken once, before the
// first benchmark opens anything, as closed windows may leave memory behind.
double ohneSchluesselMB()
{
    static const double ohne = [] {
        ::malloc_trim(0);
        return speicherMB("VmRSS:");
    }();
    return ohne;
}

void spitzeZuruecksetzen()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Qt's own fill of the current key's display.
double qtFuellungMs()
{
    auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text()));
    return Qt_Fuellung_ms(buch ? buch->r_text().anzeige() : nullptr);
}

// The key at `pfad` opened and painted once per iteration and closed again
// outside the timing; `danach` runs before the close.
void oeffnenMessen(benchmark::State& state, const QString& pfad, Ereignisluecke& luecke,
                   const std::function<void()>& danach = {})
{
    for (auto _ : state) {
        luecke.beginnen();
        oeffnen(state, pfad);
        QApplication::processEvents();   // the window paints
        luecke.beenden();
        state.PauseTiming();
        if (danach)
            danach();
        schliessen();
        state.ResumeTiming();
    }
}

void BM_RtfOeffnen(benchmark::State& state)
{
    const double ohne = ohneSchluesselMB();
    const QString pfad = rtfSchluessel(int(state.range(0)));
    const int dialoge = g_dialoge.anzahl;
    // The peak of opening, from memory with no key open.
    schliessen();
    ::malloc_trim(0);
    state.counters["MB_nach_Schliessen"] = speicherMB("VmRSS:");
    spitzeZuruecksetzen();
    Ereignisluecke luecke;
    double fuellung = 0;
    oeffnenMessen(state, pfad, luecke, [&fuellung] { fuellung = qtFuellungMs(); });
    state.counters["Qt_Fuellung_ms"] = fuellung;
    state.counters["MB_ohne_Schluessel"] = ohne;
    state.counters["MB_Spitze"] = speicherMB("VmHWM:");
    state.counters["Luecke_ms"] = luecke.groessteMs();
    pruefen(state, dialoge);
}

void BM_TextOeffnenUndFliesstext(benchmark::State& state)
{
    ohneSchluesselMB();
    const QString pfad = textSchluessel(int(state.range(0)));
    const int dialoge = g_dialoge.anzahl;
    for (auto _ : state) {
        oeffnen(state, pfad);
        g_mdi->Check1()->click();   // running text on: the whole key formatted
        QApplication::processEvents();
        state.PauseTiming();
        schliessen();
        g_mdi->Check1()->click();   // off again, with no window to act on
        state.ResumeTiming();
    }
    pruefen(state, dialoge);
}

// A plain key opened in the couplet view.
void BM_TextOeffnen(benchmark::State& state)
{
    ohneSchluesselMB();
    const QString pfad = textSchluessel(int(state.range(0)));
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke luecke;
    oeffnenMessen(state, pfad, luecke);
    state.counters["Luecke_ms"] = luecke.groessteMs();
    pruefen(state, dialoge);
}

// An opened plain key switched to running text (the whole key formatted into
// the display) and back to its couplet, each switch measured on its own.
void BM_AnsichtWechseln(benchmark::State& state)
{
    ohneSchluesselMB();
    const QString pfad = textSchluessel(int(state.range(0)));
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke hin;
    Ereignisluecke zurueck;
    double fuellung = 0;
    for (auto _ : state) {
        state.PauseTiming();
        oeffnen(state, pfad);
        QApplication::processEvents();
        state.ResumeTiming();
        for (Ereignisluecke* luecke : {&hin, &zurueck}) {
            luecke->beginnen();
            g_mdi->Check1()->click();
            QApplication::processEvents();   // the window paints
            luecke->beenden();
            if (luecke == &hin) {
                state.PauseTiming();
                fuellung = qtFuellungMs();
                state.ResumeTiming();
            }
        }
        state.PauseTiming();
        schliessen();
        state.ResumeTiming();
    }
    state.counters["Luecke_Fliesstext_ms"] = hin.groessteMs();
    state.counters["Luecke_Paare_ms"] = zurueck.groessteMs();
    state.counters["Qt_Fuellung_Fliesstext_ms"] = fuellung;
    pruefen(state, dialoge);
}

} // namespace

BENCHMARK(BM_RtfOeffnen)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_TextOeffnenUndFliesstext)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
// A large key: the stretches without events.
BENCHMARK(BM_RtfOeffnen)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextOeffnen)->Arg(5000)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnsichtWechseln)->Arg(5000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
