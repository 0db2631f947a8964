#pragma once

#include <QString>
#include <QStringList>

// The desktop's file associations, read the way the XDG specifications lay
// them down (shared-mime-info for the file type, mimeapps.list for the chosen
// application, desktop entries for its command), straight from the files, so
// no outside program runs and tests can point XDG_CONFIG_HOME and
// XDG_DATA_HOME at folders of their own.
namespace Zuordnung {

// The MIME type of files ending in `endung` (".htm"); empty when the desktop
// knows no type for it.
QString mimeTyp(const QString& endung);

// The desktop-file ID ("firefox-esr.desktop") of the application the desktop
// opens `mimeTyp` with: the first installed default of the mimeapps.list
// files in order of precedence, otherwise the first installed application
// associated with the type (added associations, then mimeinfo.cache), leaving
// out removed associations. Empty when there is none.
QString standardanwendung(const QString& mimeTyp);

// The file of an installed desktop-file ID; empty when it is not installed or
// is hidden.
QString desktopDatei(const QString& id);

// The Exec command line of a desktop file, with the escapes of the string
// type undone; empty when it has none.
QString befehlszeile(const QString& desktopDatei);

// The arguments of an Exec command line: quoting undone, field codes such as
// %f and %u left out, "%%" made "%".
QStringList argumente(const QString& befehlszeile);

} // namespace Zuordnung
