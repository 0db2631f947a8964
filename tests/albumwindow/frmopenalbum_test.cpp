// The open-album dialog through real input: its lists, the preview strip,
// opening, and a recent album that is gone.
#include "albumwindow/albumdateidienst.h"
#include "albumwindow/frmopenalbum.h"

#include "albums/albumdatei.h"
#include "editions/edition.h"
#include "platform/tiff.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/hauptfensterzustand.h"
#include "support/riesendateien.h"
#include "support/skriptdialoge.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The hue moves on by 37 degrees for each picture and wraps at 360: picture 1 gets 37, picture 10
// gets 370 % 360 = 10. As 37 and 360 share no factor, no hue comes back within 360 pictures.
QColor farbe(int i)
{
    return QColor::fromHsv((i * 37) % 360, 200, 200);
}

// The text that follows the TIFF in an album: a "#", one CRLF-ended line for each picture,
// numbered from 1, and a closing line. For n = 1 it is #1,"/fehlt/b1.jpg",7,1 and then "167".
QByteArray schwanz(int n)
{
    QByteArray s("#");
    for (int i = 1; i <= n; ++i)
        s += QByteArray::number(i) + ",\"/fehlt/b" + QByteArray::number(i) + ".jpg\",7,1\r\n";
    return s + "\"167\"\r\n";
}

// The same n goes into the pictures and into the text after them, so each picture has its line.
QByteArray album(int n)
{
    QList<QImage> bilder;
    for (int i = 1; i <= n; ++i) {
        QImage b(30, 30, QImage::Format_RGB32);
        b.fill(farbe(i));
        bilder.append(b);
    }
    return Tiff::schreiben(bilder) + schwanz(n);
}

// The album table and the defaults belong to the whole program and outlive a dialog, so the
// fixture resets them before and after each test; otherwise Albumanzahl() would count another
// test's albums.
struct OeffneAlbum : ::testing::Test
{
    OeffneAlbum()
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Albumtabelle::programm().leeren();
        Albumvorgaben = Albumvorgabewerte();
    }
    ~OeffneAlbum() override
    {
        Albumtabelle::programm().leeren();
        Albumvorgaben = Albumvorgabewerte();
    }

    // Returns the full path of the new file. The QFile closes when the function returns, so the
    // bytes are out before a dialog reads them. EXPECT stands here because ASSERT needs a function
    // that returns nothing.
    QString datei(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    // The cells shown, by picture number, with their column and row.
    static QStringList gezeigt(const frmOpenAlbum& dialog)
    {
        QStringList zellen;
        // The preview hands out a null pointer past its last picture, which ends the loop; without
        // pictures the list stays empty.
        for (int i = 1; dialog.pbfPreview(i); ++i) {
            const QLabel* z = dialog.pbfPreview(i);
            // isHidden() asks for the label's own flag, not whether its window is on screen.
            // Picture 6 at x = Zelle, y = 2 * Zelle becomes "6:1,2".
            if (!z->isHidden())
                zellen << QStringLiteral("%1:%2,%3").arg(i).arg(z->x() / Albumvorschau::Zelle).arg(z->y() / Albumvorschau::Zelle);
        }
        return zellen;
    }

    QTemporaryDir ordner;
};

} // namespace

TEST_F(OeffneAlbum, LeererOrdner)
{
    frmOpenAlbum dialog;
    dialog.ordnerZeigen(ordner.path());
    EXPECT_EQ(dialog.filLoadList()->count(), 0);
    EXPECT_TRUE(dialog.txtLoadList()->text().isEmpty());
    EXPECT_FALSE(dialog.cmdOpenAlbum()->isEnabled());
    EXPECT_FALSE(dialog.cmdPreviewAlbum()->isEnabled());
}

// The captions of the count and of the colour depth stand in two lines
// each, broken at their wide gap: "Anzahl" over "der Bilder:", "Album" over
// "Farbtiefe:".
TEST_F(OeffneAlbum, ZaehlerbeschriftungenInZweiZeilen)
{
    frmOpenAlbum dialog;
    // The labels get their real sizes when the window is laid out, so it must be up before they
    // are measured.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const struct
    {
        const char* name;
        QString text;
    } faelle[] = {{"lblNum", QStringLiteral("Anzahl      der Bilder:")},
                  {"lblDepth", QStringLiteral("Album   Farbtiefe:")}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto* beschriftung = dialog.findChild<QLabel*>(QString::fromLatin1(fall.name));
        ASSERT_NE(beschriftung, nullptr);
        EXPECT_EQ(beschriftung->text().toStdString(), fall.text.toStdString());
        const int zeile = beschriftung->fontMetrics().lineSpacing();
        // The height the wrapped text needs at the label's present width. At least two and less
        // than three line heights means two lines; the last check asks whether the label has that
        // much room.
        const int hoehe = beschriftung->heightForWidth(beschriftung->width());
        EXPECT_GE(hoehe, 2 * zeile);
        EXPECT_LT(hoehe, 3 * zeile);
        EXPECT_GE(beschriftung->height(), hoehe) << "both lines are shown";
    }
}

TEST_F(OeffneAlbum, VorschauVon5_9Und10Bildern)
{
    datei(QStringLiteral("a5.imk"), album(5));
    datei(QStringLiteral("b9.imk"), album(9));
    datei(QStringLiteral("c10.imk"), album(10));
    datei(QStringLiteral("notiz.txt"), "x");
    frmOpenAlbum dialog;
    dialog.ordnerZeigen(ordner.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Four files lie in the folder and three are listed: notiz.txt is left out. The first name
    // goes into the text field without a click.
    ASSERT_EQ(dialog.filLoadList()->count(), 3);
    EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("a5.imk"));
    EXPECT_TRUE(dialog.cmdOpenAlbum()->isEnabled());

    QTest::mouseClick(dialog.cmdPreviewAlbum(), Qt::LeftButton);
    EXPECT_EQ(dialog.lblImageCount()->text(), QStringLiteral(" 5"));
    EXPECT_EQ(dialog.lblBitDepth()->text(), QStringLiteral("24"));
    // Two columns, filled row by row: picture i stands in column (i - 1) % 2 and row (i - 1) / 2,
    // so picture 5 is at 0,2. Five pictures need three of the four rows, so there is nothing to
    // scroll.
    EXPECT_EQ(gezeigt(dialog), (QStringList{"1:0,0", "2:1,0", "3:0,1", "4:1,1", "5:0,2"}));
    EXPECT_FALSE(dialog.vsbPreview()->isEnabled());
    EXPECT_FALSE(dialog.cmdPreviewAlbum()->isEnabled());

    // A click on another file: the preview is the old name's and goes.
    QListWidget* liste = dialog.filLoadList();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("b9.imk"));
    EXPECT_TRUE(gezeigt(dialog).isEmpty());
    EXPECT_TRUE(dialog.cmdPreviewAlbum()->isEnabled());
    QTest::mouseClick(dialog.cmdPreviewAlbum(), Qt::LeftButton);
    // Nine pictures need five rows and four fit, which leaves one step to scroll. At that step
    // pictures 1 and 2 are gone and 3 to 9 move up a row.
    EXPECT_EQ(dialog.vsbPreview()->maximum(), 1);
    EXPECT_TRUE(dialog.vsbPreview()->isEnabled());
    dialog.vsbPreview()->setValue(1);
    EXPECT_EQ(gezeigt(dialog), (QStringList{"3:0,0", "4:1,0", "5:0,1", "6:1,1", "7:0,2", "8:1,2", "9:0,3"}));

    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(2)).center());
    QTest::mouseClick(dialog.cmdPreviewAlbum(), Qt::LeftButton);
    EXPECT_EQ(dialog.vsbPreview()->maximum(), 1);
    dialog.vsbPreview()->setValue(1);
    EXPECT_EQ(gezeigt(dialog).size(), 8);
    EXPECT_EQ(gezeigt(dialog).last(), QStringLiteral("10:1,3"));

    // Typing another name empties the preview as well.
    QTest::keyClicks(dialog.txtLoadList(), QStringLiteral("x"));
    EXPECT_TRUE(gezeigt(dialog).isEmpty());
    EXPECT_EQ(dialog.Bilderzahl(), 0);
}

TEST_F(OeffneAlbum, VorschauDekodiertNurWasSieZeigt)
{
    datei(QStringLiteral("a20.imk"), album(20));
    frmOpenAlbum dialog;
    dialog.ordnerZeigen(ordner.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.cmdPreviewAlbum(), Qt::LeftButton);
    ASSERT_EQ(dialog.Bilderzahl(), 20);
    // A cell whose pixmap is still null has not been decoded, so this lists what has been read so
    // far, in view or not.
    const auto dekodiert = [&dialog] {
        QList<int> zellen;
        for (int i = 1; i <= dialog.Bilderzahl(); ++i) {
            if (!dialog.pbfPreview(i)->pixmap().isNull())
                zellen << i;
        }
        return zellen;
    };
    EXPECT_EQ(dekodiert(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    dialog.vsbPreview()->setValue(1);
    // One row further brings in 9 and 10. Pictures 1 and 2 have left the view but keep their
    // pixmaps.
    EXPECT_EQ(dekodiert(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Each cell shows its own picture.
    for (int i : {1, 10}) {
        // One pixel is enough, as each picture has a single colour: hue 37 for picture 1, hue 10
        // for picture 10.
        const QImage zelle = dialog.pbfPreview(i)->pixmap().toImage();
        EXPECT_EQ(zelle.pixel(zelle.width() / 2, zelle.height() / 2), farbe(i).rgb()) << i;
    }
}

TEST_F(OeffneAlbum, RiesigeBilderWerdenInVorschauUndBeimOeffnenAbgelehnt)
{
    // One such picture has 41474 * 3792 = 157269408 pixels, about 600 MB at four bytes each, so
    // decoding even one would break the limit of 64 below.
    datei(QStringLiteral("riese.imk"), Riesendateien::tiff(QList<QSize>(4, QSize(41474, 3792))) + schwanz(4));
    SkriptDialoge dialoge;
    frmOpenAlbum dialog;
    dialog.ordnerZeigen(ordner.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.txtLoadList()->text(), QStringLiteral("riese.imk"));
    const qint64 speicher = Riesendateien::spitzenspeicherMB();

    dialoge.meldung(QStringLiteral("41474 × 3792"));
    QTest::mouseClick(dialog.cmdPreviewAlbum(), Qt::LeftButton);
    EXPECT_EQ(dialog.lblImageCount()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.lblBitDepth()->text(), QStringLiteral("--"));
    EXPECT_EQ(dialog.pbfPreview(1), nullptr);

    dialoge.meldung(QStringLiteral("41474 × 3792"));
    QTest::mouseClick(dialog.cmdOpenAlbum(), Qt::LeftButton);
    EXPECT_TRUE(dialog.abgewiesen());
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), 0);
    EXPECT_LT(Riesendateien::spitzenspeicherMB() - speicher, 64);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(OeffneAlbum, OeffnenUndAbweisen)
{
    datei(QStringLiteral("gut.imk"), album(2));
    // Without its last three bytes the text ends in "167 with neither closing quote nor line end,
    // while the pictures and their lines stay whole.
    datei(QStringLiteral("kaputt.imk"), album(2).chopped(3));
    SkriptDialoge dialoge;
    frmOpenAlbum dialog;
    dialog.ordnerZeigen(ordner.path());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QListWidget* liste = dialog.filLoadList();

    // A bad file: its message, no album, the dialog hidden as it was left.
    dialoge.meldung(QStringLiteral("(2)"));
    const QPoint kaputt = liste->visualItemRect(liste->item(1)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, kaputt);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, kaputt);
    EXPECT_TRUE(dialog.isHidden());
    EXPECT_TRUE(dialog.abgewiesen());
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), 0);
    EXPECT_EQ(dialog.txtLoadList()->text(), QStringLiteral("kaputt.imk"));

    // The same dialog is used again: the refusal before must not stand in the way of a good file.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    QTest::mouseClick(dialog.cmdOpenAlbum(), Qt::LeftButton);
    EXPECT_TRUE(dialog.geoeffnet());
    ASSERT_EQ(Albumtabelle::programm().Albumanzahl(), 1);
    EXPECT_EQ(Albumtabelle::programm().album(1).Titel, QStringLiteral("gut.imk"));
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(1), 2);
    EXPECT_TRUE(dialoge.alleBeantwortet());
}

TEST_F(OeffneAlbum, VerschwundenerZuletztGeoeffneterEintrag)
{
    Albumdateidienst dienst;
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Datei nicht gefunden"));
    // No folder weg exists, so opening ends in the message. The hand-over name has to be empty
    // after that too, or the missing file would still stand in it.
    dienst.oeffnen(ordner.filePath(QStringLiteral("weg/alt.imk")));
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), 0);
    EXPECT_TRUE(Hauptfensterzustand.Uebergabe_Datei.isEmpty());
    EXPECT_TRUE(dialoge.alleBeantwortet());

    // A file that is there opens; the hand-over is emptied after it too.
    dienst.oeffnen(datei(QStringLiteral("da.imk"), album(3)));
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), 1);
    EXPECT_TRUE(Hauptfensterzustand.Uebergabe_Datei.isEmpty());
}
