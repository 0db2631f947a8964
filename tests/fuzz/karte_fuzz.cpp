// A map file of any bytes (".kml" and the old ".txt" form), as publishing
// reads it for the locality pictures it names and rewrites their paths for
// the server. The copy for the server names every picture in the server's
// form, in lower case: rewriting it again changes nothing. Reading the map
// from its file gives its pictures or refuses it, never more than it names.
#include "fuzzumgebung.h"

#include "publish/sammeln.h"

#include <QDir>
#include <QFile>

namespace {

const QString kWebpfad = QStringLiteral("http://example.org/carab/");

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QString stamm = Fuzzumgebung::arbeitsordner() + QStringLiteral("/stamm");
    static const bool angelegt = [&stamm] {
        QDir().mkpath(stamm + QStringLiteral("/fundorte"));
        QFile bild(stamm + QStringLiteral("/fundorte/ort1.jpg"));
        return bild.open(QIODevice::WriteOnly) && bild.write("JPEG") == 4;
    }();
    if (!angelegt)
        Fuzzumgebung::verletzt("the locality folder can be made");

    for (const bool kml : {true, false}) {
        const QByteArray kopie = Karte_umschreiben(eingabe, kml, stamm, kWebpfad);
        if (Karte_umschreiben(kopie, kml, stamm, kWebpfad) != kopie)
            Fuzzumgebung::verletzt("the server's copy names every picture in its form", eingabe);
        const QString karte = stamm + (kml ? QStringLiteral("/karte.kml") : QStringLiteral("/karte.txt"));
        QFile f(karte);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(eingabe) != eingabe.size())
            Fuzzumgebung::verletzt("the map can be written");
        f.close();
        if (Fundortbilder_der_Karte(karte, stamm, kWebpfad).size() > 1)
            Fuzzumgebung::verletzt("a map gives each picture once", eingabe);
    }
    return 0;
}
