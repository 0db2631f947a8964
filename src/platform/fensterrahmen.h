#pragma once

#include "platform/dienstplatz.h"

#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QMargins>

class QWidget;
class QWindow;

// The frame the window manager draws around a top-level window (its title
// bar and borders). It is known only once the window manager has framed the
// window, which may come after the window system first drew it, and Qt
// then takes it in without an event of its own (X11: the window's
// _NET_FRAME_EXTENTS, which Qt reads only when asked).
class Fensterrahmen
{
public:
    virtual ~Fensterrahmen() = default;

    // The frame's width on each side of the top-level window `fenster`, as
    // the window manager reports it (X11; where it says it does, only so),
    // else as Qt measures it; null while none is known (or the window has
    // none).
    virtual QMargins raender(const QWidget& fenster) const;

    // The event a window's surface (its QWindow) receives when the window
    // manager reported its frame anew, once Qt has taken the report in.
    static QEvent::Type Rahmen_gemeldet();
    // Posts that event to `flaeche`.
    static void melden(QWindow& flaeche);
};

using Fensterrahmen_Dienst = Dienstplatz<Fensterrahmen, Fensterrahmen>;

// While it lives, the window manager's reports of the frames of the
// program's top-level windows reach their surfaces as Rahmen_gemeldet
// events. Other window systems than X11 report nothing.
class Rahmenmeldungen : public QAbstractNativeEventFilter
{
public:
    Rahmenmeldungen();
    ~Rahmenmeldungen() override;
    Rahmenmeldungen(const Rahmenmeldungen&) = delete;
    Rahmenmeldungen& operator=(const Rahmenmeldungen&) = delete;

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override;

private:
    quint32 m_atom = 0;   // the window property that carries the frame; 0: none
};
