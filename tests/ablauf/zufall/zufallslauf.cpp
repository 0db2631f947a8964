/*
 * Drives the program with one random action per turn of the event loop. A step first checks what
 * the step before left behind, then collects what the open windows offer, draws one action by
 * weight and runs it between calls that tell the watch on the key files what may change. The next
 * step is scheduled before the action runs, so when the action opens a modal dialog, further steps
 * run nested inside it. Actions, texts and dialog answers draw from one generator, which is what
 * makes a seed repeatable. The step limit or the first error leads to abwickeln, which closes what
 * is open and ends the loop laufen waits in.
 */
#include "ablauf/zufall/zufallslauf.h"

#include "mainwindow/frmmdi.h"
#include "shared/texttabelle.h"
#include "support/httpserver.h"
#include "textwindow/frmbook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <map>

namespace {

// Turns "&Datei" into "Datei" for the log and for word comparisons. aktionMitText compares the
// texts with their marks instead.
QString ohneKuerzel(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// The user's name for a window or control.
QString name(const QWidget* w)
{
    if (!w)
        return QStringLiteral("?");
    QString n = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (w->isWindow() && !w->windowTitle().isEmpty())
        n += QStringLiteral(" \"%1\"").arg(w->windowTitle());
    return n;
}

// The key window or other MDI child a control lies in, else its window.
QString ortVon(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p) || p->isWindow())
            return name(p);
    return QStringLiteral("?");
}

// Of several entries with the same text the first one is taken. A null result means the entry has
// gone or changed its text since it was listed; the callers then do nothing.
QAction* aktionMitText(const QList<QAction*>& aktionen, const QString& text)
{
    for (QAction* a : aktionen)
        if (!a->isSeparator() && a->text() == text)
            return a;
    return nullptr;
}

// Decides by object name or by a word in either language whether an action may save: "Speichern
// unter" matches through "speicher". A match makes ausfuehren allow the key windows' files to hold
// their windows' text afterwards.
bool speichernd(const QString& objektname, const QString& text)
{
    static const QStringList namen{QStringLiteral("Sichern"), QStringLiteral("mnuFileSave"),
                                   QStringLiteral("mnuTextSave"), QStringLiteral("mnuRichTextSave"),
                                   QStringLiteral("mnuTextSaveAs")};
    const QString t = ohneKuerzel(text);
    return namen.contains(objektname) || t.contains(QLatin1String("speicher"), Qt::CaseInsensitive)
           || t.contains(QLatin1String("save"), Qt::CaseInsensitive);
}

// The program is ended only at the end of the run.
bool beendet(const QString& objektname, const QString& text)
{
    static const QStringList namen{QStringLiteral("mnuQuit"), QStringLiteral("mnuExit")};
    const QString t = ohneKuerzel(text);
    return namen.contains(objektname) || t == QLatin1String("Beenden") || t == QLatin1String("Quit")
           || t == QLatin1String("Exit");
}

// findChildren also returns the contents of dialogs that have this window as parent; the test of
// window() leaves those to their own window. Names starting with "qt_" belong to helper widgets
// inside Qt's own controls.
bool zeigt(const QWidget* w, const QWidget& fenster)
{
    return w->isVisible() && w->isEnabled() && w->window() == &fenster
           && !w->objectName().startsWith(QLatin1String("qt_"));
}

// A press and its release. What the press does may take the widget away (a
// popup closes, a dialog it opened closed the window): on a desktop the
// release then reaches no widget, and here it is not sent to the one gone.
// QTest::mouseClick would send it all the same.
void druecken(QWidget* ziel, QPoint stelle, Qt::MouseButton knopf)
{
    const QPointer<QWidget> bleibt(ziel);
    QTest::mousePress(ziel, knopf, {}, stelle);
    // QTest keeps its own record of pressed buttons. When no release is sent, the button has to be
    // cleared there, or later mouse events would still report it as held down.
    if (bleibt)
        QTest::mouseRelease(ziel, knopf, {}, stelle);
    else
        QTestPrivate::qtestMouseButtons.setFlag(knopf, false);
}

// A click as on a desktop: the window clicked into becomes the active one
// (the activation arrives with the next events; the click itself is
// delivered now). No events are run here: the driver's next step must not
// start inside this one but in a loop a dialog opens.
void klick(QWidget* ziel, QPoint stelle, Qt::MouseButton knopf = Qt::LeftButton, bool doppelt = false)
{
    if (!ziel)
        return;
    QWidget* fenster = ziel->window();
    // A popup receives its click without being made the active window.
    if (fenster->windowType() != Qt::Popup && fenster != QApplication::activeWindow())
        fenster->activateWindow();
    if (doppelt)
        QTest::mouseDClick(ziel, knopf, {}, stelle);
    else
        druecken(ziel, stelle, knopf);
}

void klickAufStelle(QTextEdit* box, int stelle, Qt::MouseButton knopf, bool doppelt = false)
{
    QTextCursor cursor(box->document());
    // characterCount includes the closing paragraph mark, so the last valid position is one less,
    // and an empty document still allows 0.
    cursor.setPosition(std::clamp(stelle, 0, box->document()->characterCount() - 1));
    QRect ort = box->cursorRect(cursor);
    // A place outside the visible part is scrolled to about the middle: with a viewport 200 high
    // and the place at 500, the bar moves by 400 and the place comes to 100, as far as the bar's
    // range allows. The rectangle is in viewport coordinates and must be read again after the
    // scroll.
    if (!box->viewport()->rect().contains(ort.center())) {
        QScrollBar* leiste = box->verticalScrollBar();
        leiste->setValue(leiste->value() + ort.center().y() - box->viewport()->height() / 2);
        ort = box->cursorRect(cursor);
    }
    klick(box->viewport(), QPoint(ort.x(), ort.center().y()), knopf, doppelt);
}

// The close button in the title bar of an MDI child.
QPoint schliessknopf(QMdiSubWindow* rahmen)
{
    return Programmlauf::schliessknopf(rahmen).center();
}

// The weights belong to kinds of action, not to single ones. They add up to 108, so with every
// kind on offer a menu would come up 24 times in 108. A kind missing here counts as 1. An open
// popup offers nothing but its own actions, so its weight then has no rival.
const std::map<QString, int> kGewichte{
    {QStringLiteral("menue"), 24},  {QStringLiteral("knopf"), 20},   {QStringLiteral("link"), 14},
    {QStringLiteral("text"), 6},    {QStringLiteral("tippen"), 10},  {QStringLiteral("taste"), 5},
    {QStringLiteral("reiter"), 4},  {QStringLiteral("liste"), 4},    {QStringLiteral("auswahl"), 3},
    {QStringLiteral("adresse"), 3}, {QStringLiteral("feld"), 3},     {QStringLiteral("flaeche"), 6},
    {QStringLiteral("unterfenster"), 3}, {QStringLiteral("schliessen"), 2}, {QStringLiteral("popup"), 1},
};

} // namespace

// The state of the environment and of the source tree's sample is recorded here, before laufen
// starts the program; nachDemSchrittPruefen compares against both. The root path is cleaned
// because the dialogs compare paths as text.
Zufallslauf::Zufallslauf(unsigned saat, int schritte, Edition::Sprache sprache)
    : m_saat(saat), m_schritte(schritte), m_zufall(saat), m_lauf(sprache)
{
    m_server = std::make_unique<HttpServer>();
    HttpServer::Antwort seite;
    // Both routes serve this same page, so its link leads to a page that exists.
    seite.koerper = "<html><body><p>Seite</p><a href=\"/zweite.htm\">weiter</a></body></html>";
    m_server->route(QStringLiteral("/seite.htm"), seite);
    m_server->route(QStringLiteral("/zweite.htm"), seite);
    m_dialoge = std::make_unique<Zufallsdialoge>(m_zufall, QDir::cleanPath(m_lauf.stamm()),
                                                 [this](const QString& z) { protokollieren(z); });
    m_dialoge->beiAntwort = [this](const Zufallsdialoge::Antwortprotokoll& a) { beiAntwort(a); };
    m_aufsicht = std::make_unique<Schluesselaufsicht>(QDir::cleanPath(m_lauf.stamm()));
    m_quellbeispiel = Baum_lesen(QStringLiteral(LUMORA_QUELLBAUM "/tests/ablauf/beispiel"));
    m_umgebungVorher = m_lauf.umgebung();
}

Zufallslauf::~Zufallslauf() = default;

void Zufallslauf::protokollieren(const QString& zeile)
{
    m_protokoll << zeile;
    std::printf("%s\n", zeile.toUtf8().constData());
    // Each line is flushed at once, so the log still ends with the current step if the program
    // crashes or hangs in it.
    std::fflush(stdout);
}

// Uses the generator the dialogs use too. One draw more or less anywhere changes everything that
// follows for the same seed.
int Zufallslauf::wuerfeln(int anzahl)
{
    return std::uniform_int_distribution<int>(0, anzahl - 1)(m_zufall);
}

// Strings together one to four pieces, where a piece may repeat. A brace can therefore stand
// without its partner, and an empty text never comes out.
QString Zufallslauf::zufallstext()
{
    static const QStringList stuecke{QStringLiteral("a"),   QStringLiteral("Käfer "), QStringLiteral("#"),
                                     QStringLiteral("..."), QStringLiteral(">>>"),    QStringLiteral("[Abb.1]"),
                                     QStringLiteral("{"),   QStringLiteral("}"),      QStringLiteral("12"),
                                     QStringLiteral(" "),   QStringLiteral("ß"),      QStringLiteral("\t")};
    QString text;
    const int anzahl = 1 + wuerfeln(4);
    for (int i = 0; i < anzahl; ++i)
        text += stuecke[wuerfeln(static_cast<int>(stuecke.size()))];
    return text;
}

// Translates an answer into what the watch on the key files must accept. It runs while the program
// waits for the answer, thus before the program acts on it. One text can match several of the word
// groups and then grants each of them.
void Zufallslauf::beiAntwort(const Zufallsdialoge::Antwortprotokoll& a)
{
    const bool zugestimmt = a.antwort == Dialoge::Antwort::Ja || a.antwort == Dialoge::Antwort::Ok;
    if (a.datei) {
        // Among the file dialogs only a save dialog with a chosen path allows a change; opening,
        // choosing a folder or cancelling allows none.
        if (a.speichern && !a.wert.isEmpty())
            m_aufsicht->speichernUnter(a.wert);
        return;
    }
    if (!zugestimmt)
        return;
    if (a.text.contains(QLatin1String("speicher"), Qt::CaseInsensitive)
        || a.text.contains(QLatin1String("save"), Qt::CaseInsensitive)) {
        // The window may be gone when the step ends.
        m_aufsicht->speichernZugesagt(a.text);
        // Read by ausfuehren and abwickeln once the action or the closing has returned, to take in
        // what the windows were saved with.
        m_speichernGefragt = true;
    }
    if (a.text.contains(QLatin1String("formatiert"), Qt::CaseInsensitive)
        || a.text.contains(QLatin1String("formatted"), Qt::CaseInsensitive))
        m_aufsicht->alsRtf();
    if (a.text.contains(QLatin1String("anlegen"), Qt::CaseInsensitive)
        || a.text.contains(QLatin1String("create"), Qt::CaseInsensitive))
        m_aufsicht->angelegt(a.text);
    // Word stems catch several forms: "delet" fits both "delete" and "deleting".
    static const QStringList loeschen{QStringLiteral("lösch"), QStringLiteral("delet"), QStringLiteral("entfern"),
                                      QStringLiteral("remov")};
    for (const QString& wort : loeschen)
        if (a.text.contains(wort, Qt::CaseInsensitive))
            m_aufsicht->dateienGenannt(a.text);
}

// Runs the whole test and returns the errors found, empty when there were none. It blocks in its
// own event loop until abwickeln calls m_ende, and takes the program down only after that loop has
// ended.
QStringList Zufallslauf::laufen()
{
    protokollieren(QStringLiteral("Saat %1, %2 Schritte, %3").arg(m_saat).arg(m_schritte)
                       .arg(m_lauf.englisch() ? QStringLiteral("lumora_en") : QStringLiteral("Lumora")));
    if (!m_lauf.starten())
        return {QStringLiteral("the program did not start")};
    m_rahmen = &m_lauf.rahmen();
    QEventLoop schleife;
    // m_ende refers to the loop on this stack frame, so it may be called only while exec runs.
    m_ende = [&schleife] { schleife.quit(); };
    schrittPlanen();
    schleife.exec();
    m_lauf.abbauen();
    // The step number and the seed go in front of the errors, so that the message alone is enough
    // to run the same case again.
    if (!m_fehler.isEmpty())
        m_fehler.prepend(QStringLiteral("seed %1, at step %2 (LUMORA_ZUFALL_SAAT=%1 replays it)").arg(m_saat).arg(m_nummer));
    return m_fehler;
}

// The timer fires in whichever event loop runs next, the outer one or that of a dialog. It
// captures this object, which must therefore outlive pending timers; once m_fertig is set, a late
// one returns without doing anything.
void Zufallslauf::schrittPlanen()
{
    QTimer::singleShot(0, qApp, [this] { schritt(); });
}

// Collects all errors of one check instead of stopping at the first, and adds them to m_fehler.
// schritt tests that list right afterwards and ends the run.
bool Zufallslauf::nachDemSchrittPruefen()
{
    QStringList fehler;
    // Must come before pruefen: a save agreed to in a step that still runs may have changed the
    // raw text since it was granted.
    m_aufsicht->auffrischen();
    if (!m_rahmen || !m_rahmen->isVisible())
        fehler << QStringLiteral("the program's main window is gone");
    // An export may still be running around this nested check, and the files it copies must then
    // be accepted.
    fehler << m_aufsicht->pruefen(m_exporte > 0);
    // A window remembers the widget that had its focus and gives it back when
    // it is activated again; one that has gone since crashes only then, steps
    // later. Only the pointers are compared: a gone one is not touched.
    const QWidgetList lebende = QApplication::allWidgets();
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (QWidget* merkt = fenster->focusWidget(); merkt && !lebende.contains(merkt))
            fehler << QStringLiteral("window %1 keeps a focus widget that is gone").arg(fenster->objectName());
    // Compares with the state before the program was started, so a change made at any earlier
    // point is found too.
    const QStringList aussen = Unterschiede(m_umgebungVorher, m_lauf.umgebung());
    for (const QString& u : aussen)
        fehler << QStringLiteral("outside the group copy: %1").arg(u);
    const QStringList quelle = Unterschiede(m_quellbeispiel, Baum_lesen(QStringLiteral(LUMORA_QUELLBAUM "/tests/ablauf/beispiel")));
    for (const QString& u : quelle)
        fehler << QStringLiteral("in the source tree's sample: %1").arg(u);
    for (const QString& f : fehler)
        protokollieren(QStringLiteral("  FEHLER: ") + f);
    m_fehler << fehler;
    return fehler.isEmpty();
}

void Zufallslauf::schritt()
{
    if (m_fertig)
        return;
    // A run of many steps takes longer than any one task; only a step that
    // never lets the next one come is a hang. A step takes a moment on the
    // sample group, and never minutes, whatever the machine.
    m_lauf.wacheAufziehen(150000);
    // The check comes at the start of the following step, not at the end of an action. With a
    // modal dialog open the action has not returned yet, and the check then sees the state inside
    // the dialog. Before the first step there is nothing to check.
    if (m_nummer > 0 && m_fehler.isEmpty())
        nachDemSchrittPruefen();
    // This can be reached inside a dialog's loop while outer steps still wait; abwickeln closes
    // the dialog first.
    if (m_nummer >= m_schritte || !m_fehler.isEmpty()) {
        abwickeln();
        return;
    }
    const std::vector<Handlung> alle = handlungen();
    // The pointer leads into the list above, which stays alive on this stack frame while the
    // action runs. Nested steps build lists of their own.
    const Handlung* h = waehlen(alle);
    if (!h) {
        protokollieren(QStringLiteral("Schritt %1: nichts zu tun").arg(m_nummer + 1));
        m_fehler << QStringLiteral("no window offers anything to do");
        abwickeln();
        return;
    }
    // Counted up before the log line, so the number in an error message is that of the last step
    // logged.
    ++m_nummer;
    protokollieren(QStringLiteral("Schritt %1: %2").arg(m_nummer).arg(h->beschreibung));
    ausfuehren(*h);
}

// Runs one action between the calls to the watch. vorDemSchritt must see the windows' files before
// anything happens, and nachDemSchritt needs that record to follow a rename; schritteFertig comes
// last, when no action is left on the stack.
void Zufallslauf::ausfuehren(const Handlung& h)
{
    m_aufsicht->vorDemSchritt();
    m_speichernGefragt = false;
    const bool speichert = h.speichert;
    const bool umbenennt = h.umbenennt;
    const bool exportiert = h.exportiert;
    // A counter, not a flag, because another export can start in a step nested inside this one. It
    // must already be raised when the action runs, since nested checks read it.
    m_exporte += exportiert ? 1 : 0;
    // The next step comes in the next turn of whichever loop runs then: a
    // modal dialog this one opens runs it inside.
    schrittPlanen();
    // Counts the actions on the stack. If step 5 opens a dialog and step 6 runs inside it, the
    // depth is 2; after step 6 it is 1, so schritteFertig waits until step 5 has returned as well.
    ++m_tiefe;
    const std::function<void()> tun = h.tun;
    tun();
    --m_tiefe;
    if (exportiert) {
        --m_exporte;
        // Called only after the export has returned, so the copies are taken in as they finally
        // are.
        m_aufsicht->kopienErlauben();
    }
    // The first condition was known from the control's name before the step, the second arises
    // from a question answered during it.
    if (speichert || m_speichernGefragt)
        m_aufsicht->fensterSpeichern();
    m_aufsicht->nachDemSchritt(umbenennt);
    if (m_tiefe == 0)
        m_aufsicht->schritteFertig();
    m_speichernGefragt = false;
}

// Undoes the nesting one layer per turn: a popup, then a modal window, then actions still running.
// After each it schedules itself again and returns, because the loop that shows a dialog can end
// only when this call has left it. Only with nothing left open is the main window closed.
void Zufallslauf::abwickeln()
{
    if (m_fertig)
        return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QTest::keyClick(popup, Qt::Key_Escape);
        QTimer::singleShot(0, qApp, [this] { abwickeln(); });
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        protokollieren(QStringLiteral("Ende: schliesse %1").arg(name(modal)));
        // reject ends a dialog as its cancel would; any other modal window is closed like an
        // ordinary one.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, qApp, [this] { abwickeln(); });
        return;
    }
    if (m_tiefe > 0) {
        // A step still runs its own loop (a transfer, a wait): let it end.
        QTimer::singleShot(20, qApp, [this] { abwickeln(); });
        return;
    }
    // From here on pending timers for schritt and abwickeln return at once. That matters because
    // closing the window below runs events again.
    m_fertig = true;
    // The user quits: the questions are answered, none cancelled.
    m_dialoge->zumEnde = true;
    // The first two attempts answer at random without cancelling, the third and fourth answer Nein
    // wherever it is offered. A save that keeps failing thus cannot hold the window open through
    // all four.
    for (int versuch = 1; m_rahmen && m_rahmen->isVisible() && versuch <= 4; ++versuch) {
        protokollieren(QStringLiteral("Ende: das Hauptfenster wird geschlossen"));
        m_dialoge->nurNein = versuch > 2;
        // Each attempt takes a fresh record, since an earlier one may already have saved or closed
        // some windows.
        m_aufsicht->vorDemSchritt();
        m_speichernGefragt = false;
        m_rahmen->close();
        // Lets the events caused by closing run before the loop looks at the window again.
        Programmlauf::ereignisse();
        if (m_speichernGefragt)
            m_aufsicht->fensterSpeichern();
    }
    if (m_rahmen && m_rahmen->isVisible())
        m_fehler << QStringLiteral("the program did not end when its main window was closed");
    // Closing can still write key files, so they are compared once more. Errors found here join
    // the earlier ones before m_ende releases laufen.
    const QStringList fehler = m_aufsicht->pruefen();
    for (const QString& f : fehler)
        protokollieren(QStringLiteral("  FEHLER nach dem Ende: ") + f);
    m_fehler << fehler;
    m_ende();
}

// Draws the kind first and then evenly within it, so thirty buttons on a window do not crowd out
// its one link. Returns null only for an empty list.
const Zufallslauf::Handlung* Zufallslauf::waehlen(const std::vector<Handlung>& alle)
{
    std::map<QString, std::vector<const Handlung*>> nachArt;
    for (const Handlung& h : alle)
        nachArt[h.art].push_back(&h);
    if (nachArt.empty())
        return nullptr;
    int summe = 0;
    for (const auto& [art, liste] : nachArt)
        summe += kGewichte.count(art) ? kGewichte.at(art) : 1;
    // The throw is counted down along the kinds in the map's order. With menue 24, taste 5 and
    // tippen 10 the sum is 39; a throw of 26 leaves 2 after menue and -3 after taste, so a key is
    // pressed.
    int wurf = wuerfeln(summe);
    for (const auto& [art, liste] : nachArt) {
        wurf -= kGewichte.count(art) ? kGewichte.at(art) : 1;
        if (wurf < 0)
            return liste[wuerfeln(static_cast<int>(liste.size()))];
    }
    return nullptr;
}

// Lists what a user could do now without doing any of it. The actions hold their widgets through
// QPointer, because the first click or key of an action may delete the widget its next one is
// meant for.
std::vector<Zufallslauf::Handlung> Zufallslauf::handlungen()
{
    std::vector<Handlung> h;
    // An open popup takes mouse and keyboard for itself, so nothing behind it is offered.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popupHandlungen(*popup, h);
        return h;
    }
    QList<QWidget*> fenster;
    // A modal window blocks input to the others; without one, all visible top-level windows take
    // part.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        fenster << modal;
    } else {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const Qt::WindowType art = w->windowType();
            if (w->isVisible() && art != Qt::Popup && art != Qt::ToolTip && art != Qt::Desktop)
                fenster << w;
        }
    }
    for (QWidget* f : fenster) {
        fensterHandlungen(*f, h);
        textHandlungen(*f, h);
    }
    // Added once and not per window, since the whole program has a single focus widget.
    tippHandlungen(h);
    return h;
}

void Zufallslauf::popupHandlungen(QWidget& popup, std::vector<Handlung>& h)
{
    QPointer<QWidget> p = &popup;
    h.push_back({QStringLiteral("popup"), QStringLiteral("Escape in %1").arg(name(&popup)),
                 [p] { if (p) QTest::keyClick(p, Qt::Key_Escape); }});
    auto* menue = qobject_cast<QMenu*>(&popup);
    if (!menue) {
        // A list popping up from a box: the user moves in it and takes one.
        h.push_back({QStringLiteral("popup"), QStringLiteral("Pfeil ab und Eingabe in %1").arg(name(&popup)),
                     [p] {
                         if (!p)
                             return;
                         QTest::keyClick(p, Qt::Key_Down);
                         // The arrow key may already have closed the list, so the pointer is
                         // tested again.
                         if (p)
                             QTest::keyClick(p, Qt::Key_Return);
                     }});
        return;
    }
    for (QAction* a : menue->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || beendet(a->objectName(), a->text()))
            continue;
        // The entry is found again when the step runs: the menu may have
        // been rebuilt, its actions with it.
        QPointer<QMenu> m = menue;
        const QString text = a->text();
        Handlung handlung{QStringLiteral("popup"), QStringLiteral("Menüpunkt \"%1\"").arg(ohneKuerzel(a->text())),
                          [m, text] {
                              if (QAction* aktion = m ? aktionMitText(m->actions(), text) : nullptr)
                                  druecken(m, m->actionGeometry(aktion).center(), Qt::LeftButton);
                          }};
        // An entry with a submenu merely opens it and saves nothing itself.
        handlung.speichert = !a->menu() && speichernd(a->objectName(), a->text());
        // Tells the watch that the file's old name may disappear in this step.
        handlung.umbenennt = a->objectName() == QLatin1String("mnuRename");
        h.push_back(std::move(handlung));
    }
}

// Rows, texts and click positions are drawn while the list is built, also for actions that are not
// chosen in the end. A control more or less on a window therefore changes the later course of a
// seed.
void Zufallslauf::fensterHandlungen(QWidget& fenster, std::vector<Handlung>& h)
{
    // The search goes through all levels, so the menu bars of MDI children are found as well;
    // ortVon names the child in the log.
    for (QMenuBar* leiste : fenster.findChildren<QMenuBar*>()) {
        if (!zeigt(leiste, fenster))
            continue;
        for (QAction* a : leiste->actions()) {
            // An entry without text is left out, as the action finds its entry again by the text.
            if (a->isSeparator() || !a->isVisible() || !a->isEnabled() || ohneKuerzel(a->text()).trimmed().isEmpty()
                || beendet(a->objectName(), a->text()))
                continue;
            QPointer<QMenuBar> l = leiste;
            const QString text = a->text();
            Handlung handlung{QStringLiteral("menue"),
                              QStringLiteral("[%1] Menüleiste \"%2\"").arg(ortVon(leiste), ohneKuerzel(a->text())),
                              [l, text] {
                                  if (QAction* aktion = l ? aktionMitText(l->actions(), text) : nullptr)
                                      klick(l, l->actionGeometry(aktion).center());
                              }};
            handlung.speichert = !a->menu() && speichernd(a->objectName(), a->text());
            h.push_back(std::move(handlung));
        }
    }
    for (QAbstractButton* knopf : fenster.findChildren<QAbstractButton*>()) {
        if (!zeigt(knopf, fenster) || beendet(knopf->objectName(), knopf->text()))
            continue;
        QPointer<QAbstractButton> k = knopf;
        Handlung handlung{QStringLiteral("knopf"),
                          QStringLiteral("[%1] Knopf %2 \"%3\"").arg(ortVon(knopf), knopf->objectName(), ohneKuerzel(knopf->text())),
                          [k] {
                              // Clicks at most 6 pixels from the left edge, or in the middle of a
                              // narrower button. A check box or radio button reacts on its mark
                              // and label, and in a wide one the centre may lie beyond them.
                              if (k)
                                  klick(k, QPoint(std::min(6, k->width() / 2), k->height() / 2));
                          }};
        handlung.speichert = speichernd(knopf->objectName(), knopf->text());
        // These two buttons start an export; the mark raises m_exporte while their action runs.
        handlung.exportiert = knopf->objectName() == QLatin1String("cmdExport")
                              || knopf->objectName() == QLatin1String("HTMLTransfer");
        h.push_back(std::move(handlung));
    }
    for (QTabBar* reiter : fenster.findChildren<QTabBar*>()) {
        if (!zeigt(reiter, fenster))
            continue;
        for (int i = 0; i < reiter->count(); ++i) {
            if (!reiter->isTabEnabled(i))
                continue;
            QPointer<QTabBar> r = reiter;
            // The tab already in front gets a double click, the others a single one.
            const bool doppelt = i == reiter->currentIndex();
            h.push_back({QStringLiteral("reiter"),
                         QStringLiteral("[%1] %2 Reiter %3 \"%4\"")
                             .arg(ortVon(reiter), doppelt ? QStringLiteral("Doppelklick auf") : QStringLiteral("Klick auf"))
                             .arg(i)
                             .arg(reiter->tabText(i)),
                         [r, i, doppelt] {
                             if (!r || i >= r->count())
                                 return;
                             klick(r, r->tabRect(i).center(), Qt::LeftButton, doppelt);
                         }});
        }
    }
    for (QComboBox* box : fenster.findChildren<QComboBox*>()) {
        if (!zeigt(box, fenster))
            continue;
        QPointer<QComboBox> b = box;
        // An editable box is treated as an address line. The candidates are a page the server has,
        // one it has no route for, a page and a key from the group, an empty address and random
        // text.
        if (box->isEditable()) {
            const QStringList adressen{m_server->adresse(QStringLiteral("/seite.htm")),
                                       m_server->adresse(QStringLiteral("/fehlt.htm")),
                                       QDir::cleanPath(m_lauf.gruppe() + QStringLiteral("/html/carabus.htm")),
                                       QDir::cleanPath(m_lauf.schluessel(QStringLiteral("cychrus.txt"))),
                                       QString(), zufallstext()};
            const QString adresse = adressen[wuerfeln(static_cast<int>(adressen.size()))];
            h.push_back({QStringLiteral("adresse"),
                         QStringLiteral("[%1] in %2 \"%3\" und Eingabe").arg(ortVon(box), box->objectName(), adresse),
                         [b, adresse] {
                             if (!b || !b->lineEdit())
                                 return;
                             klick(b->lineEdit(), b->lineEdit()->rect().center());
                             // The click may have taken the box away, hence the test before each
                             // further use.
                             if (!b)
                                 return;
                             // Selects the old address so that the typed one replaces it.
                             b->lineEdit()->selectAll();
                             Programmlauf::tippenIn(b->lineEdit(), adresse);
                             if (b)
                                 QTest::keyClick(b->lineEdit(), Qt::Key_Return);
                         }});
        } else if (box->count() > 0) {
            // This step only opens the list. Choosing from it is left to a later step, which finds
            // the open list as a popup.
            h.push_back({QStringLiteral("auswahl"), QStringLiteral("[%1] Klappliste %2 öffnen").arg(ortVon(box), box->objectName()),
                         [b] {
                             if (b)
                                 klick(b, b->rect().center());
                         }});
        }
    }
    for (QAbstractItemView* liste : fenster.findChildren<QAbstractItemView*>()) {
        if (!zeigt(liste, fenster) || !liste->model() || liste->model()->rowCount(liste->rootIndex()) == 0)
            continue;
        const int zeile = wuerfeln(liste->model()->rowCount(liste->rootIndex()));
        const bool doppelt = wuerfeln(3) == 0;
        QPointer<QAbstractItemView> l = liste;
        h.push_back({QStringLiteral("liste"),
                     QStringLiteral("[%1] %2 auf Zeile %3 von %4").arg(ortVon(liste), doppelt ? QStringLiteral("Doppelklick") : QStringLiteral("Klick")).arg(zeile).arg(liste->objectName()),
                     [l, zeile, doppelt] {
                         // The model may have fewer rows by now than when the row was drawn.
                         if (!l || !l->model() || zeile >= l->model()->rowCount(l->rootIndex()))
                             return;
                         const QModelIndex index = l->model()->index(zeile, 0, l->rootIndex());
                         // visualRect depends on the scroll position, so the row has to be
                         // scrolled into view before its place is asked for.
                         l->scrollTo(index);
                         const QPoint punkt = l->visualRect(index).center();
                         klick(l->viewport(), punkt, Qt::LeftButton, doppelt);
                     }});
    }
    for (QLineEdit* feld : fenster.findChildren<QLineEdit*>()) {
        // The input line inside a combo box or spin box is part of that control and is not offered
        // as a field of its own.
        if (!zeigt(feld, fenster) || feld->isReadOnly() || qobject_cast<QComboBox*>(feld->parentWidget())
            || qobject_cast<QAbstractSpinBox*>(feld->parentWidget()))
            continue;
        QPointer<QLineEdit> f = feld;
        const QString text = zufallstext();
        const bool eingabe = wuerfeln(2) == 0;
        h.push_back({QStringLiteral("feld"),
                     QStringLiteral("[%1] in Feld %2 \"%3\"%4").arg(ortVon(feld), feld->objectName(), text,
                                                                  eingabe ? QStringLiteral(" und Eingabe") : QString()),
                     [f, text, eingabe] {
                         if (!f)
                             return;
                         klick(f, f->rect().center());
                         Programmlauf::tippenIn(f, text);
                         // Typing can close the window, so the field is tested before the Return
                         // key is sent.
                         if (f && eingabe)
                             QTest::keyClick(f, Qt::Key_Return);
                     }});
    }
    for (QWidget* flaeche : fenster.findChildren<QWidget*>()) {
        // The class is compared by its name at run time, so none of these headers is needed here;
        // inherits also accepts classes derived from the web view.
        const QByteArray klasse = flaeche->metaObject()->className();
        if (!zeigt(flaeche, fenster) || (klasse != "Thumbnailraster" && klasse != "Bildansicht"
                                         && !flaeche->inherits("QWebEngineView")))
            continue;
        QPointer<QWidget> f = flaeche;
        // The place is kept as a share of the size, at least 5 percent from each edge, and turned
        // into pixels when the action runs: 0.25 of a width of 400 is 100.
        const double x = std::uniform_real_distribution<double>(0.05, 0.95)(m_zufall);
        const double y = std::uniform_real_distribution<double>(0.05, 0.95)(m_zufall);
        // The number selects both the word in the log and the button below: 1 is the right button,
        // 3 the middle one, 2 a left double click. The order of arten must agree with that.
        const int wie = wuerfeln(4);
        static const char* const arten[] = {"Klick", "Rechtsklick", "Doppelklick", "Mittelklick"};
        h.push_back({QStringLiteral("flaeche"),
                     QStringLiteral("[%1] %2 in %3 bei %4 %").arg(ortVon(flaeche), QString::fromLatin1(arten[wie]),
                                                                   QString::fromLatin1(klasse)).arg(qRound(x * 100)),
                     [f, x, y, wie] {
                         if (!f)
                             return;
                         const QPoint punkt(qRound(f->width() * x), qRound(f->height() * y));
                         klick(f, punkt, wie == 1 ? Qt::RightButton : wie == 3 ? Qt::MiddleButton : Qt::LeftButton,
                               wie == 2);
                     }});
    }
    // The main window gets no action that closes it, only its visible children do. Any other
    // window may be closed in a step.
    if (auto* mdi = qobject_cast<frmMDI*>(&fenster)) {
        for (QMdiSubWindow* rahmen : mdi->mdiBereich()->subWindowList()) {
            if (!rahmen->isVisible())
                continue;
            QPointer<QMdiSubWindow> r = rahmen;
            h.push_back({QStringLiteral("unterfenster"), QStringLiteral("Schließknopf von %1").arg(name(rahmen->widget() ? rahmen->widget() : rahmen)),
                         [r] {
                             if (!r)
                                 return;
                             // The frame knows the button under the pointer
                             // once the pointer moved there.
                             QTest::mouseMove(r, schliessknopf(r));
                             // Moving the pointer runs events: a close asked
                             // for earlier may take the frame meanwhile.
                             if (r)
                                 klick(r, schliessknopf(r));
                         }});
            h.push_back({QStringLiteral("unterfenster"), QStringLiteral("Klick auf die Titelleiste von %1").arg(name(rahmen->widget() ? rahmen->widget() : rahmen)),
                         [r] {
                             if (r)
                                 klick(r, QPoint(r->width() / 3, 8));
                         }});
        }
    } else {
        QPointer<QWidget> f = &fenster;
        // The title bar of a top-level window belongs to the window system and is no widget that
        // could be clicked, so close is called directly.
        h.push_back({QStringLiteral("schliessen"), QStringLiteral("Fenster %1 schließen").arg(name(&fenster)),
                     [f] {
                         if (f)
                             f->close();
                     }});
    }
}

// Offers at most one link and one click in the text per box, however long the text is; the weights
// of the two kinds decide how often they come up.
void Zufallslauf::textHandlungen(QWidget& fenster, std::vector<Handlung>& h)
{
    for (QTextEdit* box : fenster.findChildren<QTextEdit*>()) {
        if (!zeigt(box, fenster))
            continue;
        // The coloured runs: what the key's display offers to click.
        QList<QPair<int, int>> laeufe;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment teil = it.fragment();
                // A run without a colour of its own has the style NoBrush and is skipped, and so
                // is one set to black.
                const QBrush farbe = teil.charFormat().foreground();
                if (farbe.style() != Qt::NoBrush && farbe.color() != QColor(Qt::black) && teil.length() > 0)
                    laeufe.append({teil.position(), teil.length()});
            }
        }
        QPointer<QTextEdit> b = box;
        const QString ort = ortVon(box) + QLatin1Char(' ') + box->objectName();
        if (!laeufe.isEmpty()) {
            const auto [anfang, laenge] = laeufe[wuerfeln(static_cast<int>(laeufe.size()))];
            // Aims one character past the start, since the start itself borders on the text before
            // it. A run at 40 with length 5 is clicked at 41, one of length 1 at 40.
            const int stelle = anfang + std::min(1, laenge - 1);
            // This cursor only reads the text for the log. It is never set in the box, so the
            // user's selection there stays as it is.
            QTextCursor c(box->document());
            c.setPosition(anfang);
            c.setPosition(anfang + laenge, QTextCursor::KeepAnchor);
            h.push_back({QStringLiteral("link"), QStringLiteral("[%1] Klick auf \"%2\"").arg(ort, c.selectedText()),
                         [b, stelle] {
                             if (b)
                                 klickAufStelle(b, stelle, Qt::LeftButton);
                         }});
        }
        const int zeichen = box->document()->characterCount();
        // An empty document counts one character, its closing mark. The draw below leaves that
        // mark out: with 10 counted, positions 0 to 8 can come up.
        if (zeichen > 1) {
            const int stelle = wuerfeln(zeichen - 1);
            const int wie = wuerfeln(3);
            static const char* const arten[] = {"Klick", "Wort wählen und Rechtsklick", "Doppelklick"};
            h.push_back({QStringLiteral("text"),
                         QStringLiteral("[%1] %2 bei Zeichen %3").arg(ort, QString::fromLatin1(arten[wie])).arg(stelle),
                         [b, stelle, wie] {
                             if (!b)
                                 return;
                             // The double click of the second kind selects the word, and the right
                             // click that follows lands on this selection.
                             klickAufStelle(b, stelle, Qt::LeftButton, wie != 0);
                             if (b && wie == 1)
                                 klickAufStelle(b, stelle, Qt::RightButton);
                         }});
        }
    }
}

// Keys go to the widget that has the focus when the list is built. Without a visible one nothing
// is offered.
void Zufallslauf::tippHandlungen(std::vector<Handlung>& h)
{
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || !fokus->isVisible())
        return;
    QPointer<QWidget> f = fokus;
    const QString text = zufallstext();
    const QString ort = ortVon(fokus) + QLatin1Char(' ') + name(fokus);
    h.push_back({QStringLiteral("tippen"), QStringLiteral("[%1] tippt \"%2\"").arg(ort, text), [f, text] {
                     Programmlauf::tippenIn(f, text);
                 }});
    // Editing, moving, the clipboard and F1; the shortcuts for quitting are left out, as their
    // menu entries are elsewhere.
    static const QList<QPair<int, Qt::KeyboardModifiers>> tasten{
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
        {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Home, Qt::NoModifier},
        {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},   {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},   {Qt::Key_F1, Qt::NoModifier}};
    // The two names are structured bindings, which a lambda cannot capture by plain name before
    // C++20, so the capture below gives them again as variables of its own.
    const auto [taste, umschalt] = tasten[wuerfeln(static_cast<int>(tasten.size()))];
    h.push_back({QStringLiteral("taste"),
                 QStringLiteral("[%1] Taste %2").arg(ort, QKeySequence(taste | umschalt).toString()),
                 [f, taste = taste, umschalt = umschalt] {
                     if (f)
                         QTest::keyClick(f, static_cast<Qt::Key>(taste), umschalt);
                 }});
}
