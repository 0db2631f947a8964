#pragma once

#include <QString>

// The frame window's waiting frame (frmMDI.Warten with its label Label3,
// which normally reads "bitte warten!"). Work that blocks for a while, such as
// reading a server listing, shows it with a text of its own. The frame window
// installs itself here; until then nothing is shown.
class Wartehinweis
{
public:
    virtual ~Wartehinweis() = default;

    // Puts `beschriftung` into the label, shows the frame and paints it at once.
    virtual void anzeigen(const QString& beschriftung) = 0;
    // Hides the frame and puts `beschriftung` back into the label.
    virtual void verbergen(const QString& beschriftung) = 0;

    // The label's usual text in this edition ("bitte warten!").
    static QString Standardtext();

    // The one instance the program uses.
    static Wartehinweis& instanz();
    static void setzen(Wartehinweis* hinweis);   // does not take ownership; null restores the default
};

// Shows the waiting frame with its usual text for as long as it lives. The
// frame is hidden through whichever instance is installed by then: the frame
// window may have closed meanwhile.
class Wartezeit
{
public:
    Wartezeit() { Wartehinweis::instanz().anzeigen(Wartehinweis::Standardtext()); }
    ~Wartezeit() { Wartehinweis::instanz().verbergen(Wartehinweis::Standardtext()); }
    Q_DISABLE_COPY_MOVE(Wartezeit)
};
