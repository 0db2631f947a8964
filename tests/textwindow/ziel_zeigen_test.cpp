// The rules behind showing a lead: lead numbers, occurrences that stand on
// their own, and which couplet a target leads to.
#include "textwindow/ziel_zeigen.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A key with a header block, leads #1 to #3, #12 and #120, and a tail.
const QString kSchluessel = QStringLiteral(
    "Bestimmungstabelle der Laufkäfer\r\n"
    "Von Anna {Erstellt am: 01.02.2020}\r\n"
    "#1\tFlügel rot ...2\r\n"
    "-\tFlügel blau ...3\r\n"
    "#2\tKopf groß ...Carabus auratus\r\n"
    "-\tKopf klein ...12\r\n"
    "#3\tBeine lang ...120\r\n"
    "-\tBeine kurz ...cychrus\r\n"
    "#120\tHals breit ...Carabus nitens\r\n"
    "#12\tHals schmal ...Calosoma\r\n"
    "|||\r\n"
    "Literatur: #12 bei Freude");

// Finds the first occurrence, so callers add the tab: "#12" alone would hit the line of #120,
// which stands before #12 in the key. Text that does not occur gives -1.
int pos(const QString& teil)
{
    return static_cast<int>(kSchluessel.indexOf(teil));
}

} // namespace

TEST(Leitziffer, RautezeichenUndAlleZiffern)
{
    struct Fall
    {
        QString text;
        int pos;
        QString erwartet;
    };
    // The "#" must stand exactly at the given place, so "a#1" at 0 gives an empty text, as does a
    // place outside the text. A "#" without digits comes back as "#".
    const QList<Fall> faelle = {
        {QStringLiteral("#1 \t"), 0, QStringLiteral("#1")},
        {QStringLiteral("#12\tx"), 0, QStringLiteral("#12")},
        // CR ends a lead number; four digits stay four digits.
        {QStringLiteral("#12\r\n"), 0, QStringLiteral("#12")},
        {QStringLiteral("#1234\r\n"), 0, QStringLiteral("#1234")},
        {QStringLiteral("#12a"), 0, QStringLiteral("#12")},
        {QStringLiteral("x #7"), 2, QStringLiteral("#7")},
        {QStringLiteral("#"), 0, QStringLiteral("#")},
        {QStringLiteral("a#1"), 0, QString()},
        {QStringLiteral("#1"), 5, QString()},
        {QStringLiteral("#1"), -1, QString()},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Leitziffer_an(f.text, f.pos), f.erwartet) << f.text.toStdString() << " @" << f.pos;
}

TEST(Leitziffer, VorDerSchreibmarke)
{
    // The "#" signs stand at 6 and 12. Searching from 7 skips the first, so the first check puts
    // the caret at 11, directly before "#25".
    const QString text = QStringLiteral("Kopf\r\n#1\tx\r\n#25\ty");
    // The "#" right after the caret counts.
    EXPECT_EQ(Leitziffer_vor(text, text.indexOf(u'#', 7) - 1), QStringLiteral("#25"));
    EXPECT_EQ(Leitziffer_vor(text, static_cast<int>(text.size()) - 1), QStringLiteral("#25"));
    // Place 8 is the tab behind "#1"; the nearest "#" backwards decides, not the one that follows
    // later.
    EXPECT_EQ(Leitziffer_vor(text, 8), QStringLiteral("#1"));
    // Before any "#", and a "#" without digits, give "#1".
    EXPECT_EQ(Leitziffer_vor(text, 0), QStringLiteral("#1"));
    EXPECT_EQ(Leitziffer_vor(QStringLiteral("x # y"), 3), QStringLiteral("#1"));
}

TEST(ZielSuchen, NurFundstellenDieFuerSichStehen)
{
    struct Fall
    {
        QString text;
        int erwartet;
    };
    const QString ziel = QStringLiteral("#12");
    // What follows the number decides. A digit, a letter or "/" makes it part of something longer;
    // a blank, tab, CR, "." or ")" and the end of the text leave it on its own. In "#120 #12 x"
    // the hit at 0 is refused and the search goes on to 5.
    const QList<Fall> faelle = {
        {QStringLiteral("#120 x"), -1},
        {QStringLiteral("#12a x"), -1},
        {QStringLiteral("#12/ x"), -1},
        {QStringLiteral("#120 #12 x"), 5},
        {QStringLiteral("#12. x"), 0},
        {QStringLiteral("#12) x"), 0},
        {QStringLiteral("#12\tx"), 0},
        {QStringLiteral("#12\r\n"), 0},
        // A lead at the very end of the text is found.
        {QStringLiteral("x #12"), 2},
        {QString(), -1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ziel_suchen(f.text, ziel), f.erwartet) << f.text.toStdString();
    // Capitals make no difference to the search.
    EXPECT_EQ(Ziel_suchen(QStringLiteral("...Carabus x"), QStringLiteral("...carabus")), 0);
    // An empty target is not found, although a plain indexOf would report it at 0.
    EXPECT_EQ(Ziel_suchen(QStringLiteral("abc"), QString()), -1);
}

TEST(ZielVorbereiten, SchneidetVorDemErstenLeerzeichen)
{
    EXPECT_EQ(Ziel_vorbereiten(QStringLiteral("#12 Flügel rot")), QStringLiteral("#12"));
    EXPECT_EQ(Ziel_vorbereiten(QStringLiteral("#12")), QStringLiteral("#12"));
    // The cut falls at the first blank, so a target that begins with one becomes empty.
    EXPECT_EQ(Ziel_vorbereiten(QStringLiteral(" #12")), QString());
    // What follows the three dots makes the difference: a letter means a name, a digit means a
    // couplet number.
    EXPECT_TRUE(Ist_Namensverweis(QStringLiteral("...carabus")));
    EXPECT_FALSE(Ist_Namensverweis(QStringLiteral("...12")));
    EXPECT_FALSE(Ist_Namensverweis(QStringLiteral("#12")));
}

struct OrtFall
{
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    QString ziel;
    QString anfangBei;   // the couplet's start is the first occurrence of this
    // If set, everything before "#1" is expected as the header.
    bool mitKopf;
    // A name reference is replaced by the number of the couplet that holds it, or by "#1" if it is
    // unknown. Numbers and other text stay as given.
    QString ziffer;      // the target as the search used it
};

// GoogleTest finds this function by the type's namespace, so both must stay in the same one.
// Without it a failure would print the bytes of the struct.
void PrintTo(const OrtFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Zielwahl : public ::testing::TestWithParam<OrtFall>
{};

TEST_P(Zielwahl, FuehrtZumRichtigenTrennungspunkt)
{
    const OrtFall& f = GetParam();
    const Zielort ort = Zielort_bestimmen(kSchluessel, f.ziel);
    EXPECT_EQ(ort.anfang, pos(f.anfangBei));
    EXPECT_EQ(ort.kopf, f.mitKopf ? kSchluessel.left(pos(QStringLiteral("#1\t"))) : QString());
    EXPECT_EQ(ort.ziel, f.ziffer);
}

// A target "...12" leads to the couplet that refers to 12, which is #2, and not to #12 itself.
// "...2" stands in the first couplet and shows it without the header, while a missing number, an
// unknown name and a word from the header show the first couplet together with the header.
INSTANTIATE_TEST_SUITE_P(
    Ziele, Zielwahl,
    ::testing::Values(
        OrtFall{"ErsteLeitzifferMitKopf", "#1", "#1\t", true, "#1"},
        OrtFall{"ZweiteLeitzifferAllein", "#2", "#2\t", false, "#2"},
        OrtFall{"ZwoelfNichtInHundertzwanzig", "#12", "#12\t", false, "#12"},
        OrtFall{"Hundertzwanzig", "#120", "#120\t", false, "#120"},
        OrtFall{"FehlendeLeitzifferZeigtDenAnfang", "#99", "#1\t", true, "#99"},
        OrtFall{"ErgebnisZeigtDenVerweisendenTrennungspunkt", "...12", "#2\t", false, "...12"},
        OrtFall{"ErgebnisHundertzwanzig", "...120", "#3\t", false, "...120"},
        OrtFall{"NamensverweisOhneRuecksichtAufGrossschreibung", "...Cychrus", "#3\t", false, "#3"},
        OrtFall{"ErgebnisImErstenTrennungspunkt", "...2", "#1\t", false, "...2"},
        OrtFall{"NamensverweisMitLeerzeichen", "...carabus", "#2\t", false, "#2"},
        OrtFall{"UnbekannterNameZeigtDenAnfang", "...Nebria", "#1\t", true, "#1"},
        OrtFall{"AndererText", "Calosoma", "#12\t", false, "Calosoma"},
        OrtFall{"TextImKopf", "Laufkäfer", "#1\t", true, "Laufkäfer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZielortRegeln, NamensverweisInEinemTextDerMitRauteBeginnt)
{
    // The text begins with "#", so the couplet starts at 0, which is a valid place, and no header
    // remains.
    const QString roh = QStringLiteral("#1\tx ...nebria\r\n#2\ty");
    const Zielort ort = Zielort_bestimmen(roh, QStringLiteral("...Nebria"));
    EXPECT_EQ(ort.ziel, QStringLiteral("#1"));
    EXPECT_EQ(ort.anfang, 0);
    EXPECT_TRUE(ort.kopf.isEmpty());
    // The place is that of the dots, not of the name's first letter; the length 9 is three dots
    // and the six letters of "nebria".
    EXPECT_EQ(ort.namensstelle, roh.indexOf(QLatin1String("...nebria")));
    // Not followed by a blank: the reference alone is selected.
    EXPECT_EQ(ort.namenslaenge, 9);
}

TEST(ZielortRegeln, KopfNurVorDerErstenLeitziffer)
{
    // "#1" is not the first lead: the display shows its couplet alone and
    // never joins it to the header.
    const QString roh = QStringLiteral("Titel\r\n#5\ta ...1\r\n#1\tb\r\n");
    const Zielort ort = Zielort_bestimmen(roh, QStringLiteral("#1"));
    EXPECT_EQ(ort.anfang, roh.indexOf(QLatin1String("#1\t")));
    EXPECT_TRUE(ort.kopf.isEmpty());
    const Ausschnitt teil = Ausschnitt_fuer(roh, ort);
    EXPECT_EQ(teil.text, QStringLiteral("#1\tb\r\n"));
    // The start counts from 1 while anfang counts from 0, hence the + 1 here and the - 1 in the
    // next check.
    EXPECT_EQ(teil.beginn, ort.anfang + 1);
    EXPECT_EQ(roh.mid(teil.beginn - 1, teil.laenge), teil.text);
}

TEST(ZielortRegeln, VierstelligeUndLetzteLeitziffer)
{
    // The numbers 1, 123 and 1234 begin alike, so a search that stops at a prefix or cuts at three
    // digits would land on the wrong lead.
    const QString roh = QStringLiteral("#1\ta ...1234\r\n#123\tb\r\n#1234\tc ...Ende\r\n|||\r\nLit.\r\n#9");
    EXPECT_EQ(Zielort_bestimmen(roh, QStringLiteral("#1234")).anfang, roh.indexOf(QLatin1String("#1234")));
    EXPECT_EQ(Zielort_bestimmen(roh, QStringLiteral("#123")).anfang, roh.indexOf(QLatin1String("#123\t")));
    // A name reference in a four-digit lead keeps all four digits.
    EXPECT_EQ(Zielort_bestimmen(roh, QStringLiteral("...Ende")).ziel, QStringLiteral("#1234"));
    // A lead that ends the text is found.
    EXPECT_EQ(Zielort_bestimmen(roh, QStringLiteral("#9")).anfang, roh.indexOf(QLatin1String("#9")));
}

TEST(ZielortRegeln, DerLetzteTrennungspunktReichtBisZumEnde)
{
    // A couplet runs from its "#" to the next "#", wherever that stands; "|||" does not end it.
    const Zielort ort = Zielort_bestimmen(kSchluessel, QStringLiteral("#12"));
    const Ausschnitt teil = Ausschnitt_fuer(kSchluessel, ort);
    // The tail behind "|||" has a "#" of its own, which ends the couplet.
    EXPECT_EQ(teil.text, kSchluessel.mid(pos(QStringLiteral("#12\t")),
                                         kSchluessel.lastIndexOf(u'#') - pos(QStringLiteral("#12\t"))));
    EXPECT_TRUE(teil.text.contains(QLatin1String("|||")));
    EXPECT_EQ(teil.beginn, pos(QStringLiteral("#12\t")) + 1);

    // Here no "#" follows the last lead, so its couplet reaches the end of the text and takes the
    // lines behind "|||" with it.
    const QString ohneSchwanz = QStringLiteral("#1\ta\r\n#2\tb\r\n|||\r\nLiteratur");
    EXPECT_EQ(Trennungspunkt(ohneSchwanz, ohneSchwanz.indexOf(QLatin1String("#2"))),
              QStringLiteral("#2\tb\r\n|||\r\nLiteratur"));
}

TEST(ZielortRegeln, ErsterTrennungspunktMitKopfIstEinStueck)
{
    const Zielort ort = Zielort_bestimmen(kSchluessel, QStringLiteral("#1"));
    const Ausschnitt teil = Ausschnitt_fuer(kSchluessel, ort);
    // Header and first couplet lie side by side in the raw text, so one start and one length cover
    // both. The piece begins at 1, not at the "#".
    EXPECT_EQ(teil.beginn, 1);
    EXPECT_EQ(teil.text, kSchluessel.left(pos(QStringLiteral("#2\t"))));
    EXPECT_EQ(teil.laenge, teil.text.size());
}

TEST(ZielortRegeln, TextOhneLeitziffernZeigtSichGanz)
{
    const QString roh = QStringLiteral("+++carabus\r\nsiehe dort");
    const Zielort ort = Zielort_bestimmen(roh, QStringLiteral("#1"));
    // There is not even a "#1" to fall back on, so the start is -1. The excerpt must take that as
    // the whole text and not as a place.
    EXPECT_EQ(ort.anfang, -1);
    const Ausschnitt teil = Ausschnitt_fuer(roh, ort);
    EXPECT_EQ(teil.text, roh);
    EXPECT_EQ(teil.beginn, 1);
}

TEST(Fliesstext, BlockUndAbbildungsnummern)
{
    const QString anzeige = QStringLiteral("Kopf\r\n#1\ta [Abb.2] b [Abb. 3]\r\n#2\tc [Abb.x] [abb.4]");
    // Place 12 lies inside "[Abb.2]". The block reaches from the "#" before it up to the next "#",
    // line break included; in the header there is no "#" before the caret and the block is empty.
    EXPECT_EQ(Block_an(anzeige, 12), QStringLiteral("#1\ta [Abb.2] b [Abb. 3]\r\n"));
    EXPECT_TRUE(Block_an(anzeige, 2).isEmpty());
    // A blank before the number is allowed, as in "[Abb. 3]". The list stands in parentheses
    // because the macro would otherwise split it at the comma.
    EXPECT_EQ(Abbildungsnummern(Block_an(anzeige, 12), QStringLiteral("[Abb.")), (QList<int>{2, 3}));
    // "[Abb.x]" has no digits and counts as 0. "[abb.4]" is passed over, since the mark is
    // compared with its capitals.
    EXPECT_EQ(Abbildungsnummern(Block_an(anzeige, static_cast<int>(anzeige.size()) - 1),
                                QStringLiteral("[Abb.")),
              (QList<int>{0}));
}
