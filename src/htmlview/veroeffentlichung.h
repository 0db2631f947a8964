#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Webverzeichnis;

// The publication state of a key text, shown as the caption of its text
// window's export menu: whether its page is in the local export folder,
// whether the server's listing knows it, and whether the local page is newer
// than the published one. Worked out from local files and the group's cached
// listing alone; no connection is made.
struct Veroeffentlichungsstand
{
    // No value leaves the caption as it is.
    std::optional<QString> beschriftung;
    bool sichtbar = true;
};

// The state for the key text `dateiname`. `exportnamen` are the file names in
// the export folder's key-text folder; `seitenzeit` gives the last change of
// the local page of a listed name, no value when there is none. Times are
// compared in UTC to the minute.
Veroeffentlichungsstand Veroeffentlichungsstand_bestimmen(
    const QString& dateiname, const Webverzeichnis& webliste, const QStringList& exportnamen,
    const std::function<std::optional<QDateTime>(const QString& seitenname)>& seitenzeit);

// The last change of the page `seitenname` in the group folder's "texte"
// folder (found in any letter case); no value when it is not there.
std::optional<QDateTime> Lokale_Seitenzeit(const QString& gruppenordner, const QString& seitenname);
