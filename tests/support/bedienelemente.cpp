/*
 * Gathers the names of a window's usable controls in one list: menu commands by recursion through
 * the submenus, then three kinds of widgets by a search of all descendants.
 */
#include "support/bedienelemente.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

#include <type_traits>

namespace {

QString nameVon(const QObject& o, const QString& beschriftung)
{
    return o.objectName().isEmpty() ? beschriftung : o.objectName();
}

void befehle(const QList<QAction*>& aktionen, QStringList& frei)
{
    for (QAction* a : aktionen) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator())
            continue;
        // A submenu's own entry is not listed, only the commands below it; a hidden or disabled
        // one was skipped above together with all its commands.
        if (QMenu* untermenue = a->menu())
            befehle(untermenue->actions(), frei);
        else
            frei << nameVon(*a, a->text());
    }
}

template <typename T>
void widgets(const QWidget& fenster, QStringList& frei)
{
    for (T* w : fenster.findChildren<T*>()) {
        // isVisibleTo asks whether the widget would show along with the window, so the window
        // itself need not be shown.
        if (w->objectName().startsWith(QLatin1String("qt_")) || !w->isEnabled() || !w->isVisibleTo(&fenster))
            continue;
        QString beschriftung;
        if constexpr (std::is_same_v<T, QAbstractButton>)
            beschriftung = w->text();
        frei << nameVon(*w, beschriftung);
    }
}

} // namespace

QStringList Freigegebene_Bedienelemente(const QWidget& fenster)
{
    QStringList frei;
    for (const QMenuBar* leiste : fenster.findChildren<QMenuBar*>()) {
        if (leiste->isEnabled())
            befehle(leiste->actions(), frei);
    }
    widgets<QAbstractButton>(fenster, frei);
    widgets<QComboBox>(fenster, frei);
    widgets<QTabBar>(fenster, frei);
    // Sorted, so that the result does not depend on the order of creation.
    frei.sort();
    return frei;
}
