// Following a reference to another key.
#include "textwindow/verweise.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/begleiter.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweisrahmen.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QUrl>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Verweise)
};

frmBook* buchfenster(int n)
{
    return qobject_cast<frmBook*>(Textfenster(n));
}

bool ddeAn(frmBook* buch)
{
    return buch && buch->DDE()->isChecked();
}

QString rahmenname()
{
    return Einstellungen.Frames_ein || Edition::aktuell().englisch() ? Edition::aktuell().rahmenname
                                                                      : QString();
}

// The current group's folder below the base directory, with its separator.
QString gruppenordner()
{
    return Pfad::verbinden(Einstellungen.Stammverzeichnis, Aktueller_Gruppeneintrag().Kurzform)
           + QLatin1Char('/');
}

// The key text of `name` in the current group (the path it is created at);
// no value when the group's folder of key texts is not there.
std::optional<QString> schluesselpfad(const QString& name)
{
    return Im_Unterordner(gruppenordner(), Edition::aktuell().textordner, name + QLatin1String(".txt"),
                          true);
}

bool istDatei(const std::optional<QString>& pfad)
{
    return pfad && QFileInfo(*pfad).isFile();
}

// Where a key was found: the file or address to load it from and the group
// folder it belongs to; no `pfad` when it was not found.
struct Fundort
{
    std::optional<QString> pfad;
    QString ordner;
};

Fundort suchen(const QString& name, const QString& base, QChar trenner)
{
    const QString textordner = Edition::aktuell().textordner;
    const QString datei = name + QLatin1String(".txt");
    const bool online = Ansichtszustand.Online_Modus;
    const auto unterBase = [&]() -> std::optional<QString> {
        if (Ist_Webadresse(base))
            return base + textordner + trenner + datei;
        return Im_Unterordner(base, textordner, datei);
    };
    const auto lokal = [&]() -> Fundort {
        const auto pfad = schluesselpfad(name);
        return istDatei(pfad) ? Fundort{pfad, gruppenordner()} : Fundort{};
    };
    const QString gruppenverzeichnis = Einstellungen.Gruppenverzeichnis;
    Verweisrahmen* rahmen = Verweisrahmen::programm();

    if (online && !gruppenverzeichnis.isEmpty() && base.contains(gruppenverzeichnis, Qt::CaseInsensitive)) {
        // The server's listing names the key's page: its text is fetched from there.
        if (rahmen && rahmen->aufServer(name.toLower() + QLatin1String(".htm")))
            return Fundort{unterBase(), base};
        return lokal();
    }
    if (online && !Einstellungen.Stammverzeichnis.isEmpty()
        && base.contains(Einstellungen.Stammverzeichnis, Qt::CaseInsensitive)) {
        if (!istDatei(Im_Unterordner(base, QStringLiteral("texte"), name + QLatin1String(".htm"))))
            return Fundort{};
        const auto pfad = unterBase();
        return istDatei(pfad) ? Fundort{pfad, base} : lokal();
    }
    const auto pfad = Ist_Webadresse(base) ? std::nullopt : unterBase();
    return istDatei(pfad) ? Fundort{pfad, base} : Fundort{};
}

// The page of a found key in the HTML view in front. False when it has none
// there, so the key is shown as text.
bool inHtmlAnsicht(const QString& name, QString& lead, Verweisrahmen& rahmen)
{
    const QString seite = name + QLatin1String(".htm");
    if (QUrl::fromPercentEncoding(rahmen.browserAdresse().toUtf8()).contains(seite, Qt::CaseInsensitive)) {
        lead = Lead_als_Anker(lead);
        rahmen.navigieren(lead, rahmenname());
        return true;
    }
    QString adresse;
    if (Ansichtszustand.Online_Modus && rahmen.aufServer(seite.toLower())) {
        adresse = Einstellungen.Gruppenverzeichnis + QLatin1String("texte/") + seite;
    } else if (const auto lokal = Im_Unterordner(gruppenordner(), QStringLiteral("texte"), seite);
               istDatei(lokal)) {
        adresse = *lokal;
        if (!rahmen.knopfGedrueckt(3))
            rahmen.Tools_ButtonClick(3);
    } else {
        return false;
    }
    rahmen.navigieren(adresse);
    QCoreApplication::processEvents();
    lead = Lead_als_Anker(lead);
    rahmen.navigieren(lead, rahmenname());
    return true;
}

void anlegen(const QString& name, const QString& extra)
{
    Begleiter& dde = Begleiter::instanz();
    QString kopf;
    QString praefix;
    if (frmBook* aktuell = buchfenster(Aktueller_Text())) {
        kopf = Kopf_fuer_neuen_Schluessel(aktuell->zieltext().text(), aktuell->eintrag().Dateiname);
        if (ddeAn(aktuell)) {
            dde.Genus = name;
            dde.spec.clear();
            dde.Peek_Click();
            dde.anfragen(Begleiter::Feld::Genus);
            dde.ereignisse();
            praefix = Begleiterpraefix(dde.Meldung);
        }
    }

    const auto pfad = schluesselpfad(name);
    if (!pfad) {
        Datei_nicht_gefunden(name + QLatin1String(".txt"));
        return;
    }
    if (QFileInfo::exists(*pfad)) {
        // A key of that name is there already: it is opened, never replaced.
        Schluessel_oeffnen(*pfad, Pfad::dateiname(*pfad), gruppenordner());
        return;
    }

    if (!Bestimmungstabelle_oeffnen(QString(), QString()))
        return;
    Texttabelle& tabelle = Texttabelle::programm();
    const QPointer<frmBook> buch = buchfenster(Textanzahl());
    // Closed while events ran, the new window has left the open texts at
    // once, though it goes only later: the making ends there.
    const auto offen = [&] { return buch && tabelle.indexVon(buch) > 0; };
    if (!offen())
        return;
    QCoreApplication::processEvents();
    if (!offen())
        return;

    const int nr = tabelle.indexVon(buch);
    Textfenster_Eintrag& e = tabelle[nr];
    e.Dateiname = name + QLatin1String(".txt");
    e.Pfad = *pfad;
    e.HTML_Name = HTML_Name_fuer(e.Dateiname);
    e.HTML_Pfad = HTML_Pfad_fuer(*pfad, e.HTML_Name);
    e.Gruppenordner = gruppenordner();
    e.Gruppe = Aktueller_Gruppeneintrag().Kurzform;
    e.Kopie_Nr = Kopie_Nr_fuer(tabelle, nr, e.Pfad);
    e.Aenderungszeit = QDateTime::currentDateTime();

    const Ueberschriften u = Ueberschriften_fuer(nr, e);
    buch->ueberschriftSetzen(u.fenster);
    if (Ladeumgebung* umgebung = Ladeumgebung::programm()) {
        umgebung->tabWaehlen(nr - 1);
        umgebung->tabBeschriften(nr - 1, u.tab);
    }
    QCoreApplication::processEvents();
    if (!offen())
        return;
    Dateiliste_eintragen(*pfad, QStringLiteral("Text Files"));
    tabelle[tabelle.indexVon(buch)].Geaendert = false;
    buch->setzeSichernFarbe(QColor());
    buch->setzeEditFarbe(QColor());

    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const QString crlf = QStringLiteral("\r\n");
    // A change of the display like the author's: pending, and carried over
    // at once.
    RichBox& anzeige = buch->r_text();
    anzeige.setText(praefix + name + extra + crlf + kopf + QLatin1Char(' ') + crlf + crlf
                    + Urheberzeile(Einstellungen.Webautor, datum, Edition::aktuell().englisch())
                    + anzeige.text());
    Edit_Click0(tabelle.indexVon(buch), false);
    if (!offen())
        return;

    // Saved as any plain key is, which reports a failure itself.
    buch->mnuFileSave_Click();
}

void ablehnen(QString name)
{
    if (!ddeAn(buchfenster(Aktueller_Text())))
        return;
    for (const QChar trenner : {QLatin1Char('_'), QLatin1Char('-')}) {
        const qsizetype stelle = name.indexOf(trenner);
        if (stelle >= 0)
            name.truncate(stelle);
    }
    Begleiter& dde = Begleiter::instanz();
    if (dde.Genus.contains(name, Qt::CaseInsensitive))
        return;
    dde.Genus = name;
    dde.ZeigName.clear();
    dde.ereignisse();
    dde.Zeigen_Click(QStringLiteral("Z"));
}

} // namespace

void Verweis_folgen(QString& name, const QString& base, QString& lead, const QString& extra)
{
    const qsizetype str = name.indexOf(QLatin1String("s.str"));
    if (str >= 0)
        name.truncate(str + 1);
    if (!Pfad::gueltigerDateiname(name + QLatin1String(".txt"))) {
        Datei_nicht_gefunden(name);
        return;
    }
    QString basis = base;
    if (!basis.endsWith(u'/') && !basis.endsWith(u'\\'))
        basis += basis.contains(u'/') ? QLatin1Char('/') : QLatin1Char('\\');
    const QChar trenner = basis.back();

    const Fundort fund = suchen(name, Ist_Webadresse(basis) ? basis : Pfad::nativ(basis), trenner);
    if (!fund.pfad) {
        if (lead != QLatin1String("#1"))
            return;
        // The new key is made in the current group's folder, which is not the
        // one looked in when the key that refers lies in another group: the
        // question names the file that will be made. The same words in both
        // programs.
        const QString datei = schluesselpfad(name).value_or(basis + Edition::aktuell().textordner + trenner
                                                             + name + QStringLiteral(".txt"));
        const QString frage = Text::tr("Datei ") + datei + QStringLiteral(" nicht gefunden - neu anlegen?");
        if (Dialoge::instanz().meldung(frage, Text::tr("Verweis folgen (2)"), Dialoge::Knoepfe::JaNein,
                                       Dialoge::Symbol::Frage)
            == Dialoge::Antwort::Ja)
            anlegen(name, extra);
        else
            ablehnen(name);
        return;
    }

    Verweisrahmen* rahmen = Verweisrahmen::programm();
    if (rahmen && rahmen->htmlVorne()) {
        if (inHtmlAnsicht(name, lead, *rahmen))
            return;
        Ansicht_umschalten(QStringLiteral("TEXT"));
        QCoreApplication::processEvents();
    }

    // A key from a server is fetched into the cache first.
    QString pfad = *fund.pfad;
    QString dateiname = name + QLatin1String(".txt");
    if (Ist_Webadresse(pfad)) {
        if (!rahmen)
            return;
        // The server publishes the current group's keys: the group's own key
        // of that name, when it is open here, is the one to show, not a copy
        // fetched beside it.
        if (const auto eigener = schluesselpfad(name); eigener && Offener_Schluessel(*eigener) > 0) {
            pfad = *eigener;
        } else {
            rahmen->Datei_holen(pfad, dateiname, true);
            if (pfad.isEmpty())
                return Datei_nicht_gefunden(dateiname);
        }
    }
    const int offen = Offener_Schluessel(pfad);
    if (offen > 0) {
        if (rahmen)
            rahmen->textVorholen(offen);
        else
            Texttabelle::programm().Aktueller_Text_setzen(offen);
        if (frmBook* buch = buchfenster(offen))
            buch->zeigen();
        QCoreApplication::processEvents();
    } else {
        if (!Bestimmungstabelle_oeffnen(pfad, Pfad::dateiname(pfad)))
            return;
        Texttabelle::programm()[Textanzahl()].Gruppenordner = fund.ordner;
    }
    if (frmBook* buch = buchfenster(Aktueller_Text()))
        buch->Ziel_zeigen(lead);
}
