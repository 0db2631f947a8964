#pragma once

#include "platform/ftpsitzung.h"

#include <QList>
#include <QString>
#include <QStringList>

// The remote folder as the export dialog's browser shows it.

// The folder read last: "." and ".." (folders) first, then the server's
// entries that match the file mask ("*.*" matches every name), in the
// server's order.
QList<FtpEintrag> FTP_Liste_bilden(const QList<FtpEintrag>& gelesen, const QString& maske);

// The texts of the list: folders in upper case in listing order, then the
// files in lower case, sorted.
QStringList Verzeichnis_anzeigen(const QList<FtpEintrag>& liste);

// The first entry shown as `text` in row `zeile` of the texts above (so of
// the kind the row shows), or -1.
int BinaereSuche(const QList<FtpEintrag>& liste, const QString& text, int zeile);

// The path label: the host, "/", and each folder followed by "/".
QString Pfadanzeige(const QString& host, const QStringList& ordner);

// Key texts and pages (.htm .kml .txt .css .js) go in the transfer type the
// user chose; everything else, pictures above all, byte for byte.
bool Als_Text_senden(const QString& name, bool ascii);
