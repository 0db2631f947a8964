#pragma once

#include <cstddef>

// Makes the pages of a large buffer, reserved and about to be written from
// front to back, present at once. Fresh memory otherwise comes a page at a
// time, each through a fault of its own, which in a virtual machine costs
// more than filling the page. Buffers of less than a megabyte and systems
// that cannot do it are left as they are: it only saves time.
void Speicher_bereitstellen(void* anfang, std::size_t laenge);
