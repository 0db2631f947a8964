#include "editions/edition.h"
#include "editions/uebersetzung.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(EditionTest, SchluesselwoerterJeAusgabe)
{
    const Edition& de = Edition::deutsch();
    const Edition& en = Edition::englischeAusgabe();
    EXPECT_EQ(de.abbildungsverweis, QStringLiteral("[Abb."));
    EXPECT_EQ(en.abbildungsverweis, QStringLiteral("[fig."));
    EXPECT_EQ(de.profilschluessel, QStringLiteral("Bearbeiter"));
    EXPECT_EQ(en.profilschluessel, QStringLiteral("Operator"));
    EXPECT_EQ(de.textordner, QStringLiteral("ascii"));
    EXPECT_EQ(en.textordner, QStringLiteral("texte"));
    EXPECT_EQ(de.gruppenmarker, QStringLiteral("_inhalt.txt"));
    EXPECT_EQ(en.gruppenmarker, QStringLiteral("_content.txt"));
    EXPECT_EQ(de.verweisLang, QStringLiteral("lang"));
    EXPECT_EQ(en.verweisLang, QStringLiteral("long"));
    EXPECT_EQ(de.listeBildeditor, QStringLiteral("Bildeditor"));
    EXPECT_EQ(en.listeBildeditor, QStringLiteral("Picture editor"));
    EXPECT_EQ(de.listeDatenbank, QStringLiteral("Datenbank"));
    EXPECT_EQ(en.listeDatenbank, QStringLiteral("Database"));
    EXPECT_EQ(de.rahmenname, QStringLiteral("Haupttext"));
    EXPECT_EQ(en.rahmenname, QStringLiteral("Main text"));
}

TEST(EditionTest, AktuelleAusgabeFolgtDerWahl)
{
    Edition::setzen(Edition::Sprache::Englisch);
    EXPECT_TRUE(Edition::aktuell().englisch());
    Edition::setzen(Edition::Sprache::Deutsch);
    EXPECT_FALSE(Edition::aktuell().englisch());
}
