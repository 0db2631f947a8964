#include "shared/bildschirm.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// The free area the frame belongs to.
QRect bereichDesRahmens(const QRect& rahmen, const QList<QRect>& freieBereiche)
{
    for (const QRect& frei : freieBereiche)
        if (frei.contains(rahmen.center()))
            return frei;
    QRect bester = freieBereiche.front();
    qint64 besteFlaeche = 0;
    for (const QRect& frei : freieBereiche) {
        const QRect gemeinsam = frei.intersected(rahmen);
        const qint64 flaeche = qint64(gemeinsam.width()) * gemeinsam.height();
        if (flaeche > besteFlaeche) {
            besteFlaeche = flaeche;
            bester = frei;
        }
    }
    return bester;
}

// One side: the length cut to the area's, not below the smallest, and the
// start moved by the least distance that puts it inside.
std::pair<int, int> streckeImBereich(int anfang, int laenge, int bereichAnfang, int bereichLaenge, int kleinste)
{
    if (laenge > bereichLaenge)
        laenge = std::max(bereichLaenge, kleinste);
    anfang = std::clamp(anfang, bereichAnfang, std::max(bereichAnfang, bereichAnfang + bereichLaenge - laenge));
    return {anfang, laenge};
}

// A shown top-level window whose place is the program's to keep.
bool vomProgrammPlatziert(const QWidget& fenster)
{
    switch (fenster.windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
        break;
    default:
        return false;   // menus, tooltips, the desktop: the window system's
    }
    return fenster.isWindow() && fenster.isVisible() && !fenster.testAttribute(Qt::WA_DontShowOnScreen)
           && !(fenster.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

QMargins raender(const QWidget& fenster)
{
    return Fensterrahmen_Dienst::instanz().raender(fenster);
}

// The frame the window manager draws around the window. Before the window
// is first mapped the window manager has not drawn it yet; the frame of the
// window it belongs to, drawn by the same window manager, stands in.
QMargins rahmenraender(const QWidget& fenster)
{
    const QMargins eigene = raender(fenster);
    const QWidget* eltern = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    if (eigene.isNull() && eltern && eltern->isVisible())
        return raender(*eltern);
    return eigene;
}

// Moves the window so that its frame's top left is at `ecke`. Qt moves a
// window by its frame only once the frame is known; before that it moves the
// window's inside there.
void rahmenNach(QWidget& fenster, QPoint ecke, const QMargins& rand)
{
    const QPoint bekannt = fenster.geometry().topLeft() - fenster.pos();
    fenster.move(ecke + QPoint(rand.left(), rand.top()) - bekannt);
}

QList<QRect> freieBereiche()
{
    QList<QRect> bereiche;
    const QScreen* erster = QGuiApplication::primaryScreen();
    if (erster)
        bereiche << erster->availableGeometry();
    for (const QScreen* schirm : QGuiApplication::screens())
        if (schirm != erster)
            bereiche << schirm->availableGeometry();
    return bereiche;
}

// A window shown without a place of its own would be put by the window
// manager wherever it sees room, partly off the screen when it finds none;
// it goes over the middle of the window it belongs to (of the screen when
// it has none), as Qt places its dialogs. The place counts as none of the
// window's own: shown again, it is placed again.
void unplatziertMittig(QWidget& fenster)
{
    if (fenster.testAttribute(Qt::WA_Moved))
        return;
    const QWidget* eltern = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    const QScreen* schirm = QGuiApplication::primaryScreen();
    const QRect unter = eltern && eltern->isVisible() ? eltern->frameGeometry()
                        : schirm                     ? schirm->availableGeometry()
                                                     : QRect();
    if (unter.isNull())
        return;
    const QMargins rand = rahmenraender(fenster);
    QRect aussen = fenster.geometry().marginsAdded(rand);
    aussen.moveCenter(unter.center());
    rahmenNach(fenster, aussen.topLeft(), rand);
    fenster.setAttribute(Qt::WA_Moved, false);
}

} // namespace

bool Bildschirmregel::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art == QEvent::Expose || art == Fensterrahmen::Rahmen_gemeldet()) {
        // A window hidden or covered is told so by an expose too.
        const auto* flaeche = qobject_cast<QWindow*>(objekt);
        if (flaeche && m_ungerahmt.contains(objekt) && (art != QEvent::Expose || flaeche->isExposed()))
            nachpruefen(objekt, art == QEvent::Expose);
        return false;
    }
    if ((art != QEvent::Show && art != QEvent::Resize) || !objekt->isWidgetType())
        return false;
    auto& fenster = static_cast<QWidget&>(*objekt);
    if (!vomProgrammPlatziert(fenster))
        return false;
    if (art == QEvent::Show) {
        // Brought back by the window system (from an icon, another
        // desktop), a window stays where the user left it.
        if (ereignis->spontaneous())
            return false;
        unplatziertMittig(fenster);
        beobachten(fenster);
    }
    // A window that grows once shown (filled in by its own show handler)
    // is held as well.
    Im_Bildschirm_halten(fenster);
    return false;
}

void Bildschirmregel::beobachten(QWidget& fenster)
{
    // Until the window system draws the window, neither its frame nor the
    // place it gives the window in the end may be known.
    QWindow* flaeche = fenster.windowHandle();
    if (!flaeche)
        return;
    if (!m_ungerahmt.contains(flaeche)) {
        flaeche->installEventFilter(this);
        connect(flaeche, &QObject::destroyed, this, &Bildschirmregel::flaecheWeg, Qt::UniqueConnection);
    }
    m_ungerahmt.insert(flaeche, {&fenster, raender(fenster), false});
}

void Bildschirmregel::flaecheWeg(QObject* flaeche)
{
    m_ungerahmt.remove(flaeche);
}

void Bildschirmregel::nachpruefen(QObject* flaeche, bool gezeichnet)
{
    Ungerahmt& u = m_ungerahmt[flaeche];
    const bool erstesMal = gezeichnet && !u.gezeichnet;
    u.gezeichnet = u.gezeichnet || gezeichnet;
    // A frame reported before the window is drawn counts when it is drawn.
    if (!u.gezeichnet || !u.fenster)
        return;
    const QMargins rand = raender(*u.fenster);
    if (!erstesMal && rand == u.rand)
        return;
    u.rand = rand;
    if (vomProgrammPlatziert(*u.fenster))
        Im_Bildschirm_halten(*u.fenster);
    // Framed, the window is the user's to move from now on: the window
    // manager reports the frame before the user can take the window by it.
    if (!rand.isNull()) {
        flaeche->removeEventFilter(this);
        m_ungerahmt.remove(flaeche);
    }
}

QRect Platz_im_Bildschirm(const QRect& rahmen, const QList<QRect>& freieBereiche, const QSize& kleinster)
{
    if (freieBereiche.isEmpty())
        return rahmen;
    const QRect frei = bereichDesRahmens(rahmen, freieBereiche);
    const auto [links, breite] = streckeImBereich(rahmen.left(), rahmen.width(), frei.left(), frei.width(),
                                                    kleinster.width());
    const auto [oben, hoehe] = streckeImBereich(rahmen.top(), rahmen.height(), frei.top(), frei.height(),
                                                  kleinster.height());
    return QRect(links, oben, breite, hoehe);
}

void Im_Bildschirm_halten(QWidget& fenster)
{
    // The frame the window manager draws counts as well.
    const QMargins rand = rahmenraender(fenster);
    const QRect aussen = fenster.geometry().marginsAdded(rand);
    const QSize randgroesse(rand.left() + rand.right(), rand.top() + rand.bottom());
    const QRect platz = Platz_im_Bildschirm(aussen, freieBereiche(), fenster.minimumSize() + randgroesse);
    if (platz.size() != aussen.size())
        fenster.resize(platz.size() - randgroesse);
    if (platz.topLeft() != aussen.topLeft()) {
        const bool eigenerPlatz = fenster.testAttribute(Qt::WA_Moved);
        rahmenNach(fenster, platz.topLeft(), rand);
        fenster.setAttribute(Qt::WA_Moved, eigenerPlatz);
    }
}

Bildschirmregel::Bildschirmregel(QApplication& app) : m_app(app)
{
    m_app.installEventFilter(this);
}

Bildschirmregel::~Bildschirmregel()
{
    m_app.removeEventFilter(this);
}
