#pragma once

#include <QString>
#include <QStringList>

// Every outside program and every document the desktop opens starts here.
// Programs get an argument list, never a shell command line, so no file or
// link name can change what is run.
class Programmstart
{
public:
    virtual ~Programmstart() = default;

    // Starts `programm` with `argumente`, detached. False when it could not start.
    virtual bool starten(const QString& programm, const QStringList& argumente) = 0;

    // Opens a file or address with the desktop's program for it.
    virtual bool oeffnen(const QString& pfadOderAdresse) = 0;

    static Programmstart& instanz();
    static void setzen(Programmstart* start);   // does not take ownership
};

class DesktopProgrammstart : public Programmstart
{
public:
    bool starten(const QString& programm, const QStringList& argumente) override;
    bool oeffnen(const QString& pfadOderAdresse) override;
};
