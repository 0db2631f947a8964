// The "+++" links of a text part: web addresses, key pages, documents and
// pictures, each shown with its marker or an arrow.

#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"

using namespace Seitenhilfen;

namespace Verweislaeufe {

namespace {

std::optional<QString> ersatz(const QString& spanne)
{
    const QString ziel = spanne.mid(3);
    if (Fuehrende_Zahl(ziel) != 0 || ziel.size() < 2)
        return std::nullopt;
    if (ziel.contains(QLatin1String("://"))) {
        if (!istWebadresse(ziel))
            return std::nullopt;
        return QLatin1String("<A HREF=") + ungequotet(ziel.toLower())
               + QLatin1String(" TARGET=\"_blank\"><B>&nbsp;hier</B></A>");
    }
    // A key page lies in "texte"; a framed body page in "tabellen" reaches it
    // only through the group folder, so "./" would lead nowhere there.
    if (!ziel.contains(u'.'))
        return QLatin1String("<A HREF=\"../texte/") + Attribut(ziel.toLower())
               + QLatin1String(".htm\" TARGET=\"_parent\"><B>&nbsp;&nbsp;&nbsp;") + spanne
               + QLatin1String("</B></A>");
    const QString endung = ziel.right(4).toUpper();
    QLatin1String ordner;
    if (endung == QLatin1String(".HTM") || endung == QLatin1String("HTML") || endung == QLatin1String(".TXT"))
        ordner = QLatin1String("../texte/");
    else if (endung == QLatin1String(".PDF") || endung == QLatin1String(".TIF") || endung == QLatin1String(".DOC"))
        ordner = QLatin1String("../scans/");
    else if (endung == QLatin1String(".JPG"))
        ordner = QLatin1String("../bilder/");
    else
        return std::nullopt;
    return QLatin1String("<A HREF=\"") + ordner + Attribut(ziel.toLower())
           + QLatin1String("\" TARGET=\"_parent\"><B>&nbsp;&nbsp;&nbsp;->") + ziel + QLatin1String("</B></A>");
}

} // namespace

QString Pluslinks(const QString& text)
{
    qsizetype p = text.indexOf(QLatin1String("+++"));
    if (p < 0)
        return text;
    const qsizetype n = text.size();
    QString aus;
    aus.reserve(n + n / 2);
    qsizetype rest = 0;
    for (; p >= 0; p = text.indexOf(QLatin1String("+++"), rest)) {
        qsizetype ende = p + 3;
        while (ende < n && !istEndzeichen(text[ende]))
            ++ende;
        const QString spanne = text.mid(p, ende - p);
        const std::optional<QString> neu = ersatz(spanne);
        aus += QStringView(text).mid(rest, p - rest);
        aus += neu ? *neu : spanne;
        rest = ende;
    }
    aus += QStringView(text).mid(rest);
    return aus;
}

} // namespace Verweislaeufe
