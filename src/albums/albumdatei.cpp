/*
 * Stores an album as a TIFF of its thumbnails followed by a text tail, and reads such a file back.
 * The tail holds one line per picture and a closing line with the colour depth code. Reading
 * checks the page headers first, then the tail from its end backwards, and decodes the images once
 * both agree. The outcome travels as a message number, where 0 means success; opening shows any
 * other number and gives up before it touches the album table. Saving builds the whole file in
 * memory first, so a failure there leaves disk and album as they were.
 */
#include "albums/albumdatei.h"

#include "albums/albumspeicher.h"
#include "albums/thumbnail.h"
#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "platform/sicherespeichern.h"
#include "platform/tiff.h"
#include "settings/dateiliste.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <utility>
#include <cctype>
#include <vector>

namespace {

// Gives the free functions below a tr() of their own, with the translation context "Albumdatei";
// no object of it is needed.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Albumdatei)
};

// Names the list of files in which both a saved and an opened album are entered.
const QString kAlbumliste = QStringLiteral("Album Files");
// The largest signed 16-bit number. It bounds the page count, the width and height of each page
// and the page number in a picture line.
constexpr int kHoechstens16 = 32767;

// ---------------------------------------------------------------- messages

void meldungZeigen(int nummer, const QString& grund = QString())
{
    // The numbers are those of Albumdateiinhalt::meldung. Number 4, the notice about an old tail,
    // falls to the default branch, and so would 0: callers have to test for success before they
    // come here. The reason text is used by number 5 alone.
    QString text;
    QString titel;
    switch (nummer) {
    case 1:
        text = Text::tr("Das ist kein ImageKnife-Album (1)");
        titel = Text::tr("Falsche Dateikennung");
        break;
    case 2:
        text = Text::tr("Das ist kein ImageKnife-Album (2)");
        titel = Text::tr("Falsches Album");
        break;
    case 3:
        text = Text::tr("Das ist kein ImageKnifeAlbum (3)");
        titel = Text::tr("Falsche Farbtiefe");
        break;
    case 5:
        text = Text::tr("Die Bilder dieses Albums sind zu groß, um gelesen zu werden.") + QLatin1Char('\n') + grund;
        titel = Text::tr("Album zu groß");
        break;
    default:
        text = Text::tr("Das ist ein altes ImageKnife-Album\nSpeichern Sie das Album neu mit 'Speichern als...'");
        titel = Text::tr("A C H T U N G");
        break;
    }
    Dialoge::instanz().meldung(text, titel, Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}

// ---------------------------------------------------------------- the tail, backwards

// Reads the tail from its end towards its start. Every step takes one item
// just before `stelle` and moves `stelle` to its start.
class Rueckwaerts
{
public:
    explicit Rueckwaerts(const QByteArray& daten)
        : m_daten(daten), m_stelle(daten.size())
    {
    }

    // Takes the character only when it matches; otherwise the position stays. The steps built on
    // it can fail half way with some characters already taken, so a caller gives up after a false
    // instead of trying another reading.
    bool zeichen(char c)
    {
        if (m_stelle < 1 || m_daten[m_stelle - 1] != c)
            return false;
        --m_stelle;
        return true;
    }

    // Backwards the LF comes before the CR, hence this order.
    bool zeilenende() { return zeichen('\n') && zeichen('\r'); }

    // A whole number of at most `ziffern` digits; false without a digit.
    bool zahl(int ziffern, int& wert)
    {
        // A longer run of digits is cut, not refused: with five allowed, "123456" gives 23456 and
        // leaves the "1" standing. The caller notices it by checking what stands before the
        // number. The small limits in use also keep the value within an int.
        qsizetype anfang = m_stelle;
        while (anfang > 0 && m_stelle - anfang < ziffern && std::isdigit(static_cast<uchar>(m_daten[anfang - 1])))
            --anfang;
        if (anfang == m_stelle)
            return false;
        wert = m_daten.mid(anfang, m_stelle - anfang).toInt();
        m_stelle = anfang;
        return true;
    }

    // The text between two quotes, the closing one just before `stelle`.
    bool inAnfuehrung(QByteArray& text)
    {
        if (!zeichen('"'))
            return false;
        // The test for 0 matters: lastIndexOf would take the start position -1 as the last byte
        // and search the whole file again from its end.
        const qsizetype auf = m_stelle > 0 ? m_daten.lastIndexOf('"', m_stelle - 1) : -1;
        if (auf < 0)
            return false;
        // Two quotes side by side give an empty text and still count as read; whether it may be
        // empty is the caller's decision.
        text = m_daten.mid(auf + 1, m_stelle - auf - 1);
        m_stelle = auf;
        return true;
    }

    // The digits that end just before `stelle`, however many (an old tail's
    // first number follows the TIFF data, which may end in digits itself).
    QByteArray ziffernlauf() const
    {
        // Unlike the reading steps this one leaves the position alone, so the caller can look at
        // the run and at what stands before it, and then decide.
        qsizetype anfang = m_stelle;
        while (anfang > 0 && std::isdigit(static_cast<uchar>(m_daten[anfang - 1])))
            --anfang;
        return m_daten.mid(anfang, m_stelle - anfang);
    }
    char davor(qsizetype abstand) const
    {
        // With 0 this is the byte just before the position, with the length of a digit run the
        // byte before that run. Before the start of the data it gives a zero byte, which matches
        // none of the characters asked for.
        return m_stelle - abstand >= 1 ? m_daten[m_stelle - abstand - 1] : '\0';
    }

private:
    // Held by reference, not copied: the bytes have to outlive the reader.
    const QByteArray& m_daten;
    // The number of bytes not yet read, which is also the index just after the next one to take.
    qsizetype m_stelle;
};

bool bekannterTyp(int typ)
{
    // One unbroken range and two values tested on their own. The two digits of a picture line
    // could hold other numbers, and those are refused.
    return (typ >= Bildtyp::NachEndung && typ <= Bildtyp::FIF) || typ == Bildtyp::KeineDatei
        || typ == Bildtyp::Unbekannt;
}

int farbtiefeAusCode(const QByteArray& code)
{
    // Searches through Farbtiefe_Code, so that reading and writing share one table. 0 stands for
    // an unknown code.
    for (const int tiefe : {4, 8, 24}) {
        if (Farbtiefe_Code(tiefe) == code)
            return tiefe;
    }
    return 0;
}

// Everything of one picture line after its number, read backwards:
// `,"Pfad",Bildtyp,Seite` and the line's CR LF.
bool zeilenrumpf(Rueckwaerts& r, Albumzeile& z)
{
    // The items are taken in the reverse of their written order, from the line end to the comma
    // after the picture number. The number itself is left for zeilenLesen, because the first line
    // needs another treatment there.
    QByteArray pfad;
    if (!r.zeilenende() || !r.zahl(5, z.Seite) || !r.zeichen(',') || !r.zahl(2, z.Bildtyp) || !r.zeichen(',')
        || !r.inAnfuehrung(pfad) || !r.zeichen(','))
        return false;
    // Five digits reach 99999, so the page number needs its own upper limit. A path may not hold a
    // line break either: the search for the opening quote could otherwise have run across several
    // lines.
    if (z.Seite < 1 || z.Seite > kHoechstens16 || !bekannterTyp(z.Bildtyp) || pfad.isEmpty()
        || pfad.contains('\0') || pfad.contains('\r') || pfad.contains('\n'))
        return false;
    z.Pfad = cp1252::dekodieren(pfad);
    return true;
}

// The tail's picture lines, n of them, from the last to the first. False for
// a tail that does not describe n pictures numbered 1..n once each.
bool zeilenLesen(Rueckwaerts& r, int n, Albumdateiinhalt& inhalt)
{
    // One slot more than there are pictures, so that the numbers from 1 index it directly; slot 0
    // stays unused.
    std::vector<bool> gesehen(static_cast<size_t>(n) + 1, false);
    QList<Albumzeile> zeilen(n);
    for (int i = n - 1; i >= 0; --i) {
        Albumzeile& z = zeilen[i];
        if (!zeilenrumpf(r, z))
            return false;
        if (i > 0) {
            // The line feed before the number proves that the number is complete and starts its
            // line.
            if (!r.zahl(5, z.Nummer) || r.davor(0) != '\n')
                return false;
        } else {
            // The first line: after "#", or in an old tail right after the
            // images: its number is the one no other line has.
            const QByteArray lauf = r.ziffernlauf();
            // A new tail has "#" before its first number, which separates it from image bytes that
            // happen to be digits.
            if (r.davor(lauf.size()) == '#' && !lauf.isEmpty() && lauf.size() <= 5) {
                z.Nummer = lauf.toInt();
            } else {
                // By now n - 1 different numbers have been seen, so exactly one slot from 1 on is
                // still free. With one picture that is slot 1.
                const auto fehlt = std::find(gesehen.begin() + 1, gesehen.end(), false);
                const QByteArray erwartet = QByteArray::number(fehlt - gesehen.begin());
                if (fehlt == gesehen.end() || !lauf.endsWith(erwartet)
                    || (lauf.size() == erwartet.size() && r.davor(lauf.size()) == '\n'))
                    return false;
                z.Nummer = static_cast<int>(fehlt - gesehen.begin());
                inhalt.alt = true;
            }
        }
        // Range before slot: the number must be known to lie within 1 to n before it may index the
        // vector. A number used twice refuses the whole tail.
        if (z.Nummer < 1 || z.Nummer > n || gesehen[static_cast<size_t>(z.Nummer)])
            return false;
        gesehen[static_cast<size_t>(z.Nummer)] = true;
    }
    // Handed over only when complete, so a refused tail leaves no half-filled list behind.
    inhalt.zeilen = zeilen;
    return true;
}

// ---------------------------------------------------------------- writing

// The pictures an album file holds: all but the placeholders, unless only
// placeholders are there (then the last of them stays, as removing them one
// by one leaves it).
QList<int> gespeicherteBilder(const Albumtabelle& alben, int album)
{
    // Album numbers in ascending order. Writing the file and clearing the album afterwards both
    // use this choice, so the two have to agree on it.
    QList<int> bilder;
    const int n = alben.Bildanzahl(album);
    for (int k = 1; k <= n; ++k) {
        if (!Edition::aktuell().istPlatzhalter(alben.bild(album, k).Pfad))
            bilder.append(k);
    }
    if (bilder.isEmpty() && n >= 1)
        bilder.append(n);
    return bilder;
}

bool benannt(const Album_Eintrag& album)
{
    // Decides whether a save may go straight to the album's path or has to ask for one.
    const Edition& e = Edition::aktuell();
    // Album 0's path is its word: no file of that name is meant.
    return album.Titel != e.ohneNamen && album.Titel != e.tabellenalbum && Pfad::istAbsolut(album.Pfad);
}

QString vorschlag(const Texttabelle& texte, int album)
{
    for (int t = 1; t <= texte.Textanzahl(); ++t) {
        if (texte[t].Albumnummer != album)
            continue;
        const QString name = texte[t].Dateiname;
        // "KEY.TXT" proposes "KEY.imk". Only the first text linked to the album is asked: if its
        // name has no ".TXT", the general name below is used, even when a later text would have
        // one.
        const qsizetype txt = name.indexOf(QLatin1String(".TXT"), 0, Qt::CaseInsensitive);
        if (txt >= 0)
            return name.left(txt) + QLatin1String(".imk");
        break;
    }
    return QStringLiteral("Album.imk");
}

std::optional<QByteArray> dateiLesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    return datei.readAll();
}

bool endungImk(const QString& pfad)
{
    const QString name = Pfad::dateiname(pfad);
    // The last dot counts, so "a.b.imk" is accepted; a name without a dot is not.
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt >= 0 && name.mid(punkt + 1).toUpper() == QLatin1String("IMK");
}

} // namespace

QByteArray Farbtiefe_Code(int farbtiefe)
{
    // Each code has three characters, which Albumdatei_lesen relies on. Another depth gives an
    // empty code, and Albumschwanz then writes no tail.
    switch (farbtiefe) {
    case 4: return QByteArrayLiteral("016");
    case 8: return QByteArrayLiteral("256");
    case 24: return QByteArrayLiteral("167");
    default: return QByteArray();
    }
}

std::optional<QByteArray> Albumschwanz(const QList<Albumzeile>& zeilen, int farbtiefe, QString* falscherPfad)
{
    const QByteArray code = Farbtiefe_Code(farbtiefe);
    if (code.isEmpty())
        return std::nullopt;
    // The mark that lets zeilenLesen tell the first picture number from the image bytes before it.
    QByteArray schwanz("#");
    for (const Albumzeile& z : zeilen) {
        bool ok = true;
        const QByteArray pfad = cp1252::kodieren(z.Pfad, &ok);
        // Refuses what the backwards reader could not take back: a quote would end the path early,
        // a line break would split its line, and an empty path is rejected on reading. The same
        // goes for a character that cp1252 cannot encode.
        if (!ok || pfad.isEmpty() || pfad.contains('"') || pfad.contains('\r') || pfad.contains('\n')
            || pfad.contains('\0')) {
            if (falscherPfad)
                *falscherPfad = z.Pfad;
            return std::nullopt;
        }
        // Picture 1 with path C:\a.jpg, type 2 and page 1 becomes 1,"C:\a.jpg",2,1 and CR LF.
        // zeilenrumpf and zeilenLesen take exactly this form apart, so a change here needs one
        // there.
        schwanz += QByteArray::number(z.Nummer) + ",\"" + pfad + "\"," + QByteArray::number(z.Bildtyp) + ','
            + QByteArray::number(z.Seite) + "\r\n";
    }
    schwanz += '"' + code + "\"\r\n";
    return schwanz;
}

Albumdateiinhalt Albumdatei_lesen(const QByteArray& daten)
{
    Albumdateiinhalt inhalt;
    // Headers only, no image data decoded yet: sizes and tail can be refused before memory is
    // spent on pictures.
    const QList<Tiff::Seite> koepfe = Tiff::alleLesen(daten, false);
    if (!koepfe.isEmpty() && koepfe.constLast().zuGross) {
        inhalt.meldung = 5;
        inhalt.grund = koepfe.constLast().fehler;
        return inhalt;
    }
    // The page count is limited here because it sizes the vectors in zeilenLesen and is cast to
    // int below.
    const bool lesbar = !koepfe.isEmpty() && koepfe.size() <= kHoechstens16
        && std::all_of(koepfe.begin(), koepfe.end(), [](const Tiff::Seite& s) {
               return s.fehler.isEmpty() && s.groesse.width() <= kHoechstens16
                   && s.groesse.height() <= kHoechstens16;
           });
    if (!lesbar) {
        inhalt.meldung = 1;
        return inhalt;
    }

    Rueckwaerts r(daten);
    QByteArray code;
    // The closing line must start right after a line feed, that is, after the last picture line.
    if (!r.zeilenende() || !r.inAnfuehrung(code) || code.size() != 3 || r.davor(0) != '\n') {
        inhalt.meldung = 2;
        return inhalt;
    }
    inhalt.Farbtiefe = farbtiefeAusCode(code);
    if (inhalt.Farbtiefe == 0) {
        inhalt.meldung = 3;
        return inhalt;
    }
    if (!zeilenLesen(r, static_cast<int>(koepfe.size()), inhalt)) {
        inhalt.meldung = 2;
        inhalt.zeilen.clear();
        inhalt.alt = false;
        return inhalt;
    }
    // Only now, every size and the tail in order, are the images decoded.
    const QList<Tiff::Seite> seiten = Tiff::alleLesen(daten);
    // The sizes are compared first; as the header list is not empty, constLast then has an element
    // to return. A failure returns a fresh result, so the lines already read do not go out with
    // it.
    if (seiten.size() != koepfe.size() || !seiten.constLast().fehler.isEmpty()) {
        Albumdateiinhalt abgelehnt;
        abgelehnt.meldung = 1;
        return abgelehnt;
    }
    // Pages in file order: the picture numbered N in the tail is entry N - 1 here, whatever the
    // order of the lines.
    for (const Tiff::Seite& s : seiten)
        inhalt.thumbnails.append(s.bild);
    return inhalt;
}

std::optional<QByteArray> Albumdatei_bytes(const Albumtabelle& alben, int album, QString* fehler)
{
    const QList<int> bilder = gespeicherteBilder(alben, album);
    if (bilder.isEmpty()) {
        if (fehler)
            *fehler = Text::tr("Das Album hat keine Bilder.");
        return std::nullopt;
    }
    QList<QImage> thumbnails;
    QList<Albumzeile> zeilen;
    for (int k : bilder) {
        const Bild_Eintrag& b = alben.bild(album, k);
        thumbnails.append(alben.thumbnail(album, k));
        // Numbers are given anew without gaps, because the tail has to match the TIFF pages. If
        // picture 2 of three is a placeholder, pictures 1 and 3 are written as 1 and 2.
        zeilen.append({static_cast<int>(zeilen.size()) + 1, b.Pfad, b.Bildtyp, b.Seite});
    }
    QString falscherPfad;
    const auto schwanz = Albumschwanz(zeilen, alben.album(album).Farbtiefe, &falscherPfad);
    if (!schwanz) {
        if (fehler)
            *fehler = Text::tr("Der Pfad \"%1\" kann in keiner Albumdatei stehen.").arg(falscherPfad);
        return std::nullopt;
    }
    const QByteArray tiff = Tiff::schreiben(thumbnails);
    if (tiff.isEmpty()) {
        if (fehler)
            *fehler = Text::tr("Die Bilder des Albums können nicht geschrieben werden.");
        return std::nullopt;
    }
    // The tail has to be the very last thing in the file, since it is read from the end.
    return tiff + *schwanz;
}

bool Album_speichern(Albumtabelle& alben, int album, const QString& pfad)
{
    QString fehler;
    const auto bytes = Albumdatei_bytes(alben, album, &fehler);
    if (!bytes || !dateiSchreiben(pfad, *bytes, &fehler)) {
        Fehler_melden(fehler, QStringLiteral("Album_speichern"));
        return false;
    }
    // Only after the file is written do the pictures left out of it leave the album, so that its
    // numbers match the file again. Counting down keeps a removal from shifting a picture that is
    // still to be tested.
    const QList<int> bleiben = gespeicherteBilder(alben, album);
    for (int k = alben.Bildanzahl(album); k >= 1; --k) {
        if (!bleiben.contains(k))
            alben.Bild_entfernen(album, k);
    }
    // Comes after the removals, so the album counts as unchanged once it matches the file.
    alben.Geaendert_setzen(album, false);
    // The album is on disk by now: trouble with the list of files is reported but does not make
    // the save a failure.
    if (!Dateiliste_eintragen(pfad, kAlbumliste, &fehler))
        Fehler_melden(fehler, QStringLiteral("Album_speichern"));
    return true;
}

QString Bilderordner()
{
    // The group's folder on this disk, whatever server the HTML view reads
    // the group's pages from.
    if (!Einstellungen.Stammverzeichnis.isEmpty()) {
        // Tried in turn: the group's "bilder" folder, the group folder itself, and the home
        // directory when neither exists or no base directory is set.
        const QString gruppe = Pfad::verbinden(Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform);
        if (const auto bilder = Pfad::imOrdner(gruppe, QStringLiteral("bilder")); bilder && QFileInfo(*bilder).isDir())
            return *bilder;
        if (QFileInfo(gruppe).isDir())
            return gruppe;
    }
    return QDir::homePath();
}

bool Album_benannt(const Album_Eintrag& album)
{
    return benannt(album);
}

bool Album_speichern_Befehl(Albumtabelle& alben, const Texttabelle& texte, int album)
{
    if (!alben.vorhanden(album))
        return false;
    // False can mean a missing album, a failed write or a cancelled dialog; the caller cannot tell
    // them apart.
    if (benannt(alben.album(album)))
        return Album_speichern(alben, album, alben.album(album).Pfad);
    return Album_speichern_unter(alben, texte, album);
}

bool Album_speichern_unter(Albumtabelle& alben, const Texttabelle& texte, int album)
{
    if (!alben.vorhanden(album))
        return false;
    const Album_Eintrag& a = alben.album(album);
    Dialoge::Dateiauswahl auswahl;
    auswahl.titel = Text::tr("Album speichern");
    auswahl.filter = QStringLiteral("ImageKnife Album (*.imk)");
    auswahl.endung = QStringLiteral("imk");
    if (benannt(a)) {
        auswahl.dateiname = a.Pfad;
    } else {
        auswahl.verzeichnis = Bilderordner();
        auswahl.dateiname = vorschlag(texte, album);
    }
    const auto pfad = Dialoge::instanz().dateiSpeichern(auswahl);
    if (!pfad || !Album_speichern(alben, album, *pfad))
        return false;
    // Title and path change only after a successful write. A cancelled or failed save leaves the
    // album under its former name, and a later plain save still goes to the former file.
    Album_Eintrag& r = alben.album(album);
    r.Titel = Pfad::dateiname(*pfad);
    r.Pfad = *pfad;
    Albumfenster::instanz().beschriftet(album, QStringLiteral("Album ") + QString::number(album) + QLatin1String(": ")
                                                   + r.Titel.toLower() + QLatin1String("( ")
                                                   + QString::number(r.Kopie_Nr) + QLatin1Char(')'));
    return true;
}

Albumpruefung Album_pruefen(const QString& pfad)
{
    Albumpruefung pruefung;
    const auto daten = dateiLesen(pfad);
    // Only the headers are read, and the tail is not looked at: a file that passes here can still
    // be refused by Album_oeffnen. An unreadable file gives an empty list and ends in message 1.
    const QList<Tiff::Seite> koepfe = daten ? Tiff::alleLesen(*daten, false) : QList<Tiff::Seite>();
    if (endungImk(pfad) && !koepfe.isEmpty() && koepfe.constLast().zuGross) {
        meldungZeigen(5, koepfe.constLast().fehler);
        return pruefung;
    }
    if (!endungImk(pfad) || koepfe.isEmpty() || !koepfe.constLast().fehler.isEmpty()) {
        meldungZeigen(1);
        return pruefung;
    }
    pruefung.Bilderzahl = static_cast<int>(koepfe.size());
    pruefung.bits = koepfe.constFirst().bits;
    // The bytes go along with the result, so that Albumvorschaubild can decode single pages
    // without reading the file again.
    pruefung.daten = *daten;
    return pruefung;
}

int Album_oeffnen(Albumtabelle& alben, const QString& pfad)
{
    const auto daten = dateiLesen(pfad);
    if (!daten || !endungImk(pfad)) {
        meldungZeigen(1);
        return -1;
    }
    Albumdateiinhalt inhalt = Albumdatei_lesen(*daten);
    // A relative picture path is taken inside the album's folder, never above it.
    for (Albumzeile& z : inhalt.zeilen) {
        // A refused file arrives here without lines, so the loop does not run and cannot replace
        // its message with a 2. Placeholders are skipped because their path names no picture file.
        if (Pfad::istAbsolut(z.Pfad) || Edition::aktuell().istPlatzhalter(z.Pfad))
            continue;
        // One path that does not resolve inside the folder refuses the whole album, not just its
        // picture.
        const auto innen = Pfad::imOrdner(Pfad::ordner(Pfad::nativ(pfad)), z.Pfad, true);
        if (innen)
            z.Pfad = *innen;
        else
            inhalt.meldung = 2;
    }
    if (inhalt.meldung != 0) {
        meldungZeigen(inhalt.meldung, inhalt.grund);
        return -1;
    }
    // A notice only: the old album still opens.
    if (inhalt.alt)
        meldungZeigen(4);

    // The first thumbnail's width, which any file may set: every album made
    // later takes it as its cell, so it stays within the window's sizes.
    Albumvorgaben.Zellgroesse =
        std::clamp(inhalt.thumbnails.constFirst().width(), kZellgroessen.front(), kZellgroessen.back());
    Albumvorgaben.Spalten_Vorgabe = 3;
    // As many whole rows as fit the screen height: 1080 pixels with cells of 100 give 10. Without
    // a screen the former value stays.
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        Albumvorgaben.Zeilen_Vorgabe = schirm->size().height() / std::max(1, Albumvorgaben.Zellgroesse);
    const int n = Album_neu(alben, pfad, Pfad::dateiname(pfad));
    alben.album(n).Farbtiefe = inhalt.Farbtiefe;
    // Only ever raised, so a small album does not lower the limit a larger one has set.
    Albumvorgaben.Bildanzahl_max = std::max(Albumvorgaben.Bildanzahl_max, static_cast<int>(inhalt.zeilen.size()));
    {
        const Albumtabelle::Beschaeftigt arbeit(alben);
        for (const Albumzeile& z : inhalt.zeilen) {
            Picbuf quelle;
            // By number, not by the order of the lines: line number 3 takes the third page.
            // zeilenLesen has made sure that the numbers run from 1 to n, so the index is in
            // range.
            quelle.Bildinhalt(inhalt.thumbnails.at(z.Nummer - 1));
            // A picture missing at its drive path is looked for beside the album file.
            quelle.Dateiname = pfad;
            // Place and path are passed as variables and used again after the call, so the lines
            // below work with what Bild_eintragen leaves in them.
            int platz = z.Nummer;
            QString bildpfad = z.Pfad;
            Bild_eintragen(alben, quelle, n, platz, bildpfad, Pfad::dateiname(bildpfad), z.Bildtyp, z.Seite);
            // The band names the picture as its line does, whatever the
            // file's thumbnail shows there; a line of an earlier version in
            // other letters than the file, by the file's own name.
            Bild_Eintrag b = alben.bild(n, platz);
            b.Dateiname = Pfad::dateiname(bildpfad);
            alben.bildSetzen(n, platz, b,
                             Band_zeichnen(alben.thumbnail(n, platz), b.Dateiname, alben.album(n).Farbtiefe));
        }
    }
    // Filling the album from its file is no change to save, so the mark is cleared after the last
    // picture.
    alben.Geaendert_setzen(n, false);
    QString fehler;
    if (!Dateiliste_eintragen(pfad, kAlbumliste, &fehler))
        Fehler_melden(fehler, QStringLiteral("cmdOpenAlbum_Click"));
    return n;
}

QImage Albumvorschaubild(const QByteArray& daten, int i)
{
    // Preview pictures count from 1, TIFF pages from 0.
    return Tiff::lesen(daten, i - 1).bild;
}

int Album_uebernehmen(Albumtabelle& alben)
{
    // Taken and cleared in one step, before the check: a path handed over is used once, even when
    // its file turns out to be missing.
    const QString pfad = std::exchange(Hauptfensterzustand.Uebergabe_Datei, QString());
    if (!QFileInfo(pfad).isFile()) {
        Dialoge::instanz().meldung(Text::tr("Datei nicht gefunden"), Text::tr("Album laden"));
        return -1;
    }
    return Album_oeffnen(alben, pfad);
}

namespace Albumvorschau {

int maximum(int n)
{
    // The preview shows two columns and four rows, and scrolls by rows. This is the number of
    // rows, rounded up, less the four visible: 9 pictures give 4 - 4 + 1 = 1, 12 give 6 - 4 + 0 =
    // 2. Up to 8 pictures need no scrolling.
    return n < 9 ? 0 : n / 2 - 4 + n % 2;
}

std::optional<QPoint> platz(int i, int n, int wert)
{
    // Each scroll step hides one row of two pictures. Picture 11 at step 2 has k = 7 and stands in
    // column 0, row 3.
    const int k = i - 2 * wert;   // its place among the eight cells shown
    if (i < 1 || i > n || k < 1 || k > 8)
        return std::nullopt;
    // Column first, then row, both from 0. The column may come from i itself, since scrolling
    // moves by an even number of pictures.
    return QPoint((i - 1) % 2, (k - 1) / 2);
}

} // namespace Albumvorschau
