/*
 * Answers questions about files, drives and the connection, and offers a few text helpers. The
 * drive functions turn a path into the file system it lies on, or would lie on once created, and
 * take free space and drive type from there. Free space is asked in two steps:
 * Speicherplatz_pruefen measures and keeps the number, Freie_Bytes hands it out. Failures show as
 * 0, an empty text or Laufwerk::Unbekannt.
 */
#include "settings/systemroutinen.h"

#include "platform/pfad.h"
#include "platform/verbindung.h"
#include "shared/zeitstempel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStorageInfo>

namespace {

// Holds the result of the last Speicherplatz_pruefen, whichever path that was for.
double g_freieBytes = 0;

// The nearest existing entry at or above an absolute path: the place whose
// file system a path that does not exist yet would land on.
QString vorhandenerVorfahr(const QString& pfad)
{
    QString p = QDir::cleanPath(pfad);
    while (!QFileInfo::exists(p)) {
        // Goes up one folder at a time: "/home/a/neu/x" ends at "/home/a" when "neu" is missing. A
        // path that is its own parent ends the loop.
        const QString oben = QFileInfo(p).path();
        if (oben == p)
            return QString();
        p = oben;
    }
    return p;
}

QStorageInfo speicherVon(const QString& pfad)
{
    // An empty path, one with a drive letter or a relative one gives an invalid QStorageInfo,
    // which the callers test for.
    if (pfad.isEmpty() || Pfad::hatLaufwerk(pfad) || !QDir::isAbsolutePath(pfad))
        return QStorageInfo();
    const QString vorhanden = vorhandenerVorfahr(pfad);
    return vorhanden.isEmpty() ? QStorageInfo() : QStorageInfo(vorhanden);
}

// Whether the block device behind a mount is removable, from the kernel's
// own flag. A partition carries it on its parent disk.
bool geraetWechselbar(const QByteArray& geraet)
{
    if (!geraet.startsWith("/dev/"))
        return false;
    // Links are resolved first, since /sys/class/block knows devices by their kernel names.
    const QString echt = QFileInfo(QString::fromLocal8Bit(geraet)).canonicalFilePath();
    if (echt.isEmpty())
        return false;
    const QString block = QFileInfo(QStringLiteral("/sys/class/block/") + QFileInfo(echt).fileName())
                              .canonicalFilePath();
    if (block.isEmpty())
        return false;
    QString flagge = block + QStringLiteral("/removable");
    // The resolved path of a partition lies inside its disk's folder, as in ".../sdb/sdb1", so the
    // parent folder has the flag.
    if (!QFileInfo::exists(flagge) && QFileInfo::exists(block + QStringLiteral("/partition")))
        flagge = QFileInfo(block).path() + QStringLiteral("/removable");
    QFile f(flagge);
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

} // namespace

QString Erstellt_am(const QString& pfad)
{
    const QString vorsatz = QStringLiteral("Erstellt am: ");
    const QFileInfo info(pfad);
    if (pfad.isEmpty() || !info.exists())
        return vorsatz + QStringLiteral("---");

    const QDateTime geschrieben = info.lastModified();
    QDateTime erstellt = info.birthTime();
    // Not every file system records a creation time.
    if (!erstellt.isValid())
        erstellt = geschrieben;
    // The earlier of the two dates is shown: a copy that kept its date of change was created later
    // than it was changed. The stamps are compared as text.
    const QString stempelErstellt = Zeitstempel(erstellt, 0);
    const QString stempelGeschrieben = Zeitstempel(geschrieben, 0);
    if (stempelGeschrieben.isEmpty())
        return vorsatz + QStringLiteral("---");
    // Equal stamps give the last change.
    const QDateTime frueher = stempelErstellt < stempelGeschrieben ? erstellt : geschrieben;
    return vorsatz + frueher.toString(QStringLiteral("dd.MM.yyyy"));
}

bool Online_pruefen()
{
    return Verbindung::online();
}

bool Modemverbindung()
{
    return Verbindung::modem();
}

int Speicherplatz_pruefen(const QString& pfad)
{
    // Cleared first, so that a failed check does not leave the number of an earlier path behind.
    g_freieBytes = 0;
    const QStorageInfo speicher = speicherVon(pfad);
    if (!speicher.isValid() || !speicher.isReady())
        return 0;
    const qint64 frei = speicher.bytesAvailable();
    if (frei < 0)
        return 0;
    g_freieBytes = static_cast<double>(frei);
    return 1;
}

double Freie_Bytes()
{
    return g_freieBytes;
}

// The order of the tests decides: the file system comes before the removable flag, so a disc with
// "iso9660" in a removable drive is a CDROM and not Wechselbar.
int Laufwerkstyp_einordnen(const QByteArray& dateisystem, const QByteArray& geraet,
                           bool wechselbar, const QString& typname)
{
    static const QByteArrayList netz = {"nfs",  "nfs4",      "cifs",           "smb3",
                                        "smbfs", "ncpfs",    "afs",            "9p",
                                        "ceph",  "glusterfs", "fuse.glusterfs", "fuse.sshfs",
                                        "davfs", "fuse.davfs"};
    static const QByteArrayList optisch = {"iso9660", "udf"};
    static const QByteArrayList fluechtig = {"tmpfs", "ramfs"};
    // Mounts of these types count as a hard disk even when their device is not a path under /dev/.
    static const QByteArrayList ohneGeraet = {"overlay", "btrfs", "zfs"};

    if (netz.contains(dateisystem))
        return Laufwerk::Netz;
    if (optisch.contains(dateisystem))
        return Laufwerk::CDROM;
    if (fluechtig.contains(dateisystem))
        return Laufwerk::RAMDisk;
    if (wechselbar) {
        // The type names are compared exactly, so a drive named in another
        // language stays a plain removable drive.
        if (typname == QStringLiteral("3,5-Diskette") || typname == QStringLiteral("3\u00BD-Diskette"))
            return Laufwerk::Diskette35;
        if (typname == QStringLiteral("5,25-Diskette") || typname == QStringLiteral("5\u00BC-Diskette"))
            return Laufwerk::Diskette525;
        return Laufwerk::Wechselbar;
    }
    if (geraet.startsWith("/dev/") || ohneGeraet.contains(dateisystem))
        return Laufwerk::Festplatte;
    return Laufwerk::Unbekannt;
}

int Laufwerkstyp(const QString& pfad)
{
    const QStorageInfo speicher = speicherVon(pfad);
    if (!speicher.isValid() || !speicher.isReady())
        return Laufwerk::Unbekannt;
    const bool wechselbar = geraetWechselbar(speicher.device());
    // The type name matters only for removable drives, so the lookup is skipped for the others.
    return Laufwerkstyp_einordnen(speicher.fileSystemType(), speicher.device(), wechselbar,
                                  wechselbar ? Dateityp_holen(speicher.rootPath()) : QString());
}

QString Dateityp_holen(const QString& pfad)
{
    if (pfad.isEmpty() || !QFileInfo::exists(pfad))
        return QString();
    static const QMimeDatabase mime;
    return mime.mimeTypeForFile(pfad).comment();
}

bool Datei_vorhanden(const QString& pfad)
{
    return !pfad.isEmpty() && QFileInfo(pfad).isFile();
}

// Only the first character of the whole text becomes a capital, not that of each word: "hAUS am
// SEE" gives "Haus am see".
QString Erster_Gross(const QString& text)
{
    QString ergebnis = text;
    for (qsizetype i = 0; i < ergebnis.size(); ++i)
        ergebnis[i] = i == 0 ? ergebnis[i].toUpper() : ergebnis[i].toLower();
    return ergebnis;
}

// Finds the n-th hit counted from the end and returns its position from 1, or 0 without one. `n`
// is counted down in the caller's variable and is 0 after a hit. "bc" in "abcabc" with n = 2
// passes the hit at 5 and returns 2. A negative n finds nothing.
int Position_rueckwaerts(const QString& text, const QString& suche, int& n)
{
    if (n == 0)
        n = 1;
    // The text is cut before each hit; `ende` is the length of what is left.
    qsizetype ende = text.size();
    if (suche.isEmpty()) {
        // An empty find matches at every position from the end.
        for (; ende > 0; --ende) {
            if (--n == 0)
                return static_cast<int>(ende);
        }
        return 0;
    }
    // The condition keeps the start position below from going negative, which lastIndexOf would
    // count from the end of the text.
    while (ende >= suche.size()) {
        const qsizetype i = text.lastIndexOf(suche, ende - suche.size());
        if (i < 0)
            return 0;
        if (--n == 0)
            return static_cast<int>(i) + 1;
        // The next hit must end before this one begins, so hits do not overlap: "aa" is found once
        // in "aaa".
        ende = i;
    }
    return 0;
}

QString Wiederholen(int n, const QString& text)
{
    // Zero and negative counts give an empty text.
    return n > 0 ? text.repeated(n) : QString();
}
