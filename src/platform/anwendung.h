#pragma once

#include <QApplication>
#include <QList>

// The program's application object: Qt's, counting each event's delivery
// (platform/ereignistiefe.h), and letting a window close only once at a
// time.
class Anwendung : public QApplication
{
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;

private:
    // A close request to a window (the window system's, or the program's
    // own through QWindow::close): delivered unless the window is in its
    // close already.
    bool schliessen(QObject* fenster, QEvent* anfrage);
    // The windows whose close request is being delivered now.
    QList<const QObject*> m_schliessend;
};
