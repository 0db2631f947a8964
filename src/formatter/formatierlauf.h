#pragma once

#include "shared/begleiter.h"

#include <QColor>
#include <QDeadlineTimer>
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

// The working state of one run, shared by the passes under the names the
// program has always used. All zero, false or empty at the start of a run.
struct Formatierlauf
{
    explicit Formatierlauf(Formatierziel& z) : ziel(z), puffer(z.arbeitspuffer()) {}
    Formatierlauf(Formatierziel& z, RichBox& p) : ziel(z), puffer(p) {}

    Formatierziel& ziel;
    RichBox& puffer;            // = ziel.arbeitspuffer()
    // The link to the companion database through which names are checked.
    Begleiter& dde = Begleiter::instanz();

    QString Modus;              // "neu" (English edition "new") or ""
    bool Blockmodus = false;
    int Blockanfang = 0;
    int Blockende = 0;
    int Alte_Schreibmarke = 0;
    bool Abbildungen_neu = false;
    bool Anzeige_geaendert = false;
    bool Fixieren_alt = false;
    QColor Edit_Farbe_alt;
    QString Bilderordner;       // group's picture folder, ending in "/"
    QString Textordner;         // group's folder of key texts, ending in "/"

    // The run was cancelled while a pass waited (the user, or its window
    // going): the passes end at once and touch neither buffer nor window.
    bool Abgebrochen = false;
    // All web fetches of the run end by then; later ones are not started.
    QDeadlineTimer Frist{QDeadlineTimer::Forever};
};

// The passes, in the order a run calls them. Each sweeps the work buffer from
// its start; errors of the rich-text box propagate to the run, which reports
// them and goes on with the next pass. A pass that waits (for the web) ends
// at once when the run was cancelled meanwhile.
void Kopfblock_formatieren(Formatierlauf& lauf);       // header before the first "#"
void Leitziffern_formatieren(Formatierlauf& lauf);     // "#" and the lead number
void Ergebnisse_formatieren(Formatierlauf& lauf);      // "..." results, pointers
void Verweise_formatieren(Formatierlauf& lauf);        // ">>>" references
void Plusverweise_formatieren(Formatierlauf& lauf);    // "+++" references
void Markierungen_formatieren(Formatierlauf& lauf);    // spans between 139 and 155
void Websuche_formatieren(Formatierlauf& lauf);        // spans between two 183
void Weblinks_formatieren(Formatierlauf& lauf);        // "<http://...>" into figures
void Abbildungen_formatieren(Formatierlauf& lauf);     // "[name]" into "[Abb.N]"
