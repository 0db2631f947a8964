#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Thumbnails of album pictures: a square cell, white, with the picture scaled
// into it (aspect kept) and a caption band of 16 pixel rows along its bottom,
// in the album's colours: 16 (4 bits), 256 (8 bits) or the picture's own (24).

// The type code of a picture file from the last four characters of its name,
// upper-cased (".JPEG" is not one of them).
int Bildtyp_aus_Name(const QString& name);

// The 16 standard colours, and the album palette of 256-colour albums: those
// 16 and a 6 x 6 x 6 colour cube, 232 entries.
QList<QRgb> Farbpalette_16();
QList<QRgb> Farbpalette_232();

// A picture W x H is wide when, scaled to the cell's width, it leaves more
// than 15 pixel rows free below it; it then fills the whole cell's width.
// Any other picture goes into the square above the caption band.
bool istBreit(QSize original, int zelle);

// The caption band's text: in a key text's album " Abb. 3 - name" (the
// edition's word, the name in lower case), else the name; trailing blanks go.
QString Beschriftung(bool tabellenalbum, int platz, const QString& name);

// The final thumbnail of `bild` (the picture, maybe already decoded smaller;
// `original` is its size in its file). With `fehlt` a bold "?" stands in its
// top-left quarter: its file was not found.
QImage Thumbnail_machen(const QImage& bild, QSize original, int zelle, int farbtiefe,
                        const QString& beschriftung, bool fehlt);

// `bild` stretched over the whole cell in the album's colours, as a picture
// is first entered (an album file's thumbnails keep their look).
QImage Zwischenthumbnail(const QImage& bild, int zelle, int farbtiefe, bool fehlt);

// `thumbnail` with its caption band drawn anew with `text`; the picture
// above the band stays as it is.
QImage Band_zeichnen(const QImage& thumbnail, const QString& text, int farbtiefe);

// The mark of a figure taken under a variant name: `text` ("!TIF") in bold
// light magenta in the top-left quarter, the thumbnail kept in the album's
// colours.
QImage Variantenmarke(const QImage& thumbnail, const QString& text, int farbtiefe);
