// Whole-text formatting ("neu") of generated keys with the companion link on:
// every result's name is checked against the companion over its socket, as a
// key window with a ticked "&DDE" menu does. The companion is the test
// stand-in, a separate process, so each exchange is a real round trip. The
// run's time should grow with the key, not faster: 5,000 couplets take at
// most twelve times as long as 500.

#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "mainwindow/begleitlink.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"
#include "support/begleiterprozess.h"
#include "support/formatierziel_attrappe.h"
#include "support/skriptdialoge.h"
#include "support/testumgebung.h"

#include <QApplication>
#include <QJsonArray>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

class Umgebung : public Begleitumgebung
{
public:
    explicit Umgebung(FormatierzielAttrappe& z) : ziel(z) {}
    void ddeMenues(bool an) override { ziel.mnuDDE = an; }
    void taxonLaden() override {}
    FormatierzielAttrappe& ziel;
};

QJsonObject regel(const QString& genus, const QString& meldung)
{
    return {{QStringLiteral("wenn_genus"), genus}, {QStringLiteral("Meldung"), meldung}};
}

// The database knows some genera with vouchers, lacks one, and answers
// "bereit" for the rest; none of its answers asks for a name change.
QJsonObject skript()
{
    return {{QStringLiteral("regeln"),
             QJsonArray{regel(QStringLiteral("Carabus"), QStringLiteral("Beleg vorhanden")),
                        regel(QStringLiteral("Nebria"), QStringLiteral("Beleg vorhanden")),
                        regel(QStringLiteral("Dromius"), QStringLiteral("Taxon nicht vorhanden"))}}};
}

// The stand-in and the link, up for the whole program.
struct Verbindung
{
    FormatierzielAttrappe ziel;
    Umgebung umgebung{ziel};
    Begleiterprozess begleiter{skript()};
    std::unique_ptr<Begleitlink> link;

    bool aufbauen()
    {
        Einstellungen.Datenbankprogramm = Begleiterprozess::programm();
        Hauptfensterzustand.DDE_Status = DDE_nicht_initialisiert();
        if (!begleiter.starten())
            return false;
        link = std::make_unique<Begleitlink>(umgebung);
        Begleiter::setzen(link.get());
        link->DDE(QStringLiteral("Starten"));
        ziel.satz.Dateiname = QStringLiteral("Carabus_2.txt");
        ziel.mnuText = true;
        return link->verknuepft() && ziel.mnuDDE;
    }

    ~Verbindung()
    {
        Begleiter::setzen(nullptr);
        link.reset();
    }
};

Verbindung* g_verbindung = nullptr;

void BM_FormatierenMitNamenspruefung(benchmark::State& state)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    FormatierzielAttrappe& ziel = g_verbindung->ziel;
    for (auto _ : state) {
        state.PauseTiming();
        g_verbindung->begleiter.protokollLeeren();
        ziel.r_text.setText(text);
        state.ResumeTiming();
        Formatieren(ziel, QStringLiteral("neu"));
    }
    if (!g_verbindung->link->verknuepft())
        state.SkipWithError("the link to the companion broke during the run");
    state.counters["Zeichen"] = double(text.size());
    state.counters["Schritte"] = double(g_verbindung->begleiter.protokoll().size());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_FormatierenMitNamenspruefung)
    ->Arg(500)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    // Private XDG folders: the stand-in's socket goes into a runtime folder
    // of this run, never the user's.
    Testumgebung::vorbereiten();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int ergebnis = 0;
    {
        // A name-change question would wait for a person: none may come up.
        SkriptDialoge keineDialoge;
        Verbindung verbindung;
        if (verbindung.aufbauen()) {
            g_verbindung = &verbindung;
            benchmark::RunSpecifiedBenchmarks();
            g_verbindung = nullptr;
        } else {
            std::fprintf(stderr, "The companion stand-in could not be linked.\n");
            ergebnis = 1;
        }
    }
    benchmark::Shutdown();
    Testumgebung::aufraeumen();
    return ergebnis;
}
