// Pages scanned in black and white as a key's figure, stored as CCITT
// group 4 TIFF by ImageMagick, netpbm and libtiff, in strips and in tiles
// (also smaller than one tile), and in other compressions without the tag
// that names their colours: the album shows them, the image editor opens
// them at one bit a pixel, the add-pictures preview shows them, and the page
// build makes their web copies, none of them at the cost of a colour copy of
// the page, each as libtiff reads it. So are TIFF pictures with channels
// beyond colour and alpha. A GIF whose
// screen is far larger than its frames shows as the frames' area, wherever
// they stand. And the editor's message for a picture it cannot open says
// what is wrong: a file that is there is damaged or of a kind the program
// does not read, only a file that is not there is missing.
#include "ablauf/bildaufgabe.h"

#include "albumwindow/frmaddimages.h"
#include "platform/picbufgrenzen.h"
#include "platform/tiff.h"
#include "support/fremdformate.h"
#include "support/mehrkanalbilder.h"
#include "support/scanseiten.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class GescannteSeiten : public Bildaufgabe
{
protected:
    // What a step may add to the program's memory beyond a byte for every
    // pixel of the page (a web copy's colour indices): the page at one bit
    // a pixel and room for the rest. A colour copy of an A4 page at 600 dpi
    // alone is 139 MB.
    static constexpr qint64 kSeiteMB = 64;
    // The processor time the editor and the preview may take to show the
    // page (in colour, a tiled A4 page took seconds); the time on the clock
    // is what a busy machine leaves the program.
    static constexpr qint64 kSeiteMs = 5000;
    // The processor time the page build may take with it, its web copy a
    // GIF of the whole page.
    static constexpr qint64 kSeitenbauMs = 15000;

    // `name` of `inhalt` as the key's figure, a page of `groesse` whose
    // thumbnail shows the bar when `balken`. `wieLibtiff`: the page as
    // libtiff reads it into colour, when the editor's picture and the web
    // copy of a bilevel page are to be compared pixel for pixel; `einBit`: a
    // bilevel page, held at one bit a pixel, whose web copy is a GIF.
    void seiteDurchAlleWege(const QString& name, const QByteArray& inhalt, QSize groesse, bool balken,
                            const QImage& wieLibtiff = QImage(), bool einBit = true)
    {
        ASSERT_FALSE(inhalt.isEmpty());
        ersteAbbildungAls(name, inhalt);
        if (HasFatalFailure())
            return;
        qint64 spitze = Riesendateien::spitzenspeicherMB();
        ASSERT_TRUE(lauf->starten());
        EXPECT_TRUE(dialoge->alleBeantwortet());
        const int album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_GE(album, 1);
        const int platz = static_cast<int>(namen(album).indexOf(name)) + 1;
        ASSERT_GE(platz, 1) << namen(album).join(QLatin1Char(' ')).toStdString();

        // The album: the page read (a picture that cannot be read enters as
        // a white cell of the cell's size), the bar on its thumbnail.
        const Bild_Eintrag eintrag = Albumtabelle::programm().bild(album, platz);
        EXPECT_EQ(QSize(eintrag.Breite, eintrag.Hoehe), groesse);
        const QImage thumbnail = Albumtabelle::programm().thumbnail(album, platz);
        int dunkelste = 255;
        for (int y = 0; y < thumbnail.height() - 16; ++y)
            for (int x = 0; x < thumbnail.width(); ++x)
                dunkelste = std::min(dunkelste, qGray(thumbnail.pixel(x, y)));
        EXPECT_EQ(dunkelste < 64, balken) << dunkelste;

        // The editor: a bilevel page at one bit a pixel.
        spitze = Riesendateien::spitzenspeicherMB();
        qint64 arbeit = Riesendateien::prozessorzeitMs();
        frmIP* editor = ersteAbbildungOeffnen(*Programmlauf::buch(1));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kSeiteMs);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - spitze, kSeiteMB);
        const QImage& bild = editor->pbfIP()->bild();
        EXPECT_EQ(bild.size(), groesse);
        if (einBit) {
            EXPECT_EQ(bild.format(), QImage::Format_Mono);
            EXPECT_LE(bild.sizeInBytes(), Bildgrenzen::BytesOhneDaten);
        }
        if (wieLibtiff.isNull()) {
            EXPECT_EQ(bild.pixel(Scanseiten::balken(groesse).center()), balken ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        } else {
            EXPECT_EQ(bild.convertToFormat(QImage::Format_RGB32), wieLibtiff);
        }

        // The add-pictures dialog's preview of the file; the dialog lists
        // the files named as the key is.
        spitze = Riesendateien::spitzenspeicherMB();
        QString aufloesung;
        bool vorschau = false;
        Programmlauf::sobaldModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmAddImages*>(modal);
            ASSERT_NE(dialog, nullptr);
            QListWidget* liste = dialog->filLoadList();
            const QList<QListWidgetItem*> treffer = liste->findItems(name, Qt::MatchFixedString);
            QStringList alle;
            for (int i = 0; i < liste->count(); ++i)
                alle << liste->item(i)->text();
            EXPECT_EQ(treffer.size(), 1) << dialog->ordner().toStdString() << ": " << alle.join(' ').toStdString();
            if (treffer.size() == 1) {
                liste->scrollToItem(treffer.front());
                Programmlauf::klicken(liste->viewport(), liste->visualItemRect(treffer.front()).center());
                aufloesung = dialog->lblResolution()->text();
                vorschau = !dialog->pbfPreview()->pixmap().isNull();
            }
            Programmlauf::klicken(dialog->cmdDone());
        });
        albumAktivieren(album);
        arbeit = Riesendateien::prozessorzeitMs();
        Programmlauf::menue(lauf->rahmen(),
                            {wort("Album", "Album"), wort("Füge Bilder zum Album...", "Add pictures to album...")});
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kSeiteMs);
        EXPECT_EQ(aufloesung, QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height()));
        EXPECT_TRUE(vorschau);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - spitze, kSeiteMB);

        // The page build: the web copy, a GIF of a bilevel page; the TIFF
        // kept among the originals.
        spitze = Riesendateien::spitzenspeicherMB();
        arbeit = Riesendateien::prozessorzeitMs();
        Programmlauf::menue(*Programmlauf::buch(1), {wort("Bearbeiten", "Edit"), wort("HTML erzeugen", "Create HTML")});
        EXPECT_TRUE(dialoge->alleBeantwortet());
        EXPECT_LT(Riesendateien::prozessorzeitMs() - arbeit, kSeitenbauMs);
        EXPECT_LT(Riesendateien::spitzenspeicherMB() - spitze,
                  kSeiteMB + qint64(groesse.width()) * groesse.height() / (1 << 20));
        const Baum nachher = lauf->baum();
        const auto original = nachher.find(QStringLiteral("carab/bilder/Originale/") + name);
        ASSERT_NE(original, nachher.end());
        EXPECT_EQ(original->second, inhalt);
        const QString kopie = Albumtabelle::programm().bild(album, platz).Dateiname;
        QImageReader leser(bilder() + kopie);
        EXPECT_EQ(leser.size(), groesse);
        if (!einBit)
            return;
        EXPECT_TRUE(kopie.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) << kopie.toStdString();
        EXPECT_EQ(leser.format(), "gif");
        if (!wieLibtiff.isNull()) {
            EXPECT_EQ(leser.read().convertToFormat(QImage::Format_RGB32), wieLibtiff);
        }
    }
};

} // namespace

// The blank A4 page at 600 dpi as ImageMagick writes it: a kilobyte.
TEST_P(GescannteSeiten, EineLeereA4SeiteVonImageMagick)
{
    seiteDurchAlleWege(QStringLiteral("carabus_etikett.tif"), Scanseiten::vonImageMagick(QSize(4960, 7016)),
                       QSize(4960, 7016), false);
}

// An A4 page with a black bar, in strips of 64 rows as scanner programs
// store it.
TEST_P(GescannteSeiten, EineA4SeiteInStreifen)
{
    seiteDurchAlleWege(QStringLiteral("carabus_a4.tif"), Scanseiten::tiff(QSize(4960, 7016), {.zeilenJeStreifen = 64}),
                       QSize(4960, 7016), true);
}

// A blank page of 9000 x 9000 in one strip.
TEST_P(GescannteSeiten, EineSeiteVon9000Mal9000)
{
    seiteDurchAlleWege(QStringLiteral("carabus_9000.tif"), Scanseiten::tiff(QSize(9000, 9000), {.balken = false}),
                       QSize(9000, 9000), false);
}

// A page of 10000 x 10000 with its bar, in the fill order of fax programs:
// the largest a picture may be.
TEST_P(GescannteSeiten, DieGroessteSeite)
{
    seiteDurchAlleWege(QStringLiteral("carabus_10000.tif"),
                       Scanseiten::tiff(QSize(10000, 10000), {.zeilenJeStreifen = 128, .niedrigesBitZuerst = true}),
                       QSize(10000, 10000), true);
}

// The blank A4 page as netpbm writes it, stored by tiffcp in tiles of 256 x
// 256: 24 KB.
TEST_P(GescannteSeiten, EineLeereA4SeiteInKacheln)
{
    seiteDurchAlleWege(QStringLiteral("carabus_kacheln.tif"),
                       Scanseiten::inKacheln(Scanseiten::vonNetpbm(QSize(4960, 7016), false), 256), QSize(4960, 7016),
                       false);
}

// The largest page with its bar in tiles of 512 x 512.
TEST_P(GescannteSeiten, DieGroessteSeiteInKacheln)
{
    seiteDurchAlleWege(QStringLiteral("carabus_10000_kacheln.tif"),
                       Scanseiten::inKacheln(Scanseiten::tiff(QSize(10000, 10000), {.zeilenJeStreifen = 128}), 512),
                       QSize(10000, 10000), true);
}

// The largest blank page as netpbm writes it, in tiles that claim to be
// 1279 pixels wide and without the tag that names its colours, as damaged
// files (and the fuzzer) have them: libtiff reads it, and so does the
// program, at one bit a pixel.
TEST_P(GescannteSeiten, DieGroessteSeiteInKachelnOhneStandard)
{
    const QByteArray kacheln = Scanseiten::inKacheln(Scanseiten::vonNetpbm(QSize(10000, 10000), false), 512);
    seiteDurchAlleWege(QStringLiteral("carabus_ohne_standard.tif"),
                       Scanseiten::mitKachelbreite(Scanseiten::ohneFarbangabe(kacheln), 1279), QSize(10000, 10000),
                       false);
}

// A page smaller than one tile high, and the last tile across reaching
// past its edge, as tiffcp stores it in tiles of 256 x 256: every way shows
// what of the tiles lies inside the page, pixel for pixel as libtiff reads
// it.
TEST_P(GescannteSeiten, EineSeiteKleinerAlsEineKachel)
{
    const QSize groesse(2480, 200);
    const QByteArray kacheln =
        Scanseiten::inKacheln(Scanseiten::pnmtotiff(Scanseiten::muster(groesse), {QStringLiteral("-g4")}), 256);
    seiteDurchAlleWege(QStringLiteral("carabus_zeile.tif"), kacheln, groesse, true, Scanseiten::wieLibtiff(kacheln));
}

// Bilevel pages without the tag that names their colours, compressed with
// LZW in strips and uncompressed in tiles: 0 is black, as libtiff reads
// them (only pages compressed as faxes are take 0 as white).
TEST_P(GescannteSeiten, EineLzwSeiteOhneFarbangabe)
{
    const QByteArray seite = Scanseiten::ohneFarbangabe(
        Scanseiten::pnmtotiff(Scanseiten::muster(QSize(300, 200)), {QStringLiteral("-lzw")}));
    seiteDurchAlleWege(QStringLiteral("carabus_lzw.tif"), seite, QSize(300, 200), true, Scanseiten::wieLibtiff(seite));
}

TEST_P(GescannteSeiten, EineSeiteOhneFarbangabeInKacheln)
{
    const QByteArray seite = Scanseiten::ohneFarbangabe(Scanseiten::inKacheln(
        Scanseiten::pnmtotiff(Scanseiten::muster(QSize(300, 200)), {QStringLiteral("-g4")}), 64, "none"));
    seiteDurchAlleWege(QStringLiteral("carabus_roh.tif"), seite, QSize(300, 200), true, Scanseiten::wieLibtiff(seite));
}

// Pictures with channels beyond colour and alpha, of 80 and 72 bits a
// pixel: shown as libtiff reads them, their web copies made.
TEST_P(GescannteSeiten, EinBildMitZusatzkanal)
{
    const QByteArray bild = Mehrkanalbilder::rgbMitAlpha(QSize(160, 120), 16, 1);
    seiteDurchAlleWege(QStringLiteral("carabus_kanal.tif"), bild, QSize(160, 120), true, Scanseiten::wieLibtiff(bild),
                       false);
}

TEST_P(GescannteSeiten, EinBildMitFuenfZusatzkanaelen)
{
    const QByteArray bild = Mehrkanalbilder::rgbMitAlpha(QSize(160, 120), 8, 5);
    seiteDurchAlleWege(QStringLiteral("carabus_kanaele.tif"), bild, QSize(160, 120), true, Scanseiten::wieLibtiff(bild),
                       false);
}

AUFGABE_IN_BEIDEN_AUSGABEN(GescannteSeiten);

namespace {

class Bildmeldungen : public Bildaufgabe
{
protected:
    QString defekt() const
    {
        return wort("Datei defekt oder unbekanntes Format. Bitte Optionsschalter für Dateiformat prüfen.",
                    "File corrupted ore wrong format. Check file type option.");
    }

    // The editor's message for the key's first figure, `name` of `inhalt`:
    // the damaged picture's, under its own title; the album and the page
    // build go on without it (a page build that makes web copies of figures
    // of the kind says it cannot make this one: `seitenmeldung`).
    void defekteAbbildung(const QString& name, const QByteArray& inhalt, const QString& seitenmeldung = QString())
    {
        kleinesFeindlichesBild(name, inhalt, defekt(), QSize(1, 1), seitenmeldung);
        const auto meldung = std::find_if(dialoge->protokoll().begin(), dialoge->protokoll().end(),
                                          [this](const SkriptDialoge::Aufruf& a) { return a.text.contains(defekt()); });
        ASSERT_NE(meldung, dialoge->protokoll().end());
        EXPECT_EQ(meldung->titel, wort("Kann Bild-Datei nicht lesen", "Cannot read picture file"));
        EXPECT_FALSE(meldung->text.contains(wort("Kann Originaldatei nicht finden", "Picture file not found")));
    }
};

} // namespace

// A GIF of 43 bytes whose header claims a screen of 65535 x 65535 around one
// pixel: shown as that pixel, in the album, the editor and the page build.
TEST_P(Bildmeldungen, EinGifMitQuadratischemRiesenschirmUmEinenBildpunkt)
{
    kleinesFeindlichesBild(QStringLiteral("quadrat.gif"), Riesendateien::gif(QSize(65535, 65535)), QString(),
                           QSize(1, 1));
}

// A valid GIF of ImageMagick's whose frame of 40 x 30 stands at 5000, 4000
// on a screen of 9000 x 9000, or of 65535 x 65535: shown as the frame.
TEST_P(Bildmeldungen, EinGifMitRahmenFernVomUrsprung)
{
    kleinesFeindlichesBild(QStringLiteral("versetzt.gif"),
                           Riesendateien::gifVonImageMagick(QSize(9000, 9000), QPoint(5000, 4000)), QString(),
                           QSize(40, 30));
}

TEST_P(Bildmeldungen, EinGifMitRahmenFernVomUrsprungAufGroesstemSchirm)
{
    kleinesFeindlichesBild(QStringLiteral("versetzt.gif"),
                           Riesendateien::gifVonImageMagick(QSize(65535, 65535), QPoint(5000, 4000)), QString(),
                           QSize(40, 30));
}

// A TIFF page of 16000 x 1 whose directory claims 19789 samples a pixel, a
// row of 316 MB: damaged, refused before a row is decoded, by the editor and
// by the page build that would make its web copy.
TEST_P(Bildmeldungen, EinTiffMitMehrProbenAlsEinBildHat)
{
    defekteAbbildung(QStringLiteral("proben.tif"), Riesendateien::tiffMitProben(QSize(16000, 1), 19789, 8),
                     wort("ist beschädigt oder hat ein Format", "is damaged or of a format"));
}

// Files of kinds the program does not read, under the names of kinds it
// reads (not JPEG, whose reader has a message of its own).
TEST_P(Bildmeldungen, EinPbmAlsBmp)
{
    defekteAbbildung(QStringLiteral("fremd.bmp"), Fremdformate::alle().at(2).inhalt);
}

TEST_P(Bildmeldungen, EinWebpAlsGif)
{
    defekteAbbildung(QStringLiteral("fremd.gif"), Fremdformate::webp(QSize(40, 30)));
}

// A BMP cut off in its header.
TEST_P(Bildmeldungen, EinBeschaedigtesBmp)
{
    QByteArray bmp;
    QBuffer puffer(&bmp);
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly) && QImage(8, 6, QImage::Format_RGB32).save(&puffer, "bmp"));
    defekteAbbildung(QStringLiteral("kaputt.bmp"), bmp.left(20));
}

// Only a file that is not there is missing: the figure's file deleted while
// the key is open, its thumbnail held in the album.
TEST_P(Bildmeldungen, EineFehlendeDatei)
{
    QImage bild(40, 30, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray bmp;
    QBuffer puffer(&bmp);
    ASSERT_TRUE(puffer.open(QIODevice::WriteOnly) && bild.save(&puffer, "bmp"));
    ersteAbbildungAls(QStringLiteral("weg.bmp"), bmp);
    ASSERT_TRUE(lauf->starten());
    const int album = Texttabelle::programm()[1].Albumnummer;
    const int platz = static_cast<int>(namen(album).indexOf(QStringLiteral("weg.bmp"))) + 1;
    ASSERT_GE(platz, 1);
    ASSERT_TRUE(QFile::remove(bilder() + QStringLiteral("weg.bmp")));
    frmAlbum* f = albumfenster(album);
    ASSERT_NE(f, nullptr);
    const QRect z = zelle(*f->pbfThumb(), platz);
    ASSERT_FALSE(z.isEmpty());
    dialoge->meldung(wort("Kann Originaldatei nicht finden. Bitte Kleinbild löschen und Bilddatei neu aufnehmen.",
                          "Picture file not found. Please delete thumbnail and insert picture file again from the new source."));
    QTest::mousePress(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    QTest::mouseRelease(f->pbfThumb(), Qt::LeftButton, {}, z.center());
    Programmlauf::ereignisse();
    EXPECT_TRUE(dialoge->alleBeantwortet());
    EXPECT_TRUE(editoren().isEmpty());
    ASSERT_FALSE(dialoge->protokoll().isEmpty());
    EXPECT_EQ(dialoge->protokoll().back().titel, wort("Fehler beim Laden eines Bildes", "Picture load error"));
}

AUFGABE_IN_BEIDEN_AUSGABEN(Bildmeldungen);
