#include "platform/browser.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace {

QtMessageHandler vorigeAusgabe = nullptr;

// Loaded after the application object was made, the engine warns that it
// should have been linked, with advice for programs that link it. Loading it
// late is what this module is for, and it makes up for it (see the module):
// that one warning is left out.
void ohneSpaetladewarnung(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    if (art == QtWarningMsg && text.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin")))
        return;
    vorigeAusgabe(art, ort, text);
}

} // namespace

std::unique_ptr<Browser> Browser::anlegen(QWidget* eltern, Ereignisse ereignisse, QString* fehler)
{
    // Loaded once; a plugin stays loaded for the program's life.
    static Browserfabrik* fabrik = nullptr;
    if (!fabrik) {
        QPluginLoader lader(Modulpfad(QStringLiteral("liblumora_browser.so")));
        vorigeAusgabe = qInstallMessageHandler(ohneSpaetladewarnung);
        fabrik = qobject_cast<Browserfabrik*>(lader.instance());
        qInstallMessageHandler(vorigeAusgabe);
        if (!fabrik) {
            if (fehler)
                *fehler = lader.errorString();
            return nullptr;
        }
    }
    return fabrik->anlegen(eltern, std::move(ereignisse));
}
