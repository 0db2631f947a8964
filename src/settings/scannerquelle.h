#pragma once

#include <QString>

// The scanner the intake uses, chosen from what SANE finds and kept in the
// setting [scanner] "geraet"; the frame, the key windows and the album
// windows offer the choice ("&Twain Quelle").

// Lists the scanners SANE finds and keeps the one chosen.
void Scannerquelle_waehlen();

// The scanner chosen last; empty when none was.
QString Gewaehlter_Scanner();
