#include "albums/abbildungenladen.h"

#include "albums/albumspeicher.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "formatter/abbildungen.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "platform/richbox.h"
#include "settings/ini.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace {

// The types a figure may have, by the last four characters of its name.
bool angenommenerTyp(const QString& dateiname)
{
    static const QStringList endungen = {QStringLiteral(".JPG"), QStringLiteral(".BMP"), QStringLiteral(".PCX"),
                                         QStringLiteral(".GIF"), QStringLiteral(".TIF")};
    return endungen.contains(dateiname.right(4).toUpper());
}

bool enthaeltBilderordner(const QString& eintrag)
{
    return Pfad::nativ(eintrag).contains(QLatin1String("bilder/"), Qt::CaseInsensitive);
}

// The file a figure path names, inside the key's folders; none for a file
// that is not there (a folder, a hidden file) or lies outside them.
std::optional<QString> datei(Pfad::Ordnerabbild& ordner, const QString& pfad, const QString& gruppenordner,
                             const QString& stamm)
{
    const auto gefunden = ordner.abbildung(pfad, gruppenordner, stamm);
    if (!gefunden)
        return std::nullopt;
    const QFileInfo info(*gefunden);
    if (!info.isFile() || info.isHidden())
        return std::nullopt;
    return gefunden;
}

bool gleichePfade(const QString& a, const QString& b)
{
    return Pfad::nativ(a).compare(Pfad::nativ(b), Qt::CaseInsensitive) == 0;
}

// Every reference of the raw text that names the figure `alt` (a bare name,
// a path below the base directory or a full path of the same picture) names
// the file `datei` of the same folder, each in the form its author wrote it;
// nothing else changes. True when one did.
bool verweiseUmschreiben(RichBox& box, const QString& alt, const QString& datei, const QString& gruppe,
                         const QString& stamm)
{
    const QList<Abbildungsverweis> stellen = Abbildungsverweise(box.text(), alt, gruppe, stamm);
    if (stellen.isEmpty())
        return false;
    const RichBox::Stapel stapel(box);
    for (const Abbildungsverweis& v : stellen) {
        box.setSelStart(static_cast<int>(v.position));
        box.setSelLength(static_cast<int>(v.laenge));
        box.setSelText(Abbildungsname_fuer(v.name, datei));
    }
    box.setSelLength(0);
    return true;
}

int ganzesAlbumVorgabe()
{
    // Only 0 and 1 are ever stored; any other value counts as 0.
    const double wert = std::nearbyint(Zahlwert(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Album"),
                                                          QStringLiteral("0"))));
    return wert == 1.0 ? 1 : 0;
}

int albumMachen(Albumtabelle& alben, Textfenster_Eintrag& e, int text, Abbildungsfenster& fenster)
{
    const Edition& edition = Edition::aktuell();
    const int n = Album_neu(alben, edition.leer, edition.leer);
    Textalbum_verknuepfen(alben, e, n, text);
    e.Ganzes_Album = 1;
    fenster.ganzesAlbumSetzen(ganzesAlbumVorgabe());
    return n;
}

// One figure: how it is looked for and what was found.
struct Fund
{
    QString pfad;           // the path the album keeps
    QString dateiname;
    QString frueher;        // the extension before a variant was taken; empty without one
    std::optional<QString> datei;   // the file to load
};

// Looks for the figure under its own path, then under the variants; a
// variant taken rewrites the figure list entry and the raw text.
Fund suchen(Pfad::Ordnerabbild& ordner, int k, const QString& figurpfad, const QString& gruppe, const QString& stamm,
            Abbildungsfenster& fenster, Textfenster_Eintrag& e)
{
    QStringList& liste = fenster.abbildungsliste();
    Fund f{figurpfad, Pfad::dateiname(figurpfad), QString(), datei(ordner, figurpfad, gruppe, stamm)};
    if (f.datei) {
        // The figure list may name it in other letters: the album and its
        // band name the file as it is.
        f.pfad = Pfad::wieGefunden(figurpfad, *f.datei);
        f.dateiname = Pfad::dateiname(*f.datei);
        return f;
    }
    const QString stamm4 = figurpfad.left(figurpfad.size() - 4);
    for (const QString& endung : Abbildungsvarianten()) {
        const auto variante = datei(ordner, stamm4 + endung, gruppe, stamm);
        if (!variante)
            continue;
        const QString alt = liste[k];
        // The key and the album take the variant by the name it has; the
        // figure list and the text keep the form of their names (a bare
        // name stays bare), so no machine's path enters the key.
        f.pfad = Pfad::wieGefunden(stamm4 + endung, *variante);
        f.dateiname = Pfad::dateiname(*variante);
        f.frueher = figurpfad.right(3);
        f.datei = variante;
        liste[k] = Abbildungsname_fuer(alt, *variante);
        if (verweiseUmschreiben(fenster.rohtext(), alt, *variante, gruppe, stamm)) {
            e.Geaendert = true;
            fenster.rohtextGeaendert();
        }
        break;
    }
    return f;
}

// The figure of a key opened from the download cache comes from the server.
// The server's names have case, and the English figure list holds them in
// capitals: the file is asked for as the key's text writes it.
Fund holen(const QString& eintrag, Abbildungsfenster& fenster)
{
    const QString rohtext = fenster.rohtext().text();
    const qsizetype stelle = rohtext.indexOf(eintrag, 0, Qt::CaseInsensitive);
    QString name = stelle < 0 ? eintrag : rohtext.mid(stelle, eintrag.size());
    QString adresse = Einstellungen.Gruppenverzeichnis + QLatin1String("bilder/") + name;
    fenster.Datei_holen(adresse, name);
    Fund f{adresse.isEmpty() ? eintrag : adresse, name, QString(), std::nullopt};
    if (!adresse.isEmpty() && QFileInfo(adresse).isFile())
        f.datei = adresse;
    return f;
}

// The picture's place in the album.
int eintragen(Albumtabelle& alben, int album, const Fund& f, Pfad::Ordnerabbild& ordner)
{
    const int zelle = alben.album(album).Zellgroesse;
    Picbuf quelle;
    bool geladen = false;
    if (f.datei) {
        quelle.Dateiname = *f.datei;
        try {
            quelle.Laden(QSize(zelle, zelle));
            geladen = true;
        } catch (const PicbufFehler&) {
        }
    }
    if (!geladen) {
        // A figure without a readable file enters as a white picture.
        quelle = Picbuf();
        quelle.Neu_anlegen(zelle, zelle, qRgb(255, 255, 255));
    }
    int platz = -1;
    QString pfad = f.pfad;
    int typ = Bildtyp::NachEndung;
    Bild_hinzufuegen(alben, quelle, album, platz, pfad, f.dateiname, typ, 1, &ordner);
    if (!f.frueher.isEmpty()) {
        alben.bildSetzen(album, platz, alben.bild(album, platz),
                         Variantenmarke(alben.thumbnail(album, platz), QLatin1Char('!') + f.frueher,
                                        alben.album(album).Farbtiefe));
    }
    return platz;
}

QString bildschluessel(bool englisch, const QString& figurpfad, const QString& eintrag)
{
    return (englisch ? eintrag : Pfad::nativ(figurpfad)).toCaseFolded();
}

} // namespace

QStringList Abbildungsvarianten()
{
    return {QStringLiteral("_.GIF"), QStringLiteral(".GIF"), QStringLiteral("_.JPG"), QStringLiteral(".JPG")};
}

QString Abbildungspfad(const QString& eintrag, const QString& gruppenordner, const QString& stammverzeichnis)
{
    const QString bilder = Pfad::verbinden(Pfad::nativ(gruppenordner), QStringLiteral("bilder"));
    if (Edition::aktuell().englisch())
        return Pfad::verbinden(bilder, Pfad::nativ(eintrag));
    if (Pfad::istAbsolut(eintrag))
        return eintrag;
    if (enthaeltBilderordner(eintrag))
        return Pfad::verbinden(Pfad::nativ(stammverzeichnis), Pfad::nativ(eintrag));
    return Pfad::verbinden(bilder, Pfad::nativ(eintrag));
}

Albumabbildungen::Albumabbildungen(const Albumtabelle& alben, int album)
    : m_album(album)
    , m_englisch(Edition::aktuell().englisch())
{
    for (int k = 1; k <= alben.Bildanzahl(album); ++k)
        aufnehmen(alben, k);
}

void Albumabbildungen::aufnehmen(const Albumtabelle& alben, int nummer)
{
    const Bild_Eintrag& b = alben.bild(m_album, nummer);
    const QString schluessel = bildschluessel(m_englisch, b.Pfad, b.Dateiname);
    if (!m_bilder.contains(schluessel))
        m_bilder.insert(schluessel, nummer);
    m_bildanzahl = alben.Bildanzahl(m_album);
}

int Albumabbildungen::bild(const QString& figurpfad, const QString& eintrag) const
{
    return m_bilder.value(bildschluessel(m_englisch, figurpfad, eintrag), 0);
}

int Albumabbildungen::bild(const QStringList& liste, int nummer, const QString& gruppenordner,
                           const QString& stammverzeichnis) const
{
    if (nummer < 1 || nummer > liste.size())
        return 0;
    const QString& eintrag = liste[nummer - 1];
    return bild(Abbildungspfad(eintrag, gruppenordner, stammverzeichnis), eintrag);
}

int Abbildung_im_Album(const Albumtabelle& alben, int album, const QStringList& liste, int nummer,
                       const QString& gruppenordner, const QString& stammverzeichnis)
{
    if (album < 1 || nummer < 1 || nummer > liste.size())
        return 0;
    const bool englisch = Edition::aktuell().englisch();
    const QString& eintrag = liste[nummer - 1];
    const QString figurpfad = Abbildungspfad(eintrag, gruppenordner, stammverzeichnis);
    for (int k = 1; k <= alben.Bildanzahl(album); ++k) {
        const Bild_Eintrag& b = alben.bild(album, k);
        if (englisch ? b.Dateiname.compare(eintrag, Qt::CaseInsensitive) == 0 : gleichePfade(b.Pfad, figurpfad))
            return k;
    }
    return 0;
}

void Abbildungen_laden(Albumtabelle& alben, Texttabelle& texte, int text, Abbildungsfenster& fenster,
                       const std::function<bool(qint64 erledigt, qint64 gesamt)>& weiter)
{
    static bool laeuft = false;
    if (laeuft || !texte.gueltig(text))
        return;
    if (fenster.abbildungsliste().isEmpty()) {
        fenster.fokus();
        return;
    }
    struct Lauf
    {
        bool& flagge;
        explicit Lauf(bool& f) : flagge(f) { flagge = true; }
        ~Lauf() { flagge = false; }
    } lauf(laeuft);

    int album = texte[text].Albumnummer;
    // Whether the gathering changed anything yet: until then a cancel ends it.
    bool veraendert = false;
    if (album == 0 || !alben.vorhanden(album)) {
        album = albumMachen(alben, texte[text], text, fenster);
        veraendert = true;
    }
    const bool englisch = Edition::aktuell().englisch();
    bool eingetragen = false;
    {
        const Albumtabelle::Beschaeftigt arbeit(alben);
        // Each figure is one look-up in the album and, missing there, one
        // in the figure folders read at the start, variants included.
        Albumabbildungen imAlbum(alben, album);
        Pfad::Ordnerabbild ordner;
        QElapsedTimer seit;
        seit.start();
        const int anzahl = static_cast<int>(fenster.abbildungsliste().size());
        // Inside a command's wait (a key being opened) the gathering counts
        // within its share and ends at its Cancel: the command undoes what
        // it began. A caller that tells how far it came (weiter) has its own
        // rule for a Cancel; alone it runs to the end, as before.
        std::optional<Fortschritt> fortschritt;
        if (!weiter && Fortschritt::laeuft())
            fortschritt.emplace(QCoreApplication::translate("frmBook", "Der Schlüssel wird geöffnet ..."));
        for (int k = 0; k < anzahl; ++k) {
            if (fortschritt && !fortschritt->weiter(k, anzahl))
                break;
            // The yields below may close the window, its text or the album.
            if (!fenster.lebt() || !texte.gueltig(text) || texte[text].Albumnummer != album
                || !alben.vorhanden(album) || k >= fenster.abbildungsliste().size())
                return;
            Textfenster_Eintrag& e = texte[text];
            const QString eintrag = fenster.abbildungsliste()[k];
            const QString stamm = Einstellungen.Stammverzeichnis;
            const QString figurpfad = Abbildungspfad(eintrag, e.Gruppenordner, stamm);
            // The album changed during a yield: read it afresh.
            if (imAlbum.bildanzahl() != alben.Bildanzahl(album))
                imAlbum = Albumabbildungen(alben, album);
            const bool gesucht = imAlbum.bild(figurpfad, eintrag) == 0;
            if (gesucht) {
                const bool ausCache = englisch && e.Gruppenordner.contains(QLatin1String("/cache/"));
                veraendert = true;
                const Fund f = ausCache ? holen(eintrag, fenster)
                                        : suchen(ordner, k, figurpfad, e.Gruppenordner, stamm, fenster, e);
                if (angenommenerTyp(f.dateiname) && fenster.lebt() && alben.vorhanden(album)) {
                    imAlbum.aufnehmen(alben, eintragen(alben, album, f, ordner));
                    eingetragen = true;
                }
            }
            if (weiter) {
                if (!weiter(k + 1, anzahl) && !veraendert)
                    return;
                continue;
            }
            // A figure the album holds costs one look-up: a reload of a large
            // key lets events run at its ends and every beat, not for each.
            // Inside a wait, events run by its beat.
            if (!fortschritt && (gesucht || k == 0 || k + 1 == anzahl || seit.hasExpired(Fortschritt::kTaktMs))) {
                QCoreApplication::processEvents();
                seit.restart();
            }
        }
    }
    if (!eingetragen)
        Albumfenster::instanz().anordnenGewuenscht(album);
    if (fenster.lebt())
        fenster.fokus();
}

void Textalbum_verknuepfen(Albumtabelle& alben, Textfenster_Eintrag& e, int album, int text)
{
    e.Albumnummer = album;
    alben.album(album).Tabellenname = e.Dateiname;
    Albumfenster::instanz().beschriftet(album, QStringLiteral("Album ") + QString::number(album)
                                                   + QLatin1String(": ") + alben.album(album).Titel
                                                   + QLatin1String(" : ") + QString::number(text));
}
