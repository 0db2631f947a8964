// The rules behind following references, without windows.
#include "editions/edition.h"
#include "textwindow/verweise.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A lone quote mark is first and last character at once, so looking at both ends is not enough. It
// comes back unchanged, as do texts quoted on one side.
TEST(Verweisregeln, AnfuehrungszeichenNurAlsPaar)
{
    EXPECT_EQ(Anfuehrung_entfernen(QStringLiteral("\"x.doc\"")), QStringLiteral("x.doc"));
    EXPECT_EQ(Anfuehrung_entfernen(QStringLiteral("\"x.doc")), QStringLiteral("\"x.doc"));
    EXPECT_EQ(Anfuehrung_entfernen(QStringLiteral("x.doc\"")), QStringLiteral("x.doc\""));
    EXPECT_EQ(Anfuehrung_entfernen(QStringLiteral("\"")), QStringLiteral("\""));
}

TEST(Verweisregeln, OrdnerNachDerArt)
{
    // The edition outlives the test, so the test sets it before the first check and puts German
    // back at the end. Otherwise the tests that run afterwards would meet the English folder
    // words.
    Edition::setzen(Edition::Sprache::Deutsch);
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("a.imk")), QStringLiteral("bilder"));
    // The ending is compared without regard to case, here and for "a.Txt".
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("A.JPG")), QStringLiteral("bilder"));
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("a.Txt")), QStringLiteral("ascii"));
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("a.tiff")), QStringLiteral("scans"));
    // ".jpeg" is no second spelling of ".jpg": a.jpeg belongs to the scans, A.JPG to the pictures.
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("a.jpeg")), QStringLiteral("scans"));
    Edition::setzen(Edition::Sprache::Englisch);
    EXPECT_EQ(Ordnerwort_fuer(QStringLiteral("a.txt")), QStringLiteral("texte"));
    Edition::setzen(Edition::Sprache::Deutsch);
}

TEST(Verweisregeln, Dateiort)
{
    QTemporaryDir wurzel;
    // The root must end in "/", because the folder names are appended to it directly.
    const QString stamm = wurzel.filePath(QStringLiteral("bt")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/Scans")));
    // The mixed case on disk is deliberate. The requests below use small letters, and the answer
    // must carry the spelling found on disk.
    QFile f(stamm + QStringLiteral("carab/Scans/Tafel.TIF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString gruppe = stamm + QStringLiteral("carab/");

    // A missing result becomes "-", so that a failed check prints two readable strings.
    const auto ort = [&](const QString& name, const QString& ordner, const QString& wort) {
        return Dateiort(name, ordner, wort, stamm).value_or(QStringLiteral("-")).toStdString();
    };
    // The resolver finds folder and file whatever their case.
    const std::string tafel = (stamm + QStringLiteral("carab/Scans/Tafel.TIF")).toStdString();
    EXPECT_EQ(ort(QStringLiteral("tafel.tif"), gruppe, QStringLiteral("scans")), tafel);
    // The drive and the folders down to "BT" do not exist here, yet the path leads to the same
    // file under the local root.
    EXPECT_EQ(ort(QStringLiteral("D:\\daten\\BT\\carab\\scans\\tafel.tif"), gruppe, QStringLiteral("scans")), tafel);
    // On a server the folders are addresses.
    EXPECT_EQ(ort(QStringLiteral("a b.jpg"), QStringLiteral("http://h.example/carab/"), QStringLiteral("bilder")),
              "http://h.example/carab/bilder/a%20b.jpg");
    // A complete web address passes through as it is; neither the group folder nor the folder word
    // is added.
    EXPECT_EQ(ort(QStringLiteral("http://h.example/x.pdf"), gruppe, QStringLiteral("scans")), "http://h.example/x.pdf");
    // These names must give no place: steps upwards, bare names with a separator, another scheme,
    // a Windows device name even with an ending, and the empty name. In "D:\bt\carab\..\y" the
    // ".." stands behind the root's own folder name, so finding "bt" in a path is not enough to
    // accept it.
    for (const QString& name : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                                QStringLiteral("C:\\x\\..\\y"), QStringLiteral("D:\\bt\\carab\\..\\y"),
                                QStringLiteral("mailto:x"), QStringLiteral("CON.tif"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(Dateiort(name, gruppe, QStringLiteral("scans"), stamm));
    }
    // A text without group folder resolves no bare name.
    EXPECT_FALSE(Dateiort(QStringLiteral("tafel.tif"), QString(), QStringLiteral("scans"), stamm));
}

TEST(Verweisregeln, Plusverweis)
{
    // The name begins right after "+++" and ends at the first white space: a blank here, CR and
    // tab in the next two lines, or the end of the text. A name without an ending gets ".txt",
    // while "karte.pdf" keeps its own.
    EXPECT_EQ(Plusverweis(QStringLiteral("#1 siehe +++carabus weiter")), QStringLiteral("carabus.txt"));
    EXPECT_EQ(Plusverweis(QStringLiteral("+++Carabus\r\n#1")), QStringLiteral("Carabus.txt"));
    EXPECT_EQ(Plusverweis(QStringLiteral("+++karte.pdf\tx")), QStringLiteral("karte.pdf"));
    EXPECT_EQ(Plusverweis(QStringLiteral("+++nebria")), QStringLiteral("nebria.txt"));
    EXPECT_EQ(Plusverweis(QStringLiteral("kein Verweis")), QString());
    // A blank directly behind "+++" leaves an empty name. That counts as no reference, and ".txt"
    // alone must not come back.
    EXPECT_EQ(Plusverweis(QStringLiteral("+++ leer")), QString());
}

TEST(Verweisregeln, AnkerDerLeitziffer)
{
    // The "#" signs of #12 and #1234 are the only anchors. The "...3" has no "#" and does not
    // count.
    const QString text = QStringLiteral("Kopf\r\n\r\n#12\tHals ...3 \r\n#1234\tBeine");
    struct Fall
    {
        int schreibmarke;
        const char* anker;
        qsizetype stelle;
    };
    // The "#" of #12 stands at 8. Caret 3 is still in the header and gives anchor 0 at place 0,
    // caret 7 touches the "#" and already belongs to #12, and caret 12 is on the "H" behind the
    // tab.
    const Fall faelle[] = {
        {0, "#anKer0", 0},
        {3, "#anKer0", 0},
        {7, "#anKer12", text.indexOf(QLatin1String("#12"))},   // right before the "#"
        {12, "#anKer12", text.indexOf(QLatin1String("#12"))},
        {static_cast<int>(text.size()) - 1, "#anKer1234", text.indexOf(QLatin1String("#1234"))},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.schreibmarke);
        const Anker a = Anker_an(text, fall.schreibmarke);
        EXPECT_EQ(a.anker, QLatin1String(fall.anker));
        EXPECT_EQ(a.schreibmarke, fall.stelle);
    }
}

TEST(Verweisregeln, SchluesselAusAdresse)
{
    // The key is the file name without its ending and without the "#" part, and it counts only
    // below a folder "texte", in either case.
    EXPECT_EQ(Schluessel_aus_Adresse(QStringLiteral("http://h.example/carab/texte/carabus.htm#anKer3")),
              std::optional<QString>(QStringLiteral("carabus")));
    EXPECT_EQ(Schluessel_aus_Adresse(QStringLiteral("file:///bt/carab/TEXTE/Carabus%20s.htm")),
              std::optional<QString>(QStringLiteral("Carabus s")));
    // The address is split at "/" before the percent signs are decoded. Decoding first would turn
    // "a%2Fb" into two path parts and leave only "b".
    EXPECT_EQ(Schluessel_aus_Adresse(QStringLiteral("file:///bt/carab/texte/a%2Fb.htm")),
              std::optional<QString>(QStringLiteral("a/b")));
    EXPECT_FALSE(Schluessel_aus_Adresse(QStringLiteral("http://h.example/carab/index.htm")));
    EXPECT_FALSE(Schluessel_aus_Adresse(QString()));
}

TEST(Verweisregeln, NeuerSchluessel)
{
    // A lead number loses its digits and leaves the bare "#", while a name keeps its letters and
    // changes only the dots for "#".
    EXPECT_EQ(Lead_als_Anker(QStringLiteral("#1")), QStringLiteral("#"));
    EXPECT_EQ(Lead_als_Anker(QStringLiteral("...nemoralis")), QStringLiteral("#nemoralis"));

    // The second line is trimmed and joined by " - " to the file name, which loses its ending and
    // gets one capital followed by small letters, so "HEIDE.txt" also becomes "Heide".
    EXPECT_EQ(Kopf_fuer_neuen_Schluessel(QStringLiteral("Titel\r\nLaufkäfer  \r\n\r\n#1"), QStringLiteral("heide.txt")),
              QStringLiteral("Laufkäfer - Heide"));
    // The second line empty, or no line break: the file name alone.
    EXPECT_EQ(Kopf_fuer_neuen_Schluessel(QStringLiteral("Titel\r\n\r\n#1"), QStringLiteral("HEIDE.txt")),
              QStringLiteral("Heide"));
    EXPECT_EQ(Kopf_fuer_neuen_Schluessel(QStringLiteral("#1 x"), QStringLiteral("heide")), QStringLiteral("Heide"));

    // The prefix is the first word behind "|" with its blank, given only if a second word follows.
    // One word alone, or no "|", gives an empty prefix.
    EXPECT_EQ(Begleiterpraefix(QStringLiteral("ok|Coleoptera Carabidae")), QStringLiteral("Coleoptera "));
    EXPECT_EQ(Begleiterpraefix(QStringLiteral("ok|Carabidae")), QString());
    EXPECT_EQ(Begleiterpraefix(QStringLiteral("kein Strich")), QString());

    // The academic title is dropped and the date is taken over as text. With true as the last
    // argument the whole date block is left out, so the "x" below appears nowhere.
    EXPECT_EQ(Urheberzeile(QStringLiteral("Dr. Hans Muster"), QStringLiteral("05.03.14"), false),
              QStringLiteral("Von Hans Muster {Erstellt am: 05.03.14}\r\n\r\n"));
    EXPECT_EQ(Urheberzeile(QStringLiteral("Prof. Eva Beispiel"), QStringLiteral("x"), true),
              QStringLiteral("Von Eva Beispiel\r\n\r\n"));
}
