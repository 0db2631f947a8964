#pragma once

// What Qt's own fill of a shown text box with its finished text costs: a
// shown edit of the same size, font and wrapping given a copy of the box's
// document, which Qt builds fragment by fragment, and laid out to its end;
// in milliseconds. The one stretch without events a command may not go
// below.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

inline double Qt_Fuellung_ms(const QTextEdit* box)
{
    if (!box)
        return 0;
    QTextEdit edit;
    edit.setFont(box->font());
    edit.setLineWrapMode(box->lineWrapMode());
    edit.setLineWrapColumnOrWidth(box->lineWrapColumnOrWidth());
    edit.resize(box->size());
    edit.show();
    QApplication::processEvents();
    QElapsedTimer uhr;
    uhr.start();
    QTextDocument* kopie = box->document()->clone(&edit);
    edit.setDocument(kopie);
    kopie->documentLayout()->blockBoundingRect(kopie->lastBlock());
    return double(uhr.nsecsElapsed()) / 1e6;
}
