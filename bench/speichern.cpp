// Saving a key as formatted text the way the author does it, in a shown
// frame window ("&Formatierten Text speichern", the page offer declined),
// and opening the saved file again. Keys of 500 and 5,000 couplets: ten
// times the key may cost at most about twelve times the time. BM_TextSpeichern
// saves a plain key by the "Sichern" button. On a key of 20,000 couplets each
// runs once, and so does BM_TextFormatiertSpeichern, the formatted save of a
// plain key; Luecke_ms is the longest stretch in which the window could
// neither paint nor answer (ereignisluecke.h).
#include "ereignisluecke.h"
#include "keinedialoge.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;

// The questions a formatted save asks here, whether to delete the plain
// file beside it and whether to write the page as well, are answered No.
KeineDialoge g_dialoge;

QString pfadFuer(const QString& name)
{
    return g_ordner->path() + QStringLiteral("/bt/carab/ascii/") + name;
}

bool oeffnen(const QString& pfad)
{
    return Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1));
}

void schliessen()
{
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
}

// The generated key written as the plain key text `name` and opened.
frmBook* textOffen(const QString& name, int paare)
{
    const QString txt = pfadFuer(name);
    QFile f(txt);
    const QByteArray inhalt = cp1252::kodieren(Schluesselgenerator::erzeugen(paare));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        std::abort();
    f.close();
    return oeffnen(txt) ? qobject_cast<frmBook*>(Textfenster(Aktueller_Text())) : nullptr;
}

// The generated key opened as plain text and renamed to its rich-text file,
// so that saving it writes that file.
frmBook* alsRtfOffen(int paare)
{
    frmBook* buch = textOffen(QStringLiteral("schluessel%1.txt").arg(paare), paare);
    if (!buch)
        return nullptr;
    buch->eintrag().Dateiname = QStringLiteral("schluessel%1.rtf").arg(paare);
    buch->eintrag().Pfad = pfadFuer(buch->eintrag().Dateiname);
    // As a rename records it: the window knows the file under its new name,
    // so a save does not take it for a file changed by someone else.
    buch->eintrag().Eigener_Stand = Dateistand_von(buch->eintrag().Pfad);
    return buch;
}

// The key saved by `speichern` once per iteration, marked changed before
// each; `speichern` tells whether it was written.
void speichernMessen(benchmark::State& state, frmBook* buch, const std::function<bool(frmBook&)>& speichern)
{
    const int andereVorher = g_dialoge.anzahl;
    if (!buch) {
        state.SkipWithError("the key could not be opened");
        return;
    }
    Ereignisluecke luecke;
    for (auto _ : state) {
        buch->eintrag().Geaendert = true;
        luecke.beginnen();
        const bool gespeichert = speichern(*buch);
        QApplication::processEvents();   // the window paints
        luecke.beenden();
        if (!gespeichert) {
            state.SkipWithError("the key was not saved");
            break;
        }
    }
    state.counters["Luecke_ms"] = luecke.groessteMs();
    schliessen();
    if (g_dialoge.anzahl != andereVorher)
        state.SkipWithError("a dialog came up");
    state.SetComplexityN(state.range(0));
}

void BM_RtfSpeichern(benchmark::State& state)
{
    speichernMessen(state, alsRtfOffen(int(state.range(0))), [](frmBook& buch) { return buch.mnuRichTextSave_Click(); });
}

// A plain key saved formatted, its conversion answered Yes: the plain file
// is brought up to date first, inside the save's wait.
void BM_TextFormatiertSpeichern(benchmark::State& state)
{
    const int paare = int(state.range(0));
    speichernMessen(state, textOffen(QStringLiteral("umwandeln%1.txt").arg(paare), paare),
                    [](frmBook& buch) { return buch.mnuRichTextSave_Click(); });
}

// A plain key saved by the window's "Sichern" button.
void BM_TextSpeichern(benchmark::State& state)
{
    const int paare = int(state.range(0));
    speichernMessen(state, textOffen(QStringLiteral("klartext%1.txt").arg(paare), paare), [](frmBook& buch) {
        buch.Sichern()->click();
        return !buch.eintrag().Geaendert;
    });
}

void BM_GespeichertWiederOeffnen(benchmark::State& state)
{
    const int andereVorher = g_dialoge.anzahl;
    frmBook* buch = alsRtfOffen(int(state.range(0)));
    if (!buch || !buch->mnuRichTextSave_Click()) {
        state.SkipWithError("the key could not be saved");
        return;
    }
    const QString rtf = buch->eintrag().Pfad;
    schliessen();
    for (auto _ : state) {
        if (!oeffnen(rtf))
            state.SkipWithError("the saved key could not be opened");
        QApplication::processEvents();   // the window paints
        state.PauseTiming();
        schliessen();
        state.ResumeTiming();
    }
    if (g_dialoge.anzahl != andereVorher)
        state.SkipWithError("a dialog came up");
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_RtfSpeichern)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_GespeichertWiederOeffnen)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
// A large key: the stretches without events.
BENCHMARK(BM_RtfSpeichern)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextSpeichern)->Arg(5000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TextFormatiertSpeichern)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    g_dialoge.jaAuf = {QStringLiteral("als formatierter Text gespeichert werden")};
    g_dialoge.neinAuf = {QStringLiteral("als HTML-Datei"), QStringLiteral("gelöscht werden")};
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
