#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// GIF written with giflib (Qt reads GIF but cannot write it). A picture of
// more than 256 colours is reduced by Qt first.
namespace Gif {

// Empty when giflib fails.
QByteArray schreiben(const QImage& bild);

// The file `daten` with its image `index` (from 0) replaced by `bild`, as a
// whole frame at the top left with its own palette; every other image and
// every extension stay byte for byte as they are. The replaced frame keeps
// its timing, but no longer a transparent colour, which would now mean one
// of the new palette's. Empty, with the reason in `fehler`, when the file's
// blocks cannot be followed to that image.
QByteArray ersetzen(const QByteArray& daten, int index, const QImage& bild, QString* fehler = nullptr);

// What a file's blocks hold, read without decoding: the screen its header
// claims, the rectangle from the top left that its frames reach, the
// rectangle from their nearest corner to their farthest (the frames' area),
// and the most pixels the frames' data can give. A damaged or hostile header
// claims any screen it likes; what a reader may allocate follows from the
// rest.
struct Umfang
{
    QSize schirm;
    QSize rahmen{0, 0};
    QRect bereich;
    qint64 inhalt = 0;
};
// None when `daten` is no GIF. A file that ends early counts what it holds.
std::optional<Umfang> umfang(const QByteArray& daten);

// `daten` with the screen of its header set to the size of `bereich`, and
// every frame moved by as much as `bereich` stands off the top left.
QByteArray aufBereich(QByteArray daten, QRect bereich);

} // namespace Gif
