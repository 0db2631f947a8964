#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Links a group's start page ("html/body_start.htm") to the group's key pages.
// The page body names the keys; each page file F whose display name N (F less
// ".htm", first letter upper case, the rest lower case) stands after the head
// followed by a blank or "&" gets one link there:
//     <A HREF="../texte/f.htm">N</A>
// Only the text after the first "</HEAD>" (any case) is searched and changed.
// A page whose file name already stands after the head, in any case, keeps
// what it has, so a second run adds nothing. The start page is never created.
//
// The key window links the group folder's start page; publishing links the
// start page of the local export tree or the copy fetched from the server by
// the same functions.
namespace Startseite {

// What happened to one page name.
enum class Ergebnis {
    Verlinkt,        // its display name got the link
    SchonVerlinkt,   // its file name stands after the head already
    NichtGenannt,    // the display name is not followed by a blank or "&" after the head
    NameZuKurz,      // nothing is left of it without its last four characters (".", "..", ".htm")
    KeinDateiname,   // a name no page can have on every system (", <, > ...), passed over
};

// What happened to the start page.
enum class Zustand {
    Geaendert,       // at least one link was added (and, for a file, written)
    Unveraendert,    // nothing to link; a file is left as it was
    KeineSeite,      // the start page does not exist; nothing is created
    KeinKopf,        // it has no "</HEAD>"; it is left alone
    Schreibfehler,   // reading or writing the file failed; the old file is whole
};

// Where the page names come from. A server listing may carry trailing blanks
// behind its names; they are taken off the display name.
enum class Herkunft { Ordner, Serverliste };

struct Seitenergebnis
{
    QString datei;
    Ergebnis ergebnis;
};

struct Verlinkung
{
    Zustand zustand = Zustand::Unveraendert;
    QByteArray text;                 // the start page afterwards (the bytes given when not changed)
    QList<Seitenergebnis> seiten;    // one per page name, in the order given
    QString pfad;                    // the start page file, when one was asked for
    QString fehler;                  // the reason of a Schreibfehler
};

// The rule on the bytes of a start page (Windows-1252), with the page file
// names in the order they are taken.
Verlinkung verlinken(const QByteArray& startseite, const QStringList& seiten,
                     Herkunft herkunft = Herkunft::Ordner);

// The rule on the start page file at `pfad`: read whole, linked, and written
// back through the checked save when something was linked.
Verlinkung verlinkeDatei(const QString& pfad, const QStringList& seiten,
                         Herkunft herkunft = Herkunft::Ordner);

// The page files ("*.htm", any case) of a folder, by name; an empty list for
// a folder that does not exist.
QStringList Seitenliste(const QString& ordner);

// The key window's "&Startseite neu": the pages of the group folder's "texte"
// folder linked in its "html/body_start.htm" (both found in any case).
Verlinkung Startseite_verlinken(const QString& gruppenordner);

// The message for a start page that was not linked: missing, without head,
// or not written. Empty for the other states.
QString Meldung(const Verlinkung& verlinkung);

} // namespace Startseite
