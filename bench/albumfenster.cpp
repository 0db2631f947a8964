// An album window's grid: laying out and painting 100 and 1,000 thumbnails.
// Only the cells on view are painted, so the time should grow no faster than
// the number of pictures.
#include "albumwindow/albumfensterliste.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

class Rahmen : public Albumrahmen
{
public:
    QWidget* einsetzen(QWidget* fenster) override { return fenster; }
    QSize innenGroesse() const override { return {1600, 1000}; }
    std::optional<int> textfensterBreite() const override { return 520; }
    bool ganzesAlbum() const override { return true; }
};

void AlbumAnordnenUndMalen(benchmark::State& state)
{
    const int anzahl = static_cast<int>(state.range(0));
    Albumtabelle& alben = Albumtabelle::programm();
    alben.leeren();
    Albumvorgaben.Zellgroesse = 151;
    Rahmen rahmen;
    Albumfensterliste liste(rahmen);
    const Edition& e = Edition::aktuell();
    const int n = Album_neu(alben, e.leer, e.leer);
    {
        const Albumtabelle::Beschaeftigt arbeit(alben);
        QImage bild(151, 151, QImage::Format_RGB32);
        for (int k = 1; k <= anzahl; ++k) {
            bild.fill(QColor::fromHsv(k % 360, 200, 200));
            Bild_Eintrag b;
            b.Pfad = b.Dateiname = QStringLiteral("b%1.jpg").arg(k);
            b.Nummer = k;
            alben.bildSetzen(n, k, b, bild);
        }
    }
    frmAlbum* fenster = liste.fenster(n);
    QImage flaeche(fenster->pbfThumb()->size(), QImage::Format_RGB32);
    int wert = 1;
    for (auto _ : state) {
        // A couplet's figures shown afresh: the layout, the arrangement at
        // a scrolled row, and one paint of the grid.
        fenster->Form_Resize();
        fenster->vsbAlbum()->setValue(wert);
        wert = wert % fenster->vsbAlbum()->maximum() + 1;
        QPainter maler(&flaeche);
        fenster->pbfThumb()->render(&maler);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    alben.leeren();
}
BENCHMARK(AlbumAnordnenUndMalen)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Edition::setzen(Edition::Sprache::Deutsch);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
