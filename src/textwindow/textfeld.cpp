#include "textwindow/textfeld.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Qt lays out a box's document in steps, each on a timer event to the
// document's layout; an event eaten here comes again, the timer going on.
// A box that is not shown lays none of it out: a large key's raw text
// behind its display, or the display behind the raw text, would otherwise
// keep the machine busy for minutes, and every command that lets events run
// meanwhile would wait for it. Shown, the box lays out as ever, and whatever
// asks for a place in its text lays out what that needs at once.
class VerdecktOhneLayout : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::Timer || !qobject_cast<QAbstractTextDocumentLayout*>(objekt))
            return false;
        for (QObject* o = objekt->parent(); o; o = o->parent()) {
            if (auto* feld = qobject_cast<Textfeld*>(o))
                return !feld->isVisible();
        }
        return false;
    }
};

void verdecktOhneLayout()
{
    static QPointer<VerdecktOhneLayout> filter;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new VerdecktOhneLayout(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace

Textfeld::Textfeld(const QString& name, QWidget* eltern)
    : QTextEdit(eltern)
{
    setObjectName(name);
    dokumentBeobachten();
    verdecktOhneLayout();
}

void Textfeld::dokumentBeobachten()
{
    // The box may take over a finished document (RichBox::uebernehmen): the
    // new one is new content, and its changes are the ones to count.
    if (document() == m_beobachtet)
        return;
    if (m_beobachtet)
        ++m_aenderungen;
    disconnect(m_beobachtung);
    m_beobachtet = document();
    m_beobachtung = connect(m_beobachtet, &QTextDocument::contentsChange, this,
                            [this](int, int entfernt, int eingefuegt) {
                                if (entfernt > 0 || eingefuegt > 0)
                                    ++m_aenderungen;
                            });
}

template <typename Handlung>
void Textfeld::alsEingabe(Handlung handlung)
{
    dokumentBeobachten();
    const int vorher = m_aenderungen;
    QPointer<Textfeld> selbst(this);
    ++m_eingaben;
    handlung();
    if (!selbst)
        return;
    dokumentBeobachten();
    if (--m_eingaben == 0 && m_aenderungen != vorher)
        emit bearbeitet();
}

void Textfeld::menuetasteGeben(QKeySequence::StandardKey taste, QAction* befehl)
{
    m_menuetasten.append({taste, befehl});
}

QAction* Textfeld::menuebefehl(const QKeyEvent* ereignis) const
{
    for (const Menuetaste& m : m_menuetasten) {
        if (m.befehl && ereignis->matches(m.taste))
            return m.befehl;
    }
    return nullptr;
}

bool Textfeld::event(QEvent* ereignis)
{
    // The box would claim its clipboard keys before any shortcut; taken here
    // as a key press, they run the menu command whatever else owns the key.
    if (ereignis->type() == QEvent::ShortcutOverride && menuebefehl(static_cast<QKeyEvent*>(ereignis))) {
        ereignis->accept();
        return true;
    }
    return QTextEdit::event(ereignis);
}

void Textfeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (QAction* befehl = menuebefehl(ereignis)) {
        if (befehl->isEnabled())
            befehl->trigger();
        return;
    }
    alsEingabe([&] { QTextEdit::keyPressEvent(ereignis); });
}

void Textfeld::inputMethodEvent(QInputMethodEvent* ereignis)
{
    alsEingabe([&] { QTextEdit::inputMethodEvent(ereignis); });
}

void Textfeld::mousePressEvent(QMouseEvent* ereignis)
{
    emit maus_gedrueckt(ereignis->button(), ereignis->modifiers());
    QTextEdit::mousePressEvent(ereignis);
}

void Textfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const Qt::KeyboardModifiers umschalt = ereignis->modifiers();
    QPointer<Textfeld> selbst(this);
    alsEingabe([&] { QTextEdit::mouseReleaseEvent(ereignis); });
    if (selbst)
        emit maus_losgelassen(umschalt);
}

void Textfeld::contextMenuEvent(QContextMenuEvent* ereignis)
{
    alsEingabe([&] { QTextEdit::contextMenuEvent(ereignis); });
}

void Textfeld::dropEvent(QDropEvent* ereignis)
{
    // A move within the box also takes the text from where it was.
    alsEingabe([&] { QTextEdit::dropEvent(ereignis); });
}

void Textfeld::insertFromMimeData(const QMimeData* daten)
{
    alsEingabe([&] { QTextEdit::insertFromMimeData(daten); });
}
