#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// SANE's `test` backend as the only scanner: SANE_CONFIG_DIR points at a
// temporary folder whose dll.conf names "test" (or nothing, for a machine
// without scanners) beside a copy of the system's test.conf, with the
// settings in `aenderungen` replaced ("mode" -> "Color"). The variable is
// put back when the object goes.
class SaneTestgeraet
{
public:
    explicit SaneTestgeraet(bool mitGeraet = true, const QMap<QString, QString>& aenderungen = {});
    ~SaneTestgeraet();
    SaneTestgeraet(const SaneTestgeraet&) = delete;
    SaneTestgeraet& operator=(const SaneTestgeraet&) = delete;

private:
    QTemporaryDir m_ordner;
    QByteArray m_vorher;
    bool m_hatteWert = false;
};
