#pragma once

#include <QTextEdit>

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

signals:
    void bearbeitet();
    // A mouse button went down, and one came up after the box handled it
    // (so the caret stands where the click put it).
    void maus_gedrueckt(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt);
    void maus_losgelassen(Qt::KeyboardModifiers umschalt);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    void insertFromMimeData(const QMimeData* daten) override;

private:
    // Runs the box's own handling and reports when it changed the content.
    template <typename Handlung>
    void alsEingabe(Handlung handlung);

    int m_aenderungen = 0;   // content changes seen so far
    int m_eingaben = 0;      // author's actions under way (one inside another: a paste by key)
};
