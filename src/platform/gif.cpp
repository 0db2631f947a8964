#include "platform/gif.h"

#include "platform/spaetbibliothek.h"

#include <gif_lib.h>

#include <algorithm>

namespace {

// giflib is loaded at the first GIF written, not at start-up.
struct Giflib
{
    decltype(&::EGifOpen) EGifOpen = nullptr;
    decltype(&::EGifPutScreenDesc) EGifPutScreenDesc = nullptr;
    decltype(&::EGifPutImageDesc) EGifPutImageDesc = nullptr;
    decltype(&::EGifPutLine) EGifPutLine = nullptr;
    decltype(&::EGifCloseFile) EGifCloseFile = nullptr;
    decltype(&::GifMakeMapObject) GifMakeMapObject = nullptr;
    decltype(&::GifFreeMapObject) GifFreeMapObject = nullptr;
    bool da = false;
};

const Giflib& giflib()
{
    static const Giflib geladen = [] {
        Spaetbibliothek b(QStringLiteral("gif"), 7);
        Giflib f;
        b.holen(f.EGifOpen, "EGifOpen");
        b.holen(f.EGifPutScreenDesc, "EGifPutScreenDesc");
        b.holen(f.EGifPutImageDesc, "EGifPutImageDesc");
        b.holen(f.EGifPutLine, "EGifPutLine");
        b.holen(f.EGifCloseFile, "EGifCloseFile");
        b.holen(f.GifMakeMapObject, "GifMakeMapObject");
        b.holen(f.GifFreeMapObject, "GifFreeMapObject");
        f.da = b.fehler().isEmpty();
        return f;
    }();
    return geladen;
}

int anhaengen(GifFileType* gif, const GifByteType* daten, int laenge)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(daten), laenge);
    return laenge;
}

// giflib wants a colour map of a power of two entries.
int kartengroesse(qsizetype farben)
{
    int groesse = 2;
    while (groesse < farben)
        groesse *= 2;
    return groesse;
}

bool bildSchreiben(GifFileType* gif, const QImage& bild)
{
    const QList<QRgb> tabelle = bild.colorTable();
    const int groesse = kartengroesse(tabelle.size());
    ColorMapObject* karte = giflib().GifMakeMapObject(groesse, nullptr);
    if (!karte)
        return false;
    for (int i = 0; i < groesse; ++i) {
        const QRgb farbe = i < tabelle.size() ? tabelle[i] : qRgb(0, 0, 0);
        karte->Colors[i] = GifColorType{static_cast<GifByteType>(qRed(farbe)),
                                        static_cast<GifByteType>(qGreen(farbe)),
                                        static_cast<GifByteType>(qBlue(farbe))};
    }
    bool gut = giflib().EGifPutScreenDesc(gif, bild.width(), bild.height(), 8, 0, karte) == GIF_OK
        && giflib().EGifPutImageDesc(gif, 0, 0, bild.width(), bild.height(), false, nullptr) == GIF_OK;
    QByteArray zeile(bild.width(), '\0');
    for (int y = 0; gut && y < bild.height(); ++y) {
        std::copy_n(bild.constScanLine(y), bild.width(), zeile.data());
        gut = giflib().EGifPutLine(gif, reinterpret_cast<GifPixelType*>(zeile.data()), bild.width()) == GIF_OK;
    }
    giflib().GifFreeMapObject(karte);
    return gut;
}

} // namespace

namespace Gif {

QByteArray schreiben(const QImage& bild)
{
    const QImage indiziert = bild.format() == QImage::Format_Indexed8
        ? bild
        : bild.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    if (!giflib().da)
        return QByteArray();
    QByteArray aus;
    int fehler = 0;
    GifFileType* gif = giflib().EGifOpen(&aus, anhaengen, &fehler);
    if (!gif)
        return QByteArray();
    const bool gut = bildSchreiben(gif, indiziert);
    const bool geschlossen = giflib().EGifCloseFile(gif, &fehler) == GIF_OK;
    return gut && geschlossen ? aus : QByteArray();
}

} // namespace Gif
