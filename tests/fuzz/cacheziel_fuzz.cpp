// The cache's file for an address of any text (links of fetched pages, key
// texts and the companion name them). A file it gives lies inside the cache
// folder, below the address's host, as a plain path that holds no "." or ".."
// segment and ends in the address's last part; the decision whether to fetch
// names that file for a server address and an existing file or none for a
// local one. The source line written in front of a fetched key text is the
// head of the address in lower case and one line end.
#include "fuzzumgebung.h"

#include "htmlview/cache.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

Cachekontext kontext(bool englisch)
{
    static const QString wurzel = Fuzzumgebung::arbeitsordner();
    Cachekontext k;
    k.cache = wurzel + QStringLiteral("/cache/");
    k.webpfad = QStringLiteral("http://www.host.de/bt/");
    k.lanGruppenbasis = QStringLiteral("http://lan.local/bt/carab/");
    k.gruppenverzeichnis = QStringLiteral("http://www.host.de/bt/carab/");
    k.stammverzeichnis = wurzel + QStringLiteral("/bt");
    k.englisch = englisch;
    k.jetzt = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    return k;
}

void zielPruefen(const QString& adresse, const QString& ziel, const Cachekontext& k, const QByteArray& eingabe)
{
    const auto verletzt = [&](const char* eigenschaft) {
        Fuzzumgebung::verletzt(eigenschaft, eingabe + "\n--- file: " + ziel.toUtf8());
    };
    if (!ziel.startsWith(k.cache))
        verletzt("a cache file lies inside the cache folder");
    const QStringList teile = ziel.mid(k.cache.size()).split(QLatin1Char('/'));
    if (teile.size() != 2 && teile.size() != 3 && teile.size() != 4)
        verletzt("a cache file is the host's, or its kind's of a group");
    for (const QString& teil : teile) {
        if (teil.isEmpty() || teil == QLatin1String(".") || teil == QLatin1String("..") || teil.contains(QChar(0)))
            verletzt("a cache file's path holds plain names only");
    }
    const QUrl url(adresse.trimmed(), QUrl::TolerantMode);
    if (!teile.first().startsWith(url.host().toLower()))
        verletzt("a cache file lies below the address's host");
    if (QDir::cleanPath(ziel) != ziel)
        verletzt("a cache file's path is plain");
}

void pruefen(const QString& adresse, const Cachekontext& k, const QByteArray& eingabe)
{
    const std::optional<QString> ziel = Cache_Ziel(adresse, k);
    if (ziel)
        zielPruefen(adresse, *ziel, k, eingabe);
    if (Cache_Ziel(adresse, k) != ziel)
        Fuzzumgebung::verletzt("the same address gives the same cache file", eingabe);

    QString tmp;
    const bool holen = GetTempFileFromURL(adresse, tmp, k);
    if (!holen && !QFileInfo(tmp).isFile())
        Fuzzumgebung::verletzt("what is not fetched is an existing file", eingabe);
    if (holen && !tmp.isEmpty() && tmp != ziel.value_or(QString()))
        Fuzzumgebung::verletzt("what is fetched goes to the address's cache file", eingabe);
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
    const QString adresse = QString::fromUtf8(eingabe);
    for (const bool englisch : {false, true})
        pruefen(adresse, kontext(englisch), eingabe);

    const QString zeile = Herkunftszeile(adresse);
    if (!zeile.endsWith(QLatin1String("\r\n")) || !adresse.toLower().startsWith(zeile.chopped(2)))
        Fuzzumgebung::verletzt("the source line is the address's head and one line end", eingabe);
    return 0;
}
