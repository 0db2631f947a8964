// Task 6: the key's album. Pictures added through the add-pictures dialog,
// one shown in the image editor while the button is held on its thumbnail, one
// renamed through its caption band, the album saved as a file and opened
// again, a picture dragged into it, saved and opened once more; the key's first figure opened in the image editor from its reference,
// zoomed, given a note, saved and saved under a new name. The pictures are
// made by ImageMagick (the album takes the added ones as JPEG files).
#include "ablauf/ablauf.h"
#include "ablauf/bilderzufuegen.h"

#include "albums/thumbnail.h"
#include "albumwindow/frmaddimages.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/frmopenalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/frmid.h"
#include "imageeditor/frmip.h"
#include "imageeditor/frmneuname.h"
#include "imageeditor/qualitaet.h"
#include "mainwindow/frmmdi.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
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
        // The key's first figure, a bitmap of a size the test knows in place
        // of the sample's PNG, which an album does not take.
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                    {QStringLiteral("-seed"), QStringLiteral("5"), QStringLiteral("-size"),
                                     QStringLiteral("160x120"), QStringLiteral("plasma:fractal"), abbildung()}),
                  0);
        ASSERT_TRUE(QFile::remove(lauf->gruppe() + QStringLiteral("/bilder/carabus_auratus.png")));
        ASSERT_TRUE(lauf->schluesselAendern({{"[carabus_auratus.png]", "[carabus_auratus.bmp]"}}));
        ASSERT_TRUE(lauf->starten());
        buch = Programmlauf::buch(1);
        album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_GE(album, 1);
        vorher = lauf->baum();
    }

    // The window of album `nummer` (the key's when 0).
    frmAlbum* albumfenster(int nummer = 0) const
    {
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == (nummer ? nummer : album))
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
    void albumAktivieren(int nummer = 0)
    {
        frmAlbum* f = albumfenster(nummer);
        ASSERT_NE(f, nullptr);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(f->aussen());
        ASSERT_NE(rahmen, nullptr);
        Programmlauf::klicken(rahmen, QPoint(rahmen->width() / 3, 8));
    }

    QString abbildung() const { return lauf->gruppe() + QStringLiteral("/bilder/carabus_auratus.bmp"); }

    QList<frmIP*> editoren() const
    {
        QList<frmIP*> offen;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
                offen << e;
        return offen;
    }

    // The names of the pictures of album `nummer` (the key's when 0).
    QStringList bilder(int nummer = 0) const
    {
        const int a = nummer ? nummer : album;
        QStringList namen;
        for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(a); ++i)
            namen << Albumtabelle::programm().bild(a, i).Dateiname.toLower();
        return namen;
    }

    // The album file `pfad` opened through the open-album dialog of the
    // active album window; the number of the album it became.
    int albumdateiOeffnen(const QString& pfad)
    {
        const int alben = Albumanzahl();
        Programmlauf::sobaldModal([pfad](QWidget* modal) {
            auto* dialog = qobject_cast<frmOpenAlbum*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->ordnerZeigen(QFileInfo(pfad).path());
            const QList<QListWidgetItem*> treffer
                = dialog->filLoadList()->findItems(QFileInfo(pfad).fileName(), Qt::MatchFixedString);
            ASSERT_EQ(treffer.size(), 1);
            Programmlauf::klicken(dialog->filLoadList()->viewport(),
                                  dialog->filLoadList()->visualItemRect(treffer.front()).center());
            Programmlauf::klicken(dialog->cmdOpenAlbum());
        });
        Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Öffne Album...", "Open album...")});
        EXPECT_EQ(Albumanzahl(), alben + 1);
        return Albumanzahl() == alben + 1 ? Albumanzahl() : 0;
    }

    // Thumbnail `bild` of album `von` dragged with the right button and
    // dropped onto thumbnail `auf` of album `nach`. The offscreen window
    // system carries no drag: the drag starts as the user starts it, and the
    // drop arrives as a window system delivers it, to the widget under the
    // point of release.
    void ziehen(int von, int bild, int nach, int auf)
    {
        frmAlbum* quelle = albumfenster(von);
        frmAlbum* ziel = albumfenster(nach);
        ASSERT_TRUE(quelle && ziel);
        const QPoint start = zelle(*quelle->pbfThumb(), bild).center();
        const QPoint ende = zelle(*ziel->pbfThumb(), auf).center();
        ASSERT_FALSE(start.isNull() || ende.isNull());
        QTest::mousePress(quelle->pbfThumb(), Qt::RightButton, {}, start);
        QTest::mouseMove(quelle->pbfThumb(), start + QPoint(1, 1));
        QTest::mouseMove(quelle->pbfThumb(), start + QPoint(12, 12));
        Programmlauf::ereignisse();

        QWidget& rahmen = lauf->rahmen();
        QWidget* unter = rahmen.childAt(rahmen.mapFromGlobal(ziel->pbfThumb()->mapToGlobal(ende)));
        ASSERT_EQ(unter, ziel->pbfThumb()) << "the target thumbnail is covered";
        QMimeData daten;
        daten.setData(Thumbnailraster::ziehformat(), QByteArray::number(bild));
        QDragEnterEvent hinein(ende, Qt::CopyAction, &daten, Qt::RightButton, {});
        QApplication::sendEvent(unter, &hinein);
        QDragMoveEvent ueber(ende, Qt::CopyAction, &daten, Qt::RightButton, {});
        QApplication::sendEvent(unter, &ueber);
        ASSERT_TRUE(ueber.isAccepted()) << "the thumbnail does not take the drop";
        QDropEvent ab(ende, Qt::CopyAction, &daten, Qt::NoButton, {});
        QApplication::sendEvent(unter, &ab);
        Programmlauf::ereignisse();
    }

    int album = 0;
    Baum vorher;
    frmBook* buch = nullptr;
};

} // namespace

TEST_P(Album, BilderZufuegenZeigenUmbenennenUndAlsDateiWiederOeffnen)
{
    // Adding pictures: the dialog lists the group's pictures; "&Alle" adds
    // every one listed but the figure the album holds already.
    albumAktivieren();
    dialoge->meldung(wort("Schon im Album und nicht noch einmal zugefügt: 1 Bild", "Already in the album and not added again: 1 picture"));
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmAddImages*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_GE(dialog->filLoadList()->count(), 2);
        Programmlauf::klicken(dialog->alle());
        if (dialog->isVisible())
            Programmlauf::klicken(dialog->cmdDone());
    });
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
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
    const int wieder = albumdateiOeffnen(albumdatei);
    ASSERT_GE(wieder, 1);
    EXPECT_EQ(bilder(wieder), bilder());

    // A picture of the key's album dragged onto the first thumbnail of the
    // album from the file: it stands first there, the others move on; the
    // key's album keeps it. A drop writes nothing.
    const Baum mitDatei = lauf->baum();
    const QStringList vorDemZiehen = bilder(wieder);
    ziehen(album, nitens, wieder, 1);
    EXPECT_EQ(bilder(wieder), QStringList{QStringLiteral("carabus_nitens.jpg")} + vorDemZiehen);
    EXPECT_EQ(bilder().size(), vorDemZiehen.size());
    EXPECT_EQ(Unterschiede(mitDatei, lauf->baum()), QStringList());

    // Saved into its file and opened again, it holds the dropped picture.
    albumAktivieren(wieder);
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Speicher Album", "Save album")});
    EXPECT_EQ(Unterschiede(mitDatei, lauf->baum()), QStringList{QStringLiteral("~ carab/laufkaefer.imk")});
    const int nochmals = albumdateiOeffnen(albumdatei);
    ASSERT_GE(nochmals, 1);
    EXPECT_EQ(bilder(nochmals), bilder(wieder));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(Album, AbbildungImEditorVergroessertBeschriftetUndGespeichert)
{
    const QImage original(abbildung());
    ASSERT_EQ(original.size(), QSize(160, 120));

    // The figure's reference in the key opens the picture in an editor window.
    Programmlauf::klickeInText(*buch, Edition::aktuell().abbildungsverweis + QStringLiteral("1]"), 2);
    ASSERT_EQ(editoren().size(), 1) << "no image editor shows the figure";
    frmIP* editor = editoren().front();
    EXPECT_TRUE(editor->windowTitle().contains(QStringLiteral("carabus_auratus"), Qt::CaseInsensitive))
        << editor->windowTitle();
    EXPECT_EQ(editor->pbfIP()->bild().convertToFormat(QImage::Format_RGB32), original.convertToFormat(QImage::Format_RGB32));

    // Zoomed to 200 %: the entry alone is checked, the window takes the
    // picture at twice its size.
    const QString ansicht = wort("Ansicht", "View");
    Programmlauf::menue(*editor, {ansicht, QStringLiteral("200%")});
    EXPECT_TRUE(editor->mnuView200->isChecked());
    EXPECT_FALSE(editor->mnuViewActual->isChecked());
    EXPECT_EQ(editor->pbfIP()->zoom().prozent(), 200);
    EXPECT_GE(editor->pbfIP()->width(), 2 * original.width());
    Programmlauf::menue(*editor, {ansicht, wort("Originalgröße", "original size")});
    EXPECT_EQ(editor->pbfIP()->zoom().prozent(), 100);

    // A note: the line typed into the box that has the focus, added as a
    // white band under the picture, which stays as it was above it.
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<frmID*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The box has the focus once the dialog is the active window.
        const QPointer<QLineEdit> zeile = dialog->Text1;
        Programmlauf::warten([zeile] { return QApplication::focusWidget() == zeile; });
        if (QApplication::focusWidget() != zeile) {
            ADD_FAILURE() << "the line box does not have the focus";
            Programmlauf::klicken(dialog->Command6);
            return;
        }
        Programmlauf::tippen(QStringLiteral("Goldleiste"));
        Programmlauf::klicken(dialog->Command4);
    });
    Programmlauf::menue(*editor, {wort("Notiz", "Remark")});
    const QImage notiert = editor->pbfIP()->bild().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(notiert.size(), QSize(160, 135));
    EXPECT_EQ(notiert.copy(0, 0, 160, 120), original.convertToFormat(QImage::Format_RGB32));
    int weiss = 0;
    int dunkel = 0;
    for (int y = 120; y < 135; ++y) {
        for (int x = 0; x < 160; ++x) {
            const int grau = qGray(notiert.pixel(x, y));
            weiss += grau > 250;
            dunkel += grau < 100;
        }
    }
    EXPECT_GT(weiss, 160 * 15 / 2) << "the band is not white";
    EXPECT_GT(dunkel, 10) << "no line was drawn into the band";
    // Nothing is written before the user saves.
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());

    // "Speichern" writes the picture back into its own file.
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Speichern", "Save")});
    const Baum gespeichert = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, gespeichert), QStringList{QStringLiteral("~ carab/bilder/carabus_auratus.bmp")});
    EXPECT_EQ(QImage(abbildung()).convertToFormat(QImage::Format_RGB32), notiert);

    // Saved under a new name as a JPEG: the file comes, the window stands for
    // it, and it joins the key's album.
    const int imAlbum = Albumtabelle::programm().Bildanzahl(album);
    const QString neu = lauf->gruppe() + QStringLiteral("/bilder/auratus_notiz.jpg");
    dialoge->dateiSpeichern(neu);
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<qualitaet*>(modal);
        ASSERT_NE(dialog, nullptr);
        Programmlauf::klicken(dialog->speichern);
    });
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Speichern Bild als...", "Save picture as ...")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(gespeichert, lauf->baum()), QStringList{QStringLiteral("+ carab/bilder/auratus_notiz.jpg")});
    EXPECT_EQ(QImage(neu).size(), notiert.size());
    EXPECT_TRUE(editor->windowTitle().contains(QStringLiteral("auratus_notiz"), Qt::CaseInsensitive)) << editor->windowTitle();
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(album), imAlbum + 1);
    EXPECT_TRUE(bilder().contains(QStringLiteral("auratus_notiz.jpg"))) << bilder().join(QLatin1Char(' '));

    // Saved, the picture closes without a question.
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Schließe Bild", "Close picture")});
    EXPECT_TRUE(editoren().isEmpty());
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(gespeichert, lauf->baum()), QStringList{QStringLiteral("+ carab/bilder/auratus_notiz.jpg")});
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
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
