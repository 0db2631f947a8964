// The add-pictures dialog and the image-selection dialog through real input:
// the folder they start in, the name box, the type options and sizes, adding
// marked files and the images of a multi-image file.
#include "albumwindow/frmaddimages.h"
#include "albumwindow/frmselectimages.h"

#include "albums/albumspeicher.h"
#include "albums/bilderzufuegen.h"
#include "editions/edition.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "support/fremdformate.h"
#include "support/mehrbilddateien.h"
#include "support/riesendateien.h"
#include "support/skriptdialoge.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Bilderdialoge : ::testing::Test
{
    Bilderdialoge()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumtabelle::programm().leeren();
        Albumvorgaben = Albumvorgabewerte();
        Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        bilder = ordner.filePath(QStringLiteral("carab/Bilder"));
        QDir().mkpath(bilder);
        album = Album_neu(Albumtabelle::programm(), QString(), QStringLiteral("leer"));
    }
    ~Bilderdialoge() override
    {
        Albumtabelle::programm().leeren();
        Albumvorgaben = Albumvorgabewerte();
        Einstellungen.Stammverzeichnis.clear();
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    void jpeg(const QString& name)
    {
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        ASSERT_TRUE(bild.save(QDir(bilder).filePath(name), "JPG"));
    }

    static QStringList eintraege(const QListWidget* liste)
    {
        QStringList namen;
        for (int i = 0; i < liste->count(); ++i)
            namen.append(liste->item(i)->text());
        return namen;
    }

    QTemporaryDir ordner;
    QString bilder;
    int album = 0;
};

} // namespace

TEST_F(Bilderdialoge, StartetImBilderordnerMitDenBilddateien)
{
    jpeg(QStringLiteral("b.jpg"));
    jpeg(QStringLiteral("a.JPG"));
    QFile(QDir(bilder).filePath(QStringLiteral("notiz.txt"))).open(QIODevice::WriteOnly);
    frmAddImages dialog(Albumtabelle::programm(), album, QString());
    // The group folder's picture folder is found in any case.
    EXPECT_EQ(dialog.ordner(), bilder);
    EXPECT_EQ(eintraege(dialog.filLoadList()), (QStringList{QStringLiteral("a.JPG"), QStringLiteral("b.jpg")}));
    EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("a.JPG"));
    EXPECT_TRUE(dialog.cmdAddImage()->isEnabled());
    EXPECT_TRUE(dialog.optFileType(0)->isChecked());
    EXPECT_EQ(dialog.lblResolution()->text(), QStringLiteral("40 x 30"));
    EXPECT_EQ(dialog.lblBitDepth()->text(), QStringLiteral("24"));
    // Cell 151 is the option "200 x200".
    EXPECT_TRUE(dialog.Option1(3)->isChecked());
}

TEST_F(Bilderdialoge, NameboxEnterSetztDasMuster)
{
    jpeg(QStringLiteral("carabus1.jpg"));
    jpeg(QStringLiteral("carabus2.jpg"));
    jpeg(QStringLiteral("nebria.jpg"));
    frmAddImages dialog(Albumtabelle::programm(), album, QStringLiteral("cara"));
    dialog.show();
    // The opener's pattern without a dot gets a "*".
    EXPECT_EQ(eintraege(dialog.filLoadList()), (QStringList{QStringLiteral("carabus1.jpg"), QStringLiteral("carabus2.jpg")}));
    dialog.txtLoadList()->clear();
    QTest::keyClicks(dialog.txtLoadList(), QStringLiteral("*.jpg"));
    QTest::keyClick(dialog.txtLoadList(), Qt::Key_Return);
    EXPECT_EQ(dialog.filLoadList()->count(), 3);

    // A type option lists its files only; "Extens." all pictures again.
    QTest::mouseClick(dialog.optFileType(Bildtyp::TIF), Qt::LeftButton);
    EXPECT_EQ(dialog.filLoadList()->count(), 0);
    EXPECT_EQ(dialog.cboFileMask()->currentText(), QStringLiteral("TIFF (*.tif)"));
    EXPECT_FALSE(dialog.cmdAddImage()->isEnabled());
    QTest::mouseClick(dialog.optFileType(0), Qt::LeftButton);
    EXPECT_EQ(dialog.filLoadList()->count(), 3);
}

TEST_F(Bilderdialoge, MarkierteDateienZufuegenUndGroesse)
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        jpeg(QString::fromLatin1(name));
    frmAddImages dialog(Albumtabelle::programm(), album, QString());
    // "120 x 120" is a cell of 96 pixels.
    QTest::mouseClick(dialog.Option1(1), Qt::LeftButton);
    EXPECT_EQ(Albumtabelle::programm().album(album).Zellgroesse, 96);
    dialog.filLoadList()->item(0)->setSelected(true);
    dialog.filLoadList()->item(2)->setSelected(true);
    dialog.filLoadList()->item(1)->setSelected(false);
    QTest::mouseClick(dialog.cmdAddImage(), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const Albumtabelle& alben = Albumtabelle::programm();
    ASSERT_EQ(alben.Bildanzahl(album), 2);
    EXPECT_EQ(alben.bild(album, 1).Pfad, QDir(bilder).filePath(QStringLiteral("a.jpg")));
    EXPECT_EQ(alben.bild(album, 2).Dateiname, QStringLiteral("c.jpg"));
    EXPECT_EQ(alben.thumbnail(album, 2).size(), QSize(96, 96));
    EXPECT_EQ(Auswahl_Bildnummern, (QList<int>{1, 0, 2}));
}

// The images of a three-page file, each decoded when shown: stepping by the
// scroll bar and the index box, adding one twice and then all.
TEST_F(Bilderdialoge, AuswahlAusDreiSeiten)
{
    const QList<QColor> farben{Qt::red, Qt::green, Qt::blue};
    for (const char* name : {"drei.tif", "drei.gif"}) {
        SCOPED_TRACE(name);
        Albumtabelle::programm().leeren();
        album = Album_neu(Albumtabelle::programm(), QString(), QStringLiteral("leer"));
        const QString datei = QDir(bilder).filePath(QString::fromLatin1(name));
        const bool tiff = QString::fromLatin1(name).endsWith(QStringLiteral("tif"));
        if (tiff)
            Mehrbilddateien::tiffSchreiben(datei, farben);
        else
            Mehrbilddateien::gifSchreiben(datei, farben);
        const int typ = tiff ? Bildtyp::TIF : Bildtyp::GIF;
        frmSelectImages auswahl(Albumtabelle::programm(), album, datei, typ, 3);
        ASSERT_TRUE(auswahl.bereit());
        auswahl.show();
        EXPECT_EQ(auswahl.vsbImageIndex()->minimum(), 1);
        EXPECT_EQ(auswahl.vsbImageIndex()->maximum(), 3);
        EXPECT_EQ(auswahl.lblImageCount()->text(), QStringLiteral(" 3"));
        EXPECT_EQ(auswahl.txtImageIndex()->text(), QStringLiteral("1"));
        EXPECT_EQ(auswahl.pbfSelect()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

        auswahl.txtImageIndex()->setFocus();
        auswahl.txtImageIndex()->selectAll();
        QTest::keyClicks(auswahl.txtImageIndex(), QStringLiteral("2"));
        QTest::keyClick(auswahl.txtImageIndex(), Qt::Key_Return);
        EXPECT_EQ(auswahl.vsbImageIndex()->value(), 2);
        EXPECT_EQ(auswahl.pbfSelect()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
        // A number beyond the images goes to the last one.
        auswahl.txtImageIndex()->selectAll();
        QTest::keyClicks(auswahl.txtImageIndex(), QStringLiteral("9"));
        QTest::keyClick(auswahl.txtImageIndex(), Qt::Key_Return);
        EXPECT_EQ(auswahl.vsbImageIndex()->value(), 3);
        auswahl.vsbImageIndex()->setValue(2);

        QTest::mouseClick(auswahl.cmdSelectImage(), Qt::LeftButton);
        QTest::mouseClick(auswahl.cmdSelectImage(), Qt::LeftButton);
        QTest::mouseClick(auswahl.cmdSelectAll(), Qt::LeftButton);
        const Albumtabelle& alben = Albumtabelle::programm();
        ASSERT_EQ(alben.Bildanzahl(album), 5);
        QList<int> seiten;
        for (int k = 1; k <= 5; ++k) {
            seiten.append(alben.bild(album, k).Seite);
            EXPECT_EQ(alben.bild(album, k).Pfad, datei);
            EXPECT_EQ(alben.bild(album, k).Bildtyp, typ);
        }
        EXPECT_EQ(seiten, (QList<int>{2, 2, 1, 2, 3}));
        EXPECT_EQ(auswahl.letzterPlatz(), 5);
        EXPECT_TRUE(auswahl.isHidden());
    }
}

TEST_F(Bilderdialoge, UnlesbareMehrbilddateiWirdGemeldet)
{
    const QString datei = QDir(bilder).filePath(QStringLiteral("kaputt.tif"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("II*\0kaputt", 10);
    f.close();
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Datei defekt oder unbekanntes Format"));
    frmSelectImages auswahl(Albumtabelle::programm(), album, datei, Bildtyp::TIF, 3);
    EXPECT_FALSE(auswahl.bereit());
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(album), 0);
}

// The drive list: the base directory first, then the mounted volumes the
// user can read, the root among them. Choosing one with the keyboard shows
// it in the folder list; a folder shown picks the entry it lies in; a place
// that went away is refused with a message, and the list goes back to the
// folder on view.
TEST_F(Bilderdialoge, LaufwerkslisteWaehltDenOrdner)
{
    jpeg(QStringLiteral("a.jpg"));
    SkriptDialoge dialoge;
    frmAddImages d(Albumtabelle::programm(), album, QString());
    d.show();
    QComboBox* laufwerke = d.drvLoadList();
    QStringList wurzeln;
    for (int i = 0; i < laufwerke->count(); ++i)
        wurzeln << laufwerke->itemData(i).toString();
    ASSERT_GE(wurzeln.size(), 2) << wurzeln.join(u' ').toStdString();
    EXPECT_EQ(wurzeln.first(), QDir::cleanPath(ordner.path()));
    EXPECT_TRUE(wurzeln.contains(QStringLiteral("/"))) << wurzeln.join(u' ').toStdString();
    EXPECT_EQ(wurzeln.removeDuplicates(), 0);
    // Other tests mount and unmount scratch volumes meanwhile: one gone
    // since the list was made cannot be read, and is not the list's fault.
    for (const QString& w : wurzeln)
        EXPECT_TRUE(QFileInfo(w).isReadable() || !QFileInfo::exists(w)) << w.toStdString();
    EXPECT_EQ(laufwerke->currentIndex(), 0) << "the start folder lies in the base directory";

    // Down to the root's entry, as the user steps through the list.
    laufwerke->setFocus();
    const int wurzel = static_cast<int>(wurzeln.indexOf(QStringLiteral("/")));
    while (laufwerke->currentIndex() < wurzel)
        QTest::keyClick(laufwerke, Qt::Key_Down);
    EXPECT_EQ(QDir::cleanPath(d.ordner()), QStringLiteral("/"));
    EXPECT_FALSE(eintraege(d.filLoadList()).contains(QStringLiteral("a.jpg")));

    d.ordnerZeigen(bilder);
    EXPECT_EQ(laufwerke->currentIndex(), 0);
    EXPECT_EQ(eintraege(d.filLoadList()), QStringList{QStringLiteral("a.jpg")});

    // The base directory goes while the dialog is open.
    const QString weg = ordner.filePath(QStringLiteral("weg"));
    ASSERT_TRUE(QDir().mkpath(weg));
    Einstellungen.Stammverzeichnis = weg + u'/';
    frmAddImages spaeter(Albumtabelle::programm(), album, QString());
    spaeter.show();
    ASSERT_EQ(spaeter.drvLoadList()->itemData(0).toString(), weg);
    spaeter.ordnerZeigen(bilder);
    const int vorher = spaeter.drvLoadList()->currentIndex();
    ASSERT_NE(vorher, 0);
    ASSERT_TRUE(QDir(weg).removeRecursively());
    dialoge.meldung(QStringLiteral("Gerät nicht verfügbar"), Dialoge::Antwort::Ok);
    spaeter.drvLoadList()->setFocus();
    QTest::keyClick(spaeter.drvLoadList(), Qt::Key_Home);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(spaeter.drvLoadList()->currentIndex(), vorher);
    EXPECT_EQ(spaeter.ordner(), bilder);
}

// Files of kinds the program does not read, named as JPEGs: the preview the
// dialog shows of its first file gives the message of a JPEG it cannot read
// and shows nothing, at once (in little processor time) and without the
// memory the WebP or SVG claims; adding the file adds nothing. The file
// stays as it was.
TEST_F(Bilderdialoge, VorschauFremderArtenUnterJpegNamen)
{
    for (const Fremdformate::Datei& f : Fremdformate::alle()) {
        SCOPED_TRACE(f.art);
        const QString datei = QDir(bilder).filePath(QStringLiteral("fremd.jpg"));
        QFile aus(datei);
        ASSERT_TRUE(aus.open(QIODevice::WriteOnly | QIODevice::Truncate));
        aus.write(f.inhalt);
        aus.close();
        SkriptDialoge dialoge;
        dialoge.meldung(QStringLiteral("Die JPG-Datei %1 kann nicht gelesen werden.").arg(datei));
        const qint64 speicher = Riesendateien::spitzenspeicherMB();
        const qint64 arbeit = Riesendateien::prozessorzeitMs();
        frmAddImages dialog(Albumtabelle::programm(), album, QString());
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, 1000);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - speicher, 50);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("fremd.jpg"));
        EXPECT_EQ(dialog.lblResolution()->text(), QStringLiteral("0 x 0"));
        EXPECT_TRUE(dialog.pbfPreview()->pixmap().isNull());

        dialoge.meldung(QStringLiteral("Die JPG-Datei %1 kann nicht gelesen werden.").arg(datei));
        QTest::mouseClick(dialog.cmdAddImage(), Qt::LeftButton);
        EXPECT_TRUE(dialoge.alleBeantwortet());
        EXPECT_EQ(Albumtabelle::programm().Bildanzahl(album), 0);
        QFile zurueck(datei);
        ASSERT_TRUE(zurueck.open(QIODevice::ReadOnly));
        EXPECT_EQ(zurueck.readAll(), f.inhalt);
    }
}
