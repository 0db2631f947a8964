#include "shared/gruppentabelle.h"

#include <gtest/gtest.h>

TEST(Gruppentabelle, BeginntMitDemStarteintrag)
{
    Gruppentabelle t;
    ASSERT_EQ(t.Anzahl(), 1);
    EXPECT_EQ(t.Aktuelle_Gruppe(), 0);
    EXPECT_EQ(t.aktuell().Kurzform, QString());
    ASSERT_EQ(t.aktuell().Webliste.size(), 1);
    EXPECT_EQ(t.aktuell().Webliste[0].Name, QStringLiteral("Start"));
    // Entry 0 is never found by a short form, not even by its empty one.
    EXPECT_EQ(t.suchen(QString()), -1);
}

TEST(Gruppentabelle, NeueGruppenKommenAnsEndeUndWerdenGefunden)
{
    Gruppentabelle t;
    EXPECT_EQ(t.hinzufuegen(QStringLiteral("carab")), 1);
    EXPECT_EQ(t.hinzufuegen(QStringLiteral("lepid")), 2);
    EXPECT_EQ(t.suchen(QStringLiteral("lepid")), 2);
    EXPECT_EQ(t.suchen(QStringLiteral("carab")), 1);
    // Short forms compare exactly.
    EXPECT_EQ(t.suchen(QStringLiteral("Carab")), -1);

    // A new group's listing was never read: one record with an empty name.
    const Gruppen_Eintrag& neu = t[2];
    ASSERT_EQ(neu.Webliste.size(), 1);
    EXPECT_TRUE(neu.Webliste[0].Name.isEmpty());
    EXPECT_TRUE(neu.Webliste_einzeln());
    EXPECT_FALSE(neu.Webliste_fehlgeschlagen());
}

TEST(Gruppentabelle, AktuelleGruppeBleibtGueltig)
{
    Gruppentabelle t;
    t.hinzufuegen(QStringLiteral("carab"));
    EXPECT_TRUE(t.Aktuelle_Gruppe_setzen(1));
    EXPECT_EQ(t.aktuell().Kurzform, QStringLiteral("carab"));
    EXPECT_FALSE(t.Aktuelle_Gruppe_setzen(2));
    EXPECT_FALSE(t.Aktuelle_Gruppe_setzen(-1));
    EXPECT_EQ(t.Aktuelle_Gruppe(), 1);

    // Start-up creates the table afresh: entry 0 alone, and current.
    t.anlegen();
    EXPECT_EQ(t.Anzahl(), 1);
    EXPECT_EQ(t.Aktuelle_Gruppe(), 0);
    EXPECT_EQ(t.aktuell().Webliste[0].Name, QStringLiteral("Start"));
}

TEST(Gruppentabelle, ZustaendeDerWebliste)
{
    Gruppen_Eintrag g{QStringLiteral("carab"), Gruppen_Eintrag::Webliste_gescheitert()};
    EXPECT_TRUE(g.Webliste_einzeln());
    EXPECT_TRUE(g.Webliste_fehlgeschlagen());
    EXPECT_EQ(g.Webliste[0].Name, QStringLiteral("Kein Zugriff auf Serververzeichnis"));

    // A listed folder: ".", "..", the pages and the spare record.
    g.Webliste = {{QStringLiteral("."), 0, {}},
                  {QStringLiteral(".."), 0, {}},
                  {QStringLiteral("carabus.htm"), 1200, QDateTime(QDate(2014, 3, 5), QTime(9, 7))},
                  {}};
    EXPECT_FALSE(g.Webliste_einzeln());
    EXPECT_FALSE(g.Webliste_fehlgeschlagen());
}

TEST(Gruppentabelle, DasProgrammHatEineTabelle)
{
    Gruppentabelle& t = Gruppentabelle::programm();
    t.hinzufuegen(QStringLiteral("carab"));
    t.Aktuelle_Gruppe_setzen(1);
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    Gruppentabelle_anlegen();
    EXPECT_EQ(Aktuelle_Gruppe(), 0);
    EXPECT_EQ(t.Anzahl(), 1);
}
