#include "textwindow/seite_erzeugen.h"

#include "albums/thumbnail.h"
#include "html/abbildungslinks.h"
#include "html/abbildungsliste.h"
#include "html/schluesselseite.h"
#include "html/seitenbesitz.h"
#include "html/seitenauftrag_anlegen.h"
#include "html/startseite.h"
#include "html/webkopie.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/gruppe.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/seitenbau.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/abbildungsabgleich.h"
#include "textwindow/ansichtssteuerung.h"
#include "textwindow/frmbook.h"
#include "textwindow/textrahmen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>

#include <optional>

namespace {

// Replaces the first `alt` of a box; false when the box does not hold it.
bool ersetzen(RichBox& box, const Textersetzung& e)
{
    const int p = box.find(e.alt, 0, RichBox::FindOption::MatchCase | RichBox::FindOption::NoHighlight);
    if (p < 0)
        return false;
    box.setSelStart(p);
    box.setSelLength(int(e.alt.size()));
    box.setSelText(e.neu);
    return true;
}

// A published private file: the key names the copy from now on. The raw
// text then has unsaved changes; the display, when it shows the reference,
// is rewritten too, and its edit is pending like one of the author's.
void rohtextUmschreiben(frmBook& fenster, const QList<Textersetzung>& ersetzungen)
{
    if (Texttabelle::programm().indexVon(&fenster) == 0)
        return;
    for (const Textersetzung& e : ersetzungen) {
        if (!ersetzen(fenster.zieltext(), e))
            continue;
        fenster.eintrag().Geaendert = true;
        fenster.setzeSichernFarbe(Farben::offeneArbeit());
        ersetzen(fenster.r_text(), e);
    }
}

// The raw text's references to renamed figures name them by their new
// names, each in the form its author wrote it; the raw text then has
// unsaved changes.
void verweiseUmbenennen(frmBook& fenster, const Seitenauftrag& auftrag, const QList<Abbildungsumbenennung>& namen)
{
    for (const Abbildungsumbenennung& u : namen) {
        RichBox& roh = fenster.zieltext();
        const QList<Verweisersatz> stellen =
            Verweisstellen(roh.text(), u.alt, u.neu, auftrag.gruppenordner, auftrag.stammverzeichnis, u.datei);
        for (const Verweisersatz& t : stellen) {
            roh.setSelStart(int(t.position));
            roh.setSelLength(int(t.laenge));
            roh.setSelText(t.neu);
        }
        if (!stellen.isEmpty()) {
            fenster.eintrag().Geaendert = true;
            fenster.setzeSichernFarbe(Farben::offeneArbeit());
        }
    }
}

// What the build changed of the figures: the figure list, the raw text's
// references to renamed figures, the renamed pictures and the marks.
void abbildungenUebernehmen(frmBook& fenster, const Seitenauftrag& auftrag, const Seitenaenderungen& a)
{
    fenster.abba() = a.abbildungsliste;
    verweiseUmbenennen(fenster, auftrag, a.abbildungen);
    const int album = fenster.eintrag().Albumnummer;
    Albumtabelle& alben = Albumtabelle::programm();
    if (!auftrag.hatAlbum || album < 1 || !alben.vorhanden(album))
        return;
    for (const int n : a.umbenannteBilder) {
        if (n > alben.Bildanzahl(album))
            continue;
        Bild_Eintrag b = alben.bild(album, n);
        b.Dateiname = a.album[n - 1].Dateiname;
        b.Pfad = a.album[n - 1].Pfad;
        // The caption band names the web copy; the picture above it stays.
        alben.bildSetzen(album, n, b,
                         Band_zeichnen(alben.thumbnail(album, n), Beschriftung(true, n, b.Dateiname),
                                       alben.album(album).Farbtiefe));
    }
    for (int n = 1; n <= a.marken.size() && n <= alben.Bildanzahl(album); ++n)
        alben.Abbildungsmarke_setzen(album, n, a.marken[n - 1]);
}

// The build proper, within the share of the command's wait given to it. A
// cancelled build leaves the key, its album and the files as they were: what
// it wrote beside the figures goes.
Seitenergebnis seiteBauen(Seitenauftrag& auftrag, Fortschritt& fortschritt)
{
    auftrag.fortschritt = [&fortschritt](qint64 erledigt, qint64 gesamt) {
        return fortschritt.weiter(erledigt, gesamt);
    };
    Seitenergebnis ergebnis = HTML_erzeugen(auftrag);
    auftrag.fortschritt = nullptr;
    if (ergebnis.abgebrochen) {
        for (const QString& datei : ergebnis.aenderungen.angelegt)
            QFile::remove(datei);
    }
    return ergebnis;
}

// No build replaces another key's pages: another key of the key's folder or
// of its group's key texts whose pages have the same names refuses it.
bool seitenFrei(const Textfenster_Eintrag& eintrag)
{
    const auto anderer = Seitenkonflikt(eintrag.Pfad, eintrag.Gruppenordner);
    if (!anderer)
        return true;
    Dialoge::instanz().meldung(Seitenbesitz_Meldung(eintrag.Pfad, *anderer), QString(), Dialoge::Knoepfe::Ok,
                               Dialoge::Symbol::Warnung);
    return false;
}

// A build that ends before its pages are written, cancelled or with its
// window closed, leaves them as they were.
Seitenbau::Ausgang seitenErzeugen(frmBook& fenster)
{
    using Ausgang = Seitenbau::Ausgang;
    Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(&fenster);
    if (index == 0)
        return Ausgang::Abgebrochen;
    const Textfenster_Eintrag& eintrag = tabelle.eintrag(index);
    if (!seitenFrei(eintrag))
        return Ausgang::Nicht_geschrieben;
    const QString kurzform = eintrag.Gruppe.isEmpty() ? Gruppentabelle::programm().aktuell().Kurzform
                                                      : eintrag.Gruppe;
    // The command on a large key shows how far it came from its start and
    // may be cancelled in each of its steps: the lists and the album before
    // the build, the build itself and writing the pages. Cancelled, it
    // leaves key, display, album and files as they were. Putting the written
    // pages in place, which is quick, and what follows go to their end
    // without the wait: no Cancel is offered there.
    std::optional<Fortschritt> warten;
    warten.emplace(QCoreApplication::translate("frmBook", "Die Seite wird erzeugt ..."));
    Fortschritt& fortschritt = *warten;
    fortschritt.abschnitt(0, 2);
    Seitenauftrag auftrag = Seitenauftrag_anlegen(fenster.zieltext().text(), eintrag, Einstellungen, kurzform);
    const QStringList alteListe = fenster.abba();
    const QPointer<frmBook> bleibt(&fenster);
    // Cancelled, the wait goes first: freeing what the build made of a
    // large key takes a moment of its own.
    const auto zuruecknehmen = [&] {
        warten.reset();
        if (bleibt)
            fenster.abba() = alteListe;
        return Ausgang::Abgebrochen;
    };
    if (!fortschritt.weiter())
        return Ausgang::Abgebrochen;

    fortschritt.abschnitt(0, 1);
    const bool mitNamen = fenster.Namensliste_neu(
        [&](qint64 bisher, qint64 gesamt) { return fortschritt.weiter(bisher, gesamt); });
    fortschritt.abschnitt(1, 2);
    if (!bleibt || !mitNamen || !fortschritt.weiter())
        return zuruecknehmen();
    for (int i = 0; i < fenster.Taxliste()->count(); ++i)
        auftrag.namensliste << fenster.Taxliste()->item(i)->text();
    const auto weiter = [&fortschritt](qint64 erledigt, qint64 gesamt) {
        return fortschritt.weiter(erledigt, gesamt);
    };
    fortschritt.abschnitt(2, 4);
    const std::optional<QStringList> liste = Abbildungsliste_neu(
        auftrag.rohtext, auftrag.gruppenordner, auftrag.stammverzeichnis, &auftrag.ordnerabbild, weiter);
    if (!liste || !bleibt || !fortschritt.weiter())
        return zuruecknehmen();
    const QStringList& ausDemText = *liste;
    fenster.abba() = ausDemText;
    // Closing an album, gathering the figures and the build let events run:
    // the window may close meanwhile. A window closed during a command of
    // its own leaves the open texts at once and goes only when the command
    // has returned, so being there is not enough.
    const auto offen = [&] { return bleibt && tabelle.indexVon(&fenster) > 0; };
    // A closed album leaves the display's figures without their pictures:
    // the window on view is built anew, which gathers them into a new album.
    // That view counts as the step it is: cancelled in it, the view stays
    // as it was and so does the rest.
    fortschritt.abschnitt(4, 8);
    const bool geschlossen = Album_pruefen(fenster, auftrag.gruppenordner, auftrag.stammverzeichnis, weiter);
    fortschritt.abschnitt(8, 28);
    if (geschlossen && offen() && !fortschritt.abgebrochen() && tabelle.indexVon(&fenster) == tabelle.Aktueller_Text())
        Ansichtssteuerung(fenster).neuAufbauen();
    if (!offen())
        return Ausgang::Abgebrochen;
    if (fortschritt.abgebrochen())
        return zuruecknehmen();
    // Gathering the figures: a key whose album holds them all is only
    // looked through, and a Cancel there leaves it all as it was.
    fortschritt.abschnitt(28, 30);
    fenster.abbildungenLaden(weiter);
    if (!offen())
        return Ausgang::Abgebrochen;
    fortschritt.abschnitt(30, 90);
    if (!fortschritt.weiter())
        return zuruecknehmen();
    // Gathering may have found a figure under another ending: a source a
    // build moved into "Originale" while the key was not saved is found as
    // its web copy. The key names the file found, so the page links it.
    verweiseUmbenennen(fenster, auftrag,
                       Gefundene_Namen(ausDemText, fenster.abba(), auftrag.gruppenordner, auftrag.stammverzeichnis));
    auftrag.rohtext = fenster.zieltext().text();
    auftrag.abbildungsliste = fenster.abba();
    const int album = fenster.eintrag().Albumnummer;
    const Albumtabelle& alben = Albumtabelle::programm();
    auftrag.hatAlbum = album >= 1 && alben.vorhanden(album);
    if (auftrag.hatAlbum)
        auftrag.album = Albumbilder(alben, album);
    const Seitenergebnis ergebnis = seiteBauen(auftrag, fortschritt);
    if (ergebnis.abgebrochen || !offen() || !fortschritt.weiter())
        return offen() ? zuruecknehmen() : Ausgang::Abgebrochen;
    fortschritt.abschnitt(90, 99);
    // A key opened from a server lies in the program's copy of the server's
    // tree, which holds only the folders fetched so far. A key of a group on
    // the base directory finds the group's missing folders made as making the
    // group current makes them: the frame pages' folder is there only since
    // frames were switched on. Any other folder is the author's: one gone is
    // reported, not made.
    const QString cache = Hauptfensterzustand.Cache_Verzeichnis;
    bool gruppeVersucht = false;
    for (const Seitendatei& datei : ergebnis.dateien) {
        // Something else in a folder's place is the author's too.
        const QString ordner = QFileInfo(datei.pfad).path();
        if (QFileInfo::exists(ordner))
            continue;
        if (!cache.isEmpty() && datei.pfad.startsWith(cache)) {
            QDir().mkpath(ordner);
        } else if (!gruppeVersucht && Ist_Ordner_der_Gruppe(auftrag.gruppenordner, auftrag.kurzform)) {
            // A folder that cannot be made is reported there; the writing
            // then tells which page is missing.
            gruppeVersucht = true;
            Gruppenordner_anlegen(auftrag.kurzform);
        }
    }
    // Cancelled while the pages are written, the old pages stay, and what
    // the build made beside the figures goes, as after a cancel in the build.
    QString fehler;
    const bool geschrieben = Seiten_schreiben(ergebnis, &fehler, weiter);
    if (!geschrieben && fortschritt.abgebrochen()) {
        for (const QString& datei : ergebnis.aenderungen.angelegt)
            QFile::remove(datei);
        return offen() ? zuruecknehmen() : Ausgang::Abgebrochen;
    }
    // The pages are in place: what is left goes to its end, so the wait and
    // its Cancel go now.
    warten.reset();
    QStringList meldungen = ergebnis.aenderungen.meldungen;
    if (geschrieben)
        meldungen << Originale_ablegen(ergebnis.aenderungen.originale);
    if (offen()) {
        rohtextUmschreiben(fenster, ergebnis.aenderungen.rohtext);
        abbildungenUebernehmen(fenster, auftrag, ergebnis.aenderungen);
    }
    // The window is not touched after this point: a message box runs an
    // event loop in which it may close.
    for (const QString& meldung : meldungen)
        Dialoge::instanz().meldung(meldung);
    if (!geschrieben)
        Fehler_melden(fehler, QStringLiteral("HTML_erzeugen"));
    return geschrieben ? Ausgang::Geschrieben : Ausgang::Nicht_geschrieben;
}

} // namespace

Seitenbau::Ausgang HTML_erzeugen_im_Fenster(frmBook& fenster)
{
    // The key's file is taken now: the window may close during the build.
    const Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(&fenster);
    const QString schluessel = index == 0 ? QString() : tabelle.eintrag(index).Pfad;
    const Seitenbau::Ausgang ausgang = seitenErzeugen(fenster);
    Seitenbau::Ergebnis_merken(schluessel, ausgang);
    return ausgang;
}

void Startseite_verlinken_im_Fenster(frmBook& fenster)
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int index = tabelle.indexVon(&fenster);
    if (index == 0)
        return;
    const Startseite::Verlinkung v = Startseite::Startseite_verlinken(tabelle.eintrag(index).Gruppenordner);
    const QString meldung = Startseite::Meldung(v);
    if (!meldung.isEmpty())
        Fehler_melden(meldung, QStringLiteral("Startseite_verlinken"));
}
