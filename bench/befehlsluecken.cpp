// The longest stretch of each long command on a large key, as the user runs
// them one after the other in a shown frame: the key opened, "alle ersetzen"
// from the search window over its raw text, the frame's switch to running
// text, the page build ("&HTML erzeugen") and the formatted save
// ("&Formatierten Text speichern", which writes the plain key and its
// formatted file beside it, no page), then the formatted key so saved
// opened anew ("OeffnenRtf"). Keys of 20,000 and
// 100,000 couplets, each run once.
//
// <Befehl>_Luecke_ms is the longest stretch in which the window could
// neither paint nor answer while the command ran and the window painted
// after it (ereignisluecke.h); <Befehl>_ms how long that took. Qt's deferred
// layout of what a command showed is done before the next command starts,
// outside the measurement, as it would be while the user reads.
// Qt_Klartext_ms is Qt's fill of a bare document with the raw text alone
// (qtfuellung.h): the one stretch a command that puts the whole raw text
// into a box in one go cannot go below.
#include "ereignisluecke.h"
#include "keinedialoge.h"
#include "qtfuellung.h"
#include "rahmenlauf.h"
#include "schluesselgenerator.h"

#include "mainwindow/tabelleladen.h"
#include "platform/cp1252.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;
frmMDI* g_mdi = nullptr;

// The formatted save's questions are answered as the user saving a plain key
// as formatted text does: Yes to the formatted file, No to deleting the plain
// one and to writing the page as well.
KeineDialoge g_dialoge;

// Opens the key at `pfad` as the loader does for the open-key dialog; its
// window, or null.
frmBook* oeffnen(const QString& pfad)
{
    if (!Bestimmungstabelle_oeffnen(*g_mdi, pfad, pfad.section(QLatin1Char('/'), -1)))
        return nullptr;
    return qobject_cast<frmBook*>(Textfenster(Textanzahl()));
}

// The open-key dialog's whole road, as the frame gives it: the loader, then
// the key's backup and its first couplet shown.
class Oeffnungsweg : public Tabellenumgebung
{
public:
    // The frame stays with its text windows in front.
    void ansichtUmschalten(const QString&) override {}
    bool textansicht() const override { return true; }
    void seiteZeigen(const QString&) override {}
    void faerben(Ladeziel& fenster, const QColor& farbe) override
    {
        if (auto* buch = qobject_cast<frmBook*>(fenster.fenster())) {
            QPalette p = buch->palette();
            p.setColor(QPalette::Window, farbe);
            buch->setPalette(p);
        }
    }
    void fokus(Ladeziel& fenster) override
    {
        if (auto* w = qobject_cast<QWidget*>(fenster.fenster()))
            w->setFocus();
    }
    void dateiHolen(QString&, QString&) override {}
};

frmBook* ueberDenDialogOeffnen(const QString& pfad)
{
    Oeffnungsweg weg;
    if (Tabelle_laden(weg, pfad, pfad.section(QLatin1Char('/'), -1)) != Geladen::Text)
        return nullptr;
    return qobject_cast<frmBook*>(Textfenster(Textanzahl()));
}

QString gruppe(const QString& name)
{
    return g_ordner->path() + QStringLiteral("/bt/carab/") + name;
}

// Whatever layout of the window's text boxes Qt left for later is done now.
void auslegen(frmBook* buch)
{
    QApplication::processEvents();
    if (!buch)
        return;
    for (QTextEdit* box : buch->findChildren<QTextEdit*>()) {
        QTextDocument* dokument = box->document();
        dokument->documentLayout()->blockBoundingRect(dokument->lastBlock());
    }
    QApplication::processEvents();
}

// Runs `befehl` and lets the window paint; its longest stretch and its
// duration go into the counters `name`_Luecke_ms and `name`_ms.
void messen(benchmark::State& state, const char* name, const std::function<void()>& befehl)
{
    Ereignisluecke luecke;
    QElapsedTimer uhr;
    uhr.start();
    luecke.beginnen();
    befehl();
    QApplication::processEvents();   // the window paints
    luecke.beenden();
    state.counters[std::string(name) + "_ms"] = double(uhr.nsecsElapsed()) / 1e6;
    state.counters[std::string(name) + "_Luecke_ms"] = luecke.groessteMs();
}

void schliessen()
{
    if (suche* s = g_mdi->Suchfenster())
        s->close();
    g_mdi->mdiBereich()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_mdi->Check1()->isChecked())
        g_mdi->Check1()->click();   // running text off again, with no window to act on
}

void BM_LaengsteStreckeJeBefehl(benchmark::State& state)
{
    const int paare = int(state.range(0));
    Gruppe_einrichten(*g_ordner);
    const QString pfad = gruppe(QStringLiteral("ascii/luecken%1.txt").arg(paare));
    const QString text = Schluesselgenerator::erzeugen(paare);
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(cp1252::kodieren(text)) < 0)
            std::abort();
    }
    const int andere = g_dialoge.anzahl;
    for (auto _ : state) {
        frmBook* buch = nullptr;
        messen(state, "Oeffnen", [&] { buch = oeffnen(pfad); });
        if (!buch) {
            state.SkipWithError("the key could not be opened");
            break;
        }
        const QPointer<frmBook> offen(buch);
        auslegen(buch);

        // "alle ersetzen": the search window opened from the frame's button
        // (the key then shows its raw text), closed again afterwards.
        auto* knopf = g_mdi->findChild<QToolButton*>(QStringLiteral("Suchen"));
        if (knopf)
            knopf->click();
        QApplication::processEvents();
        suche* s = g_mdi->Suchfenster();
        if (!s || !offen) {
            state.SkipWithError("no search window");
            break;
        }
        s->Form_Activate();
        auslegen(buch);
        s->option2()->click();
        s->suchen(0)->setText(QStringLiteral("Halsschild"));
        s->suchen(1)->setText(QStringLiteral("Pronotum"));
        buch->zieltext().setSelStart(0);
        buch->zieltext().setSelLength(0);
        messen(state, "Ersetzen", [&] { s->replace_all()->click(); });
        if (!offen || buch->zieltext().text().contains(QStringLiteral("Halsschild"))) {
            state.SkipWithError("nothing was replaced");
            break;
        }
        s->close();
        auslegen(buch);

        messen(state, "Fliesstext", [&] { g_mdi->Check1()->click(); });
        if (!offen || !buch->fliesstext()) {
            state.SkipWithError("the key is not shown as running text");
            break;
        }
        auslegen(buch);

        QAction* seite = buch->findChild<QAction*>(QStringLiteral("mnuHTML"));
        QAction* speichern = buch->findChild<QAction*>(QStringLiteral("mnuRichTextSave"));
        if (!seite || !seite->isEnabled() || !speichern || !speichern->isEnabled()) {
            state.SkipWithError("the page build or the formatted save is not offered");
            break;
        }
        messen(state, "Seite", [&] { seite->trigger(); });
        if (!offen) {
            state.SkipWithError("the key window went");
            break;
        }
        auslegen(buch);
        messen(state, "Speichern", [&] { speichern->trigger(); });
        if (!offen || !QFile::exists(gruppe(QStringLiteral("ascii/luecken%1.rtf").arg(paare)))) {
            state.SkipWithError("the formatted key was not saved");
            break;
        }
        state.counters["Qt_Klartext_ms"] = Qt_Klartext_cpu_ms(buch->zieltext().anzeige());
        buch->eintrag().Geaendert = false;
        buch->eintrag().Fixieren_offen = false;

        // The formatted key just saved, opened as the user opens an RTF key,
        // with the plain key's window closed and running text off.
        schliessen();
        const QString rtfPfad = gruppe(QStringLiteral("ascii/luecken%1.rtf").arg(paare));
        frmBook* rtfBuch = nullptr;
        messen(state, "OeffnenRtf", [&] { rtfBuch = oeffnen(rtfPfad); });
        if (!rtfBuch || rtfBuch->anzeige().text().isEmpty()) {
            state.SkipWithError("the formatted key could not be opened");
            break;
        }
        auslegen(rtfBuch);
    }
    schliessen();
    if (g_dialoge.anzahl != andere)
        state.SkipWithError("a dialog came up");
}

// Opening alone, a plain key and a rich-text one of the same couplets, as
// the program writes a formatted key (figure references coloured, names in
// italics, every paragraph indented), each once by the loader alone (Laden,
// LadenRtf) and by the open-key dialog's whole road (Dialog, DialogRtf: the
// backup and the first couplet besides): <Weg>_Luecke_ms the longest
// stretch, <Weg>_ms how long it took. What Qt lays out afterwards is left to
// it.
void BM_Oeffnen(benchmark::State& state)
{
    const int paare = int(state.range(0));
    Gruppe_einrichten(*g_ordner);
    const QString text = Schluesselgenerator::erzeugen(paare);
    const QString pfad = gruppe(QStringLiteral("ascii/laden%1.txt").arg(paare));
    const QString rtfPfad = gruppe(QStringLiteral("ascii/laden%1.rtf").arg(paare));
    {
        RichBox box;
        box.setText(text);
        box.setSelStart(0);
        box.setSelLength(box.length());
        box.setSelAbsatz({300, 600}, 20, -20);
        RichBox::Stapel stapel(box);
        for (int a = box.find(QStringLiteral("["), 0); a >= 0; a = box.find(QStringLiteral("["), a + 1)) {
            box.setSelStart(a);
            box.setSelLength(std::max(1, box.find(QStringLiteral("]"), a) + 1 - a));
            box.setSelColor(QColor(0xFF, 0, 0));
            box.setSelBold(true);
        }
        for (int a = box.find(QStringLiteral("...")); a >= 0; a = box.find(QStringLiteral("..."), a + 3)) {
            box.setSelStart(a + 3);
            box.setSelLength(12);
            box.setSelItalic(true);
        }
        QFile f(pfad);
        QFile r(rtfPfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(cp1252::kodieren(text)) < 0 || !r.open(QIODevice::WriteOnly)
            || r.write(box.textRTF()) < 0)
            std::abort();
    }
    const int andere = g_dialoge.anzahl;
    for (auto _ : state) {
        struct Weg
        {
            const char* name;
            QString datei;
            frmBook* (*oeffnen)(const QString&);
        };
        for (const Weg& weg : {Weg{"Laden", pfad, oeffnen}, Weg{"LadenRtf", rtfPfad, oeffnen},
                               Weg{"Dialog", pfad, ueberDenDialogOeffnen},
                               Weg{"DialogRtf", rtfPfad, ueberDenDialogOeffnen}}) {
            frmBook* buch = nullptr;
            messen(state, weg.name, [&] { buch = weg.oeffnen(weg.datei); });
            if (!buch || buch->zieltext().length() < text.size() / 2) {
                state.SkipWithError("the key could not be opened");
                break;
            }
            buch->eintrag().Geaendert = false;
            buch->eintrag().Fixieren_offen = false;
            schliessen();
        }
    }
    schliessen();
    if (g_dialoge.anzahl != andere)
        state.SkipWithError("a dialog came up");
}

} // namespace

BENCHMARK(BM_Oeffnen)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each key once: the large one takes a while.
BENCHMARK(BM_LaengsteStreckeJeBefehl)
    ->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    Symboltabelle_fuellen();
    g_dialoge.jaAuf = {QStringLiteral("als formatierter Text gespeichert")};
    g_dialoge.neinAuf = {QStringLiteral("als HTML-Datei"), QStringLiteral("gelöscht werden")};
    // The generated key leads to genera whose keys the group lacks: the page
    // build names those links once, and the user closes that note.
    g_dialoge.neinAuf << QStringLiteral("Bestimmungstabellen, die es nicht gibt");
    return Im_Rahmen_laufen(argc, argv, g_dialoge, g_ordner, g_mdi);
}
