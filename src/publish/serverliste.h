#pragma once

#include "platform/ftpsitzung.h"
#include "settings/listenabruf.h"
#include "settings/serverprofil.h"
#include "shared/gruppentabelle.h"

#include <QString>
#include <QStringList>

// The server folders of a base directory field ("a/b", "/a/b/", "") as folder
// names; empty parts are dropped.
QStringList Ordnernamen(const QString& basis);

// A server folder's entries as the group's listing: the failed state when
// there are none.
Webverzeichnis Webliste_aus(const QList<FtpEintrag>& gelesen);

// The current group's published pages on an open session: the folder
// basis/kurzform/texte read into a listing, the failed state when the folder
// cannot be read or holds nothing. `ordnerFehlt` tells the caller the folder
// could not be entered.
Webverzeichnis Webliste_lesen(FtpSitzung& sitzung, const QString& basis, const QString& kurzform,
                              bool* ordnerFehlt = nullptr);

// A page the main server now holds (lower-case name `seite`): its entry in
// the group's listing, with the size and time of last change (UTC) of the
// local page `lokal`, and "Aktuell im Internet" on the export menu of every
// key window of its key.
void Seite_veroeffentlicht(Gruppen_Eintrag& gruppe, const QString& seite, const QString& lokal);

// The program's reading of a group's server listing (Hole_Liste) with the
// selected server of the active editor profile; kind 1 opens its own session
// and closes it, kind 0 reads on the session the export dialog holds open.
// It needs no window.
class Webliste_Abruf : public Listenabruf
{
public:
    void Hole_Liste(int typ) override;

    // The session kind 0 reads on; null while none is open.
    static void offeneSitzung(FtpSitzung* sitzung);
};

// The export dialog's shared FTP state: the profile loaded last and the
// server shown (0 main, 1 test server).
struct Ftp_Auswahl
{
    FtpProfile profile;
    int server = 0;
    QString bearbeiter;

    static Ftp_Auswahl& programm();
    const Serverprofil& gewaehlt() const { return profile.server[server]; }
};

// The program folder, which holds the old password files.
QString Programmordner();
