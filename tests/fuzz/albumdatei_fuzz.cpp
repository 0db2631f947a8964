// The album file reader on any bytes (files come from anywhere: copied
// albums, downloads). It never crashes; a file it takes describes each of its
// images once, with known types, pages 1..32767 and paths the tail can hold,
// and what it read, saved again as the program saves an album (its images as
// a new TIFF, the tail made again), reads back the same.
#include "fuzzumgebung.h"

#include "albums/albumdatei.h"
#include "platform/tiff.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzzumgebung::einrichten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes = Fuzzumgebung::bytes(daten, groesse);
    const Albumdateiinhalt inhalt = Albumdatei_lesen(bytes);
    if (inhalt.meldung != 0) {
        if (!inhalt.zeilen.isEmpty() || !inhalt.thumbnails.isEmpty() || inhalt.alt)
            Fuzzumgebung::verletzt("a refused file gives nothing");
        return 0;
    }
    const qsizetype n = inhalt.zeilen.size();
    if (n < 1 || inhalt.thumbnails.size() != n)
        Fuzzumgebung::verletzt("one line per image");
    QSet<int> nummern;
    for (const Albumzeile& z : inhalt.zeilen) {
        if (z.Nummer < 1 || z.Nummer > n || nummern.contains(z.Nummer))
            Fuzzumgebung::verletzt("numbers 1..n once each");
        nummern.insert(z.Nummer);
        if (z.Seite < 1 || z.Seite > 32767 || z.Pfad.isEmpty() || z.Pfad.contains(QChar(0)))
            Fuzzumgebung::verletzt("pages and paths checked");
    }
    const auto schwanz = Albumschwanz(inhalt.zeilen, inhalt.Farbtiefe);
    if (!schwanz)
        Fuzzumgebung::verletzt("what was read can be written");
    // Not behind the old bytes: a damaged image directory that runs into the
    // old tail would read the new one differently.
    const QByteArray bilder = Tiff::schreiben(inhalt.thumbnails);
    if (bilder.isEmpty())
        Fuzzumgebung::verletzt("what was read can be written");
    const Albumdateiinhalt wieder = Albumdatei_lesen(bilder + *schwanz);
    if (wieder.meldung != 0 || wieder.zeilen.size() != n || wieder.Farbtiefe != inhalt.Farbtiefe)
        Fuzzumgebung::verletzt("the tail made again reads back", *schwanz);
    for (qsizetype i = 0; i < n; ++i) {
        const Albumzeile& a = inhalt.zeilen[i];
        const Albumzeile& b = wieder.zeilen[i];
        if (a.Nummer != b.Nummer || a.Pfad != b.Pfad || a.Bildtyp != b.Bildtyp || a.Seite != b.Seite)
            Fuzzumgebung::verletzt("the tail made again reads back the same lines", *schwanz);
    }
    return 0;
}
