#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

// The frame window's waiting frame (frmMDI.Warten with its label Label3,
// which normally reads "bitte warten!"). Work that blocks for a while, such as
// reading a server listing, shows it with a text of its own. The frame window
// installs itself here; until then nothing is shown.
class Wartehinweis
{
public:
    virtual ~Wartehinweis() = default;

    // Puts `beschriftung` into the label, shows the frame and paints it at once.
    virtual void anzeigen(const QString& beschriftung) = 0;
    // Hides the frame and puts `beschriftung` back into the label.
    virtual void verbergen(const QString& beschriftung) = 0;

    // The label's usual text in this edition ("bitte warten!").
    static QString Standardtext();

    // The one instance the program uses.
    static Wartehinweis& instanz();
    static void setzen(Wartehinweis* hinweis);   // does not take ownership; null restores the default
};

// Shows the waiting frame with its usual text for as long as it lives. The
// frame is hidden through whichever instance is installed by then: the frame
// window may have closed meanwhile.
class Wartezeit
{
public:
    Wartezeit() { Wartehinweis::instanz().anzeigen(Wartehinweis::Standardtext()); }
    ~Wartezeit() { Wartehinweis::instanz().verbergen(Wartehinweis::Standardtext()); }
    Q_DISABLE_COPY_MOVE(Wartezeit)
};

class Warteanzeige;

// Holds back, for as long as it lives, the layout Qt gives a changed text
// box's document in steps on a timer. A command that lets events run while
// it works would otherwise spend its own time laying out documents nobody
// sees yet, or that it is about to replace, and the more of it the busier
// the machine, as events run by the clock. The layout goes on once the
// command has returned; a box that paints meanwhile lays out what it shows,
// and the text boxes of dialogs are laid out as ever. A held-back step comes
// again at once, so it is held back only where the command lets events run
// itself: an event loop inside it (a question waiting for its answer, a
// transfer) sleeps until something happens, and lays out meanwhile.
class Layoutaufschub
{
public:
    Layoutaufschub();
    ~Layoutaufschub();
    Q_DISABLE_COPY_MOVE(Layoutaufschub)

private:
    class Filter;
    std::unique_ptr<Filter> m_filter;
};

// Long work of a command on the interface thread, for as long as it lives:
// the waiting frame shows how far the work has come, a wait the user may
// cancel comes up (Dialoge::warten), and events run every few hundredths of
// a second, so the windows paint and answer. Meanwhile user input reaches
// dialogs only: no second command starts and no window is closed by the
// user; a window the user asked the window system to close (the main
// window's close button) closes once the command has returned. A window
// may still go by other means: the caller guards it. Qt's
// deferred layout of text boxes waits until the work is done
// (Layoutaufschub).
//
// A command made of several long steps holds one for all of them and tells
// which share of the whole each step covers (abschnitt). A step that holds
// one of its own meanwhile (the formatter's run inside a page build) shows
// no second wait: it counts within the command's share for it, and the
// command's Cancel cancels it as well.
class Fortschritt
{
public:
    explicit Fortschritt(const QString& text);
    ~Fortschritt();
    Q_DISABLE_COPY_MOVE(Fortschritt)

    // The work has done `erledigt` of `gesamt` of the part it is in; lets
    // events run when they last ran a while ago. False once the user
    // cancelled.
    bool weiter(qint64 erledigt, qint64 gesamt);
    // Lets events run when they last ran a while ago, the count standing
    // where it stands: for steps that cannot tell how far they came.
    bool weiter();
    bool abgebrochen() const;
    // The work is done but for a last stretch that cannot be undone (it
    // writes what the work made): the count goes to the end of the current
    // part and events run once more, so a Cancel clicked till now still
    // counts; then the wait offers no Cancel for the rest. False when the
    // user cancelled. Inside a command's wait it only counts: the command
    // may still be cancelled after this step.
    bool abschliessen();

    // The work from now on, up to the next call, covers the share from `von`
    // to `bis` percent of the whole; weiter() counts within it.
    void abschnitt(int von, int bis);

    // How long events may wait between two calls that let them run.
    static constexpr int kTaktMs = 50;

    // Whether a wait lives: a step that makes one of its own only once it
    // takes a while makes it at once inside a command's, so that the
    // command's Cancel reaches it from its first moment.
    static bool laeuft();

private:
    // The share of the whole that `erledigt` of `gesamt` of the current
    // part makes, in percent.
    int prozent(qint64 erledigt, qint64 gesamt) const;
    // `sofort`: events run whenever they last ran.
    bool melden(int prozent, bool sofort = false);

    // The wait this one counts within, or none when it is the outermost.
    Fortschritt* m_aussen = nullptr;
    int m_von = 0;
    int m_bis = 100;
    int m_prozent = 0;
    // What the outermost one shows and holds back.
    class Eingabesperre;
    class Eigene;
    std::unique_ptr<Eigene> m_eigene;
};

// A window the program closes itself (an album gone out of date, a load
// that was cancelled) goes while a wait holds the user's close requests
// back: for as long as this lives, requests to close pass.
class Eigenes_Schliessen
{
public:
    Eigenes_Schliessen();
    ~Eigenes_Schliessen();
    Q_DISABLE_COPY_MOVE(Eigenes_Schliessen)
};
