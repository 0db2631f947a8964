// The program's own wait (Qt's progress box) as the user meets it: found
// on the screen, read, and cancelled by a click that comes through the
// window system, as a real click does: to the box's window first, which
// hands it to the button.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

class QProgressDialog;

// The wait shown now, or null.
QProgressDialog* Gezeigte_Warteanzeige();

// The share its bar reads, in percent; -1 while it counts no share.
int Balkenanteil(const QProgressDialog& wait);

// Presses and releases the left button over its Cancel button, through the
// box's window.
void Abbrechen_klicken(QProgressDialog& wait);

// Watches a wait's Cancel button from now on: once the wait offers it no
// more (the button goes out of use), a click on it comes through the box's
// window as a user's click comes that the program reads only when it next
// lets events run.
class Klick_nach_Sperre : public QObject
{
public:
    explicit Klick_nach_Sperre(const QProgressDialog& wait);
    // Whether the button went out of use and the click was sent.
    bool gesendet() const { return m_gesendet; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPointer<QWindow> m_fenster;
    QPoint m_stelle;
    bool m_gesendet = false;
};

// The share the frame's waiting label reads ("bitte warten! 43 %"), or -1.
int Hinweisanteil();

// The processor time the calling thread has used so far, in ms: the work a
// command on the interface thread does, which other work on a busy machine
// does not stretch as it stretches the time on the clock.
qint64 Fadenzeit_ms();

// What a debug or sanitizer build adds to the half second of work a command
// does between a click on Cancel and its end.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_WARTEKNOPF_ASAN
#endif
#endif
#ifdef LUMORA_WARTEKNOPF_ASAN
inline constexpr int Klickspielraum_ms = 2000;
#else
inline constexpr int Klickspielraum_ms = 500;
#endif

// Where a command is cancelled: as soon as its wait is up (0), or once its
// bar has come this far.
struct Abbruchstelle
{
    const char* name;
    int abAnteil;
};

// Names a test of each place by the place's name.
inline std::string Abbruchstellenname(const ::testing::TestParamInfo<Abbruchstelle>& info)
{
    return info.param.name;
}

// What a watch saw of the wait while a command ran.
struct Abbruchbeobachtung
{
    bool aufgetaucht = false;
    // The work (Fadenzeit_ms) the command did before its wait came up, and
    // after the click.
    qint64 auftauchenNachMs = -1;
    // The bar's and the waiting label's share, read together at each beat.
    QList<std::pair<int, int>> balkenUndHinweis;
    int geklicktBei = -1;    // the bar's share at the click; -1: no click
    qint64 nachKlickMs = -1;
    bool geklickt() const { return geklicktBei >= 0; }
};

// Runs `befehl` while a beat every few milliseconds watches the wait and
// clicks its Cancel once `jetzt` says so; the watch counts from the
// command's start.
Abbruchbeobachtung Abbrechen_waehrend(const std::function<void()>& befehl,
                                      const std::function<bool(const QProgressDialog&)>& jetzt);
// The same, clicking once the bar reads `abAnteil` percent.
Abbruchbeobachtung Abbrechen_ab(int abAnteil, const std::function<void()>& befehl);

// Runs `befehl` and cancels its wait at the first turn of the events the
// command lets run inside it: the command is held there, the events going
// on, until the box has come up (Qt shows it a moment after the wait
// began), and then Cancel is clicked. So the click lands in the command's
// first step on any machine, as long as that step lets events run at all.
// True when it was clicked.
bool Abbrechen_sobald_sie_steht(const std::function<void()>& befehl);
