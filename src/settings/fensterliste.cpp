/*
 * Builds the list of open child windows at the end of a menu each time that menu is about to open.
 * The handler finds the QMdiArea above the given window, drops the entries of the last opening and
 * adds one per visible, titled child window. A property on each added action tells these entries
 * from the menu's own items. Choosing an entry activates its window, through Ladeziel when the
 * content offers that.
 */
#include "settings/fensterliste.h"

#include "settings/laden.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace {

const char* const kEintrag = "fensterlisteneintrag";

QMdiArea* bereichVon(QWidget* fenster)
{
    for (QWidget* w = fenster; w; w = w->parentWidget()) {
        if (auto* bereich = qobject_cast<QMdiArea*>(w))
            return bereich;
    }
    return nullptr;
}

void zeigen(QMdiArea* bereich, QMdiSubWindow* rahmen)
{
    if (auto* ziel = dynamic_cast<Ladeziel*>(rahmen->widget())) {
        ziel->zeigen();
        return;
    }
    rahmen->show();
    bereich->setActiveSubWindow(rahmen);
}

void fuellen(QMenu& menue, QWidget& fenster)
{
    for (QAction* a : menue.actions()) {
        // Deleting an action also takes it out of the menu; actions() returned a copy, so the loop
        // stays valid.
        if (a->property(kEintrag).toBool())
            delete a;
    }
    QMdiArea* bereich = bereichVon(&fenster);
    if (!bereich)
        return;
    QAction* trenner = menue.addSeparator();
    trenner->setProperty(kEintrag, true);
    const QMdiSubWindow* aktiv = bereich->activeSubWindow();
    for (QMdiSubWindow* rahmen : bereich->subWindowList()) {
        if (!rahmen->isVisible() || rahmen->windowTitle().isEmpty())
            continue;
        QAction* a = menue.addAction(rahmen->windowTitle());
        a->setProperty(kEintrag, true);
        a->setCheckable(true);
        a->setChecked(rahmen == aktiv);
        // Guarded pointers, since the window may close before its entry is chosen.
        const QPointer<QMdiSubWindow> ziel = rahmen;
        const QPointer<QMdiArea> ort = bereich;
        QObject::connect(a, &QAction::triggered, &menue, [ziel, ort] {
            if (ziel && ort)
                zeigen(ort, ziel);
        });
    }
}

} // namespace

void Fensterliste_anlegen(QMenu& menue, QWidget& fenster)
{
    const QPointer<QWidget> besitzer = &fenster;
    QObject::connect(&menue, &QMenu::aboutToShow, &menue, [&menue, besitzer] {
        if (besitzer)
            fuellen(menue, *besitzer);
    });
}
