// The editing commands of a key window on its boxes: signs, case,
// strike-through and the clipboard commands.
#include "textwindow/bearbeitung.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/symboltabelle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Gives the character for a cp1252 code as a string, so the signs can be written as numbers in the
// tables below.
QString z(int code)
{
    return QString(cp1252::zeichen(code));
}

class Bearbeitung : public ::testing::Test
{
protected:
    void SetUp() override { Symboltabelle_fuellen(); }
    // ZeichenJeProgramm leaves the English edition set, which would otherwise carry over into
    // later tests.
    void TearDown() override { Edition::setzen(Edition::Sprache::Deutsch); }

    // A box holding `text` with `laenge` characters from `start` selected.
    static void waehlen(RichBox& box, const QString& text, int start, int laenge)
    {
        box.setText(text);
        // The start comes first: setting it collapses the selection, so a length set earlier would
        // be lost.
        box.setSelStart(start);
        box.setSelLength(laenge);
    }
};

} // namespace

TEST_F(Bearbeitung, ZeichenJeProgramm)
{
    struct Fall
    {
        Edition::Sprache sprache;
        const char* name;
        QString zeichen;
    };
    // The same name can give different results by edition. "Zwitter" is the bare sign in German
    // and has a blank on either side in English; "Arbeiter" has a sign in German only, and English
    // returns an empty string for it.
    const Fall faelle[] = {
        {Edition::Sprache::Deutsch, "Männchen", z(131)},
        {Edition::Sprache::Deutsch, "Arbeiter", z(159)},
        {Edition::Sprache::Deutsch, "Zwitter", z(162)},
        {Edition::Sprache::Deutsch, "ausdauernd", z(165)},
        // The English program sets the hermaphrodite and plant signs apart.
        {Edition::Sprache::Englisch, "Männchen", z(131)},
        {Edition::Sprache::Englisch, "Weibchen", z(161)},
        {Edition::Sprache::Englisch, "Zwitter", QStringLiteral(" ") + z(162) + QStringLiteral(" ")},
        {Edition::Sprache::Englisch, "2-jährig", QStringLiteral(" ") + z(164) + QStringLiteral(" ")},
        {Edition::Sprache::Englisch, "Arbeiter", QString()},
    };
    for (const Fall& fall : faelle) {
        // Zeichen_fuer gets only the name, so the edition has to be switched before each call.
        Edition::setzen(fall.sprache);
        EXPECT_EQ(Zeichen_fuer(QString::fromUtf8(fall.name)), fall.zeichen) << fall.name;
    }
}

TEST_F(Bearbeitung, ZeichenErsetztDieAuswahlInDerSymbolschrift)
{
    RichBox box;
    // An ordinary font for the box, so that the symbol font found on the sign can only have come
    // from Zeichen_setzen.
    box.setFont(QFont(QStringLiteral("DejaVu Sans")));
    // "Flügel " takes positions 0 to 6, so 7 and 2 select the "xx".
    waehlen(box, QStringLiteral("Flügel xx rot"), 7, 2);
    Zeichen_setzen(box, z(161));
    EXPECT_EQ(box.text(), QStringLiteral("Flügel ") + z(161) + QStringLiteral(" rot"));
    // The caret ends up behind the one inserted sign, 7 + 1 = 8, ready for further typing.
    EXPECT_EQ(box.selStart(), 8);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(7);
    box.setSelLength(1);
    EXPECT_EQ(box.selFontName(), Symbolschrift_Name());
    // The text after it keeps its font.
    box.setSelStart(9);
    // Position 8 is the blank and 9 the "r" of "rot".
    box.setSelLength(1);
    EXPECT_NE(box.selFontName(), Symbolschrift_Name());
}

TEST_F(Bearbeitung, SchreibweiseDerAuswahl)
{
    RichBox box;
    waehlen(box, QStringLiteral("ein wort hier"), 4, 4);
    // The flag picks the direction, true for capitals and false for small letters; the result
    // tells whether there was a selection to change.
    EXPECT_TRUE(Schreibweise_setzen(box, true));
    EXPECT_EQ(box.text(), QStringLiteral("ein WORT hier"));
    // The caret lands behind the word, 4 + 4 = 8, with the selection gone.
    EXPECT_EQ(box.selStart(), 8);
    // All 11 characters are selected, so the umlaut has to change along with the plain letters.
    waehlen(box, QStringLiteral("GROSS Ärger"), 0, 11);
    EXPECT_TRUE(Schreibweise_setzen(box, false));
    EXPECT_EQ(box.text(), QStringLiteral("gross ärger"));
    // Without a selection nothing changes.
    EXPECT_FALSE(Schreibweise_setzen(box, true));
    EXPECT_EQ(box.text(), QStringLiteral("gross ärger"));
}

TEST_F(Bearbeitung, DurchstreichenUndZuruecknehmen)
{
    RichBox box;
    waehlen(box, QStringLiteral("alt neu"), 0, 3);
    EXPECT_TRUE(Durchstreichen(box, true));
    // Only the length is set again: the check relies on the call having left the selection start
    // at 0.
    box.setSelLength(3);
    EXPECT_TRUE(box.selStrikeThru());
    EXPECT_TRUE(Durchstreichen(box, false));
    EXPECT_FALSE(box.selStrikeThru());
    // Setting the start drops the selection, so the next call finds nothing to strike and returns
    // false.
    box.setSelStart(0);
    EXPECT_FALSE(Durchstreichen(box, true));
}

TEST_F(Bearbeitung, KopierenReichtDieAuswahlWeiter)
{
    RichBox box;
    waehlen(box, QStringLiteral("siehe [Abb.2] dort"), 6, 7);
    QString erhalten;
    // The selected text reaches the caller through the callback; the box keeps both its text and
    // its selection.
    Anzeige_kopieren(box, [&](QString& t) { erhalten = t; });
    EXPECT_EQ(erhalten, QStringLiteral("[Abb.2]"));
    EXPECT_EQ(box.selLength(), 7);
    EXPECT_EQ(box.text(), QStringLiteral("siehe [Abb.2] dort"));
}

TEST_F(Bearbeitung, AusschneidenLaesstAbgelegtesStehen)
{
    QClipboard* ablage = QGuiApplication::clipboard();
    struct Fall
    {
        QString ablage;
        int laenge;
        QString danach;
        bool geaendert;
    };
    // Each case starts with the caret at 4 in "ein wort hier". Cutting four characters removes the
    // word but neither blank, hence the two blanks in "ein  hier".
    const Fall faelle[] = {
        {QStringLiteral("anderes"), 4, QStringLiteral("ein  hier"), true},
        // The selection is what the clipboard holds: it stays.
        {QStringLiteral("wort"), 4, QStringLiteral("ein wort hier"), false},
        // Nothing selected: nothing to cut.
        {QStringLiteral("anderes"), 0, QStringLiteral("ein wort hier"), false},
    };
    for (const Fall& fall : faelle) {
        // The clipboard is shared by the whole process, so each case sets its own content first.
        ablage->setText(fall.ablage);
        RichBox box;
        waehlen(box, QStringLiteral("ein wort hier"), 4, fall.laenge);
        int kopiert = 0;
        EXPECT_EQ(Anzeige_ausschneiden(box, [&](QString&) { ++kopiert; }), fall.geaendert)
            << fall.ablage.toStdString();
        EXPECT_EQ(box.text(), fall.danach);
        // The selection is handed on even when the text is then left standing; only an empty
        // selection skips the callback.
        EXPECT_EQ(kopiert, fall.laenge > 0 ? 1 : 0);
    }
}

TEST_F(Bearbeitung, EinfuegenNurAnDerGemerktenStelle)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    RichBox box;
    box.setText(QStringLiteral("abcdef"));
    box.setSelStart(2);
    int marke = 2;   // the mouse-up left the caret here
    EXPECT_TRUE(Anzeige_einfuegen(box, marke));
    EXPECT_EQ(box.text(), QStringLiteral("abXYcdef"));
    // The mark moves with the caret, 2 + 2 inserted characters = 4, so a second paste could follow
    // directly.
    EXPECT_EQ(marke, 4);

    // The caret moved by keyboard: the first paste only remembers it.
    box.setSelStart(7);
    // Caret 7 differs from mark 4, so nothing is inserted and the mark becomes 7. The same call
    // repeated then finds them equal and pastes before the "f".
    EXPECT_FALSE(Anzeige_einfuegen(box, marke));
    EXPECT_EQ(box.text(), QStringLiteral("abXYcdef"));
    EXPECT_EQ(marke, 7);
    EXPECT_TRUE(Anzeige_einfuegen(box, marke));
    EXPECT_EQ(box.text(), QStringLiteral("abXYcdeXYf"));

    // A selection at the remembered place is replaced.
    box.setSelStart(0);
    box.setSelLength(2);
    // The mark is compared with the start of the selection, so it has to be 0 here for the two
    // selected characters to be replaced.
    marke = 0;
    EXPECT_TRUE(Anzeige_einfuegen(box, marke));
    EXPECT_EQ(box.text(), QStringLiteral("XYXYcdeXYf"));
}

namespace {

// A display holding `text`, the spans `fett` set bold, `auswahl` selected.
struct Anzeige
{
    QString text;
    // Pairs of start and length, not start and end; the same holds for the selection below.
    QList<QPair<int, int>> fett;
    QPair<int, int> auswahl;
};

void aufbauen(RichBox& box, const Anzeige& a)
{
    box.setText(a.text);
    for (const auto& [start, laenge] : a.fett) {
        box.setSelStart(start);
        box.setSelLength(laenge);
        box.setSelBold(true);
    }
    // The selection is set last because making the spans bold moves it.
    box.setSelStart(a.auswahl.first);
    box.setSelLength(a.auswahl.second);
}

// Moves the box's selection to the one character asked about, so a caret or selection to be tested
// must be read before this is called.
bool fettBei(RichBox& box, int position)
{
    box.setSelStart(position);
    box.setSelLength(1);
    return box.selBold();
}

} // namespace

TEST_F(Bearbeitung, FettEinUndAus)
{
    // The signs that stand in the text before and after a bold word.
    const QString auf = z(139);
    const QString zu = z(155);
    struct Fall
    {
        const char* was;
        Anzeige vorher;
        QString danach;
    };
    // A wholly bold selection is unmarked, any other is marked. To unmark, the selection is
    // widened over the bold span to the signs around it: with "or" selected at 6, the signs at 4
    // and 9 both go. Where a Tab, "#", line end or text end comes first, that character stays and
    // only the sign present is removed.
    const Fall faelle[] = {
        {"marks a word", {QStringLiteral("ein wort hier"), {}, {4, 4}},
         QStringLiteral("ein ") + auf + QStringLiteral("wort") + zu + QStringLiteral(" hier")},
        {"drops the trailing blank", {QStringLiteral("ein wort hier"), {}, {4, 5}},
         QStringLiteral("ein ") + auf + QStringLiteral("wort") + zu + QStringLiteral("hier")},
        {"unmarks from inside the span",
         {QStringLiteral("ein ") + auf + QStringLiteral("wort") + zu + QStringLiteral(" hier"), {{5, 4}}, {6, 2}},
         QStringLiteral("ein wort hier")},
        {"widening stops at a Tab", {QStringLiteral("#1\tab") + zu + QStringLiteral("cd"), {{3, 2}}, {3, 2}},
         QStringLiteral("#1\tabcd")},
        {"widening stops at a #", {QStringLiteral("x#ab") + zu, {{2, 2}}, {2, 2}}, QStringLiteral("x#ab")},
        {"widening stops at a line end", {auf + QStringLiteral("ab\r\ncd"), {{1, 2}}, {1, 2}},
         QStringLiteral("ab\r\ncd")},
        {"widening stops at the text end", {auf + QStringLiteral("ab"), {{1, 2}}, {1, 2}}, QStringLiteral("ab")},
        {"a mixed selection is marked", {QStringLiteral("ab cd"), {{0, 2}}, {0, 5}},
         auf + QStringLiteral("ab cd") + zu},
    };
    for (const Fall& fall : faelle) {
        RichBox box;
        aufbauen(box, fall.vorher);
        Fett_umschalten(box);
        EXPECT_EQ(box.text(), fall.danach) << fall.was;
    }
}

TEST_F(Bearbeitung, FettmarkenSindWeissDasWortFettUndSchwarz)
{
    RichBox box;
    aufbauen(box, {QStringLiteral("ein wort hier"), {}, {4, 4}});
    Fett_umschalten(box);
    // The opening sign is at 4, the word at 5 to 8 and the closing sign at 9, so the caret stands
    // at 10, outside the bold text. Read before fettBei moves it.
    EXPECT_EQ(box.selStart(), 10);
    box.setSelStart(4);
    box.setSelLength(1);
    EXPECT_EQ(box.selColor(), Farben::palette(15));
    EXPECT_TRUE(fettBei(box, 5));
    EXPECT_TRUE(fettBei(box, 8));
    // fettBei has left position 8 selected, so the colour check has to select its own character
    // again.
    box.setSelStart(5);
    box.setSelLength(1);
    EXPECT_EQ(box.selColor(), Farben::palette(0));
    box.setSelStart(9);
    box.setSelLength(1);
    EXPECT_EQ(box.selColor(), Farben::palette(15));
    EXPECT_FALSE(fettBei(box, 9));
    // The text behind the closing sign must not inherit the bold face.
    EXPECT_FALSE(fettBei(box, 10));
}

TEST_F(Bearbeitung, WebsucheOhneBlankeAmEnde)
{
    RichBox box;
    // Five characters from 4 take in the blank behind the word; it is dropped, so "hier" follows
    // the closing sign directly.
    aufbauen(box, {QStringLiteral("ein wort hier"), {}, {4, 5}});
    Websuche_markieren(box);
    EXPECT_EQ(box.text(), QStringLiteral("ein ") + z(183) + QStringLiteral("wort") + z(183) + QStringLiteral("hier"));
    // Positions 4 to 9 are the sign, the four letters and the sign again; unlike the bold marks,
    // these signs share the word's format.
    for (int i = 4; i < 10; ++i) {
        EXPECT_TRUE(fettBei(box, i)) << i;
        // Reads the character that fettBei has just selected, so the order of these two checks
        // matters.
        EXPECT_EQ(box.selColor(), Farben::palette(2)) << i;
    }
    EXPECT_FALSE(fettBei(box, 10));
}

TEST_F(Bearbeitung, AuswahlFuerDasMenue)
{
    struct Fall
    {
        QString text;
        int laenge;
        bool menue;
        int danach;
    };
    // A line end or Tab at the end of the selection is cut off by one character: "ab\r\n" shrinks
    // from 4 to 3 and keeps its CR, "ab\t" from 3 to 2. An empty selection gives false.
    const Fall faelle[] = {
        // CR LF: only the line feed is left out.
        {QStringLiteral("ab\r\ncd"), 4, true, 3},
        {QStringLiteral("ab\tcd"), 3, true, 2},
        {QStringLiteral("abcd"), 3, true, 3},
        {QStringLiteral("abcd"), 0, false, 0},
    };
    for (const Fall& fall : faelle) {
        RichBox box;
        aufbauen(box, {fall.text, {}, {0, fall.laenge}});
        // The call itself shortens the selection, so the length can only be checked after it.
        EXPECT_EQ(Auswahl_fuer_Menue(box), fall.menue) << fall.laenge;
        EXPECT_EQ(box.selLength(), fall.danach) << fall.laenge;
    }
}
