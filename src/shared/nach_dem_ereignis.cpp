#include "shared/nach_dem_ereignis.h"

#include "platform/ereignistiefe.h"

#include <QTimer>

void Nach_dem_Befehl(QObject* ziel, std::function<void()> befehl)
{
    auto* takt = new QTimer(ziel);
    takt->setInterval(20);
    QObject::connect(takt, &QTimer::timeout, takt, [takt, befehl = std::move(befehl)] {
        // The beat's own event is delivered inside the command's wait while
        // the command works, from the event loop once it has returned.
        if (Ereignistiefe::imBefehl())
            return;
        takt->stop();
        takt->deleteLater();
        const std::function<void()> jetzt = befehl;
        jetzt();
    });
    takt->start();
}
