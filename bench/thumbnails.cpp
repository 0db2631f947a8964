// Thumbnails of an album of large camera pictures (2000 x 1500 JPEG), 50 and
// 500 of them: each decoded no larger than its cell, against decoding the
// whole picture and scaling it down afterwards. The time should grow in step
// with the number of pictures.
#include "albums/albumspeicher.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kHoechstens = 500;
constexpr int kZelle = 151;

std::unique_ptr<QTemporaryDir> g_ordner;
QStringList g_dateien;

// A picture with detail everywhere, as a photograph has: gradients, shapes
// and grain, about as large as a camera's JPEG of that size.
QByteArray kamerabild()
{
    QImage bild(2000, 1500, QImage::Format_RGB32);
    auto* zufall = QRandomGenerator::global();
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const int rauschen = static_cast<int>(zufall->bounded(12));
            zeile[x] = qRgb((x / 8 + rauschen) & 0xFF, (y / 6 + rauschen) & 0xFF, (x * y / 5000 + rauschen) & 0xFF);
        }
    }
    QPainter maler(&bild);
    for (int i = 0; i < 60; ++i) {
        maler.setBrush(QColor::fromRgb(zufall->generate()));
        maler.drawEllipse(QPoint(zufall->bounded(2000), zufall->bounded(1500)), 40 + i, 30 + i);
    }
    maler.end();
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "jpg", 85);
    return daten;
}

void bilderAnlegen()
{
    g_ordner = std::make_unique<QTemporaryDir>();
    const QByteArray daten = kamerabild();
    std::fprintf(stderr, "%d pictures of %lld bytes\n", kHoechstens, static_cast<long long>(daten.size()));
    for (int i = 0; i < kHoechstens; ++i) {
        const QString datei = g_ordner->filePath(QStringLiteral("bild%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
            std::abort();
        g_dateien.append(datei);
    }
}

// An album of `anzahl` pictures; `skaliert` decodes each at cell size.
void albumFuellen(benchmark::State& state, bool skaliert)
{
    const int anzahl = static_cast<int>(state.range(0));
    Albumvorgaben.Zellgroesse = kZelle;
    for (auto _ : state) {
        Albumtabelle alben;
        const int album = Album_neu(alben, QString(), QStringLiteral("leer"));
        const Albumtabelle::Beschaeftigt arbeit(alben);
        for (int i = 0; i < anzahl; ++i) {
            Picbuf quelle;
            quelle.Dateiname = g_dateien[i];
            quelle.Laden(skaliert ? QSize(kZelle, kZelle) : QSize());
            int platz = -1;
            QString pfad = quelle.Dateiname;
            int typ = 0;
            Bild_hinzufuegen(alben, quelle, album, platz, pfad, QStringLiteral("bild.jpg"), typ, 1);
        }
        benchmark::DoNotOptimize(alben.thumbnail(album, anzahl));
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
}

void BM_Thumbnails_skaliert(benchmark::State& state)
{
    albumFuellen(state, true);
}

void BM_Thumbnails_ganz_dann_verkleinert(benchmark::State& state)
{
    albumFuellen(state, false);
}

} // namespace

// The first run also pays for the font and the file cache; several runs of
// the small album keep that out of its figure.
BENCHMARK(BM_Thumbnails_skaliert)->Arg(50)->Arg(kHoechstens)->MinTime(3.0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Thumbnails_ganz_dann_verkleinert)->Arg(50)->Arg(kHoechstens)->MinTime(3.0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bilderAnlegen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ordner.reset();
    return 0;
}
