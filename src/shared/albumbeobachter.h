#pragma once

#include "platform/dienstplatz.h"

#include <QString>

// What the album windows hear of the album store. The windows draw what the
// tables hold; the store never reaches into a window.
class Albumbeobachter
{
public:
    virtual ~Albumbeobachter() = default;

    // Album n was made; its window is to exist, hidden.
    virtual void albumGemacht(int album) = 0;
    // Slot `platz` holds a new picture; or another picture, or the same one
    // reloaded, took the place of the one it held.
    virtual void bildEingetragen(int album, int platz) = 0;
    virtual void bildGeaendert(int album, int platz) = 0;
    // Picture `platz` is gone; the later ones moved down by one.
    virtual void bildEntfernt(int album, int platz) = 0;
    // Album n was closed; the albums after it moved down (umnummeriert).
    virtual void albumEntfernt(int album) = 0;
    virtual void umnummeriert(int alt, int neu) = 0;
    // The album's pictures changed: size the window to its grid and lay it out.
    virtual void anordnenGewuenscht(int album) = 0;
    // The album's changed flag was set or cleared.
    virtual void aenderungsstand(int) {}
    // The album's window takes this caption (an album saved under a name, a
    // key text's album made).
    virtual void beschriftet(int, const QString&) {}
    // The album's window is to be seen (the clipboard and scanner album, whose
    // placeholders start an intake, while an intake runs).
    virtual void zeigenGewuenscht(int) {}
};

// Until the album windows are installed nobody listens.
class KeinAlbumbeobachter : public Albumbeobachter
{
public:
    void albumGemacht(int) override {}
    void bildEingetragen(int, int) override {}
    void bildGeaendert(int, int) override {}
    void bildEntfernt(int, int) override {}
    void albumEntfernt(int) override {}
    void umnummeriert(int, int) override {}
    void anordnenGewuenscht(int) override {}
};

using Albumfenster = Dienstplatz<Albumbeobachter, KeinAlbumbeobachter>;
