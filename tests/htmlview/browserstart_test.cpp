// The browser's start in a process of its own (support/browserhelfer), as
// the program starts it: as root without the sandbox switch, as
// ./scripts/run does on a bare machine, and with no browser module at all.
// Whatever the engine makes of it, the view stays and says what it could not do.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct Lauf
{
    int code = -1;
    QString aus;
    QStringList meldungen;
};

// Runs the helper at `programm` on `adresse`, without the engine's switches.
Lauf starten(const QString& programm, const QString& adresse)
{
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    umgebung.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    p.setProcessEnvironment(umgebung);
    p.start(programm, {adresse});
    Lauf lauf;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return lauf;
    }
    lauf.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    lauf.aus = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& zeile : QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n')))
        if (zeile.startsWith(QLatin1String("Meldung: ")))
            lauf.meldungen << zeile.mid(9);
    return lauf;
}

} // namespace

TEST(Browserstart, AlsRootOhneSandboxschalterZeigtDieAnsichtIhreSeite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the engine refuses its sandbox only to root";
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile seite(ordner.filePath(QStringLiteral("probe.htm")));
    ASSERT_TRUE(seite.open(QIODevice::WriteOnly));
    seite.write("<html><head><title>Probe</title></head><body>Walby</body></html>");
    seite.close();

    const Lauf lauf = starten(QStringLiteral(LUMORA_BROWSERHELFER), QUrl::fromLocalFile(seite.fileName()).toString());

    EXPECT_EQ(lauf.code, 0) << lauf.aus.toStdString() << lauf.meldungen.join('\n').toStdString();
    EXPECT_EQ(lauf.aus, QStringLiteral("geladen Probe\n"));
    // Said once, and why.
    ASSERT_EQ(lauf.meldungen.size(), 1) << lauf.meldungen.join('\n').toStdString();
    EXPECT_TRUE(lauf.meldungen[0].contains(QStringLiteral("root")));
    EXPECT_TRUE(lauf.meldungen[0].contains(QStringLiteral("ohne die Sandbox")));
}

TEST(Browserstart, OhneBrowsermodulSagtEsDieAnsichtSelbst)
{
    // A copy of the helper with no module beside it.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString kopie = ordner.filePath(QStringLiteral("bin/browserhelfer"));
    ASSERT_TRUE(QDir().mkpath(ordner.filePath(QStringLiteral("bin"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_BROWSERHELFER), kopie));

    const Lauf lauf = starten(kopie, QStringLiteral("about:blank"));

    EXPECT_EQ(lauf.code, 3);
    EXPECT_TRUE(lauf.aus.startsWith(QStringLiteral("ohne Browser: Der Browser kann nicht geladen werden:")))
        << lauf.aus.toStdString();
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("liblumora_browser.so"))) << lauf.aus.toStdString();
    // Nothing but the view had to say it; as root that the sandbox is off.
    for (const QString& m : lauf.meldungen)
        EXPECT_TRUE(m.contains(QStringLiteral("ohne die Sandbox"))) << m.toStdString();
}
