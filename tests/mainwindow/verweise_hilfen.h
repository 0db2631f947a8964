/*
 * Stands in for the program's outside surroundings in link and preview tests, and resets its
 * global tables and settings around each test. The spies register themselves on construction and
 * withdraw on destruction, so their lifetime decides who gets the calls. The HTML spy needs the
 * frame window: it passes closing and raising of key windows on to it and hands its role back to
 * it at the end. A test writes key files, opens them by path, presets the spy's fields to stage
 * the view, and then reads its lists to see what was asked.
 */
#pragma once

// Two groups of keys below a temporary base directory, a real frame window
// for the key windows, and in place of the frame's HTML view, downloads and
// preview a spy that records what the text windows ask of them.
#include "editions/edition.h"
#include "mainwindow/frmmdi.h"
#include "platform/cp1252.h"
#include "platform/pfad.h"
#include "platform/programmstart.h"
#include "platform/richbox.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/ansichtszustand.h"
#include "shared/begleiter.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "support/skriptdialoge.h"
#include "textwindow/frmbook.h"
#include "textwindow/verweise.h"
#include "textwindow/verweisrahmen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Programs and documents the desktop would start.
struct StartSpion : Programmstart
{
    StartSpion() { Programmstart::setzen(this); }
    ~StartSpion() override { Programmstart::setzen(nullptr); }
    bool starten(const QString& programm, const QStringList& argumente) override
    {
        // The program comes first, then its arguments, joined by "|": "x" with "a" and "b" gives
        // "x|a|b", and without arguments the bar stays, "x|". Returning true tells the caller the
        // start worked, though nothing runs.
        gestartet << programm + QLatin1Char('|') + argumente.join(QLatin1Char('|'));
        return true;
    }
    bool oeffnen(const QString& pfad) override
    {
        geoeffnet << pfad;
        return true;
    }
    QStringList gestartet;
    QStringList geoeffnet;
};

// The companion: records its commands with the Genus they were sent with.
struct BegleiterSpion : OhneBegleiter
{
    BegleiterSpion() { Begleiter::setzen(this); }
    ~BegleiterSpion() override { Begleiter::setzen(nullptr); }
    // Genus is read at the moment of the call, so a later change does not alter the entry; Genus
    // "Carabus" with command "Z" is kept as "Carabus:Z".
    void Zeigen_Click(const QString& befehl) override { befehle << Genus + QLatin1Char(':') + befehl; }
    QStringList befehle;
};

// The frame's HTML view, downloads and preview as the text windows see them.
struct HtmlSpion : Verweisrahmen
{
    explicit HtmlSpion(frmMDI& rahmen, const QString& cache) : mdi(rahmen), cacheordner(cache)
    {
        Verweisrahmen::setzen(this);
    }
    // Puts the frame back rather than null, so the frame must still be alive here.
    ~HtmlSpion() override { Verweisrahmen::setzen(&mdi); }

    bool automatischFolgen() const override { return autoAn; }
    void schluesselSchliessen(QObject* fenster) override { mdi.schluesselSchliessen(fenster); }
    bool htmlVorne() const override { return vorne; }
    void htmlZeigen(bool zeigen) override
    {
        vorne = zeigen;
        gezeigt << zeigen;
    }
    QString browserAdresse() const override { return adresse; }
    void navigieren(const QString& ziel, const QString& rahmen) override
    {
        // A named frame goes before the target: "#" in "Haupttext" is kept as "Haupttext>#".
        navigationen << (rahmen.isEmpty() ? ziel : rahmen + QLatin1Char('>') + ziel);
        // A bare anchor stays within the page on view, so the address is kept. Any other target
        // becomes the new address, which browserAdresse then reports.
        if (!ziel.startsWith(QLatin1Char('#')))
            adresse = Adresse_von(ziel).toString();
    }
    void adresseEintragen(const QString& text) override { adressfeld << text; }
    void Tools_ButtonClick(int knopf) override
    {
        knoepfe << knopf;
        // Nothing in the spy clears this again, so button 3 reads as pressed from here on; the
        // other buttons are recorded but never read as pressed.
        if (knopf == 3)
            offline = true;
    }
    bool knopfGedrueckt(int knopf) const override { return knopf == 3 && offline; }
    void internetAnzeigen() override { internetGezeigt = true; }
    bool internetGezeigt = false;
    // The match is case-sensitive, so serverseiten must hold the spelling the caller asks with:
    // "calosoma.htm" for a link to "Calosoma".
    bool aufServer(const QString& seite) override { return serverseiten.contains(seite); }
    void textVorholen(int text) override { mdi.textVorholen(text); }
    // Server files come from `serverdateien` into the cache; local ones are
    // found as the real routine finds them.
    void Datei_holen(QString& URL, QString& FileName, bool) override
    {
        // URL is both input and result: it ends as a local path, or empty on failure. The name is
        // therefore taken before URL is overwritten.
        FileName = Pfad::dateiname(URL);
        if (Ist_Webadresse(URL)) {
            geholt << URL;
            if (!serverdateien.contains(URL)) {
                URL.clear();
                return;
            }
            // Only the file name is kept, so two addresses ending in the same name share one cache
            // file and the later one wins. SetUp must have made the folder.
            const QString ziel = cacheordner + QLatin1Char('/') + FileName;
            QFile f(ziel);
            if (!f.open(QIODevice::WriteOnly)) {
                URL.clear();
                return;
            }
            f.write(serverdateien.value(URL));
            URL = ziel;
            return;
        }
        // A path that does not resolve, is missing or is a folder gives an empty URL, the same
        // failure sign as for server files.
        const auto datei = Pfad::aufloesen(URL, Einstellungen.Stammverzeichnis);
        URL = datei && QFileInfo(*datei).isFile() ? *datei : QString();
    }
    void Vorschau_Click() override { ++vorschauen; }

    frmMDI& mdi;
    QString cacheordner;
    bool autoAn = false;
    bool vorne = false;
    bool offline = false;
    QString adresse;
    QStringList navigationen;
    QStringList adressfeld;
    QList<int> knoepfe;
    QList<bool> gezeigt;
    QStringList serverseiten;
    QMap<QString, QByteArray> serverdateien;
    QStringList geholt;
    int vorschauen = 0;
};

class Verweise : public ::testing::Test
{
protected:
    // A derived SetUp has to call this first, since datei and oeffnen need the folders and the
    // frame. A failed ASSERT skips the test body but not TearDown.
    void SetUp() override
    {
        Edition::setzen(Edition::Sprache::Deutsch);
        Einstellungsdatei_festlegen();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        ASSERT_TRUE(wurzel.isValid());
        // The closing slash lets datei and gruppe append their parts directly.
        stamm = wurzel.filePath(QStringLiteral("bt")) + QLatin1Char('/');
        for (const char* gruppe : {"carab", "cychr"}) {
            for (const char* ordner : {"ascii", "texte", "scans", "bilder", "tabellen"})
                ASSERT_TRUE(QDir().mkpath(stamm + QLatin1String(gruppe) + QLatin1Char('/') + QLatin1String(ordner)));
            ASSERT_TRUE(Ini_schreiben(QLatin1String(gruppe) + QLatin1Char('1'), QStringLiteral("kurzform"),
                                      QLatin1String(gruppe)));
        }
        ASSERT_TRUE(QDir().mkpath(wurzel.filePath(QStringLiteral("cache"))));
        Einstellungen.Bearbeiter = QStringLiteral("1");
        Einstellungen.Stammverzeichnis = stamm;
        Einstellungen.Frames_ein = false;
        Einstellungen.Scanleser.clear();
        Einstellungen.Albumprogramm.clear();
        Ansichtszustand.Online_Modus = false;
        Ansichtszustand.Sprungmarke.clear();
        // Comes before the group folder and web author are assigned, so those two hold the test's
        // values whatever this call leaves in them.
        ASSERT_TRUE(Gruppe_einstellen(QStringLiteral("carab")));
        // The HTML view's offline base of the group.
        Einstellungen.Gruppenverzeichnis = gruppe("carab");
        Einstellungen.Webautor = QStringLiteral("Dr. Hans Muster");

        mdi = std::make_unique<frmMDI>();
        mdi->resize(1200, 700);
        mdi->show();
        spion = std::make_unique<HtmlSpion>(*mdi, wurzel.filePath(QStringLiteral("cache")));
    }
    void TearDown() override
    {
        // The spy goes before the frame because its destructor still uses it. Both resets do
        // nothing if SetUp stopped early.
        spion.reset();
        mdi.reset();
        Texttabelle::programm().leeren();
        Albumtabelle::programm().leeren();
        Einstellungen.Stammverzeichnis.clear();
        Einstellungen.Gruppenverzeichnis.clear();
        Einstellungen.Bearbeiter.clear();
        Ansichtszustand.Online_Modus = false;
        Ansichtszustand.Sprungmarke.clear();
    }

    // A file of a group ("carab/ascii/heide.txt"), written as Windows-1252.
    QString datei(const QString& teilpfad, const QString& inhalt = QString())
    {
        const QString pfad = stamm + teilpfad;
        QFile f(pfad);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. An existing
        // file is emptied first; a missing folder is not created.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cp1252::kodieren(inhalt));
        return pfad;
    }
    QString gruppe(const char* kurzform) const { return stamm + QLatin1String(kurzform) + QLatin1Char('/'); }

    // Opens a key as the loader does; its index.
    int oeffnen(const QString& pfad)
    {
        EXPECT_TRUE(Bestimmungstabelle_oeffnen(pfad, Pfad::dateiname(pfad)));
        // The count serves as the index because entries start at 1 and a new key goes to the end:
        // the first key opened gives 1, the second 2.
        return Textanzahl();
    }
    // Gives null when the window is no frmBook, so tests can check for it.
    static frmBook* fenster(int n) { return qobject_cast<frmBook*>(Textfenster(n)); }
    static frmBook* aktuell() { return fenster(Aktueller_Text()); }

    // Declared before the windows and so destroyed after them; the directory is deleted with it.
    QTemporaryDir wurzel;
    QString stamm;
    std::unique_ptr<frmMDI> mdi;
    std::unique_ptr<HtmlSpion> spion;
};

// Keys of the two groups.
inline const QString kHeide = QStringLiteral(
    "Laufkäfer der Heide\r\n"
    "\r\n"
    "#1\tFlügel rot ...2 \r\n"
    "-\tFlügel blau ...Carabus \r\n"
    "#2\tKopf groß ...Nebria \r\n"
    "-\tKopf klein ...12 \r\n"
    "#12\tHals schmal ...Calosoma \r\n"
    "#1234\tHals breit ...Cychrus \r\n");
// Tests compare against this text exactly, line ends included. "...violaceus" stands in the second
// lead of couplet 2, so a jump to it shows text starting with "#2\tGrün".
inline const QString kCarabus = QStringLiteral(
    "Carabus\r\n"
    "\r\n"
    "#1\tGroß ...2 \r\n"
    "-\tKlein ...nemoralis \r\n"
    "#2\tGrün ...auratus \r\n"
    "-\tBlau ...violaceus \r\n");
