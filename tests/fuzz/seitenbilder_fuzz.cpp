// A fetched web page of any bytes searched for its pictures, as the web-link
// and figure passes search a page a key text links to. The page is a
// stranger's: an address found goes into the key text between brackets, so
// it holds nothing that ends the reference or the line, and no more are found
// than the page has <img> tags. The local name a found picture is saved under
// is one plain file name that every system the group's folders travel to can
// hold.
#include "fuzzumgebung.h"

#include "formatter/weblinks.h"
#include "platform/pfad.h"

namespace {

const QString kSeite = QStringLiteral("http://www.host.de/bt/carab/seite.htm");

bool imText(const QString& adresse)
{
    for (const QChar c : adresse) {
        if (c.unicode() <= u' ' || c.unicode() >= 127 || c == u'[' || c == u']' || c == u'<' || c == u'>')
            return false;
    }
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
    const QByteArray seite = Fuzzumgebung::bytes(daten, groesse);
    const QStringList adressen = Webbilder::bildadressen(seite, kSeite);
    if (adressen.size() > QString::fromUtf8(seite).count(QLatin1String("<img"), Qt::CaseInsensitive))
        Fuzzumgebung::verletzt("no more pictures than <img> tags", seite);
    for (const QString& adresse : adressen) {
        const auto verletzt = [&](const char* eigenschaft) {
            Fuzzumgebung::verletzt(eigenschaft, seite + "\n--- address: " + adresse.toUtf8());
        };
        if (!imText(adresse))
            verletzt("an address found holds nothing that ends a reference or a line");
        const QString name = Webbilder::dateiname(adresse);
        if (name.isEmpty())
            continue;
        if (!Pfad::gueltigerDateiname(name))
            verletzt("a picture's local name is a file name on every system");
    }
    return 0;
}
