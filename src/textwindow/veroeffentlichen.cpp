#include "textwindow/frmbook.h"

#include "platform/dialoge.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/textexport.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/buchbedienung.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/schluesseldatei.h"
#include "textwindow/seite_erzeugen.h"
#include "textwindow/textrahmen.h"
#include "textwindow/uebernahme.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

// The windows of the open texts in table order; one may close while
// another's question is open.
QList<QPointer<frmBook>> alleFenster()
{
    const Texttabelle& tabelle = Texttabelle::programm();
    QList<QPointer<frmBook>> fenster;
    for (int i = 1; i <= tabelle.Textanzahl(); ++i)
        fenster << qobject_cast<frmBook*>(tabelle.Textfenster(i));
    return fenster;
}

// Pending display edits settled, then the save question of a changed text.
// No keeps the text marked changed: the edits are still there to be saved
// or asked about when the window closes.
void speichernAnbieten(const QPointer<frmBook>& buch)
{
    Texttabelle& tabelle = Texttabelle::programm();
    if (!buch || tabelle.indexVon(buch) == 0)
        return;
    test_edit(tabelle.indexVon(buch));
    if (!buch || tabelle.indexVon(buch) == 0 || !buch->eintrag().Geaendert)
        return;
    const auto antwort = Dialoge::instanz().meldung(
        Text::tr("Änderungen des textes speichern in %1?").arg(buch->eintrag().Dateiname),
        Text::tr("Änderungen nicht gesichert"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage);
    if (buch && antwort == Dialoge::Antwort::Ja)
        buch->mnuFileSave_Click();
}

QString aktuelleKurzform()
{
    return Gruppentabelle::programm().aktuell().Kurzform;
}

} // namespace

void frmBook::mnuExport_Click()
{
    Texttabelle& tabelle = Texttabelle::programm();
    const QPointer<frmBook> selbst(this);
    if (tabelle.indexVon(this) == 0)
        return;
    // The page is built from the raw text with the display's edits in it.
    test_edit(tabelle.indexVon(this));
    if (!selbst || tabelle.indexVon(this) == 0)
        return;
    // A page older than the key is built first; cancelled, that build ends
    // the command: the dialog would publish the older page.
    if (Seitenstand_fuer(Seitenpfad_fuer(eintrag()), eintrag().Aenderungszeit, Einstellungen.Stammverzeichnis)
            != Seitenstand::Aktuell
        && HTML_erzeugen_im_Fenster(*this) == Seitenbau::Ausgang::Abgebrochen)
        return;
    const QPointer<QObject> aktuell(tabelle.Textfenster(tabelle.Aktueller_Text()));
    for (const QPointer<frmBook>& buch : alleFenster())
        speichernAnbieten(buch);
    if (!selbst || tabelle.indexVon(this) == 0)
        return;

    // The name check is off while the dialog gathers the key's files.
    const bool geprueft = m_b.DDE->isChecked();
    m_b.DDE->setChecked(false);
    eintrag().Namen_geprueft = false;
    QCoreApplication::processEvents();
    if (!selbst || tabelle.indexVon(this) == 0)
        return;
    if (const int c = tabelle.indexVon(aktuell); c > 0) {
        tabelle.Aktueller_Text_setzen(c);
        if (Ladeumgebung* umgebung = Ladeumgebung::programm())
            umgebung->tabWaehlen(c - 1);
    }
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->exportdialogZeigen();
    if (!selbst || tabelle.indexVon(this) == 0)
        return;
    m_b.DDE->setChecked(geprueft);
    eintrag().Namen_geprueft = geprueft;
}

void frmBook::mnuHTML_Click()
{
    Texttabelle& tabelle = Texttabelle::programm();
    const QPointer<frmBook> selbst(this);
    QCoreApplication::processEvents();
    if (!selbst || tabelle.indexVon(this) == 0)
        return;
    test_edit(tabelle.indexVon(this));
    if (!selbst || tabelle.indexVon(this) == 0)
        return;
    if (eintrag().Geaendert) {
        const QString sicherung = Sicherungsdatei_fuer(eintrag(), tabelle.indexVon(this),
                                                       Einstellungen.Stammverzeichnis, aktuelleKurzform());
        QString fehler = Text::tr("Der Text %1 hat keinen Namen für eine Sicherungsdatei.").arg(eintrag().Pfad);
        if (sicherung.isEmpty() || !Bestimmungstext_schreiben(sicherung, m_zieltext->text(), &fehler)) {
            if (!sicherung.isEmpty())
                fehler = Text::tr("Die Sicherungsdatei %1 konnte nicht geschrieben werden: %2").arg(sicherung, fehler);
            Dialoge::instanz().meldung(fehler, QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
            if (!selbst || tabelle.indexVon(this) == 0)
                return;
        }
    }
    const Wartezeit warten;
    QCoreApplication::processEvents();
    if (selbst && tabelle.indexVon(this) != 0)
        HTML_erzeugen_im_Fenster(*this);
}

void frmBook::Export_NurText(int ziel)
{
    Texttabelle& tabelle = Texttabelle::programm();
    const QPointer<frmBook> selbst(this);
    const auto lebt = [&] { return selbst && tabelle.indexVon(this) != 0; };
    if (!Textexport::programm() || !lebt())
        return;
    QCoreApplication::processEvents();
    if (!lebt())
        return;
    if (eintrag().Fixieren_offen) {
        test_edit(tabelle.indexVon(this));
        if (!lebt())
            return;
    }
    // The page build shows the waiting frame itself. Cancelled, it ends the
    // upload too: the older page is not sent.
    if (Seitenstand_fuer(Seitenpfad_fuer(eintrag()), eintrag().Aenderungszeit, Einstellungen.Stammverzeichnis)
        != Seitenstand::Aktuell) {
        if (HTML_erzeugen_im_Fenster(*this) == Seitenbau::Ausgang::Abgebrochen || !lebt())
            return;
    }
    Textexport::Ausgang ausgang = Textexport::Ausgang::Gelaufen;
    {
        const Wartezeit warten;
        QCoreApplication::processEvents();
        Textexport* hochladen = Textexport::programm();
        if (!lebt() || !hochladen)
            return;
        ausgang = hochladen->Seite_hochladen(this, ziel);
    }
    // Without a complete server profile the export dialog is the place to
    // enter it.
    if (ausgang == Textexport::Ausgang::Profil_unvollstaendig && lebt())
        mnuExport_Click();
}
