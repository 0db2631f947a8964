#include "platform/anwendung.h"

#include "platform/ereignistiefe.h"

#include <QEvent>

Anwendung::Anwendung(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Anwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    const Ereignistiefe::Zustellung zustellung;
    if (ereignis->type() == QEvent::Close && empfaenger && empfaenger->isWindowType())
        return schliessen(empfaenger, ereignis);
    return QApplication::notify(empfaenger, ereignis);
}

bool Anwendung::schliessen(QObject* fenster, QEvent* anfrage)
{
    // A window asks its questions inside its close (the program's end asks
    // about every open key, album and picture). Qt lets a further close
    // request of that window through meanwhile, a question standing or not,
    // and takes it as the close under way having been granted: the window
    // would go at once, unasked, and the program with it. The close under
    // way decides alone.
    if (m_schliessend.contains(fenster)) {
        anfrage->ignore();
        return false;
    }
    m_schliessend.append(fenster);
    const bool ergebnis = QApplication::notify(fenster, anfrage);
    // The window may be gone by now: only its address is compared.
    m_schliessend.removeOne(fenster);
    return ergebnis;
}
