#include "platform/pfad.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Ordnerabbild, FindsWhatImOrdnerFinds)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(QDir(wurzel.path()).mkpath(QStringLiteral("Bilder/unter")));
    for (const char* name : {"Bilder/Abb1.JPG", "Bilder/unter/x.txt", "index.htm"}) {
        QFile datei(wurzel.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    Pfad::Ordnerabbild abbild;
    for (const char* name : {"bilder/abb1.jpg", "BILDER/ABB1.JPG", "Bilder/Abb1.JPG", "bilder/UNTER/X.TXT", "INDEX.HTM",
                             "bilder/fehlt.jpg", "fehlt/x", "../x", "bilder/../index.htm", "./index.htm", ""}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(abbild.imOrdner(wurzel.path(), n), Pfad::imOrdner(wurzel.path(), n)) << name;
    }
    EXPECT_EQ(abbild.imOrdner(wurzel.path(), QStringLiteral("bilder/abb1.jpg")),
              wurzel.path() + QLatin1String("/Bilder/Abb1.JPG"));
}

TEST(Ordnerabbild, FindsFiguresAsAbbildungFindsThem)
{
    QTemporaryDir stamm;
    const QString gruppe = stamm.filePath(QStringLiteral("carab"));
    ASSERT_TRUE(QDir(stamm.path()).mkpath(QStringLiteral("carab/Bilder")));
    ASSERT_TRUE(QDir(stamm.path()).mkpath(QStringLiteral("andere/bilder")));
    for (const char* name : {"carab/Bilder/Abb1.JPG", "andere/bilder/B.gif", "geheim.jpg"}) {
        QFile datei(stamm.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    const QString basis = QDir(stamm.path()).dirName();
    Pfad::Ordnerabbild abbild;
    const QStringList eintraege = {QStringLiteral("abb1.jpg"), QStringLiteral("ABB1.JPG"), QStringLiteral("fehlt.jpg"),
                                   QStringLiteral("andere\\BILDER\\b.GIF"), QStringLiteral("../geheim.jpg"),
                                   gruppe + QLatin1String("/bilder/abb1.jpg"), stamm.filePath(QStringLiteral("geheim.jpg")),
                                   gruppe + QLatin1String("/../../x.jpg"),
                                   QLatin1String("D:\\") + basis + QLatin1String("\\carab\\bilder\\ABB1.jpg"),
                                   QStringLiteral("D:\\woanders\\abb1.jpg")};
    for (const QString& e : eintraege)
        EXPECT_EQ(abbild.abbildung(e, gruppe, stamm.path()), Pfad::abbildung(e, gruppe, stamm.path())) << e.toStdString();
    EXPECT_EQ(abbild.abbildung(QStringLiteral("ABB1.JPG"), gruppe, stamm.path()),
              gruppe + QLatin1String("/Bilder/Abb1.JPG"));
}

// A gathering that yields to the event loop may see a file arrive (a
// download, the author saving a picture) after its folder was read.
TEST(Ordnerabbild, FindsAFileMadeAfterTheFolderWasReadUnderItsExactName)
{
    QTemporaryDir wurzel;
    Pfad::Ordnerabbild abbild;
    EXPECT_FALSE(abbild.imOrdner(wurzel.path(), QStringLiteral("Neu.JPG")));
    QFile datei(wurzel.filePath(QStringLiteral("Neu.JPG")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    EXPECT_EQ(abbild.imOrdner(wurzel.path(), QStringLiteral("Neu.JPG")), wurzel.filePath(QStringLiteral("Neu.JPG")));
}

// Of names that differ only in letter case, the one found is the one the
// sorted listing gives first, as the lookup on disk finds it; which one that
// is must not depend on the order the files were made in (the order the
// folder gives them back in). The folder is large enough that the listing's
// sort is not a simple insertion, with collisions among files, among folders
// and beyond ASCII.
TEST(Ordnerabbild, NamesDifferingOnlyInCaseFindTheOneTheSortedListingGivesFirst)
{
    const QStringList gleich = {QStringLiteral("abb7.jpg"), QStringLiteral("ABB7.JPG"), QStringLiteral("Abb7.jpg"),
                                QStringLiteral("Käfer.gif"), QStringLiteral("KÄFER.GIF"),
                                QStringLiteral("z.TIF"), QStringLiteral("Z.tif")};
    QStringList andere;
    for (int i = 0; i < 60; ++i)
        andere << QStringLiteral("n%1_%2.jpg").arg(i).arg(QChar(u'a' + i % 26));
    for (const bool vorwaerts : {true, false}) {
        QTemporaryDir wurzel;
        QStringList namen = andere + gleich;
        if (!vorwaerts)
            std::reverse(namen.begin(), namen.end());
        for (const QString& name : namen) {
            QFile datei(wurzel.filePath(name));
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        }
        for (const char* ordner : {"Unter", "UNTER", "unter"})
            ASSERT_TRUE(QDir(wurzel.path()).mkpath(QLatin1String(ordner) + QLatin1String("/x")));
        // Every kind of entry is listed: a hidden file, a link leading nowhere.
        QFile versteckt(wurzel.filePath(QStringLiteral(".Versteckt.jpg")));
        ASSERT_TRUE(versteckt.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(wurzel.filePath(QStringLiteral("fehlt")), wurzel.filePath(QStringLiteral("Weg.JPG"))));
        Pfad::Ordnerabbild abbild;
        for (const char* name : {"aBB7.jpg", "abb7.JPG", "käfer.gif", "z.tif", "Z.TIF", "uNTER", "UnTeR/x", "n5_F.JPG",
                                 ".versteckt.JPG", "weg.jpg"}) {
            const QString n = QString::fromUtf8(name);
            const auto gefunden = abbild.imOrdner(wurzel.path(), n);
            ASSERT_TRUE(gefunden) << name;
            EXPECT_EQ(gefunden->toStdString(), Pfad::imOrdner(wurzel.path(), n).value_or(QString()).toStdString())
                << (vorwaerts ? "made forwards" : "made backwards");
        }
        // Exact names are found as they are.
        for (const QString& n : gleich)
            EXPECT_EQ(abbild.imOrdner(wurzel.path(), n), wurzel.filePath(n)) << n.toStdString();
    }
}
