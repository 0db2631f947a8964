/*
 * Drives the picture editor's save commands through scripted dialogs, then reads the written files
 * back and compares them with the picture, the window's record and the album table. The fixture
 * points the global picture folder at a temporary directory and owns the editor environment, whose
 * dialogs take their answers from a script. Answers must be queued before the menu command runs,
 * since the command blocks in its dialogs. For a JPEG this includes the quality dialog, which is
 * answered by a timer instead of the script.
 */
#include "editorumgebung.h"

#include "imageeditor/bildspeichern.h"
#include "imageeditor/qualitaet.h"
#include "platform/pcx.h"
#include "platform/picbuf.h"
#include "shared/albumanlage.h"
#include "shared/texttabelle.h"

#include "support/vollerdatentraeger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Answers the next quality dialog by clicking one of its preset labels (or
// closing it by its close box when there is none).
void Qualitaet_beantworten(QLabel* qualitaet::*vorgabe)
{
    // Must be called before the save. The zero timer fires only once an event loop runs, which is
    // the modal dialog's own loop; by then this function has returned, so the member pointer is
    // captured by value.
    QTimer::singleShot(0, [vorgabe] {
        auto* dialog = qobject_cast<qualitaet*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no quality dialog";
            return;
        }
        // A null member pointer means that the dialog is to be dismissed without a choice.
        if (!vorgabe) {
            dialog->close();
            return;
        }
        QTest::mouseClick(dialog->*vorgabe, Qt::LeftButton);
        QTest::mouseClick(dialog->speichern, Qt::LeftButton);
    });
}

QImage lesen(const QString& datei)
{
    // Reads through Picbuf, the program's own loader, so a test also shows that the editor can
    // open what it wrote.
    Picbuf p;
    p.Dateiname = datei;
    p.Laden();
    return p.bild();
}

QSet<QRgb> farben(const QImage& bild)
{
    // Counts the colours that pixels really use, not the entries of a colour table. The conversion
    // to RGB32 resolves palette indices first and makes alpha the same everywhere, so indexed and
    // true-colour pictures give comparable sets.
    QSet<QRgb> menge;
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            menge.insert(rgb.pixel(x, y));
    }
    return menge;
}

QImage Palettenbild(QSize groesse, int farbanzahl)
{
    // farbanzahl must lie between 1 and 256: it is a divisor below, and an index has 8 bits. With
    // 20 colours, entry 1 is red 12, green 243, blue 37.
    QImage bild(groesse, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int i = 0; i < farbanzahl; ++i)
        palette.append(qRgb(i * 255 / farbanzahl, 255 - i * 255 / farbanzahl, (i * 37) % 256));
    // The table has to be in place before the pixels, because setPixel refuses an index that has
    // no entry in it.
    bild.setColorTable(palette);
    // The indices run in diagonals, so each colour appears once width + height - 1 reaches
    // farbanzahl: 30 x 20 gives 49 diagonals for 20 colours.
    for (int y = 0; y < groesse.height(); ++y) {
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, (x + y) % farbanzahl);
    }
    return bild;
}

bool gleichesBild(const QImage& a, const QImage& b)
{
    // QImage's comparison also looks at the format, so both sides are brought to RGB32. An indexed
    // picture then equals a true-colour one of the same size and colours; alpha plays no part.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Members are built before SetUp runs and destroyed after TearDown, so the environment exists
// while the globals are set and cleared.
class Speichern : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test saves into an invalid
        // folder.
        ASSERT_TRUE(ordner.isValid());
        Bildordner = ordner.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // The picture folder and the text table are global to the program and outlive the fixture;
        // left filled, they would carry over into the next test.
        Bildordner.clear();
        Texttabelle::programm().leeren();
    }

    // Save As of `bild` in a new window to `name` in the test folder.
    frmIP* speichernAls(const QImage& bild, const QString& name)
    {
        frmIP* f = u.oeffnen(bild);
        if (!f)
            return nullptr;
        // The window is marked as changed first, so that a cleared mark afterwards proves the save
        // took place, and a mark still set proves it did not.
        u.geaendertSetzen(f->Tag());
        u.dialoge.dateiSpeichern(ordner.filePath(name));
        // Triggering the action discards the save's result, so callers judge it by the file, the
        // mark and the records. Tests that need the result call the click method themselves.
        f->mnuFileSaveImageAs->trigger();
        return f;
    }

    // Declared first and so destroyed last: the folder is still there while the editor environment
    // is taken down.
    QTemporaryDir ordner;
    Editorumgebung u;
    Albumanlage_Zaehler anlage;
};

} // namespace

TEST(Bildspeichern, EndungVomLetztenPunkt)
{
    // The extension comes back in capitals with its dot. Only a dot in the file name counts, so
    // the one in the folder "a.b" gives nothing for "/a.b/bild".
    EXPECT_EQ(Speicherendung("/a.b/bild.jpeg"), ".JPEG");
    EXPECT_EQ(Speicherendung("/a.b/bild"), "");
    EXPECT_EQ(Speichertyp("b.jpeg"), Bildtyp::JPG);
    EXPECT_EQ(Speichertyp("b.tiff"), Bildtyp::TIF);
    EXPECT_EQ(Speichertyp("b.fif"), Bildtyp::NachEndung) << "FIF cannot be encoded";
    EXPECT_EQ(Speichertyp("b.xyz"), Bildtyp::NachEndung);
    // Outer blanks go, the first two words are joined by an underscore and the third is dropped. A
    // note of blanks alone gives an empty name.
    EXPECT_EQ(Notizname("  Nordhang Juni 2024 "), "Nordhang_Juni");
    EXPECT_EQ(Notizname("Nordhang Juni"), "Nordhang_Juni");
    EXPECT_EQ(Notizname("Nordhang"), "Nordhang");
    EXPECT_EQ(Notizname("   "), "");
}

TEST_F(Speichern, JedesFormatWirdGeschriebenUndGelesen)
{
    const QImage voll = Musterbild(QSize(40, 30));
    struct Fall { QString name; QImage bild; };
    // These formats are expected to return the exact pixels. GIF and JPEG lose colours or detail
    // and have tests of their own.
    const QList<Fall> faelle{{"a.bmp", voll}, {"a.tif", voll}, {"a.tga", voll}, {"a.pcx", voll}, {"a.dib", voll}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        frmIP* f = speichernAls(fall.bild, fall.name);
        ASSERT_NE(f, nullptr);
        const QString datei = ordner.filePath(fall.name);
        EXPECT_TRUE(gleichesBild(lesen(datei), fall.bild));
        EXPECT_FALSE(u.geaendert(f->Tag()));
        // The title takes the name just saved and the zoom; for window 1 and the first case it
        // reads "Bild 1: a.bmp 100%".
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Bild %1: %2 100%").arg(f->Tag()).arg(fall.name));
        EXPECT_EQ(Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten.Pfad, datei);
    }
    // The loop read the PCX through Picbuf; here the same bytes go straight to the PCX decoder, so
    // the two ways of reading are checked separately.
    QFile pcx(ordner.filePath("a.pcx"));
    ASSERT_TRUE(pcx.open(QIODevice::ReadOnly));
    EXPECT_TRUE(gleichesBild(Pcx::lesen(pcx.readAll()), voll)) << "our own reader";
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

TEST_F(Speichern, GifHatHoechstens256Farben)
{
    frmIP* f = speichernAls(Musterbild(QSize(300, 20)), "voll.gif");
    ASSERT_NE(f, nullptr);
    const QImage gelesen = lesen(ordner.filePath("voll.gif"));
    EXPECT_LE(farben(gelesen).size(), 256);
    // Reducing the colours changes the picture, so the window has to take over the reduced one;
    // otherwise it would count as saved while showing something the file does not hold.
    EXPECT_TRUE(gleichesBild(f->pbfIP()->bild(), gelesen)) << "the window shows the picture as written";

    // Twenty colours fit into a GIF palette, so nothing may be reduced and the pixels must come
    // back exactly.
    const QImage palette = Palettenbild(QSize(30, 20), 20);
    frmIP* g = speichernAls(palette, "palette.gif");
    ASSERT_NE(g, nullptr);
    const QImage zurueck = lesen(ordner.filePath("palette.gif"));
    EXPECT_TRUE(gleichesBild(zurueck, palette));
    EXPECT_EQ(farben(zurueck), farben(palette)) << "an 8-bit picture keeps its colours";
}

TEST_F(Speichern, JpegQualitaetAusDemDialog)
{
    const QImage bild = Musterbild(QSize(200, 150));
    Qualitaet_beantworten(&qualitaet::Label10);
    ASSERT_NE(speichernAls(bild, "q50.jpg"), nullptr);
    Qualitaet_beantworten(&qualitaet::Label8);
    ASSERT_NE(speichernAls(bild, "q100.jpg"), nullptr);
    // Both files hold the same picture, so their sizes stand for the quality: the preset behind
    // Label10 must give a smaller file than the one behind Label8.
    const qint64 klein = QFileInfo(ordner.filePath("q50.jpg")).size();
    EXPECT_GT(klein, 0);
    EXPECT_GT(QFileInfo(ordner.filePath("q100.jpg")).size(), klein);

    // ".jpeg" is a JPEG, and a 4-bit picture is written with 8 bits.
    Qualitaet_beantworten(&qualitaet::Label4);
    ASSERT_NE(speichernAls(Palettenbild(QSize(32, 32), 16), "vier.jpeg"), nullptr);
    QImageReader leser(ordner.filePath("vier.jpeg"));
    EXPECT_EQ(leser.format(), "jpeg");
    EXPECT_EQ(leser.read().size(), QSize(32, 32));
    // ".pcx" is added only to a name without an extension, and ".jpeg" has to be recognised as
    // one.
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("vier.jpeg.pcx")));
}

// The quality dialog says whether only the selection is saved: its
// "Bildausschnitt" is blue then, greyed when the whole picture is.
TEST_F(Speichern, BildausschnittIstNurBeimAusschnittBlau)
{
    for (const bool ausschnitt : {false, true}) {
        SCOPED_TRACE(ausschnitt ? "selection" : "whole picture");
        frmIP* f = u.oeffnen(Musterbild(QSize(60, 40)));
        ASSERT_NE(f, nullptr);
        u.dialoge.dateiSpeichern(ordner.filePath(ausschnitt ? "teil.jpg" : "ganz.jpg"));
        // Stays empty until the timer has seen the dialog, so a dialog that never came is told
        // apart from one without blue text.
        std::optional<bool> blau;
        // Capturing by reference works because the save below blocks until the dialog closes, so
        // the variable is still alive when the timer fires.
        QTimer::singleShot(0, [&blau] {
            auto* dialog = qobject_cast<qualitaet*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Blue text on the dialog's grey: some pixel clearly blue.
            const QImage bild = dialog->ausschnitt->grab().toImage();
            // The loop reads the old value through the optional, so it needs one before the first
            // pixel.
            blau = false;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    const QColor c = bild.pixelColor(x, y);
                    // One blue pixel settles it, and later ones cannot undo it. Pure blue (0, 0,
                    // 255) passes; a grey has equal parts and cannot be above 150 and below 80 at
                    // once.
                    blau = *blau || (c.blue() > 150 && c.red() < 80 && c.green() < 80);
                }
            // The dialog must be closed here, or the save would go on waiting in its modal loop.
            QTest::mouseClick(dialog->speichern, Qt::LeftButton);
        });
        if (ausschnitt) {
            f->pbfIP()->Rechteck_setzen(QRect(5, 5, 20, 10));
            f->mnuFileSaveSelection_Click();
        } else {
            f->mnuFileSaveImageAs->trigger();
        }
        ASSERT_TRUE(blau.has_value()) << "no quality dialog";
        EXPECT_EQ(*blau, ausschnitt);
    }
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath("ganz.jpg")));
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath("teil.jpg")));
}

TEST_F(Speichern, SchliessfeldDesQualitaetsdialogsBrichtAb)
{
    Qualitaet_beantworten(nullptr);
    frmIP* f = speichernAls(Musterbild(QSize(20, 20)), "nie.jpg");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("nie.jpg")));
    EXPECT_TRUE(u.geaendert(f->Tag()));
    // A cancelled save leaves nothing behind: no file, no new album, and the window still counts
    // as changed.
    EXPECT_EQ(anlage.neu, 0);
}

TEST_F(Speichern, OhneEndungWirdPcx)
{
    frmIP* f = speichernAls(Musterbild(QSize(20, 20)), "b");
    ASSERT_NE(f, nullptr);
    // The dialog returned plain "b", so the extension was added by the save. File, title and album
    // record must all carry the completed name.
    EXPECT_TRUE(gleichesBild(lesen(ordner.filePath("b.pcx")), Musterbild(QSize(20, 20))));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bild %1: b.pcx 100%").arg(f->Tag()));
    const Albumtabelle& alben = Albumtabelle::programm();
    // Albums and their pictures count from 1, and the album founded by this save is the last one.
    EXPECT_EQ(alben.bild(alben.Albumanzahl(), 1).Dateiname, "b.pcx");
}

TEST_F(Speichern, FifUndUnbekannteEndungSchreibenNichts)
{
    for (const QString name : {"b.fif", "b.xyz"}) {
        frmIP* f = u.oeffnen(Musterbild(QSize(20, 20)));
        ASSERT_NE(f, nullptr);
        u.geaendertSetzen(f->Tag());
        const QString titel = f->windowTitle();
        // The answers are queued in the order the dialogs appear: first the file name, then the
        // message refusing the format.
        u.dialoge.dateiSpeichern(ordner.filePath(name)).meldung("können nicht gespeichert werden");
        f->mnuFileSaveImageAs->trigger();
        EXPECT_FALSE(QFileInfo::exists(ordner.filePath(name)));
        EXPECT_TRUE(u.geaendert(f->Tag()));
        EXPECT_EQ(f->windowTitle(), titel);
    }
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    EXPECT_EQ(anlage.neu, 0);
}

TEST_F(Speichern, FehlenderOrdnerZeigtDenGrund)
{
    frmIP* f = u.oeffnen(Musterbild(QSize(20, 20)));
    ASSERT_NE(f, nullptr);
    u.geaendertSetzen(f->Tag());
    const QString titel = f->windowTitle();
    // The folder "fehlt" is never created, so writing fails after a valid name was chosen, and the
    // message has to name the file.
    u.dialoge.dateiSpeichern(ordner.filePath("fehlt/a.bmp")).meldung("a.bmp");
    EXPECT_EQ(f->mnuFileSaveImageAs_Click(), Bildspeicherung::Ergebnis::Fehlgeschlagen);
    EXPECT_TRUE(u.geaendert(f->Tag()));
    EXPECT_EQ(f->windowTitle(), titel);
    // The record still holds the path the window was opened with; a failed save must not point it
    // at a file that does not exist.
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten.Pfad, "/bilder/b1.png");
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

TEST_F(Speichern, VollePlatteLaesstDieAlteDateiGanz)
{
    VollerDatentraeger platte;
    // The full disk cannot be set up on each machine, so the test is skipped with the reason
    // instead of failing.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString datei = platte.pfad("alt.bmp");
    const QImage alt = Musterbild(QSize(8, 8));
    // The old file has to be written before the disk is filled. The new picture has 10000 pixels
    // against its 64, so it cannot fit in the old file's space.
    ASSERT_TRUE(alt.save(datei, "BMP"));
    const QByteArray vorher = [&] { QFile d(datei); d.open(QIODevice::ReadOnly); return d.readAll(); }();
    ASSERT_TRUE(platte.fuellen(0));
    frmIP* f = u.oeffnen(Musterbild(QSize(100, 100)));
    ASSERT_NE(f, nullptr);
    u.geaendertSetzen(f->Tag());
    u.dialoge.dateiSpeichern(datei).meldung("No space left on device");
    EXPECT_EQ(f->mnuFileSaveImageAs_Click(), Bildspeicherung::Ergebnis::Fehlgeschlagen);
    QFile d(datei);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    // Comparing the bytes also catches a file that was cut short or partly overwritten. Writing
    // straight into the old file would have emptied it before the lack of space showed.
    EXPECT_EQ(d.readAll(), vorher);
    EXPECT_TRUE(u.geaendert(f->Tag()));
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

TEST_F(Speichern, NeuesBildKommtInGenauEinAlbum)
{
    Texttabelle& texte = Texttabelle::programm();
    Albumtabelle& alben = Albumtabelle::programm();
    // The text table's entry needs an object as its window; a bare QObject is enough, as no key
    // window is shown here.
    QObject schluesselfenster;
    struct Fall { const char* name; bool text; int albumDesTextes; };
    // The number is the album the key text already has, 0 meaning none. The cases are no text at
    // all, a text with album 1, and a text still without an album.
    const QList<Fall> faelle{{"ohnetext.bmp", false, 0}, {"mitalbum.bmp", true, 1}, {"ohnealbum.bmp", true, 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The table is emptied for each case, so the text added next is number 1, the entry read
        // at the end.
        texte.leeren();
        if (fall.text) {
            Textfenster_Eintrag t;
            t.Albumnummer = fall.albumDesTextes;
            texte.hinzufuegen(&schluesselfenster, t);
        }
        const int neuVorher = anlage.neu;
        const int anzahlVorher = alben.Albumanzahl();
        frmIP* f = speichernAls(Musterbild(QSize(20, 20)), fall.name);
        ASSERT_NE(f, nullptr);
        // With album 1 the picture goes there and no album is founded. With 0, two albums before
        // the save mean that the picture belongs in a new album 3.
        const int erwartet = fall.albumDesTextes > 0 ? fall.albumDesTextes : anzahlVorher + 1;
        EXPECT_EQ(anlage.neu - neuVorher, fall.albumDesTextes > 0 ? 0 : 1);
        // A new picture is appended, so it is looked up under the album's picture count.
        EXPECT_EQ(alben.bild(erwartet, alben.Bildanzahl(erwartet)).Pfad, ordner.filePath(fall.name));
        const Bildfenster_Eintrag& e = Bildfenstertabelle::programm().eintrag(f->Tag());
        EXPECT_EQ(e.Album, erwartet);
        EXPECT_EQ(e.Bilddaten.Dateiname, fall.name);
        if (fall.text) {
            EXPECT_EQ(texte.eintrag(1).Albumnummer, erwartet) << "the key text is linked to its album";
        }
    }
}

TEST_F(Speichern, AuswahlAufDenEigenenPfad)
{
    const QString datei = ordner.filePath("eigen.bmp");
    const QImage bild = Musterbild(QSize(40, 30));
    frmIP* f = speichernAls(bild, "eigen.bmp");
    ASSERT_NE(f, nullptr);
    const int bilderVorher = Albumtabelle::programm().Bildanzahl(Bildfenstertabelle::programm().eintrag(f->Tag()).Album);
    u.geaendertSetzen(f->Tag());
    f->pbfIP()->Rechteck_setzen(QRect(5, 5, 10, 8));
    // The same file is spelled with "/./" in its path, so comparing the plain strings would take
    // it for another file and add a second picture to the album.
    u.dialoge.dateiSpeichern(ordner.path() + "/./eigen.bmp");
    EXPECT_EQ(f->mnuFileSaveSelection_Click(), Bildspeicherung::Ergebnis::Gespeichert);
    EXPECT_TRUE(gleichesBild(lesen(datei), bild.copy(5, 5, 10, 8)));
    EXPECT_EQ(f->pbfIP()->bild().size(), QSize(40, 30)) << "the window keeps the whole picture";
    const Bildfenster_Eintrag& e = Bildfenstertabelle::programm().eintrag(f->Tag());
    // The file now holds only the selection, so its length in the record must follow, although the
    // window's picture stays whole.
    EXPECT_EQ(e.Bilddaten.Dateilaenge, QFileInfo(datei).size());
    EXPECT_EQ(Albumtabelle::programm().Bildanzahl(e.Album), bilderVorher) << "the same file is no new picture";
    EXPECT_TRUE(u.geaendert(f->Tag())) << "a selection saved is not the window's picture";
}

TEST_F(Speichern, ScannerbildHeisstWieDieNotiz)
{
    // A picture from the clipboard has no file of its own, so even plain Save has to ask for a
    // name.
    frmIP* f = u.ausAblage(Musterbild(QSize(60, 40)));
    ASSERT_NE(f, nullptr);
    Notiz_beantworten("Nordhang Juni 2024", frmID::Wahl::Anfuegen);
    f->mnuNotiz->trigger();
    u.dialoge.dateiSpeichern(ordner.filePath("Nordhang_Juni"));
    f->mnuFileSaveImage->trigger();
    const SkriptDialoge::Aufruf& aufruf = u.dialoge.protokoll().constLast();
    // The third word of the note is dropped in the proposal. It has no extension either, so
    // accepting it unchanged leads to ".pcx".
    EXPECT_EQ(aufruf.vorschlag, Bildordner + "Nordhang_Juni");
    EXPECT_TRUE(QFileInfo::exists(ordner.filePath("Nordhang_Juni.pcx")));
    EXPECT_EQ(Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten.Dateiname, "Nordhang_Juni.pcx");
    EXPECT_FALSE(u.geaendert(f->Tag()));
}

// A picture whose folder's name holds "Twain" is a file like any other, not
// a scanner picture: Save writes it to its own file without asking a name.
TEST_F(Speichern, EinBildImTwainOrdnerIstKeinScannerbild)
{
    ASSERT_TRUE(QDir(ordner.path()).mkpath("Twainbilder"));
    const QString datei = ordner.filePath("Twainbilder/feld.bmp");
    ASSERT_TRUE(Musterbild(QSize(30, 20)).save(datei));
    frmIP* f = u.dateiOeffnen(datei, 1);
    ASSERT_NE(f, nullptr);
    QImage rot(30, 20, QImage::Format_RGB32);
    rot.fill(Qt::red);
    // Replacing the picture with plain red makes the file differ from the one opened, so the
    // comparison below can only succeed if Save really wrote it.
    f->pbfIP()->bildErsetzen(rot);
    u.geaendertSetzen(f->Tag());
    EXPECT_EQ(f->mnuFileSaveImage_Click(), Bildspeicherung::Ergebnis::Gespeichert);
    EXPECT_TRUE(gleichesBild(lesen(datei), rot));
    // An empty log shows that no scripted dialog came up, neither for a name nor for a message.
    EXPECT_TRUE(u.dialoge.protokoll().isEmpty());
}

TEST_F(Speichern, SpeichernSchreibtInDieEigeneDatei)
{
    frmIP* f = speichernAls(Musterbild(QSize(20, 20)), "selbst.tga");
    ASSERT_NE(f, nullptr);
    const int alben = Albumtabelle::programm().Albumanzahl();
    QImage rot(20, 20, QImage::Format_RGB32);
    rot.fill(Qt::red);
    f->pbfIP()->bildErsetzen(rot);
    u.geaendertSetzen(f->Tag());
    f->mnuFileSaveImage->trigger();
    EXPECT_TRUE(gleichesBild(lesen(ordner.filePath("selbst.tga")), rot));
    EXPECT_FALSE(u.geaendert(f->Tag()));
    // The file is already in an album since the first save, so saving it again must not found
    // another.
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), alben);
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

// The window's record names its file in capitals, as an album of an earlier
// version or a key's reference does: Save As proposes the file's own name,
// and taking it, or the name in capitals, writes that file again instead of
// a second one beside it.
TEST_F(Speichern, SpeichernAlsSchlaegtDenNamenDerDateiVorUndSchreibtKeineZweite)
{
    const QString datei = ordner.filePath(QStringLiteral("multi3.tif"));
    // ImageMagick's convert must be installed; it builds one TIFF with three images of 40 x 30. If
    // it cannot be started, the result is not 0 and the test ends here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                                {QStringLiteral("-size"), QStringLiteral("40x30"), QStringLiteral("gradient:red-blue"),
                                 QStringLiteral("-size"), QStringLiteral("40x30"), QStringLiteral("gradient:green-white"),
                                 QStringLiteral("-size"), QStringLiteral("40x30"), QStringLiteral("xc:gray"), datei}),
              0);
    frmIP* f = u.dateiOeffnen(datei, 2);
    ASSERT_NE(f, nullptr);
    // A reference into the table, so the assignments below change the window's own record while
    // the file on disk keeps its small letters.
    Bild_Eintrag& bild = Bildfenstertabelle::programm().eintrag(f->Tag()).Bilddaten;
    bild.Pfad = ordner.filePath(QStringLiteral("MULTI3.TIF"));
    bild.Dateiname = QStringLiteral("MULTI3.TIF");

    // No value stands for a cancelled file dialog. The name it proposed is still in the log.
    u.dialoge.dateiSpeichern(std::nullopt);
    EXPECT_EQ(f->mnuFileSaveImageAs_Click(), Bildspeicherung::Ergebnis::Abgebrochen);
    EXPECT_EQ(u.dialoge.protokoll().last().vorschlag, Bildordner + QStringLiteral("multi3.tif"));

    for (const QString& name : {QStringLiteral("multi3.tif"), QStringLiteral("MULTI3.TIF")}) {
        SCOPED_TRACE(name.toStdString());
        u.geaendertSetzen(f->Tag());
        u.dialoge.dateiSpeichern(ordner.filePath(name));
        EXPECT_EQ(f->mnuFileSaveImageAs_Click(), Bildspeicherung::Ergebnis::Gespeichert);
        // The folder must list exactly this one spelling. On a file system that tells case apart,
        // writing the name in capitals as given would leave two files.
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("multi3.tif")});
        // The file keeps its three images.
        EXPECT_EQ(Bilder_in_Datei(datei), 3);
    }
}
