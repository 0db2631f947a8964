#pragma once

// What a click on a link needs of the frame window beyond Textrahmen and
// Verweisrahmen: its draft box and the album windows it holds. The frame
// installs itself; while there is none (tests of a lone window) the album
// never changes on a click and no figure opens.
class Linkrahmen
{
public:
    virtual ~Linkrahmen() = default;

    // "Entwurf" is down: clicks leave the album's figures alone.
    virtual bool entwurf() const = 0;
    // Album `album`'s window gets the focus, which brings it to the front.
    virtual void albumVorholen(int album) = 0;
    // Album `album`'s window opens its picture `bild` in a new image-editor
    // window (frmAlbum.bild_zeigen).
    virtual void bild_zeigen(int album, int bild) = 0;
    // Album `album`'s window of a key made from its window: shown, one
    // thumbnail cell (the cell size of new albums) high.
    virtual void albumEinzeilig(int) {}
    // The inner width in pixels of album `album`'s window less its scroll
    // bar; -1 without that window.
    virtual int albumNutzbreite(int) const { return -1; }

    // The frame the program's text windows use; null until one is installed.
    static Linkrahmen* programm();
    static void setzen(Linkrahmen* rahmen);   // does not take ownership
};
