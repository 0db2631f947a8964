#include "settings/passwort.h"

QByteArray Passwort_verschleiern(const QByteArray& text, const QByteArray& schluessel)
{
    unsigned int s = 0;
    for (const char c : schluessel)
        s += static_cast<unsigned char>(c);
    QByteArray ergebnis(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i, ++s)
        ergebnis[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^ (s & 0xFFu));
    return ergebnis;
}
