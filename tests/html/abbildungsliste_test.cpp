// The figure list rebuilt from a key's raw text.
#include "html/abbildungsliste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Abbildungsliste, JedeAbbildungEinmalInDerReihenfolgeIhresErstenVerweises)
{
    struct Fall
    {
        const char* name;
        QString roh;
        QStringList erwartet;
    };
    const QList<Fall> faelle = {
        {"OhneVerweise", QStringLiteral("#1\tx ...2"), {}},
        // Without a file the name is kept as the key first writes it.
        {"GleicherNameAndereSchreibung", QStringLiteral("[b.jpg] [a.png] [B.JPG]"),
         {QStringLiteral("b.jpg"), QStringLiteral("a.png")}},
        // A name that holds another is a figure of its own, in either order.
        {"NameEnthaeltAnderen", QStringLiteral("[a.jpg] [ba.jpg]"),
         {QStringLiteral("a.jpg"), QStringLiteral("ba.jpg")}},
        {"LeererVerweisHaeltNichtsAuf", QStringLiteral("[] [c.jpg]"),
         {QString(), QStringLiteral("c.jpg")}},
        {"HinterDemSchluesselteilNicht", QStringLiteral("[a.jpg]\r\n|||\r\n[z.jpg]"),
         {QStringLiteral("a.jpg")}},
        {"UeberDieMarkeHinweg", QStringLiteral("[a.jpg ||| b]"), {QStringLiteral("a.jpg ||| b")}},
        {"AmEnde", QStringLiteral("x [e.gif]"), {QStringLiteral("e.gif")}},
        {"OffeneKlammerEndetDieVerweise", QStringLiteral("[a.jpg] [b.jpg [c.jpg]"),
         {QStringLiteral("a.jpg"), QStringLiteral("b.jpg [c.jpg")}},
        {"NummerierteSindKeine", QStringLiteral("[Abb.2] [d.jpg]"), {QStringLiteral("d.jpg")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Abbildungsliste_neu(f.roh, QStringLiteral("/bt/carab/"), QStringLiteral("/bt/")),
                  f.erwartet)
            << f.name;
}

// A name that names a file takes the letters of the file and its folders as
// they lie on disk; of two files that differ only in case, the exact one.
TEST(Abbildungsliste, NamenWieAufDerPlatte)
{
    QTemporaryDir stamm;
    ASSERT_TRUE(stamm.isValid());
    for (const char* datei : {"carab/bilder/Kopf.gif", "carab/bilder/A600X800.JPG", "carab/bilder/zwei.jpg",
                              "carab/bilder/ZWEI.JPG", "Diver/Bilder/Habitus.Jpg"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(stamm.filePath(datei)).path()));
        QFile f(stamm.filePath(datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString roh = QStringLiteral("[KOPF.GIF] [a600x800.jpg] [ZWEI.JPG] [zwei.jpg] [diver\\bilder\\HABITUS.JPG] [fehlt.Gif]");
    EXPECT_EQ(Abbildungsliste_neu(roh, stamm.filePath("carab/"), stamm.path() + u'/'),
              QStringList({"Kopf.gif", "A600X800.JPG", "ZWEI.JPG", "Diver\\Bilder\\Habitus.Jpg", "fehlt.Gif"}));
}
