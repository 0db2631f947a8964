#pragma once

#include "platform/pfad.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// One cell of a key page's lead table: the markup before the content, the
// content and the markup after it.
struct Tabellenzelle
{
    QString Anfang;
    QString Inhalt;
    QString Ende;
};

// One row of the lead table: lead number, lead text, figures. Its HTML is the
// nine strings in this order.
struct Tabellenzeile
{
    Tabellenzelle Nummernzelle;
    Tabellenzelle Textzelle;
    Tabellenzelle Bildzelle;

    qsizetype laenge() const
    {
        qsizetype n = 0;
        for (const Tabellenzelle* z : {&Nummernzelle, &Textzelle, &Bildzelle})
            n += z->Anfang.size() + z->Inhalt.size() + z->Ende.size();
        return n;
    }
    // Appends the row's HTML to `ziel`.
    void anhaengen(QString& ziel) const
    {
        for (const Tabellenzelle* z : {&Nummernzelle, &Textzelle, &Bildzelle})
            ziel.append(z->Anfang).append(z->Inhalt).append(z->Ende);
    }
    QString html() const
    {
        QString aus;
        aus.reserve(laenge());
        anhaengen(aus);
        return aus;
    }
};

// Strings only: a table of a large key grows by moving its memory, not by
// copying every row into a fresh block.
Q_DECLARE_TYPEINFO(Tabellenzelle, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Tabellenzeile, Q_RELOCATABLE_TYPE);

// The settings a page build reads, as the group and editor profile give them.
struct Seiteneinstellungen
{
    bool Frames_ein = false;
    QString Werktitel;
    QString Keywords_de;
    QString Keywords_en;
    QString Beschreibung_de;
    QString Beschreibung_en;
    QString Webautor;
    QString Homepage;
    QString Rechtehinweis;
    QString Mailbox;
    int Gesamtbreite = 803;
    int Rahmenbreite = 1;
    int Abstand = 4;
    int Textspalte = 288;
    int Bildspalte = 452;
    bool Verweis_lang = false;   // a web link shows its address's host, else Kurztext
    QString Kurztext;
    int Privat_Modus = 0;        // private files a key links: 0 never published, 2 always, else asked
};

// One picture of the key's album as a page build reads and renames it:
// picture N stands for figure N.
struct Albumbild
{
    QString Dateiname;
    QString Pfad;
    int Breite = 0;   // recorded when the picture entered the album
    int Hoehe = 0;
};

// What a page build works from. The builder reaches no window and no global
// table: the window side fills this from the key's window and record.
struct Seitenauftrag
{
    QString rohtext;           // the raw key text exactly as stored (CR LF, tabs, "|||")
    QString dateiname;         // the record's file name with extension ("Ohne Namen" when unnamed)
    QString pfad;              // the record's full path of the key file
    QString gruppenordner;     // the key's group folder, ending in a separator
    QString kurzform;          // the key's group (its folder name under the base directory)
    QString stammverzeichnis;  // the base directory, ending in a separator
    Seiteneinstellungen einstellungen;
    QStringList namensliste;   // the window's name list, "<Abbrechen>" first
    QStringList abbildungsliste;   // the window's figure list, rebuilt for the page
    bool hatAlbum = false;         // the key has an album that follows the figure list
    QList<Albumbild> album;        // its pictures, picture N at index N-1
    QDateTime jetzt;           // the clock of this build
    // The group folders' names as the figure list was made from them: the
    // build finds its figures in the same reading of the folders.
    Pfad::Ordnerabbild ordnerabbild;

    // Removes the database pointers of a converted text part (the page mode
    // of the pointer removal). Empty: the builder's own page mode.
    std::function<QString(const QString&)> zeigerLoeschen;

    // Told often how far the build has come (`erledigt` of `gesamt`); false
    // cancels it. Empty: the build runs to its end.
    std::function<bool(qint64 erledigt, qint64 gesamt)> fortschritt;
};

// One file of a build: where it goes and its bytes.
struct Seitendatei
{
    QString pfad;
    QByteArray inhalt;
};

// A rewrite of the key's raw text: the first `alt` becomes `neu`; nothing
// happens when the raw text no longer holds `alt`.
struct Textersetzung
{
    QString alt;
    QString neu;
};

// What a build hands back to the window side besides its pages.
// A figure that took a new name: every reference in the raw text that names
// `alt` (any case) names `neu`. With `datei`, the figure lies in another file
// of the same folder, that one: each reference keeps the form its author
// wrote it in and takes that file's name (Abbildungsname_fuer).
struct Abbildungsumbenennung
{
    QString alt;
    QString neu;
    QString datei;
};

// The source of a web copy, to be moved into the "Originale" folder beside
// it once the pages are written.
struct Originalablage
{
    QString quelle;
    QString ziel;
};

struct Seitenaenderungen
{
    QStringList meldungen;         // messages to show, in order
    // The keys ">>>" links name that have neither a page nor a key text in
    // the group, each once, as the links write them: their links lead nowhere.
    QStringList verweiseOhneSchluessel;
    // References to private files that were published now name the copy.
    QList<Textersetzung> rohtext;
    // The figure list after the build: appended, shortened and renamed entries.
    QStringList abbildungsliste;
    QList<Abbildungsumbenennung> abbildungen;
    // The album's pictures after the build (a copy or web copy renames one;
    // its thumbnail's caption then shows the new name) and their marks: "1"
    // for a figure the text refers to, "2" once a figure cell lists it.
    QList<Albumbild> album;
    QList<int> umbenannteBilder;   // picture numbers from 1
    QStringList marken;
    // Sources of web copies made by the build; nothing is moved before the
    // pages are written (Originale_ablegen).
    QList<Originalablage> originale;
    // Files the build wrote beside the key's figures (web copies, figures
    // copied into the shared folder): a cancelled build removes them.
    QStringList angelegt;
};

struct Seitenergebnis
{
    // With frames the header and body pages, then the frameset page; they
    // are written all or nothing (Seiten_schreiben).
    QList<Seitendatei> dateien;
    Seitenaenderungen aenderungen;
    // Cancelled through Seitenauftrag::fortschritt: no pages and nothing to
    // carry back; the files of `aenderungen.angelegt` are still to remove.
    bool abgebrochen = false;
};
