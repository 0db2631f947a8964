#pragma once

#include <QtGlobal>

// How deep the calling thread is in delivering events: 0 in code that no
// event called (start-up before the event loop runs, the program's end after
// it), 1 in the handler of an event the event loop delivers, more in the
// handler of an event that another handler let through while it was at
// work: processEvents inside a command, a question's or a menu's exec, a
// transfer's wait. The program's application object counts it
// (platform/anwendung.h); under another one it stays 0.
class Ereignistiefe
{
public:
    static int jetzt();
    // A handler that let events run is in the middle of its work below the
    // event delivered now: a command runs, however it waits.
    static bool imBefehl() { return jetzt() > 1; }

    // One event's delivery, for as long as it lives.
    class Zustellung
    {
    public:
        Zustellung();
        ~Zustellung();
        Q_DISABLE_COPY_MOVE(Zustellung)
    };
};
