#pragma once

#include <QString>

// The words that differ between the German and the English program and that
// reach key texts, the settings file, the recent lists or generated pages.
// Each program reads only its own form; everything asks `Edition::aktuell()`
// instead of writing such a word as a literal.
struct Edition
{
    enum class Sprache { Deutsch, Englisch };

    Sprache sprache;
    QString abbildungsverweis;   // "[Abb." — how a numbered figure reference is shown
    QString rahmenname;          // name of the main frame of a framed page
    QString profilschluessel;    // [aktiv] key holding the editor profile number
    QString verweisLang;         // [schrift] "Verweis" value for long references
    QString listeBildeditor;     // recent list of image editors
    QString listeDatenbank;      // recent list of database programs
    QString gruppenmarker;       // marker file inside a new group's folder
    QString textordner;          // a group's folder of key texts (no separator)
    QString ohneNamen;           // unnamed text or album
    QString zwischenablage;      // clipboard placeholder picture / album
    QString twain;               // scanner placeholder picture
    QString webautorVorgabe;     // a group's web author when its settings name none
    QString beschreibungVorgabe; // a group's description for its pages ("beschd") when none is set
    QString ansichtRohtext;      // Tag of a text window's view switch while the formatted view shows
    QString formatierenNeu;      // the formatter's argument for a whole new formatting
    QString ansichtFormatiert;   // Tag of a text window's view switch while the raw text shows
    QString leer;                // names and makes a key text's album ("leer")
    QString tabellenalbum;       // title of a key text's album

    bool englisch() const { return sprache == Sprache::Englisch; }
    // A picture that is no file: the clipboard's or the scanner's placeholder.
    bool istPlatzhalter(const QString& pfad) const { return pfad == zwischenablage || pfad == twain; }

    static const Edition& deutsch();
    static const Edition& englischeAusgabe();

    // The edition this program runs as; main() sets it once before anything else.
    static const Edition& aktuell();
    static void setzen(Sprache sprache);
};
