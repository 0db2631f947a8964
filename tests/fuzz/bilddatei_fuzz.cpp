// A picture file of any bytes loaded through the picture buffer as a figure
// named ".jpg" is, as the album loads a thumbnail (no larger than its cell)
// and the image editor a whole picture: its content decides how it is read,
// a TIFF, GIF, BMP, JPEG or PCX by its signature, anything else by the TGA
// reader's check of its header, and content of any other kind is refused as
// a damaged JPEG. The load gives a picture of the size asked for and at least
// one image in the file, or fails with a reader's error number and a text
// (the file cannot be read, or its header claims more pixels than are read).
// A picture loaded, saved by the editor under its name (as a JPEG) and loaded
// again, keeps its size. The image count read without decoding is the one
// the load gives, and the last image of a multi-image file loads or fails as
// the first does.
#include "fuzzumgebung.h"

#include "platform/picbuf.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// A cell of the album window.
constexpr int kZelle = 96;
// Saved again only when small: the writers are not what is fuzzed here.
constexpr qint64 kPixelZumSpeichern = qint64(1) << 20;
// Loaded whole as well only when not huge: the whole load runs the same
// reader as the cell's. The time of an input should be the reader's, once.
constexpr qint64 kPixelZumGanzLaden = qint64(1) << 24;

void schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(daten) != daten.size())
        Fuzzumgebung::verletzt("the fuzz file can be written");
}

// Loads image `index` of the file; false when the reader refused it.
bool laden(Picbuf& pb, const QString& pfad, int index, QSize hoechstens, const QByteArray& eingabe)
{
    pb.Dateiname = pfad;
    pb.Bildindex = index;
    try {
        pb.Laden(hoechstens);
    } catch (const PicbufFehler& f) {
        const bool leserfehler = f.nummer() == PicbufFehler::Unlesbar || f.nummer() == PicbufFehler::JpegUnlesbar
                                 || f.nummer() == PicbufFehler::ZuGross;
        if (!leserfehler || f.text().isEmpty())
            Fuzzumgebung::verletzt("a picture that cannot be read fails with a reader's number and a text",
                                   f.text().toUtf8() + "\n--- input:\n" + eingabe.toBase64());
        return false;
    }
    const QImage& bild = pb.bild();
    if (bild.isNull() || pb.Bildanzahl() < 1 || !pb.Originalgroesse().isValid())
        Fuzzumgebung::verletzt("a picture loaded has pixels, a size in its file and an image count", eingabe);
    if (hoechstens.isValid() && (bild.width() > hoechstens.width() || bild.height() > hoechstens.height()))
        Fuzzumgebung::verletzt("a picture loaded for a cell fits the cell", eingabe);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QDir ordner(Fuzzumgebung::arbeitsordner());
    const QString pfad = ordner.filePath(QStringLiteral("bild.jpg"));
    schreiben(pfad, eingabe);

    Picbuf zelle;
    if (laden(zelle, pfad, 0, QSize(kZelle, kZelle), eingabe)
        && qint64(zelle.Originalgroesse().width()) * zelle.Originalgroesse().height() > kPixelZumGanzLaden)
        return 0;
    Picbuf pb;
    if (!laden(pb, pfad, 0, QSize(), eingabe))
        return 0;

    try {
        if (Picbuf::seitenLesen(pfad) != pb.Bildanzahl())
            Fuzzumgebung::verletzt("the image count without pixels is the one with them", eingabe);
    } catch (const PicbufFehler& f) {
        Fuzzumgebung::verletzt("a file that loads has an image count", f.text().toUtf8());
    }
    if (pb.Bildanzahl() > 1) {
        Picbuf spaeter;
        laden(spaeter, pfad, pb.Bildanzahl() - 1, QSize(), eingabe);
    }

    // JPEG holds no side longer than 65500 points.
    if (qint64(pb.Bildbreite()) * pb.Bildhoehe() > kPixelZumSpeichern || std::max(pb.Bildbreite(), pb.Bildhoehe()) > 65500)
        return 0;
    Picbuf kopie;
    kopie.Bildinhalt(pb.bild());
    kopie.Dateiname = ordner.filePath(QStringLiteral("gespeichert.jpg"));
    try {
        kopie.Speichern();
    } catch (const PicbufFehler& f) {
        Fuzzumgebung::verletzt("a picture loaded can be saved in its type", f.text().toUtf8());
    }
    Picbuf wieder;
    if (!laden(wieder, kopie.Dateiname, 0, QSize(), eingabe) || wieder.bild().size() != pb.bild().size())
        Fuzzumgebung::verletzt("a picture saved loads again at its size", eingabe);
    return 0;
}
