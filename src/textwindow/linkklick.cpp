// The display's mouse: a press records its button, a release makes the album
// follow the lead at the caret and turns a click on coloured text into the
// action its link stands for.
#include "textwindow/frmbook.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/programmstart.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/begleiter.h"
#include "shared/bildfenstertabelle.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "textwindow/linkrahmen.h"
#include "textwindow/linkwahl.h"
#include "textwindow/speicherform.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweis_ausfuehren.h"
#include "textwindow/verweise.h"
#include "textwindow/verweisrahmen.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <exception>

namespace {

// Packs the modifiers into one number: Shift 1, Ctrl 2, Alt 4, so Shift with Alt gives 5 and the
// sum never passes 7. r_text_MouseUp and Klickfolge_fuer compare against these values.
int Umschaltwert(Qt::KeyboardModifiers umschalt)
{
    return (umschalt.testFlag(Qt::ShiftModifier) ? 1 : 0) + (umschalt.testFlag(Qt::ControlModifier) ? 2 : 0)
        + (umschalt.testFlag(Qt::AltModifier) ? 4 : 0);
}

void Album_anordnen(int album)
{
    Albumfenster::instanz().anordnenGewuenscht(album);
}

// What acting on a link does in and around one key window.
class Fensterhandlungen : public Verweishandlungen
{
public:
    explicit Fensterhandlungen(frmBook& fenster) : m_fenster(&fenster) {}

    void fixierenFragen() override { test_edit(Fensternummer(m_fenster)); }

    void bildfensterSchliessen() override
    {
        Bildeditorfenster& editoren = Bildeditoren::instanz();
        // Counts down, so a window that moves up into a freed number has already been dealt with.
        // The count is read again each time because closing one window may take others with it.
        for (int n = Bildfenstertabelle::programm().Bildfensteranzahl(); n >= 1; --n)
            if (n <= Bildfenstertabelle::programm().Bildfensteranzahl())
                editoren.schliessen(n);
    }

    void zielZeigen(const QString& ziel) override
    {
        m_fenster->anzeigeZeigen(false);
        m_fenster->Ziel_zeigen(ziel);
        // The jump can end with the window gone; the QPointer is then null and there is no display
        // left to switch back on.
        if (m_fenster)
            m_fenster->anzeigeZeigen(true);
    }

    void abbildungZeigen(int nummer) override
    {
        const QStringList& abba = m_fenster->abba();
        // Figures count from 1, the list from 0. A number outside the list gives an empty name,
        // which skips the search below.
        const QString name = nummer >= 1 && nummer <= abba.size() ? abba.at(nummer - 1).toUpper() : QString();
        Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
        // A figure nobody has named yet has no editor window of its own.
        for (int n = 1; !name.isEmpty() && n <= tabelle.Bildfensteranzahl(); ++n) {
            if (tabelle.eintrag(n).Bilddaten.Dateiname.toUpper() == name) {
                if (QWidget* editor = Bildeditoren::instanz().fenster(n))
                    editor->setFocus();
                // A figure that already has an editor window ends here, so it is not opened a
                // second time and the album stays as it is.
                return;
            }
        }
        const int album = m_fenster->eintrag().Albumnummer;
        Albumtabelle& alben = Albumtabelle::programm();
        Linkrahmen* rahmen = Linkrahmen::programm();
        if (album < 1 || !alben.vorhanden(album) || !rahmen)
            return;
        // The count from before the call is how a new window is recognised: with 2 before and 3
        // after, number 3 is the new editor and gets the focus. If the count did not grow by
        // exactly one, the focus is left alone.
        const int vorher = tabelle.Bildfensteranzahl();
        rahmen->bild_zeigen(album, nummer);
        if (nummer != alben.album(album).Erstes_Bild) {
            alben.Erstes_Bild_setzen(album, nummer);
            Album_anordnen(album);
        }
        if (tabelle.Bildfensteranzahl() == vorher + 1)
            if (QWidget* editor = Bildeditoren::instanz().fenster(vorher + 1))
                editor->setFocus();
    }

    void verweisFolgen(const QString& name, const QString& base, const QString& lead,
                       const QString& extra) override
    {
        // Verweis_folgen gets local copies of name and lead, since the parameters here are const.
        QString n = name;
        QString l = lead;
        Verweis_folgen(n, base, l, extra);
    }

    void dateiOeffnen(const QString& name) override { Datei_oeffnen(name, Fensternummer(m_fenster)); }

    void begleiterZeigen(const QString& genus, const QString& name) override
    {
        Begleiter& begleiter = Begleiter::instanz();
        // Genus and name have to be in place before the events run and the click is triggered,
        // because the click itself carries only its letter.
        begleiter.Genus = genus;
        begleiter.ZeigName = name;
        begleiter.ereignisse();
        begleiter.Zeigen_Click(QStringLiteral("Z"));
    }

    void adresseOeffnen(const QString& adresse) override { Programmstart::instanz().oeffnen(adresse); }

    void htmlZeigen(const QString& adresse) override
    {
        Ansicht_umschalten(QStringLiteral("HTML"));
        // The address keeps its letter case: paths on a server have one.
        if (Verweisrahmen* rahmen = Verweisrahmen::programm()) {
            rahmen->adresseEintragen(adresse);
            rahmen->Tools_ButtonClick(8);
            QCoreApplication::processEvents();
            // The frame is fetched anew because the events just processed may have removed or
            // replaced it.
            if (Verweisrahmen* danach = Verweisrahmen::programm())
                danach->internetAnzeigen();
        }
    }

private:
    QPointer<frmBook> m_fenster;
};

} // namespace

// Leaves in Maustaste what the release needs to know about the press: 0 to 7 for the modifiers of
// a left click, 100 for the right button, 200 for the middle one.
void frmBook::r_text_MouseDown(Qt::MouseButton knopf, Qt::KeyboardModifiers umschalt)
{
    m_zustand.Maustaste = Umschaltwert(umschalt);
    if (knopf == Qt::RightButton) {
        // Set before the popup opens, so a release that arrives while the menu is up already finds
        // the right button recorded.
        m_zustand.Maustaste = 100;
        popupOeffnen();
    } else if (knopf == Qt::MiddleButton) {
        m_zustand.Maustaste = 200;
    }
}

void frmBook::r_text_MouseUp(Qt::KeyboardModifiers umschalt)
{
    // A release can reach a window whose closing ran in the events its own
    // press let run: it has left the open texts and acts on nothing.
    if (Texttabelle::programm().indexVon(this) < 1)
        return;
    // Exceptions end here as a message, since Qt's event loop does not support handlers that
    // throw.
    try {
        Textfenster_Eintrag& e = eintrag();
        // The caret is stored before the checks, so a right click or a drag updates it too.
        e.Schreibmarke = r_text().selStart();
        // Modifier values reach 7 at most, so only the 100 and 200 of the other buttons exceed 16.
        // Selected text means the user dragged, not clicked.
        if (m_zustand.Maustaste > 16 || r_text().selLength() > 0)
            return;
        // The album goes first because the link's action may close this window.
        albumFolgen(e.Schreibmarke);
        linkBehandeln(umschalt);
    } catch (const std::exception& fehler) {
        Dialoge::instanz().meldung(QString::fromLocal8Bit(fehler.what()), QStringLiteral("r_text_MouseUp"));
    }
}

// Finds the figures cited in the lead around the caret and passes them on in one of two ways. An
// album shown whole is moved to the first of them; otherwise the figures themselves are marked.
void frmBook::albumFolgen(int schreibmarke)
{
    const int album = eintrag().Albumnummer;
    Albumtabelle& alben = Albumtabelle::programm();
    const Linkrahmen* rahmen = Linkrahmen::programm();
    if (album < 1 || !alben.vorhanden(album) || (rahmen && rahmen->entwurf()))
        return;
    const QList<int> nummern
        = Abbildungen_am_Lead(r_text().text(), schreibmarke, Edition::aktuell().abbildungsverweis);
    const bool ganz = eintrag().Ganzes_Album == 1;
    if (ganz) {
        // A lead without figures leaves a whole album where it stands, whereas in the other mode
        // it clears the marks.
        if (nummern.isEmpty())
            return;
        alben.Erstes_Bild_setzen(album, nummern.first());
    } else {
        // Marks of the lead visited before must go first, or its figures would stay marked beside
        // the new ones.
        abbildungsmarkenLoeschen();
        for (int n : nummern)
            alben.Abbildungsmarke_setzen(album, n, QStringLiteral("1"));
    }
    Album_anordnen(album);
}

// Selects the coloured run around the stored caret, keeps its cleaned text in
// m_zustand.Verweistext and lets Klickfolge_fuer choose the action. r_text_MouseUp must have
// stored the caret beforehand.
void frmBook::linkBehandeln(Qt::KeyboardModifiers umschalt)
{
    RichBox& box = r_text();
    Textfenster_Eintrag& e = eintrag();
    const int marke = e.Schreibmarke;
    const bool englisch = Edition::aktuell().englisch();
    box.setSelStart(marke);
    const QString text = box.text();
    const std::optional<Linkwahl> wahl = Link_waehlen(text, box.farblaeufe(), marke, englisch);
    if (!wahl) {
        // A click on plain text brings the album to the front. That takes the focus, so the
        // display is given it back afterwards.
        if (e.Albumnummer >= 1)
            if (Linkrahmen* rahmen = Linkrahmen::programm())
                rahmen->albumVorholen(e.Albumnummer);
        box.setSelStart(marke);
        fokusAufAnzeige();
        return;
    }
    box.setSelStart(wahl->anfang);
    box.setSelLength(wahl->laenge);
    m_zustand.Verweistext = Verweistext_aus(box.selText(), englisch);

    const QString praefix = Edition::aktuell().abbildungsverweis;
    // Both modifier states go in: those held now at the release and, in Maustaste, those held at
    // the press.
    switch (Klickfolge_fuer(text, wahl->anfang, m_zustand.Verweistext, Umschaltwert(umschalt),
                            m_zustand.Maustaste, praefix)) {
    case Klickfolge::Rueckverweis: {
        QString name = m_zustand.Verweistext;
        QString lead = Rueckverweis_Lead(e.Dateiname);
        Verweis_folgen(name, e.Gruppenordner, lead, QString());
        return;
    }
    case Klickfolge::Blaettern: {
        const int album = e.Albumnummer;
        Albumtabelle& alben = Albumtabelle::programm();
        const int d = Abbildung_des_Verweises(m_zustand.Verweistext);
        // The album is rearranged only when the cited figure is not already its first.
        if (album >= 1 && alben.vorhanden(album) && d != alben.album(album).Erstes_Bild) {
            alben.Erstes_Bild_setzen(album, d);
            Album_anordnen(album);
        }
        return;
    }
    case Klickfolge::Nichts:
        return;
    case Klickfolge::Ausfuehren:
        // The caret returns to the clicked place before the action runs. Nothing here may touch
        // the window after Verweis_ausfuehren, which can close it.
        box.setSelStart(marke);
        Verweis_ausfuehren();
        return;
    }
}

void frmBook::Verweis_ausfuehren()
{
    const Textfenster_Eintrag& e = eintrag();
    Verweislage lage;
    lage.anzeige = r_text().text();
    lage.Dateiname = e.Dateiname;
    lage.Gruppenordner = e.Gruppenordner;
    lage.fixierenOffen = e.Fixieren_offen;
    lage.fliesstext = fliesstext();
    lage.bildfensteranzahl = Bildfenstertabelle::programm().Bildfensteranzahl();
    lage.ddeHaken = DDE()->isChecked();
    lage.englisch = Edition::aktuell().englisch();

    // The actions may close this window (a key replaced, a question).
    QPointer<frmBook> selbst(this);
    // The call works on a local string instead of the member, so nothing is written into a window
    // that the action has closed.
    QString verweis = m_zustand.Verweistext;
    Fensterhandlungen handlungen(*this);
    ::Verweis_ausfuehren(verweis, lage, handlungen);
    if (!selbst)
        return;
    m_zustand.Verweistext = verweis;
    r_text().setSelLength(0);
}

// Rewrites the caller's string into its saved form and puts that same form on the clipboard, so
// the caller sees the change too.
void frmBook::Text_kopieren(QString& text)
{
    text = Speicherform(text, m_abba, eintrag().Albumnummer, Albumtabelle::programm());
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}
