/*
 * Defines the one Hauptfensterwerte object that the header declares as extern.
 */
#include "shared/hauptfensterzustand.h"

Hauptfensterwerte Hauptfensterzustand;
