#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Writing an editor picture in the format its file name asks for. The format
// follows the extension from the last dot ("b.jpeg" is a JPEG, ".tiff" a
// TIFF); pictures are prepared for it before writing.

// The extension from the last dot of the file name, in upper case (".JPG");
// empty when the file name has no dot.
QString Speicherendung(const QString& dateiname);

// The Picbuf type code a name is written as; 0 when none can be written
// (no extension, an unknown one, or FIF, which cannot be encoded here).
int Speichertyp(const QString& dateiname);

// The picture prepared for writing as `typ`: a GIF of more than 8 bits per
// pixel reduced to 256 colours, a JPEG of fewer than 8 raised to 8.
QImage Speicherbild(const QImage& bild, int typ);

// Writes `bild` (already prepared) to `ziel` in the format of its name, JPEG
// with `qualitaet`, through the checked save: the old file stays whole when
// it fails. The reason of the failure, or nothing.
std::optional<QString> Bilddatei_schreiben(const QImage& bild, const QString& ziel, int qualitaet);

// The number of images the file `datei` holds now; 1 for a file that holds
// one, or that cannot be read.
int Bilder_in_Datei(const QString& datei);

// What became of writing one image of a file of several.
struct Bildersetzung
{
    enum class Ergebnis { Gespeichert, Unersetzbar, Fehlgeschlagen };
    Ergebnis ergebnis = Ergebnis::Gespeichert;
    QString grund;
};

// Writes `bild` (already prepared) in place of image `index` (from 0) of the
// file `ziel`, a TIFF or GIF of several images, through the checked save:
// every other image stays as it is stored. Unersetzbar, writing nothing,
// when the others cannot be kept; Fehlgeschlagen when the file could not be
// written, which is then as it was.
Bildersetzung Bild_in_Datei_ersetzen(const QImage& bild, const QString& ziel, int index);

// Whether two names denote the same file, links and "." or ".." resolved.
bool gleicheDatei(const QString& a, const QString& b);

// The name the save dialog proposes for a scanner or clipboard picture from
// the note line: the line itself without blanks around it when it has no
// blank, its two first words joined by "_" otherwise. Empty when the note
// gives no name.
QString Notizname(const QString& zeile);
