// Building the page of generated keys of growing size (HTML_erzeugen), the
// pages' bytes included, without writing them. The name list is the one the
// key window would hold; the group's "texte" folder holds the pages of two
// genera, so their results are linked and every other name is looked up in
// vain.
//
// BM_SeiteMitAbbildungen builds the page as "&HTML erzeugen" does in a shown
// frame: the key opened and shown as running text, its figures (one small
// JPEG in the group's figure folder for each) gathered into its album, then
// the command, which writes the pages. BM_FormatierenMitAbbildungen formats
// the same key in the same window with the format command: ten times the key
// may cost the page at most twelve times the time, and the page at most what
// formatting costs. Luecke_ms is the longest stretch in which the window
// could neither paint nor answer (ereignisluecke.h).

#include "messung.h"
#include "ereignisluecke.h"
#include "keinedialoge.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "html/schluesselseite.h"
#include "platform/cp1252.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/namensliste.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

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

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;

// The command's wait as the user meets it, without a box: each time the
// command lets events run it tells its bar here. Armed, it cancels the
// command once the bar reads `abAnteil` percent, as a click on Cancel that
// events delivered then; and it notes the longest time between two such
// moments from `abAnteil` on: a click made right after one of them waits
// that long before the command sees it.
class Abbruchdialoge : public KeineDialoge
{
public:
    std::optional<int> abAnteil;
    bool abbrechen = false;
    QElapsedTimer seitAbbruch;
    double groessteLueckeMs = 0;

    std::unique_ptr<Warteanzeige> warten(const QString&, std::function<void()> abbrechen) override
    {
        return std::make_unique<Anzeige>(*this, std::move(abbrechen));
    }

private:
    class Anzeige : public Warteanzeige
    {
    public:
        Anzeige(Abbruchdialoge& d, std::function<void()> abbrechen) : m_d(d), m_abbrechen(std::move(abbrechen)) {}
        void stand(qint64 erhalten, qint64 gesamt) override
        {
            if (!m_d.abAnteil || gesamt <= 0 || erhalten * 100 / gesamt < *m_d.abAnteil)
                return;
            if (m_seitLetztem.isValid())
                m_d.groessteLueckeMs = std::max(m_d.groessteLueckeMs, double(m_seitLetztem.nsecsElapsed()) / 1e6);
            m_seitLetztem.start();
            if (m_d.abbrechen && !m_d.seitAbbruch.isValid()) {
                m_d.seitAbbruch.start();
                m_abbrechen();
            }
        }

    private:
        Abbruchdialoge& m_d;
        std::function<void()> m_abbrechen;
        QElapsedTimer m_seitLetztem;
    };
};
Abbruchdialoge g_dialoge;

QString gruppe(const QString& name)
{
    return g_ordner->path() + QStringLiteral("/bt/carab/") + name;
}

// The generated key in the group's folder, with a picture for each figure it
// refers to, opened in the frame and shown as running text, which gathers
// the figures into the key's album. Null when that fails.
frmBook* schluesselMitAlbum(benchmark::State& state, bool rahmen, int paare)
{
    Gruppe_einrichten(*g_ordner);
    Einstellungen.Frames_ein = rahmen;
    const QString text = Schluesselgenerator::erzeugen(paare);
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    const QRegularExpression verweis(QStringLiteral("\\[(abb\\d+\\.jpg)\\]"));
    int bilder = 0;
    for (auto treffer = verweis.globalMatch(text); treffer.hasNext(); ++bilder) {
        const QString datei = gruppe(QStringLiteral("bilder/") + treffer.next().captured(1));
        if (!QFile::exists(datei) && !bild.save(datei, "JPG"))
            std::abort();
    }
    const QString pfad = gruppe(QStringLiteral("ascii/seite%1.txt").arg(paare));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(cp1252::kodieren(text)) < 0)
        std::abort();
    f.close();
    if (!Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        return nullptr;
    auto* buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    QApplication::processEvents();
    g_mdi->Check1()->click();
    QApplication::processEvents();
    // The display lays a large text out in steps while the window idles; a
    // user reaches the menu once it is done, so the command does not pay for
    // the rest of it.
    if (buch && buch->r_text().anzeige())
        buch->r_text().anzeige()->document()->documentLayout()->documentSize();
    const int album = buch ? buch->eintrag().Albumnummer : 0;
    if (album < 1 || Albumtabelle::programm().Bildanzahl(album) != bilder)
        return nullptr;
    state.counters["Abbildungen"] = bilder;
    return buch;
}

void schliessen()
{
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_mdi->Check1()->click();   // running text off again, with no window to act on
    Einstellungen.Frames_ein = false;
}

// Runs the key window's menu command `befehl` on the key with its album.
void imFenster(benchmark::State& state, const char* befehl, bool rahmen)
{
    frmBook* buch = schluesselMitAlbum(state, rahmen, int(state.range(0)));
    QAction* aktion = buch ? buch->findChild<QAction*>(QLatin1String(befehl)) : nullptr;
    if (!aktion) {
        state.SkipWithError("the key and its album could not be opened");
        schliessen();
        return;
    }
    const int dialoge = g_dialoge.anzahl;
    Ereignisluecke luecke;
    for (auto _ : state) {
        luecke.beginnen();
        aktion->trigger();
        luecke.beenden();
        QApplication::processEvents();   // the window paints
    }
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["Luecke_ms"] = luecke.groessteMs();
    state.SetComplexityN(state.range(0));
    schliessen();
}

void BM_SeiteMitAbbildungen(benchmark::State& state)
{
    imFenster(state, "mnuHTML", false);
}

void BM_SeiteMitAbbildungenUndRahmen(benchmark::State& state)
{
    imFenster(state, "mnuHTML", true);
}

void BM_FormatierenMitAbbildungen(benchmark::State& state)
{
    imFenster(state, "mnuFormat", false);
}

// "§Neu &Formatieren" on the key with its album while the group's folder of
// key texts holds only the key, and while it holds 500 other keys besides (a
// flora has hundreds), turn about: the 500 are moved in and out between the
// runs. The folder's content must not change what formatting costs:
// voll_durch_leer (medians of the main thread's CPU time) at most 1.1.
void BM_FormatierenImVollenTextordner(benchmark::State& state)
{
    frmBook* buch = schluesselMitAlbum(state, false, int(state.range(0)));
    QAction* aktion = buch ? buch->findChild<QAction*>(QStringLiteral("mnuFormat")) : nullptr;
    if (!aktion) {
        state.SkipWithError("the key and its album could not be opened");
        schliessen();
        return;
    }
    const QString ascii = gruppe(QStringLiteral("ascii/"));
    const QString beiseite = gruppe(QStringLiteral("beiseite/"));
    QDir().mkpath(beiseite);
    QStringList andere;
    for (int i = 0; i < 500; ++i) {
        andere << QStringLiteral("Art%1_schluessel.txt").arg(i, 3, 10, QLatin1Char('0'));
        QFile f(beiseite + andere.last());
        if (!f.open(QIODevice::WriteOnly) || f.write("#1 a ...b\r\n") < 0)
            std::abort();
    }
    const auto verschieben = [&](const QString& von, const QString& nach) {
        for (const QString& name : andere)
            if (!QFile::rename(von + name, nach + name))
                std::abort();
    };
    const int dialoge = g_dialoge.anzahl;
    QList<double> leer, voll;
    for (auto _ : state) {
        for (const bool mitAnderen : {false, true}) {
            state.PauseTiming();
            if (mitAnderen)
                verschieben(beiseite, ascii);
            state.ResumeTiming();
            const double vorher = cpuMs();
            aktion->trigger();
            (mitAnderen ? voll : leer).append(cpuMs() - vorher);
            state.PauseTiming();
            QApplication::processEvents();   // the window paints
            if (mitAnderen)
                verschieben(ascii, beiseite);
            state.ResumeTiming();
        }
    }
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["leer_ms"] = median(leer);
    state.counters["voll_ms"] = median(voll);
    state.counters["voll_durch_leer"] = median(voll) / median(leer);
    if (median(voll) / median(leer) > 1.1)
        state.SkipWithError("500 other keys in the folder make formatting dearer than 1.1 times");
    schliessen();
}


// The CPU time of the main thread that `aktion` costs, run once.
double cpuMsVon(QAction* aktion)
{
    const double vorher = cpuMs();
    aktion->trigger();
    return cpuMs() - vorher;
}

// "&HTML erzeugen" and "§Neu &Formatieren" each as the first command on a
// key freshly opened with its album, turn about, at 5,000 and at 50,000
// couplets; the key is closed after each command. Measured is the main
// thread's CPU time. The page may cost at most what formatting costs
// (seite_durch_formatieren, at 5,000 couplets), and ten times the key at most
// twelve times the page (seite_50000_durch_5000), in every repetition: the
// counters named _max are the worst repetition.
void BM_ErsterBefehlSeiteGegenFormatieren(benchmark::State& state)
{
    const int klein = int(state.range(0));
    const int gross = int(state.range(1));
    const int dialoge = g_dialoge.anzahl;
    QList<double> seiteKlein, formatKlein, seiteGross, formatGross, verhaeltnis, wachstum;
    const auto erster = [&](int paare, const char* befehl) -> double {
        state.PauseTiming();
        frmBook* buch = schluesselMitAlbum(state, false, paare);
        QAction* aktion = buch ? buch->findChild<QAction*>(QLatin1String(befehl)) : nullptr;
        state.ResumeTiming();
        const double ms = aktion ? cpuMsVon(aktion) : -1;
        state.PauseTiming();
        QApplication::processEvents();   // the window paints
        schliessen();
        state.ResumeTiming();
        return ms;
    };
    for (auto _ : state) {
        const double sk = erster(klein, "mnuHTML");
        const double fk = erster(klein, "mnuFormat");
        const double sg = erster(gross, "mnuHTML");
        const double fg = erster(gross, "mnuFormat");
        if (sk < 0 || fk < 0 || sg < 0 || fg < 0) {
            state.SkipWithError("the key and its album could not be opened");
            return;
        }
        seiteKlein << sk;
        formatKlein << fk;
        seiteGross << sg;
        formatGross << fg;
        verhaeltnis << sk / fk;
        wachstum << sg / sk;
    }
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    state.counters["seite_ms"] = median(seiteKlein);
    state.counters["formatieren_ms"] = median(formatKlein);
    state.counters["seite_gross_ms"] = median(seiteGross);
    state.counters["formatieren_gross_ms"] = median(formatGross);
    state.counters["seite_durch_formatieren"] = median(verhaeltnis);
    state.counters["seite_durch_formatieren_max"] = *std::max_element(verhaeltnis.begin(), verhaeltnis.end());
    state.counters["seite_gross_durch_klein"] = median(wachstum);
    state.counters["seite_gross_durch_klein_max"] = *std::max_element(wachstum.begin(), wachstum.end());
    state.counters["formatieren_gross_durch_klein"] = median(formatGross) / median(formatKlein);
}

// "&HTML erzeugen" on a key with its album, cancelled once the bar reads
// the share given, then run to its end: Abbruch_ms is how long the command
// went on after the Cancel (until it returned, which takes its wait away),
// Luecke_ms the longest stretch from that share on in which the command
// let no events run, in the cancelled run and in the whole one. A Cancel
// clicked there is honoured within the sum of the two, which is to stay
// below half a second.
void BM_SeiteSpaetAbbrechen(benchmark::State& state)
{
    frmBook* buch = schluesselMitAlbum(state, false, int(state.range(0)));
    QAction* aktion = buch ? buch->findChild<QAction*>(QStringLiteral("mnuHTML")) : nullptr;
    if (!aktion) {
        state.SkipWithError("the key and its album could not be opened");
        schliessen();
        return;
    }
    const int dialoge = g_dialoge.anzahl;
    g_dialoge.abAnteil = int(state.range(1));
    QList<double> abbruch, lueckeAbgebrochen, lueckeGanz;
    for (auto _ : state) {
        for (const bool abbrechen : {true, false}) {
            g_dialoge.abbrechen = abbrechen;
            g_dialoge.seitAbbruch.invalidate();
            g_dialoge.groessteLueckeMs = 0;
            aktion->trigger();
            if (abbrechen) {
                abbruch << (g_dialoge.seitAbbruch.isValid() ? double(g_dialoge.seitAbbruch.nsecsElapsed()) / 1e6 : -1);
                lueckeAbgebrochen << g_dialoge.groessteLueckeMs;
            } else {
                lueckeGanz << g_dialoge.groessteLueckeMs;
            }
            QApplication::processEvents();   // the window paints
        }
    }
    g_dialoge.abAnteil.reset();
    if (g_dialoge.anzahl != dialoge)
        state.SkipWithError("a dialog came up");
    if (abbruch.contains(-1))
        state.SkipWithError("the command ended before its bar came to the share");
    state.counters["Abbruch_ms"] = *std::max_element(abbruch.begin(), abbruch.end());
    state.counters["Luecke_abgebrochen_ms"] = *std::max_element(lueckeAbgebrochen.begin(), lueckeAbgebrochen.end());
    state.counters["Luecke_ms"] = *std::max_element(lueckeGanz.begin(), lueckeGanz.end());
    schliessen();
}

} // namespace

BENCHMARK(BM_SeiteSpaetAbbrechen)
    ->ArgsProduct({{100000}, {0, 35, 70, 80, 90, 95}})->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ErsterBefehlSeiteGegenFormatieren)
    ->Args({5000, 50000})->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatierenImVollenTextordner)->Arg(5000)->Iterations(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Schluesselseite)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SchluesselseiteMitRahmen)
    ->Arg(500)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SeiteMitAbbildungen)
    ->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_FormatierenMitAbbildungen)
    ->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
// A large key: the stretches without events.
BENCHMARK(BM_SeiteMitAbbildungenUndRahmen)
    ->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormatierenMitAbbildungen)
    ->Arg(20000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// A very large key, once.
BENCHMARK(BM_SeiteMitAbbildungenUndRahmen)
    ->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormatierenMitAbbildungen)
    ->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    Symboltabelle_fuellen();
    // The generated key leads to genera whose keys the group lacks: the page
    // build names those links once, and the user closes that note.
    g_dialoge.neinAuf << QStringLiteral("Bestimmungstabellen, die es nicht gibt");
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
