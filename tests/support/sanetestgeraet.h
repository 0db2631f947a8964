#pragma once

#include <QMap>
#include <QString>

// SANE's `test` backend as the only scanner: SANE_CONFIG_DIR points at a
// folder of the test program whose dll.conf names "test" (or nothing, for a
// machine without scanners) beside a copy of the system's test.conf, with
// the settings in `aenderungen` replaced ("mode" -> "Color"). SANE reads the
// variable once per process, so the folder stays the same and its files are
// written anew each time; they are emptied when the object goes.
class SaneTestgeraet
{
public:
    explicit SaneTestgeraet(bool mitGeraet = true, const QMap<QString, QString>& aenderungen = {});
    ~SaneTestgeraet();
    SaneTestgeraet(const SaneTestgeraet&) = delete;
    SaneTestgeraet& operator=(const SaneTestgeraet&) = delete;

private:
    QString m_ordner;
};
