/*
 * Keeps the Tag as a Qt property under one shared key.
 */
#include "shared/fenstertag.h"

#include <QObject>
#include <QVariant>

namespace {
constexpr char kTag[] = "Tag";
}

QString Fenster_Tag(const QObject* fenster)
{
    return fenster ? fenster->property(kTag).toString() : QString();
}

void Fenster_Tag_setzen(QObject* fenster, const QString& tag)
{
    if (fenster)
        fenster->setProperty(kTag, tag);
}

int Fensternummer(const QObject* fenster)
{
    bool ok = false;
    // " 3" gives 3; a Tag "0" looks the same as none.
    const int n = Fenster_Tag(fenster).trimmed().toInt(&ok);
    return ok ? n : 0;
}
