// The pages of a key are named by its name in lower case: another key text
// whose name differs only in letter case would write the same pages, and is
// found in the key's folder and in the group's key texts; the same key in its
// other form, backups and other files are not.
#include "html/seitenbesitz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void anlegen(const QString& ordner, const QStringList& namen)
{
    QDir().mkpath(ordner);
    for (const QString& name : namen) {
        QFile f(QDir(ordner).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#1 x ...2\r\n");
    }
}

} // namespace

TEST(Seitenbesitz, AndererSchluesselMitDenselbenSeiten)
{
    struct Fall
    {
        const char* schluessel;
        QStringList daneben;      // in the key's folder
        QStringList gruppe;       // in the group's key texts
        const char* anderer;      // none: empty
    };
    const Fall faelle[] = {
        {"a.txt", {"A.txt"}, {}, "A.txt"},
        {"A.txt", {"a.txt"}, {}, "a.txt"},
        {"carabus.txt", {"CARABUS.RTF"}, {}, "CARABUS.RTF"},
        {"a.b.txt", {"A.c.txt"}, {}, "A.c.txt"},
        {"a.txt", {}, {"A.rtf"}, "A.rtf"},
        // The same key in its other form, another key, other files.
        {"a.txt", {"a.rtf", "a.RTF", "ab.txt", "A.bak", "A.htm", "A.txt~"}, {"a.txt", "b.TXT"}, ""},
        {"a.txt", {}, {}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        QTemporaryDir wurzel;
        const QString ordner = wurzel.filePath(QStringLiteral("eigen"));
        const QString gruppe = wurzel.filePath(QStringLiteral("ascii"));
        anlegen(ordner, QStringList{QString::fromUtf8(f.schluessel)} + f.daneben);
        anlegen(gruppe, f.gruppe);
        const auto anderer =
            Anderer_Schluessel_derselben_Seiten(QDir(ordner).filePath(QString::fromUtf8(f.schluessel)), {ordner, gruppe});
        if (*f.anderer == '\0') {
            EXPECT_FALSE(anderer) << anderer->toStdString();
        } else {
            ASSERT_TRUE(anderer);
            EXPECT_EQ(QDir(*anderer).dirName(), QString::fromUtf8(f.anderer));
            EXPECT_TRUE(Seitenbesitz_Meldung(QStringLiteral("/k/a.txt"), *anderer).contains(*anderer));
        }
    }

    // The key's own folder as the group's key texts: the key is not another.
    QTemporaryDir wurzel;
    anlegen(wurzel.path(), {QStringLiteral("a.txt")});
    EXPECT_FALSE(Anderer_Schluessel_derselben_Seiten(wurzel.filePath(QStringLiteral("a.txt")),
                                                     {wurzel.path(), wurzel.path() + QStringLiteral("/.")}));
}
