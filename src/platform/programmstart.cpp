/*
 * Forwards lookup and replacement of the shared launcher to Dienstplatz, and starts programs
 * through QProcess and documents through QDesktopServices, with file paths passed through
 * Pfad::nativ first.
 */
#include "platform/programmstart.h"

#include "platform/dienstplatz.h"
#include "platform/pfad.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
using Platz = Dienstplatz<Programmstart, DesktopProgrammstart>;
}

Programmstart& Programmstart::instanz()
{
    return Platz::instanz();
}

void Programmstart::setzen(Programmstart* start)
{
    Platz::setzen(start);
}

bool DesktopProgrammstart::starten(const QString& programm, const QStringList& argumente)
{
    if (programm.isEmpty())
        return false;
    return QProcess::startDetached(Pfad::nativ(programm), argumente);
}

bool DesktopProgrammstart::oeffnen(const QString& pfadOderAdresse)
{
    const QUrl adresse = pfadOderAdresse.contains(QLatin1String("://"))
                             ? QUrl(pfadOderAdresse)
                             : QUrl::fromLocalFile(Pfad::nativ(pfadOderAdresse));
    return adresse.isValid() && QDesktopServices::openUrl(adresse);
}
