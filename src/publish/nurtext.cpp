/*
 * Uploads a single page through the general export run and adds one step of its own, deleting
 * frame pages on the server. Nurtext_planen builds the plan from empty export lists and the page;
 * Nurtext_hochladen sends its files, then deletes the names in plan.entfernen. Both convert the
 * request with laufauftrag, so planning and sending work from the same settings, and both steps
 * report into one Laufergebnis.
 */
#include "publish/nurtext.h"

#include "platform/ftpsitzung.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Exportlauf)
};

Exportauftrag laufauftrag(const Nurtextauftrag& a)
{
    Exportauftrag e;
    e.quellordner = a.gruppenordner;
    e.kurzform = a.kurzform;
    e.stammverzeichnis = a.stammverzeichnis;
    e.webpfad = a.webpfad;
    e.englisch = a.englisch;
    e.frames = a.frames;
    e.nurJuengere = true;
    return e;
}

// Removes the frame pages the server holds in the group's "tabellen"; a
// server without them has nothing to remove.
void rahmenseitenEntfernen(FtpSitzung& sitzung, const QStringList& ordner, const QStringList& namen,
                           Laufergebnis& ergebnis)
{
    if (namen.isEmpty())
        return;
    // A folder that cannot be read counts as empty and adds no error.
    const std::optional<QList<FtpEintrag>> liste = sitzung.lesen(ordner);
    for (const FtpEintrag& e : liste.value_or(QList<FtpEintrag>())) {
        // Case is ignored in the comparison, but the deletion uses the server's spelling: a
        // planned "a.htm" removes "A.HTM".
        if (e.Verzeichnis || !namen.contains(e.Name, Qt::CaseInsensitive))
            continue;
        if (!sitzung.Datei_loeschen(ordner, e.Name))
            ergebnis.fehler.append(Text::tr("%1: konnte nicht gelöscht werden").arg(e.Name) + QLatin1Char(' ')
                                   + sitzung.Antwort());
    }
}

} // namespace

Laufplan Nurtext_planen(const Nurtextauftrag& auftrag)
{
    return Laufplan_erstellen(Exportlisten{}, laufauftrag(auftrag), Planart::Einzelseite,
                              Einzelseite{auftrag.seite, auftrag.seitenname});
}

Laufergebnis Nurtext_hochladen(FtpSitzung& sitzung, const QStringList& basis, const Laufplan& plan,
                               const Nurtextauftrag& a, Uploadprotokoll* protokoll, bool ascii,
                               const QString& arbeitsordner, const Laufmeldung& meldung)
{
    Laufergebnis ergebnis =
        Hochladen(sitzung, basis, plan.dateien, laufauftrag(a), protokoll, ascii, arbeitsordner, meldung);
    if (ergebnis.ende != Laufergebnis::Ende::Abgebrochen)
        rahmenseitenEntfernen(sitzung, basis + QStringList{a.kurzform, QStringLiteral("tabellen")}, plan.entfernen,
                              ergebnis);
    // Deletion errors arrive after Hochladen has set its end state, so Fertig has to be corrected
    // here; Abgebrochen stays as it is.
    if (ergebnis.ende == Laufergebnis::Ende::Fertig && !ergebnis.fehler.isEmpty())
        ergebnis.ende = Laufergebnis::Ende::Fehler;
    return ergebnis;
}
