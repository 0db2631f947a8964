// Link references to private files: linked where they lie, or published
// into the group's folders on request.
#include "html/verweise.h"
#include "seiten_hilfen.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using Antwort = Dialoge::Antwort;

// Expected link to a copy inside the group. The address is relative and goes up one folder first,
// and the name stands in address and text with the same spelling, so a test whose address differs
// from its text in letter case can't use this helper.
QString kopie(const QString& ordner, const QString& name)
{
    return QLatin1String("<A HREF=\"../") + ordner + u'/' + name + QLatin1String("\" TARGET=\"_parent\"><B>")
           + name + QLatin1String("</B></A>");
}

// Expected link to a file left where it lies. The caller supplies the slashes after "File:": a
// drive path needs three, while an absolute path that begins with its own slash needs only two
// more.
QString privat(const QString& adresse, const QString& name)
{
    return QLatin1String("<A HREF=\"File:") + adresse + QLatin1String("\" TARGET=\"_parent\"><B>Private Datei: ") + name
           + QLatin1String("</B></A>");
}

// GoogleTest builds a new fixture for each test, so the folders and the recorded changes start
// afresh. Within one test, changes from several conversions gather in the same object.
class Privatdateien : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "privat" lies beside "carab", not in it, so its files count as outside the group.
        for (const char* ordner : {"carab/bilder", "carab/scans", "privat"})
            ASSERT_TRUE(QDir(gruppe.stamm()).mkpath(QLatin1String(ordner)));
        // The mixed case is deliberate: it shows where a link lowers the spelling and where it
        // keeps it.
        schreiben(QStringLiteral("privat/Foto.JPG"), "foto");
    }

    // A failed ASSERT here ends only this helper, not the calling test. The file is closed, and so
    // flushed, when f goes out of scope.
    void schreiben(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(gruppe.stamm() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(inhalt);
    }

    // The drive path under which the key names a file below the base
    // directory.
    QString laufwerk(const QString& name) const
    {
        // The base directory ends in a slash, and fileName() would be empty with it, hence
        // chopped(1). A base of "/tmp/abc/" and the name "privat/Foto.JPG" give
        // "D:\abc\privat\Foto.JPG". The name is copied first because replace() changes its string
        // in place.
        return QLatin1String("D:\\") + QFileInfo(gruppe.stamm().chopped(1)).fileName() + u'\\'
               + QString(name).replace(u'/', u'\\');
    }

    // The conversion's context for a key of the group, private files
    // handled as `modus` says.
    Verweiskontext kontext(int modus)
    {
        Verweiskontext k;
        k.dateiname = QStringLiteral("CARABUS.TXT");
        k.kurzform = QStringLiteral("carab");
        k.stammverzeichnis = gruppe.stamm();
        // The tests expect 0 to leave the file where it is, 1 to ask, and 2 to publish without
        // asking.
        k.privatModus = modus;
        // The context only points at the fixture's record, so it must not outlive the fixture.
        k.aenderungen = &aenderungen;
        return k;
    }

    // Each call gets a new context. A test of what several parts share must keep one context and
    // call Verweise_HTML itself.
    QString umsetzen(const QString& teil, int modus) { return Verweise_HTML(teil, kontext(modus)); }

    Seitengruppe gruppe;
    Seitenaenderungen aenderungen;
};

} // namespace

TEST_F(Privatdateien, NieVeroeffentlicht)
{
    const QString pfad = laufwerk(QStringLiteral("privat/Foto.JPG"));
    SkriptDialoge dialoge;
    // The address is the drive path in lower case, backslashes included, while the visible text
    // keeps the key's spelling.
    EXPECT_EQ(umsetzen(QLatin1String("s. >>>") + pfad, 0),
              QLatin1String("s. ") + privat(QLatin1String("///") + pfad.toLower(), pfad));
    EXPECT_FALSE(QFileInfo::exists(gruppe.gruppe() + QLatin1String("bilder/Foto.JPG")));
    EXPECT_TRUE(aenderungen.rohtext.isEmpty());
}

TEST_F(Privatdateien, FrageNeinLaesstSieWoSieIst)
{
    const QString pfad = laufwerk(QStringLiteral("privat/Foto.JPG"));
    SkriptDialoge dialoge;
    dialoge.meldung(QLatin1String("Soll die Datei ") + pfad + QStringLiteral(" veröffentlicht werden?"), Antwort::Nein);
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + pfad, 1), privat(QLatin1String("///") + pfad.toLower(), pfad));
    // Together with the single entry in the log below, this shows that the question was put
    // exactly once.
    EXPECT_TRUE(dialoge.alleBeantwortet());
    ASSERT_EQ(dialoge.protokoll().size(), 1);
    EXPECT_EQ(dialoge.protokoll()[0].titel, QStringLiteral("Private Datei"));
    EXPECT_EQ(dialoge.protokoll()[0].knoepfe, Dialoge::Knoepfe::JaNein);
    EXPECT_FALSE(QFileInfo::exists(gruppe.gruppe() + QLatin1String("bilder/Foto.JPG")));
}

TEST_F(Privatdateien, FrageJaVeroeffentlichtInAnfuehrungszeichen)
{
    schreiben(QStringLiteral("privat/Mein Foto.jpg"), "mein");
    const QString pfad = laufwerk(QStringLiteral("privat/Mein Foto.jpg"));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("veröffentlicht werden?"), Antwort::Ja);
    // The name holds a space, so the reference needs quotes. The span runs from ">>>" to the
    // closing quote, and the " x" behind it must come through unchanged.
    const QString spanne = QLatin1String(">>>\"") + pfad + u'"';
    EXPECT_EQ(umsetzen(QLatin1String("s. ") + spanne + QLatin1String(" x"), 1),
              QLatin1String("s. ") + kopie(QStringLiteral("bilder"), QStringLiteral("Mein Foto.jpg")) + QLatin1String(" x"));
    EXPECT_EQ(gruppe.lesen(QStringLiteral("bilder/Mein Foto.jpg")), QByteArray("mein"));
    ASSERT_EQ(aenderungen.rohtext.size(), 1);
    // The recorded old text has to be the key's exact wording, quotes included, and the new text
    // keeps the quotes because the space is still there.
    EXPECT_EQ(aenderungen.rohtext[0].alt, spanne);
    EXPECT_EQ(aenderungen.rohtext[0].neu, QStringLiteral(">>>\"Mein Foto.jpg\""));
    EXPECT_TRUE(aenderungen.meldungen.isEmpty());
}

// The ending chooses the folder; a full stop behind the reference stays in
// the key's sentence.
TEST_F(Privatdateien, ImmerVeroeffentlichtNachEndung)
{
    schreiben(QStringLiteral("privat/notiz.TXT"), "notiz");
    schreiben(QStringLiteral("privat/album.imk"), "album");
    schreiben(QStringLiteral("privat/bericht.pdf"), "bericht");
    SkriptDialoge dialoge;
    struct Fall
    {
        QString name;
        QString ordner;
    };
    for (const Fall& f : {Fall{QStringLiteral("notiz.TXT"), QStringLiteral("texte")},
                          Fall{QStringLiteral("album.imk"), QStringLiteral("bilder")},
                          Fall{QStringLiteral("bericht.pdf"), QStringLiteral("scans")},
                          Fall{QStringLiteral("Foto.JPG"), QStringLiteral("bilder")}}) {
        // Without this reset the second case would find two recorded changes and fail the size
        // check. Assigning in place keeps the object that the contexts point to.
        aenderungen = Seitenaenderungen();
        const QString spanne = QLatin1String(">>>") + laufwerk(QLatin1String("privat/") + f.name) + u'.';
        // The full stop is missing from the expected page, although the old and the new key text
        // below both end in it.
        EXPECT_EQ(umsetzen(spanne, 2), kopie(f.ordner, f.name)) << f.name.toStdString();
        EXPECT_TRUE(QFileInfo::exists(gruppe.gruppe() + f.ordner + u'/' + f.name)) << f.name.toStdString();
        ASSERT_EQ(aenderungen.rohtext.size(), 1);
        EXPECT_EQ(aenderungen.rohtext[0].alt, spanne);
        EXPECT_EQ(aenderungen.rohtext[0].neu, QLatin1String(">>>") + f.name + u'.');
    }
}

TEST_F(Privatdateien, AbsoluterPfadDiesesSystems)
{
    QTemporaryDir anderswo;
    QFile f(anderswo.filePath(QStringLiteral("Liste.PDF")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("liste");
    // Closing flushes the five bytes to disk before the conversion reads the file.
    f.close();
    SkriptDialoge dialoge;
    // The path starts with a slash, so "//" makes the three. Unlike a drive path it keeps its
    // letter case.
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + f.fileName(), 0), privat(QLatin1String("//") + f.fileName(), f.fileName()));
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + f.fileName(), 2), kopie(QStringLiteral("scans"), QStringLiteral("Liste.PDF")));
    EXPECT_EQ(gruppe.lesen(QStringLiteral("scans/Liste.PDF")), QByteArray("liste"));
}

TEST_F(Privatdateien, FehlendeDateiBleibtWieSieSteht)
{
    const QString spanne = QLatin1String(">>>") + laufwerk(QStringLiteral("privat/fehlt.jpg"));
    SkriptDialoge dialoge;
    // Even in mode 2 a missing file yields no link: the reference comes back as plain text, with
    // no change and no message.
    EXPECT_EQ(umsetzen(spanne, 2), spanne);
    EXPECT_TRUE(aenderungen.rohtext.isEmpty());
    EXPECT_TRUE(aenderungen.meldungen.isEmpty());
}

TEST_F(Privatdateien, AndereDateiGleichenNamensBleibt)
{
    // This name differs from "Foto.JPG" only in letter case, yet it counts as taken. The contents
    // differ ("andere" against "foto"), so the existing file must not be overwritten.
    gruppe.datei(QStringLiteral("bilder/foto.jpg"), "andere");
    const QString pfad = laufwerk(QStringLiteral("privat/Foto.JPG"));
    SkriptDialoge dialoge;
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + pfad, 2), privat(QLatin1String("///") + pfad.toLower(), pfad));
    EXPECT_EQ(gruppe.lesen(QStringLiteral("bilder/foto.jpg")), QByteArray("andere"));
    EXPECT_TRUE(aenderungen.rohtext.isEmpty());
    ASSERT_EQ(aenderungen.meldungen.size(), 1);
    EXPECT_TRUE(aenderungen.meldungen[0].contains(QLatin1String("andere Datei dieses Namens")))
        << aenderungen.meldungen[0].toStdString();
}

// The copy there under another letter case is the file the page links and
// the key names from now on, as it lies on disk.
TEST_F(Privatdateien, DieselbeDateiIstSchonDa)
{
    // Same bytes as SetUp wrote to "privat/Foto.JPG"; the content alone separates this case from
    // the one before.
    gruppe.datei(QStringLiteral("bilder/foto.jpg"), "foto");
    SkriptDialoge dialoge;
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + laufwerk(QStringLiteral("privat/Foto.JPG")), 2),
              kopie(QStringLiteral("bilder"), QStringLiteral("foto.jpg")));
    ASSERT_EQ(aenderungen.rohtext.size(), 1);
    EXPECT_EQ(aenderungen.rohtext[0].neu, QStringLiteral(">>>foto.jpg"));
    EXPECT_TRUE(aenderungen.meldungen.isEmpty());
}

TEST_F(Privatdateien, UngueltigerNameWirdNichtKopiert)
{
    // CON is a reserved device name on Windows, even with an ending, so a group holding such a
    // file could not be used there.
    schreiben(QStringLiteral("privat/con.jpg"), "con");
    const QString pfad = laufwerk(QStringLiteral("privat/con.jpg"));
    SkriptDialoge dialoge;
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + pfad, 2), privat(QLatin1String("///") + pfad.toLower(), pfad));
    EXPECT_FALSE(QFileInfo::exists(gruppe.gruppe() + QLatin1String("bilder/con.jpg")));
    ASSERT_EQ(aenderungen.meldungen.size(), 1);
    EXPECT_TRUE(aenderungen.meldungen[0].contains(QStringLiteral("kein gültiger Dateiname")));
}

TEST_F(Privatdateien, FehlenderOrdner)
{
    // SetUp created this folder, and ".pdf" files go there, so it has to be removed first.
    ASSERT_TRUE(QDir(gruppe.gruppe() + QLatin1String("scans")).removeRecursively());
    schreiben(QStringLiteral("privat/a.pdf"), "a");
    SkriptDialoge dialoge;
    const QString pfad = laufwerk(QStringLiteral("privat/a.pdf"));
    EXPECT_EQ(umsetzen(QLatin1String(">>>") + pfad, 2), privat(QLatin1String("///") + pfad.toLower(), pfad));
    EXPECT_TRUE(aenderungen.rohtext.isEmpty());
    ASSERT_EQ(aenderungen.meldungen.size(), 1);
    EXPECT_TRUE(aenderungen.meldungen[0].contains(QLatin1String("fehlt"))) << aenderungen.meldungen[0].toStdString();
}

// A copy that cannot be written is reported and links the file where it
// lies; the key keeps its reference. As root a folder without write
// permission is still written to, so there the disk is full instead.
TEST_F(Privatdateien, KopieInEinenSchreibgeschuetztenOrdner)
{
    const QString bilder = gruppe.gruppe() + QLatin1String("bilder");
    ASSERT_TRUE(QFile::setPermissions(bilder, QFile::ReadOwner | QFile::ExeOwner));
    // Trying to create a file is the real test of the permission, since root passes the mode bits.
    const bool schreibbar = QFile(bilder + QLatin1String("/probe")).open(QIODevice::WriteOnly);
    QString pfad = laufwerk(QStringLiteral("privat/Foto.JPG"));
    Verweiskontext k = kontext(2);
    VollerDatentraeger platte;
    if (schreibbar) {
        if (!platte.bereit())
            GTEST_SKIP() << platte.grund().toStdString();
        ASSERT_TRUE(QDir(platte.pfad()).mkpath(QStringLiteral("carab/bilder")));
        // Only the target moves to the small disk; the private file stays under the group's base.
        // The drive path is resolved against the base directory, so the reference has to become an
        // absolute path.
        k.stammverzeichnis = platte.pfad() + u'/';
        pfad = gruppe.stamm() + QLatin1String("privat/Foto.JPG");
        // Filling comes after the folders are made, as they need room too.
        ASSERT_TRUE(platte.fuellen());
    }
    SkriptDialoge dialoge;
    const QString html = Verweise_HTML(QLatin1String(">>>") + pfad, k);
    // Only the link text is compared, because the address differs between the drive path and the
    // absolute path.
    EXPECT_TRUE(html.contains(QLatin1String("Private Datei: ") + pfad)) << html.toStdString();
    EXPECT_TRUE(aenderungen.rohtext.isEmpty());
    ASSERT_EQ(aenderungen.meldungen.size(), 1);
    EXPECT_TRUE(aenderungen.meldungen[0].startsWith(QLatin1String("Die Datei ") + pfad + QStringLiteral(" wurde nicht veröffentlicht.")))
        << aenderungen.meldungen[0].toStdString();
    // Without write permission on the folder its entries could not be deleted afterwards.
    QFile::setPermissions(bilder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The parts of one build share what they found on disk: a file a part
// publishes is linked by later parts under the name it now has, also when
// an earlier part looked for that name in vain.
TEST_F(Privatdateien, EineVeroeffentlichteDateiVerlinkenSpaetereTeileUnterIhremNamen)
{
    SkriptDialoge dialoge;
    // One context serves all three calls, so what the first finds out about the disk is still
    // known to the third.
    Verweiskontext k = kontext(2);
    // Nothing is there yet, so the address is a guess in lower case. After the second call
    // publishes the file, the same reference must give "../bilder/Foto.JPG"; a remembered miss
    // would repeat the old address.
    const QString vorher = QLatin1String("<A HREF=\"../bilder/foto.jpg\" TARGET=\"_parent\"><B>Foto.JPG</B></A>");
    EXPECT_EQ(Verweise_HTML(QStringLiteral(">>>Foto.JPG"), k), vorher);
    EXPECT_EQ(Verweise_HTML(QLatin1String(">>>") + laufwerk(QStringLiteral("privat/Foto.JPG")), k),
              kopie(QStringLiteral("bilder"), QStringLiteral("Foto.JPG")));
    EXPECT_EQ(Verweise_HTML(QStringLiteral(">>>Foto.JPG"), k), kopie(QStringLiteral("bilder"), QStringLiteral("Foto.JPG")));
}
