/*
 * Sorts a link's text by the marks it contains and hands the resulting act to a Verweishandlungen
 * object. Verweis_ausfuehren first settles pending edits and image windows, then
 * Verweis_ausfuehren_nach_Art tests the marks in a fixed order in which the first match wins.
 * Results without a number go on to Ergebnis_ausfuehren. The text travels by reference and some
 * branches shorten it, so the caller may find it changed.
 */
#include "textwindow/verweis_ausfuehren.h"

#include "editions/edition.h"
#include "formatter/scan.h"
#include "html/verweislaeufe.h"
#include "textwindow/linkwahl.h"

#include <QStringList>
#include <QUrl>

namespace {

const QChar kSuchmarke(0x00B7);

QString ohneFuehrendeLeerzeichen(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    return text.mid(i);
}

bool Zahl_ueber_null(const QString& text)
{
    return Zahlenwert(text) > 0;
}

// The genus of a key's file name: up to its first ".", then before its
// first "_", then before its first "-".
QString Genus_aus(const QString& dateiname)
{
    // "Rosa_alba-2.txt" gives "Rosa_alba-2", then "Rosa"; a name with none of the three marks
    // stays whole.
    QString g = dateiname.section(u'.', 0, 0);
    g = g.section(u'_', 0, 0);
    return g.section(u'-', 0, 0);
}

// The rest of the result's line after its name, blank included: what a key
// made for it writes behind its first line.
QString Zusatz_aus_Anzeige(const QString& anzeige, const QString& verweistext)
{
    const qsizetype von = anzeige.indexOf(verweistext);
    if (von < 0)
        return QString();
    qsizetype bis = anzeige.indexOf(QLatin1String("\r\n"), von);
    if (bis < 0)
        bis = anzeige.size();
    QString zeile = anzeige.mid(von, bis - von);
    // `k` counts from 1, so 0 means no brace. In "...Rosa L. {12}" it is 12, the cut at 10 leaves
    // "...Rosa L.", and the result is " L.".
    const qsizetype k = zeile.indexOf(u'{') + 1;
    if (k > 0) {
        // Drops the database pointer and the blank before it; a "{" at the
        // line's very start leaves no line to cut.
        if (k - 2 >= 0)
            zeile.truncate(k - 2);
    } else {
        while (zeile.endsWith(u' '))
            zeile.chop(1);
    }
    const qsizetype leer = zeile.indexOf(u' ');
    return leer < 0 ? QString() : zeile.mid(leer);
}

bool Ist_Webverweis(const QString& verweistext)
{
    // A mention anywhere in the text is enough here, so the scheme still has to be checked before
    // an address is opened.
    const QString klein = verweistext.toLower();
    return klein.contains(QLatin1String("http:/")) || klein.contains(QLatin1String("https:/"));
}

bool Nennt_Dokument(const QString& verweistext)
{
    static const QStringList endungen = {
        QStringLiteral(".DOC"), QStringLiteral(".TXT"), QStringLiteral(".IMK"),
        QStringLiteral(".TIF"), QStringLiteral(".HTM"), QStringLiteral(".AWD"),
        QStringLiteral(".XIF"), QStringLiteral(".JPG"), QStringLiteral(".PDF"),
    };
    // The ending may stand anywhere in the text, so ".HTM" also covers "page.html".
    const QString gross = verweistext.toUpper();
    for (const QString& e : endungen)
        if (gross.contains(e))
            return true;
    return false;
}

void Ergebnis_ausfuehren(QString& v, const Verweislage& lage, Verweishandlungen& h)
{
    const qsizetype leer = v.indexOf(u' ');
    // "...Rosa canina" follows the key "Rosa" with the lead "...canina"; the lead has to be built
    // before `v` is cut to "...Rosa".
    if (leer >= 0) {
        // A species of another key's genus.
        const QString lead = QStringLiteral("...") + v.mid(leer + 1);
        v.truncate(leer);
        h.verweisFolgen(ohneFuehrendeLeerzeichen(v.mid(3)), lage.Gruppenordner, lead, QString());
        return;
    }
    const QString bereinigt = ohneFuehrendeLeerzeichen(v);
    const QChar vierte = bereinigt.size() > 3 ? bereinigt.at(3) : QChar();
    // A capital, or a character without case, names another key; a small letter means a name
    // within this key's own genus: "...canina" in "Rosa_1.txt" asks the companion for "Rosa" and
    // "canina".
    if (bereinigt.size() > 3 && vierte.toUpper() == vierte) {
        h.verweisFolgen(v.mid(3), lage.Gruppenordner, QStringLiteral("#1"),
                        Zusatz_aus_Anzeige(lage.anzeige, v));
        return;
    }
    if (lage.ddeHaken)
        h.begleiterZeigen(Genus_aus(lage.Dateiname), v.mid(3));
}

void Verweis_ausfuehren_nach_Art(QString& v, const Verweislage& lage, Verweishandlungen& h)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;
    const bool ergebnis = v.contains(QLatin1String("..."));
    const bool link = v.contains(QLatin1String(">>>"));
    // "#12" is looked up as its counterpart "...12"; "#1" alone, trailing blanks aside, does
    // nothing.
    if (v.contains(u'#')) {
        QString rechts = v;
        while (rechts.endsWith(u' '))
            rechts.chop(1);
        if (rechts != QLatin1String("#1"))
            h.zielZeigen(QStringLiteral("...") + ohneFuehrendeLeerzeichen(v).mid(1));
    } else if ((ergebnis || link) && Zahl_ueber_null(v.mid(3))) {
        // The opposite direction: the tail "12)." becomes "#12". The loop stops at the "#" at the
        // latest.
        QString ziel = QStringLiteral("#") + ohneFuehrendeLeerzeichen(v.mid(3));
        while (!ziel.isEmpty() && QStringLiteral(".,;:) ").contains(ziel.back()))
            ziel.chop(1);
        h.zielZeigen(ziel);
    } else if (v.contains(praefix)) {
        h.abbildungZeigen(Abbildung_des_Verweises(v));
    } else if (ergebnis) {
        Ergebnis_ausfuehren(v, lage, h);
    } else if (link || v.contains(QLatin1String("+++"))) {
        const QString ziel = v.mid(3);
        if (Ist_Webverweis(v)) {
            // Only a web address leaves the program this way, never a file
            // or program name that merely mentions one.
            const QString schema = QUrl(ziel.trimmed()).scheme().toLower();
            if (schema != QLatin1String("http") && schema != QLatin1String("https"))
                return;
            if (lage.englisch) {
                // Here the caller's text becomes the bare address; the browser branch leaves it
                // with its mark.
                v = ziel.trimmed();
                h.htmlZeigen(v);
            } else
                h.adresseOeffnen(ziel.trimmed());
        } else if (Nennt_Dokument(v)) {
            // Tested after web addresses, since one ending in ".htm" would count as a document
            // too.
            h.dateiOeffnen(ziel);
        } else {
            // The lead matters when the key is missing: Verweis_folgen offers to create it only
            // for "#1".
            h.verweisFolgen(ziel, lage.Gruppenordner, QStringLiteral("#1"), QString());
        }
    } else if (!lage.englisch && v.startsWith(kSuchmarke)) {
        // Cuts the first and last character. The search needs the words still parted by blanks, so
        // only `v` gets the "+".
        const QString woerter = v.mid(1, v.size() - 2);
        v = QString(woerter).replace(u' ', u'+');
        h.adresseOeffnen(Suchadresse(woerter, QString(Verweislaeufe::kSuchmaschine)));
    }
}

} // namespace

void Verweis_ausfuehren(QString& verweistext, const Verweislage& lage, Verweishandlungen& h)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;
    if ((verweistext.contains(u'#') || verweistext.contains(QLatin1String("..."))
         || Zahl_ueber_null(verweistext.mid(3)))
        && lage.fixierenOffen && !lage.fliesstext)
        h.fixierenFragen();
    // A figure reference leaves the image windows open; an empty text still closes them, as it
    // returns only afterwards.
    if (!lage.fliesstext && lage.bildfensteranzahl > 0 && !verweistext.contains(praefix))
        h.bildfensterSchliessen();
    if (verweistext.isEmpty())
        return;
    Verweis_ausfuehren_nach_Art(verweistext, lage, h);
}

QString Suchadresse(const QString& woerter, const QString& host)
{
    // Each word is encoded before joining, so a "+" inside a word becomes "%2B" and stays distinct
    // from the separators.
    QStringList teile;
    for (const QString& wort : woerter.split(u' '))
        teile.append(QString::fromLatin1(QUrl::toPercentEncoding(wort)));
    return QStringLiteral("http://") + host + QStringLiteral("/search?&q=") + teile.join(u'+');
}
