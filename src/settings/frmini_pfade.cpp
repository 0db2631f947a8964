// The settings dialog's handlers for the base directory, the intranet and
// internet addresses, the outside programs, the font, the links and the
// column widths.
#include "settings/frmini.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "settings/dateiliste.h"
#include "settings/einstellungsregeln.h"
#include "shared/einstellungen.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The example address the internet prompt shows.
const QLatin1String Beispieladresse("http://www.example.org/schluessel/");

} // namespace

// The dialog's folder choices go through here, so a cancelled dialog and an empty answer look the
// same to callers, who test for an empty string.
QString frmIni::VerzeichnisSuchen(const QString& titel, const QString& start)
{
    const QString t = titel.isEmpty() ? tr("Wählen Sie einen Ordner aus") : titel;
    const QString s = start.isEmpty() ? Einstellungen.Stammverzeichnis : start;
    QString ordner = Dialoge::instanz().ordnerWaehlen(t, s).value_or(QString());
    // Trailing slashes go, so "/srv/taxa//" becomes "/srv/taxa". The size test keeps the root
    // folder as "/"; without it the root would turn into the empty string that means cancelled.
    while (ordner.size() > 1 && ordner.endsWith(u'/'))
        ordner.chop(1);
    return ordner;
}

// The box always takes the path, but the setting in memory is filled only while it is empty. A
// base directory already in use is therefore not replaced here.
void frmIni::stammSetzen(const QString& pfad)
{
    DOSadresse->setText(pfad);
    if (Einstellungen.Stammverzeichnis.isEmpty())
        Einstellungen.Stammverzeichnis = pfad;
}

void frmIni::DOS_Click()
{
    const QString titel = tr("Stammpfad festlegen");
    const auto antwort = Dialoge::instanz().eingabe(
        tr("Bitte geben Sie den Pfad für das Stammverzeichnis ein (z.B. e:\\taxa\\)"), titel,
        DOSadresse->text());
    // Cancelling becomes an empty input, and without a result from the rule neither the box nor
    // the setting is touched.
    const auto stamm = Stammpfad_aus_Eingabe(antwort.value_or(QString()));
    if (!stamm)
        return;
    // An incomplete path only brings a warning: no folder is made for it, yet it still reaches
    // stammSetzen below.
    if (!stamm->vollstaendig)
        Dialoge::instanz().meldung(tr("Die Pfadangabe ist nicht vollständig!"), titel, Dialoge::Knoepfe::Ok,
                                   Dialoge::Symbol::Warnung);
    else
        QDir().mkdir(stamm->pfad);   // errors are passed over: the last level only
    stammSetzen(stamm->pfad);
}

void frmIni::DOS_suchen_Click()
{
    const QString ordner = VerzeichnisSuchen(tr("DOS-Pfad wählen"), Einstellungen.Stammverzeichnis);
    // Cancelling the folder dialog leads on to typing the path by hand.
    if (ordner.isEmpty())
        DOS_Click();
    else
        stammSetzen(Ordner_mit_Trenner(ordner));
}

void frmIni::LAN_Click()
{
    const QString text =
        tr("(In Ihrem Netz oder auf Ihrem Rechner muß ein Webserver laufen; alternativ können Sie hier "
           "ein Verzeichnis auf einem CD-Laufwerk angeben)")
        + QStringLiteral("\n\n") + tr("Bitte eine gültige URL Adresse eingeben...");
    const auto antwort =
        Dialoge::instanz().eingabe(text, tr("Startseite für Intranet festlegen"), LANadresse->text());
    // The box keeps its old address when the rule yields none for the input.
    if (const auto adresse = Adresse_aus_Eingabe(antwort.value_or(QString())))
        LANadresse->setText(*adresse);
}

void frmIni::LANSuchen_Click()
{
    // Only a folder path is a place to start browsing.
    const QString start = Einstellungen.LAN_Pfad.startsWith(u'/') ? Einstellungen.LAN_Pfad : QString();
    // An empty start makes VerzeichnisSuchen begin in the base directory.
    const QString ordner = VerzeichnisSuchen(tr("LAN-Pfad wählen"), start);
    if (ordner.isEmpty())
        LAN_Click();
    else
        LANadresse->setText(Ordner_mit_Trenner(ordner));
}

void frmIni::WEB_Click()
{
    const QString text = tr("(Sie müssen einen Zugang per DFÜ zum Internet haben)") + QStringLiteral("\n\n")
                         + tr("Bitte eine gültige URL Adresse eingeben... (%1)").arg(Beispieladresse);
    const auto antwort =
        Dialoge::instanz().eingabe(text, tr("Startseite für Internet festlegen"), WEBadresse->text());
    if (const auto adresse = Adresse_aus_Eingabe(antwort.value_or(QString()))) {
        WEBadresse->setText(*adresse);
        // The home page box on the meta data side follows the new address, replacing whatever text
        // it held.
        HomeP->setPlainText(*adresse);
    }
}

// Picks a program for `feld`. `wert` may be null and is written only together with the field,
// after the choice is accepted. The list entry at the end uses the field's text, so after a
// cancelled or refused choice the previous program is entered.
void frmIni::programmWaehlen(QLineEdit* feld, const QString& titel, QString* wert, const QString& liste)
{
    Dialoge::Dateiauswahl auswahl;
    auswahl.titel = titel;
    auswahl.filter = tr("Programm (*)");
    auswahl.dateiname = feld->text();
    auswahl.verzeichnis = QFileInfo(feld->text()).absolutePath();
    const auto datei = Dialoge::instanz().dateiOeffnen(auswahl);
    if (datei) {
        const QFileInfo info(*datei);
        // Folders usually carry the execute bit too, so isFile is needed to keep them out.
        if (info.isFile() && info.isExecutable()) {
            feld->setText(*datei);
            if (wert)
                *wert = *datei;
        } else {
            Dialoge::instanz().meldung(tr("„%1“ ist kein ausführbares Programm.").arg(*datei), titel,
                                       Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        }
    }
    // An empty entry would hide the whole list from its menus.
    if (!liste.isEmpty() && !feld->text().isEmpty())
        Dateiliste_eintragen(feld->text(), liste);
}

// Family and size go straight into the settings in memory; schriftZeigen then shows them.
void frmIni::cmdSchrift_Click()
{
    Einstellungswerte& e = Einstellungen;
    QFont vorgabe(e.Schriftart);
    vorgabe.setPointSize(e.Schriftgroesse);
    const auto schrift = Dialoge::instanz().schriftWaehlen(vorgabe);
    if (!schrift)
        return;
    // A font set in pixels reports a point size of -1, which the test below drops, so the old size
    // stays. Fractions are rounded: 11.5 becomes 12.
    const int groesse = qRound(schrift->pointSizeF());
    if (groesse > 0 && groesse != e.Schriftgroesse)
        e.Schriftgroesse = groesse;
    if (schrift->family() != e.Schriftart)
        e.Schriftart = schrift->family();
    schriftZeigen();
}

void frmIni::Option3_Click()
{
    // The second button stands for long links; the short text can be edited only while the first
    // is chosen.
    Einstellungen.Verweis_lang = Option3[1]->isChecked();
    kurztext->setEnabled(Option3[0]->isChecked());
}

// Keeps the widths consistent after `feld` was edited. A new total resets both columns to 0 in
// either edition; what else is recalculated depends on the edition.
void frmIni::breiteGeaendert(QLineEdit* feld)
{
    const auto zahl = [](const QLineEdit* f) { return Breite(f->text()); };
    if (Edition::aktuell().englisch()) {
        const int gesamt = zahl(tbGesamt);
        if (feld == tbGesamt) {
            tbTextspalte->setText(QStringLiteral("0"));
            tbBildspalte->setText(QStringLiteral("0"));
        } else if (feld == tbBildspalte) {
            tbTextspalte->setText(QString::number(Textspalte_Regel_englisch(gesamt, zahl(tbBildspalte))));
        } else if (feld == tbTextspalte) {
            // The same rule serves both directions: given one column's width and the total, it
            // yields the other's. Frame and spacing play no part in this edition.
            tbBildspalte->setText(QString::number(Textspalte_Regel_englisch(gesamt, zahl(tbTextspalte))));
        }
        return;
    }
    if (feld == tbGesamt) {
        tbBildspalte->setText(QStringLiteral("0"));
        tbTextspalte->setText(QStringLiteral("0"));
    } else if (feld != tbTextspalte) {
        // Reached for the picture column, frame or spacing, each of which changes the room left
        // for text. A text width typed by hand is left as it is.
        tbTextspalte->setText(QString::number(
            Textspalte_Regel(zahl(tbGesamt), zahl(tbBildspalte), zahl(tbRahmen), zahl(tbAbstand))));
    }
}
