#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

// A file's time of last change and size as found on disk; an invalid time
// when there was no file.
struct Dateistand
{
    QDateTime zeit;
    qint64 groesse = -1;

    bool bekannt() const { return zeit.isValid(); }
    bool operator==(const Dateistand& anderer) const = default;
};

// The state of the file at `pfad` now; unknown when there is none.
Dateistand Dateistand_von(const QString& pfad);

// One open key text. The record with index n describes the text shown in
// text window n. A new record is empty, 0 or false throughout.
struct Textfenster_Eintrag
{
    int Kopie_Nr = 0;             // copy number among open texts with the same path; 0 for a new text
    bool Geaendert = false;       // raw text has changes not yet saved
    QString Dateiname;            // file name with extension; the edition's "no name" word for a new text
    QString Pfad;                 // full path as the loader was given it
    QString HTML_Name;            // file name of the text's page
    QString HTML_Pfad;            // path of the text's page
    QString Gruppenordner;        // folder of the text's group, with its trailing separator
    bool Fixieren_offen = false;  // edits in the formatted display not yet carried into the raw text
    // The part of the raw text the couplet view shows: its start, counted
    // from 1 (0 until a couplet was shown), and its number of characters.
    int Ausschnitt_Beginn = 0;
    int Ausschnitt_Laenge = 0;
    int Albumnummer = 0;          // the text's album; 0 = none yet
    int Ganzes_Album = 0;         // whole-album toggle as last applied to the text's album
    QString Ansicht;              // which view the raw/formatted switch offers
    QString Gruppe;               // five-letter short form in lower case, or ""
    QDateTime Aenderungszeit;     // file's last change when loaded; later the last change carried in
    bool Namen_geprueft = false;  // taxon names checked with the companion database
    int Schreibmarke = 0;         // caret position in the display at the last mouse-up
    // The file at `Pfad` as this program last read or wrote it: a save that
    // finds it otherwise knows that someone else changed it meanwhile.
    Dateistand Eigener_Stand;
};

// The open key texts and their windows, both indexed from 1 to Textanzahl()
// with the same index, which is also the window's Tag (" 3" for window 3).
// The program keeps one such table (Texttabelle::programm()); the loader adds
// to it, a closing text window removes its entry, and every other part reaches
// the current text through Aktueller_Text().
//
// The windows are held as QObject so the table stays free of widget code; the
// text windows are QWidgets and callers cast back with qobject_cast.
class Texttabelle
{
public:
    // At most this many texts can be open at once (the count has always been
    // a 16-bit number).
    static constexpr int hoechstens = 32767;

    // The one table the program's windows share.
    static Texttabelle& programm();

    int Textanzahl() const { return static_cast<int>(m_eintraege.size()); }

    // 0 while no text is open; otherwise a valid index.
    int Aktueller_Text() const { return m_aktuell; }

    // Makes text n current. Accepts 0 (no current text) or a valid index;
    // anything else leaves the current text unchanged and gives false.
    bool Aktueller_Text_setzen(int n);

    bool gueltig(int n) const { return n >= 1 && n <= Textanzahl(); }

    // Record n (1..Textanzahl()). An index outside the table is a programming
    // error (asserted); the record of the current text is
    // eintrag(Aktueller_Text()).
    Textfenster_Eintrag& eintrag(int n);
    const Textfenster_Eintrag& eintrag(int n) const;
    Textfenster_Eintrag& operator[](int n) { return eintrag(n); }
    const Textfenster_Eintrag& operator[](int n) const { return eintrag(n); }

    // Window n; null for an index outside the table.
    QObject* Textfenster(int n) const;

    // The index of `fenster` in the table, or 0 when it is not in it.
    int indexVon(const QObject* fenster) const;

    // Adds a text and its window as the new last entry, writes the window's
    // Tag and makes the text current. Gives the new index, or 0 when the
    // table is full (nothing changes then).
    int hinzufuegen(QObject* fenster, const Textfenster_Eintrag& eintrag = {});

    // Removes entry n and its window (a text window that closes): the later
    // records and windows move down by one, every remaining window's Tag is
    // written anew, and the last text becomes current (0 when none is left).
    // False for an index outside the table.
    bool entfernen(int n);

    // Forgets every text (the table of a program that starts afresh).
    void leeren();

    // The Tag text of index n: the number with one leading blank.
    static QString Tag_fuer(int n);

private:
    QList<Textfenster_Eintrag> m_eintraege;   // position i holds index i + 1
    QList<QPointer<QObject>> m_fenster;
    int m_aktuell = 0;
};

// The albums held by open texts other than text `n`, without the one `n`
// holds itself (copies of a key share theirs), each once, in the order of the
// texts: what stays out of sight while `n` is current. Albums no open text
// holds are not among them.
QList<int> Alben_anderer_Texte(const Texttabelle& tabelle, int n);

// Short forms for the program's table.
inline int Textanzahl() { return Texttabelle::programm().Textanzahl(); }
inline int Aktueller_Text() { return Texttabelle::programm().Aktueller_Text(); }
inline QObject* Textfenster(int n) { return Texttabelle::programm().Textfenster(n); }
