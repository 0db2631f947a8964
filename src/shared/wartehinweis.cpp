#include "shared/wartehinweis.h"

#include "platform/dialoge.h"
#include "platform/dienstplatz.h"
#include "shared/nach_dem_ereignis.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace {

struct OhneFenster : Wartehinweis
{
    void anzeigen(const QString&) override {}
    void verbergen(const QString&) override {}
};

using Platz = Dienstplatz<Wartehinweis, OhneFenster>;

bool istEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Whether `objekt` belongs to a dialog: the wait's Cancel button, or a
// question the work itself asks.
bool imDialog(const QObject* objekt)
{
    for (; objekt; objekt = objekt->parent()) {
        if (qobject_cast<const QDialog*>(objekt))
            return true;
    }
    return false;
}

// The innermost wait that lives: a wait made meanwhile counts within it.
Fortschritt* g_laufend = nullptr;

// How many Eigenes_Schliessen live.
int g_eigenesSchliessen = 0;

// The windows the user asked to close while a command worked, not yet
// closed.
QList<QPointer<QObject>> g_schliessenDanach;

// The window system asked to close `fenster` (the main window's close
// button, Alt+F4) while a command works: it closes once the command has
// returned, asking what its close asks; the program's end, mostly. Asked
// again meanwhile, it closes once.
void nachDemBefehlSchliessen(QWidget* fenster)
{
    g_schliessenDanach.removeAll(nullptr);
    if (g_schliessenDanach.contains(QPointer<QObject>(fenster)))
        return;
    g_schliessenDanach << QPointer<QObject>(fenster);
    Nach_dem_Befehl(fenster, [fenster] {
        g_schliessenDanach.removeAll(QPointer<QObject>(fenster));
        fenster->close();
    });
}

} // namespace

QString Wartehinweis::Standardtext()
{
    return QCoreApplication::translate("frmMDI", "bitte warten!");
}

Wartehinweis& Wartehinweis::instanz() { return Platz::instanz(); }
void Wartehinweis::setzen(Wartehinweis* hinweis) { Platz::setzen(hinweis); }

// Holds back the user's input to every window but dialogs while it lives.
// The window system hands input to a top-level window first, which passes
// it on to the widget it is for: the input is judged there, where it is
// known whether it is for a dialog. Held back at the window, a click on
// the wait's own Cancel button would never reach it.
class Fortschritt::Eingabesperre : public QObject
{
public:
    Eingabesperre()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (!istEingabe(ereignis->type()) || objekt->isWindowType() || imDialog(objekt))
            return false;
        if (ereignis->type() == QEvent::Close && g_eigenesSchliessen > 0)
            return false;
        // The window system's request reaches a window as a spontaneous one;
        // the program's own closes are not.
        if (ereignis->type() == QEvent::Close && ereignis->spontaneous() && objekt->isWidgetType())
            nachDemBefehlSchliessen(static_cast<QWidget*>(objekt));
        ereignis->ignore();
        return true;
    }
};

// Qt lays out a document in steps, each on a timer event to the document's
// layout; an event eaten here comes again, the timer going on.
class Layoutaufschub::Filter : public QObject
{
public:
    Filter()
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        return ereignis->type() == QEvent::Timer && QThread::currentThread()->loopLevel() == m_schleifen
               && qobject_cast<QAbstractTextDocumentLayout*>(objekt) && !imDialog(objekt);
    }

private:
    // The event loops running where the command began.
    const int m_schleifen = QThread::currentThread()->loopLevel();
};

Eigenes_Schliessen::Eigenes_Schliessen() { ++g_eigenesSchliessen; }
Eigenes_Schliessen::~Eigenes_Schliessen() { --g_eigenesSchliessen; }

Layoutaufschub::Layoutaufschub() : m_filter(std::make_unique<Filter>()) {}
Layoutaufschub::~Layoutaufschub() = default;

class Fortschritt::Eigene
{
public:
    explicit Eigene(const QString& text)
        : m_anzeige(Dialoge::instanz().warten(text, [this] { abgebrochen = abgebrochen || !endgueltig; }))
    {
        seit.start();
    }
    Eingabesperre sperre;
    Layoutaufschub aufschub;
    QElapsedTimer seit;
    bool abgebrochen = false;
    // The last stretch runs: it takes no Cancel.
    bool endgueltig = false;
    // The waiting frame, once the work has let events run: a short command
    // shows none.
    bool hinweisGezeigt = false;
    Warteanzeige& anzeige() { return *m_anzeige; }

private:
    std::unique_ptr<Warteanzeige> m_anzeige;
};

Fortschritt::Fortschritt(const QString& text) : m_aussen(g_laufend)
{
    g_laufend = this;
    if (m_aussen)
        return;
    m_eigene = std::make_unique<Eigene>(text);
}

Fortschritt::~Fortschritt()
{
    if (g_laufend == this)
        g_laufend = m_aussen;
    if (!m_eigene)
        return;
    const bool gezeigt = m_eigene->hinweisGezeigt;
    m_eigene.reset();
    if (gezeigt)
        Wartehinweis::instanz().verbergen(Wartehinweis::Standardtext());
}

bool Fortschritt::laeuft()
{
    return g_laufend != nullptr;
}

bool Fortschritt::abgebrochen() const
{
    return m_aussen ? m_aussen->abgebrochen() : m_eigene->abgebrochen;
}

void Fortschritt::abschnitt(int von, int bis)
{
    m_von = std::clamp(von, 0, 100);
    m_bis = std::clamp(bis, m_von, 100);
}

int Fortschritt::prozent(qint64 erledigt, qint64 gesamt) const
{
    if (gesamt <= 0)
        return m_von;
    const qint64 teil = std::clamp<qint64>(erledigt, 0, gesamt) * (m_bis - m_von) / gesamt;
    return m_von + int(teil);
}

bool Fortschritt::weiter(qint64 erledigt, qint64 gesamt)
{
    return melden(prozent(erledigt, gesamt));
}

bool Fortschritt::weiter()
{
    return melden(m_prozent);
}

bool Fortschritt::abschliessen()
{
    if (!melden(m_bis, true))
        return false;
    if (m_aussen)
        return true;
    m_eigene->endgueltig = true;
    m_eigene->anzeige().abbrechenSperren();
    // The box shows its Cancel out of use for the rest.
    QCoreApplication::processEvents();
    return true;
}

bool Fortschritt::melden(int prozent, bool sofort)
{
    m_prozent = std::max(prozent, m_von);
    if (m_aussen)
        return m_aussen->melden(m_aussen->prozent(m_prozent, 100), sofort);
    Eigene& e = *m_eigene;
    if (!e.abgebrochen && (sofort || e.seit.hasExpired(kTaktMs))) {
        // The frame's label and the wait's bar read the same share.
        e.anzeige().stand(m_prozent, 100);
        Wartehinweis::instanz().anzeigen(Wartehinweis::Standardtext() + QStringLiteral(" %1 %").arg(m_prozent));
        e.hinweisGezeigt = true;
        QCoreApplication::processEvents();
        e.seit.restart();
    }
    return !e.abgebrochen;
}
