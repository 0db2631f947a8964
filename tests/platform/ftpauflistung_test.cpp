#include "platform/ftpauflistung.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

namespace {

// What a listing line is to give.
struct Zeile
{
    const char* herkunft;
    QByteArray zeile;
    const char* name;   // nullptr: no entry
    bool verzeichnis;
    std::optional<qint64> groesse;
    QDateTime zeit;
};

QDateTime utc(int jahr, int monat, int tag, int stunde = 0, int minute = 0, int sekunde = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute, sekunde), Qt::UTC);
}

void pruefen(const FtpEintrag& e, const Zeile& z)
{
    EXPECT_EQ(e.Name, QString::fromUtf8(z.name));
    EXPECT_EQ(e.Verzeichnis, z.verzeichnis);
    EXPECT_EQ(e.Groesse, z.groesse);
    EXPECT_EQ(e.Aenderungszeit, z.zeit) << e.Aenderungszeit.toString(Qt::ISODate).toStdString();
}

// Each LIST line read at `jetzt` gives the entry its row expects, or none.
template <std::size_t N>
void listenzeilenPruefen(const Zeile (&zeilen)[N], const QDateTime& jetzt)
{
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.herkunft) + ": " + z.zeile.toStdString());
        const std::optional<FtpEintrag> e = FtpAuflistung::listenzeile(z.zeile, jetzt);
        if (!z.name) {
            EXPECT_FALSE(e) << e->Name.toStdString();
            continue;
        }
        ASSERT_TRUE(e);
        pruefen(*e, z);
    }
}

} // namespace

// LIST lines copied byte for byte from the answers of the servers named
// above each group (and from GNU ls, for the form without an owner), each
// serving one folder on loopback, asked on 18 December 2026 at 06:02 UTC:
// a file of 5 GiB, one named in digits, names with blanks, with digits
// before a blank, in UTF-8, a file from 2014, a folder from July, a link,
// and a file dated 2 January 2027 (ahead of the server's clock). Lines end
// as the server sent them.
TEST(FtpAuflistung, ListLinesOfEveryCommonServer)
{
    const QDateTime jetzt = utc(2026, 12, 18, 6, 2);
    const Zeile zeilen[] = {
        // vsftpd 3.0.3, Debian 12: a time ahead gets its year.
        {"vsftpd", "-rw-r--r--    1 0        0        5368709120 Dec 17 10:30 gross.bin\r", "gross.bin", false,
         5368709120, utc(2026, 12, 17, 10, 30)},
        {"vsftpd", "-rw-r--r--    1 0        0               9 Mar 05  2014 2014 Nachtrag.htm\r", "2014 Nachtrag.htm",
         false, 9, utc(2014, 3, 5)},
        {"vsftpd", "-rw-r--r--    1 0        0              42 Dec 17 10:30 20140305\r", "20140305", false, 42,
         utc(2026, 12, 17, 10, 30)},
        {"vsftpd", "-rw-r--r--    1 0        0               5 Dec 17 10:30 Käfer–Schlüssel.htm\r",
         "Käfer–Schlüssel.htm", false, 5, utc(2026, 12, 17, 10, 30)},
        {"vsftpd", "-rw-r--r--    1 0        0               3 Jan 02  2027 zukunft.htm\r", "zukunft.htm", false, 3,
         utc(2027, 1, 2)},

        // pyftpdlib 1.5.7, Debian 12: a time ahead keeps the time of day.
        {"pyftpdlib", "drwxr-xr-x   2 root     root         4096 Jul 01 18:00 Bilder\r", "Bilder", true, 4096,
         utc(2026, 7, 1, 18)},
        {"pyftpdlib", "-rw-r--r--   1 root     root          689 Dec 17 10:30 carabus auratus.htm\r",
         "carabus auratus.htm", false, 689, utc(2026, 12, 17, 10, 30)},
        {"pyftpdlib", "-rw-r--r--   1 root     root            3 Jan 02 10:00 zukunft.htm\r", "zukunft.htm", false, 3,
         utc(2027, 1, 2, 10)},

        // ProFTPD 1.3.8, Debian 12.
        {"ProFTPD", "-rw-r--r--   1 root     root     5368709120 Dec 17 10:30 gross.bin\r", "gross.bin", false,
         5368709120, utc(2026, 12, 17, 10, 30)},
        {"ProFTPD", "drwxr-xr-x   2 root     root         4096 Jul  1 18:00 Bilder\r", "Bilder", true, 4096,
         utc(2026, 7, 1, 18)},
        {"ProFTPD", "-rw-r--r--   1 root     root            9 Mar  5  2014 2014 Nachtrag.htm\r", "2014 Nachtrag.htm",
         false, 9, utc(2014, 3, 5)},
        {"ProFTPD", "lrwxrwxrwx   1 root     root            9 Dec 16 08:05 verweis.htm -> Seite.htm\r", "verweis.htm",
         false, 9, utc(2026, 12, 16, 8, 5)},
        {"ProFTPD", "-rw-r--r--   1 root     root            3 Jan  2 10:00 zukunft.htm\r", "zukunft.htm", false, 3,
         utc(2027, 1, 2, 10)},

        // ProFTPD 1.3.8, Debian 12, with "ListOptions -h": sizes from 1000
        // bytes on in a short form that gives no byte count.
        {"ProFTPD -h", "drwxr-xr-x   2 root     root         4.0k Jul  1 18:00 Bilder\r", "Bilder", true, std::nullopt,
         utc(2026, 7, 1, 18)},
        {"ProFTPD -h", "-rw-r--r--   1 root     root         1.2k Dec 17 10:30 Seite.htm\r", "Seite.htm", false,
         std::nullopt, utc(2026, 12, 17, 10, 30)},
        {"ProFTPD -h", "-rw-r--r--   1 root     root         5.0G Dec 17 10:30 gross.bin\r", "gross.bin", false,
         std::nullopt, utc(2026, 12, 17, 10, 30)},
        {"ProFTPD -h", "-rw-r--r--   1 root     root          689 Dec 17 10:30 carabus auratus.htm\r",
         "carabus auratus.htm", false, 689, utc(2026, 12, 17, 10, 30)},

        // ProFTPD 1.3.8, Debian 12, with "ListStyle Windows": the DOS form,
        // whose "AM"/"PM" its too short buffer cuts off, so that the folder's
        // 18:00 reads as 06:00; a link is listed as a file.
        {"ProFTPD Windows", "07-01-26  06:00       <DIR>          Bilder\r", "Bilder", true, std::nullopt,
         utc(2026, 7, 1, 6)},
        {"ProFTPD Windows", "12-17-26  10:30            5368709120 gross.bin\r", "gross.bin", false, 5368709120,
         utc(2026, 12, 17, 10, 30)},
        {"ProFTPD Windows", "03-05-14  09:07                    9 2014 Nachtrag.htm\r", "2014 Nachtrag.htm", false, 9,
         utc(2014, 3, 5, 9, 7)},
        {"ProFTPD Windows", "12-17-26  10:30                  689 carabus auratus.htm\r", "carabus auratus.htm", false,
         689, utc(2026, 12, 17, 10, 30)},
        {"ProFTPD Windows", "12-16-26  08:05                    9 verweis.htm\r", "verweis.htm", false, 9,
         utc(2026, 12, 16, 8, 5)},
        {"ProFTPD Windows", "01-02-27  10:00                    3 zukunft.htm\r", "zukunft.htm", false, 3,
         utc(2027, 1, 2, 10)},

        // Pure-FTPd 1.0.50, Debian 12, a virtual user shut in its folder: the
        // owner and group as numbers.
        {"Pure-FTPd", "-rw-r--r--    1 0          0          5368709120 Dec 17 10:30 gross.bin\r", "gross.bin", false,
         5368709120, utc(2026, 12, 17, 10, 30)},
        {"Pure-FTPd", "drwxr-xr-x    2 0          0                4096 Jul  1 18:00 Bilder\r", "Bilder", true, 4096,
         utc(2026, 7, 1, 18)},
        {"Pure-FTPd", "-rw-r--r--    1 0          0                   5 Dec 17 10:30 Käfer–Schlüssel.htm\r",
         "Käfer–Schlüssel.htm", false, 5, utc(2026, 12, 17, 10, 30)},
        {"Pure-FTPd", "-rw-r--r--    1 0          0                   3 Jan  2 10:00 zukunft.htm\r", "zukunft.htm",
         false, 3, utc(2027, 1, 2, 10)},

        // BusyBox 1.35.0 ftpd under its tcpsvd, built from Debian 12's
        // source (Debian's own build leaves ftpd out). It prints "?" for a
        // character past U+02FF, so that the name is not the file's.
        {"busybox", "total 32\r", nullptr, false, std::nullopt, {}},
        {"busybox", "-rw-r--r--    1 0        0        5368709120 Dec 17 10:30 gross.bin\r", "gross.bin", false,
         5368709120, utc(2026, 12, 17, 10, 30)},
        {"busybox", "-rw-r--r--    1 0        0                9 Mar  5  2014 2014 Nachtrag.htm\r", "2014 Nachtrag.htm",
         false, 9, utc(2014, 3, 5)},
        {"busybox", "-rw-r--r--    1 0        0                5 Dec 17 10:30 Käfer?Schlüssel.htm\r",
         "Käfer?Schlüssel.htm", false, 5, utc(2026, 12, 17, 10, 30)},
        {"busybox", "lrwxrwxrwx    1 0        0                9 Dec 16 08:05 verweis.htm -> Seite.htm\r",
         "verweis.htm", false, 9, utc(2026, 12, 16, 8, 5)},

        // GNU inetutils ftpd 2.4, Debian 12, in binary mode: lines end in LF
        // alone.
        {"inetutils", "total 32", nullptr, false, std::nullopt, {}},
        {"inetutils", "-rw-r--r--  1 root  root  5368709120 Dec 17 10:30 gross.bin", "gross.bin", false, 5368709120,
         utc(2026, 12, 17, 10, 30)},
        {"inetutils", "-rw-r--r--  1 root  root           3 Jan  2 10:00 zukunft.htm", "zukunft.htm", false, 3,
         utc(2027, 1, 2, 10)},

        // netkit ftpd 0.17 (ftpd-ssl), Debian 12: GNU ls -lA.
        {"netkit", "-rw-r--r-- 1 root root 5368709120 Dec 17 10:30 gross.bin", "gross.bin", false, 5368709120,
         utc(2026, 12, 17, 10, 30)},
        {"netkit", "drwxr-xr-x 2 root root       4096 Jul  1 18:00 Bilder", "Bilder", true, 4096, utc(2026, 7, 1, 18)},
        {"netkit", "-rw-r--r-- 1 root root          9 Mar  5  2014 2014 Nachtrag.htm", "2014 Nachtrag.htm", false, 9,
         utc(2014, 3, 5)},

        // GNU ls 9.1 -lgA, Debian 12, as a server prints it that runs
        // "/bin/ls -lgA" on a GNU system: no owner column. None of the
        // servers above leaves a name column out, by default or by a setting.
        {"ls -lgA", "-rw-r--r-- 1 root 5368709120 Dec 17 10:30 gross.bin", "gross.bin", false, 5368709120,
         utc(2026, 12, 17, 10, 30)},
        {"ls -lgA", "drwxr-xr-x 2 root       4096 Jul  1 18:00 Bilder", "Bilder", true, 4096, utc(2026, 7, 1, 18)},
        {"ls -lgA", "-rw-r--r-- 1 root          9 Mar  5  2014 2014 Nachtrag.htm", "2014 Nachtrag.htm", false, 9,
         utc(2014, 3, 5)},
        {"ls -lgA", "-rw-r--r-- 1 root         42 Dec 17 10:30 20140305", "20140305", false, 42,
         utc(2026, 12, 17, 10, 30)},
        {"ls -lgA", "lrwxrwxrwx 1 root          9 Dec 16 08:05 verweis.htm -> Seite.htm", "verweis.htm", false, 9,
         utc(2026, 12, 16, 8, 5)},
    };
    listenzeilenPruefen(zeilen, jetzt);
}

// LIST lines of servers not at hand, and lines that are no entry, read on
// 10 February 2026 at noon. The vsftpd and pyftpdlib lines are copied from
// their answers. IIS lists in the MS-DOS form unless set to the Unix one,
// with two-digit years unless "Four-digit years" (FtpDirBrowseShowLongDate)
// is set: the date, two blanks, the time with AM or PM (12 AM is midnight),
// then "<DIR>" seven blanks in or the size right-aligned in the 21
// characters after the time, a blank, the name, as in answers of real IIS
// servers. The Unix form without the group column is given with a name and
// a number.
TEST(FtpAuflistung, ListLinesOfOtherServersAndNoEntries)
{
    const QDateTime jetzt = utc(2026, 2, 10, 12);
    const Zeile zeilen[] = {
        {"vsftpd", "-rw-r--r--    1 0        0          141000 Feb 09 08:05 gross.bin", "gross.bin", false, 141000,
         utc(2026, 2, 9, 8, 5)},
        {"vsftpd", "drwxr-xr-x    2 0        0            4096 Mar 05  2014 Bilder", "Bilder", true, 4096,
         utc(2014, 3, 5)},
        {"vsftpd", "-rw-r--r--    1 0        0               6 Feb 09 08:05 seite name.htm", "seite name.htm", false, 6,
         utc(2026, 2, 9, 8, 5)},
        {"vsftpd", "lrwxrwxrwx    1 0        0               9 Dec 18 03:59 verweis.bin -> gross.bin", "verweis.bin",
         false, 9, utc(2025, 12, 18, 3, 59)},
        {"pyftpdlib", "-rw-r--r--   1 root     root       141000 Feb 11 08:05 gross.bin\r", "gross.bin", false, 141000,
         utc(2026, 2, 11, 8, 5)},
        {"pyftpdlib", "-rw-r--r--   1 root     root            0 Mar 05  2014 alt.htm\r", "alt.htm", false, 0,
         utc(2014, 3, 5)},
        {"ohne Gruppe", "-rw-r--r--   1 autor      1234 Feb  9 08:05 ohne gruppe.htm", "ohne gruppe.htm", false, 1234,
         utc(2026, 2, 9, 8, 5)},
        {"ohne Gruppe, Zahl", "-rw-r--r-- 1 1000 1234 Dec 24 18:00 alt.htm", "alt.htm", false, 1234,
         utc(2025, 12, 24, 18)},
        {"ohne Gruppe", "drwxr-xr-x   2 autor      4096 Mar  5  2014 Bilder", "Bilder", true, 4096, utc(2014, 3, 5)},
        {"ACL", "-rw-r--r--+  1 autor  gruppe  1234 Feb  9 08:05 a.htm", "a.htm", false, 1234, utc(2026, 2, 9, 8, 5)},
        {"IIS", "02-09-26  08:05AM                 1234 Seite.htm", "Seite.htm", false, 1234, utc(2026, 2, 9, 8, 5)},
        {"IIS", "03-05-14  09:07PM       <DIR>          Bilder", "Bilder", true, std::nullopt, utc(2014, 3, 5, 21, 7)},
        {"IIS", "12-18-26  12:00AM                  689 seite name.htm\r", "seite name.htm", false, 689,
         utc(2026, 12, 18)},
        {"IIS", "12-18-25  12:30PM               141000 mittag.bin", "mittag.bin", false, 141000,
         utc(2025, 12, 18, 12, 30)},
        {"IIS, vierstellig", "02-09-2026  08:05PM                 1234 Seite.htm", "Seite.htm", false, 1234,
         utc(2026, 2, 9, 20, 5)},
        {"IIS, vierstellig", "03-05-2014  09:07PM       <DIR>          Bilder", "Bilder", true, std::nullopt,
         utc(2014, 3, 5, 21, 7)},
        {"IIS, 1999", "12-31-99  11:59PM                    1 alt.htm", "alt.htm", false, 1, utc(1999, 12, 31, 23, 59)},
        {"Summe", "total 12", nullptr, false, std::nullopt, {}},
        {"leer", "", nullptr, false, std::nullopt, {}},
        {"EPLF", "+i8388621.29609,m824255902,r,s141000,\tgross.bin", nullptr, false, std::nullopt, {}},
        {"DOS, 13. Monat", "13-05-26  08:05AM                 1 a.htm", nullptr, false, std::nullopt, {}},
        {"DOS, 13 PM", "02-09-26  13:05PM                 1 a.htm", nullptr, false, std::nullopt, {}},
        {"Ordner selbst", "drwxr-xr-x    2 0        0            4096 Mar 05  2014 .", nullptr, false, std::nullopt, {}},
        {"DOS, Elternordner", "02-09-26  08:05AM       <DIR>          ..", nullptr, false, std::nullopt, {}},
        {"Schrägstrich", "-rw-r--r-- 1 a b 1 Feb  9 08:05 a/b.htm", nullptr, false, std::nullopt, {}},
    };
    listenzeilenPruefen(zeilen, jetzt);
}

TEST(FtpAuflistung, ListLinesGuessTheYearOnlyWithoutOne)
{
    const QDateTime jetzt(QDate(2026, 2, 10), QTime(12, 0), Qt::UTC);
    const auto neu = FtpAuflistung::listenzeile("-rw-r--r--   1 autor gruppe   1234 Feb 09 08:05 Seite.htm\r", jetzt);
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->Name, QStringLiteral("Seite.htm"));
    EXPECT_EQ(neu->Groesse, 1234);
    EXPECT_EQ(neu->Aenderungszeit, QDateTime(QDate(2026, 2, 9), QTime(8, 5), Qt::UTC));
    const auto vorjahr = FtpAuflistung::listenzeile("-rw-r--r-- 1 a b 1 Dec 24 18:00 alt.htm", jetzt);
    ASSERT_TRUE(vorjahr);
    EXPECT_EQ(vorjahr->Aenderungszeit.date(), QDate(2025, 12, 24));
    const auto mitJahr = FtpAuflistung::listenzeile("drwxr-xr-x 2 a b 4096 Mar  5  2014 Bilder", jetzt);
    ASSERT_TRUE(mitJahr);
    EXPECT_TRUE(mitJahr->Verzeichnis);
    EXPECT_EQ(mitJahr->Aenderungszeit.date(), QDate(2014, 3, 5));
    EXPECT_FALSE(FtpAuflistung::listenzeile("total 12", jetzt));

    const auto mlsd = FtpAuflistung::mlsdZeile("type=file;size=42;modify=20140305090703.123; a b.htm");
    ASSERT_TRUE(mlsd);
    EXPECT_EQ(mlsd->Name, QStringLiteral("a b.htm"));
    EXPECT_EQ(mlsd->Aenderungszeit, QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), Qt::UTC));
    EXPECT_FALSE(FtpAuflistung::mlsdZeile("type=cdir;modify=20140305090703; ."));
}

// A time of day without a year lies less than seven months back or at most
// five ahead: servers print it for the last six months, and ProFTPD,
// Pure-FTPd, pyftpdlib and inetutils also for a time ahead of their clock.
// Leap day takes the year that has one.
TEST(FtpAuflistung, AYearLeftOutIsTheOneNearTheMomentOfReading)
{
    struct Fall
    {
        QDateTime jetzt;
        QByteArray zeit;
        QDateTime erwartet;
    };
    const Fall faelle[] = {
        {utc(2026, 2, 10, 12), "Jul 10 12:00", utc(2026, 7, 10, 12)},
        {utc(2026, 2, 10, 12), "Jul 10 12:01", utc(2025, 7, 10, 12, 1)},
        {utc(2026, 12, 18, 6, 2), "Jan  2 10:00", utc(2027, 1, 2, 10)},
        {utc(2026, 12, 18, 6, 2), "May 18 06:03", utc(2026, 5, 18, 6, 3)},
        {utc(2026, 12, 18, 6, 2), "May 18 06:02", utc(2027, 5, 18, 6, 2)},
        {utc(2027, 12, 20, 9), "Feb 29 10:00", utc(2028, 2, 29, 10)},
        {utc(2028, 8, 1, 9), "Feb 29 10:00", utc(2028, 2, 29, 10)},
    };
    for (const Fall& f : faelle) {
        const QByteArray zeile = "-rw-r--r--   1 root     root            3 " + f.zeit + " a.htm\r";
        SCOPED_TRACE(f.jetzt.toString(Qt::ISODate).toStdString() + ": " + zeile.toStdString());
        const std::optional<FtpEintrag> e = FtpAuflistung::listenzeile(zeile, f.jetzt);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Aenderungszeit, f.erwartet) << e->Aenderungszeit.toString(Qt::ISODate).toStdString();
    }
}

// MLSD lines copied from the same servers' answers as the LIST lines above
// (Debian 12), each read as a one-line answer ending in CR LF: a folder
// without a size or with "sizd", a link by its own type or followed to its
// file, the folder itself and its parent left out.
TEST(FtpAuflistung, MlsdLinesOfEveryServerThatHasIt)
{
    const Zeile zeilen[] = {
        // pyftpdlib 1.5.7: a link followed to its file.
        {"pyftpdlib", "modify=20261217103000;perm=r;size=5368709120;type=file;unique=fe00ga74c23; gross.bin",
         "gross.bin", false, 5368709120, utc(2026, 12, 17, 10, 30)},
        {"pyftpdlib", "modify=20260701180000;perm=el;size=4096;type=dir;unique=fe00ga74c52; Bilder", "Bilder", true,
         4096, utc(2026, 7, 1, 18)},
        {"pyftpdlib", "modify=20261217103000;perm=r;size=1234;type=file;unique=fe00ga74bf4; verweis.htm", "verweis.htm",
         false, 1234, utc(2026, 12, 17, 10, 30)},
        {"pyftpdlib", "modify=20140305090703;perm=r;size=9;type=file;unique=fe00ga74c42; 2014 Nachtrag.htm",
         "2014 Nachtrag.htm", false, 9, utc(2014, 3, 5, 9, 7, 3)},

        // ProFTPD 1.3.8
        {"ProFTPD",
         "modify=20261218060142;perm=fle;type=cdir;unique=FE00UA74BE2;UNIX.group=0;UNIX.groupname=nogroup;"
         "UNIX.mode=0755;UNIX.owner=0;UNIX.ownername=ftp; .",
         nullptr, false, std::nullopt, {}},
        {"ProFTPD",
         "modify=20261218060142;perm=fle;type=pdir;unique=FE00UA74BE2;UNIX.group=0;UNIX.groupname=nogroup;"
         "UNIX.mode=0755;UNIX.owner=0;UNIX.ownername=ftp; ..",
         nullptr, false, std::nullopt, {}},
        {"ProFTPD",
         "modify=20260701180000;perm=fle;type=dir;unique=FE00UA74C52;UNIX.group=0;UNIX.groupname=nogroup;"
         "UNIX.mode=0755;UNIX.owner=0;UNIX.ownername=ftp; Bilder",
         "Bilder", true, std::nullopt, utc(2026, 7, 1, 18)},
        {"ProFTPD",
         "modify=20261216080500;perm=adfr;size=9;type=OS.unix=symlink;unique=FE00UA74BF4;UNIX.group=0;"
         "UNIX.groupname=nogroup;UNIX.mode=0777;UNIX.owner=0;UNIX.ownername=ftp; verweis.htm",
         "verweis.htm", false, 9, utc(2026, 12, 16, 8, 5)},
        {"ProFTPD",
         "modify=20261217103000;perm=adfr;size=5;type=file;unique=FE00UA74C71;UNIX.group=0;UNIX.groupname=nogroup;"
         "UNIX.mode=0644;UNIX.owner=0;UNIX.ownername=ftp; Käfer–Schlüssel.htm",
         "Käfer–Schlüssel.htm", false, 5, utc(2026, 12, 17, 10, 30)},
        {"ProFTPD",
         "modify=20270102100000;perm=adfr;size=3;type=file;unique=FE00UA749C9;UNIX.group=0;UNIX.groupname=nogroup;"
         "UNIX.mode=0644;UNIX.owner=0;UNIX.ownername=ftp; zukunft.htm",
         "zukunft.htm", false, 3, utc(2027, 1, 2, 10)},

        // Pure-FTPd 1.0.50: "sizd" is a folder's own size, no file's.
        {"Pure-FTPd",
         "type=cdir;sizd=4096;modify=20261218060142;UNIX.mode=0755;UNIX.uid=0;UNIX.gid=0;unique=fe00ga74be2; .",
         nullptr, false, std::nullopt, {}},
        {"Pure-FTPd",
         "type=dir;sizd=4096;modify=20260701180000;UNIX.mode=0755;UNIX.uid=0;UNIX.gid=0;unique=fe00ga74c52; Bilder",
         "Bilder", true, std::nullopt, utc(2026, 7, 1, 18)},
        {"Pure-FTPd",
         "type=OS.unix=slink:;size=9;modify=20261216080500;UNIX.mode=0777;UNIX.uid=0;UNIX.gid=0;unique=fe00ga74c61; "
         "verweis.htm",
         "verweis.htm", false, 9, utc(2026, 12, 16, 8, 5)},
        {"Pure-FTPd",
         "type=file;size=5368709120;modify=20261217103000;UNIX.mode=0644;UNIX.uid=0;UNIX.gid=0;unique=fe00ga74c23; "
         "gross.bin",
         "gross.bin", false, 5368709120, utc(2026, 12, 17, 10, 30)},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.herkunft) + ": " + z.zeile.toStdString());
        const QList<FtpEintrag> eintraege = FtpAuflistung::mlsdAntwort(z.zeile + "\r\n");
        ASSERT_EQ(eintraege.size(), z.name ? 1 : 0);
        if (z.name)
            pruefen(eintraege[0], z);
    }
}

// The folder browser adds "." and ".." itself: a server that lists them under
// another type must not make them entries a second time.
TEST(FtpAuflistung, MlsdNeverGivesTheFolderItselfOrItsParent)
{
    const QByteArray antwort = "type=dir;modify=20140305090703; .\r\n"
                               "type=file;size=0; ..\r\n"
                               "modify=20140305090703; .\r\n"
                               "type=file;size=3; ...\r\n";
    const QList<FtpEintrag> eintraege = FtpAuflistung::mlsdAntwort(antwort);
    ASSERT_EQ(eintraege.size(), 1);
    EXPECT_EQ(eintraege[0].Name, QStringLiteral("..."));
    EXPECT_EQ(eintraege[0].Groesse, 3);
}

// RFC 3659 lets a server leave out any fact: a line without "size" (or with
// one that is no number) gives no size, not 0; nor does an MLST entry line,
// nor the listing of a file whose line gives none.
TEST(FtpAuflistung, AFactLeftOutIsNoSize)
{
    const auto ohne = FtpAuflistung::mlsdZeile("type=file;modify=20140305090703;perm=r; seite.htm");
    ASSERT_TRUE(ohne);
    EXPECT_EQ(ohne->Groesse, std::nullopt);
    EXPECT_EQ(ohne->Aenderungszeit, QDateTime(QDate(2014, 3, 5), QTime(9, 7, 3), Qt::UTC));
    const auto keineZahl = FtpAuflistung::mlsdZeile("type=file;size=viel; seite.htm");
    ASSERT_TRUE(keineZahl);
    EXPECT_EQ(keineZahl->Groesse, std::nullopt);
    EXPECT_EQ(FtpAuflistung::mlsdZeile("Type=file;Size=141000; seite.htm")->Groesse, 141000);

    EXPECT_EQ(FtpAuflistung::mlstGroesse(" type=file;size=141000;modify=20140305090703; /a/seite.htm"), 141000);
    EXPECT_EQ(FtpAuflistung::mlstGroesse(" type=file;modify=20140305090703; /a/seite.htm"), std::nullopt);

    const QList<FtpEintrag> liste = FtpAuflistung::mlsdAntwort("type=dir;size=4096; seite.htm\r\n"
                                                              "type=file;modify=20140305090703; ohne.htm\r\n"
                                                              "type=file;size=7; seite.htm\r\n");
    EXPECT_EQ(FtpAuflistung::dateigroesse(liste, QStringLiteral("seite.htm")), 7);
    EXPECT_EQ(FtpAuflistung::dateigroesse(liste, QStringLiteral("ohne.htm")), std::nullopt);
    EXPECT_EQ(FtpAuflistung::dateigroesse(liste, QStringLiteral("Seite.htm")), std::nullopt);
    EXPECT_EQ(FtpAuflistung::dateigroesse(liste, QStringLiteral("fehlt.htm")), std::nullopt);
}

// A whole LIST answer of IIS, folders and files mixed, lines ending in CR LF.
TEST(FtpAuflistung, ADosAnswerGivesEveryEntryInItsOrder)
{
    const QByteArray antwort = "02-09-26  08:05AM       <DIR>          Bilder\r\n"
                               "02-09-26  08:05AM                 1234 index.htm\r\n"
                               "02-09-26  08:06PM               141000 carabus auratus.png\r\n";
    const QList<FtpEintrag> eintraege = FtpAuflistung::listenantwort(antwort, QDateTime::currentDateTimeUtc());
    ASSERT_EQ(eintraege.size(), 3);
    EXPECT_EQ(eintraege[0].Name, QStringLiteral("Bilder"));
    EXPECT_TRUE(eintraege[0].Verzeichnis);
    EXPECT_EQ(FtpAuflistung::dateigroesse(eintraege, QStringLiteral("carabus auratus.png")), 141000);
    EXPECT_EQ(FtpAuflistung::dateigroesse(eintraege, QStringLiteral("Bilder")), std::nullopt);
}
