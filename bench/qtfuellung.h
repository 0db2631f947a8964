#pragma once

// What Qt's own fill of a shown text box with its finished text costs: a
// shown edit of the same size, font and wrapping given a copy of the box's
// document, which Qt builds fragment by fragment, and laid out to its end;
// in milliseconds. The one stretch without events a command may not go
// below.
//
// Qt_Bau_cpu_ms is Qt's own build of a bare document, without a view and not
// laid out, from the box's finished document, run by run with their formats;
// in the main thread's CPU time, which a busy machine does not stretch. It
// is the floor of a command that rebuilds a display and leaves its layout
// for later.
//
// Qt_Klartext_cpu_ms is Qt's fill of a bare document with the box's text
// alone, without a format or a view, in the same time: how much of the
// floor's growth with the text's length Qt's document brings before a
// single format is set.

#include "messung.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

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

inline double Qt_Bau_cpu_ms(const QTextEdit* box)
{
    if (!box)
        return 0;
    const double vorher = cpuMs();
    std::unique_ptr<QTextDocument> kopie(box->document()->clone());
    const double ms = cpuMs() - vorher;
    return kopie ? ms : 0;
}

inline double Qt_Klartext_cpu_ms(const QTextEdit* box)
{
    if (!box)
        return 0;
    const QString text = box->document()->toPlainText();
    QTextDocument dokument;
    dokument.setUndoRedoEnabled(false);
    const double vorher = cpuMs();
    dokument.setPlainText(text);
    return cpuMs() - vorher;
}
