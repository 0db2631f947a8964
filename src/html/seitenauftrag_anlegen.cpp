/*
 * Gathers the inputs of a page build into one order, so that the builder need not reach the
 * settings or the album table itself. An order from here has no album yet: hatAlbum stays false
 * and both callbacks stay empty until the caller sets them.
 */
#include "html/seitenauftrag_anlegen.h"

#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

Seitenauftrag Seitenauftrag_anlegen(const QString& rohtext, const Textfenster_Eintrag& eintrag,
                                    const Einstellungswerte& e, const QString& kurzform)
{
    Seitenauftrag a;
    a.rohtext = rohtext;
    a.dateiname = eintrag.Dateiname;
    a.pfad = eintrag.Pfad;
    a.gruppenordner = eintrag.Gruppenordner;
    a.kurzform = kurzform;
    a.stammverzeichnis = e.Stammverzeichnis;
    Seiteneinstellungen& s = a.einstellungen;
    s.Frames_ein = e.Frames_ein;
    s.Werktitel = e.Werktitel;
    s.Keywords_de = e.Keywords_de;
    s.Keywords_en = e.Keywords_en;
    s.Beschreibung_de = e.Beschreibung_de;
    s.Beschreibung_en = e.Beschreibung_en;
    s.Webautor = e.Webautor;
    s.Homepage = e.Homepage;
    s.Rechtehinweis = e.Rechtehinweis;
    s.Mailbox = e.Mailbox;
    s.Gesamtbreite = e.Gesamtbreite;
    s.Rahmenbreite = e.Rahmenbreite;
    s.Abstand = e.Abstand;
    s.Textspalte = e.Textspalte;
    s.Bildspalte = e.Bildspalte;
    s.Verweis_lang = e.Verweis_lang;
    s.Kurztext = e.Kurztext;
    s.Privat_Modus = e.Privat_Modus;
    // Read once, so whatever takes the time from this order sees the same moment.
    a.jetzt = QDateTime::currentDateTime();
    return a;
}

QList<Albumbild> Albumbilder(const Albumtabelle& alben, int album)
{
    QList<Albumbild> bilder;
    // The album counts from 1 and the list from 0, so picture 3 lands at index 2. Skipping a
    // picture would shift every later figure.
    for (int n = 1; n <= alben.Bildanzahl(album); ++n) {
        const Bild_Eintrag& b = alben.bild(album, n);
        bilder.append({b.Dateiname, b.Pfad, b.Breite, b.Hoehe});
    }
    return bilder;
}
