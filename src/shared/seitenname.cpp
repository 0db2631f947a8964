#include "shared/seitenname.h"

QString Seitenstamm(const QString& dateiname)
{
    return dateiname.section(QLatin1Char('.'), 0, 0).toLower();
}
