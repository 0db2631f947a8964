#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class RichBox;
struct Textfenster_Eintrag;

// What a formatting run needs of the key window it formats. The text window
// implements it; tests use a stand-in with headless boxes. Nothing here
// depends on widgets, so the passes run headless.
class Formatierziel
{
public:
    virtual ~Formatierziel() = default;

    virtual RichBox& anzeige() = 0;         // the formatted display (r_text)
    virtual RichBox& arbeitspuffer() = 0;   // the hidden work buffer (Formtext)
    virtual Textfenster_Eintrag& eintrag() = 0;   // the window's record
    virtual QStringList& abbildungsliste() = 0;   // figure list (abba): entry N-1 = figure N

    virtual bool fliesstext() const = 0;        // "&Fließtext" checked
    virtual bool namenspruefung() const = 0;    // "&DDE" checked: names are checked
    virtual int anzeigebreite() const = 0;      // display width in pixels

    virtual void anzeigeZeigen(bool sichtbar) = 0;
    // Shows the work buffer, its selection in view, where the hidden display
    // stands, while a question about the text is open; false hides it again.
    // Nothing for a target that has no window.
    virtual void arbeitspufferZeigen(bool sichtbar) { (void)sichtbar; }
    virtual void knoepfeFreigeben(bool frei) = 0;   // the Sichern and Edit buttons
    // The Edit button's background: a colour, or invalid for the system's button face.
    virtual QColor editFarbe() const = 0;
    virtual void setzeEditFarbe(const QColor& farbe) = 0;
    virtual void fokusAufAnzeige() = 0;

    // Brings the key's album in line with the figure list (end of a "neu" run).
    virtual void abbildungenLaden() = 0;
    // Marks thumbnail `nummer` (from 1) of the key's album as referred to by
    // the shown text. False when the album has no such thumbnail.
    virtual bool abbildungMarkieren(int nummer) = 0;
    // Clears the marks of every thumbnail of the key's album (the figure pass
    // marks afresh what the formatted part refers to). Nothing without an album.
    virtual void abbildungsmarkenLoeschen() = 0;
};
