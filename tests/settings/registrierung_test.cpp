/*
 * Checks how the program finds the application for a file type on a freedesktop system: an
 * extension leads to a desktop file through the mimeapps lists, and that file's Exec line to the
 * program. The fixture writes lists and desktop files into the XDG folders of the test run and
 * cleans up afterwards. The last tests check what is taken over into Einstellungen and the
 * settings file. Environment and Einstellungen belong to the whole process, so every fixture test
 * has to start from the state SetUp builds.
 */
#include "platform/zuordnung.h"
#include "settings/ini.h"
#include "settings/registrierung.h"
#include "shared/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates missing folders and replaces an existing file, so a test can overwrite a list the
// fixture wrote. A failing ASSERT leaves only this helper, not the calling test.
void schreibe(const QString& pfad, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The desktop's associations in the test's own XDG folders: the user's
// mimeapps.list and desktop files, and system folders that hold nothing, so
// the machine's own associations cannot interfere.
class ZuordnungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(system.isValid());
        // Both variables must name folders of the test run before the tests start: TearDown
        // deletes the applications folder under XDG_DATA_HOME with all it holds.
        konfig = qEnvironmentVariable("XDG_CONFIG_HOME");
        anwendungen = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
        alteKonfigOrdner = qgetenv("XDG_CONFIG_DIRS");
        alterDesktop = qgetenv("XDG_CURRENT_DESKTOP");
        qputenv("XDG_CONFIG_DIRS", system.path().toUtf8());
        qunsetenv("XDG_CURRENT_DESKTOP");
        Einstellungen = {};
        Einstellungsdatei_festlegen();
        // An entry left in the settings file would win over the association.
        QFile::remove(Einstellungen.Ini_Datei);

        schreibe(anwendungen + QStringLiteral("/testbrowser.desktop"),
                 "[Desktop Entry]\nType=Application\nName=Testbrowser\n"
                 "Exec=\"/opt/Test Browser/browser\" %u\n");
        schreibe(anwendungen + QStringLiteral("/grafik/bild.desktop"),
                 "[Desktop Entry]\nType=Application\nExec=bildbearbeitung --neu %F\n");
        // Hidden=true counts as deleted, so this entry must be passed over wherever a list names
        // it.
        schreibe(anwendungen + QStringLiteral("/versteckt.desktop"),
                 "[Desktop Entry]\nType=Application\nExec=versteckt %u\nHidden=true\n");
        schreibe(anwendungen + QStringLiteral("/zweiter.desktop"),
                 "[Desktop Entry]\nType=Application\nExec=zweiter %U\n");
        // For text/html the first name has no file and the second is hidden, so the third,
        // testbrowser.desktop, is the answer.
        schreibe(konfig + QStringLiteral("/mimeapps.list"),
                 "[Default Applications]\n"
                 "text/html=fehlt.desktop;versteckt.desktop;testbrowser.desktop;\n"
                 "image/bmp=grafik-bild.desktop\n");
    }

    void TearDown() override
    {
        QFile::remove(konfig + QStringLiteral("/mimeapps.list"));
        QFile::remove(konfig + QStringLiteral("/test-mimeapps.list"));
        QDir(anwendungen).removeRecursively();
        qputenv("XDG_CONFIG_DIRS", alteKonfigOrdner);
        // qgetenv gives a null array for a variable that was not set, so it is unset again rather
        // than left empty.
        if (alterDesktop.isNull())
            qunsetenv("XDG_CURRENT_DESKTOP");
        else
            qputenv("XDG_CURRENT_DESKTOP", alterDesktop);
        Einstellungen = {};
    }

    QTemporaryDir system;
    QString konfig;
    QString anwendungen;
    QByteArray alteKonfigOrdner;
    QByteArray alterDesktop;
};

} // namespace

TEST_F(ZuordnungTest, DasProgrammEinerEndung)
{
    // dateiklasse holds the desktop-file ID, programm the first argument of its Exec line; what
    // follows, such as --neu for .bmp, is dropped.
    const Dateizuordnung htm = Zuordnung_lesen(QStringLiteral(".htm"));
    EXPECT_EQ(htm.dateiklasse, QStringLiteral("testbrowser.desktop"));
    EXPECT_EQ(htm.programm, QStringLiteral("/opt/Test Browser/browser"));   // quotes undone

    // A desktop-file ID with "-" may name a file in a subfolder.
    const Dateizuordnung bmp = Zuordnung_lesen(QStringLiteral(".bmp"));
    EXPECT_EQ(bmp.dateiklasse, QStringLiteral("grafik-bild.desktop"));
    EXPECT_EQ(bmp.programm, QStringLiteral("bildbearbeitung"));

    // No desktop knows these types.
    for (const char* endung : {".AWD", ".XIF", ".imk"}) {
        const Dateizuordnung z = Zuordnung_lesen(QString::fromLatin1(endung));
        EXPECT_TRUE(z.dateiklasse.isEmpty()) << endung;
        EXPECT_TRUE(z.programm.isEmpty()) << endung;
    }
}

TEST_F(ZuordnungTest, RegistrierungLesenInZweiSchritten)
{
    // The extension gives the desktop-file ID; that ID with the open command's path gives the Exec
    // line as it stands, with quotes and %u, so it still has to be split.
    EXPECT_EQ(Registrierung_lesen(QStringLiteral(".htm"), QString()), QStringLiteral("testbrowser.desktop"));
    EXPECT_EQ(Registrierung_lesen(QStringLiteral("testbrowser.desktop\\shell\\open\\command"), QString()),
              QStringLiteral("\"/opt/Test Browser/browser\" %u"));
    // A value name, an ID without a file and an ID with a path in it each give an empty text.
    EXPECT_TRUE(Registrierung_lesen(QStringLiteral(".htm"), QStringLiteral("Content Type")).isEmpty());
    EXPECT_TRUE(Registrierung_lesen(QStringLiteral("fehlt.desktop\\shell\\open\\command"), QString()).isEmpty());
    EXPECT_TRUE(Registrierung_lesen(QStringLiteral("../testbrowser.desktop\\shell\\open\\command"), QString())
                    .isEmpty());
}

TEST_F(ZuordnungTest, ReihenfolgeDerListen)
{
    // The current desktop's own list comes before the general one.
    schreibe(konfig + QStringLiteral("/test-mimeapps.list"),
             "[Default Applications]\ntext/html=zweiter.desktop\n");
    // The desktop names are separated by colons and looked up in lower case: "Test" leads to
    // test-mimeapps.list.
    qputenv("XDG_CURRENT_DESKTOP", "Test:GNOME");
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("text/html")), QStringLiteral("zweiter.desktop"));
    qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("text/html")), QStringLiteral("testbrowser.desktop"));

    // Without a default: added associations, unless a list before removed
    // them, then the applications' cache.
    schreibe(konfig + QStringLiteral("/mimeapps.list"),
             "[Added Associations]\napplication/x-probe=testbrowser.desktop;zweiter.desktop\n"
             "[Removed Associations]\napplication/x-probe=grafik-bild.desktop\n");
    schreibe(anwendungen + QStringLiteral("/mimeapps.list"),
             "[Added Associations]\napplication/x-probe2=grafik-bild.desktop;zweiter.desktop\n");
    schreibe(anwendungen + QStringLiteral("/mimeinfo.cache"),
             "[MIME Cache]\napplication/x-probe3=versteckt.desktop;zweiter.desktop;\n");
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("application/x-probe")),
              QStringLiteral("testbrowser.desktop"));
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("application/x-probe2")),
              QStringLiteral("grafik-bild.desktop"));
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("application/x-probe3")),
              QStringLiteral("zweiter.desktop"));
    // The list in the config folder is read before the one beside the desktop files, so its
    // removal cancels grafik-bild.desktop there and the next added application follows.
    schreibe(konfig + QStringLiteral("/mimeapps.list"),
             "[Removed Associations]\napplication/x-probe2=grafik-bild.desktop\n");
    EXPECT_EQ(Zuordnung::standardanwendung(QStringLiteral("application/x-probe2")),
              QStringLiteral("zweiter.desktop"));
    EXPECT_TRUE(Zuordnung::standardanwendung(QStringLiteral("application/x-unbekannt")).isEmpty());
}

TEST(ZuordnungBefehlszeile, Argumente)
{
    // A field code on its own disappears without leaving an empty argument, %% becomes %, and \"
    // and \$ lose their backslash inside quotes. Blanks and tabs in a row separate once, while ""
    // is an argument of its own, so the fifth line gives three.
    const struct
    {
        QString zeile;
        QStringList argumente;
    } faelle[] = {
        {QStringLiteral("\"/opt/Test Browser/browser\" %u"), {QStringLiteral("/opt/Test Browser/browser")}},
        {QStringLiteral("firefox-esr %u"), {QStringLiteral("firefox-esr")}},
        {QStringLiteral("gimp-2.10 %U"), {QStringLiteral("gimp-2.10")}},
        {QStringLiteral("\"/a \\\"b\\\" \\$c\" --x=%%d %F"),
         {QStringLiteral("/a \"b\" $c"), QStringLiteral("--x=%d")}},
        {QStringLiteral("prog \"\"  \t arg"), {QStringLiteral("prog"), QString(), QStringLiteral("arg")}},
        {QString(), {}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Zuordnung::argumente(f.zeile), f.argumente) << qPrintable(f.zeile);
}

TEST_F(ZuordnungTest, ExecMitEscapesDesStringtyps)
{
    // "\\\\" in the file is "\\" after the string escapes and "\" inside quotes.
    schreibe(anwendungen + QStringLiteral("/escape.desktop"),
             "[Desktop Entry]\nExec=\"/opt/mein\\\\\\\\ordner/prog\"\\s%f\n");
    // Read by path, not looked up by ID. \s in the file becomes the blank before %f; the
    // backslashes go from four in the file to two here and one in the argument.
    const QString zeile = Zuordnung::befehlszeile(anwendungen + QStringLiteral("/escape.desktop"));
    EXPECT_EQ(zeile, QStringLiteral("\"/opt/mein\\\\ordner/prog\" %f"));
    EXPECT_EQ(Zuordnung::argumente(zeile), QStringList{QStringLiteral("/opt/mein\\ordner/prog")});
}

TEST_F(ZuordnungTest, StartUebernimmtUndSchreibtZurueck)
{
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("pfad"), QStringLiteral("scanleserXIF"),
                              QStringLiteral("/usr/bin/xifleser")));
    // The browser is not set, so the association's program is taken and written to the settings
    // file; scanleserXIF is set there and kept.
    ASSERT_TRUE(Zuordnungen_uebernehmen());
    EXPECT_EQ(Einstellungen.Browser, QStringLiteral("/opt/Test Browser/browser"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("pfad"), QStringLiteral("browser"), QStringLiteral("fehlt")),
              QStringLiteral("/opt/Test Browser/browser"));
    // No association: the setting stays empty and is not written.
    EXPECT_TRUE(Einstellungen.ScanleserAWD.isEmpty());
    // The default "fehlt" comes back only for a missing entry, which tells it from one written
    // empty.
    EXPECT_EQ(Ini_lesen(QStringLiteral("pfad"), QStringLiteral("scanleserAWD"), QStringLiteral("fehlt")),
              QStringLiteral("fehlt"));
    EXPECT_EQ(Einstellungen.ScanleserXIF, QStringLiteral("/usr/bin/xifleser"));
    EXPECT_TRUE(Einstellungen.Albumprogramm.isEmpty());

    // A browser in the settings file wins over the association.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("pfad"), QStringLiteral("browser"), QStringLiteral("/usr/bin/meiner")));
    // Einstellungen.Browser still holds the association's program from the first call; the entry
    // in the file replaces it.
    ASSERT_TRUE(Zuordnungen_uebernehmen());
    EXPECT_EQ(Einstellungen.Browser, QStringLiteral("/usr/bin/meiner"));
}

TEST_F(ZuordnungTest, BildeditorNurWennDieListeKeinenNennt)
{
    Bildeditor_aus_Zuordnung();
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("bildbearbeitung"));
    Einstellungen.Bildeditor_Programm = QStringLiteral("/usr/bin/gimp");
    Bildeditor_aus_Zuordnung();
    EXPECT_EQ(Einstellungen.Bildeditor_Programm, QStringLiteral("/usr/bin/gimp"));
    // Unlike the browser, the image editor is not written back: SetUp removed the file and nothing
    // here creates it.
    EXPECT_FALSE(QFile::exists(Einstellungen.Ini_Datei));
}
