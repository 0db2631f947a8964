// Task 6: the key's album. Pictures added through the add-pictures dialog,
// one shown in the image editor while the button is held on its thumbnail, one
// renamed through its caption band, the album saved as a file and opened
// again. The pictures are JPEG files made by ImageMagick (the sample's own
// figures are PNG files, which an album does not take).
#include "ablauf/ablauf.h"
#include "ablauf/bilderzufuegen.h"

#include "albums/thumbnail.h"
#include "albumwindow/frmaddimages.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/frmopenalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "imageeditor/frmip.h"
#include "imageeditor/frmneuname.h"
#include "mainwindow/frmmdi.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

class Album : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        // Two figures of the key's genus, as a camera would leave them.
        for (const char* name : {"carabus_nitens.jpg", "carabus_violaceus.jpg"}) {
            const QString pfad = lauf->gruppe() + QStringLiteral("/bilder/") + QLatin1String(name);
            ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                        {QStringLiteral("-size"), QStringLiteral("320x240"),
                                         QStringLiteral("plasma:fractal"), QStringLiteral("-seed"), QStringLiteral("7"), pfad}),
                      0);
        }
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_GE(album, 1);
        vorher = lauf->baum();
    }

    frmAlbum* albumfenster() const
    {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                return f;
        return nullptr;
    }

    // The middle and the caption band of thumbnail `bild` on the grid.
    static QRect zelle(Thumbnailraster& raster, int bild)
    {
        QRect r;
        for (int y = 0; y < raster.height(); y += 4)
            for (int x = 0; x < raster.width(); x += 4)
                if (raster.bildBei(QPoint(x, y)) == bild)
                    r |= QRect(x, y, 1, 1);
        return r;
    }

    // The album's window is made active by a click on its title bar; its
    // menus then stand in the frame's menu bar.
    void albumAktivieren()
    {
        frmAlbum* f = albumfenster();
        ASSERT_NE(f, nullptr);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(f->aussen());
        ASSERT_NE(rahmen, nullptr);
        Programmlauf::klicken(rahmen, QPoint(rahmen->width() / 3, 8));
    }

    QStringList bilder() const
    {
        QStringList namen;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(album); ++i)
            namen << Albumtabelle::programm().bild(album, i).Dateiname.toLower();
        return namen;
    }

    int album = 0;
    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Album, BilderZufuegenZeigenUmbenennenUndAlsDateiWiederOeffnen)
{
    // Adding pictures: the dialog lists the group's pictures; "&Alle" adds
    // every one listed.
    albumAktivieren();
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmAddImages*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_GE(dialog->filLoadList()->count(), 2);
        Programmlauf::klicken(dialog->alle());
        if (dialog->isVisible())
            Programmlauf::klicken(dialog->cmdDone());
    });
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
    const QStringList drin = bilder();
    EXPECT_TRUE(drin.contains(QStringLiteral("carabus_nitens.jpg"))) << drin.join(QLatin1Char(' '));
    EXPECT_TRUE(drin.contains(QStringLiteral("carabus_violaceus.jpg"))) << drin.join(QLatin1Char(' '));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());

    // A picture shows in an image editor while the left button is held on
    // its thumbnail, and goes when it is released.
    frmAlbum* f = albumfenster();
    ASSERT_NE(f, nullptr);
    const int nitens = static_cast<int>(drin.indexOf(QStringLiteral("carabus_nitens.jpg"))) + 1;
    const QRect z = zelle(*f->pbfThumb(), nitens);
    ASSERT_FALSE(z.isEmpty());
    const auto editoren = [this] {
        QList<frmIP*> offen;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
                offen << e;
        return offen;
    };
    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    ASSERT_EQ(editoren().size(), 1) << "no image editor shows the picture";
    EXPECT_TRUE(editoren().front()->windowTitle().contains(QStringLiteral("carabus_nitens"), Qt::CaseInsensitive))
        << editoren().front()->windowTitle();
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    EXPECT_TRUE(editoren().isEmpty());

    // Renamed through its caption band: file and album entry.
    const int violaceus = static_cast<int>(bilder().indexOf(QStringLiteral("carabus_violaceus.jpg"))) + 1;
    const QRect band = zelle(*f->pbfThumb(), violaceus);
    ASSERT_FALSE(band.isEmpty());
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmNeuName*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->altname->text().toLower(), QStringLiteral("carabus_violaceus.jpg"));
        Programmlauf::klicken(dialog->neuname);
        dialog->neuname->selectAll();
        Programmlauf::tippenIn(dialog->neuname, QStringLiteral("carabus_violaceus_m.jpg"));
        Programmlauf::klicken(dialog->ok);
    });
    Programmlauf::klicken(f->pbfThumb(), QPoint(band.center().x(), band.bottom() - 3), Qt::RightButton);
    EXPECT_TRUE(bilder().contains(QStringLiteral("carabus_violaceus_m.jpg"))) << bilder().join(QLatin1Char(' '));
    const Baum gespeichert = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, gespeichert), (QStringList{QStringLiteral("- carab/bilder/carabus_violaceus.jpg"),
                                                              QStringLiteral("+ carab/bilder/carabus_violaceus_m.jpg")}));
    EXPECT_PRED_FORMAT2(GleicheBytes, gespeichert.at(QStringLiteral("carab/bilder/carabus_violaceus_m.jpg")),
                        vorher.at(QStringLiteral("carab/bilder/carabus_violaceus.jpg")));

    // The album saved as a file, and opened again.
    albumAktivieren();
    const QString albumdatei = lauf->gruppe() + QStringLiteral("/laufkaefer.imk");
    dialoge->dateiSpeichern(albumdatei);
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Speicher Album als...", "Save album as...")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(gespeichert, lauf->baum()), QStringList{QStringLiteral("+ carab/laufkaefer.imk")});
    const int alben = Albumanzahl();
    Programmlauf::sobaldModal([albumdatei](QWidget* modal) {
        auto* dialog = qobject_cast<frmOpenAlbum*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->ordnerZeigen(QFileInfo(albumdatei).path());
        const QList<QListWidgetItem*> treffer = dialog->filLoadList()->findItems(QStringLiteral("laufkaefer.imk"), Qt::MatchFixedString);
        ASSERT_EQ(treffer.size(), 1);
        Programmlauf::klicken(dialog->filLoadList()->viewport(), dialog->filLoadList()->visualItemRect(treffer.front()).center());
        Programmlauf::klicken(dialog->cmdOpenAlbum());
    });
    // The album window is still the active one: its menu opens album files.
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Öffne Album...", "Open album...")});
    ASSERT_EQ(Albumanzahl(), alben + 1);
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(Albumanzahl()), Albumtabelle::programm().Bildanzahl(album));
}

// Pictures added to a key's album carry "Abb." and their number in their
// caption band while the album is the key's, also after the key got a new
// name; once the album is saved under a file name of its own, the pictures
// added later show their plain names, as in any named album.
TEST_P(Album, BandDerSpaeterZugefuegtenBilderNachUmbenennenUndSpeichernAls)
{
    // A picture of the key's new name, which the add-pictures dialog offers.
    const auto bildMachen = [this](const QString& name) {
        return QProcess::execute(QStringLiteral("convert"),
                                 {QStringLiteral("-size"), QStringLiteral("320x240"), QStringLiteral("plasma:fractal"),
                                  QStringLiteral("-seed"), QStringLiteral("9"), lauf->gruppe() + QStringLiteral("/bilder/") + name});
    };
    const auto zufuegen = [this] {
        albumAktivieren();
        alleZufuegen();
        Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
        EXPECT_TRUE(dialoge->alleBeantwortet());
    };
    // The thumbnail of `name` as it stands in the album, and drawn anew with
    // the band the album should give it.
    const auto band = [this](const QString& name, bool abbildung) -> std::pair<QImage, QImage> {
        const int platz = static_cast<int>(bilder().indexOf(name)) + 1;
        if (platz < 1)
            return {};
        const QImage da = Albumtabelle::programm().thumbnail(album, platz);
        return {da, Band_zeichnen(da, Beschriftung(abbildung, platz, Albumtabelle::programm().bild(album, platz).Dateiname),
                                  Albumtabelle::programm().album(album).Farbtiefe)};
    };

    // The key renamed: its album is still the key's.
    dialoge->eingabe(wort("umbenennen in:", "rename to:"), QStringLiteral("laufkaefer"));
    if (!englisch())
        dialoge->meldung(QStringLiteral("konnte nicht gefunden werden"));
    Programmlauf::menue(*buch, {wort("Bearbeiten", "Edit"), wort("Umbenennen", "Rename")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(Albumtabelle::programm().album(album).Tabellenname.toLower(), QStringLiteral("laufkaefer.txt"));
    ASSERT_EQ(bildMachen(QStringLiteral("laufkaefer_m.jpg")), 0);
    zufuegen();
    {
        const auto [da, erwartet] = band(QStringLiteral("laufkaefer_m.jpg"), true);
        ASSERT_FALSE(da.isNull()) << bilder().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(da == erwartet) << "the band does not number the figure";
    }

    // Saved as an album file: a picture added now has its name alone.
    dialoge->dateiSpeichern(lauf->gruppe() + QStringLiteral("/laufkaefer.imk"));
    albumAktivieren();
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Speicher Album als...", "Save album as...")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    ASSERT_EQ(bildMachen(QStringLiteral("laufkaefer_w.jpg")), 0);
    dialoge->meldung(wort("Schon im Album", "Already in the album"));
    zufuegen();
    const auto [da, erwartet] = band(QStringLiteral("laufkaefer_w.jpg"), false);
    ASSERT_FALSE(da.isNull()) << bilder().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(da == erwartet) << "the band still numbers the picture as a figure of the key";
}

AUFGABE_IN_BEIDEN_AUSGABEN(Album);
