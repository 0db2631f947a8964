/*
 * Builds the search text for references to a selected name, lists the files to search, and turns a
 * selection back into a key's name.
 */
#include "formatter/verweissuche.h"

#include "formatter/scan.h"

#include <QDir>

QString Verweissuchtext(const QString& auswahl)
{
    return QStringLiteral("...") + Ohne_Leerzeichen_rechts(auswahl);
}

QStringList Verweisdateien(const QString& ordner)
{
    QStringList namen;
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
            namen << name;
    }
    return namen;
}

QString Tabellenname(const QString& auswahl)
{
    const QString t = Ohne_Leerzeichen_rechts(auswahl);
    if (!t.contains(QLatin1String("...")))
        return t;
    // Leading blanks go first so that mid(3) meets the dots: "  ...Carabus" gives "Carabus".
    return Ohne_Leerzeichen_links(t).mid(3);
}
