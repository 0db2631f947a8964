/*
 * Derives page names from file names; one without a "." stays whole.
 */
#include "shared/seitenname.h"

QString Seitenstamm(const QString& dateiname)
{
    return dateiname.section(QLatin1Char('.'), 0, 0).toLower();
}

QString Seitendateiname(const QString& dateiname)
{
    return Seitenstamm(dateiname) + QLatin1String(".htm");
}
