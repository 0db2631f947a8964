// The token passes, one key text per row: the coloured and bold spans the
// display shows after a whole-text run, and the text when a pass put a blank
// in. Rows with key texts create them in the group's folder of key texts.

#include "formatieren_hilfen.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "formatter/markup.h"
#include "formatter/namenspruefung.h"
#include "formatter/scan.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One row of the token table. The fields with defaults come last, so that a row can stop after its
// spans.
struct Zeile
{
    const char* name;
    // Need not start with "#". The test puts a lead in front where it does not.
    QString text;
    // The spans in text order, each as the quoted text, its colour and "fett" if it is bold. The
    // span of a lead the test puts in front is left out here.
    QStringList spannen;
    QString danach = QString();          // the display's text afterwards; empty = unchanged
    QStringList schluesseltexte = {};    // key texts of the group
    // Runs the row in the English edition, which also changes the folder the key texts are created
    // in.
    bool englisch = false;
};

class Markup : public ::testing::TestWithParam<Zeile>
{
protected:
    void TearDown() override
    {
        // Edition, root folder and group table are global, so each row has to leave them as the
        // next test expects them.
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen.Stammverzeichnis.clear();
        Gruppentabelle::programm().anlegen();
    }
};

TEST_P(Markup, ZeigtDieSpannen)
{
    const Zeile& zeile = GetParam();
    // Set first, because the folder name and the argument of the run below are taken from the
    // current edition.
    Edition::setzen(zeile.englisch ? Edition::Sprache::Englisch : Edition::Sprache::Deutsch);

    QTemporaryDir stamm;
    ASSERT_TRUE(stamm.isValid());
    const QString textordner = stamm.path() + QStringLiteral("/carab/")
                               + Edition::aktuell().textordner;
    ASSERT_TRUE(QDir().mkpath(textordner));
    for (const QString& name : zeile.schluesseltexte) {
        QFile datei(textordner + QLatin1Char('/') + name);
        // Opening for writing creates the file. It stays empty, since the rows depend on its name
        // alone.
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }

    // Points to the temporary folder, so that the run sees exactly the key texts of this row.
    Einstellungen.Stammverzeichnis = stamm.path() + QLatin1Char('/');
    Gruppentabelle::programm().Aktuelle_Gruppe_setzen(
        Gruppentabelle::programm().hinzufuegen(QStringLiteral("carab")));

    // Lines before the first "#" are the header block, which has a pass of its
    // own; a row that does not open with a lead gets one in front.
    const bool mitLeitziffer = !zeile.text.startsWith(QLatin1Char('#'));
    // For ">>> Name" the run gets "#1", a tab and then ">>> Name", and the span '#1' is expected
    // ahead of those of the row.
    const QString vorspann = mitLeitziffer ? u"#1\t"_s : QString();
    QStringList spannen = zeile.spannen;
    if (mitLeitziffer)
        spannen.prepend(u"'#1' 9 fett"_s);

    FormatierzielAttrappe ziel;
    ziel.r_text.setText(vorspann + zeile.text);
    Formatieren(ziel, Edition::aktuell().formatierenNeu);

    // The lead in front is added to both sides, so the rows need not mention it.
    EXPECT_EQ(Lesbar(ziel.r_text.text()),
              Lesbar(vorspann + (zeile.danach.isEmpty() ? zeile.text : zeile.danach)));
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(spannen));
    // The blank a pass put in must not grow with each run: "...12 " before a line end has to stay
    // as it is.
    Zweiter_Lauf_aendert_nichts(ziel, Edition::aktuell().formatierenNeu);
    Zweiter_Lauf_aendert_nichts(ziel, QString());
}

// One step away from black in each channel, so it appears as an RGB value and not as colour 0. The
// rows expect it for results such as "...Carabus auratus".
const QString nahschwarz = QStringLiteral("rgb(1,1,1) fett");

// Leads, numeric results and ">>>" references show in 9, "+++" references in 12, web searches in
// 2, and marked text in 0 between signs in 15. A genus alone is 9 if its key text exists and 3 if
// not; for "Carabus_s.str." the file looked for is Carabus.txt. Where a blank goes in before the
// line end, it belongs to the span of a result, as in '...12 ', but not to that of a reference, as
// in '>>>Name'.
INSTANTIATE_TEST_SUITE_P(
    Tokentabelle, Markup,
    ::testing::Values(
        // Lead anchors.
        Zeile{"Leitziffer", u"#12 Flügel"_s, {u"'#12' 9 fett"_s}},
        Zeile{"LeitzifferInKlammern", u"(#12)"_s, {u"'#12' 9 fett"_s}},
        Zeile{"RauteVorLeerzeichen", u"# Flügel"_s, {u"'#' 9 fett"_s}},
        Zeile{"LeitzifferAmTextende", u"Text #12"_s, {u"'#12' 9 fett"_s}},
        Zeile{"EndezeichenAlsLetztesZeichen", u"#12)"_s, {u"'#12' 9 fett"_s}},
        Zeile{"RauteImWort", u"A#1 x"_s, {u"'#1' 9 fett"_s}},
        // Results.
        Zeile{"LeitzifferErgebnisAmZeilenende", u"#1 Flügel\t...12\r\nx"_s,
              {u"'#1' 9 fett"_s, u"'...12 ' 9 fett"_s}, u"#1 Flügel\t...12 \r\nx"_s},
        Zeile{"LeerzeichenNachPunkten", u"... Carabus\r\n"_s, {u"'... Carabus' 9 fett"_s}},
        Zeile{"EinbuchstabigesWort", u"...a x\r\n"_s, {u"'...a x' 9 fett"_s}},
        Zeile{"NameMitZeiger", u"...Carabus auratus L. {1234}\r\n"_s,
              {u"'...Carabus auratus L. ' "_s + nahschwarz}},
        Zeile{"GattungOhneSchluessel", u"...Carabus\r\n"_s, {u"'...Carabus ' 3 fett"_s},
              u"...Carabus \r\n"_s},
        Zeile{"GattungMitSchluessel", u"...Carabus\r\n"_s, {u"'...Carabus ' 9 fett"_s},
              u"...Carabus \r\n"_s, {u"Carabus.txt"_s}},
        Zeile{"GattungSstrMitSchluessel", u"...Carabus_s.str.\r\n"_s,
              {u"'...Carabus_s.str. ' 9 fett"_s}, u"...Carabus_s.str. \r\n"_s,
              {u"Carabus.txt"_s}},
        Zeile{"GattungSstrSuchtNichtDenSchluesselnamen", u"...Carabus_s.str.\r\n"_s,
              {u"'...Carabus_s.str. ' 3 fett"_s}, u"...Carabus_s.str. \r\n"_s,
              {u"Carabus_s.txt"_s}},
        Zeile{"VierPunkte", u"....12"_s, {u"'....12' 9 fett"_s}},
        Zeile{"ErgebnisBisTab", u"...Carabus auratus\tweiter"_s,
              {u"'...Carabus auratus' "_s + nahschwarz}},
        Zeile{"ErgebnisAmTextende", u"x ...12"_s, {u"'...12' 9 fett"_s}},
        Zeile{"MarkierungImErgebnis", u"...Carabus ‹wichtig› x\r\n"_s,
              {u"'...Carabus ' "_s + nahschwarz, u"'‹' 15 fett"_s, u"'wichtig' 0 fett"_s,
               u"'›' 15 fett"_s, u"' x' "_s + nahschwarz}},
        // References.
        Zeile{"Verweis", u">>> Name"_s, {u"'>>> Name' 9 fett"_s}},
        Zeile{"VerweisInAnfuehrungszeichen", u">>>\"Zwei Worte\" weiter"_s,
              {u"'>>>\"Zwei Worte\"' 9 fett"_s}},
        Zeile{"VerweisOhneSchlusszeichen", u">>>\"Offen bis\r\nnext"_s,
              {u"'>>>\"Offen bis' 9 fett"_s}, u">>>\"Offen bis \r\nnext"_s},
        // The blanks before the line end are not part of the span, so no
        // further blank goes in.
        Zeile{"VerweisOhneSchlusszeichenVorLeerzeichen", u">>>\"Offen bis \t \r\nnext"_s,
              {u"'>>>\"Offen bis' 9 fett"_s}},
        Zeile{"VerweisVorZeilenende", u">>>Name\r\nx"_s, {u"'>>>Name' 9 fett"_s},
              u">>>Name \r\nx"_s},
        Zeile{"VerweisAmTextende", u"x >>>"_s, {u"'>>>' 9 fett"_s}},
        Zeile{"PlusverweisMitLeerzeichen", u"+++ Name"_s, {u"'+++' 12 fett"_s}},
        Zeile{"PlusverweisAmTextende", u"x +++Name"_s, {u"'+++Name' 12 fett"_s}},
        Zeile{"PlusverweisVorZeilenende", u"+++Name\r\nx"_s, {u"'+++Name' 12 fett"_s},
              u"+++Name \r\nx"_s},
        // Marker and web-search spans.
        Zeile{"Markierung", u"‹wichtig›"_s,
              {u"'‹' 15"_s, u"'wichtig' 0 fett"_s, u"'›' 15"_s}},
        Zeile{"MarkierungBisZeilenende", u"‹wichtig bis\r\nnext"_s,
              {u"'‹' 15"_s, u"'wichtig bis' 0 fett"_s}},
        Zeile{"Websuche", u"·Carabus auratus·"_s, {u"'·Carabus auratus·' 2 fett"_s}},
        Zeile{"WebsucheEndetAmKomma", u"·Carabus, auratus·"_s,
              {u"'·Carabus,' 2 fett"_s, u"'·' 2 fett"_s}},
        // Overlapping spans: the later pass wins.
        Zeile{"PlusverweisUeberLeitziffer", u"+++#4"_s, {u"'+++#4' 12 fett"_s}},
        Zeile{"PlusverweisUeberErgebnis", u"+++...12"_s, {u"'+++...12' 12 fett"_s}},
        Zeile{"OhneToken", u"Flügel rot ||| ♂\r\n"_s, {}},
        // The English edition has neither marker nor web-search spans.
        Zeile{"EnglischOhneMarkierungUndWebsuche", u"‹wichtig› ·Carabus· >>> x"_s,
              {u"'>>> x' 9 fett"_s}, QString(), {}, true},
        Zeile{"EnglischErgebnis", u"...12\r\n"_s, {u"'...12 ' 9 fett"_s}, u"...12 \r\n"_s, {},
              true}),
    Zeilenname());

// The pointer insertion after a result was coloured.
struct Zeigerzeile
{
    const char* name;
    QString text;
    // The pointer as text. It is written out unchanged, so "1234*" keeps its asterisk, but it must
    // have a number other than 0 in front to count.
    QString zeigerwert;
    QString danach;          // empty = unchanged
};

// Needs no set-up: the test calls the two passes itself on the work buffer and uses neither a
// folder nor a group.
class Zeiger : public ::testing::TestWithParam<Zeigerzeile>
{
};

TEST_P(Zeiger, KommtAnsZeilenende)
{
    const Zeigerzeile& zeile = GetParam();
    FormatierzielAttrappe ziel;
    ziel.Formtext.setText(zeile.text);
    Formatierlauf lauf{ziel};
    Ergebniswerte werte;
    werte.Namensfarbe = Farben::palette(9);
    werte.Zeigerwert = zeile.zeigerwert;
    const int anfang = int(zeile.text.indexOf(u"..."_s));
    // The set of names is empty, so the end of the span cannot depend on any key text.
    const int ende = Spannenende(ziel.Formtext, anfang, Namensmenge());
    werte.Ergebnisposition = anfang;
    // The result is selected from its dots to the end of its span before it is coloured.
    ziel.Formtext.setSelStart(anfang);
    ziel.Formtext.setSelLength(ende - anfang);
    // Read now, because the passes below change the text and the selection.
    const QString span = ziel.Formtext.selText();

    // The colour comes first, so the pointer is inserted next to text that is already bold and
    // coloured. This order is what makes the check for a plain pointer below meaningful.
    Ergebnis_faerben(lauf, werte);
    Zeiger_einfuegen(lauf, werte);

    // An empty danach stands for no insertion; the text, the change flag and the position are all
    // checked against that.
    const bool eingefuegt = !zeile.danach.isEmpty();
    const QString danach = eingefuegt ? zeile.danach : zeile.text;
    EXPECT_EQ(Lesbar(ziel.Formtext.text()), Lesbar(danach));
    EXPECT_EQ(lauf.Anzeige_geaendert, eingefuegt);
    // The next search starts behind the pointer's "}".
    EXPECT_EQ(werte.Ergebnisposition,
              eingefuegt ? int(danach.indexOf(QLatin1Char('}'))) : anfang);
    // The pointer shows plain, though the text before it is bold and coloured.
    EXPECT_EQ(Lesbar(Spannen(ziel.Formtext)), Lesbar(QStringList{u"'"_s + span + u"' 9 fett"_s}));
}

// The pointer goes to the end of the line, not of the result: behind a tab it follows "weiter".
// One blank separates it from the text. An empty value, "0" and a word insert nothing.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, Zeiger,
    ::testing::Values(
        Zeigerzeile{"VorDemZeilenende", u"...Carabus auratus\r\nnext"_s, u"1234"_s,
                    u"...Carabus auratus {1234}\r\nnext"_s},
        Zeigerzeile{"HinterDemTab", u"...Carabus\tweiter\r\n"_s, u"1234*"_s,
                    u"...Carabus\tweiter {1234*}\r\n"_s},
        Zeigerzeile{"AmTextende", u"x\r\n...Carabus"_s, u"77"_s, u"x\r\n...Carabus {77}"_s},
        Zeigerzeile{"OhneWert", u"...Carabus\r\n"_s, QString(), QString()},
        Zeigerzeile{"NullIstKeinWert", u"...Carabus\r\n"_s, u"0"_s, QString()},
        Zeigerzeile{"TextIstKeinWert", u"...Carabus\r\n"_s, u"Neu"_s, QString()}),
    Zeilenname());

TEST(Zahlenwert, LiestDieFuehrendeZahl)
{
    // Reading stops at the first character that does not fit, so "2.5.1" gives 2.5 and "12 Flügel"
    // gives 12. Blanks are skipped even between digits, which makes " 1 2" 12. An exponent without
    // digits is dropped, "&H" reads hexadecimal (1A = 16 + 10) and "&O" octal (17 = 8 + 7). Text
    // without a leading number gives 0.
    const QList<QPair<QString, double>> faelle = {
        {u"12"_s, 12},        {u"12 Flügel"_s, 12}, {u"Carabus"_s, 0},  {u" 1 2"_s, 12},
        {u"-3"_s, -3},        {u".12"_s, 0.12},     {u"1e3x"_s, 1000},  {u"&H1A"_s, 26},
        {u"&O17"_s, 15},      {u""_s, 0},           {u"1234*"_s, 1234}, {u"."_s, 0},
        {u"e5"_s, 0},         {u"0"_s, 0},          {u"2.5.1"_s, 2.5},  {u"7e"_s, 7},
    };
    for (const auto& [text, wert] : faelle)
        EXPECT_DOUBLE_EQ(Zahlenwert(text), wert) << Lesbar(text);
}

} // namespace
