/*
 * Loads a shared library as soon as its object is built and looks up functions in it on request.
 * Both constructors settle the names and leave the loading to laden(), so aufloesen() finds the
 * outcome already decided. Failures are not thrown: the first one stays in m_fehler as a text for
 * the user.
 */
#include "platform/spaetbibliothek.h"

#include <QCoreApplication>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Spaetbibliothek)
};

} // namespace

Spaetbibliothek::Spaetbibliothek(const QString& name, int version)
    : m_bibliothek(name, version)
    , m_anzeigename(QStringLiteral("lib%1.so.%2").arg(name).arg(version))
{
    laden();
}

Spaetbibliothek::Spaetbibliothek(const QString& datei)
    : m_bibliothek(datei)
    , m_anzeigename(datei)
{
    laden();
}

void Spaetbibliothek::laden()
{
    // A library stays loaded for the program's life: QLibrary does not
    // unload it when it goes.
    if (!m_bibliothek.load())
        m_fehler = Text::tr("Die Bibliothek %1 kann nicht geladen werden: %2")
                       .arg(m_anzeigename, m_bibliothek.errorString());
}

QFunctionPointer Spaetbibliothek::aufloesen(const char* symbol)
{
    if (!m_bibliothek.isLoaded())
        return nullptr;
    const QFunctionPointer funktion = m_bibliothek.resolve(symbol);
    // The first reason is kept: a second missing function still gives null but does not replace
    // the message.
    if (!funktion && m_fehler.isEmpty())
        m_fehler = Text::tr("Der Bibliothek %1 fehlt die Funktion %2.")
                       .arg(m_anzeigename, QString::fromLatin1(symbol));
    return funktion;
}

QString Modulpfad(const QString& datei)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/lumora/") + datei;
}
