// The frame window's own start-up: the window that comes up, a second copy
// of the program that gives way to it, and the help pages start-up shows.
#include "mainwindow/frmmdi.h"
#include "platform/hilfe.h"
#include "platform/programmstart.h"
#include "platform/richbox.h"
#include "settings/einzelinstanz.h"
#include "textwindow/frmbook.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"
#include "startumgebung_attrappe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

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

    frmMDI fenster;
    ASSERT_TRUE(fenster.MDIForm_Load(QString()));
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Lumora"));
    EXPECT_EQ(fenster.size(), QSize(640, 480));
    EXPECT_EQ(fenster.pos(), QPoint(0, 0));
    EXPECT_TRUE(QFileInfo(stamm + QStringLiteral("carab/ascii")).isDir());
    EXPECT_EQ(fenster.exportOrdner(), stamm + QStringLiteral("carab/ascii"));
    EXPECT_EQ(Symboltabelle().size(), 7);

    // The window as the screen shows it.
    const QString bilddatei = ort.filePath(QStringLiteral("frmMDI.png"));
    ASSERT_TRUE(fenster.grab().save(bilddatei));
    const QImage bild(bilddatei);
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(640, 480) * fenster.devicePixelRatio());
    EXPECT_TRUE(hatInhalt(bild));

    // A second start finds this one, asks it to the front and ends without
    // touching the settings.
    int bitten = 0;
    ASSERT_NE(Einzelinstanz_des_Programms(), nullptr);
    QObject::connect(Einzelinstanz_des_Programms(), &Einzelinstanz::nachVorne, &fenster, [&] { ++bitten; });
    const QByteArray vorher = dateiinhalt(Einstellungsdatei_Pfad());
    QProcess zweite;
    zweite.setProgram(QStringLiteral(LUMORA_PROGRAMM_DE));
    QEventLoop schleife;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
    QObject::connect(&zweite, &QProcess::finished, &schleife, &QEventLoop::quit);
    zweite.start();
    ASSERT_TRUE(zweite.waitForStarted(kWarteMs));
    frist.start(kWarteMs);
    if (zweite.state() != QProcess::NotRunning)
        schleife.exec();
    if (zweite.state() != QProcess::NotRunning) {
        zweite.kill();
        zweite.waitForFinished();
        FAIL() << "the second copy did not end";
    }
    EXPECT_EQ(zweite.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.exitCode(), 0);
    EXPECT_EQ(bitten, 1);
    EXPECT_EQ(dateiinhalt(Einstellungsdatei_Pfad()), vorher);

    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QString()), QStringLiteral("640"));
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
            EXPECT_EQ(Texttabelle::programm()[1].Pfad, zeile);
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
