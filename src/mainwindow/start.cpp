#include "mainwindow/start.h"

#include "editions/edition.h"
#include "mainwindow/tabelleladen.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "publish/exportlauf.h"
#include "settings/dateiliste.h"
#include "settings/gruppe.h"
#include "settings/ini.h"
#include "settings/registrierung.h"
#include "settings/systemroutinen.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"
#include "shared/symboltabelle.h"
#include "shared/texttabelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmMDI)
};

QString mitTrenner(const QString& ordner)
{
    if (ordner.isEmpty() || ordner.endsWith(u'/') || ordner.endsWith(u'\\'))
        return ordner;
    return ordner + QLatin1Char('/');
}

// The working group's folder under the base directory, in the letter case it
// has on disk (the short form is lower case, a folder made by hand may not be).
QString gruppenordner(const QString& kurzform)
{
    const QString& stamm = Einstellungen.Stammverzeichnis;
    if (kurzform.isEmpty())
        return stamm;
    return Pfad::eintrag(stamm, kurzform).value_or(stamm + kurzform) + QLatin1Char('/');
}

// Makes one folder when it does not exist. The system's reason when it
// cannot.
std::optional<QString> ordnerAnlegen(const QString& ordner, bool mitEltern)
{
    std::error_code fehler;
    const std::filesystem::path pfad(QFile::encodeName(ordner).toStdString());
    if (std::filesystem::is_directory(pfad, fehler))
        return std::nullopt;
    fehler.clear();
    if (mitEltern)
        std::filesystem::create_directories(pfad, fehler);
    else
        std::filesystem::create_directory(pfad, fehler);
    if (!fehler && std::filesystem::is_directory(pfad, fehler))
        return std::nullopt;
    if (!fehler)
        fehler = std::make_error_code(std::errc::not_a_directory);
    return QString::fromLocal8Bit(fehler.message()) + QLatin1Char('\n') + ordner;
}

// First start without settings: the base folder is not set yet.
bool ersterStart(Startumgebung& umgebung)
{
    const QString text =
        Text::tr("Offensichtlich starten Sie das Programm zum 1. Mal und müssen den DOS-Pfad auswählen.")
        + QLatin1Char('\n')
        + Text::tr("Wollen Sie zuvor eine Information über die Verzeichnisstruktur sehen   (JA) ")
        + QLatin1Char('\n') + Text::tr("mit der Auswahl des DOS-Pfades fortfahren   (NEIN) ")
        + QLatin1Char('\n')
        + Text::tr("oder das Programm beenden und nur die Hilfedatei ansehen   (ABBRECHEN)");
    const Dialoge::Antwort antwort =
        Dialoge::instanz().meldung(text, Text::tr("Programmstart ohne Konfigurationsdatei"),
                                   Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Warnung);
    switch (antwort) {
    case Dialoge::Antwort::Ja:
        umgebung.hilfe(QStringLiteral("einstellungen.html"));
        umgebung.einstellungsdialog();
        return true;
    case Dialoge::Antwort::Nein:
        umgebung.einstellungsdialog();
        return true;
    default:
        umgebung.hilfe(QStringLiteral("einleitung.html"));
        return false;
    }
}

// What the settings dialog shows of the settings all profiles share, read
// before it opens with no profile active. Applying writes back what it
// shows, so a value of the file (the other program's, too) that were not
// read would be written over with an empty one.
void gemeinsameEinstellungen()
{
    Einstellungswerte& e = Einstellungen;
    const QString pfad = QStringLiteral("pfad");
    e.Stammverzeichnis = mitTrenner(Ini_lesen(pfad, QStringLiteral("dos"), QString()));
    e.LAN_Pfad = Ini_lesen(pfad, QStringLiteral("local"), QString());
    e.Scanleser = Ini_lesen(pfad, QStringLiteral("scanleser"), QString());
    e.ScanleserAWD = Ini_lesen(pfad, QStringLiteral("scanleserAWD"), QString());
    e.ScanleserXIF = Ini_lesen(pfad, QStringLiteral("scanleserXIF"), QString());
    e.Datenbankprogramm = Ini_lesen(pfad, QStringLiteral("datenbank"), QString());
    Anzeigewerte_lesen();
}

// The outside programs of the settings file and the desktop's associations.
void aussenprogramme()
{
    if (!Zuordnungen_uebernehmen())
        Ini_Schreibfehler_melden();
    Einstellungen.Scanleser = Ini_lesen(QStringLiteral("pfad"), QStringLiteral("scanleser"), QString());
    Einstellungen.Namensuche = Ini_lesen(QStringLiteral("pfad"), QStringLiteral("namensuche"), QString());
}

} // namespace

std::optional<int> Zahl16(const QString& wert)
{
    // nearbyint rounds halves to the even neighbour in the default mode.
    const double gerundet = std::nearbyint(Zahlwert(wert));
    if (!(gerundet >= -32768.0 && gerundet <= 32767.0))
        return std::nullopt;
    return static_cast<int>(gerundet);
}

int Ini_Zahl(const QString& abschnitt, const QString& schluessel, const QString& vorgabe)
{
    // A stored number beyond 16 bits would stop the old program; the default
    // stands in for it.
    if (const auto zahl = Zahl16(Ini_lesen(abschnitt, schluessel, vorgabe)))
        return *zahl;
    return Zahl16(vorgabe).value_or(0);
}

void Anzeigewerte_lesen()
{
    const Edition& edition = Edition::aktuell();
    const QString schrift = QStringLiteral("schrift");
    Einstellungen.Schriftart = Ini_lesen(schrift, QStringLiteral("font"), Symbolschrift_Name());
    Einstellungen.Schriftgroesse = Ini_Zahl(schrift, QStringLiteral("size"), QStringLiteral("11"));
    Einstellungen.Kurztext = Ini_lesen(schrift, QStringLiteral("Kurztext"), QStringLiteral("hier"));
    // Compared exactly: "Lang" is not "lang".
    Einstellungen.Verweis_lang =
        Ini_lesen(schrift, QStringLiteral("Verweis"), edition.verweisLang) == edition.verweisLang;

    Einstellungen.Neuladen_Modus = Ini_Zahl(QStringLiteral("cache"), QStringLiteral("neuladen"), QString());
    Einstellungen.Privat_Modus = Ini_Zahl(QStringLiteral("export"), QStringLiteral("Privat"), QString());

    const QString html = QStringLiteral("html") + Einstellungen.Bearbeiter;
    Einstellungen.Gesamtbreite = Ini_Zahl(html, QStringLiteral("gesamtbreite"), QStringLiteral("803"));
    Einstellungen.Textspalte = Ini_Zahl(html, QStringLiteral("textspalte"), QStringLiteral("288"));
    Einstellungen.Bildspalte = Ini_Zahl(html, QStringLiteral("bildspalte"), QStringLiteral("452"));
    if (!edition.englisch()) {
        Einstellungen.Rahmenbreite = Ini_Zahl(html, QStringLiteral("rahmenbreite"), QStringLiteral("1"));
        Einstellungen.Abstand = Ini_Zahl(html, QStringLiteral("abstand"), QStringLiteral("4"));
    }
    Einstellungen.Mailbox = Ini_lesen(html, QStringLiteral("mailbox"), QString());
}

int Intranetbild(const QString& lanPfad)
{
    if (lanPfad.contains(QStringLiteral("HTTP://"), Qt::CaseInsensitive))
        return 8;
    if (!Pfad::istAbsolut(lanPfad))
        return 0;
    switch (Laufwerkstyp(lanPfad)) {
    case Laufwerk::Wechselbar: return 23;
    case Laufwerk::CDROM: return 22;
    default: return 9;
    }
}

QString Cache_Verzeichnis_Regel()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Lumora/cache/");
}

QStringList Cache_Unterordner(bool framesEin)
{
    if (Edition::aktuell().englisch())
        return {QStringLiteral("texte"), QStringLiteral("scans"), QStringLiteral("bilder"),
                QStringLiteral("tabellen")};
    QStringList ordner = {QStringLiteral("texte"), QStringLiteral("ascii"), QStringLiteral("scans"),
                          QStringLiteral("bilder")};
    if (framesEin)
        ordner << QStringLiteral("tabellen");
    return ordner;
}

std::optional<QString> Cacheordner_anlegen()
{
    Hauptfensterzustand.Cache_Verzeichnis = Cache_Verzeichnis_Regel();
    const QString wurzel = Hauptfensterzustand.Cache_Verzeichnis;
    if (auto fehler = ordnerAnlegen(wurzel, true))
        return fehler;
    for (const QString& unter : Cache_Unterordner(Einstellungen.Frames_ein)) {
        if (auto fehler = ordnerAnlegen(wurzel + unter, false))
            return fehler;
    }
    return std::nullopt;
}

QString Exportordner_anlegen()
{
    QString ziel = Ini_lesen(QStringLiteral("export"), QStringLiteral("ziel"), Exportordner_Vorgabe());
    // The export refuses a target in the base directory (it would overwrite
    // the keys) and takes its own folder instead; so does the list of what
    // is exported already.
    if (Ziel_im_Stammverzeichnis(ziel, Einstellungen.Stammverzeichnis))
        ziel = Exportordner_Vorgabe();
    if (Laufwerkstyp(ziel) <= Laufwerk::Unbekannt || ziel.compare(QStringLiteral(" ")) <= 0)
        return QString();
    // The program's own folder is made with its parents; a folder the author
    // chose only when the folder above it is there.
    const bool eigener = QDir::cleanPath(ziel) == QDir::cleanPath(Exportordner_Vorgabe());
    if (ziel.size() > 1 && (ziel.endsWith(u'/') || ziel.endsWith(u'\\')))
        ziel.chop(1);
    // Errors are passed over: a folder that cannot be made is simply missing.
    ordnerAnlegen(ziel, eigener);
    const QString texte = ziel + QLatin1Char('/') + Edition::aktuell().textordner;
    ordnerAnlegen(texte, false);
    return texte;
}

QString Befehlszeile_Datei(const QString& befehlszeile)
{
    if (befehlszeile.isEmpty())
        return QString();
    // A bare name means the file in the folder the program was started in;
    // it is made a full path at once, so it still names that file when the
    // current folder changes or another copy opens it.
    if (!befehlszeile.contains(u'\\') && !befehlszeile.contains(u'/'))
        return QDir::current().absoluteFilePath(befehlszeile);
    if (befehlszeile.startsWith(u'/') && Ist_Bestimmungstext(Pfad::dateiname(befehlszeile))
        && QFileInfo(befehlszeile).isFile())
        return befehlszeile;
    return QString();
}

Startergebnis Programm_starten(Startumgebung& umgebung, const QString& befehlszeile)
{
    const Edition& edition = Edition::aktuell();

    // The settings dialog may open before the profile is known; it needs a
    // current group.
    Gruppentabelle_anlegen();
    umgebung.ereignisse();

    Dateiliste_zeigen(QStringLiteral("Album Files"));
    Dateiliste_zeigen(QStringLiteral("Text Files"));
    Dateiliste_zeigen(edition.listeBildeditor);
    Bildeditor_aus_Zuordnung();

    Einstellungsdatei_festlegen();

    umgebung.fenstergroesse(Ini_Zahl(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"), QStringLiteral("800")),
                            Ini_Zahl(QStringLiteral("aktiv"), QStringLiteral("Fenster_hoch"), QStringLiteral("600")));

    // The editor profile; without one the user picks or makes one.
    Einstellungen.Bearbeiter = Ini_lesen(QStringLiteral("aktiv"), edition.profilschluessel, QString());
    if (Zahlwert(Einstellungen.Bearbeiter) == 0) {
        gemeinsameEinstellungen();
        umgebung.einstellungsdialog();
    }
    const QString& n = Einstellungen.Bearbeiter;
    const QString profil = Ini_lesen(QStringLiteral("bearbeiter"), n, QString());
    const QString gruppe = Ini_lesen(profil, QStringLiteral("gruppe"), QString());

    Gruppentabelle_anlegen();
    Einstellungen.Stammverzeichnis = mitTrenner(Ini_lesen(QStringLiteral("pfad"), QStringLiteral("dos"), QString()));
    Einstellungen.LAN_Pfad = Ini_lesen(QStringLiteral("pfad"), QStringLiteral("local"), QString());

    umgebung.ftpEinrichten();

    Gruppe_einstellen(Ini_lesen(gruppe + n, QStringLiteral("kurzform"), QString()));
    {
        const QString k = Aktueller_Gruppeneintrag().Kurzform;
        if (k.size() == 5)
            Einstellungen.Webpfad = Ini_lesen(k + n, QStringLiteral("remote"), QString());
        else
            umgebung.einstellungsdialog();
    }
    if (!edition.englisch())
        Einstellungen.Frames_ein =
            Zahlwert(Ini_lesen(QStringLiteral("html") + n, QStringLiteral("frames"), QStringLiteral("0"))) > 0;

    umgebung.intranetknopf(Intranetbild(Einstellungen.LAN_Pfad));
    aussenprogramme();
    Anzeigewerte_lesen();

    if (Einstellungen.Stammverzeichnis.isEmpty() && !ersterStart(umgebung))
        return Startergebnis::Beendet;

    // Album windows: as many rows of cells as the screen is high.
    Albumvorgaben.Zellgroesse = Ini_Zahl(QStringLiteral("illu"), QStringLiteral("Format"), QStringLiteral("151"));
    Hauptfensterzustand.Hauptfenster_geladen = true;
    Albumvorgaben.Spalten_Vorgabe = 3;
    Albumvorgaben.Zeilen_Vorgabe =
        Albumvorgaben.Zellgroesse > 0 ? umgebung.bildschirmhoehe() / Albumvorgaben.Zellgroesse : 0;
    Albumvorgaben.Bildanzahl_max = 1;

    umgebung.zeigen();

    const QString export_ = Exportordner_anlegen();
    if (!export_.isEmpty())
        umgebung.exportordner(export_);

    // From here on the first failure is reported and ends start-up; the
    // program runs on without the remaining steps.
    const auto abbrechen = [](const QString& fehler) {
        Dialoge::instanz().meldung(fehler, QString(), Dialoge::Knoepfe::Ok);
        // The signs depend on nothing else; the text windows' sign buttons
        // need them whatever failed.
        if (!Edition::aktuell().englisch())
            Symboltabelle_fuellen();
        return Startergebnis::Abgebrochen;
    };
    if (const auto fehler = Cacheordner_anlegen())
        return abbrechen(*fehler);
    umgebung.ereignisse();

    Einstellungen.Gruppenverzeichnis = gruppenordner(Aktueller_Gruppeneintrag().Kurzform);

    // Before the key of the command line opens: its window's "&DDE" item is
    // enabled by whether a companion is configured.
    Einstellungen.Datenbankprogramm = Ini_lesen(QStringLiteral("pfad"), QStringLiteral("datenbank"), QString());
    const QString datei = Befehlszeile_Datei(befehlszeile);
    if (!datei.isEmpty()) {
        Hauptfensterzustand.Uebergabe_Datei = datei;
        umgebung.uebergabeOeffnen();
    } else {
        umgebung.textansicht();
    }

    Hauptfensterzustand.DDE_Status = DDE_nicht_initialisiert();
    if (Ini_lesen(QStringLiteral("aktiv"), QStringLiteral("dde"), QString()) == QStringLiteral("1"))
        umgebung.ddeStarten();

    umgebung.ereignisse();
    umgebung.aboutLaden();

    umgebung.fokus();
    if (!edition.englisch())
        Symboltabelle_fuellen();
    return Startergebnis::Fertig;
}

bool Textfenster_schliessen(Schliessumgebung& umgebung)
{
    Texttabelle& tabelle = Texttabelle::programm();
    if (tabelle.Textanzahl() >= 1
        && !Ini_schreiben(QStringLiteral("aktiv"), QStringLiteral("dde"),
                          umgebung.namenspruefung(1) ? QStringLiteral("1") : QStringLiteral("0")))
        Ini_Schreibfehler_melden();

    while (tabelle.Textanzahl() >= 1) {
        const int anzahl = tabelle.Textanzahl();
        umgebung.textfensterEntladen(anzahl);
        umgebung.ereignisse();
        if (tabelle.Textanzahl() == anzahl)
            return false;
    }
    return true;
}

bool Fenstergroesse_speichern(int breite, int hoehe)
{
    const bool b = Ini_schreiben(QStringLiteral("aktiv"), QStringLiteral("Fenster_breit"),
                                 QString::number(static_cast<float>(breite)));
    const bool h = Ini_schreiben(QStringLiteral("aktiv"), QStringLiteral("Fenster_hoch"),
                                 QString::number(static_cast<float>(hoehe)));
    return b && h;
}

int Cache_leeren(int laufwerkDesProgramms)
{
    const QString wurzel = Hauptfensterzustand.Cache_Verzeichnis;
    if (laufwerkDesProgramms == Laufwerk::Festplatte || wurzel.isEmpty())
        return 0;
    const auto dateien = [](const QString& ordner) {
        return QDir(ordner).entryList(QDir::Files, QDir::Name);
    };
    if (dateien(wurzel).isEmpty())
        return 0;

    QStringList ordner = {wurzel};
    for (const QString& unter : Cache_Unterordner(false))
        if (unter != QStringLiteral("tabellen"))
            ordner << wurzel + unter;
    int geblieben = 0;
    // Each file is listed once and tried once, so one that cannot be deleted
    // does not hold up the end of the program.
    for (const QString& o : ordner) {
        for (const QString& name : dateien(o)) {
            if (!QFile::remove(QDir(o).filePath(name)))
                ++geblieben;
        }
    }
    return geblieben;
}
