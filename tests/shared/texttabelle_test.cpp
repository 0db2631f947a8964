/*
 * Checks the table that pairs text windows with their records, numbered from 1 without gaps, where
 * 0 stands for no text. Adding or closing a text changes the count, the current text and the Tags
 * of windows that move up, so the tests use invariantenPruefen to compare all of these after a
 * change. Plain QObjects play the windows and belong to the tests, not to the table. The last
 * tests cover the program's shared table, the reading of a Tag as a number, and a window deleted
 * while still listed.
 */
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Stand-ins for text windows: objects whose name is the file they show, so a
// test can see that each window still sits beside its own record.
struct Fenster
{
    // Holding pointers keeps the address of a window fixed while the vector grows; the table is
    // given these addresses.
    std::vector<std::unique_ptr<QObject>> alle;

    QObject* neu(const QString& datei)
    {
        alle.push_back(std::make_unique<QObject>());
        alle.back()->setObjectName(datei);
        return alle.back().get();
    }
};

// Sets just the name and path; the other fields keep their defaults, so a test can mark one of
// them and follow it.
Textfenster_Eintrag eintragFuer(const QString& datei)
{
    Textfenster_Eintrag e;
    e.Dateiname = datei;
    e.Pfad = QStringLiteral("/bt/carab/ascii/") + datei;
    return e;
}

// For every n: window n is loaded, its Tag reads n, and record n describes it;
// the current text is 0 or a valid index.
void invariantenPruefen(const Texttabelle& t)
{
    for (int n = 1; n <= t.Textanzahl(); ++n) {
        QObject* f = t.Textfenster(n);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(f, nullptr) << n;
        EXPECT_EQ(Fenster_Tag(f), QStringLiteral(" %1").arg(n));
        EXPECT_EQ(Fensternummer(f), n);
        EXPECT_EQ(t.indexVon(f), n);
        EXPECT_EQ(t[n].Dateiname, f->objectName()) << n;
    }
    EXPECT_TRUE(t.Aktueller_Text() == 0 || t.gueltig(t.Aktueller_Text()));
}

} // namespace

TEST(Texttabelle, OhneOffenenTextIstAllesNull)
{
    Texttabelle t;
    EXPECT_EQ(t.Textanzahl(), 0);
    EXPECT_EQ(t.Aktueller_Text(), 0);
    EXPECT_EQ(t.Textfenster(1), nullptr);
    EXPECT_EQ(t.Textfenster(0), nullptr);
    EXPECT_FALSE(t.Aktueller_Text_setzen(1));
    // 0 is accepted even by an empty table, since it means that no text is current.
    EXPECT_TRUE(t.Aktueller_Text_setzen(0));
    EXPECT_FALSE(t.entfernen(1));
}

TEST(Texttabelle, NeuerEintragIstLeer)
{
    const Textfenster_Eintrag e;
    EXPECT_EQ(e.Kopie_Nr, 0);
    EXPECT_FALSE(e.Geaendert);
    EXPECT_TRUE(e.Dateiname.isEmpty() && e.Pfad.isEmpty() && e.HTML_Name.isEmpty()
                && e.HTML_Pfad.isEmpty() && e.Gruppenordner.isEmpty() && e.Ansicht.isEmpty()
                && e.Gruppe.isEmpty());
    EXPECT_FALSE(e.Fixieren_offen);
    EXPECT_EQ(e.Albumnummer, 0);
    EXPECT_EQ(e.Ganzes_Album, 0);
    EXPECT_FALSE(e.Aenderungszeit.isValid());
    EXPECT_FALSE(e.Namen_geprueft);
    EXPECT_EQ(e.Schreibmarke, 0);
}

TEST(Texttabelle, HinzufuegenNummeriertUndMachtDenNeuenTextAktuell)
{
    Texttabelle t;
    Fenster f;
    for (const char* name : {"carabus.txt", "amara.txt", "bembidion.txt"}) {
        const int n = t.hinzufuegen(f.neu(QString::fromLatin1(name)), eintragFuer(QString::fromLatin1(name)));
        EXPECT_EQ(n, t.Textanzahl());
        EXPECT_EQ(t.Aktueller_Text(), n);
    }
    EXPECT_EQ(t.Textanzahl(), 3);
    invariantenPruefen(t);

    // Earlier records keep what was written into them.
    t[1].Geaendert = true;
    t[1].Schreibmarke = 1234;
    // The table grows from three to four entries here, which must not reset or move the records
    // before it.
    t.hinzufuegen(f.neu(QStringLiteral("nebria.txt")), eintragFuer(QStringLiteral("nebria.txt")));
    EXPECT_TRUE(t[1].Geaendert);
    EXPECT_EQ(t[1].Schreibmarke, 1234);
}

TEST(Texttabelle, ZweitesVonDreienSchliessen)
{
    Texttabelle t;
    Fenster f;
    QObject* drittes = nullptr;
    for (const char* name : {"carabus.txt", "amara.txt", "bembidion.txt"}) {
        drittes = f.neu(QString::fromLatin1(name));
        t.hinzufuegen(drittes, eintragFuer(QString::fromLatin1(name)));
    }
    // Marks the third record, to show that the whole record moves to place 2 along with its
    // window.
    t[3].Kopie_Nr = 2;
    // Text 1 is made current so that the change is visible: closing text 2 makes the last
    // remaining text current, which is now number 2.
    t.Aktueller_Text_setzen(1);

    ASSERT_TRUE(t.entfernen(2));
    EXPECT_EQ(t.Textanzahl(), 2);
    EXPECT_EQ(t.Textfenster(2), drittes);
    EXPECT_EQ(Fenster_Tag(drittes), QStringLiteral(" 2"));
    EXPECT_EQ(t[2].Dateiname, QStringLiteral("bembidion.txt"));
    EXPECT_EQ(t[2].Kopie_Nr, 2);
    EXPECT_EQ(t.Aktueller_Text(), 2);
    EXPECT_EQ(t.Textfenster(3), nullptr);
    invariantenPruefen(t);
}

TEST(Texttabelle, LetztesFensterSchliessenLeertDieTabelle)
{
    Texttabelle t;
    Fenster f;
    t.hinzufuegen(f.neu(QStringLiteral("carabus.txt")), eintragFuer(QStringLiteral("carabus.txt")));
    ASSERT_TRUE(t.entfernen(1));
    EXPECT_EQ(t.Textanzahl(), 0);
    EXPECT_EQ(t.Aktueller_Text(), 0);
    EXPECT_EQ(t.Textfenster(1), nullptr);
}

TEST(Texttabelle, VerdichtenHaeltIndizesOhneLuecken)
{
    // Texts closed in a mixed order; after each close the table must match a
    // plain list with that entry taken out.
    const int schliessen[] = {3, 1, 4, 1, 2, 1, 1};
    Texttabelle t;
    Fenster f;
    std::vector<QString> erwartet;
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("text%1.txt").arg(i);
        t.hinzufuegen(f.neu(name), eintragFuer(name));
        erwartet.push_back(name);
    }
    // The numbers refer to the places at the time of each close. From text1 to text7, closing 3, 1
    // and 4 takes out text3, text1 and then text6, because text2, text4, text5 and text7 are what
    // else is left; the last four closes take text2, text5, text4 and text7.
    for (const int n : schliessen) {
        ASSERT_TRUE(t.entfernen(n));
        erwartet.erase(erwartet.begin() + (n - 1));
        ASSERT_EQ(t.Textanzahl(), static_cast<int>(erwartet.size()));
        // After the last close both sides are 0, so the rule that the last text becomes current
        // holds for the empty table too.
        EXPECT_EQ(t.Aktueller_Text(), t.Textanzahl());
        for (int k = 1; k <= t.Textanzahl(); ++k)
            EXPECT_EQ(t[k].Dateiname, erwartet[k - 1]);
        invariantenPruefen(t);
    }
    EXPECT_EQ(t.Textanzahl(), 0);
    EXPECT_FALSE(t.entfernen(0));
}

TEST(Texttabelle, AktuellerTextNurGueltigOderNull)
{
    Texttabelle t;
    Fenster f;
    t.hinzufuegen(f.neu(QStringLiteral("a.txt")), eintragFuer(QStringLiteral("a.txt")));
    t.hinzufuegen(f.neu(QStringLiteral("b.txt")), eintragFuer(QStringLiteral("b.txt")));
    EXPECT_TRUE(t.Aktueller_Text_setzen(1));
    EXPECT_EQ(t.Aktueller_Text(), 1);
    EXPECT_FALSE(t.Aktueller_Text_setzen(3));
    EXPECT_FALSE(t.Aktueller_Text_setzen(-1));
    EXPECT_EQ(t.Aktueller_Text(), 1);
    EXPECT_TRUE(t.Aktueller_Text_setzen(0));
    EXPECT_EQ(t.Aktueller_Text(), 0);
    EXPECT_EQ(t.indexVon(nullptr), 0);
    QObject fremd;
    // An unknown window gives 0, the same answer as null, and 0 is no valid place.
    EXPECT_EQ(t.indexVon(&fremd), 0);
}

TEST(Texttabelle, VolleTabelleNimmtNichtsMehrAuf)
{
    Texttabelle t;
    // One window more than the table takes. The vector gets its full size at once because a
    // QObject can be neither copied nor moved.
    std::vector<QObject> fenster(Texttabelle::hoechstens + 1);
    for (int i = 0; i < Texttabelle::hoechstens; ++i)
        ASSERT_EQ(t.hinzufuegen(&fenster[i]), i + 1);
    // Moves the current text away from the last place, so that the refused window below would be
    // caught changing it.
    t.Aktueller_Text_setzen(5);
    // 0 means refused. The count, the current text and the Tag of the refused window must all stay
    // untouched.
    EXPECT_EQ(t.hinzufuegen(&fenster.back()), 0);
    EXPECT_EQ(t.Textanzahl(), Texttabelle::hoechstens);
    EXPECT_EQ(t.Aktueller_Text(), 5);
    EXPECT_TRUE(Fenster_Tag(&fenster.back()).isEmpty());
}

TEST(Texttabelle, DasProgrammHatEineTabelle)
{
    Texttabelle& t = Texttabelle::programm();
    EXPECT_EQ(&t, &Texttabelle::programm());
    // The free functions read the same shared table, which must be empty when this test begins.
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(Aktueller_Text(), 0);
    QObject fenster;
    t.hinzufuegen(&fenster, eintragFuer(QStringLiteral("carabus.txt")));
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(Textfenster(1), &fenster);
    // Empties the shared table while the local window still exists, so that no entry of this test
    // is left for others.
    t.leeren();
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(Aktueller_Text(), 0);
}

TEST(Fenstertag, TagAlsZahlLesen)
{
    struct Fall { QString tag; int nummer; };
    // Blanks around the number are ignored. An empty Tag, "0" and text that is no number all give
    // 0, which no listed window can have.
    const Fall faelle[] = {{QStringLiteral(" 3"), 3}, {QStringLiteral("3"), 3},
                           {QStringLiteral(" 12 "), 12}, {QString(), 0},
                           {QStringLiteral("0"), 0},   {QStringLiteral("x"), 0}};
    for (const Fall& f : faelle) {
        QObject fenster;
        Fenster_Tag_setzen(&fenster, f.tag);
        EXPECT_EQ(Fensternummer(&fenster), f.nummer) << f.tag.toStdString();
    }
    EXPECT_EQ(Fensternummer(nullptr), 0);
    EXPECT_EQ(Texttabelle::Tag_fuer(3), QStringLiteral(" 3"));
}

TEST(Texttabelle, GeschlossenesFensterWirdNichtZurLeiche)
{
    // A window deleted before the close reached the table reads as null.
    Texttabelle t;
    auto fenster = std::make_unique<QObject>();
    t.hinzufuegen(fenster.get());
    // Deletes the window without a call to entfernen, so the table has to notice by itself and
    // must not hand out the old address.
    fenster.reset();
    EXPECT_EQ(t.Textfenster(1), nullptr);
}
