#include "support/sanetestgeraet.h"
#include "support/testumgebung.h"

#include <QDir>

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>


namespace {

void schreiben(const QString& datei, const QByteArray& inhalt)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

} // namespace

SaneTestgeraet::SaneTestgeraet(bool mitGeraet, const QMap<QString, QString>& aenderungen)
{
    m_ordner = Testumgebung::wurzel() + QStringLiteral("/sane");
    QDir().mkpath(m_ordner);
    QFile system(QStringLiteral("/etc/sane.d/test.conf"));
    EXPECT_TRUE(system.open(QIODevice::ReadOnly)) << "the SANE test backend's test.conf is missing";
    QStringList zeilen = QString::fromLatin1(system.readAll()).split(QLatin1Char('\n'));
    for (QString& zeile : zeilen) {
        const QString schluessel = zeile.section(QLatin1Char(' '), 0, 0);
        if (aenderungen.contains(schluessel))
            zeile = schluessel + QLatin1Char(' ') + aenderungen.value(schluessel);
    }
    schreiben(m_ordner + QStringLiteral("/test.conf"), zeilen.join(QLatin1Char('\n')).toLatin1());
    schreiben(m_ordner + QStringLiteral("/dll.conf"), mitGeraet ? "test\n" : "");
    qputenv("SANE_CONFIG_DIR", m_ordner.toLocal8Bit());
}

SaneTestgeraet::~SaneTestgeraet()
{
    // No scanner is left behind for the next test.
    schreiben(m_ordner + QStringLiteral("/dll.conf"), "");
}
