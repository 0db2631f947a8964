#pragma once

#include "editions/edition.h"
#include "platform/programmstart.h"
#include "support/sanetestgeraet.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class frmBook;
class frmHTTP;
class frmMDI;
class Programm;
class QAbstractButton;
class QMenu;
class QTextEdit;
class QTimer;
class QWidget;

#include <ostream>

class QMdiSubWindow;

// Texts in the test's messages as the reader reads them.
void PrintTo(const QString& text, std::ostream* aus);
std::ostream& operator<<(std::ostream& aus, const QString& text);
// A file's bytes as the text they hold (Windows-1252), for comparing files
// with a readable report.
QString Als_Text(const QByteArray& bytes);

using Baum = std::map<QString, QByteArray>;

// Two files' bytes are the same; otherwise the first line where they part.
::testing::AssertionResult GleicheBytes(const char* ausdruckA, const char* ausdruckB, const QByteArray& a,
                                        const QByteArray& b);
// The report of a tree picture's paths, one a line.
QString Pfade(const Baum& baum);

// Every file and folder below a folder: its path relative to the folder
// (folders end with "/") and its bytes.
Baum Baum_lesen(const QString& wurzel);

// What differs between two pictures of a tree, sorted by path: "+ path" came,
// "- path" went, "~ path" changed.
QStringList Unterschiede(const Baum& vorher, const Baum& nachher);

// The desktop the program runs on: it records what it is asked to open or
// start and starts nothing.
struct Schreibtisch : Programmstart
{
    Schreibtisch();
    ~Schreibtisch() override;
    bool starten(const QString& programm, const QStringList& argumente) override;
    bool oeffnen(const QString& pfadOderAdresse) override;

    QStringList gestartet;
    QStringList geoeffnet;

private:
    Programmstart* m_vorher;
};

// The assembled program on a fresh copy of the sample group, as a user starts
// it with "scripts/run --demo": a temporary folder holds the copy (bt/), the
// program's private settings, cache and runtime folders, and the folder it is
// started in. The window system is offscreen; the scanner is SANE's test
// device; the desktop that would open documents and start programs records
// what it is asked (Schreibtisch).
class Programmlauf
{
public:
    enum class Einstellungen { Beispiel, Leer };
    // The group the tasks were written on, or today's sample as
    // "scripts/run --demo" shows it (examples/bt).
    enum class Gruppe { Aufgaben, Vorfuehrung };

    explicit Programmlauf(Edition::Sprache sprache = Edition::Sprache::Deutsch,
                          Einstellungen einstellungen = Einstellungen::Beispiel, Gruppe welche = Gruppe::Aufgaben);
    ~Programmlauf();
    Programmlauf(const Programmlauf&) = delete;
    Programmlauf& operator=(const Programmlauf&) = delete;

    bool englisch() const;

    // ---- places
    QString ort() const { return m_ort.path(); }
    QString stamm() const;                    // ".../bt/"
    QString gruppe() const;                   // ".../bt/carab"
    QString textordner() const;               // "ascii" or "texte" of the group
    QString schluessel(const QString& name) const;   // a key file in it
    QString einstellungsdatei() const;
    // Sets `schluessel` in section [`abschnitt`] of the sample settings
    // before the program starts.
    void einstellen(const QString& abschnitt, const QString& schluessel, const QString& wert);
    // The sample key carabus.txt with each text `alt` of `ersetzungen`
    // replaced by its `neu` (its figure references, mostly) before the
    // program starts; false when the key cannot be read or written or a
    // text is not in it.
    bool schluesselAendern(const QList<std::pair<QByteArray, QByteArray>>& ersetzungen) const;
    // The sample key's first figure as a bitmap, which the image editor
    // takes, in place of its PNG (converted by ImageMagick), before the
    // program starts; false when that fails.
    bool ersteAbbildungAlsBitmap() const;

    // ---- the program
    // Builds the program and runs its start-up with `befehlszeile` (a key
    // file, as the desktop passes it); false when it ended instead.
    bool starten(const QString& befehlszeile);
    bool starten() { return starten(schluessel(QStringLiteral("carabus.txt"))); }
    bool laeuft() const { return m_programm != nullptr; }
    // A long run that goes on (the random driver, at each step): the watch
    // against a task that hangs counts `ms` from now.
    void wacheAufziehen(int ms);
    Programm& programm() const { return *m_programm; }
    frmMDI& rahmen() const;
    // The program's end after its main window closed (or at the end of the
    // test): the objects main() would destroy.
    void abbauen();
    // The other program on the same folders and settings file, as when the
    // user quits one and starts the other: the program is taken down, and
    // what a new process would start from (the edition, its wordings, the
    // settings in memory) is set afresh. The English program finds the key
    // texts in texte/. starten() then starts it.
    void ausgabeWechseln(Edition::Sprache sprache);

    // Key window n (1 = the first open text), the current one.
    static frmBook* buch(int n);
    static frmBook* aktuellesBuch();
    // The display or the raw-text box of a key window.
    static QTextEdit* anzeige(const frmBook& buch);
    static QTextEdit* rohtext(const frmBook& buch);
    // The text the display shows, as the user reads it.
    static QString angezeigt(const frmBook& buch);

    // ---- what the program left
    Baum baum() const { return Baum_lesen(stamm()); }
    // The folders of the temporary place other than the group copy and the
    // program's private settings and cache: nothing may appear there.
    Baum umgebung() const;

    Schreibtisch& schreibtisch() { return m_schreibtisch; }

    // ---- the user's input
    // The widget that has the keyboard focus (fails the test when none has).
    static QWidget* fokus();
    static void tippen(const QString& text);
    // Types `text` into `ziel` key by key; letters beyond ASCII (ä, ß) as
    // the keyboard sends them, with their text.
    static void tippenIn(QWidget* ziel, const QString& text);
    static void taste(int taste, Qt::KeyboardModifiers umschalt = Qt::NoModifier);
    // A click on `ziel` at `stelle` (its middle when null). As on a desktop,
    // a click into a window that is not the active one activates it first.
    static void klicken(QWidget* ziel, QPoint stelle = QPoint(), Qt::MouseButton knopf = Qt::LeftButton,
                        Qt::KeyboardModifiers umschalt = Qt::NoModifier);
    static void doppelklicken(QWidget* ziel, QPoint stelle);
    // Where the close button stands in the title bar of `rahmen`, a frame
    // inside the main window's area (in its own coordinates).
    static QRect schliessknopf(QMdiSubWindow* rahmen);
    static void aktivieren(QWidget* ziel);
    static void klicken(QAbstractButton* knopf);
    // A click into the display of `buch` inside the first (or `n`-th) run of
    // `lauf`, `zeichen` characters after its start; scrolled into view first.
    static void klickeInText(frmBook& buch, const QString& lauf, int zeichen = 1, int n = 1,
                             Qt::MouseButton knopf = Qt::LeftButton);
    // A menu command of `fenster`'s menu bar, by its captions (without "&"),
    // clicked as the user does: the menu opened on the bar, then the entry.
    // Fails the test when an entry is missing, hidden or disabled.
    static void menue(QWidget& fenster, const QStringList& pfad);
    // The entry `eintrag` of the popup menu open now.
    static void popupWaehlen(const QString& eintrag);
    // `handlung` runs once the next modal dialog has opened (it runs its own
    // loop: the test acts from inside it).
    static void sobaldModal(std::function<void(QWidget*)> handlung);
    // Once the open-key dialog next opens: the key `name` chosen in its list
    // with a click, then "Tabelle laden".
    static void schluesselImOeffnenDialog(const QString& name);
    // Runs the events until `bedingung` holds; false when `ms` passed first.
    // The limit only bounds a failing test: a step through the browser
    // engine, built with the sanitizers on a busy machine, has taken more
    // than 20 s.
    static bool warten(const std::function<bool()>& bedingung, int ms = 60000);
    // Runs the events until the HTML view shows a page it has finished
    // loading, as the user sees it before typing the next address: a new
    // address given while the engine still loads the page before may be
    // dropped by the engine.
    static bool seiteGeladen(frmHTTP& ansicht, int ms = 60000);
    static void ereignisse();

private:
    QTemporaryDir m_ort;
    // The scanner: SANE's test backend, and no other that would probe the
    // machine.
    SaneTestgeraet m_scanner;
    Edition::Sprache m_sprache;
    QStringList m_einstellungen;   // the settings file's lines
    QString m_vorherigerOrdner;
    Schreibtisch m_schreibtisch;
    // Fails a task that hangs (a dialog no step answers) a minute before the
    // test's time limit would end it, and closes what keeps it; a task that
    // is only slow, as on a busy machine under the sanitizers, goes on.
    QTimer* m_wache = nullptr;
    std::unique_ptr<Programm> m_programm;
};
