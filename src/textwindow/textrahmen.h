#pragma once

#include <QColor>
#include <QString>

// What the text windows need of the frame window around them besides the
// tab strip (which they reach through Ladeumgebung): the buttons and toggles
// of its text toolbar and the companion link. The frame installs itself; while
// there is none (tests of a lone window) the windows leave these alone.
class Textrahmen
{
public:
    virtual ~Textrahmen() = default;

    // "HTML Seite" (Command9): green while the key's page is newer than the
    // text, yellow when it is older; invalid = the neutral colour of
    // "HTML Vorschau".
    virtual QColor seitenknopfFarbe() const = 0;
    virtual void seitenknopfFaerben(const QColor& farbe) = 0;

    // The whole-album switch (cmdAlbum): 0 up, 1 down.
    virtual int ganzesAlbum() const = 0;
    // Sets it; a change runs its click (the current text's album follows).
    virtual void ganzesAlbumSetzen(int) {}

    // Closes album n, which no longer follows its key's figure list: its
    // window is captioned "Gelöscht", its changes are given up and it closes.
    // An album saved as a file of its own asks first whether to save its
    // changes (Yes or No); one that could not be saved stays as it is, and
    // the result is false.
    virtual bool veraltetesAlbumSchliessen(int) { return true; }
    // Whether album n of a key text whose window is about to close may go
    // with it: an album saved as a file of its own asks first whether to
    // save its changes; Cancel keeps it, and with it the key window.
    virtual bool textalbumDarfGehen(int) { return true; }
    // Closes album n of a key text whose window closes: its window is
    // captioned "Löschen", whatever changes are left are given up (the
    // key window asked before) and it closes.
    virtual void textalbumSchliessen(int) {}

    // The raw-text toggle (Check2): down while a window shows its raw text.
    virtual void rohtextSchalter(bool gedrueckt) = 0;

    // The link to the companion database: opens it (frmMDI.DDE "Starten"),
    // and whether it is up.
    virtual void ddeStarten() = 0;
    virtual bool ddeVerbunden() const = 0;

    // Closes the frame window, and with it the program (its closing sequence
    // asks every text window first), once the event that asked for it has
    // been delivered: the menu chosen from goes with its window.
    virtual void beenden() = 0;

    // The open-key dialog: shown modally ("Text öffnen"), or given `datei`
    // to open as it opens a file handed over to it (a recent text), when it
    // goes again at once.
    virtual void textOeffnen() = 0;
    virtual void uebergeben(const QString& datei) = 0;

    // Shows the export dialog, modeless, for the current text.
    virtual void exportdialogZeigen() {}

    // The frame the program's text windows use; null until one is installed.
    static Textrahmen* programm();
    static void setzen(Textrahmen* rahmen);   // does not take ownership
};

// The page button's two colours.
QColor Seitenknopf_gruen();
QColor Seitenknopf_gelb();
