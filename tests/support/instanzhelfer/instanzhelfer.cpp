// A second, real process for the single-instance tests. It runs the same
// check as the program at start-up, with the socket name taken from
// $XDG_RUNTIME_DIR as the program takes it.
//
//   instanzhelfer starten         ends with 0 when a running copy was asked to
//                                 come to the front, 1 when the start would go on
//   instanzhelfer halten <n>      holds the instance: prints "bereit", then
//                                 "nach vorne" for every request, and ends with 0
//                                 after n requests (3 when it could not hold it)
#include "settings/einzelinstanz.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    const QString modus = argumente.value(1);
    QTextStream aus(stdout);

    if (modus == QStringLiteral("starten"))
        return Vorinstanz_aktivieren(QStringLiteral("Lumora")) ? 1 : 0;

    if (modus == QStringLiteral("halten")) {
        const int anzahl = argumente.value(2, QStringLiteral("1")).toInt();
        if (!Vorinstanz_aktivieren(QStringLiteral("Lumora")) || !Einzelinstanz_des_Programms()
            || !Einzelinstanz_des_Programms()->haeltInstanz())
            return 3;
        int erhalten = 0;
        QObject::connect(Einzelinstanz_des_Programms(), &Einzelinstanz::nachVorne, &app, [&] {
            aus << "nach vorne\n";
            aus.flush();
            if (++erhalten >= anzahl)
                QCoreApplication::exit(0);
        });
        aus << "bereit\n";
        aus.flush();
        return app.exec();
    }
    return 2;
}
