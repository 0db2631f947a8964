// The add-pictures dialog's run over a folder of 50 and 500 JPEG files (800 x
// 600, as a scanned figure might be), all marked: the type test, the look-up
// of each name in the key's album (here the receiving album itself, so the
// look-up grows with the album), loading at cell size and the thumbnail. 500
// files may cost at most twelve times 50.
#include "albums/albumspeicher.h"
#include "albums/bilderzufuegen.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kHoechstens = 500;

std::unique_ptr<QTemporaryDir> g_ordner;
QStringList g_namen;

QByteArray figur()
{
    QImage bild(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb((x * 7 + y) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF);
    }
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "jpg", 85);
    return daten;
}

void dateienAnlegen()
{
    g_ordner = std::make_unique<QTemporaryDir>();
    const QByteArray daten = figur();
    for (int i = 0; i < kHoechstens; ++i) {
        const QString name = QStringLiteral("figur%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QFile f(g_ordner->filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
            std::abort();
        g_namen.append(name);
    }
}

void BM_Bilder_zufuegen(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    const QStringList namen = g_namen.mid(0, anzahl);
    const QList<bool> alle(anzahl, true);
    Albumvorgaben.Zellgroesse = 151;
    for (auto _ : state) {
        Albumtabelle alben;
        Zufuegelauf lauf;
        lauf.album = Album_neu(alben, QString(), QStringLiteral("leer"));
        Bilder_zufuegen(alben, lauf, g_ordner->path(), namen, alle);
        if (alben.Bildanzahl(lauf.album) != anzahl)
            state.SkipWithError("not every file was added");
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

} // namespace

BENCHMARK(BM_Bilder_zufuegen)->Arg(50)->Arg(kHoechstens)->MinTime(2.0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    dateienAnlegen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ordner.reset();
    return 0;
}
