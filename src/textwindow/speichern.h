#pragma once

#include "textwindow/ansichtsfenster.h"
#include "textwindow/schluesseldatei.h"

#include <QString>

#include <optional>

class Aenderungsverfolgung;

// What saving needs of a key window beyond its views: the publication state
// its export menu shows and the build of its page.
class Speicherfenster : public Ansichtsfenster
{
public:
    // The caption of the export menu (mnuExport2): "Aktuell im Internet", ...
    virtual QString veroeffentlichungsstand() const = 0;
    // Builds the key's page or pages from its raw text (&HTML erzeugen).
    // True when they were written.
    virtual bool seiteErzeugen() = 0;
    // Uploads the key's page to the main server (1) or the test server (2).
    virtual void Export_NurText(int ziel) = 0;
};

// Saving a key window's text, free of any widget: the save dispatch, the
// plain and the formatted save, Save As, the twin check and the offers after
// a formatted save. Every question goes through Dialoge; the window may close
// while one is open, and the save then ends without touching it again.
//
// Before it writes over the file the text was read from, a save compares
// that file with the state this program last read or wrote: when someone
// else changed it meanwhile (another copy of the program, another user of a
// shared folder, an editor), it asks whether to overwrite it, save under
// another name, or not save.
//
// A save writes first and records afterwards: a write that fails or is
// refused leaves the old file whole, the text marked changed, and its name,
// path, captions and album as they were. The formatted save formats the whole
// raw text into a buffer of its own and writes that, the display untouched,
// so the couplet view saves the whole key as well. Running text whose display
// holds edits the raw text lacks (the author declined to carry them over) is
// written as the display shows it, a copy of it, deleted lines and all; in
// the couplet view such edits are not in the file and stay pending. From its
// first write on (the plain file a conversion brings up to date first) the
// save shows how far it came and may be cancelled, the save then writing
// nothing and leaving the window as it was. Each save returns true when the
// text was written.
class Speichern
{
public:
    Speichern(Speicherfenster& fenster, Aenderungsverfolgung& aenderungen)
        : m_fenster(fenster), m_aenderungen(aenderungen)
    {
    }

    // "Text &speichern": Save As, formatted or plain save by name and
    // struck-through text (Speicherweg_fuer).
    bool dispatch();
    // "&Nur-Text speichern".
    bool nurText();
    // "&Formatierten Text speichern".
    bool formatiert();
    // "Text speichern &als...".
    bool speichernUnter();
    // After a save to `pfad`: offers to delete the same text in the other
    // format beside it. "" or why the twin could not be deleted.
    QString pruefe(const QString& pfad);

private:
    // Where a save writes, and what it records once the file is written.
    struct Ziel
    {
        QString Dateiname;
        QString Pfad;
        bool umgewandelt = false;               // the format changed: name and caption follow
        std::optional<Speicherort> gewaehlt;    // Save As: the place the user chose
    };

    Ziel bisheriges() const;
    bool nurText(Ziel ziel);
    bool formatiert(Ziel ziel);
    // Asked before `ziel` is written. No value: write on; otherwise the
    // outcome of the save (false when cancelled, Save As's when the author
    // chose another name).
    std::optional<bool> fremdeAenderungKlaeren(const Ziel& ziel);
    // The file at `pfad` is the one the text's record names.
    bool eigeneDatei(const QString& pfad) const;
    // After a write to `pfad`: the text's own file is as written.
    void standMerken(const QString& pfad);
    // The plain save's write.
    bool rohtextSchreiben(const Ziel& ziel);
    // The plain file a formatted save converting it brings up to date, and
    // the raw text it gets.
    struct Rohdatei
    {
        Ziel ziel;
        QString text;
    };
    // What a formatted save wrote of the display.
    struct Anzeigestand
    {
        bool bearbeitet = false;   // it held edits the raw text lacks
        bool enthalten = false;    // the file holds all it shows, struck-through text included
    };
    // The formatted save's writing, under one wait: the plain file first
    // when given, then the formatted one. `offen`: the display had edits
    // pending when the save began.
    bool dateienSchreiben(const Ziel& ziel, const std::optional<Rohdatei>& rohdatei, bool offen,
                          Anzeigestand& stand);
    // Records the written file and finishes the save; false when the window
    // went meanwhile or the twin could not be deleted.
    bool abschliessen(const Ziel& ziel, const QString& routine);
    void eintragen(const Ziel& ziel);
    void auchAlsHtml();
    QString zielpfad(const QString& pfad) const;

    Speicherfenster& m_fenster;
    Aenderungsverfolgung& m_aenderungen;
};
