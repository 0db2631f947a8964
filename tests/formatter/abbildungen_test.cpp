/*
 * Drives the pass that turns picture references in square brackets into numbered figure
 * references, together with helpers for stored names, list lookup and file paths. A case fills the
 * figure list and the text, calls laufen(), and compares the text, the list, the marks and the
 * flag that asks for a reload. A figure's number is its place in the list counted from 1, and
 * unknown names are appended. The list carries over from one run to the next within a case, so it
 * is set back by hand where a run must start afresh.
 */
#include "formatieren_hilfen.h"
#include "webbild_hilfen.h"

#include "formatter/abbildungen.h"
#include "formatter/formatieren.h"
#include "platform/pfad.h"

using namespace webbildtest;

namespace {

class AbbildungenTest : public WebbildTest
{
protected:
    void SetUp() override
    {
        WebbildTest::SetUp();
        // With a nonzero album number the pass marks thumbnails; with 0 it leaves them alone.
        ziel.satz.Albumnummer = 1;
    }
};

} // namespace

TEST_F(AbbildungenTest, NummerierungNachDerAbbildungsliste)
{
    struct Fall {
        const char* name;
        QStringList liste;       // before
        QString roh;
        QString formatiert;
        QStringList danach;
    };
    // Lookup ignores case and compares whole names: in the second case ca.jpg, a.jpg and a.jpg.jpg
    // stay three figures. An empty reference counts as a name, so in the fourth case it becomes
    // entry 2 and the later [] finds it there.
    const Fall faelle[] = {
        {"Wiederholung und Schreibweise", {},
         "[a.jpg] [B.gif] [A.JPG] [b.GIF]",
         "[Abb.1] [Abb.2] [Abb.1] [Abb.2]", {"a.jpg", "B.gif"}},
        {"Namen, die einander enthalten", {},
         "[ca.jpg] [a.jpg] [a.jpg.jpg] [ca.jpg]",
         "[Abb.1] [Abb.2] [Abb.3] [Abb.1]", {"ca.jpg", "a.jpg", "a.jpg.jpg"}},
        {"Vorhandene Liste", {"X.JPG", "CARABUS.JPG"},
         "siehe [carabus.jpg] und [neu.gif]",
         "siehe [Abb.2] und [Abb.3]", {"X.JPG", "CARABUS.JPG", "neu.gif"}},
        {"Leerer Verweis", {"X.JPG"},
         "[] [x.jpg] []",
         "[Abb.2] [Abb.1] [Abb.2]", {"X.JPG", ""}},
        {"Kleingeschriebenes Praefix ist ein Name", {"X.JPG"},
         "[abb.1]",
         "[Abb.2]", {"X.JPG", "abb.1"}},
        {"Zeilen und letzte Klammer", {},
         "#1 Flügel [p.jpg]\r\n#2 [q.jpg]",
         "#1 Flügel [Abb.1]\r\n#2 [Abb.2]", {"p.jpg", "q.jpg"}},
    };
    for (const Fall& f : faelle) {
        ziel.abba = f.liste;
        text(f.roh);
        EXPECT_EQ(laufen(Abbildungen_formatieren), QString()) << f.name;
        EXPECT_EQ(ergebnis(), f.formatiert) << f.name;
        EXPECT_EQ(ziel.abba, f.danach) << f.name;

        // The whole run, twice, over the display.
        SCOPED_TRACE(f.name);
        // The direct call has already filled the list; without this the whole run would find each
        // name and append none.
        ziel.abba = f.liste;
        ziel.r_text.setText(f.roh);
        Formatieren(ziel, Edition::aktuell().formatierenNeu);
        EXPECT_EQ(ziel.abba, f.danach);
        Zweiter_Lauf_aendert_nichts(ziel, Edition::aktuell().formatierenNeu);
        Zweiter_Lauf_aendert_nichts(ziel, QString());
        EXPECT_EQ(ziel.abba, f.danach);
    }
}

TEST_F(AbbildungenTest, VerweisWirdRotUndFett)
{
    text("Halsschild [h.jpg] glatt");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_TRUE(rotUndFett("[Abb.1]"));
    EXPECT_FALSE(rotUndFett("glatt"));
}

TEST_F(AbbildungenTest, NameUndVollerPfadErhaltenEineNummer)
{
    // The base directory is ".../keys/", the text's group folder ".../keys/carab/".
    const QString gruppe = stamm + "carab/";
    // This Windows path matches although the base directory lies elsewhere, by its folders keys
    // and carab. The second and third reference both hit entry 1 and rewrite it, which leaves the
    // third's spelling, HABITUS.jpg; x.gif likewise ends as X.GIF. The file on D: lies outside
    // keys and is kept whole, with forward slashes.
    ziel.abba = {"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG"};
    text("[habitus.jpg] [C:\\keys\\carab\\bilder\\Habitus.jpg] [" + gruppe + "bilder/HABITUS.jpg] "
         "[C:\\keys\\staph\\bilder\\x.gif] [" + stamm + "staph/bilder/X.GIF] [D:\\fremd\\y.jpg] "
         "[" + gruppe + "karte.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.1] [Abb.1] [Abb.1] [Abb.2] [Abb.2] [Abb.3] [Abb.4]");
    // The full path found in the list was rewritten to its short form.
    EXPECT_EQ(ziel.abba, QStringList({"HABITUS.jpg", "staph/bilder/X.GIF", "D:/fremd/y.jpg", "karte.jpg"}));
}

// Unlike a full path in the text, a bare name finds the listed path and takes its number but
// leaves the entry as it stands.
TEST_F(AbbildungenTest, KurzerNameSchreibtDenListeneintragNichtUm)
{
    ziel.abba = {"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG"};
    text("[habitus.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.1]");
    EXPECT_EQ(ziel.abba, QStringList({"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG"}));
}

TEST_F(AbbildungenTest, MarkenUndNachladen)
{
    ziel.abba = {"A.JPG", "B.JPG", "C.JPG"};
    ziel.thumbnails = 2;          // the album lacks figure 3
    // A stale mark, to show that the run clears the marks once and then sets its own for figures 2
    // and 1.
    ziel.markiert = {1};          // from an earlier run
    text("[b.jpg] [a.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ziel.markenGeloescht, 1);
    EXPECT_EQ(ziel.markiert, QSet<int>({1, 2}));
    EXPECT_FALSE(lauf.Abbildungen_neu);   // all found, all in the album

    // Figure 3 is listed, but with two thumbnails there is nothing to mark, so the run asks for a
    // reload instead.
    text("[c.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.3]");
    EXPECT_TRUE(ziel.markiert.isEmpty());
    EXPECT_TRUE(lauf.Abbildungen_neu);    // figure 3 is missing from the album

    lauf.Abbildungen_neu = false;
    text("[d.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.4]");
    EXPECT_TRUE(lauf.Abbildungen_neu);    // appended
}

TEST_F(AbbildungenTest, NummerierteVerweiseMarkierenNurUndBleibenStehen)
{
    ziel.abba = {"A.JPG", "B.JPG", "C.JPG"};
    ziel.thumbnails = 2;
    // References that already look numbered: 1 and 2 have thumbnails and get marked, 3 is listed
    // without one, 7 and 0 lie outside the list of three, and x is no number. None of them is
    // appended as a name.
    const QString roh = "[Abb.2] [Abb. 1] [Abb.3] [Abb.7] [Abb.0] [Abb.x] [x [Abb.1]";
    text(roh);
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    // Nothing becomes "(Abbildung nicht definiert!)"; unknown numbers stay.
    EXPECT_EQ(ergebnis(), roh);
    EXPECT_EQ(ziel.markiert, QSet<int>({1, 2}));
    EXPECT_TRUE(lauf.Abbildungen_neu);    // figure 3 has no thumbnail
    EXPECT_EQ(ziel.abba.size(), 3);

    // A number beyond the figure list names no figure, whatever the album holds.
    lauf.Abbildungen_neu = false;
    ziel.thumbnails = 9;
    text("[Abb.7]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.7]");
    EXPECT_TRUE(ziel.markiert.isEmpty());
    EXPECT_FALSE(lauf.Abbildungen_neu);
}

// Numbering does not depend on an album: a.jpg still becomes figure 1. Marking, clearing and the
// reload flag are left out, even with five thumbnails reported.
TEST_F(AbbildungenTest, OhneAlbumWirdNichtsMarkiert)
{
    ziel.satz.Albumnummer = 0;
    ziel.thumbnails = 5;
    ziel.abba = {"A.JPG"};
    text("[Abb.1] [a.jpg]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.1] [Abb.1]");
    EXPECT_EQ(ziel.markenGeloescht, 0);
    EXPECT_TRUE(ziel.markiert.isEmpty());
    EXPECT_FALSE(lauf.Abbildungen_neu);
}

TEST_F(AbbildungenTest, OffeneKlammerBleibtWieGeschrieben)
{
    // Neither of the last two brackets is closed, so the text from there on stays and b.jpg does
    // not enter the list.
    text("x [a.jpg] y [Rest ohne Ende\r\n#2 [b.jpg");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "x [Abb.1] y [Rest ohne Ende\r\n#2 [b.jpg");
    EXPECT_EQ(ziel.abba, QStringList({"a.jpg"}));
}

TEST_F(AbbildungenTest, EnglischeAusgabe)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ziel.abba = {"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG"};
    ziel.thumbnails = 3;
    // In this edition "[fig." introduces a number. Abb.1 is unknown as a name and becomes entry 2,
    // fig.1 stays, habitus.jpg finds entry 1, and the staph path becomes entry 3.
    text("[Abb.1] [fig.1] [habitus.jpg] [C:\\keys\\staph\\bilder\\x.gif]");
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    // "[Abb." is a name there; a path is stored whole and a found entry stays.
    EXPECT_EQ(ergebnis(), "[fig.2] [fig.1] [fig.1] [fig.3]");
    EXPECT_EQ(ziel.abba, QStringList({"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG", "Abb.1",
                                      "C:\\keys\\staph\\bilder\\x.gif"}));
}

TEST_F(AbbildungenTest, WebadresseWirdZumBildImBilderordner)
{
    bild("/b/Kopf.JPG", jpeg());
    // The page's first image is no picture address: only the first counts.
    seite("/erstes-png.html", "<img src=\"karte.png\"><img src=\"foto.jpg\">");
    seite("/erstes-jpg.html", "<img src=\"/b/seite.gif\"><img src=\"foto.jpg\">");
    bild("/b/seite.gif", gif(), "image/gif");
    const QString kopf = server.adresse("/b/Kopf.JPG");
    const QString png = server.adresse("/erstes-png.html");
    // The first address is a picture itself. The next two are pages: one starts with a PNG and its
    // reference stays, the other starts with seite.gif, which becomes figure 2. The last reference
    // finds the downloaded Kopf.JPG whatever the case.
    text("[" + kopf + "] [" + png + "] [" + server.adresse("/erstes-jpg.html") + "] [kopf.jpg]");

    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    EXPECT_EQ(ergebnis(), "[Abb.1] [" + png + "] [Abb.2] [Abb.1]");
    // The downloaded files' names as they lie on disk.
    EXPECT_EQ(ziel.abba, QStringList({"Kopf.JPG", "seite.gif"}));
    EXPECT_EQ(lesen(bilddatei("Kopf.JPG")), jpeg());
    EXPECT_EQ(lesen(bilddatei("seite.gif")), gif());
    EXPECT_EQ(server.anfragen("/foto.jpg"), 0);
}

TEST_F(AbbildungenTest, FehlgeschlagenerDownloadLaesstDenVerweisUndDieAnderenLaufenWeiter)
{
    const QString fehlt = server.adresse("/fehlt.jpg");
    text("[a.jpg] [" + fehlt + "] [b.jpg]");
    const QString meldung = laufen(Abbildungen_formatieren);
    // The failed download uses up no number: b.jpg is 2, not 3.
    EXPECT_EQ(ergebnis(), "[Abb.1] [" + fehlt + "] [Abb.2]");
    EXPECT_EQ(ziel.abba, QStringList({"a.jpg", "b.jpg"}));
    EXPECT_TRUE(meldung.contains(fehlt)) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains("404")) << meldung.toStdString();
}

TEST_F(AbbildungenTest, WeblinkUndAbbildungZusammenHolenEinmal)
{
    bild("/bilder/Habitus.JPG", jpeg());
    const QString roh = "Käfer <" + server.adresse("/bilder/Habitus.JPG") + "> schwarz";
    // Only the text is set anew in the second round; the list and the picture folder stay from the
    // first, so the figure keeps number 1.
    for (int lauefe = 0; lauefe < 2; ++lauefe) {
        // A "neu" run over the same raw text repeats no download.
        text(roh);
        // The web link pass goes first, since numbering works on square brackets and the raw text
        // has the address in angle ones.
        EXPECT_EQ(laufen(Weblinks_formatieren), QString());
        EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
        EXPECT_EQ(ergebnis(), "Käfer [Abb.1] schwarz");
        EXPECT_EQ(ziel.abba, QStringList({"Habitus.JPG"}));
    }
    EXPECT_EQ(server.anfragen("/bilder/Habitus.JPG"), 1);
    EXPECT_EQ(bilderordner(), QStringList({"Habitus.JPG", "Habitus.txt"}));
}

TEST_F(AbbildungenTest, NamenAusDemTextOeffnenNurDateienDerGruppeOderDesStammverzeichnisses)
{
    // The figure list keeps what the text names; opening an entry resolves it
    // inside the group's picture folder or the base directory, so names that
    // climb out or point elsewhere open nothing, although the files exist.
    QFile geheim(tmp.filePath("geheim.jpg"));
    ASSERT_TRUE(geheim.open(QIODevice::WriteOnly));
    geheim.close();
    QFile habitus(bilddatei("Habitus.jpg"));
    ASSERT_TRUE(habitus.open(QIODevice::WriteOnly));
    habitus.close();
    struct Fall { QString verweis; QString datei; };   // datei empty: opens nothing
    const Fall faelle[] = {
        {"habitus.jpg", bilddatei("Habitus.jpg")},
        {"../../etc/passwd", ""},
        {"/etc/shadow", ""},
        {"..\\..\\geheim.jpg", ""},
        {"bilder/../../../geheim.jpg", ""},
        {"D:\\keys\\..\\geheim.jpg", ""},
        {tmp.filePath("geheim.jpg"), ""},
        {stamm + "../geheim.jpg", ""},
    };
    QString roh;
    for (const Fall& f : faelle)
        roh += "[" + f.verweis + "] ";
    text(roh);
    EXPECT_EQ(laufen(Abbildungen_formatieren), QString());
    // The loop pairs entry i with case i, which holds only if every reference made an entry of its
    // own.
    ASSERT_EQ(ziel.abba.size(), static_cast<qsizetype>(std::size(faelle)));
    for (qsizetype i = 0; i < ziel.abba.size(); ++i) {
        SCOPED_TRACE(faelle[i].verweis.toStdString() + " -> " + ziel.abba.at(i).toStdString());
        // The result may hold no path. googletest builds the failure text only when the check
        // fails, so datei-> is reached only with a path in it.
        const auto datei = Pfad::abbildung(ziel.abba.at(i), ziel.satz.Gruppenordner, stamm);
        if (faelle[i].datei.isEmpty())
            EXPECT_FALSE(datei) << datei->toStdString();
        else
            EXPECT_EQ(datei, faelle[i].datei);
    }
}

TEST(Abbildungsname, GespeicherteForm)
{
    const QString stamm = "/daten/keys/";
    const QString gruppe = "/daten/keys/carab/";
    struct Fall { QString name; QString form; };
    // A name that is no full path stays as written, backslashes too. Under the group's bilder
    // folder the rest after it is kept: Sub\h.jpg gives Sub/h.jpg. Elsewhere in the group the form
    // is relative to the group, elsewhere under the base to the base. The folder must be called
    // bilder in full, so wildbilder stays in the form.
    const Fall faelle[] = {
        {"habitus.jpg", "habitus.jpg"},
        {"HABITUS.JPG", "HABITUS.JPG"},
        {"bilder\\x.jpg", "bilder\\x.jpg"},
        {"C:\\keys\\carab\\bilder\\habitus.jpg", "habitus.jpg"},
        {"C:\\KEYS\\Carab\\Bilder\\Sub\\h.jpg", "Sub/h.jpg"},
        {"c:\\keys\\staph\\bilder\\x.gif", "staph/bilder/x.gif"},
        {"/daten/keys/carab/bilder/h.jpg", "h.jpg"},
        {"/daten/keys/carab/karten/k.jpg", "karten/k.jpg"},
        {"/daten/keys/carab/wildbilder/w.jpg", "wildbilder/w.jpg"},
        {"/anderswo/bild.jpg", "/anderswo/bild.jpg"},
        {"D:\\fremd\\y.jpg", "D:/fremd/y.jpg"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Abbildungsname(f.name, gruppe, stamm), f.form) << f.name.toStdString();
}

// The index finds what a search of the whole list finds, also where two
// entries name the same figure and after entries were replaced or added.
TEST(Abbildungsindex, FindetWieDieSucheInDerListe)
{
    const QString stamm = "/daten/keys/";
    const QString gruppe = "/daten/keys/carab/";
    QStringList liste = {"C:\\KEYS\\CARAB\\BILDER\\HABITUS.JPG", "HABITUS.JPG", "x.gif", "/anderswo/bild.jpg"};
    const QStringList namen = {"habitus.jpg", "X.GIF", "/daten/keys/carab/bilder/habitus.jpg", "neu.jpg",
                               "/ANDERSWO/bild.jpg", "anderes.jpg", "bild.jpg"};
    // The index works on this very list: ersetzen() and anhaengen() change it, as the last check
    // shows, so the list has to outlive the index.
    Abbildungsindex index(liste, gruppe, stamm);
    // Compares with the plain search over the list as it stands at that step.
    const auto vergleichen = [&](const char* schritt) {
        for (const QString& name : namen)
            EXPECT_EQ(index.suchen(name), Abbildung_suchen(liste, name, gruppe, stamm))
                << schritt << " " << name.toStdString();
    };
    vergleichen("anfangs");
    // Entries 0 and 1 both name habitus.jpg and the lower place wins. Once 0 is replaced, the
    // index must fall back to 1 and not lose the name.
    EXPECT_EQ(index.suchen("habitus.jpg"), 0);
    index.ersetzen(0, "ANDERES.JPG");
    vergleichen("erstes ersetzt");
    EXPECT_EQ(index.suchen("habitus.jpg"), 1);
    EXPECT_EQ(index.anhaengen("NEU.JPG"), 4);
    vergleichen("angehaengt");
    // x.gif now stands at 1 and 2. The new place is lower than the one already known, so it has to
    // come first, and habitus.jpg has no entry left.
    index.ersetzen(1, "X.GIF");
    vergleichen("zweites ersetzt");
    EXPECT_EQ(index.suchen("habitus.jpg"), -1);
    EXPECT_EQ(index.suchen("x.gif"), 1);
    index.ersetzen(1, "x.gif");   // the same form: nothing moves
    vergleichen("gleich ersetzt");
    EXPECT_EQ(liste, QStringList({"ANDERES.JPG", "x.gif", "x.gif", "/anderswo/bild.jpg", "NEU.JPG"}));
}
