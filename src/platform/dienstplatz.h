#pragma once

// The place where a service is installed for the code that calls it: dialogs,
// program start, help, the export dialog's listing read, the settings dialog,
// the frame window's waiting frame. Until one is installed, and after
// setzen(nullptr), the stand-in `Ersatz` answers (for the windows built
// elsewhere, one that does nothing).
template <class Schnittstelle, class Ersatz>
class Dienstplatz
{
public:
    static Schnittstelle& instanz()
    {
        static Ersatz ersatz;
        return s_eingesetzt ? *s_eingesetzt : ersatz;
    }
    // Does not take ownership.
    static void setzen(Schnittstelle* dienst) { s_eingesetzt = dienst; }

private:
    static inline Schnittstelle* s_eingesetzt = nullptr;
};
