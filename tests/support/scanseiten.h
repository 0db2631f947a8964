#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>

// Pages as scanners and fax programs store them in black and white: one bit
// a pixel, compressed with CCITT group 4, so that a blank page at 600 dpi
// takes a kilobyte.
namespace Scanseiten {

struct Art
{
    bool schwarzNull = false;     // 0 is black (min-is-black), else white
    int zeilenJeStreifen = 0;     // rows of a strip; 0: the whole page in one
    bool niedrigesBitZuerst = false;   // the fill order fax programs use
    bool balken = true;           // a black bar across the upper third, else blank
};

// A page of `groesse` written with libtiff.
QByteArray tiff(QSize groesse, const Art& art = {});

// The blank page ImageMagick writes: convert -size WxH xc:white -depth 1
// -compress Group4.
QByteArray vonImageMagick(QSize groesse);

// The blank page netpbm writes: pbmmake -white W H | pnmtotiff -g4, in its
// strips of a few rows, or in one strip (-rowsperstrip H).
QByteArray vonNetpbm(QSize groesse, bool einStreifen);

// What netpbm's pbmmake writes with `argumente` (-white W H, -black W H).
QByteArray pbmmake(const QStringList& argumente);

// A page of `groesse` as PBM: the bar, and below it stripes that run down to
// the right one pixel a row, so that no two rows or tiles are alike and
// black is told from white.
QByteArray muster(QSize groesse);

// `pbm` stored by netpbm's pnmtotiff with `argumente` (-g4, -g3, -lzw,
// -packbits, -flate, -none; -minisblack; -rowsperstrip N).
QByteArray pnmtotiff(const QByteArray& pbm, const QStringList& argumente);

// `tiff` as libtiff's tiffcp copies it with `argumente` (-c zstd -r 7016:
// in one strip; -c none -t -w 48 -l 32: in tiles).
QByteArray tiffcp(const QByteArray& tiff, const QStringList& argumente);

// The pages of `tiff` in tiles of `kante` x `kante` pixels, as libtiff's
// tiffcp stores them: tiffcp -c g4 -t -w K -l K (or another compression).
QByteArray inKacheln(const QByteArray& tiff, int kante, const char* kompression = "g4");

// A TIFF as ImageMagick writes it: convert `argumente` seite.tif.
QByteArray vonImageMagick(const QStringList& argumente);

// A white grey page of `groesse` as PGM of samples up to `hoechstwert` (3:
// 2 bits a sample in TIFF, 15: 4, 255: 8, 65535: 16), with a black line
// three rows high across its upper third when `strich`: a blank or nearly
// blank page as a scanner gives one.
QByteArray leerePgm(QSize groesse, int hoechstwert, bool strich);

// `tiff` (little-endian, its first page in tiles) with the width its tiles
// claim set to `breite`, as a damaged file may claim it: libtiff writes no
// tile whose width is not a multiple of 16, yet reads one.
QByteArray mitKachelbreite(QByteArray tiff, int breite);

// A bilevel page of `groesse` compressed as `kompression` (libtiff's code)
// that holds four bytes of data, as a damaged or hostile file does: in one
// strip, or with `kante` in tiles of `kante` x `kante` of which the first
// holds the data.
QByteArray ohneDaten(QSize groesse, int kompression, int kante = 0);

// `tiff` without the tag that names its colours (photometric), as
// tiffset -u 262 leaves it (which takes no file whose tiles are of a width
// libtiff does not write).
QByteArray ohneFarbangabe(const QByteArray& tiff);

// The bar's rectangle on a page of `groesse`.
QRect balken(QSize groesse);

// The first page of `tiff` as libtiff's own reading into colour gives it
// (tiff2rgba), without its alpha: as the program shows a page. Null when
// libtiff refuses it.
QImage wieLibtiff(const QByteArray& tiff);

} // namespace Scanseiten
