// The frame with a key shown, used as the author uses it: keys pressed where
// the focus is run the command the menu shows beside them (a key that several
// windows offer belongs to the window in focus), and the windows it opens
// stay on the screen.
#include "albumwindow/albumdateidienst.h"
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/bildschirm.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/sanetestgeraet.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"
#include "textwindow/suche.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QByteArray kText("Heide\r\n\r\n#1\tFl\xfcgel rot [CARABUS.JPG] ...2 \r\n-\tblau ...Carabus \r\n"
                       "#2\tKopf klein ...Nebria \r\n-\tKopf gro\xdf ...Cychrus \r\n");

class BedienungImRahmen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        Einstellungen.Stammverzeichnis = ordner.path() + QLatin1Char('/');
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        const QDir gruppe(ordner.filePath(QStringLiteral("carab")));
        ASSERT_TRUE(gruppe.mkpath(QStringLiteral("ascii")) && gruppe.mkpath(QStringLiteral("bilder")));
        QImage bild(40, 30, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        ASSERT_TRUE(bild.save(gruppe.filePath(QStringLiteral("bilder/carabus.jpg")), "JPEG"));
        pfad = gruppe.filePath(QStringLiteral("ascii/heide.txt"));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kText);
        f.close();

        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mdi.get()));
        ASSERT_TRUE(Bestimmungstabelle_oeffnen(pfad, QStringLiteral("heide.txt")));
        buch = qobject_cast<frmBook*>(Textfenster(1));
        ASSERT_NE(buch, nullptr);
        buch->Ziel_zeigen(QStringLiteral("#1"));
        anzeige = buch->findChild<QTextEdit*>(QStringLiteral("r_text"));
        anzeige->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), anzeige);
    }
    void TearDown() override
    {
        if (buch)
            buch->eintrag().Geaendert = false;
        Texttabelle::programm().leeren();
        mdi.reset();
        Albumtabelle::programm().leeren();
        Einstellungen.Stammverzeichnis.clear();
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    // Selects `text` in the display as a drag of the mouse would.
    void auswaehlen(const QString& text)
    {
        const int stelle = buch->r_text().find(text, 0, RichBox::FindOption::NoHighlight);
        ASSERT_GE(stelle, 0) << buch->r_text().text().toStdString();
        buch->r_text().setSelStart(stelle);
        buch->r_text().setSelLength(static_cast<int>(text.size()));
    }

    static void taste(Qt::Key taste) { QTest::keyClick(QApplication::focusWidget(), taste, Qt::ControlModifier); }

    QTemporaryDir ordner;
    QString pfad;
    std::unique_ptr<frmMDI> mdi;
    frmBook* buch = nullptr;
    QTextEdit* anzeige = nullptr;
};

// Answers the modal dialog that the next key opens and notes its name.
QString modalerDialogBeantworten(const std::function<void()>& ausloesen)
{
    QString name;
    QTimer::singleShot(0, [&name] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            name = dialog->objectName();
            if (auto* d = qobject_cast<QDialog*>(dialog))
                d->reject();
            else
                dialog->close();
        }
    });
    ausloesen();
    QApplication::processEvents();
    return name;
}

} // namespace

TEST_F(BedienungImRahmen, ZwischenablagetastenDerAnzeigeSindDieMenuebefehle)
{
    ASSERT_TRUE(buch->r_text().text().contains(QStringLiteral("[Abb.1]")));
    auswaehlen(QStringLiteral("[Abb.1]"));
    taste(Qt::Key_C);
    // The stored form, as "Bearbeiten → Kopieren" copies it, with the
    // figure file's name as it lies on disk.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("[carabus.jpg]"));
    EXPECT_EQ(buch->r_text().selText(), QStringLiteral("[Abb.1]"));

    auswaehlen(QStringLiteral("blau"));
    taste(Qt::Key_X);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("blau"));
    EXPECT_FALSE(buch->r_text().text().contains(QStringLiteral("blau")));
    EXPECT_TRUE(buch->eintrag().Fixieren_offen);

    // A paste goes where the last click left the caret, not where the keys
    // moved it: the first Ctrl+V after an arrow key only remembers the place.
    QApplication::clipboard()->setText(QStringLiteral("XY"));
    QTextCursor stelle(anzeige->document());
    stelle.setPosition(buch->r_text().find(QStringLiteral("rot"), 0, RichBox::FindOption::NoHighlight));
    QTest::mouseClick(anzeige->viewport(), Qt::LeftButton, {}, anzeige->cursorRect(stelle).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    const QString vorher = buch->r_text().text();
    taste(Qt::Key_V);
    EXPECT_EQ(buch->r_text().text(), vorher);
    taste(Qt::Key_V);
    EXPECT_EQ(buch->r_text().text().count(QStringLiteral("XY")), 1);
}

TEST_F(BedienungImRahmen, StrgOGehoertDemFensterImFokus)
{
    Albumdateidienst albumdateien;
    // The frame was built before the service: its item follows the service
    // as it would at start-up.
    QAction* rahmenpunkt = mdi->findChild<QAction*>(QStringLiteral("mnuOpenAlbum"));
    rahmenpunkt->setEnabled(true);
    QAction* textpunkt = buch->findChild<QAction*>(QStringLiteral("mnuFileOpen"));
    QSignalSpy rahmen(rahmenpunkt, &QAction::triggered);
    QSignalSpy text(textpunkt, &QAction::triggered);
    QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& meldung) {
        EXPECT_FALSE(meldung.contains(QStringLiteral("Ambiguous"))) << meldung.toStdString();
    });

    // In the key window its own "&Öffne Album" answers.
    EXPECT_EQ(modalerDialogBeantworten([] { taste(Qt::Key_O); }), QStringLiteral("frmOpenAlbum"));
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(rahmen.count(), 0);

    // In the frame's own bookmark box the frame's "Öffne Album..." does.
    auto* lesezeichen = mdi->findChild<QComboBox*>(QStringLiteral("Lesezeichen"));
    ASSERT_NE(lesezeichen, nullptr);
    // The frame is active again once the dialog has gone.
    mdi->activateWindow();
    QApplication::processEvents();
    QTest::mouseClick(lesezeichen, Qt::LeftButton, {}, QPoint(5, lesezeichen->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(QApplication::focusWidget() == lesezeichen || QApplication::focusWidget() == lesezeichen->lineEdit())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    EXPECT_EQ(modalerDialogBeantworten([] { taste(Qt::Key_O); }), QStringLiteral("frmOpenAlbum"));
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(rahmen.count(), 1);
    qInstallMessageHandler(vorher);
}

TEST_F(BedienungImRahmen, SuchfensterLiegtGanzImBildschirm)
{
    // As the program keeps its windows within the screen.
    const Bildschirmregel regel(*qApp);
    // The frame as wide as the screen: the rules put the window beside the
    // key window, where it would reach past the right edge.
    const QRect frei = mdi->screen()->availableGeometry();
    mdi->resize(frei.width(), frei.height() / 2);
    QTest::mouseClick(mdi->findChild<QToolButton*>(QStringLiteral("Suchen")), Qt::LeftButton);
    QApplication::processEvents();
    suche* s = mdi->Suchfenster();
    ASSERT_NE(s, nullptr);
    const QRect lage = s->frameGeometry();
    EXPECT_TRUE(frei.contains(lage)) << lage.x() << "," << lage.y() << " " << lage.width() << "x" << lage.height();
    // The file list and the abbreviation frame make it taller: it stays
    // inside as it grows.
    for (QCheckBox* rahmen : {s->Check1(), s->Check2()}) {
        QTest::mouseClick(rahmen, Qt::LeftButton, {}, QPoint(5, rahmen->height() / 2));
        QApplication::processEvents();
        ASSERT_TRUE(rahmen->isChecked());
        const QRect hoeher = s->frameGeometry();
        EXPECT_TRUE(frei.contains(hoeher)) << hoeher.x() << "," << hoeher.y() << " " << hoeher.width() << "x"
                                           << hoeher.height();
    }
}

TEST_F(BedienungImRahmen, FensterlisteWechseltDenText)
{
    const QString zweiter = QFileInfo(pfad).dir().filePath(QStringLiteral("moor.txt"));
    QFile f(zweiter);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Moor\r\n\r\n#1\tBeine lang ...Carabus \r\n-\tBeine kurz ...Nebria \r\n");
    f.close();
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(zweiter, QStringLiteral("moor.txt")));
    ASSERT_EQ(Aktueller_Text(), 2);
    auto* moor = qobject_cast<frmBook*>(Textfenster(2));

    QMenu* liste = moor->findChild<QMenu*>(QStringLiteral("mnuFenster"));
    ASSERT_NE(liste, nullptr);
    emit liste->aboutToShow();
    QStringList eintraege;
    QAction* heide = nullptr;
    for (QAction* a : liste->actions()) {
        if (a->isSeparator())
            continue;
        eintraege << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
        if (a->text().contains(QStringLiteral("Heide.txt")))
            heide = a;
    }
    // Both keys; the first key's album is parked while the second key, which
    // has none, is current.
    EXPECT_EQ(eintraege.size(), 2) << eintraege.join(u'|').toStdString();
    ASSERT_NE(heide, nullptr) << eintraege.join(u'|').toStdString();
    EXPECT_FALSE(heide->isChecked());

    // Chosen, the key becomes the current text and the tab strip follows.
    heide->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Aktueller_Text(), 1);
    EXPECT_EQ(mdi->Tab1()->currentIndex(), 0);
    // Opened again, the list is made anew, not appended to: the first key's
    // album is back beside it.
    emit liste->aboutToShow();
    int zaehler = 0;
    for (QAction* a : liste->actions())
        zaehler += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(zaehler, 3);
    moor->eintrag().Geaendert = false;
}

TEST_F(BedienungImRahmen, TwainQuelleDesSchluesselfensters)
{
    const SaneTestgeraet geraet;
    QAction* twain = buch->findChild<QAction*>(QStringLiteral("mnuTwainquelle"));
    ASSERT_TRUE(twain->isEnabled());
    SkriptDialoge dialoge;
    dialoge.auswahl(QStringLiteral("Scanner"), QStringLiteral("Noname frontend-tester (virtual device) - test:1"));
    twain->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(Ini_lesen(QStringLiteral("scanner"), QStringLiteral("geraet"), QString()), QStringLiteral("test:1"));
}
