#include "platform/verbindung.h"

#include "platform/spaetbibliothek.h"

namespace Verbindung {

QNetworkInformation::Reachability erreichbarkeit()
{
    // Qt's network library is loaded with the module (src/netz) when the
    // state is first asked for. Without the module the state is unknown.
    using Abfrage = int();
    static Abfrage* const abfrage = [] {
        Spaetbibliothek modul(Modulpfad(QStringLiteral("liblumora_netz.so")));
        Abfrage* funktion = nullptr;
        modul.holen(funktion, "lumora_erreichbarkeit");
        if (!modul.fehler().isEmpty())
            qWarning("%s", qUtf8Printable(modul.fehler()));
        return funktion;
    }();
    return abfrage ? static_cast<QNetworkInformation::Reachability>(abfrage())
                   : QNetworkInformation::Reachability::Unknown;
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
