#include "editions/uebersetzung.h"

#include "editions/edition.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installieren(QCoreApplication& app, const QString& datei, const QString& ordner = QString())
{
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(datei, ordner)) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

} // namespace

bool Uebersetzung_installieren(QCoreApplication& app)
{
    if (Edition::aktuell().englisch())
        return installieren(app, QStringLiteral(":/i18n/lumora_en.qm"));
    // Qt's own dialogs and buttons (Yes/No/Cancel, the font dialog) speak
    // English unless their German wordings are loaded.
    return installieren(app, QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
