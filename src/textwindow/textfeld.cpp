#include "textwindow/textfeld.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <utility>

// Qt lays out a box's document in steps, each on a timer event to the
// document's layout; the timers go on until the whole text is laid out, so
// an event held back comes again at once and the program never rests.
// A box that is not shown lays none of it out: a large key's raw text
// behind its display, or the display behind the raw text, would otherwise
// keep the machine busy for minutes, and every command that lets events run
// meanwhile would wait for it. The first step asked for in a hidden box
// ends its layout instead (Textfeld::layoutAussetzen).
class TextfeldLayoutwache : public QObject
{
public:
    using QObject::QObject;

    static void einrichten()
    {
        static QPointer<TextfeldLayoutwache> wache;
        if (wache || !QCoreApplication::instance())
            return;
        wache = new TextfeldLayoutwache(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(wache);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* layout = ereignis->type() == QEvent::Timer ? qobject_cast<QAbstractTextDocumentLayout*>(objekt)
                                                         : nullptr;
        if (!layout)
            return false;
        for (QObject* o = objekt->parent(); o; o = o->parent()) {
            auto* feld = qobject_cast<Textfeld*>(o);
            if (!feld)
                continue;
            if (feld->isVisible() || feld->document() != layout->document())
                return false;
            // The layout goes with this: its timer's event is not delivered.
            feld->layoutAussetzen();
            return true;
        }
        return false;
    }
};

Textfeld::Textfeld(const QString& name, QWidget* eltern)
    : QTextEdit(eltern)
{
    setObjectName(name);
    dokumentBeobachten();
    TextfeldLayoutwache::einrichten();
}

void Textfeld::layoutAussetzen()
{
    // Without a page size Qt lays out nothing of a document, changed or not.
    // The layout under way goes, its timers with it: the document takes a
    // fresh one, which has laid out nothing. The document's own signals
    // would tell of a change of content; the box's view takes the new layout
    // as it takes any.
    QTextDocument* dokument = document();
    {
        const QSignalBlocker still(dokument);
        dokument->setPageSize(QSizeF(0, 0));
        dokument->setDocumentLayout(nullptr);
        dokument->documentLayout();
    }
    emit dokument->documentLayoutChanged();
    m_layoutAusgesetzt = true;
}

void Textfeld::showEvent(QShowEvent* ereignis)
{
    // The box lays its text out again for its width, as on any change of it.
    if (std::exchange(m_layoutAusgesetzt, false))
        setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
    QTextEdit::showEvent(ereignis);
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
