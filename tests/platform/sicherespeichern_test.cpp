#include "platform/sicherespeichern.h"

#include "platform/inidatei.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "support/vollerdatentraeger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void anlegen(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// The files of a folder, hidden ones too, so a test sees a temporary file left behind.
QStringList dateien(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const QByteArray kAlt = "[aktiv]\r\nBearbeiter=1\r\n";

// The system's words for a full disk, as a message must carry them.
QString vollText()
{
    return QString::fromLocal8Bit(std::strerror(ENOSPC));
}

// A picture of noise, which no compression makes small.
QImage rauschen(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QRandomGenerator zufall(7);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x)
            bild.setPixel(x, y, zufall.generate() | 0xff000000u);
    }
    return bild;
}

} // namespace

// Both ways a file reaches the disk: synced alone, or with its run.
class SichereDateiArt : public ::testing::TestWithParam<SichereDatei::Sync>
{
};

TEST_P(SichereDateiArt, ErsetztDieDateiGanzUndLaesstNichtsZurueck)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("lumora.ini");
    anlegen(ziel, kAlt);

    SichereDatei datei(ziel, GetParam());
    ASSERT_TRUE(datei.oeffnen());
    EXPECT_TRUE(datei.schreiben("[aktiv]\r\n"));
    EXPECT_TRUE(datei.schreiben(QByteArray("Bearbeiter=2\r\n")));
    // Until it is put in place the old file is what a reader sees.
    EXPECT_EQ(lesen(ziel), kAlt);
    QString fehler;
    ASSERT_TRUE(datei.abschliessen(&fehler)) << fehler.toStdString();
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_EQ(lesen(ziel), QByteArray("[aktiv]\r\nBearbeiter=2\r\n"));
    EXPECT_EQ(dateien(ordner.path()), QStringList{"lumora.ini"});

    const QByteArray gross(300 * 1024, 'g');
    ASSERT_TRUE(dateiSchreiben(ordner.filePath("neu.bin"), gross));
    EXPECT_EQ(lesen(ordner.filePath("neu.bin")), gross);
}

TEST_P(SichereDateiArt, OhneAbschlussBleibtDieAlteDatei)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("carabus.txt");
    anlegen(ziel, kAlt);
    {
        SichereDatei datei(ziel, GetParam());
        ASSERT_TRUE(datei.oeffnen());
        datei.schreiben(QByteArray(40000, 'x'));
    }
    {
        SichereDatei datei(ziel, GetParam());
        ASSERT_TRUE(datei.oeffnen());
        datei.schreiben("kurz");
        datei.verwerfen();
        QString fehler;
        EXPECT_FALSE(datei.abschliessen(&fehler));
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_EQ(lesen(ziel), kAlt);
    EXPECT_EQ(dateien(ordner.path()), QStringList{"carabus.txt"});
}

TEST_P(SichereDateiArt, FehlenderOrdnerWirdGemeldet)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("fehlt/x.txt");
    SichereDatei datei(ziel, GetParam());
    QString fehler;
    EXPECT_FALSE(datei.oeffnen(&fehler));
    EXPECT_TRUE(fehler.contains(ziel)) << fehler.toStdString();
    EXPECT_EQ(datei.fehlernummer(), ENOENT);
    EXPECT_FALSE(QFile::exists(ziel));
}

// On a full disk every size fails the same way: the small write that stays in
// the write buffer until the end (where QSaveFile alone renamed an empty file
// over the old one and reported success) as well as the large one that fails
// on the way.
TEST_P(SichereDateiArt, VolleFestplatteLaesstDieAlteDateiGanz)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString ziel = platte.pfad("carabus.txt");
    anlegen(ziel, kAlt);
    ASSERT_TRUE(platte.fuellen());

    for (const qsizetype groesse : {qsizetype(1), qsizetype(100), qsizetype(15000), qsizetype(200 * 1024)}) {
        QString fehler;
        SichereDatei datei(ziel, GetParam());
        ASSERT_TRUE(datei.oeffnen());
        datei.schreiben(QByteArray(groesse, 'n'));
        EXPECT_FALSE(datei.abschliessen(&fehler)) << groesse;
        EXPECT_EQ(datei.fehlernummer(), ENOSPC) << groesse;
        EXPECT_TRUE(datei.datentraegerVoll()) << groesse;
        EXPECT_TRUE(fehler.contains(ziel)) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains("No space left on device")) << fehler.toStdString();
        EXPECT_EQ(lesen(ziel), kAlt) << groesse;
        EXPECT_EQ(dateien(platte.pfad()), (QStringList{".fuellung", "carabus.txt"})) << groesse;
    }

    // Pieces: the first failure is kept, and reported at the end.
    SichereDatei datei(ziel, GetParam());
    ASSERT_TRUE(datei.oeffnen());
    for (int i = 0; i < 10; ++i)
        datei.schreiben(QByteArray(4000, 'p'));
    QString fehler;
    EXPECT_FALSE(datei.abschliessen(&fehler));
    EXPECT_TRUE(fehler.contains("No space left on device")) << fehler.toStdString();
    EXPECT_EQ(fehler, datei.fehlertext());
    EXPECT_EQ(lesen(ziel), kAlt);
}

INSTANTIATE_TEST_SUITE_P(Sync, SichereDateiArt,
                         ::testing::Values(SichereDatei::Sync::Einzeln, SichereDatei::Sync::Gesammelt),
                         [](const ::testing::TestParamInfo<SichereDatei::Sync>& info) {
                             return info.param == SichereDatei::Sync::Einzeln ? "Einzeln" : "Gesammelt";
                         });

// A file of a run that syncs once at its end: it takes its name whole, with
// the time given and the old file's permissions, also where a link points;
// the one sync of the file system then succeeds, and fails with its cause
// for a folder that is not there.
TEST(SichereDatei, GesammeltWieEinzelnBisAufDenSync)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("k001.htm");
    anlegen(ziel, kAlt);
    ASSERT_TRUE(QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(QFile::link(ziel, ordner.filePath("verweis.htm")));
    const QDateTime zeit(QDate(2026, 12, 14), QTime(10, 22, 5), Qt::UTC);

    SichereDatei datei(ordner.filePath("verweis.htm"), SichereDatei::Sync::Gesammelt);
    datei.aenderungszeitSetzen(zeit);
    ASSERT_TRUE(datei.oeffnen());
    datei.schreiben(QByteArray("neu"));
    QString fehler;
    ASSERT_TRUE(datei.abschliessen(&fehler)) << fehler.toStdString();
    EXPECT_EQ(lesen(ziel), QByteArray("neu"));
    EXPECT_TRUE(QFileInfo(ordner.filePath("verweis.htm")).isSymLink());
    EXPECT_EQ(QFileInfo(ziel).lastModified().toUTC(), zeit);
    const QFileDevice::Permissions bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(ziel) & bits, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(dateien(ordner.path()), (QStringList{"k001.htm", "verweis.htm"}));

    EXPECT_TRUE(dateisystemSichern(ordner.path(), &fehler)) << fehler.toStdString();
    EXPECT_FALSE(dateisystemSichern(ordner.filePath("fehlt"), &fehler));
    EXPECT_TRUE(fehler.contains(ordner.filePath("fehlt"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << fehler.toStdString();
}

// A set of files is replaced all or nothing. Written whole, every target
// holds its new content, keeps its permissions, and nothing else is left.
TEST(Dateisatz, ErsetztAlleDateienUndLaesstNichtsZurueck)
{
    QTemporaryDir ordner;
    anlegen(ordner.filePath("a.htm"), "alt a");
    anlegen(ordner.filePath("b.htm"), "alt b");
    ASSERT_TRUE(QFile::setPermissions(ordner.filePath("b.htm"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QString fehler;
    ASSERT_TRUE(dateienSchreiben({{ordner.filePath("a.htm"), "neu a"},
                                  {ordner.filePath("b.htm"), QByteArray(50000, 'b')},
                                  {ordner.filePath("c.htm"), "neu c"}},
                                 &fehler))
        << fehler.toStdString();
    EXPECT_EQ(lesen(ordner.filePath("a.htm")), QByteArray("neu a"));
    EXPECT_EQ(lesen(ordner.filePath("b.htm")), QByteArray(50000, 'b'));
    EXPECT_EQ(lesen(ordner.filePath("c.htm")), QByteArray("neu c"));
    EXPECT_EQ(QFile::permissions(ordner.filePath("b.htm")),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(dateien(ordner.path()), (QStringList{"a.htm", "b.htm", "c.htm"}));
    EXPECT_TRUE(dateienSchreiben({}));
}

// A write of a set killed midway left hidden files beside its targets; the
// next write of the set that succeeds removes them, and nothing else: not
// those of another target, not names it never makes, and none while it fails.
TEST(Dateisatz, LiegengebliebeneDateienGehenMitDemNaechstenSatz)
{
    QTemporaryDir ordner;
    const QStringList liegengeblieben{".a.htm.neu-5x2kq9", ".a.htm.alt-zz", ".b.htm.alt-3j4k5l6m7n8o9"};
    const QStringList bleiben{".c.htm.neu-abc", ".a.htm.neu-ABC", ".a.htm.neu-", ".a.htm.alt-1234567890abcd",
                              ".a.htm.bak-abc", "a.htm.neu-abc"};
    for (const QString& name : liegengeblieben + bleiben)
        anlegen(ordner.filePath(name), "halb");
    anlegen(ordner.filePath("b.htm"), "alt b");
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.htm"));
    EXPECT_FALSE(dateienSchreiben({{ordner.filePath("a.htm"), "neu a"},
                                   {ordner.filePath("b.htm"), "neu b"},
                                   {ordner.filePath("ordner.htm"), "neu"}}));
    QStringList alle = liegengeblieben + bleiben + QStringList{"b.htm"};
    alle.sort();
    QStringList ist = dateien(ordner.path());
    ist.sort();
    EXPECT_EQ(ist, alle);

    ASSERT_TRUE(dateienSchreiben({{ordner.filePath("a.htm"), "neu a"}, {ordner.filePath("b.htm"), "neu b"}}));
    QStringList danach = bleiben + QStringList{"a.htm", "b.htm"};
    danach.sort();
    ist = dateien(ordner.path());
    ist.sort();
    EXPECT_EQ(ist, danach);
    EXPECT_EQ(lesen(ordner.filePath("b.htm")), QByteArray("neu b"));
}

// The same rule for any run of files (an export): each folder once, the
// leftovers of the targets named and nothing else.
TEST(Liegengebliebene, GehenNurFuerDieGenanntenZiele)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(QDir(ordner.path()).mkpath("texte"));
    ASSERT_TRUE(QDir(ordner.path()).mkpath("bilder"));
    const QStringList liegengeblieben{"texte/.a.htm.neu-5x2kq9", "bilder/.B.PNG.neu-zz0", "bilder/.B.PNG.alt-q"};
    const QStringList bleiben{"texte/.c.htm.neu-abc", "texte/.a.htm.neu-ABC", "bilder/.b.png.neu-abc",
                              "bilder/.B.PNG.neu-", "texte/.notiz"};
    for (const QString& name : liegengeblieben + bleiben)
        anlegen(ordner.filePath(name), "halb");
    liegengebliebeneEntfernen({ordner.filePath("texte/a.htm"), ordner.filePath("bilder/B.PNG"),
                               ordner.filePath("fehlt/x.htm")});
    for (const QString& name : liegengeblieben)
        EXPECT_FALSE(QFile::exists(ordner.filePath(name))) << name.toStdString();
    for (const QString& name : bleiben)
        EXPECT_TRUE(QFile::exists(ordner.filePath(name))) << name.toStdString();
}

// A link is written where it points, as a single file is.
TEST(Dateisatz, VerknuepfungWirdAnIhremZielGeschrieben)
{
    QTemporaryDir ordner;
    anlegen(ordner.filePath("echt.htm"), "alt");
    ASSERT_TRUE(QFile::link(ordner.filePath("echt.htm"), ordner.filePath("link.htm")));
    ASSERT_TRUE(dateienSchreiben({{ordner.filePath("link.htm"), "neu"}}));
    EXPECT_TRUE(QFileInfo(ordner.filePath("link.htm")).isSymLink());
    EXPECT_EQ(lesen(ordner.filePath("echt.htm")), QByteArray("neu"));
}

// A file of the set that cannot be written, whether the first, a middle or
// the last one, leaves every target as it was: old files whole, new ones not
// made, no temporary file behind.
TEST(Dateisatz, EinFehlerLaesstAlleDateienWieSieWaren)
{
    for (int besetzt = 0; besetzt < 3; ++besetzt) {
        SCOPED_TRACE(besetzt);
        QTemporaryDir ordner;
        const QStringList namen = {"a.htm", "b.htm", "c.htm"};
        anlegen(ordner.filePath("a.htm"), "alt a");
        anlegen(ordner.filePath("c.htm"), "alt c");
        // A folder holds the name of file `besetzt`.
        QFile::remove(ordner.filePath(namen[besetzt]));
        ASSERT_TRUE(QDir(ordner.path()).mkdir(namen[besetzt]));
        QString fehler;
        EXPECT_FALSE(dateienSchreiben({{ordner.filePath("a.htm"), "neu a"},
                                       {ordner.filePath("b.htm"), "neu b"},
                                       {ordner.filePath("c.htm"), "neu c"}},
                                      &fehler));
        EXPECT_TRUE(fehler.contains(ordner.filePath(namen[besetzt]))) << fehler.toStdString();
        QStringList erwartet = {"a.htm", "c.htm"};
        erwartet.removeAll(namen[besetzt]);
        EXPECT_EQ(dateien(ordner.path()), erwartet);
        if (besetzt != 0) {
            EXPECT_EQ(lesen(ordner.filePath("a.htm")), QByteArray("alt a"));
        }
        if (besetzt != 2) {
            EXPECT_EQ(lesen(ordner.filePath("c.htm")), QByteArray("alt c"));
        }
    }
}

// On a full disk the set fails at the file that finds no room, and the files
// before it, already written under their temporary names, go again.
TEST(Dateisatz, VolleFestplatteLaesstAlleDateienAlt)
{
    VollerDatentraeger platte(256);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    anlegen(platte.pfad("a.htm"), "alt a");
    anlegen(platte.pfad("b.htm"), "alt b");
    // Room for the new "a.htm", not for "b.htm".
    ASSERT_TRUE(platte.fuellen(4096));
    QString fehler;
    EXPECT_FALSE(dateienSchreiben({{platte.pfad("a.htm"), "neu a"}, {platte.pfad("b.htm"), QByteArray(20000, 'b')}},
                                  &fehler));
    EXPECT_TRUE(fehler.contains(platte.pfad("b.htm"))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("No space left on device")) << fehler.toStdString();
    EXPECT_EQ(lesen(platte.pfad("a.htm")), QByteArray("alt a"));
    EXPECT_EQ(lesen(platte.pfad("b.htm")), QByteArray("alt b"));
    EXPECT_EQ(dateien(platte.pfad()), (QStringList{".fuellung", "a.htm", "b.htm"}));
}

// A disk that fills in the middle of a file: part of the bytes reach the disk
// before the system says no. That is reported with the system's cause and
// its number, whether the bytes come in one piece, in small pieces or in
// pieces larger than any buffer; the old file stays whole.
TEST(SichereDatei, EineMittendrinVolleFestplatteNenntDenGrundUndSeineNummer)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString ziel = platte.pfad("carabus.txt");
    anlegen(ziel, kAlt);
    ASSERT_TRUE(platte.fuellen(8192));

    struct Fall
    {
        qsizetype stueck;
        int stuecke;
    };
    for (const Fall& fall : {Fall{20000, 1}, Fall{3000, 5}, Fall{40 * 1024, 2}}) {
        SichereDatei datei(ziel);
        ASSERT_TRUE(datei.oeffnen());
        for (int i = 0; i < fall.stuecke; ++i)
            datei.schreiben(QByteArray(fall.stueck, 'm'));
        QString fehler;
        EXPECT_FALSE(datei.abschliessen(&fehler)) << fall.stueck;
        EXPECT_TRUE(fehler.contains(ziel)) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(vollText())) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Unknown error")) << fehler.toStdString();
        EXPECT_EQ(datei.fehlernummer(), ENOSPC) << fall.stueck;
        EXPECT_TRUE(datei.datentraegerVoll()) << fall.stueck;
        EXPECT_EQ(lesen(ziel), kAlt) << fall.stueck;
        EXPECT_EQ(dateien(platte.pfad()), (QStringList{".fuellung", "carabus.txt"})) << fall.stueck;
    }
}

// A failure that is no lack of room keeps its own number and is not taken
// for a full disk.
TEST(SichereDatei, AndereFehlerSindKeinVollerDatentraeger)
{
    QTemporaryDir ordner;
    SichereDatei fehlt(ordner.filePath("fehlt/x.txt"));
    EXPECT_FALSE(fehlt.oeffnen());
    EXPECT_EQ(fehlt.fehlernummer(), ENOENT);
    EXPECT_FALSE(fehlt.datentraegerVoll());
    EXPECT_TRUE(fehlt.fehlertext().contains(QString::fromLocal8Bit(std::strerror(ENOENT))))
        << fehlt.fehlertext().toStdString();

    SichereDatei gut(ordner.filePath("gut.txt"));
    ASSERT_TRUE(gut.oeffnen());
    gut.schreiben("gut");
    EXPECT_TRUE(gut.abschliessen());
    EXPECT_EQ(gut.fehlernummer(), 0);
    EXPECT_FALSE(gut.datentraegerVoll());
}

// Every writer of this layer that reports a failed save shows the cause of a
// disk that fills in the middle of its file, not "Unknown error".
TEST(SichereDatei, JederSchreiberNenntDenGrundEinerMittendrinVollenFestplatte)
{
    VollerDatentraeger platte(256);
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    // The settings file is large; its lock file takes one page of the room.
    QByteArray ini = "[aktiv]\r\n";
    for (int i = 0; ini.size() < 30000; ++i)
        ini += "Schluessel" + QByteArray::number(i) + "=" + QByteArray(60, 'w') + "\r\n";
    const QImage bild = rauschen(120, 120);

    struct Schreiber
    {
        const char* datei;
        QByteArray alt;
        std::function<QString(const QString&)> schreiben;   // the reason it reports
    };
    const QList<Schreiber> schreiber = {
        {"daten.bin", "alt",
         [](const QString& pfad) {
             QString fehler;
             EXPECT_FALSE(dateiSchreiben(pfad, QByteArray(30000, 'd'), &fehler));
             return fehler;
         }},
        {"Lumora.ini", ini,
         [](const QString& pfad) {
             QString fehler;
             EXPECT_FALSE(IniDatei(pfad).schreiben("aktiv", "neu", "1", &fehler));
             return fehler;
         }},
        {"carabus.txt", "#1 alt\r\n",
         [](const QString& pfad) {
             RichBox box;
             box.setText(QString(30000, QLatin1Char('t')));
             QString fehler;
             EXPECT_FALSE(box.saveFile(pfad, RichBox::Format::Text, &fehler));
             return fehler;
         }},
        {"bild.bmp", "alt",
         [&bild](const QString& pfad) {
             Picbuf p;
             p.Bildinhalt(bild);
             p.Dateiname = pfad;
             try {
                 p.Speichern();
             } catch (const PicbufFehler& f) {
                 return f.text();
             }
             ADD_FAILURE() << "saved";
             return QString();
         }},
        {"album.tif", "alt",
         [&bild](const QString& pfad) {
             try {
                 Picbuf::tiffSchreiben(pfad, {bild});
             } catch (const PicbufFehler& f) {
                 return f.text();
             }
             ADD_FAILURE() << "saved";
             return QString();
         }},
    };
    for (const Schreiber& s : schreiber)
        anlegen(platte.pfad(s.datei), s.alt);
    ASSERT_TRUE(platte.fuellen(3 * 4096));
    for (const Schreiber& s : schreiber) {
        const QString fehler = s.schreiben(platte.pfad(s.datei));
        EXPECT_TRUE(fehler.contains(vollText())) << s.datei << ": " << fehler.toStdString();
        EXPECT_FALSE(fehler.contains("Unknown error")) << s.datei << ": " << fehler.toStdString();
        EXPECT_EQ(lesen(platte.pfad(s.datei)), s.alt) << s.datei;
    }
}

// What is synced on the way stays the file's: the old file is replaced only
// at the end, and a file dropped after a sync leaves the old one whole.
TEST(SichereDatei, BisherSichernUnterwegs)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("seite.htm");
    anlegen(pfad, kAlt);
    {
        SichereDatei datei(pfad);
        ASSERT_TRUE(datei.oeffnen());
        EXPECT_TRUE(datei.schreiben("erster Teil "));
        EXPECT_TRUE(datei.bisherSichern());
        EXPECT_EQ(lesen(pfad), kAlt);
    }
    EXPECT_EQ(lesen(pfad), kAlt);
    EXPECT_EQ(dateien(ordner.path()), QStringList{"seite.htm"});

    SichereDatei datei(pfad);
    ASSERT_TRUE(datei.oeffnen());
    EXPECT_TRUE(datei.schreiben("erster Teil "));
    EXPECT_TRUE(datei.bisherSichern());
    EXPECT_TRUE(datei.schreiben("zweiter Teil"));
    QString fehler;
    ASSERT_TRUE(datei.abschliessen(&fehler)) << fehler.toStdString();
    EXPECT_EQ(lesen(pfad), QByteArray("erster Teil zweiter Teil"));

    // Not opened, there is nothing to sync: a failure, kept for the end.
    SichereDatei zu(ordner.filePath("zu.htm"));
    EXPECT_FALSE(zu.bisherSichern());
    EXPECT_FALSE(zu.fehlertext().isEmpty());
}
