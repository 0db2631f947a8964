#pragma once

#include <QString>
#include <QUrl>

// "FE Suche": the taxon of a shown key page looked up on the outside
// name-search service. The page title's first word gives the genus unless it
// is a family, subfamily or tribe name; the text selected in the page's
// main-text frame gives the species, or the genus when the title gave none.

// The service's search page "index.php" under `dienst` with the query for
// the page title `titel` and the selection `auswahl`. Empty when no service
// is set.
QUrl FE_Suchadresse(const QString& dienst, const QString& titel, const QString& auswahl);

// True when `adresse` lies under the service's address.
bool FE_Dienstseite(const QUrl& adresse, const QString& dienst);
