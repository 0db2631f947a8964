#include "htmlview/veroeffentlichung.h"

void Veroeffentlichungsstand_zeigen(int)
{
}
