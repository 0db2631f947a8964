#pragma once

#include <QString>

class Formatierziel;
class RichBox;
struct Formatierlauf;

// Formats what the display of `ziel` holds, over its hidden work buffer.
// `modus` is the edition's "neu" keyword ("new" in the English edition) for
// the whole display, with the key's figures reloaded at the end, or "" for the
// block at the caret while running text is on (else the whole display too).
// A run always ends with the display shown and the buttons enabled, also after
// an error. While one run is going, another is refused (it returns at once).
// A run holds its window: closing the window while the run waits for the web
// asks whether to cancel the run; a cancelled run ends its transfer, leaves
// out its remaining passes, runs its exit steps, and the window closes once
// the run has ended. Cancelling the wait of a transfer cancels the run too.
// A window that goes all the same is never touched again by the run. All web
// fetches of a run end within one time limit (Webbilder::grenzen().laufMs).
// A whole-text run that takes a while shows how far it came (the waiting
// frame's count and a wait that can be cancelled) and holds back the user's
// input and close requests meanwhile; cancelled there, it leaves display,
// work buffer, figure list and album marks as they were.
void Formatieren(Formatierziel& ziel, const QString& modus);

// A whole-text run ("neu") over `text` instead of what the display holds:
// the display is written once, with the formatted text, when the run ends.
// Builds the display anew from the raw text in one go.
void Formatieren_aus(Formatierziel& ziel, const QString& text);

// The same for the current text window; returns when there is none.
void Formatieren(const QString& modus);

// Formats `text` as a whole into `puffer`, a buffer apart from any display,
// as a whole-text run formats the display, but with the passes that work on
// the text alone: no web link is followed and no picture fetched, and figure
// references stay as `text` writes them (their spans are left to the
// caller). Names are checked only when `ziel` asks for it. `ziel` gives the
// record and the display width; its display, work buffer, buttons and album
// are not touched. Errors are reported as a run reports them. A run that
// takes a while shows how far it came as a whole-text run does; false when
// it was cancelled there, `puffer` then holding a part of the work.
bool Formatieren_in(Formatierziel& ziel, RichBox& puffer, const QString& text);

// True while a run is going.
bool Formatieren_laeuft();

// Whether the first line of a key's header is its web address (it holds
// "http://" in any case); the title, the name line and the credit line then
// follow one line lower.
bool Kopf_mit_Adresszeile(QStringView ersteZeile);

// The base directory and the current group's short form for a run.
struct Gruppenangaben
{
    QString stammverzeichnis;
    QString kurzform;
};

// Where a run reads them: the settings' base directory and the working group.
Gruppenangaben Gruppenordner_fuer_Lauf();

// The run's picture folder (base & short form & "/bilder/") and folder of key
// texts (base & short form & "/ascii/", English edition "/texte/"); both empty
// when there is no base directory.
void Laufordner_setzen(Formatierlauf& lauf, const QString& stammverzeichnis,
                       const QString& kurzform);
