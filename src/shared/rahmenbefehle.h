#pragma once

// Commands in the menus of album and image-editor windows that belong to the
// frame window: a new or opened key text, ending the program, the about and
// product-information dialogs. The frame installs itself; until then none
// can run and their menu items stay disabled.
class Rahmenbefehle
{
public:
    enum class Befehl { TextNeu, TextOeffnen, Beenden, Ueber, Produktinformation };

    virtual ~Rahmenbefehle() = default;
    virtual bool kann(Befehl befehl) const = 0;
    virtual void ausfuehren(Befehl befehl) = 0;

    // The one instance the program uses.
    static Rahmenbefehle& instanz();
    static void setzen(Rahmenbefehle* befehle);   // does not take ownership; null restores the default
};
