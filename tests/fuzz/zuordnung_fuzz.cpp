// The desktop's file-type table of any bytes: the text as a desktop entry of
// an application and as the user's mimeapps.list. The application chosen for
// a type is one that is installed; the arguments of an Exec line, each put
// in quotes again, read as the same arguments.
#include "fuzzumgebung.h"

#include "platform/zuordnung.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

void schreiben(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(daten) != daten.size())
        Fuzzumgebung::verletzt("the fuzz file can be written");
}

QString gequotet(QString argument)
{
    argument.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return u'"' + argument + u'"';
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    const QString anwendungen =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/applications");
    const QString konfiguration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(anwendungen);
    QDir().mkpath(konfiguration);
    schreiben(anwendungen + QStringLiteral("/fuzz.desktop"), eingabe);
    schreiben(konfiguration + QStringLiteral("/mimeapps.list"), eingabe);

    for (const char* typ : {"text/html", "image/jpeg", "application/x-fuzz"}) {
        const QString id = Zuordnung::standardanwendung(QString::fromLatin1(typ));
        if (!id.isEmpty() && Zuordnung::desktopDatei(id).isEmpty())
            Fuzzumgebung::verletzt("the application chosen is installed", eingabe + "\n--- " + id.toUtf8());
    }
    const QString datei = Zuordnung::desktopDatei(QStringLiteral("fuzz.desktop"));
    const QString zeile = datei.isEmpty() ? QString::fromUtf8(eingabe) : Zuordnung::befehlszeile(datei);
    const QStringList argumente = Zuordnung::argumente(zeile);
    QStringList wieder;
    for (const QString& a : argumente)
        wieder.append(gequotet(a));
    if (Zuordnung::argumente(wieder.join(u' ')) != argumente)
        Fuzzumgebung::verletzt("arguments in quotes read as the same arguments",
                               eingabe + "\n--- " + argumente.join(u'|').toUtf8());
    return 0;
}
