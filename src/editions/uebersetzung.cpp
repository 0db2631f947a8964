#include "editions/uebersetzung.h"

#include "editions/edition.h"

#include <QCoreApplication>
#include <QTranslator>

bool Uebersetzung_installieren(QCoreApplication& app)
{
    if (!Edition::aktuell().englisch())
        return true;
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral(":/i18n/lumora_en.qm"))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}
