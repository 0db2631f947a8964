#pragma once

#include "platform/dienstplatz.h"
#include "shared/albumtabelle.h"

#include <QList>
#include <QString>

class Picbuf;
class QWidget;

// One image-editor window: a copy of its picture's record as it was when the
// window opened (the editor updates it when it saves), the unsaved flag, the
// album the picture belongs to (0 for a clipboard or scanner picture until it
// is saved into an album) and the caption the window was given.
struct Bildfenster_Eintrag
{
    Bild_Eintrag Bilddaten;
    bool Geaendert = false;
    int Album = 0;
    QString Titel;
};

// The records of the open image-editor windows, 1 to Bildfensteranzahl, in
// step with the windows themselves: window n has record n, the newest has the
// highest number, and closing one moves the later ones down by one.
class Bildfenstertabelle
{
public:
    static Bildfenstertabelle& programm();

    int Bildfensteranzahl() const { return static_cast<int>(m_eintraege.size()); }
    bool vorhanden(int n) const { return n >= 1 && n <= Bildfensteranzahl(); }
    // Record n; asserted to exist.
    const Bildfenster_Eintrag& eintrag(int n) const;
    Bildfenster_Eintrag& eintrag(int n);

    // Appends a record and gives its number, the new Bildfensteranzahl.
    int anfuegen(const Bildfenster_Eintrag& eintrag);
    // Removes record n; the later ones move down by one.
    void entfernen(int n);
    // Album n closed and the albums above it moved down: their windows follow.
    void albumNachunten(int album);

    void leeren() { m_eintraege.clear(); }

private:
    QList<Bildfenster_Eintrag> m_eintraege;
};

// The image-editor windows themselves, which the image editor installs. The
// album store and the album windows reach them only through this, so they do
// not depend on the editor.
class Bildeditorfenster
{
public:
    virtual ~Bildeditorfenster() = default;

    // Makes the hidden window for record n (the newest), captioned with its
    // Titel; false when none can be made.
    virtual bool erzeugen(int n) = 0;
    // Window n and its picture; null when there is none.
    virtual QWidget* fenster(int n) = 0;
    virtual Picbuf* bild(int n) = 0;
    // Window n's picture was loaded from its file: the window shows it at its
    // natural size and takes the outer size whose inner area holds the picture
    // at one screen pixel per picture pixel. It stays hidden.
    virtual void bildGeladen(int n) = 0;
    // Shows window n.
    virtual void zeigen(int) {}
    // Fits window n's picture to its inner area and keeps it on screen
    // (the editor's resize handler). A picture put into bild(n) is taken up
    // here, or else once the event loop runs.
    virtual void anpassen(int n) = 0;
    // Closes window n through its closing question; false when the user kept
    // it open. Closing removes the window's record.
    virtual bool schliessen(int n) = 0;
};

// Until the editor is installed no window can be made.
class KeinBildeditorfenster : public Bildeditorfenster
{
public:
    bool erzeugen(int) override { return false; }
    QWidget* fenster(int) override { return nullptr; }
    Picbuf* bild(int) override { return nullptr; }
    void bildGeladen(int) override {}
    void anpassen(int) override {}
    bool schliessen(int n) override;
};

using Bildeditoren = Dienstplatz<Bildeditorfenster, KeinBildeditorfenster>;

// Opens editor window n = Bildfensteranzahl + 1, hidden, for picture `bild`
// of `album`: its record is a copy of the picture's, its caption "Bild n:
// name", or for a key text's figure "Abb. k: name". Gives n, or 0 when the
// window could not be made (told in a message titled "AddIPForm"; the table
// keeps no record without a window).
int AddIPForm(int album, int bild);

// Prepares an editor window for a picture about to come from the clipboard
// or a scanner (`suche`: the edition's clipboard word or "Twain"): opened on
// album 0's placeholder of that word (the first whose path holds it, in any
// case), holding a black 320 x 240 picture, sized to it and shown. Album 0
// is made first when there is none, and its window shows. Gives the window's number, 0 when none
// could be made.
int Bild_einlesen(const QString& suche);
