/*
 * Keeps one busy flag and a list of weak pointers to registered windows, so a change of state
 * reaches those still alive.
 */
#include "settings/mauszeiger.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace {

bool g_sanduhr = false;
QList<QPointer<QWidget>> g_fenster;

void zeigen(QWidget* fenster)
{
    if (g_sanduhr)
        fenster->setCursor(Qt::WaitCursor);
    else
        fenster->unsetCursor();
}

} // namespace

void Mauszeiger_setzen(int zeiger)
{
    const bool sanduhr = zeiger == Mauszeiger::Sanduhr;
    if (sanduhr == g_sanduhr)
        return;
    // Set before the loop, because zeigen reads the flag to choose the cursor.
    g_sanduhr = sanduhr;
    // Windows that have gone drop out of the list.
    g_fenster.removeAll(QPointer<QWidget>());
    for (const QPointer<QWidget>& fenster : std::as_const(g_fenster))
        zeigen(fenster);
}

void Mauszeiger_anmelden(QWidget* fenster)
{
    if (!fenster || g_fenster.contains(fenster))
        return;
    g_fenster.append(fenster);
    if (g_sanduhr)
        zeigen(fenster);
}

void Mauszeiger_abmelden(QWidget* fenster)
{
    // removeAll returns 0 for a window that was never registered, so its own cursor stays
    // untouched.
    if (!fenster || !g_fenster.removeAll(fenster))
        return;
    if (g_sanduhr)
        fenster->unsetCursor();
}
