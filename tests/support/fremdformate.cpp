/*
 * Supplies small picture files for tests: WebP and SVG are put together in memory, the others come
 * from the `convert` command. It records gtest expectations along the way, so it belongs inside a
 * running test.
 */
#include "support/fremdformate.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Fremdformate {

namespace {

void le32(QByteArray& d, quint32 wert)
{
    // Lowest byte first: 10000 (0x2710) is appended as 10 27 00 00.
    for (int b = 0; b < 4; ++b)
        d.append(static_cast<char>((wert >> (8 * b)) & 0xFF));
}

// A picture ImageMagick writes from `argumente` into a file named `name`.
QByteArray vonImageMagick(const QStringList& argumente, const QString& name)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(name);
    // A failed run is recorded but does not stop the function. The file must be read before
    // returning, because the folder is deleted with `ordner`.
    EXPECT_EQ(QProcess::execute(QStringLiteral("convert"), argumente + QStringList{datei}), 0) << name.toStdString();
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

QByteArray webp(QSize groesse)
{
    QByteArray vp8l("\x2F", 1);
    // Each side is stored less one in 14 bits, the width lowest: 10000 x 9999 gives 9999 | (9998
    // << 14).
    le32(vp8l, quint32(groesse.width() - 1) | (quint32(groesse.height() - 1) << 14));
    vp8l.append(QByteArray(9, '\0'));
    QByteArray d("RIFF");
    // Counts what follows this field: 4 for "WEBP", 8 for the chunk's name and size, 14 of data,
    // so 26.
    le32(d, quint32(4 + 8 + vp8l.size()));
    d.append("WEBPVP8L");
    le32(d, quint32(vp8l.size()));
    d.append(vp8l);
    return d;
}

QByteArray svg(QSize groesse)
{
    const QByteArray b = QByteArray::number(groesse.width());
    const QByteArray h = QByteArray::number(groesse.height());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + b + "\" height=\"" + h + "\"><rect width=\"" + b
           + "\" height=\"" + h + "\" fill=\"red\"/></svg>";
}

QList<Datei> alle()
{
    const QStringList plasma{QStringLiteral("-size"), QStringLiteral("80x60"), QStringLiteral("plasma:fractal"),
                             QStringLiteral("-seed"), QStringLiteral("7")};
    const QByteArray pbm = vonImageMagick(plasma + QStringList{QStringLiteral("-monochrome")}, QStringLiteral("x.pbm"));
    const QByteArray pgm = vonImageMagick({QStringLiteral("-size"), QStringLiteral("24x24"), QStringLiteral("gradient:"),
                                           QStringLiteral("-depth"), QStringLiteral("8")},
                                          QStringLiteral("x.pgm"));
    const QByteArray png = vonImageMagick(plasma, QStringLiteral("x.png"));
    EXPECT_TRUE(pbm.startsWith("P4"));
    EXPECT_TRUE(pgm.startsWith("P5"));
    // Unless the PNG is longer than 600 bytes, left(600) below would return it whole.
    EXPECT_GT(png.size(), 600);
    return {{"WebP", webp(QSize(10000, 9999))},
            {"SVG", svg(QSize(10000, 9999))},
            {"PBM", pbm},
            {"PGM", pgm},
            {"PNG, abgeschnitten", png.left(600)}};
}

} // namespace Fremdformate
