// The ">>>" references of a text part: lead numbers, web addresses, private
// files, key pages, documents and pictures.

#include "editions/edition.h"
#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"
#include "platform/pfad.h"

#include <QCoreApplication>

using namespace Seitenhilfen;

namespace Verweislaeufe {

bool istWebadresse(const QString& adresse)
{
    for (const char* schema : {"http://", "https://", "ftp://"})
        if (adresse.startsWith(QLatin1String(schema), Qt::CaseInsensitive))
            return true;
    return false;
}

QString ungequotet(const QString& wert)
{
    QString aus;
    aus.reserve(wert.size());
    for (const QChar c : wert) {
        if (c == u'&' || c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'=' || c == u'`'
            || c.isSpace())
            aus += QLatin1String("&#") + QString::number(c.unicode()) + u';';
        else
            aus += c;
    }
    return aus;
}

namespace {

const QLatin1String kEinzug("<B>&nbsp;&nbsp;&nbsp;");
const QLatin1String kZiel(" TARGET=\"_parent\"><B>");
const QLatin1String kEnde("</B></A>");

bool inAnfuehrung(const QString& name)
{
    return name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"');
}

QString ohneAnfuehrung(const QString& name)
{
    return inAnfuehrung(name) ? name.mid(1, name.size() - 2) : name;
}

// A drive path ("D:\…") or an absolute path of this system.
bool istPrivat(const QString& name)
{
    if (name.startsWith(u'/'))
        return true;
    return Pfad::hatLaufwerk(name) && name.size() > 2 && (name[2] == u'\\' || name[2] == u'/');
}

// What the link text of a web address shows: its host, "localhost" for an
// address without one, or the short text.
QString webtext(const QString& adresse, const Verweiskontext& k)
{
    if (!k.verweisLang)
        return k.kurztext;
    const QString rest = adresse.mid(adresse.indexOf(QLatin1String("://")) + 3);
    if (rest.startsWith(u'/'))
        return QStringLiteral("localhost");
    const qsizetype schraeg = rest.indexOf(u'/');
    return schraeg < 0 ? rest : rest.left(schraeg);
}

std::optional<QString> webverweis(const QString& linkname, const Verweiskontext& k)
{
    const QString adresse = ohneAnfuehrung(linkname);
    if (!istWebadresse(adresse))
        return std::nullopt;
    const QString wert = inAnfuehrung(linkname) ? u'"' + Attribut(adresse) + u'"' : ungequotet(adresse);
    return QLatin1String("<A HREF=") + wert + QLatin1String(" TARGET=\"_blank\"><B>&nbsp;")
           + webtext(adresse, k) + kEnde;
}

// `leer`: the reference named nothing and was told as such already.
QString schluesselseite(QString ziel, const QString& linkname, const Verweiskontext& k, QStringList& anker,
                        bool leer)
{
    const QString name = ohneAnfuehrung(linkname);
    if (inAnfuehrung(linkname))
        ziel = name;
    if (!name.isEmpty())
        anker.append(name);
    // A page still to be written is shown teal and not underlined.
    QLatin1String stil("");
    if (!gruppendatei(k, QStringLiteral("texte"), name + QLatin1String(".htm"), false)) {
        stil = k.englisch ? QLatin1String(" Style = \"color: rgb(0,128,128); text-decoration:none\"")
                          : QLatin1String(" Style = \"color: rgb(0,128,128); text-decoration: none\"");
        // Without its key text no page will ever be there: the link leads
        // nowhere, and the build names it.
        const QString textordner = (k.englisch ? Edition::englischeAusgabe() : Edition::deutsch()).textordner;
        if (k.aenderungen && k.schluesselBekannt && !leer
            && !gruppendatei(k, textordner, name + QLatin1String(".txt"), false)
            && !k.aenderungen->verweiseOhneSchluessel.contains(name, Qt::CaseInsensitive))
            k.aenderungen->verweiseOhneSchluessel.append(name);
    }
    // A page still to be written gets the lower-case name the page builder
    // gives it; one there is linked by its name on disk.
    const QString seite = name.toLower() + QLatin1String(".htm");
    return QLatin1String("<A HREF=\"../texte/") + Attribut(gruppenname(k, QStringLiteral("texte"), seite, seite))
           + u'"' + stil + kZiel + ziel + kEnde;
}

std::optional<QString> dokument(QString ziel, const QString& linkname, const Verweiskontext& k)
{
    const QString name = ohneAnfuehrung(linkname);
    if (inAnfuehrung(linkname))
        ziel = name;
    const QString endung = ziel.right(4).toUpper();
    QString ordner;
    if (endung == QLatin1String(".HTM") || endung == QLatin1String("HTML"))
        ordner = QStringLiteral("texte");
    else if (endung == QLatin1String(".TXT") || endung == QLatin1String(".PDF") || endung == QLatin1String(".TIF")
             || endung == QLatin1String(".DOC"))
        ordner = QStringLiteral("scans");
    else if (endung == QLatin1String(".JPG") || endung == QLatin1String(".GIF"))
        ordner = QStringLiteral("bilder");
    else
        return std::nullopt;
    return QLatin1String("<A HREF=\"../") + ordner + u'/' + Attribut(gruppenname(k, ordner, name, name.toLower()))
           + u'"' + kZiel + ziel + kEnde;
}

// The replacement of one reference, or none when it stays as written.
std::optional<QString> ersatz(const QString& spanne, const QString& ziel, const Verweiskontext& k,
                              QStringList& anker, bool leer)
{
    QString linkname = ziel;
    if (linkname.endsWith(u'.') || linkname.endsWith(u',') || linkname.endsWith(u':')
        || linkname.endsWith(u';'))
        linkname.chop(1);
    if (Fuehrende_Zahl(ziel) != 0 || ziel.size() == 1)
        return kEinzug + (k.englisch ? QLatin1String("...") : QLatin1String(">>>")) + ziel + QLatin1String("</B>");
    if (ziel.contains(QLatin1String("://")))
        return webverweis(linkname, k);
    if (istPrivat(ohneAnfuehrung(linkname)))
        return Privatdatei(spanne, linkname, k);
    if (!linkname.contains(u'.'))
        return schluesselseite(ziel, linkname, k, anker, leer);
    return dokument(ziel, linkname, k);
}

} // namespace

QString Linkverweise(const QString& text, const Verweiskontext& k, QStringList& anker)
{
    qsizetype p = text.indexOf(QLatin1String(">>>"));
    if (p < 0)
        return text;
    const qsizetype n = text.size();
    QString aus;
    aus.reserve(n + n / 2);
    qsizetype rest = 0;
    for (; p >= 0; p = text.indexOf(QLatin1String(">>>"), rest)) {
        // The first character after the marker always belongs to the target;
        // a quoted target runs to its closing quote, and an opening quote
        // that nothing closes leaves the reference empty.
        qsizetype ende = p + 3;
        bool offen = false;
        if (ende < n && text[ende] == u'"') {
            const qsizetype zu = text.indexOf(u'"', ende + 1);
            offen = zu < 0;
            ende = offen ? ende + 1 : zu + 1;
        } else if (ende < n) {
            for (++ende; ende < n && !istEndzeichen(text[ende]);)
                ++ende;
        }
        const QString spanne = text.mid(p, ende - p);
        QString ziel = offen ? QString() : spanne.mid(3);
        // A full stop or comma behind the reference ends the sentence, not the name.
        if (!k.englisch && (ziel.endsWith(u'.') || ziel.endsWith(u',')))
            ziel.chop(1);
        const bool leer = ziel.isEmpty();
        if (leer) {
            ziel = QStringLiteral("LEER");
            melden(k, QCoreApplication::translate("Verweise_HTML", "Fehlender Verweis"));
        }
        const std::optional<QString> neu = ersatz(spanne, ziel, k, anker, leer);
        aus += QStringView(text).mid(rest, p - rest);
        aus += neu ? *neu : spanne;
        rest = ende;
    }
    aus += QStringView(text).mid(rest);
    return aus;
}

} // namespace Verweislaeufe
