/*
 * Checks how a listing read from an FTP server becomes rows on screen and how a row leads back to
 * its entry. FTP_Liste_bilden filters and orders the entries, Verzeichnis_anzeigen turns them into
 * display texts, and BinaereSuche takes a text with its row and gives an index into the same list,
 * so the three have to share one list. The last test covers the choice between text and binary
 * transfer and the path display.
 */
#include "publish/ftpliste.h"

#include <gtest/gtest.h>

TEST(FtpListe, FoldersFirstInUpperCaseAndTheMaskApplies)
{
    const QList<FtpEintrag> gelesen = {{QStringLiteral("Zeta.htm"), false, 1, {}},
                                       {QStringLiteral("texte"), true, 0, {}},
                                       {QStringLiteral("alpha.JPG"), false, 1, {}},
                                       {QStringLiteral("Bilder"), true, 0, {}}};
    // Blanks around the mask do not count. Folders keep the order of the listing, here "texte"
    // before "Bilder", while files are sorted by name.
    const QList<FtpEintrag> alle = FTP_Liste_bilden(gelesen, QStringLiteral(" *.* "));
    EXPECT_EQ(Verzeichnis_anzeigen(alle), (QStringList{".", "..", "TEXTE", "BILDER", "alpha.jpg", "zeta.htm"}));
    // Shown texts lead back to the server's names.
    EXPECT_EQ(alle[BinaereSuche(alle, QStringLiteral("BILDER"), 3)].Name, QStringLiteral("Bilder"));
    EXPECT_EQ(BinaereSuche(alle, QStringLiteral("fehlt"), 4), -1);

    // The mask holds for folders too: "texte" and "Bilder" drop out, but "." and ".." stay, though
    // the listing had neither.
    const QList<FtpEintrag> htm = FTP_Liste_bilden(gelesen, QStringLiteral("*.htm"));
    EXPECT_EQ(Verzeichnis_anzeigen(htm), (QStringList{".", "..", "zeta.htm"}));
}

TEST(FtpListe, EachRowLeadsToTheEntryItShows)
{
    // A folder and a file whose names differ only in case, as a server
    // lists them; a folder whose upper case is longer than its name; and a
    // file listed before a folder of the same name without case, which
    // both show as "2026".
    const QList<FtpEintrag> liste = FTP_Liste_bilden({{QStringLiteral("Daten"), true, 0, {}},
                                                      {QStringLiteral("daten"), false, 2, {}},
                                                      {QStringLiteral("straße"), true, 0, {}},
                                                      {QStringLiteral("2026"), false, 3, {}},
                                                      {QStringLiteral("2026"), true, 0, {}}},
                                                     QStringLiteral("*.*"));
    const QStringList zeilen = Verzeichnis_anzeigen(liste);
    ASSERT_EQ(zeilen, (QStringList{".", "..", "DATEN", "STRASSE", "2026", "2026", "daten"}));
    const QList<std::pair<QString, bool>> erwartet = {{".", true},     {"..", true},    {"Daten", true},
                                                      {"straße", true}, {"2026", true}, {"2026", false},
                                                      {"daten", false}};
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        // The row settles what the text leaves open: "2026" in row 4 is the folder, the same text
        // in row 5 the file.
        const int i = BinaereSuche(liste, zeilen[z], int(z));
        ASSERT_GE(i, 0) << zeilen[z].toStdString();
        EXPECT_EQ(liste[i].Name, erwartet[z].first);
        EXPECT_EQ(liste[i].Verzeichnis, erwartet[z].second);
    }
}

TEST(FtpListe, OnlyTextsFollowTheTransferType)
{
    for (const char* text : {"a.htm", "B.KML", "c.txt", "s.css", "t.js"}) {
        EXPECT_TRUE(Als_Text_senden(QString::fromLatin1(text), true)) << text;
        EXPECT_FALSE(Als_Text_senden(QString::fromLatin1(text), false)) << text;
    }
    // The ending counts as a whole: ".htm" is text, ".html" goes as binary even with text transfer
    // on.
    for (const char* binaer : {"a.jpg", "b.gif", "c.imk", "d.pdf", "e.html"})
        EXPECT_FALSE(Als_Text_senden(QString::fromLatin1(binaer), true)) << binaer;
    EXPECT_EQ(Pfadanzeige(QStringLiteral("ftp.example.org"), {"basis", "carab"}),
              QStringLiteral("ftp.example.org/basis/carab/"));
}
