#pragma once

#include "platform/ftpsitzung.h"
#include "publish/exportlauf.h"

#include <QString>
#include <QStringList>

#include <functional>

// The group's start page on the server, linked to the pages the server holds:
// the page names of basis/<group>/texte are read, basis/<group>/html/
// body_start.htm is fetched into the download cache (`cacheordner`), its
// names linked to those pages, and the page is sent back only when a link
// was added. `status` is told each step as it begins.
struct Startseite_Server
{
    enum class Ende { Gesendet, Unveraendert, Fehler };
    Ende ende = Ende::Unveraendert;
    QString meldung;   // for the user when not empty
    QString titel;
};

Startseite_Server Startseite_Server_aktualisieren(FtpSitzung& sitzung, const QStringList& basis,
                                                  const Exportauftrag& auftrag, const QString& cacheordner,
                                                  bool ascii, const std::function<void(const QString&)>& status);
