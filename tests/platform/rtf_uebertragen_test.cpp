// Handing a document over without RTF text must give exactly what writing it
// as RTF and reading that back gives: the same characters, character
// formats, paragraph formats and paragraph marks.
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "platform/rtf.h"
#include "support/dokumentvergleich.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

// Into an empty document or over a part of one that has its own formats.
void vergleichen(const QTextDocument& quelle, int von, int bis, rtf::Ziel ziel)
{
    const auto vorbereiten = [](QTextDocument& d) {
        d.setUndoRedoEnabled(false);
        QTextCursor c(&d);
        QTextBlockFormat absatz;
        absatz.setLeftMargin(33);
        c.setBlockFormat(absatz);
        QTextCharFormat f;
        f.setFontItalic(true);
        c.insertText(QStringLiteral("vorn"), f);
        c.insertBlock();
        c.insertText(QStringLiteral("hinten"));
    };
    QTextDocument soll;
    QTextDocument ist;
    vorbereiten(soll);
    vorbereiten(ist);
    QTextCursor a(&soll);
    QTextCursor b(&ist);
    for (QTextCursor* c : {&a, &b}) {
        c->setPosition(2);
        c->setPosition(7, QTextCursor::KeepAnchor);
    }
    rtf::lesen(rtf::schreiben(quelle, von, bis), a, ziel);
    rtf::uebertragen(quelle, von, bis, b, ziel);
    Dokumente_gleich(soll, ist);
    EXPECT_EQ(a.position(), b.position());

    // In steps, asked after each paragraph how far it has come: the same.
    QTextDocument schritte;
    vorbereiten(schritte);
    QTextCursor s(&schritte);
    s.setPosition(2);
    s.setPosition(7, QTextCursor::KeepAnchor);
    QList<int> stellen;
    EXPECT_TRUE(rtf::uebertragen(rtf::Abzug(quelle, von, bis), s, ziel, [&](int stelle) {
        stellen << stelle;
        return true;
    }));
    Dokumente_gleich(soll, schritte);
    EXPECT_EQ(s.position(), b.position());
    EXPECT_TRUE(std::is_sorted(stellen.cbegin(), stellen.cend()));
    for (int stelle : stellen)
        EXPECT_EQ(quelle.characterAt(stelle - 1), QChar(QChar::ParagraphSeparator));
}

struct Fall
{
    const char* name;
    std::function<void(QTextCursor&)> fuellen;
};

QTextCharFormat fmt(const std::function<void(QTextCharFormat&)>& setzen)
{
    QTextCharFormat f;
    setzen(f);
    return f;
}

const Fall kFaelle[] = {
    {"leer", [](QTextCursor&) {}},
    {"Farben_Fett_Kursiv_Durchgestrichen_Unterstrichen",
     [](QTextCursor& c) {
         c.insertText(QStringLiteral("schwarz "));
         c.insertText(QStringLiteral("rot fett"), fmt([](QTextCharFormat& f) {
                          f.setForeground(Farben::palette(4));
                          f.setFontWeight(QFont::Bold);
                      }));
         c.insertText(QStringLiteral(" kursiv"), fmt([](QTextCharFormat& f) { f.setFontItalic(true); }));
         c.insertText(QStringLiteral(" durch"), fmt([](QTextCharFormat& f) { f.setFontStrikeOut(true); }));
         c.insertText(QStringLiteral(" unter"), fmt([](QTextCharFormat& f) { f.setFontUnderline(true); }));
         c.insertText(QStringLiteral(" halb"), fmt([](QTextCharFormat& f) {
                          f.setForeground(QColor(10, 20, 30, 128));
                          f.setFontPointSize(10.3);
                      }));
         c.insertText(QStringLiteral(" ohne"), fmt([](QTextCharFormat& f) { f.setForeground(Qt::NoBrush); }));
     }},
    {"Schriften_mit_Sonderfaellen_im_Namen",
     [](QTextCursor& c) {
         for (const char* name : {"DejaVu Sans", "  Luft  ", "Semi;kolon", "Tab\tName", ";", "Florasym", "Symbol"})
             c.insertText(QStringLiteral("x%1").arg(QLatin1String(name)),
                          fmt([&](QTextCharFormat& f) { f.setFontFamilies({QString::fromLatin1(name)}); }));
         c.insertText(QStringLiteral("leer"), fmt([](QTextCharFormat& f) { f.setFontFamilies({QString()}); }));
     }},
    {"Absaetze_Einzuege_und_Tabs",
     [](QTextCursor& c) {
         QTextBlockFormat a;
         a.setLeftMargin(57);
         a.setTextIndent(-50);
         a.setRightMargin(3.3);
         a.setTabPositions({QTextOption::Tab(300, QTextOption::LeftTab), QTextOption::Tab(700, QTextOption::RightTab)});
         c.setBlockFormat(a);
         c.insertText(QStringLiteral("#1\teins"));
         c.insertBlock(a, fmt([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
         c.insertBlock();   // an empty paragraph with the same format
         QList<QTextOption::Tab> viele;
         for (int i = 1; i <= 40; ++i)
             viele.append(QTextOption::Tab(i * 10, QTextOption::LeftTab));
         QTextBlockFormat b;
         b.setTabPositions(viele);
         b.setLeftMargin(1e6);
         c.insertBlock(b);
         c.insertText(QStringLiteral("viele Tabs"));
         c.insertBlock(QTextBlockFormat());
     }},
    {"Zeilenenden_und_Sonderzeichen",
     [](QTextCursor& c) {
         QTextCharFormat cr;
         cr.setProperty(rtf::kZeilenende, int('\r'));
         QTextCharFormat lf;
         lf.setProperty(rtf::kZeilenende, int('\n'));
         c.insertText(QStringLiteral("a"));
         c.insertText(QString(QChar::LineSeparator), cr);
         c.insertText(QStringLiteral("b"));
         c.insertText(QString(QChar::LineSeparator), lf);
         c.insertText(QStringLiteral("c") + QChar::LineSeparator + QStringLiteral("ohne Art"));
         c.insertText(QStringLiteral("{\\}\t") + QChar(0) + QChar(1) + QChar(0x81) + QChar(0x20AC) + QChar(0x2039)
                      + QChar(0x0192) + QChar(0x4E2D) + QChar(0xF041) + QChar(0xD83D) + QChar(0xDE00) + QChar(0xD800)
                      + QStringLiteral("x"));
         c.insertText(QString(QChar(0xF041)) + QChar(0xF0B7) + QChar(0xF000) + QChar(0xD83D),
                      fmt([](QTextCharFormat& f) { f.setFontFamilies({QStringLiteral("Florasym")}); }));
         c.insertText(QString(QChar(0xDE00)) + QStringLiteral("getrennt"),
                      fmt([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }));
         c.insertText(QString(cp1252::zeichen(131)) + QChar(0xF0A1),
                      fmt([](QTextCharFormat& f) { f.setProperty(rtf::kZeichensatz, 2); }));
     }},
    {"Leere_Absaetze_vorn_und_nach_einem_Zeilenende",
     [](QTextCursor& c) {
         QTextCharFormat fett = fmt([](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
         c.insertBlock();
         c.insertBlock();
         c.insertText(QStringLiteral("a"), fett);
         fett.setProperty(rtf::kZeilenende, int('\r'));
         c.insertText(QString(QChar::LineSeparator), fett);
         c.insertBlock();
         c.insertBlock();
         c.insertText(QStringLiteral("b"), fmt([](QTextCharFormat& f) { f.setFontItalic(true); }));
         c.insertBlock();
     }},
};

class Uebertragen : public ::testing::TestWithParam<Fall>
{
};

TEST_P(Uebertragen, GleichWieSchreibenUndLesen)
{
    QTextDocument quelle;
    QFont standard(QStringLiteral("DejaVu Serif"));
    standard.setPointSizeF(13);
    standard.setBold(true);
    quelle.setDefaultFont(standard);
    QTextCursor c(&quelle);
    GetParam().fuellen(c);
    const int ende = quelle.characterCount() - 1;
    SCOPED_TRACE(GetParam().name);
    for (rtf::Ziel ziel : {rtf::Ziel::Dokument, rtf::Ziel::Einfuegen}) {
        vergleichen(quelle, 0, -1, ziel);
        // Parts that begin and end inside paragraphs and fragments.
        vergleichen(quelle, 1, ende - 1, ziel);
        vergleichen(quelle, ende / 2, ende, ziel);
        vergleichen(quelle, ende / 3, ende / 3, ziel);
    }
}

// A whole document taken with its plain text, CR LF for each paragraph end,
// hands over what it hands over taken alone, step for step.
TEST_P(Uebertragen, MitKlartextGleichWieOhne)
{
    QTextDocument quelle;
    QTextCursor c(&quelle);
    GetParam().fuellen(c);
    QString text = quelle.toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1String("\r\n"));
    SCOPED_TRACE(GetParam().name);
    QList<int> sollStellen;
    QList<int> istStellen;
    QTextDocument soll;
    QTextCursor s(&soll);
    EXPECT_TRUE(rtf::uebertragen(rtf::Abzug(quelle), s, rtf::Ziel::Dokument, [&](int stelle) {
        sollStellen << stelle;
        return true;
    }));
    QTextDocument ist;
    QTextCursor i(&ist);
    EXPECT_TRUE(rtf::uebertragen(rtf::Abzug(quelle, text), i, rtf::Ziel::Dokument, [&](int stelle) {
        istStellen << stelle;
        return true;
    }));
    Dokumente_gleich(soll, ist);
    EXPECT_EQ(istStellen, sollStellen);
}

// A document whose runs are as read but whose paragraph marks were changed
// by hand (as formatting a selection across paragraphs changes them) gets
// back the marks its rich text gives it.
TEST_P(Uebertragen, AbsatzmarkenWieGelesen)
{
    QTextDocument quelle;
    QTextCursor c(&quelle);
    GetParam().fuellen(c);
    QTextDocument gelesen;
    QTextCursor g(&gelesen);
    rtf::lesen(rtf::schreiben(quelle), g, rtf::Ziel::Dokument);
    const QTextCharFormat fremd = fmt([](QTextCharFormat& f) {
        f.setFontPointSize(31);
        f.setFontStrikeOut(true);
    });
    for (QTextBlock b = gelesen.begin(); b.isValid(); b = b.next()) {
        g.setPosition(b.position());
        g.setBlockCharFormat(fremd);
    }
    rtf::absatzmarkenWieGelesen(gelesen);
    QTextDocument soll;
    QTextCursor s(&soll);
    rtf::lesen(rtf::schreiben(gelesen), s, rtf::Ziel::Dokument);
    SCOPED_TRACE(GetParam().name);
    Dokumente_gleich(soll, gelesen);
}

// Formats changed on the way come out as the same change made over the
// whole text afterwards: every run and mark, every paragraph but an empty
// last one.
TEST_P(Uebertragen, AngleichungWieDanachUeberDenGanzenText)
{
    QTextDocument dokument;
    QTextCursor c(&dokument);
    GetParam().fuellen(c);
    RichBox quelle;
    quelle.setTextRTF(rtf::schreiben(dokument));
    const RichBox::Zeichenwerte zeichen{false, false, 11, QStringLiteral("Florasym"), Farben::palette(0)};
    const QList<int> tabs = {300, 640};

    RichBox unterwegs;
    const rtf::Angleichung angleichung{RichBox::zeichenformatAus(zeichen), RichBox::absatzAenderung(tabs, 7, 50)};
    EXPECT_TRUE(unterwegs.setTextAus(quelle, [](int) { return true; }, &angleichung));

    RichBox danach;
    EXPECT_TRUE(danach.setTextAus(quelle, [](int) { return true; }));
    danach.setSelStart(0);
    danach.setSelLength(danach.length());
    danach.setSelAbsatz(tabs, 7, 50);
    danach.setSelZeichen(zeichen);

    SCOPED_TRACE(GetParam().name);
    Dokumente_gleich(*danach.dokument(), *unterwegs.dokument());
}

INSTANTIATE_TEST_SUITE_P(Rtf, Uebertragen, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A copy in steps that is told to stop ends at once and holds the paragraphs
// copied so far; the source may go meanwhile.
TEST(Uebertragen, InSchrittenEndetEsWennDieQuelleGeht)
{
    RichBox ziel;
    auto quelle = std::make_unique<RichBox>();
    quelle->setText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    quelle->setSelStart(5);
    quelle->setSelLength(4);
    quelle->setSelBold(true);
    int gefragt = 0;
    EXPECT_FALSE(ziel.setTextAus(*quelle, [&](int) {
        ++gefragt;
        quelle.reset();
        return false;
    }));
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(ziel.text(), QStringLiteral("eins"));

    // Not stopped, it copies the whole text with its formats.
    RichBox ganz;
    ganz.setText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    ganz.setSelStart(5);
    ganz.setSelLength(4);
    ganz.setSelBold(true);
    EXPECT_TRUE(ziel.setTextAus(ganz, [](int) { return true; }));
    EXPECT_EQ(ziel.textRTF(), ganz.textRTF());
}

// A plain text handed over as a box that held it would hand it over: the same
// document, text and steps, with formats changed on the way or not, whole or
// stopped after its first paragraph. Lone line ends, characters the
// document would take for structure and empty paragraphs included.
TEST(Uebertragen, KlartextWieAusEinerBoxDieIhnHielte)
{
    const QString texte[] = {
        QString(),
        QStringLiteral("eins"),
        QStringLiteral("Titel\r\n\r\n#1\tFl\u00fcgel rot ...2\r\n-\tblau ...Carabus\r\n"),
        QStringLiteral("\r\n\r\nvorn\rmitten\nhinten\r\r\n\n\n\r"),
        QStringLiteral("a\u2029b\ufdd0c\ufdd1d\u2028e\r\n\u2029"),
    };
    const RichBox::Zeichenwerte zeichen{false, false, 11, QStringLiteral("Florasym"), Farben::palette(0)};
    const rtf::Angleichung angleichung{RichBox::zeichenformatAus(zeichen), RichBox::absatzAenderung({300}, 7, 50)};
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPointSizeF(13);
    for (const QString& text : texte) {
        for (const rtf::Angleichung* a : {static_cast<const rtf::Angleichung*>(nullptr), &angleichung}) {
            for (int schritte : {-1, 1}) {
                SCOPED_TRACE(text.toStdString() + (a ? " angeglichen" : "") + " schritte " + std::to_string(schritte));
                RichBox roh;
                roh.setFont(schrift);
                roh.setText(text);
                QList<int> sollStellen;
                QList<int> istStellen;
                const auto weiter = [schritte](QList<int>& stellen) {
                    return [&stellen, schritte](int stelle) {
                        stellen.append(stelle);
                        return schritte < 0 || stellen.size() < schritte;
                    };
                };
                RichBox soll;
                soll.setFont(schrift);
                const bool sollGanz = soll.setTextAus(roh, weiter(sollStellen), a);
                RichBox ist;
                ist.setFont(schrift);
                EXPECT_EQ(ist.setTextAus(text, weiter(istStellen), a), sollGanz);
                Dokumente_gleich(*soll.dokument(), *ist.dokument());
                EXPECT_EQ(ist.text(), soll.text());
                EXPECT_EQ(istStellen, sollStellen);
            }
        }
    }
}

// A large plain text is taken apart in steps that ask as well, before its
// first paragraph is copied: stopped there, the box stays as it was; not
// stopped, the copy is whole.
TEST(Uebertragen, GrosserKlartextFragtSchonBeimZerlegen)
{
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("#%1\tFl\u00fcgel rot ...2\r\n").arg(i);
    RichBox box;
    box.setText(QStringLiteral("vorher"));
    QList<int> stellen;
    EXPECT_FALSE(box.setTextAus(text, [&](int stelle) {
        stellen.append(stelle);
        return false;
    }));
    EXPECT_EQ(stellen, QList<int>{0});
    EXPECT_EQ(box.text(), QStringLiteral("vorher"));

    stellen.clear();
    EXPECT_TRUE(box.setTextAus(text, [&](int stelle) {
        stellen.append(stelle);
        return true;
    }));
    EXPECT_EQ(box.text(), text);
    ASSERT_GT(stellen.size(), 2);
    EXPECT_EQ(stellen.front(), 0);
    EXPECT_TRUE(std::is_sorted(stellen.cbegin(), stellen.cend()));
}

// The boxes' own forms: the whole text and a selection.
TEST(Uebertragen, RichBoxGanzUndAuswahl)
{
    RichBox quelle;
    quelle.setText(QStringLiteral("Titel\r\n#1\tFl\u00fcgel rot ...2\r\n-\tblau\rallein ...Carabus\r\n"));
    quelle.setSelStart(7);
    quelle.setSelLength(12);
    quelle.setSelColor(Farben::palette(9));
    quelle.setSelBold(true);
    quelle.setSelStart(3);
    quelle.setSelLength(30);

    RichBox alt;
    RichBox neu;
    alt.setTextRTF(quelle.textRTF());
    neu.setTextAus(quelle);
    EXPECT_EQ(alt.text(), neu.text());
    Dokumente_gleich(*alt.dokument(), *neu.dokument());

    for (RichBox* b : {&alt, &neu}) {
        b->setSelStart(5);
        b->setSelLength(4);
    }
    alt.setSelRTF(quelle.selRTF());
    neu.setSelAus(quelle);
    EXPECT_EQ(alt.text(), neu.text());
    EXPECT_EQ(alt.selStart(), neu.selStart());
    Dokumente_gleich(*alt.dokument(), *neu.dokument());
}

// Formats that come back after others, and after a font and a colour first
// met in the middle of the text: every character keeps its own bold, colour
// and font, whichever way the text is handed over.
TEST(Uebertragen, WiederkehrendeFormateBehaltenIhreWerte)
{
    struct Lauf
    {
        const char* text;
        bool fett;
        int farbe;           // palette index, 0: none
        const char* schrift;
    };
    const Lauf laeufe[] = {{"eins ", false, 0, "DejaVu Sans"}, {"rot ", true, 12, "DejaVu Sans"},
                           {"zwei ", false, 0, "DejaVu Sans"}, {"neu ", true, 9, "DejaVu Serif"},
                           {"rot ", true, 12, "DejaVu Sans"},  {"drei ", false, 0, "DejaVu Sans"},
                           {"neu", true, 9, "DejaVu Serif"}};
    QTextDocument quelle;
    QTextCursor c(&quelle);
    for (const Lauf& l : laeufe) {
        c.insertText(QString::fromLatin1(l.text), fmt([&](QTextCharFormat& f) {
                         f.setFontWeight(l.fett ? QFont::Bold : QFont::Normal);
                         if (l.farbe)
                             f.setForeground(Farben::palette(l.farbe));
                         f.setFontFamilies({QString::fromLatin1(l.schrift)});
                     }));
        if (qstrcmp(l.text, "zwei ") == 0)
            c.insertBlock();
    }

    const auto pruefen = [&](const QTextDocument& ist) {
        ASSERT_EQ(quelle.toPlainText(), ist.toPlainText());
        for (int p = 0; p < quelle.characterCount() - 1; ++p) {
            QTextCursor s(&quelle);
            QTextCursor i(const_cast<QTextDocument*>(&ist));
            s.setPosition(p + 1);
            i.setPosition(p + 1);
            if (quelle.characterAt(p) == QChar::ParagraphSeparator)
                continue;
            SCOPED_TRACE(p);
            EXPECT_EQ(s.charFormat().fontWeight(), i.charFormat().fontWeight());
            EXPECT_EQ(s.charFormat().foreground().color().rgb() & 0xFFFFFFu,
                      i.charFormat().foreground().color().rgb() & 0xFFFFFFu);
            EXPECT_EQ(s.charFormat().fontFamilies(), i.charFormat().fontFamilies());
        }
    };
    QTextDocument gelesen;
    QTextCursor g(&gelesen);
    rtf::lesen(rtf::schreiben(quelle), g, rtf::Ziel::Dokument);
    pruefen(gelesen);
    QTextDocument uebertragen;
    QTextCursor u(&uebertragen);
    rtf::uebertragen(quelle, 0, -1, u, rtf::Ziel::Dokument);
    pruefen(uebertragen);
}

} // namespace

// A copy left to be made: whatever reads the box first finds what
// setTextAus would have given at the time, whatever the source did since;
// the copy moves with the box's text, and a box given a new text never
// makes it.
TEST(Vormerken, GleichtSetTextAusZurZeitDesVormerkens)
{
    const auto fuellen = [](RichBox& box) {
        box.setText(QStringLiteral("Titel\r\n#1\tFl\u00fcgel rot ...2\r\n-\tblau\rallein ...Carabus"));
        box.setSelStart(7);
        box.setSelLength(12);
        box.setSelColor(Farben::palette(9));
        box.setSelBold(true);
        box.setSelStart(0);
        box.setSelLength(3);
        box.setSelStrikeThru(true);
    };
    auto quelle = std::make_unique<RichBox>();
    fuellen(*quelle);
    RichBox soll;
    soll.setTextAus(*quelle);

    RichBox gelesen;
    RichBox getauscht;
    RichBox weitergegeben;
    RichBox ueberschrieben;
    for (RichBox* b : {&gelesen, &getauscht, &weitergegeben, &ueberschrieben})
        b->vormerken(*quelle);
    quelle->setText(QStringLiteral("anders"));
    quelle.reset();

    EXPECT_EQ(gelesen.text(), soll.text());
    EXPECT_EQ(gelesen.textRTF(), soll.textRTF());
    Dokumente_gleich(*soll.dokument(), *gelesen.dokument());

    RichBox leer;
    leer.tauschen(getauscht);
    EXPECT_EQ(leer.textRTF(), soll.textRTF());
    EXPECT_TRUE(getauscht.text().isEmpty());

    RichBox kopie;
    kopie.setTextAus(weitergegeben);
    Dokumente_gleich(*soll.dokument(), *kopie.dokument());

    ueberschrieben.setText(QStringLiteral("neu"));
    EXPECT_EQ(ueberschrieben.text(), QStringLiteral("neu"));

    // A display takes a headless box's copy whole.
    QTextEdit edit;
    RichBox anzeige(&edit);
    RichBox vorgemerkt;
    vorgemerkt.vormerken(soll);
    anzeige.uebernehmen(vorgemerkt);
    EXPECT_EQ(anzeige.textRTF(), soll.textRTF());
}

// A copy of a box is taken again only once the box changed; whatever
// changed it, text, formats, paragraphs or font, by the box or by the user
// in the edit, inside a batch or not, the next copy holds the change.
TEST(Vormerken, JedeKopieZeigtDieLetzteAenderung)
{
    struct Fall
    {
        const char* name;
        std::function<void(RichBox&, QTextEdit&)> aendern;
    };
    const QList<Fall> faelle = {
        {"Farbe", [](RichBox& b, QTextEdit&) { b.setSelColor(Farben::palette(12)); }},
        {"Text", [](RichBox& b, QTextEdit&) { b.setSelText(QStringLiteral("neu\r\n")); }},
        {"Absatz", [](RichBox& b, QTextEdit&) { b.setSelAbsatz({40, 300}, 9, 20); }},
        {"Schrift", [](RichBox& b, QTextEdit&) { b.setFont(QFont(QStringLiteral("Serif"), 17)); }},
        {"Schrift der Anzeige", [](RichBox&, QTextEdit& e) { e.setFont(QFont(QStringLiteral("Serif"), 15)); }},
        {"getippt", [](RichBox&, QTextEdit& e) { e.textCursor().insertText(QStringLiteral("x")); }},
        {"Format im Edit", [](RichBox&, QTextEdit& e) {
             QTextCursor c(e.document());
             c.setPosition(2);
             c.setPosition(9, QTextCursor::KeepAnchor);
             QTextCharFormat f;
             f.setFontUnderline(true);
             c.mergeCharFormat(f);
         }},
        {"im Stapel", [](RichBox& b, QTextEdit&) {
             RichBox::Stapel stapel(b);
             b.setSelBold(true);
             RichBox mitten;
             mitten.setTextAus(b);
             EXPECT_EQ(mitten.textRTF(), b.textRTF());
         }},
        {"uebernommen", [](RichBox& b, QTextEdit&) {
             RichBox kopflos;
             kopflos.setText(QStringLiteral("ganz\r\nanders"));
             b.uebernehmen(kopflos);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTextEdit edit;
        RichBox anzeige(&edit);
        anzeige.setText(QStringLiteral("Titel\r\n#1\tFl\u00fcgel rot ...2\r\n-\tblau ...Carabus"));
        anzeige.setSelStart(7);
        anzeige.setSelLength(12);
        anzeige.setSelColor(Farben::palette(9));
        anzeige.setSelStart(3);
        anzeige.setSelLength(10);
        RichBox vorher;
        vorher.vormerken(anzeige);
        RichBox erste;
        erste.setTextAus(anzeige);
        const QByteArray alt = erste.textRTF();
        fall.aendern(anzeige, edit);
        RichBox zweite;
        zweite.setTextAus(anzeige);
        EXPECT_NE(zweite.textRTF(), alt);
        QTextDocument soll;
        QTextCursor c(&soll);
        rtf::lesen(rtf::schreiben(*anzeige.dokument()), c, rtf::Ziel::Dokument);
        Dokumente_gleich(soll, *zweite.dokument());
        // What was put aside before the change stays as it was.
        EXPECT_EQ(vorher.textRTF(), alt);
    }
}

// In steps the marks come out as in one go; the steps go forward through the
// document, and a step that says stop ends the work there.
TEST(Absatzmarken, InSchrittenWieInEinemZug)
{
    const auto fuellen = [](QTextDocument& dokument) {
        QTextCursor c(&dokument);
        for (int i = 0; i < 2000; ++i) {
            if (i > 0)
                c.insertBlock();
            c.insertText(QStringLiteral("#%1 ").arg(i + 1), fmt([i](QTextCharFormat& f) { f.setFontWeight(i % 3 ? 700 : 400); }));
            c.insertText(QStringLiteral("Halsschild"), fmt([i](QTextCharFormat& f) { f.setFontItalic(i % 5 == 0); }));
        }
        // Read back, then marks changed by hand, as in the test above.
        QTextDocument gelesen;
        QTextCursor g(&gelesen);
        rtf::lesen(rtf::schreiben(dokument), g, rtf::Ziel::Dokument);
        dokument.clear();
        QTextCursor d(&dokument);
        rtf::lesen(rtf::schreiben(gelesen), d, rtf::Ziel::Dokument);
        for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
            d.setPosition(b.position());
            d.setBlockCharFormat(fmt([](QTextCharFormat& f) { f.setFontPointSize(31); }));
        }
    };
    QTextDocument soll;
    fuellen(soll);
    rtf::absatzmarkenWieGelesen(soll);

    QTextDocument ist;
    fuellen(ist);
    QList<int> stellen;
    EXPECT_TRUE(rtf::absatzmarkenWieGelesen(ist, [&](int stelle) {
        stellen << stelle;
        return true;
    }));
    Dokumente_gleich(soll, ist);
    EXPECT_GE(stellen.size(), 5);
    EXPECT_TRUE(std::is_sorted(stellen.cbegin(), stellen.cend()));
    EXPECT_LT(stellen.last(), ist.characterCount());

    QTextDocument abgebrochen;
    fuellen(abgebrochen);
    int gefragt = 0;
    EXPECT_FALSE(rtf::absatzmarkenWieGelesen(abgebrochen, [&](int) { return ++gefragt < 2; }));
    EXPECT_EQ(gefragt, 2);
    // The paragraphs after the stop keep their marks.
    EXPECT_EQ(abgebrochen.lastBlock().charFormat().fontPointSize(), 31);
}
