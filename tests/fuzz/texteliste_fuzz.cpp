// The server's listing of a group's "texte/" folder, of any bytes, as the
// download and the HTML view's routing look a page's name up in it before
// asking the server for the page. A name counts as listed exactly when it
// stands in the listing whole, between characters that cannot be part of a
// file name: every whole name of the listing is found, and a part of one is
// found only where it stands whole elsewhere.
#include "fuzzumgebung.h"

#include "htmlview/cache.h"

#include <QSet>

namespace {

bool namenszeichen(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.';
}

// The listing's runs of file-name characters.
QSet<QString> ganzeNamen(const QString& liste)
{
    QSet<QString> namen;
    QString name;
    for (const QChar c : liste + QLatin1Char(' ')) {
        if (namenszeichen(c)) {
            name += c;
        } else if (!name.isEmpty()) {
            namen.insert(name);
            name.clear();
        }
    }
    return namen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray antwort = Fuzzumgebung::bytes(daten, groesse);
    const QString liste = QString::fromUtf8(antwort);
    const QSet<QString> namen = ganzeNamen(liste);
    for (const QString& name : namen) {
        if (!In_Liste(liste, name))
            Fuzzumgebung::verletzt("every whole name of the listing is found", antwort + "\n--- " + name.toUtf8());
        if (name.size() < 2)
            continue;
        for (const QString& teil : {name.mid(1), name.left(name.size() - 1), name.mid(1, name.size() - 2)}) {
            if (In_Liste(liste, teil) != namen.contains(teil))
                Fuzzumgebung::verletzt("a part of a name is found only where it stands whole",
                                       antwort + "\n--- " + teil.toUtf8());
        }
    }
    return 0;
}
