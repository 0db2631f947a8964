#include "platform/anwendung.h"

#include "platform/ereignistiefe.h"

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    const Ereignistiefe::Zustellung zustellung;
    return QApplication::notify(empfaenger, ereignis);
}
