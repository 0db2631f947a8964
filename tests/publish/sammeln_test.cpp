/*
 * Writes small texts, pages and maps into a temporary tree, lets the collector fill an
 * Exportlisten and compares the entries' Relativpfad, in order, with the expected names. The usual
 * path is schreiben for the input, auftrag for the order, vorbereiten for the lists and pfade for
 * the comparison. The tests on locality pictures call Fundorte_sammeln next, with the same lists.
 * Position matters: picture, map and locality lists are expected to start with an empty entry 0,
 * while entry 0 of Textliste can be a real key. The last test fills the lists by hand and only
 * asks Liste_Test.
 */
#include "publish/sammeln.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A base directory with the group "carab" and its folders.
class Sammeln : public ::testing::Test
{
protected:
    // A failed ASSERT here ends SetUp, and googletest then skips the test body, so no test runs on
    // a half-built tree.
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // schreiben opens files but creates no folders, so each folder a test writes to has to be
        // made here.
        for (const char* ordner : {"carab/ascii", "carab/bilder", "carab/scans", "carab/texte",
                                   "carab/tabellen", "carab/googl", "fundorte"})
            ASSERT_TRUE(QDir(stamm()).mkpath(QString::fromLatin1(ordner)));
    }

    // Ends in a slash because callers append relative names directly, also when they put local
    // paths into map contents.
    QString stamm() const { return m_ordner.path() + QLatin1Char('/'); }
    QString gruppe() const { return stamm() + QLatin1String("carab/"); }

    // Replaces a file that is already there, which lets a test change a text between two runs. The
    // ASSERTs leave only this helper; the calling test carries on after a failure.
    void schreiben(const QString& relativ, const QByteArray& inhalt) const
    {
        // The file closes when this local goes out of scope, so the bytes are on disk before the
        // collector reads them.
        QFile datei(stamm() + relativ);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    // The order for one current key. umfang is left at its default, and tests of another scope set
    // it themselves.
    Sammelauftrag auftrag(bool verweise = false) const
    {
        Sammelauftrag a;
        a.gruppenordner = gruppe();
        a.quellordner = gruppe();
        a.stammverzeichnis = stamm();
        a.webpfad = QStringLiteral("http://www.example.org/");
        a.textordner = QStringLiteral("ascii");
        a.verweise = verweise;
        // The tests write "key.txt", so on a case-sensitive file system the text must be found
        // despite the different spelling.
        a.aktuellerText = QStringLiteral("Key.txt");
        return a;
    }

    // Keeps empty entries and the order, so a comparison also checks which slot an entry sits in.
    static QStringList pfade(const QList<Exporteintrag>& liste)
    {
        QStringList ergebnis;
        for (const Exporteintrag& e : liste)
            ergebnis.append(e.Relativpfad);
        return ergebnis;
    }

private:
    // googletest builds a new fixture for each test, so each gets its own tree, deleted with this
    // member. The rows of a table inside one test do share it.
    QTemporaryDir m_ordner;
};

struct Fall
{
    const char* was;
    QByteArray text;
    bool verweise;
    QStringList texte;    // Textliste from entry 0
    QStringList dateien;  // Bildliste from entry 0
};

// Only key.txt and other.txt exist here. Carabus, the album, the scan and the figures are expected
// in the lists all the same, so being listed does not depend on the file being there.
TEST_F(Sammeln, GoldeneTabelleDesAktuellenTextes)
{
    schreiben(QStringLiteral("carab/ascii/other.txt"), "x");
    const QString key = QStringLiteral("ASCII\\KEY.TXT");
    // Each row gives the key's text, the verweise switch and both expected lists. Targets that
    // begin with a digit or a lower-case letter list nothing in the first row. A closing full stop
    // belongs to the name, so "...Carabus." becomes "CARABUS..TXT", whereas ")" ends it.
    // ">>>Other.txt" goes to Bildliste but "+++Other.txt" to Textliste. Paths that climb, start at
    // the root or name a drive leave only the key.
    const QList<Fall> faelle = {
        {"lead numbers and lower case", ">>>12 +++3a >>>nemoralis +++nemoralis ...5 ...x", true, {key}, {""}},
        {">>> text only with references", ">>>Carabus", false, {key}, {""}},
        {">>> text with references", ">>>Carabus", true, {key, "ASCII\\CARABUS.TXT"}, {""}},
        {"+++ text always", "+++Carabus", false, {key, "ASCII\\CARABUS.TXT"}, {""}},
        {"result ends at )", "(...Carabus)", true, {key, "ASCII\\CARABUS.TXT"}, {""}},
        {"result keeps its full stop", "...Carabus.", true, {key, "ASCII\\CARABUS..TXT"}, {""}},
        {"CR LF ends a link", "+++Carabus\r\n+++Nebria\r\n", false,
         {key, "ASCII\\CARABUS.TXT", "ASCII\\NEBRIA.TXT"}, {""}},
        {"a name that begins a listed one", "+++Carabusx +++Carabus", false,
         {key, "ASCII\\CARABUSX.TXT", "ASCII\\CARABUS.TXT"}, {""}},
        {"listed twice", "+++Carabus +++carabus +++Carabus", false, {key, "ASCII\\CARABUS.TXT"}, {""}},
        {"quoted target is one name", "+++\"Carabus nemoralis\" end", false,
         {key, "ASCII\\CARABUS NEMORALIS.TXT"}, {""}},
        {"album, scan and key file", ">>>Album.imk >>>Scan.pdf >>>Other.txt", false, {key},
         {"", "BILDER\\ALBUM.IMK", "SCANS\\SCAN.PDF", "ASCII\\OTHER.TXT"}},
        {"+++ files have no text folder", "+++Album.imk +++Scan.pdf +++Other.txt", false,
         {key, "ASCII\\OTHER.TXT"}, {"", "BILDER\\ALBUM.IMK", "SCANS\\SCAN.PDF"}},
        {"figures", "[Abb3.jpg] and [x]y]", false, {key}, {"", "BILDER\\ABB3.JPG", "BILDER\\X]Y"}},
        {"traversal", "+++../../etc/Passwd +++A/../../B.txt >>>/etc/X.pdf >>>C:\\X.pdf [../Y.jpg]",
         true, {key}, {""}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // Overwrites the previous row's key text; the lists below are new for each row, so no row
        // sees another's entries.
        schreiben(QStringLiteral("carab/ascii/key.txt"), fall.text);
        Exportlisten listen;
        vorbereiten(listen, auftrag(fall.verweise));
        EXPECT_EQ(pfade(listen.Textliste), fall.texte);
        EXPECT_EQ(pfade(listen.Bildliste), fall.dateien);
    }
}

// The references form a ring: key names Carabus, Carabus names Nebria, and Nebria names Carabus
// again. Each text must appear once, and the run must end.
TEST_F(Sammeln, ReferencesAreFollowedAndLengthsTaken)
{
    schreiben(QStringLiteral("carab/ascii/key.txt"), "...Carabus");
    schreiben(QStringLiteral("carab/ascii/carabus.txt"), "#1 ...Nebria [Abb1.jpg]");
    schreiben(QStringLiteral("carab/ascii/nebria.txt"), "#1 ...Carabus");
    schreiben(QStringLiteral("carab/bilder/abb1.jpg"), QByteArray(1234, 'j'));
    Exportlisten listen;
    vorbereiten(listen, auftrag(true));
    EXPECT_EQ(pfade(listen.Textliste), (QStringList{"ASCII\\KEY.TXT", "ASCII\\CARABUS.TXT", "ASCII\\NEBRIA.TXT"}));
    // Stops the test before entry 1 is read from a list that is too short.
    ASSERT_EQ(listen.Bildliste.size(), 2);
    EXPECT_EQ(listen.Bildliste[1].Dateilaenge, 1234);
    // "...Carabus" is three dots and seven letters, hence 10 bytes.
    EXPECT_EQ(listen.Textliste[0].Dateilaenge, 10);

    // Without references only the key itself is read.
    vorbereiten(listen, auftrag(false));
    // The same lists are used again, so a single entry also shows that vorbereiten drops what the
    // earlier run collected.
    EXPECT_EQ(pfade(listen.Textliste), QStringList{"ASCII\\KEY.TXT"});
}

TEST_F(Sammeln, AllTextsKeepTheSlotsOfOtherFiles)
{
    schreiben(QStringLiteral("carab/ascii/a.txt"), "+++Extra");
    schreiben(QStringLiteral("carab/ascii/c.txt"), "[Bild.jpg]");
    Sammelauftrag a = auftrag();
    a.umfang = Exportumfang::AlleTexte;
    // Entry i of this list owns slot i of Textliste. b.rtf is no text to list, yet leaves slot 1
    // empty so that c.txt stays at 2; Extra, found in a.txt, follows at 3.
    a.dateiliste = {"a.txt", "b.rtf", "c.txt"};
    Exportlisten listen;
    vorbereiten(listen, a);
    // Texts the pass adds are listed but not read.
    EXPECT_EQ(pfade(listen.Textliste), (QStringList{"ASCII\\A.TXT", "", "ASCII\\C.TXT", "ASCII\\EXTRA.TXT"}));
    EXPECT_EQ(pfade(listen.Bildliste), (QStringList{"", "BILDER\\BILD.JPG"}));
}

// A key left out (its page could not be built) is neither listed nor
// read, in each scope: what it alone names is not listed, what another
// listed key names is; a reference to it does not bring it back.
TEST_F(Sammeln, ALeftOutKeyBringsNothingOfItsOwn)
{
    // Allein.jpg is named only by the key left out, Geteilt.jpg by both keys. Carabus points back
    // to Key, which tests that a reference cannot bring it in again.
    schreiben(QStringLiteral("carab/ascii/key.txt"), "+++Carabus [Allein.jpg] [Geteilt.jpg]");
    schreiben(QStringLiteral("carab/ascii/carabus.txt"), "+++Key [Geteilt.jpg] [Carabus.jpg]");
    for (const Exportumfang umfang : {Exportumfang::AktuellerText, Exportumfang::AlleTexte}) {
        SCOPED_TRACE(static_cast<int>(umfang));
        Sammelauftrag a = auftrag(true);
        a.umfang = umfang;
        a.aktuellerText = QStringLiteral("carabus.txt");
        a.dateiliste = {"carabus.txt", "key.txt"};
        a.auslassen = {QStringLiteral("Key.txt")};
        Exportlisten listen;
        vorbereiten(listen, a);
        const QStringList texte = pfade(listen.Textliste);
        EXPECT_TRUE(texte.contains(QStringLiteral("ASCII\\CARABUS.TXT"))) << texte.join(' ').toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("ASCII\\KEY.TXT"))) << texte.join(' ').toStdString();
        // Geteilt.jpg comes in through carabus.txt, and Allein.jpg must be absent in both scopes.
        EXPECT_EQ(pfade(listen.Bildliste), (QStringList{"", "BILDER\\GETEILT.JPG", "BILDER\\CARABUS.JPG"}));
    }
    // The only listed key left out: nothing at all.
    Sammelauftrag a = auftrag(true);
    // Differs in case from aktuellerText "Key.txt" and must still match it.
    a.auslassen = {QStringLiteral("KEY.TXT")};
    Exportlisten listen;
    vorbereiten(listen, a);
    EXPECT_EQ(pfade(listen.Textliste), QStringList{""});
    EXPECT_EQ(pfade(listen.Bildliste), QStringList{""});
}

TEST_F(Sammeln, CompilingAgainListsThePublishedPagesWithText)
{
    schreiben(QStringLiteral("carab/ascii/a.txt"), "");
    schreiben(QStringLiteral("carab/ascii/Index.TXT"), "");
    Sammelauftrag a = auftrag();
    a.umfang = Exportumfang::NeuKompilieren;
    // Bilder.htm has no text in the tree and style.css is no page, so neither yields a name.
    // index.htm must find its text although the file is spelled Index.TXT.
    a.webliste = {".", "..", "Bilder.htm", "a.htm", "index.htm", "style.css"};
    Exportlisten listen;
    vorbereiten(listen, a);
    EXPECT_EQ(pfade(listen.Textliste), (QStringList{"", "", "", "ASCII\\A.TXT", "ASCII\\INDEX.TXT"}));
}

TEST_F(Sammeln, MapsArePickedFromPagesAndNeverRewritten)
{
    schreiben(QStringLiteral("carab/ascii/key.txt"), "");
    // Karte.kml and karte.kml count as one map, and the link that climbs out of the group is
    // dropped. No link names karte.txt; it is expected because it lies beside karte.kml.
    schreiben(QStringLiteral("carab/texte/key.htm"),
              "<a href=\"../googl/Karte.kml\">k</a> <a href=\"../googl/karte.kml\">again</a>"
              "<a href=\"../googl/server.kml\">s</a><a href=\"../googl/../../x.kml\">x</a>");
    const QByteArray lokal = "<img SRC=\"" + stamm().toUtf8() + "fundorte/Ort1.JPG\"> <img src=\""
                             + stamm().toUtf8() + "fundorte/ort1.jpg\">";
    schreiben(QStringLiteral("carab/googl/karte.kml"), lokal);
    schreiben(QStringLiteral("carab/googl/karte.txt"), "SRC='http://www.example.org/fundorte/ort2.jpg'");
    // fehlt.jpg is never written. Under a web address a missing picture does not block the map,
    // unlike a local path; it is just not listed.
    schreiben(QStringLiteral("carab/googl/server.kml"),
              "SRC=\"http://www.example.org/fundorte/Ort2.jpg\" SRC=\"http://www.example.org/fundorte/fehlt.jpg\"");
    schreiben(QStringLiteral("fundorte/ort1.jpg"), QByteArray(7, 'o'));
    schreiben(QStringLiteral("fundorte/ort2.jpg"), QByteArray(9, 'o'));

    Exportlisten listen;
    vorbereiten(listen, auftrag());
    Fundorte_sammeln(listen, auftrag());
    EXPECT_EQ(pfade(listen.Kartenliste),
              (QStringList{"", "googl\\karte.kml", "googl\\karte.txt", "googl\\server.kml"}));
    EXPECT_EQ(listen.Kartenliste[1].Form, Kartenform::Umschreiben);
    EXPECT_EQ(listen.Kartenliste[2].Form, Kartenform::Unveraendert);
    // In the server form, but naming "Ort2.jpg": the picture goes up as
    // "ort2.jpg", so the map's copy must name it so.
    EXPECT_EQ(listen.Kartenliste[3].Form, Kartenform::Umschreiben);
    // Both maps' spellings fall together into one lower-case name per picture.
    EXPECT_EQ(pfade(listen.Fundortliste), (QStringList{"", "ort1.jpg", "ort2.jpg"}));
    EXPECT_EQ(listen.Fundortliste[1].Dateilaenge, 7);

    // The author's map keeps its bytes; the copy to send has the server form.
    QFile karte(gruppe() + QLatin1String("googl/karte.kml"));
    ASSERT_TRUE(karte.open(QIODevice::ReadOnly));
    EXPECT_EQ(karte.readAll(), lokal);
    // The address and the picture's name change, Ort1.JPG to ort1.jpg, while the spelling of SRC
    // and src stays.
    EXPECT_EQ(Karte_umschreiben(lokal, true, stamm(), QStringLiteral("http://www.example.org/")),
              QByteArray("<img SRC=\"http://www.example.org/fundorte/ort1.jpg\"> <img src=\""
                         "http://www.example.org/fundorte/ort1.jpg\">"));

    // A scope switch starts all four lists afresh.
    Sammelauftrag alle = auftrag();
    alle.umfang = Exportumfang::AlleTexte;
    vorbereiten(listen, alle);
    // dateiliste is empty in this order, so only entry 0 is left of the four maps' and three
    // pictures' lists.
    EXPECT_EQ(listen.Kartenliste.size(), 1);
    EXPECT_EQ(listen.Fundortliste.size(), 1);
}

TEST_F(Sammeln, ALocalPathToAMissingOrForeignPictureBlocksTheMap)
{
    schreiben(QStringLiteral("carab/ascii/key.txt"), "");
    schreiben(QStringLiteral("carab/texte/key.htm"),
              "<a href=\"../googl/a.kml\"> <a href=\"../googl/b.kml\"> <a href=\"../googl/c.kml\">");
    schreiben(QStringLiteral("fundorte/da.jpg"), "x");
    schreiben(QStringLiteral("carab/googl/a.kml"), "SRC=\"" + stamm().toUtf8() + "fundorte/fehlt.jpg\"");
    schreiben(QStringLiteral("carab/googl/b.kml"), "SRC=\"/home/other/pic.jpg\"");
    schreiben(QStringLiteral("carab/googl/c.kml"), "SRC=\"D:\\bt\\fundorte\\DA.jpg\"");
    Sammelauftrag a = auftrag();
    a.stammverzeichnis = stamm();
    Exportlisten listen;
    vorbereiten(listen, a);
    Fundorte_sammeln(listen, a);
    // Entry 0 and three maps; the indexes below rely on this size.
    ASSERT_EQ(listen.Kartenliste.size(), 4);
    EXPECT_EQ(listen.Kartenliste[1].Form, Kartenform::Gesperrt);
    EXPECT_EQ(listen.Kartenliste[2].Form, Kartenform::Gesperrt);
    // A Windows path is mapped onto the base directory when its folder is there.
    const QString basis = QDir(stamm()).dirName();
    schreiben(QStringLiteral("carab/googl/c.kml"), "SRC=\"D:\\" + basis.toUtf8() + "\\fundorte\\DA.jpg\"");
    vorbereiten(listen, a);
    Fundorte_sammeln(listen, a);
    EXPECT_EQ(listen.Kartenliste[3].Form, Kartenform::Umschreiben);
    EXPECT_EQ(pfade(listen.Fundortliste), (QStringList{"", "da.jpg"}));
}

// The two pages link different maps, so the list tells which page was read: with frames it is
// body_key.htm in tabellen, not key.htm in texte.
TEST_F(Sammeln, FramePagesAreReadWithFrames)
{
    schreiben(QStringLiteral("carab/ascii/key.txt"), "");
    schreiben(QStringLiteral("carab/texte/key.htm"), "<a href=\"../googl/texte.kml\">");
    schreiben(QStringLiteral("carab/tabellen/body_key.htm"), "<a href=\"../googl/rahmen.kml\">");
    // Both maps exist, so texte.kml can be absent only because its page was not used.
    schreiben(QStringLiteral("carab/googl/texte.kml"), "");
    schreiben(QStringLiteral("carab/googl/rahmen.kml"), "");
    Sammelauftrag a = auftrag();
    a.frames = true;
    Exportlisten listen;
    vorbereiten(listen, a);
    Fundorte_sammeln(listen, a);
    EXPECT_EQ(pfade(listen.Kartenliste), (QStringList{"", "googl\\rahmen.kml"}));
}

TEST(ListeTest, ComparesWholeNames)
{
    Exportlisten listen;
    listen.Textliste.append({QStringLiteral("ASCII\\CARABUSX.TXT"), {}, 0});
    listen.Bildliste.append({QStringLiteral("BILDER\\ABB.JPG"), {}, 0});
    listen.Fundortliste.append({QStringLiteral("ort.jpg"), {}, 0});
    // "CARABUS.TXT" against "CARABUSX.TXT" must fail: a shared beginning is no match.
    EXPECT_FALSE(Liste_Test(listen, QStringLiteral("CARABUS.TXT"), QStringLiteral("T")));
    EXPECT_TRUE(Liste_Test(listen, QStringLiteral("carabusx.txt"), QStringLiteral("t")));
    EXPECT_TRUE(Liste_Test(listen, QStringLiteral("ABB.JPG"), QStringLiteral("b")));
    // With "T" the lower-case name above was found, but with "B" the case of the name counts. The
    // case of the list letter itself does not matter, as "t" and "b" show.
    EXPECT_FALSE(Liste_Test(listen, QStringLiteral("abb.jpg"), QStringLiteral("B")));
    EXPECT_FALSE(Liste_Test(listen, QStringLiteral("AB"), QStringLiteral("B")));
    EXPECT_TRUE(Liste_Test(listen, QStringLiteral("ort.jpg"), QStringLiteral("FB")));
    EXPECT_FALSE(Liste_Test(listen, QStringLiteral("or"), QStringLiteral("FB")));
}

} // namespace
