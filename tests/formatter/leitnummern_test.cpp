#include "formatter/leitnummern.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString zeilen(std::initializer_list<const char*> z)
{
    QStringList liste;
    for (const char* s : z)
        liste << QString::fromUtf8(s);
    return liste.join(QStringLiteral("\r\n"));
}

Nummernlauf numerieren(const char* text, int start = 1)
{
    return Neu_numerieren(QString::fromUtf8(text), start);
}

} // namespace

TEST(NeuNumerieren, GearbeitetesBeispiel)
{
    const Nummernlauf lauf = Neu_numerieren(zeilen({"#5 Kopf rot ...7", "- Kopf schwarz ...9",
                                                    "#7 Beine lang >>>5", "- Beine kurz ...Carabus"}),
                                            1);
    ASSERT_EQ(lauf.ergebnis, Nummernlauf::Ergebnis::Neu);
    EXPECT_EQ(lauf.text, zeilen({"#1 Kopf rot ...2", "- Kopf schwarz ...Ohne_Ziel(9)", "#2 Beine lang >>>1",
                                 "- Beine kurz ...Carabus"}));
}

TEST(NeuNumerieren, Tokenregeln)
{
    struct Fall
    {
        const char* text;
        int start;
        const char* erwartet;
    };
    const Fall faelle[] = {
        // a lead token is mapped whole; its result names it by the whole token
        {"#12a Text ...12a\r\n#3 x", 1, "#1 Text ...1\r\n#2 x"},
        // a negative start counts up through 0
        {"#1 a\r\n#2 b\r\n#3 c\r\n#4 d\r\n#5 e", -3, "#-3 a\r\n#-2 b\r\n#-1 c\r\n#0 d\r\n#1 e"},
        // "+++" links keep their number; an earlier mark stays as written
        {"#4 a +++7 ...Ohne_Ziel(9)", 1, "#1 a +++7 ...Ohne_Ziel(9)"},
        // at signs of the author stay, in an address and doubled
        {"#4 a@b.de @@ ...4", 1, "#1 a@b.de @@ ...1"},
        // a "#" in a link's target, a tag or a character reference is no lead
        {"#4 >>>carabus.txt#7 <a href=x#2> &#38; ...4", 1, "#1 >>>carabus.txt#7 <a href=x#2> &#38; ...1"},
        // a number at the very end and at a line end is read whole
        {"#7 a\r\n#8 ...7", 5, "#5 a\r\n#6 ...5"},
        {"#7 a ...8\r\n#8 b", 5, "#5 a ...6\r\n#6 b"},
        // token ends: ")" "," ";" "."
        {"#2 (...2) ...2, ...2; ...2.", 1, "#1 (...1) ...1, ...1; ...1."},
        // a "#" followed by a blank is a lead too
        {"# a\r\n#9 ...9", 1, "#1 a\r\n#2 ...2"},
        // "...0", a name and a link to a name stay
        {"#3 ...0 ...Carabus >>>Carabus", 1, "#1 ...0 ...Carabus >>>Carabus"},
    };
    for (const Fall& f : faelle) {
        const Nummernlauf lauf = numerieren(f.text, f.start);
        EXPECT_EQ(lauf.ergebnis, Nummernlauf::Ergebnis::Neu) << f.text;
        EXPECT_EQ(lauf.text, QString::fromUtf8(f.erwartet)) << f.text;
    }
}

TEST(NeuNumerieren, DoppelteLeitzahlLaesstDenTextUnveraendert)
{
    const char* text = "#4 a ...9\r\n#5 b\r\n#4 c";
    const Nummernlauf lauf = numerieren(text);
    EXPECT_EQ(lauf.ergebnis, Nummernlauf::Ergebnis::Doppelt);
    EXPECT_EQ(lauf.doppelt, QStringLiteral("4"));
    EXPECT_EQ(lauf.text, QString::fromUtf8(text));
}

TEST(NeuNumerieren, OhneLeitzahlBleibtAlles)
{
    const Nummernlauf lauf = numerieren("Kopf ...7 >>>3");
    EXPECT_EQ(lauf.ergebnis, Nummernlauf::Ergebnis::KeineLeitzahl);
    EXPECT_EQ(lauf.text, QStringLiteral("Kopf ...7 >>>3"));
}

TEST(NeuNumerieren, Startnummer)
{
    struct Fall
    {
        const char* antwort;
        qint64 start;
        bool gueltig;
    };
    const Fall faelle[] = {
        {"1", 1, true},      {"2.5", 2, true},   {"3.5", 4, true},       {"-3", -3, true},
        {"0", 0, true},      {"abc", 0, true},   {"", 0, true},          {"40000", 40000, false},
        {"32767", 32767, true}, {"-32768", -32768, true}, {"-32769", -32769, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Startnummer(QString::fromUtf8(f.antwort)), f.start) << f.antwort;
        EXPECT_EQ(Startnummer_gueltig(Startnummer(QString::fromUtf8(f.antwort))), f.gueltig) << f.antwort;
    }
}

TEST(ZeigerLoeschen, BeideArten)
{
    struct Fall
    {
        const char* text;
        const char* fenster;   // Zeigermodus::Schluesselfenster
        const char* seite;     // Zeigermodus::Seite
    };
    const Fall faelle[] = {
        // the header's braces stay in the key window, go in a page part
        {"Titel {Kopf}\r\nVon A {Erstellt am: 1.1.2020}\r\n#1 Carabus {123} x",
         "Titel {Kopf}\r\nVon A {Erstellt am: 1.1.2020}\r\n#1 Carabus  x", "Titel \r\nVon A \r\n#1 Carabus  x"},
        // a voucher mark, two pointers side by side, an empty pair
        {"#1 a {12*}{7} b {}", "#1 a  b ", "#1 a  b "},
        // every closed pair of braces behind the first lead goes
        {"#1 a {Text} {1a}", "#1 a  ", "#1 a  "},
        // an unclosed brace and all behind it stay
        {"#1 a {12} b {34 c", "#1 a  b {34 c", "#1 a  b {34 c"},
        // without "#" the key window looks at the whole text
        {"a {5} b", "a  b", "a  b"},
        {"ohne Klammern", "ohne Klammern", "ohne Klammern"},
    };
    for (const Fall& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(Zeiger_loeschen(text, Zeigermodus::Schluesselfenster), QString::fromUtf8(f.fenster)) << f.text;
        EXPECT_EQ(Zeiger_loeschen(text, Zeigermodus::Seite), QString::fromUtf8(f.seite)) << f.text;
    }
}
