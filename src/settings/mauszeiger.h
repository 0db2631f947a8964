#pragma once

// Mouse pointers the callers pass, with the numbers they have always used.
namespace Mauszeiger {
inline constexpr int Normal = 1;
inline constexpr int Sanduhr = 11;
} // namespace Mauszeiger

// Shows the busy pointer (Mauszeiger::Sanduhr) before long work and the normal
// pointer (Mauszeiger::Normal, or any other value) after it, over every window
// the program has open. It sets a state, it does not count: two calls with
// Sanduhr are undone by one call with Normal.
void Mauszeiger_setzen(int zeiger);
