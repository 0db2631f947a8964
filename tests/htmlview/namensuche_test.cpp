/*
 * Checks how the search address for the name service is put together from a page's title and the
 * reader's selection, and how pages of that service are recognised by host and folder. An empty
 * service address turns both off.
 */
#include "htmlview/namensuche.h"

#include <gtest/gtest.h>

TEST(Namensuche, Suchadresse)
{
    struct Fall { const char* titel; const char* auswahl; const char* adresse; };
    // The title's first word is the genus, in lower case, and the selection the species. A first
    // word such as Carabidae, Carabinae or Bembidiini is no genus, so the selection takes its
    // place, with its capitals kept.
    const Fall faelle[] = {
        {"Carabus auratus L.", "auratus", "http://fe.test/fe/index.php?genus=carabus&species=auratus"},
        {"Carabus Linnaeus", "", "http://fe.test/fe/index.php?genus=carabus"},
        {"Carabidae Bestimmung", "Nebria", "http://fe.test/fe/index.php?genus=Nebria"},
        {"Carabidae Bestimmung", "", "http://fe.test/fe/index.php"},
        {"Carabinae und", "", "http://fe.test/fe/index.php"},
        {"Bembidiini x", "Bembidion", "http://fe.test/fe/index.php?genus=Bembidion"},
        // The query is encoded: a selection cannot add parameters of its own.
        {"Carabus x", "a&b=c d", "http://fe.test/fe/index.php?genus=carabus&species=a%26b%3Dc%20d"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.titel);
        EXPECT_EQ(FE_Suchadresse("http://fe.test/fe", QString::fromUtf8(f.titel), QString::fromUtf8(f.auswahl))
                      .toString(QUrl::FullyEncoded),
                  QString::fromUtf8(f.adresse));
    }
    EXPECT_TRUE(FE_Suchadresse("", "Carabus x", "").isEmpty());
}

TEST(Namensuche, Dienstseite)
{
    EXPECT_TRUE(FE_Dienstseite(QUrl("http://FE.test/fe/ergebnis.php?genus=a"), "http://fe.test/fe/"));
    EXPECT_FALSE(FE_Dienstseite(QUrl("http://fe.test/bt/carab/texte/a.htm"), "http://fe.test/fe/"));
    EXPECT_FALSE(FE_Dienstseite(QUrl("http://anders.test/fe/index.php"), "http://fe.test/fe/"));
    EXPECT_FALSE(FE_Dienstseite(QUrl("http://fe.test/fe/index.php"), ""));
}
