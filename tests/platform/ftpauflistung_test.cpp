#include "platform/ftpauflistung.h"

#include <gtest/gtest.h>

#include <optional>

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

QDateTime utc(int jahr, int monat, int tag, int stunde = 0, int minute = 0)
{
    return QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute), Qt::UTC);
}

} // namespace

// LIST lines as the servers print them (vsftpd and pyftpdlib copied from
// their answers, the others as their sources and manuals give them), read
// on 10 February 2026 at noon: the Unix form with owner and group or without
// the group column, a time of day (this year, or last
// year when it would lie ahead) or a year, names with blanks, links without
// their target; and the DOS form of IIS with two- and four-digit years, AM
// and PM (12 AM is midnight) or 24 hours, "<DIR>" for folders. Lines that
// are no entry of either form give none.
TEST(FtpAuflistung, ListLinesOfEveryCommonServer)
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
        {"ProFTPD", "-rw-r--r--   1 ftp      ftp          1234 Feb  9 08:05 Seite.htm", "Seite.htm", false, 1234,
         utc(2026, 2, 9, 8, 5)},
        {"ProFTPD", "drwxr-xr-x   2 ftp      ftp          4096 Mar  5  2014 Bilder", "Bilder", true, 4096,
         utc(2014, 3, 5)},
        {"Pure-FTPd", "-rw-r--r--    1 1000       1000             1234 Feb  9 08:05 Seite.htm", "Seite.htm", false,
         1234, utc(2026, 2, 9, 8, 5)},
        {"busybox", "-rw-r--r--    1 0        0             1234 Feb  9 08:05 Seite.htm", "Seite.htm", false, 1234,
         utc(2026, 2, 9, 8, 5)},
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
        {"IIS, 1999", "12-31-99  11:59PM                    1 alt.htm", "alt.htm", false, 1, utc(1999, 12, 31, 23, 59)},
        {"DOS, 24 Stunden", "02-09-26  20:05                    1 a.htm", "a.htm", false, 1, utc(2026, 2, 9, 20, 5)},
        {"Summe", "total 12", nullptr, false, std::nullopt, {}},
        {"leer", "", nullptr, false, std::nullopt, {}},
        {"EPLF", "+i8388621.29609,m824255902,r,s141000,\tgross.bin", nullptr, false, std::nullopt, {}},
        {"DOS, 13. Monat", "13-05-26  08:05AM                 1 a.htm", nullptr, false, std::nullopt, {}},
        {"DOS, 13 PM", "02-09-26  13:05PM                 1 a.htm", nullptr, false, std::nullopt, {}},
        {"Ordner selbst", "drwxr-xr-x    2 0        0            4096 Mar 05  2014 .", nullptr, false, std::nullopt, {}},
        {"DOS, Elternordner", "02-09-26  08:05AM       <DIR>          ..", nullptr, false, std::nullopt, {}},
        {"Schrägstrich", "-rw-r--r-- 1 a b 1 Feb  9 08:05 a/b.htm", nullptr, false, std::nullopt, {}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.herkunft) + ": " + z.zeile.toStdString());
        const std::optional<FtpEintrag> e = FtpAuflistung::listenzeile(z.zeile, jetzt);
        if (!z.name) {
            EXPECT_FALSE(e) << e->Name.toStdString();
            continue;
        }
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Name, QString::fromUtf8(z.name));
        EXPECT_EQ(e->Verzeichnis, z.verzeichnis);
        EXPECT_EQ(e->Groesse, z.groesse);
        EXPECT_EQ(e->Aenderungszeit, z.zeit);
    }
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
