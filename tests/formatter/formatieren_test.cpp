// The run around the passes: whole text or the block at the caret, the
// write-back, caret, pending-edit state and buttons, errors, and the guard
// against a second run.

#include "formatieren_hilfen.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "formatter/formatierlauf.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A text window as the table of open texts holds it.
class FensterAttrappe : public QObject, public FormatierzielAttrappe
{
};

// Three couplets; the second has a genus result, the third a lead number.
const QString schluessel = u"#1 Flügel rot\t...2\r\n"
                           u"-Flügel blau\t...3\r\n"
                           u"#2 Kopf breit\t...Carabus\r\n"
                           u"-Kopf schmal\t...4\r\n"
                           u"#3 Beine lang\t...12\r\n"
                           u"-Beine kurz\t...Cychrus\r\n"_s;

const QStringList paar1 = {u"'#1' 9 fett"_s, u"'...2 ' 9 fett"_s, u"'...3 ' 9 fett"_s};
const QStringList paar2 = {u"'#2' 9 fett"_s, u"'...Carabus ' 3 fett"_s, u"'...4 ' 9 fett"_s};
const QStringList paar3 = {u"'#3' 9 fett"_s, u"'...12 ' 9 fett"_s, u"'...Cychrus ' 3 fett"_s};

int stelle(const QString& text, const QString& suche)
{
    return int(text.indexOf(suche));
}

class Formatieren_Test : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Texttabelle::programm().leeren();
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    FormatierzielAttrappe ziel;
};

TEST_F(Formatieren_Test, NeuFormatiertDenGanzenTextUndLaedtDieAbbildungen)
{
    ziel.r_text.setText(schluessel);
    const int marke = stelle(schluessel, u"Kopf schmal"_s);
    ziel.r_text.setSelStart(marke);
    ziel.satz.Namen_geprueft = true;

    Formatieren(ziel, u"neu"_s);

    // The inserted blanks do not move the caret's index.
    EXPECT_EQ(ziel.r_text.selStart(), marke);
    EXPECT_EQ(ziel.r_text.selLength(), 0);
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    EXPECT_EQ(ziel.abbildungenGeladen, 1);
    EXPECT_TRUE(ziel.sichtbar);
    EXPECT_TRUE(ziel.frei);
    EXPECT_EQ(ziel.fokusAufrufe, 1);
    // Running text is off: every run checks the names in full.
    EXPECT_FALSE(ziel.satz.Namen_geprueft);
    // The work buffer keeps the restore copy of the whole display.
    EXPECT_EQ(Lesbar(ziel.Formtext.text()), Lesbar(ziel.r_text.text()));
    EXPECT_EQ(Lesbar(Spannen(ziel.Formtext)), Lesbar(Spannen(ziel.r_text)));
}

TEST_F(Formatieren_Test, DasFormatWirdZurueckgesetzt)
{
    // Inside a lead, so the header pass leaves the span to the reset alone.
    ziel.r_text.setText(u"#1 Kursiv und groß\r\n#2 x"_s);
    ziel.r_text.setSelStart(3);
    ziel.r_text.setSelLength(6);
    ziel.r_text.setSelItalic(true);
    ziel.r_text.setSelFontSize(20);
    ziel.r_text.setSelColor(Farben::palette(4));
    ziel.r_text.setSelStrikeThru(true);
    ziel.breite = 640;

    Formatieren(ziel, u"neu"_s);

    ziel.r_text.setSelStart(3);
    ziel.r_text.setSelLength(6);
    EXPECT_FALSE(ziel.r_text.selItalic());
    EXPECT_FALSE(ziel.r_text.selBold());
    EXPECT_EQ(ziel.r_text.selColor(), Farben::palette(0));
    EXPECT_EQ(ziel.r_text.selFontSize(), Einstellungen.Schriftgroesse);
    EXPECT_EQ(ziel.r_text.selFontName(), Einstellungen.Schriftart);
    EXPECT_EQ(ziel.r_text.selTabs(), (QList<int>{300, 640}));
    EXPECT_EQ(ziel.r_text.selIndent(), 7);
    EXPECT_EQ(ziel.r_text.selHangingIndent(), 50);
    // Strike-through is no format the reset touches.
    EXPECT_TRUE(ziel.r_text.selStrikeThru());
}

TEST_F(Formatieren_Test, LeererModusOhneFliesstextFormatiertDenGanzenText)
{
    ziel.r_text.setText(schluessel);
    ziel.r_text.setSelStart(stelle(schluessel, u"Kopf"_s));

    Formatieren(ziel, QString());

    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    EXPECT_EQ(ziel.abbildungenGeladen, 0);
}

TEST_F(Formatieren_Test, NeuMitFliesstextFormatiertDenGanzenText)
{
    ziel.mnuText = true;
    ziel.r_text.setText(schluessel);
    ziel.r_text.setSelStart(stelle(schluessel, u"Kopf"_s));

    Formatieren(ziel, u"neu"_s);

    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    EXPECT_EQ(ziel.abbildungenGeladen, 1);
    // With running text on, the run leaves the names checked.
    EXPECT_TRUE(ziel.satz.Namen_geprueft);
}

// Block mode: running text on and an empty mode. `auswahl` selects from the
// first to the second text (the caret when both are the same).
struct Blockzeile
{
    const char* name;
    QString text;
    QString markeVor;        // the caret stands before the first occurrence of this
    int laenge;              // selection length
    QStringList spannen;
    QString danach;
};

class Blockmodus : public ::testing::TestWithParam<Blockzeile>
{
};

TEST_P(Blockmodus, FormatiertNurDenBlock)
{
    const Blockzeile& zeile = GetParam();
    FormatierzielAttrappe ziel;
    ziel.mnuText = true;
    ziel.r_text.setText(zeile.text);
    const int marke = stelle(zeile.text, zeile.markeVor);
    ASSERT_GE(marke, 0);
    ziel.r_text.setSelStart(marke);
    ziel.r_text.setSelLength(zeile.laenge);

    Formatieren(ziel, QString());

    EXPECT_EQ(ziel.r_text.selStart(), marke);
    EXPECT_EQ(ziel.r_text.selLength(), 0);
    EXPECT_EQ(Lesbar(ziel.r_text.text()), Lesbar(zeile.danach));
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(zeile.spannen));
    EXPECT_EQ(ziel.abbildungenGeladen, 0);
    EXPECT_TRUE(ziel.sichtbar);
    EXPECT_TRUE(ziel.frei);
    // The restore copy is the whole display, not the block.
    EXPECT_EQ(Lesbar(ziel.Formtext.text()), Lesbar(ziel.r_text.text()));
    // The same block once more (reading the spans above moved the caret).
    ziel.r_text.setSelStart(marke);
    Zweiter_Lauf_aendert_nichts(ziel, QString());
    // And the whole display, formatted in full once, twice.
    Formatieren(ziel, u"neu"_s);
    Zweiter_Lauf_aendert_nichts(ziel, u"neu"_s);
    Zweiter_Lauf_aendert_nichts(ziel, QString());
}

QString mitLeerzeichen(QString text, const QStringList& worte)
{
    for (const QString& wort : worte)
        text.replace(wort + u"\r\n"_s, wort + u" \r\n"_s);
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Paare, Blockmodus,
    ::testing::Values(
        Blockzeile{"PaarInDerMitte", schluessel, u"Kopf schmal"_s, 0, paar2,
                   mitLeerzeichen(schluessel, {u"...Carabus"_s, u"...4"_s})},
        Blockzeile{"PaarAmEnde", schluessel, u"Beine kurz"_s, 0, paar3,
                   mitLeerzeichen(schluessel, {u"...12"_s, u"...Cychrus"_s})},
        Blockzeile{"AuswahlUeberZweiPaare", schluessel, u"Flügel blau"_s, 20, paar1 + paar2,
                   mitLeerzeichen(schluessel, {u"...2"_s, u"...3"_s, u"...Carabus"_s, u"...4"_s})},
        // Directly before a "#": that "#" starts and ends the block.
        Blockzeile{"MarkeVorRaute", schluessel, u"#2"_s, 0, {}, schluessel},
        // Before the first "#" the block starts at the text's beginning, and
        // its first line is the header's title.
        Blockzeile{"MarkeVorDerErstenRaute", u"Titel ...12\r\n"_s + schluessel, u"Titel"_s, 0,
                   {u"'Titel ' 0 fett"_s, u"'...12 ' 9 fett"_s}, u"Titel ...12 \r\n"_s + schluessel},
        // With no "#" behind the selection the block runs to the end.
        Blockzeile{"OhneRauteDahinter", u"x\r\n#1 a\t...Carabus"_s, u"a\t"_s, 0,
                   {u"'#1' 9 fett"_s, u"'...Carabus' 3 fett"_s}, u"x\r\n#1 a\t...Carabus"_s}),
    Zeilenname());

TEST_F(Formatieren_Test, BlockmodusLaesstDieUebrigeAnzeigeStehen)
{
    ziel.mnuText = true;
    ziel.r_text.setText(schluessel);
    Formatieren(ziel, u"neu"_s);
    const QString formatiert = ziel.r_text.text();
    const QStringList spannen = Spannen(ziel.r_text);
    const int durchgestrichen = stelle(formatiert, u"Beine lang"_s);
    ziel.r_text.setSelStart(durchgestrichen);
    ziel.r_text.setSelLength(5);
    ziel.r_text.setSelStrikeThru(true);

    ziel.r_text.setSelStart(stelle(formatiert, u"Kopf breit"_s));
    Formatieren(ziel, QString());

    // The block's blanks are there already; a second run adds none.
    EXPECT_EQ(Lesbar(ziel.r_text.text()), Lesbar(formatiert));
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(spannen));
    ziel.r_text.setSelStart(durchgestrichen);
    ziel.r_text.setSelLength(5);
    EXPECT_TRUE(ziel.r_text.selStrikeThru());
}

// The state a run leaves: unchanged after an ordinary reformatting, cleared
// after a full one, although writing the display marks edits as pending.
struct Standzeile
{
    const char* name;
    QString modus;
    bool offenVorher;
    QColor farbeVorher;
    bool offenDanach;
    QColor farbeDanach;
};

class Bearbeitungsstand : public ::testing::TestWithParam<Standzeile>
{
};

TEST_P(Bearbeitungsstand, NachDemLauf)
{
    const Standzeile& zeile = GetParam();
    FormatierzielAttrappe ziel;
    ziel.r_text.setText(schluessel);
    ziel.satz.Fixieren_offen = zeile.offenVorher;
    ziel.edit = zeile.farbeVorher;
    // What the text window does when its display is written.
    QObject::connect(&ziel.r_text, &RichBox::change, [&ziel] {
        ziel.satz.Fixieren_offen = true;
        ziel.edit = Farben::offeneArbeit();
    });

    Formatieren(ziel, zeile.modus);

    EXPECT_EQ(ziel.satz.Fixieren_offen, zeile.offenDanach);
    EXPECT_EQ(ziel.edit, zeile.farbeDanach);
    Zweiter_Lauf_aendert_nichts(ziel, zeile.modus);
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Bearbeitungsstand,
    ::testing::Values(
        Standzeile{"NeuFormatierenOhneOffeneArbeit", QString(), false, QColor(), false, QColor()},
        Standzeile{"NeuFormatierenMitOffenerArbeit", QString(), true, Farben::offeneArbeit(), true,
                   Farben::offeneArbeit()},
        Standzeile{"NeuLoeschtOffeneArbeit", u"neu"_s, true, Farben::offeneArbeit(), false,
                   QColor()}),
    Zeilenname());

TEST_F(Formatieren_Test, OhneAktuellenTextGeschiehtNichts)
{
    FensterAttrappe fenster;
    fenster.r_text.setText(schluessel);
    Formatieren(u"neu"_s);
    EXPECT_TRUE(Spannen(fenster.r_text).isEmpty());

    // A current window that is no key window is no text to format either.
    QObject anderes;
    ASSERT_GT(Texttabelle::programm().hinzufuegen(&anderes), 0);
    Formatieren(u"neu"_s);
    EXPECT_TRUE(Spannen(fenster.r_text).isEmpty());
}

TEST_F(Formatieren_Test, DasAktuelleTextfensterWirdFormatiert)
{
    FensterAttrappe erstes;
    FensterAttrappe zweites;
    erstes.r_text.setText(schluessel);
    zweites.r_text.setText(schluessel);
    Texttabelle::programm().hinzufuegen(&erstes);
    Texttabelle::programm().hinzufuegen(&zweites);

    Formatieren(u"neu"_s);

    EXPECT_TRUE(Spannen(erstes.r_text).isEmpty());
    EXPECT_EQ(Lesbar(Spannen(zweites.r_text)), Lesbar(paar1 + paar2 + paar3));
}

TEST_F(Formatieren_Test, EnglischeAusgabeNimmtNew)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ziel.mnuText = true;
    ziel.r_text.setText(schluessel);
    ziel.r_text.setSelStart(stelle(schluessel, u"Kopf"_s));

    Formatieren(ziel, u"new"_s);
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    EXPECT_EQ(ziel.abbildungenGeladen, 1);

    // "neu" is no keyword there: with running text on it formats the block.
    FormatierzielAttrappe block;
    block.mnuText = true;
    block.r_text.setText(schluessel);
    block.r_text.setSelStart(stelle(schluessel, u"Kopf"_s));
    Formatieren(block, u"neu"_s);
    EXPECT_EQ(Lesbar(Spannen(block.r_text)), Lesbar(paar2));
    EXPECT_EQ(block.abbildungenGeladen, 0);
}

// A window whose width cannot be read: the format reset fails.
class BreiteFehlt : public FormatierzielAttrappe
{
public:
    int anzeigebreite() const override { throw std::runtime_error("Breite nicht lesbar"); }
};

TEST_F(Formatieren_Test, NachEinemFehlerEndetDerLaufNormal)
{
    SkriptDialoge dialoge;
    dialoge.meldung(u"Breite nicht lesbar\nRoutine FORMATIEREN"_s);
    BreiteFehlt ziel;
    ziel.r_text.setText(schluessel);

    Formatieren(ziel, u"neu"_s);

    EXPECT_TRUE(dialoge.alleBeantwortet());
    // The passes after the failed step ran, and the exit steps too.
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    EXPECT_TRUE(ziel.sichtbar);
    EXPECT_TRUE(ziel.frei);
    EXPECT_FALSE(Formatieren_laeuft());
}

// A window whose album load starts another run, as an event handled while a
// run yields could.
class ZweiterLauf : public FormatierzielAttrappe
{
public:
    Formatierziel* anderes = nullptr;
    bool liefSchon = false;
    int freigaben = 0;

    void knoepfeFreigeben(bool f) override
    {
        ++freigaben;
        FormatierzielAttrappe::knoepfeFreigeben(f);
    }
    void abbildungenLaden() override
    {
        FormatierzielAttrappe::abbildungenLaden();
        liefSchon = Formatieren_laeuft();
        Formatieren(*this, u"neu"_s);
        if (anderes)
            Formatieren(*anderes, u"neu"_s);
    }
};

TEST_F(Formatieren_Test, EinZweiterLaufWirdAbgewiesen)
{
    ZweiterLauf ziel;
    FormatierzielAttrappe anderes;
    anderes.r_text.setText(schluessel);
    ziel.anderes = &anderes;
    ziel.r_text.setText(schluessel);

    Formatieren(ziel, u"neu"_s);

    EXPECT_TRUE(ziel.liefSchon);
    EXPECT_EQ(ziel.abbildungenGeladen, 1);
    EXPECT_EQ(ziel.freigaben, 2);
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
    // Nothing was written into the other key's display.
    EXPECT_TRUE(Spannen(anderes.r_text).isEmpty());
    EXPECT_TRUE(anderes.sichtbar);
    EXPECT_FALSE(Formatieren_laeuft());
}

// A window that closes while the run yields.
class SchliessendesFenster : public FensterAttrappe
{
public:
    void abbildungenLaden() override { delete this; }
};

TEST_F(Formatieren_Test, EinGeschlossenesFensterBeendetDenLauf)
{
    auto* fenster = new SchliessendesFenster;
    fenster->r_text.setText(schluessel);

    Formatieren(*fenster, u"neu"_s);

    EXPECT_FALSE(Formatieren_laeuft());
    ziel.r_text.setText(schluessel);
    Formatieren(ziel, u"neu"_s);
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
}

} // namespace

namespace {

TEST(Laufordner, AusStammverzeichnisUndKurzform)
{
    FormatierzielAttrappe ziel;
    Formatierlauf lauf{ziel};

    Laufordner_setzen(lauf, u"/basis/"_s, u"carab"_s);
    EXPECT_EQ(lauf.Bilderordner, u"/basis/carab/bilder/"_s);
    EXPECT_EQ(lauf.Textordner, u"/basis/carab/ascii/"_s);

    // Group 0 has no short form.
    Laufordner_setzen(lauf, u"/basis/"_s, QString());
    EXPECT_EQ(lauf.Bilderordner, u"/basis/bilder/"_s);

    Edition::setzen(Edition::Sprache::Englisch);
    Laufordner_setzen(lauf, u"/basis"_s, u"carab"_s);
    EXPECT_EQ(lauf.Textordner, u"/basis/carab/texte/"_s);
    Edition::setzen(Edition::Sprache::Deutsch);

    Laufordner_setzen(lauf, QString(), u"carab"_s);
    EXPECT_TRUE(lauf.Bilderordner.isEmpty());
    EXPECT_TRUE(lauf.Textordner.isEmpty());
}

} // namespace

// The block goes into the work buffer as plain text: no format of what the
// buffer held before (the whole display, struck through at its start) comes
// into it, and the struck-through start stays as it was.
TEST(Blockmodus_Formate, DerBlockNimmtKeinFormatDesAltenPuffers)
{
    FormatierzielAttrappe ziel;
    ziel.mnuText = true;
    ziel.r_text.setText(schluessel);
    ziel.r_text.setSelStart(0);
    ziel.r_text.setSelLength(2);
    ziel.r_text.setSelStrikeThru(true);
    Formatieren(ziel, u"neu"_s);
    const int marke = stelle(ziel.r_text.text(), u"Kopf schmal"_s);
    ziel.r_text.setSelStart(marke);
    ziel.r_text.setSelLength(0);

    Formatieren(ziel, QString());

    const auto durchgestrichen = [&ziel](int von, int laenge) {
        ziel.r_text.setSelStart(von);
        ziel.r_text.setSelLength(laenge);
        return ziel.r_text.selStrikeThru();
    };
    EXPECT_FALSE(durchgestrichen(stelle(ziel.r_text.text(), u"#2"_s), 2));
    EXPECT_FALSE(durchgestrichen(marke, 4));
    EXPECT_TRUE(durchgestrichen(0, 2));
    EXPECT_EQ(Lesbar(Spannen(ziel.r_text)), Lesbar(paar1 + paar2 + paar3));
}
