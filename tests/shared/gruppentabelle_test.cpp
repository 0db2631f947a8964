/*
 * Pins down how the table of groups and the web listing inside its entries behave. Entry 0 is
 * there from the start and groups are added behind it, so their numbers begin at 1. The entry's
 * two queries are read off the state of its listing, which one test swaps from failed to filled.
 * Tables declared in a test stand alone, but the last test works on the program's shared one and
 * has to reset it.
 */
#include "shared/gruppentabelle.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(Gruppentabelle, BeginntMitDemStarteintrag)
{
    Gruppentabelle t;
    ASSERT_EQ(t.Anzahl(), 1);
    EXPECT_EQ(t.Aktuelle_Gruppe(), 0);
    EXPECT_EQ(t.aktuell().Kurzform, QString());
    EXPECT_EQ(t.aktuell().Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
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

    // A new group's listing was never read.
    const Gruppen_Eintrag& neu = t[2];
    // Anfang and a failed listing both answer yes to Webliste_einzeln; Webliste_fehlgeschlagen
    // tells them apart.
    EXPECT_EQ(neu.Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
    EXPECT_TRUE(neu.Webliste_einzeln());
    EXPECT_FALSE(neu.Webliste_fehlgeschlagen());
}

TEST(Gruppentabelle, AktuelleGruppeBleibtGueltig)
{
    Gruppentabelle t;
    t.hinzufuegen(QStringLiteral("carab"));
    EXPECT_TRUE(t.Aktuelle_Gruppe_setzen(1));
    EXPECT_EQ(t.aktuell().Kurzform, QStringLiteral("carab"));
    // With entries 0 and 1 in the table, 2 is one past the end. A refused number leaves the
    // current group as it was.
    EXPECT_FALSE(t.Aktuelle_Gruppe_setzen(2));
    EXPECT_FALSE(t.Aktuelle_Gruppe_setzen(-1));
    EXPECT_EQ(t.Aktuelle_Gruppe(), 1);

    // Start-up creates the table afresh: entry 0 alone, and current.
    t.anlegen();
    EXPECT_EQ(t.Anzahl(), 1);
    EXPECT_EQ(t.Aktuelle_Gruppe(), 0);
    EXPECT_EQ(t.aktuell().Webliste.zustand(), Webverzeichnis::Zustand::Anfang);
}

TEST(Gruppentabelle, ZustaendeDerWebliste)
{
    Gruppen_Eintrag g{QStringLiteral("carab"), Gruppen_Eintrag::Webliste_gescheitert()};
    EXPECT_TRUE(g.Webliste_einzeln());
    EXPECT_TRUE(g.Webliste_fehlgeschlagen());
    EXPECT_EQ(g.Webliste.suchen(QStringLiteral("x.htm")), nullptr);

    // A read that found nothing is a failed one.
    EXPECT_TRUE(Gruppen_Eintrag({QString(), Webverzeichnis::gelistet({})}).Webliste_fehlgeschlagen());

    // A single file is enough to turn both answers to no.
    g.Webliste = Webverzeichnis::gelistet(
        {{QStringLiteral("carabus.htm"), 1200, QDateTime(QDate(2014, 3, 5), QTime(9, 7), Qt::UTC)}});
    EXPECT_FALSE(g.Webliste_einzeln());
    EXPECT_FALSE(g.Webliste_fehlgeschlagen());
}

TEST(Webverzeichnis, OrderAndWholeNameLookUp)
{
    const Webverzeichnis w = Webverzeichnis::gelistet({{QStringLiteral("index.htm"), 1, {}},
                                                       {QStringLiteral("Bilder.htm"), 2, {}},
                                                       {QStringLiteral("a.htm"), 3, {}},
                                                       {QStringLiteral("art.html"), 4, {}}});
    QStringList namen;
    for (const Dateieintrag& e : w.eintraege())
        namen.append(e.Name);
    // Sorted by character code, not by alphabet: "B" (66) comes before "a" (97), and "a.htm"
    // before "art.html" because "." (46) is less than "r" (114).
    EXPECT_EQ(namen, (QStringList{"Bilder.htm", "a.htm", "art.html", "index.htm"}));

    // Whole names, any case: art.htm is not art.html.
    EXPECT_EQ(w.suchen(QStringLiteral("art.htm")), nullptr);
    // ASSERT ends the test here on a null result, before the next line reads through the pointer.
    ASSERT_NE(w.suchen(QStringLiteral("ART.HTML")), nullptr);
    EXPECT_EQ(w.suchen(QStringLiteral("ART.HTML"))->Groesse, 4);
    ASSERT_NE(w.suchen(QStringLiteral("bilder.htm")), nullptr);
    EXPECT_EQ(w.suchen(QString()), nullptr);
    EXPECT_EQ(Webverzeichnis::leer().suchen(QStringLiteral("a.htm")), nullptr);

    // Two names differing in case: the lower-case one stays, whatever the order.
    Webverzeichnis v = Webverzeichnis::gelistet({{QStringLiteral("x.htm"), 1, {}}, {QStringLiteral("X.htm"), 2, {}}});
    EXPECT_EQ(v.suchen(QStringLiteral("x.htm"))->Groesse, 1);
    // Entering a name that is already there replaces its entry: the size goes from 1 to 5 and the
    // count stays 1.
    v.eintragen({QStringLiteral("x.htm"), 5, {}});
    EXPECT_EQ(v.suchen(QStringLiteral("X.HTM"))->Groesse, 5);
    EXPECT_EQ(v.anzahl(), 1);
}

TEST(Gruppentabelle, DasProgrammHatEineTabelle)
{
    Gruppentabelle& t = Gruppentabelle::programm();
    // The group gets number 1 only if the shared table holds just entry 0 at this point.
    t.hinzufuegen(QStringLiteral("carab"));
    t.Aktuelle_Gruppe_setzen(1);
    EXPECT_EQ(Aktuelle_Gruppe(), 1);
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    Gruppentabelle_anlegen();
    EXPECT_EQ(Aktuelle_Gruppe(), 0);
    // The reference taken before the reset still shows the program's table, so the reset refills
    // the same object.
    EXPECT_EQ(t.Anzahl(), 1);
}
