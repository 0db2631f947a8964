/*
 * Computes the addresses and display texts the HTML view works with, without keeping any
 * changeable state. To carry a page from one source to another, Seitenrest cuts off what follows
 * the "texte" folder, Gruppenbasis builds the new group folder, and Seite_unter joins the two.
 * Other functions turn typed text into a URL, test whether an address lies under a server base,
 * and decide what the address history and box hold. The last two format the online time and the
 * transfer state.
 */
#include "htmlview/modusregeln.h"

#include "platform/pfad.h"

#include <QStringList>

namespace {

bool istTrenner(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// With the closing slash, a prefix test compares whole folder names: "/ab/" is no prefix of
// "/abc/".
QString ordnerpfad(QString pfad)
{
    if (!pfad.endsWith(QLatin1Char('/')))
        pfad += QLatin1Char('/');
    return pfad;
}

} // namespace

// The base's own closing separator is used again at the end: "D:\Daten\" with "AB" gives
// "D:\Daten\AB\", while "/daten" gives "/daten/AB/". An empty base stays empty, so callers can
// tell that no path is set.
QString Gruppenbasis(const QString& basis, const QString& kurzform)
{
    if (basis.isEmpty())
        return QString();
    const QChar letztes = basis.back();
    if (istTrenner(letztes))
        return basis + kurzform + letztes;
    return basis + QLatin1Char('/') + kurzform + QLatin1Char('/');
}

std::optional<QString> Seitenrest(const QString& adresse)
{
    static const QString wort = QStringLiteral("texte");
    // Searches from the end for "texte" as a whole folder name. In "/AB/Texte/b/texte2.htm" the
    // last hit fails because "2" follows, and the one before it gives "b/texte2.htm". A hit at
    // position 0 ends the loop: it has no character before it, and i - 1 would be -1, which makes
    // lastIndexOf start again at the end.
    for (qsizetype i = adresse.lastIndexOf(wort, -1, Qt::CaseInsensitive); i > 0;
         i = adresse.lastIndexOf(wort, i - 1, Qt::CaseInsensitive)) {
        const qsizetype hinten = i + wort.size();
        // An address ending in "texte/" gives an empty rest, which is still a value and differs
        // from nullopt.
        if (istTrenner(adresse[i - 1]) && hinten < adresse.size() && istTrenner(adresse[hinten]))
            return adresse.mid(hinten + 1);
    }
    return std::nullopt;
}

// Follows the separator of the base, but leaves those inside the rest as they are. "D:\AB\" with
// "Seite.HTM#Lead5" gives "D:\AB\texte\seite.htm#Lead5".
QString Seite_unter(const QString& gruppenbasis, const QString& rest)
{
    const QChar trenner = !gruppenbasis.isEmpty() && istTrenner(gruppenbasis.back())
                              ? gruppenbasis.back()
                              : QLatin1Char('/');
    return gruppenbasis + QStringLiteral("texte") + trenner + Klein_bis_zum_Anker(rest);
}

std::optional<QUrl> Gehe_Adresse(const QString& text, const QString& stammverzeichnis)
{
    QString adresse = text;
    while (!adresse.isEmpty() && adresse.back().isSpace())
        adresse.chop(1);
    if (adresse.isEmpty())
        return std::nullopt;

    if (Pfad::istAbsolut(adresse)) {
        // A local page may carry an anchor; it is no part of the file name.
        const qsizetype raute = adresse.lastIndexOf(QLatin1Char('#'));
        const QString anker = raute >= 0 ? adresse.mid(raute + 1) : QString();
        QString datei = raute >= 0 ? adresse.left(raute) : adresse;
        // A path with a drive letter has to be mapped below the root folder; one that cannot be
        // mapped yields no address.
        if (Pfad::hatLaufwerk(datei)) {
            const auto abgebildet = Pfad::laufwerkAbbilden(datei, stammverzeichnis);
            if (!abgebildet)
                return std::nullopt;
            datei = *abgebildet;
        }
        // The anchor is set separately because fromLocalFile would treat "#" as part of the file
        // name and encode it.
        QUrl url = QUrl::fromLocalFile(Pfad::nativ(datei));
        if (raute >= 0)
            url.setFragment(anker);
        return url;
    }
    if (!adresse.contains(QLatin1Char(':')))
        adresse.prepend(QStringLiteral("http://"));
    const QUrl url(adresse, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// Applies to http and https bases with a host; a local folder as base gives false.
bool Unter_Basis(const QString& adresse, const QString& basis)
{
    const QUrl b(basis.trimmed(), QUrl::TolerantMode);
    const QUrl a(adresse.trimmed(), QUrl::TolerantMode);
    const QString schema = b.scheme().toLower();
    if (b.host().isEmpty() || (schema != QLatin1String("http") && schema != QLatin1String("https")))
        return false;
    // The scheme's default port stands in for a missing one, so an https address with port 443
    // written out matches a base without a port.
    if (a.scheme().compare(schema, Qt::CaseInsensitive) != 0
        || a.host().compare(b.host(), Qt::CaseInsensitive) != 0
        || a.port(schema == QLatin1String("https") ? 443 : 80)
               != b.port(schema == QLatin1String("https") ? 443 : 80))
        return false;
    // Both paths get a closing slash: the base "/flora" covers "/flora" and "/flora/x.htm", but
    // not "/flora2/x.htm".
    const QString basispfad = ordnerpfad(b.path());
    const QString pfad = a.path().isEmpty() ? QStringLiteral("/") : a.path();
    return ordnerpfad(pfad).startsWith(basispfad, Qt::CaseInsensitive);
}

bool Im_Verlauf(const QStringList& eintraege, const QString& adresse)
{
    for (qsizetype i = eintraege.size() - 1; i >= 0; --i) {
        const QString& eintrag = eintraege[i];
        const qsizetype trenner = eintrag.contains(QLatin1Char('/')) ? eintrag.lastIndexOf(QLatin1Char('/'))
                                                                      : eintrag.lastIndexOf(QLatin1Char('\\'));
        // An entry stands for its folder: with "/ab/texte/a.htm" in the list, "/ab/texte/b.htm"
        // counts as present.
        if (adresse.contains(eintrag.left(trenner + 1), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString Adressfeldtext(const QUrl& adresse)
{
    const QString text = adresse.toString();
    // File names keep their case because they may differ by it alone on disk.
    return adresse.isLocalFile() ? text : Klein_bis_zum_Anker(text);
}

QString Klein_bis_zum_Anker(const QString& adresse)
{
    // The first "#" starts the anchor, which keeps its case, since anchors are matched by exact
    // spelling.
    const qsizetype raute = adresse.indexOf(QLatin1Char('#'));
    if (raute < 0)
        return adresse.toLower();
    return adresse.left(raute).toLower() + adresse.mid(raute);
}

QString Onlinezeit_Text(qint64 millisekunden)
{
    // Part seconds are dropped and hours do not wrap at 24: 3725000 milliseconds are 3725 seconds
    // and give "1:02:05".
    const qint64 sekunden = millisekunden / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(sekunden / 3600)
        .arg((sekunden / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

QString Uebertragungszustand_Text(int zustand)
{
    static const char* const texte[] = {
        "(0) None ", "(1) Resolving Host ", "(2) Host Resolved ", "(3) Connecting ",
        "(4) Connected ", "(5) Requesting ", "(6) Request Sent ", "(7) Receiving Response ",
        "(8) Response Received ", "(9) Disconnecting ", "(10) Disconnected ", "(11) Error ",
        "(12) Completed"};
    // Keeps the index inside the 13 entries; a number outside them gives an empty text.
    if (zustand < 0 || zustand > 12)
        return QString();
    return QString::fromLatin1(texte[zustand]);
}
