#include "shared/wartehinweis.h"

#include "platform/dialoge.h"
#include "platform/dienstplatz.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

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

} // namespace

QString Wartehinweis::Standardtext()
{
    return QCoreApplication::translate("frmMDI", "bitte warten!");
}

Wartehinweis& Wartehinweis::instanz() { return Platz::instanz(); }
void Wartehinweis::setzen(Wartehinweis* hinweis) { Platz::setzen(hinweis); }

// Holds back the user's input to every window but dialogs while it lives.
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
        if (!istEingabe(ereignis->type()) || imDialog(objekt))
            return false;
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
        return ereignis->type() == QEvent::Timer && qobject_cast<QAbstractTextDocumentLayout*>(objekt)
               && !imDialog(objekt);
    }
};

Layoutaufschub::Layoutaufschub() : m_filter(std::make_unique<Filter>()) {}
Layoutaufschub::~Layoutaufschub() = default;

Fortschritt::Fortschritt(const QString& text)
    : m_sperre(std::make_unique<Eingabesperre>())
    , m_anzeige(Dialoge::instanz().warten(text, [this] { m_abgebrochen = true; }))
{
    m_seit.start();
    Wartehinweis::instanz().anzeigen(Wartehinweis::Standardtext());
}

Fortschritt::~Fortschritt()
{
    m_anzeige.reset();
    Wartehinweis::instanz().verbergen(Wartehinweis::Standardtext());
}

bool Fortschritt::weiter(qint64 erledigt, qint64 gesamt)
{
    if (!m_abgebrochen && m_seit.hasExpired(kTaktMs)) {
        m_anzeige->stand(erledigt, gesamt);
        const qint64 prozent = gesamt > 0 ? erledigt * 100 / gesamt : 0;
        Wartehinweis::instanz().anzeigen(Wartehinweis::Standardtext() + QStringLiteral(" %1 %").arg(prozent));
        QCoreApplication::processEvents();
        m_seit.restart();
    }
    return !m_abgebrochen;
}
