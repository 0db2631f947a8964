/*
 * Tests one key file for a search text and scales the search's progress to a row of blocks.
 */
#include "formatter/dateisuche.h"

#include "platform/cp1252.h"

#include <QFile>

#include <cmath>

std::optional<bool> Datei_enthaelt(const QString& pfad, const QString& suchtext)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray inhalt = datei.readAll();
    // A read that broke off may have missed the text, so it must not count as "not found".
    if (datei.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return cp1252::dekodieren(inhalt).contains(suchtext, Qt::CaseInsensitive);
}

int Fortschrittslaenge(int index, int anzahl)
{
    if (anzahl <= 0) {
        return 0;
    }
    // File 0 of 2 gives 23.5, hence 24.
    return int(std::nearbyint(double(index + 1) / double(anzahl) * 47.0));
}
