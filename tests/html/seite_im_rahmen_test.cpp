// "&HTML erzeugen" in a real frame window, on a key opened as the program
// opens keys, its figures gathered into an album by the running text, the
// raw text edited with keys, and the pages and pictures compared on disk.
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
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Who made the key's pictures.
enum class Bildhersteller { Lumora, ImageMagick };

void PrintTo(Bildhersteller hersteller, std::ostream* aus)
{
    *aus << (hersteller == Bildhersteller::Lumora ? "Lumora" : "ImageMagick");
}

std::string name(const ::testing::TestParamInfo<Bildhersteller>& info)
{
    return ::testing::PrintToString(info.param);
}

QImage verlauf(int breite, int hoehe)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.setPixel(x, y, qRgb(x * 6 % 256, y * 8 % 256, (x + y) % 256));
    return b;
}

const QByteArray kSchluessel("Laufk\xe4" "fer\r\n\r\n"
                             "#1\tKopf rot [A.JPG] [B.TIF] ...2\r\n"
                             "-\tKopf blau ...Nebria\r\n"
                             "#2\tFl\xfc" "gel gr\xfcn ...Carabus\r\n");

class SeiteImRahmen : public ::testing::TestWithParam<Bildhersteller>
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
        Einstellungen.Frames_ein = false;
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        for (const char* unter : {"carab/ascii", "carab/bilder", "carab/texte", "carab/tabellen"})
            ASSERT_TRUE(QDir(ordner.path()).mkpath(QLatin1String(unter)));
        bilderMachen();
        QFile f(gruppe(QStringLiteral("ascii/carabus.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSchluessel);
        f.close();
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
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    QString gruppe(const QString& name) const { return ordner.filePath(QLatin1String("carab/") + name); }

    QByteArray lesen(const QString& name) const
    {
        QFile f(gruppe(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A.JPG and B.TIF of the group, made by our picture writer or by
    // ImageMagick.
    void bilderMachen()
    {
        if (GetParam() == Bildhersteller::Lumora) {
            Picbuf pb;
            pb.Bildinhalt(verlauf(40, 30));
            pb.Dateiname = gruppe(QStringLiteral("bilder/A.JPG"));
            pb.Dateityp = Bildtyp::JPG;
            ASSERT_NO_THROW(pb.Speichern());
            ASSERT_NO_THROW(Picbuf::tiffSchreiben(gruppe(QStringLiteral("bilder/B.TIF")), {verlauf(30, 40)}));
            return;
        }
        if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
            GTEST_SKIP() << "ImageMagick's convert is not installed";
        for (const auto& [datei, muster] : {std::pair{QStringLiteral("bilder/A.JPG"), QStringLiteral("gradient:red-blue")},
                                            std::pair{QStringLiteral("bilder/B.TIF"), QStringLiteral("plasma:fractal")}}) {
            QProcess convert;
            convert.start(QStringLiteral("convert"),
                          {QStringLiteral("-size"), QStringLiteral("40x30"), muster, gruppe(datei)});
            ASSERT_TRUE(convert.waitForFinished(60000));
            ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
        }
    }

    frmBook* oeffnen()
    {
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/carabus.txt")), QStringLiteral("carabus.txt")));
        auto* f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
        QCoreApplication::processEvents();
        return f;
    }

    void klicken(const char* knopfname)
    {
        auto* knopf = mdi->findChild<QToolButton*>(QLatin1String(knopfname));
        ASSERT_TRUE(knopf && knopf->isEnabled()) << knopfname;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // In the raw text, shown by the frame's switch: `alt` selected and
    // typed over with `neu`.
    void imRohtextErsetzen(frmBook* f, const QString& alt, const QString& neu)
    {
        klicken("Check2");
        QTextEdit* roh = f->zieltext().anzeige();
        ASSERT_TRUE(roh && roh->isVisible());
        roh->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), roh);
        const int p = f->zieltext().find(alt, 0, RichBox::FindOption::MatchCase);
        ASSERT_GE(p, 0);
        f->zieltext().setSelStart(p);
        f->zieltext().setSelLength(int(alt.size()));
        QTest::keyClicks(QApplication::focusWidget(), neu);
        ASSERT_TRUE(f->zieltext().text().contains(neu)) << f->zieltext().text().toStdString();
    }

    static void htmlErzeugen(frmBook* f)
    {
        QAction* befehl = f->findChild<QAction*>(QStringLiteral("mnuHTML"));
        ASSERT_TRUE(befehl && befehl->isEnabled());
        befehl->trigger();
        QCoreApplication::processEvents();
    }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Bilder, SeiteImRahmen,
                         ::testing::Values(Bildhersteller::Lumora, Bildhersteller::ImageMagick), name);

// A figure reference replaced by a label in the raw text ("[B.TIF]" became
// "[Abb.2]") while the album still holds B.TIF as its second picture: the
// rebuilt figure list has no entry 2, so the page lists no figure 2, and B.TIF
// is neither converted nor moved. The page is written; nothing is asked.
TEST_P(SeiteImRahmen, LabelStattVerweisBautDieSeite)
{
    const QByteArray a = lesen(QStringLiteral("bilder/A.JPG"));
    const QByteArray b = lesen(QStringLiteral("bilder/B.TIF"));
    frmBook* f = oeffnen();
    ASSERT_TRUE(f);
    klicken("Check1");
    const int album = f->eintrag().Albumnummer;
    ASSERT_GE(album, 1);
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(album), 2);

    imRohtextErsetzen(f, QStringLiteral("[B.TIF]"), QStringLiteral("[Abb.2]"));
    SkriptDialoge dialoge;
    htmlErzeugen(f);

    EXPECT_TRUE(dialoge.alleBeantwortet());
    const QByteArray seite = lesen(QStringLiteral("texte/carabus.htm"));
    EXPECT_TRUE(seite.contains("<A NAME=\"bIld1\">Abb.1</A>")) << seite.toStdString();
    EXPECT_FALSE(seite.contains("bIld2")) << seite.toStdString();
    EXPECT_EQ(lesen(QStringLiteral("bilder/A.JPG")), a);
    EXPECT_EQ(lesen(QStringLiteral("bilder/B.TIF")), b);
    EXPECT_FALSE(QFileInfo::exists(gruppe(QStringLiteral("bilder/Originale"))));
    EXPECT_EQ(QDir(gruppe(QStringLiteral("bilder"))).entryList(QDir::Files), (QStringList{"A.JPG", "B.TIF"}));
    EXPECT_EQ(f->abba(), QStringList{"A.JPG"});
}

// The web copy of B.TIF is made while the page is built, but B.TIF moves into
// "Originale" only once the page is written: a page that cannot be written
// (a file stands where its folder belongs) leaves it where it was, and says
// why.
TEST_P(SeiteImRahmen, OhneGeschriebeneSeiteZiehtKeineQuelleUm)
{
    const QByteArray b = lesen(QStringLiteral("bilder/B.TIF"));
    frmBook* f = oeffnen();
    ASSERT_TRUE(f);
    klicken("Check1");
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(f->eintrag().Albumnummer), 2);
    ASSERT_TRUE(QDir(gruppe(QStringLiteral("texte"))).removeRecursively());
    {
        QFile imWeg(gruppe(QStringLiteral("texte")));
        ASSERT_TRUE(imWeg.open(QIODevice::WriteOnly));
    }

    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("Routine HTML_erzeugen"));
    htmlErzeugen(f);

    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(lesen(QStringLiteral("bilder/B.TIF")), b);
    EXPECT_FALSE(QFileInfo::exists(gruppe(QStringLiteral("bilder/Originale"))));
}

// A written page: the web copy B.JPG shows figure 2, and its source B.TIF is
// kept in "Originale".
TEST_P(SeiteImRahmen, MitGeschriebenerSeiteZiehtDieQuelleUm)
{
    const QByteArray b = lesen(QStringLiteral("bilder/B.TIF"));
    frmBook* f = oeffnen();
    ASSERT_TRUE(f);
    klicken("Check1");
    ASSERT_EQ(Albumtabelle::programm().Bildanzahl(f->eintrag().Albumnummer), 2);

    SkriptDialoge dialoge;
    htmlErzeugen(f);

    EXPECT_TRUE(dialoge.alleBeantwortet());
    const QByteArray seite = lesen(QStringLiteral("texte/carabus.htm"));
    // The picture and the figure link both name the web copy as it lies on
    // disk, never the source the build moved away.
    EXPECT_TRUE(seite.contains("SRC=\"../bilder/B.JPG\"")) << seite.toStdString();
    EXPECT_TRUE(seite.contains("('../bilder/B.JPG'")) << seite.toStdString();
    EXPECT_FALSE(seite.contains(".TIF'") || seite.contains(".tif'")) << seite.toStdString();
    EXPECT_FALSE(QFileInfo::exists(gruppe(QStringLiteral("bilder/B.TIF"))));
    EXPECT_EQ(lesen(QStringLiteral("bilder/Originale/B.TIF")), b);
    EXPECT_FALSE(QImage(gruppe(QStringLiteral("bilder/B.JPG"))).isNull());
    EXPECT_TRUE(f->zieltext().text().contains(QStringLiteral("[B.JPG]")));
}
