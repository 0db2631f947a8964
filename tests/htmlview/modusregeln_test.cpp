/*
 * Checks the plain functions behind the browser window's modes, without a window or a server. They
 * form a group's folder from a base, take the page name out of one address and put it under
 * another base, turn typed text into a URL, decide whether an address lies under a base and
 * whether the history already covers it, and word times and transfer states. Most tests run a
 * table of inputs and expected results, so a new rule usually means a new row.
 */
#include "htmlview/modusregeln.h"

#include <QDir>
#include <gtest/gtest.h>

// A base with backslashes gets a closing backslash, others a slash, and a missing slash at the end
// of the base is added first. An empty base stays empty, which callers can take as not set.
TEST(Modusregeln, GruppenbasisNimmtDenTrennerDerBasis)
{
    EXPECT_EQ(Gruppenbasis("http://www.elytrion.de/bt/", "carab"), "http://www.elytrion.de/bt/carab/");
    EXPECT_EQ(Gruppenbasis("\\\\server\\bt\\", "carab"), "\\\\server\\bt\\carab\\");
    EXPECT_EQ(Gruppenbasis("/home/u/bt/", "carab"), "/home/u/bt/carab/");
    EXPECT_EQ(Gruppenbasis("/home/u/bt", "carab"), "/home/u/bt/carab/");
    EXPECT_EQ(Gruppenbasis("", "carab"), "");
}

TEST(Modusregeln, SeitenrestHinterDemOrdnerTexte)
{
    // A null rest marks an address from which no page name may be taken.
    struct Fall { const char* adresse; const char* rest; };
    const Fall faelle[] = {
        {"http://www.elytrion.de/bt/carab/texte/carabus.htm#anKer5", "carabus.htm#anKer5"},
        {"http://texte.example.org/bt/carab/texte/Carabus.htm", "Carabus.htm"},
        {"http://host/texte/carab/texte/x.htm", "x.htm"},
        {"C:\\bt\\carab\\TEXTE\\carabus.htm", "carabus.htm"},
        {"http://host/kontexte/x.htm", nullptr},
        {"http://host/bt/carab/ascii/carabus.txt", nullptr},
        {"", nullptr},
    };
    for (const Fall& f : faelle) {
        // The folder must be called exactly "texte", in any letter case, so "kontexte" does not
        // count. With two such folders the last one decides: /texte/carab/texte/x.htm gives
        // "x.htm".
        const auto rest = Seitenrest(QString::fromUtf8(f.adresse));
        if (f.rest)
            EXPECT_EQ(rest.value_or("<keiner>"), QString::fromUtf8(f.rest)) << f.adresse;
        else
            EXPECT_FALSE(rest.has_value()) << f.adresse;
    }
}

TEST(Modusregeln, SeiteUnterNeuerBasisNurDerNameKlein)
{
    // The anchor names the lead the way back to the key reads: its case stays.
    EXPECT_EQ(Seite_unter("http://Host/BT/carab/", "Carabus.HTM#anKer5"),
              "http://Host/BT/carab/texte/carabus.htm#anKer5");
    EXPECT_EQ(Seite_unter("\\\\srv\\BT\\carab\\", "X.htm"), "\\\\srv\\BT\\carab\\texte\\x.htm");
}

// A missing scheme becomes http, a path from the root becomes a file address and blanks at the end
// go. For a drive path, the part after the base's own folder name is put under the base:
// D:\bt\carab\... matches "bt" in /basis/bt/, while D:\anderes\x.htm has no such folder and gives
// no result.
TEST(Modusregeln, GeheAdresse)
{
    struct Fall { const char* text; const char* url; };
    const Fall faelle[] = {
        {"www.elytrion.de/bt/", "http://www.elytrion.de/bt/"},
        {"about:blank", "about:blank"},
        {"http://host/a.htm  ", "http://host/a.htm"},
        {"/home/u/bt/index.htm", "file:///home/u/bt/index.htm"},
        {"/home/u/bt/carab/texte/x.htm#anKer3", "file:///home/u/bt/carab/texte/x.htm#anKer3"},
        {"D:\\bt\\carab\\texte\\x.htm", "file:///basis/bt/carab/texte/x.htm"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Gehe_Adresse(QString::fromUtf8(f.text), "/basis/bt/").value_or(QUrl()).toString(),
                  QString::fromUtf8(f.url))
            << f.text;
    EXPECT_FALSE(Gehe_Adresse("   ", "/basis/bt/"));
    EXPECT_FALSE(Gehe_Adresse("D:\\anderes\\x.htm", "/basis/bt/"));
}

// Scheme, host and port must agree, with the host in any letter case. The path must end at a
// folder border, so /btx/ is not under /bt although the text begins alike. An empty base holds
// nothing, and neither does a plain local path, even for a file that lies in it.
TEST(Modusregeln, UnterBasisAnOrdnergrenzen)
{
    struct Fall { const char* adresse; const char* basis; bool unter; };
    const Fall faelle[] = {
        {"http://WWW.Elytrion.de/bt/carab/texte/x.htm", "http://www.elytrion.de/bt/", true},
        {"http://www.elytrion.de/bt/carab/x.htm", "http://www.elytrion.de/bt/carab/", true},
        {"http://www.elytrion.de/btx/carab/x.htm", "http://www.elytrion.de/bt", false},
        {"http://www.elytrion.de/bt/x.htm", "http://www.elytrion.de/bt", true},
        {"http://www.elytrion.de.evil.org/bt/x.htm", "http://www.elytrion.de/bt/", false},
        {"http://www.elytrion.de:8080/bt/x.htm", "http://www.elytrion.de/bt/", false},
        {"https://www.elytrion.de/bt/x.htm", "http://www.elytrion.de/bt/", false},
        {"http://host/x.htm", "", false},
        {"/home/u/bt/carab/x.htm", "/home/u/bt/", false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Unter_Basis(f.adresse, f.basis), f.unter) << f.adresse << " / " << f.basis;
}

TEST(Modusregeln, OnlinezeitOhneTageswechsel)
{
    EXPECT_EQ(Onlinezeit_Text(0), "0:00:00");
    EXPECT_EQ(Onlinezeit_Text(61'000), "0:01:01");
    // Hours run on past 24 instead of starting a new day.
    EXPECT_EQ(Onlinezeit_Text(25LL * 3600 * 1000 + 5000), "25:00:05");
}

TEST(Modusregeln, Uebertragungszustaende)
{
    EXPECT_EQ(Uebertragungszustand_Text(0), "(0) None ");
    EXPECT_EQ(Uebertragungszustand_Text(11), "(11) Error ");
    EXPECT_EQ(Uebertragungszustand_Text(12), "(12) Completed");
    // The table ends at 12; a number outside it gives empty text and no error.
    EXPECT_EQ(Uebertragungszustand_Text(13), "");
    EXPECT_EQ(Uebertragungszustand_Text(-1), "");
}

TEST(Modusregeln, VerlaufBehaeltDieErsteAdresseJeOrdner)
{
    struct Fall { QStringList eintraege; const char* adresse; bool vorhanden; };
    const Fall faelle[] = {
        {{}, "http://h/bt/carab/texte/a.htm", false},
        // A later page of the same folder, in any letter case.
        {{"http://h/bt/carab/texte/a.htm"}, "http://H/BT/carab/texte/b.htm#anKer2", true},
        {{"http://h/bt/carab/texte/a.htm"}, "http://h/bt/carab/ascii/a.txt", false},
        // The head runs to the last "/"; "\" counts only without any "/".
        {{"c:\\bt\\carab\\texte\\a.htm"}, "C:\\BT\\carab\\texte\\b.htm", true},
        {{"c:\\bt\\carab/texte\\a.htm"}, "c:\\bt\\carab/x.htm", true},
        {{"c:\\bt\\carab/texte\\a.htm"}, "c:\\bt\\andere/x.htm", false},
        // An entry without separator has an empty head: it holds every address.
        {{"http://h/x/a.htm", "about:blank"}, "http://anders/y.htm", true},
    };
    // What counts is the head of an entry, up to its last separator, and whether the address
    // begins with it. For "c:\bt\carab/texte\a.htm" the head is "c:\bt\carab/", which also covers
    // "c:\bt\carab/x.htm".
    for (const Fall& f : faelle)
        EXPECT_EQ(Im_Verlauf(f.eintraege, f.adresse), f.vorhanden) << f.adresse;
}

TEST(Modusregeln, AdressfeldZeigtWebadressenKlein)
{
    EXPECT_EQ(Adressfeldtext(QUrl("http://H.de/BT/Carab/texte/X.htm#anKer3")), "http://h.de/bt/carab/texte/x.htm#anKer3");
    // Lowering stops at the first "#", so a second one and the capitals after it remain.
    EXPECT_EQ(Klein_bis_zum_Anker("HTTP://H.de/X.htm#anKer3#B"), "http://h.de/x.htm#anKer3#B");
    EXPECT_EQ(Klein_bis_zum_Anker("HTTP://H.de/X.htm"), "http://h.de/x.htm");
    // A local file's name keeps its case: the folder may be written so.
    EXPECT_EQ(Adressfeldtext(QUrl::fromLocalFile("/home/U/Bt/carab/texte/X.htm")), "file:///home/U/Bt/carab/texte/X.htm");
}
