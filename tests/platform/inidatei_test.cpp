#include "platform/inidatei.h"

#include "platform/cp1252.h"
#include "support/vollerdatentraeger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void schreibeBytes(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray kLangerWert(3000, 'x');

// A settings file as people and both editions have left it: a comment, blank
// lines, names in either letter case, a repeated section, a lone LF and a
// Windows-1252 "©" (0xA9).
QByteArray beispieldatei()
{
    return "; Einstellungen von Lumora\r\n"
           "\r\n"
           "[aktiv]\r\n"
           "Fenster_breit=1024\r\n"
           "  Bearbeiter = 2  \r\n"
           "dde=\r\n"
           "\r\n"
           "[HTML1]\r\n"
           "gesamtbreite=900\r\n"
           "\r\n"
           "[schrift]\r\n"
           "Font=Florasym\r\n"
           "font=Arial\r\n"
           "Kurztext=\"  hier  \"\r\n"
           "Verweis='lang\r\n"
           ";size=14\r\n"
           "ohne Gleichheitszeichen\r\n"
           "[Carab1]\r\n"
           "copyr=Copyright \xA9 2024\r\n"
           "[aktiv]\r\n"
           "Fenster_hoch=700\r\n"
           "[pfad]\r\n"
           "dos=/home/u/bt/\n"
           "lang="
           + kLangerWert + "\r\n";
}

class IniDateiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        pfad = tmp.filePath(QStringLiteral("Lumora.ini"));
    }

    QTemporaryDir tmp;
    QString pfad;
};

struct Lesefall
{
    const char* abschnitt;
    const char* schluessel;
    const char* vorgabe;
    QString erwartet;
};

} // namespace

TEST_F(IniDateiTest, LiestNachDenRegelnDerProfildateien)
{
    schreibeBytes(pfad, beispieldatei());
    const IniDatei ini(pfad);
    const Lesefall faelle[] = {
        {"aktiv", "Fenster_breit", "800", QStringLiteral("1024")},
        {"AKTIV", "bearbeiter", "", QStringLiteral("2")},          // case and blanks do not count
        {" aktiv ", " Bearbeiter ", "", QStringLiteral("2")},
        {"aktiv", "dde", "0", QString()},                          // present but empty: not the default
        {"aktiv", "fehlt", "vorgabe", QStringLiteral("vorgabe")},
        {"aktiv", "Fenster_hoch", "600", QStringLiteral("600")},   // only the first [aktiv] counts
        {"html1", "GESAMTBREITE", "803", QStringLiteral("900")},
        {"schrift", "font", "", QStringLiteral("Florasym")},       // first of "Font"/"font"
        {"schrift", "Kurztext", "", QStringLiteral("  hier  ")},   // matching quotes dropped
        {"schrift", "Verweis", "", QStringLiteral("'lang")},       // a lone quote stays
        {"schrift", ";size", "11", QStringLiteral("11")},          // a comment is no key
        {"schrift", "ohne Gleichheitszeichen", "v", QStringLiteral("v")},
        {"carab1", "copyr", "", QStringLiteral("Copyright © 2024")},
        {"pfad", "dos", "", QStringLiteral("/home/u/bt/")},        // lone LF line end
        {"pfad", "lang", "", QString(IniDatei::kWertlaenge, u'x')},
        {"fehlt", "dos", "vorgabe", QStringLiteral("vorgabe")},
    };
    for (const Lesefall& f : faelle)
        EXPECT_EQ(ini.lesen(QString::fromUtf8(f.abschnitt), QString::fromUtf8(f.schluessel),
                            QString::fromUtf8(f.vorgabe)),
                  f.erwartet)
            << f.abschnitt << " / " << f.schluessel;
}

TEST_F(IniDateiTest, OhneDateiKommtDieVorgabe)
{
    const IniDatei ini(pfad);
    EXPECT_EQ(ini.lesen(QStringLiteral("schrift"), QStringLiteral("size"), QStringLiteral("11")),
              QStringLiteral("11"));
    EXPECT_EQ(ini.lesen(QStringLiteral("a"), QStringLiteral("b"), QString(3000, u'v')).size(),
              IniDatei::kWertlaenge);
    EXPECT_EQ(IniDatei(tmp.path()).lesen(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("v")),
              QStringLiteral("v"));   // a folder is no settings file
}

TEST_F(IniDateiTest, SchreibenAendertNurDieEineZeile)
{
    schreibeBytes(pfad, beispieldatei());
    const IniDatei ini(pfad);
    // An existing key keeps its stored name; "HTML1" and "html1" are one
    // section, so the new key goes into it, before its trailing blank line.
    ASSERT_TRUE(ini.schreiben(QStringLiteral("Aktiv"), QStringLiteral("DDE"), QStringLiteral("1")));
    ASSERT_TRUE(ini.schreiben(QStringLiteral("html1"), QStringLiteral("textspalte"),
                              QStringLiteral("288")));
    ASSERT_TRUE(ini.schreiben(QStringLiteral("schrift"), QStringLiteral("FONT"),
                              QStringLiteral("DejaVu Sans")));
    ASSERT_TRUE(ini.schreiben(QStringLiteral("carab1"), QStringLiteral("copyr"),
                              QStringLiteral("Copyright © 2025")));
    ASSERT_TRUE(ini.schreiben(QStringLiteral("export"), QStringLiteral("ziel"),
                              QStringLiteral("/home/u/export")));

    QByteArray erwartet = beispieldatei();
    erwartet.replace("dde=\r\n", "dde=1\r\n");
    erwartet.replace("gesamtbreite=900\r\n", "gesamtbreite=900\r\ntextspalte=288\r\n");
    erwartet.replace("Font=Florasym", "Font=DejaVu Sans");
    erwartet.replace("\xA9 2024", "\xA9 2025");
    erwartet.replace("dos=/home/u/bt/\n", "dos=/home/u/bt/\r\n");   // every line ends in CR LF
    erwartet += "\r\n[export]\r\nziel=/home/u/export\r\n";
    EXPECT_EQ(inhalt(pfad), erwartet);
    EXPECT_EQ(ini.lesen(QStringLiteral("HTML1"), QStringLiteral("Textspalte"), QString()),
              QStringLiteral("288"));
}

TEST_F(IniDateiTest, LegtOrdnerUndDateiAn)
{
    const QString neu = tmp.filePath(QStringLiteral("config/Lumora/Lumora.ini"));
    const IniDatei ini(neu);
    ASSERT_TRUE(ini.schreiben(QStringLiteral("aktiv"), QStringLiteral("Bearbeiter"), QStringLiteral("1")));
    ASSERT_TRUE(ini.schreiben(QStringLiteral("ftp1"), QStringLiteral("Modus"), QStringLiteral(" 1")));
    EXPECT_EQ(inhalt(neu), QByteArray("[aktiv]\r\nBearbeiter=1\r\n\r\n[ftp1]\r\nModus= 1\r\n"));
    // Blanks around a value do not count when it is read back.
    EXPECT_EQ(ini.lesen(QStringLiteral("ftp1"), QStringLiteral("Modus"), QString()), QStringLiteral("1"));
    EXPECT_FALSE(QFile::exists(neu + QStringLiteral(".lock")));
}

TEST_F(IniDateiTest, LangeWerteWerdenGanzGeschriebenUndGekuerztGelesen)
{
    const IniDatei ini(pfad);
    const QString lang = QString(2047, u'a') + QStringLiteral("bc");
    ASSERT_TRUE(ini.schreiben(QStringLiteral("pfad"), QStringLiteral("lang"), lang));
    EXPECT_TRUE(inhalt(pfad).contains(cp1252::kodieren(lang)));
    EXPECT_EQ(ini.lesen(QStringLiteral("pfad"), QStringLiteral("lang"), QString()), lang.left(2047));
}

TEST_F(IniDateiTest, WasDieDateiNichtAufnehmenKannWirdAbgelehnt)
{
    schreibeBytes(pfad, beispieldatei());
    const IniDatei ini(pfad);
    const struct
    {
        QString abschnitt, schluessel, wert;
    } faelle[] = {
        // A line break would slip a key of the caller's choosing into the file.
        {QStringLiteral("schrift"), QStringLiteral("font"), QStringLiteral("x\r\n[pfad]\r\ndos=/tmp/")},
        {QStringLiteral("schrift"), QStringLiteral("font"), QStringLiteral("x\ny")},
        {QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v")},
        {QString(), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral("schrift"), QStringLiteral("a=b"), QStringLiteral("v")},
        {QStringLiteral("schrift"), QStringLiteral(" "), QStringLiteral("v")},
        {QStringLiteral("schrift"), QStringLiteral("[neu]"), QStringLiteral("v")},
        {QStringLiteral("pfad"), QStringLiteral("dos"), QStringLiteral("/home/Łukasz/bt/")},
    };
    for (const auto& f : faelle) {
        QString fehler;
        EXPECT_FALSE(ini.schreiben(f.abschnitt, f.schluessel, f.wert, &fehler)) << qPrintable(f.wert);
        EXPECT_FALSE(fehler.isEmpty());
    }
    EXPECT_EQ(inhalt(pfad), beispieldatei());
}

TEST_F(IniDateiTest, EineDateiDieNichtGeschriebenWerdenKannMeldetDenFehler)
{
    // Under a regular file no folder can be made (this holds for root too).
    schreibeBytes(tmp.filePath(QStringLiteral("datei")), "x");
    QString fehler;
    EXPECT_FALSE(IniDatei(tmp.filePath(QStringLiteral("datei/Lumora.ini")))
                     .schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"), QStringLiteral("1"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());

    // A folder where the file should be is neither read as nor replaced by one.
    const QString ordner = tmp.filePath(QStringLiteral("ordner.ini"));
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/inhalt")));
    fehler.clear();
    EXPECT_FALSE(IniDatei(ordner).schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"),
                                            QStringLiteral("1"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_TRUE(QFileInfo(ordner + QStringLiteral("/inhalt")).isDir());
}

// On a full disk the write fails with the system's reason and the file
// stays as it was: with no room at all (the lock file cannot be made either,
// which is no lock held by another program) and with room for the lock file
// but not for the new content (the short content stays in the write buffer
// until the very end).
TEST(IniDateiVolleFestplatte, DateiBleibtGanzUndDerGrundWirdGenannt)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString pfad = platte.pfad(QStringLiteral("Lumora.ini"));
    schreibeBytes(pfad, beispieldatei());
    for (const qint64 frei : {qint64(0), qint64(4096)}) {
        ASSERT_TRUE(platte.fuellen(frei));
        QString fehler;
        EXPECT_FALSE(IniDatei(pfad).schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"),
                                              QStringLiteral("1"), &fehler))
            << frei;
        EXPECT_TRUE(fehler.contains(pfad)) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("No space left on device"))) << fehler.toStdString();
        EXPECT_FALSE(fehler.contains(QStringLiteral("gesperrt"))) << fehler.toStdString();
        EXPECT_EQ(inhalt(pfad), beispieldatei()) << frei;
        EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".lock"))) << frei;
    }
}

// Run as a child process by the test below: writes its keys one by one.
TEST(IniDateiKindprozess, Schreiben)
{
    const QString auftrag = qEnvironmentVariable("LUMORA_INI_KIND");
    if (auftrag.isEmpty())
        GTEST_SKIP() << "only run as a child of IniDateiNebenlaeufig";
    const QStringList teile = auftrag.split(u'|');
    ASSERT_EQ(teile.size(), 3);
    const IniDatei ini(teile[0]);
    const int anzahl = teile[2].toInt();
    for (int i = 0; i < anzahl; ++i) {
        const QString n = QString::number(i);
        ASSERT_TRUE(ini.schreiben(QStringLiteral("gemeinsam"), teile[1] + n, n));
        ASSERT_TRUE(ini.schreiben(teile[1], QStringLiteral("zaehler"), n));
    }
}

TEST(IniDateiNebenlaeufig, ZweiProgrammeSchreibenOhneVerlust)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pfad = tmp.filePath(QStringLiteral("Lumora.ini"));
    constexpr int kAnzahl = 150;

    std::vector<std::unique_ptr<QProcess>> kinder;
    for (const char* name : {"de", "en"}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LUMORA_INI_KIND"),
                        pfad + u'|' + QString::fromLatin1(name) + u'|' + QString::number(kAnzahl));
        p->setProcessEnvironment(umgebung);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=IniDateiKindprozess.Schreiben")});
        kinder.push_back(std::move(p));
    }
    for (const auto& p : kinder) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().constData();
    }

    const IniDatei ini(pfad);
    for (const char* name : {"de", "en"}) {
        const QString n = QString::fromLatin1(name);
        for (int i = 0; i < kAnzahl; ++i)
            ASSERT_EQ(ini.lesen(QStringLiteral("gemeinsam"), n + QString::number(i), QStringLiteral("fehlt")),
                      QString::number(i))
                << name << i;
        EXPECT_EQ(ini.lesen(n, QStringLiteral("zaehler"), QString()), QString::number(kAnzahl - 1));
    }
}
