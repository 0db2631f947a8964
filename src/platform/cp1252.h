#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Key texts, the settings file, album tails and generated pages are Windows-1252
// bytes. This is the one place that converts them. The five bytes that
// Windows-1252 leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1
// control characters of the same value, so every byte survives a round trip.
namespace cp1252 {

QString dekodieren(const QByteArray& bytes);

// Characters that Windows-1252 cannot hold make `ok` false (when given) and
// are written as '?'.
QByteArray kodieren(const QString& text, bool* ok = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool darstellbar(const QString& text);

// The character with Windows-1252 code `code` (0..255): Chr(139) is U+2039.
QChar zeichen(int code);

// The Windows-1252 code of a character, or -1 when it has none.
int code(QChar c);

} // namespace cp1252
