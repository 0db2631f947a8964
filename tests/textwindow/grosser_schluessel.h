// A real frame window over a group holding one key, `ascii/gross.txt`, large
// unless told otherwise: the ground of the tests that cancel a long run of
// the key window.
#pragma once

#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/picbuf.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Builds a German edition in a temporary directory, writes one generated key into the group
// `carab` and shows a real main window over it. Settings, the current group and the two tables are
// program-wide state, so they are put in place before the window is made and cleared again after
// it is gone. A derived fixture chooses pictures and length through the constructor; since the
// first argument has no default, TEST_F can't use this class directly.
class GrosserSchluessel : public ::testing::Test
{
protected:
    // A key of many couplets with results and references; with figures, every
    // 500th lead names the two pictures of the group.
    static QByteArray schluessel(int paare, bool mitAbbildungen)
    {
        QString t = QStringLiteral("Laufk\u00e4fer {Carabidae}\r\n\r\n");
        // Each lead passes on to the next number and the last one to a name, so the chain runs
        // through the whole key: with 3 couplets the results are ...2, ...3 and ...Carabus. With
        // figures, leads 1, 501, 1001 and so on carry both pictures, which makes ten of them in
        // 5000.
        for (int i = 1; i <= paare; ++i) {
            t += QStringLiteral("#%1\tHalsschild quer%2 >>>Nebria +++%3 ...%4\r\n")
                     .arg(i)
                     .arg(mitAbbildungen && i % 500 == 1 ? QStringLiteral(" [A.JPG] [B.JPG]") : QString())
                     .arg(i)
                     .arg(i < paare ? QString::number(i + 1) : QStringLiteral("Carabus"));
            t += QStringLiteral("-\tFl\u00fcgeldecken mit sieben Punktreihen ...Nebria nemoralis L.\r\n");
        }
        return cp1252::kodieren(t);
    }

    explicit GrosserSchluessel(bool mitAbbildungen, int paare = 5000)
        : m_mitAbbildungen(mitAbbildungen), m_paare(paare)
    {
    }

    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(ordner.isValid());
        Einstellungen.Stammverzeichnis = ordner.path() + u'/';
        Aktueller_Gruppeneintrag().Kurzform = QStringLiteral("carab");
        for (const char* unter : {"carab/ascii", "carab/bilder", "carab/texte", "carab/tabellen"})
            ASSERT_TRUE(QDir(ordner.path()).mkpath(QLatin1String(unter)));
        if (m_mitAbbildungen) {
            for (const char* name : {"A.JPG", "B.JPG"}) {
                QImage bild(40, 30, QImage::Format_RGB32);
                bild.fill(Qt::darkGreen);
                Picbuf pb;
                pb.Bildinhalt(bild);
                pb.Dateiname = gruppe(QStringLiteral("bilder/") + QLatin1String(name));
                pb.Dateityp = Bildtyp::JPG;
                ASSERT_NO_THROW(pb.Speichern());
            }
        }
        QFile f(gruppe(QStringLiteral("ascii/gross.txt")));
        // Opened without QIODevice::Text, so the bytes reach the disk as encoded and the CR LF
        // pairs stay as they are on every platform.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(schluessel(m_paare, m_mitAbbildungen));
        f.close();
        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
    }

    void TearDown() override
    {
        // The window goes first, while the tables and the base directory it was built on are still
        // in place. After a failed assertion in SetUp the pointer may be empty, which reset()
        // accepts.
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Stammverzeichnis.clear();
        Aktueller_Gruppeneintrag().Kurzform.clear();
    }

    QString gruppe(const QString& name) const { return ordner.filePath(QLatin1String("carab/") + name); }

    // Every file below the base directory with its bytes.
    QMap<QString, QByteArray> dateien() const
    {
        // Keyed by full path and sorted, so two snapshots can be compared directly. A file that
        // can't be opened appears as "?", which keeps it apart from an empty one.
        QMap<QString, QByteArray> alle;
        QDirIterator it(ordner.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            alle.insert(f.fileName(), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return alle;
    }

    QTemporaryDir ordner;
    std::unique_ptr<frmMDI> mdi;

private:
    bool m_mitAbbildungen;
    int m_paare;
};
