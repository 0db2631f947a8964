// The HTML view's three modes: where the current group's published tree is
// looked for, and the page that was on screen shown again under the new base.
#include "htmlview/frmhttp.h"

#include "htmlview/modusregeln.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>

namespace {

QString kurzform()
{
    return Gruppentabelle::programm().aktuell().Kurzform;
}

// The search is case-sensitive. Of the texts Uebertragungszustand_Text can build, just number 11,
// "(11) Error ", contains the word.
bool transferfehler()
{
    return Ansichtszustand.Statusfeld[2].contains(QLatin1String("Error"));
}

// The local file an address names, found ignoring case; no value when it is
// missing or the address is no plain file name (one with an anchor).
std::optional<QString> lokaleDatei(const QString& adresse)
{
    const auto datei = Pfad::aufloesen(adresse);
    if (!datei || !QFileInfo(*datei).isFile())
        return std::nullopt;
    return datei;
}

} // namespace

// Loads the start page of the web path first and then, if the box showed a page below a "texte"
// folder, the same page under the web base. The group is thus kept while the source changes.
void frmHTTP::internet()
{
    druecken(1, true);
    druecken(2, false);
    druecken(3, false);
    if (Ansichtszustand.Verbindungsart == 0)
        Tools_ButtonClick(11);
    // A false answer from ereignisse ends the method before another member is touched; the same
    // holds after each later call.
    if (!ereignisse())
        return;
    emit modusGewaehlt(1);
    // Has to be read before adresseSetzen overwrites the box. From "/AB/Texte/Seite.htm" it keeps
    // "Seite.htm"; an address without such a folder gives no value, and then the start page is the
    // only one loaded.
    const auto rest = Seitenrest(m_combo->currentText());

    const QString webpfad = Einstellungen.Webpfad;
    adresseSetzen(webpfad);
    if (webpfad.isEmpty()) {
        Dialoge::instanz().meldung(tr("Es ist noch kein URL für das Programm festgelegt"),
                                   tr("Bestimmungsdateien im Internet aufrufen"));
    } else {
        Einstellungen.Gruppenverzeichnis = Gruppenbasis(webpfad, kurzform());
        const QString gemerkt = rest ? Seite_unter(Einstellungen.Gruppenverzeichnis, *rest) : QString();
        ersterEintrag(webpfad);
        Tools_ButtonClick(8);
        if (!ereignisse())
            return;
        // The start page serves as a probe: if its transfer left an error in the status field, the
        // remembered page is not requested.
        if (rest && !transferfehler()) {
            adresseSetzen(gemerkt);
            Tools_ButtonClick(8);
        }
    }
    Statusbild_setzen(2);
    // Runs for an empty web path too, so editing is off in this mode even when nothing was loaded.
    m_bearbeitenErlaubt = false;
    m_bearbeiten->setEnabled(m_bearbeitenErlaubt);
}

// Drops an open connection first, then needs the LAN path. Without one it releases its own button
// and returns before Gruppenverzeichnis, the address box or the edit button is changed.
void frmHTTP::intranet()
{
    if (Ansichtszustand.Verbindungsart > 0) {
        Tools_ButtonClick(11);
        if (!ereignisse())
            return;
    }
    const QString lan = Einstellungen.LAN_Pfad;
    if (lan.isEmpty()) {
        Dialoge::instanz().meldung(tr("der LAN-Pfad muß erst noch gesetzt werden"),
                                   tr("LAN-Zugang nicht möglich"));
        druecken(2, false);
        return;
    }
    Einstellungen.Gruppenverzeichnis = Gruppenbasis(lan, kurzform());
    const auto rest = Seitenrest(m_combo->currentText());
    const QString gemerkt = rest ? Seite_unter(Einstellungen.Gruppenverzeichnis, *rest) : QString();
    druecken(2, true);
    druecken(1, false);
    druecken(3, false);
    emit modusGewaehlt(2);

    // The LAN path may name a web server or a plain folder. With "://" in it the mode counts as
    // online and editing is off; without it the pages are files and may be edited.
    const bool webserver = Einstellungen.Gruppenverzeichnis.contains(QLatin1String("://"));
    Ansichtszustand.Online_Modus = webserver;
    Statusbild_setzen(webserver ? 8 : 1);
    m_bearbeitenErlaubt = !webserver;
    m_bearbeiten->setEnabled(m_bearbeitenErlaubt);
    ersterEintrag(lan + QStringLiteral("index.htm"));
    Tools_ButtonClick(8);
    if (!ereignisse())
        return;
    if (rest && !transferfehler()) {
        adresseSetzen(gemerkt);
        Tools_ButtonClick(8);
        ereignisse();
    }
}

// Releases the other two buttons along with pressing the one asked for; a number outside 1 to 3
// releases all three.
void frmHTTP::knopfZeigen(int nummer)
{
    for (int k = 1; k <= 3; ++k)
        druecken(k, k == nummer);
}

// Changes the display alone: no address is loaded, and Gruppenverzeichnis keeps its value.
void frmHTTP::internetAnzeigen()
{
    knopfZeigen(1);
    emit modusGewaehlt(1);
    Statusbild_setzen(2);
}

// Shared by offline and Bearbeiten_Click. After a false answer the caller must return at once
// without touching the view.
bool frmHTTP::offlineZeigen()
{
    druecken(3, true);
    druecken(1, false);
    druecken(2, false);
    if (Ansichtszustand.Verbindungsart > 0)
        Tools_ButtonClick(11);
    if (!ereignisse())
        return false;
    emit modusGewaehlt(3);
    return true;
}

bool frmHTTP::stammGesetzt()
{
    if (!Einstellungen.Stammverzeichnis.isEmpty())
        return true;
    Dialoge::instanz().meldung(tr("der DOS-Pfad muß erst noch gesetzt werden"),
                               tr("DOS-Zugang nicht möglich"));
    return false;
}

void frmHTTP::offline()
{
    // The order matters: the offline button is shown as pressed even if the root folder then turns
    // out to be missing.
    if (!offlineZeigen() || !stammGesetzt())
        return;
    const QString stamm = Einstellungen.Stammverzeichnis;
    Einstellungen.Gruppenverzeichnis = Gruppenbasis(stamm, kurzform());
    const auto rest = Seitenrest(m_combo->currentText());
    const QString gemerkt = rest ? Seite_unter(Einstellungen.Gruppenverzeichnis, *rest) : QString();

    // Four cases: a start page in the root folder is loaded, followed by the remembered page; with
    // neither, the blank page is shown; a remembered page alone is loaded if its file exists;
    // otherwise the view changes to the text.
    if (const auto start = Pfad::eintrag(stamm, QStringLiteral("index.htm"))) {
        ersterEintrag(*start);
        Tools_ButtonClick(8);
        if (rest) {
            adresseSetzen(gemerkt);
            Tools_ButtonClick(8);
        }
    } else if (!rest) {
        adresseSetzen(QStringLiteral("about:blank"));
        Tools_ButtonClick(8);
    } else if (const auto seite = lokaleDatei(gemerkt)) {
        // Seite_unter has lowercased the path, so the spelling found on disk is loaded. On a file
        // system that tells case apart the lowercased name might not open.
        adresseSetzen(*seite);
        Tools_ButtonClick(8);
    } else if (Ansicht_umschalten) {
        Ansicht_umschalten(QStringLiteral("Text"));
    }
    m_bearbeitenErlaubt = true;
    m_bearbeiten->setEnabled(m_bearbeitenErlaubt);
}
