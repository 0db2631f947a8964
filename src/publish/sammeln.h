#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What a key needs to be published: the key texts, the files its links and
// figures name, the map files its pages link and the locality pictures those
// maps show. Everything here works on the bytes of the files and on the
// folders it is given; nothing here shows a window.

// How a map file may leave the machine.
enum class Kartenform
{
    Unveraendert,   // every picture is named by its server address: sent as it is
    Umschreiben,    // local picture paths, or names in other letters than the pictures
                    // have: a copy in the server form is sent (Karte_umschreiben)
    Gesperrt        // a local path names a missing picture or lies elsewhere: not sent
};

// One file to publish. Relativpfad is below the key's group folder ("ASCII\X.TXT",
// "BILDER\A.JPG", "googl\k.kml") or, for a locality picture, its bare
// name below the base directory's "fundorte" folder, as it stands there.
struct Exporteintrag
{
    QString Relativpfad;
    QString Quellpfad;          // filled only by the one-step upload's list
    qint64 Dateilaenge = 0;     // 0 until measured, and for a missing file
    Kartenform Form = Kartenform::Unveraendert;   // map files only

    bool operator==(const Exporteintrag&) const = default;
};
// Long lists grow by moving their entries' bytes, not by copying each string.
Q_DECLARE_TYPEINFO(Exporteintrag, Q_RELOCATABLE_TYPE);

// The four lists of the export dialog. Entry 0 of each starts empty; in
// Textliste it becomes the current key in the "current text" scope, and in
// the list scopes the entries stand at the positions of their source list,
// with empty entries between.
struct Exportlisten
{
    QList<Exporteintrag> Textliste{Exporteintrag{}};
    QList<Exporteintrag> Bildliste{Exporteintrag{}};
    QList<Exporteintrag> Kartenliste{Exporteintrag{}};
    QList<Exporteintrag> Fundortliste{Exporteintrag{}};
};

// True when the list chosen by `typ` ("B" figures and files, "G" maps, "FB"
// locality pictures, any other value key texts) holds `name` as a whole
// name: the part of an entry after its first folder ("CARABUS.TXT" of
// "ASCII\CARABUS.TXT"), or the whole entry of the locality list. Key texts
// compare without regard to case, the other lists exactly.
bool Liste_Test(const Exportlisten& listen, const QString& name, const QString& typ);

// The scope of a list build.
enum class Exportumfang { AktuellerText, AlleTexte, NeuKompilieren };

// What a list build reads besides the files.
struct Sammelauftrag
{
    QString gruppenordner;     // the current group's folder: texts are read and targets looked up here
    QString quellordner;       // the current key's group folder: lengths and existence
    QString stammverzeichnis;  // base directory (its "fundorte" folder)
    QString webpfad;           // web address above the group folders, ending in "/"
    QString textordner;        // "ascii" or "texte"
    bool englisch = false;     // English program: frame pages only, no ".txt" maps
    bool frames = false;
    bool verweise = false;     // "Auch Verweise exportieren"
    Exportumfang umfang = Exportumfang::AktuellerText;
    QString aktuellerText;     // the current key's file name
    QStringList dateiliste;    // the open-key dialog's files ("Alle Texte")
    QStringList webliste;      // the group's server listing, in its order ("Neu kompilieren")
    // Key texts (file names, any case) left out as if they were not there:
    // neither listed nor read, so nothing they alone name is listed.
    QStringList auslassen;
    // Called before a file is read, with its position and path (the progress
    // label); may be empty.
    std::function<void(int, const QString&)> fortschritt;
};

// Builds Textliste and Bildliste afresh for the scope; Kartenliste and
// Fundortliste are emptied as well, so that a scope switch leaves nothing of
// the previous one (Fundorte_sammeln fills them again).
void vorbereiten(Exportlisten& listen, const Sammelauftrag& auftrag);

// Adds the map files the pages of the listed texts link and the locality
// pictures the maps show, and marks each map with its Kartenform. Map files
// are only read.
void Fundorte_sammeln(Exportlisten& listen, const Sammelauftrag& auftrag);

// The link targets of one marker (">>>", "+++" or "...") in a key text that
// count: a target starting with a character that equals its upper-case form
// and whose leading number is 0. A target runs to the first blank, tab, CR,
// LF or ")"; one in double quotes is the one name between them.
QStringList Links_finden(const QByteArray& text, const QByteArray& marke);

// The figure names between "[" and "]" (at least two characters; without a
// closing bracket the rest of the text).
QStringList Abbildungen_finden(const QByteArray& text);

// A map file with its local picture paths replaced by the server form
// (webpfad + "fundorte/"), for the copy that is sent. `kml` chooses the quote
// of the references (double for ".kml", single for ".txt"). Locality
// pictures go to the server under the names they have in the base
// directory's "fundorte", so every picture the copy names, local or already
// in the server form, is named as it stands there: a case-sensitive server
// finds it. A server reference to a picture that is not there stays.
QByteArray Karte_umschreiben(const QByteArray& karte, bool kml, const QString& stammverzeichnis,
                             const QString& webpfad);

// What a page links below the base directory, found in its bytes as a
// browser would follow them: every value in quotes that begins with "../"
// (an attribute, or a string of a script the page calls: launch,
// FensterOeffnen, picDivShow), its character references and script escapes
// undone, cut before "?" or "#", and resolved against `seitenordner`, the
// page's folder below the base directory ("carab/texte").
struct Seitenverweise
{
    QStringList ziele;        // "/"-joined paths below the base directory, as written, each once, in page order
    QStringList abgewiesen;   // links that leave the base directory or name no plain file
};
Seitenverweise Seitenverweise_lesen(const QByteArray& seite, const QString& seitenordner);

// Whole length of a file, 0 when it is missing.
qint64 Dateilaenge_von(const QString& pfad);

// What a map file needs before it goes to the server.
struct Kartenvorbereitung
{
    QString pfad;      // the file to send: the map itself or its rewritten copy; empty: not sent
    QString grund;     // when not sent: the missing locality picture, or why the copy failed
};

// Lists each existing locality picture the map at `karte` shows, once and by
// its name on disk, in `Fundortdateien`, and when the map names pictures by
// local paths (either slash form), or in other letters, writes a copy in
// the server form into `arbeitsordner` and names it. The author's map is only read. A local path
// naming a missing picture, or one outside the base directory's "fundorte",
// keeps the map from being sent. Other files, and a missing map, are sent as
// they are.
Kartenvorbereitung Fundortdatei_vorbereiten(const QString& karte, const QString& stammverzeichnis,
                                            const QString& webpfad, const QString& arbeitsordner,
                                            QList<Exporteintrag>& Fundortdateien);

// The locality pictures that go with the map at `karte`, as
// Fundortdatei_vorbereiten lists them, without writing anything; none for a
// map that cannot go.
QList<Exporteintrag> Fundortbilder_der_Karte(const QString& karte, const QString& stammverzeichnis,
                                             const QString& webpfad);
