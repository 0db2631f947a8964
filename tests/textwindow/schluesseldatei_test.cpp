// Key-text files without a window: the one writer of plain texts and
// backups, and the rules that choose how and where a text is saved.
#include "editions/edition.h"
#include "platform/cp1252.h"
#include "support/englische_ausgabe.h"
#include "support/vollerdatentraeger.h"
#include "textwindow/schluesseldatei.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A file that cannot be opened yields the marker "(fehlt)" rather than no bytes, so a comparison
// tells a missing file from an empty one.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Replaces whatever the file held. The assertion sits in a helper, so when opening fails it leaves
// only this function: the failure is recorded and the calling test runs on. The file is closed,
// and its bytes handed over, when `f` goes out of scope.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

TEST(Bestimmungstext_schreiben, GenauDieBytesDesSchluessels)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("carabus.txt"));
    // The target exists already, so the comparison below also shows that nothing of the old
    // content survives the write.
    schreiben(pfad, "alter, viel laengerer Inhalt der Datei");
    // Turns a Windows-1252 code into its character, so the expected byte can be read off the
    // number: z(139) has to come out as 0x8b, z(183) as 0xb7.
    const auto z = [](int code) { return QString(cp1252::zeichen(code)); };
    // Marks, signs and umlauts as their bytes; a lone LF gets its CR, a CR LF
    // stays one line end.
    const QString text = QStringLiteral("Laufk\u00e4fer\r\n#1\t") + z(139) + QStringLiteral("rot") + z(155)
        + QStringLiteral(" ") + z(183) + QStringLiteral("Carabus") + z(183) + QStringLiteral(" ") + z(131) + z(161)
        + z(165) + QStringLiteral(" ...2\n-\tblau \u20ac ...Amara\r\n");
    ASSERT_TRUE(Bestimmungstext_schreiben(pfad, text));
    // The literal is split after \xe4 and \xb7 because the next letters, "f" and "C", are hex
    // digits and would be drawn into the escape. The lone LF after "...2" is expected as CR LF,
    // while the line ends that already had their CR are not doubled.
    EXPECT_EQ(lesen(pfad), QByteArray("Laufk\xe4" "fer\r\n#1\t\x8brot\x9b \xb7" "Carabus\xb7 \x83\xa1\xa5 ...2\r\n"
                                      "-\tblau \x80 ...Amara\r\n"));
    // The text is the only file in the folder afterwards: the write leaves no helper file beside
    // it.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("carabus.txt")});
}

TEST(Bestimmungstext_schreiben, ZeichenAusserhalbVonWindows1252)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("carabus.txt"));
    schreiben(pfad, "alt");
    QString fehler;
    // The arrow has no code in Windows-1252. The whole write is refused rather than the character
    // replaced, and the error names it with its code point so the author can find it. The old file
    // keeps its bytes.
    EXPECT_FALSE(Bestimmungstext_schreiben(pfad, QStringLiteral("#1 Pfeil \u2192 ...2\r\n"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("\u2192 (U+2192)"))) << fehler.toStdString();
    EXPECT_EQ(lesen(pfad), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("carabus.txt")});
}

// A large text is encoded in steps that tell how far they came; stopped,
// there are no bytes and no error, not stopped the bytes are those of the
// text encoded in one go.
TEST(Bestimmungstext_schreiben, KodierenInSchrittenAbbrechbar)
{
    // Each round adds 36 to 40 characters, together nearly 789,000, enough for the encoder to
    // report its progress several times.
    QString text;
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("#%1\tFl\u00fcgel rot ...2\n-\tblau ...Amara\r\n").arg(i);
    const std::optional<QByteArray> inEinem = Bestimmungstext_kodieren(text);
    ASSERT_TRUE(inEinem);
    // Every lead ends in "2" and a lone LF. Once each LF has its CR, the pair "2\n" can no longer
    // occur.
    EXPECT_FALSE(inEinem->contains("2\n"));

    QList<qint64> stellen;
    QString fehler;
    // The first report answers false, so there must not be a second one. The empty error text is
    // what lets a caller tell a cancelled run from a character that cannot be encoded, since both
    // return no bytes.
    EXPECT_FALSE(Bestimmungstext_kodieren(text, &fehler, [&](qint64 erledigt, qint64 gesamt) {
        EXPECT_EQ(gesamt, text.size());
        stellen.append(erledigt);
        return false;
    }));
    EXPECT_EQ(stellen.size(), 1);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();

    stellen.clear();
    EXPECT_EQ(Bestimmungstext_kodieren(text, &fehler, [&](qint64 erledigt, qint64) {
                  stellen.append(erledigt);
                  return true;
              }),
              inEinem);
    // At least three reports, and none may fall behind the one before; equal positions in a row
    // would pass.
    EXPECT_GT(stellen.size(), 2);
    EXPECT_TRUE(std::is_sorted(stellen.cbegin(), stellen.cend()));
}

TEST(Bestimmungstext_schreiben, VolleFestplatteLaesstDieAlteDatei)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString pfad = platte.pfad(QStringLiteral("carabus.txt"));
    // The old file has to be written before the volume is filled, as there is no room for it
    // afterwards.
    schreiben(pfad, "alt");
    ASSERT_TRUE(platte.fuellen());
    QString fehler;
    EXPECT_FALSE(Bestimmungstext_schreiben(pfad, QStringLiteral("#1 neu ...2\r\n"), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("No space left on device"))) << fehler.toStdString();
    EXPECT_EQ(lesen(pfad), QByteArray("alt"));
}

TEST(Bestimmungstext_schreiben, SicherungsdateiNebenDemText)
{
    QTemporaryDir ordner;
    const QString text = ordner.filePath(QStringLiteral("carabus.rtf"));
    // The backup takes the text's folder and base name with the ending .tmp, whatever the text's
    // own ending, and goes through the same line-end conversion. The text itself is not created by
    // it.
    ASSERT_TRUE(Sicherungsdatei_schreiben(text, QStringLiteral("#1\n")));
    EXPECT_EQ(lesen(ordner.filePath(QStringLiteral("carabus.tmp"))), QByteArray("#1\r\n"));
    EXPECT_FALSE(QFile::exists(text));
}

TEST(Speicherweg, NachNameUndDurchgestrichenem)
{
    struct Fall
    {
        QString name;
        bool durchgestrichen;
        Speicherweg weg;
    };
    const QString ohneNamen = Edition::aktuell().ohneNamen;
    // The order of the rules shows in the pairs: the unnamed text goes to Save As even with a
    // strike, and a strike outweighs the ending, so x.tmp is saved formatted with one and is
    // unknown without. Case does not matter, and only the last ending counts, which makes
    // x.rtf.doc unknown.
    const QList<Fall> faelle = {
        {ohneNamen, true, Speicherweg::SpeichernUnter},
        {QStringLiteral("x.txt"), true, Speicherweg::Formatiert},
        {QStringLiteral("x.tmp"), true, Speicherweg::Formatiert},
        {QStringLiteral("x.RTF"), false, Speicherweg::Formatiert},
        {QStringLiteral("x.Txt"), false, Speicherweg::NurText},
        {QStringLiteral("x.tmp"), false, Speicherweg::Unbekannt},
        {QStringLiteral("Zwischenablage"), false, Speicherweg::Unbekannt},
        {QStringLiteral("x.rtf.doc"), false, Speicherweg::Unbekannt},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(Speicherweg_fuer(fall.name, fall.durchgestrichen), fall.weg) << fall.name.toStdString();
}

TEST(Speicherweg, Zwillinge)
{
    // The twin's ending is written in lower case even when the text's own is not: x.TXT gives
    // x.rtf. An ending other than these two has no twin and gives an empty path.
    EXPECT_EQ(Zwilling_fuer(QStringLiteral("/bt/carab/ascii/x.TXT")), QStringLiteral("/bt/carab/ascii/x.rtf"));
    EXPECT_EQ(Zwilling_fuer(QStringLiteral("/bt/carab/ascii/x.rtf")), QStringLiteral("/bt/carab/ascii/x.txt"));
    EXPECT_TRUE(Zwilling_fuer(QStringLiteral("/bt/carab/ascii/x.doc")).isEmpty());
}

TEST(Speicherort, GruppeNurImTextordnerEinerGruppe)
{
    QTemporaryDir ordner;
    const QString stamm = ordner.path() + QStringLiteral("/bt/");
    for (const char* unter : {"silph/ascii", "ablage/texte", "kurz/ascii"})
        ASSERT_TRUE(QDir().mkpath(stamm + QLatin1String(unter)));
    struct Fall
    {
        QString pfad;
        QString gruppenordner;
        QString htmlPfad;
        QString gruppe;
    };
    const QList<Fall> faelle = {
        {stamm + QStringLiteral("silph/ascii/neu.txt"), stamm + QStringLiteral("silph/"),
         stamm + QStringLiteral("silph/texte/neu.htm"), QStringLiteral("silph")},
        // Five letters make no group outside a folder of key texts.
        {stamm + QStringLiteral("ablage/texte/neu.rtf"), stamm + QStringLiteral("ablage/"), QString(), QString()},
        // Nor does a folder name that is no short form.
        {stamm + QStringLiteral("kurz/ascii/neu.txt"), stamm + QStringLiteral("kurz/"),
         stamm + QStringLiteral("kurz/texte/neu.htm"), QString()},
        // Nor a group folder outside the base directory.
        {ordner.path() + QStringLiteral("/silph/ascii/neu.txt"), ordner.path() + QStringLiteral("/silph/"),
         ordner.path() + QStringLiteral("/silph/texte/neu.htm"), QString()},
    };
    for (const Fall& fall : faelle) {
        const Speicherort ort = Speicherort_fuer(fall.pfad, stamm);
        EXPECT_EQ(ort.Dateiname, fall.pfad.section(QLatin1Char('/'), -1)) << fall.pfad.toStdString();
        // Dropping three characters leaves the dot: "neu.txt" becomes "neu." and then "neu.htm".
        // The page name is set in all of these cases, even where the page path is empty.
        EXPECT_EQ(ort.HTML_Name, fall.pfad.section(QLatin1Char('/'), -1).chopped(3) + QStringLiteral("htm"));
        EXPECT_EQ(ort.Gruppenordner, fall.gruppenordner) << fall.pfad.toStdString();
        EXPECT_EQ(ort.HTML_Pfad, fall.htmlPfad) << fall.pfad.toStdString();
        EXPECT_EQ(ort.Gruppe, fall.gruppe) << fall.pfad.toStdString();
    }
}

TEST(Speicherort, EnglischeAusgabeOhneSeitennamen)
{
    EnglischeAusgabe englisch;
    QTemporaryDir ordner;
    const QString stamm = ordner.path() + QStringLiteral("/bt/");
    ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("silph/texte")));
    // The page name and path stay empty in this edition, but the group is still found, here from a
    // text that lies in "texte".
    const Speicherort ort = Speicherort_fuer(stamm + QStringLiteral("silph/texte/new.txt"), stamm);
    EXPECT_TRUE(ort.HTML_Name.isEmpty());
    EXPECT_TRUE(ort.HTML_Pfad.isEmpty());
    EXPECT_EQ(ort.Gruppe, QStringLiteral("silph"));
}

// Someone else changed the file when its time or its size is no longer what
// this program read or wrote; a file that is gone, or that never was read,
// holds nothing to lose.
TEST(Fremd_geaendert, NachZeitUndGroesse)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("heide.txt"));
    schreiben(pfad, "#1 ...2\r\n");
    const Dateistand gelesen = Dateistand_von(pfad);
    ASSERT_TRUE(gelesen.bekannt());
    // Two characters for "#1", a blank, three dots, the "2" and CR LF make 9 bytes.
    EXPECT_EQ(gelesen.groesse, 9);
    EXPECT_FALSE(Fremd_geaendert(gelesen, Dateistand_von(pfad)));

    schreiben(pfad, "#1 ...3\r\n");   // the same size, written later
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Two writes in quick succession may carry the same file time, so the later time is set by
    // hand. The size stays at 9, which leaves the time alone to give the change away.
    ASSERT_TRUE(f.setFileTime(gelesen.zeit.addSecs(2), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(Fremd_geaendert(gelesen, Dateistand_von(pfad)));
    // The reverse case: equal times, and only the size differs.
    EXPECT_TRUE(Fremd_geaendert({gelesen.zeit, 8}, {gelesen.zeit, 9}));

    // An empty state stands for a file that was never read. A removed file and an empty path give
    // such an unknown state too, and if either side is unknown the answer is no.
    EXPECT_FALSE(Fremd_geaendert({}, Dateistand_von(pfad)));
    ASSERT_TRUE(QFile::remove(pfad));
    EXPECT_FALSE(Dateistand_von(pfad).bekannt());
    EXPECT_FALSE(Fremd_geaendert(gelesen, Dateistand_von(pfad)));
    EXPECT_FALSE(Dateistand_von(QString()).bekannt());
}
