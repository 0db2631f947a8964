#include "formatter/formatieren.h"

#include "editions/edition.h"
#include "formatter/formatierlauf.h"
#include "formatter/weblinks.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "platform/rtf.h"
#include "platform/uebertragung.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

#include <exception>
#include <optional>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Formatieren)
};

bool g_laeuft = false;

// Keeps a run and its window apart while the run waits for the web. The
// window holds still: closing it asks whether to cancel the run, and once
// cancelled it closes when the run has ended. Should the window go all the
// same, the run is cancelled before anything of it could be touched.
class Laufwache : public QObject
{
public:
    Laufwache(QObject* fenster, Formatierlauf& lauf) : m_fenster(fenster), m_lauf(lauf)
    {
        if (!fenster)
            return;
        fenster->installEventFilter(this);
        connect(fenster, &QObject::destroyed, this, [this] { abbrechen(); });
    }

    ~Laufwache() override
    {
        if (!m_fenster)
            return;
        m_fenster->removeEventFilter(this);
        if (m_schliessenDanach)
            QMetaObject::invokeMethod(schliessbar(m_fenster), "close", Qt::QueuedConnection);
    }

    bool fensterDa() const { return !m_hatFenster || !m_fenster.isNull(); }

    void abbrechen()
    {
        m_lauf.Abgebrochen = true;
        Uebertragung::abbrechen();
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != m_fenster || ereignis->type() != QEvent::Close)
            return false;
        ereignis->ignore();
        // Asked once: a further close while the question is open, or once
        // the answer was given, waits as well.
        if (m_schliessenDanach || m_fragt)
            return true;
        m_fragt = true;
        const auto antwort = Dialoge::instanz().meldung(
            Text::tr("Die Formatierung läuft noch. Soll sie abgebrochen werden?"),
            Text::tr("Formatieren"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
        m_fragt = false;
        if (antwort == Dialoge::Antwort::Ja && fensterDa()) {
            m_schliessenDanach = true;
            abbrechen();
        }
        return true;
    }

private:
    // A window in a frame closes with the frame around it.
    static QObject* schliessbar(QObject* fenster)
    {
        QObject* rahmen = fenster->parent();
        return rahmen && rahmen->inherits("QMdiSubWindow") ? rahmen : fenster;
    }

    QPointer<QObject> m_fenster;
    const bool m_hatFenster = !m_fenster.isNull();
    Formatierlauf& m_lauf;
    bool m_schliessenDanach = false;
    bool m_fragt = false;
};

// Errors end the step they happen in, never the run: the message names the
// routine, and the run goes on with its next step.
template <typename Schritt>
void ausfuehren(Schritt&& schritt)
{
    try {
        schritt();
    } catch (const RichBoxFehler& fehler) {
        Fehler_melden(fehler.text(), QStringLiteral("FORMATIEREN"));
    } catch (const std::exception& fehler) {
        Fehler_melden(QString::fromUtf8(fehler.what()), QStringLiteral("FORMATIEREN"));
    }
}

// The block of a block-mode run: from the "#" at or before the caret (or the
// start of the text) up to the next "#" from the selection's end on (or the
// end of the text). Copied into the work buffer as plain text.
void Block_kopieren(Formatierlauf& lauf)
{
    RichBox& anzeige = lauf.ziel.anzeige();
    RichBox::Stapel stapel(anzeige);
    {
        const QString text = anzeige.text();
        int p = std::min(lauf.Blockanfang, int(text.size()));
        while (p > 0 && (p >= text.size() || text.at(p) != QLatin1Char('#')))
            --p;
        lauf.Blockanfang = p;
    }
    const int naechste = anzeige.find(QStringLiteral("#"), lauf.Blockende);
    lauf.Blockende = naechste >= 0 ? naechste : anzeige.length();
    anzeige.setSelStart(lauf.Blockanfang);
    anzeige.setSelLength(lauf.Blockende - lauf.Blockanfang);
    // Into a fresh document: text put over the buffer's old text would take
    // the format of its first character (a struck-through start of the key
    // would strike the whole block through).
    RichBox frisch;
    frisch.setFont(lauf.puffer.font());
    frisch.setText(anzeige.selText());
    lauf.puffer.tauschen(frisch);
}

// Plain black in the display font, with the key's tab stops and indents:
// the passes build every other format anew. Wrapped lines of a lead stand in
// from its first line (indent 7, hanging 50).
const QList<int> kGrundtabs = {300};
constexpr int kGrundeinzug = 7;
constexpr int kGrundhaengend = 50;

RichBox::Zeichenwerte Grundzeichen()
{
    return {false, false, Einstellungen.Schriftgroesse, Einstellungen.Schriftart, Farben::palette(0)};
}

// The same formats set over the whole buffer, one pass over the text for
// each kind.
void Format_zuruecksetzen(Formatierlauf& lauf)
{
    RichBox& puffer = lauf.puffer;
    RichBox::Stapel stapel(puffer);
    puffer.setSelStart(0);
    puffer.setSelLength(puffer.length());
    puffer.setSelAbsatz(kGrundtabs + QList<int>{lauf.ziel.anzeigebreite()}, kGrundeinzug, kGrundhaengend);
    puffer.setSelZeichen(Grundzeichen());
}

// The same formats given to a text as it comes into the buffer.
rtf::Angleichung Grundformat(Formatierlauf& lauf)
{
    return {RichBox::zeichenformatAus(Grundzeichen()),
            RichBox::absatzAenderung(kGrundtabs + QList<int>{lauf.ziel.anzeigebreite()}, kGrundeinzug,
                                     kGrundhaengend)};
}

// The display takes the finished text. After a whole-text run it takes the
// buffer's document itself, with the paragraph marks a copy would give it
// (unless `markenGesetzt`: the run set them already).
void Zurueckschreiben(Formatierlauf& lauf, bool markenGesetzt)
{
    RichBox& anzeige = lauf.ziel.anzeige();
    RichBox& puffer = lauf.puffer;
    if (lauf.Blockmodus) {
        RichBox::Stapel stapel(anzeige);
        puffer.setSelStart(0);
        puffer.setSelLength(puffer.length());
        anzeige.setSelStart(lauf.Blockanfang);
        anzeige.setSelLength(lauf.Blockende - lauf.Blockanfang);
        anzeige.setSelAus(puffer);
        return;
    }
    if (!markenGesetzt)
        puffer.absatzmarkenWieGelesen();
    anzeige.uebernehmen(puffer);
}

// What the run leaves pending: unchanged after an ordinary reformatting,
// cleared after a full one, pending when a pass changed the key text.
void Bearbeitungsstand_setzen(Formatierlauf& lauf, bool neu)
{
    Textfenster_Eintrag& satz = lauf.ziel.eintrag();
    if (!neu && !lauf.Anzeige_geaendert) {
        satz.Fixieren_offen = lauf.Fixieren_alt;
        lauf.ziel.setzeEditFarbe(lauf.Edit_Farbe_alt);
    } else if (!lauf.Anzeige_geaendert) {
        satz.Fixieren_offen = false;
        lauf.ziel.setzeEditFarbe(QColor());
    } else {
        satz.Fixieren_offen = true;
        lauf.ziel.setzeEditFarbe(Farben::offeneArbeit());
    }
}

using Pass = void (*)(Formatierlauf&);

// A pass with its weight in a run. The weights are what each step took of a
// whole-text run over large keys of the usual make-up, in hundredths: the
// results alone take two fifths, the text coming into the buffer a fifth.
struct Gewogener_Pass
{
    Pass pass;
    int gewicht;
};
constexpr int kGewichtEinlesen = 22;
constexpr int kGewichtAbsatzmarken = 9;

// The passes that work on the text alone, in their fixed order; the web-link
// and figure passes follow them in a display's run.
QList<Gewogener_Pass> textpasses()
{
    QList<Gewogener_Pass> passes = {{Kopfblock_formatieren, 1},
                                    {Leitziffern_formatieren, 7},
                                    {Ergebnisse_formatieren, 40},
                                    {Verweise_formatieren, 4},
                                    {Plusverweise_formatieren, 2}};
    if (!Edition::aktuell().englisch())
        passes << Gewogener_Pass{Markierungen_formatieren, 6} << Gewogener_Pass{Websuche_formatieren, 2};
    return passes;
}

// How many characters `text` makes in a document: a line end is one.
qint64 Laenge_im_Dokument(const QString& text)
{
    return text.size() - text.count(QStringLiteral("\r\n"));
}

// Weighs a run made of the text coming in, `passes` and the further weight
// `danach`; the text coming in is the step under way.
void Schritte_wiegen(Formatierlauf& lauf, const QList<Gewogener_Pass>& passes, int danach)
{
    int gesamt = kGewichtEinlesen + danach;
    for (const Gewogener_Pass& p : passes)
        gesamt += p.gewicht;
    lauf.Gewicht_gesamt = gesamt;
    lauf.Gewicht_erledigt = 0;
    lauf.Gewicht_schritt = kGewichtEinlesen;
}

void laufen(Formatierziel& ziel, const QString& modus, const QString* text);

} // namespace

bool Formatieren_laeuft()
{
    return g_laeuft;
}

void Schritt_beginnen(Formatierlauf& lauf, int gewicht)
{
    lauf.Gewicht_erledigt += lauf.Gewicht_schritt;
    lauf.Gewicht_schritt = gewicht;
    lauf.Schrittlaenge = std::max(1, lauf.puffer.length());
}

bool Lauf_weiter(Formatierlauf& lauf, int position)
{
    return Lauf_weiter(lauf, position, lauf.Schrittlaenge);
}

bool Lauf_weiter(Formatierlauf& lauf, qint64 erledigt, qint64 gesamt)
{
    if (lauf.Abgebrochen || !lauf.Mit_Fortschritt)
        return !lauf.Abgebrochen;
    if (!lauf.fortschritt) {
        if (!lauf.Laufzeit.hasExpired(Fortschritt::kTaktMs) && !Fortschritt::laeuft())
            return true;
        lauf.fortschritt = std::make_unique<Fortschritt>(Text::tr("Der Schlüssel wird formatiert ..."));
    }
    gesamt = std::max<qint64>(gesamt, 1);
    const qint64 schritt = std::clamp<qint64>(erledigt, 0, gesamt) * lauf.Gewicht_schritt / gesamt;
    if (!lauf.fortschritt->weiter(lauf.Gewicht_erledigt + schritt, std::max(lauf.Gewicht_gesamt, 1)))
        lauf.Abgebrochen = true;
    return !lauf.Abgebrochen;
}

Gruppenangaben Gruppenordner_fuer_Lauf()
{
    return {Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform};
}

void Laufordner_setzen(Formatierlauf& lauf, const QString& stammverzeichnis,
                       const QString& kurzform)
{
    if (stammverzeichnis.isEmpty()) {
        lauf.Bilderordner.clear();
        lauf.Textordner.clear();
        return;
    }
    const QString gruppe = Pfad::verbinden(stammverzeichnis, kurzform);
    lauf.Bilderordner = Pfad::verbinden(gruppe, QStringLiteral("bilder")) + QLatin1Char('/');
    lauf.Textordner = Pfad::verbinden(gruppe, Edition::aktuell().textordner) + QLatin1Char('/');
}

void Formatieren(const QString& modus)
{
    const int n = Aktueller_Text();
    if (n == 0)
        return;
    if (auto* ziel = dynamic_cast<Formatierziel*>(Textfenster(n)))
        Formatieren(*ziel, modus);
}

void Formatieren(Formatierziel& ziel, const QString& modus)
{
    laufen(ziel, modus, nullptr);
}

void Formatieren_aus(Formatierziel& ziel, const QString& text)
{
    laufen(ziel, Edition::aktuell().formatierenNeu, &text);
}

namespace {

// A run over what the display holds, or over `text` when given.
void laufen(Formatierziel& ziel, const QString& modus, const QString* text)
{
    // One run at a time: a run that yields (web pages, the companion program)
    // must not find a second one writing into the same buffers.
    if (g_laeuft)
        return;
    g_laeuft = true;
    struct Ende
    {
        ~Ende() { g_laeuft = false; }
    } ende;

    Formatierlauf lauf{ziel};
    lauf.Modus = modus;
    lauf.Frist = QDeadlineTimer(Webbilder::grenzen().laufMs);
    RichBox& anzeige = ziel.anzeige();
    const bool neu = modus == Edition::aktuell().formatierenNeu;

    // The run stays with its window; should the window go while a pass
    // yields, nothing is left to write to.
    Laufwache wache(dynamic_cast<QObject*>(&ziel), lauf);
    auto fensterDa = [&] { return wache.fensterDa(); };

    // Entry.
    const Gruppenangaben gruppe = Gruppenordner_fuer_Lauf();
    Laufordner_setzen(lauf, gruppe.stammverzeichnis, gruppe.kurzform);
    lauf.Blockanfang = text ? 0 : anzeige.selStart();
    lauf.Alte_Schreibmarke = lauf.Blockanfang;
    lauf.Blockende = lauf.Blockanfang + anzeige.selLength();
    Textfenster_Eintrag& satz = ziel.eintrag();
    const bool namenGeprueft = satz.Namen_geprueft;
    if (!ziel.fliesstext())
        satz.Namen_geprueft = false;
    lauf.Fixieren_alt = satz.Fixieren_offen;
    lauf.Edit_Farbe_alt = ziel.editFarbe();
    ziel.knoepfeFreigeben(false);
    ziel.anzeigeZeigen(false);
    if (neu)
        lauf.Abbildungen_neu = true;
    lauf.Blockmodus = ziel.fliesstext() && !neu;

    // A whole-text run that takes a while shows its progress and may be
    // cancelled. It works in the work buffer over a fresh document; the
    // buffer's old one is kept aside and put back should the run be
    // cancelled, so that a cancelled run leaves buffer, display, figure list
    // and album as they were.
    RichBox altePuffer;
    const QStringList alteListe = ziel.abbildungsliste();
    if (!lauf.Blockmodus) {
        lauf.Mit_Fortschritt = true;
        lauf.Laufzeit.start();
        altePuffer.setFont(lauf.puffer.font());
        altePuffer.tauschen(lauf.puffer);
    }
    QList<Gewogener_Pass> passes = textpasses();
    passes << Gewogener_Pass{Weblinks_formatieren, 1} << Gewogener_Pass{Abbildungen_formatieren, 6};
    // A whole text's paragraph marks are set as one step more.
    Schritte_wiegen(lauf, passes, lauf.Blockmodus ? 0 : kGewichtAbsatzmarken);

    // Cancelled through the wait: everything goes back as it was.
    const auto zurueckgenommen = [&] { return lauf.fortschritt && lauf.fortschritt->abgebrochen(); };
    // A whole text takes its plain formats as it comes into the buffer; a
    // block, or a size the settings hold out of range (whose error the
    // reset reports), gets them afterwards. Formats that cannot be made are
    // reported once; the text then comes in as it is.
    std::optional<rtf::Angleichung> grund;
    bool zuruecksetzen = lauf.Blockmodus;
    if (!lauf.Blockmodus && RichBox::punkteGueltig(Einstellungen.Schriftgroesse))
        ausfuehren([&] { grund = Grundformat(lauf); });
    else
        zuruecksetzen = true;
    ausfuehren([&] {
        if (lauf.Blockmodus) {
            Block_kopieren(lauf);
        } else {
            // Paragraph by paragraph, while events run: the display is
            // hidden and the wait holds the user's input back. A raw text
            // comes in as a box would hand it over that held it, so that its
            // formats are, as the display's are, what the display can take.
            const qint64 laenge = text ? Laenge_im_Dokument(*text) : anzeige.length();
            const auto weiter = [&](int position) {
                Lauf_weiter(lauf, position, laenge);
                return fensterDa() && !zurueckgenommen();
            };
            const rtf::Angleichung* angleichung = grund ? &*grund : nullptr;
            if (text)
                lauf.puffer.setTextAus(*text, weiter, angleichung);
            else
                lauf.puffer.setTextAus(anzeige, weiter, angleichung);
        }
    });
    Schritt_beginnen(lauf, 0);
    Lauf_weiter(lauf, 0);
    if (!fensterDa())
        return;
    if (zuruecksetzen) {
        ausfuehren([&] { Format_zuruecksetzen(lauf); });
        Lauf_weiter(lauf, 0);
        if (!fensterDa())
            return;
    }

    for (const Gewogener_Pass& p : passes) {
        Schritt_beginnen(lauf, p.gewicht);
        ausfuehren([&] {
            RichBox::Stapel stapel(lauf.puffer);
            p.pass(lauf);
        });
        if (!fensterDa())
            return;
        // A run cancelled while a pass waited leaves out its remaining
        // passes, not its exit; one cancelled through its wait leaves
        // everything as it was.
        if (lauf.Abgebrochen)
            break;
    }
    // The paragraph marks the display's document needs go into the buffer
    // while the wait still counts and may cancel: over a large key they take
    // a while, and the exit, which is not cancelled, then only hands the
    // document over.
    bool markenGesetzt = false;
    if (!lauf.Blockmodus && !lauf.Abgebrochen) {
        Schritt_beginnen(lauf, kGewichtAbsatzmarken);
        ausfuehren([&] {
            markenGesetzt = lauf.puffer.absatzmarkenWieGelesen(
                [&](int position) { return Lauf_weiter(lauf, position) && fensterDa() && !zurueckgenommen(); });
        });
        if (!fensterDa())
            return;
    }
    if (zurueckgenommen()) {
        lauf.puffer.tauschen(altePuffer);
        ziel.abbildungsliste() = alteListe;
        ziel.eintrag().Namen_geprueft = namenGeprueft;
        ziel.anzeigeZeigen(true);
        ziel.fokusAufAnzeige();
        ziel.knoepfeFreigeben(true);
        return;
    }
    // The exit is not cancelled: its wait goes.
    lauf.fortschritt.reset();
    lauf.Mit_Fortschritt = false;

    // Exit: it always runs, whatever the passes met, so the display is never
    // left hidden; only a window that is gone has nothing to show. The album
    // load and the display's change event may both let events run.
    if (lauf.Abbildungen_neu)
        ausfuehren([&] { ziel.abbildungenLaden(); });
    if (!fensterDa())
        return;
    ausfuehren([&] { Zurueckschreiben(lauf, markenGesetzt); });
    if (!fensterDa())
        return;
    ausfuehren([&] {
        anzeige.setSelStart(lauf.Alte_Schreibmarke);
        anzeige.setSelLength(0);
    });
    Bearbeitungsstand_setzen(lauf, neu);
    // Read anew: other windows may have left the table meanwhile.
    ziel.eintrag().Namen_geprueft = ziel.fliesstext();
    ziel.anzeigeZeigen(true);
    // The restore copy of the whole display, made only when it is first
    // needed: a large key's copy costs more than formatting a block of it,
    // and is mostly never read.
    ausfuehren([&] { lauf.puffer.vormerken(anzeige); });
    ziel.fokusAufAnzeige();
    ziel.knoepfeFreigeben(true);
}

} // namespace

bool Formatieren_in(Formatierziel& ziel, RichBox& puffer, const QString& text)
{
    Formatierlauf lauf{ziel, puffer};
    lauf.Modus = Edition::aktuell().formatierenNeu;
    const Gruppenangaben gruppe = Gruppenordner_fuer_Lauf();
    Laufordner_setzen(lauf, gruppe.stammverzeichnis, gruppe.kurzform);
    const QList<Gewogener_Pass> passes = textpasses();
    lauf.Mit_Fortschritt = true;
    Schritte_wiegen(lauf, passes, 0);
    lauf.Laufzeit.start();
    // The text comes in paragraph by paragraph with its plain formats, while
    // events run, as in a display's run; a size out of range gets them
    // afterwards, where its error is reported.
    std::optional<rtf::Angleichung> grund;
    if (RichBox::punkteGueltig(Einstellungen.Schriftgroesse))
        ausfuehren([&] { grund = Grundformat(lauf); });
    const qint64 laenge = Laenge_im_Dokument(text);
    ausfuehren([&] {
        puffer.setTextAus(
            text, [&](int position) { return Lauf_weiter(lauf, position, laenge); }, grund ? &*grund : nullptr);
    });
    if (lauf.Abgebrochen)
        return false;
    Schritt_beginnen(lauf, 0);
    if (!grund)
        ausfuehren([&] { Format_zuruecksetzen(lauf); });
    for (const Gewogener_Pass& p : passes) {
        Schritt_beginnen(lauf, p.gewicht);
        ausfuehren([&] {
            RichBox::Stapel stapel(puffer);
            p.pass(lauf);
        });
        if (lauf.Abgebrochen)
            return false;
    }
    return true;
}
