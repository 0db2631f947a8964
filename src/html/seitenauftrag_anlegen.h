#pragma once

#include "html/seitenauftrag.h"

class Albumtabelle;
struct Einstellungswerte;
struct Textfenster_Eintrag;

// A build order for the key of `eintrag` from its raw text and the
// program's settings, with the clock at this moment. The name list and the
// figure list are the window's and are filled by the caller.
Seitenauftrag Seitenauftrag_anlegen(const QString& rohtext, const Textfenster_Eintrag& eintrag,
                                    const Einstellungswerte& einstellungen, const QString& kurzform);

// The pictures of album `album` as a page build reads them.
QList<Albumbild> Albumbilder(const Albumtabelle& alben, int album);
