#pragma once

#include <QString>

class Albumtabelle;

// Making an album reads its pictures, which is the album store's work; the
// key-text loader below it makes the clipboard and scanner album through this
// place. The album store installs itself at start-up; until then no album is
// made.
class Albumanlage
{
public:
    virtual ~Albumanlage() = default;

    // The album store's Album_neu on `alben`: the new album's number, -1 when
    // none was made.
    virtual int Album_neu(Albumtabelle& alben, const QString& name, const QString& herkunft) = 0;

    // The one instance the program uses.
    static Albumanlage& instanz();
    static void setzen(Albumanlage* anlage);   // does not take ownership; null restores the default
};
