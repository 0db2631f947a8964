// The TIFF reader on any bytes, as the image editor reads one page and the
// album reads every page. A page it reads has the size its directory gives
// and the page count of the file (in the pass through all pages, the count
// its sizes gave, also when the pass stops at a page whose pixels cannot be
// read); one it cannot read comes with a reason. A
// page read on its own and in the pass through all pages is the same
// picture, and the pages read, written again, read back the same.
#include "fuzzumgebung.h"

#include "platform/tiff.h"

#include <QImage>

namespace {

// The pages read one by one: each of them walks the chain of images from
// the start again.
constexpr int kSeitenEinzeln = 4;
// Compared and written again only when small: the time of an input should
// be the reader's.
constexpr qint64 kPixelZumVergleich = qint64(1) << 20;

qint64 pixel(const QImage& bild)
{
    return qint64(bild.width()) * bild.height();
}

QImage farbig(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
}

void seitePruefen(const Tiff::Seite& s, int seiten, const QByteArray& eingabe)
{
    if (s.seiten != seiten)
        Fuzzumgebung::verletzt("every page gives the file's page count", eingabe);
    if (s.bild.isNull()) {
        if (s.fehler.isEmpty())
            Fuzzumgebung::verletzt("a page that cannot be read comes with a reason", eingabe);
    } else if (s.bild.size() != s.groesse) {
        Fuzzumgebung::verletzt("a page read has the size its directory gives", eingabe);
    }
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

    const Tiff::Seite kopf = Tiff::lesen(eingabe, 0, false);
    const int seiten = kopf.seiten;
    if (seiten < 1 && kopf.fehler.isEmpty())
        Fuzzumgebung::verletzt("a file without pages comes with a reason", eingabe);

    // Kept for the comparison only when small, as the program holds one page.
    QList<QImage> einzeln;
    for (int i = 0; i < seiten && i < kSeitenEinzeln; ++i) {
        const Tiff::Seite s = Tiff::lesen(eingabe, i);
        seitePruefen(s, seiten, eingabe);
        if (!s.bild.isNull() && Tiff::lesen(eingabe, i, false).groesse != s.groesse)
            Fuzzumgebung::verletzt("the size without pixels is the size with them", eingabe);
        einzeln << (pixel(s.bild) <= kPixelZumVergleich ? s.bild : QImage());
    }

    const qsizetype koepfe = Tiff::alleLesen(eingabe, false).size();
    const QList<Tiff::Seite> alle = Tiff::alleLesen(eingabe);
    if (alle.size() > koepfe)
        Fuzzumgebung::verletzt("the pass with pixels gives no more pages than the one without", eingabe);
    QList<QImage> gelesen;
    qint64 zusammen = 0;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const Tiff::Seite& s = alle[i];
        seitePruefen(s, int(koepfe), eingabe);
        if (s.bild.isNull())
            break;
        gelesen << s.bild;
        zusammen += pixel(s.bild);
        if (zusammen <= kPixelZumVergleich && i < einzeln.size() && !einzeln[i].isNull()
            && farbig(einzeln[i]) != farbig(s.bild))
            Fuzzumgebung::verletzt("a page read alone and in the pass is the same picture", eingabe);
    }
    if (gelesen.isEmpty() || zusammen > kPixelZumVergleich)
        return 0;

    const QByteArray geschrieben = Tiff::schreiben(gelesen);
    const QList<Tiff::Seite> wieder = Tiff::alleLesen(geschrieben);
    if (wieder.size() != gelesen.size())
        Fuzzumgebung::verletzt("the pages written read back as many", geschrieben.toBase64());
    for (qsizetype i = 0; i < gelesen.size(); ++i) {
        if (wieder[i].bild.isNull() || farbig(wieder[i].bild) != farbig(gelesen[i]))
            Fuzzumgebung::verletzt("the pages written read back to the same pixels", eingabe);
    }
    return 0;
}
