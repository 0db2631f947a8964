// Numbering the figure references of a rich-text key as it is opened, on a
// headless key window.
#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumanlage.h"
#include "shared/albumtabelle.h"
#include "support/formatierziel_attrappe.h"

#include <gtest/gtest.h>

namespace {

class LadenAbbildungen : public ::testing::Test
{
protected:
    FormatierzielAttrappe fenster;
    Albumtabelle alben;

    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        // While a key is opened its record names album 0, the clipboard album
        // with its two placeholders.
        Albumanlage::instanz().Album_neu(alben, Edition::aktuell().zwischenablage,
                                         Edition::aktuell().zwischenablage);
        fenster.satz.Albumnummer = 0;
        fenster.thumbnails = alben.Bildanzahl(0);
    }
    void TearDown() override { Edition::setzen(Edition::Sprache::Deutsch); }

    // Every reference in the display: its text, and whether each of its
    // characters is bold and in palette colour 4.
    struct Verweis
    {
        QString text;
        bool hervorgehoben;
    };
    QList<Verweis> verweise(const QString& anfang = QStringLiteral("[")) const
    {
        RichBox& box = const_cast<RichBox&>(fenster.r_text);
        QList<Verweis> liste;
        const QString text = box.text();
        for (qsizetype a = text.indexOf(anfang); a >= 0; a = text.indexOf(anfang, a + 1)) {
            qsizetype zu = text.indexOf(QLatin1Char(']'), a + 1);
            zu = zu < 0 ? text.size() - 1 : zu;
            bool hervorgehoben = true;
            for (qsizetype i = a; i <= zu; ++i) {
                box.setSelStart(int(i));
                box.setSelLength(1);
                hervorgehoben = hervorgehoben && box.selBold() && box.selColor() == Farben::palette(4);
            }
            liste.append({text.mid(a, zu - a + 1), hervorgehoben});
        }
        return liste;
    }
};

} // namespace

TEST_F(LadenAbbildungen, NamenWerdenNummeriertUndGelistet)
{
    fenster.r_text.setText(QStringLiteral("#1\tFühler [carabus1.jpg] lang\r\n-\tkurz [Carabus1.JPG] "
                                          "...2\r\n#2\tKopf [kopf.jpg]"));
    Abbildungen_nummerieren(fenster, alben);

    EXPECT_EQ(fenster.abba, (QStringList{QStringLiteral("CARABUS1.JPG"), QStringLiteral("KOPF.JPG")}));
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("#1\tFühler [Abb.1] lang\r\n-\tkurz [Abb.1] ...2\r\n"
                                                    "#2\tKopf [Abb.2]"));
    const auto liste = verweise();
    ASSERT_EQ(liste.size(), 3);
    for (const auto& v : liste)
        EXPECT_TRUE(v.hervorgehoben) << qPrintable(v.text);
    // Text around the references keeps its plain format.
    fenster.r_text.setSelStart(0);
    fenster.r_text.setSelLength(1);
    EXPECT_FALSE(fenster.r_text.selBold());
    // No album picture carries those names: nothing is marked.
    EXPECT_TRUE(fenster.markiert.isEmpty());
}

TEST_F(LadenAbbildungen, GespeicherteNummernBleibenWieGeschrieben)
{
    fenster.r_text.setText(QStringLiteral("a [Abb.2] b [Abb.5] c [Abb.12]"));
    Abbildungen_nummerieren(fenster, alben);

    // Thumbnail 2 exists in album 0 and is marked; 5 and 12 do not, and their
    // references stay as they were written.
    EXPECT_EQ(fenster.markiert, QSet<int>{2});
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("a [Abb.2] b [Abb.5] c [Abb.12]"));
    EXPECT_TRUE(fenster.abba.isEmpty());
    for (const auto& v : verweise())
        EXPECT_TRUE(v.hervorgehoben) << qPrintable(v.text);
}

TEST_F(LadenAbbildungen, EinBekannterNameMarkiertDasBildDesAlbums)
{
    // A name listed before whose picture is in the album marks thumbnail N.
    fenster.r_text.setText(QStringLiteral("[Zwischenablage] und [zwischenablage] und [twain.jpg]"));
    Abbildungen_nummerieren(fenster, alben);
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("[Abb.1] und [Abb.1] und [Abb.2]"));
    EXPECT_EQ(fenster.markiert, QSet<int>{1});
}

TEST_F(LadenAbbildungen, EineVorhandeneListeWirdFortgesetzt)
{
    fenster.abba = {QStringLiteral("A.JPG"), QStringLiteral("B.JPG")};
    fenster.r_text.setText(QStringLiteral("[b.jpg] [c.jpg] [a.jpg]"));
    Abbildungen_nummerieren(fenster, alben);
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("[Abb.2] [Abb.3] [Abb.1]"));
    EXPECT_EQ(fenster.abba.size(), 3);
    EXPECT_EQ(fenster.abba[2], QStringLiteral("C.JPG"));
}

TEST_F(LadenAbbildungen, KurzeNamenUndOffeneKlammern)
{
    // A one-character name and an empty one are closed by their own bracket;
    // the text between references stays.
    fenster.r_text.setText(QStringLiteral("[a] Fühler [b] und [] Ende [offen"));
    Abbildungen_nummerieren(fenster, alben);
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("[Abb.1] Fühler [Abb.2] und [Abb.3] Ende [offen"));
    EXPECT_EQ(fenster.abba, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
    // A "[" that is never closed is coloured to the end and left as written.
    const auto liste = verweise();
    ASSERT_EQ(liste.size(), 4);
    EXPECT_EQ(liste[3].text, QStringLiteral("[offen"));
    EXPECT_TRUE(liste[3].hervorgehoben);
}

TEST_F(LadenAbbildungen, EnglischeAusgabe)
{
    Edition::setzen(Edition::Sprache::Englisch);
    fenster.r_text.setText(QStringLiteral("[head.jpg] [Abb.3] [fig.2] [HEAD.JPG]"));
    Abbildungen_nummerieren(fenster, alben);
    EXPECT_EQ(fenster.r_text.text(), QStringLiteral("[fig.1] [fig.2] [fig.2] [fig.1]"));
    EXPECT_EQ(fenster.abba, (QStringList{QStringLiteral("HEAD.JPG"), QStringLiteral("ABB.3")}));
    EXPECT_EQ(fenster.markiert, QSet<int>{2});
}
