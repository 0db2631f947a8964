// Carrying the display of a key window back into its raw text.
#include "textwindow/uebernahme.h"

#include <gtest/gtest.h>

// Positions here count from 1, as beginn shows, and the length is that of the part being replaced,
// not of the new text. The raw text starts with a 6-character header and an 11-character couplet,
// so "#2" stands at index 17 and beginn is 18.
TEST(Uebernahme, AnzeigeErsetztGenauIhrenTeil)
{
    const QString roh = QStringLiteral("Kopf\r\n#1\ta ...2\r\n#2\tb\r\n#3\tc");
    // Searching with the "#" skips the lead "...2" of the first couplet, which also holds the
    // number.
    const int beginn = static_cast<int>(roh.indexOf(QLatin1String("#2"))) + 1;
    const int laenge = 6;
    ASSERT_EQ(roh.mid(beginn - 1, laenge), QStringLiteral("#2\tb\r\n"));
    // Six characters give way to seven, and both neighbours must come through untouched, line ends
    // included.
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

// What the formatter adds for the display stays out of the raw text; what the
// user typed goes in.
TEST(Uebernahme, NurDasGetippteErreichtDenRohtext)
{
    struct Fall
    {
        const char* name;
        QString roh;
        QString anzeige;   // in stored form
        QString erwartet;
    };
    // The raw form has no blank after "Leistus" or after "...2", and it writes the image name in
    // small letters.
    const QString kopf = QStringLiteral("Titel\r\nCarabus Leistus\r\nVon A. Autor\r\n");
    const QString paar = QStringLiteral("#1\tgrün [carabus_a.png] ...2\r\n-\tschwarz ...Carabus nitens\r\n");
    // The display differs from the raw text in three places without any typing: a blank after
    // "Leistus", a blank after "...2" and the image name in capitals. None of them may reach the
    // raw text.
    const QString angezeigt = QStringLiteral("Titel\r\nCarabus Leistus \r\nVon A. Autor\r\n"
                                             "#1\tgrün [CARABUS_A.PNG] ...2 \r\n-\tschwarz ...Carabus nitens\r\n");
    // Most cases edit the displayed form and expect the same edit on the raw form. In the line
    // with "hellgrün" the image name still returns in small letters and the added blank goes,
    // though the line itself was edited. A blank is kept once text follows it ("Leistus Nebria")
    // or when the raw line already ended in one ("a "). Changing "schwarz" to "Schwarz" counts as
    // typing, so case cannot simply be ignored as it is for the image name. An empty display
    // empties its part.
    const Fall faelle[] = {
        {"nichts getippt", kopf + paar, angezeigt, kopf + paar},
        {"in einer Zeile mit Abbildung und Link getippt", kopf + paar,
         QString(angezeigt).replace(QStringLiteral("grün"), QStringLiteral("hellgrün")),
         kopf + QString(paar).replace(QStringLiteral("grün"), QStringLiteral("hellgrün"))},
        {"hinter dem Wort der Namenszeile getippt", kopf + paar,
         QString(angezeigt).replace(QStringLiteral("Leistus "), QStringLiteral("Leistusx ")),
         QString(kopf).replace(QStringLiteral("Leistus"), QStringLiteral("Leistusx")) + paar},
        {"hinter dem Blank der Namenszeile getippt", kopf + paar,
         QString(angezeigt).replace(QStringLiteral("Leistus "), QStringLiteral("Leistus Nebria")),
         QString(kopf).replace(QStringLiteral("Leistus"), QStringLiteral("Leistus Nebria")) + paar},
        {"ein Buchstabe anders geschrieben", kopf + paar,
         QString(angezeigt).replace(QStringLiteral("schwarz"), QStringLiteral("Schwarz")),
         kopf + QString(paar).replace(QStringLiteral("schwarz"), QStringLiteral("Schwarz"))},
        {"ein Blank des Textes am Zeilenende bleibt", QStringLiteral("a \r\nb\r\n"), QStringLiteral("a \r\nb\r\n"),
         QStringLiteral("a \r\nb\r\n")},
        {"eine Zeile dazu", kopf + paar, QString(angezeigt).replace(QStringLiteral("-\t"), QStringLiteral("neu\r\n-\t")),
         kopf + QString(paar).replace(QStringLiteral("-\t"), QStringLiteral("neu\r\n-\t"))},
        {"eine Zeile weniger", kopf + paar, QString(angezeigt).remove(QStringLiteral("Von A. Autor\r\n")),
         QString(kopf).remove(QStringLiteral("Von A. Autor\r\n")) + paar},
        {"alles gelöscht", kopf + paar, QString(), QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Rohteil_aus_Anzeige(f.anzeige, f.roh), f.erwartet);
    }
}
