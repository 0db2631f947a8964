// The HTML view's modes from the frame's "&Datei" menu: each item runs its
// mode, and the check marks follow the view's buttons 1 to 3 whoever pressed
// them.
#include "editions/edition.h"
#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModusMenues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("carab/texte")));
        Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
        Einstellungen.LAN_Pfad.clear();
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }
    void TearDown() override
    {
        mdi.reset();
        Einstellungen.Stammverzeichnis.clear();
        Einstellungen.LAN_Pfad.clear();
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    QAction* punkt(const char* name) const { return mdi->findChild<QAction*>(QString::fromLatin1(name)); }

    // The checked mode items, by name.
    QStringList haken() const
    {
        QStringList an;
        for (const char* name : {"mnuInternet", "mnuIntranet", "mnuOffline"}) {
            if (punkt(name)->isChecked())
                an << QString::fromLatin1(name);
        }
        return an;
    }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;
};

} // namespace

TEST_F(ModusMenues, HakenFolgenDenKnoepfenDerAnsicht)
{
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuOffline")});

    // Intranet without a LAN path: the message, and the mode stays as it was.
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("der LAN-Pfad muß erst noch gesetzt werden"));
    punkt("mnuIntranet")->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuOffline")});
    EXPECT_FALSE(mdi->HTTP()->gedrueckt(2));

    // Intranet on a folder: the view shows it and the mark moves there.
    Einstellungen.LAN_Pfad = ordner.path() + QLatin1Char('/');
    punkt("mnuIntranet")->trigger();
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuIntranet")});
    EXPECT_TRUE(mdi->HTTP()->gedrueckt(2));
    EXPECT_TRUE(mdi->HTTP()->isVisible());

    // Offline from the menu presses button 3 only.
    punkt("mnuOffline")->trigger();
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuOffline")});
    EXPECT_TRUE(mdi->HTTP()->gedrueckt(3));
    EXPECT_FALSE(mdi->HTTP()->gedrueckt(2));

    // The view's own button moves the mark as well.
    mdi->HTTP()->Tools_ButtonClick(2);
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuIntranet")});
    mdi->HTTP()->internetAnzeigen();
    EXPECT_EQ(haken(), QStringList{QStringLiteral("mnuInternet")});
    EXPECT_TRUE(mdi->HTTP()->gedrueckt(1));
}
