#pragma once

#include <QAction>
#include <QObject>

#include <functional>
#include <utility>

// A command runs inside the event that asked for it: a menu's click is still
// being delivered while the command behind its entry runs. A command that
// ends windows (the program's end, a window closed, a key opened that closes
// the oldest one with its album) deletes them as soon as anything lets
// events run, the menu still delivering that click among them. Such a
// command runs once the event has returned instead, from the event loop: a
// queued call on `ziel`, dropped when `ziel` is gone by then.
template <typename Befehl>
void Nach_dem_Ereignis(QObject* ziel, Befehl befehl)
{
    QMetaObject::invokeMethod(ziel, std::move(befehl), Qt::QueuedConnection);
}

// The menu entry `aktion` runs `befehl` once the click that chose it has
// been delivered (Nach_dem_Ereignis).
template <typename Befehl>
void Nach_dem_Klick(QAction* aktion, QObject* ziel, Befehl befehl)
{
    QObject::connect(aktion, &QAction::triggered, ziel,
                     [ziel, befehl = std::move(befehl)] { Nach_dem_Ereignis(ziel, befehl); });
}

// What the user asked for while a command works (Ereignistiefe), and the
// command must not meet, waits until the command has returned: `befehl`
// runs on `ziel` then, from the event loop; dropped when `ziel` is gone.
// A beat looks every few hundredths of a second whether the command has
// returned; it runs only while something waits, so the idle program rests.
void Nach_dem_Befehl(QObject* ziel, std::function<void()> befehl);
