// The Windows-1252 codec both ways. Bytes decode to one character each and
// encode back to the same bytes. The same bytes taken as UTF-16 text encode to
// one byte per character: its code when it has one, else "?", and `ok` and
// `darstellbar` agree on whether every character had one.
#include "fuzzumgebung.h"

#include "platform/cp1252.h"

#include <QString>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes = Fuzzumgebung::bytes(daten, groesse);

    const QString text = cp1252::dekodieren(bytes);
    if (text.size() != bytes.size())
        Fuzzumgebung::verletzt("one character per byte", bytes);
    bool ok = false;
    if (cp1252::kodieren(text, &ok) != bytes || !ok || !cp1252::darstellbar(text))
        Fuzzumgebung::verletzt("decoded bytes encode back to the same bytes", bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(bytes[i]);
        if (cp1252::zeichen(code) != text[i] || cp1252::code(text[i]) != code)
            Fuzzumgebung::verletzt("zeichen and code are inverse", bytes);
    }

    const QString utf16(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QByteArray kodiert = cp1252::kodieren(utf16, &ok);
    if (kodiert.size() != utf16.size() || ok != cp1252::darstellbar(utf16))
        Fuzzumgebung::verletzt("one byte per character; ok and darstellbar agree", bytes);
    bool alle = true;
    for (qsizetype i = 0; i < utf16.size(); ++i) {
        const int code = cp1252::code(utf16[i]);
        alle = alle && code >= 0;
        if (static_cast<unsigned char>(kodiert[i]) != (code >= 0 ? code : '?'))
            Fuzzumgebung::verletzt("a character's code, or ? when it has none", bytes);
        if (code >= 0 && cp1252::zeichen(code) != utf16[i])
            Fuzzumgebung::verletzt("a code decodes to its character", bytes);
    }
    if (alle != ok)
        Fuzzumgebung::verletzt("ok tells whether every character had a code", bytes);
    return 0;
}
