#include "shared/abbildungsnummer.h"

int Abbildungsnummer(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ')
        ++i;
    int zahl = 0;
    // Nine digits at most: no figure list comes near that, and the number
    // cannot overflow.
    for (int stellen = 0; i < text.size() && text.at(i).isDigit() && stellen < 9; ++i, ++stellen)
        zahl = zahl * 10 + text.at(i).digitValue();
    return zahl;
}
