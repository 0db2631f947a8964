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

// A large key's scan tells how far into the raw text it came, and its cancel
// gives no list at all; the album comparison likewise.
TEST(Abbildungsliste, FortschrittUndAbbruch)
{
    QString roh;
    QStringList alle;
    for (int k = 1; k <= 2000; ++k) {
        roh += QStringLiteral("#%1 Merkmal [abb%1.jpg] ...%2\r\n").arg(k).arg(k + 1);
        alle << QStringLiteral("abb%1.jpg").arg(k);
    }
    QList<Albumbild> bilder;
    for (const QString& name : alle)
        bilder.append({name, QStringLiteral("/bt/carab/bilder/") + name, 10, 10});
    struct Fall
    {
        const char* name;
        int abbrechenNachMeldungen;   // -1: never
        bool listeDa;
    };
    const QList<Fall> faelle = {
        {"Durchgelaufen", -1, true},
        {"GleichAbgebrochen", 0, false},
        {"SpaeterAbgebrochen", 3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int meldungen = 0;
        qint64 zuletzt = -1;
        bool steigend = true;
        const auto weiter = [&](qint64 erledigt, qint64 gesamt) {
            steigend = steigend && erledigt > zuletzt && erledigt <= gesamt;
            zuletzt = erledigt;
            return f.abbrechenNachMeldungen < 0 || meldungen++ < f.abbrechenNachMeldungen;
        };
        const std::optional<QStringList> liste =
            Abbildungsliste_neu(roh, QStringLiteral("/bt/carab/"), QStringLiteral("/bt/"), nullptr, weiter);
        EXPECT_EQ(liste.has_value(), f.listeDa);
        if (liste) {
            EXPECT_EQ(*liste, alle);
        }
        EXPECT_TRUE(steigend);
        EXPECT_GE(meldungen, f.abbrechenNachMeldungen < 0 ? 0 : f.abbrechenNachMeldungen);
        EXPECT_GT(zuletzt, 0);

        meldungen = 0;
        zuletzt = -1;
        steigend = true;
        const std::optional<bool> folgt =
            Album_folgt_Liste(alle, bilder, QStringLiteral("/bt/carab/"), QStringLiteral("/bt/"), weiter);
        EXPECT_EQ(folgt.has_value(), f.listeDa);
        if (folgt) {
            EXPECT_TRUE(*folgt);
        }
        EXPECT_TRUE(steigend);
    }
    // Without a caller to hear it, nothing changes.
    EXPECT_EQ(Abbildungsliste_neu(roh, QStringLiteral("/bt/carab/"), QStringLiteral("/bt/")), alle);
}
