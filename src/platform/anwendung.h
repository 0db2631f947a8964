#pragma once

#include <QApplication>

// The program's application object: Qt's, counting each event's delivery
// (platform/ereignistiefe.h).
class Anwendung : public QApplication
{
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
