// Pictures from the clipboard and the scanner into a new editor window: the
// clipboard through the real (offscreen) clipboard, the scanner through
// SANE's test backend.
#include "albumwindow/attrappen.h"
#include "albumwindow/bildaufnahme.h"

#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "settings/ini.h"
#include "settings/scannerquelle.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "support/sanetestgeraet.h"
#include "support/skriptdialoge.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

struct Bildaufnahme : ::testing::Test
{
    Bildaufnahme()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
        Einstellungsdatei_festlegen();
    }
    ~Bildaufnahme() override
    {
        Albumtabelle::programm().leeren();
        Bildfenstertabelle::programm().leeren();
        QGuiApplication::clipboard()->clear();
    }

    static int halbeSchirmbreite() { return QGuiApplication::primaryScreen()->geometry().width() / 2; }

    Albumspeicher speicher;
    Editorattrappe editoren;
};

} // namespace

TEST_F(Bildaufnahme, AblagebildInNeuemGeaendertemEditor)
{
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    QGuiApplication::clipboard()->setImage(bild);

    Ablage_einlesen(Aufnahmeort::Album);

    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    ASSERT_EQ(tabelle.Bildfensteranzahl(), 1);
    EXPECT_TRUE(tabelle.eintrag(1).Geaendert);
    // A picture without an album of its own is booked on album 0, with the word for the clipboard
    // in place of a file path.
    EXPECT_EQ(tabelle.eintrag(1).Album, 0);
    EXPECT_EQ(tabelle.eintrag(1).Bilddaten.Pfad, QStringLiteral("Zwischenablage"));
    // Images of different formats do not compare equal, so the editor's picture is first brought
    // to the format of the source.
    EXPECT_EQ(editoren.bild(1)->bild().convertToFormat(QImage::Format_RGB32), bild);
    EXPECT_TRUE(editoren.angepasst.contains(1));
    EXPECT_EQ(editoren.fenster(1)->x(), halbeSchirmbreite());
}

TEST_F(Bildaufnahme, OhneAblagebildMeldungUndKeinEditor)
{
    // An empty clipboard and one holding only text must give the same message.
    for (const bool mitText : {false, true}) {
        SCOPED_TRACE(mitText);
        // Takes away the text or picture of an earlier round or test.
        QGuiApplication::clipboard()->clear();
        if (mitText)
            QGuiApplication::clipboard()->setText(QStringLiteral("nur Text"));
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Zwischenablage enthält kein Bild"));
        Ablage_einlesen(Aufnahmeort::Rahmen);
        EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
    }
}

TEST_F(Bildaufnahme, QuelleWaehlenUndErfassen)
{
    const SaneTestgeraet geraet;
    SkriptDialoge dialoge;
    dialoge.auswahl(QStringLiteral("Scanner"), QStringLiteral("Noname frontend-tester (virtual device) - test:1"));
    // Has to come before the scan: it stores the chosen device in the settings, and the scan takes
    // its device from there. Of the long label only the device name "test:1" is stored.
    Scannerquelle_waehlen();
    EXPECT_EQ(dialoge.angeboten().size(), 2);
    EXPECT_EQ(Ini_lesen(QStringLiteral("scanner"), QStringLiteral("geraet"), QString()), QStringLiteral("test:1"));

    QWidget album;
    Scanner_einlesen(Aufnahmeort::Album, &album);

    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    ASSERT_EQ(tabelle.Bildfensteranzahl(), 1);
    EXPECT_TRUE(tabelle.eintrag(1).Geaendert);
    EXPECT_EQ(tabelle.eintrag(1).Bilddaten.Pfad, QStringLiteral("Twain"));
    EXPECT_EQ(editoren.bild(1)->bild().size(), QSize(157, 196));
    EXPECT_EQ(editoren.fenster(1)->x(), halbeSchirmbreite());
}

// A scanner that fails is reported before any editor window opens.
TEST_F(Bildaufnahme, OhneScannerMeldungVorDemEditor)
{
    // Names a device that does not exist, written directly to the settings without the choice
    // dialog. The message must mention it.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("scanner"), QStringLiteral("geraet"), QStringLiteral("fort:0")));
    const SaneTestgeraet keins(false);
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("fort:0"));
    Scanner_einlesen(Aufnahmeort::Rahmen);
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
    // The failed scan has not created album 0 either, so nothing has to be undone.
    EXPECT_EQ(Albumtabelle::programm().vorhanden(0), false);

    dialoge.meldung(QStringLiteral("kein Scanner"));
    Scannerquelle_waehlen();
    // Finding no scanner leaves the stored device as it was.
    EXPECT_EQ(Ini_lesen(QStringLiteral("scanner"), QStringLiteral("geraet"), QString()), QStringLiteral("fort:0"));
}
