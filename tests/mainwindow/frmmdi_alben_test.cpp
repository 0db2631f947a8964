// The frame's side of the album windows: the whole-album switch, the recent
// albums, an album's menus in the frame's menu bar, and the album of a text
// that is not current parked out of sight.
#include "albums/albumdienste.h"
#include "albums/albumspeicher.h"
#include "albumwindow/albumfensterliste.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "editions/edition.h"
#include "mainwindow/frmabout.h"
#include "mainwindow/frmmdi.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Registers itself as the program's album file service for as long as it lives, so it is declared
// before the frame and goes after it. Both save calls report success without writing, and a path
// to open is just noted in geoeffnet, so no album file has to exist.
class Albumdateien_Attrappe : public Albumdateien
{
public:
    Albumdateien_Attrappe() { Albumdatei_Dienst::setzen(this); }
    ~Albumdateien_Attrappe() override { Albumdatei_Dienst::setzen(nullptr); }
    bool speichern(int) override { return true; }
    bool speichernUnter(int) override { return true; }
    void dialogZeigen() override {}
    void oeffnen(const QString& pfad) override { geoeffnet.append(pfad); }
    QStringList geoeffnet;
};

// The text and album tables are program-wide and would carry over from one test to the next, so
// they are emptied at both ends. Each test declares this first: locals are destroyed in reverse
// order, so the frame is gone before the tables are cleared under it.
struct Umgebung
{
    Umgebung()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        // Entries left in the list would take the first places in the recent files menu, which the
        // tests address by index.
        QFile::remove(Dateilisten_Datei());
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
    }
    ~Umgebung()
    {
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        QFile::remove(Dateilisten_Datei());
    }
};

// A key text's album of `anzahl` pictures, with its text `text` holding it.
int schluesselalbum(int text, int anzahl)
{
    Albumtabelle& alben = Albumtabelle::programm();
    const int n = Album_neu(alben, Edition::aktuell().leer, Edition::aktuell().leer);
    {
        // Held for the inner block alone, so it is released before the text is given its album
        // below.
        const Albumtabelle::Beschaeftigt arbeit(alben);
        QImage bild(151, 151, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        for (int k = 1; k <= anzahl; ++k) {
            Bild_Eintrag b;
            b.Pfad = b.Dateiname = QStringLiteral("b%1.jpg").arg(k);
            alben.bildSetzen(n, k, b, bild);
            // Picture 1 carries the figure mark "1", the others an empty one. With five pictures,
            // that is why the thumbnails show one cell while the whole-album switch is off and
            // five while it is on.
            alben.Abbildungsmarke_setzen(n, k, k == 1 ? QStringLiteral("1") : QString());
        }
    }
    // The text must already be in the table, so callers add it first. Texts are numbered from 1.
    Texttabelle::programm()[text].Albumnummer = n;
    return n;
}

} // namespace

TEST(FrmMdiAlbenTest, GanzesAlbumAuchVomProgrammGesetzt)
{
    Umgebung u;
    frmMDI fenster;
    fenster.show();
    Texttabelle::programm().hinzufuegen(nullptr);
    const int album = schluesselalbum(1, 5);
    frmAlbum* f = fenster.albumfenster().fenster(album);
    ASSERT_TRUE(f);

    // Set by code, as the gathering of a key's figures does.
    fenster.cmdAlbum()->setChecked(true);
    // setChecked emits toggled but not clicked, so the frame has to follow the state of the button
    // for the text, the settings file and the thumbnails to change here.
    EXPECT_EQ(Texttabelle::programm()[1].Ganzes_Album, 1);
    EXPECT_EQ(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Album"), QString()), QStringLiteral("1"));
    EXPECT_EQ(f->pbfThumb()->anordnung().zellen.size(), 5);

    // The button is checked by now, so this click switches it off and all three go back: 0 in the
    // text, 0 in the settings, one cell.
    fenster.cmdAlbum()->click();
    EXPECT_EQ(Texttabelle::programm()[1].Ganzes_Album, 0);
    EXPECT_EQ(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Album"), QString()), QStringLiteral("0"));
    EXPECT_EQ(f->pbfThumb()->anordnung().zellen.size(), 1);
}

TEST(FrmMdiAlbenTest, TextalbumEinzeiligMitSeinerNutzbreite)
{
    Umgebung u;
    frmMDI fenster;
    fenster.show();
    Texttabelle::programm().hinzufuegen(nullptr);
    const int album = Album_neu(Albumtabelle::programm(), Edition::aktuell().leer, Edition::aktuell().leer);
    frmAlbum* f = fenster.albumfenster().fenster(album);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->isVisible());

    const int vorher = Albumvorgaben.Zellgroesse;
    // The cell size is shared by the whole program and is put back at the end. The checks in
    // between are EXPECTs, because a failed ASSERT would return at once and leave 120 for later
    // tests.
    Albumvorgaben.Zellgroesse = 120;
    fenster.albumEinzeilig(album);
    EXPECT_TRUE(f->aussen()->isVisible());
    EXPECT_EQ(f->height(), 120);
    // The usable width leaves out the vertical scroll bar. A number with no album window gives -1,
    // which no real width can be.
    EXPECT_EQ(fenster.albumNutzbreite(album), f->width() - f->vsbAlbum()->width());
    EXPECT_EQ(fenster.albumNutzbreite(album + 1), -1);
    Albumvorgaben.Zellgroesse = vorher;
}

TEST(FrmMdiAlbenTest, OhneAktuellenTextNichts)
{
    Umgebung u;
    frmMDI fenster;
    // A known value is written first: with a current text the switch would store 1, so a 0 that
    // survives shows that nothing was written.
    ASSERT_TRUE(Ini_schreiben(QStringLiteral("illu"), QStringLiteral("Album"), QStringLiteral("0")));
    fenster.cmdAlbum()->setChecked(true);
    EXPECT_EQ(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Album"), QString()), QStringLiteral("0"));
}

TEST(FrmMdiAlbenTest, ZuletztGeoeffnetesAlbumNachSeinemPfad)
{
    Umgebung u;
    Albumdateien_Attrappe dateien;
    frmMDI fenster;
    // A path with three blanks after its number, which no caption could tell.
    const QString pfad = QStringLiteral("/bt/carab/  bilder/carabus.imk");
    ASSERT_TRUE(Dateiliste_eintragen(pfad, QStringLiteral("Album Files")));
    // The entry was added after the frame was built, so the menu has to follow the list while the
    // frame is open. Album entries are enabled here because an album file service is registered.
    ASSERT_TRUE(fenster.mnuRecentFile()[0]->isEnabled());
    fenster.mnuRecentFile()[0]->trigger();
    EXPECT_EQ(dateien.geoeffnet, QStringList{pfad});
}

TEST(FrmMdiAlbenTest, AktivesAlbumZeigtSeineMenues)
{
    Umgebung u;
    frmMDI fenster;
    fenster.show();
    Texttabelle::programm().hinzufuegen(nullptr);
    // Kept so that the end of the test can compare the very same action objects, not just their
    // titles.
    const QList<QAction*> eigene = fenster.menuBar()->actions();
    frmAlbum* f = fenster.albumfenster().fenster(schluesselalbum(1, 2));
    ASSERT_TRUE(f && f->isVisible());

    fenster.mdiBereich()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f->aussen()));
    QStringList titel;
    for (QAction* a : fenster.menuBar()->actions())
        titel.append(a->text());
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Album"), QStringLiteral("&Fenster"),
                                  QStringLiteral("&?")}));

    // Its about items are the frame's dialogs.
    QAction* ueber = f->findChild<QAction*>(QStringLiteral("mnuAbout"));
    ASSERT_TRUE(ueber && ueber->isEnabled());
    EXPECT_TRUE(f->findChild<QAction*>(QStringLiteral("mnuProductInfo"))->isEnabled());
    // The frame's command runs once the click on the entry has been
    // delivered: the dialog is answered once it shows.
    QTimer antwort;
    // The timer fires on each pass of the event loop and does nothing until the about dialog is
    // the active modal window. It then stops itself and presses OK, which also works while the
    // dialog runs its own event loop. The stopped timer is what the wait below looks for.
    QObject::connect(&antwort, &QTimer::timeout, [&antwort] {
        if (auto* dialog = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            antwort.stop();
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        }
    });
    antwort.start(0);
    ueber->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&antwort] { return !antwort.isActive(); }));
    ASSERT_NE(fenster.About(), nullptr);
    // Closing the dialog hides it; the frame keeps the object.
    EXPECT_FALSE(fenster.About()->isVisible());

    // Another child window active: the frame's own menus again.
    QMdiSubWindow* anderes = fenster.mdiBereich()->addSubWindow(new QWidget);
    anderes->show();
    fenster.mdiBereich()->setActiveSubWindow(anderes);
    EXPECT_EQ(fenster.menuBar()->actions(), eigene);
}

TEST(FrmMdiAlbenTest, AlbumEinesNichtAktuellenTextsIstVerborgen)
{
    Umgebung u;
    frmMDI fenster;
    fenster.show();
    Texttabelle& texte = Texttabelle::programm();
    texte.hinzufuegen(nullptr);
    texte.hinzufuegen(nullptr);
    fenster.tabsSetzen(2);
    frmAlbum* a = fenster.albumfenster().fenster(schluesselalbum(1, 2));
    frmAlbum* b = fenster.albumfenster().fenster(schluesselalbum(2, 3));

    // Tab index 0 belongs to text 1 and index 1 to text 2. The click handler is called directly
    // after the tab is set, since no mouse click takes place.
    fenster.Tab1()->setCurrentIndex(0);
    fenster.Tab1_Click();
    EXPECT_TRUE(a->aussen()->isVisible());
    EXPECT_FALSE(b->aussen()->isVisible());
    // A layout of the parked album does not bring it back.
    fenster.albumfenster().anordnenGewuenscht(b->nummer());
    EXPECT_FALSE(b->aussen()->isVisible());

    fenster.Tab1()->setCurrentIndex(1);
    fenster.Tab1_Click();
    EXPECT_FALSE(a->aussen()->isVisible());
    EXPECT_TRUE(b->aussen()->isVisible());
}

TEST(FrmMdiAlbenTest, AbbrechenDerAlbumfrageHaeltDasProgramm)
{
    Umgebung u;
    Albumdateien_Attrappe dateien;
    frmMDI fenster;
    fenster.show();
    Albumtabelle& alben = Albumtabelle::programm();
    const int n = Album_neu(alben, QString(), QString());
    QImage bild(151, 151, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    Bild_Eintrag b;
    b.Pfad = b.Dateiname = QStringLiteral("b1.jpg");
    alben.bildSetzen(n, 1, b, bild);
    // The question on closing depends on this flag, which storing the picture has set.
    ASSERT_TRUE(alben.album(n).Geaendert);

    {
        // Each attempt to close has its own scripted answer, and the block ends the first script
        // before the second begins. Cancel makes close() return false and keeps both window and
        // album; No lets the frame close and drops the changed album from the table.
        SkriptDialoge d;
        d.meldung(QStringLiteral("Änderungen im Album Ohne Namen speichern?"), Dialoge::Antwort::Abbrechen);
        EXPECT_FALSE(fenster.close());
    }
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(alben.Albumanzahl(), 1);
    {
        SkriptDialoge d;
        d.meldung(QStringLiteral("Ohne Namen"), Dialoge::Antwort::Nein);
        EXPECT_TRUE(fenster.close());
    }
    EXPECT_FALSE(alben.vorhanden(n));
    EXPECT_TRUE(dateien.geoeffnet.isEmpty());
}
