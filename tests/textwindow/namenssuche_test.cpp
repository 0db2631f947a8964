// Where a click on a name of the name list leads, and the names a rename
// gives a key's files.
#include "shared/texttabelle.h"
#include "textwindow/dateibefehle.h"
#include "textwindow/namensliste.h"

#include <gtest/gtest.h>

namespace {

const QString kText = QStringLiteral(
    "Kopf ...Vorne\r\n"
    "#1\tFlügel ...Carabus \r\n"
    "#12\tKopf ...carabus\r\n"
    "#1234 \tHals Calosoma\r\n");

} // namespace

TEST(NamenSuchen, FundeUndLeitzahlen)
{
    struct Fall
    {
        const char* name;
        const char* suchname;   // the last search
        int suchposition;
        const char* lead;       // "" = not found
    };
    const Fall faelle[] = {
        // letter case ignored; the first one from the top
        {"Carabus", "", 0, "#1"},
        // the same name again: four characters behind the last hit
        {"Carabus", "...Carabus", int(kText.indexOf(QStringLiteral("...Carabus"))), "#12"},
        // after the last one from the top again
        {"Carabus", "...Carabus", int(kText.indexOf(QStringLiteral("...carabus"))), "#1"},
        // the bare name when no result names it; a four-digit lead whole
        {"Calosoma", "", 0, "#1234"},
        // before the first "#"
        {"Vorne", "", 0, "#1"},
        {"Nebria", "...Carabus", 5, ""},
    };
    for (const Fall& f : faelle) {
        const Namensfund fund = Namen_suchen(kText, QString::fromUtf8(f.name), QString::fromUtf8(f.suchname),
                                             f.suchposition);
        EXPECT_EQ(fund.gefunden, *f.lead != 0) << f.name;
        EXPECT_EQ(fund.lead, QString::fromUtf8(f.lead)) << f.name;
        // Not found: the last search stays what it was.
        EXPECT_EQ(fund.suchname, fund.gefunden ? QStringLiteral("...") + QString::fromUtf8(f.name)
                                               : QString::fromUtf8(f.suchname))
            << f.name;
    }
}

TEST(Umbenennung, NamenAusDerAntwort)
{
    Textfenster_Eintrag e;
    e.Dateiname = QStringLiteral("carabus.txt");
    e.Pfad = QStringLiteral("/bt/carab/ascii/carabus.txt");
    e.HTML_Name = QStringLiteral("carabus.htm");
    e.HTML_Pfad = QStringLiteral("/bt/carab/texte/carabus.htm");
    struct Fall
    {
        const char* antwort;
        bool englisch;
        const char* name;   // "" = refused
        const char* htmlName;
        const char* seite;
    };
    const Fall faelle[] = {
        {"Carabidae.TXT", false, "carabidae.txt", "carabidae.htm", "/bt/carab/texte/carabidae.htm"},
        // The page is named as its build names it: by the name up to its first ".".
        {"neu.name", false, "neu.name.txt", "neu.htm", "/bt/carab/texte/neu.htm"},
        {"Carabidae.TXT", true, "Carabidae.TXT", "carabus.htm", "/bt/carab/texte/carabus.htm"},
        {"Neu", true, "Neu.txt", "carabus.htm", "/bt/carab/texte/carabus.htm"},
        {"a/b", false, "", "", ""},
        {"con", false, "", "", ""},
        {".txt", false, "", "", ""},
        {"", true, "", "", ""},
    };
    for (const Fall& f : faelle) {
        const auto u = Umbenennung_fuer(e, QString::fromUtf8(f.antwort), f.englisch);
        ASSERT_EQ(u.has_value(), *f.name != 0) << f.antwort;
        if (!u)
            continue;
        EXPECT_EQ(u->name, QString::fromUtf8(f.name)) << f.antwort;
        EXPECT_EQ(u->neu, QStringLiteral("/bt/carab/ascii/") + QString::fromUtf8(f.name)) << f.antwort;
        EXPECT_EQ(u->htmlName, QString::fromUtf8(f.htmlName)) << f.antwort;
        EXPECT_EQ(u->seite, QString::fromUtf8(f.seite)) << f.antwort;
    }
}

// A formatted key keeps its extension: the file holds rich text whatever
// the author types.
TEST(Umbenennung, FormatierterSchluesselBleibtRtf)
{
    Textfenster_Eintrag e;
    e.Dateiname = QStringLiteral("carabus.rtf");
    e.Pfad = QStringLiteral("/bt/carab/ascii/carabus.rtf");
    e.HTML_Name = QStringLiteral("carabus.htm");
    e.HTML_Pfad = QStringLiteral("/bt/carab/texte/carabus.htm");
    struct Fall
    {
        const char* antwort;
        bool englisch;
        const char* name;
        const char* seite;
    };
    const Fall faelle[] = {
        {"Carabidae", false, "carabidae.rtf", "/bt/carab/texte/carabidae.htm"},
        {"Carabidae.RTF", false, "carabidae.rtf", "/bt/carab/texte/carabidae.htm"},
        {"neu.txt", false, "neu.rtf", "/bt/carab/texte/neu.htm"},
        {"neu.name", false, "neu.name.rtf", "/bt/carab/texte/neu.htm"},
        {"Carabidae", true, "Carabidae.rtf", "/bt/carab/texte/carabus.htm"},
        {"Carabidae.RTF", true, "Carabidae.RTF", "/bt/carab/texte/carabus.htm"},
        {"neu.txt", true, "neu.txt.rtf", "/bt/carab/texte/carabus.htm"},
    };
    for (const Fall& f : faelle) {
        const auto u = Umbenennung_fuer(e, QString::fromUtf8(f.antwort), f.englisch);
        ASSERT_TRUE(u.has_value()) << f.antwort;
        EXPECT_EQ(u->name, QString::fromUtf8(f.name)) << f.antwort << f.englisch;
        EXPECT_EQ(u->neu, QStringLiteral("/bt/carab/ascii/") + QString::fromUtf8(f.name)) << f.antwort;
        EXPECT_EQ(u->seite, QString::fromUtf8(f.seite)) << f.antwort;
    }
}

TEST(Umbenennung, KopfEinesNeuenTextes)
{
    EXPECT_EQ(Kopf_fuer_neuen_Text(QStringLiteral("Prof. Dr. Anna Berg"), QStringLiteral("14.12.26")),
              QStringLiteral("Position Taxon Autor\r\n \r\n\r\nVon Dr. Anna Berg {Erstellt am: 14.12.26}\r\n\r\n"));
    EXPECT_EQ(Kopf_fuer_neuen_Text(QStringLiteral("Anonymus"), QStringLiteral("1.1.20")),
              QStringLiteral("Position Taxon Autor\r\n \r\n\r\nVon Anonymus {Erstellt am: 1.1.20}\r\n\r\n"));
}
