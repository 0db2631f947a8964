// A tab click makes the picked key's group the current one.
#include "mainwindow/verweise_hilfen.h"
#include "shared/gruppentabelle.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace {

void tabKlicken(QTabBar* leiste, int tab)
{
    const QPointF stelle = leiste->tabRect(tab).center();
    const QPointF global = leiste->mapToGlobal(stelle);
    QMouseEvent druck(QEvent::MouseButtonPress, stelle, stelle, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(leiste, &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, stelle, stelle, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(leiste, &los);
    QCoreApplication::processEvents();
}

QString aktuelleGruppe()
{
    return Gruppentabelle::programm().aktuell().Kurzform;
}

} // namespace

TEST_F(Verweise, TabWahlMachtDieGruppeDesTextesAktuell)
{
    const int heide = oeffnen(datei(QStringLiteral("carab/ascii/heide.txt"), kHeide));
    const int carabus = oeffnen(datei(QStringLiteral("cychr/ascii/carabus.txt"), kCarabus));
    ASSERT_EQ(Texttabelle::programm()[heide].Gruppe, QStringLiteral("carab"));
    ASSERT_EQ(Texttabelle::programm()[carabus].Gruppe, QStringLiteral("cychr"));

    tabKlicken(mdi->Tab1(), heide - 1);
    EXPECT_EQ(Aktueller_Text(), heide);
    EXPECT_EQ(aktuelleGruppe(), QStringLiteral("carab"));
    tabKlicken(mdi->Tab1(), carabus - 1);
    EXPECT_EQ(Aktueller_Text(), carabus);
    EXPECT_EQ(aktuelleGruppe(), QStringLiteral("cychr"));
    // No group of this tree stays current for the tests that follow.
    mdi.reset();
    Gruppentabelle::programm().anlegen();
}
