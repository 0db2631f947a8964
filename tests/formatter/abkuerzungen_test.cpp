/*
 * Tests how abbreviation lists are split into lines, checked, applied, offered as options and
 * stored, and how decimal points become commas. A list's text goes through Abkuerzungszeilen into
 * lines, which Abkuerzungen_anwenden runs over the box roh, rewriting its text and returning a
 * replacement count and the lines it could not use. The locale is passed in explicitly, so whether
 * points turn into commas does not depend on the machine's settings.
 */
#include "formatter/abkuerzungen.h"

#include "support/vollerdatentraeger.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

// Stands in for the popup where a list should run without asking. ADD_FAILURE marks the test as
// failed but does not stop it, so a value must still be returned.
Auswahlmenue keinMenue()
{
    return [](const QStringList&, int) {
        ADD_FAILURE() << "no popup expected";
        return 0;
    };
}

} // namespace

TEST(Abkuerzungsliste, ZeilenEndenAnCrLfOderLf)
{
    // The empty line between the two CR LF pairs gives no entry, and neither does the line end at
    // the close.
    EXPECT_EQ(Abkuerzungszeilen("ca.|circa\r\n\r\nBl.|Blatt\nv_|vorder\r\n"),
              QStringList({"ca.|circa", "Bl.|Blatt", "v_|vorder"}));
    EXPECT_EQ(Abkuerzungszeilen(""), QStringList());
    EXPECT_TRUE(Abkuerzungsliste_gueltig("ca.|circa"));
    EXPECT_FALSE(Abkuerzungsliste_gueltig("ca. circa\r\nBl. Blatt"));
}

TEST(Abkuerzungsliste, ErweitertPaareUndBuchstabenmuster)
{
    struct Fall
    {
        const char* name;
        QString text;
        QString liste;
        QString erwartet;
    };
    // In a pattern "_" stands for one capital, which comes back in lower case behind the
    // expansion: v_|Vorder turns vF into Vorderf, while vÄ stays. Under x_y|z only the x before
    // the "_" counts, so xB becomes zb and the literal x_y is left alone.
    const QList<Fall> faelle = {
        {"a pair, then the decimal comma", "ca. 3.5 mm", "ca.|circa", "circa 3,5 mm"},
        {"matching counts case", "Ca. 2 und ca. 3", "ca.|circa", "Ca. 2 und circa 3"},
        {"a pattern covers the capitals A to Z only", "vFlügel vflügel vÄste",
         "v_|Vorder", "Vorderflügel vflügel vÄste"},
        {"a line with \"_\" second is a pattern, not a pair", "xB x_y", "x_y|z", "zb x_y"},
        {"a pattern without a bar expands to the whole line", "kA", "k_", "k_a"},
        {"an LF-only list is several lines", "Bl. und St.", "Bl.|Blatt\nSt.|Stiel",
         "Blatt und Stiel"},
        {"lines apply in order, each to the text the one before left", "a.", "a.|b.\r\nb.|c",
         "c"},
    };
    for (const Fall& fall : faelle) {
        RichBox roh;
        RichBox arbeit;
        roh.setText(fall.text);
        const Abkuerzungslauf lauf = Abkuerzungen_anwenden(
            roh, arbeit, Abkuerzungszeilen(fall.liste), keinMenue(), deutsch);
        EXPECT_EQ(roh.text(), fall.erwartet) << fall.name;
        EXPECT_TRUE(lauf.fehlerhaft.isEmpty()) << fall.name;
    }
}

TEST(Abkuerzungsliste, NurDieAuswahlUndFehlerhafteZeilen)
{
    RichBox roh;
    RichBox arbeit;
    roh.setText("ca. 1.5 ca. 2.5");
    roh.setSelStart(0);
    // Eight characters cover "ca. 1.5 " with its last blank. They grow to the ten of "circa 1,5 ",
    // which the selection must span afterwards.
    roh.setSelLength(8);
    const Abkuerzungslauf lauf = Abkuerzungen_anwenden(
        roh, arbeit, Abkuerzungszeilen("ohne Strich\r\nca.|circa"), keinMenue(), deutsch);
    EXPECT_EQ(roh.text(), "circa 1,5 ca. 2.5");
    EXPECT_EQ(roh.selStart(), 0);
    EXPECT_EQ(roh.selLength(), 10);
    EXPECT_EQ(lauf.ersetzungen, 1);
    EXPECT_EQ(lauf.fehlerhaft, QStringList({"ohne Strich"}));

    // Nothing to change: the raw text is not written.
    int geschrieben = 0;
    QObject::connect(&roh, &RichBox::change, [&geschrieben] { ++geschrieben; });
    roh.setSelStart(0);
    // The English locale matters here: under the German one the 2.5 still in the text could become
    // 2,5 and count as a write.
    Abkuerzungen_anwenden(roh, arbeit, {"xyz|abc"}, keinMenue(), englisch);
    EXPECT_EQ(geschrieben, 0);
}

// A lead number alone, as a jump leaves it selected, is no range: the list
// runs over the whole text.
TEST(Abkuerzungsliste, EineGewaehlteLeitzifferIstKeinBereich)
{
    RichBox roh;
    RichBox arbeit;
    roh.setText("#1\tca. 3\r\n#12\tca. 4");
    // Taken as a range, these three characters hold no "ca.", and neither line would change.
    roh.setSelStart(int(roh.text().indexOf("#12")));
    roh.setSelLength(3);
    Abkuerzungen_anwenden(roh, arbeit, {"ca.|circa"}, keinMenue(), englisch);
    EXPECT_EQ(roh.text(), "#1\tcirca 3\r\n#12\tcirca 4");
}

TEST(Dezimalkomma, PunkteZwischenZiffernWerdenKommas)
{
    struct Fall
    {
        const char* name;
        QString text;
        QString erwartet;
    };
    // A point needs a digit on both sides, and one digit may serve two points, as the 2 in 1.2.3
    // does. Points inside a bracketed name, an address or a link target stay, but the shelter ends
    // with it: the 4.5 behind [ABB3.1.JPG] is converted.
    const QList<Fall> faelle = {
        {"between two digits", "3.5 mm", "3,5 mm"},
        {"after a letter or before a blank", "Ende. Abb.3 und 4. Tag", "Ende. Abb.3 und 4. Tag"},
        {"a run of digits and points", "1.2.3", "1,2,3"},
        {"the very first character", ".5", ".5"},
        {"a figure name keeps its points", "2.5 [ABB3.1.JPG] 4.5", "2,5 [ABB3.1.JPG] 4,5"},
        {"a web address keeps its points", "<http://192.168.1.2/a.htm> 1.5",
         "<http://192.168.1.2/a.htm> 1,5"},
        {"link targets keep their points", "siehe >>>10.4.htm und +++1.5.pdf 2.5",
         "siehe >>>10.4.htm und +++1.5.pdf 2,5"},
        {"a bracket of another line shelters nothing", "[a\r\n1.5]", "[a\r\n1,5]"},
    };
    for (const Fall& fall : faelle) {
        QString text = fall.text;
        Dezimalpunkte_ersetzen(text, deutsch);
        EXPECT_EQ(text, fall.erwartet) << fall.name;
        QString unveraendert = fall.text;
        EXPECT_EQ(Dezimalpunkte_ersetzen(unveraendert, englisch), 0) << fall.name;
        EXPECT_EQ(unveraendert, fall.text) << fall.name;
    }
}

TEST(Abkuerzungsliste, OptionenNachDenListendateien)
{
    struct Fall
    {
        const char* name;
        QStringList dateien;
        QStringList beschriftungen;
        QStringList tags;
    };
    // The rows expect three options whatever the number of files, with free places filled by
    // position: after two named lists the third is Liste3, not Liste1. The caption is what lies
    // between the fifth character and the point, so _ABKaEins.txt gives Eins, and _ABK.txt, whose
    // point is itself the fifth character, gives nothing.
    const QList<Fall> faelle = {
        {"no lists", {"carabidae.txt"}, {"Liste1", "Liste2", "Liste3"},
         {"_ABK_Liste1.txt", "_ABK_Liste2.txt", "_ABK_Liste3.txt"}},
        {"named lists first, in order; a name holding \"_ABK\" later names nothing",
         {"_ABK_Liste2.txt", "a_ABK_x.txt", "_ABK_Temp.txt"}, {"Liste2", "Temp", "Liste3"},
         {"_ABK_Liste2.txt", "_ABK_Temp.txt", "_ABK_Liste3.txt"}},
        {"a point right after \"_ABK_\" or before it gives an empty caption",
         {"_ABK_.txt", "_ABK.txt"}, {"", "", "Liste3"}, {"_ABK_.txt", "_ABK.txt", "_ABK_Liste3.txt"}},
        {"only the first three lists", {"_ABKaEins.txt", "_ABKbZwei.txt", "_ABKcDrei.txt", "_ABKdVier.txt"},
         {"Eins", "Zwei", "Drei"}, {"_ABKaEins.txt", "_ABKbZwei.txt", "_ABKcDrei.txt"}},
    };
    for (const Fall& fall : faelle) {
        QStringList beschriftungen;
        QStringList tags;
        for (const Listenoption& option : Listenoptionen(fall.dateien)) {
            beschriftungen.append(option.beschriftung);
            tags.append(option.datei);
        }
        EXPECT_EQ(beschriftungen, fall.beschriftungen) << fall.name;
        EXPECT_EQ(tags, fall.tags) << fall.name;
    }
}

TEST(Abkuerzungsliste, LadenUndSpeichern)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("_ABK_Liste1.txt");
    EXPECT_EQ(Abkuerzungsliste_laden(pfad), QString());

    // Byte for byte, line ends as typed, nothing added.
    const QString liste = "Fl.|Fl\u00fcgel\r\nv_|vorder\nca.|circa";
    QString fehler;
    ASSERT_TRUE(Abkuerzungsliste_speichern(pfad, liste, &fehler)) << fehler.toStdString();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // Read with QFile and not with the loader, so that matching errors in saving and loading
    // cannot cancel out. The ü must be the single byte FC; the escape ends there because g is no
    // hex digit.
    EXPECT_EQ(datei.readAll(), QByteArray("Fl.|Fl\xfcgel\r\nv_|vorder\nca.|circa"));
    datei.close();
    EXPECT_EQ(Abkuerzungsliste_laden(pfad), liste);

    // A character without a Windows-1252 byte is refused, the old list stays.
    EXPECT_FALSE(Abkuerzungsliste_speichern(pfad, "a|\u2192b", &fehler));
    EXPECT_TRUE(fehler.contains("U+2192")) << fehler.toStdString();
    EXPECT_EQ(Abkuerzungsliste_laden(pfad), liste);
}

TEST(Abkuerzungsliste, VolleFestplatteWirdGemeldet)
{
    VollerDatentraeger platte;
    if (!platte.bereit()) {
        GTEST_SKIP() << platte.grund().toStdString();
    }
    const QString pfad = platte.pfad("_ABK_Liste1.txt");
    QString fehler;
    // This save has to succeed before the disk is filled, or there would be no old list for the
    // last check to find intact.
    ASSERT_TRUE(Abkuerzungsliste_speichern(pfad, "ca.|circa", &fehler));
    ASSERT_TRUE(platte.fuellen(0));
    EXPECT_FALSE(Abkuerzungsliste_speichern(pfad, "ca.|circa\r\nvgl.|vergleiche", &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(Abkuerzungsliste_laden(pfad), "ca.|circa");
}
