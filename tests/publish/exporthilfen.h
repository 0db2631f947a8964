#pragma once

// What the export tests share: files with a set time, reading them back,
// the tree below a folder, and a password store without a keyring.
#include "platform/passwortspeicher.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include <optional>

inline const QDateTime kAlt = QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::UTC);

inline void schreiben(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit = kAlt)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(inhalt), inhalt.size());
    // Written out first: a later flush would give the file the time of now.
    ASSERT_TRUE(datei.flush());
    ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
}

inline QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// Every file below a folder, relative and sorted.
inline QStringList baum(const QString& ordner)
{
    QStringList dateien;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien.append(QDir(ordner).relativeFilePath(it.next()));
    dateien.sort();
    return dateien;
}

// No keyring: the profile is set in memory by the test.
class OhneSchluesselbund : public Passwortspeicher
{
public:
    OhneSchluesselbund() { Passwortspeicher::setzen(this); }
    ~OhneSchluesselbund() override { Passwortspeicher::setzen(nullptr); }
    bool verfuegbar() override { return false; }
    std::optional<QByteArray> lesen(const QString&, int) override { return std::nullopt; }
    bool speichern(const QString&, int, const QByteArray&) override { return false; }
    bool loeschen(const QString&, int) override { return false; }
};
