#pragma once

#include <QNetworkInformation>

// The computer's connection to the internet, as the system reports it.
// Linux offers the program no dial-up connections: a connection the system
// reports is a permanent line, and there is nothing to dial or hang up.
namespace Verbindung {

// Kinds of connection the HTML view keeps: none, dial-up, LAN or permanent line.
inline constexpr int keine = 0;
inline constexpr int einwahl = 1;
inline constexpr int standleitung = 2;

// What the system reports about reaching the internet; Unknown when it has
// no way to tell (no network service to ask).
QNetworkInformation::Reachability erreichbarkeit();

// True when the reachability means a connection to the internet. A network
// that reaches only the local site does not count; an unknown state does not
// either, so callers go on to try the server itself.
bool online(QNetworkInformation::Reachability erreichbarkeit);
bool online();

// The kind of the connection the system reports: standleitung when online,
// otherwise keine. Never einwahl.
int art(QNetworkInformation::Reachability erreichbarkeit);

// False: no connection here is a dial-up connection.
bool modem();

} // namespace Verbindung
