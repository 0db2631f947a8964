#pragma once

#include <QString>
#include <QTemporaryDir>

// A real, small file system that the test fills up: a tmpfs mounted on a
// temporary folder of this process. Writing there fails the way a full disk
// fails (ENOSPC), at whatever step of a save it happens, and nothing outside
// the test is touched. Mounting needs the right to mount (root in the test
// machine); where it is missing, bereit() is false and grund() says why, so
// the test can skip:
//
//     VollerDatentraeger platte;
//     if (!platte.bereit())
//         GTEST_SKIP() << platte.grund().toStdString();
//
// The destructor unmounts it.
class VollerDatentraeger
{
public:
    explicit VollerDatentraeger(int kilobytes = 64);
    ~VollerDatentraeger();
    VollerDatentraeger(const VollerDatentraeger&) = delete;
    VollerDatentraeger& operator=(const VollerDatentraeger&) = delete;

    bool bereit() const { return m_gemountet; }
    QString grund() const { return m_grund; }

    // The mounted folder.
    QString pfad() const { return m_ordner.path(); }
    QString pfad(const QString& name) const { return m_ordner.filePath(name); }

    // Fills the file system with a filler file until only `freiBytes` (whole
    // pages of 4096 bytes) are left; 0 leaves no room at all. Call it after
    // the files the test needs are in place. False when that failed.
    bool fuellen(qint64 freiBytes = 0);

private:
    QTemporaryDir m_ordner;
    bool m_gemountet = false;
    QString m_grund;
};
