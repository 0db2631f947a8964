/*
 * Turns the address of a page or file into a local path, fetching it into a cache folder when no
 * usable copy is there. Datei_holen is the way in: GetTempFileFromURL works out the path and
 * whether a fetch is due, the server's listing can rule the fetch out, and abholen checks the
 * answer before it writes. Settings travel in a Cachekontext, so these steps do not read the
 * program's global state themselves. The listings already fetched are the one thing shared between
 * calls; they stay in memory until they are cleared.
 */
#include "htmlview/cache.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "htmlview/modusregeln.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "platform/uebertragung.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Gives the free functions below a tr() with the translation context "Datei_holen".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Datei_holen)
};

// Position of the last slash or backslash, whichever comes later; -1 when there is neither.
qsizetype letzterTrenner(const QString& text)
{
    return std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
}

// A part of an address that may become a file or folder name in the cache.
bool schlichterName(const QString& teil)
{
    // Separators and the two dot names would lead out of the intended folder, so such a part is
    // refused as a whole and not repaired.
    return !teil.isEmpty() && teil != QLatin1String(".") && teil != QLatin1String("..")
           && !teil.contains(QLatin1Char('/')) && !teil.contains(QLatin1Char('\\'))
           && !teil.contains(QChar(0));
}

// The folders of the published tree the cache mirrors, in the order they are
// tested; the English edition keeps raw key texts in "texte".
QStringList cacheArten(bool englisch)
{
    // The order counts: Cache_Ziel looks for the first of these in the whole path before it tries
    // the next.
    QStringList arten = {QStringLiteral("texte"), QStringLiteral("scans"), QStringLiteral("bilder"),
                         QStringLiteral("tabellen")};
    if (!englisch)
        arten << QStringLiteral("ascii");
    return arten;
}

// The local file a local address names ("" when it is not local).
std::optional<QString> lokalerPfad(const QString& url)
{
    // Must come before the parsing as an address, which would read the drive letter of "D:/x" as a
    // scheme.
    if (Pfad::istAbsolut(url))
        return url;
    const QUrl adresse(url, QUrl::TolerantMode);
    if (adresse.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    QString pfad = adresse.toLocalFile();
    // "file:///D:/x" names the drive path "D:/x".
    static const QRegularExpression laufwerk(QStringLiteral("^/[A-Za-z]:"));
    if (laufwerk.match(pfad).hasMatch())
        pfad.remove(0, 1);
    return pfad;
}

// Existing copies are reused just for addresses under these two bases.
bool istServeradresse(const QString& url, const Cachekontext& kontext)
{
    return Unter_Basis(url, kontext.webpfad) || Unter_Basis(url, kontext.lanGruppenbasis);
}

// The folder of `pfad` exists and lies inside the cache once links are followed.
bool ordnerImCache(const QString& pfad, const QString& cache)
{
    const QString ordner = QFileInfo(pfad).absolutePath();
    // The folder has to exist before the comparison, because canonicalFilePath() is empty for a
    // path that does not exist.
    if (!QDir().mkpath(ordner))
        return false;
    const QString wurzel = QFileInfo(cache).canonicalFilePath();
    const QString echt = QFileInfo(ordner).canonicalFilePath();
    // The slash on both sides keeps a neighbour such as "cache2" from passing as part of "cache",
    // and still lets the cache folder itself through. An empty root is refused, since any absolute
    // path would begin with the lone slash.
    return !wurzel.isEmpty() && (echt + QLatin1Char('/')).startsWith(wurzel + QLatin1Char('/'));
}

// One table for the whole program, created at the first use.
QHash<QString, QString>& listen()
{
    static QHash<QString, QString> geholt;
    return geholt;
}

// Spellings of a base that differ in case share one listing.
QString listenschluessel(const QString& gruppenbasis)
{
    return gruppenbasis.toLower();
}

} // namespace

// Collects the settings once. The time is taken here too, so that all age checks with this context
// use the same moment.
Cachekontext Cachekontext::programm()
{
    Cachekontext k;
    const QString kurzform = Gruppentabelle::programm().aktuell().Kurzform;
    k.cache = Hauptfensterzustand.Cache_Verzeichnis;
    k.webpfad = Einstellungen.Webpfad;
    k.lanGruppenbasis = Gruppenbasis(Einstellungen.LAN_Pfad, kurzform);
    k.gruppenverzeichnis = Einstellungen.Gruppenverzeichnis;
    k.stammverzeichnis = Einstellungen.Stammverzeichnis;
    k.online = Ansichtszustand.Online_Modus;
    k.neuladen = Einstellungen.Neuladen_Modus;
    k.englisch = Edition::aktuell().englisch();
    k.jetzt = QDateTime::currentDateTime();
    return k;
}

// The result ends with a slash, so a file name can be appended directly. A group counts only
// together with a kind of folder; without a kind the file lies directly in the host's folder.
QString Cache_Ordner(const QString& cache, const QString& host, const QString& gruppe,
                     const QString& art)
{
    QString ordner = Pfad::verbinden(cache, host) + QLatin1Char('/');
    if (!art.isEmpty()) {
        if (!gruppe.isEmpty())
            ordner += gruppe + QLatin1Char('/');
        ordner += art + QLatin1Char('/');
    }
    return ordner;
}

// Builds the path from host, group, kind of folder and name; parts further left are dropped. On
// host "h" with port 8080, the path /web/ab/texte/a.htm becomes h_8080/ab/texte/a.htm below the
// cache. No value means that the address cannot be mapped to a file.
std::optional<QString> Cache_Ziel(const QString& url, const Cachekontext& kontext)
{
    const QUrl adresse(url.trimmed(), QUrl::TolerantMode);
    QString host = adresse.host().toLower();
    if (!adresse.isValid() || !schlichterName(host))
        return std::nullopt;
    // Different ports get different folders. The underscore stands in for the colon, which Windows
    // does not allow in file names.
    if (adresse.port() > 0)
        host += QLatin1Char('_') + QString::number(adresse.port());

    // Split before decoding, so an encoded "/" stays inside its part and is refused.
    QString roh = adresse.path(QUrl::FullyEncoded);
    // An encoded backslash separates like a slash; it has to be replaced before the split to have
    // that effect.
    roh.replace(QStringLiteral("%5C"), QStringLiteral("/"), Qt::CaseInsensitive);
    QStringList teile;
    for (const QString& teil : roh.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        teile << QUrl::fromPercentEncoding(teil.toUtf8());
    if (roh.endsWith(QLatin1Char('/')))
        teile << QString();   // a folder address names no file
    // Checked after decoding, so a separator hidden in the encoding is seen. The empty part added
    // for a folder address fails here as well.
    if (teile.isEmpty() || !schlichterName(teile.last()))
        return std::nullopt;
    const QString name = teile.takeLast();

    QString art;
    QString gruppe;
    for (const QString& kandidat : cacheArten(kontext.englisch)) {
        // Searched from the right, so the matching folder nearest to the file wins, and the part
        // before it is the group. A match in the first part leaves the group empty.
        for (qsizetype i = teile.size() - 1; i >= 0 && art.isEmpty(); --i) {
            if (teile[i].compare(kandidat, Qt::CaseInsensitive) == 0) {
                // Takes the spelling from the list, so "TEXTE" and "texte" end in the same cache
                // folder.
                art = kandidat;
                gruppe = i > 0 ? teile[i - 1] : QString();
            }
        }
        if (!art.isEmpty())
            break;
    }
    // The group becomes a folder name and must pass the same test as the file name.
    if (!gruppe.isEmpty() && !schlichterName(gruppe))
        return std::nullopt;
    return Cache_Ordner(kontext.cache, host, gruppe, art) + name;
}

// Cuts off the file name and the folder that holds it: "h/ab/texte/x.txt" gives "h/ab/" and a line
// end. An address without a separator gives an empty line.
QString Herkunftszeile(const QString& url)
{
    QString vorne = url.toLower();
    vorne.truncate(std::max<qsizetype>(letzterTrenner(vorne), 0));
    vorne.truncate(letzterTrenner(vorne) + 1);
    return vorne + QStringLiteral("\r\n");
}

QByteArray Ohne_Herkunftszeile(const QByteArray& text)
{
    // A text without a line feed is one single line; if that is an address line, nothing remains.
    const qsizetype ende = text.indexOf('\n');
    const QByteArray erste = text.left(ende < 0 ? text.size() : ende);
    if (!Kopf_mit_Adresszeile(cp1252::dekodieren(erste)))
        return text;
    return ende < 0 ? QByteArray() : text.mid(ende + 1);
}

// Mode 0 keeps any copy, mode 1 keeps those dated today, and other values fetch each time. In mode
// 1 a copy from 23:59 yesterday is fetched again, one from 00:00 today is not.
bool Neu_holen(int neuladenModus, const QDateTime& dateizeit, const QDateTime& jetzt)
{
    if (neuladenModus == 0)
        return false;
    if (neuladenModus == 1)
        return dateizeit < jetzt.date().startOfDay();
    return true;
}

// The marker must lie completely within the first 255 bytes; further back it does not count.
bool Seite_von_uns(const QByteArray& daten)
{
    return daten.left(255).contains("Walby");
}

// Finds the name as a whole word: "a.htm" is found between quotes, but not inside "ba.htm" or
// "a.html".
bool In_Liste(const QString& liste, const QString& name)
{
    if (name.isEmpty())
        return false;
    const auto namenszeichen = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')
               || c == QLatin1Char('.');
    };
    // A hit inside a longer name does not end the search; it goes on one character further.
    for (qsizetype i = liste.indexOf(name); i >= 0; i = liste.indexOf(name, i + 1)) {
        const qsizetype hinten = i + name.size();
        if ((i == 0 || !namenszeichen(liste[i - 1]))
            && (hinten == liste.size() || !namenszeichen(liste[hinten])))
            return true;
    }
    return false;
}

// Returns true when the file still has to be fetched, with tmpName as the place for it. True with
// an empty tmpName means there is nothing to fetch to: a local file is missing, or the address has
// no place in the cache. False means tmpName can be used as it is.
bool GetTempFileFromURL(const QString& URL, QString& tmpName, const Cachekontext& kontext)
{
    if (const auto lokal = lokalerPfad(URL)) {
        const auto datei = Pfad::aufloesen(*lokal, kontext.stammverzeichnis);
        if (datei && QFileInfo(*datei).isFile()) {
            tmpName = *datei;
            return false;
        }
        tmpName.clear();
        return true;
    }
    const auto ziel = Cache_Ziel(URL, kontext);
    tmpName = ziel.value_or(QString());
    // An address outside the server bases is fetched each time, even if a copy exists.
    if (!ziel || !istServeradresse(URL, kontext))
        return true;
    const QFileInfo kopie(*ziel);
    if (!kopie.isFile())
        return true;
    return Neu_holen(kontext.neuladen, kopie.lastModified(), kontext.jetzt);
}

namespace Serverliste {

// The base must end with a slash, since the folder name is appended directly.
std::optional<QString> holen(const QString& gruppenbasis)
{
    if (const auto da = vorhanden(gruppenbasis))
        return da;
    const Uebertragung::Ergebnis ergebnis =
        Uebertragung::holenBytes(gruppenbasis + QStringLiteral("texte/"));
    // A failure is not stored, so the next call asks the server again.
    if (!ergebnis.ok)
        return std::nullopt;
    const QString liste = QString::fromUtf8(ergebnis.daten);
    listen().insert(listenschluessel(gruppenbasis), liste);
    return liste;
}

std::optional<QString> vorhanden(const QString& gruppenbasis)
{
    const auto gefunden = listen().constFind(listenschluessel(gruppenbasis));
    if (gefunden == listen().constEnd())
        return std::nullopt;
    return *gefunden;
}

// After this the next holen() for any base goes to the server.
void leeren()
{
    listen().clear();
}

} // namespace Serverliste

namespace {

// Online, a page of the group's "texte" folder that the server's listing does
// not name is not asked for. Without a listing the server's answer decides.
bool vomServerGelistet(const QString& url, const QString& name, const Cachekontext& kontext)
{
    const QString ordner = kontext.gruppenverzeichnis + QStringLiteral("texte/");
    // Offline, or for pages outside this folder, the listing is not consulted and the fetch goes
    // ahead.
    if (!kontext.online || !url.contains(QStringLiteral("/texte/"), Qt::CaseInsensitive)
        || !Unter_Basis(url, ordner))
        return true;
    const auto liste = Serverliste::holen(kontext.gruppenverzeichnis);
    return !liste || In_Liste(*liste, name);
}

// The server sent no page of ours for `url`: nothing is written, the cached
// copy at `ziel` stays and is used when there is one.
QString fremdeSeiteMelden(const QString& url, const QString& ziel)
{
    // Looked up before the message, because both its wording and the result depend on it.
    const bool kopie = QFileInfo(ziel).isFile();
    QString text = Text::tr("Der Server hat statt der Seite %1 etwas anderes geschickt "
                            "(etwa die Anmeldeseite eines Netzes).")
                       .arg(QUrl(url).toDisplayString(QUrl::RemovePassword));
    if (kopie)
        text += QLatin1Char('\n') + Text::tr("Die zuvor geholte Kopie bleibt und wird gezeigt.");
    Fehler_melden(text, QStringLiteral("Datei_holen"));
    return kopie ? ziel : QString();
}

// Fetches `url` into `ziel`; the local path, or "" when nothing usable came.
QString abholen(const QString& url, const QString& ziel, bool ohnetest,
                const Cachekontext& kontext, const std::function<void(int)>& zustand)
{
    // The callback may be empty. It gets 5 before the transfer, then 11 if that fails or 12 once
    // the data has arrived.
    const auto melden = [&](int z) { if (zustand) zustand(z); };
    melden(5);
    const Uebertragung::Ergebnis ergebnis = Uebertragung::holenBytes(url);
    if (!ergebnis.ok) {
        melden(11);
        // A cancelled transfer ends without an error message.
        if (!ergebnis.abgebrochen)
            Fehler_melden(ergebnis.fehlertext, QStringLiteral("Datei_holen"));
        return QString();
    }
    melden(12);

    // Applies to names containing ".htm", so ".html" too; other files are written unchecked. It
    // comes before any folder is created or file opened, so a refused answer changes nothing in
    // the cache.
    if (!ohnetest && ziel.contains(QStringLiteral(".htm"), Qt::CaseInsensitive)
        && !Seite_von_uns(ergebnis.daten)) {
        // Something answered in the server's place (a network's sign-in page,
        // a server's error page): the copy fetched before is worth more than it.
        return fremdeSeiteMelden(url, ziel);
    }
    if (!ordnerImCache(ziel, kontext.cache)) {
        Fehler_melden(Text::tr("Der Cache-Ordner für %1 kann nicht angelegt werden.").arg(ziel),
                      QStringLiteral("Datei_holen"));
        return QString();
    }
    SichereDatei datei(ziel);
    QString fehler;
    if (datei.oeffnen(&fehler)) {
        // Text files get a first line with their origin. One that the server already sent is
        // removed, so the line is not doubled.
        if (ziel.endsWith(QLatin1String(".TXT")) || ziel.endsWith(QLatin1String(".txt"))) {
            datei.schreiben(cp1252::kodieren(Herkunftszeile(url)));
            datei.schreiben(Ohne_Herkunftszeile(ergebnis.daten));
        } else {
            datei.schreiben(ergebnis.daten);
        }
        // The path is returned only after closing succeeded. A failure to open or to close falls
        // through to the shared message below.
        if (datei.abschliessen(&fehler))
            return ziel;
    }
    Fehler_melden(fehler, QStringLiteral("Datei_holen"));
    return QString();
}

} // namespace

// URL is input and output: on return it holds the local path, or is empty when there is no usable
// file. FileName gets the name from the given address in either case.
void Datei_holen(QString& URL, QString& FileName, bool ohnetest, const Cachekontext& kontext,
                 const std::function<void(int)>& zustand)
{
    const QString gegeben = URL;
    QString ziel;
    // Without a fetch, ziel already holds the right result: the existing file, or nothing.
    if (GetTempFileFromURL(gegeben, ziel, kontext) && !ziel.isEmpty()) {
        const QString name = Pfad::dateiname(gegeben).toLower();
        // For a page the listing does not name the result is empty, even if an older copy lies in
        // the cache.
        ziel = vomServerGelistet(gegeben, name, kontext)
                   ? abholen(gegeben, ziel, ohnetest, kontext, zustand)
                   : QString();
    }
    FileName = Pfad::dateiname(gegeben);
    URL = ziel;
}
