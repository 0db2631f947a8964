#pragma once

#include <QString>

// The number a numbered figure reference names ("[Abb." N "]"): the leading
// digits of `text` after blanks, 0 when there are none. The loader, the
// formatter and the key window all read references this one way.
int Abbildungsnummer(const QString& text);
