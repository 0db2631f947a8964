// "&HTML erzeugen" on a large key in a real frame window: the build shows a
// wait the author may cancel and lets the windows paint meanwhile, while
// the author's input reaches neither the frame nor the key window. A
// cancelled build leaves the key, its album, its display and every file as
// they were, the web copy it had already made included.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemWatcher>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage verlauf(int breite, int hoehe)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x + y) % 256));
    return b;
}

// A key of many couplets whose first lead refers to a JPEG and a TIFF figure.
QByteArray grosserSchluessel(int paare)
{
    QString t = QStringLiteral("Laufk\u00e4fer {Carabidae}\r\n\r\n");
    for (int i = 1; i <= paare; ++i) {
        t += QStringLiteral("#%1\tHalsschild quer, Seiten gerundet%2 ...%3\r\n")
                 .arg(i)
                 .arg(i == 1 ? QStringLiteral(" [A.JPG] [B.TIF]") : QString())
                 .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Carabus"));
        t += QStringLiteral("-\tFl\u00fcgeldecken mit sieben Punktreihen ...Nebria nemoralis L.\r\n");
    }
    return cp1252::kodieren(t);
}

class Seitenabbruch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        Einstellungen.Stammverzeichnis = ordner.path() + u'/';
        Einstellungen.Frames_ein = true;
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        for (const char* unter : {"carab/ascii", "carab/bilder", "carab/texte", "carab/tabellen"})
            ASSERT_TRUE(QDir(ordner.path()).mkpath(QLatin1String(unter)));
        Picbuf pb;
        pb.Bildinhalt(verlauf(40, 30));
        pb.Dateiname = gruppe(QStringLiteral("bilder/A.JPG"));
        pb.Dateityp = Bildtyp::JPG;
        ASSERT_NO_THROW(pb.Speichern());
        ASSERT_NO_THROW(Picbuf::tiffSchreiben(gruppe(QStringLiteral("bilder/B.TIF")), {verlauf(30, 40)}));
        schreiben(QStringLiteral("ascii/gross.txt"), grosserSchluessel(3000));
        // The pages of an earlier build.
        schreiben(QStringLiteral("texte/gross.htm"), "<html>alt</html>");
        schreiben(QStringLiteral("tabellen/body_gross.htm"), "<html>alter Rumpf</html>");
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }

    void TearDown() override
    {
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Stammverzeichnis.clear();
        Einstellungen.Frames_ein = false;
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    QString gruppe(const QString& name) const { return ordner.filePath(QLatin1String("carab/") + name); }

    void schreiben(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(gruppe(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    // Every file below the base directory with its bytes.
    QMap<QString, QByteArray> dateien() const
    {
        QMap<QString, QByteArray> alle;
        QDirIterator it(ordner.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            alle.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return alle;
    }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;
};

} // namespace

TEST_F(Seitenabbruch, AbgebrochenBleibtAllesWieEsWar)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);   // running text: the figures go into an album
    QCoreApplication::processEvents();
    const int album = f->eintrag().Albumnummer;
    ASSERT_GE(album, 1);
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(album), 2);

    const QMap<QString, QByteArray> vorher = dateien();
    const QString rohtext = f->zieltext().text();
    const QByteArray anzeige = f->r_text().textRTF();
    const QStringList liste = f->abba();
    const Bild_Eintrag zweites = Albumtabelle::programm().bild(album, 2);
    const QStringList marken = {Albumtabelle::programm().Abbildungsmarke(album, 1),
                                Albumtabelle::programm().Abbildungsmarke(album, 2)};
    QMdiSubWindow* rahmen = mdi->mdiBereich()->subWindowList().value(0);
    ASSERT_TRUE(rahmen);

    // Once the build has made the web copy of B.TIF (the figure folder
    // tells when it changes), the author clicks the raw-text switch and
    // closes the key window; then cancels.
    const QString webkopie = gruppe(QStringLiteral("bilder/B.JPG"));
    ASSERT_FALSE(QFile::exists(webkopie));
    QFileSystemWatcher ordnerwache({gruppe(QStringLiteral("bilder"))});
    SkriptDialoge dialoge;
    bool gesehen = false;
    bool rohtextDanach = true;
    QObject::connect(&ordnerwache, &QFileSystemWatcher::directoryChanged, [&] {
        if (gesehen || !dialoge.warteanzeigeOffen() || !QFile::exists(webkopie))
            return;
        gesehen = true;
        QTest::mouseClick(mdi->Check2(), Qt::LeftButton);
        rahmen->close();
        rohtextDanach = mdi->Check2()->isChecked();
        dialoge.warteanzeigeAbbrechen();
    });
    QAction* befehl = f->findChild<QAction*>(QStringLiteral("mnuHTML"));
    ASSERT_TRUE(befehl && befehl->isEnabled());
    befehl->trigger();
    QCoreApplication::processEvents();

    ASSERT_TRUE(gesehen) << "the build made no web copy while its wait could be cancelled";
    EXPECT_TRUE(dialoge.warteanzeigen().contains(QStringLiteral("Die Seite wird erzeugt ...")));
    EXPECT_FALSE(rohtextDanach);
    ASSERT_TRUE(f) << "the key window was closed during the build";
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(f->zieltext().text(), rohtext);
    EXPECT_EQ(f->r_text().textRTF(), anzeige);
    EXPECT_EQ(f->abba(), liste);
    EXPECT_FALSE(f->eintrag().Geaendert);
    EXPECT_EQ(Albumtabelle::programm().bild(album, 2).Pfad, zweites.Pfad);
    EXPECT_EQ(Albumtabelle::programm().Abbildungsmarke(album, 1), marken[0]);
    EXPECT_EQ(Albumtabelle::programm().Abbildungsmarke(album, 2), marken[1]);

    // Not cancelled, the same build writes the pages and the web copy.
    befehl->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(dateien().value(gruppe(QStringLiteral("tabellen/body_gross.htm"))), QByteArray("<html>alter Rumpf</html>"));
    EXPECT_TRUE(QFile::exists(gruppe(QStringLiteral("bilder/B.JPG"))));
}

// After the rows the whole body is linked and written: the wait keeps
// counting meanwhile, and a cancel there leaves everything as it was too.
TEST_F(Seitenabbruch, AbgebrochenNachDenZeilenBleibtAllesWieEsWar)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QTest::mouseClick(mdi->Check1(), Qt::LeftButton);
    QCoreApplication::processEvents();
    const QMap<QString, QByteArray> vorher = dateien();
    const QString rohtext = f->zieltext().text();

    // The build counts within 30 to 90 % of the wait, and its rows end at
    // 70 % of that: a stand of 72 % or more is told only once the rows are
    // done, whenever the frame's label is looked at.
    auto* hinweis = mdi->findChild<QLabel*>(QStringLiteral("Label3"));
    ASSERT_TRUE(hinweis);
    SkriptDialoge dialoge;
    int gesehen = -1;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const int stand = hinweis->text().section(u' ', 2, 2).toInt();
        if (gesehen >= 0 || !dialoge.warteanzeigeOffen() || stand < 72)
            return;
        gesehen = stand;
        dialoge.warteanzeigeAbbrechen();
    });
    takt.start(1);
    QAction* befehl = f->findChild<QAction*>(QStringLiteral("mnuHTML"));
    ASSERT_TRUE(befehl);
    befehl->trigger();
    takt.stop();
    QCoreApplication::processEvents();

    ASSERT_GE(gesehen, 0) << "the wait did not count after the rows";
    ASSERT_TRUE(f);
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(f->zieltext().text(), rohtext);
    EXPECT_FALSE(f->eintrag().Geaendert);
}
