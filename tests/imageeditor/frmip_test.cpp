// An editor window's life: opening, zoom steps and fitting on the test
// screen, the closing question and the editor table afterwards.
#include "editorumgebung.h"

#include "editions/edition.h"
#include "settings/mauszeiger.h"
#include "shared/einstellungen.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The screen without panels and docks; the tests compare it with the whole screen to find how much
// those take.
QRect verfuegbar(const QWidget& w)
{
    return w.screen()->availableGeometry();
}

} // namespace

TEST(frmIP, OeffnenZeigtBildInOriginalgroesse)
{
    // A group that came from elsewhere, its picture folder in capitals.
    QTemporaryDir gruppe;
    ASSERT_TRUE(QDir(gruppe.path()).mkdir(QStringLiteral("Bilder")));
    // Set before a picture is opened, with Bildordner emptied, so that the picture folder has to
    // be worked out from the group. It must come out as "Bilder", spelled as on disk.
    Einstellungen.Gruppenverzeichnis = gruppe.path() + QLatin1Char('/');
    Bildordner.clear();
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(160, 120)));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->pbfIP()->size(), QSize(160, 120));
    EXPECT_EQ(f->windowTitle(), "Bild 1: b1.png");
    EXPECT_TRUE(f->mnuViewActual->isChecked());
    EXPECT_FALSE(f->mnuEditUndo->isEnabled());
    EXPECT_FALSE(f->mnuEditDelete->isEnabled());
    // With nothing selected, the rectangle is the whole picture.
    EXPECT_EQ(f->pbfIP()->Rechteck(), QRect(0, 0, 160, 120));
    EXPECT_TRUE(Bildeditor_offen());
    EXPECT_EQ(Bildordner, gruppe.path() + QStringLiteral("/Bilder/"));
    EXPECT_TRUE(f->mnuFileSaveImage->isEnabled());
    EXPECT_TRUE(f->mnuFileSaveImageAs->isEnabled());
    // The setting is global and the temporary folder goes with this test, so no later test may
    // find the path.
    Einstellungen.Gruppenverzeichnis.clear();
}

// "Abb." and the figure's number only for a figure of a key album linked
// under its title; a key album saved under a name of its own opens its
// pictures as "Bild" and the window's number, like any album.
TEST(frmIP, UeberschriftNachDemAlbum)
{
    // The second and third cases share the table name and differ only in the album's title, which
    // shows that the table name alone does not give "Abb.".
    const struct
    {
        QString titel, tabelle, ueberschrift;
    } faelle[] = {
        {QStringLiteral("Ohne Namen"), QString(), QStringLiteral("Bild 1: b3.png")},
        {Edition::aktuell().tabellenalbum, QStringLiteral("carabus.txt"), QStringLiteral("Abb. 3: b3.png")},
        {QStringLiteral("kaefer.imk"), QStringLiteral("carabus.txt"), QStringLiteral("Bild 1: b3.png")},
    };
    for (const auto& fall : faelle) {
        // A new environment for each case makes the window number 1 again, while the picture is
        // number 3. The title thus shows which of the two numbers was taken.
        Editorumgebung u;
        // Title and table name have to be set before the picture is opened, as the window's
        // heading is checked right after opening.
        Albumtabelle::programm().album(u.album).Titel = fall.titel;
        Albumtabelle::programm().album(u.album).Tabellenname = fall.tabelle;
        frmIP* f = u.oeffnen(Musterbild(QSize(20, 20)), 3);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle().toStdString(), fall.ueberschrift.toStdString()) << fall.titel.toStdString();
    }
}

TEST(frmIP, ZoomStufenPassenDasFensterAn)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(160, 120)));
    ASSERT_NE(f, nullptr);
    struct Fall { QAction* eintrag; QSize steuerung; };
    // The sizes are those of a 160 x 120 picture: 25% gives 40 x 30 and 400% gives 640 x 480.
    // Returning to full size last shows that the window shrinks again too.
    const QList<Fall> faelle{{f->mnuView25, {40, 30}},   {f->mnuView50, {80, 60}},  {f->mnuView200, {320, 240}},
                             {f->mnuView400, {640, 480}}, {f->mnuViewActual, {160, 120}}};
    for (const Fall& fall : faelle) {
        fall.eintrag->trigger();
        EXPECT_EQ(f->pbfIP()->size(), fall.steuerung) << fall.eintrag->text().toStdString();
        EXPECT_EQ(f->size(), fall.steuerung + f->rahmengroesse());
        EXPECT_EQ(f->pbfIP()->horizontalScrollBar()->maximum(), 0) << "a fitted picture does not scroll";
        EXPECT_EQ(f->pbfIP()->verticalScrollBar()->maximum(), 0);
        // The zoom items exclude each other, so after each step exactly the chosen one may be
        // checked.
        for (QAction* a : {f->mnuView25, f->mnuView50, f->mnuViewActual, f->mnuView200, f->mnuView400})
            EXPECT_EQ(a->isChecked(), a == fall.eintrag) << a->text().toStdString();
    }
}

TEST(frmIP, BildHoeherAlsDerBildschirmRolltImFenster)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(200, 300)));
    ASSERT_NE(f, nullptr);
    // The window's top at 40 enters the expected height below, since the window may only use the
    // room beneath it.
    f->move(0, 40);
    f->mnuView400->trigger();
    const QRect schirm = f->screen()->geometry();
    const int rand = schirm.height() - verfuegbar(*f).height();
    // At 400% the picture needs 1200 rows, so the height is limited. The part taken by panels is
    // subtracted twice: a screen of 800 rows with 30 taken gives 800 - 60 - 40 = 700.
    EXPECT_EQ(f->height(), schirm.height() - 2 * rand - 40);
    EXPECT_GT(f->pbfIP()->verticalScrollBar()->maximum(), 0) << "the picture scrolls";
    EXPECT_EQ(f->pbfIP()->rollpunkt(), QPoint(0, 0));
}

TEST(frmIP, MaximiertesFensterBehaeltSeineGroesse)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(160, 120)));
    ASSERT_NE(f, nullptr);
    f->showMaximized();
    // Taken after maximizing: the zoom may change the picture, but must leave this size alone.
    const QSize maximiert = f->size();
    f->mnuView200->trigger();
    EXPECT_EQ(f->size(), maximiert);
    // The extra parentheses keep the macro from splitting the braces at their comma.
    EXPECT_EQ(f->pbfIP()->zoom(), (Zoom{2, 1}));
    EXPECT_TRUE(f->mnuView200->isChecked());
    EXPECT_FALSE(f->mnuViewActual->isChecked());
}

TEST(frmIP, FensterUeberDemRechtenRandRuecktZurueck)
{
    Editorumgebung u;
    frmIP* f = u.oeffnen(Musterbild(QSize(300, 100)));
    ASSERT_NE(f, nullptr);
    f->move(700, -30);
    // One more column is enough to cause a resize, and that is when the position is put right: the
    // right edge moves to the screen's edge and the negative top becomes 0.
    f->resize(f->width() + 1, f->height());
    const int schirmbreite = f->screen()->geometry().width();
    EXPECT_EQ(f->x(), schirmbreite - f->width());
    EXPECT_EQ(f->y(), 0);
    // Only 5 rows are left beside the frame, fewer than the picture's minimum.
    f->resize(f->width(), f->rahmengroesse().height() + 5);
    EXPECT_EQ(f->pbfIP()->height(), 20) << "the picture keeps at least 20 rows";
}

TEST(frmIP, SchliessfrageNachAntwortUndSpeicherergebnis)
{
    using E = Bildspeicherung::Ergebnis;
    struct Fall {
        const char* was;
        bool geaendert;
        // No value means that no question is expected, so none is scripted.
        std::optional<Dialoge::Antwort> antwort;
        // What the save stub returns when asked. Where speicheraufrufe is 0 it has no effect, as
        // the save must not be called.
        E speichern;
        bool geschlossen;
        int speicheraufrufe;
    };
    // Only an unchanged picture, a "no" or a successful save lets the window close. A save that
    // was cancelled or failed has to keep it open, or the changes would be lost.
    for (const Fall& fall : {Fall{"unchanged", false, std::nullopt, E::Gespeichert, true, 0},
                             Fall{"yes, saved", true, Dialoge::Antwort::Ja, E::Gespeichert, true, 1},
                             Fall{"yes, save cancelled", true, Dialoge::Antwort::Ja, E::Abgebrochen, false, 1},
                             Fall{"yes, save failed", true, Dialoge::Antwort::Ja, E::Fehlgeschlagen, false, 1},
                             Fall{"no", true, Dialoge::Antwort::Nein, E::Gespeichert, true, 0},
                             Fall{"cancel", true, Dialoge::Antwort::Abbrechen, E::Gespeichert, false, 0}}) {
        SCOPED_TRACE(fall.was);
        Editorumgebung u;
        Speicherattrappe speicher;
        speicher.antwort = fall.speichern;
        ASSERT_NE(u.oeffnen(Musterbild(QSize(50, 40)), 2), nullptr);
        if (fall.geaendert)
            u.geaendertSetzen(1);
        if (fall.antwort)
            u.dialoge.meldung(QStringLiteral("Änderungen speichern: Carabus?"), *fall.antwort);
        EXPECT_EQ(u.editor.schliessen(1), fall.geschlossen);
        EXPECT_TRUE(u.dialoge.alleBeantwortet());
        EXPECT_EQ(speicher.aufrufe, fall.speicheraufrufe);
        EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), fall.geschlossen ? 0 : 1);
        if (!fall.geschlossen) {
            EXPECT_TRUE(u.geaendert(1)) << "the changes are kept";
            EXPECT_TRUE(u.editor.ipFenster(1)->isVisible());
        }
    }
}

TEST(frmIP, SchliessfrageNenntAblagebildOhneNamen)
{
    Editorumgebung u;
    ASSERT_NE(u.ausAblage(Musterbild(QSize(50, 40))), nullptr);
    // A clipboard picture has no file name, so the question falls back to "Ohne Namen".
    u.dialoge.meldung(QStringLiteral("Änderungen speichern: Ohne Namen?"), Dialoge::Antwort::Nein);
    EXPECT_TRUE(u.editor.schliessen(1));
    EXPECT_EQ(u.dialoge.protokoll().back().titel, "Änderungen nicht gespeichert");
}

TEST(frmIP, AbgelehntesSchliessenHaeltDasAlbumOffen)
{
    Editorumgebung u;
    for (int k = 1; k <= 3; ++k)
        ASSERT_NE(u.oeffnen(Musterbild(QSize(50, 40)), k), nullptr);
    u.geaendertSetzen(2);
    // How an album window closes the editor windows of its album, from the
    // highest number down, and stops when one stays open.
    const auto albumSchliessen = [&u] {
        Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
        // Closing a window moves the higher numbers down by one, so counting downwards neither
        // skips a window nor asks for a number that is gone.
        for (int n = tabelle.Bildfensteranzahl(); n >= 1; --n) {
            if (tabelle.eintrag(n).Album == u.album && !Bildeditoren::instanz().schliessen(n))
                return false;
        }
        return true;
    };
    u.dialoge.meldung(QStringLiteral("Änderungen speichern"), Dialoge::Antwort::Abbrechen);
    EXPECT_FALSE(albumSchliessen());
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 2) << "window 3 closed, window 2 refused";
    // The second attempt starts with two windows: window 2 asks again and is closed without
    // saving, then window 1 closes without a question.
    u.dialoge.meldung(QStringLiteral("Änderungen speichern"), Dialoge::Antwort::Nein);
    EXPECT_TRUE(albumSchliessen());
    EXPECT_EQ(Bildfenstertabelle::programm().Bildfensteranzahl(), 0);
}

TEST(frmIP, SchliessenVonFensterZweiNummeriertUmUndBehaeltTitel)
{
    Editorumgebung u;
    for (int k = 1; k <= 3; ++k)
        ASSERT_NE(u.oeffnen(Musterbild(QSize(50, 40)), k), nullptr);
    // A QPointer becomes null when its window is deleted, so closing the wrong window shows up as
    // a failed comparison instead of a dangling pointer.
    QPointer<frmIP> drittes = u.editor.ipFenster(3);
    QPointer<frmIP> erstes = u.editor.ipFenster(1);
    EXPECT_TRUE(u.editor.ipFenster(2)->close());
    // No event loop runs in the test, so the deletion that closing put off has to be delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    // The table and the editor's window list are counted separately, and both must have dropped
    // the same entry for the numbers to agree.
    ASSERT_EQ(tabelle.Bildfensteranzahl(), 2);
    ASSERT_EQ(u.editor.Bildfensteranzahl(), 2);
    EXPECT_EQ(u.editor.ipFenster(2), drittes.data());
    EXPECT_EQ(drittes->Tag(), 2);
    EXPECT_EQ(erstes->Tag(), 1);
    // Window 3 is now number 2, but its title keeps the number it was opened with, in the window
    // and in the table alike.
    EXPECT_EQ(drittes->windowTitle(), "Bild 3: b3.png");
    EXPECT_EQ(tabelle.eintrag(2).Titel, "Bild 3: b3.png");
    EXPECT_EQ(tabelle.eintrag(2).Bilddaten.Dateiname, "b3.png");
    EXPECT_FALSE(Bildeditor_offen()) << "any close clears it";
}

TEST(frmIP, SanduhrNurImNeuestenFensterSolangeEinBildeditorOffenIst)
{
    Editorumgebung u;
    frmIP* erstes = u.oeffnen(Musterbild(QSize(50, 40)), 1);
    frmIP* zweites = u.oeffnen(Musterbild(QSize(50, 40)), 2);
    ASSERT_TRUE(erstes && zweites);
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    EXPECT_EQ(zweites->cursor().shape(), Qt::WaitCursor);
    EXPECT_NE(erstes->cursor().shape(), Qt::WaitCursor);
    // The pointer is set back before the next window opens, so the last check sees only the
    // hourglass set after the closing.
    Mauszeiger_setzen(Mauszeiger::Normal);
    u.oeffnen(Musterbild(QSize(50, 40)), 3);
    // Closing the third window clears the mark that an editor is open. The second window is then
    // the newest again, yet it no longer gets the hourglass.
    EXPECT_TRUE(u.editor.ipFenster(3)->close());
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    EXPECT_NE(zweites->cursor().shape(), Qt::WaitCursor);
    // The pointer is a setting of the whole program and would otherwise stay an hourglass for
    // later tests.
    Mauszeiger_setzen(Mauszeiger::Normal);
}
