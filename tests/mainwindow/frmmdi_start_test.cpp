// The frame window's own start-up: the window that comes up, a second copy
// of the program that gives way to it, and the help pages start-up shows.
#include "mainwindow/frmabout.h"
#include "mainwindow/frmmdi.h"
#include "publish/exportlauf.h"
#include "platform/hilfe.h"
#include "platform/programmstart.h"
#include "platform/richbox.h"
#include "textwindow/frmbook.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"
#include "support/vollerdatentraeger.h"
#include "startumgebung_attrappe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace Starthilfen;

namespace {

constexpr int kWarteMs = 20000;

struct Startaufzeichnung : Programmstart
{
    QStringList geoeffnet;
    bool starten(const QString&, const QStringList&) override { return false; }
    bool oeffnen(const QString& pfad) override
    {
        geoeffnet << pfad;
        return true;
    }
};

QByteArray dateiinhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// More than one colour: the window drew something.
bool hatInhalt(const QImage& bild)
{
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != erste)
                return true;
    return false;
}

// Editor profile 1 "Hans" on group "carab" below `stamm`.
QStringList profilCarab(const QString& stamm)
{
    return {QStringLiteral("[aktiv]"),     QStringLiteral("Bearbeiter=1"),
            QStringLiteral("[bearbeiter]"), QStringLiteral("1=Hans"),
            QStringLiteral("[Hans]"),      QStringLiteral("gruppe=carab"),
            QStringLiteral("[pfad]"),      QStringLiteral("dos=") + stamm,
            QStringLiteral("[carab1]"),    QStringLiteral("kurzform=carab")};
}

// Writes a key text as Windows-1252 bytes; gives its path.
QString schluesselSchreiben(const QString& pfad, const QString& text)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(cp1252::kodieren(text));
    return pfad;
}

// Runs this process's events until `bedingung` holds or the time is up.
bool bisZu(const std::function<bool()>& bedingung)
{
    QDeadlineTimer frist(kWarteMs);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Starts the program a second time with `argumente` while this process keeps
// answering; its exit code, or -1 when it did not end.
int zweiteKopie(const QStringList& argumente)
{
    QProcess zweite;
    zweite.setProgram(QStringLiteral(LUMORA_PROGRAMM_DE));
    zweite.setArguments(argumente);
    zweite.start();
    if (!zweite.waitForStarted(kWarteMs))
        return -1;
    if (!bisZu([&] { return zweite.state() == QProcess::NotRunning; })) {
        zweite.kill();
        zweite.waitForFinished();
        return -1;
    }
    return zweite.exitStatus() == QProcess::NormalExit ? zweite.exitCode() : -1;
}

// The ink (pixels darker than mid-grey) of a picture, from its top left dark
// pixel on: where the glyph lies in its cell does not matter.
QImage tinte(const QImage& bild)
{
    QRect rand;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 128)
                rand |= QRect(x, y, 1, 1);
    if (rand.isEmpty())
        return QImage();
    QImage maske(rand.size(), QImage::Format_Mono);
    maske.fill(0);
    for (int y = 0; y < rand.height(); ++y)
        for (int x = 0; x < rand.width(); ++x)
            maske.setPixel(x, y, qGray(bild.pixel(rand.x() + x, rand.y() + y)) < 128 ? 1 : 0);
    return maske;
}

// The same glyph: inks of the same size (to a pixel) that differ in at most
// a tenth of their pixels.
bool gleicheTinte(const QImage& a, const QImage& b)
{
    const QImage ta = tinte(a);
    const QImage tb = tinte(b);
    if (ta.isNull() || tb.isNull() || std::abs(ta.width() - tb.width()) > 1
        || std::abs(ta.height() - tb.height()) > 1)
        return false;
    int gesamt = 0;
    int anders = 0;
    for (int y = 0; y < std::max(ta.height(), tb.height()); ++y)
        for (int x = 0; x < std::max(ta.width(), tb.width()); ++x) {
            const bool pa = ta.rect().contains(x, y) && ta.pixelIndex(x, y);
            const bool pb = tb.rect().contains(x, y) && tb.pixelIndex(x, y);
            gesamt += pa;
            anders += pa != pb;
        }
    return gesamt > 0 && anders * 10 <= gesamt;
}

// One character in `schrift`, black on white, as a text box on the screen
// draws it (a picture has a resolution of its own: the size goes in pixels),
// `versatz` pixels to the right of a whole pixel.
QImage zeichenBild(QFont schrift, QChar zeichen, qreal dpr, qreal versatz)
{
    schrift.setPixelSize(QFontInfo(schrift).pixelSize());
    const QFontMetrics masse(schrift);
    QImage bild(QSize(masse.horizontalAdvance(zeichen) + 8, masse.height() + 8) * dpr, QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(QPointF(4 + versatz, 4 + masse.ascent()), QString(zeichen));
    return bild;
}

// The picture shows `zeichen` drawn in `schrift`: the text box may have put
// the glyph at any fraction of a pixel, so each quarter is tried.
bool zeigtZeichen(const QImage& gezeigt, const QFont& schrift, QChar zeichen, qreal dpr)
{
    for (const qreal versatz : {0.0, 0.25, 0.5, 0.75}) {
        if (gleicheTinte(gezeigt, zeichenBild(schrift, zeichen, dpr, versatz)))
            return true;
    }
    return false;
}

} // namespace

TEST(FrmMdiStart, FensterKommtMitDenGespeichertenMassenUndEineZweiteKopieWeichtIhm)
{
    QTemporaryDir ort;
    ASSERT_TRUE(ort.isValid());
    zuruecksetzen();
    const QString stamm = ort.path() + QStringLiteral("/bt/");
    QStringList zeilen = profilCarab(stamm);
    zeilen.insert(1, QStringLiteral("Fenster_breit=640"));
    zeilen.insert(2, QStringLiteral("Fenster_hoch=480"));
    einstellungenSchreiben(zeilen);
    const QString ordner = stamm + QStringLiteral("carab/ascii/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    // A key whose lead holds the sign for females (character 161), alone
    // between blanks.
    const QString carabus = schluesselSchreiben(
        ordner + QStringLiteral("carabus.txt"),
        QStringLiteral("Laufkäfer\r\n\r\n#1\tNur \u00a1 bekannt ...Carabus \r\n"));
    const QString nebria = schluesselSchreiben(ordner + QStringLiteral("nebria.txt"),
                                               QStringLiteral("Nebria\r\n\r\n#1\tKopf ...Nebria \r\n"));

    frmMDI fenster;
    ASSERT_TRUE(fenster.MDIForm_Load(carabus));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_EQ(fenster.size(), QSize(640, 480));
    EXPECT_EQ(fenster.pos(), QPoint(0, 0));
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("carab/ascii")).isDir());
    // The export's key texts go to the program's own export folder, never
    // to the group's (they are the keys themselves).
    EXPECT_EQ(QDir::cleanPath(fenster.exportOrdner()), QDir::cleanPath(Exportordner_Vorgabe() + QStringLiteral("ascii")));
    EXPECT_EQ(Symboltabelle().size(), 7);
    // The about dialog is loaded, unseen.
    ASSERT_NE(fenster.About(), nullptr);
    EXPECT_FALSE(fenster.About()->isVisible());
    ASSERT_EQ(Textanzahl(), 1);
    QCoreApplication::processEvents();
    // Start-up makes no browser: the engine loads when the view first shows a page.
    EXPECT_EQ(fenster.findChild<QWidget*>(QStringLiteral("HTMLView")), nullptr);

    // The window as the screen shows it: the sign is drawn from the symbol
    // font, not as the plain character of that code.
    const QString bilddatei = ort.filePath(QStringLiteral("frmMDI.png"));
    ASSERT_TRUE(fenster.grab().save(bilddatei));
    const QImage bild(bilddatei);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(640, 480) * fenster.devicePixelRatio());
    EXPECT_TRUE(hatInhalt(bild));
    auto* anzeige = qobject_cast<frmBook*>(Textfenster(1))->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_NE(anzeige, nullptr);
    ASSERT_TRUE(anzeige->isVisible());
    const int stelle = anzeige->toPlainText().indexOf(QChar(0xa1));
    ASSERT_GE(stelle, 0) << anzeige->toPlainText().toStdString();
    QTextCursor cursor(anzeige->document());
    cursor.setPosition(stelle + 1);
    const QFont schrift = cursor.charFormat().font();
    EXPECT_EQ(QFontInfo(schrift).family(), Symbolschrift_Name());
    cursor.setPosition(stelle);
    const QRect zelle = anzeige->cursorRect(cursor);
    const int breite = QFontMetrics(schrift).horizontalAdvance(QChar(0xa1));
    const QPoint oben = anzeige->viewport()->mapTo(&fenster, QPoint(zelle.left() - 1, zelle.top()));
    const qreal dpr = fenster.devicePixelRatio();
    const QImage gezeigt = bild.copy(QRect(oben * dpr, QSize(breite + 2, zelle.height()) * dpr));
    EXPECT_TRUE(zeigtZeichen(gezeigt, schrift, QChar(0xa1), dpr));
    QFont schlicht(QStringLiteral("DejaVu Sans"));
    schlicht.setPointSizeF(schrift.pointSizeF());
    EXPECT_FALSE(zeigtZeichen(gezeigt, schlicht, QChar(0xa1), dpr));

    // A second start finds this one, brings it to the front, restored from
    // minimised, and ends without touching the settings.
    fenster.showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fenster.isMinimized());
    const QByteArray vorher = dateiinhalt(Einstellungsdatei_Pfad());
    EXPECT_EQ(zweiteKopie({}), 0);
    EXPECT_TRUE(bisZu([&] { return !fenster.isMinimized() && fenster.isActiveWindow(); }));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(dateiinhalt(Einstellungsdatei_Pfad()), vorher);
    EXPECT_EQ(Textanzahl(), 1);

    // A second start with a key hands it over: this copy opens it.
    EXPECT_EQ(zweiteKopie({nebria}), 0);
    ASSERT_TRUE(bisZu([] { return Textanzahl() == 2; }));
    EXPECT_EQ(Texttabelle::programm()[2].Pfad, nebria);
    EXPECT_EQ(Aktueller_Text(), 2);
    // A bare name is made a full path in the second start's own folder.
    const QString vorherOrdner = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner));
    const int ende = zweiteKopie({QStringLiteral("carabus.txt")});
    QDir::setCurrent(vorherOrdner);
    EXPECT_EQ(ende, 0);
    ASSERT_TRUE(bisZu([] { return Textanzahl() == 3; }));
    EXPECT_EQ(Texttabelle::programm()[3].Pfad, carabus);

    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QString()), QStringLiteral("640"));
    einstellungenLoeschen();
    zuruecksetzen();
}

TEST(FrmMdiStart, TextfensterPasstBei800Mal600InDenRahmen)
{
    QTemporaryDir ort;
    ASSERT_TRUE(ort.isValid());
    zuruecksetzen();
    const QString stamm = ort.path() + QStringLiteral("/bt/");
    einstellungenSchreiben(profilCarab(stamm));
    const QString ordner = stamm + QStringLiteral("carab/ascii/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString carabus = schluesselSchreiben(ordner + QStringLiteral("carabus.txt"),
                                                QStringLiteral("Laufkäfer\r\n\r\n#1\tKopf ...Carabus \r\n"));
    {
        frmMDI fenster;
        ASSERT_TRUE(fenster.MDIForm_Load(carabus));
        ASSERT_EQ(fenster.size(), QSize(800, 600));
        QCoreApplication::processEvents();
        auto* rahmen = qobject_cast<QMdiSubWindow*>(qobject_cast<QWidget*>(Textfenster(1))->parentWidget());
        ASSERT_NE(rahmen, nullptr);
        const QRect innen = fenster.mdiBereich()->viewport()->rect();
        EXPECT_TRUE(innen.contains(rahmen->geometry())) << rahmen->geometry().height() << " in " << innen.height();
        EXPECT_EQ(rahmen->height(), innen.height());
        EXPECT_TRUE(fenster.close());
    }
    einstellungenLoeschen();
    zuruecksetzen();
}

TEST(FrmMdiStart, ErsterStartMitAbbrechenZeigtDieEinleitungUndBeendet)
{
    zuruecksetzen();
    einstellungenLoeschen();
    Startaufzeichnung start;
    Programmstart::setzen(&start);
    SkriptDialoge skript;
    skript.meldung(QStringLiteral("zum 1. Mal"), Dialoge::Antwort::Abbrechen);

    frmMDI fenster;
    EXPECT_FALSE(fenster.MDIForm_Load(QString()));
    EXPECT_FALSE(fenster.isVisible());
    ASSERT_EQ(start.geoeffnet.size(), 1);
    EXPECT_EQ(start.geoeffnet.front(), Hilfeordner() + QStringLiteral("/einleitung.html"));
    EXPECT_TRUE(dateiinhalt(start.geoeffnet.front()).contains("Stammverzeichnis"));

    Programmstart::setzen(nullptr);
    einstellungenLoeschen();
    zuruecksetzen();
}

TEST(Hilfe, NurSeitenDieDasProgrammHat)
{
    Startaufzeichnung start;
    Programmstart::setzen(&start);
    DesktopHilfe hilfe;

    EXPECT_TRUE(hilfe.zeigen(QStringLiteral("einstellungen.html")));
    // The pages beside it come along, so its links work.
    EXPECT_TRUE(QFileInfo::exists(Hilfeordner() + QStringLiteral("/einleitung.html")));
    for (const char* seite : {"fehlt.html", "../einleitung.html", ""})
        EXPECT_FALSE(hilfe.zeigen(QLatin1String(seite))) << seite;
    EXPECT_EQ(start.geoeffnet, QStringList({Hilfeordner() + QStringLiteral("/einstellungen.html")}));

    Programmstart::setzen(nullptr);
}

// Help pages copied onto a full disk: nothing is opened and a page copied
// before stays whole.
TEST(Hilfe, VolleFestplatteOeffnetNichtsUndLaesstDieAltenSeiten)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QByteArray cacheVorher = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(platte.pfad()));
    const QString seite = Hilfeordner() + QStringLiteral("/einleitung.html");
    ASSERT_TRUE(QDir().mkpath(Hilfeordner()));
    {
        QFile alt(seite);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("<html>alt</html>");
    }
    ASSERT_TRUE(platte.fuellen());
    Startaufzeichnung start;
    Programmstart::setzen(&start);

    EXPECT_FALSE(DesktopHilfe().zeigen(QStringLiteral("einleitung.html")));
    EXPECT_TRUE(start.geoeffnet.isEmpty());
    QFile alt(seite);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("<html>alt</html>"));

    Programmstart::setzen(nullptr);
    qputenv("XDG_CACHE_HOME", cacheVorher);
}

TEST(FrmMdiStart, EnglischesProgrammFragtBeimErstenStartAufEnglisch)
{
    zuruecksetzen();
    einstellungenLoeschen();
    EnglischeAusgabe englisch;
    Startaufzeichnung start;
    Programmstart::setzen(&start);
    SkriptDialoge skript;
    skript.meldung(QStringLiteral("If you start the program the first time you must select the DOS path.\n"
                                  "Would you see an information about the site structure before   (YES) \n"
                                  "continue selectin the DOS path   (NO) \n"
                                  "or end the program and look to the helpfile only  (CANCEL)"),
                   Dialoge::Antwort::Abbrechen);

    frmMDI fenster;
    EXPECT_FALSE(fenster.MDIForm_Load(QString()));
    ASSERT_EQ(skript.protokoll().size(), 1);
    EXPECT_EQ(skript.protokoll().front().titel, QStringLiteral("Start program without setup"));
    // Both programs show the same help pages.
    EXPECT_EQ(start.geoeffnet, QStringList({Hilfeordner() + QStringLiteral("/einleitung.html")}));

    Programmstart::setzen(nullptr);
    einstellungenLoeschen();
}

TEST(FrmMdiStart, SchluesselAusDerBefehlszeileOeffnetInEinemTextfenster)
{
    QTemporaryDir ort;
    ASSERT_TRUE(ort.isValid());
    zuruecksetzen();
    const QString stamm = ort.path() + QStringLiteral("/bt/");
    einstellungenSchreiben(profilCarab(stamm));
    const QString ordner = stamm + QStringLiteral("carab/ascii/");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString text = QStringLiteral("Laufkäfer\r\n#1 Flügeldecken gerippt ... 2\r\n- glatt ... Carabus\r\n");
    {
        QFile f(ordner + QStringLiteral("carabus.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1252::kodieren(text));
    }
    const QString vorher = QDir::currentPath();

    // A file manager hands over the full path; a shell in the key folder the
    // bare name, as the program always took it.
    for (const QString& zeile : {ordner + QStringLiteral("carabus.txt"), QStringLiteral("carabus.txt")}) {
        zuruecksetzen();
        ASSERT_TRUE(QDir::setCurrent(ordner));
        {
            frmMDI fenster;
            ASSERT_TRUE(fenster.MDIForm_Load(zeile));
            QDir::setCurrent(vorher);

            ASSERT_EQ(Textanzahl(), 1) << zeile.toStdString();
            EXPECT_EQ(Aktueller_Text(), 1);
            EXPECT_EQ(Texttabelle::programm()[1].Dateiname, QStringLiteral("carabus.txt"));
            // Either way the text keeps the file's full path.
            EXPECT_EQ(Texttabelle::programm()[1].Pfad, ordner + QStringLiteral("carabus.txt"));
            auto* buch = qobject_cast<frmBook*>(Textfenster(1));
            ASSERT_NE(buch, nullptr);
            EXPECT_EQ(buch->zieltext().text(), text);
            EXPECT_EQ(fenster.Tab1()->count(), 1);
            EXPECT_TRUE(Hauptfensterzustand.Uebergabe_Datei.isEmpty());
            EXPECT_TRUE(fenster.close());
        }
        EXPECT_EQ(Textanzahl(), 0);
    }

    // A path that names no key opens nothing.
    zuruecksetzen();
    {
        frmMDI fenster;
        ASSERT_TRUE(fenster.MDIForm_Load(ordner + QStringLiteral("fehlt.txt")));
        EXPECT_EQ(Textanzahl(), 0);
        EXPECT_TRUE(fenster.close());
    }
    einstellungenLoeschen();
    zuruecksetzen();
}
