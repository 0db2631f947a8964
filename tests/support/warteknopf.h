// The program's own wait (Qt's progress box) as the user meets it: found
// on the screen, read, and cancelled by a click that comes through the
// window system, as a real click does: to the box's window first, which
// hands it to the button.
#pragma once

class QProgressDialog;

// The wait shown now, or null.
QProgressDialog* Gezeigte_Warteanzeige();

// The share its bar reads, in percent; -1 while it counts no share.
int Balkenanteil(const QProgressDialog& wait);

// Presses and releases the left button over its Cancel button, through the
// box's window.
void Abbrechen_klicken(QProgressDialog& wait);

// The share the frame's waiting label reads ("bitte warten! 43 %"), or -1.
int Hinweisanteil();

// What a debug or sanitizer build on a busy machine adds to the half second
// a command keeps between a click on Cancel and its end.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_WARTEKNOPF_ASAN
#endif
#endif
#ifdef LUMORA_WARTEKNOPF_ASAN
inline constexpr int Klickspielraum_ms = 2000;
#else
inline constexpr int Klickspielraum_ms = 500;
#endif
