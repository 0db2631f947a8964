// A key window closed while one of its commands waits for the author (a
// question) leaves the open texts at once; its frame stays until that
// command returns. Its other commands, from its menus and the display's
// context menu, then do nothing: nothing is copied, pasted or changed, and
// the program goes on.
#include "mainwindow/frmmdi.h"
#include "platform/richbox.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"
#include "textwindow/grosser_schluessel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// Runs `vorher` when the next question comes up, then answers it from the
// script.
class FrageMitHandlung : public SkriptDialoge
{
public:
    std::function<void()> vorher;

    using SkriptDialoge::meldung;
    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override
    {
        if (vorher)
            std::exchange(vorher, {})();
        return SkriptDialoge::meldung(text, titel, knoepfe, symbol);
    }
};

class GeschlossenesFenster : public GrosserSchluessel
{
protected:
    GeschlossenesFenster() : GrosserSchluessel(false, 20) {}
};

} // namespace

TEST_F(GeschlossenesFenster, SeineBefehleTunNichtsMehr)
{
    ASSERT_TRUE(Bestimmungstabelle_oeffnen(gruppe(QStringLiteral("ascii/gross.txt")), QStringLiteral("gross.txt")));
    QPointer<frmBook> f = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    ASSERT_TRUE(f);
    QCoreApplication::processEvents();
    QPointer<QMdiSubWindow> rahmen = mdi->mdiBereich()->subWindowList().value(0);
    ASSERT_TRUE(rahmen);
    auto* anzeige = f->findChild<QTextEdit*>(QStringLiteral("r_text"));
    ASSERT_TRUE(anzeige);
    anzeige->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ShiftModifier);
    const QString anzeigeVorher = f->r_text().text();
    const QMap<QString, QByteArray> vorher = dateien();
    QApplication::clipboard()->setText(QStringLiteral("aus der Ablage"));

    QAction* zeiger = f->findChild<QAction*>(QStringLiteral("mnuZeiger"));
    QAction* kopieren = f->findChild<QAction*>(QStringLiteral("popCopy"));
    QAction* einfuegen = f->findChild<QAction*>(QStringLiteral("mnuPaste"));
    ASSERT_TRUE(zeiger && kopieren && einfuegen);

    // While "delete the pointers?" waits, the author closes the window and
    // then picks Copy and Paste from it.
    FrageMitHandlung dialoge;
    dialoge.meldung(QStringLiteral("Datenbankzeiger"), Dialoge::Antwort::Nein);
    bool geschlossen = false;
    dialoge.vorher = [&] {
        rahmen->close();
        geschlossen = Texttabelle::programm().indexVon(f) < 1;
        kopieren->trigger();
        einfuegen->trigger();
    };
    zeiger->trigger();
    EXPECT_TRUE(geschlossen) << "the window left the open texts when it closed";
    EXPECT_TRUE(dialoge.alleBeantwortet());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("aus der Ablage"));
    if (f) {
        EXPECT_EQ(f->r_text().text(), anzeigeVorher);
    }

    // Once the command has returned, the frame goes; the files are as they
    // were.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(rahmen);
    EXPECT_EQ(Textanzahl(), 0);
    EXPECT_EQ(dateien(), vorher);
}
