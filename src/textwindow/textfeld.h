#pragma once

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QTextEdit>

class QAction;
class TextfeldLayoutwache;

// A rich-text box of the key window that tells the author's own edits apart
// from the program's: the formatter, the loader and the views write into the
// same document all the time, and none of that is an edit of the text.
// Whatever the author does with keys, the mouse (a middle-button paste, the
// box's own context menu) or a drop and changes the content is reported as
// `bearbeitet`, once per action; a key that changes nothing (an arrow, Shift)
// is no edit. Pastes of every kind and drops all end in insertFromMimeData.
class Textfeld : public QTextEdit
{
    Q_OBJECT

public:
    explicit Textfeld(const QString& name, QWidget* eltern = nullptr);

    // The box leaves the keys of `taste` to the window's menu command
    // `befehl`: in the display the clipboard keys must copy the stored form
    // of a figure reference, as the menu does, not the text shown.
    void menuetasteGeben(QKeySequence::StandardKey taste, QAction* befehl);

signals:
    void bearbeitet();
    // A mouse button went down, and one came up after the box handled it
    // (so the caret stands where the click put it).
    void maus_gedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt);
    void maus_losgelassen(Qt::KeyboardModifiers umschalt);

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void insertFromMimeData(const QMimeData* daten) override;

private:
    friend class TextfeldLayoutwache;

    struct Menuetaste
    {
        QKeySequence::StandardKey taste;
        QPointer<QAction> befehl;
    };
    // The menu command that takes this key in the box, if any.
    QAction* menuebefehl(const QKeyEvent* ereignis) const;

    // Runs the box's own handling and reports when it changed the content.
    template <typename Handlung>
    void alsEingabe(Handlung handlung);

    // Follows the box's document, which the box may exchange.
    void dokumentBeobachten();

    // Ends the layout of the hidden box's document until the box is shown.
    void layoutAussetzen();

    QList<Menuetaste> m_menuetasten;
    int m_aenderungen = 0;   // content changes seen so far
    int m_eingaben = 0;      // author's actions under way (one inside another: a paste by key)
    QPointer<QTextDocument> m_beobachtet;
    QMetaObject::Connection m_beobachtung;
    bool m_layoutAusgesetzt = false;   // the document has no page size until shown
};
