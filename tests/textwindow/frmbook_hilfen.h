#pragma once

#include "editions/edition.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/textexport.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/frmbook.h"
#include "textwindow/textrahmen.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A file's bytes, or "(fehlt)" when it cannot be read.
inline QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// Records when the red waiting label comes up ("zeigen") and goes
// ("verbergen"). A command that tells its progress puts the label up again
// with each new share while it stands: that is no new showing, and how
// often a command tells its progress depends on how fast the machine is.
struct Wartespion : Wartehinweis
{
    Wartespion() { Wartehinweis::setzen(this); }
    ~Wartespion() override { Wartehinweis::setzen(nullptr); }
    void anzeigen(const QString& beschriftung) override
    {
        if (beschriftung == Wartehinweis::Standardtext())
            ++ohneAnteil;
        if (!gezeigt)
            protokoll << QStringLiteral("zeigen");
        gezeigt = true;
    }
    void verbergen(const QString&) override
    {
        if (gezeigt)
            protokoll << QStringLiteral("verbergen");
        gezeigt = false;
    }
    QStringList protokoll;
    bool gezeigt = false;
    // How often the label came up with its usual text and no share: a
    // step's plain wait (Wartezeit), as before a page build, not the share
    // a long command tells once it has run a while.
    int ohneAnteil = 0;
};

// The upload as the key window hands over to it.
struct Hochladespion : Textexport
{
    Hochladespion() { Textexport::setzen(this); }
    ~Hochladespion() override { Textexport::setzen(nullptr); }
    Ausgang Seite_hochladen(QObject* fenster, int ziel) override
    {
        aufrufe << qMakePair(fenster, ziel);
        if (beimHochladen)
            beimHochladen();
        return ausgang;
    }
    QList<QPair<QObject*, int>> aufrufe;
    Ausgang ausgang = Ausgang::Gelaufen;
    std::function<void()> beimHochladen;
};

// The frame's toolbar as a test sees it.
struct RahmenAttrappe : Textrahmen
{
    RahmenAttrappe() { Textrahmen::setzen(this); }
    ~RahmenAttrappe() override { Textrahmen::setzen(nullptr); }

    QColor seitenknopfFarbe() const override { return farbe; }
    void seitenknopfFaerben(const QColor& f) override { farbe = f; }
    int ganzesAlbum() const override { return album; }
    void rohtextSchalter(bool gedrueckt) override { schalter = gedrueckt; }
    void ddeStarten() override
    {
        ++ddeStarts;
        ddeOffen = ddeKommtHoch;
    }
    bool ddeVerbunden() const override { return ddeOffen; }
    void beenden() override { ++beendet; }
    void textOeffnen() override { ++dialoge; }
    void uebergeben(const QString& datei) override { uebergaben << datei; }
    void exportdialogZeigen() override
    {
        ++exportdialoge;
        if (beimExportdialog)
            beimExportdialog();
    }

    QColor farbe;
    int album = 0;
    bool schalter = false;
    int ddeStarts = 0;
    bool ddeKommtHoch = true;   // the companion answers when the link is opened
    bool ddeOffen = false;
    int beendet = 0;
    int dialoge = 0;
    QStringList uebergaben;
    int exportdialoge = 0;
    std::function<void()> beimExportdialog;
};

// Key windows outside a frame, each in the table of open texts with its raw
// text; the settings file and the display font as the program starts with.
class Buchfenster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        aufraeumen();
        ASSERT_TRUE(m_ordner.isValid());
    }
    void TearDown() override
    {
        m_fenster.clear();
        aufraeumen();
    }

    // A new window with raw text `roh`, named `name` at `pfad` (an unnamed
    // text without them).
    frmBook& fenster(const QString& roh, const QString& name = QString(), const QString& pfad = QString())
    {
        m_fenster.push_back(std::make_unique<frmBook>());
        frmBook& f = *m_fenster.back();
        Textfenster_Eintrag e;
        e.Dateiname = name.isEmpty() ? Edition::aktuell().ohneNamen : name;
        e.Pfad = pfad.isEmpty() ? e.Dateiname : pfad;
        e.Ansicht = f.wechselTag();
        EXPECT_GE(Texttabelle::programm().hinzufuegen(&f, e), 1);
        f.resize(600, 400);
        f.zieltext().setText(roh);
        return f;
    }

    static bool sichtbar(frmBook& f, const char* name)
    {
        return f.findChild<QWidget*>(QString::fromLatin1(name))->isVisibleTo(&f);
    }

    static void schreiben(const QString& pfad, const QByteArray& inhalt)
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    QTemporaryDir m_ordner;

private:
    static void aufraeumen()
    {
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Schriftart = QStringLiteral("Florasym");
        Einstellungen.Schriftgroesse = 11;
        Einstellungen.Bearbeiter.clear();
    }

    std::vector<std::unique_ptr<frmBook>> m_fenster;
};
