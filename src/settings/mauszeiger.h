#pragma once

class QWidget;

// Mouse pointers the callers pass, with the numbers they have always used.
namespace Mauszeiger {
inline constexpr int Normal = 1;
inline constexpr int Sanduhr = 11;
} // namespace Mauszeiger

// Shows the busy pointer (Mauszeiger::Sanduhr) before long work and the normal
// pointer (Mauszeiger::Normal, or any other value) after it, on every window
// that takes it (Mauszeiger_anmelden); text windows and album windows keep
// their own pointers. It sets a state, it does not count: two calls with
// Sanduhr are undone by one call with Normal.
void Mauszeiger_setzen(int zeiger);

// A window that shows the busy pointer while it exists: the frame window, the
// image editor, the picture dialogs. One registered while the busy pointer is
// on shows it at once.
void Mauszeiger_anmelden(QWidget* fenster);

// The window no longer takes the pointer; one showing the busy pointer gets
// its own back.
void Mauszeiger_abmelden(QWidget* fenster);
