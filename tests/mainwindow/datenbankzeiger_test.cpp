// Database pointers written by the name check in a real key window linked to
// the companion stand-in: a couplet shown again and again, carried into the
// raw text with "Fixieren", keeps one pointer per line.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "support/begleiterprozess.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Antwort = Dialoge::Antwort;

QJsonObject regel(const QString& genus, const QString& spec, const QString& meldung, const QString& specZurueck)
{
    QJsonObject r{{QStringLiteral("Meldung"), meldung}, {QStringLiteral("spec"), specZurueck}};
    if (!genus.isNull())
        r.insert(QStringLiteral("wenn_genus"), genus);
    r.insert(QStringLiteral("wenn_spec"), spec);
    return r;
}

// Couplet #1 names two species: one the companion knows as written, one it
// knows under another species text.
const QByteArray kSchluessel("Heide\r\n\r\n#1\tFl\xfcgel rot ...Carabus auratus\r\n-\tFl\xfcgel blau ...Carabus aurata\r\n"
                             "#2\tKopf ...Nebria\r\n-\tHals ...Amara\r\n");

class Datenbankzeiger : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Hauptfensterzustand.DDE_Status = DDE_nicht_initialisiert();
        Einstellungen.Datenbankprogramm = Begleiterprozess::programm();
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("carab/ascii")));
        // Every question of the companion's answers names its record again.
        const QJsonArray regeln{
            regel(QStringLiteral("Carabus"), QStringLiteral("auratus"), QStringLiteral("1021|bereit"),
                  QStringLiteral("auratus")),
            regel(QString(), QStringLiteral("1021"), QStringLiteral("1021|bereit"), QStringLiteral("auratus")),
            regel(QStringLiteral("Carabus"), QStringLiteral("aurata"), QStringLiteral("1022|bereit"),
                  QStringLiteral("auratus")),
            regel(QString(), QStringLiteral("1022"), QStringLiteral("1022|bereit"), QStringLiteral("auratus")),
        };
        begleiter = std::make_unique<Begleiterprozess>(QJsonObject{{QStringLiteral("regeln"), regeln}});
        ASSERT_TRUE(begleiter->starten());
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
        mdi->begleiter().setzeWartezeit(3000);
    }
    void TearDown() override
    {
        mdi.reset();
        begleiter.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Datenbankprogramm.clear();
    }

    frmBook* oeffnen(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(QStringLiteral("carab/ascii/") + name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(pfad, name));
        return qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    }

    // The frame's button that shows couplet #1.
    void anfangKlicken()
    {
        auto* anfang = mdi->findChild<QToolButton*>(QStringLiteral("Anfang"));
        ASSERT_NE(anfang, nullptr);
        QTest::mouseClick(anfang, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    QTemporaryDir ordner;
    std::unique_ptr<Begleiterprozess> begleiter;
    std::unique_ptr<frmMDI> mdi;
};

} // namespace

TEST_F(Datenbankzeiger, EinPaarOftGezeigtBehaeltEinenZeigerJeZeile)
{
    frmBook* f = oeffnen(QStringLiteral("carabus.txt"), kSchluessel);
    mdi->DDE(QStringLiteral("Starten"));
    ASSERT_TRUE(mdi->ddeVerbunden());
    ASSERT_TRUE(f->DDE()->isChecked());
    const QString kAuratus = QStringLiteral("{1021}");
    const QString kAurata = QStringLiteral("{1022}");

    // The first showing asks the companion for both names and writes their
    // pointers; "Fixieren" carries them into the raw text, and the couplet
    // shown after it asks about "aurata" by its pointer: the database spells
    // it otherwise, and the author declines both changes.
    anfangKlicken();
    EXPECT_EQ(f->r_text().text().count(kAuratus), 1);
    EXPECT_EQ(f->r_text().text().count(kAurata), 1);
    SkriptDialoge dialoge;
    for (int mal = 1; mal <= 3; ++mal) {
        dialoge.meldung(QStringLiteral("In der Tabelle:      Carabus aurata"), Antwort::Nein)
            .meldung(QStringLiteral("In der Datenbank:    auratus"), Antwort::Nein);
        ASSERT_TRUE(f->Edit()->isEnabled());
        QTest::mouseClick(f->Edit(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialoge.alleBeantwortet()) << mal;
        EXPECT_EQ(f->zieltext().text().count(kAuratus), 1) << mal;
        EXPECT_EQ(f->zieltext().text().count(kAurata), 1) << mal;
        EXPECT_EQ(f->r_text().text().count(kAuratus), 1) << mal;
        EXPECT_EQ(f->r_text().text().count(kAurata), 1) << mal;
        // Nothing new waits in the display: the next couplet asks nothing.
        EXPECT_FALSE(Texttabelle::programm()[1].Fixieren_offen) << mal;
        dialoge.meldung(QStringLiteral("In der Tabelle:      Carabus aurata"), Antwort::Nein)
            .meldung(QStringLiteral("In der Datenbank:    auratus"), Antwort::Nein);
        anfangKlicken();
        EXPECT_TRUE(dialoge.alleBeantwortet()) << mal;
        EXPECT_EQ(f->r_text().text().count(kAuratus), 1) << mal;
        EXPECT_EQ(f->r_text().text().count(kAurata), 1) << mal;
    }
    EXPECT_TRUE(f->zieltext().text().contains(QStringLiteral("...Carabus auratus {1021}\r\n")));
    EXPECT_TRUE(f->zieltext().text().contains(QStringLiteral("...Carabus aurata {1022}\r\n")));
    Texttabelle::programm()[1].Geaendert = false;
    Texttabelle::programm()[1].Fixieren_offen = false;
}
