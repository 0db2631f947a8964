#pragma once

#include <QByteArray>

// The scrambling of the old FTP password files: each byte is XORed with a
// running value that starts at the sum of the key's bytes (modulo 256) and
// grows by one per byte, taken modulo 256 so passwords of any length work.
// The routine is its own inverse: scrambling the result again with the same key
// gives the text back. Both text and key are the Windows-1252 bytes the files
// hold; the program's key is Passwortschluessel().
QByteArray Passwort_verschleiern(const QByteArray& text, const QByteArray& schluessel);

// The key the program scrambles its password files with, as Windows-1252
// bytes: the setting [passwortdateien] "schluessel" of the settings file,
// read afresh at each call, or Passwortschluessel_Vorgabe
// (shared/passwortschluessel.h) when it is not set. A key set to an empty
// value is an empty key. Both editions read the same setting, as they share
// the password files.
QByteArray Passwortschluessel();
