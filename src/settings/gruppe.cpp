#include "settings/gruppe.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "settings/einstellungsdialog.h"
#include "settings/ini.h"
#include "settings/listenabruf.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/seitenbeigaben.h"
#include "shared/wartehinweis.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The wordings of this file and their English form in lumora_en.ts.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Arbeitsgruppe)
};

void melden(const QString& text)
{
    Dialoge::instanz().meldung(text, Text::tr("Arbeitsgruppe"), Dialoge::Knoepfe::Ok,
                               Dialoge::Symbol::Warnung);
}

// A short form that came from an input box, a file's path or the companion
// program becomes a folder name and a section name: it must be a plain name,
// and its folder must lie in an absolute base directory (a relative one would
// put the group's folders wherever the program was started).
bool Kurzform_pruefen(const QString& kurzform)
{
    if (!Kurzform_gueltig(kurzform)) {
        melden(Text::tr("„%1“ ist keine gültige Kurzform einer Gruppe. Eine Kurzform besteht aus "
                  "genau fünf Buchstaben, Ziffern, „_“ oder „-“.")
                   .arg(kurzform));
        return false;
    }
    const QString& stamm = Einstellungen.Stammverzeichnis;
    if (!Pfad::istAbsolut(stamm) || Pfad::hatLaufwerk(stamm)) {
        melden(Text::tr("Die Gruppe „%1“ kann nicht eingestellt werden, weil kein gültiges "
                  "Stammverzeichnis angegeben ist („%2“).")
                   .arg(kurzform, stamm));
        return false;
    }
    return true;
}

// The entry `name` of `ordner` with the name it has on disk when it exists in
// another letter case, else with `name` itself; without a trailing separator.
QString Unterordner(const QString& ordner, const QString& name)
{
    return Pfad::eintrag(ordner, name).value_or(Pfad::verbinden(ordner, name));
}

// The group's folder under the base directory.
QString Gruppenordner(const QString& kurzform)
{
    return Unterordner(Einstellungen.Stammverzeichnis, kurzform);
}

// The group folder keeps the base it was on: the local base directory, the
// intranet base, or (left alone) a server address the HTML view put there.
void Gruppenverzeichnis_setzen(const QString& kurzform)
{
    Einstellungswerte& e = Einstellungen;
    if (e.Gruppenverzeichnis.isEmpty() || e.Gruppenverzeichnis.contains(e.Stammverzeichnis))
        e.Gruppenverzeichnis = Gruppenordner(kurzform) + QLatin1Char('/');
    else if (!e.LAN_Pfad.isEmpty() && e.Gruppenverzeichnis.contains(e.LAN_Pfad))
        e.Gruppenverzeichnis = e.LAN_Pfad + kurzform + e.LAN_Pfad.back();
}

void Webtexte_lesen(const QString& abschnitt)
{
    Einstellungswerte& e = Einstellungen;
    const Edition& ed = Edition::aktuell();
    const auto lesen = [&](const char* schluessel, const QString& vorgabe) {
        return Ini_lesen(abschnitt, QLatin1String(schluessel), vorgabe);
    };
    e.Webpfad = lesen("remote", QString());
    e.Homepage = lesen("Home", e.Webpfad);
    e.Keywords_de = lesen("keywd", e.Keywords_de);
    e.Keywords_en = lesen("keywe", e.Keywords_en);
    e.Webautor = lesen("webautor", ed.webautorVorgabe);
    e.Beschreibung_de = lesen("beschd", ed.beschreibungVorgabe);
    e.Beschreibung_en = lesen("besche", QStringLiteral("identification key"));
    e.Rechtehinweis = lesen("copyr", QStringLiteral("Copyright © "));
    e.Artengruppe = lesen("name", e.Artengruppe);
    e.Werktitel = lesen("titel", e.Werktitel);
}

void Rechtehinweis_aktualisieren(const QString& abschnitt)
{
    const auto neu = Rechtehinweis_auffrischen(Einstellungen.Rechtehinweis,
                                               QDate::currentDate().year());
    if (!neu)
        return;
    Einstellungen.Rechtehinweis = *neu;
    if (!Ini_schreiben(abschnitt, QStringLiteral("copyr"), *neu))
        Ini_Schreibfehler_melden();
}

void Serverliste_holen()
{
    Wartehinweis& warten = Wartehinweis::instanz();
    // The same words in both editions.
    warten.anzeigen(QStringLiteral("Mit Server verbinden"));
    Listenabruf::instanz().Hole_Liste(1);
    warten.verbergen(Wartehinweis::Standardtext());
}

} // namespace

bool Kurzform_gueltig(const QString& kurzform)
{
    if (kurzform.size() != 5 || !cp1252::darstellbar(kurzform))
        return false;
    for (QChar c : kurzform)
        if (!c.isLetter() && !c.isDigit() && c != u'_' && c != u'-')
            return false;
    return true;
}

std::optional<QString> Rechtehinweis_auffrischen(const QString& rechtehinweis, int jahr)
{
    const QString neuesJahr = QString::number(jahr);
    if (rechtehinweis.contains(neuesJahr))
        return std::nullopt;
    static const QRegularExpression muster(QStringLiteral(
        "^Copyright ©\\s*(?:(\\d{4})(?:\\s*[-–]\\s*(\\d{4}))?(?!\\d)|$)"));
    const QRegularExpressionMatch treffer = muster.match(rechtehinweis);
    if (!treffer.hasMatch())
        return std::nullopt;
    if (treffer.capturedLength(1) == 0)
        return QStringLiteral("Copyright © ") + neuesJahr;
    const int teil = treffer.capturedLength(2) > 0 ? 2 : 1;
    QString neu = rechtehinweis;
    neu.replace(treffer.capturedStart(teil), 4, neuesJahr);
    return neu;
}

QStringList Gruppenunterordner()
{
    const Edition& ed = Edition::aktuell();
    QStringList ordner;
    // The English edition keeps its key texts among the pages.
    if (ed.textordner != QLatin1String("texte"))
        ordner << ed.textordner;
    ordner << QStringLiteral("texte") << QStringLiteral("bilder") << QStringLiteral("scans");
    if (Einstellungen.Frames_ein || ed.englisch())
        ordner << QStringLiteral("tabellen");
    ordner << QStringLiteral("html") << QStringLiteral("googl");
    return ordner;
}

bool Gruppe_einstellen(const QString& gewaehlt)
{
    Gruppentabelle& tabelle = Gruppentabelle::programm();
    QString kurzform = gewaehlt;
    if (kurzform.isEmpty()) {
        kurzform = tabelle.aktuell().Kurzform;
        if (kurzform.isEmpty())
            return true;
    } else if (kurzform == tabelle.aktuell().Kurzform) {
        return true;
    }
    if (!Kurzform_pruefen(kurzform))
        return false;

    const int vorher = tabelle.Aktuelle_Gruppe();
    int index = tabelle.suchen(kurzform);
    if (index < 0)
        index = tabelle.hinzufuegen(kurzform);
    tabelle.Aktuelle_Gruppe_setzen(index);

    // A listing that failed is not asked for again in this run; the English
    // program asks again at every change to the group.
    if (index != vorher && tabelle.aktuell().Webliste_einzeln()
        && (!tabelle.aktuell().Webliste_fehlgeschlagen() || Edition::aktuell().englisch()))
        Serverliste_holen();

    const auto abschnitt = [&] { return kurzform + Einstellungen.Bearbeiter; };
    if (Ini_lesen(abschnitt(), QStringLiteral("kurzform"), QString()).isEmpty()) {
        Einstellungsdialog::instanz().Kurzform_einrichten(kurzform);
        // Applying the dialog may have made another group current, with its
        // settings and folders; this one is then no longer the working group.
        if (tabelle.Aktuelle_Gruppe() != index)
            return true;
    }

    // The dialog may have switched the profile: the section follows it.
    const QString bereich = abschnitt();
    Webtexte_lesen(bereich);
    Gruppenverzeichnis_setzen(kurzform);
    Rechtehinweis_aktualisieren(bereich);
    Gruppenordner_anlegen(kurzform);
    return true;
}

// MakeSureDirectoryPathExists made the whole path, base directory included;
// so does this. An existing folder is used in whatever letter case it has; a
// new one gets the name the program gives it. The files the group's pages
// link are put in place only once the folders are there; the author's own
// are kept.
bool Gruppenordner_anlegen(const QString& kurzform)
{
    const QString gruppenordner = Gruppenordner(kurzform);
    for (const QString& name : Gruppenunterordner()) {
        const QString ordner = Unterordner(gruppenordner, name);
        if (!QDir().mkpath(ordner)) {
            Dialoge::instanz().meldung(
                Text::tr("Verzeichnis %1 konnte nicht erstellt werden.").arg(ordner + QLatin1Char('/')),
                QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
            return false;
        }
    }
    const Beigabenstand beigaben = Seitenbeigaben_anlegen(Einstellungen.Stammverzeichnis, kurzform);
    if (!beigaben.ok())
        Dialoge::instanz().meldung(beigaben.fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
    QCoreApplication::processEvents();
    return true;
}

bool Ist_Ordner_der_Gruppe(const QString& ordner, const QString& kurzform)
{
    const QFileInfo gruppe(Gruppenordner(kurzform));
    const QFileInfo gefragt(ordner);
    return gruppe.exists() && gefragt.exists() && gruppe.canonicalFilePath() == gefragt.canonicalFilePath();
}
