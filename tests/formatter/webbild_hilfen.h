/*
 * Builds a throwaway environment in which a formatting pass fetches pictures over HTTP from a
 * server in the test itself. A test registers answers by path, puts text into Formtext, calls a
 * pass through laufen and then compares the text, the reported failure and the files in the
 * picture folder. SetUp points the run and the global root directory at a temporary tree, and
 * TearDown puts back the global settings that outlive a test.
 */
#pragma once

// What the tests of the web-link and figure passes share: a run around the
// stand-in key window, a group's picture folder under a base directory named
// "keys", a local HTTP server and small real pictures.

#include "editions/edition.h"
#include "formatter/formatierlauf.h"
#include "formatter/weblinks.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/einstellungen.h"
#include "support/formatierziel_attrappe.h"
#include "support/httpserver.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <exception>

namespace webbildtest {

// Encodes the picture in memory, so the tests can compare the stored file with the very bytes that
// were served.
inline QByteArray jpeg()
{
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG");
    return daten;
}

// A 1x1 GIF; Qt reads GIF but does not write it.
inline QByteArray gif()
{
    static const unsigned char daten[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00,
        0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C,
        0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,
        0x3B};
    // The length is passed explicitly because the data contains zero bytes; taken as a C string it
    // would end at the first one.
    return QByteArray(reinterpret_cast<const char*>(daten), sizeof daten);
}

// A file that cannot be opened and an empty one both give an empty array, so a test that must tell
// them apart also checks the folder listing.
inline QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WebbildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(server.laeuft());
        stamm = tmp.path() + QStringLiteral("/keys/");
        ASSERT_TRUE(QDir().mkpath(stamm + QStringLiteral("carab/bilder")));
        // The trailing slash is required, since bilddatei appends the name directly.
        lauf.Bilderordner = stamm + QStringLiteral("carab/bilder/");
        ziel.satz.Gruppenordner = stamm + QStringLiteral("carab/");
        // A copy, because grenzen() gives access to shared limits that a test may change in place.
        grenzenVorher = Webbilder::grenzen();
        stammVorher = Einstellungen.Stammverzeichnis;
        Einstellungen.Stammverzeichnis = stamm;
    }

    void TearDown() override
    {
        Webbilder::grenzen() = grenzenVorher;
        Einstellungen.Stammverzeichnis = stammVorher;
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    void text(const QString& t) { ziel.Formtext.setText(t); }
    QString ergebnis() const { return ziel.Formtext.text(); }

    // Runs a pass; gives the failure it reported, empty when none.
    QString laufen(void (*pass)(Formatierlauf&))
    {
        try {
            pass(lauf);
        } catch (const std::exception& e) {
            // Read as UTF-8, so messages with umlauts compare correctly.
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    QString bilddatei(const QString& name) const { return lauf.Bilderordner + name; }
    QStringList bilderordner() const
    {
        // Hidden files are listed too, so a leftover with a leading dot shows up; subfolders are
        // not listed.
        return QDir(lauf.Bilderordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    void bild(const QString& pfad, const QByteArray& daten, const QByteArray& typ = "image/jpeg")
    {
        HttpServer::Antwort a;
        a.koerper = daten;
        a.inhaltstyp = typ;
        server.route(pfad, a);
    }
    void seite(const QString& pfad, const QByteArray& html)
    {
        HttpServer::Antwort a;
        a.koerper = html;
        server.route(pfad, a);
    }

    // The span is red (palette 4) and bold.
    bool rotUndFett(const QString& spanne)
    {
        const int anfang = static_cast<int>(ergebnis().indexOf(spanne));
        if (anfang < 0)
            return false;
        // Moves the selection in Formtext to the first occurrence of the span; the colour and bold
        // checks then read from that selection.
        ziel.Formtext.setSelStart(anfang);
        ziel.Formtext.setSelLength(static_cast<int>(spanne.size()));
        return ziel.Formtext.selColor() == Farben::palette(4) && ziel.Formtext.selBold();
    }

    HttpServer server;
    QTemporaryDir tmp;
    QString stamm;
    FormatierzielAttrappe ziel;
    // Constructed from ziel, so it must stay declared after it.
    Formatierlauf lauf{ziel};
    Webbilder::Grenzen grenzenVorher;
    QString stammVorher;
};

} // namespace webbildtest
