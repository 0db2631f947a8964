// A second, real process for the single-instance tests. It runs the same
// check as the program at start-up, with the socket name taken from
// $XDG_RUNTIME_DIR (or a private folder of the user's own) as the
// program takes it.
//
//   instanzhelfer starten [datei] ends with 0 when a running copy took `datei`
//                                 and was asked to come to the front, 1 when
//                                 the start would go on
//   instanzhelfer halten <n> [ms] holds the instance: prints "bereit", then
//                                 "nach vorne" and the handed-over file for
//                                 every request, and ends with 0 after n
//                                 requests (3 when it could not hold it).
//                                 With `ms`, a step of that many milliseconds
//                                 without events follows "bereit" and every
//                                 request: the copy is busy then.
//   instanzhelfer senden <socket> <zeile>
//                                 sends `zeile` and a line end to the socket as
//                                 it stands, without any check of its own, and
//                                 ends with 0 when a copy answered it
//   instanzhelfer lauschen <socket>
//                                 listens on the socket as a stranger that
//                                 answers like a copy: prints "bereit", then
//                                 every line it receives
//
// What the check tells the user goes to the standard error output
// (support/ausgabedialoge.h).
#include "settings/einzelinstanz.h"
#include "support/ausgabedialoge.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QThread>

namespace {

int senden(const QString& name, const QString& zeile)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(5000))
        return 2;
    socket.write(zeile.toUtf8() + '\n');
    socket.waitForBytesWritten(5000);
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(5000))
            return 1;
    }
    return socket.readLine() == "Lumora: ok\n" ? 0 : 1;
}

int lauschen(QCoreApplication& app, const QString& name, QTextStream& aus)
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server.listen(name))
        return 3;
    QObject::connect(&server, &QLocalServer::newConnection, &app, [&] {
        QLocalSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QLocalSocket::readyRead, s, [s, &aus] {
            while (s->canReadLine()) {
                aus << s->readLine();
                aus.flush();
                s->write("Lumora: ok\n");
                s->flush();
            }
        });
    });
    aus << "bereit\n";
    aus.flush();
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Ausgabedialoge dialoge;
    const QStringList argumente = app.arguments();
    const QString modus = argumente.value(1);
    QTextStream aus(stdout);

    if (modus == QStringLiteral("starten"))
        return Vorinstanz_aktivieren(QStringLiteral("Lumora"), argumente.value(2)) ? 1 : 0;

    if (modus == QStringLiteral("senden"))
        return senden(argumente.value(2), argumente.value(3));
    if (modus == QStringLiteral("lauschen"))
        return lauschen(app, argumente.value(2), aus);

    if (modus == QStringLiteral("halten")) {
        const int anzahl = argumente.value(2, QStringLiteral("1")).toInt();
        const int beschaeftigtMs = argumente.value(3, QStringLiteral("0")).toInt();
        if (!Vorinstanz_aktivieren(QStringLiteral("Lumora")) || !Einzelinstanz_des_Programms()
            || !Einzelinstanz_des_Programms()->haeltInstanz())
            return 3;
        int erhalten = 0;
        QObject::connect(Einzelinstanz_des_Programms(), &Einzelinstanz::nachVorne, &app,
                         [&](const QString& datei) {
                             aus << "nach vorne" << (datei.isEmpty() ? QString() : QLatin1Char(' ') + datei)
                                 << '\n';
                             aus.flush();
                             if (++erhalten >= anzahl)
                                 QCoreApplication::exit(0);
                             else
                                 QThread::msleep(static_cast<unsigned long>(beschaeftigtMs));
                         });
        aus << "bereit\n";
        aus.flush();
        QThread::msleep(static_cast<unsigned long>(beschaeftigtMs));
        return app.exec();
    }
    return 2;
}
