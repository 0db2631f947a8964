#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

// Shortcuts of a child window of the frame. Key windows, editor windows and
// the frame itself offer commands under the same keys (Ctrl+O opens an album
// in each); a shortcut that belongs to a child window works only while the
// focus is inside that window, so each key has one owner wherever the focus is.
void Fenstertaste(QWidget& fenster, QAction* aktion);

// The keys the windows around `fokus` claim for themselves this way (none
// for no focus).
QList<QKeySequence> Fenstertasten_bei(const QWidget* fokus);
