/*
 * Holds the program's single drag record and keeps its source album number valid as albums close.
 */
#include "shared/zieheintrag.h"

Zieheintrag Zieh_Eintrag;

void Zieheintrag::albumEntfernt(int n)
{
    // With source album 3, closing album 1 makes it 2, and closing album 3 makes it -1.
    if (Quellalbum == n)
        Quellalbum = -1;
    else if (Quellalbum > n)
        --Quellalbum;
}

QString Zieh_Format()
{
    return QStringLiteral("application/x-lumora-albumbild");
}
