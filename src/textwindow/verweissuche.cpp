/*
 * Searches for the text selected in a key's window. popSuchen_Click goes through the open keys
 * first, then through the files of the group's key-text folder, opening those that contain the
 * text; fundZeigen brings each hit to the front. popTabsuchen_Click instead takes the selection as
 * a key's name and follows it as a reference. Events run while hits are shown, and windows can
 * close meanwhile, so they are held by QPointer or fetched anew by number.
 */
#include "textwindow/frmbook.h"

#include "editions/edition.h"
#include "formatter/dateisuche.h"
#include "formatter/verweissuche.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/laden.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/hauptfensterzustand.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/uebernahme.h"
#include "textwindow/verweise.h"
#include "textwindow/verweisrahmen.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

frmBook* buchfenster(int n)
{
    return qobject_cast<frmBook*>(Textfenster(n));
}

// Makes text n current and shows where it names `s`.
void fundZeigen(int n, const QString& s)
{
    QPointer<frmBook> buch = buchfenster(n);
    if (!buch)
        return;
    if (Verweisrahmen* rahmen = Verweisrahmen::programm())
        rahmen->textVorholen(n);
    else
        Texttabelle::programm().Aktueller_Text_setzen(n);
    if (!buch)
        return;
    buch->zeigen();
    QCoreApplication::processEvents();
    if (buch)
        buch->Ziel_zeigen(s.toLower());
    QCoreApplication::processEvents();
}

// The group's key texts that name `s`, each opened and shown there; false
// when the author stopped the search.
bool dateienDurchsuchen(const QString& ordner, const QString& s)
{
    for (const QString& name : Verweisdateien(ordner)) {
        const QString pfad = Pfad::verbinden(ordner, name);
        // A file that gives no answer counts as not naming `s`; open keys are skipped because
        // popSuchen_Click has already gone through them.
        if (!Datei_enthaelt(pfad, s).value_or(false) || Offener_Schluessel(pfad) > 0)
            continue;
        if (!Bestimmungstabelle_oeffnen(pfad, name))
            continue;
        // Relies on a newly opened text getting the highest number.
        fundZeigen(Textanzahl(), s);
        // The question depends on the number of open texts, not of hits: with 7 open at the start
        // it comes after the third file opened.
        if (Textanzahl() % 10 != 0)
            continue;
        if (Dialoge::instanz().meldung(frmBook::tr("Soll weiter nach <%1> gesucht werden?").arg(s),
                                       frmBook::tr("Verweis suchen"), Dialoge::Knoepfe::JaNein,
                                       Dialoge::Symbol::Frage)
            == Dialoge::Antwort::Nein)
            return false;
    }
    return true;
}

} // namespace

void frmBook::popSuchen_Click()
{
    const int selbstNummer = Fensternummer(this);
    if (!Texttabelle::programm().gueltig(selbstNummer))
        return;
    const QString s = Verweissuchtext(r_text().selText());
    QPointer<frmBook> selbst(this);
    test_edit(selbstNummer);
    if (!selbst)
        return;
    // Copied before any hit is shown, because textVorholen makes the found text's group current
    // and a later read could name another group's folder.
    const QString f =
        Ansichtszustand.Online_Modus ? Hauptfensterzustand.Cache_Verzeichnis : Einstellungen.Gruppenverzeichnis;
    r_text().setSelLength(0);

    Wartehinweis& warten = Wartehinweis::instanz();
    warten.anzeigen(Wartehinweis::Standardtext());
    // The open keys from the last one down, the searching one left out.
    for (int n = Textanzahl(); n >= 1; --n) {
        frmBook* buch = buchfenster(n);
        if (buch && buch != selbst && buch->zieltext().text().contains(s, Qt::CaseInsensitive))
            fundZeigen(n, s);
    }
    warten.verbergen(Wartehinweis::Standardtext());
    if (f.isEmpty())
        return;

    const auto ordner = Pfad::aufloesen(Pfad::verbinden(f, Edition::aktuell().textordner));
    warten.anzeigen(Wartehinweis::Standardtext());
    // A folder that cannot be resolved counts as searched to the end, so the closing message still
    // appears; only the answer "Nein" suppresses it.
    const bool durch = !ordner || dateienDurchsuchen(*ordner, s);
    warten.verbergen(Wartehinweis::Standardtext());
    if (durch)
        Dialoge::instanz().meldung(tr("Kein weiterer Verweis gefunden"), tr("Bestimmungstabelle suchen"));
}

void frmBook::popTabsuchen_Click()
{
    const int n = Fensternummer(this);
    if (!Texttabelle::programm().gueltig(n))
        return;
    QString name = Tabellenname(r_text().selText());
    r_text().setSelLength(0);
    // Verweis_folgen writes to both `name` and `lead`, so they have to be variables.
    QString lead = QStringLiteral("#1");
    Verweis_folgen(name, eintrag().Gruppenordner, lead, QString());
}
