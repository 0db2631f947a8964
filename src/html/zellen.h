#pragma once

#include "html/seitenauftrag.h"
#include "html/verweise.h"

// Converts the text and figure cells of row `k` (from 1) of the lead table
// (Leitziffer_HTML): the mark-up conversion, then line breaks become "<BR>"
// (an empty line gives one). In row 2, the header's label paragraph, the
// labels of its lines are set in bold. The English program writes "</P><P>"
// for line ends and bolds the lead number instead.
void Leitziffer_HTML(Tabellenzeile& zeile, int k, const Verweiskontext& kontext);
