/*
 * Defines the one shared set of album layout defaults.
 */
#include "shared/albumvorgaben.h"

Albumvorgabewerte Albumvorgaben;
