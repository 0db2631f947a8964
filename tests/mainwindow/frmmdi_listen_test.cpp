#include "mainwindow/frmmdi.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "shared/texttabelle.h"
#include "support/bedienelemente.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(FrmMdiListenTest, ZuletztGeoeffneteTexteUndAlbenErscheinenImMenue)
{
    QFile::remove(Dateilisten_Datei());
    frmMDI fenster;
    ASSERT_EQ(fenster.mnuTextFiles().size(), kDateilistenlaenge);
    ASSERT_EQ(fenster.mnuRecentFile().size(), kDateilistenlaenge);
    for (QAction* a : fenster.mnuTextFiles() + fenster.mnuRecentFile())
        EXPECT_FALSE(a->isVisible());

    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/bt/carab/ascii/carabus.txt"),
                                     QStringLiteral("Text Files")));
    ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/bt/carab/bilder/carabus.imk"),
                                     QStringLiteral("Album Files")));
    EXPECT_EQ(fenster.mnuTextFiles()[0]->text(), QStringLiteral("&1   /bt/carab/ascii/carabus.txt"));
    EXPECT_TRUE(fenster.mnuTextFiles()[0]->isVisible());
    EXPECT_FALSE(fenster.mnuTextFiles()[1]->isVisible());
    EXPECT_EQ(fenster.mnuRecentFile()[0]->text(), QStringLiteral("&1   /bt/carab/bilder/carabus.imk"));
    EXPECT_TRUE(fenster.mnuRecentFile()[0]->isVisible());
    QFile::remove(Dateilisten_Datei());
}

TEST(FrmMdiListenTest, NurWasSchonGehtIstFreigegeben)
{
    QFile::remove(Dateilisten_Datei());
    Einstellungsdatei_festlegen();
    Texttabelle::programm().leeren();
    QTemporaryDir ordner;
    const QString schluessel = ordner.filePath(QStringLiteral("heide.txt"));
    {
        QFile f(schluessel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Heide\r\n#1\tFl\xfcgel rot ...Carabus \r\n");
    }
    const QString fehlt = ordner.filePath(QStringLiteral("fehlt.txt"));
    {
        frmMDI fenster;
        for (const QString& eintrag : {fehlt, QStringLiteral("http://example.org/carabus.htm"),
                                       ordner.filePath(QStringLiteral("heide.htm")), schluessel})
            ASSERT_TRUE(Dateiliste_eintragen(eintrag, QStringLiteral("Text Files")));
        ASSERT_TRUE(Dateiliste_eintragen(QStringLiteral("/bt/carab/bilder/carabus.imk"), QStringLiteral("Album Files")));

        // Key texts, pages and web addresses open from the list; albums wait
        // for album files.
        const QList<QAction*>& texte = fenster.mnuTextFiles();
        EXPECT_EQ(Dateiliste_Eintrag(texte[0]->text()), schluessel);
        EXPECT_TRUE(texte[0]->isEnabled());
        EXPECT_TRUE(texte[1]->isEnabled());
        EXPECT_TRUE(texte[2]->isEnabled());
        EXPECT_TRUE(texte[3]->isEnabled());
        EXPECT_FALSE(fenster.mnuRecentFile()[0]->isEnabled());
        EXPECT_TRUE(fenster.cmdAlbum()->isEnabled());
        EXPECT_TRUE(fenster.Command9()->isEnabled());

        texte[0]->trigger();
        ASSERT_EQ(Textanzahl(), 1);
        EXPECT_EQ(Texttabelle::programm()[1].Pfad, schluessel);

        // A listed key that is gone says so and opens nothing.
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Datei '") + fehlt + QStringLiteral("' nicht verfügbar"));
        texte[3]->trigger();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(Textanzahl(), 1);
        EXPECT_EQ(Dateiliste_Eintrag(texte[3]->text()), fehlt);

        EXPECT_TRUE(fenster.close());
    }
    Texttabelle::programm().leeren();
    QFile::remove(Dateilisten_Datei());
}

// What the frame offers before any text is open works; everything else of
// its menus and toolbar is disabled until its window exists.
TEST(FrmMdiListenTest, FreigegebenIstNurWasArbeitet)
{
    QFile::remove(Dateilisten_Datei());
    Texttabelle::programm().leeren();
    frmMDI fenster;
    // Wide enough that the toolbar holds every control.
    fenster.resize(1600, 700);
    fenster.show();
    QStringList arbeiten = {
        // Datei: new and open a key, the settings dialog, the HTML view's
        // modes, the end.
        QStringLiteral("mnuTextNeu"), QStringLiteral("mnuTextOpen"), QStringLiteral("mnuOptions"),
        QStringLiteral("mnuInternet"), QStringLiteral("mnuIntranet"), QStringLiteral("mnuOffline"),
        QStringLiteral("mnuExit"),
        // ?: the help page, the about dialog and the product notice.
        QStringLiteral("mnuHelpHilfe"), QStringLiteral("mnuHelpAbout"), QStringLiteral("mnuHelpInfo"),
        // The bookmark box and its two buttons.
        QStringLiteral("Lesezeichen"), QStringLiteral("setzen"), QStringLiteral("loeschen"),
        // Toolbar: the "Auto" box, to lead #1, running text and raw text, the
        // whole album, the page, the draft box, the preview, the search window.
        QStringLiteral("Auto"), QStringLiteral("Anfang"), QStringLiteral("Check1"), QStringLiteral("Check2"),
        QStringLiteral("cmdAlbum"), QStringLiteral("Command9"), QStringLiteral("Entwurf"), QStringLiteral("Vorschau"),
        QStringLiteral("Suchen"),
        // Pictures from the scanner and the clipboard, and the scanner's choice.
        QStringLiteral("cmdTwain"), QStringLiteral("cmdClip"), QStringLiteral("mnuTwainQuelle"),
    };
    arbeiten.sort();
    EXPECT_EQ(Freigegebene_Bedienelemente(fenster).join(u' ').toStdString(), arbeiten.join(u' ').toStdString());
}
