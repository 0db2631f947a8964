/*
 * Tests a search for a text in a file, which answers found, not found or, as an empty optional,
 * unreadable, and the progress length worked out from an index and a count.
 */
#include "formatter/dateisuche.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(Dateisuche, FindetOhneRuecksichtAufSchreibung)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("carabidae.txt");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The file holds Windows-1252 bytes, so finding FLÜGELDECKEN takes both the right decoding and
    // case folding beyond ASCII.
    datei.write(cp1252::kodieren("#1\tFl\u00fcgeldecken gr\u00fcn ...Carabus\r\n"));
    datei.close();

    EXPECT_EQ(Datei_enthaelt(pfad, "carabus"), std::optional<bool>(true));
    EXPECT_EQ(Datei_enthaelt(pfad, "FL\u00dcGELDECKEN"), std::optional<bool>(true));
    EXPECT_EQ(Datei_enthaelt(pfad, "Nebria"), std::optional<bool>(false));
    // A file deleted since the list was filled, or a folder, cannot be read.
    EXPECT_EQ(Datei_enthaelt(ordner.filePath("fehlt.txt"), "Carabus"), std::nullopt);
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.txt"));
    EXPECT_EQ(Datei_enthaelt(ordner.filePath("ordner.txt"), "Carabus"), std::nullopt);
}

TEST(Dateisuche, FortschrittRundetZurGeradenZahl)
{
    struct Fall
    {
        int index;
        int anzahl;
        int laenge;
    };
    // The rows fit (index + 1) * 47 / anzahl with halves going to the even number: {4, 10} gives
    // 23.5 and so 24, {0, 94} gives 0.5 and so 0.
    const Fall faelle[] = {
        {0, 10, 5}, {2, 10, 14}, {4, 10, 24}, {9, 10, 47}, {0, 94, 0}, {1, 94, 1}, {93, 94, 47},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Fortschrittslaenge(fall.index, fall.anzahl), fall.laenge)
            << fall.index << " of " << fall.anzahl;
    }
}
