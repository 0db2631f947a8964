/*
 * Gives a test a disk that is really full. The constructor mounts a tmpfs of fixed size on the
 * temporary folder, fuellen() writes a filler file until the kernel refuses more and then cuts it
 * back by the room wanted, and the destructor unmounts.
 */
#include "support/vollerdatentraeger.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

VollerDatentraeger::VollerDatentraeger(int kilobytes)
{
    if (!m_ordner.isValid()) {
        m_grund = QStringLiteral("no temporary folder for the mount");
        return;
    }
    const QByteArray optionen = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
    const QByteArray ziel = QFile::encodeName(m_ordner.path());
    if (::mount("tmpfs", ziel.constData(), "tmpfs", MS_NOSUID | MS_NODEV, optionen.constData()) != 0) {
        m_grund = QStringLiteral("a small tmpfs cannot be mounted here (%1), and no other full "
                                 "file system is at hand")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_gemountet = true;
}

VollerDatentraeger::~VollerDatentraeger()
{
    // Runs before m_ordner removes its folder, and MNT_DETACH lets go of the mount even while a
    // file in it is open.
    if (m_gemountet)
        ::umount2(QFile::encodeName(m_ordner.path()).constData(), MNT_DETACH);
}

bool VollerDatentraeger::fuellen(qint64 freiBytes)
{
    if (!m_gemountet)
        return false;
    const QByteArray name = QFile::encodeName(pfad(QStringLiteral(".fuellung")));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const QByteArray seite(4096, 'f');
    qint64 geschrieben = 0;
    for (;;) {
        const ssize_t n = ::write(fd, seite.constData(), seite.size());
        if (n <= 0)
            break;
        geschrieben += n;
    }
    // Read at once, before later calls can change errno.
    const bool voll = errno == ENOSPC;
    // Room is given back in whole pages from the end of the filler.
    const qint64 frei = (freiBytes + 4095) / 4096 * 4096;
    // For 5000 bytes frei is 8192, two pages; more than the filler holds cannot be given back.
    const bool ok = voll && frei <= geschrieben && ::ftruncate(fd, geschrieben - frei) == 0;
    ::close(fd);
    return ok;
}
