#pragma once

// The passes of the mark-up conversion after the results (inside
// Verweise_HTML) and what they share. Each pass reads the working text once
// from front to back and gives the converted text; the search for the next
// mark goes on right behind what the pass wrote.

#include "html/verweise.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Verweislaeufe {

// The host of the public web-search engine the search spans link to; it
// takes the words in the query parameter q at "/search".
inline constexpr QLatin1String kSuchmaschine("www.google.com");

// Blank, tab, CR, ")" and "<": they end the targets of results, link
// references and plus links. A line feed ends none.
inline bool istEndzeichen(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u')' || c == u'<';
}

// Whether the file `name` of the group's folder `ordner` exists (with
// `nichtLeer`: and holds something), looked up once per build.
bool gruppendatei(const Verweiskontext& k, const QString& ordner, const QString& name, bool nichtLeer);

// The file `name` of the group's folder `ordner` as it lies on disk, found
// letter case aside; `sonst` when the folder holds no file of that name.
QString gruppenname(const Verweiskontext& k, const QString& ordner, const QString& name, const QString& sonst);

// A message of the build, shown when the build is done.
void melden(const Verweiskontext& k, const QString& text);

// A web address that may become a link: http, https or ftp.
bool istWebadresse(const QString& adresse);

// The value of an attribute that stands without quotes: every character
// that could end the value or the tag is written as a reference.
QString ungequotet(const QString& wert);

// ">>>" references. The names of the keys they link are appended to `anker`.
QString Linkverweise(const QString& text, const Verweiskontext& k, QStringList& anker);

// A reference to a private file, `linkname` as the reference names it
// (quoted or not), `spanne` the reference as the key writes it. The
// replacement, or none when the reference stays as written.
std::optional<QString> Privatdatei(const QString& spanne, const QString& linkname, const Verweiskontext& k);

// "+++" links.
QString Pluslinks(const QString& text, const Verweiskontext& k);

// Bold spans (139 … 155) and web-search spans (183 … 183).
QString Fettspannen(const QString& text);
QString Suchspannen(const QString& text);

} // namespace Verweislaeufe
