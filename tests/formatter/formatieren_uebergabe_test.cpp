// The run hands text and formats between display and work buffer from
// document to document; on generated keys the display must come out the same
// as through the rich text the boxes write and read.
#include "../../bench/schluesselgenerator.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/richbox.h"
#include "support/dokumentvergleich.h"
#include "support/formatierziel_attrappe.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Uebergabe : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { Edition::setzen(Edition::Sprache::Deutsch); }
    void TearDown() override { Texttabelle::programm().leeren(); }
};

// A box that gets `quelle` through its rich text, as the run did before.
void ueberRtf(RichBox& ziel, const RichBox& quelle)
{
    ziel.setTextRTF(quelle.textRTF());
}

TEST_P(Uebergabe, GanzerTextUndBlockWieUeberRtf)
{
    FormatierzielAttrappe ziel;
    ziel.breite = 640;
    ziel.r_text.setText(Schluesselgenerator::erzeugen(GetParam(), 7));
    Formatieren(ziel, u"neu"_s);
    // A second run starts from a formatted display, with struck-through text.
    ziel.r_text.setSelStart(400);
    ziel.r_text.setSelLength(90);
    ziel.r_text.setSelStrikeThru(true);
    ziel.r_text.setSelLength(0);
    Formatieren(ziel, u"neu"_s);

    // The display takes the buffer's own document: it must be what its rich
    // text brings back, as a copy through the rich text made it before; the
    // buffer keeps the same as its restore copy.
    RichBox alt;
    ueberRtf(alt, ziel.r_text);
    Dokumente_gleich(*alt.dokument(), *ziel.r_text.dokument());
    Dokumente_gleich(*alt.dokument(), *ziel.Formtext.dokument());

    // The same from the raw text, as renumbering in running text formats,
    // in a display whose font is not the key's.
    FormatierzielAttrappe roh;
    roh.breite = 640;
    roh.r_text.setFont(QFont(u"Arial"_s, 9));
    Formatieren_aus(roh, Schluesselgenerator::erzeugen(GetParam(), 7));
    RichBox rohAlt;
    ueberRtf(rohAlt, roh.r_text);
    Dokumente_gleich(*rohAlt.dokument(), *roh.r_text.dokument());
    EXPECT_EQ(roh.r_text.text(), ziel.r_text.text());

    // A block run writes the buffer's text over a part of a shown display.
    QTextEdit edit;
    RichBox anzeige(&edit);
    RichBox anzeigeAlt;
    anzeige.setTextAus(ziel.r_text);
    anzeigeAlt.setTextRTF(ziel.r_text.textRTF());
    ziel.Formtext.setSelStart(120);
    ziel.Formtext.setSelLength(700);
    for (RichBox* b : {&anzeige, &anzeigeAlt}) {
        b->setSelStart(900);
        b->setSelLength(300);
    }
    anzeige.setSelAus(ziel.Formtext);
    anzeigeAlt.setSelRTF(ziel.Formtext.selRTF());
    EXPECT_EQ(anzeige.text(), anzeigeAlt.text());
    EXPECT_EQ(anzeige.selStart(), anzeigeAlt.selStart());
    Dokumente_gleich(*anzeigeAlt.dokument(), *anzeige.dokument());
}

INSTANTIATE_TEST_SUITE_P(Schluessel, Uebergabe, ::testing::Values(20, 150));

} // namespace
