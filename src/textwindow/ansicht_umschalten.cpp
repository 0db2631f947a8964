// The switch between the key text windows and the HTML view.
#include "textwindow/verweise.h"

#include "editions/edition.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"
#include "textwindow/frmbook.h"
#include "textwindow/verweisrahmen.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// A page of the group: a file below the local group folder, or an address
// on the server, whose file part is written in lower case.
QString seite(const QString& ordner, const QString& name)
{
    const QString gruppe = Einstellungen.Gruppenverzeichnis;
    const QString klein = name.toLower();
    // An address is joined with its own last character as separator, so it must end in one: a
    // group address ending in "/" with "texte" and "Abc.htm" gives "texte/abc.htm" below it.
    if (Ist_Webadresse(gruppe))
        return gruppe + ordner + gruppe.back() + klein;
    // When the lookup below the group folder yields nothing, the plainly joined path comes back,
    // so the result need not exist; vorhanden() tests that.
    return Im_Unterordner(gruppe, ordner, klein, true)
        .value_or(Pfad::verbinden(Pfad::verbinden(gruppe, ordner), klein));
}

// A web address counts as absent here; addresses get past the check in seiteZeigen only through
// Online_Modus.
bool vorhanden(const QString& pfad)
{
    return !Ist_Webadresse(pfad) && QFileInfo(pfad).isFile();
}

void seiteZeigen(frmBook& buch, Verweisrahmen& rahmen)
{
    RichBox& anzeige = buch.r_text();
    // Taken before the caret moves, since the anchor depends on where the caret stood.
    const Anker anker = Anker_an(anzeige.text(), anzeige.selStart());
    anzeige.setSelStart(anker.schreibmarke);
    anzeige.setSelLength(0);

    const bool englisch = Edition::aktuell().englisch();
    // The English edition uses the frame page whatever the setting says. "abc.htm" then leads to
    // "body_abc.htm" in "tabellen", otherwise to "abc.htm" in "texte".
    const bool rahmenseite = Einstellungen.Frames_ein || englisch;
    // The page the build writes for the text (the English program leaves it
    // unnamed in the text's record).
    const QString name = HTML_Name_fuer(buch.eintrag().Dateiname);
    // An invalid name leaves both paths empty, which forces the preview branch and skips the final
    // navigation.
    const bool gueltig = Pfad::gueltigerDateiname(name);
    const QString page = gueltig ? seite(QStringLiteral("texte"), name) : QString();
    const QString ziel = !gueltig  ? QString()
                         : rahmenseite ? seite(QStringLiteral("tabellen"), QStringLiteral("body_") + name)
                                       : page;

    if (gueltig && (Ansichtszustand.Online_Modus || (vorhanden(page) && vorhanden(ziel)))) {
        const QUrl gezeigt = QUrl(rahmen.browserAdresse()).adjusted(QUrl::RemoveFragment);
        // Compared without fragment and case, so a page already on view is not loaded again just
        // because it stands at another anchor.
        if (gezeigt.toString().toLower() != Adresse_von(page).toString().toLower()) {
            rahmen.navigieren(page);
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    } else {
        rahmen.Vorschau_Click();
        QCoreApplication::processEvents();
    }
    // Runs after either branch. With frames, the page loaded above comes first and the target then
    // goes into the frame named by the edition.
    if (gueltig)
        rahmen.navigieren(ziel + anker.anker, rahmenseite ? Edition::aktuell().rahmenname : QString());
}

} // namespace

// "HTML" shows the HTML view, and every other value hides it; only "TEXT<-HTML" also opens the key
// that the browser's address names, at the stored jump mark or "#1".
void Ansicht_umschalten(const QString& ansicht)
{
    Verweisrahmen* rahmen = Verweisrahmen::programm();
    if (!rahmen)
        return;
    if (ansicht.compare(QLatin1String("HTML"), Qt::CaseInsensitive) == 0) {
        if (auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text())))
            seiteZeigen(*buch, *rahmen);
        else
            rahmen->Tools_ButtonClick(3);
        rahmen->htmlZeigen(true);
        QCoreApplication::processEvents();
        return;
    }

    rahmen->htmlZeigen(false);
    if (ansicht.compare(QLatin1String("TEXT<-HTML"), Qt::CaseInsensitive) != 0)
        return;
    const auto name = Schluessel_aus_Adresse(rahmen->browserAdresse());
    if (!name)
        return;
    QString schluessel = *name;
    QString lead = Ansichtszustand.Sprungmarke.isEmpty() ? QStringLiteral("#1") : Ansichtszustand.Sprungmarke;
    Verweis_folgen(schluessel, Einstellungen.Gruppenverzeichnis, lead, QString());
}
