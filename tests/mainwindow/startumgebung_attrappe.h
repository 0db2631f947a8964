#pragma once

#include "editions/edition.h"
#include "mainwindow/start.h"
#include "platform/cp1252.h"
#include "platform/hilfe.h"
#include "settings/ini.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <functional>

// A stand-in for the frame window during start-up: it records what start-up
// asks of it, in order, and lets a test play the settings dialog's part.
class StartAttrappe : public Startumgebung
{
public:
    QStringList protokoll;
    std::function<void()> dialog;   // what the user does in the settings dialog
    int breite = 0;
    int hoehe = 0;
    int bild = -1;
    QString exportOrdner;
    QString uebergeben;             // Uebergabe_Datei when the open dialog was loaded
    int schirmhoehe = 768;

    void ereignisse() override {}
    void fenstergroesse(int b, int h) override
    {
        breite = b;
        hoehe = h;
        protokoll << QStringLiteral("groesse");
    }
    void einstellungsdialog() override
    {
        protokoll << QStringLiteral("einstellungen");
        if (dialog)
            dialog();
    }
    void ftpEinrichten() override { protokoll << QStringLiteral("ftp"); }
    void intranetknopf(int b) override { bild = b; }
    void hilfe(const QString& seite) override { protokoll << QStringLiteral("hilfe ") + seite; }
    int bildschirmhoehe() const override { return schirmhoehe; }
    void zeigen() override { protokoll << QStringLiteral("zeigen"); }
    void exportordner(const QString& o) override { exportOrdner = o; }
    void uebergabeOeffnen() override
    {
        uebergeben = Hauptfensterzustand.Uebergabe_Datei;
        Hauptfensterzustand.Uebergabe_Datei.clear();
        protokoll << QStringLiteral("oeffnen");
    }
    void textansicht() override { protokoll << QStringLiteral("textansicht"); }
    void ddeStarten() override { protokoll << QStringLiteral("dde"); }
    void aboutLaden() override { protokoll << QStringLiteral("about"); }
    void fokus() override { protokoll << QStringLiteral("fokus"); }
};

namespace Starthilfen {

// Writes the settings file as the program keeps it: Windows-1252, CR LF.
inline void einstellungenSchreiben(const QStringList& zeilen)
{
    QDir().mkpath(Einstellungsverzeichnis());
    QFile f(Einstellungsdatei_Pfad());
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray bytes;
    for (const QString& z : zeilen)
        bytes += cp1252::kodieren(z) + "\r\n";
    f.write(bytes);
}

inline void einstellungenLoeschen()
{
    QFile::remove(Einstellungsdatei_Pfad());
}

// Every value start-up sets, back to how a new program finds it.
inline void zuruecksetzen()
{
    Einstellungen = Einstellungswerte{};
    Hauptfensterzustand = Hauptfensterwerte{};
    Albumvorgaben = Albumvorgabewerte{};
    Symboltabelle_leeren();
    Texttabelle::programm().leeren();
    Gruppentabelle::programm().anlegen();
    Edition::setzen(Edition::Sprache::Deutsch);
}

} // namespace Starthilfen
