// Opening a key through the open dialog ("Text öffnen"): the key opens at
// its first couplet with a backup beside it; and a key window the user closes
// while the load still lets events run must not take the program down.
#include "ablauf/ablauf.h"

#include "albumwindow/frmalbum.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/frmopenbook.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <tuple>

namespace {

class Oeffnen : public Aufgabe
{
protected:
    void SetUp() override
    {
        Aufgabe::SetUp();
        ASSERT_TRUE(lauf->starten());
        vorher = lauf->baum();
    }

public:
    // The close button in the title bar of a key window's frame.
    static void schliessknopf(QWidget* buch)
    {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(buch->parentWidget());
        if (!rahmen)
            return;
        const QPoint knopf = Programmlauf::schliessknopf(rahmen).center();
        QTest::mouseMove(rahmen, knopf);
        QTest::mouseClick(rahmen, Qt::LeftButton, {}, knopf);
    }

protected:
    Baum vorher;
};

} // namespace

TEST_P(Oeffnen, TextOeffnenZeigtDasErstePaarUndLegtDieSicherungAn)
{
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_TRUE(Programmlauf::angezeigt(*Programmlauf::buch(2)).contains(QStringLiteral("#1\tHalsschild hinten")));
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("+ ") + baumpfad(QStringLiteral("cychrus.tmp"))});
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(baumpfad(QStringLiteral("cychrus.tmp"))),
                        nachher.at(baumpfad(QStringLiteral("cychrus.txt"))));
}

namespace {

// What the open dialog showed as it came up.
struct Dialogbeginn
{
    bool stammverzeichnis = false;   // its option "Stammverzeichnis" chosen
    QString liste;                   // the folder its file list shows
    QStringList dateien;
    QString baum;                    // the folder chosen in its tree
    bool gelesen = false;            // the tree has read the folders on its way
    bool inSicht = false;            // and shows the chosen one
};

// Every folder from the root down to `ordner`'s parent has been read into
// the tree's model, with each of its folders.
bool wegGelesen(const QFileSystemModel& modell, const QString& ordner)
{
    for (QDir weg = QFileInfo(ordner).dir();; weg.cdUp()) {
        const int aufPlatte = static_cast<int>(weg.entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size());
        if (modell.rowCount(modell.index(weg.absolutePath())) < aufPlatte)
            return false;
        if (weg.isRoot())
            return true;
    }
}

// Once the open dialog comes up: what it shows, after its tree has read the
// folders on the way to its start; then "Abbrechen".
void dialogbeginnLesen(Dialogbeginn& beginn)
{
    Programmlauf::sobaldModal([&beginn](QWidget* modal) {
        auto* dialog = qobject_cast<frmOpenBook*>(modal);
        ASSERT_NE(dialog, nullptr);
        beginn.stammverzeichnis = dialog->Option1()->isChecked();
        beginn.liste = dialog->filLoadList().Path();
        beginn.dateien = dialog->filLoadList().dateien();
        QTreeView* baum = dialog->dirLoadList();
        const auto* modell = qobject_cast<const QFileSystemModel*>(baum->model());
        ASSERT_NE(modell, nullptr);
        beginn.baum = modell->filePath(baum->currentIndex());
        beginn.gelesen = Programmlauf::warten([&] { return wegGelesen(*modell, beginn.baum); });
        // The tree scrolls the chosen folder into sight once it has laid out
        // what it read, a few turns of events later on a busy machine.
        beginn.inSicht = Programmlauf::warten(
            [baum] { return baum->viewport()->rect().contains(baum->visualRect(baum->currentIndex())); });
        Programmlauf::klicken(dialog->cmdCancel());
    });
}

} // namespace

// "Datei → Text öffnen" of the key window and of the album window beside it:
// the open dialog starts as its option "Stammverzeichnis" says, in the
// group's key-text folder, with that folder's keys listed and, once its tree
// has read the folders above it, that folder in sight in the tree.
TEST_P(Oeffnen, DialogBeginntAusJedemFensterImSchluesselordner)
{
    const QString ordner = QFileInfo(lauf->schluessel(QStringLiteral("carabus.txt"))).absolutePath();
    const QStringList schluessel = QDir(ordner).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    ASSERT_TRUE(schluessel.contains(QStringLiteral("cychrus.txt")));
    for (const bool vomAlbum : {false, true}) {
        SCOPED_TRACE(vomAlbum ? "album window" : "key window");
        QWidget* menues = Programmlauf::buch(1);
        if (vomAlbum) {
            // The key's album, made active by a click on its title bar: its
            // menus then stand in the frame's menu bar.
            QMdiSubWindow* album = nullptr;
            for (QMdiSubWindow* s : lauf->rahmen().mdiBereich()->subWindowList())
                if (qobject_cast<frmAlbum*>(s->widget()))
                    album = s;
            ASSERT_NE(album, nullptr);
            Programmlauf::klicken(album, QPoint(album->width() / 3, 8));
            ASSERT_EQ(lauf->rahmen().mdiBereich()->activeSubWindow(), album);
            menues = &lauf->rahmen();
        }
        Dialogbeginn beginn;
        dialogbeginnLesen(beginn);
        Programmlauf::menue(*menues, {wort("Datei", "File"), wort("Text öffnen", "Open text")});
        EXPECT_TRUE(beginn.stammverzeichnis);
        EXPECT_EQ(QFileInfo(beginn.liste).absoluteFilePath(), ordner);
        EXPECT_EQ(beginn.dateien, schluessel);
        EXPECT_EQ(QFileInfo(beginn.baum).absoluteFilePath(), ordner);
        EXPECT_TRUE(beginn.gelesen);
        EXPECT_TRUE(beginn.inSicht) << "the tree does not show " << ordner;
    }
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList());
}

// The user closes the new key's window as soon as it shows, or once the
// loader has built its name list: either click arrives while the opening
// still lets events run.
struct Schliessmoment
{
    const char* name;
    bool nachDerNamensliste;
};

class OeffnenUndSchliessen : public Aufgabenbasis,
                             public ::testing::WithParamInterface<std::tuple<Edition::Sprache, Schliessmoment>>
{
protected:
    Edition::Sprache ausgabe() const override { return std::get<0>(GetParam()); }
};

// The user clicks the close button of a key's window while it loads, as
// soon as it shows or once its name list is made: the opening's wait holds
// the click back, the key opens whole and closes at the next click, and the
// program runs on.
TEST_P(OeffnenUndSchliessen, EinFensterDasWaehrendDesLadensSchliesstBringtNichtsZuFall)
{
    ASSERT_TRUE(lauf->starten());
    const Baum vorher = lauf->baum();
    const bool spaet = std::get<1>(GetParam()).nachDerNamensliste;
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [beobachter, spaet] {
        auto* neu = Textanzahl() >= 2 ? qobject_cast<frmBook*>(Textfenster(2)) : nullptr;
        if (!neu || !neu->isVisible() || (spaet && !neu->mnuTaxliste()->isEnabled()))
            return;
        beobachter->stop();
        beobachter->deleteLater();
        Oeffnen::schliessknopf(neu);
    });
    beobachter->start(0);
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    Programmlauf::ereignisse();
    // The click came while the opening's wait held the user's input back:
    // the key opened whole, and closes with the next click.
    ASSERT_TRUE(beobachter.isNull()) << "the window never showed during the load";
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    Oeffnen::schliessknopf(Programmlauf::buch(2));
    Programmlauf::ereignisse();
    // The program runs on with the first key; the closed one is gone.
    ASSERT_TRUE(lauf->rahmen().isVisible());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname.toLower(), QStringLiteral("carabus.txt"));
    const Baum nachher = lauf->baum();
    EXPECT_PRED_FORMAT2(GleicheBytes, nachher.at(baumpfad(QStringLiteral("cychrus.txt"))),
                        vorher.at(baumpfad(QStringLiteral("cychrus.txt"))));
}

// While the key loads, the user clicks the tab of an unnamed text: the open
// dialog must finish the key it opened, not the text that is current now.
TEST_P(Oeffnen, EinReiterklickWaehrendDesLadensLenktDieSicherungNichtUm)
{
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text neu", "New text")});
    ASSERT_EQ(Textanzahl(), 2);
    const Baum davor = lauf->baum();
    QTabBar* reiter = lauf->rahmen().Tab1();
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [beobachter, reiter] {
        auto* neu = Textanzahl() >= 3 ? qobject_cast<frmBook*>(Textfenster(3)) : nullptr;
        if (!neu || !neu->isVisible() || reiter->count() < 3 || neu->zieltext().text().isEmpty())
            return;
        beobachter->stop();
        beobachter->deleteLater();
        QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
    });
    beobachter->start(0);
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    Programmlauf::ereignisse();
    ASSERT_EQ(Textanzahl(), 3);
    // The backup is the opened key's, beside it; nothing is written for the
    // unnamed text, and nothing where the program was started.
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(davor, nachher), QStringList{QStringLiteral("+ ") + baumpfad(QStringLiteral("cychrus.tmp"))});
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
    EXPECT_TRUE(Programmlauf::angezeigt(*Programmlauf::buch(3)).contains(QStringLiteral("#1\tHalsschild hinten")));
}

// While the key loads, the user clicks the frame's "Datei" menu to make a
// new text: the opening's wait holds the click back, no menu opens and no
// second command starts inside the first, and the backup is the loaded
// key's, not one of an unnamed text in the folder the program was started in.
TEST_P(Oeffnen, TextNeuWaehrendDesLadensLenktDieSicherungNichtUm)
{
    QMenuBar* leiste = lauf->rahmen().menuBar();
    QAction* datei = nullptr;
    for (QAction* a : leiste->actions())
        if (a->text().remove(QLatin1Char('&')) == wort("Datei", "File"))
            datei = a;
    ASSERT_NE(datei, nullptr);
    bool menueAufgegangen = false;
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [&, beobachter] {
        auto* neu = Textanzahl() >= 2 ? qobject_cast<frmBook*>(Textfenster(2)) : nullptr;
        if (!neu || !neu->isVisible() || neu->zieltext().text().isEmpty())
            return;
        beobachter->stop();
        beobachter->deleteLater();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(datei).center());
        QCoreApplication::processEvents();
        menueAufgegangen = QApplication::activePopupWidget() != nullptr;
    });
    beobachter->start(0);
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    Programmlauf::ereignisse();
    ASSERT_TRUE(beobachter.isNull()) << "the window never showed during the load";
    EXPECT_FALSE(menueAufgegangen);
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    const Baum nachher = lauf->baum();
    EXPECT_EQ(Unterschiede(vorher, nachher), QStringList{QStringLiteral("+ ") + baumpfad(QStringLiteral("cychrus.tmp"))});
    EXPECT_TRUE(lauf->umgebung().empty()) << Pfade(lauf->umgebung());
}

// The button held on a key's display while Ctrl+F4 closes its window: the
// release reaches a window that has left the open texts.
TEST_P(Oeffnen, EinFensterDasUnterDerMausSchliesstBringtNichtsZuFall)
{
    frmBook* buch = Programmlauf::buch(1);
    QWidget* flaeche = Programmlauf::anzeige(*buch)->viewport();
    Programmlauf::klicken(flaeche, QPoint(20, 20));
    QTest::mousePress(flaeche, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(Programmlauf::fokus(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(Textanzahl(), 0);
    // The window goes once the events are done; the release comes first.
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, QPoint(20, 20));
    Programmlauf::ereignisse();
    EXPECT_TRUE(lauf->rahmen().isVisible());
}

// The user clicks the other key's tab and at once that window's close button.
// The second click waits until the first is done: handled amid the MDI
// area's activation of the window, it closed the window under the area's
// feet (a crash in the area, or the frame reading the window that had gone).
TEST_P(Oeffnen, EinKlickWartetBisDasFensterAktivIst)
{
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    ASSERT_EQ(Textanzahl(), 2);
    ASSERT_EQ(Aktueller_Text(), 2);
    const QPointer<frmBook> carabus = Programmlauf::buch(1);
    QTabBar* reiter = lauf->rahmen().Tab1();
    Programmlauf::aktivieren(&lauf->rahmen());
    bool imErstenKlick = false;
    bool klickWaehrendDesAktivierens = false;
    QTimer::singleShot(0, carabus, [carabus, &imErstenKlick, &klickWaehrendDesAktivierens] {
        klickWaehrendDesAktivierens = imErstenKlick;
        schliessknopf(carabus);
    });
    imErstenKlick = true;
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(0).center());
    imErstenKlick = false;
    EXPECT_EQ(Aktueller_Text(), 1);
    Programmlauf::ereignisse();
    EXPECT_FALSE(klickWaehrendDesAktivierens);
    EXPECT_TRUE(carabus.isNull());
    ASSERT_TRUE(lauf->rahmen().isVisible());
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    // The program goes on with the key left.
    frmBook& cychrus = *Programmlauf::buch(1);
    Programmlauf::klickeInText(cychrus, QStringLiteral("...3"));
    EXPECT_TRUE(Programmlauf::angezeigt(cychrus).contains(QStringLiteral("#3\tTiere der Alpen")))
        << Programmlauf::angezeigt(cychrus);
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList{QStringLiteral("+ ") + baumpfad(QStringLiteral("cychrus.tmp"))});
}

// The user picks a key from the recent list in a key window's File menu and,
// while it loads, closes the window whose menu that was: the menu is still
// handling its click. The opening's wait holds the close back, so neither
// the window nor its menu goes under the click.
TEST_P(Oeffnen, EinFensterDasWaehrendSeinesBefehlsSchliesstNimmtDasMenueNichtMit)
{
    Programmlauf::schluesselImOeffnenDialog(QStringLiteral("cychrus.txt"));
    Programmlauf::menue(lauf->rahmen(), {wort("Datei", "File"), wort("Text öffnen", "Open text")});
    ASSERT_EQ(Textanzahl(), 2);
    schliessknopf(Programmlauf::buch(2));
    Programmlauf::ereignisse();
    ASSERT_EQ(Textanzahl(), 1);
    const QPointer<frmBook> carabus = Programmlauf::buch(1);

    Programmlauf::menue(*carabus, {wort("Datei", "File")});
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    QString eintrag;
    for (const QAction* a : menue->actions())
        if (a->isVisible() && a->text().endsWith(QLatin1String("/cychrus.txt")))
            eintrag = a->text().remove(QLatin1Char('&'));
    ASSERT_FALSE(eintrag.isEmpty());
    bool imKlick = false;
    bool imKlickZerstoert = false;
    const QObject zeuge;   // ends the watch on the menu with the test
    QObject::connect(menue, &QObject::destroyed, &zeuge, [&] { imKlickZerstoert = imKlick; });
    // As the load lets events run, the user closes the window (its frame's
    // Close).
    QPointer<QTimer> beobachter = new QTimer(qApp);
    QObject::connect(beobachter, &QTimer::timeout, beobachter, [beobachter, carabus] {
        if (Textanzahl() < 2 || !carabus)
            return;
        beobachter->stop();
        beobachter->deleteLater();
        carabus->parentWidget()->close();
    });
    beobachter->start(0);
    imKlick = true;
    Programmlauf::popupWaehlen(eintrag);
    imKlick = false;
    Programmlauf::ereignisse();

    // The close came while the opening's wait held the user's input back:
    // the window stays, and the menu was not taken away under its click.
    EXPECT_FALSE(imKlickZerstoert);
    ASSERT_TRUE(beobachter.isNull()) << "the load showed no window";
    EXPECT_FALSE(carabus.isNull());
    ASSERT_TRUE(lauf->rahmen().isVisible());
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(Texttabelle::programm()[2].Dateiname.toLower(), QStringLiteral("cychrus.txt"));
    EXPECT_EQ(Unterschiede(vorher, lauf->baum()), QStringList{QStringLiteral("+ ") + baumpfad(QStringLiteral("cychrus.tmp"))});
}

INSTANTIATE_TEST_SUITE_P(
    Momente, OeffnenUndSchliessen,
    ::testing::Combine(::testing::Values(Edition::Sprache::Deutsch, Edition::Sprache::Englisch),
                       ::testing::Values(Schliessmoment{"SobaldEsZeigt", false},
                                         Schliessmoment{"NachDerNamensliste", true})),
    [](const auto& info) { return Ausgabename(std::get<0>(info.param)) + std::get<1>(info.param).name; });

AUFGABE_IN_BEIDEN_AUSGABEN(Oeffnen);
