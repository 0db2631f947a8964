#include "albums/bildumbenennen.h"

#include "albums/abbildungenladen.h"
#include "albums/albumdatei.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "formatter/weblinks.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/bildfenstertabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Albumfenster)
};

QString ohneBlanksAmEnde(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// A path as a comparable full path: a drive-letter path mapped onto the base
// directory, "/" as separator, "." and ".." taken out.
QString vergleichspfad(const QString& pfad, const QString& stamm)
{
    QString p = pfad;
    if (Pfad::hatLaufwerk(p)) {
        if (const auto abgebildet = Pfad::laufwerkAbbilden(p, stamm))
            p = *abgebildet;
    }
    return QDir::cleanPath(Pfad::nativ(p));
}

bool gleicheDatei(const QString& a, const QString& b, const QString& stamm)
{
    return vergleichspfad(a, stamm).compare(vergleichspfad(b, stamm), Qt::CaseInsensitive) == 0;
}

// `name` (a path in any form) with its last segment replaced by `neu`.
QString letztesSegment(const QString& name, const QString& neu)
{
    return name.left(name.size() - Pfad::dateiname(name).size()) + neu;
}

qint32 laenge(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.isFile())
        return 0;
    return static_cast<qint32>(std::min<qint64>(info.size(), std::numeric_limits<qint32>::max()));
}

QString band(int nummer, const QString& name)
{
    const QString wort = Edition::aktuell().abbildungsverweis.mid(1);   // "Abb."
    return QLatin1Char(' ') + wort + QLatin1Char(' ') + QString::number(nummer) + QLatin1String(" - ") + name;
}

void bandNeu(Albumtabelle& alben, int album, int nummer, const Bild_Eintrag& eintrag, const QString& text)
{
    alben.bildSetzen(album, nummer, eintrag,
                     Band_zeichnen(alben.thumbnail(album, nummer), text, alben.album(album).Farbtiefe));
}

// The picture before and after: its record's paths and the files on disk.
struct Namen
{
    QString alt;          // the old file name
    QString neu;          // the new one
    QString altPfad;      // the record's path before, as stored
    QString neuPfad;      // and after, in the same form
    QString ordner;       // the folder on disk (empty when it cannot be found)
    QString altDatei;     // the file on disk before; empty when it is not there
    QString neuDatei;

    // The new name as the keys write it: the file's own where it exists.
    QString geschrieben() const { return neuDatei.isEmpty() ? neu : Pfad::dateiname(neuDatei); }
};

// The dialog, asked until it is cancelled or gives a name that can be taken.
// No value when nothing is to change.
std::optional<Namensfrage::Antwort> nameErfragen(const Bild_Eintrag& bild, const QString& ordner)
{
    QString titel = Text::tr("Bildname ändern");
    bool warnung = false;
    for (;;) {
        Namensfrage::Antwort antwort =
            Namensdialog::instanz().fragen(titel, warnung, bild.Dateiname, Namensendung(bild.Dateiname));
        if (antwort.wahl == Namensfrage::Wahl::Abbrechen)
            return std::nullopt;
        const QString endname = Name_vervollstaendigen(antwort.neuname, bild.Dateiname);
        if (endname == bild.Dateiname)
            return std::nullopt;
        if (!Name_abgelehnt(antwort.neuname, endname, ordner, antwort.wahl == Namensfrage::Wahl::DateiUndAlbum)) {
            antwort.neuname = endname;
            return antwort;
        }
        titel = Text::tr("Der zuletzt gewählte Name ist schon vorhanden oder falsch");
        warnung = true;
    }
}

Namen namenFinden(const Bild_Eintrag& bild, const QString& stamm)
{
    Namen n;
    n.alt = bild.Dateiname;
    n.altPfad = bild.Pfad;
    if (const auto datei = Pfad::aufloesen(bild.Pfad, stamm); datei && QFileInfo(*datei).isFile()) {
        n.altDatei = *datei;
        n.ordner = Pfad::ordner(*datei);
    } else if (const auto ordner = Pfad::aufloesen(Pfad::ordner(bild.Pfad), stamm)) {
        n.ordner = *ordner;
    }
    return n;
}

void dateifehler(const QString& text)
{
    Dialoge::instanz().meldung(text, Text::tr("Datei-Fehler"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}

// The file and the album: false when the rename did not happen (told to the
// user), everything as it was. A file that cannot get its old name back
// keeps the new one, and the rename goes on.
bool dateiUndAlbum(Albumtabelle& alben, int album, int nummer, Namen& n, bool mitDatei)
{
    if (mitDatei) {
        if (n.altDatei.isEmpty() || n.ordner.isEmpty()
            || !QFile::rename(n.altDatei, Pfad::verbinden(n.ordner, n.neu))) {
            dateifehler(n.neuPfad + Text::tr(" nicht gefunden."));
            return false;
        }
        n.neuDatei = Pfad::verbinden(n.ordner, n.neu);
    } else if (!n.ordner.isEmpty()) {
        n.neuDatei = Pfad::eintrag(n.ordner, n.neu).value_or(QString());
    }

    const Bild_Eintrag vorher = alben.bild(album, nummer);
    const QImage thumbnailVorher = alben.thumbnail(album, nummer);
    Bild_Eintrag b = vorher;
    b.Dateiname = n.neu;
    b.Pfad = n.neuPfad;
    b.Dateilaenge = laenge(n.neuDatei);
    bandNeu(alben, album, nummer, b, band(nummer, n.neu.toLower()));
    const Album_Eintrag& a = alben.album(album);
    if (!Album_benannt(a) || Album_speichern(alben, album, a.Pfad))
        return true;

    if (mitDatei && !QFile::rename(n.neuDatei, n.altDatei)) {
        // The file keeps its new name, and so does all that names it; the
        // album stays unsaved.
        alben.Geaendert_setzen(album, true);
        dateifehler(Text::tr("Das Album kann nicht gespeichert werden; die Datei heißt jetzt %1.").arg(n.neu));
        return true;
    }
    alben.bildSetzen(album, nummer, vorher, thumbnailVorher);
    dateifehler(Text::tr("Das Album kann nicht gespeichert werden: %1 behält seinen Namen.").arg(n.alt));
    return false;
}

QList<int> editorenNachfuehren(Bildfenstertabelle& editoren, const Namen& n, const QString& stamm)
{
    QList<int> beschriftet;
    for (int k = 1; k <= editoren.Bildfensteranzahl(); ++k) {
        Bildfenster_Eintrag& e = editoren.eintrag(k);
        if (Edition::aktuell().istPlatzhalter(e.Bilddaten.Pfad) || !gleicheDatei(e.Bilddaten.Pfad, n.altPfad, stamm))
            continue;
        e.Bilddaten.Pfad = n.neuPfad;
        e.Bilddaten.Dateiname = n.neu;
        e.Titel = QCoreApplication::translate("Bildfenster", "Bild %1: %2").arg(k).arg(n.neu);
        if (Picbuf* bild = Bildeditoren::instanz().bild(k); bild && !n.altDatei.isEmpty()
            && bild->Dateiname == n.altDatei)
            bild->Dateiname = n.neuDatei;
        beschriftet.append(k);
    }
    return beschriftet;
}

// Entries of the figure list that name the file take the new name; the
// key's album follows. True when one did.
bool abbildungslisteNachfuehren(Albumtabelle& alben, Textfenster_Eintrag& e, QStringList& liste, const Namen& n,
                                const QString& stamm)
{
    bool geaendert = false;
    const QStringList vorher = liste;
    for (int j = 0; j < vorher.size(); ++j) {
        if (!gleicheDatei(Abbildungspfad(vorher[j], e.Gruppenordner, stamm), n.altPfad, stamm))
            continue;
        liste[j] = letztesSegment(vorher[j], n.geschrieben());
        geaendert = true;
        const int b = e.Albumnummer;
        // The picture itself has the new name already when this is its album.
        int p = Abbildung_im_Album(alben, b, vorher, j + 1, e.Gruppenordner, stamm);
        if (p < 1)
            p = Abbildung_im_Album(alben, b, liste, j + 1, e.Gruppenordner, stamm);
        if (p < 1)
            continue;
        Bild_Eintrag bild = alben.bild(b, p);
        bild.Pfad = Abbildungspfad(liste[j], e.Gruppenordner, stamm);
        bild.Dateiname = n.neu;
        bild.Dateilaenge = laenge(n.neuDatei);
        bandNeu(alben, b, p, bild, band(p, n.neu));
    }
    return geaendert;
}

// The raw text's figure references that name the file take the new name in
// their own form. True when one did.
bool verweiseNachfuehren(RichBox& box, const QString& gruppenordner, const Namen& n, const QString& stamm)
{
    const QString praefix = Edition::aktuell().abbildungsverweis;   // "[Abb."
    const QString text = box.text();
    struct Stelle
    {
        qsizetype anfang;
        qsizetype laenge;
        QString neu;
    };
    QList<Stelle> stellen;
    for (qsizetype q = text.indexOf(QLatin1Char('[')); q >= 0; q = text.indexOf(QLatin1Char('['), q + 1)) {
        const qsizetype ende = text.indexOf(QLatin1Char(']'), q + 1);
        if (ende < 0)
            break;
        const QString name = text.mid(q + 1, ende - q - 1);
        if (text.mid(q, ende - q + 1).contains(praefix) || Webbilder::istWebadresse(name)
            || !gleicheDatei(Abbildungspfad(name, gruppenordner, stamm), n.altPfad, stamm))
            continue;
        stellen.append({q + 1, name.size(), letztesSegment(name, n.geschrieben())});
    }
    if (stellen.isEmpty())
        return false;
    const RichBox::Stapel stapel(box);
    for (qsizetype i = stellen.size() - 1; i >= 0; --i) {
        box.setSelStart(static_cast<int>(stellen[i].anfang));
        box.setSelLength(static_cast<int>(stellen[i].laenge));
        box.setSelText(stellen[i].neu);
    }
    box.setSelLength(0);
    return true;
}

void texteNachfuehren(Albumtabelle& alben, Texttabelle& texte, const Namen& n, const QString& stamm)
{
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
        auto* fenster = dynamic_cast<Ladeziel*>(texte.Textfenster(t));
        if (!fenster)
            continue;
        Textfenster_Eintrag& e = texte[t];
        if (abbildungslisteNachfuehren(alben, e, fenster->abbildungsliste(), n, stamm)) {
            e.Fixieren_offen = true;
            fenster->setzeEditFarbe(Farben::offeneArbeit());
        }
        if (verweiseNachfuehren(fenster->rohtext(), e.Gruppenordner, n, stamm)) {
            e.Geaendert = true;
            fenster->setzeSichernFarbe(Farben::offeneArbeit());
        }
    }
}

} // namespace

QString Namensendung(const QString& name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt < 0 ? QString() : name.mid(punkt);
}

QString Name_vervollstaendigen(const QString& neu, const QString& altname)
{
    const QString name = ohneBlanksAmEnde(neu);
    return name.contains(QLatin1Char('.')) ? name : name + Namensendung(altname);
}

bool Name_abgelehnt(const QString& neu, const QString& endname, const QString& ordner, bool mitDatei)
{
    const QString name = ohneBlanksAmEnde(neu);
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || !Pfad::gueltigerDateiname(endname))
        return true;
    return mitDatei && !ordner.isEmpty() && Pfad::eintrag(ordner, endname).has_value();
}

Bildumbenennung Bild_umbenennen(Albumtabelle& alben, Texttabelle& texte, Bildfenstertabelle& editoren, int album,
                            int bild)
{
    Bildumbenennung ergebnis;
    if (!alben.vorhanden(album) || bild < 1 || bild > alben.Bildanzahl(album)
        || Edition::aktuell().istPlatzhalter(alben.bild(album, bild).Pfad))
        return ergebnis;
    const QString stamm = Einstellungen.Stammverzeichnis;
    Namen n = namenFinden(alben.bild(album, bild), stamm);
    const auto antwort = nameErfragen(alben.bild(album, bild), n.ordner);
    // The dialog is modal, but the album may have gone with its window.
    if (!antwort || !alben.vorhanden(album) || bild > alben.Bildanzahl(album)
        || alben.bild(album, bild).Pfad != n.altPfad)
        return ergebnis;
    n.neu = antwort->neuname;
    n.neuPfad = letztesSegment(n.altPfad, n.neu);
    if (!dateiUndAlbum(alben, album, bild, n, antwort->wahl == Namensfrage::Wahl::DateiUndAlbum))
        return ergebnis;
    ergebnis.umbenannt = true;
    ergebnis.editoren = editorenNachfuehren(editoren, n, stamm);
    texteNachfuehren(alben, texte, n, stamm);
    return ergebnis;
}
