#include "textwindow/ansichtssteuerung.h"

#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "html/abbildungsliste.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/fixierstand.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/abbildungsabgleich.h"
#include "textwindow/anzeige.h"
#include "textwindow/textrahmen.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweise.h"
#include "textwindow/verweisrahmen.h"
#include "textwindow/ziel_zeigen.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The wordings stay in the window's own context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

QString neuModus()
{
    return Edition::aktuell().formatierenNeu;
}

// More lines than a screen shows.
constexpr int kZeilenUnterDemBild = 200;

// The place `zeilen` line ends after `pos`, or the end of the text.
int zeilenWeiter(const QString& text, int pos, int zeilen)
{
    qsizetype p = pos;
    for (int i = 0; i < zeilen && p >= 0; ++i) {
        p = text.indexOf(u'\n', p);
        if (p >= 0)
            ++p;
    }
    return p < 0 ? int(text.size()) : int(p);
}

} // namespace

int Ansichtssteuerung::index() const
{
    return Texttabelle::programm().indexVon(m_fenster.fenster());
}

Textfenster_Eintrag* Ansichtssteuerung::satz() const
{
    const int n = index();
    return n > 0 ? &Texttabelle::programm()[n] : nullptr;
}

// Each write that shows the text keeps the pending mark as it was
// (Fixierstand_halten): it is no edit. The formatter keeps it in its own way.
void Ansichtssteuerung::anzeigeLeeren()
{
    RichBox& anzeige = m_fenster.anzeige();
    anzeige.setText(QString());
    anzeige.setSelColor(Farben::palette(0));
    anzeige.setSelBold(false);
}

void Ansichtssteuerung::wechsel()
{
    Ansichtsfenster& f = m_fenster;
    const Edition& edition = Edition::aktuell();
    const int n = index();
    Textfenster_Eintrag* e = satz();
    Textrahmen* rahmen = Textrahmen::programm();
    QPointer<QObject> selbst(f.fenster());

    if (f.wechselTag() == edition.ansichtRohtext) {
        // To the raw text, at the lead the display shows at its caret.
        if (Hat_Durchgestrichenes(f.anzeige())) {
            Dialoge::instanz().meldung(Durchgestrichen_Meldung());
            return;
        }
        f.anzeigeZeigen(false);
        const QString ziffer = Leitziffer_vor(f.anzeige().text(), f.anzeige().selStart());
        if (e)
            Sichern(n);
        if (!selbst)
            return;
        f.rohtextZeigen(true);
        RichBox& roh = f.rohtext();
        const QString text = roh.text();
        const int fund = Ziel_suchen(text, ziffer);
        if (fund >= 0) {
            // From below, so the lead comes into view at the top. From a
            // screenful below it, not from the end: the box then lays out
            // only the text up to there, not a large key's whole text.
            roh.setSelStart(zeilenWeiter(text, fund, kZeilenUnterDemBild));
            f.rohtextInSicht();
            roh.setSelStart(fund);
            roh.setSelLength(static_cast<int>(ziffer.size()));
            f.rohtextInSicht();
        } else {
            roh.setSelStart(0);
        }
        f.hintergrundWie(true);
        f.wechselSetzen(Ansicht_formatiert(), Text::tr("F&ormatiert"));
        if (rahmen)
            rahmen->rohtextSchalter(true);
        if (e)
            e->Ansicht = Ansicht_formatiert();
        f.fixierenFreigeben(false);
        return;
    }

    // To the display, at the lead of the raw caret.
    f.wechselSetzen(edition.ansichtRohtext, Text::tr("R&ohtext"));
    const int a = f.rohtext().selStart();
    if (rahmen)
        rahmen->rohtextSchalter(false);
    f.fixierenFreigeben(true);
    if (e)
        e->Ansicht = edition.ansichtRohtext;
    f.rohtextZeigen(false);
    // The raw text may name other figures now: the display numbers them
    // afresh, and an album that no longer follows them goes.
    Abbildungen_abgleichen(f);
    if (!selbst)
        return;
    if (f.fliesstext()) {
        {
            Fixierstand_halten stand(f);
            anzeigeLeeren();
            f.anzeige().setText(f.rohtext().text());
        }
        Formatieren(f, neuModus());
        if (!selbst)
            return;
    }
    const QString text = f.rohtext().text();
    const int raute = Raute_vor(text, a + 1);
    const QString ziffer = raute <= 1 ? QStringLiteral("#1") : Leitziffer_vor(text, a);
    f.Ziel_zeigen(ziffer);
    if (!selbst)
        return;
    f.hintergrundWie(false);
    f.anzeigeZeigen(true);
}

void Ansichtssteuerung::trennungspunkte()
{
    Ansichtsfenster& f = m_fenster;
    if (f.trennungspunkte())
        return;
    QPointer<QObject> selbst(f.fenster());
    if (const Textfenster_Eintrag* e = satz(); e && e->Fixieren_offen)
        test_edit(index());
    if (!selbst)
        return;
    f.trennungspunkteEinstellen();
    trennungspunkteAufbauen();
}

void Ansichtssteuerung::trennungspunkteAufbauen()
{
    Ansichtsfenster& f = m_fenster;
    const QString ziffer = f.anzeige().length() == 0
        ? QStringLiteral("#1")
        : Leitziffer_vor(f.anzeige().text(), f.anzeige().selStart());
    f.Ziel_zeigen(ziffer);
}

void Ansichtssteuerung::fliesstext()
{
    Ansichtsfenster& f = m_fenster;
    if (f.fliesstext())
        return;
    QPointer<QObject> selbst(f.fenster());
    const Wartezeit warten;
    QCoreApplication::processEvents();
    if (!selbst)
        return;
    // A large key takes a while from the first step: its wait is up from the
    // start and may be cancelled, in which case the couplet view stays.
    const Fortschritt fortschritt(Text::tr("Der Schlüssel wird formatiert ..."));
    if (const Textfenster_Eintrag* e = satz(); e && e->Fixieren_offen)
        test_edit(index());
    if (!selbst)
        return;
    f.fliesstextEinstellen();
    if (!fliesstextAufbauen() && selbst)
        f.trennungspunkteEinstellen();
}

bool Ansichtssteuerung::fliesstextAufbauen()
{
    Ansichtsfenster& f = m_fenster;
    QPointer<QObject> selbst(f.fenster());
    // Within a command's wait, the steps before the formatting count as its
    // first hundredth, and a Cancel meanwhile leaves everything as it was.
    Fortschritt fortschritt(Text::tr("Der Schlüssel wird formatiert ..."));
    fortschritt.abschnitt(0, 1);

    // The lead on view: the display's first "#" (in the couplet view it holds
    // the shown couplet).
    const QString anzeigetext = f.anzeige().text();
    QString ziffer = QStringLiteral("#1");
    if (!anzeigetext.isEmpty()) {
        const QString gelesen = Leitziffer_an(anzeigetext, static_cast<int>(anzeigetext.indexOf(u'#')));
        if (gelesen.size() > 1)
            ziffer = gelesen;
    }

    // The figures numbered afresh, and an album that no longer follows them
    // closed; formatting the whole text gathers them into a new one.
    const QStringList alteListe = f.abbildungsliste();
    const QString rohtext = f.rohtext().text();
    if (!fortschritt.weiter())
        return false;
    if (const Textfenster_Eintrag* e = satz()) {
        const QString gruppenordner = e->Gruppenordner;
        const auto weiter = [&fortschritt](qint64 erledigt, qint64 gesamt) {
            return fortschritt.weiter(erledigt, gesamt);
        };
        const std::optional<QStringList> neu =
            Abbildungsliste_neu(rohtext, gruppenordner, Einstellungen.Stammverzeichnis, nullptr, weiter);
        if (!neu || !selbst)
            return false;
        f.abbildungsliste() = *neu;
        // A cancelled comparison leaves the album open.
        Album_pruefen(f, gruppenordner, Einstellungen.Stammverzeichnis, weiter);
        if (selbst && fortschritt.abgebrochen()) {
            f.abbildungsliste() = alteListe;
            return false;
        }
    }
    if (!selbst)
        return false;
    // The display keeps what it shows until the formatted text takes its
    // place in one go: a large key's raw text is never laid out in it.
    fortschritt.abschnitt(1, 100);
    Formatieren_aus(f, rohtext);
    if (!selbst)
        return false;
    if (fortschritt.abgebrochen()) {
        f.abbildungsliste() = alteListe;
        return false;
    }
    f.anzeigeZeigen(true);
    if (ziffer != QLatin1String("#1"))
        f.Ziel_zeigen(ziffer);
    return true;
}

void Ansichtssteuerung::neuAufbauen()
{
    if (index() < 1 || m_fenster.wechselTag() != Edition::aktuell().ansichtRohtext)
        return;
    if (m_fenster.fliesstext())
        fliesstextAufbauen();
    else
        trennungspunkteAufbauen();
}

void Ansichtssteuerung::zielZeigen(const QString& ziel)
{
    Ansichtsfenster& f = m_fenster;
    Texttabelle& tabelle = Texttabelle::programm();
    if (index() < 1)
        return;
    const Edition& edition = Edition::aktuell();
    QPointer<QObject> selbst(f.fenster());
    const auto weg = [&] { return !selbst || tabelle.indexVon(selbst) < 1; };

    // The window comes to the front and its text is the current one.
    tabelle.Aktueller_Text_setzen(index());
    f.fokussieren();
    QCoreApplication::processEvents();
    if (weg())
        return;

    // Edits of the shown couplet go into the raw text before it changes. When
    // they cannot (struck-through text is left), the couplet stays on view:
    // building another one would drop them.
    if (!f.fliesstext() && f.eintrag().Fixieren_offen) {
        Edit_Click0(index(), false);
        if (weg() || f.eintrag().Fixieren_offen)
            return;
    }

    // A text without lead numbers can only be shown raw.
    {
        const QString roh = f.rohtext().text();
        if (!roh.contains(u'#') && !roh.startsWith(QLatin1String("+++"))) {
            if (f.wechselTag() == edition.ansichtRohtext) {
                // As the view switch does, the raw text takes the display's place.
                f.anzeigeZeigen(false);
                f.rohtextZeigen(true);
                f.hintergrundWie(true);
                f.wechselSetzen(Ansicht_formatiert(), Text::tr("F&ormatiert"));
                f.eintrag().Ansicht = Ansicht_formatiert();
                f.fixierenFreigeben(false);
                // Both programs say this in German.
                Dialoge::instanz().meldung(QStringLiteral("Es ist noch keine Leitziffer #1 vorhanden"),
                                           QStringLiteral("Text geladen"), Dialoge::Knoepfe::Ok,
                                           Dialoge::Symbol::Warnung);
            }
            return;
        }
    }

    if (f.wechselTag() != edition.ansichtRohtext) {
        wechsel();
        if (weg())
            return;
    }
    tabelle.Aktueller_Text_setzen(index());

    const QString roh = f.rohtext().text();
    const Zielort ort = Zielort_bestimmen(roh, Ziel_vorbereiten(ziel));
    if (ort.namensstelle >= 0) {
        const int raute = Raute_vor(roh, ort.namensstelle);
        f.rohtext().setSelStart(std::max(raute, 0));
    }

    if (f.fliesstext()) {
        const QString ziffer = Leitziffer_an(roh, ort.anfang);
        fliesstextZeigen(ziffer.size() > 1 ? ziffer : ort.ziel);
        return;
    }

    // The couplet view: the couplet, with the header when it is the first,
    // its figures numbered as the raw text numbers them now.
    Abbildungen_abgleichen(f);
    if (weg())
        return;
    RichBox& anzeige = f.anzeige();
    f.anzeigeZeigen(false);
    const Ausschnitt teil = Ausschnitt_fuer(roh, ort);
    {
        Fixierstand_halten stand(f);
        anzeigeLeeren();
        anzeige.setSelFontSize(Schriftgroesse_begrenzen(Einstellungen.Schriftgroesse));
        anzeige.setSelText(teil.text);
    }
    f.eintrag().Ausschnitt_Beginn = teil.beginn;
    f.eintrag().Ausschnitt_Laenge = anzeige.length();
    Formatieren(f, neuModus());
    if (weg())
        return;
    // Shown also when another window's run kept the formatter busy.
    f.anzeigeZeigen(true);
    anzeige.setSelStart(std::min(1, anzeige.length()));
    if (plusFolgen(roh))
        return;

    if (ort.anfang < 0 && !anzeige.text().startsWith(QLatin1String("+++"))) {
        // A text that only refers to another key, but whose reference no
        // longer stands first once formatted.
        {
            Fixierstand_halten stand(f);
            anzeigeLeeren();
            anzeige.setSelText(roh);
        }
        f.eintrag().Ausschnitt_Beginn = 1;
        f.eintrag().Ausschnitt_Laenge = anzeige.length();
        Dialoge::instanz().meldung(
            Text::tr("Text muß zum Navigieren noch mit Ankern # und Verweisen ... versehen werden"),
            Text::tr("Text laden"));
        if (!selbst)
            return;
        Formatieren(f, neuModus());
        if (!selbst)
            return;
    }
    f.rohtext().setSelStart(ort.anfang < 0 ? 0 : ort.anfang + 1);
}

bool Ansichtssteuerung::plusFolgen(const QString& rohtext)
{
    Verweisrahmen* rahmen = Verweisrahmen::programm();
    if (!rahmen || !rahmen->automatischFolgen())
        return false;
    const QString name = Plusverweis(m_fenster.anzeige().text());
    if (name.isEmpty())
        return false;
    // The keys a chain of automatic follows has passed: one that refers back
    // to any of them ends it (two keys that refer to each other would open
    // and close windows for ever).
    static QStringList kette;
    const QString pfad = m_fenster.eintrag().Pfad;
    if (kette.contains(pfad))
        return false;
    kette.append(pfad);
    struct Glied
    {
        ~Glied() { kette.removeLast(); }
    } glied;

    // The link is relative to the key that holds it, also once it is closed.
    const QString ordner = m_fenster.eintrag().Gruppenordner;
    if (rohtext.startsWith(QLatin1String("+++"))) {
        // A key that only refers to another one goes first; this object may
        // go with it.
        rahmen->schluesselSchliessen(m_fenster.fenster());
        QCoreApplication::processEvents();
    }
    Datei_oeffnen_in(name, ordner);
    return true;
}

void Ansichtssteuerung::fliesstextZeigen(const QString& token)
{
    RichBox& anzeige = m_fenster.anzeige();
    const QString text = anzeige.text();
    const int fund = Ziel_suchen(text, token);
    if (fund < 0)
        return;
    anzeige.setSelStart(fund);
    anzeige.setSelLength(static_cast<int>(token.size()));
    m_fenster.anzeigeInSicht();
    if (fund == 0)
        return;
    int schreibmarke = fund;
    if (!token.contains(u'#')) {
        schreibmarke = std::max(Raute_vor(text, fund), 0);
        anzeige.setSelStart(schreibmarke);
    }

    // The album shows the figures of the couplet on view.
    const QString praefix = Edition::aktuell().abbildungsverweis;
    const QString block = Block_an(text, schreibmarke);
    if (block.isEmpty() || !block.contains(praefix))
        return;
    const Textfenster_Eintrag& e = m_fenster.eintrag();
    if (e.Albumnummer < 1)
        return;
    const QList<int> nummern = Abbildungsnummern(block, praefix);
    if (e.Ganzes_Album == 1) {
        Albumtabelle::programm().Erstes_Bild_setzen(e.Albumnummer, nummern.first());
    } else {
        m_fenster.abbildungsmarkenLoeschen();
        for (int nummer : nummern)
            m_fenster.abbildungMarkieren(nummer);
    }
}
