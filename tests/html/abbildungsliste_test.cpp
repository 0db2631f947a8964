// The figure list rebuilt from a key's raw text.
#include "html/abbildungsliste.h"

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
        {"GleicherNameAndereSchreibung", QStringLiteral("[b.jpg] [a.png] [B.JPG]"),
         {QStringLiteral("B.JPG"), QStringLiteral("A.PNG")}},
        // A name that holds another is a figure of its own, in either order.
        {"NameEnthaeltAnderen", QStringLiteral("[a.jpg] [ba.jpg]"),
         {QStringLiteral("A.JPG"), QStringLiteral("BA.JPG")}},
        {"LeererVerweisHaeltNichtsAuf", QStringLiteral("[] [c.jpg]"),
         {QString(), QStringLiteral("C.JPG")}},
        {"HinterDemSchluesselteilNicht", QStringLiteral("[a.jpg]\r\n|||\r\n[z.jpg]"),
         {QStringLiteral("A.JPG")}},
        {"UeberDieMarkeHinweg", QStringLiteral("[a.jpg ||| b]"), {QStringLiteral("A.JPG ||| B")}},
        {"AmEnde", QStringLiteral("x [e.gif]"), {QStringLiteral("E.GIF")}},
        {"OffeneKlammerEndetDieVerweise", QStringLiteral("[a.jpg] [b.jpg [c.jpg]"),
         {QStringLiteral("A.JPG"), QStringLiteral("B.JPG [C.JPG")}},
        {"NummerierteSindKeine", QStringLiteral("[Abb.2] [d.jpg]"), {QStringLiteral("D.JPG")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Abbildungsliste_neu(f.roh, QStringLiteral("/bt/carab/"), QStringLiteral("/bt/")),
                  f.erwartet)
            << f.name;
}
