#include "settings/gruppe_fixture.h"

#include "editions/uebersetzung.h"
#include "support/skriptdialoge.h"

#include <QCoreApplication>
#include <QDate>
#include <QTranslator>

using namespace gruppentest;

namespace {

// Kept in alphabetical order because unterordner() lists by name and the comparison is
// order-sensitive. The order in which the folders are created is a different one, see
// Gruppenunterordner() below.
const QStringList kMitRahmen{QStringLiteral("ascii"), QStringLiteral("bilder"), QStringLiteral("googl"),
                             QStringLiteral("html"),  QStringLiteral("scans"),  QStringLiteral("tabellen"),
                             QStringLiteral("texte")};

// Takes the list by value, so the shared constant stays intact. A name that is not in the list
// changes nothing.
QStringList ohne(QStringList liste, const QString& name)
{
    liste.removeAll(name);
    return liste;
}

// The English edition with its wordings for one test.
class Englisch
{
public:
    // A constructor cannot use ASSERT_TRUE, so the outcome of the installation is kept in `ok` for
    // the test to check.
    Englisch()
    {
        Edition::setzen(Edition::Sprache::Englisch);
        ok = Uebersetzung_installieren(*QCoreApplication::instance());
    }
    // Runs when the test body ends, also after a failed ASSERT, and so before TearDown. Without it
    // the English wordings would stay installed in the application object, which outlives the
    // test.
    ~Englisch()
    {
        // findChildren returns a list of its own, so deleting the translators inside the loop is
        // fine. It finds every translator that is a child of the application, whoever installed
        // it.
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        Edition::setzen(Edition::Sprache::Deutsch);
    }
    bool ok = false;
};

} // namespace

TEST_F(GruppeTest, DieOrdnerDerGruppe)
{
    eingerichtet(QStringLiteral("carab"));
    eingerichtet(QStringLiteral("lepid"));

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_EQ(unterordner(QStringLiteral("carab")), ohne(kMitRahmen, QStringLiteral("tabellen")));

    // Switched on between the two groups: "carab" was made without frames and lacks "tabellen",
    // "lepid" is made with them and gets it.
    Einstellungen.Frames_ein = true;
    // This is the order of creation, not the alphabetical one. The test with the blocked folder
    // depends on it.
    EXPECT_EQ(Gruppenunterordner(),
              (QStringList{QStringLiteral("ascii"), QStringLiteral("texte"), QStringLiteral("bilder"),
                           QStringLiteral("scans"), QStringLiteral("tabellen"), QStringLiteral("html"),
                           QStringLiteral("googl")}));
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_EQ(unterordner(QStringLiteral("lepid")), kMitRahmen);
}

TEST_F(GruppeTest, DieEnglischeAusgabe)
{
    Englisch englisch;
    ASSERT_TRUE(englisch.ok);
    abschnitt(QStringLiteral("carab1"), {{QStringLiteral("kurzform"), QStringLiteral("carab")}});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));

    // Key texts lie among the pages; frame pages are always made.
    EXPECT_FALSE(Einstellungen.Frames_ein);
    // "tabellen" is there although Frames_ein is false, and "ascii" is missing.
    EXPECT_EQ(unterordner(QStringLiteral("carab")), ohne(kMitRahmen, QStringLiteral("ascii")));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Anonymous"));
    EXPECT_EQ(Einstellungen.Beschreibung_de, QStringLiteral("Identification keys"));
    EXPECT_EQ(Einstellungen.Beschreibung_en, QStringLiteral("identification key"));
    // Checked before the second group is set, because the record keeps growing with each call.
    EXPECT_EQ(warten.protokoll, (QStringList{QStringLiteral("zeigen: Mit Server verbinden"),
                                             QStringLiteral("verbergen: ...please wait!")}));

    ASSERT_TRUE(QDir(stamm + QStringLiteral("lepid")).mkpath(QStringLiteral(".")));
    // A plain file takes the name of the folder, so the folder cannot be created.
    QFile stoert(stamm + QStringLiteral("lepid/texte"));
    ASSERT_TRUE(stoert.open(QIODevice::WriteOnly));
    stoert.close();
    SkriptDialoge dialoge;
    // The expected message is scripted before the call that brings it up.
    dialoge.meldung(QStringLiteral("Directory ") + stamm + QStringLiteral("lepid/texte/ could not be created."));
    abschnitt(QStringLiteral("lepid1"), {{QStringLiteral("kurzform"), QStringLiteral("lepid")}});
    EXPECT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    // With "ascii" left out, "texte" comes first in the row, so stopping there leaves no folder at
    // all. The blocking file does not count, as unterordner() lists directories only.
    EXPECT_TRUE(unterordner(QStringLiteral("lepid")).isEmpty());
}

TEST_F(GruppeTest, EinOrdnerDerNichtEntstehenKannHaeltDieReiheAn)
{
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("Carab")}});
    ASSERT_TRUE(QDir(stamm).mkpath(QStringLiteral("carab")));
    // "bilder" is third in the row, so the stop falls in the middle: two folders exist before it
    // and the later ones must be missing.
    QFile stoert(stamm + QStringLiteral("carab/bilder"));
    ASSERT_TRUE(stoert.open(QIODevice::WriteOnly));
    stoert.close();

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Verzeichnis ") + stamm
                    + QStringLiteral("carab/bilder/ konnte nicht erstellt werden."));
    // A folder that cannot be made is reported, yet the call still returns true.
    EXPECT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    ASSERT_TRUE(dialoge.alleBeantwortet());
    // Has to be an ASSERT, since the next line reads the first element.
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_TRUE(dialoge.protokoll()[0].titel.isEmpty());

    // The folders before it were made, none after it; the group is current
    // with its settings.
    EXPECT_EQ(unterordner(QStringLiteral("carab")),
              (QStringList{QStringLiteral("ascii"), QStringLiteral("texte")}));
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Carab"));
}

TEST_F(GruppeTest, VorhandeneOrdnerWerdenInIhrerSchreibweiseGenutzt)
{
    eingerichtet(QStringLiteral("carab"));
    ASSERT_TRUE(QDir(stamm).mkpath(QStringLiteral("Carab/Bilder")));
    ASSERT_TRUE(QDir(stamm).mkpath(QStringLiteral("Carab/ASCII")));

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    // One "Carab" and no "carab" beside it shows that the existing folder was reused. Sorting is
    // case-sensitive, so capitals come before small letters.
    EXPECT_EQ(eintraegeImStamm(), (QStringList{QStringLiteral("Carab"), QStringLiteral("assets")}));
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, stamm + QStringLiteral("Carab/"));
    EXPECT_EQ(unterordner(QStringLiteral("Carab")),
              (QStringList{QStringLiteral("ASCII"), QStringLiteral("Bilder"), QStringLiteral("googl"),
                           QStringLiteral("html"), QStringLiteral("scans"), QStringLiteral("texte")}));
}

TEST_F(GruppeTest, DasStammverzeichnisWirdAngelegtWennEsFehlt)
{
    // Neither "Neu" nor "Basis" exists, so two missing levels have to be made above the group's
    // folder.
    Einstellungen.Stammverzeichnis = tmp.path() + QStringLiteral("/Neu/Basis/");
    abschnitt(QStringLiteral("carab1"), {{QStringLiteral("kurzform"), QStringLiteral("carab")}});
    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    // "googl" is last in the row, so its presence shows that the row ran to its end.
    EXPECT_TRUE(QDir(tmp.path() + QStringLiteral("/Neu/Basis/carab/googl")).exists());
    EXPECT_EQ(Einstellungen.Gruppenverzeichnis, tmp.path() + QStringLiteral("/Neu/Basis/carab/"));
}

TEST(Rechtehinweis, NurDieJahreszahlNachCopyrightWirdErneuert)
{
    struct Fall
    {
        QString vorher;
        // Empty when the line is to stay as it is, which is distinct from an empty text.
        std::optional<QString> nachher;
    };
    // With 2025 as the year, a single year is replaced and a missing one appended, without
    // doubling a trailing space. In a range only the end moves: "2012-2020" becomes "2012-2025".
    // The spacing after the sign is kept, as in "©2019". Five digits such as "20123" are not taken
    // for a year.
    const QList<Fall> faelle{
        {QStringLiteral("Copyright © 2012 Name"), QStringLiteral("Copyright © 2025 Name")},
        {QStringLiteral("Copyright © "), QStringLiteral("Copyright © 2025")},
        {QStringLiteral("Copyright ©"), QStringLiteral("Copyright © 2025")},
        {QStringLiteral("Copyright ©2019, Universität X"), QStringLiteral("Copyright ©2025, Universität X")},
        {QStringLiteral("Copyright © 2012-2020 M. Muster"), QStringLiteral("Copyright © 2012-2025 M. Muster")},
        {QStringLiteral("Copyright © 2012 – 2020"), QStringLiteral("Copyright © 2012 – 2025")},
        // Already this year, anywhere in the line.
        {QStringLiteral("Copyright © 2025 Name"), std::nullopt},
        {QStringLiteral("Copyright © 2012-2025 Name"), std::nullopt},
        // Other wordings are not touched.
        {QStringLiteral("Copyright © M. Muster"), std::nullopt},
        {QStringLiteral("© 2012 M. Muster"), std::nullopt},
        {QStringLiteral("Alle Rechte vorbehalten"), std::nullopt},
        {QStringLiteral("Copyright © 20123"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Rechtehinweis_auffrischen(f.vorher, 2025), f.nachher) << qPrintable(f.vorher);
}

TEST_F(GruppeTest, DerErneuerteRechtehinweisWirdGespeichert)
{
    // Gruppe_einstellen is given no year, so the expectation is built from today's date.
    const QString jahr = QString::number(QDate::currentDate().year());
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("copyr"), QStringLiteral("Copyright © 2012 M. Muster")}});
    eingerichtet(QStringLiteral("lepid"), {{QStringLiteral("copyr"), QStringLiteral("(c) 2012 M. Muster")}});

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    const QString erneuert = QStringLiteral("Copyright © ") + jahr + QStringLiteral(" M. Muster");
    EXPECT_EQ(Einstellungen.Rechtehinweis, erneuert);
    // The default is an empty string, so a key that was not saved would fail here too.
    EXPECT_EQ(Ini_lesen(QStringLiteral("carab1"), QStringLiteral("copyr"), QString()), erneuert);

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("lepid")));
    EXPECT_EQ(Einstellungen.Rechtehinweis, QStringLiteral("(c) 2012 M. Muster"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("lepid1"), QStringLiteral("copyr"), QString()),
              QStringLiteral("(c) 2012 M. Muster"));
}

// The files the group's pages link are put in place with its folders: the
// shared ones beside the groups, the start page and font help in its "html"
// folder. A file the author has there, in any letter case, stays as it is.
TEST_F(GruppeTest, DieSeitendateienKommenMitDenOrdnern)
{
    eingerichtet(QStringLiteral("carab"));
    // Both the folder and the style sheet differ in case from the names the program uses, so both
    // lookups are put to the test.
    ASSERT_TRUE(QDir(stamm).mkpath(QStringLiteral("Assets")));
    QFile eigene(stamm + QStringLiteral("Assets/Styles.css"));
    ASSERT_TRUE(eigene.open(QIODevice::WriteOnly));
    eigene.write("body { color: red; }");
    eigene.close();

    ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    // The other files arrived in "Assets" itself, and no second style sheet in small letters was
    // put beside the author's.
    EXPECT_EQ(QDir(stamm + QStringLiteral("Assets")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Styles.css"), QStringLiteral("google_earth_link.gif"),
                           QStringLiteral("lupe.gif"), QStringLiteral("pc_karte.htm"), QStringLiteral("spalte.gif"),
                           QStringLiteral("tools.js")}));
    ASSERT_TRUE(eigene.open(QIODevice::ReadOnly));
    // The content is compared as well, since a file list alone would not show an overwritten file.
    EXPECT_EQ(eigene.readAll(), QByteArray("body { color: red; }"));
    EXPECT_EQ(QDir(stamm + QStringLiteral("carab/html")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Fonthilfe.htm"), QStringLiteral("body_start.htm"),
                           QStringLiteral("start.htm")}));
}

// A place the files cannot go is reported; the group is set all the same.
TEST_F(GruppeTest, SeitendateienOhneOrtWerdenGemeldet)
{
    eingerichtet(QStringLiteral("carab"), {{QStringLiteral("webautor"), QStringLiteral("Carab")}});
    // A file named "assets" blocks the shared folder, which lies beside the groups and not inside
    // one.
    QFile stoert(stamm + QStringLiteral("assets"));
    ASSERT_TRUE(stoert.open(QIODevice::WriteOnly));
    stoert.close();

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Verzeichnis ") + stamm + QStringLiteral("assets/ konnte nicht erstellt werden."));
    EXPECT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Aktueller_Gruppeneintrag().Kurzform, QStringLiteral("carab"));
    EXPECT_EQ(Einstellungen.Webautor, QStringLiteral("Carab"));
}
