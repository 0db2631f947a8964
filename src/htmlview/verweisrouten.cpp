/*
 * Decides from a link's address whether the browser follows it or the program handles it.
 * Verweis_routen trims the address, records the anchor and lets through what lies under none of
 * the bases in Routenkontext. The last two path parts, folder and name, then pick seiteRouten for
 * pages or textRouten for raw texts; a "scans" folder gives the scan route. The Route starts as
 * Laden and is passed along by value, so a branch that finds nothing better returns it unchanged.
 */
#include "htmlview/verweisrouten.h"

#include "htmlview/cache.h"
#include "htmlview/modusregeln.h"
#include "platform/pfad.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace {

const QString ankerwort = QStringLiteral("#anKer");

bool istWebadresse(const QString& text)
{
    const QString schema = QUrl(text.trimmed(), QUrl::TolerantMode).scheme().toLower();
    return schema == QLatin1String("http") || schema == QLatin1String("https");
}

// The local file a file address or an absolute path names, without anchor.
std::optional<QString> lokalerPfad(const QString& adresse)
{
    // Paths are tested before the URL parse, which would read a drive letter as a scheme.
    if (Pfad::istAbsolut(adresse)) {
        const qsizetype anker = adresse.indexOf(QLatin1Char('#'));
        return anker < 0 ? adresse : adresse.left(anker);
    }
    const QUrl url(adresse, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return url.toLocalFile();
}

// Evens out separators and ".." and ends the folder in one "/", so that a prefix test stops at a
// folder boundary: "/a/b2" starts with "/a/b", but "/a/b2/" does not start with "/a/b/".
QString ordnerform(QString pfad)
{
    pfad.replace(QLatin1Char('\\'), QLatin1Char('/'));
    pfad = QDir::cleanPath(pfad);
    return pfad.endsWith(QLatin1Char('/')) ? pfad : pfad + QLatin1Char('/');
}

// True when the local path lies in the folder `basis`, at a folder boundary.
// An empty base, or one that is a web address, holds nothing.
bool imOrdner(const QString& pfad, const QString& basis, Qt::CaseSensitivity fall)
{
    if (basis.trimmed().isEmpty() || istWebadresse(basis))
        return false;
    return ordnerform(pfad).startsWith(ordnerform(basis), fall);
}

// `fall` counts only for local paths; a web address is compared by Unter_Basis with its own rules.
bool unter(const QString& adresse, const std::optional<QString>& lokal, const QString& basis,
           Qt::CaseSensitivity fall)
{
    return lokal ? imOrdner(*lokal, basis, fall) : Unter_Basis(adresse, basis);
}

QString mitTrenner(const QString& basis)
{
    return basis.endsWith(QLatin1Char('/')) || basis.endsWith(QLatin1Char('\\'))
               ? basis
               : basis + QLatin1Char('/');
}

// The parts of the address's path, both separators counted.
QStringList pfadteile(const QString& adresse, const std::optional<QString>& lokal)
{
    const QString pfad = lokal ? *lokal : QUrl(adresse, QUrl::TolerantMode).path();
    return pfad.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
}

bool gleich(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool endetAuf(const QString& name, const char* endung)
{
    return name.endsWith(QLatin1String(endung), Qt::CaseInsensitive);
}

// Cuts at the first dot, unlike mitEndung: "a.b.htm" gives "a" here and "a.b.txt" there.
QString stammVon(const QString& name)
{
    const qsizetype punkt = name.indexOf(QLatin1Char('.'));
    return punkt < 0 ? name : name.left(punkt);
}

// The name with its last extension replaced.
QString mitEndung(const QString& name, const QString& endung)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return (punkt < 0 ? name : name.left(punkt)) + endung;
}

Route seiteRouten(const std::optional<QString>& lokal,
                  const QStringList& teile, const Routenkontext& k, Route route)
{
    const QString name = teile.last();
    const QString stamm = stammVon(name);
    const auto da = [&k](const QString& pfad) { return k.dateiDa && k.dateiDa(pfad); };

    // Each way through this block returns, so a page in the cache never reaches the test of the
    // base directory below.
    if (lokal && imOrdner(*lokal, k.cache, Qt::CaseSensitive)) {
        if (da(*lokal) || !istWebadresse(k.gruppenverzeichnis))
            return route;
        // Only a copy from the current group's own cache folder stands for
        // a page of the group's server tree.
        const QString seite = mitTrenner(k.gruppenverzeichnis) + QStringLiteral("texte/") + name;
        Cachekontext ck;
        ck.cache = k.cache;
        ck.englisch = k.englisch;
        const auto kopie = Cache_Ziel(seite, ck);
        // Only the folders are compared, not the names; without a match the missing copy is left
        // to the browser.
        if (!kopie || ordnerform(Pfad::ordner(*kopie)) != ordnerform(Pfad::ordner(*lokal)))
            return route;
        // The page goes before its raw text, and the listing is asked for the lower-case stem:
        // "Abc.html" looks for "abc.htm", then for "abc.txt". With neither listed the browser goes
        // on.
        if (In_Liste(k.serverliste, stamm.toLower() + QStringLiteral(".htm"))) {
            route.art = Route::Art::ServerSeite;
            route.ziel = seite;
        } else if (In_Liste(k.serverliste, stamm.toLower() + QStringLiteral(".txt"))) {
            route.art = Route::Art::TextOeffnen;
            route.vomServer = true;
            route.name = stamm + QStringLiteral(".txt");
            route.ziel = mitTrenner(k.gruppenverzeichnis)
                         + (k.englisch ? QStringLiteral("texte/") : QStringLiteral("ascii/"))
                         + route.name;
        }
        return route;
    }

    if (lokal && !k.stammverzeichnis.isEmpty() && !k.kurzform.isEmpty()
        && imOrdner(*lokal, Pfad::verbinden(k.stammverzeichnis, k.kurzform), Qt::CaseInsensitive)) {
        if (da(*lokal))
            return route;
        QString ordner = Pfad::ordner(*lokal);
        // The raw text of "kf/texte/abc.htm" is "kf/ascii/abc.txt"; in the English edition it lies
        // beside the page.
        if (!k.englisch)
            ordner = Pfad::verbinden(Pfad::ordner(ordner), QStringLiteral("ascii"));
        const QString text = Pfad::verbinden(ordner, mitEndung(name, QStringLiteral(".txt")));
        if (da(text)) {
            route.art = Route::Art::TextOeffnen;
            route.ziel = text;
            route.name = Pfad::dateiname(text);
        } else {
            route.art = Route::Art::TextFehlt;
            route.stamm = stamm;
        }
    }
    return route;
}

// Sends a link to a raw text to its page when dateiDa finds that page, otherwise leaves it to the
// browser. `teile` needs at least two parts, which Verweis_routen has checked.
Route textRouten(const QString& adresse, const std::optional<QString>& lokal,
                 const QStringList& teile, const Routenkontext& k, Route route)
{
    const QString seitenname = stammVon(teile.last()).toLower() + QStringLiteral(".htm");
    std::optional<QString> seite;
    if (!lokal) {
        // The page's web address is built only to find its cached copy: the path
        // "/kf/ascii/Abc.txt" becomes "/kf/texte/abc.htm". The redirect then goes to that copy,
        // not to the server.
        QUrl url(adresse, QUrl::TolerantMode);
        QStringList neu = teile;
        neu[neu.size() - 2] = QStringLiteral("texte");
        neu.last() = seitenname;
        url.setPath(QLatin1Char('/') + neu.join(QLatin1Char('/')));
        url.setFragment(QString());
        Cachekontext ck;
        ck.cache = k.cache;
        ck.englisch = k.englisch;
        seite = Cache_Ziel(url.toString(), ck);
    } else if (!k.gruppenverzeichnis.isEmpty() && !istWebadresse(k.gruppenverzeichnis)) {
        // The page of a local text is looked for under the group base, not beside the text; when
        // the group base is a web address there is no candidate.
        seite = Pfad::verbinden(Pfad::verbinden(Pfad::nativ(k.gruppenverzeichnis),
                                                QStringLiteral("texte")),
                                seitenname);
    }
    if (seite && k.dateiDa && k.dateiDa(*seite)) {
        route.art = Route::Art::Umleiten;
        route.ziel = *seite;
    }
    return route;
}

} // namespace

QString Sprungmarke_aus(const QString& adresse)
{
    // The search minds letter case, and only the word itself is dropped: "abc.htm#anKer5" gives
    // "#5".
    const qsizetype anker = adresse.indexOf(ankerwort);
    return anker < 0 ? QString() : QLatin1Char('#') + adresse.mid(anker + ankerwort.size());
}

bool Eigene_Adresse(const QString& gegeben, const Routenkontext& k)
{
    const QString adresse = gegeben.trimmed();
    const auto lokal = lokalerPfad(adresse);
    return unter(adresse, lokal, k.gruppenverzeichnis, Qt::CaseInsensitive)
           || unter(adresse, lokal, k.webpfad, Qt::CaseInsensitive)
           || unter(adresse, lokal, k.cache, Qt::CaseSensitive)
           || unter(adresse, lokal, k.lanGruppenbasis, Qt::CaseSensitive);
}

Route Verweis_routen(const QString& gegeben, const Routenkontext& k)
{
    // A link's text may carry blanks or a line end around the address: the
    // decision and what it leads to are made from the address without them,
    // as the check of the program's own bases reads it.
    const QString adresse = gegeben.trimmed();
    Route route;
    // The blank page and the engine's error pages pass and keep the anchor.
    if (adresse == QLatin1String("about:blank")
        || adresse.startsWith(QLatin1String("chrome-error:"), Qt::CaseInsensitive)
        || adresse.contains(QLatin1String("shdoclc.dll/dnserror.htm")))
        return route;
    // Set before the check of the bases, so a foreign page changes the anchor too. Without
    // "#anKer" the value is an empty string, which replaces the old anchor, while no value would
    // keep it.
    route.sprungmarke = Sprungmarke_aus(adresse);

    if (!Eigene_Adresse(adresse, k))
        return route;
    const auto lokal = lokalerPfad(adresse);

    const QStringList teile = pfadteile(adresse, lokal);
    if (teile.size() < 2)
        return route;
    const QString& name = teile.last();
    const QString& ordner = teile[teile.size() - 2];
    const bool seite = endetAuf(name, ".htm") || endetAuf(name, ".html");
    const bool text = endetAuf(name, ".txt");
    if (gleich(ordner, "texte") && seite)
        return seiteRouten(lokal, teile, k, route);
    // In the English edition pages and raw texts share "texte", so the ending decides between
    // them.
    if (gleich(ordner, k.englisch ? "texte" : "ascii") && text)
        return textRouten(adresse, lokal, teile, k, route);
    // "scans" may be any folder on the way, as a whole part in any case; the file name is left
    // out, so a file called "scans" does not count.
    if (teile.mid(0, teile.size() - 1).contains(QStringLiteral("scans"), Qt::CaseInsensitive)) {
        route.art = Route::Art::ScanOeffnen;
        // A local path has already lost its anchor in lokalerPfad; the web address loses it here.
        route.ziel = lokal ? *lokal
                           : QUrl(adresse, QUrl::TolerantMode).adjusted(QUrl::RemoveFragment).toString();
    }
    return route;
}
