// Album files of 100 and 1000 thumbnails (151-pixel cells, 256 colours):
// writing one through the checked save, and opening it as a new album. The
// time should grow in step with the number of thumbnails: reading them one by
// one from the start of the TIFF would make 1000 cost a hundred times 100.
#include "albums/albumdatei.h"
#include "albums/albumspeicher.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kZelle = 151;

std::unique_ptr<QTemporaryDir> g_ordner;

// An unnamed album of `anzahl` pictures whose files are not there.
int albumAnlegen(Albumtabelle& alben, int anzahl)
{
    Albumvorgaben.Zellgroesse = kZelle;
    const int album = Album_neu(alben, QString(), QStringLiteral("leer"));
    alben.album(album).Farbtiefe = 8;
    const Albumtabelle::Beschaeftigt arbeit(alben);
    for (int i = 0; i < anzahl; ++i) {
        QImage bild(200, 150, QImage::Format_RGB32);
        bild.fill(QColor::fromHsv((i * 37) % 360, 200, 60 + i % 190));
        Picbuf quelle;
        quelle.Bildinhalt(bild);
        int platz = -1;
        QString pfad = QStringLiteral("D:\\bt\\carab\\bilder\\bild%1.jpg").arg(i);
        int typ = 0;
        Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("bild%1.jpg").arg(i), typ, 1);
    }
    return album;
}

QString datei(int anzahl)
{
    return g_ordner->filePath(QStringLiteral("album%1.imk").arg(anzahl));
}

void BM_Albumdatei_schreiben(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Albumtabelle alben;
    const int album = albumAnlegen(alben, anzahl);
    for (auto _ : state) {
        if (!Album_speichern(alben, album, datei(anzahl)))
            state.SkipWithError("not written");
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void BM_Albumdatei_oeffnen(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    {
        Albumtabelle alben;
        if (!Album_speichern(alben, albumAnlegen(alben, anzahl), datei(anzahl)))
            state.SkipWithError("not written");
    }
    for (auto _ : state) {
        Albumtabelle alben;
        if (Album_oeffnen(alben, datei(anzahl)) < 0)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(alben.thumbnail(1, anzahl));
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

} // namespace

BENCHMARK(BM_Albumdatei_schreiben)->Arg(100)->Arg(1000)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Albumdatei_oeffnen)->Arg(100)->Arg(1000)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent-album list the writer keeps goes to a folder of its own.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toUtf8());
    QApplication app(argc, argv);
    g_ordner = std::make_unique<QTemporaryDir>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ordner.reset();
    return 0;
}
