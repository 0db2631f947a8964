#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A key's pages are named by its name cut before the first "." in lower case
// (Seitenstamm): "Carabus.txt" writes "texte/carabus.htm", with frames also
// "tabellen/header_carabus.htm" and "tabellen/body_carabus.htm". Two keys
// whose names give the same page name ("a.txt" and "A.txt", "carabus.txt"
// and "carabus.alt.txt") would therefore write the same pages, and each build
// would replace the other key's.
//
// The other key text (".txt" or ".rtf") in `ordner` whose pages are those of
// the key at `schluesselpfad`, as it is named on disk; none when there is
// none. The same key kept in both forms ("a.txt" beside "a.rtf": the same
// name up to its ending) is one key, not another.
std::optional<QString> Anderer_Schluessel_derselben_Seiten(const QString& schluesselpfad, const QStringList& ordner);

// The same, looked for where the build looks: in the key's own folder and in
// the key texts of its group folder `gruppenordner` (none when it is empty).
// A key for which this names another key has its page build refused with
// Seitenbesitz_Meldung: none of its pages is written.
std::optional<QString> Seitenkonflikt(const QString& schluesselpfad, const QString& gruppenordner);

// The message that refuses the build of `schluessel` because of `anderer`.
QString Seitenbesitz_Meldung(const QString& schluessel, const QString& anderer);
