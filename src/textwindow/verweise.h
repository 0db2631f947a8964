#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Where a key text leads outside its own window: files it names opened by
// their kind (Datei_oeffnen), references to other keys (Verweis_folgen) and
// the switch between the text windows and the HTML view
// (Ansicht_umschalten). The windows they drive are reached through the
// table of open texts and the frame (Verweisrahmen); the rules below them
// touch no window.
//
// Every name that comes from a key text, a page address or the companion
// must be one valid file name (Pfad::gueltigerDateiname): it is looked up
// inside its folder by the path layer's resolver, a drive path is mapped onto
// the base directory, and anything else names no file.

// Opens the file or address `name` by its kind: pages in the HTML view, key
// texts as keys or with the desktop's editor, scans and albums with their
// viewer, anything else with the desktop's program. A bare name lies in the
// folder of its kind of the group folder of text `textindex`.
void Datei_oeffnen(const QString& name, int textindex);
// The same with the group folder given.
void Datei_oeffnen_in(const QString& name, const QString& gruppenordner);
// A page the program itself made, by its path (not a name read from a text,
// which Datei_oeffnen keeps inside its folders), shown in the HTML view as
// Datei_oeffnen shows pages.
void Seite_oeffnen(const QString& pfad);

// Takes the reader to key `name` (without extension) looked up under `base`,
// at `lead`: in the HTML view when it is in front and shows the key's page,
// else in the key's text window, loading it when it is not open. A missing
// key asked for at "#1" may be created, its first line ending with `extra`.
// `name` and `lead` come back in the forms used.
void Verweis_folgen(QString& name, const QString& base, QString& lead, const QString& extra);

// "HTML" shows the current key's page at the lead at the caret in the HTML
// view, any other word the text windows; "TEXT<-HTML" also opens the key
// whose page the browser shows.
void Ansicht_umschalten(const QString& ansicht);

// ---------------------------------------------------------------- rules

// A name in double quotes loses them; a quote on one side only stays.
QString Anfuehrung_entfernen(const QString& name);

// The folder of a bare name's kind by its last four characters: "bilder"
// for ".IMK" and ".JPG", the key-text folder for ".TXT", else "scans".
QString Ordnerwort_fuer(const QString& name);

// True for an address on a server ("http://", "https://", "ftp://").
bool Ist_Webadresse(const QString& name);

// Where a name of a key text lies: a web address as it is; a drive path
// mapped onto the base directory; a bare file name in `ordnerwort` of the
// group folder (joined as an address for a group on a server). No value for
// anything else (a relative path, a "..", a name no file can have).
std::optional<QString> Dateiort(const QString& name, const QString& gruppenordner,
                                const QString& ordnerwort, const QString& stammverzeichnis);

// The file `name` in the folder `unterordner` of `ordner`, both found by the
// resolver whatever their case; no value for a name no file can have.
std::optional<QString> Im_Unterordner(const QString& ordner, const QString& unterordner,
                                      const QString& name, bool letzterDarfFehlen = false);

// The name of the link of a "+++" in a shown couplet: the text after the
// first "+++" up to a blank, Tab or line end, with ".txt" when it has no
// "."; "" when the text holds no "+++".
QString Plusverweis(const QString& anzeige);

// The anchor of the lead at the caret of a display ("#anKer12"; "#anKer0"
// before the first lead number) and where the caret goes: just before that
// lead's "#", or 0.
struct Anker
{
    QString anker;
    int schreibmarke = 0;
};
Anker Anker_an(const QString& anzeige, int schreibmarke);

// The key a browser address shows: the decoded path after its first
// "/texte/" less ".htm" (letter case ignored); no value for an address
// outside such a folder or a name no key can have.
std::optional<QString> Schluessel_aus_Adresse(const QString& adresse);

// The lead of a reference as an anchor of the page that is shown: "#" and
// the lead from its fourth character ("#1" is the top of the page,
// "...Carabus" gives "#Carabus").
QString Lead_als_Anker(const QString& lead);

// The heading of a new key made from the current key: the raw text's second
// line up to its first empty line (trailing blanks taken off) with " - ",
// then the current key's file name up to its first "." with its first letter
// upper case.
QString Kopf_fuer_neuen_Schluessel(const QString& rohtext, const QString& dateiname);
// The prefix the companion's reply gives a new key: from behind the last "|"
// of `meldung` up to and including the next blank; "" without them.
QString Begleiterpraefix(const QString& meldung);
// The credit line: "Von ", the author without "Dr. " or "Prof. " in front,
// " {Erstellt am: ", `datum` and "}" (without the date in the English
// edition), and two line ends.
QString Urheberzeile(const QString& webautor, const QString& datum, bool englisch);

// ---------------------------------------------------------------- shared steps

// The message for a file that cannot be had: "Datei", the name, "nicht
// gefunden".
void Datei_nicht_gefunden(const QString& dateiname);
// The open text whose file is `pfad` (however its path was written), the
// highest number first; 0 when none is.
int Offener_Schluessel(const QString& pfad);
// Brings the key at `pfad` to the front, loading it (with `gruppenordner`)
// when it is not open, and shows "#1"; a text without "..." or "#1" stands
// unformatted in its display.
void Schluessel_oeffnen(const QString& pfad, const QString& dateiname, const QString& gruppenordner);

// The address the browser is sent to for a local path or a server address,
// either with an anchor behind "#".
QUrl Adresse_von(const QString& pfadOderAdresse);
