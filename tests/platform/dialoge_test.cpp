#include "platform/dialoge.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

TEST(SkriptDialogeTest, BeantwortetInReihenfolgeUndProtokolliert)
{
    SkriptDialoge d;
    d.meldung(QStringLiteral("speichern?"), Dialoge::Antwort::Nein)
        .eingabe(QStringLiteral("Kurzform"), QStringLiteral("carab"))
        .dateiOeffnen(std::nullopt);

    auto& dlg = Dialoge::instanz();
    EXPECT_EQ(dlg.meldung(QStringLiteral("Änderungen speichern?"), QStringLiteral("Lumora"),
                          Dialoge::Knoepfe::JaNeinAbbrechen),
              Dialoge::Antwort::Nein);
    EXPECT_EQ(dlg.eingabe(QStringLiteral("Kurzform der Gruppe"), QString()), QStringLiteral("carab"));
    EXPECT_FALSE(dlg.dateiOeffnen({}));
    EXPECT_TRUE(d.alleBeantwortet());
    ASSERT_EQ(d.protokoll().size(), 3);
    EXPECT_EQ(d.protokoll()[0].knoepfe, Dialoge::Knoepfe::JaNeinAbbrechen);
}

TEST(SkriptDialogeTest, UnerwarteterDialogLaesstDenTestScheitern)
{
    EXPECT_NONFATAL_FAILURE(
        {
            SkriptDialoge d;
            Dialoge::instanz().meldung(QStringLiteral("Überraschung"));
        },
        "unexpected message box");
}

TEST(SkriptDialogeTest, FalscherTextLaesstDenTestScheitern)
{
    EXPECT_NONFATAL_FAILURE(
        {
            SkriptDialoge d;
            d.meldung(QStringLiteral("Datei fehlt"));
            Dialoge::instanz().meldung(QStringLiteral("etwas anderes"));
        },
        "expected message box");
}

TEST(SkriptDialogeTest, FehlerberichtNenntDieRoutine)
{
    SkriptDialoge d;
    d.meldung(QStringLiteral("Datei nicht gefunden\nRoutine FORMATIEREN"));
    Fehler_melden(QStringLiteral("Datei nicht gefunden"), QStringLiteral("FORMATIEREN"));
}
