#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A key's pages are named by its name up to the first "." in lower case
// ("Carabus.txt" writes "texte/carabus.htm", with frames also
// "tabellen/header_carabus.htm" and "tabellen/body_carabus.htm"). Two keys
// whose names differ only in letter case ("a.txt", "A.txt") would therefore
// write the same pages, and each build would replace the other key's.
//
// The other key text (".txt" or ".rtf") in `ordner` whose pages are those of
// the key at `schluesselpfad`, as it is named on disk; none when there is
// none. The same key kept in both forms ("a.txt" beside "a.rtf") is one key,
// not another.
std::optional<QString> Anderer_Schluessel_derselben_Seiten(const QString& schluesselpfad, const QStringList& ordner);

// The message that refuses the build of `schluessel` because of `anderer`.
QString Seitenbesitz_Meldung(const QString& schluessel, const QString& anderer);
