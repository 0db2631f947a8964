/*
 * Checks how a key's file name, the server listing, the export list and the time of the local page
 * become a caption and a visibility. The table test supplies the page's time through a callback,
 * and the last test reads it from a real file with Lokale_Seitenzeit. Both use a fixture that puts
 * the process into Berlin time and restores the former zone, because local file times are compared
 * with UTC times of the listing.
 */
#include "htmlview/veroeffentlichung.h"

#include "settings/laden.h"
#include "shared/gruppentabelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// File times are read in the zone the program runs in.
class Berlin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_alt = qgetenv("TZ");
        // qgetenv returns an empty array both for an unset and for an empty TZ; the flag keeps the
        // two apart for TearDown.
        m_hatteAlt = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library take over the changed TZ; local time conversions could otherwise go
        // on with the old zone.
        tzset();
    }
    void TearDown() override
    {
        if (m_hatteAlt)
            qputenv("TZ", m_alt);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_alt;
    bool m_hatteAlt = false;
};

const QTimeZone berlin("Europe/Berlin");

// A summer day: Berlin is two hours ahead of UTC.
const QDateTime server(QDate(2026, 7, 1), QTime(10, 30, 0), Qt::UTC);

// Both pages carry the same time, 10:30 UTC. No amara page is listed, which the "Noch nicht
// veröffentlicht!" rows rely on.
Webverzeichnis liste()
{
    return Webverzeichnis::gelistet({{"carabus.htm", 100, server, false}, {"nebria.htm", 100, server, false}});
}

struct Fall
{
    const char* name;
    enum { Leer, Gescheitert, Gelistet } webliste;
    // Decides the rows with an empty listing: a name found here, in any letter case, hides the
    // caption. The underscore is needed because export is a C++ keyword.
    QStringList export_;
    // No value means that there is no local page.
    std::optional<QDateTime> seite;
    const char* beschriftung;   // nullptr: unchanged
    bool sichtbar;
};

} // namespace

TEST_F(Berlin, Tabelle)
{
    // Seconds do not count: 12:30:59 in Berlin is 10:30:59 UTC and still current against 10:30:00,
    // while 12:31:00 is newer. A local page older than the server's is current too.
    const Fall faelle[] = {
        {"carabus.txt", Fall::Gescheitert, {}, {}, "Kein Zugriff auf Serververzeichnis", true},
        {"carabus.txt", Fall::Leer, {"nebria.txt"}, {}, "Noch nicht im lokalen &Exportverzeichnis", true},
        {"carabus.txt", Fall::Leer, {"nebria.txt", "carabus.txt"}, {}, nullptr, false},
        {"Carabus.TXT", Fall::Leer, {"carabus.txt"}, {}, nullptr, false},
        {"amara.txt", Fall::Gelistet, {}, {}, "Noch nicht veröffentlicht!", true},
        {"amara.rtf", Fall::Gelistet, {}, {}, "Noch nicht veröffentlicht!", true},
        // A listed page without a local copy.
        {"carabus.txt", Fall::Gelistet, {}, std::nullopt, "Öffentlich im Internet", true},
        // 12:30 in Berlin is 10:30 UTC: the same minute.
        {"carabus.txt", Fall::Gelistet, {}, QDateTime(QDate(2026, 7, 1), QTime(12, 30, 59), berlin),
         "Aktuell im Internet", true},
        {"Carabus.rtf", Fall::Gelistet, {}, QDateTime(QDate(2026, 7, 1), QTime(12, 29, 0), berlin),
         "Aktuell im Internet", true},
        {"carabus.txt", Fall::Gelistet, {}, QDateTime(QDate(2026, 7, 1), QTime(12, 31, 0), berlin),
         "Öffentlich im Internet", true},
        // Compared as local digits this would be newer by two hours.
        {"nebria.txt", Fall::Gelistet, {}, QDateTime(QDate(2026, 7, 1), QTime(11, 0, 0), berlin),
         "Aktuell im Internet", true},
        // The page is the one the key's build writes: named up to the first dot.
        {"carabus.neu.txt", Fall::Gelistet, {}, std::nullopt, "Öffentlich im Internet", true},
        {"amara.neu.txt", Fall::Gelistet, {}, {}, "Noch nicht veröffentlicht!", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Webverzeichnis w = f.webliste == Fall::Leer          ? Webverzeichnis::leer()
                                 : f.webliste == Fall::Gescheitert ? Webverzeichnis::gescheitert()
                                                                   : liste();
        // Keeps the page name the callback was asked for; it stays empty if the callback is not
        // called.
        QString gefragt;
        const auto stand = Veroeffentlichungsstand_bestimmen(f.name, w, f.export_, [&](const QString& n) {
            gefragt = n;
            return f.seite;
        });
        if (f.beschriftung) {
            // The fallback text makes a missing caption show up as a failed comparison.
            EXPECT_EQ(stand.beschriftung.value_or("<unverändert>"), QString::fromUtf8(f.beschriftung));
        } else {
            EXPECT_FALSE(stand.beschriftung.has_value());
        }
        EXPECT_EQ(stand.sichtbar, f.sichtbar);
        // Only rows in which the callback ran can be checked. Just the asked name is lowered, so
        // HTML_Name_fuer itself has to return lower case.
        if (f.webliste == Fall::Gelistet && gefragt.size()) {
            EXPECT_EQ(gefragt.toLower(), HTML_Name_fuer(QString::fromUtf8(f.name)));
        }
    }
}

TEST_F(Berlin, ZeitDerLokalenSeiteVonDerPlatte)
{
    QTemporaryDir gruppe;
    ASSERT_TRUE(QDir(gruppe.path()).mkpath("texte"));
    // Written with a capital but asked for as "carabus.htm" below, so the lookup must ignore
    // letter case.
    QFile seite(gruppe.filePath("texte/Carabus.htm"));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.write("<html>");
    // Buffered data written after setFileTime would set the modification time anew, so it goes out
    // first.
    ASSERT_TRUE(seite.flush());
    ASSERT_TRUE(seite.setFileTime(server.addSecs(45), QFileDevice::FileModificationTime));
    seite.close();

    const auto zeit = Lokale_Seitenzeit(gruppe.path(), "carabus.htm");
    ASSERT_TRUE(zeit.has_value());
    // The file time keeps its 45 seconds; they are dropped only in the comparison with the
    // listing, which is why the caption below is still the current one.
    EXPECT_EQ(zeit->toUTC(), server.addSecs(45));
    const auto stand = Veroeffentlichungsstand_bestimmen(
        "carabus.txt", liste(), {}, [&](const QString& n) { return Lokale_Seitenzeit(gruppe.path(), n); });
    EXPECT_EQ(stand.beschriftung.value_or(""), "Aktuell im Internet");
    EXPECT_FALSE(Lokale_Seitenzeit(gruppe.path(), "fehlt.htm").has_value());
    // An empty group folder gives no time, just like a missing page.
    EXPECT_FALSE(Lokale_Seitenzeit("", "carabus.htm").has_value());
}
