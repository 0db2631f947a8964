// The "+++" links of a text part: web addresses, key pages, documents and
// pictures, each shown with its marker or an arrow.

#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"

using namespace Seitenhilfen;

namespace Verweislaeufe {

namespace {

// A key's page as it lies in "texte"; one still to be written under the
// lower-case name the page builder gives it.
QString seite(const Verweiskontext& k, const QString& name)
{
    const QString datei = name.toLower() + QLatin1String(".htm");
    return gruppenname(k, QStringLiteral("texte"), datei, datei);
}

std::optional<QString> ersatz(const QString& spanne, const Verweiskontext& k)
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
        return QLatin1String("<A HREF=\"../texte/") + Attribut(seite(k, ziel))
               + QLatin1String("\" TARGET=\"_parent\"><B>&nbsp;&nbsp;&nbsp;") + spanne
               + QLatin1String("</B></A>");
    const QString endung = ziel.right(4).toUpper();
    QString ordner;
    if (endung == QLatin1String(".HTM") || endung == QLatin1String("HTML") || endung == QLatin1String(".TXT"))
        ordner = QStringLiteral("texte");
    else if (endung == QLatin1String(".PDF") || endung == QLatin1String(".TIF") || endung == QLatin1String(".DOC"))
        ordner = QStringLiteral("scans");
    else if (endung == QLatin1String(".JPG"))
        ordner = QStringLiteral("bilder");
    else
        return std::nullopt;
    return QLatin1String("<A HREF=\"../") + ordner + u'/' + Attribut(gruppenname(k, ordner, ziel, ziel.toLower()))
           + QLatin1String("\" TARGET=\"_parent\"><B>&nbsp;&nbsp;&nbsp;->") + ziel + QLatin1String("</B></A>");
}

} // namespace

QString Pluslinks(const QString& text, const Verweiskontext& k)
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
        const std::optional<QString> neu = ersatz(spanne, k);
        aus += QStringView(text).mid(rest, p - rest);
        aus += neu ? *neu : spanne;
        rest = ende;
    }
    aus += QStringView(text).mid(rest);
    return aus;
}

} // namespace Verweislaeufe
