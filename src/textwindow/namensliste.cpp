#include "textwindow/namensliste.h"

#include "formatter/scan.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

QString Namensliste_Abbrechen()
{
    return QStringLiteral("<Abbrechen>");
}

QStringList Namensliste(const QString& rohtext)
{
    const QLatin1String punkte("...");
    qsizetype ende = rohtext.indexOf(QLatin1String("|||"));
    if (ende < 0)
        ende = rohtext.size();

    QStringList liste{Namensliste_Abbrechen()};
    QSet<QString> gesehen{Namensliste_Abbrechen()};
    qsizetype p = rohtext.indexOf(punkte);
    while (p >= 0 && p < ende) {
        qsizetype q = p + 3;
        while (q < rohtext.size()) {
            const QChar c = rohtext.at(q);
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u')')
                break;
            ++q;
        }
        const QString name = rohtext.mid(p + 3, q - p - 3);
        if (Zahlenwert(name) == 0 && !gesehen.contains(name)) {
            gesehen.insert(name);
            liste.append(name);
        }
        p = rohtext.indexOf(punkte, p + 3);
    }

    // The desktop's collation; the "C" locale would sort by code points.
    QLocale sprache;
    if (sprache.language() == QLocale::C)
        sprache = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator sortierung(sprache);
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(liste.begin(), liste.end(),
                     [&](const QString& a, const QString& b) { return sortierung.compare(a, b) < 0; });
    return liste;
}
