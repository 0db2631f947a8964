#include "settings/passwort.h"

#include "platform/cp1252.h"
#include "settings/ini.h"
#include "shared/passwortschluessel.h"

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

QByteArray Passwortschluessel()
{
    // The settings file is Windows-1252 text, so the value turns back into
    // the very bytes it holds.
    return cp1252::kodieren(Ini_lesen(QStringLiteral("passwortdateien"), QStringLiteral("schluessel"),
                                      QString::fromLatin1(Passwortschluessel_Vorgabe)));
}
