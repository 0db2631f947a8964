#pragma once

class QTextDocument;

// Expects two documents to be the same character for character and format
// for format: their text, every paragraph's format and mark, and every
// fragment's text and character format (gtest failures name the paragraph).
// Formats count as equal when they set the same properties to the same
// values, in whatever order they were set.
void Dokumente_gleich(const QTextDocument& soll, const QTextDocument& ist);
