#pragma once

#include <QString>
#include <optional>

// The rules of the settings dialog (frmIni), kept apart from its widgets so
// they run headless: what a typed name or path becomes, the page layout
// rule, setting up a new group and writing every setting to the file.

// The word of the profile list's first item, which asks for a new profile.
QString Neu_Eintrag();

// A profile name becomes a section name of the settings file: not empty and
// without "]", "=" or a line break.
bool Profilname_zulaessig(const QString& name);

// A profile name is also a plain file name (Pfad::gueltigerDateiname, and
// neither "." nor ".."): what names the profile never leads into another
// folder.
bool Profilname_ist_Dateiname(const QString& name);

// The text column of generated pages. German edition: total − figure column −
// 2 × border − 6 × spacing − 35; English edition: total − 63 − figure column
// (the English edition has no border and spacing boxes).
int Textspalte_Regel(int gesamt, int bildspalte, int rahmen, int abstand);
int Textspalte_Regel_englisch(int gesamt, int bildspalte);

// A layout box's number as the program reads a setting: its leading numeric
// value, rounded.
int Breite(const QString& text);

// A typed base directory: surrounding blanks removed, "/" appended, letter
// case kept. `vollstaendig` is false for a path that does not begin with "/".
// No value for an empty answer.
struct Stammpfad
{
    QString pfad;
    bool vollstaendig = true;
};
std::optional<Stammpfad> Stammpfad_aus_Eingabe(const QString& antwort);

// A typed intranet or internet address. Empty after removing trailing blanks:
// no value. A folder path (beginning with "/" or a drive letter) keeps its
// letter case; anything else is lower-cased and, when it names no scheme
// ("http:", "ftp:" ...), gets "http://" in front. Without ".htm" the
// separator ("\" when the answer holds one, else "/") is appended unless it
// ends in it already.
std::optional<QString> Adresse_aus_Eingabe(const QString& antwort);

// A folder chosen in the folder browser, as the address boxes hold it.
QString Ordner_mit_Trenner(const QString& ordner);

// The web address as applied: "/" appended when it is not empty and lacks one.
QString Webpfad_Regel(const QString& adresse);
// The intranet base as applied: when it is not empty and ends in neither "/"
// nor "\", "\" is appended if it holds one, else "/".
QString LAN_Pfad_Regel(const QString& adresse);

// Sets up group `kurzform` for the active profile below the base directory:
// makes its folder, writes the marker file when there is none (an existing
// one is left alone) and writes [<kurzform><N>] "kurzform". A folder that
// cannot be made is reported and nothing else is done; a marker file or a
// setting that cannot be written is reported too. False in every such case.
bool Gruppe_anlegen(const QString& kurzform);

// What the dialog's boxes hold when the settings are applied.
struct Dialogwerte
{
    QString Kurzform;
    QString Artengruppe, Homepage, Keywords_de, Keywords_en, Webautor;
    QString Beschreibung_de, Beschreibung_en, Rechtehinweis, Werktitel;
    QString Webadresse, LANadresse, DOSadresse;
    QString Gesamt, Textspalte, Bildspalte, Rahmen, Abstand, Mailbox;
    QString Scanleser, ScanleserAWD, ScanleserXIF, Datenbank, Bildeditor;
    QString Kurztext;
    bool Verweis_kurz = true;
    int Neuladen = 0;
    int Privat = 0;
};

// Applies the boxes: sets the in-memory settings and writes every key of
// the font, cache, export, profile, group, page layout and path sections
// (the English edition writes no border and spacing; without a short form
// neither the profile's group nor a group section is written). Every key is tried;
// false when any could not be written (Ini_Schreibfehler says why).
bool Einstellungen_uebernehmen(const Dialogwerte& werte);
