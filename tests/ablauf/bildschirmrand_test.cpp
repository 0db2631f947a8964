// Windows on a common desktop screen of 1600 × 1000: the frame (its size
// kept from a larger screen), the key's album, the settings dialog, the
// open-key dialog and the export dialog lie wholly inside the screen's
// available area when they open, with their buttons in reach. The frame
// does so too when the window manager reports its title bar only after the
// window was first drawn.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/frmopenbook.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include "support/spaeterrahmen.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

class Bildschirmrand : public Aufgabe
{
protected:
    Programmlauf::Gruppe gruppe() const override { return Programmlauf::Gruppe::Vorfuehrung; }

    // The screen's area without panels.
    static QRect frei()
    {
        const QScreen* schirm = QGuiApplication::primaryScreen();
        return schirm ? schirm->availableGeometry() : QRect();
    }

    // `fenster`'s outer frame, in the screen's coordinates, lies inside the
    // available area.
    static void imBildschirm(const QWidget* fenster, const char* welches)
    {
        ASSERT_NE(fenster, nullptr) << welches << " did not open";
        const QRect aussen = fenster->isWindow()
                                 ? fenster->frameGeometry()
                                 : QRect(fenster->mapToGlobal(QPoint(0, 0)), fenster->size());
        EXPECT_TRUE(frei().contains(aussen)) << welches << " lies at (" << aussen.x() << ", " << aussen.y() << ") "
                                             << aussen.width() << " × " << aussen.height()
                                             << ", past the available area (" << frei().x() << ", " << frei().y()
                                             << ") " << frei().width() << " × " << frei().height();
    }

    static QWidget* offen(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible())
                return w;
        return nullptr;
    }
};

AUFGABE_AUF_BILDSCHIRM(Bildschirmrand, 1600, 1000);

} // namespace

TEST_P(Bildschirmrand, DialogeUndFensterLiegenImFreienBereich)
{
    ASSERT_EQ(frei().size(), QSize(1600, 1000)) << "the test runs on another screen";
    // The settings were last written on a larger screen.
    lauf->einstellen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QStringLiteral("1700"));
    lauf->einstellen(QStringLiteral("aktiv"), QStringLiteral("Fenster_hoch"), QStringLiteral("1200"));
    ASSERT_TRUE(lauf->starten());
    frmBook* carabus = Programmlauf::buch(1);
    ASSERT_NE(carabus, nullptr);
    Programmlauf::ereignisse();
    imBildschirm(&lauf->rahmen(), "the frame");

    const int album = Texttabelle::programm()[1].Albumnummer;
    QMdiSubWindow* albumrahmen = nullptr;
    for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
        if (auto* f = qobject_cast<frmAlbum*>(s->widget()); f && f->nummer() == album)
            albumrahmen = s;
    imBildschirm(albumrahmen, "the key's album");

    bool gesehen = false;
    Programmlauf::sobaldModal([&](QWidget* modal) {
        imBildschirm(modal, "the settings dialog");
        gesehen = true;
        static_cast<QDialog*>(modal)->reject();
    });
    Programmlauf::menue(*carabus, {wort("Datei", "File"), wort("Einstellungen", "Preferences")});
    EXPECT_TRUE(gesehen);

    gesehen = false;
    Programmlauf::sobaldModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<frmOpenBook*>(modal);
        ASSERT_NE(dialog, nullptr);
        imBildschirm(dialog, "the open-key dialog");
        gesehen = true;
        Programmlauf::klicken(dialog->cmdCancel());
    });
    Programmlauf::menue(*carabus, {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    EXPECT_TRUE(gesehen);

    // The export makes the page first, whose web copy of a figure changes
    // the key.
    dialoge->meldung(wort("Änderungen des textes speichern", "Save changes of text"), Dialoge::Antwort::Nein);
    Programmlauf::menue(*carabus, {wort("Datei", "File"), wort("Text und Bilder exportieren", "Export text and pictures")});
    Programmlauf::ereignisse();
    QWidget* export_ = offen(QStringLiteral("frmExport"));
    imBildschirm(export_, "the export dialog");
    if (export_)
        Programmlauf::klicken(export_->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    EXPECT_TRUE(dialoge->alleBeantwortet());
}

TEST_P(Bildschirmrand, DerHauptfensterrahmenKommtNachDemErstenZeichnen)
{
    ASSERT_EQ(frei().size(), QSize(1600, 1000)) << "the test runs on another screen";
    lauf->einstellen(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QStringLiteral("1700"));
    lauf->einstellen(QStringLiteral("aktiv"), QStringLiteral("Fenster_hoch"), QStringLiteral("1200"));
    // No frame is known when the window system first draws the window.
    SpaeterRahmen fenstermanager;
    ASSERT_TRUE(lauf->starten());
    ASSERT_NE(Programmlauf::buch(1), nullptr);
    Programmlauf::ereignisse();
    ASSERT_TRUE(lauf->rahmen().windowHandle() && lauf->rahmen().windowHandle()->isExposed());
    EXPECT_EQ(lauf->rahmen().geometry(), frei());

    // Then the window manager frames it with a title bar of 24 pixels (and
    // borders no narrower than the offscreen window system's own frame,
    // within which it keeps a window's inside from the screen's edges).
    const QMargins rand(4, 24, 4, 4);
    fenstermanager.rahmen(lauf->rahmen(), rand);
    Programmlauf::ereignisse();
    const QRect aussen = lauf->rahmen().geometry().marginsAdded(rand);
    EXPECT_TRUE(frei().contains(aussen)) << "the frame lies at (" << aussen.x() << ", " << aussen.y() << ") "
                                         << aussen.width() << " × " << aussen.height() << ", its title bar out of reach";
    EXPECT_EQ(aussen, frei());
}

AUFGABE_IN_BEIDEN_AUSGABEN(Bildschirmrand);
