/*
 * Chooses the export menu's caption from the state of the server listing, the names in the export
 * folder and the age of the local page. The listing's state is settled first; only a Gelistet one
 * goes on to the entry and the comparison of times. The local time comes through the caller's
 * seitenzeit, and Lokale_Seitenzeit can read such a time from the disk.
 */
#include "htmlview/veroeffentlichung.h"

#include "platform/pfad.h"
#include "settings/laden.h"
#include "shared/gruppentabelle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Veroeffentlichungsstand)
};

// Drops seconds and milliseconds so that a difference within one minute does not count: 10:05:40
// here and 10:05:00 in the listing are equal, 10:06:01 is newer.
QDateTime aufDieMinute(const QDateTime& zeit)
{
    QDateTime utc = zeit.toUTC();
    utc.setTime(QTime(utc.time().hour(), utc.time().minute()));
    return utc;
}

Veroeffentlichungsstand gezeigt(const QString& beschriftung)
{
    return {beschriftung, true};
}

} // namespace

Veroeffentlichungsstand Veroeffentlichungsstand_bestimmen(
    const QString& dateiname, const Webverzeichnis& webliste, const QStringList& exportnamen,
    const std::function<std::optional<QDateTime>(const QString& seitenname)>& seitenzeit)
{
    // Only the export menu's own wording has an English form; the other
    // captions read the same in both editions.
    switch (webliste.zustand()) {
    case Webverzeichnis::Zustand::Fehlgeschlagen:
        return gezeigt(QStringLiteral("Kein Zugriff auf Serververzeichnis"));
    case Webverzeichnis::Zustand::Anfang:
        // A text that is already exported gets no new caption and sichtbar false.
        if (exportnamen.contains(dateiname, Qt::CaseInsensitive))
            return {std::nullopt, false};
        return gezeigt(Text::tr("Noch nicht im lokalen &Exportverzeichnis"));
    case Webverzeichnis::Zustand::Gelistet:
        break;
    }
    const Dateieintrag* eintrag = webliste.suchen(HTML_Name_fuer(dateiname));
    if (!eintrag)
        return gezeigt(QStringLiteral("Noch nicht veröffentlicht!"));
    // An empty seitenzeit is treated like a page without a local copy, so the result is then never
    // "Aktuell im Internet".
    const auto lokal = seitenzeit ? seitenzeit(eintrag->Name) : std::nullopt;
    // A page that is listed but has no local copy cannot be known to be the
    // one published.
    if (!lokal || aufDieMinute(*lokal) > aufDieMinute(eintrag->Aenderungszeit))
        return gezeigt(QStringLiteral("Öffentlich im Internet"));
    return gezeigt(QStringLiteral("Aktuell im Internet"));
}

std::optional<QDateTime> Lokale_Seitenzeit(const QString& gruppenordner, const QString& seitenname)
{
    if (gruppenordner.isEmpty())
        return std::nullopt;
    const auto pfad = Pfad::imOrdner(Pfad::verbinden(gruppenordner, QStringLiteral("texte")),
                                     seitenname.trimmed());
    if (!pfad)
        return std::nullopt;
    const QFileInfo info(*pfad);
    if (!info.isFile())
        return std::nullopt;
    return info.lastModified();
}
