// Shutdown: the text windows close from the last one down and any of them can
// keep the program running; the cache is emptied only for a program that runs
// from a drive that is not a fixed disk.
#include "mainwindow/frmmdi.h"
#include "mainwindow/start.h"
#include "settings/systemroutinen.h"
#include "support/skriptdialoge.h"
#include "startumgebung_attrappe.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Starthilfen;

namespace {

// A text window as the table of open texts knows it: it leaves the table when
// it closes, or refuses to close as a window does whose save question was
// cancelled.
class Testtextfenster : public QWidget
{
public:
    explicit Testtextfenster(bool weigert) : m_weigert(weigert) {}
    int anfragen = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++anfragen;
        if (m_weigert) {
            e->ignore();
            return;
        }
        Texttabelle::programm().entfernen(Texttabelle::programm().indexVon(this));
        e->accept();
    }

private:
    bool m_weigert;
};

class SchliessenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zuruecksetzen();
        einstellungenLoeschen();
        Einstellungsdatei_festlegen();
    }
    void TearDown() override
    {
        einstellungenLoeschen();
        zuruecksetzen();
    }

    // Opens text windows in the frame; the ones named in `weigern` (from 1) refuse.
    QList<Testtextfenster*> oeffnen(frmMDI& fenster, int anzahl, QList<int> weigern)
    {
        QList<Testtextfenster*> liste;
        for (int i = 1; i <= anzahl; ++i) {
            auto* t = new Testtextfenster(weigern.contains(i));
            fenster.mdiBereich()->addSubWindow(t)->show();
            EXPECT_EQ(Texttabelle::programm().hinzufuegen(t), i);
            liste << t;
        }
        return liste;
    }

    static QString dde() { return Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("dde"), QStringLiteral("-")); }
};

// A frame window stand-in for the headless part.
struct SchliessAttrappe : Schliessumgebung
{
    QList<int> weigern;
    bool pruefung = false;
    QList<int> entladen;

    void ereignisse() override {}
    void textfensterEntladen(int n) override
    {
        entladen << n;
        if (!weigern.contains(n))
            Texttabelle::programm().entfernen(n);
    }
    bool namenspruefung(int n) const override { return n == 1 && pruefung; }
};

} // namespace

TEST_F(SchliessenTest, EinFensterDasSichWeigertHaeltDasProgrammOffen)
{
    frmMDI fenster;
    const auto texte = oeffnen(fenster, 3, {2});

    EXPECT_FALSE(fenster.close());

    // Window 3 closed, window 2 refused, window 1 was never asked.
    EXPECT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Textfenster(1), texte[0]);
    EXPECT_EQ(Textfenster(2), texte[1]);
    EXPECT_EQ(texte[0]->anfragen, 0);
    EXPECT_EQ(texte[1]->anfragen, 1);
    EXPECT_EQ(fenster.mdiBereich()->subWindowList().size(), 2);
    // The link choice was stored from window 1 before closing began; the
    // size is stored only when the window closes for good.
    EXPECT_EQ(dde(), QStringLiteral("0"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST_F(SchliessenTest, AlleFensterZuDannSchliesstDasProgrammUndSpeichertDieGroesse)
{
    frmMDI fenster;
    fenster.resize(900, 640);
    oeffnen(fenster, 2, {});

    EXPECT_TRUE(fenster.close());

    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_TRUE(fenster.mdiBereich()->subWindowList().isEmpty());
    EXPECT_EQ(dde(), QStringLiteral("0"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QString()), QStringLiteral("900"));
    EXPECT_EQ(Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("Fenster_hoch"), QString()), QStringLiteral("640"));
}

TEST_F(SchliessenTest, OhneOffeneTexteWirdKeinDdeWertGeschrieben)
{
    frmMDI fenster;
    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(dde(), QStringLiteral("-"));
}

TEST_F(SchliessenTest, DdeWertKommtVomErstenFensterUndDieFensterSchliessenVonHintenNachVorn)
{
    for (const bool pruefung : {true, false}) {
        Texttabelle::programm().leeren();
        QObject a, b, c;
        for (QObject* o : {&a, &b, &c})
            Texttabelle::programm().hinzufuegen(o);
        SchliessAttrappe umgebung;
        umgebung.pruefung = pruefung;

        EXPECT_TRUE(Textfenster_schliessen(umgebung));
        EXPECT_EQ(umgebung.entladen, QList<int>({3, 2, 1}));
        EXPECT_EQ(dde(), pruefung ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

TEST(CacheLeeren, NurVomWechseldatentraegerUndNurWennDerCacheSelbstDateienHat)
{
    QTemporaryDir ort;
    ASSERT_TRUE(ort.isValid());
    const QString wurzel = ort.path() + QStringLiteral("/cache/");
    Hauptfensterzustand.Cache_Verzeichnis = wurzel;
    Edition::setzen(Edition::Sprache::Deutsch);
    const QStringList unter = {"texte", "ascii", "scans", "bilder", "tabellen"};
    const auto anlegen = [&](bool obenEineDatei) {
        QDir(wurzel).removeRecursively();
        for (const QString& u : unter) {
            QDir().mkpath(wurzel + u);
            QFile f(wurzel + u + QStringLiteral("/x.htm"));
            f.open(QIODevice::WriteOnly);
        }
        if (obenEineDatei) {
            QFile f(wurzel + QStringLiteral("body_start.htm"));
            f.open(QIODevice::WriteOnly);
        }
    };
    const auto anzahl = [&](const QString& ordner) {
        return QDir(wurzel + ordner).entryList(QDir::Files).size();
    };

    // On a fixed disk nothing goes.
    anlegen(true);
    EXPECT_EQ(Cache_leeren(Laufwerk::Festplatte), 0);
    EXPECT_EQ(anzahl(QString()), 1);
    EXPECT_EQ(anzahl(QStringLiteral("texte")), 1);

    // No file directly in the cache folder: nothing goes either.
    anlegen(false);
    EXPECT_EQ(Cache_leeren(Laufwerk::Wechselbar), 0);
    EXPECT_EQ(anzahl(QStringLiteral("texte")), 1);

    // Otherwise every file but those of "tabellen"; the folders stay.
    for (const int art : {int(Laufwerk::Wechselbar), int(Laufwerk::Netz), int(Laufwerk::Unbekannt)}) {
        anlegen(true);
        EXPECT_EQ(Cache_leeren(art), 0);
        EXPECT_EQ(anzahl(QString()), 0);
        for (const char* u : {"texte", "ascii", "scans", "bilder"})
            EXPECT_EQ(anzahl(QLatin1String(u)), 0) << u;
        EXPECT_EQ(anzahl(QStringLiteral("tabellen")), 1);
        EXPECT_EQ(QDir(wurzel).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 5);
    }

    // The English program keeps no "ascii" folder in its cache and leaves one alone.
    Edition::setzen(Edition::Sprache::Englisch);
    anlegen(true);
    EXPECT_EQ(Cache_leeren(Laufwerk::Wechselbar), 0);
    EXPECT_EQ(anzahl(QStringLiteral("ascii")), 1);
    EXPECT_EQ(anzahl(QStringLiteral("texte")), 0);
    Edition::setzen(Edition::Sprache::Deutsch);
    Hauptfensterzustand = Hauptfensterwerte{};
}
