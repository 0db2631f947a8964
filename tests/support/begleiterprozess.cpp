/*
 * Runs the companion through files in a temporary folder: the constructor writes the script, the
 * running copy adds its log and process id, and the readers load the log afresh on each call. A
 * copy started by the program finds its script only through the environment variable, so this
 * object must exist first.
 */
#include "support/begleiterprozess.h"

#include "platform/ddeverbindung.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

#include <csignal>
#include <sys/types.h>

Begleiterprozess::Begleiterprozess(QJsonObject skript)
{
    m_protokoll = m_ordner.filePath(QStringLiteral("protokoll.txt"));
    m_pidfile = m_ordner.filePath(QStringLiteral("pid"));
    m_skript = m_ordner.filePath(QStringLiteral("skript.json"));
    skript.insert(QStringLiteral("protokoll"), m_protokoll);
    skript.insert(QStringLiteral("pidfile"), m_pidfile);
    QFile datei(m_skript);
    if (datei.open(QIODevice::WriteOnly))
        datei.write(QJsonDocument(skript).toJson());
    qputenv("LUMORA_BEGLEITER_SKRIPT", QFile::encodeName(m_skript));
}

Begleiterprozess::~Begleiterprozess()
{
    beenden();
}

QString Begleiterprozess::programm()
{
#ifdef LUMORA_BEGLEITER
    return QStringLiteral(LUMORA_BEGLEITER);
#else
    return {};
#endif
}

bool Begleiterprozess::starten()
{
    m_prozess.start(programm(), {});
    if (!m_prozess.waitForStarted(60000))
        return false;
    return wartenBisBereit();
}

bool Begleiterprozess::wartenBisBereit(int ms)
{
    const QString socket = Dde::socketpfad(QStringLiteral("quendrix"));
    QDeadlineTimer frist(ms);
    while (!frist.hasExpired()) {
        // The companion writes its id before it listens, so the id alone does not mean it can be
        // reached.
        if (QFileInfo::exists(socket) && QFileInfo::exists(m_pidfile))
            return true;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return false;
}

void Begleiterprozess::beenden()
{
    if (m_prozess.state() != QProcess::NotRunning) {
        m_prozess.closeWriteChannel();
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
    // A copy the program started: ended by the id it wrote.
    QFile pid(m_pidfile);
    if (pid.open(QIODevice::ReadOnly)) {
        const qint64 id = pid.readAll().trimmed().toLongLong();
        // Unreadable content parses as 0, and kill with 0 would signal the caller's whole process
        // group.
        if (id > 0 && id != m_prozess.processId())
            ::kill(pid_t(id), SIGTERM);
        pid.close();
        pid.remove();
    }
    // A killed process leaves its socket file behind, which the next wait would take for a
    // listening companion.
    QFile::remove(Dde::socketpfad(QStringLiteral("quendrix")));
}

void Begleiterprozess::melden(const QString& genus, const QString& spec, const QString& meldung)
{
    // Sent over standard input, so it reaches only the copy started here; tabs and line ends
    // separate, so the texts must hold neither.
    m_prozess.write(QStringLiteral("melde %1\t%2\t%3\n").arg(genus, spec, meldung).toUtf8());
    m_prozess.waitForBytesWritten(1000);
}

QStringList Begleiterprozess::protokoll() const
{
    QFile datei(m_protokoll);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList Begleiterprozess::protokoll(const QStringList& arten) const
{
    QStringList aus;
    for (const QString& zeile : protokoll()) {
        // Compares the whole first word: "poke genus Carabus" counts as "poke".
        if (arten.contains(zeile.section(QLatin1Char(' '), 0, 0)))
            aus << zeile;
    }
    return aus;
}

void Begleiterprozess::protokollLeeren()
{
    QFile::remove(m_protokoll);
}
