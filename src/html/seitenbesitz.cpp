#include "html/seitenbesitz.h"

#include "platform/pfad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The part of a key's name its pages are named by.
QString seitenstamm(const QString& dateiname)
{
    return dateiname.section(QLatin1Char('.'), 0, 0);
}

bool istSchluesseltext(const QString& dateiname)
{
    return dateiname.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)
           || dateiname.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> Anderer_Schluessel_derselben_Seiten(const QString& schluesselpfad, const QStringList& ordner)
{
    const QFileInfo schluessel(schluesselpfad);
    const QString stamm = seitenstamm(schluessel.fileName());
    if (stamm.isEmpty())
        return std::nullopt;
    const QString selbst = schluessel.canonicalFilePath();
    for (const QString& o : ordner) {
        if (o.isEmpty())
            continue;
        const QStringList namen = QDir(o).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : namen) {
            const QString andererStamm = seitenstamm(name);
            if (!istSchluesseltext(name) || andererStamm == stamm
                || andererStamm.compare(stamm, Qt::CaseInsensitive) != 0)
                continue;
            const QString pfad = Pfad::verbinden(o, name);
            if (QFileInfo(pfad).canonicalFilePath() != selbst)
                return pfad;
        }
    }
    return std::nullopt;
}

QString Seitenbesitz_Meldung(const QString& schluessel, const QString& anderer)
{
    return QCoreApplication::translate("HTML_erzeugen",
                                       "Die Seiten von %1 hätten dieselben Namen wie die Seiten von %2 und würden sie "
                                       "ersetzen. Die Seiten werden nicht erzeugt; bitte benennen Sie einen der "
                                       "beiden Schlüssel um.")
        .arg(schluessel, anderer);
}
