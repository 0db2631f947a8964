// Link references to files on the author's own disk: linked where they lie,
// or published into the group's folders and linked there.

#include "html/seitenhilfen.h"
#include "html/verweislaeufe.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

using namespace Seitenhilfen;

namespace Verweislaeufe {

namespace {

// The link to the file where it lies. A path of this system keeps its
// letter case, which names its file here.
QString unveroeffentlicht(const QString& name)
{
    const QString adresse = name.startsWith(u'/') ? QLatin1String("File://") + name
                                                   : QLatin1String("File:///") + name.toLower();
    return QLatin1String("<A HREF=\"") + Attribut(adresse) + QLatin1String("\" TARGET=\"_parent\"><B>Private Datei: ")
           + name + QLatin1String("</B></A>");
}

// The group folder a published file goes into, by its ending.
QString ordnerFuer(const QString& name)
{
    const QString endung = name.right(4).toUpper();
    if (endung == QLatin1String(".TXT"))
        return QStringLiteral("texte");
    if (endung == QLatin1String(".JPG") || endung == QLatin1String(".GIF") || endung == QLatin1String(".IMK"))
        return QStringLiteral("bilder");
    return QStringLiteral("scans");
}

bool gleicherInhalt(const QString& a, const QString& b)
{
    if (QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath())
        return true;
    QFile x(a);
    QFile y(b);
    if (x.size() != y.size() || !x.open(QIODevice::ReadOnly) || !y.open(QIODevice::ReadOnly))
        return false;
    while (!x.atEnd()) {
        const QByteArray teil = x.read(1 << 16);
        if (teil.isEmpty() || teil != y.read(teil.size()))
            return false;
    }
    return true;
}

// Puts the file `quelle` into `ordner` of the group as `datei`, or finds it
// there under that name in another letter case (`ziel` then names the file
// as it lies). An empty result when it lies there now; otherwise why it
// does not.
QString kopieren(const QString& quelle, const QString& ordner, const QString& datei, const Verweiskontext& k,
                 QString& ziel)
{
    const std::optional<QString> pfad =
        Pfad::bleibtInnerhalb(k.kurzform)
            ? Pfad::imOrdner(k.stammverzeichnis, k.kurzform + u'/' + ordner + u'/' + datei, true)
            : std::nullopt;
    if (!pfad)
        return QCoreApplication::translate("Verweise_HTML", "Der Ordner %1 fehlt.")
            .arg(Pfad::verbinden(Pfad::verbinden(k.stammverzeichnis, k.kurzform), ordner));
    ziel = *pfad;
    if (QFileInfo::exists(ziel))
        return gleicherInhalt(quelle, ziel)
                   ? QString()
                   : QCoreApplication::translate("Verweise_HTML",
                                                 "In %1 liegt schon eine andere Datei dieses Namens.")
                         .arg(Pfad::ordner(ziel));
    QFile lesen(quelle);
    if (!lesen.open(QIODevice::ReadOnly))
        return lesen.errorString();
    const QByteArray inhalt = lesen.readAll();
    if (lesen.error() != QFileDevice::NoError)
        return lesen.errorString();
    QString fehler;
    if (!dateiSchreiben(ziel, inhalt, &fehler))
        return fehler;
    if (k.aenderungen)
        k.aenderungen->angelegt << ziel;
    // A later reference finds the copy under the name it now has.
    k.namen->dateien.clear();
    return QString();
}

} // namespace

std::optional<QString> Privatdatei(const QString& spanne, const QString& linkname, const Verweiskontext& k)
{
    const bool gequotet = linkname.size() >= 2 && linkname.startsWith(u'"') && linkname.endsWith(u'"');
    const QString name = gequotet ? linkname.mid(1, linkname.size() - 2) : linkname;
    if (!Veroeffentlichen(name, k.privatModus))
        return unveroeffentlicht(name);
    const std::optional<QString> quelle = Pfad::aufloesen(name, k.stammverzeichnis);
    if (!quelle || !QFileInfo(*quelle).isFile())
        return std::nullopt;
    // The copy takes the file's name as it lies on disk.
    QString datei = Pfad::dateiname(*quelle);
    const QString ordner = ordnerFuer(name);
    QString ziel;
    const QString grund = Pfad::gueltigerDateiname(datei)
                              ? kopieren(*quelle, ordner, datei, k, ziel)
                              : QCoreApplication::translate("Verweise_HTML", "%1 ist kein gültiger Dateiname.").arg(datei);
    if (!grund.isEmpty()) {
        melden(k, QCoreApplication::translate("Verweise_HTML", "Die Datei %1 wurde nicht veröffentlicht.").arg(name)
                      + u'\n' + grund);
        return unveroeffentlicht(name);
    }
    datei = Pfad::dateiname(ziel);
    // The key names the copy from now on; the punctuation behind the
    // reference stays in its sentence.
    if (k.aenderungen) {
        const QString anfuehrung = gequotet ? QStringLiteral("\"") : QString();
        k.aenderungen->rohtext.append({spanne, QLatin1String(">>>") + anfuehrung + datei + anfuehrung
                                                   + spanne.mid(3 + linkname.size())});
    }
    return QLatin1String("<A HREF=\"../") + ordner + u'/' + Attribut(datei)
           + QLatin1String("\" TARGET=\"_parent\"><B>") + datei + QLatin1String("</B></A>");
}

} // namespace Verweislaeufe
