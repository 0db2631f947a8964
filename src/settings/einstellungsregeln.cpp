/*
 * Holds the rules by which settings are checked, brought into form and stored. The small functions
 * turn typed text into names, widths and paths and change no shared state. Gruppe_anlegen creates
 * a group's folder, marker file and store entry under Einstellungen.Stammverzeichnis, so that must
 * be set first. Einstellungen_uebernehmen takes a whole set of dialog values, puts them into the
 * global Einstellungen and the group table and writes the lasting ones to the store. Both go on
 * after a failed write to the store and tell of it in their return value.
 */
#include "settings/einstellungsregeln.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/sicherespeichern.h"
#include "settings/ini.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

bool istOrdnerpfad(const QString& pfad)
{
    return Pfad::istAbsolut(pfad);
}

// "http:", "ftp:", "file:" ...: a scheme of at least two letters, so that a
// drive letter is none.
bool hatSchema(const QString& adresse)
{
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return schema.match(adresse).hasMatch();
}

// The text the marker file of a new group holds, without a line end.
QString Markertext()
{
    return Edition::aktuell().englisch()
               ? QStringLiteral("This is the root directory for LUMORA and the database")
               : QStringLiteral("Das ist das Basisverzeichnis für KALMEX und LUMORA");
}

// Writes settings and remembers a failure: one failed write turns ok() false for good, yet the
// writes after it are still tried.
class Schreiber
{
public:
    void operator()(const QString& abschnitt, const QString& schluessel, const QString& wert)
    {
        if (!Ini_schreiben(abschnitt, schluessel, wert))
            m_ok = false;
    }
    bool ok() const { return m_ok; }

private:
    bool m_ok = true;
};

} // namespace

QString Neu_Eintrag()
{
    return QCoreApplication::translate("frmIni", "Neu");
}

bool Profilname_zulaessig(const QString& name)
{
    if (name.isEmpty())
        return false;
    // These characters would end a "[section]" line early, split a "key=value" line or break
    // either in two.
    for (const QChar c : name)
        if (c == u']' || c == u'=' || c == u'\r' || c == u'\n')
            return false;
    return true;
}

bool Profilname_ist_Dateiname(const QString& name)
{
    return Pfad::gueltigerDateiname(name) && name != QLatin1String(".") && name != QLatin1String("..");
}

int Textspalte_Regel(int gesamt, int bildspalte, int rahmen, int abstand)
{
    // The text column gets what the rest leaves: 800 in all with picture 200, border 1 and spacing
    // 5 gives 800 - 200 - 2 - 30 - 35 = 533.
    return gesamt - bildspalte - 2 * rahmen - 6 * abstand - 35;
}

int Textspalte_Regel_englisch(int gesamt, int bildspalte)
{
    // Border and spacing play no part here: 800 in all with picture 200 gives 537.
    return gesamt - 63 - bildspalte;
}

int Breite(const QString& text)
{
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    const double wert = std::nearbyint(Zahlwert(text));
    // Written as a negated range so that NaN, which fails these comparisons, also gives 0;
    // converting a value beyond the range of int would be undefined.
    if (!(wert >= -1e9 && wert <= 1e9))
        return 0;
    return static_cast<int>(wert);
}

std::optional<Stammpfad> Stammpfad_aus_Eingabe(const QString& antwort)
{
    // An answer of "daten" comes back as "daten/" with the flag false, since it does not start at
    // the root; an answer of blanks gives no value.
    QString pfad = antwort.trimmed();
    if (pfad.isEmpty())
        return std::nullopt;
    if (!pfad.endsWith(u'/'))
        pfad += u'/';
    // A drive letter names no folder here; the groups need a real one.
    return Stammpfad{pfad, pfad.startsWith(u'/')};
}

std::optional<QString> Adresse_aus_Eingabe(const QString& antwort)
{
    QString adresse = antwort;
    while (adresse.endsWith(u' '))
        adresse.chop(1);
    if (adresse.isEmpty())
        return std::nullopt;
    // Folder paths keep their letter case, which can matter to a file system; other input is
    // lowered and gets a scheme if it has none.
    if (!istOrdnerpfad(adresse)) {
        adresse = adresse.toLower();
        if (!hatSchema(adresse))
            adresse.prepend(QStringLiteral("http://"));
    }
    // An address that names a page stays as it is, another becomes a folder: "Server/Texte" ends
    // in "server/texte/", and one with a backslash in it gets a backslash.
    if (!adresse.contains(QStringLiteral(".htm"))) {
        const QChar trenner = adresse.contains(u'\\') ? u'\\' : u'/';
        if (!adresse.endsWith(trenner))
            adresse += trenner;
    }
    return adresse;
}

QString Ordner_mit_Trenner(const QString& ordner)
{
    return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

QString Webpfad_Regel(const QString& adresse)
{
    // Empty stays empty, so that a missing address does not turn into "/".
    return adresse.isEmpty() || adresse.endsWith(u'/') ? adresse : adresse + u'/';
}

QString LAN_Pfad_Regel(const QString& adresse)
{
    if (adresse.isEmpty() || adresse.endsWith(u'/') || adresse.endsWith(u'\\'))
        return adresse;
    // The separator follows the kind in use: "\\pc\web" gets a backslash, "/mnt/web" a slash.
    return adresse + (adresse.contains(u'\\') ? u'\\' : u'/');
}

bool Gruppe_anlegen(const QString& kurzform)
{
    // A relative base directory would put the group's folder wherever the
    // program was started.
    const QString& stamm = Einstellungen.Stammverzeichnis;
    if (!Pfad::istAbsolut(stamm) || Pfad::hatLaufwerk(stamm)) {
        Dialoge::instanz().meldung(
            QCoreApplication::translate("Arbeitsgruppe", "Die Gruppe „%1“ kann nicht eingestellt werden, weil kein "
                                                         "gültiges Stammverzeichnis angegeben ist („%2“).")
                .arg(kurzform, stamm),
            QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return false;
    }
    const auto ordner = Pfad::imOrdner(stamm, kurzform, true);
    if (!ordner || !QDir().mkpath(*ordner)) {
        const QString gezeigt = ordner.value_or(stamm + kurzform) + QLatin1Char('/');
        Dialoge::instanz().meldung(
            QCoreApplication::translate("Arbeitsgruppe", "Verzeichnis %1 konnte nicht erstellt werden.")
                .arg(gezeigt),
            QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return false;
    }
    bool ok = true;
    // An existing marker may be the companion's, with more after our words.
    const QString marker = Edition::aktuell().gruppenmarker;
    if (!Pfad::eintrag(*ordner, marker)) {
        QString fehler;
        // A failed marker is reported but does not stop the entry below; the result is then false.
        if (!dateiSchreiben(Pfad::verbinden(*ordner, marker), cp1252::kodieren(Markertext()), &fehler)) {
            Dialoge::instanz().meldung(fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
            ok = false;
        }
    }
    // The section name is short form plus profile number: "key" and "2" give "key2", the same
    // section Einstellungen_uebernehmen writes. Its "kurzform" entry marks the group as set up.
    if (!Ini_schreiben(kurzform + Einstellungen.Bearbeiter, QStringLiteral("kurzform"), kurzform)) {
        Ini_Schreibfehler_melden();
        ok = false;
    }
    return ok;
}

bool Einstellungen_uebernehmen(const Dialogwerte& w)
{
    Einstellungswerte& e = Einstellungen;
    const Edition& ed = Edition::aktuell();
    const QString n = e.Bearbeiter;
    Schreiber schreiben;

    const QString schrift = QStringLiteral("schrift");
    schreiben(schrift, QStringLiteral("Font"), e.Schriftart);
    schreiben(schrift, QStringLiteral("Size"), QString::number(e.Schriftgroesse));
    schreiben(schrift, QStringLiteral("Kurztext"), w.Kurztext);
    e.Kurztext = w.Kurztext;
    e.Verweis_lang = !w.Verweis_kurz;
    // The two programs write the long choice in their own words, and each
    // reads only its own as long: an unchanged choice keeps the word that
    // stands, so the other program still reads it as its author left it.
    const QString verweis = Ini_lesen(schrift, QStringLiteral("Verweis"), ed.verweisLang);
    // Both sides say whether the long form holds. A stored "kurz" with Verweis_kurz set gives
    // false == false, so the word stays; with it cleared, false == true fails and the long word is
    // written.
    const bool unveraendert = (verweis == ed.verweisLang) == !w.Verweis_kurz;
    schreiben(schrift, QStringLiteral("Verweis"),
              unveraendert ? verweis : (w.Verweis_kurz ? QStringLiteral("kurz") : ed.verweisLang));

    e.Neuladen_Modus = w.Neuladen;
    schreiben(QStringLiteral("cache"), QStringLiteral("neuladen"), QString::number(w.Neuladen));
    e.Privat_Modus = w.Privat;
    schreiben(QStringLiteral("export"), QStringLiteral("Privat"), QString::number(w.Privat));

    // Without a group there is no group section to write: an empty short
    // form would empty the profile's stored group and make a section named
    // after the profile number alone.
    const bool mitGruppe = !w.Kurzform.isEmpty();
    Gruppentabelle::programm().aktuell().Kurzform = w.Kurzform;
    const QString profil = Ini_lesen(QStringLiteral("bearbeiter"), n, QString());
    // An empty profile name would give a section without a name, so the group is then not noted.
    if (mitGruppe && !profil.isEmpty())
        schreiben(profil, QStringLiteral("gruppe"), w.Kurzform);
    schreiben(QStringLiteral("aktiv"), ed.profilschluessel, n);

    const QString gruppe = w.Kurzform + n;
    if (mitGruppe)
        schreiben(gruppe, QStringLiteral("kurzform"), w.Kurzform);
    // Memory takes the value even without a group; only the write is skipped then.
    const auto feld = [&](QString& wert, const QString& neu, const char* schluessel) {
        wert = neu;
        if (mitGruppe)
            schreiben(gruppe, QLatin1String(schluessel), neu);
    };
    feld(e.Artengruppe, w.Artengruppe, "name");
    feld(e.Homepage, w.Homepage, "Home");
    feld(e.Keywords_de, w.Keywords_de, "keywd");
    feld(e.Keywords_en, w.Keywords_en, "keywe");
    feld(e.Webautor, w.Webautor, "webautor");
    feld(e.Beschreibung_de, w.Beschreibung_de, "beschd");
    feld(e.Beschreibung_en, w.Beschreibung_en, "besche");
    feld(e.Rechtehinweis, w.Rechtehinweis, "copyr");
    feld(e.Werktitel, w.Werktitel, "Titel");
    feld(e.Webpfad, Webpfad_Regel(w.Webadresse), "remote");

    // The group folder stays on the base it was on (local or intranet).
    if (e.Gruppenverzeichnis.isEmpty() || e.Gruppenverzeichnis.contains(e.Stammverzeichnis))
        e.Gruppenverzeichnis = e.Stammverzeichnis + w.Kurzform + u'/';
    else if (!e.LAN_Pfad.isEmpty() && e.Gruppenverzeichnis.contains(e.LAN_Pfad))
        e.Gruppenverzeichnis = e.LAN_Pfad + w.Kurzform + e.LAN_Pfad.back();

    const QString html = QStringLiteral("HTML") + n;
    // The store keeps the text as typed, memory the rounded number from Breite.
    const auto breite = [&](int& wert, const QString& text, const char* schluessel) {
        wert = Breite(text);
        schreiben(html, QLatin1String(schluessel), text);
    };
    breite(e.Gesamtbreite, w.Gesamt, "gesamtbreite");
    breite(e.Textspalte, w.Textspalte, "textspalte");
    breite(e.Bildspalte, w.Bildspalte, "bildspalte");
    // The English edition leaves border and spacing as they stand, in memory and in the store; its
    // column rule does not use them.
    if (!ed.englisch()) {
        breite(e.Rahmenbreite, w.Rahmen, "rahmenbreite");
        breite(e.Abstand, w.Abstand, "abstand");
    }
    e.Mailbox = w.Mailbox;
    schreiben(html, QStringLiteral("mailbox"), w.Mailbox);

    const QString pfad = QStringLiteral("pfad");
    e.LAN_Pfad = LAN_Pfad_Regel(w.LANadresse);
    schreiben(pfad, QStringLiteral("local"), e.LAN_Pfad);
    // Ordner_mit_Trenner would turn an empty path into "/", the root folder, so empty is kept
    // apart.
    e.Stammverzeichnis = w.DOSadresse.isEmpty() ? QString() : Ordner_mit_Trenner(w.DOSadresse);
    schreiben(pfad, QStringLiteral("dos"), e.Stammverzeichnis);
    const auto programm = [&](QString& wert, const QString& neu, const char* schluessel) {
        wert = neu;
        schreiben(pfad, QLatin1String(schluessel), neu);
    };
    programm(e.Scanleser, w.Scanleser, "scanleser");
    programm(e.ScanleserAWD, w.ScanleserAWD, "scanleserAWD");
    programm(e.ScanleserXIF, w.ScanleserXIF, "scanleserXIF");
    programm(e.Datenbankprogramm, w.Datenbank, "datenbank");
    // In memory only: the recent list of image editors supplies it at the next start.
    e.Bildeditor_Programm = w.Bildeditor;
    return schreiben.ok();
}
