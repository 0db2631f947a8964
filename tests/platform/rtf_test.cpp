// The RTF reader and writer on their own, over plain QTextDocuments.
#include "platform/rtf.h"

#include "platform/farben.h"
#include "support/riesendateien.h"
#include "support/testumgebung.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A missing file is reported through EXPECT, as ASSERT needs a void function; readAll then gives
// an empty array, which the reader turns down with ok false.
QByteArray fixture(const QString& name)
{
    QFile datei(Testumgebung::fixtures() + QStringLiteral("/rtf/") + name);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << name.toStdString();
    return datei.readAll();
}

// The document's text with its paragraphs joined by CR LF.
QString text(const QTextDocument& d)
{
    // toRawText keeps no-break spaces and U+2028 as they stand, which toPlainText would change.
    // Since one separator becomes two characters here, an index into this string is no document
    // position; stelle searches the raw text for that reason.
    return d.toRawText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

// A QTextDocument can't be copied, so lesen fills one of these by reference instead of returning
// it.
struct Gelesen
{
    QTextDocument dokument;
    rtf::Ergebnis ergebnis;
};

// Reads at the start of g's document. Text or a default font the test put there beforehand is
// still in place when the reader begins.
void lesen(Gelesen& g, const QByteArray& daten)
{
    QTextCursor c(&g.dokument);
    g.ergebnis = rtf::lesen(daten, c, rtf::Ziel::Dokument);
}

// The format of the character at document position p.
QTextCharFormat formatAn(const QTextDocument& d, int p)
{
    // The cursor's constructor wants a mutable document, but the cursor only moves and selects
    // here; nothing is edited.
    QTextCursor c(const_cast<QTextDocument*>(&d));
    c.setPosition(p);
    // charFormat answers for the character before the cursor, so the cursor has to end at p + 1.
    // If p is a paragraph separator, p + 1 starts the next block and the answer would be that of
    // its first character.
    c.setPosition(p + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

// Position of the n-th occurrence of `was` in the document's raw text.
int stelle(const QTextDocument& d, const QString& was)
{
    // Finds the first occurrence, so the text searched for must be unique up to there. In raw text
    // a paragraph end counts as one character, which makes the index a document position. If
    // nothing is found the test is marked as failed and -1 is still returned.
    const int p = int(d.toRawText().indexOf(was));
    EXPECT_GE(p, 0) << was.toStdString();
    return p;
}

// An invalid colour stands for "automatic". Without the property check an unset foreground would
// come back as black and couldn't be told from a black that was set.
QColor farbe(const QTextCharFormat& f)
{
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
}

// UTF-8 text compares with narrow literals and stays legible in gtest's failure output.
std::string s(const QString& t)
{
    return t.toStdString();
}

} // namespace

TEST(Rtf, WindowsSchluesselMitFarbenFettUndSymbolschrift)
{
    Gelesen g;
    lesen(g, fixture(QStringLiteral("windows_schluessel.rtf")));
    ASSERT_TRUE(g.ergebnis.ok);
    EXPECT_TRUE(g.ergebnis.vollstaendig);
    const QTextDocument& d = g.dokument;
    EXPECT_EQ(s(text(d)), s(QStringLiteral("Carabus \u0192 Schlüssel\r\n"
                                           "#1\tHalsschild herzförmig ...2\r\n"
                                           "-\tHalsschild quer [Abb.1] alt\r\n"
                                           "#2\tFlügel kurz")));

    const QTextCharFormat leitziffer = formatAn(d, stelle(d, QStringLiteral("#1")) + 1);
    EXPECT_EQ(farbe(leitziffer), Farben::palette(9));
    EXPECT_EQ(leitziffer.fontWeight(), QFont::Bold);
    // The search finds the first of the three dots, so this is the format at the start of the
    // result, not that of its number.
    const QTextCharFormat ergebnis = formatAn(d, stelle(d, QStringLiteral("...2")));
    EXPECT_EQ(farbe(ergebnis), Farben::palette(12));
    EXPECT_EQ(ergebnis.fontWeight(), QFont::Bold);
    const QTextCharFormat abbildung = formatAn(d, stelle(d, QStringLiteral("[Abb.1]")));
    EXPECT_EQ(farbe(abbildung), Farben::palette(4));
    const QTextCharFormat schlicht = formatAn(d, stelle(d, QStringLiteral("Halsschild")));
    EXPECT_FALSE(schlicht.hasProperty(QTextFormat::ForegroundBrush));   // \cf0: automatic
    EXPECT_EQ(schlicht.fontWeight(), QFont::Normal);
    EXPECT_EQ(schlicht.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(schlicht.fontPointSize(), 10.0);
    EXPECT_TRUE(formatAn(d, stelle(d, QStringLiteral("alt"))).fontStrikeOut());
    EXPECT_TRUE(formatAn(d, stelle(d, QStringLiteral("kurz"))).fontItalic());
    EXPECT_FALSE(formatAn(d, stelle(d, QStringLiteral("Flügel"))).fontItalic());

    const QTextCharFormat zeichen = formatAn(d, stelle(d, QStringLiteral("\u0192")));
    EXPECT_EQ(zeichen.fontFamilies().toStringList(), QStringList{QStringLiteral("Florasym")});
    // The font's charset number stays on the run as a property, because the family name alone
    // doesn't tell how the characters were mapped; 2 is the symbol charset.
    EXPECT_EQ(zeichen.intProperty(rtf::kZeichensatz), 2);

    // Paragraph format: tab stops and indents in pixels.
    const QTextBlockFormat absatz = d.firstBlock().blockFormat();
    // ASSERT, because the next lines index the list and would run past its end if it were shorter.
    ASSERT_EQ(absatz.tabPositions().size(), 2);
    EXPECT_EQ(absatz.tabPositions().at(0).position, 300.0);
    EXPECT_EQ(absatz.tabPositions().at(1).position, 600.0);
    // Pixels are twips divided by 15, so 57 stands for 855 twips. The indent of -7 is relative to
    // this margin: the first line starts at 50, the following ones at 57.
    EXPECT_EQ(absatz.leftMargin(), 57.0);
    EXPECT_EQ(absatz.textIndent(), -7.0);
    EXPECT_EQ(d.lastBlock().blockFormat().leftMargin(), 57.0);
}

TEST(Rtf, FremdeZieleWerdenUebersprungen)
{
    Gelesen g;
    lesen(g, fixture(QStringLiteral("fremd_mit_zielen.rtf")));
    ASSERT_TRUE(g.ergebnis.ok);
    EXPECT_TRUE(g.ergebnis.vollstaendig);
    // Stylesheet, info, picture, field instruction and footnote are gone;
    // \line ends a line like \par; \u252 with its fallback "?" is one "ü".
    EXPECT_EQ(s(text(g.dokument)),
              s(QStringLiteral("Grün grün\r\nzweite Zeile\r\nLink\u2022\u00a0x")));
    const QTextDocument& d = g.dokument;
    // The search is case-sensitive, so it passes over "Grün" at position 0 and hits the second
    // word.
    EXPECT_EQ(farbe(formatAn(d, stelle(d, QStringLiteral("grün")))), QColor(0, 128, 0));
    EXPECT_EQ(formatAn(d, 0).fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    EXPECT_EQ(formatAn(d, 0).fontPointSize(), 12.0);
}

TEST(Rtf, UnicodeUndErsatzzeichen)
{
    struct Fall { const char* rtf; const char16_t* text; };
    const Fall faelle[] = {
        {"{\\rtf1 \\u8364?x}", u"\u20acx"},                  // fallback skipped
        {"{\\rtf1\\uc2 \\u8364ABc}", u"\u20acc"},            // two fallback characters
        {"{\\rtf1\\uc0 \\u8364 x}", u"\u20acx"},             // none
        {"{\\rtf1 \\u8364\\'80 x}", u"\u20ac x"},            // \'hh is one fallback
        {"{\\rtf1\\uc3{\\u8364}ab}", u"\u20acab"},           // a group end stops skipping
        {"{\\rtf1 \\u-10179?\\u-8704?}", u"\U0001F600"},     // surrogate pair
        {"{\\rtf1 \\u-10179?x}", u"\ufffdx"},                // lone surrogate
        {"{\\rtf1 \\u-1?}", u"\uffff"},
        {"{\\rtf1 caf\xe9 \\'e4}", u"caf\u00e9 \u00e4"},     // raw 8-bit and escaped bytes
        {"{\\rtf1 \\'83\\'8b\\'9b\\'b7}", u"\u0192\u2039\u203a\u00b7"},
        {"{\\rtf1 a\\~b\\_c\\-d\\{\\}\\\\}", u"a\u00a0b-cd{}\\"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Florasym;}}\\f1\\u61571?\\'a1\\f0\\u61571?}",
         u"\u0192\u00a1\uf083"},
    };
    for (const Fall& f : faelle) {
        Gelesen g;
        lesen(g, QByteArray(f.rtf));
        EXPECT_TRUE(g.ergebnis.ok) << f.rtf;
        EXPECT_EQ(s(text(g.dokument)), s(QString::fromUtf16(f.text))) << f.rtf;
    }
}

TEST(Rtf, LetzterAbsatzwechselIstDieAbsatzmarke)
{
    struct Fall { const char* rtf; const char* text; };
    // A document has one paragraph from the start, so the closing \par ends that paragraph and
    // doesn't open another. In the second case the first \par ends "abc" and the second one is the
    // mark of the empty paragraph after it, hence one line end in the result. Bare CR and LF in
    // the data are no text.
    const Fall faelle[] = {
        {"{\\rtf1 abc\\par}", "abc"},
        {"{\\rtf1 abc\\par\r\n\\par\r\n}", "abc\r\n"},
        {"{\\rtf1 abc}", "abc"},
        {"{\\rtf1 a\\par\\par b\\par}", "a\r\n\r\nb"},
        {"{\\rtf1 \\par}", ""},
        {"{\\rtf1 }", ""},
        {"{\\rtf1 a\\par\\b\\cf1}", "a"},   // formats after the mark add nothing
    };
    for (const Fall& f : faelle) {
        Gelesen g;
        lesen(g, QByteArray(f.rtf));
        EXPECT_EQ(s(text(g.dokument)), f.text) << f.rtf;
    }
}

TEST(Rtf, EinfuegenBehaeltDasAbsatzformatDesZiels)
{
    QTextDocument d;
    QTextCursor c(&d);
    c.insertText(QStringLiteral("XY"));
    QTextBlockFormat ziel;
    ziel.setLeftMargin(20);
    c.setBlockFormat(ziel);
    // Between "X" and "Y", so that the target paragraph has text on both sides of the insertion.
    c.setPosition(1);
    // \li600 is 40 pixels and \li900 is 60. The second \par is the mark of the last paragraph and
    // opens no new one, so "Y" follows directly behind "b".
    const QByteArray quelle = "{\\rtf1\\pard\\li600 a\\par\\pard\\li900 b\\par}";
    const rtf::Ergebnis e = rtf::lesen(quelle, c, rtf::Ziel::Einfuegen);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(s(text(d)), "Xa\r\nbY");
    EXPECT_EQ(c.position(), 4);   // behind the inserted "b"
    // The paragraph ended by the data's \par takes its format; the rest of the
    // target paragraph keeps its own.
    EXPECT_EQ(d.firstBlock().blockFormat().leftMargin(), 40.0);
    // The 60 pixels of \li900 are dropped: "b" joins the rest of the target paragraph, whose
    // margin of 20 wins.
    EXPECT_EQ(d.lastBlock().blockFormat().leftMargin(), 20.0);
    QTextDocument d2;
    QTextCursor c2(&d2);
    c2.insertText(QStringLiteral("XY"));
    c2.setPosition(1);
    QTextBlockFormat ziel2;
    ziel2.setLeftMargin(20);
    c2.setBlockFormat(ziel2);
    // The same data without the closing \par and without a margin for "b" must lead to the same
    // text and margins.
    rtf::lesen("{\\rtf1\\pard\\li600 a\\par b}", c2, rtf::Ziel::Einfuegen);
    EXPECT_EQ(s(text(d2)), "Xa\r\nbY");
    EXPECT_EQ(d2.firstBlock().blockFormat().leftMargin(), 40.0);
    EXPECT_EQ(d2.lastBlock().blockFormat().leftMargin(), 20.0);
}

namespace {

// Builds a document run by run: text with a format; "\r\n" starts a paragraph.
struct Lauf
{
    QString text;
    QTextCharFormat format;
};

// The format holds just the properties set by the function, so one left out stays recognisable
// through hasProperty.
QTextCharFormat fmt(std::function<void(QTextCharFormat&)> setzen)
{
    QTextCharFormat f;
    setzen(f);
    return f;
}

// insertText starts a new block at a line feed inside a run, whereas U+2028 stays a character in
// its paragraph and keeps the run's format.
void fuellen(QTextDocument& d, const QList<Lauf>& laeufe)
{
    QTextCursor c(&d);
    for (const Lauf& l : laeufe)
        c.insertText(l.text, l.format);
}

// Every property the writer knows, as it resolves them.
struct Eigenschaften
{
    QString familie;
    qreal groesse;
    bool fett, kursiv, durch, unter;
    QColor farbe;
    // 0 if the run has no such property, otherwise the code of the lone line end that U+2028
    // stands for, '\r' or '\n'.
    int zeilenende;
    bool operator==(const Eigenschaften&) const = default;
};

// Comparing the formats themselves would fail: a run without font or size is written with the
// document's default font and comes back with both set. Here a missing family or size is filled in
// from the default font. A missing weight counts as not bold, even if the default font is bold,
// and a weight from DemiBold up counts as bold, since RTF has just on and off.
Eigenschaften eigenschaften(const QTextDocument& d, const QTextCharFormat& f)
{
    const QStringList fam = f.fontFamilies().toStringList();
    return {fam.isEmpty() ? d.defaultFont().family() : fam.first(),
            f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : d.defaultFont().pointSizeF(),
            f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::DemiBold : false,
            f.fontItalic(), f.fontStrikeOut(), f.fontUnderline(), farbe(f),
            f.intProperty(rtf::kZeilenende)};
}

} // namespace

TEST(Rtf, WasGeschriebenWirdWirdGleichGelesen)
{
    const QTextCharFormat fett = fmt([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    const QTextCharFormat rot = fmt([](QTextCharFormat& f) { f.setForeground(Farben::palette(12)); });
    const QTextCharFormat schwarz = fmt([](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 0)); });
    const QTextCharFormat alles = fmt([](QTextCharFormat& f) {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(true);
        f.setFontStrikeOut(true);
        f.setFontUnderline(true);
        // Nearly black on purpose: it must be kept apart from both black and the automatic colour.
        f.setForeground(QColor(1, 1, 1));
        f.setFontFamilies({QStringLiteral("Florasym")});
        // RTF counts font sizes in half points, so 13.5 is written as 27 and survives exactly.
        f.setFontPointSize(13.5);
    });
    // A lone CR or LF is held as U+2028 with its kind in this property, which has to come through
    // the round trip along with the character.
    const QTextCharFormat zeilenCr = fmt([](QTextCharFormat& f) { f.setProperty(rtf::kZeilenende, int('\r')); });
    const QTextCharFormat zeilenLf = fmt([](QTextCharFormat& f) { f.setProperty(rtf::kZeilenende, int('\n')); });

    struct Fall { const char* name; QList<Lauf> laeufe; };
    const QList<Fall> faelle = {
        {"leer", {}},
        {"schlicht", {{QStringLiteral("#1 Flügel"), {}}}},
        {"zeilen", {{QStringLiteral("a\nb\n\nc\n"), {}}}},
        {"nur Zeilenende", {{QStringLiteral("\n"), {}}}},
        {"formate", {{QStringLiteral("#1"), fett}, {QStringLiteral(" ...2"), rot},
                     {QStringLiteral(" alles"), alles}, {QStringLiteral(" schwarz"), schwarz}}},
        {"sonderzeichen", {{QStringLiteral("\\{}\t\u00a0\u0001 \u2039x\u203a \u00b7 \u0192 \u20ac"), {}}}},
        {"unicode", {{QStringLiteral("\u2642\u2640 \u4e2d \U0001F600 \u2028 \u0081\u009d"), alles}}},
        {"einzelne Zeilenenden", {{QStringLiteral("a"), {}}, {QString(QChar(0x2028)), zeilenCr},
                                  {QStringLiteral("b"), {}}, {QString(QChar(0x2028)), zeilenLf},
                                  {QStringLiteral("c"), {}}}},
        {"ziffern nach steuerwort", {{QStringLiteral("a"), fett}, {QStringLiteral("12 -3"), {}}}},
        {"leerzeichen nach steuerwort", {{QStringLiteral("a"), fett}, {QStringLiteral("  b "), {}}}},
    };
    for (const Fall& f : faelle) {
        QTextDocument quelle;
        // Set explicitly so that runs without font and size resolve to the same values on any
        // machine.
        quelle.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        fuellen(quelle, f.laeufe);
        QTextCursor absatz(&quelle);
        QTextBlockFormat bf;
        bf.setTabPositions({QTextOption::Tab(300, QTextOption::LeftTab), QTextOption::Tab(640, QTextOption::LeftTab)});
        bf.setLeftMargin(57);
        bf.setTextIndent(-7);
        bf.setRightMargin(3);
        // With no selection the merge reaches the first block alone, so that is the block compared
        // below. The values are whole twips (57 pixels are 855, -7 are -105), which is why they
        // can be compared exactly.
        absatz.mergeBlockFormat(bf);

        const QByteArray geschrieben = rtf::schreiben(quelle);
        Gelesen g;
        // Both documents need the same default font: eigenschaften falls back on it, and so does
        // the second writing at the end of the loop.
        g.dokument.setDefaultFont(quelle.defaultFont());
        lesen(g, geschrieben);
        ASSERT_TRUE(g.ergebnis.ok) << f.name;
        EXPECT_TRUE(g.ergebnis.vollstaendig) << f.name;
        EXPECT_EQ(s(g.dokument.toRawText()), s(quelle.toRawText())) << f.name << "\n" << geschrieben.constData();
        // characterCount includes the final paragraph mark, which is no text, so the loop stops
        // one short.
        for (int p = 0; p < quelle.characterCount() - 1; ++p) {
            // At a separator formatAn would deliver the format of the next paragraph's text rather
            // than that of the mark.
            if (quelle.characterAt(p) == QChar::ParagraphSeparator)
                continue;
            EXPECT_TRUE(eigenschaften(quelle, formatAn(quelle, p))
                        == eigenschaften(g.dokument, formatAn(g.dokument, p)))
                << f.name << " at " << p;
        }
        const QTextBlockFormat zurueck = g.dokument.firstBlock().blockFormat();
        EXPECT_EQ(zurueck.tabPositions(), bf.tabPositions()) << f.name;
        EXPECT_EQ(zurueck.leftMargin(), 57.0) << f.name;
        EXPECT_EQ(zurueck.textIndent(), -7.0) << f.name;
        EXPECT_EQ(zurueck.rightMargin(), 3.0) << f.name;
        // Writing what was read gives the same bytes, so a text doesn't drift when it is loaded
        // and saved repeatedly.
        EXPECT_EQ(rtf::schreiben(g.dokument), geschrieben) << f.name;
    }
}

TEST(Rtf, GeschriebeneFormWieDieDesRichEditControls)
{
    QTextDocument d;
    // Runs without a font of their own are written with this one: it becomes \f0, and 11 points
    // become \fs22.
    d.setDefaultFont(QFont(QStringLiteral("Florasym"), 11));
    QTextCursor c(&d);
    c.insertText(QStringLiteral("#1"), fmt([](QTextCharFormat& f) {
                     f.setForeground(Farben::palette(9));
                     f.setFontWeight(QFont::Bold);
                 }));
    c.insertText(QStringLiteral(" Fl\u00fcgel "), fmt([](QTextCharFormat& f) { f.setForeground(QColor(0, 0, 0)); }));
    c.insertText(QStringLiteral("alt"), fmt([](QTextCharFormat& f) { f.setFontStrikeOut(true); }));
    c.insertText(QStringLiteral("\n"));
    // These two colours take entries 3 and 4 of the colour table. The tab below shares the second
    // one, so no \cf stands between "x" and the tab, and the last run gets \cf5.
    for (int i = 2; i <= 3; ++i)
        c.insertText(QStringLiteral("x"), fmt([i](QTextCharFormat& f) { f.setForeground(Farben::palette(i)); }));
    c.insertText(QStringLiteral("\t"), fmt([](QTextCharFormat& f) { f.setForeground(Farben::palette(3)); }));
    c.insertText(QStringLiteral("Carabus"), fmt([](QTextCharFormat& f) {
                     f.setForeground(Farben::palette(4));
                     f.setFontWeight(QFont::Bold);
                 }));
    const QByteArray r = rtf::schreiben(d);
    // The lone ";" is entry 0, the automatic colour, so the first colour met in the text is \cf1.
    // Black that was set has an entry of its own.
    EXPECT_TRUE(r.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset2 Florasym;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue255;\\red0\\green0\\blue0;"))
        << r.constData();
    // Of the two spaces after \b0 the first ends the control word and the second is text. "alt"
    // has no colour and goes back to \cf0.
    EXPECT_TRUE(r.contains("\\cf1\\b\\f0\\fs22 #1\\cf2\\b0  Fl\\'fcgel \\cf0\\strike alt\\par\r\n"))
        << r.constData();
    // The colour table follows first use, as the text windows' checks expect.
    EXPECT_TRUE(r.contains("\\tab\\cf5\\b Carabus")) << r.constData();
    // The last paragraph is closed with \par as well, which the reader takes for its mark and not
    // for a further paragraph.
    EXPECT_TRUE(r.endsWith("\\par\r\n}\r\n")) << r.constData();
}

TEST(Rtf, KeinRtf)
{
    // Nothing at all, plain text, a header cut short, one without its brace and one without its
    // backslash.
    for (const QByteArray& daten : {QByteArray(), QByteArray("Hallo"), QByteArray("{\\rt"),
                                    QByteArray("\\rtf1 x"), QByteArray("{rtf1 x}")}) {
        Gelesen g;
        QTextCursor c(&g.dokument);
        c.insertText(QStringLiteral("bleibt"));
        lesen(g, daten);
        EXPECT_FALSE(g.ergebnis.ok) << daten.constData();
        EXPECT_FALSE(g.ergebnis.fehler.isEmpty());
        EXPECT_EQ(s(text(g.dokument)), "bleibt");   // nothing was read or changed
        EXPECT_FALSE(rtf::istRtf(daten));
    }
    // White space and line ends before the opening brace are accepted.
    EXPECT_TRUE(rtf::istRtf("\r\n {\\rtf1}"));
    EXPECT_TRUE(rtf::lesen(QByteArray("kein rtf")).isEmpty());
}

TEST(Rtf, KaputteDatenGebenTextOderFehlerNieAbsturz)
{
    struct Fall { const char* name; QByteArray rtf; const char* text; bool vollstaendig; };
    // The last column is false where the data ends before the outermost group is closed; ok is
    // true in any case, and the text up to there is kept. A \bin with a length beyond the end
    // swallows the rest, a negative one swallows nothing. After a broken \' the "zz" is read as
    // text, and the brace behind \'4 still closes its group. Whatever follows the outermost
    // closing brace is ignored. The zero bytes need the explicit length of 16, as the literal
    // would otherwise end at the first one.
    const QList<Fall> faelle = {
        {"abgeschnitten", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 abc\\b de", "abcde", false},
        {"abgeschnitten im steuerwort", "{\\rtf1 abc\\pa", "abc", false},
        {"abgeschnitten nach backslash", "{\\rtf1 abc\\", "abc", false},
        {"abgeschnitten im hexzeichen", "{\\rtf1 abc\\'e", "abc", false},
        {"zu viele klammern zu", "{\\rtf1 a}}}b}", "a", true},
        {"unbekannte steuerwoerter", "{\\rtf1 \\foo123 \\bar\\baz-7 x\\qux}", "x", true},
        {"riesige zahlen",
         "{\\rtf1 \\fs99999999999999999999999 \\li-99999999999999\\cf4294967297\\tx88888888888 x\\par}",
         "x", true},
        {"riesiges \\bin", "{\\rtf1 a\\bin999999999999 bcdef}", "a", false},
        {"negatives \\bin", "{\\rtf1 a\\bin-5 b}", "ab", true},
        {"kaputtes hex", "{\\rtf1 a\\'zzb\\'4}", "azzb", true},
        {"riesiges \\u", "{\\rtf1 \\u99999999999?x}", "\xef\xbf\xbfx", true},
        {"falsche farbnummer", "{\\rtf1{\\colortbl;\\red300\\green-4\\blue7;}\\cf9 a\\cf1 b}", "ab", true},
        {"falsche schriftnummer", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f77 a}", "a", true},
        {"ueberlanges steuerwort", "{\\rtf1 \\" + QByteArray(100000, 'a') + " b}", "b", true},
        {"nullbytes", QByteArray("{\\rtf1 a\0b\\'00c}", 16), "abc", true},
    };
    for (const Fall& f : faelle) {
        Gelesen g;
        lesen(g, f.rtf);
        EXPECT_TRUE(g.ergebnis.ok) << f.name;
        EXPECT_EQ(g.ergebnis.vollstaendig, f.vollstaendig) << f.name;
        EXPECT_EQ(rtf::vollstaendig(f.rtf), f.vollstaendig) << f.name;
        // Cut data gives a message although ok is true, so a caller has to look at vollstaendig as
        // well as ok.
        if (!f.vollstaendig) {
            EXPECT_FALSE(g.ergebnis.fehler.isEmpty()) << f.name;
        }
        EXPECT_EQ(s(text(g.dokument)), s(QString::fromUtf8(f.text))) << f.name;
    }

    // Limits instead of unbounded state.
    Gelesen g;
    lesen(g, "{\\rtf1 \\fs99999 x\\tx1\\tx2\\tx3\\tx4\\tx5\\tx6\\tx7\\tx8\\tx9\\tx10\\tx11\\tx12\\tx13"
             "\\tx14\\tx15\\tx16\\tx17\\tx18\\tx19\\tx20\\tx21\\tx22\\tx23\\tx24\\tx25\\tx26\\tx27"
             "\\tx28\\tx29\\tx30\\tx31\\tx32\\tx33\\tx34\\tx35}");
    // \fs99999 would be 49999.5 points; it is held at 1638, the size \fs3276 gives.
    EXPECT_EQ(formatAn(g.dokument, 0).fontPointSize(), 1638.0);
    // Of the 35 stops 32 are kept. They stand behind the "x" in the data and still apply to its
    // paragraph.
    EXPECT_EQ(g.dokument.firstBlock().blockFormat().tabPositions().size(), 32);
}

// The quick check says what the reader says, for every length a file can be
// cut to: escaped braces, braces inside \bin data or after a broken \',
// stray closing braces, text after the end.
TEST(Rtf, VollstaendigSagtWasDerLeserSagt)
{
    // No expected results are given, because what counts is that both functions agree. The three
    // braces after \bin3 are data and close nothing; the word of forty "b" merely ends like \bin.
    const QList<QByteArray> texte = {
        fixture(QStringLiteral("windows_schluessel.rtf")),
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset2 Florasym;}}{\\*\\generator x;}\\f0 a\\{b\\}c\\\\}",
        "{\\rtf1 a\\bin3 }}}b\\bin-2 }c\\bin0 d\\BIN2 }e}",
        "{\\rtf1 a\\'{b}c\\'4}d}e}}",
        "{\\rtf1 \\" + QByteArray(40, 'b') + "in3 }x}",
        "}{\\rtf1 {{{a}}}\r\n\\\r\n\\par}danach}",
        "  {\\rtf1 \\u8364?\\pict{\\bin5 {{{{{}x}}",
    };
    for (const QByteArray& ganz : texte) {
        // From the empty prefix up to the whole text. Each prefix is read from its beginning, so
        // the work grows with the square of the length; keep new texts short.
        for (qsizetype laenge = 0; laenge <= ganz.size(); ++laenge) {
            const QByteArray teil = ganz.left(laenge);
            Gelesen g;
            lesen(g, teil);
            EXPECT_EQ(rtf::vollstaendig(teil), g.ergebnis.ok && g.ergebnis.vollstaendig)
                << laenge << ": " << teil.constData();
        }
    }
    // Agreement alone would also hold if both sides gave the same answer throughout, so one true
    // and one false result are pinned down here.
    EXPECT_TRUE(rtf::vollstaendig(fixture(QStringLiteral("windows_schluessel.rtf"))));
    EXPECT_FALSE(rtf::vollstaendig("kein {rtf}"));
}

TEST(Rtf, TiefeVerschachtelungUndGrosseDatenBleibenLinear)
{
    // A million open groups and a megabyte of control words: read in bounded
    // time and memory; the text in them is kept.
    QByteArray tief = "{\\rtf1 ";
    // A reader calling itself once per group would run out of stack at this depth.
    tief += QByteArray(1000000, '{');
    tief += "innen";
    tief += QByteArray(1000000, '}');
    tief += " aussen}";
    QByteArray woerter = "{\\rtf1 ";
    // 14 bytes per round, 1.4 MB in all. The space ends \zzz and is no text, so "ende" is the
    // whole result.
    for (int i = 0; i < 100000; ++i)
        woerter += "\\b\\i0\\cf3\\zzz ";
    woerter += "ende}";

    // Taken after the test data is built, so that the bound covers the two reads and their checks
    // but not the setup.
    const qint64 arbeit = Riesendateien::prozessorzeitMs();
    Gelesen a;
    lesen(a, tief);
    EXPECT_TRUE(a.ergebnis.vollstaendig);
    EXPECT_EQ(s(text(a.dokument)), "innen aussen");
    Gelesen b;
    lesen(b, woerter);
    EXPECT_EQ(s(text(b.dokument)), "ende");
    // Generous bound on the work, in processor time (the time on the clock
    // is what a busy machine leaves the test); only guards against a hang
    // or quadratic blow-up.
    EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, 20000);
}

TEST(Rtf, FragmentLesenUndSchreiben)
{
    rtf::Ergebnis e;
    // This overload returns a fragment instead of writing through a cursor; the outcome goes to
    // the pointer, which may be left out, as in KeinRtf.
    const QTextDocumentFragment f = rtf::lesen(fixture(QStringLiteral("windows_schluessel.rtf")), &e);
    EXPECT_TRUE(e.ok);
    EXPECT_TRUE(f.toRawText().startsWith(QStringLiteral("Carabus \u0192")));
    Gelesen g;
    lesen(g, rtf::schreiben(f));
    EXPECT_EQ(g.dokument.toRawText(), f.toRawText());
}

TEST(Rtf, SchriftnamenWerdenGeschriebenWieGelesen)
{
    // A ";" ends an entry of the font table, braces and backslash are RTF syntax, and the last
    // name has a character outside Windows-1252; each must be escaped to come back as part of the
    // name.
    const QStringList namen = {QStringLiteral("Tab\tName"), QStringLiteral("Semi;Kolon"),
                               QStringLiteral("Klammer{}\\"), QStringLiteral("Fl\u00fcgel \u4e2d")};
    for (const QString& name : namen) {
        QTextDocument quelle;
        QTextCursor c(&quelle);
        c.insertText(QStringLiteral("x"), fmt([&](QTextCharFormat& f) { f.setFontFamilies({name}); }));
        const QByteArray geschrieben = rtf::schreiben(quelle);
        Gelesen g;
        lesen(g, geschrieben);
        EXPECT_EQ(formatAn(g.dokument, 0).fontFamilies().toStringList(), QStringList{name})
            << geschrieben.constData();
        EXPECT_EQ(rtf::schreiben(g.dokument), geschrieben) << s(name);
    }

    // Other writers' \tab and an escaped ';' belong to the name.
    Gelesen g;
    // The space after \tab ends the control word, so the name is "A", tab, "B" with no space. \'3b
    // is the code of ";", and being escaped it doesn't end the entry.
    lesen(g, "{\\rtf1{\\fonttbl{\\f0 A\\tab B;}{\\f1 C\\'3bD;}}\\f0 x\\f1 y}");
    EXPECT_EQ(formatAn(g.dokument, 0).fontFamilies().toStringList(), QStringList{QStringLiteral("A\tB")});
    EXPECT_EQ(formatAn(g.dokument, 1).fontFamilies().toStringList(), QStringList{QStringLiteral("C;D")});
}

TEST(Rtf, SymbolschriftBehaeltIhrenGelesenenZeichensatz)
{
    // A private-use character in "Symbol" declared without the symbol charset
    // stays that character when written and read again.
    for (const char* zeichensatz : {"0", "2"}) {
        Gelesen g;
        lesen(g, QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset") + zeichensatz + " Symbol;}}\\f0\\u61603?}");
        const QString gelesen = text(g.dokument);
        const QByteArray geschrieben = rtf::schreiben(g.dokument);
        Gelesen wieder;
        lesen(wieder, geschrieben);
        EXPECT_EQ(s(text(wieder.dokument)), s(gelesen)) << geschrieben.constData();
        EXPECT_EQ(rtf::schreiben(wieder.dokument), geschrieben);
    }
}

TEST(Rtf, TextVorDerSchrifttabelleBehaeltSeinenGelesenenZeichensatz)
{
    // Text before the font table names a font not known yet; the symbol font
    // declared later must not turn its characters into others on the way back.
    for (const char* vorher : {"\\f1\\u61603?", "\\u61603?"}) {
        // Once with a font number that has no entry yet, once with no font chosen at all.
        Gelesen g;
        lesen(g, QByteArray("{\\rtf1 ") + vorher
                     + "\\deff1{\\fonttbl{\\f1\\fcharset2 Florasym;}}\\f1\\u61603?\\par}");
        const QString gelesen = text(g.dokument);
        const QByteArray geschrieben = rtf::schreiben(g.dokument);
        Gelesen wieder;
        lesen(wieder, geschrieben);
        EXPECT_EQ(s(text(wieder.dokument)), s(gelesen)) << geschrieben.constData();
        EXPECT_EQ(rtf::schreiben(wieder.dokument), geschrieben);
    }
}

// Written with its progress, a document gives the same bytes as without; the
// progress grows up to the document's length, and a writer cancelled through
// it gives nothing.
TEST(Rtf, SchreibenMitFortschrittUndAbbruch)
{
    QTextDocument dokument;
    QTextCursor cursor(&dokument);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    for (int i = 1; i <= 2000; ++i) {
        cursor.insertText(QStringLiteral("#%1\tHalsschild quer ").arg(i));
        cursor.insertText(QStringLiteral("...Nebria"), fett);
        // The empty format is passed explicitly, as the line end would otherwise take over the
        // bold of the run before it.
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    }
    const QByteArray ganz = rtf::schreiben(dokument);
    // Below zero, so that a first report of 0 still counts as growth.
    qint64 zuletzt = -1;
    int schritte = 0;
    // The callback's return value decides whether the writer goes on; true lets it run to the end.
    const std::optional<QByteArray> mit = rtf::schreiben(dokument, [&](qint64 erledigt, qint64 gesamt) {
        EXPECT_GT(erledigt, zuletzt);
        EXPECT_LE(erledigt, gesamt);
        zuletzt = erledigt;
        ++schritte;
        return true;
    });
    ASSERT_TRUE(mit.has_value());
    EXPECT_EQ(*mit, ganz);
    // With 2000 paragraphs the writer must report several times, not just at the start and the
    // end.
    EXPECT_GT(schritte, 2);
    // A cancelled write returns an empty optional and not the bytes written so far, so half a file
    // can't be taken for a whole one.
    EXPECT_FALSE(rtf::schreiben(dokument, [](qint64, qint64) { return false; }).has_value());
}
