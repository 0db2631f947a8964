/*
 * Checks the update of a start page that lies on an FTP server, against a test server whose folder
 * the tests also reach directly on disk. The fixture lays out the groups and logs in;
 * aktualisieren then runs the update through that session, and startseite reads the result from
 * the server's folder, past FTP. Progress texts gather in m_status, which the tests use to tell
 * whether a transfer took place.
 */
#include "publish/startseiteserver.h"

#include "support/ftpserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StartseiteServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.laeuft());
        // The group leer gets a texte folder without pages and no html folder, so its update gets
        // further than that of a group with no folder, yet still fails.
        for (const char* ordner : {"basis/carab/texte", "basis/carab/html", "basis/leer/texte"})
            ASSERT_TRUE(QDir(m_server.wurzel()).mkpath(QString::fromLatin1(ordner)));
        for (const char* seite : {"key.htm", "Fremd.htm"})
            schreiben(QLatin1String("basis/carab/texte/") + QLatin1String(seite), "<html>");
        // Key stands in the head as well as in the body: the update must link the second and leave
        // the first alone. The page key.htm also differs from the word in letter case.
        schreiben(QStringLiteral("basis/carab/html/body_start.htm"), "<head>Key</head>Fremd und Key&nbsp;");
        ASSERT_TRUE(m_sitzung.verbinden(FtpZugang{m_server.host(), QStringLiteral("autor"), "pw", true, QString()}))
            << m_sitzung.Antwort().toStdString();
    }

    void schreiben(const QString& relativ, const QByteArray& inhalt) const
    {
        QFile datei(m_server.wurzel() + QLatin1Char('/') + relativ);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }

    QByteArray startseite() const
    {
        QFile datei(m_server.wurzel() + QLatin1String("/basis/carab/html/body_start.htm"));
        // A missing page gives a text no test expects, so a comparison fails visibly.
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("(fehlt)");
    }

    Startseite_Server aktualisieren(const QString& kurzform, const QString& cache)
    {
        Exportauftrag a;
        a.kurzform = kurzform;
        return Startseite_Server_aktualisieren(m_sitzung, {QStringLiteral("basis")}, a, cache, false,
                                               [this](const QString& text) { m_status.append(text); });
    }

    // Declared before m_sitzung and so destroyed after it: the session ends while its server still
    // exists.
    FtpServer m_server{QStringLiteral("autor"), "pw"};
    FtpSitzung m_sitzung;
    QTemporaryDir m_cache;
    QStringList m_status;
};

// The server's pages are linked in the server's start page, which goes back
// through a copy in the cache; a second update finds nothing to link and
// sends nothing.
TEST_F(StartseiteServer, LinksTheServersPagesAndSendsThePageBackOnlyWhenChanged)
{
    const Startseite_Server erst = aktualisieren(QStringLiteral("carab"), m_cache.path());
    EXPECT_EQ(erst.ende, Startseite_Server::Ende::Gesendet) << erst.meldung.toStdString();
    // Each page is linked by the name the server gives it.
    const QByteArray verlinkt("<head>Key</head><A HREF=\"../texte/Fremd.htm\">Fremd</A> und "
                              "<A HREF=\"../texte/key.htm\">Key</A>&nbsp;");
    EXPECT_EQ(startseite(), verlinkt);
    EXPECT_TRUE(m_status.contains(QStringLiteral("Hole Datei...")));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Übertrage Datei...")));

    // Without this the first run's upload text would still be in the list and the check for its
    // absence below would fail.
    m_status.clear();
    const Startseite_Server zweit = aktualisieren(QStringLiteral("carab"), m_cache.path());
    EXPECT_EQ(zweit.ende, Startseite_Server::Ende::Unveraendert);
    EXPECT_TRUE(zweit.meldung.isEmpty());
    EXPECT_FALSE(m_status.contains(QStringLiteral("Übertrage Datei...")));
    EXPECT_EQ(startseite(), verlinkt);
    // No half page stays behind on the server.
    EXPECT_EQ(QDir(m_server.wurzel() + QLatin1String("/basis/carab/html")).entryList(QDir::Files),
              QStringList{"body_start.htm"});
}

TEST_F(StartseiteServer, WhatCannotBeReadIsReportedAndNothingIsSent)
{
    // The cases fail at different points: no folder, a folder without pages, and a complete group
    // with an empty cache path.
    const struct
    {
        const char* gruppe;
        bool mitCache;
        const char* meldung;
        const char* titel;
    } faelle[] = {
        {"fehlt", true, "Verzeichnis /basis/fehlt/texte nicht vorhanden!", "FTP Change Directory"},
        {"leer", true, "Lesefehler", "Startseite aktualisieren"},
        {"carab", false, "Lesefehler", "Startseite aktualisieren"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gruppe);
        const Startseite_Server e =
            aktualisieren(QString::fromLatin1(f.gruppe), f.mitCache ? m_cache.path() : QString());
        EXPECT_EQ(e.ende, Startseite_Server::Ende::Fehler);
        EXPECT_EQ(e.meldung, QString::fromLatin1(f.meldung));
        EXPECT_EQ(e.titel, QString::fromLatin1(f.titel));
    }
    // The last case aims at this very group, so its page must have survived a failed update.
    EXPECT_EQ(startseite(), QByteArray("<head>Key</head>Fremd und Key&nbsp;"));
}

} // namespace
