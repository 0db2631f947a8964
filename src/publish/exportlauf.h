#pragma once

#include "publish/sammeln.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class FtpSitzung;

// The export run: the files of the four lists copied into a local export
// tree or sent to the server tree, one file at a time. A local copy lets
// events run now and then; an upload's files all go in one run off the
// user-interface thread. Between files the run reports how far it got and
// asks whether it is to stop (an upload hears of its files a moment after
// they went, and ends after the file at hand). A file is never half-written: a local copy goes to a temporary
// name beside its target and replaces it whole (the tree is synced to disk
// once, at the end of the run), an upload goes to a temporary remote name
// and is renamed over its target.
// Nothing here shows a window; questions go through the callbacks.

// What a run reads besides the lists.
struct Exportauftrag
{
    QString quellordner;        // the current key's group folder; list paths lie below it
    QString kurzform;           // the group's folder name in the target tree
    QString stammverzeichnis;   // base directory: the locality pictures lie in its "fundorte"
    QString webpfad;            // the group's web address above the group folders (maps sent)
    bool englisch = false;      // English program: frame pages always, ".kml" and ".kmz" maps
    bool frames = false;
    bool nurJuengere = true;    // "Nur jüngere"
    bool nurText = false;       // "Nur Text (ohne Kopf, Abb., Scans)"
    bool online = false;        // every file is copied while the program is online
    int art = 0;                // 0 "Nur HTML", 1 "Nur Text", 2 "HTML und Text"
};

// One file of a run.
struct Exportdatei
{
    enum class Art { Kopie, OhneKlammern, Karte };
    QString quelle;        // the existing local file
    QString ziel;          // below the tree's root, "/": "carab/texte/key.htm"
    qint64 groesse = 0;
    Art art = Art::Kopie;
    QString seite;         // a key's page: its name ("key.htm") for the server listing
    QString eintrag;       // for the progress line: the local file as it is named on disk (the
                           // one-step upload: its name as the page links it)
    QString grund;         // not empty: a file a page links that cannot go (missing,
                           // or no file in its folder); the run lists it as failed
};

// What a plan is for.
enum class Planart
{
    Lokal,         // the export dialog's local tree
    Server,        // the export dialog's upload
    Einzelseite    // a key window's one-step upload of its page
};

// The page of the one-step upload: the local file the key's record names and
// its name on the server.
struct Einzelseite
{
    QString pfad;
    QString name;   // as the page's file is named
};

struct Laufplan
{
    QList<Exportdatei> dateien;   // in the order they go, each target once
    QStringList entfernen;        // frame pages the group's "tabellen" on the server loses (one-step, frames off)
};

// The files a run goes through, in the order it sends them. From the lists:
// list entries whose source is missing are left out; the local tree gets key
// texts (for "Nur Text" and "HTML und Text" without their braced spans),
// pages, frame pages, maps, figures and scans of the group and the locality
// pictures; the server gets no key texts, and with "Nur Text (ohne
// Kopf...)" no header frame pages, figures, scans or locality pictures.
// From the pages: every page that goes is read, and what it links below the
// base directory goes with it, under the name the page links it by: the maps
// of its group (with their ".txt" companions and the locality pictures the
// maps show), its figures and scans, other groups' figures, locality
// pictures, the shared "assets" (all of them once a page links one: they use
// each other) and what it links in its group's "html" folder. A linked file
// that is missing, or a link that leaves the base directory, goes into the
// plan with its `grund`. The one-step upload sends `seite` with its frame
// pages, or, without frames, plans their removal.
Laufplan Laufplan_erstellen(const Exportlisten& listen, const Exportauftrag& auftrag, Planart art,
                            const Einzelseite& seite = {});

// The dialog's plans: Laufplan_erstellen for the local tree or the upload.
QList<Exportdatei> Exportplan(const Exportlisten& listen, const Exportauftrag& auftrag, bool hochladen);

// A key text without its braced spans: from each "{" to the next "}" (to the
// end when none follows).
QByteArray Klammern_entfernen(const QByteArray& text);

// A target folder that lies inside the group's folder (a path component
// equal to `kurzform`, any case) cut back to the folder above it; no value
// when it needs no correction.
std::optional<QString> Zielordner_berichtigen(const QString& ziel, const QString& kurzform);

// The program's own export folder, the local target a user starts with.
QString Exportordner_Vorgabe();

// True when a local export into `ziel` would write into the base directory:
// `ziel` is the base directory, lies inside it or holds it. A run writes a
// group's tree below its target, so such a target lets it overwrite the keys
// themselves. Both are compared as the file system sees them: links
// resolved, "." and ".." and trailing "/" taken out, and a folder found under
// another name (a file system that ignores letter case, a second mount) is
// the same folder. False when either is empty.
bool Ziel_im_Stammverzeichnis(const QString& ziel, const QString& stammverzeichnis);

// What a run tells and asks on the way.
struct Laufmeldung
{
    // Before each file: its number from 1, the count, the bytes done before
    // it and in all, and the file's `eintrag`. An upload tells
    // it again now and then while a file goes, with the bytes done so far.
    std::function<void(int datei, int dateien, qint64 bytes, qint64 gesamt, const QString& name)> fortschritt;
    // Asked between files: true ends the run there.
    std::function<bool()> abbrechen;
    // The disk of the local tree is full: true to make room and retry the
    // file, false to end the run.
    std::function<bool()> datentraegerVoll;
    // The server's pause after a file that went or failed, waited with the
    // event loop running; `pauseNach` picks the files it follows (all
    // without it).
    int pauseMs = 0;
    std::function<bool(const Exportdatei&)> pauseNach;
    // The server refuses to rename a file into place: true to send the
    // files straight under their names, as FTP programs without temporary
    // names do (a transfer that breaks off then leaves its file short).
    // Asked once in a run; without it, or false, the run lists each file it
    // could not replace. `direkt`: the author agreed already, every file goes
    // straight.
    std::function<bool()> direktSenden;
    bool direkt = false;
};

// Waits `ms` milliseconds while the event loop runs; ends early once
// `abbrechen` says so.
void Pause_einhalten(int ms, const std::function<bool()>& abbrechen = {});

// Figures, scans and locality pictures: what the one-step upload pauses after.
bool Pause_nach(const Exportdatei& datei);

struct Laufergebnis
{
    enum class Ende { Fertig, Abgebrochen, Fehler };
    Ende ende = Ende::Fertig;
    int gesendet = 0;          // files copied or sent
    QStringList fehler;        // one line per failure
    // One line per published file the server lacks now: the run moved its
    // old form aside and could not put it back. Told after a cancel too.
    QStringList fehlend;
    // Files that stand whole, yet with something the author is to hear: a
    // stall after which a new connection gave the file its name.
    QStringList hinweise;
    QStringList seiten;        // the key pages sent, by their names on disk
    bool serverStumm = false;  // the server stopped answering or went: the run ended there

    // What the run tells: its failures, the files missing, the rest.
    QStringList meldungen() const { return fehler + fehlend + hinweise; }
};

// The local copy into the tree below `ziel` (the base folder of the tree).
// A file is skipped when "Nur jüngere" holds and its copy is not older
// (offline only). The first failure other than a full disk ends the run; a
// tree the disk refuses when it is synced at the end fails it as well.
Laufergebnis Lokal_exportieren(const QList<Exportdatei>& plan, const QString& ziel,
                               const Exportauftrag& auftrag, const Laufmeldung& meldung);

// The folders of the local tree, made before any file: the first that
// cannot be made, or none.
std::optional<QString> Zielbaum_anlegen(const QString& ziel, const Exportauftrag& auftrag);

// The free bytes of the drive that holds `ordner` (or its nearest existing
// parent); -1 when they cannot be read.
qint64 Freier_Speicher(const QString& ordner);

// The bytes a local run would copy.
qint64 Lokaler_Bedarf(const QList<Exportdatei>& plan, const QString& ziel, const Exportauftrag& auftrag);

// What was sent to one server (host, base directory, user): each remote path
// with the size and the time of last change of the local file sent. Kept in
// the program's data folder.
class Uploadprotokoll
{
public:
    Uploadprotokoll(const QString& host, const QString& basis, const QString& nutzer);

    bool unveraendert(const QString& ziel, qint64 groesse, const QDateTime& zeit) const;
    void eintragen(const QString& ziel, qint64 groesse, const QDateTime& zeit);
    bool speichern(QString* fehler = nullptr) const;
    QString datei() const { return m_datei; }

private:
    struct Stand
    {
        qint64 groesse = 0;
        qint64 zeitMs = 0;
    };
    QString m_datei;
    QHash<QString, Stand> m_eintraege;
};

// The upload into the server tree below `basis` (folder names from the
// root) on an open session. Missing folders are made; each file goes to a
// temporary name and is renamed over its target, and a failed part is
// removed. With `protokoll`, a file whose record matches is not sent again
// ("Nur jüngere", though a page counts in `seiten`) and each file sent is
// recorded; without (the test server)
// every file is sent. A file that fails is listed and the run goes on; maps
// are sent in their server form (their rewritten copy goes to
// `arbeitsordner`), a map naming a missing picture is listed as failed.
Laufergebnis Hochladen(FtpSitzung& sitzung, const QStringList& basis, const QList<Exportdatei>& plan,
                       const Exportauftrag& auftrag, Uploadprotokoll* protokoll, bool ascii,
                       const QString& arbeitsordner, const Laufmeldung& meldung);
