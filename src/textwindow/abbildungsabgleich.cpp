/*
 * Brings a window's figure list and linked album back in line with its raw text. The list is
 * rebuilt first where its numbering differs, and the album is then compared with the list as it
 * now stands. Either step alone is enough to ask the caller for a new display. The window must
 * still be in the text table when the work starts.
 */
#include "textwindow/abbildungsabgleich.h"

#include "html/abbildungsliste.h"
#include "html/seitenauftrag_anlegen.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/textrahmen.h"

#include <QPointer>

bool Album_pruefen(Ladeziel& fenster, const QString& gruppenordner, const QString& stammverzeichnis,
                   const Abbildungsfortschritt& weiter)
{
    const int album = fenster.eintrag().Albumnummer;
    Albumtabelle& alben = Albumtabelle::programm();
    if (album < 1 || !alben.vorhanden(album))
        return false;
    const std::optional<bool> folgt = Album_folgt_Liste(fenster.abbildungsliste(), Albumbilder(alben, album),
                                                        gruppenordner, stammverzeichnis, weiter);
    // No value means the comparison was cancelled, which counts like a match: the album stays
    // open.
    if (!folgt || *folgt)
        return false;
    // Closing the album window lets events run, in which the key window may close.
    const QPointer<QObject> bleibt(fenster.fenster());
    if (Textrahmen* rahmen = Textrahmen::programm()) {
        // Also inside a command's wait.
        const Eigenes_Schliessen schliessen;
        // An album of its own file whose changes could not be saved stays.
        if (!rahmen->veraltetesAlbumSchliessen(album))
            return false;
    }
    // The link is cleared only if the window survived, still names this album and the album has
    // really gone; a link changed meanwhile is kept.
    if (bleibt && fenster.eintrag().Albumnummer == album && !alben.vorhanden(album))
        fenster.eintrag().Albumnummer = 0;
    return true;
}

bool Abbildungen_abgleichen(Ladeziel& fenster)
{
    if (Texttabelle::programm().indexVon(fenster.fenster()) < 1)
        return false;
    const QString gruppenordner = fenster.eintrag().Gruppenordner;
    const QString stamm = Einstellungen.Stammverzeichnis;
    const QStringList neu = Abbildungsliste_neu(fenster.rohtext().text(), gruppenordner, stamm);
    QStringList& liste = fenster.abbildungsliste();
    // If the raw text names more figures than the list holds, mid() returns a shorter list, so the
    // comparison fails and the list is replaced.
    const bool gleich = liste.mid(0, neu.size()) == neu;
    if (!gleich)
        liste = neu;
    // Runs even when the list was unchanged, since the album can differ by itself. Only local
    // values are read afterwards, because the window may have closed.
    const bool geschlossen = Album_pruefen(fenster, gruppenordner, stamm);
    return !gleich || geschlossen;
}
