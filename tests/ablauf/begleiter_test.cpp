// The companion database program as the author meets it: the key window's
// "&DDE" item is usable exactly while a companion is configured, ticks only
// when the link is up, and a companion that never comes up is started once,
// however often the author asks for the link.
#include "ablauf/ablauf.h"

#include "mainwindow/frmmdi.h"
#include "settings/frmini.h"
#include "textwindow/frmbook.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Begleitprogramm : public Aufgabe
{
protected:
    // A companion that is never there: the desktop records its start and
    // starts nothing.
    const QString kalmex = QStringLiteral("/opt/kalmex/kalmex");

    // The settings dialog from the key window's "Datei" menu; `handlung`
    // runs inside it.
    void einstellungen(frmBook& buch, std::function<void(frmIni&)> handlung)
    {
        bool fertig = false;
        Programmlauf::sobaldModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<frmIni*>(modal);
            ASSERT_NE(dialog, nullptr) << "the modal window is no settings dialog";
            handlung(*dialog);
            fertig = true;
        });
        Programmlauf::menue(buch, {wort("Datei", "File"), wort("Einstellungen", "Preferences")});
        EXPECT_TRUE(fertig);
    }

    void ddeKlicken(frmBook& buch) { Programmlauf::menue(buch, {wort("Anzeige", "View"), QStringLiteral("DDE")}); }
};

} // namespace

TEST_P(Begleitprogramm, EinNieErreichbarerBegleiterWirdEinmalGestartetUndNieAngehakt)
{
    lauf->einstellen(QStringLiteral("pfad"), QStringLiteral("datenbank"), kalmex);
    // The key comes from the command line, before start-up reads the rest.
    ASSERT_TRUE(lauf->starten());
    lauf->rahmen().begleiter().setzeStartfrist(300);
    frmBook* buch = Programmlauf::buch(1);
    ASSERT_NE(buch, nullptr);
    QAction* dde = buch->DDE();
    EXPECT_TRUE(dde->isEnabled());

    ddeKlicken(*buch);
    EXPECT_FALSE(dde->isChecked());
    EXPECT_EQ(lauf->schreibtisch().gestartet, QStringList{kalmex});

    // Asking again, from the menu or by applying the settings, only looks
    // whether the copy started has come up by now.
    ddeKlicken(*buch);
    einstellungen(*buch, [](frmIni& dialog) {
        Programmlauf::klicken(dialog.Ende);
        Programmlauf::klicken(dialog.ok);
    });
    EXPECT_FALSE(dde->isChecked());
    EXPECT_EQ(lauf->schreibtisch().gestartet, QStringList{kalmex});
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(Begleitprogramm, DasDDEMenueEinesOffenenFenstersFolgtDenEinstellungen)
{
    ASSERT_TRUE(lauf->starten());
    lauf->rahmen().begleiter().setzeStartfrist(300);
    frmBook* buch = Programmlauf::buch(1);
    ASSERT_NE(buch, nullptr);
    QAction* dde = buch->DDE();
    EXPECT_FALSE(dde->isEnabled());

    einstellungen(*buch, [&](frmIni& dialog) {
        Programmlauf::tippenIn(dialog.DATENadresse, kalmex);
        Programmlauf::klicken(dialog.Ende);
        EXPECT_TRUE(dde->isEnabled());
        EXPECT_FALSE(dde->isChecked());
        dialog.DATENadresse->clear();
        Programmlauf::klicken(dialog.ok);
    });
    EXPECT_FALSE(dde->isEnabled());
    EXPECT_EQ(lauf->schreibtisch().gestartet, QStringList{kalmex});
}

AUFGABE_IN_BEIDEN_AUSGABEN(Begleitprogramm);
