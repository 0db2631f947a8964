#include "mainwindow/hilfe.h"

#include "platform/programmstart.h"
#include "platform/dienstplatz.h"
#include "platform/sicherespeichern.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString kQuelle = QStringLiteral(":/hilfe");

bool kopieren(const QString& quelle, const QString& ziel)
{
    QFile ein(quelle);
    if (!ein.open(QIODevice::ReadOnly))
        return false;
    return dateiSchreiben(ziel, ein.readAll());
}

} // namespace

using Platz = Dienstplatz<Hilfe, DesktopHilfe>;

Hilfe& Hilfe::instanz()
{
    return Platz::instanz();
}

void Hilfe::setzen(Hilfe* hilfe)
{
    Platz::setzen(hilfe);
}

QString Hilfeordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Lumora/hilfe");
}

bool DesktopHilfe::zeigen(const QString& seite)
{
    // Only names of pages the program has; a page name never leaves the folder.
    if (seite.isEmpty() || seite.contains(u'/') || !QFile::exists(kQuelle + u'/' + seite))
        return false;
    const QString ordner = Hilfeordner();
    if (!QDir().mkpath(ordner))
        return false;
    // The pages link to each other and share their pictures: all of them go.
    QDirIterator it(kQuelle, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (!kopieren(it.filePath(), ordner + u'/' + it.fileName()))
            return false;
    }
    return Programmstart::instanz().oeffnen(ordner + u'/' + seite);
}
