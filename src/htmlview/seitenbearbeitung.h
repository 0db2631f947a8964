#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// "TEXT Bearbeiten": a shown key page is turned back into work on its raw
// text. The generated page and its frame parts are deleted from the local
// group folder, so the page is built anew when it is next asked for.

struct Bearbeitungsplan
{
    enum class Art {
        KeineBestimmungsdatei,   // the address names no key page
        NichtLokal,              // a server page whose raw text is not on this disk
        Umschalten,              // delete `loeschen` (may be empty), then back to the text
    };
    Art art = Art::KeineBestimmungsdatei;
    QStringList loeschen;
};

// The plan for the address `adresse` (a file or web address or a local
// path). `gruppenordner` is the current group's local folder. The page must
// lie in a folder "texte" (the whole folder name). A local page is deleted
// when it exists in the group's "texte" folder; for a server page its local
// namesake is deleted when its raw text exists here (the English edition
// deletes nothing for a server page).
Bearbeitungsplan Bearbeiten_planen(const QString& adresse, const QString& gruppenordner, bool englisch,
                                   const std::function<bool(const QString& pfad)>& dateiDa);

// Deletes the planned files that lie, once links are resolved, inside the
// group folder's "texte" or "tabellen" folder; any other file is left alone.
// Errors are passed over: a file that is not there is simply skipped.
void Bearbeitung_loeschen(const QStringList& dateien, const QString& gruppenordner);
