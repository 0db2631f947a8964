#include "formatter/formatierlauf.h"

// Header block before the first "#": filled in with its own pass.
void Kopfblock_formatieren(Formatierlauf&) {}

// Web links "<http://...>" into figure references: filled in with its own pass.
void Weblinks_formatieren(Formatierlauf&) {}

// Figure references "[name]" into "[Abb.N]": filled in with its own pass.
void Abbildungen_formatieren(Formatierlauf&) {}
