#pragma once

// The publication state of a text window's key, shown as the caption of the
// window's export menu. The frame window's export_test(n) asks for it; the
// state is worked out by the HTML view from the group's server listing, which
// is not built yet: until then this does nothing.
void Veroeffentlichungsstand_zeigen(int textindex);
