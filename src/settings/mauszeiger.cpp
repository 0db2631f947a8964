#include "settings/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
bool g_sanduhr = false;
}

// The busy pointer was once set window by window, on each window only while it
// was loaded. The application's override pointer reaches exactly the windows
// that exist, whenever they are created.
void Mauszeiger_setzen(int zeiger)
{
    const bool sanduhr = zeiger == Mauszeiger::Sanduhr;
    if (sanduhr == g_sanduhr || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (sanduhr)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    g_sanduhr = sanduhr;
}
