#include "platform/verbindung.h"

namespace Verbindung {

QNetworkInformation::Reachability erreichbarkeit()
{
    // The backend is loaded once; without one the state stays unknown.
    static const bool geladen =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = geladen ? QNetworkInformation::instance() : nullptr;
    return info ? info->reachability() : QNetworkInformation::Reachability::Unknown;
}

bool online(QNetworkInformation::Reachability erreichbarkeit)
{
    return erreichbarkeit == QNetworkInformation::Reachability::Online;
}

bool online()
{
    return online(erreichbarkeit());
}

int art(QNetworkInformation::Reachability erreichbarkeit)
{
    return online(erreichbarkeit) ? standleitung : keine;
}

bool modem()
{
    return false;
}

} // namespace Verbindung
