#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLockFile>
#include <QSaveFile>
#include <QString>

#include <functional>

// The one way this program writes a file. What is written goes to a
// temporary file beside the target; only when every byte is on disk does the
// temporary file replace the target, so a failed write (a full disk, a lost
// folder, a read-only file system) leaves the old file whole and is reported
// with the system's own cause ("No space left on device"), whose number is
// kept as well: a caller tells a full disk by that number, never by the text.
//
// Why not QSaveFile alone: in Qt 6.4 its commit() does not look at the final
// flush of its write buffer, so on a full disk a small file (under 16 KB,
// still in that buffer) is renamed over the old one short or empty, and the
// commit reports success; and a write that gets only part of its bytes onto
// a filling disk fails there with no cause at all ("Unknown error"). Here the
// bytes go straight to the temporary file's descriptor, each write checked
// with the system's own error number, and the file is synced before the
// rename.
//
//     SichereDatei datei(pfad);
//     if (!datei.oeffnen(&fehler)) ...
//     datei.schreiben(teil1);
//     datei.schreiben(teil2);
//     if (!datei.abschliessen(&fehler)) ...   // the old file is still there
//
// An object that goes without abschliessen() drops what it wrote.
class SichereDatei
{
public:
    // When the bytes reach the disk. `Einzeln`: the file is synced before it
    // takes its name. `Gesammelt`, for a run that writes many files (an
    // export): the file takes its name whole but unsynced, and the run syncs
    // their file system once at its end (dateisystemSichern), which also
    // reports what the disk refused only then. A sync per file costs more
    // than the copy of a small one.
    enum class Sync { Einzeln, Gesammelt };

    explicit SichereDatei(const QString& pfad, Sync sync = Sync::Einzeln);
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    // The target as given.
    QString pfad() const { return m_pfad; }

    // Opens the temporary file beside the target. The folder must exist.
    // False, with the reason in `fehler`, when it cannot be made.
    [[nodiscard]] bool oeffnen(QString* fehler = nullptr);

    // Appends bytes. False once anything failed: the first failure is kept,
    // later writes do nothing, and abschliessen() reports it.
    bool schreiben(const char* daten, qint64 laenge);
    bool schreiben(const QByteArray& daten);

    // Puts what was written so far on disk, so that a large file's sync at
    // its end holds no one up for long. False once anything failed, as
    // schreiben().
    bool bisherSichern();

    // Puts the file in place: flushes, syncs to disk and renames, checking
    // each step. False, with the reason in `fehler`, when anything failed
    // since oeffnen(); the temporary file is then removed and the target is
    // as it was.
    [[nodiscard]] bool abschliessen(QString* fehler = nullptr);

    // Drops what was written; the target stays as it was.
    void verwerfen();

    // The time of last change the file gets before it is put in place, so a
    // copy carries its source's time from the moment it appears.
    void aenderungszeitSetzen(const QDateTime& zeit) { m_zeit = zeit; }

    // The reason of the first failure ("" while there is none): "Die Datei
    // <pfad> kann nicht geschrieben werden: <cause>".
    QString fehlertext() const { return m_fehler; }

    // The system's error number (errno) of the first failure; 0 while there
    // is none, or when the failure had no cause in the system.
    int fehlernummer() const { return m_nummer; }

    // The first failure was a lack of room: the disk is full (ENOSPC) or the
    // user's quota is used up (EDQUOT).
    bool datentraegerVoll() const;

private:
    bool scheitern(const QString& grund, int nummer = 0);
    bool systemfehler(int nummer);
    // After a Qt call failed: the error number it left, or Qt's own words
    // when it left none.
    bool qtFehler(int nummer);

    bool offen() const;
    int handle() const;
    bool gesammeltOeffnen();
    bool gesammeltAbschliessen();

    QString m_pfad;
    Sync m_sync;
    QSaveFile m_datei;       // Einzeln
    int m_fd = -1;           // Gesammelt: the temporary file ...
    QString m_neu;           // ... its name ...
    QString m_ziel;          // ... and the file it replaces (a link followed)
    QString m_fehler;
    int m_nummer = 0;
    QDateTime m_zeit;
};

// Writes `daten` as the whole content of the file at `pfad` through
// SichereDatei. False, with the reason in `fehler`, when it failed; the old
// file is then whole.
[[nodiscard]] bool dateiSchreiben(const QString& pfad, const QByteArray& daten,
                                  QString* fehler = nullptr);

// After files were written with SichereDatei::Sync::Gesammelt: syncs the
// file system that holds `ordner`, so what they hold is on disk. False, with
// the reason in `fehler`, when the system could not write it (a full disk or
// quota reported late, a lost device).
[[nodiscard]] bool dateisystemSichern(const QString& ordner, QString* fehler = nullptr);

// Takes the lock file that guards `pfad` against the other program writing
// it at the same time, waiting up to 10 s. False, with the reason in
// `fehler`: the other program holds it, or the lock file itself cannot be
// made (a full disk, a folder without write permission).
[[nodiscard]] bool sperreNehmen(QLockFile& sperre, const QString& pfad, QString* fehler = nullptr);

// ---- Sets of files that belong together (the pages of one key: a frameset
// page with its header and body pages). A reader must never find some of
// them new and the others old.

// One file of a set: where it goes and its whole content.
struct Dateiinhalt
{
    QString pfad;
    QByteArray daten;
};

// Writes a set of files all or nothing. Each is first written whole, through
// SichereDatei, under a hidden name beside its target; only when every one
// of them is on disk are they renamed into place, one after the other. Should
// a rename fail, the targets replaced before it get their old files back.
// False, with the reason in `fehler` (naming the target, as SichereDatei
// does), when anything failed; every target is then as it was and no hidden
// file is left behind. A target that is a symbolic link is written where the
// link points, as SichereDatei does.
[[nodiscard]] bool dateienSchreiben(const QList<Dateiinhalt>& dateien, QString* fehler = nullptr);

// How many of a set's bytes are written, of all; false when the caller
// cancels the write.
using Schreibfortschritt = std::function<bool(qint64 geschrieben, qint64 gesamt)>;

// The same, writing each file in pieces and telling `weiter` after each. A
// cancel before every file is written under its hidden name removes them:
// every target is as it was, and the answer is false with `fehler` left as
// it was. Putting the written set in place is quick and is not cancelled.
[[nodiscard]] bool dateienSchreiben(const QList<Dateiinhalt>& dateien, QString* fehler,
                                    const Schreibfortschritt& weiter);

// Removes the hidden files a write of these targets (SichereDatei, or a set)
// left beside them when it was killed before it ended. Only names of that
// form for these targets are touched. A run that put its files in place
// calls it for them.
void liegengebliebeneEntfernen(const QStringList& ziele);
