/*
 * Makes picture files of several plain squares, one for each colour given. For TIFF the images are
 * built in memory and handed to Picbuf in one list; for GIF giflib is driven call by call, screen
 * first, then each image with its rows.
 */
#include "support/mehrbilddateien.h"

#include "platform/picbuf.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include <gif_lib.h>
#include <gtest/gtest.h>

namespace Mehrbilddateien {

void tiffSchreiben(const QString& datei, const QList<QColor>& farben, int seite)
{
    QList<QImage> bilder;
    for (const QColor& farbe : farben) {
        QImage bild(seite, seite, QImage::Format_RGB32);
        bild.fill(farbe);
        bilder.append(bild);
    }
    Picbuf::tiffSchreiben(datei, bilder);
}

void gifSchreiben(const QString& datei, const QList<QColor>& farben, int seite)
{
    int fehler = 0;
    GifFileType* gif = EGifOpenFileName(datei.toLocal8Bit().constData(), false, &fehler);
    // gtest's ASSERT returns from this function alone; the test that called it goes on.
    ASSERT_NE(gif, nullptr);
    // giflib wants a power of two as the palette's size, so all 256 entries are filled, black
    // beyond `farben`.
    ColorMapObject* karte = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i) {
        const QColor farbe = i < farben.size() ? farben[i] : QColor(Qt::black);
        karte->Colors[i] = GifColorType{static_cast<GifByteType>(farbe.red()), static_cast<GifByteType>(farbe.green()),
                                        static_cast<GifByteType>(farbe.blue())};
    }
    EXPECT_EQ(EGifPutScreenDesc(gif, seite, seite, 8, 0, karte), GIF_OK);
    QByteArray zeile(seite, '\0');
    for (int i = 0; i < farben.size(); ++i) {
        EXPECT_EQ(EGifPutImageDesc(gif, 0, 0, seite, seite, false, nullptr), GIF_OK);
        // Pixels are palette indices: the third image is rows of twos.
        zeile.fill(static_cast<char>(i));
        for (int y = 0; y < seite; ++y)
            EXPECT_EQ(EGifPutLine(gif, reinterpret_cast<GifPixelType*>(zeile.data()), seite), GIF_OK);
    }
    GifFreeMapObject(karte);
    EXPECT_EQ(EGifCloseFile(gif, &fehler), GIF_OK);
}

} // namespace Mehrbilddateien
