#pragma once

#include <QSize>

#include <optional>

class QWidget;

// What the album windows need of the frame window that holds them. The frame
// installs itself; tests install a stand-in.
class Albumrahmen
{
public:
    virtual ~Albumrahmen() = default;

    // Puts album window `fenster` into the frame as a hidden child window
    // and gives the outer window that frames it.
    virtual QWidget* einsetzen(QWidget* fenster) = 0;
    // The frame's area for child windows, in pixels.
    virtual QSize innenGroesse() const = 0;
    // The outer width of the first key text window; none while no key text
    // is open.
    virtual std::optional<int> textfensterBreite() const = 0;
    // The whole-album switch is on.
    virtual bool ganzesAlbum() const = 0;
};
