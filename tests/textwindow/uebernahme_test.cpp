// Carrying the display of a key window back into its raw text.
#include "textwindow/uebernahme.h"

#include <gtest/gtest.h>

TEST(Uebernahme, AnzeigeErsetztGenauIhrenTeil)
{
    const QString roh = QStringLiteral("Kopf\r\n#1\ta ...2\r\n#2\tb\r\n#3\tc");
    const int beginn = static_cast<int>(roh.indexOf(QLatin1String("#2"))) + 1;
    const int laenge = 6;
    ASSERT_EQ(roh.mid(beginn - 1, laenge), QStringLiteral("#2\tb\r\n"));
    EXPECT_EQ(Rohtext_mit_Anzeige(roh, QStringLiteral("#2\tbb\r\n"), false, beginn, laenge),
              QStringLiteral("Kopf\r\n#1\ta ...2\r\n#2\tbb\r\n#3\tc"));
    // Running text: the display stands for the whole text.
    EXPECT_EQ(Rohtext_mit_Anzeige(roh, QStringLiteral("neu"), true, beginn, laenge), QStringLiteral("neu"));
    // No couplet shown yet: the display stands for nothing, the raw text stays.
    EXPECT_EQ(Rohtext_mit_Anzeige(roh, QString(), false, 0, 0), roh);
    // The first couplet with its header.
    EXPECT_EQ(Rohtext_mit_Anzeige(roh, QStringLiteral("Titel\r\n#1\tz\r\n"), false, 1, 17),
              QStringLiteral("Titel\r\n#1\tz\r\n#2\tb\r\n#3\tc"));
}
