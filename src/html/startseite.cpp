/*
 * Sets links to key pages in the body of a start page, at most one for each page name given, and
 * records what became of each name. The linking itself works on decoded text in memory. Around it
 * stand the file steps: finding the paths in a group folder, reading the page whole, and saving it
 * only after a change. The outcome travels in one Verlinkung, from which the user's message is
 * made.
 */
#include "html/startseite.h"

#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "settings/systemroutinen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace Startseite {

namespace {

// The link of one page in the text after the head; what it did.
Ergebnis seiteVerlinken(QString& text, qsizetype kopfende, QString datei, Herkunft herkunft)
{
    if (herkunft == Herkunft::Serverliste) {
        while (datei.endsWith(u' '))
            datei.chop(1);
    }
    // left() gives the whole string for a negative count, so a name shorter than four characters
    // is caught below by its length, not by an empty stem. "Carabus .htm" from a server listing
    // ends as the stem "Carabus".
    QString stamm = datei.left(datei.size() - 4);
    if (herkunft == Herkunft::Serverliste) {
        while (stamm.endsWith(u' '))
            stamm.chop(1);
    }
    if (datei.size() <= 4 || stamm.isEmpty())
        return Ergebnis::NameZuKurz;
    // The link carries the file name as it is: a name that would break the
    // attribute or the page's code page is no page of ours.
    if (!Pfad::gueltigerDateiname(datei) || !cp1252::darstellbar(datei))
        return Ergebnis::KeinDateiname;

    // This also covers a name listed twice: the link set the first time already holds the file
    // name.
    if (text.indexOf(datei, kopfende, Qt::CaseInsensitive) >= 0)
        return Ergebnis::SchonVerlinkt;
    const QString name = Erster_Gross(stamm);
    // A match before a blank wins over an earlier one before "&": in "Carabus&nbsp;1, Carabus 2"
    // the second is linked. Only the name is replaced, so the blank or "&" stays behind the link.
    qsizetype stelle = text.indexOf(name + u' ', kopfende);
    if (stelle < 0)
        stelle = text.indexOf(name + u'&', kopfende);
    if (stelle < 0)
        return Ergebnis::NichtGenannt;
    text.replace(stelle, name.size(),
                 QLatin1String("<A HREF=\"../texte/") + datei + QLatin1String("\">") + name
                     + QLatin1String("</A>"));
    return Ergebnis::Verlinkt;
}

} // namespace

Verlinkung verlinken(const QByteArray& startseite, const QStringList& seiten, Herkunft herkunft)
{
    Verlinkung v;
    // The given bytes stay the result until a link is set, so an unchanged page is not decoded and
    // encoded again.
    v.text = startseite;
    QString text = cp1252::dekodieren(startseite);
    // Every change lies behind the head's end, so the position found once
    // stays valid for all pages.
    const qsizetype kopfende = text.indexOf(QLatin1String("</HEAD>"), 0, Qt::CaseInsensitive);
    if (kopfende < 0) {
        v.zustand = Zustand::KeinKopf;
        return v;
    }
    bool geaendert = false;
    for (const QString& datei : seiten) {
        const Ergebnis e = seiteVerlinken(text, kopfende, datei, herkunft);
        geaendert = geaendert || e == Ergebnis::Verlinkt;
        v.seiten.append({datei, e});
    }
    if (geaendert) {
        v.zustand = Zustand::Geaendert;
        v.text = cp1252::kodieren(text);
    }
    return v;
}

Verlinkung verlinkeDatei(const QString& pfad, const QStringList& seiten, Herkunft herkunft)
{
    Verlinkung v;
    QFile datei(pfad);
    if (!datei.exists()) {
        v.zustand = Zustand::KeineSeite;
        v.pfad = pfad;
        return v;
    }
    if (!datei.open(QIODevice::ReadOnly)) {
        v.zustand = Zustand::Schreibfehler;
        v.pfad = pfad;
        v.fehler = QCoreApplication::translate("Startseite_verlinken", "Die Datei %1 kann nicht gelesen werden: %2")
                       .arg(pfad, datei.errorString());
        return v;
    }
    const QByteArray inhalt = datei.readAll();
    datei.close();
    // This replaces the whole result, so the path can be filled in only afterwards.
    v = verlinken(inhalt, seiten, herkunft);
    v.pfad = pfad;
    // After a failed save the text goes back to the bytes read, while the page results still tell
    // what was linked in memory.
    if (v.zustand == Zustand::Geaendert && !dateiSchreiben(pfad, v.text, &v.fehler)) {
        v.zustand = Zustand::Schreibfehler;
        v.text = inhalt;
    }
    return v;
}

QStringList Seitenliste(const QString& ordner)
{
    return QDir(ordner).entryList({QStringLiteral("*.htm")}, QDir::Files | QDir::Hidden, QDir::Name);
}

Verlinkung Startseite_verlinken(const QString& gruppenordner)
{
    // Without a "texte" folder the list is empty and nothing is linked. Without a start page the
    // plainly joined path is passed on, so that the message can name the missing file.
    const auto texte = Pfad::imOrdner(gruppenordner, QStringLiteral("texte"));
    const QStringList seiten = texte ? Seitenliste(*texte) : QStringList();
    const auto startseite = Pfad::imOrdner(gruppenordner, QStringLiteral("html/body_start.htm"));
    return verlinkeDatei(startseite ? *startseite
                                    : Pfad::verbinden(gruppenordner, QStringLiteral("html/body_start.htm")),
                         seiten);
}

QString Meldung(const Verlinkung& v)
{
    switch (v.zustand) {
    case Zustand::KeineSeite:
        return QCoreApplication::translate("Startseite_verlinken",
                                           "Die Startseite %1 gibt es nicht. Sie wird nicht angelegt.")
            .arg(QDir::toNativeSeparators(v.pfad));
    case Zustand::KeinKopf:
        return QCoreApplication::translate("Startseite_verlinken",
                                           "Die Startseite %1 hat kein </HEAD>. Sie bleibt, wie sie ist.")
            .arg(QDir::toNativeSeparators(v.pfad));
    case Zustand::Schreibfehler:
        return v.fehler;
    case Zustand::Geaendert:
    case Zustand::Unveraendert:
        break;
    }
    return QString();
}

} // namespace Startseite
