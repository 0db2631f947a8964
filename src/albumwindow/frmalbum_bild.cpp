// Opening a picture of the album in a new image-editor window.
#include "albumwindow/frmalbum.h"

#include "albums/bilderzufuegen.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/albumschluss.h"
#include "albumwindow/bildplatz.h"
#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The window that frames editor window `fenster` in the frame.
QWidget* aussenVon(QWidget* fenster)
{
    auto* rahmen = fenster ? qobject_cast<QMdiSubWindow*>(fenster->parentWidget()) : nullptr;
    return rahmen ? static_cast<QWidget*>(rahmen) : fenster;
}

void ladefehlerMelden(const PicbufFehler& fehler)
{
    const QString titel = QCoreApplication::translate("Albumfenster", "Fehler beim Laden eines Bildes");
    switch (fehler.nummer()) {
    case PicbufFehler::Unlesbar:
        // The file is there: it is damaged, or of a kind the program does
        // not read. Deleting the thumbnail would not bring it back.
        Ladefehler_melden(fehler.nummer(), fehler.text());
        break;
    case PicbufFehler::DateiFehlt:
        Dialoge::instanz().meldung(
            QCoreApplication::translate("Albumfenster", "Kann Originaldatei nicht finden. Bitte Kleinbild löschen "
                                                        "und Bilddatei neu aufnehmen."),
            titel, Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        break;
    case PicbufFehler::JpegUnlesbar:
        Dialoge::instanz().meldung(QCoreApplication::translate("Albumfenster", "Fehler beim Lesen der JPG.Datei."),
                                   titel, Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        break;
    case PicbufFehler::ZuGross:
        Dialoge::instanz().meldung(fehler.text(), titel, Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        break;
    default:
        // Any other failure: the window simply does not appear.
        break;
    }
}

// Loads the picture's file into the editor's picture. A path that does not
// lead to a file fails as a missing file does.
void laden(Picbuf& bild, const Bild_Eintrag& eintrag)
{
    const auto datei = Pfad::aufloesen(eintrag.Pfad, Einstellungen.Stammverzeichnis);
    bild.Dateiname = datei.value_or(eintrag.Pfad);
    bild.Dateityp = Bildtyp::NachEndung;
    bild.Bildindex = std::max(0, eintrag.Seite - 1);
    if (!datei)
        throw PicbufFehler(PicbufFehler::DateiFehlt, eintrag.Pfad);
    bild.Laden();
}

} // namespace

void frmAlbum::bild_zeigen(int index)
{
    if (!m_alben.vorhanden(m_nummer) || index < 1 || index > m_alben.Bildanzahl(m_nummer))
        return;
    const Bild_Eintrag eintrag = m_alben.bild(m_nummer, index);
    if (Edition::aktuell().istPlatzhalter(eintrag.Pfad))
        return;
    const int n = AddIPForm(m_nummer, index);
    if (n == 0)
        return;
    Bildeditorfenster& editoren = Bildeditoren::instanz();
    QPointer<QWidget> fenster = editoren.fenster(n);
    Picbuf* bild = editoren.bild(n);
    if (!fenster || !bild) {
        editoren.schliessen(n);
        return;
    }
    // Released before this returns (the event loop runs below), the press
    // finds the window it opened.
    m_eigenerEditor = fenster;
    fenster->hide();
    bild->Neu_anlegen(100, 100, Farben::palette(14).rgb());
    try {
        laden(*bild, eintrag);
    } catch (const PicbufFehler& fehler) {
        editoren.schliessen(n);
        ladefehlerMelden(fehler);
        return;
    }
    editoren.bildGeladen(n);

    // Placed among the editor windows opened before it.
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    QWidget* neu = aussenVon(fenster);
    Bildplatzeingabe e;
    e.rahmen = m_rahmen.innenGroesse();
    e.tabellenalbum = windowTitle().contains(Wort_Verknuepft());
    e.ganzesAlbum = m_rahmen.ganzesAlbum();
    e.albumHoehe = aussen()->height();
    e.albumZeilen = m_alben.album(m_nummer).Zeilen;
    // Only a first window stands below its album's window: this one.
    e.ersteAlbumHoehe = e.albumHoehe;
    for (int k = 1; k < n; ++k) {
        QWidget* vorher = aussenVon(editoren.fenster(k));
        e.vorige.append(vorher ? vorher->geometry() : QRect());
    }
    e.neu = neu->size();
    e.obenBisher = neu->y();
    neu->move(Bildplatz(e));

    fenster->show();
    if (neu != fenster)
        neu->show();
    QApplication::processEvents();
    // Every editor window fits its picture again; one the user closes
    // meanwhile is passed over.
    const int anzahl = tabelle.Bildfensteranzahl();
    for (int k = 1; k <= anzahl; ++k) {
        const QPointer<QWidget> w = editoren.fenster(k);
        if (!w)
            continue;
        editoren.anpassen(k);
        QApplication::processEvents();
    }
}
