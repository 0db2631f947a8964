#include "platform/programmstart.h"

#include "platform/pfad.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
Programmstart* g_start = nullptr;
}

Programmstart& Programmstart::instanz()
{
    static DesktopProgrammstart desktop;
    return g_start ? *g_start : desktop;
}

void Programmstart::setzen(Programmstart* start)
{
    g_start = start;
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
