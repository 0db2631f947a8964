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
//
// BM_FormatierenImRahmenGegenBoden runs "§Neu &Formatieren" as the user does:
// a generated key in a group folder that holds a few hundred other keys, its
// figures (one small JPEG each) gathered into its open album, opened in a
// shown frame as running text, and the command from the key window's menu,
// its display then laid out to its end. Turn about with it runs the floor,
// the cheapest way Qt builds and lays out the same document: its final
// paragraphs and formatted fragments built in one edit into a document of
// their own, which a bare shown QTextEdit of the display's size then shows
// and lays out to its end. (Built inside the shown edit, the same document
// costs about twice as much: the edit lays the whole text out as the build
// ends, and again to its end.) Both are the main thread's CPU time;
// Rahmen_durch_Boden, the ratio of their medians, may be at most 1.3 on a
// quiet machine and 1.5 on a busy one (Grenze, the bound that applied).

#include "messung.h"
#include "ereignisluecke.h"
#include "formatierfenster.h"
#include "keinedialoge.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "formatter/formatierlauf.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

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

QList<Absatz> absaetzeVon(const QTextDocument& dokument)
{
    QList<Absatz> absaetze;
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        Absatz a{b.blockFormat(), b.charFormat(), {}};
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            a.stuecke.append({it.fragment().text(), it.fragment().charFormat()});
        absaetze.append(a);
    }
    return absaetze;
}

// The floor's work: the paragraphs built into `dokument` in one edit.
void aufbauen(QTextDocument& dokument, const QList<Absatz>& absaetze)
{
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
}

void BM_Boden(benchmark::State& state)
{
    Fenster fenster(false);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(int(state.range(0))));
    Formatieren(fenster, QStringLiteral("neu"));
    const QList<Absatz> absaetze = absaetzeVon(*fenster.anzeige().dokument());
    for (auto _ : state) {
        QTextDocument dokument;
        dokument.setUndoRedoEnabled(false);
        dokument.setTextWidth(fenster.anzeigebreite());
        aufbauen(dokument, absaetze);
        ganzLayouten(dokument);
        benchmark::DoNotOptimize(dokument.characterCount());
    }
    state.SetComplexityN(state.range(0));
}

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;
KeineDialoge g_dialoge;

QString gruppe(const QString& name)
{
    return g_ordner->path() + QStringLiteral("/bt/carab/") + name;
}

// The generated key with a picture for each of its figures, among
// `andere` other keys of the group, opened in the frame as running text,
// its figures gathered into its album. Null when that fails.
frmBook* schluesselInGruppe(benchmark::State& state, int andere)
{
    Gruppe_einrichten(*g_ordner);
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    const QRegularExpression verweis(QStringLiteral("\\[(abb\\d+\\.jpg)\\]"));
    int bilder = 0;
    for (auto treffer = verweis.globalMatch(text); treffer.hasNext(); ++bilder) {
        const QString datei = gruppe(QStringLiteral("bilder/") + treffer.next().captured(1));
        if (!QFile::exists(datei) && !bild.save(datei, "JPG"))
            std::abort();
    }
    const auto schreiben = [](const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) < 0)
            std::abort();
    };
    for (int i = 0; i < andere; ++i)
        schreiben(gruppe(QStringLiteral("ascii/Art%1_schluessel.txt").arg(i, 3, 10, QLatin1Char('0'))),
                  "#1 a ...b\r\n");
    const QString pfad = gruppe(QStringLiteral("ascii/rahmen%1.txt").arg(state.range(0)));
    schreiben(pfad, cp1252::kodieren(text));
    if (!Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        return nullptr;
    auto* buch = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    QApplication::processEvents();
    g_mdi->Check1()->click();   // running text on
    QApplication::processEvents();
    const int album = buch ? buch->eintrag().Albumnummer : 0;
    if (!buch || !buch->r_text().anzeige() || album < 1 || Albumtabelle::programm().Bildanzahl(album) != bilder)
        return nullptr;
    // The user reaches the menu once the display is laid out.
    ganzLayouten(*buch->r_text().anzeige()->document());
    state.counters["Abbildungen"] = bilder;
    return buch;
}

void BM_FormatierenImRahmenGegenBoden(benchmark::State& state)
{
    frmBook* buch = schluesselInGruppe(state, 300);
    QAction* aktion = buch ? buch->findChild<QAction*>(QStringLiteral("mnuFormat")) : nullptr;
    if (!aktion) {
        state.SkipWithError("the key and its album could not be opened");
    } else {
        QTextEdit* anzeige = buch->r_text().anzeige();
        // The final document, as the command leaves it.
        aktion->trigger();
        ganzLayouten(*anzeige->document());
        QApplication::processEvents();
        const QList<Absatz> absaetze = absaetzeVon(*anzeige->document());
        QTextEdit boden;
        boden.setFont(anzeige->font());
        boden.setLineWrapMode(anzeige->lineWrapMode());
        boden.setLineWrapColumnOrWidth(anzeige->lineWrapColumnOrWidth());
        boden.resize(anzeige->size());
        boden.show();
        QApplication::processEvents();
        const int dialoge = g_dialoge.anzahl;
        QList<double> rahmen, bodenMs;
        // Each until its window has painted and the events the work left
        // behind have run.
        for (auto _ : state) {
            double vorher = cpuMs();
            aktion->trigger();
            ganzLayouten(*anzeige->document());
            QApplication::processEvents();
            rahmen.append(cpuMs() - vorher);
            vorher = cpuMs();
            auto* dokument = new QTextDocument(&boden);
            dokument->setDefaultFont(anzeige->document()->defaultFont());
            dokument->setUndoRedoEnabled(false);
            aufbauen(*dokument, absaetze);
            boden.setDocument(dokument);
            ganzLayouten(*dokument);
            QApplication::processEvents();
            bodenMs.append(cpuMs() - vorher);
            state.PauseTiming();
            boden.setDocument(nullptr);
            delete dokument;
            state.ResumeTiming();
        }
        if (g_dialoge.anzahl != dialoge)
            state.SkipWithError("a dialog came up");
        state.counters["Rahmen_ms"] = median(rahmen);
        state.counters["Boden_ms"] = median(bodenMs);
        state.counters["Rahmen_durch_Boden"] = median(rahmen) / median(bodenMs);
        // A machine whose load stays under half its cores counts as quiet.
        double last = 0;
        const bool ruhig = getloadavg(&last, 1) == 1 && last < std::thread::hardware_concurrency() / 2.0;
        const double grenze = ruhig ? 1.3 : 1.5;
        state.counters["Grenze"] = grenze;
        if (median(rahmen) / median(bodenMs) > grenze) {
            // The error hides the counters: it names them itself.
            const std::string meldung = "formatting in the frame costs more than its bound times Qt's fill: "
                + std::to_string(median(rahmen)) + " ms / " + std::to_string(median(bodenMs))
                + " ms = " + std::to_string(median(rahmen) / median(bodenMs)) + " > "
                + std::to_string(grenze);
            state.SkipWithError(meldung.c_str());
        }
    }
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_mdi->Check1()->click();   // running text off again, with no window to act on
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
// The user's path: medians of 8 turns about.
BENCHMARK(BM_FormatierenImRahmenGegenBoden)->Arg(5000)->Iterations(8)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Symboltabelle_fuellen();
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
