/*
 * Checks replacing and searching, on plain strings through Ersetzen_mit_Auswahl and on a RichBox
 * through Alle_ersetzen, Auswahl_ersetzen and Weitersuchen. A replacement with bars is a list of
 * alternatives, and at each find a menu callback picks one; the tests pass either a scripted menu
 * that notes what it was shown or one that fails when opened. Runs over a raw text work in a
 * second box and write the result back at the end, so a cancelled run must leave text, selection
 * and document alone. Counting the change signal is how the tests see whether anything was
 * written.
 */
#include "formatter/suchenersetzen.h"

#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include <QList>
#include <QTextDocument>

namespace {

// A popup that answers from a script and notes what it was shown.
struct Skriptmenue
{
    // Item numbers counted from 1, separators included, and used up from the front; 0 stands for a
    // menu closed without a choice.
    QList<int> antworten;
    // Where each popup was opened, measured in the text as already changed by the replacements
    // before it.
    QList<int> positionen;
    QStringList letzteEintraege;

    // The callback holds a pointer to this object, so the Skriptmenue must stay alive and in place
    // as long as the run uses it.
    Auswahlmenue menue()
    {
        return [this](const QStringList& eintraege, int position) {
            letzteEintraege = eintraege;
            positionen.append(position);
            // When the script runs out the menu counts as closed, which ends the run, so an
            // unexpected extra find cannot go on asking.
            return antworten.isEmpty() ? 0 : antworten.takeFirst();
        };
    }
};

// For runs that must not ask. Opening it fails the test, and the 0 it returns then stops the run.
Auswahlmenue keinMenue()
{
    return [](const QStringList&, int) {
        ADD_FAILURE() << "no popup expected";
        return 0;
    };
}

// Takes a fresh work box for each call, so no case can depend on what the one before left in it.
QString ersetzt(const QString& text, const Suchvorgabe& vorgabe, const QStringList& liste = {})
{
    RichBox arbeit;
    return Ersetzen_mit_Auswahl(arbeit, text, vorgabe, liste, keinMenue());
}

struct Ersetzfall
{
    const char* name;
    QString text;
    Suchvorgabe vorgabe;
    // Entries have the form "Xyz.|Xyzfeld", with the abbreviation before the bar.
    QStringList abkuerzungen;
    QString erwartet;
};

// Two codes from 128 to 159, the range where cp1252 and Latin-1 differ. They stand where the case
// rules would apply, directly after a replacement and as its first character, and must come
// through unchanged.
const QString sign159 = QString(cp1252::zeichen(159));
const QString sign131 = QString(cp1252::zeichen(131));

} // namespace

// Each row stands for one rule and is named after it. In the glued cases the seam decides:
// "abcXyz" gives "defxyz" because X now follows a letter, while "Xyz." keeps its capital if the
// list has an entry beginning with "Xyz.". The full stop counts, so "Xyz " is written small
// despite the same list. Brackets shelter "[ABB3.jpg]" just within one line, so the match in
// "[abb\r\njpg]" is replaced.
TEST(Ersetzlauf, ErsetztNachDenRegelnDerSchreibung)
{
    const QList<Ersetzfall> faelle = {
        {"case off: the replacement takes the case of each occurrence",
         "Carabus carabus", {"carabus", "pterostichus", false}, {}, "Pterostichus pterostichus"},
        {"case on: only the exact form, the replacement as typed",
         "Carabus carabus", {"carabus", "pterostichus", true}, {}, "Carabus pterostichus"},
        {"an occurrence beginning with a digit takes a capital",
         "1a und 1A", {"1a", "eins", false}, {}, "Eins und Eins"},
        {"a match at position 0 is replaced like any other",
         "abab", {"ab", "x", true}, {}, "xx"},
        {"a replacement holding the search text is not searched again",
         "ab ab", {"ab", "abab", true}, {}, "abab abab"},
        {"glued end: the following word is written small",
         "abcXyz", {"abc", "def", true}, {}, "defxyz"},
        {"glued end: a word of the abbreviation list keeps its capital",
         "abcXyz. weiter", {"abc", "def", true}, {"Xy.|Xylem", "Xyz.|Xyzfeld"}, "defXyz. weiter"},
        {"glued end: a list entry must begin with the word and its end",
         "abcXyz weiter", {"abc", "def", true}, {"Xyz.|Xyzfeld"}, "defxyz weiter"},
        {"a blank after the replacement changes nothing",
         "abc Xyz", {"abc", "def", true}, {}, "def Xyz"},
        {"a replacement ending in a digit changes nothing after it",
         "abcXyz", {"abc", "de1", true}, {}, "de1Xyz"},
        {"glued start: the letter before and the capital are written small",
         "xABC", {"ABC", "Def", true}, {}, "xdef"},
        {"glued start after a blank changes nothing",
         "x ABC", {"ABC", "Def", true}, {}, "x Def"},
        {"a figure name in brackets is left alone",
         "jpg [ABB3.jpg] jpg", {"jpg", "png", true}, {}, "png [ABB3.jpg] png"},
        {"a bracket on the next line does not shelter a match",
         "[abb\r\njpg]", {"jpg", "png", true}, {}, "[abb\r\npng]"},
        {"a match four characters before a closing bracket is replaced",
         "abc xy]", {"abc", "def", true}, {}, "def xy]"},
        {"a match fewer than four characters before a final bracket is replaced",
         "abc]", {"abc", "def", true}, {}, "def]"},
        {"a sign after the replacement keeps its code",
         "abc" + sign159 + "x", {"abc", "def", true}, {}, "def" + sign159 + "x"},
        {"a sign as first character of the replacement keeps its code",
         "X", {"x", sign131 + "y", false}, {}, sign131 + "y"},
        {"line ends count two and stay",
         "a\r\nab\r\nb", {"ab", "xy", true}, {}, "a\r\nxy\r\nb"},
        {"no occurrence: the text comes back unchanged",
         "Carabus", {"Nebria", "x", false}, {}, "Carabus"},
    };
    for (const Ersetzfall& fall : faelle) {
        EXPECT_EQ(ersetzt(fall.text, fall.vorgabe, fall.abkuerzungen), fall.erwartet) << fall.name;
    }
}

// Menu items are the alternatives, then a separator, skip, another separator and cancel.
TEST(Ersetzlauf, AlternativenWerdenAmFundAngeboten)
{
    // Item 2 is chosen three times, which is "y" in "x|y|z".
    Skriptmenue skript{{2, 2, 2}, {}, {}};
    RichBox arbeit;
    int gemacht = 0;
    const QString ergebnis = Ersetzen_mit_Auswahl(arbeit, "ab ab ab", {"ab", "x|y|z", true}, {},
                                                  skript.menue(), &gemacht);
    EXPECT_EQ(ergebnis, "y y y");
    EXPECT_EQ(gemacht, 3);
    EXPECT_EQ(skript.letzteEintraege,
              QStringList({"x", "y", "z", "-", "Überspringen", "-", "Abbrechen"}));
    // The finds lie at 0, 3 and 6 in the original. Each "ab" replaced by "y" shortens the text by
    // one, so the later popups open at 2 and 4.
    EXPECT_EQ(skript.positionen, QList<int>({0, 2, 4}));
}

// Leaving through the menu keeps what was replaced so far, unlike a cancel through the progress
// callback. In the first row the find at 0 is skipped, the one at 3 becomes "x", and the third has
// moved from 6 to 5 when the run is cancelled, leaving "ab x ab".
TEST(Ersetzlauf, UeberspringenUndAbbrechen)
{
    struct Fall
    {
        const char* name;
        QString text;
        QString suchtext;
        QString ersetzung;
        QList<int> antworten;
        QString erwartet;
        // Shows where the search resumes. In "aaa" skipping the find at 0 leads to the overlapping
        // one at 1; after the empty alternative turns "ab-ab" into "-ab", the next find is at 1.
        QList<int> positionen;
    };
    // With two alternatives "Überspringen" is item 4 and "Abbrechen" item 6.
    const QList<Fall> faelle = {
        {"skip, choose, cancel", "ab ab ab", "ab", "x|y", {4, 1, 6}, "ab x ab", {0, 3, 5}},
        {"a closed menu ends the run", "ab ab", "ab", "x|y", {0}, "ab ab", {0}},
        {"skipping goes on one character after the start", "aaa", "aa", "x|y", {4, 2}, "ay", {0, 1}},
        {"an empty alternative deletes the occurrence", "ab-ab", "ab", "|y", {1, 2}, "-y", {0, 1}},
    };
    for (const Fall& fall : faelle) {
        Skriptmenue skript{fall.antworten, {}, {}};
        RichBox arbeit;
        EXPECT_EQ(Ersetzen_mit_Auswahl(arbeit, fall.text, {fall.suchtext, fall.ersetzung, true},
                                       {}, skript.menue()),
                  fall.erwartet)
            << fall.name;
        EXPECT_EQ(skript.positionen, fall.positionen) << fall.name;
    }
}

TEST(Ersetzlauf, BalkenTestFolgtDerSchreibungsOption)
{
    // Only another case of the search text occurs: without the case option
    // the alternatives are offered, not the bars inserted.
    Skriptmenue skript{{2}, {}, {}};
    RichBox arbeit;
    // Item 2 is "y", and it comes out as "Y" because a chosen alternative takes the capital of the
    // occurrence just as a plain replacement does.
    EXPECT_EQ(Ersetzen_mit_Auswahl(arbeit, "Carabus", {"carabus", "x|y", false}, {}, skript.menue()),
              "Y");
    EXPECT_EQ(skript.positionen, QList<int>({0}));
    // With it there is no occurrence at all.
    EXPECT_EQ(ersetzt("Carabus", {"carabus", "x|y", true}), "Carabus");
}

TEST(Ersetzlauf, AlleErsetzenImGanzenTextOderInDerAuswahl)
{
    RichBox roh;
    RichBox arbeit;
    roh.setText("ab ab ab");
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue()), 3);
    EXPECT_EQ(roh.text(), "x x x");

    roh.setText("ab ab ab");
    // Selects the last two "ab", from 3 over 5 characters; the first one lies outside and must
    // survive.
    roh.setSelStart(3);
    roh.setSelLength(5);
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "xyz", true}, {}, keinMenue()), 2);
    EXPECT_EQ(roh.text(), "ab xyz xyz");
    EXPECT_EQ(roh.selStart(), 3);
    // The selection grows with its content: 5 characters plus one for each of the two
    // replacements, so it still covers the replaced part.
    EXPECT_EQ(roh.selLength(), 7);

    // Nothing found: the raw text is not written at all.
    int geschrieben = 0;
    // Connected after the earlier writes, so the count covers just the run that finds nothing.
    QObject::connect(&roh, &RichBox::change, [&geschrieben] { ++geschrieben; });
    roh.setSelStart(0);
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"Nebria", "x", false}, {}, keinMenue()), 0);
    EXPECT_EQ(geschrieben, 0);
    EXPECT_EQ(roh.text(), "ab xyz xyz");
}

// What a jump or the switch to the raw text leaves selected, a lead number
// alone, is no range to replace in; anything more is.
TEST(Ersetzlauf, EineGewaehlteLeitzifferIstKeinBereich)
{
    // A lead number is "#" followed by digits up to the end of the selection. A lone "#", a
    // trailing blank or a letter after the digits makes it an ordinary selection.
    const struct
    {
        const char* auswahl;
        bool nurLeitziffer;
    } faelle[] = {{"#16", true}, {"#1", true}, {"#", false}, {"#16 ", false}, {"#16a", false},
                  {"16", false}, {"#1\tab", false}, {"", false}};
    for (const auto& fall : faelle)
        EXPECT_EQ(Nur_Leitziffer(QString::fromLatin1(fall.auswahl)), fall.nurLeitziffer) << fall.auswahl;

    RichBox roh;
    RichBox arbeit;
    roh.setText("#1\tab\r\n#16\tab ab");
    roh.setSelStart(int(roh.text().indexOf("#16")));
    // Selects just "#16". The three replacements expected below include the one in the first line,
    // which shows that the whole text was searched.
    roh.setSelLength(3);
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue()), 3);
    EXPECT_EQ(roh.text(), "#1\tx\r\n#16\tx x");
}

// A run cancelled through its progress reports -1 and leaves the raw text
// unwritten, its selection too; the progress counts up to the text's length.
TEST(Ersetzlauf, AbgebrochenBleibtDerRohtextUnberuehrt)
{
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("ab ");
    RichBox roh;
    RichBox arbeit;
    roh.setText(text);
    roh.setSelStart(3);
    int geschrieben = 0;
    QObject::connect(&roh, &RichBox::change, [&geschrieben] { ++geschrieben; });
    int gefragt = 0;
    // Starts below zero so that a first report of 0 still counts as progress.
    qint64 zuletzt = -1;
    // Says no at the third ask. The count of exactly 3 checked below shows that the run does not
    // ask again after a refusal.
    const auto abbrechen = [&](qint64 erledigt, qint64 gesamt) {
        EXPECT_GT(erledigt, zuletzt);
        EXPECT_LE(erledigt, gesamt);
        zuletzt = erledigt;
        return ++gefragt < 3;
    };
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue(), abbrechen), -1);
    EXPECT_EQ(gefragt, 3);
    EXPECT_EQ(geschrieben, 0);
    EXPECT_EQ(roh.text(), text);
    EXPECT_EQ(roh.selStart(), 3);

    // Over a selection the same.
    roh.setSelLength(1500);
    // The callback refers to these variables, so they are reset for the second run; otherwise it
    // would refuse at once and its check for rising progress would fail.
    gefragt = 0;
    zuletzt = -1;
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue(), abbrechen), -1);
    EXPECT_EQ(geschrieben, 0);
    EXPECT_EQ(roh.text(), text);
    EXPECT_EQ(roh.selStart(), 3);
    EXPECT_EQ(roh.selLength(), 1500);
    // Gives up the selection so that the last run covers the whole text and finds all 1000
    // occurrences.
    roh.setSelLength(0);

    int weiter = 0;
    EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue(),
                            [&weiter](qint64, qint64) { return ++weiter > 0; }),
              1000);
    // Asking more than once shows that the progress is reported during the run, not just at its
    // end.
    EXPECT_GT(weiter, 1);
    EXPECT_EQ(roh.text(), QString(text).replace(QLatin1String("ab"), QLatin1String("x")));
}

// Over a text of many lines the run first fills its work box line by line,
// then replaces; the progress rises through both and reaches its whole
// once, when every occurrence is replaced and only the writing is left. A
// cancel in either step or at that last ask leaves the raw text and its
// document as they were.
TEST(Ersetzlauf, GanzerTextInSchrittenUndAbbrechbar)
{
    // 500 lines with two occurrences each, which gives the 1000 expected in the uncancelled case.
    QString text;
    for (int i = 0; i < 500; ++i)
        text += QStringLiteral("#%1\tab ab\r\n").arg(i + 1);
    const QString erwartet = QString(text).replace(QLatin1String("ab"), QLatin1String("x"));
    const struct
    {
        const char* name;
        int abbrechenBeiFrage;   // cancels at this ask; 0: once replacing, -1: never, -2: at the whole
        int ergebnis;
    } faelle[] = {{"cancelled while the work box fills", 5, -1},
                  {"cancelled while replacing", 0, -1},
                  {"cancelled as only the writing is left", -2, -1},
                  {"not cancelled", -1, 1000}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RichBox roh;
        RichBox arbeit;
        roh.setText(text);
        // Compared as a pointer later: the same address shows that the box still has its old
        // document, not a new one with equal text.
        const QTextDocument* dokument = roh.dokument();
        int geschrieben = 0;
        QObject::connect(&roh, &RichBox::change, [&geschrieben] { ++geschrieben; });
        int gefragt = 0;
        qint64 zuletzt = -1;
        qint64 ganz = 0;
        // Set from 40 percent of the whole onwards, in integer arithmetic: of 1000 the report 400
        // is the first that counts as replacing.
        bool imErsetzen = false;
        int amEnde = 0;
        const auto fortschritt = [&](qint64 erledigt, qint64 gesamt) {
            EXPECT_GT(erledigt, zuletzt);
            EXPECT_LE(erledigt, gesamt);
            EXPECT_EQ(amEnde, 0) << "asked after the whole";
            zuletzt = erledigt;
            // The report of the whole is counted apart from the others and returns early, so it is
            // refused in the -2 case alone.
            if (erledigt == gesamt) {
                ++amEnde;
                return fall.abbrechenBeiFrage != -2;
            }
            ganz = gesamt;
            ++gefragt;
            // The fill asks once a line; the replacing once every few dozen
            // occurrences, past the fill's share.
            imErsetzen = imErsetzen || erledigt * 100 >= gesamt * 40;
            if (fall.abbrechenBeiFrage > 0)
                return gefragt < fall.abbrechenBeiFrage;
            if (fall.abbrechenBeiFrage == 0)
                return !imErsetzen;
            return true;
        };
        EXPECT_EQ(Alle_ersetzen(roh, arbeit, {"ab", "x", true}, {}, keinMenue(), fortschritt), fall.ergebnis);
        EXPECT_GT(zuletzt, 0);
        // The two negative settings reach the whole, once each; a cancel during the fill or the
        // replacing stops before it.
        EXPECT_EQ(amEnde, fall.abbrechenBeiFrage < 0 ? 1 : 0);
        if (fall.ergebnis < 0) {
            EXPECT_EQ(geschrieben, 0);
            EXPECT_EQ(roh.text(), text);
            EXPECT_EQ(roh.dokument(), dokument);
            // The document separates its blocks with "\n" where the box's text has "\r\n", so the
            // expectation is converted first.
            EXPECT_EQ(roh.dokument()->toPlainText(), QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        } else {
            EXPECT_TRUE(imErsetzen);
            // A thousand replacements reach the raw text as a single write.
            EXPECT_EQ(geschrieben, 1);
            EXPECT_EQ(roh.text(), erwartet);
            EXPECT_EQ(roh.dokument()->toPlainText(), QString(erwartet).replace(QLatin1String("\r\n"), QLatin1String("\n")));
            EXPECT_EQ(roh.selStart(), 0);
            EXPECT_EQ(roh.selLength(), 0);
        }
    }
}

// Replaces just the selected occurrence, under the same case rules as the full run but without a
// menu: the bars of "x|y" go into the text as typed. In the last row the selected "cd" is small,
// so "Xy" becomes "xy".
TEST(Ersetzen, ErsetztDieAuswahl)
{
    struct Fall
    {
        const char* name;
        QString text;
        int start;
        int laenge;
        Suchvorgabe vorgabe;
        QString erwartet;
    };
    const QList<Fall> faelle = {
        {"case off takes the selection's capital", "Carabus nemoralis", 0, 7,
         {"carabus", "pterostichus", false}, "Pterostichus nemoralis"},
        {"case on inserts as typed", "Carabus nemoralis", 0, 7, {"carabus", "pterostichus", true},
         "pterostichus nemoralis"},
        {"the letter after the replacement is written small", "abcDef", 0, 3, {"abc", "xyz", true},
         "xyzdef"},
        {"bars are inserted as typed", "ab cd", 3, 2, {"cd", "x|y", true}, "ab x|y"},
        {"at the end of the text nothing follows", "ab cd", 3, 2, {"cd", "Xy", false}, "ab xy"},
    };
    for (const Fall& fall : faelle) {
        RichBox roh;
        roh.setText(fall.text);
        roh.setSelStart(fall.start);
        roh.setSelLength(fall.laenge);
        EXPECT_TRUE(Auswahl_ersetzen(roh, fall.vorgabe)) << fall.name;
        EXPECT_EQ(roh.text(), fall.erwartet) << fall.name;
    }

    RichBox roh;
    roh.setText("ab cd");
    // A start without a length selects nothing, so there is nothing to replace: the call returns
    // false and leaves the text as it was.
    roh.setSelStart(1);
    EXPECT_FALSE(Auswahl_ersetzen(roh, {"ab", "x", true}));
    EXPECT_EQ(roh.text(), "ab cd");
}

// Starting one character further on lets repeated calls move from find to find, overlapping ones
// included. In "aaaa" the first call starts at 1 and passes over the match at 0, the second finds
// 2, and the third starts at 3, where a single "a" is left. It returns -1 and does not wrap round
// to the beginning.
TEST(Weitersuchen, SuchtAbEinemZeichenNachDemAuswahlanfang)
{
    RichBox roh;
    roh.setText("aaaa");
    const Suchvorgabe vorgabe{"aa", {}, true};
    EXPECT_EQ(Weitersuchen(roh, vorgabe), 1);
    EXPECT_EQ(roh.selLength(), 2);
    EXPECT_EQ(Weitersuchen(roh, vorgabe), 2);
    EXPECT_EQ(Weitersuchen(roh, vorgabe), -1);

    roh.setText("Carabus");
    EXPECT_EQ(Weitersuchen(roh, {"arabus", {}, false}), 1);
    // The find before this moved the selection to 1, and the next search would start at 2 and miss
    // the word whatever its case. Going back to 0 makes the case option decide the result.
    roh.setSelStart(0);
    EXPECT_EQ(Weitersuchen(roh, {"ARABUS", {}, true}), -1);
    roh.setSelStart(0);
    EXPECT_EQ(Weitersuchen(roh, {"ARABUS", {}, false}), 1);
}
