#pragma once

#include "shared/formatierziel.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>

class Albumtabelle;
class Fortschritt;
class QObject;
class RichBox;
class Texttabelle;
struct Textfenster_Eintrag;

// Opening a key text into a new text window: Bestimmungstabelle_oeffnen and
// the rules it is made of. The rules take what they need as arguments and
// touch no window; the load itself works on the two interfaces below, which
// the frame window and the text window implement.

// ---------------------------------------------------------------- interfaces

// A new text window as the loader fills it. Besides what a formatting run
// needs of it, the loader sets its raw text, menus, buttons and caption.
class Ladeziel : public Formatierziel
{
public:
    // The window itself, as the table of open texts keeps it (it carries the Tag).
    virtual QObject* fenster() = 0;
    virtual RichBox& rohtext() = 0;                      // zieltext

    // The Tag of the raw/formatted switch (Wechsel), and both Tag and caption.
    virtual QString wechselTag() const = 0;
    virtual void wechselSetzen(const QString& tag, const QString& beschriftung) = 0;
    // Running text: "&Fließtext" ticked, "nach &Trennungspunkten" unticked,
    // the formatted save enabled.
    virtual void fliesstextEinstellen() = 0;
    virtual void rohtextZeigen(bool sichtbar) = 0;
    virtual void setzeSichernFarbe(const QColor& farbe) = 0;   // invalid: the button face
    virtual void ueberschriftSetzen(const QString& text) = 0;
    // Brings the window to the front.
    virtual void zeigen() = 0;

    // The text window's services the loader calls.
    virtual void Ziel_zeigen(const QString& ziel) = 0;
    virtual void mnuText_Click() = 0;
    virtual void Namensliste_neu() = 0;
};

// What the loader needs of the frame window.
class Ladeumgebung
{
public:
    virtual ~Ladeumgebung() = default;

    // A new text window, a child of the frame, shown and active. It is not yet
    // in the table of open texts. Never null.
    virtual Ladeziel* textfensterErzeugen() = 0;
    // Takes a window back that never made it into the table.
    virtual void textfensterVerwerfen(Ladeziel* fenster) = 0;
    // Closes a window of the table as the user would (a load cancelled); the
    // loader has dropped its changes first, so nothing is asked.
    virtual void textfensterWiederSchliessen(Ladeziel* fenster) = 0;

    // The tab strip (Tab1): `anzahl` tabs, all in one row, and the strip shown.
    virtual void tabsSetzen(int anzahl) = 0;
    virtual void tabWaehlen(int index) = 0;   // from 0
    virtual void tabBeschriften(int index, const QString& text) = 0;

    // The running-text toggle (Check1) is down.
    virtual bool fliesstextVorgewaehlt() const = 0;
    // The toolbar's toggles (running text, raw text) show the view of text
    // n: a new text's once it is filled and in the view it opens in.
    virtual void schalterStellen(int) {}

    // Shows the publication state of text n in its window.
    virtual void export_test(int textindex) = 0;

    // The frame window the program's loads go to; null until it is installed.
    static Ladeumgebung* programm();
    static void setzen(Ladeumgebung* umgebung);   // does not take ownership
};

// ---------------------------------------------------------------- the load

// Opens a key text in a new text window: `name` "" for a new, empty key, or a
// file `pfad` named `name` (".txt", ".tmp", ".rtf"; other names give an empty
// window). The new window gets its record in the table of open texts, its tab
// and captions, becomes the current text, and a text in another group's
// folder makes that group current.
//
// A load is all or nothing: a file that is missing or cannot be read, a
// ".rtf" file that is no RTF or is cut short (its groups not all closed), or
// a full table is reported (the text, a line break, "Routine
// Bestimmungstabelle_oeffnen") before anything changes, and the result is
// false. A large key comes in under one wait, from reading its file to the
// end of `schluss`, which shows how far it came and may be cancelled at each
// step: the new window then closes again without a question (whatever the
// gathering of its album rewrote in it is dropped), the result is false and
// nothing else changed. An empty `pfad` with a name (a server text that
// could not be fetched) opens a window saying that the file is not available
// yet.
//
// `schluss`, when given, is the caller's part of the opening (the first
// couplet and its album, the recent texts): it runs inside the same wait
// once the window is filled and shown, counting the last share of it, and
// answers false only when the user cancelled.
using Ladeschluss = std::function<bool(Ladeziel& fenster, Fortschritt& fortschritt)>;
bool Bestimmungstabelle_oeffnen(Ladeumgebung& umgebung, const QString& pfad, const QString& name,
                                const Ladeschluss& schluss = {});
// The same on the program's frame window (false without one).
bool Bestimmungstabelle_oeffnen(const QString& pfad, const QString& name, const Ladeschluss& schluss = {});

// ---------------------------------------------------------------- its rules

// What a name opens, by its last four characters (letter case ignored).
enum class Ladeart {
    Neu,        // empty name: a new, empty key
    Text,       // ".txt" or ".tmp": plain text into the raw text
    Rtf,        // ".rtf": rich text into the display
    Sonstige    // anything else: the window stays empty
};
Ladeart Ladeart_fuer(const QString& name);

// What a load brings into the window, read before anything changes.
struct Ladeinhalt
{
    Ladeart art = Ladeart::Neu;
    QString rohtext;      // Text: the raw text, line ends CR LF
    QByteArray rtf;       // Rtf from a file: the stored rich text
    QString anzeige;      // Rtf without a file: the text the display shows
    QDateTime zeit;       // the file's last change; the time of opening without a file
    qint64 groesse = -1;  // the file's size; -1 without a file
};

// Reads the file for a load. A name-only load (`pfad` empty) gets the
// stand-in texts below, with `kontakt` as the address to write to. False with
// `fehler` set when the file is missing, cannot be read, or is not RTF though
// its name says so, or is RTF that ends before its last group is closed. The path is resolved by the path layer below
// `stammverzeichnis`.
//
// A plain key comes in piece by piece, and `weiter`, when given, hears how
// many of its bytes came in so far; once it answers false the read stops:
// the result is false, `fehler` stays empty and `inhalt` holds nothing.
bool Ladeinhalt_lesen(const QString& pfad, const QString& name, const QString& stammverzeichnis,
                      const QString& kontakt, Ladeinhalt& inhalt, QString& fehler,
                      const std::function<bool(qint64 bisher, qint64 gesamt)>& weiter = {});

// The stand-ins for a file that could not be fetched (LF line ends, as the
// program always held them): the raw text of a plain key, and the display
// text of a rich-text key.
QString Ersatz_Rohtext(const QString& name, const QString& kontakt);
QString Ersatz_Anzeige(const QString& name);

// The group folder of a text: `pfad` up to and including its second-to-last
// separator ("/" or "\"), or "" with fewer than two
// ('/bt/carab/ascii/carabus.txt' gives '/bt/carab/').
QString Gruppenordner_fuer(const QString& pfad);
// The five characters before the last character of the group folder, in
// lower case ('/bt/carab/' gives 'carab'); fewer when it is shorter.
QString Gruppe_fuer(const QString& gruppenordner);
// True when `gruppenordner` is the folder of a group under the base
// directory: it ends in a separator, its last folder name has exactly five
// characters that make a short form, and the path layer finds it at or below
// `stammverzeichnis` (letter case of names as the path layer resolves it).
bool Ist_Gruppenordner(const QString& gruppenordner, const QString& stammverzeichnis);

// The page of a text: the name its build writes, the file name cut before
// its first "." in lower case, then ".htm" (Seitenstamm); and the page's path: the part of `pfad` before its folder of key
// texts, then "texte/" and the page name. A path without that folder puts
// the page into its group folder's "texte/"; an empty path has no page path.
QString HTML_Name_fuer(const QString& dateiname);
QString HTML_Pfad_fuer(const QString& pfad, const QString& htmlName);

// The page of an open text as the program looks for it: the record's page
// path; in the English program the page of that name beside the text.
QString Seitenpfad_fuer(const Textfenster_Eintrag& eintrag);

// The record of a text being opened, with every member the loader sets from
// its arguments. For a file, Gruppenordner and Gruppe follow the group-folder
// rule; whether the group becomes current is the loader's step.
Textfenster_Eintrag Eintrag_fuer(const QString& pfad, const QString& name, const QDateTime& zeit,
                                 const QString& stammverzeichnis, const QString& kurzform);

// The copy number of text n: one more than the highest copy number among the
// texts 1..n whose Pfad equals `pfad` exactly (text n included), so 1 for
// the first copy; 0 when none matches.
int Kopie_Nr_fuer(const Texttabelle& tabelle, int n, const QString& pfad);

// The window caption and the tab caption of text n.
struct Ueberschriften
{
    QString fenster;
    QString tab;
};
Ueberschriften Ueberschriften_fuer(int n, const Textfenster_Eintrag& eintrag);

// Date and time as a person reads them in this edition.
QString Datum_und_Uhrzeit(const QDateTime& zeit);

// Numbers the figure references "[name]" of a rich-text key's display and
// fills the window's figure list: each reference is coloured (palette colour
// 4) and bold; a name not yet listed is appended in upper case, and the name
// becomes "Abb." and its number ("[Abb.2]"); a reference that is already
// numbered marks its thumbnail in the text's album. Marks are set in the
// album whose number the window's record holds. A reference stays as written
// when its thumbnail cannot be marked, and a "[" without a closing "]" is
// only coloured.
void Abbildungen_nummerieren(Formatierziel& fenster, const Albumtabelle& alben);
