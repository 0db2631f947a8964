#pragma once

// A small group on disk for page builds: base directory, group "carab" with
// its "texte", "tabellen" and "googl" folders, and a build order for a key
// in it with a fixed clock.

#include "html/seitenauftrag.h"
#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


class Seitengruppe
{
public:
    Seitengruppe()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("carab/texte"));
        QDir(m_dir.path()).mkpath(QStringLiteral("carab/tabellen"));
        QDir(m_dir.path()).mkpath(QStringLiteral("carab/googl"));
    }

    QString stamm() const { return m_dir.path() + u'/'; }
    QString gruppe() const { return stamm() + QLatin1String("carab/"); }

    // Writes a file below the group folder.
    void datei(const QString& name, const QByteArray& inhalt = "x") const
    {
        QFile f(gruppe() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(inhalt);
    }

    QByteArray lesen(const QString& name) const
    {
        QFile f(gruppe() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Seitenauftrag auftrag(const QString& rohtext, const QString& dateiname = QStringLiteral("CARABUS.TXT")) const
    {
        Seitenauftrag a;
        a.rohtext = rohtext;
        a.dateiname = dateiname;
        a.pfad = gruppe() + QLatin1String("ascii/") + dateiname;
        a.gruppenordner = gruppe();
        a.kurzform = QStringLiteral("carab");
        a.stammverzeichnis = stamm();
        a.einstellungen.Werktitel = QStringLiteral("Carabidae");
        a.einstellungen.Keywords_de = QStringLiteral("Käfer,Carabidae");
        a.einstellungen.Keywords_en = QStringLiteral("beetles,Carabidae");
        a.einstellungen.Beschreibung_de = QStringLiteral("Bestimmungstabelle der Carabidae");
        a.einstellungen.Beschreibung_en = QStringLiteral("Key to the Carabidae");
        a.einstellungen.Webautor = QStringLiteral("A. Autor");
        a.einstellungen.Homepage = QStringLiteral("http://www.elytrion.example/");
        a.einstellungen.Rechtehinweis = QStringLiteral("© A. Autor & Co");
        a.einstellungen.Mailbox = QStringLiteral("autor@elytrion.example");
        a.jetzt = QDateTime(QDate(2014, 4, 9), QTime(10, 22, 5));
        return a;
    }

private:
    QTemporaryDir m_dir;
};

// Windows-1252 character `code` as a one-character string.
inline QString zeichen(int code)
{
    return QString(cp1252::zeichen(code));
}
