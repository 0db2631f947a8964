#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Scanners through SANE. Every call opens the library, does its work and
// closes it again, so a device plugged in meanwhile is found; the calls block
// and are meant for a worker thread (Uebertragung::imHintergrund). Only one call
// talks to SANE at a time.
namespace Scanner {

struct Geraet
{
    QString name;          // SANE's device name, as sane_open takes it
    QString beschreibung;  // vendor, model and kind, for the user
};

struct Liste
{
    QList<Geraet> geraete;
    QString fehler;        // set when SANE could not be asked
};

struct Bild
{
    QImage bild;           // null when nothing arrived
    QString fehler;        // why, for the user; empty for a cancelled scan
};

// The devices SANE finds.
Liste geraete();

// One picture from `geraet` (empty: the first device found).
Bild erfassen(const QString& geraet);

} // namespace Scanner
