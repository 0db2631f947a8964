// The editor window's saving: to its own file, under a new name, or only the
// selection; a picture saved under a new name joins an album.
#include "imageeditor/frmip.h"

#include "albums/albumspeicher.h"
#include "editions/edition.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/bildspeichern.h"
#include "imageeditor/frmid.h"
#include "imageeditor/qualitaet.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "shared/albumanlage.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

using Ergebnis = Bildspeicherung::Ergebnis;

QString Speicherfilter()
{
    return frmIP::tr("Wie Extension") + QStringLiteral(" (*.tif *.tga *.bmp *.gif *.dib *.pcx *.fif *.jpg);;"
                                                       "TIFF (*.tif);;Targa (*.tga);;Bitmap (*.bmp);;GIF (*.gif);;"
                                                       "DIB (*.dib);;PCX (*.pcx);;FIF (*.fif);;JPEG (*.jpg)");
}

// The album a picture newly saved under a name joins: the current key
// text's, else one new album, which that text is then linked to. -1 when
// none can be made.
int Empfangsalbum()
{
    Texttabelle& texte = Texttabelle::programm();
    const int text = texte.Aktueller_Text();
    if (text > 0 && texte.eintrag(text).Albumnummer > 0)
        return texte.eintrag(text).Albumnummer;
    const int neu = Albumanlage::instanz().Album_neu(Albumtabelle::programm(), QString(), Edition::aktuell().leer);
    if (neu < 1)
        return -1;
    if (text > 0)
        texte.eintrag(text).Albumnummer = neu;
    return neu;
}

} // namespace

// The picture came from the clipboard or the scanner: its path is the
// placeholder's word itself, as the album file writer tells them, never a
// file whose path merely holds "Twain".
bool frmIP::istPlatzhalterbild() const
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    return tabelle.vorhanden(m_tag) && Edition::aktuell().istPlatzhalter(tabelle.eintrag(m_tag).Bilddaten.Pfad);
}

std::optional<QString> frmIP::bilddatei() const
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (!tabelle.vorhanden(m_tag) || istPlatzhalterbild())
        return std::nullopt;
    const auto datei = Pfad::aufloesen(tabelle.eintrag(m_tag).Bilddaten.Pfad, Einstellungen.Stammverzeichnis);
    if (!datei || !QFileInfo(*datei).isFile())
        return std::nullopt;
    return datei;
}

Ergebnis frmIP::mnuFileSaveImage_Click()
{
    if (!Bildfenstertabelle::programm().vorhanden(m_tag))
        return Ergebnis::Fehlgeschlagen;
    if (istPlatzhalterbild())
        return mnuFileSaveImageAs_Click();
    return optionen({m_pbfIP->bild(), m_pbfIP->puffer().Dateiname, QString(), false, false});
}

Ergebnis frmIP::mnuFileSaveImageAs_Click()
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (!tabelle.vorhanden(m_tag))
        return Ergebnis::Fehlgeschlagen;
    const Bild_Eintrag& bild = tabelle.eintrag(m_tag).Bilddaten;
    QString vorschlag;
    if (!istPlatzhalterbild()) {
        // The record may name the file in other letters than it has (a key's
        // reference, an album of an earlier version): the proposal is the
        // file's own name, so that taking it writes that file again.
        const std::optional<QString> datei = bilddatei();
        vorschlag = datei ? Pfad::dateiname(*datei) : bild.Dateiname;
    } else {
        vorschlag = Notizname(frmID::Zeile());
        if (vorschlag.isEmpty()) {
            vorschlag = bild.Pfad == Edition::aktuell().zwischenablage ? QStringLiteral("Clip.gif")
                                                                      : QStringLiteral("Twain.gif");
        }
    }
    const std::optional<QString> gewaehlt =
        Dialoge::instanz().dateiSpeichern({tr("Bild speichern"), Speicherfilter(), Bildordner, Bildordner + vorschlag, {}});
    if (!gewaehlt)
        return Ergebnis::Abgebrochen;
    QString ziel = *gewaehlt;
    // A name typed without extension is written as PCX.
    if (Speicherendung(ziel).isEmpty())
        ziel += QStringLiteral(".pcx");
    // A name that differs from a file of the folder only in letter case
    // names that file: it is written again, not joined by a second one.
    ziel = Pfad::aufloesen(ziel, QString(), true).value_or(ziel);
    return optionen({m_pbfIP->bild(), ziel, QFileInfo(ziel).fileName(), false, true});
}

Ergebnis frmIP::mnuFileSaveSelection_Click()
{
    const Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (!tabelle.vorhanden(m_tag))
        return Ergebnis::Fehlgeschlagen;
    const Bild_Eintrag& bild = tabelle.eintrag(m_tag).Bilddaten;
    QString vorschlag;
    if (bild.Pfad == Edition::aktuell().zwischenablage)
        vorschlag = QStringLiteral("Clip.pcx");
    else if (bild.Pfad == Edition::aktuell().twain)
        vorschlag = QStringLiteral("Twain.pcx");
    else
        vorschlag = Bildordner.isEmpty() ? bild.Pfad : Bildordner + bild.Dateiname;
    const std::optional<QString> gewaehlt = Dialoge::instanz().dateiSpeichern(
        {tr("Bildausschnitt speichern"), Speicherfilter(), Bildordner, vorschlag, {}});
    if (!gewaehlt)
        return Ergebnis::Abgebrochen;
    const QImage ausschnitt = m_pbfIP->bild().copy(m_pbfIP->Rechteck());
    return optionen({ausschnitt, *gewaehlt, QFileInfo(*gewaehlt).fileName(), true, true});
}

Ergebnis frmIP::optionen(const Speicherauftrag& auftrag)
{
    const int typ = Speichertyp(auftrag.ziel);
    int stufe = 0;
    if (typ == Bildtyp::JPG) {
        QPointer<frmIP> selbst(this);
        const std::optional<int> gewaehlt = qualitaet::fragen(this, Speicherendung(auftrag.ziel), auftrag.ausschnitt);
        if (!selbst || !gewaehlt)
            return Ergebnis::Abgebrochen;
        stufe = *gewaehlt;
    }
    return Bild_speichern(auftrag, Speicherbild(auftrag.bild, typ), stufe);
}

std::optional<Ergebnis> frmIP::datei_schreiben(const Speicherauftrag& auftrag, const QImage& bild, int stufe)
{
    const Picbuf& quelle = m_pbfIP->puffer();
    std::optional<QString> fehler;
    // The file the window's picture came from, holding several images: only
    // the window's image is written, in its place; the others stay.
    if (gleicheDatei(auftrag.ziel, quelle.Dateiname) && Bilder_in_Datei(auftrag.ziel) > 1) {
        const Bildersetzung ersetzt = Bild_in_Datei_ersetzen(bild, auftrag.ziel, quelle.Bildindex);
        if (ersetzt.ergebnis == Bildersetzung::Ergebnis::Unersetzbar) {
            const Dialoge::Antwort antwort = Dialoge::instanz().meldung(
                ersetzt.grund + QStringLiteral("\n\n") + tr("Das Bild unter einem anderen Namen speichern?"),
                tr("Bild speichern"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
            return antwort == Dialoge::Antwort::Ja ? mnuFileSaveImageAs_Click() : Ergebnis::Abgebrochen;
        }
        if (ersetzt.ergebnis == Bildersetzung::Ergebnis::Fehlgeschlagen)
            fehler = ersetzt.grund;
    } else {
        fehler = Bilddatei_schreiben(bild, auftrag.ziel, stufe);
    }
    if (fehler) {
        Dialoge::instanz().meldung(*fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return Ergebnis::Fehlgeschlagen;
    }
    return std::nullopt;
}

Ergebnis frmIP::Bild_speichern(const Speicherauftrag& auftrag, const QImage& bild, int stufe)
{
    if (const std::optional<Ergebnis> anders = datei_schreiben(auftrag, bild, stufe))
        return *anders;
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (!tabelle.vorhanden(m_tag))
        return Ergebnis::Gespeichert;
    Bildfenster_Eintrag& eintrag = tabelle.eintrag(m_tag);
    const std::optional<QString> bisher = bilddatei();
    if (auftrag.ausDialog && !(bisher && gleicheDatei(auftrag.ziel, *bisher))) {
        if (!auftrag.ausschnitt) {
            // The window shows the picture as it was written (reduced colours).
            m_pbfIP->bildErsetzen(bild);
            m_pbfIP->puffer().Dateiname = auftrag.ziel;
            m_pbfIP->puffer().Bildindex = 0;
        }
        if (!inAlbumAufnehmen(auftrag, bild))
            return Ergebnis::Fehlgeschlagen;
    } else {
        eintrag.Bilddaten.Dateilaenge = static_cast<qint32>(QFileInfo(auftrag.ziel).size());
    }
    if (auftrag.ausschnitt)
        return Ergebnis::Gespeichert;
    if (auftrag.ausDialog) {
        Bildfenstertabelle::programm().eintrag(m_tag).Bilddaten.Dateiname = auftrag.titel;
        Bildordner = QFileInfo(auftrag.ziel).absolutePath() + QLatin1Char('/');
        setWindowTitle(QCoreApplication::translate("Bildfenster", "Bild %1: %2").arg(m_tag).arg(auftrag.titel)
                       + QLatin1Char(' ') + QString::number(m_pbfIP->zoom().prozent()) + QLatin1Char('%'));
    }
    Bildfenstertabelle::programm().eintrag(m_tag).Geaendert = false;
    return Ergebnis::Gespeichert;
}

bool frmIP::inAlbumAufnehmen(const Speicherauftrag& auftrag, const QImage& bild)
{
    Albumtabelle& alben = Albumtabelle::programm();
    const int album = Empfangsalbum();
    if (album < 1) {
        Dialoge::instanz().meldung(tr("Das Bild kann in kein Album aufgenommen werden."), QString(),
                                   Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return false;
    }
    Picbuf quelle;
    quelle.Bildinhalt(bild);
    quelle.Dateiname = auftrag.ziel;
    int platz = -1;
    QString pfad = auftrag.ziel;
    int typ = Bildtyp::NachEndung;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, auftrag.titel, typ, 1);
    Albumfenster::instanz().anordnenGewuenscht(album);
    if (!auftrag.ausschnitt && Bildfenstertabelle::programm().vorhanden(m_tag)) {
        Bildfenster_Eintrag& eintrag = Bildfenstertabelle::programm().eintrag(m_tag);
        eintrag.Album = album;
        eintrag.Bilddaten = alben.bild(album, alben.Bildanzahl(album));
    }
    return true;
}
