// The pages of a key are named by its name up to the first "." in lower
// case: another key text whose name gives the same page name (in other
// letters, or the same name with more after its first ".") would write the
// same pages, and is found in the key's folder and in the group's key texts;
// the same key in its other form, backups and other files are not.
#include "html/seitenbesitz.h"

#include "editions/edition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
        // The same page name in the same letters.
        {"carabus.txt", {"carabus.alt.txt"}, {}, "carabus.alt.txt"},
        {"carabus.alt.txt", {"carabus.txt"}, {}, "carabus.txt"},
        {"carabus.alt.txt", {"carabus.neu.rtf"}, {}, "carabus.neu.rtf"},
        {"carabus.txt", {}, {"Carabus.Alt.RTF"}, "Carabus.Alt.RTF"},
        {"carabus.tmp", {"carabus.alt.txt"}, {}, "carabus.alt.txt"},
        // The same key in its other form (also its backup opened), another
        // key, other files.
        {"a.txt", {"a.rtf", "a.RTF", "ab.txt", "A.bak", "A.htm", "A.txt~", "a.alt.htm", "a.alt.tmp"},
         {"a.txt", "b.TXT", "b.a.txt"}, ""},
        {"carabus.alt.txt", {"carabus.alt.rtf"}, {}, ""},
        {"carabus.tmp", {"carabus.txt", "carabus.rtf"}, {}, ""},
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
            const QString meldung = Seitenbesitz_Meldung(QStringLiteral("/k/a.txt"), *anderer);
            EXPECT_TRUE(meldung.contains(QStringLiteral("/k/a.txt")) && meldung.contains(*anderer)) << meldung.toStdString();
        }
    }

    // The key's own folder as the group's key texts: the key is not another.
    QTemporaryDir wurzel;
    anlegen(wurzel.path(), {QStringLiteral("a.txt")});
    EXPECT_FALSE(Anderer_Schluessel_derselben_Seiten(wurzel.filePath(QStringLiteral("a.txt")),
                                                     {wurzel.path(), wurzel.path() + QStringLiteral("/.")}));
}

// Where the build looks: the key's folder and its group's folder of key
// texts, in each program its own.
TEST(Seitenbesitz, KonfliktImOrdnerUndInDenTextenDerGruppe)
{
    for (const auto sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        Edition::setzen(sprache);
        const QString texte = Edition::aktuell().textordner;
        SCOPED_TRACE(texte.toStdString());
        QTemporaryDir wurzel;
        const QString gruppe = wurzel.filePath(QStringLiteral("carab/"));
        anlegen(gruppe + texte, {QStringLiteral("carabus.txt")});
        anlegen(wurzel.filePath(QStringLiteral("cache")), {QStringLiteral("carabus.alt.txt")});
        const QString schluessel = wurzel.filePath(QStringLiteral("cache/carabus.alt.txt"));
        const auto anderer = Seitenkonflikt(schluessel, gruppe);
        ASSERT_TRUE(anderer);
        EXPECT_EQ(QFileInfo(*anderer).canonicalFilePath(),
                  QFileInfo(gruppe + texte + QStringLiteral("/carabus.txt")).canonicalFilePath());
        EXPECT_FALSE(Seitenkonflikt(schluessel, QString()));
        EXPECT_FALSE(Seitenkonflikt(QString(), gruppe));
        // In the key's own folder.
        const auto daneben = Seitenkonflikt(gruppe + texte + QStringLiteral("/carabus.txt"), QString());
        EXPECT_FALSE(daneben);
        anlegen(gruppe + texte, {QStringLiteral("carabus.neu.txt")});
        EXPECT_TRUE(Seitenkonflikt(gruppe + texte + QStringLiteral("/carabus.txt"), QString()));
    }
    Edition::setzen(Edition::Sprache::Deutsch);
}
