#pragma once

// Ends the process the moment `fenster` is first painted: a start-up
// measured from outside ends at its first painted frame.

#include <QEvent>
#include <QObject>

#include <unistd.h>

class ErstesBild : public QObject
{
public:
    explicit ErstesBild(QObject* fenster) { fenster->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            QObject::eventFilter(objekt, ereignis);
            ::_exit(0);
        }
        return false;
    }
};
