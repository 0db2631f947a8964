// The TGA reader on any bytes: a picture, or no picture and a reason. A
// picture it reads, written again, reads back to the same pixels, and writing
// that gives the same bytes.
#include "fuzzumgebung.h"

#include "platform/tga.h"

#include <QImage>

namespace {

QImage farbig(const QImage& bild)
{
    return bild.convertToFormat(QImage::Format_RGB32);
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

    QString fehler;
    const QImage bild = Tga::lesen(eingabe, &fehler);
    if (bild.isNull()) {
        if (fehler.isEmpty())
            Fuzzumgebung::verletzt("a picture that cannot be read comes with a reason", eingabe);
        return 0;
    }

    const QByteArray geschrieben = Tga::schreiben(bild);
    QString zweiterFehler;
    const QImage wieder = Tga::lesen(geschrieben, &zweiterFehler);
    if (wieder.isNull())
        Fuzzumgebung::verletzt("what was written reads back",
                               zweiterFehler.toUtf8() + "\n--- written:\n" + geschrieben.toBase64());
    if (farbig(wieder) != farbig(bild))
        Fuzzumgebung::verletzt("what was written reads back to the same pixels", eingabe);
    if (Tga::schreiben(wieder) != geschrieben)
        Fuzzumgebung::verletzt("a second write gives the same bytes", eingabe);
    return 0;
}
