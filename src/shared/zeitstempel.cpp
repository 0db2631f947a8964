/*
 * Joins the parts of a time into one digit string, padding those below ten so that every part
 * after the year keeps its width: minute 7 becomes "07".
 */
#include "shared/zeitstempel.h"

#include <QDateTime>

namespace {

QString zweistellig(int wert)
{
    return QStringLiteral("%1").arg(wert, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Zeitstempel(const QDateTime& zeit, int sekunden)
{
    if (!zeit.isValid())
        return QString();
    const QDate tag = zeit.date();
    const QTime uhr = zeit.time();
    return QString::number(tag.year()) + zweistellig(tag.month()) + zweistellig(tag.day())
           + zweistellig(uhr.hour()) + zweistellig(uhr.minute())
           + (sekunden > 0 ? zweistellig(uhr.second()) : QStringLiteral("00"));
}
