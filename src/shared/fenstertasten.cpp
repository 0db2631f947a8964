#include "shared/fenstertasten.h"

#include <QAction>
#include <QWidget>

void Fenstertaste(QWidget& fenster, QAction* aktion)
{
    aktion->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Only actions of the window itself see where the focus is; one reached
    // through the window's menu bar would need the focus on the bar.
    fenster.addAction(aktion);
}

QList<QKeySequence> Fenstertasten_bei(const QWidget* fokus)
{
    QList<QKeySequence> tasten;
    for (const QWidget* w = fokus; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        for (const QAction* a : w->actions()) {
            if (a->shortcutContext() == Qt::WidgetWithChildrenShortcut && a->isEnabled())
                tasten += a->shortcuts();
        }
    }
    return tasten;
}
