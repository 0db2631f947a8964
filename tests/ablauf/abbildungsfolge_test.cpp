// The figures of a key follow its raw text: after a figure reference is
// changed in the raw text, or typed into the display and carried back, the
// display numbers the figures in the order the raw text names them, the
// key's album holds picture N as figure N, and a click on a figure keeps the
// album. The figures are JPEG files made by ImageMagick.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>

namespace {

class Abbildungsfolge : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        for (const char* name : {"erstes.jpg", "zweites.jpg", "drittes.jpg"}) {
            const QString pfad = lauf->gruppe() + QStringLiteral("/bilder/") + QLatin1String(name);
            ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/convert"),
                                        {QStringLiteral("-size"), QStringLiteral("60x40"), QStringLiteral("xc:gray"), pfad}),
                      0);
        }
        // The sample key's three figures become the three JPEG files.
        ASSERT_TRUE(lauf->schluesselAendern({{"[carabus_auratus.png]", "[erstes.jpg]"},
                                             {"[cychrus_kopf.png]", "[zweites.jpg]"},
                                             {"[carabus_kette.png]", "[drittes.jpg]"}}));

        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
        ASSERT_EQ(bilder().value(0), QStringLiteral("erstes.jpg"));
        ASSERT_TRUE(Programmlauf::angezeigt(*buch).contains(verweis(1)));
    }

    // "[Abb.n]" as the display shows it.
    static QString verweis(int n) { return Edition::aktuell().abbildungsverweis + QString::number(n) + u']'; }

    // The key's album, picture by picture.
    static QStringList bilder()
    {
        const int album = Texttabelle::programm()[1].Albumnummer;
        QStringList namen;
        if (album < 1 || !Albumtabelle::programm().vorhanden(album))
            return namen;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(album); ++i)
            namen << Albumtabelle::programm().bild(album, i).Dateiname.toLower();
        return namen;
    }

    // A command of a menu of `fenster`'s menu bar, chosen by the user.
    static void waehlen(QWidget& fenster, QAction* befehl)
    {
        ASSERT_NE(befehl, nullptr);
        for (QObject* o : befehl->associatedObjects()) {
            if (auto* menue = qobject_cast<QMenu*>(o)) {
                Programmlauf::menue(fenster, {menue->title().remove(u'&'), befehl->text().remove(u'&')});
                return;
            }
        }
        FAIL() << befehl->objectName().toStdString() << " is in no menu";
    }

    // The view switch of the key window's "&Anzeige" menu.
    void umschalten() { waehlen(*buch, buch->Wechsel()); }

    // The first figure's file goes, and the album is refreshed from its
    // window's menu: it drops the picture and no longer follows the list.
    void albumVeralten()
    {
        const int album = Texttabelle::programm()[1].Albumnummer;
        frmAlbum* fenster = nullptr;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                fenster = f;
        ASSERT_NE(fenster, nullptr);
        ASSERT_TRUE(QFile::remove(lauf->gruppe() + QStringLiteral("/bilder/erstes.jpg")));
        auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->aussen());
        ASSERT_NE(rahmen, nullptr);
        Programmlauf::klicken(rahmen, QPoint(rahmen->width() / 3, 8));
        // "Remove their pictures from the album?", naming the file as it was
        // on disk, not as the figure list writes it.
        dialoge->meldung(QStringLiteral("/bilder/erstes.jpg"), Dialoge::Antwort::Ja);
        waehlen(lauf->rahmen(), fenster->findChild<QAction*>(QStringLiteral("mnuFileRefresh")));
        ASSERT_TRUE(dialoge->alleBeantwortet());
        ASSERT_EQ(bilder(), (QStringList{QStringLiteral("zweites.jpg"), QStringLiteral("drittes.jpg")}));
    }

    // The figures as the display, the figure list and the album show them
    // once the raw text names them in the order `namen`; a click on the
    // first figure keeps them.
    void folgenDemRohtext(const QStringList& namen)
    {
        // The figure list names the files as they lie on disk.
        EXPECT_EQ(buch->abba(), namen);
        EXPECT_EQ(bilder(), namen);
        const QString angezeigt = Programmlauf::angezeigt(*buch);
        EXPECT_TRUE(angezeigt.contains(verweis(1))) << angezeigt.toStdString();
        EXPECT_FALSE(angezeigt.contains(verweis(3))) << angezeigt.toStdString();

        Programmlauf::klickeInText(*buch, verweis(1), 2);
        EXPECT_EQ(bilder(), namen);
    }

    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Abbildungsfolge, VerweisImRohtextGeaendert)
{
    // In the raw text the first couplet's figure becomes the third one's.
    umschalten();
    QTextEdit* roh = Programmlauf::rohtext(*buch);
    ASSERT_TRUE(roh->isVisible());
    Programmlauf::klicken(roh->viewport(), QPoint(5, 5));
    ASSERT_TRUE(roh->find(QStringLiteral("erstes")));
    Programmlauf::tippen(QStringLiteral("drittes"));
    ASSERT_TRUE(buch->zieltext().text().contains(QStringLiteral("[drittes.jpg] ...2")));
    umschalten();
    ASSERT_TRUE(Programmlauf::anzeige(*buch)->isVisible());
    folgenDemRohtext({QStringLiteral("drittes.jpg"), QStringLiteral("zweites.jpg")});
}

TEST_P(Abbildungsfolge, VerweisInDieAnzeigeGetipptUndFixiert)
{
    // A figure typed into the first couplet before the one it shows, then
    // carried into the raw text; the figure already there keeps its name as
    // the raw text wrote it.
    Programmlauf::klickeInText(*buch, verweis(1), 0);
    Programmlauf::tippen(QStringLiteral("[zweites.jpg] "));
    Programmlauf::klicken(buch->Edit());
    ASSERT_TRUE(buch->zieltext().text().contains(QStringLiteral("[zweites.jpg] [erstes.jpg]")))
        << buch->zieltext().text().toStdString();
    folgenDemRohtext({QStringLiteral("zweites.jpg"), QStringLiteral("erstes.jpg"), QStringLiteral("drittes.jpg")});
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(verweis(1) + u' ' + verweis(2)))
        << Programmlauf::angezeigt(*buch).toStdString();
}

TEST_P(Abbildungsfolge, FliesstextSchliesstDasVeralteteAlbum)
{
    // The raw text names the third figure first; the running text is chosen
    // while the raw text is on view.
    umschalten();
    Programmlauf::klicken(Programmlauf::rohtext(*buch)->viewport(), QPoint(5, 5));
    ASSERT_TRUE(Programmlauf::rohtext(*buch)->find(QStringLiteral("erstes")));
    Programmlauf::tippen(QStringLiteral("drittes"));
    waehlen(*buch, buch->mnuText());
    EXPECT_EQ(buch->abba(), (QStringList{QStringLiteral("drittes.jpg"), QStringLiteral("zweites.jpg")}));
    EXPECT_EQ(bilder(), (QStringList{QStringLiteral("drittes.jpg"), QStringLiteral("zweites.jpg")}));
}

TEST_P(Abbildungsfolge, SeiteNachVeraltetemAlbumZeigtDieAnzeigeNeu)
{
    // Built while the album still follows the figures, the page leaves the
    // display as it is.
    QSignalSpy gezeichnet(Programmlauf::anzeige(*buch)->document(), &QTextDocument::contentsChanged);
    QAction* seite = buch->findChild<QAction*>(QStringLiteral("mnuHTML"));
    waehlen(*buch, seite);
    EXPECT_EQ(gezeichnet.count(), 0);

    albumVeralten();
    waehlen(*buch, seite);
    // The stale album closed, the display is built anew and gathers the
    // figures into a new album, the missing one as a blank picture.
    EXPECT_GT(gezeichnet.count(), 0);
    EXPECT_EQ(bilder(), (QStringList{QStringLiteral("erstes.jpg"), QStringLiteral("zweites.jpg"),
                                     QStringLiteral("drittes.jpg")}));
    EXPECT_TRUE(Programmlauf::angezeigt(*buch).contains(verweis(1)));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Abbildungsfolge);
