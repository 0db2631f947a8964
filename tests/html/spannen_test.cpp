// Bold spans and web-search spans of a text part.
#include "html/verweise.h"
#include "seiten_hilfen.h"

#include <gtest/gtest.h>

namespace {

// The cases splice these marks between plain literals. A mark that the converter uses up is
// missing from the expected text, and one that it leaves alone is written out there again.
const QString F = zeichen(139);   // opens a bold span
const QString Z = zeichen(155);   // closes it
const QString S = zeichen(183);   // opens and closes a search span

// Builds the link expected for a search span. The caller gives the query already encoded and the
// words as shown, so the converter's encoding is checked against literals written by hand:
// "Carabus auratus" is expected with the query "carabus+auratus" but keeps its capitals in the
// link.
QString suche(const QString& frage, const QString& worte)
{
    // The address stands without quotes, so the blank before TARGET is what ends it. A raw blank
    // within the query would cut the address short.
    return QLatin1String("<A HREF=http://www.google.com/search?&q=") + frage
           + QLatin1String(" TARGET=\"_blank\"><B>&nbsp;") + worte + QLatin1String("</B></A>");
}

// Only the language differs between the callers; the remaining fields are fixed, and the slot for
// deleting pointers is left unset.
Verweiskontext kontext(const Seitengruppe& gruppe, bool englisch)
{
    Verweiskontext k;
    k.dateiname = QStringLiteral("CARABUS.TXT");
    k.kurzform = QStringLiteral("carab");
    k.stammverzeichnis = gruppe.stamm();
    k.englisch = englisch;
    return k;
}

} // namespace

// Without its closing mark a bold span ends before a line end, before a tag or at the end of the
// text. A search span does the same and also ends before a comma.
TEST(Spannen, FettUndSuche)
{
    Seitengruppe gruppe;
    struct Fall
    {
        const char* name;
        QString teil;
        QString erwartet;
    };
    // A bold span runs from its opening mark to the first closing one; with two opening marks the
    // inner one and the surplus closing one stay as characters. An empty bold span still gives a
    // tag pair, while an empty search span vanishes with its marks. The query is in small letters,
    // a blank becomes "+", "ä" becomes %C3%A4 and "&" becomes %26. Words of a single character or
    // with a leading number such as 12 lose their marks but get no link; a leading 0 still gets
    // one.
    const QList<Fall> faelle = {
        {"OhneZeichen", QStringLiteral("Kopf rot"), QStringLiteral("Kopf rot")},
        {"Fett", QLatin1String("Kopf ") + F + QLatin1String("rot") + Z + QLatin1String(", Beine"),
         QStringLiteral("Kopf <B>rot</B>, Beine")},
        {"FettLeer", F + Z, QStringLiteral("<B></B>")},
        {"ZweiOeffnendeEinSchliessendes", F + QLatin1String("a") + F + QLatin1String("b") + Z + QLatin1String("c") + Z,
         QLatin1String("<B>a") + F + QLatin1String("b</B>c") + Z},
        {"FettBisZumEnde", QLatin1String("x ") + F + QLatin1String("rot und blau"), QStringLiteral("x <B>rot und blau</B>")},
        {"FettZeichenAmEnde", QLatin1String("x ") + F, QStringLiteral("x <B></B>")},
        {"ZweiFettspannen", F + QLatin1String("a") + Z + QLatin1String(" und ") + F + QLatin1String("b") + Z,
         QStringLiteral("<B>a</B> und <B>b</B>")},
        {"FettEndetVorDemZeilenende", F + QLatin1String("rot\r\nblau"), QStringLiteral("<B>rot</B>\r\nblau")},
        {"FettEndetVorEinemTag", F + QLatin1String("rot<BR>blau"), QStringLiteral("<B>rot</B><BR>blau")},
        {"SucheZweiWorte", QLatin1String("wie ") + S + QLatin1String("Carabus auratus") + S + QLatin1String(" L."),
         QLatin1String("wie ") + suche(QStringLiteral("carabus+auratus"), QStringLiteral("Carabus auratus")) + QLatin1String(" L.")},
        {"SucheMitBlanksAussen", S + QLatin1String(" Carabus ") + S,
         suche(QStringLiteral("+carabus+"), QStringLiteral(" Carabus "))},
        {"SucheUmlautUndUnd", S + QStringLiteral("Käfer & Co") + S,
         suche(QStringLiteral("k%C3%A4fer+%26+co"), QStringLiteral("Käfer & Co"))},
        {"SuchePlusUndGleich", S + QLatin1String("C++ a=b") + S, suche(QStringLiteral("c%2B%2B+a%3Db"), QStringLiteral("C++ a=b"))},
        {"SucheMitZahlVorn", S + QStringLiteral("12 Käfer") + S, QStringLiteral("12 Käfer")},
        {"SucheMitNullVorn", S + QStringLiteral("0 Käfer") + S, suche(QStringLiteral("0+k%C3%A4fer"), QStringLiteral("0 Käfer"))},
        {"SucheEinZeichen", S + QLatin1String("x") + S, QStringLiteral("x")},
        {"SucheLeer", QLatin1String("a") + S + S + QLatin1String("b"), QStringLiteral("ab")},
        {"PunktAmEnde", QLatin1String("x ") + S, QStringLiteral("x ")},
        {"SucheEndetAmKomma", S + QLatin1String("Carabus, Nebria"),
         suche(QStringLiteral("carabus"), QStringLiteral("Carabus")) + QLatin1String(", Nebria")},
        {"SucheEndetVorDemZeilenende", S + QLatin1String("Carabus\r\nx"),
         suche(QStringLiteral("carabus"), QStringLiteral("Carabus")) + QLatin1String("\r\nx")},
        {"SucheBisZumEnde", QLatin1String("x ") + S + QLatin1String("Nebria"),
         QLatin1String("x ") + suche(QStringLiteral("nebria"), QStringLiteral("Nebria"))},
        {"SucheInFett", F + QLatin1String("siehe ") + S + QLatin1String("Carabus") + S + Z,
         QLatin1String("<B>siehe ") + suche(QStringLiteral("carabus"), QStringLiteral("Carabus")) + QLatin1String("</B>")},
        // The bold pass comes first: the search span ends at its tag.
        {"FettInSuche", S + QLatin1String("ab ") + F + QLatin1String("cd") + Z + QLatin1String(" ef") + S,
         suche(QStringLiteral("ab+"), QStringLiteral("ab ")) + QLatin1String("<B>cd</B> ef")},
        {"SucheNachVerweis", QLatin1String(">>>12 ") + S + QLatin1String("Nebria") + S,
         QLatin1String("<B>&nbsp;&nbsp;&nbsp;>>>12</B> ") + suche(QStringLiteral("nebria"), QStringLiteral("Nebria"))},
    };
    // Compared as UTF-8 strings, so that a failure prints readable mark-up beside the name of its
    // case.
    for (const Fall& f : faelle)
        EXPECT_EQ(Verweise_HTML(f.teil, kontext(gruppe, false)).toStdString(), f.erwartet.toStdString()) << f.name;
}

// Both spans here are properly closed and would be converted in German; in English the text must
// come back unchanged, marks included.
TEST(Spannen, EnglischBleibenDieZeichen)
{
    Seitengruppe gruppe;
    const QString teil = F + QLatin1String("bold") + Z + QLatin1String(" ") + S + QLatin1String("Carabus") + S;
    EXPECT_EQ(Verweise_HTML(teil, kontext(gruppe, true)), teil);
}
