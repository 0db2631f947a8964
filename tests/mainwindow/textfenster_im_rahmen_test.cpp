// Key windows in a real frame window: placed and sized by the frame, made
// current by activation, switched by the raw-text toggle, and closed through
// the frame with their closing questions.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/farben.h"
#include "settings/mauszeiger.h"
#include "platform/richbox.h"
#include "platform/hilfe.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/texttabelle.h"
#include "support/hilfeattrappe.h"
#include "support/skriptdialoge.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/frmbook.h"
#include "shared/wartehinweis.h"
#include "textwindow/textrahmen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextfensterImRahmen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }
    void TearDown() override
    {
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
    }

    QString schluessel(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }

    frmBook* fenster(int n) { return qobject_cast<frmBook*>(Textfenster(n)); }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;
};

const QByteArray kText("Titel\r\n\r\n#1\tFl\xfcgel rot ...2 \r\n-\tblau ...Carabus \r\n#2\tKopf ...Nebria \r\n");

} // namespace

TEST_F(TextfensterImRahmen, ZeigtUndWechseltUeberDenRahmen)
{
    EXPECT_EQ(Textrahmen::programm(), mdi.get());
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText),
                                           QStringLiteral("heide.txt")));
    frmBook* f = fenster(1);
    ASSERT_NE(f, nullptr);
    auto* rahmen = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(rahmen, nullptr);
    // A frame wider than 1000 pixels gives the window at least 520, with
    // room for an album column beside it.
    EXPECT_EQ(rahmen->pos(), QPoint(0, 0));
    EXPECT_GE(rahmen->width(), 520);
    EXPECT_LE(rahmen->width() + 151, mdi->mdiBereich()->viewport()->width());

    Ziel_zeigen(QStringLiteral("#2"));
    EXPECT_TRUE(f->r_text().text().startsWith(QLatin1String("#2\t")));

    mdi->Check2()->click();
    EXPECT_TRUE(mdi->Check2()->isChecked());
    EXPECT_EQ(f->wechselTag(), QStringLiteral("Formatiert"));
    EXPECT_EQ(f->zieltext().selText(), QStringLiteral("#2"));
    mdi->Check2()->click();
    EXPECT_FALSE(mdi->Check2()->isChecked());
    EXPECT_EQ(f->wechselTag(), QStringLiteral("Rohtext"));

    // Running text through the frame's toggle, and back.
    mdi->Check1()->click();
    EXPECT_TRUE(f->mnuText()->isChecked());
    EXPECT_EQ(f->r_text().selText(), QStringLiteral("#2"));
    mdi->Check1()->click();
    EXPECT_TRUE(f->mnuGraphik()->isChecked());
    EXPECT_TRUE(f->r_text().text().startsWith(QLatin1String("#2\t")));
}

TEST_F(TextfensterImRahmen, AktivierungMachtDenTextAktuell)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kText);
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    ASSERT_EQ(Aktueller_Text(), 2);
    // A page newer than the text: the page button is green.
    Texttabelle::programm()[1].HTML_Pfad = schluessel(QStringLiteral("heide.htm"), "<html></html>");
    Texttabelle::programm()[1].Aenderungszeit = QDateTime(QDate(2000, 1, 1), QTime(0, 0));

    mdi->mdiBereich()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenster(1)->parentWidget()));
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 0);
    EXPECT_EQ(mdi->seitenknopfFarbe(), QColor(0, 255, 0));
    mdi->mdiBereich()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fenster(2)->parentWidget()));
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 1);
    EXPECT_FALSE(mdi->seitenknopfFarbe().isValid());
}

TEST_F(TextfensterImRahmen, SchliessenNimmtDenTabMitUndNummeriertNeu)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kText);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    frmBook* drittes = fenster(3);
    qobject_cast<QMdiSubWindow*>(fenster(2)->parentWidget())->close();
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(fenster(2), drittes);
    EXPECT_EQ(mdi->Tab1()->count(), 2);
    EXPECT_EQ(mdi->Tab1()->tabText(1), QStringLiteral("2: Heide"));
    EXPECT_TRUE(drittes->windowTitle().startsWith(QLatin1String("Bestimmungstabelle  2: Heide.txt( 3) - ")));
}

TEST_F(TextfensterImRahmen, EinUngesicherterTextHaeltDasProgrammOffen)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("speichern in Ohne Namen"), Dialoge::Antwort::Abbrechen);
    EXPECT_FALSE(mdi->close());
    EXPECT_EQ(Textanzahl(), 1);

    // Yes, with Save As cancelled, keeps it open too.
    dialoge.meldung(QStringLiteral("speichern in Ohne Namen"), Dialoge::Antwort::Ja).dateiSpeichern(std::nullopt);
    EXPECT_FALSE(mdi->close());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_TRUE(Texttabelle::programm()[1].Geaendert);

    dialoge.meldung(QStringLiteral("speichern in Ohne Namen"), Dialoge::Antwort::Nein);
    EXPECT_TRUE(mdi->close());
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_FALSE(mdi->Tab1()->isVisible());
}

namespace {

// A mouse click on the tab strip as the user makes it: press and release.
void tabKlicken(QTabBar* leiste, int tab, Qt::MouseButton knopf, Qt::KeyboardModifiers tasten = {})
{
    const QPointF stelle = leiste->tabRect(tab).center();
    const QPointF global = leiste->mapToGlobal(stelle);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, stelle, global, knopf, knopf, tasten);
    QApplication::sendEvent(leiste, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, stelle, stelle, global, knopf, Qt::NoButton, tasten);
    QApplication::sendEvent(leiste, &los);
    // A close the click asked for runs once the click has ended.
    QCoreApplication::processEvents();
}

QMdiSubWindow* rahmenVon(frmBook* f)
{
    return f ? qobject_cast<QMdiSubWindow*>(f->parentWidget()) : nullptr;
}

} // namespace

TEST_F(TextfensterImRahmen, TabWahlMachtDenTextAktuellUndDieSchalterWirkenAufIhn)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText), QStringLiteral("heide.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("moor.txt"), kText), QStringLiteral("moor.txt")));
    frmBook* heide = fenster(1);
    frmBook* moor = fenster(2);
    // The second text shows its raw text, the first is changed with edits pending.
    mdi->Check2()->click();
    ASSERT_EQ(moor->wechselTag(), QStringLiteral("Formatiert"));
    Texttabelle::programm()[1].Geaendert = true;
    Texttabelle::programm()[1].Fixieren_offen = true;

    tabKlicken(mdi->Tab1(), 0, Qt::LeftButton);
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(mdi->mdiBereich()->activeSubWindow(), rahmenVon(heide));
    EXPECT_EQ(heide->sichernFarbe(), Farben::offeneArbeit());
    EXPECT_EQ(heide->editFarbe(), Farben::offeneArbeit());
    // The toggles show the picked text's view ...
    EXPECT_FALSE(mdi->Check2()->isChecked());
    EXPECT_EQ(mdi->Check1()->isChecked(), heide->mnuText()->isChecked());
    // ... and act on it, not on the text left behind.
    mdi->Check2()->click();
    EXPECT_EQ(heide->wechselTag(), QStringLiteral("Formatiert"));
    EXPECT_EQ(moor->wechselTag(), QStringLiteral("Formatiert"));
    mdi->Check2()->click();
    EXPECT_EQ(heide->wechselTag(), QStringLiteral("Rohtext"));

    tabKlicken(mdi->Tab1(), 1, Qt::LeftButton);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(mdi->mdiBereich()->activeSubWindow(), rahmenVon(moor));
    EXPECT_TRUE(mdi->Check2()->isChecked());
    EXPECT_FALSE(moor->sichernFarbe().isValid());
}

TEST_F(TextfensterImRahmen, RechtsklickOderKlickMitUmschaltSchliesstDenGewaehltenText)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kText);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    frmBook* erstes = fenster(1);
    frmBook* zweites = fenster(2);

    // The right button picks no tab: it closes the text of the current one.
    tabKlicken(mdi->Tab1(), 0, Qt::RightButton);
    ASSERT_EQ(Textanzahl(), 2);
    EXPECT_EQ(fenster(1), erstes);
    EXPECT_EQ(fenster(2), zweites);
    EXPECT_EQ(mdi->Tab1()->count(), 2);

    // With Shift the click picks the tab and closes its text.
    tabKlicken(mdi->Tab1(), 0, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(Textanzahl(), 1);
    EXPECT_EQ(fenster(1), zweites);
    EXPECT_EQ(mdi->Tab1()->count(), 1);

    // A plain click closes nothing.
    tabKlicken(mdi->Tab1(), 0, Qt::LeftButton);
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(TextfensterImRahmen, EinTextDerNichtSchliessenWillBleibtBeimRechtsklick)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(QString(), QString()));
    SkriptDialoge dialoge;
    dialoge.meldung(QStringLiteral("speichern in Ohne Namen"), Dialoge::Antwort::Abbrechen);
    tabKlicken(mdi->Tab1(), 0, Qt::RightButton);
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Textanzahl(), 1);
    EXPECT_EQ(mdi->Tab1()->count(), 1);
}

TEST_F(TextfensterImRahmen, TextfensterFolgenDerGroesseDesRahmens)
{
    mdi->resize(800, 600);
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText), QStringLiteral("heide.txt")));
    QMdiSubWindow* rahmen = rahmenVon(fenster(1));
    ASSERT_NE(rahmen, nullptr);
    const auto erwartet = [&] {
        const QWidget* innen = mdi->mdiBereich()->viewport();
        return QSize(Textfensterbreite(innen->width(), 151,
                                   mdi->style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                   mdi->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)),
                     innen->height());
    };

    for (const QSize groesse : {QSize(1200, 700), QSize(800, 600), QSize(640, 480)}) {
        mdi->resize(groesse);
        QCoreApplication::processEvents();
        const QRect innen = mdi->mdiBereich()->viewport()->rect();
        EXPECT_EQ(rahmen->size(), erwartet()) << groesse.width();
        // The whole window, its last line and the end of its scroll bar, lies
        // inside the frame's area.
        EXPECT_TRUE(innen.contains(rahmen->geometry())) << groesse.width();
    }
}

// Widening the frame, up to a maximised one on a large screen, never makes
// the key window narrower.
TEST_F(TextfensterImRahmen, EinBreitererRahmenMachtDasTextfensterNieSchmaler)
{
    mdi->resize(800, 600);
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText), QStringLiteral("heide.txt")));
    QMdiSubWindow* rahmen = rahmenVon(fenster(1));
    ASSERT_NE(rahmen, nullptr);
    int vorher = 0;
    for (const int breite : {800, 900, 1000, 1030, 1280, 1600, 1920}) {
        mdi->resize(breite, 700);
        QCoreApplication::processEvents();
        EXPECT_GE(rahmen->width(), vorher) << breite;
        vorher = rahmen->width();
    }
    // At 1920 pixels the key window takes about half of the frame.
    EXPECT_GT(vorher, 1920 * 2 / 5);
}

TEST_F(TextfensterImRahmen, SanduhrAufDemRahmenNichtAufDenTextfenstern)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText), QStringLiteral("heide.txt")));
    frmBook* f = fenster(1);
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    EXPECT_EQ(mdi->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(mdi->Tab1()->cursor().shape(), Qt::WaitCursor);
    EXPECT_NE(f->cursor().shape(), Qt::WaitCursor);
    EXPECT_NE(f->Sichern()->cursor().shape(), Qt::WaitCursor);
    Mauszeiger_setzen(Mauszeiger::Normal);
    EXPECT_EQ(mdi->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TextfensterImRahmen, WaehrendDerWarterahmenStehtNimmtDerTabstreifenKeineKlicks)
{
    const QString pfad = schluessel(QStringLiteral("heide.txt"), kText);
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
    ASSERT_EQ(&Wartehinweis::instanz(), static_cast<Wartehinweis*>(mdi.get()));

    Wartehinweis::instanz().anzeigen(QStringLiteral("Mit Server verbinden"));
    EXPECT_TRUE(mdi->warten()->isVisible());
    tabKlicken(mdi->Tab1(), 0, Qt::LeftButton);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 1);
    tabKlicken(mdi->Tab1(), 1, Qt::RightButton);
    EXPECT_EQ(Textanzahl(), 2);
    // Nor does the keyboard move the strip.
    mdi->Tab1()->setCurrentIndex(0);
    EXPECT_EQ(Aktueller_Text(), 2);
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 1);

    Wartehinweis::instanz().verbergen(Wartehinweis::Standardtext());
    EXPECT_FALSE(mdi->warten()->isVisible());
    tabKlicken(mdi->Tab1(), 0, Qt::LeftButton);
    EXPECT_EQ(Aktueller_Text(), 1);
    tabKlicken(mdi->Tab1(), 0, Qt::RightButton);
    EXPECT_EQ(Textanzahl(), 1);
}

TEST_F(TextfensterImRahmen, HilfeDesRahmensNachDemAktivenFenster)
{
    Hilfeattrappe hilfe;
    QAction* seite = mdi->findChild<QAction*>(QStringLiteral("mnuHelpHilfe"));
    seite->trigger();
    EXPECT_EQ(hilfe.seiten, QStringList{QStringLiteral("index.html")});
    // A text window active: the frame's menu stays in view beside it and shows its page.
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(schluessel(QStringLiteral("heide.txt"), kText), QStringLiteral("heide.txt")));
    seite->trigger();
    EXPECT_EQ(hilfe.seiten, (QStringList{QStringLiteral("index.html"), QStringLiteral("textseiten.html")}));
}

namespace {

// A formatted key whose two figures have no picture files.
const QByteArray kRtfMitAbbildungen("{\\rtf1\\ansi #1\\tab Kopf [kopf.jpg] ...2\\par "
                                    "-\\tab Fl\\'fcgel [fluegel.jpg] ...Carabus\\par}");

} // namespace

// A key window takes its album with it as it closes, window and thumbnails:
// opening and closing a key again and again leaves nothing behind. The
// album of a copy still open stays.
TEST_F(TextfensterImRahmen, SchliessenGibtDasAlbumDesSchluesselsFrei)
{
    const QString pfad = schluessel(QStringLiteral("wald.rtf"), kRtfMitAbbildungen);
    Albumtabelle& alben = Albumtabelle::programm();
    QMdiArea* bereich = mdi->mdiBereich();
    auto schliessen = [&](int n) {
        qobject_cast<QMdiSubWindow*>(fenster(n)->parentWidget())->close();
        // What the event loop does after a close the user made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("wald.rtf")));
        const int album = Texttabelle::programm()[1].Albumnummer;
        ASSERT_EQ(alben.Albumanzahl(), 1);
        ASSERT_EQ(album, 1);
        EXPECT_EQ(alben.Bildanzahl(album), 2);
        EXPECT_EQ(bereich->subWindowList().size(), 2);   // the key and its album
        QList<QPointer<QMdiSubWindow>> rahmen;
        for (QMdiSubWindow* r : bereich->subWindowList())
            rahmen.append(r);
        schliessen(1);
        for (const QPointer<QMdiSubWindow>& r : rahmen)
            EXPECT_TRUE(r.isNull()) << runde;
        EXPECT_EQ(Textanzahl(), 0);
        EXPECT_EQ(alben.Albumanzahl(), 0) << runde;
        EXPECT_TRUE(bereich->subWindowList().isEmpty()) << runde;
    }

    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("wald.rtf")));
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("wald.rtf")));
    ASSERT_EQ(alben.Albumanzahl(), 2);
    schliessen(1);
    ASSERT_EQ(alben.Albumanzahl(), 1);
    EXPECT_EQ(Texttabelle::programm()[1].Albumnummer, 1);
    EXPECT_EQ(alben.Bildanzahl(1), 2);
    EXPECT_EQ(bereich->subWindowList().size(), 2);
}
