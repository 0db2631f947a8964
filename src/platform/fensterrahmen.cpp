#include "platform/fensterrahmen.h"

#include "platform/spaetbibliothek.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define LUMORA_XCB 1
#endif

namespace {

#ifdef LUMORA_XCB
// The window manager's frame on X11: the property _NET_FRAME_EXTENTS of a
// window, read from the X server itself. Qt reads it only when its own copy
// is out of date, and otherwise measures the window manager's frame window,
// which may not have its size or place yet just after the window was
// framed: Qt then gives a frame smaller than the window, or one whose title
// bar lies inside the window (openbox: 0, 0, 2 and 25 for a frame of 1, 20,
// 1 and 5). Where the window manager says it sets the property
// (_NET_SUPPORTED on the root window), the frame is the property's alone,
// and none until it is set. libxcb is loaded already with Qt's X11 plugin;
// it is not linked.
class X11rahmen
{
public:
    static X11rahmen& instanz()
    {
        static X11rahmen rahmen;
        return rahmen;
    }

    // The atom of _NET_FRAME_EXTENTS; 0 when the program does not run on X11.
    xcb_atom_t atom() const { return m_atom; }
    // Whether the window manager says it reports every window's frame so.
    bool gemeldet() const { return m_gemeldet; }

    // The frame the window manager reports for `fenster`; none when it
    // reports none (yet).
    std::optional<QMargins> raender(xcb_window_t fenster) const
    {
        if (m_atom == 0)
            return std::nullopt;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
            m_eigenschaftAntwort(m_verbindung,
                                 m_eigenschaft(m_verbindung, 0, fenster, m_atom, XCB_ATOM_CARDINAL, 0, 4), nullptr),
            &std::free);
        if (!antwort || antwort->type != XCB_ATOM_CARDINAL || antwort->format != 32
            || m_wertlaenge(antwort.get()) != 4 * sizeof(quint32))
            return std::nullopt;
        // Left, right, top, bottom; the length above is in bytes.
        const auto* w = static_cast<const quint32*>(m_wert(antwort.get()));
        return QMargins(static_cast<int>(w[0]), static_cast<int>(w[2]), static_cast<int>(w[1]),
                        static_cast<int>(w[3]));
    }

private:
    X11rahmen()
    {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        m_verbindung = x11 ? x11->connection() : nullptr;
        if (!m_verbindung)
            return;
        decltype(&xcb_intern_atom) anfragen = nullptr;
        decltype(&xcb_intern_atom_reply) antwort = nullptr;
        m_xcb.holen(anfragen, "xcb_intern_atom");
        m_xcb.holen(antwort, "xcb_intern_atom_reply");
        m_xcb.holen(m_eigenschaft, "xcb_get_property");
        m_xcb.holen(m_eigenschaftAntwort, "xcb_get_property_reply");
        m_xcb.holen(m_wert, "xcb_get_property_value");
        m_xcb.holen(m_wertlaenge, "xcb_get_property_value_length");
        if (!anfragen || !antwort || !m_eigenschaft || !m_eigenschaftAntwort || !m_wert || !m_wertlaenge)
            return;
        const auto atomVon = [&](const char* name) -> xcb_atom_t {
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
                antwort(m_verbindung, anfragen(m_verbindung, 1, static_cast<uint16_t>(std::strlen(name)), name),
                        nullptr),
                &std::free);
            return atom ? atom->atom : 0;
        };
        m_atom = atomVon("_NET_FRAME_EXTENTS");
        m_gemeldet = m_atom != 0 && unterstuetzt(atomVon("_NET_SUPPORTED"));
    }

    // Whether the root window's _NET_SUPPORTED names _NET_FRAME_EXTENTS.
    bool unterstuetzt(xcb_atom_t liste)
    {
        decltype(&xcb_get_setup) einrichtung = nullptr;
        decltype(&xcb_setup_roots_iterator) bildschirme = nullptr;
        m_xcb.holen(einrichtung, "xcb_get_setup");
        m_xcb.holen(bildschirme, "xcb_setup_roots_iterator");
        if (liste == 0 || !einrichtung || !bildschirme)
            return false;
        const xcb_screen_t* schirm = bildschirme(einrichtung(m_verbindung)).data;
        if (!schirm)
            return false;
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> antwort(
            m_eigenschaftAntwort(m_verbindung,
                                 m_eigenschaft(m_verbindung, 0, schirm->root, liste, XCB_ATOM_ATOM, 0, 4096), nullptr),
            &std::free);
        if (!antwort || antwort->type != XCB_ATOM_ATOM || antwort->format != 32)
            return false;
        const auto* atome = static_cast<const xcb_atom_t*>(m_wert(antwort.get()));
        // The length in bytes.
        const int zahl = m_wertlaenge(antwort.get()) / static_cast<int>(sizeof(xcb_atom_t));
        return std::find(atome, atome + zahl, m_atom) != atome + zahl;
    }

    Spaetbibliothek m_xcb{QStringLiteral("xcb"), 1};
    xcb_connection_t* m_verbindung = nullptr;
    xcb_atom_t m_atom = 0;
    bool m_gemeldet = false;
    decltype(&xcb_get_property) m_eigenschaft = nullptr;
    decltype(&xcb_get_property_reply) m_eigenschaftAntwort = nullptr;
    decltype(&xcb_get_property_value) m_wert = nullptr;
    decltype(&xcb_get_property_value_length) m_wertlaenge = nullptr;
};
#endif

} // namespace

QMargins Fensterrahmen::raender(const QWidget& fenster) const
{
#ifdef LUMORA_XCB
    const QWindow* flaeche = fenster.windowHandle();
    if (flaeche && flaeche->handle()) {
        const X11rahmen& x11 = X11rahmen::instanz();
        if (const auto gemeldet = x11.raender(static_cast<xcb_window_t>(flaeche->winId())))
            return *gemeldet;
        if (x11.gemeldet())
            return {};
    }
#endif
    const QRect aussen = fenster.frameGeometry();
    const QRect innen = fenster.geometry();
    const QMargins rand(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                        aussen.bottom() - innen.bottom());
    // A frame narrower than nothing is one whose size the window manager
    // has not set yet: none is known.
    if (rand.left() < 0 || rand.top() < 0 || rand.right() < 0 || rand.bottom() < 0)
        return {};
    return rand;
}

QEvent::Type Fensterrahmen::Rahmen_gemeldet()
{
    static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
    return typ;
}

void Fensterrahmen::melden(QWindow& flaeche)
{
    QCoreApplication::postEvent(&flaeche, new QEvent(Rahmen_gemeldet()));
}

Rahmenmeldungen::Rahmenmeldungen()
{
#ifdef LUMORA_XCB
    m_atom = X11rahmen::instanz().atom();
#endif
    if (m_atom != 0)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

Rahmenmeldungen::~Rahmenmeldungen()
{
    if (m_atom != 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Rahmenmeldungen::nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*)
{
#ifdef LUMORA_XCB
    if (art != "xcb_generic_event_t")
        return false;
    const auto* ereignis = static_cast<const xcb_generic_event_t*>(nachricht);
    if ((ereignis->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* meldung = reinterpret_cast<const xcb_property_notify_event_t*>(ereignis);
    if (meldung->atom != m_atom)
        return false;
    for (QWindow* flaeche : QGuiApplication::topLevelWindows()) {
        if (flaeche->handle() && flaeche->winId() == meldung->window)
            Fensterrahmen::melden(*flaeche);
    }
#else
    Q_UNUSED(art);
    Q_UNUSED(nachricht);
#endif
    return false;
}
