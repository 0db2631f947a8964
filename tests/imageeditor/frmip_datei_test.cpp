#include "editorumgebung.h"

#include "albums/albumdienste.h"
#include "imageeditor/bilddrucken.h"
#include "shared/rahmenbefehle.h"
#include "support/albumbeobachter_attrappe.h"
#include "support/hilfeattrappe.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Einfarbig(QSize groesse, QColor farbe)
{
    // One plain colour lets the picture be found again on the printed page by its colour alone.
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(farbe);
    return bild;
}

// The top left of the first page of `pdf`, 2600 pixels square, rasterised
// at `dpi` (a whole page at 600 dpi is more than Qt reads in one image).
QImage Seite(const QString& pdf, int dpi, const QString& ordner)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-W"),
                                         QStringLiteral("2600"), QStringLiteral("-H"), QStringLiteral("2600"), pdf,
                                         ordner + QStringLiteral("/seite")});
    // Also false when the program could not be started. The null picture returned then is caught
    // by the caller's isNull() check.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QImage();
    // With -singlefile the output name gets no page number, only the ending .ppm.
    return QImage(ordner + QStringLiteral("/seite.ppm"));
}

QString Text(const QString& pdf)
{
    QProcess p;
    // The "-" sends the text to standard output. If the program fails to start, the result is
    // empty and the caller's search for its lines fails.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The box of the pure red pixels of `seite`.
QRect RoterKasten(const QImage& seite)
{
    const QImage rgb = seite.convertToFormat(QImage::Format_RGB32);
    // The edges start the wrong way round, so the first red pixel sets all four; `rechts` still at
    // -1 afterwards means that none was found.
    int links = rgb.width(), oben = rgb.height(), rechts = -1, unten = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        // In RGB32 each pixel of a row is one QRgb, so the row can be read directly, which is
        // quicker than pixel() for the up to 2600 x 2600 = 6,760,000 pixels.
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qRed(zeile[x]) > 200 && qGreen(zeile[x]) < 60 && qBlue(zeile[x]) < 60) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    }
    // Both corners lie inside a QRect built from two points, so columns 5 to 14 give a width of
    // 10. With no red pixel the rectangle is null and isValid() is false.
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

} // namespace

TEST(Bilddrucken, DasBildDecktAufDemDruckerSeineBildschirmgroesse)
{
    struct Fall
    {
        QSize bild;
        double schirm, drucker;
        QSizeF erwartet;
    };
    // Each side is multiplied by printer dpi over screen dpi: 300 x 600 / 96 = 1875 and 200 x 600
    // / 96 = 1250. The second case gives 937.5, so the result must not be rounded to whole pixels.
    const Fall faelle[] = {
        {{300, 200}, 96, 600, {1875, 1250}},
        {{300, 200}, 96, 300, {937.5, 625}},
        {{300, 200}, 120, 600, {1500, 1000}},
        {{1, 1}, 96, 96, {1, 1}},
    };
    for (const Fall& f : faelle) {
        Druckmasse m;
        m.schirmDpiX = m.schirmDpiY = f.schirm;
        m.druckerDpiX = m.druckerDpiY = f.drucker;
        m.zeilenhoehe = 16;
        m.leerzeichenbreite = 4;
        const QRectF r = Druckrechteck(f.bild, m);
        EXPECT_DOUBLE_EQ(r.width(), f.erwartet.width()) << f.schirm << " -> " << f.drucker;
        EXPECT_DOUBLE_EQ(r.height(), f.erwartet.height()) << f.schirm << " -> " << f.drucker;
        // Below twelve lines and right of twenty blanks of the window's font.
        EXPECT_DOUBLE_EQ(r.top(), 12 * 16 * f.drucker / f.schirm);
        // The margins grow by the same factor: from 96 to 600 dpi, 20 x 4 = 80 becomes 500 and 12
        // x 16 = 192 becomes 1200.
        EXPECT_DOUBLE_EQ(r.left(), 20 * 4 * f.drucker / f.schirm);
    }
}

TEST(frmIP_Drucken, DreihundertMalZweihundertWirdAufSechshundertDpi1875Mal1250)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(300, 200), Qt::red));
    ASSERT_NE(f, nullptr);
    // The expected 1875 x 1250 hold for 96 dpi only; a screen of 120 dpi would give 1500 x 1000.
    ASSERT_EQ(f->logicalDpiX(), 96);
    // The picture was put in directly, so the buffer is given a name here for the printed line to
    // show.
    f->pbfIP()->puffer().Dateiname = QStringLiteral("/bilder/carabus auratus.jpg");
    // The window's zoom does not change the printed size.
    f->mnuView200_Click();
    const QString pdf = ordner.filePath("druck.pdf");
    // The answer has to be queued before printing, because the command asks for the printer while
    // it runs.
    u.dialoge.drucker(pdf, 600);
    f->mnuFilePrint_Click();
    ASSERT_TRUE(QFile::exists(pdf));

    const QImage seite = Seite(pdf, 600, ordner.path());
    ASSERT_FALSE(seite.isNull());
    const QRect kasten = RoterKasten(seite);
    // Two pixels either way allow for rounding when the page is written and rasterised.
    EXPECT_NEAR(kasten.width(), 1875, 2);
    EXPECT_NEAR(kasten.height(), 1250, 2);

    const QString text = Text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Gedruckt mit dem Programm LUMORA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Dateiname: /bilder/carabus auratus.jpg"))) << text.toStdString();
    // The footer stands above the picture.
    const QRect oben(0, 0, seite.width(), kasten.top());
    EXPECT_FALSE(RoterKasten(seite.copy(oben)).isValid());
}

TEST(frmIP_Drucken, AbbrechenDruecktNichts)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    // An answer without a value stands for a cancelled dialog.
    u.dialoge.drucker(std::nullopt);
    f->mnuFilePrint_Click();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
}

TEST(frmIP_Drucken, EinDruckerDerNichtBeginntWirdGemeldet)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    // The folder "fehlt" does not exist, so the PDF cannot be opened for writing and printing
    // fails at its start. The user must be told by a message, which is queued as the second
    // answer.
    u.dialoge.drucker(ordner.filePath("fehlt/druck.pdf"));
    u.dialoge.meldung("Der Drucker kann nicht beginnen");
    f->mnuFilePrint_Click();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
}

TEST(frmIP_Drucken, DateimenueDrucktUndHilfemenueZeigtDieBilderseite)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    auto* drucken = f->findChild<QAction*>(QStringLiteral("mnuFilePrint"));
    auto* hilfe = f->findChild<QAction*>(QStringLiteral("mnuHelpHilfe"));
    ASSERT_NE(drucken, nullptr);
    ASSERT_NE(hilfe, nullptr);
    EXPECT_TRUE(drucken->isEnabled());
    u.dialoge.drucker(std::nullopt);
    // Goes through the menu entry, not through mnuFilePrint_Click() as above, so the link between
    // the two is tested as well.
    drucken->trigger();
    EXPECT_TRUE(u.dialoge.alleBeantwortet());
    // Installed only after the window was opened: the help entry has to look for its receiver when
    // it is used.
    Hilfeattrappe seiten;
    hilfe->trigger();
    EXPECT_EQ(seiten.seiten, QStringList{QStringLiteral("bilder.html")});
}

namespace {

// Stands in for the frame: notes the commands the editor window hands it.
struct Rahmenattrappe : Rahmenbefehle
{
    // Installs itself for its lifetime and takes itself out at the end. Copying is ruled out
    // because the end of a copy would remove the original too.
    Rahmenattrappe() { Rahmenbefehle::setzen(this); }
    ~Rahmenattrappe() override { Rahmenbefehle::setzen(nullptr); }
    Rahmenattrappe(const Rahmenattrappe&) = delete;
    Rahmenattrappe& operator=(const Rahmenattrappe&) = delete;
    // Agrees to each command, so the window's entries for the frame are enabled.
    bool kann(Befehl) const override { return true; }
    void ausfuehren(Befehl befehl) override { befehle.push_back(befehl); }
    std::vector<Befehl> befehle;
};

QAction* Punkt(frmIP* f, const char* name)
{
    // Searches by object name and gives nullptr when there is no such entry, so a test must check
    // before using a name for the first time.
    return f->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST(frmIP_Rahmenbefehle, OhneRahmenUndDiensteSindDieBefehleAus)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    for (const char* name : {"mnuFileExit", "mnuHelpAbout", "mnuHelpProductInfo", "mnuFileNewAlbum",
                             "mnuFileOpenAlbum"}) {
        // The entry must exist and be off; a missing one would otherwise crash the next check.
        ASSERT_NE(Punkt(f, name), nullptr) << name;
        EXPECT_FALSE(Punkt(f, name)->isEnabled()) << name;
    }
}

TEST(frmIP_Rahmenbefehle, BeendenUeberUndProduktinformationGehenAnDenRahmen)
{
    // Declared before the environment, so it is there when the window is built and, as locals go
    // in reverse order, outlives it.
    Rahmenattrappe rahmen;
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    for (const char* name : {"mnuHelpAbout", "mnuHelpProductInfo", "mnuFileExit"}) {
        ASSERT_TRUE(Punkt(f, name)->isEnabled()) << name;
        Punkt(f, name)->trigger();
    }
    // Each runs once the click on its entry has been delivered.
    QCoreApplication::processEvents();
    using B = Rahmenbefehle::Befehl;
    // The commands must arrive in the order of the clicks, each once.
    EXPECT_EQ(rahmen.befehle, (std::vector<B>{B::Ueber, B::Produktinformation, B::Beenden}));
}

TEST(frmIP_Rahmenbefehle, NeuesAlbumWirdGemachtUndGezeigtOeffnenZeigtDenDialog)
{
    Albumbeobachter_Attrappe beobachter;
    Albumanlage_Zaehler anlage;
    // Only the open dialog is counted; the other services do nothing, as the test does not ask for
    // them.
    struct : Albumdateien
    {
        bool speichern(int) override { return false; }
        bool speichernUnter(int) override { return false; }
        void dialogZeigen() override { ++dialoge; }
        void oeffnen(const QString&) override {}
        int dialoge = 0;
    } dateien;
    Albumdatei_Dienst::setzen(&dateien);
    Editorumgebung u;
    frmIP* f = u.oeffnen(Einfarbig(QSize(30, 20), Qt::red));
    ASSERT_NE(f, nullptr);
    const int vorher = Albumtabelle::programm().Albumanzahl();
    ASSERT_TRUE(Punkt(f, "mnuFileNewAlbum")->isEnabled());
    // Drops what opening the window may have reported, so that only events of the new album are
    // compared.
    beobachter.ereignisse.clear();
    Punkt(f, "mnuFileNewAlbum")->trigger();
    EXPECT_EQ(anlage.neu, 1);
    EXPECT_EQ(Albumtabelle::programm().Albumanzahl(), vorher + 1);
    // The album to be arranged is the new one, whose number equals the raised album count.
    EXPECT_EQ(beobachter.nur(QStringLiteral("anordnen")), QStringList{QStringLiteral("anordnen %1").arg(vorher + 1)});
    ASSERT_TRUE(Punkt(f, "mnuFileOpenAlbum")->isEnabled());
    Punkt(f, "mnuFileOpenAlbum")->trigger();
    EXPECT_EQ(dateien.dialoge, 1);
    Albumdatei_Dienst::setzen(nullptr);
}
