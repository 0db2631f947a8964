// A whole formatting run over a key text of any bytes (Windows-1252 text, or
// RTF when it begins so), in a headless key window: the whole text ("neu"),
// or the block at the middle with running text on. Either way the run ends
// with the display shown and the buttons enabled.
#include "fuzzumgebung.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/cp1252.h"
#include "platform/rtf.h"
#include "support/formatierziel_attrappe.h"

namespace {

void pruefen(const FormatierzielAttrappe& ziel, const QByteArray& eingabe)
{
    if (!ziel.sichtbar || !ziel.frei)
        Fuzzumgebung::verletzt("a run ends with the display shown and the buttons enabled", eingabe);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray eingabe = Fuzzumgebung::bytes(daten, groesse);
    // Both editions' keywords, and the block run, each for some inputs: one
    // run per input keeps the fuzzer fast.
    Edition::setzen(groesse & 1 ? Edition::Sprache::Englisch : Edition::Sprache::Deutsch);
    const bool block = groesse & 2;

    FormatierzielAttrappe ziel;
    ziel.thumbnails = 3;
    if (rtf::istRtf(eingabe))
        ziel.r_text.setTextRTF(eingabe);
    else
        ziel.r_text.setText(cp1252::dekodieren(eingabe));

    if (block) {
        ziel.mnuText = true;
        ziel.r_text.setSelStart(ziel.r_text.length() / 2);
    }
    Formatieren(ziel, block ? QString() : Edition::aktuell().formatierenNeu);
    pruefen(ziel, eingabe);
    return 0;
}
