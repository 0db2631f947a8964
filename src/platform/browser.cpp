#include "platform/browser.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <cerrno>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Browser)
};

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

// Whether a process of this user may make a user namespace, which the
// engine's sandbox is built on. Tried in a child, so this process stays as it is.
bool namensraumMoeglich()
{
    const pid_t kind = ::fork();
    if (kind < 0)
        return false;
    if (kind == 0)
        ::_exit(::unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The engine reads its switch when it starts; a user who set it has decided.
QString ohneSandboxWennNoetig()
{
    constexpr char schalter[] = "QTWEBENGINE_DISABLE_SANDBOX";
    if (qEnvironmentVariableIsSet(schalter))
        return QString();
    QString grund;
    if (::geteuid() == 0)
        grund = Text::tr("Lumora läuft als Administrator (root).");
    else if (!namensraumMoeglich())
        grund = Text::tr("Dieses System erlaubt keine Benutzer-Namensräume.");
    else
        return QString();
    qputenv(schalter, "1");
    return grund + QLatin1Char(' ')
           + Text::tr("Die HTML-Ansicht zeigt ihre Seiten darum ohne die Sandbox des Browsers.");
}

} // namespace

std::unique_ptr<Browser> Browser::anlegen(QWidget* eltern, Ereignisse ereignisse, QString* fehler,
                                          QString* hinweis)
{
    // Loaded once; a plugin stays loaded for the program's life.
    static Browserfabrik* fabrik = nullptr;
    if (!fabrik) {
        const QString ohneSandbox = ohneSandboxWennNoetig();
        const QString modul = Modulpfad(QStringLiteral("liblumora_browser.so"));
        QPluginLoader lader(modul);
        vorigeAusgabe = qInstallMessageHandler(ohneSpaetladewarnung);
        fabrik = qobject_cast<Browserfabrik*>(lader.instance());
        qInstallMessageHandler(vorigeAusgabe);
        if (!fabrik) {
            if (fehler)
                *fehler = QDir::cleanPath(modul) + QStringLiteral(": ") + lader.errorString();
            return nullptr;
        }
        if (hinweis)
            *hinweis = ohneSandbox;
    }
    return fabrik->anlegen(eltern, std::move(ereignisse));
}
