#include "support/riesendateien.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <tiffio.h>

namespace Riesendateien {

QByteArray tiff(const QList<QSize>& groessen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("riese.tif"));
    TIFF* t = TIFFOpen(pfad.toLocal8Bit().constData(), "w");
    if (!t) {
        ADD_FAILURE() << "libtiff cannot write " << pfad.toStdString();
        return QByteArray();
    }
    char daten[4] = {0x00, 0x01, 0x02, 0x03};
    for (const QSize& g : groessen) {
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(g.width()));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(g.height()));
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(g.height()));
        EXPECT_EQ(TIFFWriteRawStrip(t, 0, daten, sizeof daten), static_cast<tmsize_t>(sizeof daten));
        EXPECT_TRUE(TIFFWriteDirectory(t));
    }
    TIFFClose(t);
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 spitzenspeicherMB()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return nutzung.ru_maxrss / 1024;
}

} // namespace Riesendateien
