#include "platform/sicherespeichern.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

QByteArray nativ(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

bool liegtDa(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

// Where a write of `pfad` lands: a symbolic link is followed to its target.
QString zielDerDatei(const QString& pfad)
{
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < 40 && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? pfad : info.filePath();
}

// The start of the hidden names beside `ziel` for the work of a set.
QString nebenstamm(const QFileInfo& ziel)
{
    return u'.' + ziel.fileName().left(80) + u'.';
}

// A free hidden name beside `ziel` for the work of a set.
QString nebenname(const QString& ziel, QLatin1String art)
{
    const QFileInfo info(ziel);
    const QString stamm = nebenstamm(info);
    for (;;) {
        const QString name = stamm + art + u'-' + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QString pfad = info.dir().filePath(name);
        if (!liegtDa(pfad))
            return pfad;
    }
}

} // namespace

SichereDatei::SichereDatei(const QString& pfad, Sync sync)
    : m_pfad(pfad)
    , m_sync(sync)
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

bool SichereDatei::offen() const
{
    return m_sync == Sync::Gesammelt ? m_fd >= 0 : m_datei.isOpen();
}

int SichereDatei::handle() const
{
    return m_sync == Sync::Gesammelt ? m_fd : m_datei.handle();
}

bool SichereDatei::oeffnen(QString* fehler)
{
    m_fehler.clear();
    m_nummer = 0;
    errno = 0;
    if (m_sync == Sync::Gesammelt) {
        gesammeltOeffnen();
        return ohneFehler(m_fehler, fehler);
    }
    // errno then still holds why the temporary file could not be made.
    if (!m_datei.open(QIODevice::WriteOnly))
        qtFehler(errno);
    return ohneFehler(m_fehler, fehler);
}

// As QSaveFile does it, without its sync: the target a link points to, a
// file that may not be written left alone, and the new file with the old
// one's permissions.
bool SichereDatei::gesammeltOeffnen()
{
    m_ziel = zielDerDatei(m_pfad);
    struct stat alt = {};
    const bool vorhanden = ::stat(nativ(m_ziel).constData(), &alt) == 0;
    if (vorhanden && S_ISDIR(alt.st_mode))
        return systemfehler(EISDIR);
    if (vorhanden && ::access(nativ(m_ziel).constData(), W_OK) != 0)
        return systemfehler(EACCES);
    m_neu = nebenname(m_ziel, QLatin1String("neu"));
    m_fd = ::open(nativ(m_neu).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_fd < 0)
        return systemfehler(errno);
    if (vorhanden)
        ::fchmod(m_fd, alt.st_mode & 07777);
    return true;
}

bool SichereDatei::gesammeltAbschliessen()
{
    if (m_zeit.isValid()) {
        const qint64 ms = m_zeit.toMSecsSinceEpoch();
        const timespec zeiten[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000L}};
        if (::futimens(m_fd, zeiten) != 0)
            return systemfehler(errno);
    }
    // A file system that reports a lack of room late does so here at the latest.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return systemfehler(errno);
    if (::rename(nativ(m_neu).constData(), nativ(m_ziel).constData()) != 0)
        return systemfehler(errno);
    m_neu.clear();
    return true;
}

bool SichereDatei::schreiben(const char* daten, qint64 laenge)
{
    if (!m_fehler.isEmpty())
        return false;
    if (!offen())
        return scheitern(Text::tr("Die Datei ist nicht geöffnet."));
    // Straight to the descriptor: a write that gets only part of its bytes
    // onto a filling disk is retried for the rest, and the retry's error
    // number is the cause.
    const int fd = handle();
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

bool SichereDatei::bisherSichern()
{
    if (!m_fehler.isEmpty())
        return false;
    if (!offen())
        return scheitern(Text::tr("Die Datei ist nicht geöffnet."));
    if (::fdatasync(handle()) != 0)
        return systemfehler(errno);
    return true;
}

bool SichereDatei::abschliessen(QString* fehler)
{
    if (m_fehler.isEmpty() && !offen())
        scheitern(Text::tr("Die Datei ist nicht geöffnet."));
    if (m_sync == Sync::Gesammelt) {
        if (m_fehler.isEmpty())
            gesammeltAbschliessen();
        if (!m_fehler.isEmpty())
            verwerfen();
        return ohneFehler(m_fehler, fehler);
    }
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
    if (m_sync == Sync::Gesammelt) {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
        if (!m_neu.isEmpty())
            ::unlink(nativ(std::exchange(m_neu, QString())).constData());
        return;
    }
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

bool dateisystemSichern(const QString& ordner, QString* fehler)
{
    const int fd = ::open(nativ(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int nummer = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::syncfs(fd) != 0)
            nummer = errno;
        ::close(fd);
    }
    if (nummer == 0)
        return true;
    if (fehler)
        *fehler = Text::tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(ordner, qt_error_string(nummer));
    return false;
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

// ---- Sets of files, all or nothing.

namespace {

// One file of a set on its way: its target, its new content under a hidden
// name, and the old file's second name while the set is put in place.
struct Satzdatei
{
    QString ziel;
    QString neu;
    QString alt;                 // the old file's second name; empty when there is none
    bool altWeggenommen = false; // the old file left the target (no hard link was possible)
    bool eingesetzt = false;     // the new file is the target now
};

QString schreibfehler(const QString& pfad, int nummer)
{
    return Text::tr("Die Datei %1 kann nicht geschrieben werden: %2").arg(pfad, qt_error_string(nummer));
}

// One file of the set under its hidden name, in pieces, each counted in
// `bisher`. False, with the reason in `grund`, when it failed; false with
// `grund` left empty when `weiter` cancelled.
bool stueckweiseSchreiben(const QString& pfad, const QByteArray& daten, qint64& bisher, qint64 gesamt,
                          const Schreibfortschritt& weiter, QString& grund)
{
    // A piece is written in a few hundredths of a second on a slow disk.
    constexpr qint64 kStueck = qint64(1) << 20;
    SichereDatei datei(pfad);
    if (!datei.oeffnen(&grund))
        return false;
    for (qint64 von = 0; von < daten.size(); von += kStueck) {
        const qint64 laenge = std::min(kStueck, daten.size() - von);
        if (!datei.schreiben(daten.constData() + von, laenge))
            break;
        bisher += laenge;
        // The disk takes the file as it comes, not all at its end.
        if ((von / kStueck) % 8 == 7 && !datei.bisherSichern())
            break;
        if (!weiter(bisher, gesamt))
            return false;   // the temporary file goes with `datei`
    }
    return datei.abschliessen(&grund);
}

// Every file of the set under its hidden name. The reason of the first
// failure, "" when all are there; `abgebrochen` set when `weiter` cancelled.
QString neuSchreiben(const QList<Dateiinhalt>& dateien, QList<Satzdatei>& satz, const Schreibfortschritt& weiter,
                     bool& abgebrochen)
{
    qint64 gesamt = 0;
    for (const Dateiinhalt& d : dateien)
        gesamt += d.daten.size();
    qint64 bisher = 0;
    for (const Dateiinhalt& d : dateien) {
        Satzdatei s;
        s.ziel = zielDerDatei(d.pfad);
        const QFileInfo info(s.ziel);
        if (info.isDir())
            return schreibfehler(d.pfad, EISDIR);
        // As SichereDatei does, a file that may not be written is not replaced.
        if (info.exists() && !info.isWritable())
            return schreibfehler(d.pfad, EACCES);
        s.neu = nebenname(s.ziel, QLatin1String("neu"));
        QString grund;
        const bool geschrieben = weiter ? stueckweiseSchreiben(s.neu, d.daten, bisher, gesamt, weiter, grund)
                                        : dateiSchreiben(s.neu, d.daten, &grund);
        if (!geschrieben && grund.isEmpty()) {
            abgebrochen = true;
            return QString();
        }
        if (!geschrieben)
            return grund.replace(s.neu, d.pfad);
        if (info.exists())
            QFile::setPermissions(s.neu, info.permissions());
        satz.append(s);
    }
    return QString();
}

// Puts the new files in place, one after the other. A target's old file
// keeps a second name until the whole set is in place, so that a failed
// rename can give every target replaced before it its old file back. The
// reason of a failure, "" when the set is in place.
QString einsetzen(QList<Satzdatei>& satz)
{
    QString grund;
    for (Satzdatei& s : satz) {
        if (liegtDa(s.ziel)) {
            s.alt = nebenname(s.ziel, QLatin1String("alt"));
            // A hard link keeps the target whole meanwhile; a file system
            // without them (a FAT stick) gets the old file moved aside.
            if (::link(nativ(s.ziel).constData(), nativ(s.alt).constData()) != 0) {
                if (::rename(nativ(s.ziel).constData(), nativ(s.alt).constData()) != 0) {
                    grund = schreibfehler(s.ziel, errno);
                    s.alt.clear();
                    break;
                }
                s.altWeggenommen = true;
            }
        }
        if (::rename(nativ(s.neu).constData(), nativ(s.ziel).constData()) != 0) {
            grund = schreibfehler(s.ziel, errno);
            break;
        }
        s.eingesetzt = true;
    }
    return grund;
}

// After a failed rename: every target gets back what it held before the set.
// What cannot be put back is named, so nothing is lost unseen.
QString zuruecknehmen(QList<Satzdatei>& satz)
{
    QStringList liegenGeblieben;
    for (Satzdatei& s : satz) {
        if (!s.eingesetzt && !s.altWeggenommen)
            continue;
        if (s.alt.isEmpty()) {
            QFile::remove(s.ziel);
        } else if (::rename(nativ(s.alt).constData(), nativ(s.ziel).constData()) == 0) {
            s.alt.clear();
        } else {
            liegenGeblieben << s.alt;
            s.alt.clear();
        }
        s.eingesetzt = false;
    }
    if (liegenGeblieben.isEmpty())
        return QString();
    return u'\n' + Text::tr("Die alten Fassungen liegen in: %1").arg(liegenGeblieben.join(QLatin1String(", ")));
}

} // namespace

bool dateienSchreiben(const QList<Dateiinhalt>& dateien, QString* fehler)
{
    return dateienSchreiben(dateien, fehler, {});
}

bool dateienSchreiben(const QList<Dateiinhalt>& dateien, QString* fehler, const Schreibfortschritt& weiter)
{
    QList<Satzdatei> satz;
    bool abgebrochen = false;
    QString grund = neuSchreiben(dateien, satz, weiter, abgebrochen);
    if (abgebrochen) {
        for (const Satzdatei& s : satz)
            QFile::remove(s.neu);
        return false;
    }
    if (grund.isEmpty()) {
        grund = einsetzen(satz);
        if (!grund.isEmpty())
            grund += zuruecknehmen(satz);
    }
    for (const Satzdatei& s : satz) {
        if (!s.eingesetzt)
            QFile::remove(s.neu);
        if (!s.alt.isEmpty())
            QFile::remove(s.alt);
    }
    if (grund.isEmpty()) {
        QStringList ziele;
        for (const Satzdatei& s : satz)
            ziele << s.ziel;
        liegengebliebeneEntfernen(ziele);
    }
    return ohneFehler(grund, fehler);
}

// A write that was killed before it ended left its hidden files beside the
// target. Once the target is in place they hold nothing it still needs: they
// go. Only names this program makes are touched; each folder is read once.
void liegengebliebeneEntfernen(const QStringList& ziele)
{
    QHash<QString, QSet<QString>> stammeJeOrdner;
    for (const QString& ziel : ziele) {
        const QFileInfo info(ziel);
        stammeJeOrdner[info.path()].insert(nebenstamm(info));
    }
    for (auto it = stammeJeOrdner.cbegin(); it != stammeJeOrdner.cend(); ++it) {
        const QSet<QString>& stamme = it.value();
        const auto unsere = [&stamme](const QString& name) {
            for (const QLatin1String art : {QLatin1String(".neu-"), QLatin1String(".alt-")}) {
                const qsizetype stelle = name.lastIndexOf(art);
                if (stelle <= 0 || !stamme.contains(name.left(stelle + 1)))
                    continue;
                const QStringView zufall = QStringView(name).mid(stelle + art.size());
                if (!zufall.isEmpty() && zufall.size() <= 13
                    && std::all_of(zufall.begin(), zufall.end(), [](QChar c) {
                           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
                       }))
                    return true;
            }
            return false;
        };
        const QDir ordner(it.key());
        const QStringList namen = ordner.entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : namen) {
            if (unsere(name))
                QFile::remove(ordner.filePath(name));
        }
    }
}
