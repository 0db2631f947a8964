// Pictures of the main windows on today's sample group, as the README shows
// them: the key window couplet by couplet and as running text, the key's
// album, a figure in the image editor, the key's page in the HTML view and
// the export dialog. `scripts/bildschirmfotos` runs this with
// LUMORA_BILDSCHIRMFOTOS naming docs/bilder; otherwise the pictures go to a
// temporary folder, and the test only checks that each window drew itself.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "albumwindow/thumbnailraster.h"
#include "htmlview/frmhttp.h"
#include "imageeditor/frmip.h"
#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// How many colours `fenster` shows as it is drawn now (every other pixel of
// every other row).
qsizetype farben(QWidget& fenster)
{
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> gesehen;
    for (int y = 0; y < bild.height(); y += 2)
        for (int x = 0; x < bild.width(); x += 2)
            gesehen.insert(bild.pixel(x, y));
    return gesehen.size();
}

class Bildschirmfotos : public Aufgabenbasis
{
protected:
    Edition::Sprache ausgabe() const override { return Edition::Sprache::Deutsch; }

    void SetUp() override
    {
        lauf = std::make_unique<Programmlauf>(ausgabe(), Programmlauf::Einstellungen::Beispiel,
                                              Programmlauf::Gruppe::Vorfuehrung);
        dialoge.emplace();
        const QByteArray ziel = qgetenv("LUMORA_BILDSCHIRMFOTOS");
        ordner = ziel.isEmpty() ? vorlaeufig.path() : QString::fromLocal8Bit(ziel);
        ASSERT_TRUE(QDir().mkpath(ordner));
        ASSERT_TRUE(lauf->starten());
        lauf->rahmen().resize(1100, 760);
        Programmlauf::ereignisse();
        buch = Programmlauf::buch(1);
        ASSERT_NE(buch, nullptr);
    }

    // The window as it is drawn now, saved as `name`.png. A window that drew
    // nothing (one colour, or a few from its frame only) fails.
    void foto(QWidget* fenster, const QString& name)
    {
        ASSERT_NE(fenster, nullptr) << name;
        Programmlauf::ereignisse();
        const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_GE(farben(*fenster), 32) << name << " shows almost nothing";
        EXPECT_TRUE(bild.save(QDir(ordner).filePath(name + QStringLiteral(".png")))) << name;
    }

    frmAlbum* albumfenster() const
    {
        const int album = Texttabelle::programm()[1].Albumnummer;
        for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
            if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
                return f;
        return nullptr;
    }

    QTemporaryDir vorlaeufig;
    QString ordner;
    frmBook* buch = nullptr;
};

} // namespace

TEST_F(Bildschirmfotos, DieHauptfensterAmBeispiel)
{
    foto(&lauf->rahmen(), QStringLiteral("schluessel"));

    // The key's album, and a figure held in the image editor.
    frmAlbum* album = albumfenster();
    ASSERT_NE(album, nullptr) << "the key has no album window";
    foto(album->aussen(), QStringLiteral("album"));
    Thumbnailraster* raster = album->pbfThumb();
    QPoint erstes;
    for (int y = 4; y < raster->height() && erstes.isNull(); y += 4)
        for (int x = 4; x < raster->width() && erstes.isNull(); x += 4)
            if (raster->bildBei(QPoint(x, y)) == 1)
                erstes = QPoint(x + 20, y + 20);
    ASSERT_FALSE(erstes.isNull()) << "the album shows no picture";
    QTest::mousePress(raster, Qt::LeftButton, {}, erstes);
    Programmlauf::ereignisse();
    frmIP* editor = nullptr;
    for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
        if (auto* e = qobject_cast<frmIP*>(s); e && e->isVisible())
            editor = e;
    foto(editor, QStringLiteral("bildeditor"));
    QTest::mouseRelease(raster, Qt::LeftButton, {}, erstes);
    Programmlauf::ereignisse();

    Programmlauf::menue(*buch, {QStringLiteral("Anzeige"), QStringLiteral("Fließtext")});
    foto(&lauf->rahmen(), QStringLiteral("fliesstext"));
    Programmlauf::menue(*buch, {QStringLiteral("Anzeige"), QStringLiteral("nach Trennungspunkten")});

    // The key's page, built and shown in the HTML view.
    Programmlauf::menue(*buch, {QStringLiteral("Bearbeiten"), QStringLiteral("HTML erzeugen")});
    Programmlauf::klicken(lauf->rahmen().findChild<QPushButton*>(QStringLiteral("Vorschau")));
    frmHTTP* http = lauf->rahmen().HTTP();
    const QUrl seite = QUrl::fromLocalFile(lauf->gruppe() + QStringLiteral("/texte/carabus.htm"));
    ASSERT_TRUE(Programmlauf::warten([http, seite] { return http->seitenadresse() == seite; }, 20000));
    // The engine paints a moment after the page has loaded: the view is
    // taken once it shows the page.
    ASSERT_TRUE(Programmlauf::warten([http] { return http->HTMLView() && farben(*http->HTMLView()) >= 32; }))
        << "the view never showed the page";
    foto(&lauf->rahmen(), QStringLiteral("htmlansicht"));
    Programmlauf::klicken(http->Seitenwahl());

    // The page's web copy of the TIFF figure changed the key's reference to
    // it; the export asks about saving that first.
    dialoge->meldung(QStringLiteral("speichern"), Dialoge::Antwort::Nein);
    Programmlauf::menue(*buch, {QStringLiteral("Datei"), QStringLiteral("Text und Bilder exportieren")});
    QWidget* export_ = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmExport") && w->isVisible())
            export_ = w;
    foto(export_, QStringLiteral("export"));
    if (export_)
        Programmlauf::klicken(export_->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
}
