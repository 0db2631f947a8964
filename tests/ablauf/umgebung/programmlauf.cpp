/*
 * Drives the assembled program from inside a test by sending clicks and keys to its widgets, then
 * reads back what it shows and what it leaves on disk. The constructor prepares a temporary
 * folder, the environment variables and the settings file; changes to settings or key texts come
 * next, then starten() builds the program, and abbauen() takes it down. Between inputs
 * ereignisse() lets the program react. Dialogs that block in a loop of their own are answered by a
 * timer that sobaldModal() sets before the step that opens them. Environment, working folder,
 * edition and settings belong to the process, so two runs must not overlap.
 */
#include "ablauf/umgebung/programmlauf.h"

#include "htmlview/frmhttp.h"
#include "mainwindow/frmmdi.h"
#include "mainwindow/frmopenbook.h"
#include "mainwindow/programm.h"
#include "platform/cp1252.h"
#include "shared/einstellungen.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// Drops each ampersand, not just the one before the shortcut letter: "&Datei" becomes "Datei", and
// "A && B" becomes "A  B" with two spaces. Captions given by a test are compared with this result.
QString ohneKuerzel(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Copies a folder recursively and stops at the first failure, leaving what was copied so far. An
// existing target folder is accepted, so several sources can be laid over one another, but
// QFile::copy does not overwrite: a file present in both makes the copy fail.
bool kopieren(const QString& von, const QString& nach)
{
    if (!QDir().mkpath(nach))
        return false;
    QDir quelle(von);
    // Hidden brings in the dot files; without NoDotAndDotDot the recursion would run into the
    // folder itself and its parent.
    for (const QFileInfo& info : quelle.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString ziel = nach + QLatin1Char('/') + info.fileName();
        if (info.isDir() ? !kopieren(info.filePath(), ziel) : !QFile::copy(info.filePath(), ziel))
            return false;
    }
    return true;
}

// Replaces the file's content, making its folder first. The assertion leaves only this function: a
// caller goes on after a failed open, with the test marked as failed.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

QString beschriftungen(const QList<QAction*>& aktionen);
QAction* aktionMit(const QList<QAction*>& aktionen, const QString& text);

// The entries `pfad` clicked one after the other, from the popup `menue` open
// now down through the submenus each opens.
void imAufklappmenue(QPointer<QMenu> menue, const QStringList& pfad)
{
    for (int i = 0; i < pfad.size(); ++i) {
        // Names the entry whose click should have opened this popup: for the path {"A", "B"} and i
        // = 1 that is "A". At i = 0 there is none before it, so the first entry stands in.
        ASSERT_TRUE(menue && menue->isVisible()) << pfad[std::max(0, i - 1)].toStdString() << " did not open";
        const QPointer<QAction> eintrag = aktionMit(menue->actions(), pfad[i]);
        ASSERT_NE(eintrag, nullptr) << "no entry \"" << pfad[i].toStdString() << "\" in "
                                    << beschriftungen(menue->actions()).toStdString();
        ASSERT_TRUE(eintrag->isVisible() && eintrag->isEnabled()) << pfad[i].toStdString() << " is hidden or disabled";
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
        QCoreApplication::processEvents();
        // Nothing of the menu may be touched after the last click, since the command may have
        // destroyed it.
        if (i + 1 == pfad.size())
            break;
        ASSERT_FALSE(eintrag.isNull()) << pfad[i].toStdString() << " went with its window";
        // A submenu opens after a short delay, as it does under the pointer.
        menue = eintrag->menu();
        // The wait also ends when the submenu is gone or never existed, and its result is not
        // used: the assertion at the top of the next pass reports both cases.
        Programmlauf::warten([menue] { return !menue || menue->isVisible(); });
    }
}

// The action captioned `text` (ampersands aside) among `aktionen`.
QAction* aktionMit(const QList<QAction*>& aktionen, const QString& text)
{
    // The first match wins, and the comparison is exact, including case. Hidden and disabled
    // actions are found too, so callers check for these themselves and can say which it was.
    for (QAction* a : aktionen)
        if (!a->isSeparator() && ohneKuerzel(a->text()) == text)
            return a;
    return nullptr;
}

// Lists the captions for failure messages in the form aktionMit() compares, so a mistyped caption
// can be read off against them.
QString beschriftungen(const QList<QAction*>& aktionen)
{
    QStringList texte;
    for (QAction* a : aktionen)
        if (!a->isSeparator())
            texte << ohneKuerzel(a->text());
    return texte.join(QStringLiteral(" | "));
}

QMenuBar* menueleiste(QWidget& fenster)
{
    // QMainWindow::menuBar() creates an empty bar when there is none, so a main window does not
    // give null here; a caption then simply is not found in it.
    if (auto* haupt = qobject_cast<QMainWindow*>(&fenster))
        return haupt->menuBar();
    // A bar directly in the window goes before one deeper down, which may belong to a window
    // nested inside it. Null when there is neither.
    if (auto* eigene = fenster.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        return eigene;
    return fenster.findChild<QMenuBar*>();
}

} // namespace

void PrintTo(const QString& text, std::ostream* aus)
{
    *aus << '"' << text.toStdString() << '"';
}

// Without the quotes PrintTo() adds: this one serves texts streamed into a message, PrintTo() the
// values gtest prints for a failed comparison.
std::ostream& operator<<(std::ostream& aus, const QString& text)
{
    return aus << text.toStdString();
}

QString Als_Text(const QByteArray& bytes)
{
    return cp1252::dekodieren(bytes);
}

::testing::AssertionResult GleicheBytes(const char* ausdruckA, const char* ausdruckB, const QByteArray& a,
                                        const QByteArray& b)
{
    if (a == b)
        return ::testing::AssertionSuccess();
    const QList<QByteArray> za = a.split('\n');
    const QList<QByteArray> zb = b.split('\n');
    qsizetype i = 0;
    while (i < za.size() && i < zb.size() && za[i] == zb[i])
        ++i;
    return ::testing::AssertionFailure()
           << ausdruckA << " and " << ausdruckB << " part at line " << i + 1 << ":\n  "
           << Als_Text(za.value(i)).toStdString() << "\n  " << Als_Text(zb.value(i)).toStdString() << "\n("
           << a.size() << " and " << b.size() << " bytes)";
}

QString Pfade(const Baum& baum)
{
    QStringList pfade;
    for (const auto& [pfad, inhalt] : baum)
        pfade << pfad;
    return pfade.join(QLatin1Char('\n'));
}

Baum Baum_lesen(const QString& wurzel)
{
    Baum baum;
    const QDir basis(wurzel);
    QDirIterator it(wurzel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = basis.relativeFilePath(info.filePath());
        // Folders get an entry of their own, so that an empty one is noticed when it comes or
        // goes. A link to a folder is not descended into; it falls through to the file branch,
        // where opening it fails.
        if (info.isDir() && !info.isSymLink()) {
            baum[name + QLatin1Char('/')] = QByteArray();
            continue;
        }
        QFile f(info.filePath());
        // A file that cannot be opened stays in the picture with a fixed text instead of dropping
        // out, so it is not mistaken for a deleted one.
        baum[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    return baum;
}

QStringList Unterschiede(const Baum& vorher, const Baum& nachher)
{
    QStringList liste;
    // The first pass finds what went or changed, the second what came, so a path gets at most one
    // mark.
    for (const auto& [pfad, inhalt] : vorher) {
        const auto jetzt = nachher.find(pfad);
        if (jetzt == nachher.end())
            liste << QStringLiteral("- ") + pfad;
        else if (jetzt->second != inhalt)
            liste << QStringLiteral("~ ") + pfad;
    }
    for (const auto& [pfad, inhalt] : nachher)
        if (!vorher.count(pfad))
            liste << QStringLiteral("+ ") + pfad;
    // Skips the two characters of the mark, so the order follows the path alone: "- b", "~ c", "+
    // a" become "+ a", "- b", "~ c". Tests can then compare against a fixed list.
    std::sort(liste.begin(), liste.end(), [](const QString& a, const QString& b) { return a.mid(2) < b.mid(2); });
    return liste;
}

// The desktop in force is remembered in the initialiser, before setzen() puts this one in its
// place.
Schreibtisch::Schreibtisch()
    : m_vorher(&Programmstart::instanz())
{
    Programmstart::setzen(this);
}

// Puts the earlier desktop back, or none when the remembered one is this object, which is about to
// go. Desktops that overlap must end in the reverse order of their making, or one already
// destroyed would be registered again.
Schreibtisch::~Schreibtisch()
{
    Programmstart::setzen(m_vorher == this ? nullptr : m_vorher);
}

// Program and arguments become one line joined by spaces: "x" with {"a b", "c"} is recorded as "x
// a b c", so the borders between arguments are lost. True tells the caller that the start
// succeeded.
bool Schreibtisch::starten(const QString& programm, const QStringList& argumente)
{
    gestartet << (QStringList{programm} + argumente).join(QLatin1Char(' '));
    return true;
}

bool Schreibtisch::oeffnen(const QString& pfadOderAdresse)
{
    geoeffnet << pfadOderAdresse;
    return true;
}

// Everything here must stand before starten() builds the program. Failures are reported with
// EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
// constructor; the set-up therefore goes on after one.
Programmlauf::Programmlauf(Edition::Sprache sprache, Einstellungen einstellungen, Gruppe welche)
    : m_sprache(sprache)
{
    Edition::setzen(sprache);
    EXPECT_TRUE(m_ort.isValid());
    // The program's own folders: settings, cache, data and the runtime
    // folder of its single-instance socket.
    for (const char* teil : {"config", "cache", "data", "runtime", "arbeit"})
        QDir().mkpath(m_ort.filePath(QString::fromLatin1(teil)));
    // The runtime folder must be open to its owner only; Qt checks the permissions of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_ort.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ::setenv("XDG_CONFIG_HOME", QFile::encodeName(m_ort.filePath(QStringLiteral("config"))).constData(), 1);
    ::setenv("XDG_CACHE_HOME", QFile::encodeName(m_ort.filePath(QStringLiteral("cache"))).constData(), 1);
    ::setenv("XDG_DATA_HOME", QFile::encodeName(m_ort.filePath(QStringLiteral("data"))).constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", QFile::encodeName(m_ort.filePath(QStringLiteral("runtime"))).constData(), 1);
    // Kept for the destructor: the process must be out of the temporary folder again before that
    // is removed.
    m_vorherigerOrdner = QDir::currentPath();
    QDir::setCurrent(m_ort.filePath(QStringLiteral("arbeit")));

    if (welche == Gruppe::Vorfuehrung) {
        EXPECT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt"), m_ort.filePath(QStringLiteral("bt"))));
    } else {
        // The group these tasks were written on: two Carabidae keys and their
        // figures as the sample generator once wrote them.
        EXPECT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/tests/ablauf/beispiel/bt"),
                             m_ort.filePath(QStringLiteral("bt"))));
        // With the files its pages link in place, as in today's sample.
        EXPECT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt/assets"),
                             m_ort.filePath(QStringLiteral("bt/assets"))));
        // This and the copy before it go into the tree laid down first, which works because
        // kopieren() accepts existing folders. A file name found in both sources would fail the
        // test here.
        EXPECT_TRUE(kopieren(QStringLiteral(LUMORA_QUELLBAUM "/examples/bt/carab/html"),
                             m_ort.filePath(QStringLiteral("bt/carab/html"))));
    }
    // The English program keeps a group's key texts in texte/.
    if (englisch()) {
        const QDir ascii(gruppe() + QStringLiteral("/ascii"));
        for (const QString& name : ascii.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(ascii.filePath(name), textordner() + QLatin1Char('/') + name);
    }
    // No settings file exists in this case and the list of lines stays empty, so a later
    // einstellen() writes a file holding only its own section.
    if (einstellungen == Einstellungen::Leer)
        return;
    // The lines are kept in memory as well as written, because einstellen() edits this list and
    // writes the file anew from it.
    m_einstellungen = QStringList{QStringLiteral("[aktiv]"),
                                  QStringLiteral("Bearbeiter=1"),
                                  QStringLiteral("Operator=1"),
                                  QStringLiteral("dde=0"),
                                  QStringLiteral("[bearbeiter]"),
                                  QStringLiteral("1=Beispiel"),
                                  QStringLiteral("[Beispiel]"),
                                  QStringLiteral("gruppe=carab"),
                                  QStringLiteral("[pfad]"),
                                  QStringLiteral("dos=") + stamm(),
                                  QStringLiteral("[carab1]"),
                                  QStringLiteral("kurzform=carab"),
                                  QStringLiteral("name=Laufkäfer"),
                                  QStringLiteral("titel=Laufkäfer Mitteleuropas"),
                                  QStringLiteral("webautor=Lumora-Beispiel"),
                                  QStringLiteral("[schrift]"),
                                  QStringLiteral("font=Florasym"),
                                  QStringLiteral("size=11")};
    // Written in Windows-1252 with CR LF line ends, so the "ä" in "Laufkäfer" is a single byte.
    schreiben(einstellungsdatei(),
              cp1252::kodieren(m_einstellungen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// Edits the lines in memory and rewrites the whole file from them. Whatever the program itself has
// saved there would be lost, so this belongs before the start. A missing section is appended at
// the end. Section and key are matched with their case.
void Programmlauf::einstellen(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    const QString kopf = QLatin1Char('[') + abschnitt + QLatin1Char(']');
    qsizetype zeile = m_einstellungen.indexOf(kopf);
    if (zeile < 0) {
        m_einstellungen << kopf;
        zeile = m_einstellungen.size() - 1;
    }
    // `ende` is the index just past the section's last line: the next header, or the end of the
    // list.
    qsizetype ende = zeile + 1;
    while (ende < m_einstellungen.size() && !m_einstellungen[ende].startsWith(QLatin1Char('[')))
        ++ende;
    for (qsizetype i = zeile + 1; i < ende; ++i) {
        // The "=" belongs to the comparison, so that "name" does not hit a key that merely begins
        // with it.
        if (m_einstellungen[i].startsWith(schluessel + QLatin1Char('='))) {
            m_einstellungen.removeAt(i);
            // The section has become one line shorter; without this the new line would land behind
            // the next header.
            --ende;
            break;
        }
    }
    m_einstellungen.insert(ende, schluessel + QLatin1Char('=') + wert);
    schreiben(einstellungsdatei(),
              cp1252::kodieren(m_einstellungen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

// The program goes first, while its folders still exist, then the working folder is put back.
// m_ort is the first member declared and so the last destroyed; with it the temporary folder is
// deleted.
Programmlauf::~Programmlauf()
{
    abbauen();
    QDir::setCurrent(m_vorherigerOrdner);
}

bool Programmlauf::englisch() const
{
    return m_sprache == Edition::Sprache::Englisch;
}

QString Programmlauf::stamm() const
{
    return m_ort.filePath(QStringLiteral("bt")) + QLatin1Char('/');
}

QString Programmlauf::gruppe() const
{
    return stamm() + QStringLiteral("carab");
}

QString Programmlauf::textordner() const
{
    return gruppe() + (englisch() ? QStringLiteral("/texte") : QStringLiteral("/ascii"));
}

QString Programmlauf::schluessel(const QString& name) const
{
    return textordner() + QLatin1Char('/') + name;
}

// Works on bytes, so the texts must be given in the file's own encoding. The pairs apply in order,
// each to all its occurrences, and a later pair sees the result of the earlier ones. The file is
// written only when every text was found; otherwise it stays as it was.
bool Programmlauf::schluesselAendern(const QList<std::pair<QByteArray, QByteArray>>& ersetzungen) const
{
    QFile datei(schluessel(QStringLiteral("carabus.txt")));
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = datei.readAll();
    datei.close();
    for (const auto& [alt, neu] : ersetzungen) {
        if (!text.contains(alt))
            return false;
        text.replace(alt, neu);
    }
    // write() may only fill a buffer, so flush() is what shows that the bytes could be handed to
    // the system.
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(text) == text.size()
           && datei.flush();
}

bool Programmlauf::ersteAbbildungAlsBitmap() const
{
    const QString bilder = gruppe() + QStringLiteral("/bilder/");
    // The order matters: the PNG is removed only after the conversion returned 0, and the key is
    // changed last. QProcess::execute gives a negative number when the tool cannot be started or
    // crashes, which counts as failure as well.
    return QProcess::execute(QStringLiteral("convert"), {bilder + QStringLiteral("carabus_auratus.png"),
                                                         bilder + QStringLiteral("carabus_auratus.bmp")})
               == 0
           && QFile::remove(bilder + QStringLiteral("carabus_auratus.png"))
           && schluesselAendern({{"[carabus_auratus.png]", "[carabus_auratus.bmp]"}});
}

QString Programmlauf::einstellungsdatei() const
{
    return m_ort.filePath(QStringLiteral("config/Lumora/Lumora.ini"));
}

// Runs the start-up under the watch. After a failed start the program object is gone and laeuft()
// is false, but the watch runs on until abbauen(). Call abbauen() before starting again, since
// m_wache and m_programm are replaced here.
bool Programmlauf::starten(const QString& befehlszeile)
{
    // Set before the program is built, because a dialog may already block during start-up. The
    // timer also fires inside a dialog's own loop.
    m_wache = new QTimer(qApp);
    // The timer repeats: if closing one modal window brings up another, the next timeout closes
    // that one too, and each adds a failure.
    QObject::connect(m_wache, &QTimer::timeout, m_wache, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ADD_FAILURE() << "the task hangs" << (modal ? " in the modal window " + modal->objectName().toStdString() : "");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else if (modal)
            modal->close();
    });
    // LUMORA_TESTFRIST_S counts seconds and must be above 60. A limit of 300 would give (300 - 60)
    // * 1000 = 240000 ms.
    m_wache->start((LUMORA_TESTFRIST_S - 60) * 1000);
    m_programm = std::make_unique<Programm>(*qApp);
    if (!m_programm->starten(befehlszeile)) {
        m_programm.reset();
        return false;
    }
    ereignisse();
    return true;
}

void Programmlauf::wacheAufziehen(int ms)
{
    // Starting a running timer begins its count anew, and `ms` stays the interval for later
    // timeouts. Without a watch, before starten() or after abbauen(), nothing happens.
    if (m_wache)
        m_wache->start(ms);
}

// Valid only while laeuft() is true, as the pointer is not checked.
frmMDI& Programmlauf::rahmen() const
{
    return m_programm->hauptfenster();
}

// May be called repeatedly: deleting a null pointer and resetting an empty one do nothing. The
// destructor relies on this when a test has already taken the program down.
void Programmlauf::abbauen()
{
    delete m_wache;
    m_wache = nullptr;
    m_programm.reset();
    // Objects the program gave to deleteLater() on its way out would otherwise wait for an event
    // loop that may not come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Programmlauf::ausgabeWechseln(Edition::Sprache sprache)
{
    abbauen();
    // Translators hang on the application object, which outlives the program; left installed, the
    // wordings of the former edition would still be looked up. findChildren() returns a list of
    // its own, so deleting inside the loop is allowed.
    for (QTranslator* uebersetzer : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(uebersetzer);
        delete uebersetzer;
    }
    ::Einstellungen = Einstellungswerte{};
    // Like the settings above, a global that outlives the program object. The "::" up there is
    // needed because inside this class Einstellungen means the enum.
    Hauptfensterzustand = Hauptfensterwerte{};
    // Must come before englisch() and textordner() are asked, which both go by this member.
    m_sprache = sprache;
    Edition::setzen(sprache);
    if (englisch()) {
        // A group prepared for the German program may have no texte/ yet; QFile::copy does not
        // create folders.
        QDir().mkpath(textordner());
        const QDir ascii(gruppe() + QStringLiteral("/ascii"));
        // Texts already in texte/ keep their content when the user returns to the English program,
        // because copying does not overwrite.
        for (const QString& name : ascii.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(ascii.filePath(name), textordner() + QLatin1Char('/') + name);
    }
}

frmBook* Programmlauf::buch(int n)
{
    // Numbers outside 1 to Textanzahl() give null without asking for the window, and so does a
    // window that is not a frmBook.
    return n >= 1 && n <= Textanzahl() ? qobject_cast<frmBook*>(Textfenster(n)) : nullptr;
}

frmBook* Programmlauf::aktuellesBuch()
{
    return buch(Aktueller_Text());
}

QTextEdit* Programmlauf::anzeige(const frmBook& buch)
{
    // Found by object name, like the raw-text box below: renaming either widget makes the lookup
    // return null.
    return buch.findChild<QTextEdit*>(QStringLiteral("r_text"));
}

QTextEdit* Programmlauf::rohtext(const frmBook& buch)
{
    return buch.findChild<QTextEdit*>(QStringLiteral("zieltext"));
}

QString Programmlauf::angezeigt(const frmBook& buch)
{
    const QTextEdit* box = anzeige(buch);
    // A missing display and an empty one both give an empty text; ask anzeige() where the
    // difference matters.
    return box ? box->toPlainText() : QString();
}

Baum Programmlauf::umgebung() const
{
    Baum baum = Baum_lesen(ort());
    for (auto it = baum.begin(); it != baum.end();) {
        const QString& pfad = it->first;
        // "arbeit/" is compared whole, the others as prefixes: the start folder itself is
        // expected, but a file such as "arbeit/x.txt" stays in the result and so shows up as
        // something the program left there.
        const bool eigenes = pfad == QLatin1String("arbeit/") || pfad.startsWith(QLatin1String("bt/")) || pfad.startsWith(QLatin1String("config/"))
                             || pfad.startsWith(QLatin1String("cache/")) || pfad.startsWith(QLatin1String("data/"))
                             || pfad.startsWith(QLatin1String("runtime/"));
        // `pfad` refers into the entry and is dead after erase(), so the decision is made
        // beforehand; erase() hands back the next entry.
        it = eigenes ? baum.erase(it) : std::next(it);
    }
    return baum;
}

// Returns null after reporting the failure, as ASSERT cannot be used in a function with a result;
// callers must test for it.
QWidget* Programmlauf::fokus()
{
    QWidget* w = QApplication::focusWidget();
    EXPECT_NE(w, nullptr) << "no widget has the keyboard focus";
    return w;
}

void Programmlauf::tippen(const QString& text)
{
    // The focus is asked once: the whole text goes to this widget, even if a key moves the focus
    // elsewhere.
    if (QWidget* w = fokus())
        tippenIn(w, text);
    ereignisse();
}

void Programmlauf::tippenIn(QWidget* ziel, const QString& text)
{
    // A key may close the window it is typed into; the remaining characters are then dropped.
    const QPointer<QWidget> w = ziel;
    for (const QChar zeichen : text) {
        if (!w)
            return;
        if (zeichen.unicode() < 128) {
            QTest::keyClick(w, zeichen.toLatin1());
        } else {
            // Qt's key codes for Latin-1 letters equal the code of the capital: "ä" (U+00E4) gives
            // U+00C4, Qt::Key_Adiaeresis, while "ß" has no single capital and stays U+00DF. "ÿ"
            // becomes U+0178, beyond 255, so its key is unknown; the text is sent along in each
            // case.
            const QChar gross = zeichen.toUpper();
            const auto taste = gross.unicode() < 256 ? static_cast<Qt::Key>(gross.unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, taste, QString(zeichen), Qt::NoModifier);
        }
    }
}

void Programmlauf::taste(int taste, Qt::KeyboardModifiers umschalt)
{
    if (QWidget* w = fokus())
        QTest::keyClick(w, static_cast<Qt::Key>(taste), umschalt);
    ereignisse();
}

void Programmlauf::aktivieren(QWidget* ziel)
{
    QWidget* fenster = ziel ? ziel->window() : nullptr;
    // A popup takes its input without being the active window, so waiting for it to become active
    // would only run into the time limit.
    if (!fenster || fenster->windowType() == Qt::Popup || fenster == QApplication::activeWindow())
        return;
    fenster->activateWindow();
    const QPointer<QWidget> w = fenster;
    // Also ends when the window is destroyed meanwhile. After the limit the caller carries on
    // regardless, so callers guard their widget but cannot count on the activation.
    warten([w] { return !w || w == QApplication::activeWindow(); });
}

// Asks the style for the button's place, using an option filled from the frame's present state.
// Window flags and state must be set before the query, since they decide which buttons the title
// bar has and where they stand.
QRect Programmlauf::schliessknopf(QMdiSubWindow* rahmen)
{
    QStyleOptionTitleBar option;
    option.initFrom(rahmen);
    option.subControls = QStyle::SC_All;
    option.titleBarFlags = rahmen->windowFlags();
    option.titleBarState = rahmen->windowState();
    option.text = rahmen->windowTitle();
    option.rect = QRect(0, 0, rahmen->width(), rahmen->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, rahmen));
    return rahmen->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, rahmen);
}

void Programmlauf::klicken(QWidget* ziel, QPoint stelle, Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt)
{
    ASSERT_NE(ziel, nullptr);
    ASSERT_TRUE(ziel->isVisible()) << ziel->objectName().toStdString() << " is not visible";
    // Activating runs events, and these may destroy the widget before the click.
    const QPointer<QWidget> w = ziel;
    aktivieren(ziel);
    if (!w)
        return;
    // QTest takes a null point as the middle, and QPoint(0, 0) is null: the top left pixel cannot
    // be asked for.
    QTest::mouseClick(w, knopf, umschalt, stelle);
    ereignisse();
}

void Programmlauf::doppelklicken(QWidget* ziel, QPoint stelle)
{
    ASSERT_NE(ziel, nullptr);
    const QPointer<QWidget> w = ziel;
    aktivieren(ziel);
    if (!w)
        return;
    QTest::mouseDClick(w, Qt::LeftButton, {}, stelle);
    ereignisse();
}

void Programmlauf::klicken(QAbstractButton* knopf)
{
    ASSERT_NE(knopf, nullptr);
    // A disabled button would swallow the click without a word, and the test would fail only
    // later, far from the cause.
    ASSERT_TRUE(knopf->isEnabled()) << knopf->objectName().toStdString() << " is disabled";
    // Near the left edge: a stretched check box takes clicks only on its box
    // and caption.
    klicken(knopf, QPoint(std::min(6, knopf->width() / 2), knopf->height() / 2));
}

void Programmlauf::klickeInText(frmBook& buch, const QString& lauf, int zeichen, int n, Qt::MouseButton knopf)
{
    QTextEdit* box = anzeige(buch);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible()) << "the display is not shown";
    const QString text = box->toPlainText();
    qsizetype stelle = -1;
    // Searching on from stelle + 1 lets overlapping runs count: "aa" occurs twice in "aaa". `n`
    // must be at least 1, or stelle stays at -1.
    for (int i = 0; i < n; ++i) {
        stelle = text.indexOf(lauf, stelle + 1);
        ASSERT_GE(stelle, 0) << "\"" << lauf.toStdString() << "\" is not shown in:\n" << text.toStdString();
    }
    QTextCursor cursor(box->document());
    // A position in the plain text is also one in the document, as a paragraph break counts one in
    // both. In "ab ab", the second "ab" with zeichen = 1 starts at 3 and puts the cursor at 4,
    // between its letters.
    cursor.setPosition(static_cast<int>(stelle) + zeichen);
    QRect ort = box->cursorRect(cursor);
    if (!box->viewport()->rect().contains(ort.center())) {
        // The user scrolls it into view first.
        QScrollBar* leiste = box->verticalScrollBar();
        // Brings the line to the middle of the view: with the bar at 100, the line at y = 700 and
        // a view 400 high, the new value is 100 + 700 - 200 = 600. The bar limits it to its range,
        // so near the ends the line stands off the middle.
        leiste->setValue(leiste->value() + ort.center().y() - box->viewport()->height() / 2);
        ereignisse();
        // cursorRect() counts from the visible area, so the rectangle taken before scrolling no
        // longer holds.
        ort = box->cursorRect(cursor);
    }
    ASSERT_TRUE(box->viewport()->rect().contains(ort.center())) << "\"" << lauf.toStdString() << "\" cannot be scrolled into view";
    klicken(box->viewport(), QPoint(ort.x(), ort.center().y()), knopf);
}

void Programmlauf::menue(QWidget& fenster, const QStringList& pfad)
{
    ASSERT_FALSE(pfad.isEmpty());
    QMenuBar* leiste = menueleiste(fenster);
    ASSERT_NE(leiste, nullptr) << "no menu bar";
    ASSERT_TRUE(leiste->isVisible()) << "the menu bar is not shown";
    QAction* oben = aktionMit(leiste->actions(), pfad.front());
    ASSERT_NE(oben, nullptr) << "no menu \"" << pfad.front().toStdString() << "\" in "
                             << beschriftungen(leiste->actions()).toStdString();
    ASSERT_TRUE(oben->isVisible() && oben->isEnabled()) << pfad.front().toStdString() << " is hidden or disabled";
    if (!leiste->rect().contains(leiste->actionGeometry(oben))) {
        // The window is too narrow for its menu bar: the entries that do not
        // fit wait behind the bar's extension button, which opens them as a
        // popup of its own.
        auto* mehr = leiste->findChild<QAbstractButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_TRUE(mehr && mehr->isVisible()) << pfad.front().toStdString() << " is not shown on the menu bar";
        // The popup may run a loop of its own, and the click on the button then returns only after
        // it closes. The timer is therefore set first and walks the path from inside that loop.
        auto* takt = new QTimer(qApp);
        QObject::connect(takt, &QTimer::timeout, takt, [takt, pfad] {
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menue)
                return;
            // Stopped before the walk, which runs events itself: another tick would start a second
            // walk through the same menu.
            takt->stop();
            takt->deleteLater();
            // The whole path is passed on, because the popup lists the menus themselves, beginning
            // with pfad[0].
            imAufklappmenue(menue, pfad);
        });
        takt->start(5);
        QTest::mouseClick(mehr, Qt::LeftButton);
        ereignisse();
        return;
    }
    // A command may end the window whose menu it is, its actions with it.
    const QPointer<QAction> titel = oben;
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(oben).center());
    ereignisse();
    QPointer<QMenu> menue = titel ? titel->menu() : nullptr;
    // Starts at the second caption, the first having been clicked on the bar. A path of one
    // caption is just that click, for an entry that is a command itself.
    for (int i = 1; i < pfad.size(); ++i) {
        ASSERT_NE(menue, nullptr) << pfad[i - 1].toStdString() << " has no entries";
        ASSERT_TRUE(menue->isVisible()) << pfad[i - 1].toStdString() << " did not open";
        const QPointer<QAction> eintrag = aktionMit(menue->actions(), pfad[i]);
        ASSERT_NE(eintrag, nullptr) << "no entry \"" << pfad[i].toStdString() << "\" in "
                                    << beschriftungen(menue->actions()).toStdString();
        ASSERT_TRUE(eintrag->isVisible()) << pfad[i].toStdString() << " is hidden";
        ASSERT_TRUE(eintrag->isEnabled()) << pfad[i].toStdString() << " is disabled";
        // The command may end the window that held it ("Beenden").
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
        ereignisse();
        if (i + 1 == pfad.size())
            break;
        ASSERT_FALSE(eintrag.isNull()) << pfad[i].toStdString() << " went with its window";
        menue = eintrag->menu();
    }
}

// Needs a popup that is already open, for instance after a right click. No events are run after
// the click, so the caller has to let the command's consequences happen.
void Programmlauf::popupWaehlen(const QString& eintrag)
{
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr) << "no popup menu is open";
    QAction* a = aktionMit(menue->actions(), eintrag);
    ASSERT_NE(a, nullptr) << "no entry \"" << eintrag.toStdString() << "\" in "
                          << beschriftungen(menue->actions()).toStdString();
    ASSERT_TRUE(a->isVisible() && a->isEnabled()) << eintrag.toStdString() << " is hidden or disabled";
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
}

// Returns at once, so it must be called before the step that opens the dialog. The modal window
// open at the time of the call is left out, which lets an action inside one dialog prepare for the
// next. If no dialog comes, the timer keeps looking and takes whichever opens later.
void Programmlauf::sobaldModal(std::function<void(QWidget*)> handlung)
{
    auto* takt = new QTimer(qApp);
    // Guarded: a window made later may take the address of one gone.
    const QPointer<QWidget> vorher = QApplication::activeModalWidget();
    QObject::connect(takt, &QTimer::timeout, takt, [takt, vorher, handlung = std::move(handlung)] {
        QWidget* modal = QApplication::activeModalWidget();
        // A menu popping up on the way to the dialog is no dialog.
        if (!modal || modal == vorher || !modal->isVisible() || QApplication::activePopupWidget())
            return;
        // Stopped before the action, which may run events and would otherwise be called again. The
        // timer is in the middle of its own signal, so it is deleted later, not here.
        takt->stop();
        takt->deleteLater();
        handlung(modal);
    });
    takt->start(5);
}

bool Programmlauf::warten(const std::function<bool()>& bedingung, int ms)
{
    QDeadlineTimer frist(ms);
    // The condition is tested before the deadline, so one that already holds returns without
    // running events, and one that came true in the last round still counts.
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Yields the processor between rounds. qWait also carries out deferred deletions, so a
        // condition that looks at a widget has to hold it in a QPointer.
        QTest::qWait(5);
    }
    return true;
}

void Programmlauf::schluesselImOeffnenDialog(const QString& name)
{
    sobaldModal([name](QWidget* modal) {
        auto* dialog = qobject_cast<frmOpenBook*>(modal);
        // A failed assertion leaves only this action; the dialog stays open until the watch closes
        // it.
        ASSERT_NE(dialog, nullptr);
        QListWidget* liste = dialog->dateiliste();
        // MatchFixedString compares the whole caption without regard to case; exactly one hit is
        // demanded, so that the click is not ambiguous.
        const QList<QListWidgetItem*> treffer = liste->findItems(name, Qt::MatchFixedString);
        ASSERT_EQ(treffer.size(), 1) << name;
        // Without scrolling, the entry's rectangle may lie outside the visible part of the list,
        // and the click would miss it.
        liste->scrollToItem(treffer.front());
        klicken(liste->viewport(), liste->visualItemRect(treffer.front()).center());
        klicken(dialog->cmdOpenBook());
    });
}

bool Programmlauf::seiteGeladen(frmHTTP& ansicht, int ms)
{
    // The engine's page is a child of its view; its title is set once a
    // document stands (the address when the page names none).
    const auto seite = [&ansicht]() -> const QObject* {
        // Looked up afresh at each round, because view and page may come into being only during
        // the wait. The view is asked for only once the browser exists.
        const QWidget* view = ansicht.isVisible() && ansicht.browserAngelegt() ? ansicht.HTMLView() : nullptr;
        if (!view)
            return nullptr;
        for (const QObject* kind : view->children()) {
            // Class and properties are asked by name, so this code needs no header of the browser
            // engine.
            if (kind->inherits("QWebEnginePage"))
                return kind;
        }
        return nullptr;
    };
    return warten(
        [&] {
            const QObject* s = seite();
            return s && !ansicht.seitenadresse().isEmpty() && !s->property("title").toString().isEmpty()
                   && !s->property("loading").toBool();
        },
        ms);
}

// Gives the program its turn after an input. Called from within a dialog's loop it only processes
// events.
void Programmlauf::ereignisse()
{
    QCoreApplication::processEvents();
    // Outside every event loop, as between two inputs of the user in the
    // program's main loop, windows closed meanwhile go.
    if (QThread::currentThread()->loopLevel() == 0) {
        // processEvents() leaves deferred deletions alone, so they are sent explicitly. At a
        // deeper loop level this is skipped, since a dialog whose loop is still running could be
        // among them. The second pass handles the events the deletions caused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
