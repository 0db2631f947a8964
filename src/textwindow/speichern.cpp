/*
 * Saves a key window's text as a plain or a formatted file and then brings the window's record,
 * captions and file lists in line with it. The menu entries lead to nurText or formatiert with a
 * Ziel; these settle the questions and a change of format first, write next and call abschliessen
 * last. The two saves can hand over to each other or to speichernUnter, whose outcome then becomes
 * the result. Dialogs and long steps let the window close, so a QPointer is taken beforehand and
 * lebt is asked before m_fenster is used again.
 */
#include "textwindow/speichern.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/sicherespeichern.h"
#include "settings/dateiliste.h"
#include "settings/gruppe.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "shared/textexport.h"
#include "shared/wartehinweis.h"
#include "textwindow/aenderungsverfolgung.h"
#include "textwindow/anzeige.h"
#include "textwindow/durchstreichen.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/speicherform.h"
#include "textwindow/textrahmen.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweisrahmen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

// The wordings stay in the window's own context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

// Both names go to fehlerZeigen as the routine: an error "X" of the plain save is shown as "X in
// Sub mnuTextSave".
const QString kNurText = QStringLiteral("mnuTextSave");
const QString kFormatiert = QStringLiteral("mnuRichTextSave");

// The window is still there and still holds its text.
bool lebt(const QPointer<QObject>& fenster)
{
    // The QPointer turns null once the window object is destroyed, and the lookup also catches a
    // window whose object still exists but which has left the table. Null is tested first, so the
    // table is not searched for a dead window.
    return fenster && Texttabelle::programm().indexVon(fenster) > 0;
}

void fehlerZeigen(const QString& fehler, const QString& routine)
{
    Dialoge::instanz().meldung(fehler + QStringLiteral(" in Sub ") + routine, QString(), Dialoge::Knoepfe::Ok,
                               Dialoge::Symbol::Fehler);
}

// The window as the formatted save's run sees it: a copy of the record and
// the width of the window, a figure list and a buffer of its own, and nothing
// of the display, the buttons or the album touched. The run lets events run,
// in which the window may go; it then works on to its end without it.
class Speicherlauf : public Formatierziel
{
public:
    // Record and width are copied while the window surely exists. No member refers back to
    // `fenster`, which is what lets the run outlive it.
    explicit Speicherlauf(Speicherfenster& fenster)
        : m_eintrag(fenster.eintrag())
        , m_breite(fenster.anzeigebreite())
    {
    }

    // Display and work buffer are the same box, so whatever the formatter writes to either of them
    // lands in the text that is saved.
    RichBox& anzeige() override { return m_puffer; }
    RichBox& arbeitspuffer() override { return m_puffer; }
    Textfenster_Eintrag& eintrag() override { return m_eintrag; }
    QStringList& abbildungsliste() override { return m_abba; }
    // Answered true whatever view the window is in, so that the run covers the whole key and not
    // just the part a couplet view shows.
    bool fliesstext() const override { return true; }
    bool namenspruefung() const override { return false; }
    int anzeigebreite() const override { return m_breite; }
    // This hook and those for buttons, colour, focus and pictures have nothing to act on in a run
    // without a window. abbildungMarkieren reports true although nothing is marked.
    void anzeigeZeigen(bool) override {}
    void knoepfeFreigeben(bool) override {}
    QColor editFarbe() const override { return QColor(); }
    void setzeEditFarbe(const QColor&) override {}
    void fokusAufAnzeige() override {}
    void abbildungenLaden() override {}
    bool abbildungMarkieren(int) override { return true; }
    void abbildungsmarkenLoeschen() override {}

private:
    Textfenster_Eintrag m_eintrag;
    int m_breite;
    RichBox m_puffer;
    // Starts empty and belongs to the run, so entries made during formatting do not reach the
    // window. The names for the file come from the window's own list, in dateienSchreiben.
    QStringList m_abba;
};

// The spans of the figure references, brackets included, bold and in colour
// 4; those in display form get the names of the figure list `abba`.
void Abbildungen_speichern(RichBox& puffer, QStringList abba, int albumnummer)
{
    RichBox::Stapel stapel(puffer);
    const QString text = puffer.text();
    const QList<Speicherersetzung> ersetzungen =
        Speicherform_Ersetzungen(text, abba, albumnummer, Albumtabelle::programm());
    // Replaced from the back, because the positions refer to the text before any change. In
    // "[Abb.1] x [Abb.2]" the spans start at 1 and 11, both 5 long; putting a name of 9 characters
    // into the first one first would move the second to 15.
    for (auto e = ersetzungen.crbegin(); e != ersetzungen.crend(); ++e) {
        puffer.setSelStart(int(e->anfang));
        puffer.setSelLength(int(e->laenge));
        puffer.setSelText(e->name);
    }
    const RichBox::FindOptions genau = RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight;
    // Goes over the text as it stands after the replacement, so references already in stored form
    // are marked too. "[a.jpg]" at 0 has its "]" at 6 and gets 7 characters marked. The search
    // goes on behind the "]", and a "[" that nothing closes ends it.
    int q = puffer.find(QStringLiteral("["), 0, genau);
    while (q >= 0) {
        const int ende = puffer.find(QStringLiteral("]"), q + 1, genau);
        if (ende < 0)
            break;
        puffer.setSelStart(q);
        puffer.setSelLength(ende - q + 1);
        puffer.setSelZeichen({.bold = true, .farbe = Farben::palette(4)});
        q = puffer.find(QStringLiteral("["), ende + 1, genau);
    }
    puffer.setSelStart(0);
}

} // namespace

// The two direct saves reached from here write to the name and path in the record, which
// bisheriges supplies.
bool Speichern::dispatch()
{
    switch (Speicherweg_fuer(m_fenster.eintrag().Dateiname, Hat_Durchgestrichenes(m_fenster.anzeige()))) {
    case Speicherweg::SpeichernUnter:
        return speichernUnter();
    case Speicherweg::Formatiert:
        return formatiert();
    case Speicherweg::NurText:
        return nurText();
    case Speicherweg::Unbekannt:
        break;
    }
    // The window may close while the message is open. lebt stands first in the condition, so Save
    // As is not started for a window that is gone.
    const QPointer<QObject> fenster(m_fenster.fenster());
    Dialoge::instanz().meldung(Text::tr("Unbekanntes Dateiformat"), Text::tr("Bestimmungsdatei speichern"));
    return lebt(fenster) && speichernUnter();
}

Speichern::Ziel Speichern::bisheriges() const
{
    // With no change of format and no chosen place set, eintragen leaves the captions, the tab and
    // the group alone.
    const Textfenster_Eintrag& e = m_fenster.eintrag();
    return {e.Dateiname, e.Pfad, false, std::nullopt};
}

bool Speichern::nurText()
{
    return nurText(bisheriges());
}

bool Speichern::formatiert()
{
    return formatiert(bisheriges());
}

// The target is taken by value because a change of format rewrites it. Answering No to the
// question for an RTF file passes the unchanged target to formatiert, which asks about the format
// only for plain files, so the two saves do not send the question back and forth.
bool Speichern::nurText(Ziel ziel)
{
    const QPointer<QObject> fenster(m_fenster.fenster());
    Dialoge& dialoge = Dialoge::instanz();
    const Dateiart art = Dateiart_fuer(ziel.Dateiname);
    if (art == Dateiart::OhneNamen)
        return speichernUnter();
    if (Hat_Durchgestrichenes(m_fenster.anzeige())) {
        dialoge.meldung(Durchgestrichen_Meldung() + QStringLiteral("\n\n")
                            + Text::tr("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?"),
                        Text::tr("Datei als Text speichern"));
        return false;
    }
    if (art == Dateiart::Rtf) {
        const auto antwort = dialoge.meldung(Text::tr("Soll die formatierte Datei als Nur-Text gespeichert werden ?"),
                                             Text::tr("Datei als Text speichern"),
                                             Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage);
        if (!lebt(fenster))
            return false;
        if (antwort == Dialoge::Antwort::Nein)
            return formatiert(ziel);
        if (antwort != Dialoge::Antwort::Ja)
            return false;
        // Name and path change together, since eintragen later records both.
        ziel.Dateiname = Mit_Endung(ziel.Dateiname, QStringLiteral(".txt"));
        ziel.Pfad = Mit_Endung(ziel.Pfad, QStringLiteral(".txt"));
        ziel.umgewandelt = true;
    }
    // Pending display edits get their chance to go into the raw text here, before rohtextSchreiben
    // reads it.
    if (m_fenster.eintrag().Fixieren_offen)
        Sichern(Fensternummer(fenster));
    if (!lebt(fenster))
        return false;
    // A value means the save is already decided. That value may itself be false, so the test is
    // whether there is one, not what it says.
    if (const auto ausgang = fremdeAenderungKlaeren(ziel))
        return *ausgang;
    if (!rohtextSchreiben(ziel))
        return false;
    return abschliessen(ziel, kNurText);
}

// The target is settled first, then pending edits, then a foreign change, and only then is
// anything written. Save As and the change of format both depend on the kind of file the target's
// name stands for.
bool Speichern::formatiert(Ziel ziel)
{
    const QPointer<QObject> fenster(m_fenster.fenster());
    if (Dateiart_fuer(ziel.Dateiname) == Dateiart::OhneNamen)
        return speichernUnter();
    std::optional<Rohdatei> rohdatei;
    if (Dateiart_fuer(ziel.Dateiname) == Dateiart::Text) {
        const bool durchgestrichen = Hat_Durchgestrichenes(m_fenster.anzeige());
        const QString frage = (durchgestrichen ? Durchgestrichen_Meldung() + QStringLiteral("\n\n") : QString())
            + Text::tr("Soll die Nur-Text Datei als formatierter Text gespeichert werden ?");
        const auto antwort = Dialoge::instanz().meldung(frage, Text::tr("Datei als Text speichern"),
                                                        Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage);
        if (!lebt(fenster))
            return false;
        // No keeps the file plain. With struck-through text the && ends in false without calling
        // nurText; otherwise the whole save is handed to it.
        if (antwort == Dialoge::Antwort::Nein)
            return !durchgestrichen && nurText(ziel);
        if (antwort != Dialoge::Antwort::Ja)
            return false;
        // Without struck-through text the plain file is brought up to date
        // as well, so both files hold the text: with the raw text as it
        // stands before the display's edits may go into it.
        if (!durchgestrichen) {
            // Has to come while `ziel` still names the plain file: with the new ending it is no
            // longer the file of the record, and eigeneDatei would not recognise it.
            if (const auto ausgang = fremdeAenderungKlaeren(ziel))
                return *ausgang;
            // Takes a copy of the target before its ending changes below, so dateienSchreiben gets
            // the plain path here and the formatted one in `ziel`.
            rohdatei = Rohdatei{ziel, m_fenster.rohtext().text()};
        }
        ziel.Dateiname = Mit_Endung(ziel.Dateiname, QStringLiteral(".rtf"));
        ziel.Pfad = Mit_Endung(ziel.Pfad, QStringLiteral(".rtf"));
        ziel.umgewandelt = true;
    }
    // Kept from before test_edit runs, because dateienSchreiben has to know what was pending when
    // the save began.
    const bool offen = m_fenster.eintrag().Fixieren_offen;
    if (offen)
        test_edit(Fensternummer(fenster));
    if (!lebt(fenster))
        return false;
    // For a file that was formatted already this is the first check. After a change of format the
    // path differs from the record's, so the question is not put a second time.
    if (const auto ausgang = fremdeAenderungKlaeren(ziel))
        return *ausgang;
    Anzeigestand stand;
    // The order of the || matters: abschliessen records the new name and path only when the files
    // have been written.
    if (!dateienSchreiben(ziel, rohdatei, offen, stand) || !abschliessen(ziel, kFormatiert))
        return false;
    // The file holds the display as it shows it (struck-through text, which
    // refuses the carry into the raw text, or edits left out of it): nothing
    // is left to carry over. Edits the file lacks stay pending, and closing
    // the window asks for them.
    if (stand.enthalten && m_fenster.eintrag().Fixieren_offen)
        m_aenderungen.anzeigeGesichert();
    else if (!stand.enthalten && stand.bearbeitet)
        m_aenderungen.anzeigeBearbeitet();
    // The text is saved by now, so declining the page or failing to build it does not change the
    // result.
    auchAlsHtml();
    return true;
}

bool Speichern::speichernUnter()
{
    const QPointer<QObject> fenster(m_fenster.fenster());
    const Edition& edition = Edition::aktuell();
    const Textfenster_Eintrag& e = m_fenster.eintrag();
    Dialoge::Dateiauswahl auswahl;
    auswahl.titel = Text::tr("Bestimmungstext speichern");
    auswahl.filter = Text::tr("Text unformatiert (*.txt);;Word formatiert (*.rtf)");
    auswahl.endung = QStringLiteral("txt");
    // A text without a name starts in the text folder of the current group with no name suggested;
    // any other starts in its own folder under its present name.
    if (e.Dateiname == edition.ohneNamen) {
        auswahl.verzeichnis = Pfad::verbinden(
            Pfad::verbinden(Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform), edition.textordner);
    } else {
        auswahl.verzeichnis = Pfad::ordner(e.Pfad);
        auswahl.dateiname = e.Dateiname;
    }
    const auto gewaehlt = Dialoge::instanz().dateiSpeichern(auswahl);
    if (!lebt(fenster) || !gewaehlt || gewaehlt->isEmpty())
        return false;
    QString pfad = *gewaehlt;
    // Only a name without any dot gets the ending: "key" becomes "key.txt", while "key.v2" stays
    // as typed and is saved as plain text below.
    if (!Pfad::dateiname(pfad).contains(QLatin1Char('.')))
        pfad += QStringLiteral(".txt");
    const Speicherort ort = Speicherort_fuer(pfad, Einstellungen.Stammverzeichnis);
    // Carrying `ort` in the target is what makes eintragen take over the page name, the folders
    // and the group of the chosen place.
    const Ziel ziel{ort.Dateiname, pfad, false, ort};
    return Dateiart_fuer(ort.Dateiname) == Dateiart::Rtf ? formatiert(ziel) : nurText(ziel);
}

// The result is empty when there is no twin, when the user keeps it and when it was deleted. Only
// a failed deletion gives a text, which abschliessen shows.
QString Speichern::pruefe(const QString& pfad)
{
    const QString zwilling = Zwilling_fuer(pfad);
    if (zwilling.isEmpty())
        return QString();
    const auto datei = Pfad::aufloesen(zwilling, Einstellungen.Stammverzeichnis);
    if (!datei || !QFileInfo(*datei).isFile())
        return QString();
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Soll die Datei %1 gelöscht werden ?").arg(zwilling), Text::tr("Datei %1 speichern").arg(pfad),
        Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (antwort != Dialoge::Antwort::Ja)
        return QString();
    QFile twin(*datei);
    // Both values go into one arg call, so a "%2" inside the file name is not taken for the place
    // of the error text.
    if (!twin.remove())
        return Text::tr("Die Datei %1 kann nicht gelöscht werden: %2").arg(zwilling, twin.errorString());
    return QString();
}

// A path that cannot be resolved is used as given.
QString Speichern::zielpfad(const QString& pfad) const
{
    // The file as it lies on disk, letter case of its names found.
    return Pfad::aufloesen(pfad, Einstellungen.Stammverzeichnis, true).value_or(pfad);
}

// Both paths are resolved and made absolute before they are compared, so two spellings of the same
// file count as equal where zielpfad finds it on disk.
bool Speichern::eigeneDatei(const QString& pfad) const
{
    const QString eigene = m_fenster.eintrag().Pfad;
    return QFileInfo(zielpfad(pfad)).absoluteFilePath() == QFileInfo(zielpfad(eigene)).absoluteFilePath();
}

// Another file than the record's passes without a question, because Eigener_Stand describes only
// the record's file.
std::optional<bool> Speichern::fremdeAenderungKlaeren(const Ziel& ziel)
{
    if (!eigeneDatei(ziel.Pfad)
        || !Fremd_geaendert(m_fenster.eintrag().Eigener_Stand, Dateistand_von(zielpfad(ziel.Pfad))))
        return std::nullopt;
    const QPointer<QObject> fenster(m_fenster.fenster());
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Die Datei %1 wurde geändert, nachdem sie hier geöffnet oder zuletzt gespeichert wurde "
                 "(von einer anderen Kopie des Programms, einem anderen Benutzer oder einem anderen Programm)."
                 "\n\nJa: die Datei überschreiben; die Änderungen dort gehen verloren"
                 "\nNein: unter einem anderen Namen speichern"
                 "\nAbbrechen: nicht speichern")
            .arg(ziel.Pfad),
        Text::tr("Datei wurde geändert"), Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Warnung);
    if (!lebt(fenster))
        return false;
    // Yes gives no value, and the caller writes on. No runs a complete Save As, whose result ends
    // the caller's save as well.
    switch (antwort) {
    case Dialoge::Antwort::Ja:
        return std::nullopt;
    case Dialoge::Antwort::Nein:
        return speichernUnter();
    default:
        return false;
    }
}

// Without this, the next save would take the program's own write for a foreign change. During Save
// As the record still names the old file, so nothing is noted here and eintragen takes the state
// once the new path is in place.
void Speichern::standMerken(const QString& pfad)
{
    if (eigeneDatei(pfad))
        m_fenster.eintrag().Eigener_Stand = Dateistand_von(zielpfad(pfad));
}

bool Speichern::rohtextSchreiben(const Ziel& ziel)
{
    QString fehler;
    if (Bestimmungstext_schreiben(zielpfad(ziel.Pfad), m_fenster.rohtext().text(), &fehler)) {
        standMerken(ziel.Pfad);
        return true;
    }
    fehlerZeigen(fehler, kNurText);
    return false;
}

// Whatever can be cancelled happens in memory: encoding the plain text, comparing the display,
// filling the buffer, producing the RTF. The disk is touched only after the last check for a
// cancel. Each abschnitt call gives the step that follows its share of the progress, such as 8 to
// 70 for filling the buffer.
bool Speichern::dateienSchreiben(const Ziel& ziel, const std::optional<Rohdatei>& rohdatei, bool offen,
                                Anzeigestand& stand)
{
    stand = {};
    // A large key takes a while from the first step: the save shows how far
    // it came from its start and may be cancelled until its files are
    // written. Cancelled, it writes nothing.
    Fortschritt fortschritt(Text::tr("Der Schlüssel wird gespeichert ..."));
    const auto weiter = [&](qint64 erledigt, qint64 gesamt) { return fortschritt.weiter(erledigt, gesamt); };
    const QPointer<QObject> fenster(m_fenster.fenster());
    QString fehler;
    std::optional<QByteArray> rohbytes;
    if (rohdatei) {
        fortschritt.abschnitt(0, 5);
        rohbytes = Bestimmungstext_kodieren(rohdatei->text, &fehler, weiter);
        if (!rohbytes) {
            // A cancel gives no bytes either, but it is the user's wish and not an error, so it
            // ends without a message.
            if (!fortschritt.abgebrochen())
                fehlerZeigen(fehler, kFormatiert);
            return false;
        }
    }
    if (!lebt(fenster) || !fortschritt.weiter())
        return false;
    fortschritt.abschnitt(5, 8);
    // The display is compared only when edits were pending at the start; otherwise bearbeitet is
    // false at once.
    stand.bearbeitet = offen && Anzeige_bearbeitet(Fensternummer(fenster), [&] { return fortschritt.weiter(); });
    if (!lebt(fenster) || !fortschritt.weiter())
        return false;
    fortschritt.abschnitt(8, 70);
    Speicherlauf lauf(m_fenster);
    RichBox& puffer = lauf.arbeitspuffer();
    if (stand.bearbeitet && m_fenster.fliesstext()) {
        // The display shows the whole key with edits the raw text lacks: the
        // file holds it as shown.
        const RichBox& anzeige = m_fenster.anzeige();
        const qint64 laenge = anzeige.length();
        // The copy reports its position against the length of the display. The window is checked
        // after it because events may have run meanwhile.
        if (!puffer.setTextAus(anzeige, [&](int position) { return weiter(position, laenge); }) || !lebt(fenster))
            return false;
        stand.enthalten = true;
    } else {
        if (!Formatieren_in(lauf, puffer, m_fenster.rohtext().text()) || !lebt(fenster) || !fortschritt.weiter())
            return false;
        fortschritt.abschnitt(70, 72);
        // With edits missing from the raw text the && stops before the transfer, so struck-through
        // text is not carried over and enthalten stays false. Without them, enthalten needs a
        // transfer that returns 0.
        stand.enthalten = !stand.bearbeitet && Durchgestrichenes_uebertragen(m_fenster.anzeige(), puffer) == 0;
    }
    if (!fortschritt.weiter())
        return false;
    // The figure list is passed by value: names looked up in the album for empty entries fill the
    // copy and leave the window's list as it is.
    Abbildungen_speichern(puffer, m_fenster.abbildungsliste(), m_fenster.eintrag().Albumnummer);
    fortschritt.abschnitt(72, 99);
    const std::optional<QByteArray> rtf = puffer.textRTF(weiter);
    if (!rtf || !lebt(fenster) || !fortschritt.weiter())
        return false;
    fortschritt.abschnitt(99, 100);
    // The plain file goes first, and if it fails the formatted one is not begun. standMerken
    // follows at once, so the plain file's new state is known even when the formatted write then
    // fails.
    if (rohdatei) {
        if (!dateiSchreiben(zielpfad(rohdatei->ziel.Pfad), *rohbytes, &fehler)) {
            fehlerZeigen(fehler, kFormatiert);
            return false;
        }
        standMerken(rohdatei->ziel.Pfad);
    }
    if (dateiSchreiben(zielpfad(ziel.Pfad), *rtf, &fehler)) {
        standMerken(ziel.Pfad);
        return true;
    }
    fehlerZeigen(fehler, kFormatiert);
    return false;
}

// Runs after a successful write. eintragen comes first because the steps behind it may end the
// save early, and the record must name the written file by then.
bool Speichern::abschliessen(const Ziel& ziel, const QString& routine)
{
    const QPointer<QObject> fenster(m_fenster.fenster());
    eintragen(ziel);
    if (!lebt(fenster))
        return false;
    Dateiliste_eintragen(ziel.Pfad, QStringLiteral("Text Files"));
    const QString fehler = pruefe(ziel.Pfad);
    if (!lebt(fenster))
        return false;
    // A twin that could not be deleted ends the save with false before the text is marked as
    // saved, though the file is written and recorded.
    if (!fehler.isEmpty()) {
        fehlerZeigen(fehler, routine);
        return false;
    }
    m_aenderungen.rohtextGesichert();
    // Display edits that could not be carried over stay marked.
    if (!m_fenster.eintrag().Fixieren_offen)
        m_fenster.setzeEditFarbe(QColor());
    return true;
}

void Speichern::eintragen(const Ziel& ziel)
{
    const int n = Fensternummer(m_fenster.fenster());
    Textfenster_Eintrag& e = m_fenster.eintrag();
    e.Dateiname = ziel.Dateiname;
    e.Pfad = ziel.Pfad;
    // Taken after the new path is set, so the state belongs to the file just written and the next
    // check for a foreign change compares against it.
    e.Eigener_Stand = Dateistand_von(zielpfad(e.Pfad));
    Albumtabelle& alben = Albumtabelle::programm();
    // Albums count from 1, and 0 means the text has none. The upper bound keeps a number beyond
    // the table from being used as an index.
    if (e.Albumnummer > 0 && e.Albumnummer <= alben.Albumanzahl())
        alben.album(e.Albumnummer).Tabellenname = e.Dateiname;

    // The captions show the file's time after a change of format, the time
    // of saving after Save As; saving leaves the record's time alone.
    Textfenster_Eintrag beschriftet = e;
    if (ziel.gewaehlt) {
        e.HTML_Name = ziel.gewaehlt->HTML_Name;
        e.HTML_Pfad = ziel.gewaehlt->HTML_Pfad;
        e.Gruppenordner = ziel.gewaehlt->Gruppenordner;
        // Copied again because the page name, page path and group folder in `e` have changed since
        // the first copy. The new time goes into the copy only.
        beschriftet = e;
        beschriftet.Aenderungszeit = QDateTime::currentDateTime();
    } else if (ziel.umgewandelt) {
        beschriftet.Aenderungszeit = QFileInfo(zielpfad(e.Pfad)).lastModified();
    }
    if (ziel.gewaehlt || ziel.umgewandelt) {
        const Ueberschriften u = Ueberschriften_fuer(n, beschriftet);
        m_fenster.ueberschriftSetzen(u.fenster);
        Ladeumgebung* umgebung = Ladeumgebung::programm();
        // The tab is selected and renamed only after Save As; a mere change of format updates the
        // window's caption alone. Tabs count from 0 and windows from 1, so window 3 has tab 2.
        if (umgebung && ziel.gewaehlt) {
            umgebung->tabWaehlen(n - 1);
            umgebung->tabBeschriften(n - 1, u.tab);
        }
    }
    // Another group's folder makes that group current (which may ask).
    if (ziel.gewaehlt && !ziel.gewaehlt->Gruppe.isEmpty()) {
        e.Gruppe = ziel.gewaehlt->Gruppe;
        // The group is switched only when it differs from the current one. The call gets the
        // target's string and not `e.Gruppe`, since the window and its record may go while it
        // asks. Nothing here uses `e` afterwards, and abschliessen checks the window next.
        if (e.Gruppe != Aktueller_Gruppeneintrag().Kurzform)
            Gruppe_einstellen(ziel.gewaehlt->Gruppe);
    }
}

// Each offer depends on the one before: no export is offered unless the page was wanted and
// written. Any refusal simply ends the method, as the text itself is saved already.
void Speichern::auchAlsHtml()
{
    const QPointer<QObject> fenster(m_fenster.fenster());
    // A text saved where it has no page path has no page to write.
    if (Seitenpfad_fuer(m_fenster.eintrag()).isEmpty())
        return;
    Dialoge& dialoge = Dialoge::instanz();
    auto antwort = dialoge.meldung(Text::tr("Soll der Text auch als HTML-Datei gespeichert werden?"),
                                   Text::tr("Text speichern"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (!lebt(fenster) || antwort != Dialoge::Antwort::Ja)
        return;

    const Wartezeit warten;
    const bool geschrieben = m_fenster.seiteErzeugen();
    if (!lebt(fenster) || !geschrieben)
        return;
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->seitenknopfFaerben(Seitenknopf_gruen());
    const QString dateiname = m_fenster.eintrag().Dateiname;
    // Cuts off the four characters of the ending: "key.txt" has 7 and leaves "key".
    const QString name = dateiname.left(dateiname.size() - 4);
    Verweisrahmen* ansicht = Verweisrahmen::programm();
    // An empty name has to be excluded, because every address contains the empty string and the
    // view would reload whatever it shows.
    if (ansicht && !name.isEmpty() && ansicht->browserAdresse().contains(name, Qt::CaseInsensitive))
        ansicht->Tools_ButtonClick(10);   // "Neu laden"
    if (!lebt(fenster))
        return;

    // The export is offered only when there is an exporter and the menu caption says the text is
    // on the Internet, in any letter case.
    if (!Textexport::programm() || !m_fenster.veroeffentlichungsstand().contains(QLatin1String("Internet"), Qt::CaseInsensitive))
        return;
    antwort = dialoge.meldung(Text::tr("Soll der Text (ohne Abbildungen!) auch in FTP1 exportiert werden?"),
                              Text::tr("Text speichern"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (lebt(fenster) && antwort == Dialoge::Antwort::Ja)
        m_fenster.Export_NurText(1);
}
