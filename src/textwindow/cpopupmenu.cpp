/*
 * Shows a list of strings as a modal menu and returns the number of the chosen one.
 */
#include "textwindow/cpopupmenu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPoint>

int cPopupMenu::Popup(const QStringList& eintraege, int x, int y)
{
    QMenu menue(QApplication::activeWindow());
    menue.setObjectName(QStringLiteral("cPopupMenu"));
    for (int i = 0; i < eintraege.size(); ++i) {
        QAction* a = eintraege.at(i).trimmed() == QLatin1String("-") ? menue.addSeparator()
                                                                      : menue.addAction(eintraege.at(i));
        // Numbers follow the list position, separators included: in "A", "-", "B" the last entry
        // returns 3.
        a->setData(i + 1);
    }
    const QAction* gewaehlt = menue.exec(QPoint(x, y));
    return gewaehlt ? gewaehlt->data().toInt() : 0;
}
