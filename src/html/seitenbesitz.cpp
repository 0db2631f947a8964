/*
 * Finds out whether building a key's pages would replace those of another key. Seitenkonflikt
 * gathers the folders to search, Anderer_Schluessel_derselben_Seiten returns the first clashing
 * key text in them, and Seitenbesitz_Meldung words the refusal from the two names.
 */
#include "html/seitenbesitz.h"

#include "editions/edition.h"
#include "platform/pfad.h"
#include "shared/seitenname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool istSchluesseltext(const QString& dateiname)
{
    return dateiname.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
           || dateiname.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

// The name up to its ending: what a key's two forms have in common.
QString ohneEndung(const QString& dateiname)
{
    // Cuts at the last dot, unlike the page name: "carabus.alt.txt" keeps "carabus.alt" and so
    // differs from "carabus".
    const qsizetype punkt = dateiname.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? dateiname : dateiname.left(punkt);
}

} // namespace

std::optional<QString> Anderer_Schluessel_derselben_Seiten(const QString& schluesselpfad, const QStringList& ordner)
{
    const QFileInfo schluessel(schluesselpfad);
    const QString stamm = Seitenstamm(schluessel.fileName());
    if (stamm.isEmpty())
        return std::nullopt;
    const QString form = ohneEndung(schluessel.fileName());
    // Empty when the key is not on disk.
    const QString selbst = schluessel.canonicalFilePath();
    for (const QString& o : ordner) {
        if (o.isEmpty())
            continue;
        const QStringList namen = QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& name : namen) {
            // The comparison of forms minds case: beside "a.txt", "a.rtf" is passed over as the
            // same key, while "A.txt" goes on to the path check.
            if (!istSchluesseltext(name) || Seitenstamm(name) != stamm || ohneEndung(name) == form)
                continue;
            const QString pfad = Pfad::verbinden(o, name);
            // A link to the key's own file under another name is no conflict.
            if (QFileInfo(pfad).canonicalFilePath() != selbst)
                return pfad;
        }
    }
    return std::nullopt;
}

std::optional<QString> Seitenkonflikt(const QString& schluesselpfad, const QString& gruppenordner)
{
    if (schluesselpfad.isEmpty())
        return std::nullopt;
    // The key's own folder comes first, so a clash there is the one reported.
    QStringList ordner{QFileInfo(schluesselpfad).path()};
    if (!gruppenordner.isEmpty()) {
        if (const auto texte = Pfad::eintrag(gruppenordner, Edition::aktuell().textordner))
            ordner << *texte;
    }
    return Anderer_Schluessel_derselben_Seiten(schluesselpfad, ordner);
}

QString Seitenbesitz_Meldung(const QString& schluessel, const QString& anderer)
{
    // Both names go in with one arg call, so a "%2" inside a file name is not replaced.
    return QCoreApplication::translate("HTML_erzeugen",
                                       "Die Seiten von %1 hätten dieselben Namen wie die Seiten von %2 und würden sie "
                                       "ersetzen. Die Seiten werden nicht erzeugt; bitte benennen Sie einen der "
                                       "beiden Schlüssel um.")
        .arg(schluessel, anderer);
}
