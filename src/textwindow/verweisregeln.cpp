// The rules behind following references and opening files, free of any window.
#include "textwindow/verweise.h"

#include "editions/edition.h"
#include "platform/pfad.h"
#include "formatter/scan.h"
#include "settings/systemroutinen.h"
#include "textwindow/ziel_zeigen.h"

#include <QUrl>

namespace {

const QLatin1String kCrLf("\r\n");

// A ".." among the parts of a path.
bool steigtAuf(const QString& pfad)
{
    // Whole parts are compared, so "a/../b" is caught while a name such as "a..b.txt" is not.
    return Pfad::nativ(pfad).split(QLatin1Char('/')).contains(QLatin1String(".."));
}

} // namespace

QString Anfuehrung_entfernen(const QString& name)
{
    // A lone quote mark both starts and ends the name; the length check leaves it as it is, while
    // two marks with nothing between them give an empty name.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        return name.mid(1, name.size() - 2);
    return name;
}

QString Ordnerwort_fuer(const QString& name)
{
    // Upper-casing makes ".jpg" and ".JPG" alike; ".jpeg" leaves "JPEG" without its dot and so
    // falls to "scans".
    const QString endung = name.right(4).toUpper();
    if (endung == QLatin1String(".IMK") || endung == QLatin1String(".JPG"))
        return QStringLiteral("bilder");
    if (endung == QLatin1String(".TXT"))
        return Edition::aktuell().textordner;
    return QStringLiteral("scans");
}

bool Ist_Webadresse(const QString& name)
{
    for (const char* schema : {"http://", "https://", "ftp://"}) {
        if (name.startsWith(QLatin1String(schema), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<QString> Dateiort(const QString& name, const QString& gruppenordner,
                                const QString& ordnerwort, const QString& stammverzeichnis)
{
    if (Ist_Webadresse(name))
        return name;
    if (Pfad::hatLaufwerk(name)) {
        // A ".." is refused before the mapping, since it could lead back out of the base
        // directory.
        if (steigtAuf(name))
            return std::nullopt;
        const auto abgebildet = Pfad::laufwerkAbbilden(name, stammverzeichnis);
        if (!abgebildet)
            return std::nullopt;
        // A mapped file that cannot be resolved still yields its mapped path, so a value here does
        // not prove that the file exists.
        return Pfad::aufloesen(*abgebildet).value_or(*abgebildet);
    }
    if (!Pfad::gueltigerDateiname(name) || gruppenordner.isEmpty())
        return std::nullopt;
    // The folder word is joined straight on, so a server group's address has to end in "/";
    // percent-encoding turns a name like "a b.jpg" into "a%20b.jpg".
    if (Ist_Webadresse(gruppenordner)) {
        // A group on a server: its folders are addresses.
        return gruppenordner + ordnerwort + QLatin1Char('/')
               + QString::fromLatin1(QUrl::toPercentEncoding(name));
    }
    return Im_Unterordner(gruppenordner, ordnerwort, name, true);
}

std::optional<QString> Im_Unterordner(const QString& ordner, const QString& unterordner,
                                      const QString& name, bool letzterDarfFehlen)
{
    if (!Pfad::gueltigerDateiname(name))
        return std::nullopt;
    return Pfad::imOrdner(ordner, unterordner + QLatin1Char('/') + name, letzterDarfFehlen);
}

QString Plusverweis(const QString& anzeige)
{
    const qsizetype plus = anzeige.indexOf(QLatin1String("+++"));
    if (plus < 0)
        return QString();
    QString name = anzeige.mid(plus + 3);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            name.truncate(i);
            break;
        }
    }
    // Nothing directly behind the signs, as in "+++ Carabus", gives no link instead of a bare
    // ".txt".
    if (name.isEmpty())
        return QString();
    // From "+++Carabus weiter" the loop leaves "Carabus", which becomes "Carabus.txt";
    // "+++seite.htm" keeps its own ending.
    if (!name.contains(u'.'))
        name += QLatin1String(".txt");
    return name;
}

Anker Anker_an(const QString& anzeige, int schreibmarke)
{
    const int raute = Raute_vor(anzeige, schreibmarke + 1);
    if (raute < 0)
        return Anker{QStringLiteral("#anKer0"), 0};
    // The first character of the lead number is dropped because "#anKer" already brings the "#".
    return Anker{QStringLiteral("#anKer") + Leitziffer_an(anzeige, raute).mid(1), raute};
}

std::optional<QString> Schluessel_aus_Adresse(const QString& adresse)
{
    // The path alone, decoded: an anchor or a query is no part of the name.
    const QString pfad = QUrl(adresse.trimmed()).path(QUrl::FullyDecoded);
    const QLatin1String ordner("/texte/");
    const qsizetype stelle = pfad.indexOf(ordner, 0, Qt::CaseInsensitive);
    if (stelle < 0)
        return std::nullopt;
    QString name = pfad.mid(stelle + ordner.size());
    name.chop(4);
    return name;
}

QString Lead_als_Anker(const QString& lead)
{
    return QLatin1Char('#') + lead.mid(3);
}

QString Kopf_fuer_neuen_Schluessel(const QString& rohtext, const QString& dateiname)
{
    QString kopf;
    const qsizetype a = rohtext.indexOf(kCrLf);
    const qsizetype b = rohtext.indexOf(QLatin1String("\r\n\r\n"));
    // For "T\r\nKopf\r\n\r\n", a is 1 and b is 7, so four characters from position 3 give "Kopf".
    // When the empty line follows the first line at once, a equals b, the length would be -2 and
    // no heading is taken.
    if (a >= 0 && b >= 0 && b - a - 2 >= 0)
        kopf = Ohne_Leerzeichen_rechts(rohtext.mid(a + 2, b - a - 2));
    if (!kopf.isEmpty())
        kopf += QLatin1String(" - ");
    const qsizetype punkt = dateiname.indexOf(u'.');
    return kopf + Erster_Gross(punkt < 0 ? dateiname : dateiname.left(punkt));
}

QString Begleiterpraefix(const QString& meldung)
{
    const qsizetype strich = meldung.lastIndexOf(u'|');
    if (strich < 0)
        return QString();
    const qsizetype blank = meldung.indexOf(u' ', strich);
    if (blank < 0)
        return QString();
    // In "x|ab c" the bar is at 1 and the blank at 4, so three characters from position 2 give "ab
    // " with its blank.
    return meldung.mid(strich + 1, blank - strich);
}

QString Urheberzeile(const QString& webautor, const QString& datum, bool englisch)
{
    QString autor = webautor;
    // One title at most is removed: "Prof. Dr. X" becomes "Dr. X".
    if (autor.startsWith(QLatin1String("Dr. ")))
        autor = autor.mid(4);
    else if (autor.startsWith(QLatin1String("Prof. ")))
        autor = autor.mid(6);
    QString zeile = QStringLiteral("Von ") + autor;
    if (!englisch)
        zeile += QStringLiteral(" {Erstellt am: ") + datum + QLatin1Char('}');
    return zeile + kCrLf + kCrLf;
}

QUrl Adresse_von(const QString& pfadOderAdresse)
{
    if (Ist_Webadresse(pfadOderAdresse))
        return QUrl(pfadOderAdresse);
    // The anchor is split off at the first "#" and set separately, because fromLocalFile takes its
    // whole argument as a path and would make the "#" part of the file name.
    const qsizetype raute = pfadOderAdresse.indexOf(u'#');
    QUrl url = QUrl::fromLocalFile(raute < 0 ? pfadOderAdresse : pfadOderAdresse.left(raute));
    if (raute >= 0)
        url.setFragment(pfadOderAdresse.mid(raute + 1));
    return url;
}
