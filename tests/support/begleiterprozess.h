#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The companion stand-in (tests/support/begleiter) for one test: writes its
// script, starts it (or leaves the start to the program, as
// `Datenbankprogramm`), reads its log and ends every copy it knows of.
class Begleiterprozess
{
public:
    // `skript` as begleiter.cpp describes it; the log and the pid file are
    // added here. The script is named in LUMORA_BEGLEITER_SKRIPT for copies
    // the program starts.
    explicit Begleiterprozess(QJsonObject skript = {});
    ~Begleiterprozess();

    // The stand-in's program file.
    static QString programm();

    // Starts it and waits until it listens. False when it did not come up.
    bool starten();
    // Ends the copy started here and one the program started.
    void beenden();
    // Waits until the socket is there (a copy the program started).
    bool wartenBisBereit(int ms = 60000);

    // Signals a change of Meldung after setting the three items.
    void melden(const QString& genus, const QString& spec, const QString& meldung);

    // The steps it was asked for, one line each ("poke genus Carabus").
    QStringList protokoll() const;
    // Only the lines that begin with one of `arten` ("poke", "execute", …).
    QStringList protokoll(const QStringList& arten) const;
    void protokollLeeren();

private:
    QTemporaryDir m_ordner;
    QProcess m_prozess;
    QString m_skript;
    QString m_protokoll;
    QString m_pidfile;
};
