#pragma once

#include "shared/begleiter.h"
#include "shared/formatierziel.h"
#include "shared/wartehinweis.h"
#include "platform/pfad.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>

#include <memory>

// The working state of one run, shared by the passes under the names the
// program has always used. All zero, false or empty at the start of a run.
struct Formatierlauf
{
    explicit Formatierlauf(Formatierziel& z) : ziel(z), puffer(z.arbeitspuffer()) {}
    Formatierlauf(Formatierziel& z, RichBox& p) : ziel(z), puffer(p) {}

    Formatierziel& ziel;
    RichBox& puffer;            // = ziel.arbeitspuffer()
    // The link to the companion database through which names are checked.
    Begleiter& dde = Begleiter::instanz();

    QString Modus;              // "neu" (English edition "new") or ""
    bool Blockmodus = false;
    int Blockanfang = 0;
    int Blockende = 0;
    int Alte_Schreibmarke = 0;
    bool Abbildungen_neu = false;
    bool Anzeige_geaendert = false;
    bool Fixieren_alt = false;
    QColor Edit_Farbe_alt;
    QString Bilderordner;       // group's picture folder, ending in "/"
    QString Textordner;         // group's folder of key texts, ending in "/"
    // The folder of key texts as this run found it: a group holds hundreds
    // of keys, and every genus result asks whether one of them is its key.
    Pfad::Ordnerabbild Schluesseltexte;

    // The run was cancelled while a pass waited (the user, or its window
    // going): the passes end at once and touch neither buffer nor window.
    bool Abgebrochen = false;
    // All web fetches of the run end by then; later ones are not started.
    QDeadlineTimer Frist{QDeadlineTimer::Forever};

    // A whole-text run that takes a while shows how far it came and may be
    // cancelled: its wait comes up once the run has gone on for a moment
    // (short runs show none). The run is made of steps (the text coming
    // into the buffer, the passes, the paragraph marks), each sweeping the
    // text once and weighted by what it costs, so the bar moves as the work
    // does. A block is formatted without.
    bool Mit_Fortschritt = false;
    QElapsedTimer Laufzeit;
    std::unique_ptr<Fortschritt> fortschritt;
    int Gewicht_erledigt = 0;   // of the steps done
    int Gewicht_schritt = 0;    // of the step under way
    int Schrittlaenge = 1;      // the buffer's length as the step began
    int Gewicht_gesamt = 1;     // of the whole run
};

// The run goes on to its next step, of weight `gewicht`.
void Schritt_beginnen(Formatierlauf& lauf, int gewicht);

// Called by a step as it sweeps the buffer, `position` being how far it
// came (counted against the length the buffer had as the step began, so
// that text a pass inserts never moves the bar back): lets events run now
// and then during a whole-text run. False once the
// run is cancelled (the user, or its window going): the step then ends at
// once and touches neither buffer nor window.
bool Lauf_weiter(Formatierlauf& lauf, int position);
// The same for a step that counts its own way: `erledigt` of `gesamt`.
bool Lauf_weiter(Formatierlauf& lauf, qint64 erledigt, qint64 gesamt);

// The passes, in the order a run calls them. Each sweeps the work buffer from
// its start; errors of the rich-text box propagate to the run, which reports
// them and goes on with the next pass. A pass that waits (for the web) ends
// at once when the run was cancelled meanwhile.
void Kopfblock_formatieren(Formatierlauf& lauf);       // header before the first "#"
void Leitziffern_formatieren(Formatierlauf& lauf);     // "#" and the lead number
void Ergebnisse_formatieren(Formatierlauf& lauf);      // "..." results, pointers
void Verweise_formatieren(Formatierlauf& lauf);        // ">>>" references
void Plusverweise_formatieren(Formatierlauf& lauf);    // "+++" references
void Markierungen_formatieren(Formatierlauf& lauf);    // spans between 139 and 155
void Websuche_formatieren(Formatierlauf& lauf);        // spans between two 183
void Weblinks_formatieren(Formatierlauf& lauf);        // "<http://...>" into figures
void Abbildungen_formatieren(Formatierlauf& lauf);     // "[name]" into "[Abb.N]"
