#pragma once

#include "editions/edition.h"
#include "settings/einstellungsdialog.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/listenabruf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/wartehinweis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace gruppentest {

// What happens on the frame window's waiting frame, in order.
class Wartefenster : public Wartehinweis
{
public:
    QStringList protokoll;
    void anzeigen(const QString& text) override { protokoll << QStringLiteral("zeigen: ") + text; }
    void verbergen(const QString& text) override { protokoll << QStringLiteral("verbergen: ") + text; }
};

// Publishing's listing read: counts the calls and lets the test say what the
// server answers.
class Server : public Listenabruf
{
public:
    int aufrufe = 0;
    QList<int> typen;
    QStringList wartenBeimAbruf;      // the waiting frame's record at the moment of the read
    std::function<void()> antwort;    // fills the current group's listing
    Wartefenster* warten = nullptr;

    void Hole_Liste(int typ) override
    {
        ++aufrufe;
        typen << typ;
        if (warten)
            wartenBeimAbruf = warten->protokoll;
        if (antwort)
            antwort();
    }

    void liefert(const QStringList& seiten)
    {
        antwort = [seiten] {
            QList<Dateieintrag> liste;
            for (const QString& s : seiten)
                liste.append({s, 100, QDateTime(QDate(2014, 3, 5), QTime(9, 7), Qt::UTC)});
            Aktueller_Gruppeneintrag().Webliste = Webverzeichnis::gelistet(liste);
        };
    }
    void scheitert()
    {
        antwort = [] { Aktueller_Gruppeneintrag().Webliste = Gruppen_Eintrag::Webliste_gescheitert(); };
    }
};

// The settings dialog: records each request; `beimZeigen` stands for what the
// user does in it.
class Dialog : public Einstellungsdialog
{
public:
    QStringList aufrufe;
    std::function<void(const QString&)> beimZeigen;
    void Kurzform_einrichten(const QString& kurzform) override
    {
        aufrufe << kurzform;
        if (beimZeigen)
            beimZeigen(kurzform);
    }
};

using Werte = QList<std::pair<QString, QString>>;

class GruppeTest : public ::testing::Test
{
protected:
    QTemporaryDir tmp;
    QString stamm;
    Wartefenster warten;
    Server server;
    Dialog dialog;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungen = {};
        Einstellungsdatei_festlegen();
        QFile::remove(Einstellungen.Ini_Datei);
        stamm = tmp.path() + QStringLiteral("/Bt/");
        ASSERT_TRUE(QDir().mkpath(stamm));
        Einstellungen.Stammverzeichnis = stamm;
        Einstellungen.Bearbeiter = QStringLiteral("1");
        Gruppentabelle_anlegen();
        server.warten = &warten;
        Wartehinweis::setzen(&warten);
        Listenabruf::setzen(&server);
        Einstellungsdialog::setzen(&dialog);
    }

    void TearDown() override
    {
        Wartehinweis::setzen(nullptr);
        Listenabruf::setzen(nullptr);
        Einstellungsdialog::setzen(nullptr);
        Gruppentabelle_anlegen();
        Einstellungen = {};
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    // Writes a group's section as the settings dialog would have.
    static void abschnitt(const QString& name, const Werte& werte)
    {
        for (const auto& [schluessel, wert] : werte)
            ASSERT_TRUE(Ini_schreiben(name, schluessel, wert)) << qPrintable(Ini_Schreibfehler());
    }
    // A group set up for profile 1 with the given values.
    static void eingerichtet(const QString& kurzform, Werte werte = {})
    {
        werte.prepend({QStringLiteral("kurzform"), kurzform});
        abschnitt(kurzform + QStringLiteral("1"), werte);
    }

    QStringList unterordner(const QString& ordner) const
    {
        return QDir(stamm + ordner).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList eintraegeImStamm() const
    {
        return QDir(stamm).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
};

} // namespace gruppentest
