#pragma once

#include <QByteArray>

// The scrambling of the old FTP password files: each byte is XORed with a
// running value that starts at the sum of the key's bytes (modulo 256) and
// grows by one per byte, taken modulo 256 so passwords of any length work.
// The routine is its own inverse: scrambling the result again with the same key
// gives the text back. Both text and key are the Windows-1252 bytes the files
// hold; the program's key defaults to Passwortschluessel_Vorgabe
// (shared/passwortschluessel.h).
QByteArray Passwort_verschleiern(const QByteArray& text, const QByteArray& schluessel);
