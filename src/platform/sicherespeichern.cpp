#include "platform/sicherespeichern.h"

#include <QCoreApplication>

#include <cerrno>
#include <unistd.h>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SichereDatei)
};

// Passes the reason of a failure on; true when there was none.
bool ohneFehler(const QString& grund, QString* fehler)
{
    if (fehler && !grund.isEmpty())
        *fehler = grund;
    return grund.isEmpty();
}

} // namespace

SichereDatei::SichereDatei(const QString& pfad)
    : m_pfad(pfad)
    , m_datei(pfad)
{
}

SichereDatei::~SichereDatei()
{
    verwerfen();
}

bool SichereDatei::scheitern(const QString& grund, int nummer)
{
    if (m_fehler.isEmpty()) {
        m_fehler = Text::tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(m_pfad, grund);
        m_nummer = nummer;
    }
    return false;
}

bool SichereDatei::systemfehler(int nummer)
{
    return scheitern(qt_error_string(nummer), nummer);
}

bool SichereDatei::qtFehler(int nummer)
{
    return nummer != 0 ? systemfehler(nummer) : scheitern(m_datei.errorString());
}

bool SichereDatei::datentraegerVoll() const
{
    return m_nummer == ENOSPC || m_nummer == EDQUOT;
}

bool SichereDatei::oeffnen(QString* fehler)
{
    m_fehler.clear();
    m_nummer = 0;
    errno = 0;
    // errno then still holds why the temporary file could not be made.
    if (!m_datei.open(QIODevice::WriteOnly))
        qtFehler(errno);
    return ohneFehler(m_fehler, fehler);
}

bool SichereDatei::schreiben(const char* daten, qint64 laenge)
{
    if (!m_fehler.isEmpty())
        return false;
    if (!m_datei.isOpen())
        return scheitern(Text::tr("Die Datei ist nicht geöffnet."));
    // Straight to the descriptor: a write that gets only part of its bytes
    // onto a filling disk is retried for the rest, and the retry's error
    // number is the cause.
    const int fd = m_datei.handle();
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, static_cast<size_t>(laenge));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemfehler(errno);
        if (n == 0)
            return systemfehler(EIO);
        daten += n;
        laenge -= n;
    }
    return true;
}

bool SichereDatei::schreiben(const QByteArray& daten)
{
    return schreiben(daten.constData(), daten.size());
}

bool SichereDatei::abschliessen(QString* fehler)
{
    if (m_fehler.isEmpty() && !m_datei.isOpen())
        scheitern(Text::tr("Die Datei ist nicht geöffnet."));
    // Some file systems (network ones, quotas) report a lack of room only
    // when the data goes to disk.
    if (m_fehler.isEmpty() && ::fsync(m_datei.handle()) != 0)
        systemfehler(errno);
    if (m_fehler.isEmpty() && m_zeit.isValid()) {
        errno = 0;
        if (!m_datei.setFileTime(m_zeit, QFileDevice::FileModificationTime))
            qtFehler(errno);
    }
    if (!m_fehler.isEmpty()) {
        verwerfen();
        return ohneFehler(m_fehler, fehler);
    }
    errno = 0;
    if (!m_datei.commit())
        qtFehler(errno);
    return ohneFehler(m_fehler, fehler);
}

void SichereDatei::verwerfen()
{
    if (!m_datei.isOpen())
        return;
    m_datei.cancelWriting();
    m_datei.commit();   // after cancelWriting() this only removes the temporary file
}

bool dateiSchreiben(const QString& pfad, const QByteArray& daten, QString* fehler)
{
    SichereDatei datei(pfad);
    if (!datei.oeffnen(fehler))
        return false;
    datei.schreiben(daten);
    return datei.abschliessen(fehler);
}

bool sperreNehmen(QLockFile& sperre, const QString& pfad, QString* fehler)
{
    constexpr int kSperrfristMs = 10000;
    if (sperre.tryLock(kSperrfristMs))
        return true;
    // errno still holds why the lock file could not be made.
    const int grund = errno;
    const QString text =
        sperre.error() == QLockFile::LockFailedError
            ? Text::tr("Die Datei %1 ist von einem anderen Programm gesperrt.").arg(pfad)
            : Text::tr("Die Datei %1 kann nicht geschrieben werden: %2")
                  .arg(pfad, qt_error_string(grund != 0 ? grund : EIO));
    if (fehler)
        *fehler = text;
    return false;
}
