// Small hostile picture files through the readers of the program: a GIF of
// 43 bytes claiming a screen of 65535 x 1525 around one pixel and a JPEG of
// about 300 bytes claiming 9999 x 9999, each against a file of the same kind
// that claims what it holds (1 x 1, 8 x 8). The loads alternate, so both see
// the same machine; the figures are the hostile file's time and the peak
// memory its load adds, and the ratio of its time to the honest file's.
// Readers: the album's thumbnail (its cell, 151), the add-pictures preview
// (150), the picture choice of a multi-image file (160) and the image editor
// (whole). Beside them, pages scanned in black and white, which pack far more
// pixels into a byte than any other picture: an A4 page at 600 dpi and one of
// 10000 x 10000, each with a bar across it (CCITT group 4, a few kilobytes),
// and a file of one kilobyte claiming the larger page around four bytes of
// data; the figures are the load's time and the peak memory it adds. And the
// same blank pages as netpbm writes them in strips against the copies
// tiffcp stores in tiles (256 x 256 for A4, 512 x 512 for the larger): the
// loads alternate as above; the figures are the tiled page's time and peak
// memory, and the ratios of its time and memory to the page's in strips.
// Then a page of ones against the same page of zeros: the black page of
// 10000 x 10000 and the white one stored with black as 0 (netpbm, one strip,
// 2.7 KB each) against the white page, alike as above. Last, a blank grey
// A4 page at 600 dpi (netpbm's, copied by tiffcp in one strip) in 1.3 KB of
// ZSTD against the same page in 26 KB of LZW: 139 MB shown either way.
#include "platform/picbuf.h"

#include "support/riesendateien.h"
#include "support/scanseiten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <tiff.h>

#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <tuple>

namespace {

std::unique_ptr<QTemporaryDir> g_ordner;

QString ablegen(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = g_ordner->filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        std::abort();
    return pfad;
}

// The peak of the process's memory starts again from what it holds now.
void spitzeZuruecksetzen()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

qint64 spitzeKB()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stoll(zeile.substr(6));
    return 0;
}

qint64 rssKB()
{
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmRSS:", 0) == 0)
            return std::stoll(zeile.substr(6));
    return 0;
}

// One load as the reader does it; a refusal is the reader's answer too.
double laden(const QString& pfad, int seite, qint64* zuwachsKB = nullptr)
{
    // Memory the loads before freed goes back to the system, or a load that
    // reuses it would seem to take none.
    malloc_trim(0);
    const qint64 vorher = rssKB();
    spitzeZuruecksetzen();
    QElapsedTimer uhr;
    uhr.start();
    {
        Picbuf p;
        p.Dateiname = pfad;
        try {
            p.Laden(seite > 0 ? QSize(seite, seite) : QSize());
        } catch (const PicbufFehler&) {
        }
        benchmark::DoNotOptimize(p.bild().constBits());
    }
    const double sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    if (zuwachsKB)
        *zuwachsKB = std::max<qint64>(*zuwachsKB, spitzeKB() - vorher);
    return sekunden;
}

void lesen(benchmark::State& state, const QString& feindlich, const QString& ehrlich)
{
    const int seite = static_cast<int>(state.range(0));
    double zeitFeindlich = 0;
    double zeitEhrlich = 0;
    qint64 zuwachsKB = 0;
    for (auto _ : state) {
        const double f = laden(feindlich, seite, &zuwachsKB);
        zeitEhrlich += laden(ehrlich, seite);
        zeitFeindlich += f;
        state.SetIterationTime(f);
    }
    state.counters["zusaetzlich_MB"] = static_cast<double>(zuwachsKB) / 1024.0;
    state.counters["Verhaeltnis"] = zeitEhrlich > 0 ? zeitFeindlich / zeitEhrlich : 0;
}

void BM_Gif_Schirm65535x1525_43Bytes(benchmark::State& state)
{
    lesen(state, g_ordner->filePath(QStringLiteral("schirm.gif")), g_ordner->filePath(QStringLiteral("ehrlich.gif")));
}

void BM_Jpeg_9999x9999_kleineDatei(benchmark::State& state)
{
    lesen(state, g_ordner->filePath(QStringLiteral("riese.jpg")), g_ordner->filePath(QStringLiteral("ehrlich.jpg")));
}

void seiteLesen(benchmark::State& state, const QString& pfad)
{
    const int seite = static_cast<int>(state.range(0));
    qint64 zuwachsKB = 0;
    for (auto _ : state)
        state.SetIterationTime(laden(pfad, seite, &zuwachsKB));
    state.counters["zusaetzlich_MB"] = static_cast<double>(zuwachsKB) / 1024.0;
}

void BM_G4_A4_600dpi(benchmark::State& state)
{
    seiteLesen(state, g_ordner->filePath(QStringLiteral("a4.tif")));
}

void BM_G4_10000x10000(benchmark::State& state)
{
    seiteLesen(state, g_ordner->filePath(QStringLiteral("10000.tif")));
}

void BM_G4_10000x10000_ohneDaten(benchmark::State& state)
{
    seiteLesen(state, g_ordner->filePath(QStringLiteral("ohne_daten.tif")));
}

// A page against the same page stored otherwise (in tiles against strips,
// ones against zeros).
void gegenueber(benchmark::State& state, const QString& seite, const QString& vergleich)
{
    const int kante = static_cast<int>(state.range(0));
    double zeitSeite = 0;
    double zeitVergleich = 0;
    qint64 zuwachsSeite = 0;
    qint64 zuwachsVergleich = 0;
    for (auto _ : state) {
        const double k = laden(seite, kante, &zuwachsSeite);
        zeitVergleich += laden(vergleich, kante, &zuwachsVergleich);
        zeitSeite += k;
        state.SetIterationTime(k);
    }
    state.counters["zusaetzlich_MB"] = static_cast<double>(zuwachsSeite) / 1024.0;
    state.counters["Verhaeltnis"] = zeitVergleich > 0 ? zeitSeite / zeitVergleich : 0;
    state.counters["Speicherverhaeltnis"] =
        zuwachsVergleich > 0 ? static_cast<double>(zuwachsSeite) / static_cast<double>(zuwachsVergleich) : 0;
}

void BM_G4_A4_Kacheln_gegen_Streifen(benchmark::State& state)
{
    gegenueber(state, g_ordner->filePath(QStringLiteral("a4_kacheln.tif")),
               g_ordner->filePath(QStringLiteral("a4_netpbm.tif")));
}

void BM_G4_10000x10000_Kacheln_gegen_Streifen(benchmark::State& state)
{
    gegenueber(state, g_ordner->filePath(QStringLiteral("10000_kacheln.tif")),
               g_ordner->filePath(QStringLiteral("10000_netpbm.tif")));
}

void BM_G4_10000x10000_Schwarz_gegen_Weiss(benchmark::State& state)
{
    gegenueber(state, g_ordner->filePath(QStringLiteral("schwarz.tif")), g_ordner->filePath(QStringLiteral("weiss.tif")));
}

void BM_G4_10000x10000_WeissMitSchwarzNull_gegen_Weiss(benchmark::State& state)
{
    gegenueber(state, g_ordner->filePath(QStringLiteral("weiss_schwarz_null.tif")),
               g_ordner->filePath(QStringLiteral("weiss.tif")));
}

void BM_Grau_A4_600dpi_Zstd_gegen_Lzw(benchmark::State& state)
{
    gegenueber(state, g_ordner->filePath(QStringLiteral("grau_zstd.tif")),
               g_ordner->filePath(QStringLiteral("grau_lzw.tif")));
}

} // namespace

BENCHMARK(BM_Gif_Schirm65535x1525_43Bytes)->Arg(151)->Arg(150)->Arg(160)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jpeg_9999x9999_kleineDatei)->Arg(151)->Arg(150)->Arg(160)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_A4_600dpi)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_10000x10000)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_10000x10000_ohneDaten)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_A4_Kacheln_gegen_Streifen)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_10000x10000_Kacheln_gegen_Streifen)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_10000x10000_Schwarz_gegen_Weiss)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_G4_10000x10000_WeissMitSchwarzNull_gegen_Weiss)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grau_A4_600dpi_Zstd_gegen_Lzw)->Arg(151)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_ordner = std::make_unique<QTemporaryDir>();
    ablegen(QStringLiteral("schirm.gif"), Riesendateien::gif(QSize(65535, 1525)));
    ablegen(QStringLiteral("ehrlich.gif"), Riesendateien::gif(QSize(1, 1)));
    ablegen(QStringLiteral("riese.jpg"), Riesendateien::jpeg(QSize(9999, 9999)));
    ablegen(QStringLiteral("ehrlich.jpg"), Riesendateien::jpeg(QSize(8, 8)));
    ablegen(QStringLiteral("a4.tif"), Scanseiten::tiff(QSize(4960, 7016)));
    ablegen(QStringLiteral("10000.tif"), Scanseiten::tiff(QSize(10000, 10000)));
    ablegen(QStringLiteral("ohne_daten.tif"), Scanseiten::ohneDaten(QSize(10000, 10000), COMPRESSION_CCITTFAX4));
    for (const auto& [name, groesse, kante] : {std::tuple{QStringLiteral("a4"), QSize(4960, 7016), 256},
                                               std::tuple{QStringLiteral("10000"), QSize(10000, 10000), 512}}) {
        const QByteArray streifen = Scanseiten::vonNetpbm(groesse, false);
        ablegen(name + QStringLiteral("_netpbm.tif"), streifen);
        ablegen(name + QStringLiteral("_kacheln.tif"), Scanseiten::inKacheln(streifen, kante));
    }
    const QStringList einStreifen{QStringLiteral("-g4"), QStringLiteral("-rowsperstrip"), QStringLiteral("10000")};
    const auto pbm = [](const char* farbe) {
        return Scanseiten::pbmmake({QString::fromLatin1(farbe), QStringLiteral("10000"), QStringLiteral("10000")});
    };
    ablegen(QStringLiteral("weiss.tif"), Scanseiten::pnmtotiff(pbm("-white"), einStreifen));
    ablegen(QStringLiteral("schwarz.tif"), Scanseiten::pnmtotiff(pbm("-black"), einStreifen));
    ablegen(QStringLiteral("weiss_schwarz_null.tif"),
            Scanseiten::pnmtotiff(pbm("-white"), einStreifen + QStringList{QStringLiteral("-minisblack")}));
    const QByteArray grau = Scanseiten::pnmtotiff(Scanseiten::leerePgm(QSize(4960, 7016), 255, false), {});
    for (const char* kompression : {"zstd", "lzw"}) {
        ablegen(QStringLiteral("grau_%1.tif").arg(QLatin1String(kompression)),
                Scanseiten::tiffcp(grau, {QStringLiteral("-c"), QString::fromLatin1(kompression), QStringLiteral("-r"),
                                          QStringLiteral("7016")}));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ordner.reset();
    return 0;
}
