// Pictures on the user's paths: the album a command that brings a key to the
// front shows, the clipboard album and its placeholders, adding pictures to
// another album than the key's, and the names of picture files as the image
// editor, an album file and the page build hand them on. Pictures are made by
// ImageMagick, album files by the program's album writer.
#include "ablauf/bildaufgabe.h"
#include "ablauf/bilderzufuegen.h"

#include "albums/albumdatei.h"
#include "albums/thumbnail.h"
#include "albumwindow/frmaddimages.h"
#include "albumwindow/frmalbum.h"
#include "albumwindow/frmopenalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "htmlview/frmhttp.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/frmip.h"
#include "imageeditor/qualitaet.h"
#include "mainwindow/frmmdi.h"
#include "platform/tiff.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/fremdformate.h"
#include "support/httpserver.h"
#include "support/riesendateien.h"
#include "textwindow/frmbook.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

class Bildwege : public Bildaufgabe
{
protected:
    // A picture made by ImageMagick at `pfad`.
    static void bildMachen(const QString& pfad)
    {
        QDir().mkpath(QFileInfo(pfad).path());
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                    {QStringLiteral("-size"), QStringLiteral("160x120"), QStringLiteral("plasma:fractal"),
                                     QStringLiteral("-seed"), QStringLiteral("3"), pfad}),
                  0)
            << pfad;
    }

    bool albumZuSehen(int album) const
    {
        frmAlbum* f = albumfenster(album);
        return f && f->aussen()->isVisible();
    }

    // The sample key and, through the open dialog, the second one: their
    // albums.
    void zweiSchluessel(int& carabus, int& cychrus)
    {
        ASSERT_TRUE(lauf->starten());
        Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
        Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        ASSERT_EQ(Textanzahl(), 2);
        carabus = Texttabelle::programm()[1].Albumnummer;
        cychrus = Texttabelle::programm()[2].Albumnummer;
        ASSERT_GE(carabus, 1);
        ASSERT_GE(cychrus, 1);
        ASSERT_NE(carabus, cychrus);
    }

    // The key's first figure replaced by `name`, a copy of its picture made by
    // ImageMagick (an album takes no PNG).
    void ersteAbbildungAlsKopie(const QString& name)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {bilder() + QStringLiteral("carabus_auratus.png"), bilder() + name}), 0);
        ASSERT_TRUE(QFile::remove(bilder() + QStringLiteral("carabus_auratus.png")));
        ASSERT_TRUE(lauf->schluesselAendern({{"[carabus_auratus.png]", "[" + name.toLower().toLatin1() + "]"}}));
    }
};

} // namespace

// A key already open, reached from a page of the HTML view, comes to the
// front with its own album, as a click on its tab brings it: the album of the
// key shown before goes.
TEST_P(Bildwege, EinOffenerSchluesselVonDerSeiteKommtMitSeinemAlbum)
{
    int carabus = 0;
    int cychrus = 0;
    zweiSchluessel(carabus, cychrus);
    if (HasFatalFailure())
        return;

    // The first key's tab: its album, not the other's.
    auto* reiter = lauf->rahmen().findChild<QTabBar*>();
    ASSERT_NE(reiter, nullptr);
    Programmlauf::klicken(reiter, reiter->tabRect(0).center());
    ASSERT_EQ(Aktueller_Text(), 1);
    EXPECT_TRUE(albumZuSehen(carabus));
    EXPECT_FALSE(albumZuSehen(cychrus));

    // Its page in the HTML view; the second key's file typed into the
    // view's address box.
    Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    frmHTTP* ansicht = lauf->rahmen().HTTP();
    ASSERT_TRUE(Programmlauf::seiteGeladen(*ansicht));
    QLineEdit* feld = ansicht->Combo1()->lineEdit();
    ASSERT_NE(feld, nullptr);
    Programmlauf::klicken(feld);
    feld->selectAll();
    Programmlauf::tippenIn(feld, QUrl::fromLocalFile(lauf->schluessel(QStringLiteral("cychrus.txt"))).toString());
    Programmlauf::taste(Qt::Key_Return);
    ASSERT_TRUE(Programmlauf::warten([] { return Aktueller_Text() == 2; })) << Aktueller_Text();
    Programmlauf::ereignisse();

    EXPECT_TRUE(Programmlauf::buch(2)->isVisible());
    EXPECT_EQ(reiter->currentIndex(), 1);
    EXPECT_TRUE(albumZuSehen(cychrus));
    EXPECT_FALSE(albumZuSehen(carabus));
}

// So does a key already open that a name of another key's header leads to.
TEST_P(Bildwege, EinOffenerSchluesselUeberEinenVerweisKommtMitSeinemAlbum)
{
    int carabus = 0;
    int cychrus = 0;
    zweiSchluessel(carabus, cychrus);
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Aktueller_Text(), 2);
    ASSERT_TRUE(albumZuSehen(cychrus));

    // "carabus" in the name line of the second key's header.
    Programmlauf::klickeInText(*Programmlauf::buch(2), QStringLiteral("carabus"));
    ASSERT_TRUE(Programmlauf::warten([] { return Aktueller_Text() == 1; })) << Aktueller_Text();
    Programmlauf::ereignisse();
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(lauf->rahmen().findChild<QTabBar*>()->currentIndex(), 0);
    EXPECT_TRUE(albumZuSehen(carabus));
    EXPECT_FALSE(albumZuSehen(cychrus));
}

// And a key already open that a bookmark leads back to.
TEST_P(Bildwege, EinLesezeichenBringtSeinenSchluesselMitSeinemAlbum)
{
    int carabus = 0;
    int cychrus = 0;
    zweiSchluessel(carabus, cychrus);
    if (HasFatalFailure())
        return;
    auto* reiter = lauf->rahmen().findChild<QTabBar*>();
    ASSERT_NE(reiter, nullptr);

    // A bookmark in the first key's first couplet.
    Programmlauf::klicken(reiter, reiter->tabRect(0).center());
    ASSERT_EQ(Aktueller_Text(), 1);
    Programmlauf::klickeInText(*Programmlauf::buch(1), QStringLiteral("lebhaft"), 0);
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("setzen")));
    auto* lesezeichen = lauf->rahmen().findChild<QComboBox*>(QStringLiteral("Lesezeichen"));
    ASSERT_NE(lesezeichen, nullptr);

    // And one in the second key's; the list gone through with the arrow
    // keys, down to the second and up to the first.
    Programmlauf::klicken(reiter, reiter->tabRect(1).center());
    ASSERT_EQ(Aktueller_Text(), 2);
    ASSERT_TRUE(albumZuSehen(cychrus));
    Programmlauf::klickeInText(*Programmlauf::buch(2), QStringLiteral("Halsschild"), 0);
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("setzen")));
    ASSERT_EQ(lesezeichen->count(), 2);
    Programmlauf::klicken(lesezeichen->lineEdit());
    Programmlauf::taste(Qt::Key_Down);
    ASSERT_EQ(Aktueller_Text(), 2);
    // The key window took the focus.
    Programmlauf::klicken(lesezeichen->lineEdit());
    Programmlauf::taste(Qt::Key_Up);
    ASSERT_TRUE(Programmlauf::warten([] { return Aktueller_Text() == 1; })) << Aktueller_Text();
    Programmlauf::ereignisse();
    EXPECT_EQ(reiter->currentIndex(), 0);
    EXPECT_TRUE(albumZuSehen(carabus));
    EXPECT_FALSE(albumZuSehen(cychrus));
}

// A picture taken from the clipboard with the frame's button: its editor
// window comes with the clipboard album, whose placeholder takes the next
// picture from the clipboard when it is clicked.
TEST_P(Bildwege, DasZwischenablagealbumKommtMitDerAufnahme)
{
    ASSERT_TRUE(lauf->starten());
    QImage bild(64, 48, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QGuiApplication::clipboard()->setImage(bild);

    auto* knopf = lauf->rahmen().findChild<QToolButton*>(QStringLiteral("cmdClip"));
    ASSERT_NE(knopf, nullptr);
    Programmlauf::klicken(knopf);
    ASSERT_EQ(editoren().size(), 1);
    EXPECT_EQ(editoren().front()->pbfIP()->bild().size(), bild.size());
    ASSERT_TRUE(albumZuSehen(0)) << "the clipboard album is not shown";

    frmAlbum* ablage = albumfenster(0);
    int platz = 0;
    for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(0) && platz == 0; ++i)
        if (Albumtabelle::programm().bild(0, i).Pfad == Edition::aktuell().zwischenablage)
            platz = i;
    ASSERT_GE(platz, 1);
    const QRect z = zelle(*ablage->pbfThumb(), platz);
    ASSERT_FALSE(z.isEmpty()) << "the placeholder is not on the grid";
    QTest::mousePress(ablage->pbfThumb(), Qt::LeftButton, {}, z.center());
    QTest::mouseRelease(ablage->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    ASSERT_EQ(editoren().size(), 2);
    EXPECT_EQ(editoren().back()->pbfIP()->bild().size(), bild.size());
}

// "&Alle zufügen" into a new album takes every picture listed, also those the
// key's album holds; adding them to the key's album again adds none and says
// how many were left out.
TEST_P(Bildwege, AlleZufuegenNimmtWasDasZielalbumNichtHat)
{
    for (const char* name : {"carabus_nitens.jpg", "carabus_violaceus.jpg"})
        bildMachen(bilder() + QLatin1String(name));
    ASSERT_TRUE(lauf->starten());
    const int schluessel = Texttabelle::programm()[1].Albumnummer;
    ASSERT_GE(schluessel, 1);
    const QStringList neue{QStringLiteral("carabus_nitens.jpg"), QStringLiteral("carabus_violaceus.jpg")};

    albumAktivieren(schluessel);
    alleZufuegen();
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
    const int imSchluessel = Albumtabelle::programm().Bildanzahl(schluessel);
    for (const QString& n : neue)
        ASSERT_TRUE(namen(schluessel).contains(n)) << namen(schluessel).join(QLatin1Char(' '));

    // A new album from an editor window's menu, filled with "&Alle".
    frmIP* editor = ersteAbbildungOeffnen(*Programmlauf::buch(1));
    ASSERT_NE(editor, nullptr);
    const int alben = Albumanzahl();
    alleZufuegen();
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Neues Album...", "New album...")});
    ASSERT_EQ(Albumanzahl(), alben + 1);
    EXPECT_EQ(namen(Albumanzahl()), neue);

    // The key's album holds them already.
    albumAktivieren(schluessel);
    alleZufuegen();
    dialoge->meldung(wort("Schon im Album und nicht noch einmal zugefügt: 2 Bilder",
                          "Already in the album and not added again: 2 pictures"));
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(schluessel), imSchluessel);
}

// A figure whose file's name differs in case from the key's reference: the
// outside image editor gets the file as it lies on disk; "Save As" onto that
// file saves the album's own picture, which joins no album again; "Save As"
// proposes the group's picture folder as it is on disk, and the picture is
// written there.
TEST_P(Bildwege, DerBildeditorNimmtDieDateienWieSieAufDerPlatteLiegen)
{
    // The key names it in lower case.
    ersteAbbildungAlsKopie(QStringLiteral("Carabus_Auratus.JPG"));
    ASSERT_TRUE(lauf->starten());
    frmIP* editor = ersteAbbildungOeffnen(*Programmlauf::buch(1));
    ASSERT_NE(editor, nullptr);

    const QString programm = lauf->ort() + QStringLiteral("/malprogramm");
    dialoge->dateiOeffnen(programm);
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Bild-Editor wählen", "Select picture editor")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    Programmlauf::doppelklicken(editor->pbfIP()->viewport(), editor->pbfIP()->viewport()->rect().center());
    EXPECT_EQ(lauf->schreibtisch().gestartet,
              QStringList{programm + QLatin1Char(' ') + lauf->gruppe() + QStringLiteral("/bilder/Carabus_Auratus.JPG")});

    const int album = Texttabelle::programm()[1].Albumnummer;
    const int bilderImAlbum = Albumtabelle::programm().Bildanzahl(album);
    Baum vorher = lauf->baum();
    dialoge->dateiSpeichern(lauf->gruppe() + QStringLiteral("/bilder/Carabus_Auratus.JPG"));
    Programmlauf::sobaldModal([](QWidget* modal) {
        auto* dialog = qobject_cast<qualitaet*>(modal);
        ASSERT_NE(dialog, nullptr);
        Programmlauf::klicken(dialog->speichern);
    });
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Speichern Bild als...", "Save picture as ...")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList{QStringLiteral("~ carab/bilder/Carabus_Auratus.JPG")});
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(album), bilderImAlbum);

    vorher = lauf->baum();
    const QString kopie = lauf->gruppe() + QStringLiteral("/bilder/auratus_kopie.bmp");
    dialoge->dateiSpeichern(kopie);
    Programmlauf::menue(*editor, {wort("Datei", "File"), wort("Speichern Bild als...", "Save picture as ...")});
    ASSERT_TRUE(dialoge->alleBeantwortet());
    const SkriptDialoge::Aufruf& frage = dialoge->protokoll().back();
    EXPECT_EQ(QFileInfo(frage.vorschlag).path(), lauf->gruppe() + QStringLiteral("/bilder")) << frage.vorschlag;
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList{QStringLiteral("+ carab/bilder/auratus_kopie.bmp")});
}

// An album file moved with its pictures to another folder: the pictures are
// found beside it, under the folder name they had and under a renamed one,
// and open in the editor.
TEST_P(Bildwege, EinVerschobenesAlbumFindetSeineBilderNebenSich)
{
    ASSERT_TRUE(lauf->starten());
    const QString neu = lauf->gruppe() + QStringLiteral("/funde/");
    struct Fall { QString frueher; QString jetzt; };
    const QList<Fall> faelle{
        {QStringLiteral("/media/stick/funde/bilder/laufkaefer.jpg"), neu + QStringLiteral("bilder/laufkaefer.jpg")},
        {QStringLiteral("/home/alt/kaefer_2019/puppenraeuber.jpg"), neu + QStringLiteral("puppenraeuber.jpg")},
        {QStringLiteral("E:\\Sammlung\\funde\\bilder\\sandlaufkaefer.jpg"), neu + QStringLiteral("bilder/sandlaufkaefer.jpg")},
    };
    QList<QImage> thumbnails;
    QList<Albumzeile> zeilen;
    for (const Fall& f : faelle) {
        bildMachen(f.jetzt);
        thumbnails << QImage(f.jetzt).scaled(100, 100);
        zeilen.append({static_cast<int>(zeilen.size()) + 1, f.frueher, 7, 1});
    }
    const auto schwanz = Albumschwanz(zeilen, 24);
    ASSERT_TRUE(schwanz.has_value());
    QFile datei(neu + QStringLiteral("funde.imk"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Tiff::schreiben(thumbnails) + *schwanz);
    datei.close();

    albumAktivieren(Texttabelle::programm()[1].Albumnummer);
    Programmlauf::sobaldModal([neu](QWidget* modal) {
        auto* dialog = qobject_cast<frmOpenAlbum*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->ordnerZeigen(QDir::cleanPath(neu));
        const QList<QListWidgetItem*> treffer = dialog->filLoadList()->findItems(QStringLiteral("funde.imk"), Qt::MatchFixedString);
        ASSERT_EQ(treffer.size(), 1);
        Programmlauf::klicken(dialog->filLoadList()->viewport(), dialog->filLoadList()->visualItemRect(treffer.front()).center());
        Programmlauf::klicken(dialog->cmdOpenAlbum());
    });
    Programmlauf::menue(lauf->rahmen(), {wort("Album", "Album"), wort("Öffne Album...", "Open album...")});
    const int album = Albumanzahl();
    ASSERT_EQ(Albumtabelle::programm().album(album).Pfad, neu + QStringLiteral("funde.imk"));
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(album), faelle.size());
    for (int i = 1; i <= faelle.size(); ++i) {
        const Bild_Eintrag& b = Albumtabelle::programm().bild(album, i);
        EXPECT_EQ(b.Pfad, faelle[i - 1].jetzt) << faelle[i - 1].frueher;
        EXPECT_EQ(b.Dateilaenge, QFileInfo(faelle[i - 1].jetzt).size()) << faelle[i - 1].frueher;
    }

    // Held on its thumbnail, a picture shows in the editor.
    frmAlbum* f = albumfenster(album);
    ASSERT_NE(f, nullptr);
    const QRect z = zelle(*f->pbfThumb(), 2);
    ASSERT_FALSE(z.isEmpty());
    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    EXPECT_EQ(editoren().size(), 1);
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
}

// A TIFF figure gets its web copy when the key's page is built: the album's
// thumbnail names the copy in its caption band; the picture above the band
// stays.
TEST_P(Bildwege, DieWebkopieStehtImBandDesKleinbilds)
{
    // A short name, so the band shows it whole.
    ersteAbbildungAlsKopie(QStringLiteral("abb1.tif"));
    ASSERT_TRUE(lauf->starten());

    const int album = Texttabelle::programm()[1].Albumnummer;
    ASSERT_GE(album, 1);
    int platz = 0;
    for (int i = 1; i <= Albumtabelle::programm().Bildanzahl(album) && platz == 0; ++i)
        if (Albumtabelle::programm().bild(album, i).Dateiname.compare(QStringLiteral("abb1.tif"), Qt::CaseInsensitive) == 0)
            platz = i;
    ASSERT_GE(platz, 1) << namen(album).join(QLatin1Char(' '));
    const QImage vorher = Albumtabelle::programm().thumbnail(album, platz);

    Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
    const Bild_Eintrag& b = Albumtabelle::programm().bild(album, platz);
    ASSERT_NE(b.Dateiname.toLower(), QStringLiteral("abb1.tif")) << "no web copy was made";
    EXPECT_TRUE(QFileInfo::exists(bilder() + b.Dateiname)) << b.Dateiname;

    const QImage nachher = Albumtabelle::programm().thumbnail(album, platz);
    ASSERT_EQ(nachher.size(), vorher.size());
    const int band = nachher.height() - 16;
    EXPECT_EQ(nachher.copy(0, 0, nachher.width(), band), vorher.copy(0, 0, vorher.width(), band));
    EXPECT_NE(nachher.copy(0, band, nachher.width(), 16), vorher.copy(0, band, vorher.width(), 16))
        << "the caption band still names the old file";
    EXPECT_EQ(nachher, Band_zeichnen(vorher, Beschriftung(true, platz, b.Dateiname), Albumtabelle::programm().album(album).Farbtiefe));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Bildwege);

// A GIF of 43 bytes whose header claims a screen of 65535 x 1525 around one
// pixel: the album, the editor and the page build take what its frame holds.
TEST_P(Bildwege, EinGifMitRiesigemSchirmUmEinenBildpunkt)
{
    kleinesFeindlichesBild(QStringLiteral("schirm.gif"), Riesendateien::gif(QSize(65535, 1525)), QString(), QSize(1, 1));
}

// A JPEG of some 300 bytes claiming 9999 x 9999 pixels is damaged: the
// album shows no picture for it, the editor the message of a JPEG it cannot
// read.
TEST_P(Bildwege, EinJpegDasMehrBehauptetAlsEsHaelt)
{
    kleinesFeindlichesBild(QStringLiteral("riese.jpg"), Riesendateien::jpeg(QSize(9999, 9999)),
                           wort("Fehler beim Lesen der JPG.Datei.", "Error reading JPG-file."), QSize(1, 1));
}

// Files of kinds the program does not read, each under a kilobyte, named as
// a JPEG figure: the WebP and the SVG claim 10000 x 9999 pixels, the PBM and
// PGM are ImageMagick's, the PNG is cut short. The album shows no picture for
// them, the editor the message of a JPEG it cannot read, the page build
// leaves them as they are; none costs what its header claims.
class FremdeBildarten : public Bildwege
{
protected:
    void fremdeArt(int index)
    {
        const QList<Fremdformate::Datei> dateien = Fremdformate::alle();
        ASSERT_LT(index, dateien.size());
        SCOPED_TRACE(dateien[index].art);
        kleinesFeindlichesBild(QStringLiteral("fremd.jpg"), dateien[index].inhalt,
                               wort("Fehler beim Lesen der JPG.Datei.", "Error reading JPG-file."), QSize(1, 1));
    }
};

TEST_P(FremdeBildarten, WebP) { fremdeArt(0); }
TEST_P(FremdeBildarten, Svg) { fremdeArt(1); }
TEST_P(FremdeBildarten, Pbm) { fremdeArt(2); }
TEST_P(FremdeBildarten, Pgm) { fremdeArt(3); }
TEST_P(FremdeBildarten, AbgeschnittenesPng) { fremdeArt(4); }

AUFGABE_IN_BEIDEN_AUSGABEN(FremdeBildarten);
