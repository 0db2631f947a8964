/*
 * Finds the files that names mean when they were written with Windows separators, drive letters or
 * other letter case, and gives no value when a name leads nowhere or out of its folder. Names are
 * first brought to "/" and cut into segments, then each segment is looked up in the folder found
 * so far, so the result carries the letters used on disk. The rules for figure entries are written
 * once, in abbildungMit, which is handed the lookup to use. The free functions ask the disk each
 * time, while Ordnerabbild answers from folder listings it keeps for as long as it lives. A few
 * helpers work on the text alone and touch no disk.
 */
#include "platform/pfad.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>

namespace Pfad {
namespace {

bool istTrenner(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Empty parts are skipped, so a leading "/" is lost as well: "/a//b/" gives a and b. Whoever needs
// to know that the path was absolute must ask before.
QStringList segmente(const QString& pfad)
{
    return nativ(pfad).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// `pfad` (absolute, native) resolved below `basis` when it lies there once
// normalised; the part below is resolved like a relative name in `basis`.
// `imOrdner(ordner, name)` resolves a relative name below a folder, either
// on disk each time or through a folder picture read once.
template <typename ImOrdner>
std::optional<QString> unterhalb(const QString& basis, const QString& pfad, ImOrdner&& imOrdner)
{
    // Compared by whole segments after ".." is taken out, so "/srv/bt2/x" does not count as below
    // "/srv/bt". A path equal to the base itself gives no value, as nothing would be left to look
    // up.
    const auto b = normalisiert(segmente(basis));
    const auto p = normalisiert(segmente(pfad));
    if (basis.isEmpty() || !b || !p || p->size() <= b->size())
        return std::nullopt;
    for (qsizetype i = 0; i < b->size(); ++i)
        if (b->at(i).compare(p->at(i), Qt::CaseInsensitive) != 0)
            return std::nullopt;
    // The base is passed on as the caller wrote it, only the rest is searched: base "/srv/bt" and
    // "/SRV/bt/x/../carab/a.jpg" look up "carab/a.jpg" in "/srv/bt".
    return imOrdner(basis, p->mid(b->size()).join(QLatin1Char('/')));
}

// The order of the cases counts, each one assuming that those before it did not apply. The two
// callers differ only in `imOrdner`, which must itself refuse names that leave the folder.
template <typename ImOrdner>
std::optional<QString> abbildungMit(const QString& eintrag, const QString& gruppenordner,
                                    const QString& stammverzeichnis, ImOrdner&& imOrdner)
{
    const QString e = nativ(eintrag);
    // Before istAbsolut, which is true for drive letters too.
    if (hatLaufwerk(e)) {
        const auto abgebildet = laufwerkAbbilden(e, stammverzeichnis);
        // The mapped path is only text so far; unterhalb checks it again and finds its segments on
        // disk.
        return abgebildet ? unterhalb(stammverzeichnis, *abgebildet, imOrdner) : std::nullopt;
    }
    if (istAbsolut(e)) {
        // The base directory gets its turn also when the entry lies in the group folder but is not
        // found there.
        if (auto inGruppe = unterhalb(gruppenordner, e, imOrdner))
            return inGruppe;
        return unterhalb(stammverzeichnis, e, imOrdner);
    }
    if (e.contains(QLatin1String("bilder/"), Qt::CaseInsensitive))
        return stammverzeichnis.isEmpty() ? std::nullopt : imOrdner(stammverzeichnis, e);
    // Tested before the prefix is added: an empty entry would otherwise become "bilder/" and name
    // the folder itself.
    if (gruppenordner.isEmpty() || !bleibtInnerhalb(e))
        return std::nullopt;
    return imOrdner(gruppenordner, QStringLiteral("bilder/") + e);
}

} // namespace

// Works on the text without asking the disk. An empty list is a valid result, as for "a", "..",
// and differs from no value.
std::optional<QStringList> normalisiert(const QStringList& teile)
{
    QStringList ergebnis;
    for (const QString& teil : teile) {
        if (teil == QLatin1String("."))
            continue;
        if (teil == QLatin1String("..")) {
            if (ergebnis.isEmpty())
                return std::nullopt;
            ergebnis.removeLast();
            continue;
        }
        ergebnis.append(teil);
    }
    return ergebnis;
}

QString nativ(const QString& pfad)
{
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool hatLaufwerk(const QString& pfad)
{
    // isLetter is also true for letters such as "Ä", hence the limit to ASCII. "C:x" without a
    // separator counts as well.
    return pfad.size() >= 2 && pfad[1] == QLatin1Char(':') && pfad[0].isLetter()
        && pfad[0].unicode() < 128;
}

bool istAbsolut(const QString& pfad)
{
    return (!pfad.isEmpty() && istTrenner(pfad[0])) || hatLaufwerk(pfad);
}

// Accepts both separators. "C:x.jpg" gives "x.jpg", and a path that ends in a separator gives an
// empty name.
QString dateiname(const QString& pfad)
{
    for (qsizetype i = pfad.size() - 1; i >= 0; --i)
        if (istTrenner(pfad[i]))
            return pfad.mid(i + 1);
    return hatLaufwerk(pfad) ? pfad.mid(2) : pfad;
}

// The separator is left off, so "/x" gives an empty string just as a bare "x" does.
QString ordner(const QString& pfad)
{
    for (qsizetype i = pfad.size() - 1; i >= 0; --i)
        if (istTrenner(pfad[i]))
            return pfad.left(i);
    return QString();
}

QString verbinden(const QString& ordner, const QString& name)
{
    // Without a folder the name keeps a leading "/"; in all other cases it is placed below the
    // folder.
    if (ordner.isEmpty())
        return nativ(name);
    QString links = nativ(ordner);
    QString rechts = nativ(name);
    // Stops at one character so that the root "/" survives.
    while (links.size() > 1 && links.endsWith(QLatin1Char('/')))
        links.chop(1);
    while (rechts.startsWith(QLatin1Char('/')))
        rechts.remove(0, 1);
    if (links == QLatin1String("/"))
        return links + rechts;
    return rechts.isEmpty() ? links : links + QLatin1Char('/') + rechts;
}

std::optional<QString> eintrag(const QString& ordner, const QString& name)
{
    // A name of several segments would pass the exact test below but could never match a single
    // entry of the listing.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    // The exact name is tried first; it spares the listing and decides between "a.jpg" and "A.JPG"
    // when both exist.
    const QString genau = verbinden(ordner, name);
    if (QFileInfo::exists(genau))
        return genau;
    // An empty folder means the current one. Only the listing needs the "."; the result stays a
    // bare name.
    const QDir dir(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    const QStringList eintraege =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : eintraege)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return verbinden(ordner, e);
    return std::nullopt;
}

std::optional<QString> laufwerkAbbilden(const QString& pfad, const QString& stammverzeichnis)
{
    // The drive letter itself plays no part: "C:\bt\x" and "D:\bt\x" map to the same place.
    // Whether the result exists is not tested.
    const QStringList basis = segmente(stammverzeichnis);
    if (basis.isEmpty())
        return std::nullopt;
    const QString letzter = basis.last();
    // Normalised first: "D:\bt\..\geheim" names no folder below the base.
    const auto teile = normalisiert(segmente(pfad.mid(2)));
    if (!teile)
        return std::nullopt;
    // The last occurrence wins: "D:\bt\x\bt\carab" still lands below the base.
    for (qsizetype i = teile->size() - 1; i >= 0; --i) {
        if (teile->at(i).compare(letzter, Qt::CaseInsensitive) == 0)
            return verbinden(stammverzeichnis, teile->mid(i + 1).join(QLatin1Char('/')));
    }
    return std::nullopt;
}

// Does not confine the name: absolute paths and ".." are followed wherever they lead. Names that
// must stay in a folder go through imOrdner or abbildung.
std::optional<QString> aufloesen(const QString& pfad, const QString& stammverzeichnis,
                                 bool letzterDarfFehlen)
{
    QString p = nativ(pfad);
    if (hatLaufwerk(p)) {
        const auto abgebildet = laufwerkAbbilden(p, stammverzeichnis);
        if (!abgebildet)
            return std::nullopt;
        p = *abgebildet;
    }
    // The usual case of a correctly written path costs one question to the disk instead of one for
    // each segment.
    if (QFileInfo::exists(p))
        return p;

    const bool absolut = p.startsWith(QLatin1Char('/'));
    const QStringList teile = segmente(p);
    // Puts back the root that segmente dropped.
    QString aktuell = absolut ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        // Kept in the path for the file system to follow, unlike normalisiert, which cancels ".."
        // against the segment before it.
        if (teil == QLatin1String(".") || teil == QLatin1String("..")) {
            aktuell = aktuell.isEmpty() ? teil : verbinden(aktuell, teil);
            continue;
        }
        const auto gefunden = eintrag(aktuell, teil);
        if (gefunden) {
            aktuell = *gefunden;
        } else if (letzterDarfFehlen && i == teile.size() - 1) {
            aktuell = verbinden(aktuell, teil);
        } else {
            return std::nullopt;
        }
    }
    return aktuell;
}

namespace {

bool ganzGross(const QString& s)
{
    // The second test asks for at least one letter that has a case; "123" alone is not capitals.
    return s == s.toUpper() && s != s.toLower();
}

// Capitals throughout, a capital first letter or small letters, judged from `vorbild`: "TIF",
// "Tif" and "tIF" turn "jpg" into "JPG", "Jpg" and "jpg".
QString inSchreibweise(const QString& endung, const QString& vorbild)
{
    if (ganzGross(vorbild))
        return endung.toUpper();
    if (!vorbild.isEmpty() && vorbild.at(0).isUpper())
        return endung.left(1).toUpper() + endung.mid(1).toLower();
    return endung.toLower();
}

} // namespace

QString abgeleitet(const QString& quelle, const QString& endung)
{
    const QString name = dateiname(quelle);
    const QString davor = quelle.left(quelle.size() - name.size());
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    // A dot at the very start belongs to the stem: ".profil" becomes ".profil.jpg". Only the last
    // ending is replaced: "a.b.tif" gives "a.b.jpg".
    const QString stamm = punkt > 0 ? name.left(punkt) : name;
    const QString vorbild = punkt > 0 ? name.mid(punkt + 1) : stamm;
    return davor + stamm + QLatin1Char('.') + inSchreibweise(endung, vorbild);
}

// Walks both names from the end. "D:\BT\carab\x.jpg" found as "/home/u/bt/Carab/X.JPG" becomes
// "D:\bt\Carab\X.JPG"; then "D:" meets "u" and the walk stops.
QString wieGefunden(const QString& geschrieben, const QString& gefunden)
{
    const QStringList platte = segmente(gefunden);
    QString ergebnis = geschrieben;
    qsizetype ende = ergebnis.size();
    for (qsizetype i = platte.size() - 1; i >= 0; --i) {
        while (ende > 0 && istTrenner(ergebnis.at(ende - 1)))
            --ende;
        qsizetype anfang = ende;
        while (anfang > 0 && !istTrenner(ergebnis.at(anfang - 1)))
            --anfang;
        const QString teil = ergebnis.mid(anfang, ende - anfang);
        if (teil.isEmpty() || teil.compare(platte.at(i), Qt::CaseInsensitive) != 0)
            break;
        // Going backwards keeps the positions valid, since a replacement moves only what lies
        // behind it.
        ergebnis.replace(anfang, ende - anfang, platte.at(i));
        ende = anfang;
    }
    return ergebnis;
}

bool bleibtInnerhalb(const QString& name)
{
    if (name.isEmpty() || istAbsolut(name))
        return false;
    // Whole segments are compared, so "a..b" is allowed, while "a/../b" is refused although it
    // would end inside.
    for (const QString& teil : segmente(name))
        if (teil == QLatin1String(".."))
            return false;
    return true;
}

// Only `name` is checked; `ordner` is taken as given and its own letter case is not searched. A
// name of nothing but "." gives the folder itself.
std::optional<QString> imOrdner(const QString& ordner, const QString& name,
                                bool letzterDarfFehlen)
{
    if (!bleibtInnerhalb(name))
        return std::nullopt;
    QString aktuell = nativ(ordner);
    const QStringList teile = segmente(name);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        if (teile[i] == QLatin1String("."))
            continue;
        const auto gefunden = eintrag(aktuell, teile[i]);
        if (gefunden)
            aktuell = *gefunden;
        else if (letzterDarfFehlen && i == teile.size() - 1)
            aktuell = verbinden(aktuell, teile[i]);
        else
            return std::nullopt;
    }
    return aktuell;
}

std::optional<QString> abbildung(const QString& eintrag, const QString& gruppenordner,
                                 const QString& stammverzeichnis, bool letzterDarfFehlen)
{
    return abbildungMit(eintrag, gruppenordner, stammverzeichnis,
                        [letzterDarfFehlen](const QString& ordner, const QString& name) {
                            return imOrdner(ordner, name, letzterDarfFehlen);
                        });
}

bool gueltigerDateiname(const QString& name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    for (const QChar c : name)
        if (c.unicode() < 32 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    // DOS keeps these names for its devices, whatever extension follows.
    const QString stamm = name.section(QLatin1Char('.'), 0, 0).toUpper();
    // The stem ends at the first dot, so "aux.tar.gz" is refused while "Auxin.jpg" passes.
    static const QStringList geraete = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                        QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (geraete.contains(stamm))
        return false;
    // Exactly four characters: "COM1.txt" is refused, "COM10.txt" and "COM0.txt" are not.
    if (stamm.size() == 4 && (stamm.startsWith(QLatin1String("COM")) || stamm.startsWith(QLatin1String("LPT")))
        && stamm[3] >= QLatin1Char('1') && stamm[3] <= QLatin1Char('9'))
        return false;
    return true;
}

namespace {

// Every entry of a folder but "." and "..", in the order the file system
// gives them: what QDir lists with every filter on, without the file
// information QDir makes for each entry, which a large figure folder pays
// for many times over. None when the folder cannot be read.
QStringList alleEintraege(const QString& ordner)
{
    QStringList namen;
    DIR* verzeichnis = ::opendir(QFile::encodeName(ordner).constData());
    if (!verzeichnis)
        return namen;
    while (const dirent* e = ::readdir(verzeichnis)) {
        const char* n = e->d_name;
        // Only the two names themselves are skipped; hidden entries such as ".x" or "..x" stay.
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        // decodeName makes a QString of its own, which is needed because the next readdir may
        // overwrite the entry.
        namen.append(QFile::decodeName(n));
    }
    ::closedir(verzeichnis);
    return namen;
}

} // namespace

// Builds two indexes of a folder: the exact names, and for each case-folded name the entry to
// give. A folder that cannot be read looks like an empty one.
Ordnerabbild::Inhalt Ordnerabbild::lesen(const QString& ordner)
{
    Inhalt inhalt;
    bool gleichGefaltet = false;
    const QStringList eintraege = alleEintraege(ordner.isEmpty() ? QStringLiteral(".") : ordner);
    inhalt.namen.reserve(eintraege.size());
    inhalt.gefaltet.reserve(eintraege.size());
    for (const QString& e : eintraege) {
        inhalt.namen.insert(e);
        const QString gefaltet = e.toCaseFolded();
        if (inhalt.gefaltet.contains(gefaltet))
            gleichGefaltet = true;
        else
            inhalt.gefaltet.insert(gefaltet, e);
    }
    // Of names that differ only in letter case the first of the sorted
    // listing is found, as on disk. Sorting a large folder costs more than
    // reading it, and only such names need the order: a folder holding them
    // is listed once more, sorted.
    if (gleichGefaltet) {
        // Emptied first, because the pass above kept whichever name the file system gave first.
        // The set of exact names does not depend on the order and stays.
        inhalt.gefaltet.clear();
        const QDir dir(ordner.isEmpty() ? QStringLiteral(".") : ordner);
        for (const QString& e : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString gefaltet = e.toCaseFolded();
            if (!inhalt.gefaltet.contains(gefaltet))
                inhalt.gefaltet.insert(gefaltet, e);
        }
    }
    return inhalt;
}

std::optional<QString> Ordnerabbild::eintrag(const QString& ordner, const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    // Kept under the folder's path as written. An empty result is kept too, so a folder that could
    // not be read is not tried again.
    auto it = m_ordner.find(ordner);
    if (it == m_ordner.end())
        it = m_ordner.insert(ordner, lesen(ordner));
    // An entry made since the folder was read is found under its exact name.
    if (it->namen.contains(name) || QFileInfo::exists(verbinden(ordner, name)))
        return verbinden(ordner, name);
    // Reached only when the exact name is neither in the listing nor on disk, so an exact match
    // goes first here as in the free function.
    const auto gefunden = it->gefaltet.constFind(name.toCaseFolded());
    if (gefunden == it->gefaltet.constEnd())
        return std::nullopt;
    return verbinden(ordner, *gefunden);
}

// The same walk as the free imOrdner, but a missing last segment always gives no value.
std::optional<QString> Ordnerabbild::imOrdner(const QString& ordner, const QString& name)
{
    if (!bleibtInnerhalb(name))
        return std::nullopt;
    QString aktuell = nativ(ordner);
    for (const QString& teil : segmente(name)) {
        if (teil == QLatin1String("."))
            continue;
        const auto gefunden = eintrag(aktuell, teil);
        if (!gefunden)
            return std::nullopt;
        // Goes on with the spelling on disk, so "Bilder/a" and "bilder/b" share one listing when
        // only one such folder exists.
        aktuell = *gefunden;
    }
    return aktuell;
}

std::optional<QString> Ordnerabbild::abbildung(const QString& eintrag, const QString& gruppenordner,
                                               const QString& stammverzeichnis)
{
    // Calls the member imOrdner, so entries below the same folders share the listings already
    // read.
    return abbildungMit(eintrag, gruppenordner, stammverzeichnis,
                        [this](const QString& ordner, const QString& name) { return imOrdner(ordner, name); });
}

} // namespace Pfad
