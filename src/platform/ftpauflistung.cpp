#include "platform/ftpauflistung.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A listed name that stands for a file or folder of its own: the folder
// itself and its parent are never entries, whatever type a server gives them.
bool eintragsname(const QString& name)
{
    return FtpAuflistung::nameErlaubt(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

// A line without the CRs a server or the transfer put at its end.
QString ohneZeilenende(const QByteArray& zeile)
{
    qsizetype laenge = zeile.size();
    while (laenge > 0 && zeile[laenge - 1] == '\r')
        --laenge;
    return QString::fromUtf8(zeile.left(laenge));
}

QDateTime mlsdZeit(const QByteArray& wert)
{
    QDateTime zeit = QDateTime::fromString(QString::fromLatin1(wert.left(14)), QStringLiteral("yyyyMMddHHmmss"));
    zeit.setTimeSpec(Qt::UTC);
    return zeit;
}

std::optional<qint64> bytes(const QByteArray& wert)
{
    bool zahl = false;
    const qint64 groesse = wert.toLongLong(&zahl);
    return zahl && groesse >= 0 ? std::optional<qint64>(groesse) : std::nullopt;
}

// The time of a Unix line that gives the time of day and no year. Servers
// print the time of day for the last six months, and some (ProFTPD,
// Pure-FTPd, pyftpdlib, GNU inetutils) for times ahead too: the year that
// puts it less than seven months before `jetzt` and at most five after.
QDateTime ohneJahr(int monat, int tag, QTime zeit, const QDateTime& jetzt)
{
    for (int jahr = jetzt.date().year() - 1; jahr <= jetzt.date().year() + 1; ++jahr) {
        const QDateTime t(QDate(jahr, monat, tag), zeit, Qt::UTC);
        if (t.isValid() && t > jetzt.addMonths(-7) && t <= jetzt.addMonths(5))
            return t;
    }
    return {};
}

// "-rw-r--r--   1 autor  gruppe   1234 Feb  9 08:05 Seite.htm": type and
// rights, then one to three columns (links, owner, group; some servers leave
// the group out, some the links), the size, month, day, and the time of day
// (the last months) or the year, one blank, the name. A size in the short
// form of ProFTPD's "ListOptions -h" ("4.0k", "5.0G", "1010.0") gives the
// entry no size.
std::optional<FtpEintrag> unixZeile(const QString& zeile, const QDateTime& jetzt)
{
    static const QRegularExpression muster(QStringLiteral(
        R"(^([-dl])\S*\s+(?:\S+\s+){1,3}?(\d+(?:\.\d+)?[kKMGTPE]?)\s+)"
        R"(([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4}) (.+)$)"));
    const QRegularExpressionMatch m = muster.match(zeile);
    if (!m.hasMatch())
        return std::nullopt;
    FtpEintrag e;
    e.Verzeichnis = m.captured(1) == QLatin1String("d");
    e.Groesse = bytes(m.captured(2).toLatin1());
    e.Name = m.captured(6);
    if (m.captured(1) == QLatin1String("l")) {
        const qsizetype pfeil = e.Name.indexOf(QLatin1String(" -> "));
        if (pfeil > 0)
            e.Name.truncate(pfeil);
    }
    static const QStringList monate = {"jan", "feb", "mar", "apr", "may", "jun",
                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    const int monat = static_cast<int>(monate.indexOf(m.captured(3).toLower())) + 1;
    const int tag = m.captured(4).toInt();
    const QString uhr = m.captured(5);
    if (monat > 0 && uhr.contains(QLatin1Char(':'))) {
        const QTime zeit = QTime::fromString(uhr.rightJustified(5, QLatin1Char('0')), QStringLiteral("HH:mm"));
        e.Aenderungszeit = ohneJahr(monat, tag, zeit, jetzt);
    } else if (monat > 0) {
        e.Aenderungszeit = QDateTime(QDate(uhr.toInt(), monat, tag), QTime(0, 0), Qt::UTC);
    }
    return e;
}

// "12-18-26  01:09AM       141000 name", "12-18-26  01:09AM  <DIR>  Bilder":
// month, day and year (two or four digits), the time of day with or without
// AM and PM, "<DIR>" or the size, the name. Only a real date and time make
// a line of this form.
std::optional<FtpEintrag> dosZeile(const QString& zeile)
{
    static const QRegularExpression muster(QStringLiteral(
        R"(^(\d{1,2})-(\d{1,2})-(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const QRegularExpressionMatch m = muster.match(zeile);
    if (!m.hasMatch())
        return std::nullopt;
    int jahr = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        jahr += jahr < 70 ? 2000 : 1900;
    int stunde = m.captured(4).toInt();
    const QString mittag = m.captured(6).toUpper();
    if (!mittag.isEmpty()) {
        if (stunde < 1 || stunde > 12)
            return std::nullopt;
        stunde = stunde % 12 + (mittag == QLatin1String("PM") ? 12 : 0);
    }
    const QDate datum(jahr, m.captured(1).toInt(), m.captured(2).toInt());
    const QTime zeit(stunde, m.captured(5).toInt());
    if (!datum.isValid() || !zeit.isValid())
        return std::nullopt;
    FtpEintrag e;
    e.Name = m.captured(8);
    e.Verzeichnis = m.captured(7) == QLatin1String("<DIR>");
    if (!e.Verzeichnis)
        e.Groesse = bytes(m.captured(7).toLatin1());
    e.Aenderungszeit = QDateTime(datum, zeit, Qt::UTC);
    return e;
}

} // namespace

namespace FtpAuflistung {

bool nameErlaubt(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\r')) && !name.contains(QLatin1Char('\n'))
           && !name.contains(QChar(0)) && !name.contains(QLatin1Char('/'));
}

std::optional<FtpEintrag> listenzeile(const QByteArray& zeile, const QDateTime& jetzt)
{
    const QString text = ohneZeilenende(zeile);
    std::optional<FtpEintrag> e = unixZeile(text, jetzt);
    if (!e)
        e = dosZeile(text);
    if (!e || !eintragsname(e->Name))
        return std::nullopt;
    return e;
}

std::optional<FtpEintrag> mlsdZeile(const QByteArray& zeile)
{
    const qsizetype leer = zeile.indexOf(' ');
    if (leer < 0)
        return std::nullopt;
    FtpEintrag e;
    e.Name = QString::fromUtf8(zeile.mid(leer + 1));
    if (!eintragsname(e.Name))
        return std::nullopt;
    for (const QByteArray& angabe : zeile.left(leer).split(';')) {
        const qsizetype gleich = angabe.indexOf('=');
        if (gleich < 0)
            continue;
        const QByteArray art = angabe.left(gleich).toLower();
        const QByteArray wert = angabe.mid(gleich + 1);
        if (art == "type") {
            const QByteArray typ = wert.toLower();
            if (typ == "cdir" || typ == "pdir")
                return std::nullopt;
            e.Verzeichnis = typ == "dir";
        } else if (art == "size") {
            e.Groesse = bytes(wert);
        } else if (art == "modify") {
            e.Aenderungszeit = mlsdZeit(wert);
        }
    }
    return e;
}

QList<FtpEintrag> mlsdAntwort(const QByteArray& antwort)
{
    QList<FtpEintrag> eintraege;
    for (const QByteArray& zeile : antwort.split('\n')) {
        if (const std::optional<FtpEintrag> e = mlsdZeile(zeile.trimmed()))
            eintraege.append(*e);
    }
    return eintraege;
}

QList<FtpEintrag> listenantwort(const QByteArray& antwort, const QDateTime& jetzt)
{
    QList<FtpEintrag> eintraege;
    for (const QByteArray& zeile : antwort.split('\n')) {
        if (const std::optional<FtpEintrag> e = listenzeile(zeile, jetzt))
            eintraege.append(*e);
    }
    return eintraege;
}

std::optional<qint64> mlstGroesse(const QByteArray& zeile)
{
    const QByteArray angaben = zeile.trimmed();
    const qsizetype leer = angaben.indexOf(' ');
    for (const QByteArray& angabe : angaben.left(leer < 0 ? angaben.size() : leer).split(';')) {
        if (angabe.left(5).toLower() == "size=")
            return bytes(angabe.mid(5));
    }
    return std::nullopt;
}

std::optional<qint64> dateigroesse(const QList<FtpEintrag>& eintraege, const QString& name)
{
    for (const FtpEintrag& e : eintraege) {
        if (e.Name == name && !e.Verzeichnis)
            return e.Groesse;
    }
    return std::nullopt;
}

} // namespace FtpAuflistung
