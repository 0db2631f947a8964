/*
 * Decides whether an album may go and, as a separate step, takes it out of the tables.
 * Album_darf_schliessen goes by the marker words in the caption and leaves unsaved changes to
 * Albumaenderungen_klaeren, which Textalbum_darf_gehen shares. Album_schliessen asks nothing about
 * the album's changes, so one of the checks has to come before it.
 */
#include "albumwindow/albumschluss.h"

#include "albums/albumdatei.h"
#include "albums/albumdienste.h"
#include "editions/edition.h"
#include "platform/dialoge.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/bildfenstertabelle.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Albumfenster)
};

bool vonTextGehalten(int album, const Texttabelle& texte)
{
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
        if (texte[t].Albumnummer == album)
            return true;
    }
    return false;
}

// Changes that could be saved: without album files there is nothing they
// could be saved to.
bool offeneAenderungen(int album, const Albumtabelle& alben)
{
    return alben.vorhanden(album) && alben.album(album).Geaendert && Albumdatei_Dienst::instanz().vorhanden();
}

// A clipboard or scanner album has no file of its own: saving it asks for one.
void ohneNamenMachen(QString& beschriftung, Album_Eintrag& album)
{
    const Edition& e = Edition::aktuell();
    if (!beschriftung.contains(e.twain) && !beschriftung.contains(e.zwischenablage))
        return;
    beschriftung = e.ohneNamen;
    album.Titel = e.ohneNamen;
}

} // namespace

QString Wort_Verknuepft()
{
    return Text::tr("Verknüpft");
}

QString Wort_Loeschen()
{
    return Text::tr("Löschen");
}

QString Wort_Geloescht()
{
    return QStringLiteral("Gelöscht");
}

bool Album_darf_schliessen(int album, QString& beschriftung, Albumtabelle& alben, const Texttabelle& texte)
{
    // Tested before the other words, so an album a key text still refers to stays open even when
    // its caption also says it is deleted.
    if (beschriftung.contains(Wort_Verknuepft()) && vonTextGehalten(album, texte))
        return false;
    if (beschriftung.contains(Wort_Loeschen()) || beschriftung.contains(Wort_Geloescht()))
        return true;
    // Renamed before the question, because the question quotes the title; the new name stays even
    // after Cancel.
    if (offeneAenderungen(album, alben))
        ohneNamenMachen(beschriftung, alben.album(album));
    return Albumaenderungen_klaeren(album, alben);
}

bool Albumaenderungen_klaeren(int album, Albumtabelle& alben, bool abbrechbar)
{
    if (!offeneAenderungen(album, alben))
        return true;
    const Dialoge::Antwort antwort = Dialoge::instanz().meldung(
        Text::tr("Änderungen im Album %1 speichern?").arg(alben.album(album).Titel),
        Text::tr("Änderungen nicht gespeichert"),
        abbrechbar ? Dialoge::Knoepfe::JaNeinAbbrechen : Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (antwort == Dialoge::Antwort::Abbrechen)
        return false;
    if (antwort == Dialoge::Antwort::Ja && !Albumdatei_Dienst::instanz().speichern(album))
        return false;
    // Reached after a successful save as well as after No, so that a later check does not ask
    // again.
    alben.Geaendert_setzen(album, false);
    return true;
}

bool Textalbum_darf_gehen(int album, Albumtabelle& alben, bool abbrechbar)
{
    // The order matters: album() is reached for an existing album alone.
    return !alben.vorhanden(album) || !Album_benannt(alben.album(album))
        || Albumaenderungen_klaeren(album, alben, abbrechbar);
}

bool Album_schliessen(int album, Albumtabelle& alben, Texttabelle& texte, Bildfenstertabelle& bildfenster,
                      Bildeditorfenster& editoren)
{
    // Editors closed before one refuses stay closed, though the album itself remains.
    for (int n = bildfenster.Bildfensteranzahl(); n >= 1; --n) {
        if (bildfenster.vorhanden(n) && bildfenster.eintrag(n).Album == album && !editoren.schliessen(n))
            return false;
    }
    bildfenster.albumNachunten(album);
    alben.Album_entfernen(album, texte);
    int meiste = 1;
    // Counts from album 0 and stops at the first missing number; starting from 1 keeps the maximum
    // at 1 or more when no album is left.
    for (int a = 0; a <= alben.Albumanzahl() && alben.vorhanden(a); ++a)
        meiste = std::max(meiste, alben.Bildanzahl(a));
    Albumvorgaben.Bildanzahl_max = meiste;
    return true;
}
