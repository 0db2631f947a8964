/*
 * Lists the fixed files the key pages link to and copies the missing ones from the resources to
 * their places below the base directory. Seitenbeigaben pairs each resource with its relative
 * target; Seitenbeigaben_anlegen walks that list, lets ordnerAnlegen settle the folder and writes
 * the file there. A failure ends the walk with its reason in `fehler`, while `angelegt` keeps what
 * was written before.
 */
#include "shared/seitenbeigaben.h"

#include "platform/pfad.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Gives the free functions here a tr() whose translation context is "Seitenbeigaben".
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Seitenbeigaben)
};

const char* const kGemeinsam[] = {"tools.js", "styles.css", "lupe.gif", "spalte.gif",
                                  "google_earth_link.gif", "pc_karte.htm"};
// body_start.htm is the page "Startseite neu" links; start.htm leads to it.
const char* const kGruppe[] = {"start.htm", "body_start.htm", "Fonthilfe.htm"};

// The folder `relativ` below `stamm`, each segment in the case it has on
// disk or, when missing, made in the case given. No value when it cannot be
// made.
std::optional<QString> ordnerAnlegen(const QString& stamm, const QString& relativ)
{
    QString ordner = stamm;
    for (const QString& teil : relativ.split(u'/', Qt::SkipEmptyParts)) {
        // An entry already on disk wins over the given spelling: where "Assets" exists, "assets"
        // resolves to it, so no second folder appears beside it on a case-sensitive file system.
        ordner = Pfad::eintrag(ordner, teil).value_or(Pfad::verbinden(ordner, teil));
        if (!QDir().mkpath(ordner))
            return std::nullopt;
    }
    return ordner;
}

} // namespace

QList<Seitenbeigabe> Seitenbeigaben(const QString& kurzform)
{
    QList<Seitenbeigabe> liste;
    for (const char* name : kGemeinsam)
        liste.append({QStringLiteral(":/seiten/") + QLatin1String(name), QStringLiteral("assets/") + QLatin1String(name)});
    for (const char* name : kGruppe)
        liste.append({QStringLiteral(":/seiten/") + QLatin1String(name),
                      kurzform + QLatin1String("/html/") + QLatin1String(name)});
    return liste;
}

Beigabenstand Seitenbeigaben_anlegen(const QString& stammverzeichnis, const QString& kurzform)
{
    Beigabenstand stand;
    // `kurzform` becomes a single folder name below the base directory, so one with a "/" is
    // refused.
    if (stammverzeichnis.isEmpty() || !Pfad::bleibtInnerhalb(kurzform) || kurzform.contains(u'/')) {
        stand.fehler = Text::tr("Die Seitendateien haben keinen Ort: kein Stammverzeichnis oder keine Gruppe.");
        return stand;
    }
    for (const Seitenbeigabe& b : Seitenbeigaben(kurzform)) {
        // Skipped files do not enter `angelegt`: a second call after a complete one gives an empty
        // list and ok().
        if (Pfad::imOrdner(stammverzeichnis, b.ziel))
            continue;
        // "assets/tools.js" gives "assets"; a group's "html/start.htm" keeps the short form in
        // front.
        const QString relativOrdner = b.ziel.left(b.ziel.lastIndexOf(u'/'));
        const std::optional<QString> ordner = ordnerAnlegen(stammverzeichnis, relativOrdner);
        if (!ordner) {
            stand.fehler = Text::tr("Verzeichnis %1 konnte nicht erstellt werden.")
                               .arg(Pfad::verbinden(stammverzeichnis, relativOrdner) + u'/');
            return stand;
        }
        QFile quelle(b.quelle);
        if (!quelle.open(QIODevice::ReadOnly)) {
            stand.fehler = Text::tr("Die Seitendatei %1 fehlt im Programm.").arg(b.quelle);
            return stand;
        }
        // Built on the folder ordnerAnlegen returned, whose letter case may differ from that in
        // `b.ziel`.
        const QString ziel = Pfad::verbinden(*ordner, Pfad::dateiname(b.ziel));
        if (!dateiSchreiben(ziel, quelle.readAll(), &stand.fehler))
            return stand;
        stand.angelegt.append(ziel);
    }
    return stand;
}
