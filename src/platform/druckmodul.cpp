#include "platform/druckmodul.h"

#include "platform/spaetbibliothek.h"

#include <QPluginLoader>

Druckmodul* Druckmodul::laden(QString* fehler)
{
    // Loaded once; a plugin stays loaded for the program's life.
    static Druckmodul* modul = nullptr;
    if (!modul) {
        QPluginLoader lader(Modulpfad(QStringLiteral("liblumora_druck.so")));
        modul = qobject_cast<Druckmodul*>(lader.instance());
        if (!modul && fehler)
            *fehler = lader.errorString();
    }
    return modul;
}
