// A key page of any bytes read for what it links, as publishing reads the
// pages it sends. The page lies in the author's folder but may come from
// anywhere: what it names is sent from the base directory to the server, so
// every place found stays below the base directory and is made of plain file
// names, each place is found once, and no more links are found than the page
// has values beginning with "../".
#include "fuzzumgebung.h"

#include "platform/pfad.h"
#include "publish/sammeln.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray seite = Fuzzumgebung::bytes(daten, groesse);
    const Seitenverweise verweise = Seitenverweise_lesen(seite, QStringLiteral("carab/texte"));
    if (verweise.ziele.size() + verweise.abgewiesen.size() > seite.count("../"))
        Fuzzumgebung::verletzt("no more links than values beginning with \"../\"", seite);
    QSet<QString> gesehen;
    for (const QString& ziel : verweise.ziele) {
        const auto verletzt = [&](const char* eigenschaft) {
            Fuzzumgebung::verletzt(eigenschaft, seite + "\n--- place: " + ziel.toUtf8());
        };
        if (gesehen.contains(ziel))
            verletzt("each place is found once");
        gesehen.insert(ziel);
        if (!Pfad::bleibtInnerhalb(ziel))
            verletzt("a place stays below the base directory");
        for (const QString& teil : ziel.split(u'/')) {
            if (!Pfad::gueltigerDateiname(teil) || teil == QLatin1String(".") || teil == QLatin1String(".."))
                verletzt("a place is made of plain file names");
        }
    }
    return 0;
}
