// Whole-text formatting ("neu") of generated keys of growing size, as a key
// window runs it: the raw text put into the display, then one run. The raw
// texts have no blank between a result and its line end, so every run puts
// one there for each result; BM_Neuformatieren runs again over a display
// that was formatted before, as the format command does.

#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "formatter/formatierlauf.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A key window for the run: the display over a hidden QTextEdit, as the key
// window has it, or headless.
class Fenster : public Formatierziel
{
public:
    explicit Fenster(bool mitEdit)
    {
        if (mitEdit) {
            m_edit = std::make_unique<QTextEdit>();
            m_anzeige = std::make_unique<RichBox>(m_edit.get(), nullptr);
        } else {
            m_anzeige = std::make_unique<RichBox>();
        }
    }

    RichBox& anzeige() override { return *m_anzeige; }
    RichBox& arbeitspuffer() override { return m_puffer; }
    Textfenster_Eintrag& eintrag() override { return m_satz; }
    QStringList& abbildungsliste() override { return m_abba; }
    bool fliesstext() const override { return true; }
    bool namenspruefung() const override { return false; }
    int anzeigebreite() const override { return 700; }
    void anzeigeZeigen(bool) override {}
    void knoepfeFreigeben(bool) override {}
    QColor editFarbe() const override { return m_farbe; }
    void setzeEditFarbe(const QColor& farbe) override { m_farbe = farbe; }
    void fokusAufAnzeige() override {}
    void abbildungenLaden() override {}
    bool abbildungMarkieren(int) override { return false; }
    void abbildungsmarkenLoeschen() override {}

private:
    std::unique_ptr<QTextEdit> m_edit;
    std::unique_ptr<RichBox> m_anzeige;
    RichBox m_puffer;
    Textfenster_Eintrag m_satz;
    QStringList m_abba;
    QColor m_farbe;
};

void laufen(benchmark::State& state, bool mitEdit)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    Fenster fenster(mitEdit);
    for (auto _ : state) {
        state.PauseTiming();
        fenster.anzeige().setText(text);
        state.ResumeTiming();
        Formatieren(fenster, QStringLiteral("neu"));
    }
    state.counters["Zeichen"] = double(text.size());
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

} // namespace

BENCHMARK(BM_Formatieren)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_Neuformatieren)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_FormatierenMitAnzeige)
    ->Arg(250)->Arg(500)->Arg(900)->Arg(2000)->Arg(5000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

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
