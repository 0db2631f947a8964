/*
 * Defines the one settings object that the header declares extern.
 */
#include "shared/einstellungen.h"

Einstellungswerte Einstellungen;
