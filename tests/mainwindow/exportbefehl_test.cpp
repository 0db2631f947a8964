// The key window's export command in a real frame window: the export dialog
// opens beside the key windows, which stay usable.
#include "mainwindow/verweise_hilfen.h"
#include "publish/exportdialog.h"
#include "publish/frmexport.h"
#include "publish/nurtextlauf.h"
#include "settings/ini.h"
#include "shared/bildschirm.h"
#include "shared/einstellungen.h"
#include "shared/textexport.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QScopeGuard>
#include <QScreen>

namespace {

using ExportbefehlImRahmen = Verweise;

} // namespace

TEST_F(ExportbefehlImRahmen, MenueUndLeisteOeffnenDenDialogOhneModus)
{
    for (const char* eintrag : {"mnuExport", "mnuExport2"}) {
        SCOPED_TRACE(eintrag);
        const int n = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
        QPointer<frmBook> buch = fenster(n);
        ASSERT_TRUE(buch);
        auto* befehl = buch->findChild<QAction*>(QString::fromLatin1(eintrag));
        ASSERT_TRUE(befehl);
        ASSERT_TRUE(befehl->isEnabled());
        SkriptDialoge dialoge;
        befehl->trigger();
        EXPECT_TRUE(dialoge.alleBeantwortet());
        QPointer<frmExport> dialog = frmExport::vorhanden();
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The page was missing: the command wrote it first.
        EXPECT_TRUE(QFile::exists(gruppe("carab") + QLatin1String("texte/heide.htm")));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog);
        QFile::remove(gruppe("carab") + QLatin1String("texte/heide.htm"));
        buch->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Shown where it runs off the screen's right edge (where the window system
// put it, or the author left it), the dialog comes back inside what the
// screen leaves free; a screen narrower than the dialog keeps its left part,
// with the tabs, in view.
TEST_F(ExportbefehlImRahmen, DerDialogKommtInDenBildschirm)
{
    // As the program keeps its windows within the screen.
    const Bildschirmregel regel(*qApp);
    const QRect frei = mdi->screen()->availableGeometry();
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    QPointer<frmBook> buch = fenster(n);
    ASSERT_TRUE(buch);
    SkriptDialoge dialoge;
    QAction* befehl = buch->findChild<QAction*>(QStringLiteral("mnuExport"));
    befehl->trigger();
    QPointer<frmExport> dialog = frmExport::vorhanden();
    ASSERT_TRUE(dialog);
    dialog->move(frei.right() - 300, frei.top() + 50);
    dialog->hide();
    befehl->trigger();
    ASSERT_TRUE(dialog && dialog->isVisible());
    QCoreApplication::processEvents();
    const QRect lage = dialog->frameGeometry();
    const QString wo = QStringLiteral("%1,%2 %3x%4 in %5x%6")
                           .arg(lage.x()).arg(lage.y()).arg(lage.width()).arg(lage.height())
                           .arg(frei.width()).arg(frei.height());
    EXPECT_GE(lage.top(), frei.top()) << wo.toStdString();
    if (lage.width() <= frei.width())
        EXPECT_TRUE(frei.contains(lage)) << wo.toStdString();
    else
        EXPECT_EQ(lage.left(), frei.left()) << wo.toStdString();
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frame installs the program's upload for its key windows; without a
// server profile the upload entry builds the page and opens the export
// dialog instead, the waiting frame gone again.
TEST_F(ExportbefehlImRahmen, HochladenOhneServerprofilOeffnetDenDialog)
{
    EXPECT_EQ(Textexport::programm(), &Nurtextlauf::programm());
    // A server named, but no user and no password: the entry leads to the
    // dialog where they are entered. Without a host it could not be chosen.
    const QString ftp = QStringLiteral("ftp") + Einstellungen.Bearbeiter;
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("hostname"), QString()));
    // The settings file and the chosen server profile outlive the test: a
    // server left in them would make later tests of this program ask for
    // its password.
    const auto ohneServer = qScopeGuard([&] {
        EXPECT_TRUE(Ini_schreiben(ftp, QStringLiteral("hostname"), QString()));
        Set_FTP();
    });
    const int ohne = oeffnen(datei(QStringLiteral("carab/ascii/amara.txt"), kHeide));
    ASSERT_TRUE(fenster(ohne));
    EXPECT_FALSE(fenster(ohne)->mnuExport_1()->isEnabled());
    ASSERT_TRUE(Ini_schreiben(ftp, QStringLiteral("hostname"), QStringLiteral("ftp.example.org")));
    const int n = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    QPointer<frmBook> buch = fenster(n);
    ASSERT_TRUE(buch);
    ASSERT_TRUE(buch->mnuExport_1()->isEnabled());
    SkriptDialoge dialoge;
    buch->mnuExport_1()->trigger();
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_TRUE(QFile::exists(gruppe("carab") + QLatin1String("texte/heide.htm")));
    QPointer<frmExport> dialog = frmExport::vorhanden();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(mdi->warten()->isVisible());
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    spion.reset();
    mdi.reset();
    EXPECT_EQ(Textexport::programm(), nullptr);
}
