// The formatter's way of working on its hidden work buffer: find a token,
// select its span, set colour and bold, thousands of times in one text; and
// whole keys into and out of a box. Their time must grow linearly with the
// text (10x the text: at most about 12x the time).
#include "formatierfenster.h"
#include "schluesselgenerator.h"

#include "formatter/formatieren.h"
#include "platform/farben.h"
#include "platform/richbox.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// One lead of 210 characters holding one result "..." and its name;
// `spannen` of them make the text (5,000 make 1 MB, as Windows-1252 bytes).
QString schluesseltext(int spannen)
{
    const QString leitziffer = QStringLiteral(
        "#12\tHalsschild herzf\u00f6rmig, Seiten vor den Hinterecken \u2039deutlich\u203a "
        "ausgeschweift, Fl\u00fcgeldecken l\u00e4nglich oval, Schultern verrundet, "
        "Beine schwarz\r\n"
        "-\tHalsschild quer, \u00b7Carabus\u00b7 \u0192 Streifen fein punktiert ...Carabus\r\n");
    QString text;
    text.reserve(qsizetype(spannen) * leitziffer.size());
    for (int i = 0; i < spannen; ++i)
        text += leitziffer;
    return text;
}

// Formats every result span: find, select, colour, bold.
int formatieren(RichBox& box, const QString& text)
{
    const QString token = QStringLiteral("...");
    const QColor rot = Farben::palette(12);
    int anzahl = 0;
    int p = 0;
    while ((p = box.find(token, p, RichBox::FindOption::MatchCase)) >= 0) {
        int ende = p;
        while (ende < text.size() && text.at(ende) != QLatin1Char('\r') && text.at(ende) != QLatin1Char(' '))
            ++ende;
        box.setSelStart(p);
        box.setSelLength(ende - p);
        box.setSelColor(rot);
        box.setSelBold(true);
        box.setSelLength(0);
        ++anzahl;
        p = ende;
    }
    return anzahl;
}

void BM_SpannenFormatieren(benchmark::State& state)
{
    const QString text = schluesseltext(int(state.range(0)));
    int anzahl = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RichBox box;
        box.setText(text);
        state.ResumeTiming();
        anzahl = formatieren(box, text);
    }
    state.counters["Spannen"] = anzahl;
    state.counters["MB"] = double(text.size()) / 1e6;
}

// The same with a blank put before each line end, as the result pass does:
// every replacement patches the kept text, which costs a move of the rest of
// it, so this grows faster than the text.
void BM_SpannenMitEinfuegen(benchmark::State& state)
{
    const QString text = schluesseltext(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        RichBox box;
        box.setText(text);
        state.ResumeTiming();
        int p = 0;
        while ((p = box.find(QStringLiteral("...Carabus\r\n"), p, RichBox::FindOption::MatchCase)) >= 0) {
            box.setSelStart(p + 10);
            box.setSelText(QStringLiteral(" "));
            box.setSelStart(p);
            box.setSelLength(10);
            box.setSelColor(Farben::palette(9));
            box.setSelBold(true);
            p += 11;
        }
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}

void BM_RtfSchreibenUndLesen(benchmark::State& state)
{
    const QString text = schluesseltext(int(state.range(0)));
    RichBox box;
    box.setText(text);
    formatieren(box, text);
    for (auto _ : state) {
        const QByteArray rtf = box.textRTF();
        RichBox ziel;
        ziel.setTextRTF(rtf);
        benchmark::DoNotOptimize(ziel.length());
    }
    state.counters["MB"] = double(text.size()) / 1e6;
}

// A whole generated key into a box and out of it, as plain and as rich
// text: ten times the key may cost at most about twelve times the time.
void BM_SetText(benchmark::State& state)
{
    const QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    RichBox box;
    for (auto _ : state) {
        box.setText(text);
        benchmark::DoNotOptimize(box.length());
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.SetComplexityN(state.range(0));
}

// Qt building `text` into an emptied document in one edit, a paragraph for
// each line: the floor the box's own setText is measured against.
void inEinDokument(benchmark::State& state, const QString& text)
{
    QTextDocument dokument;
    dokument.setUndoRedoEnabled(false);
    for (auto _ : state) {
        dokument.clear();
        QTextCursor cursor(&dokument);
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        benchmark::DoNotOptimize(dokument.characterCount());
    }
    state.counters["MB"] = double(text.size()) / 1e6;
    state.SetComplexityN(state.range(0));
}

// The floor of BM_SetText: QTextDocument's own growth for ten times the text
// is the least BM_SetText can show.
void BM_SetTextBoden(benchmark::State& state)
{
    inEinDokument(state, Schluesselgenerator::erzeugen(int(state.range(0))));
}

// The floor's characters without its paragraphs: every line end made two
// blanks, so that Qt builds one paragraph. Beside BM_SetTextBoden it shows
// how much of QTextDocument's growth lies in its paragraphs (its piece table
// and block map grow by one entry for each) rather than in the characters.
void BM_SetTextBodenEinAbsatz(benchmark::State& state)
{
    QString text = Schluesselgenerator::erzeugen(int(state.range(0)));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    inEinDokument(state, text);
}

// The key formatted as the formatter leaves it.
void formatiert(RichBox& box, int paare)
{
    Formatierfenster fenster(false);
    fenster.anzeige().setText(Schluesselgenerator::erzeugen(paare));
    Formatieren(fenster, QStringLiteral("neu"));
    box.setTextAus(fenster.anzeige());
}

void BM_TextRTF(benchmark::State& state)
{
    RichBox box;
    formatiert(box, int(state.range(0)));
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = box.textRTF().size();
    state.counters["MB"] = double(bytes) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_SetTextRTF(benchmark::State& state)
{
    RichBox quelle;
    formatiert(quelle, int(state.range(0)));
    const QByteArray rtf = quelle.textRTF();
    RichBox box;
    for (auto _ : state) {
        box.setTextRTF(rtf);
        benchmark::DoNotOptimize(box.length());
    }
    state.counters["MB"] = double(rtf.size()) / 1e6;
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_SetTextBoden)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_SetTextBodenEinAbsatz)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_SetText)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_TextRTF)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_SetTextRTF)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
BENCHMARK(BM_SpannenFormatieren)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpannenMitEinfuegen)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RtfSchreibenUndLesen)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
