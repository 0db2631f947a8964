/*
 * Checks string helpers, file dates, file presence, free disk space and drive classification. The
 * string helpers run over tables of inputs and expected results, while the file checks mostly use
 * files that datei() writes into a QTemporaryDir, which removes them when the test ends.
 * Speicherplatz_pruefen and Freie_Bytes work as a pair: the first measures, the second reports
 * what the latest call found, so their order matters. Drive types are tested once as a rule on
 * given mount data and once against the mounts of the running machine.
 */
#include "settings/systemroutinen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file is closed when f goes out of scope, so the content is on disk before the caller uses
// the path. A failure is recorded with ADD_FAILURE because the ASSERT macros need a function
// returning void; the path is returned even then.
QString datei(const QTemporaryDir& tmp, const QString& name, const QByteArray& inhalt = "x")
{
    const QString pfad = tmp.filePath(name);
    QFile f(pfad);
    // A short write counts as a failure too, and the write is tried only once the file is open.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        ADD_FAILURE() << "cannot write " << pfad.toStdString();
    return pfad;
}

} // namespace

TEST(ErsterGross, NurDerErsteBuchstabeGross)
{
    struct Fall { QString text, erwartet; };
    // The first position is used up even if it holds no letter: in "1. ABSATZ" the digit stays and
    // the A still becomes small. The sharp s stays as it is, since its full capital form "SS"
    // would turn 7 characters into 8.
    const Fall faelle[] = {
        {QStringLiteral("cARABUS"), QStringLiteral("Carabus")},
        {QStringLiteral("carabus.txt"), QStringLiteral("Carabus.txt")},
        {QStringLiteral("a"), QStringLiteral("A")},
        {QString(), QString()},
        {QStringLiteral("\u00E9LYTRA"), QStringLiteral("\u00C9lytra")},
        // One character stays one character, so positions do not move.
        {QStringLiteral("\u00DFTRASSE"), QStringLiteral("\u00DFtrasse")},
        {QStringLiteral("1. ABSATZ"), QStringLiteral("1. absatz")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Erster_Gross(f.text), f.erwartet) << f.text.toStdString();
}

TEST(PositionRueckwaerts, NteStelleVomEnde)
{
    // n goes in as the wanted occurrence and comes back changed; nDanach is the value expected
    // afterwards. Positions count from 1, so 0 is free to mean "not found".
    struct Fall { QString text, suche; int n, erwartet, nDanach; };
    // In "a\b\c" the backslashes stand at 2 and 4, so n = 2 gives 2, and n = 3 finds two and
    // leaves 3 - 2 = 1. In "aaaa" the last "aa" starts at 3 and the next one must end before it,
    // hence 1 and not 2. An empty search text matches once per character: in "abc" the first match
    // from the end is 3, the third is 1.
    const Fall faelle[] = {
        {QStringLiteral("a\\b\\c"), QStringLiteral("\\"), 1, 4, 0},
        {QStringLiteral("a\\b\\c"), QStringLiteral("\\"), 2, 2, 0},
        // n = 0 behaves as 1 and leaves 0 after a hit.
        {QStringLiteral("a\\b\\c"), QStringLiteral("\\"), 0, 4, 0},
        // Fewer occurrences than asked: 0, n holds how many are missing.
        {QStringLiteral("a\\b\\c"), QStringLiteral("\\"), 3, 0, 1},
        // Not found at all: 0 and n unchanged.
        {QStringLiteral("a\\b\\c"), QStringLiteral("/"), 2, 0, 2},
        // Occurrences do not overlap and are counted from the end.
        {QStringLiteral("aaaa"), QStringLiteral("aa"), 1, 3, 0},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), 2, 1, 0},
        {QStringLiteral("aaa"), QStringLiteral("aa"), 2, 0, 1},
        // Exact comparison.
        {QStringLiteral("Texte/texte/"), QStringLiteral("Texte"), 1, 1, 0},
        {QStringLiteral("D:\\bt\\carab\\ascii\\x.txt"), QStringLiteral("\\"), 2, 12, 0},
        {QString(), QStringLiteral("\\"), 1, 0, 1},
        {QStringLiteral("abc"), QString(), 1, 3, 0},
        {QStringLiteral("abc"), QString(), 3, 1, 0},
    };
    for (const Fall& f : faelle) {
        // The call writes to its argument, so it gets a copy; f.n keeps the starting value for the
        // failure message.
        int n = f.n;
        EXPECT_EQ(Position_rueckwaerts(f.text, f.suche, n), f.erwartet)
            << f.text.toStdString() << " / " << f.suche.toStdString() << " n=" << f.n;
        EXPECT_EQ(n, f.nDanach) << f.text.toStdString() << " n=" << f.n;
    }
}

TEST(Wiederholen, TextNMal)
{
    EXPECT_EQ(Wiederholen(3, QStringLiteral("ab")), QStringLiteral("ababab"));
    EXPECT_EQ(Wiederholen(1, QStringLiteral("&nbsp;")), QStringLiteral("&nbsp;"));
    EXPECT_EQ(Wiederholen(0, QStringLiteral("ab")), QString());
    // A negative count is treated like 0 and gives an empty text. Qt compares null and empty
    // strings as equal, so these checks do not tell the two apart.
    EXPECT_EQ(Wiederholen(-2, QStringLiteral("ab")), QString());
    EXPECT_EQ(Wiederholen(4, QString()), QString());
}

TEST(ErstelltAm, FehlendeDateiGibtStriche)
{
    QTemporaryDir tmp;
    EXPECT_EQ(Erstellt_am(tmp.filePath(QStringLiteral("fehlt.txt"))), QStringLiteral("Erstellt am: ---"));
    // An empty path takes the same way as a missing file: the label stays and dashes replace the
    // date.
    EXPECT_EQ(Erstellt_am(QString()), QStringLiteral("Erstellt am: ---"));
}

TEST(ErstelltAm, KopieZeigtDasDatumDesSchreibens)
{
    // A copy is created now but carries the time it was written.
    QTemporaryDir tmp;
    const QString pfad = datei(tmp, QStringLiteral("carabus.txt"));
    QFile f(pfad);
    // ReadWrite keeps the content, where WriteOnly alone would truncate it. setFileTime works only
    // on an open file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2013, 3, 12), QTime(10, 15, 2)),
                              QFileDevice::FileModificationTime));
    f.close();
    // The file was created during the test, yet the 2013 date is expected: of the two times the
    // earlier one is shown.
    EXPECT_EQ(Erstellt_am(pfad), QStringLiteral("Erstellt am: 12.03.2013"));
}

TEST(ErstelltAm, SpaeterGeaenderteDateiZeigtIhreErstellung)
{
    QTemporaryDir tmp;
    const QString pfad = datei(tmp, QStringLiteral("carabus.txt"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The reverse of the copy case: the change is dated after the creation, so the creation date
    // has to win. This needs a clock that stands before 2 January 2031.
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2031, 1, 2), QTime(8, 0)),
                              QFileDevice::FileModificationTime));
    f.close();
    // birthTime() returns an invalid QDateTime if the creation time is not available, which
    // decides the expected text below.
    const QDateTime erstellt = QFileInfo(pfad).birthTime();
    // Where the file system keeps no creation time, the last change stands in.
    const QString erwartet = erstellt.isValid() ? erstellt.toString(QStringLiteral("dd.MM.yyyy"))
                                                : QStringLiteral("02.01.2031");
    EXPECT_EQ(Erstellt_am(pfad), QStringLiteral("Erstellt am: ") + erwartet);
}

TEST(ErstelltAm, ZeitEinJahrZurueckBleibtImSelbenJahr)
{
    // Times just over a year old are converted plainly, not a year later.
    QTemporaryDir tmp;
    const QString pfad = datei(tmp, QStringLiteral("alt.txt"));
    // 365 days and 30 minutes back: from 10 March 2025, 12:00 this gives 10 March 2024, 11:30,
    // expected as "10.03.2024". The expected text is built from this same value, so a run across
    // midnight does not upset it.
    const QDateTime vorEinemJahr = QDateTime::currentDateTime().addDays(-365).addSecs(-30 * 60);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(vorEinemJahr, QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(Erstellt_am(pfad),
              QStringLiteral("Erstellt am: ") + vorEinemJahr.toString(QStringLiteral("dd.MM.yyyy")));
}

TEST(DateiVorhanden, NurDateienDerenLaengeLesbarIst)
{
    QTemporaryDir tmp;
    const QString pfad = datei(tmp, QStringLiteral("Abb3.jpg"));
    EXPECT_TRUE(Datei_vorhanden(pfad));
    EXPECT_FALSE(Datei_vorhanden(tmp.filePath(QStringLiteral("fehlt.jpg"))));
    // A folder exists but is not a file, so it does not count.
    EXPECT_FALSE(Datei_vorhanden(tmp.path()));
    EXPECT_FALSE(Datei_vorhanden(QString()));
    // Length 0 is still a readable length, so an empty file is present.
    EXPECT_TRUE(Datei_vorhanden(datei(tmp, QStringLiteral("leer.txt"), QByteArray())));

    // A file another program holds open still counts.
    QFile offen(pfad);
    ASSERT_TRUE(offen.open(QIODevice::ReadWrite));
    EXPECT_TRUE(Datei_vorhanden(pfad));
}

TEST(Speicherplatz, FreieBytesDesDateisystems)
{
    QTemporaryDir tmp;
    EXPECT_NE(Speicherplatz_pruefen(tmp.path()), 0);
    const double frei = static_cast<double>(QStorageInfo(tmp.path()).bytesAvailable());
    EXPECT_GT(Freie_Bytes(), 0.0);
    // Other programs may write between the two measurements, so 64 MiB of difference are allowed
    // instead of asking for equality.
    EXPECT_NEAR(Freie_Bytes(), frei, 64.0 * 1024 * 1024);

    // A folder about to be made counts on the file system it would land on.
    EXPECT_NE(Speicherplatz_pruefen(tmp.filePath(QStringLiteral("neu/ziel"))), 0);
    // Neither "neu" nor "ziel" exists, so the figure has to come from the temporary folder above
    // them.
    EXPECT_GT(Freie_Bytes(), 0.0);
}

TEST(Speicherplatz, FehlschlagSetztFreieBytesAufNull)
{
    QTemporaryDir tmp;
    // A successful call first, so that the zero checked below comes from the failing call and is
    // not left over from the start.
    ASSERT_NE(Speicherplatz_pruefen(tmp.path()), 0);
    for (const QString& pfad : {QStringLiteral("C:\\"), QString(), QStringLiteral("relativ/ordner")}) {
        EXPECT_EQ(Speicherplatz_pruefen(pfad), 0) << pfad.toStdString();
        EXPECT_EQ(Freie_Bytes(), 0.0) << pfad.toStdString();
    }
}

TEST(Laufwerkstyp, RegelNachDateisystemUndWechselbarkeit)
{
    struct Fall { QByteArray fs, geraet; bool wechselbar; QString typname; int erwartet; };
    // The file system name settles network, optical and memory drives; iso9660 and udf are CD-ROM
    // although the medium is removable. The type name matters in the removable vfat rows, where
    // only the exact German floppy names, with a decimal comma or a fraction sign, lead to a
    // floppy type. Kernel file systems such as proc end as Unbekannt.
    const Fall faelle[] = {
        {"ext4", "/dev/sda1", false, QString(), Laufwerk::Festplatte},
        {"overlay", "overlay", false, QString(), Laufwerk::Festplatte},
        {"btrfs", "/dev/nvme0n1p2", false, QString(), Laufwerk::Festplatte},
        {"nfs4", "server:/export", false, QString(), Laufwerk::Netz},
        {"cifs", "//server/share", false, QString(), Laufwerk::Netz},
        {"fuse.sshfs", "u@host:", false, QString(), Laufwerk::Netz},
        {"iso9660", "/dev/sr0", true, QString(), Laufwerk::CDROM},
        {"udf", "/dev/sr0", true, QString(), Laufwerk::CDROM},
        {"tmpfs", "tmpfs", false, QString(), Laufwerk::RAMDisk},
        {"vfat", "/dev/sdb1", true, QStringLiteral("Ordner"), Laufwerk::Wechselbar},
        {"vfat", "/dev/fd0", true, QStringLiteral("3,5-Diskette"), Laufwerk::Diskette35},
        {"vfat", "/dev/fd0", true, QStringLiteral("3\u00BD-Diskette"), Laufwerk::Diskette35},
        {"vfat", "/dev/fd1", true, QStringLiteral("5,25-Diskette"), Laufwerk::Diskette525},
        {"vfat", "/dev/fd1", true, QStringLiteral("5\u00BC-Diskette"), Laufwerk::Diskette525},
        // Type names in another language, or not exactly these, are no floppies.
        {"vfat", "/dev/fd0", true, QStringLiteral("3.5\" Floppy"), Laufwerk::Wechselbar},
        {"vfat", "/dev/fd0", true, QStringLiteral("3,5-diskette"), Laufwerk::Wechselbar},
        {"proc", "proc", false, QString(), Laufwerk::Unbekannt},
        {"sysfs", "sysfs", false, QString(), Laufwerk::Unbekannt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Laufwerkstyp_einordnen(f.fs, f.geraet, f.wechselbar, f.typname), f.erwartet)
            << f.fs.toStdString() << " " << f.typname.toStdString();
}

TEST(Laufwerkstyp, PfadeOhneLinuxLaufwerk)
{
    // Drive letters, the empty path and relative paths do not start at the root, so no mount is
    // looked up for them by way of the working directory.
    for (const QString& pfad : {QStringLiteral("C:"), QStringLiteral("D:\\bt\\carab"), QString(),
                                QStringLiteral("bilder/x.jpg")})
        EXPECT_EQ(Laufwerkstyp(pfad), Laufwerk::Unbekannt) << pfad.toStdString();
}

TEST(Laufwerkstyp, EingehaengteDateisysteme)
{
    // The kernel's own file systems are no drives.
    if (QStorageInfo(QStringLiteral("/proc")).fileSystemType() == "proc") {
        // Checked only if /proc really is mounted as proc; elsewhere the block is skipped and the
        // test still passes.
        EXPECT_EQ(Laufwerkstyp(QStringLiteral("/proc")), Laufwerk::Unbekannt);
    }
    // A memory file system, also for a path below it that does not exist yet.
    if (QStorageInfo(QStringLiteral("/dev/shm")).fileSystemType() == "tmpfs") {
        EXPECT_EQ(Laufwerkstyp(QStringLiteral("/dev/shm")), Laufwerk::RAMDisk);
        EXPECT_EQ(Laufwerkstyp(QStringLiteral("/dev/shm/lumora/neu")), Laufwerk::RAMDisk);
    }
}

TEST(DateitypHolen, TypnameDesDesktops)
{
    QTemporaryDir tmp;
    // The wording depends on desktop and language, so only a non-empty name is required for an
    // existing folder.
    EXPECT_FALSE(Dateityp_holen(tmp.path()).isEmpty());
    EXPECT_EQ(Dateityp_holen(tmp.filePath(QStringLiteral("fehlt"))), QString());
    EXPECT_EQ(Dateityp_holen(QString()), QString());
}

TEST(Verbindungsproben, KeineEinwahl)
{
    // Expected to be false whatever network the test machine has.
    EXPECT_FALSE(Modemverbindung());
}
