/*
 * Converts between Windows-1252 bytes and Unicode text, one character at a time. Outside
 * 0x80..0x9F a byte equals its code point; inside, kOberhalb80 gives the character, and codeVon()
 * searches the same table for the way back, so both directions agree.
 */
#include "platform/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kOberhalb80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int codeVon(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // The index is the distance from 0x80: U+20AC at 0 gives 0x80, U+2039 at 11 gives 0x8B.
    for (int i = 0; i < 32; ++i)
        if (kOberhalb80[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

QChar zeichen(int code)
{
    // Only the low eight bits count, so the table index stays within 0..31.
    code &= 0xFF;
    if (code >= 0x80 && code < 0xA0)
        return QChar(kOberhalb80[code - 0x80]);
    return QChar(char16_t(code));
}

int code(QChar c)
{
    return codeVon(c.unicode());
}

QString dekodieren(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = zeichen(static_cast<unsigned char>(bytes[i]));
    return text;
}

QByteArray kodieren(const QString& text, bool* ok)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool alles = true;
    const QChar* quelle = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int c = codeVon(quelle[i].unicode());
        if (c < 0) {
            alles = false;
            bytes[i] = '?';
        } else {
            bytes[i] = static_cast<char>(c);
        }
    }
    if (ok)
        *ok = alles;
    return bytes;
}

bool darstellbar(const QString& text)
{
    for (QChar c : text)
        if (codeVon(c.unicode()) < 0)
            return false;
    return true;
}

} // namespace cp1252
