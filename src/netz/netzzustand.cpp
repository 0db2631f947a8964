// The network-state module: what the system reports about reaching the
// internet, through Qt's network library, which only this module links.
#include <QNetworkInformation>

extern "C" Q_DECL_EXPORT int lumora_erreichbarkeit()
{
    // The backend is loaded once; without one the state stays unknown.
    static const bool geladen =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = geladen ? QNetworkInformation::instance() : nullptr;
    return static_cast<int>(info ? info->reachability() : QNetworkInformation::Reachability::Unknown);
}
