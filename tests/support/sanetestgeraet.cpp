#include "support/sanetestgeraet.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

void schreiben(const QString& datei, const QByteArray& inhalt)
{
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// SANE's dll backend unloads the test backend at every sane_exit. The test
// backend's reader thread can still hold its 64 KiB buffer when a scan ends,
// and once the library is gone LeakSanitizer shows that allocation with no
// module to name, so the sanitizer suite could not tell it from a leak of
// ours. Loaded once more here and never unloaded, the backend keeps its name
// in such a report (and the suppression for it applies).
void testbackendFesthalten()
{
    static const bool einmal = [] {
        void* sane = dlopen("libsane.so.1", RTLD_LAZY);
        void* init = sane ? dlsym(sane, "sane_init") : nullptr;
        Dl_info herkunft{};
        if (!init || !dladdr(init, &herkunft) || !herkunft.dli_fname)
            return false;
        const QString backend = QFileInfo(QString::fromLocal8Bit(herkunft.dli_fname)).absolutePath()
            + QStringLiteral("/sane/libsane-test.so.1");
        return dlopen(backend.toLocal8Bit().constData(), RTLD_LAZY | RTLD_NODELETE) != nullptr;
    }();
    EXPECT_TRUE(einmal) << "SANE's test backend could not be loaded";
}

} // namespace

SaneTestgeraet::SaneTestgeraet(bool mitGeraet, const QMap<QString, QString>& aenderungen)
{
    testbackendFesthalten();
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
