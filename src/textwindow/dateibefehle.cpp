/*
 * Carries out a key window's file commands: starting a new text, handing its backup to the frame,
 * renaming and deleting. A handler first checks the window's row in the shared text table, asks
 * the user where a choice is needed, and only then touches the disk. New names and paths come from
 * the window-free rules in dateibefehle.h, while the local helpers do the file work and report
 * failures in dialogs. Rename and delete work from a copy of the table row and watch the window
 * through a QPointer, since a dialog can outlast both.
 */
#include "textwindow/frmbook.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/laden.h"
#include "shared/albumtabelle.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "textwindow/dateibefehle.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/textrahmen.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

namespace {

const QString kTextdateien = QStringLiteral("Text Files");

void hinweis(const QString& text, const QString& titel = QString())
{
    Dialoge::instanz().meldung(text, titel);
}

// The existing file `pfad` names, found by the path layer.
std::optional<QString> vorhanden(const QString& pfad)
{
    // A path that resolves to a folder counts as missing, just like one that resolves to nothing.
    const auto datei = Pfad::aufloesen(pfad, Einstellungen.Stammverzeichnis);
    if (datei && QFileInfo(*datei).isFile())
        return datei;
    return std::nullopt;
}

// Removes the file at `pfad` when there is one; false (and reported) when it
// stays.
bool entfernen(const QString& pfad)
{
    // A missing file counts as removed, so callers may pass paths that need not exist, such as a
    // backup that was never made.
    const auto datei = vorhanden(pfad);
    if (!datei)
        return true;
    // The object form of remove is used because the message below needs this object's errorString.
    QFile f(*datei);
    if (f.remove())
        return true;
    hinweis(frmBook::tr("Die Datei %1 konnte nicht gelöscht werden: %2").arg(*datei, f.errorString()));
    return false;
}

// The page of a renamed key, German program: the old page goes under the new
// name unless another page stands there already; either way the frame pages
// and a page left behind must be made again.
void seiteUmbenennen(const Textfenster_Eintrag& alt, const Textumbenennung& u)
{
    const auto seite = vorhanden(alt.HTML_Pfad);
    if (!seite) {
        hinweis(QStringLiteral("Datei %1 konnte nicht gefunden werden").arg(alt.HTML_Pfad));
    } else if (const auto ziel = vorhanden(u.seite)) {
        hinweis(QStringLiteral("Die Seite %1 gehört zu einem anderen Schlüssel und bleibt erhalten; "
                               "die Seite %2 wird nicht umbenannt.")
                    .arg(*ziel, *seite));
    } else {
        // The new page goes into the folder where the old one was really found; only the file name
        // of u.seite is used.
        QString fehler;
        if (!Datei_umbenennen(*seite, Pfad::verbinden(Pfad::ordner(*seite), Pfad::dateiname(u.seite)), &fehler))
            hinweis(QStringLiteral("Die Seite %1 konnte nicht umbenannt werden: %2").arg(*seite, fehler));
    }
    // The old page is still here only when its new name was taken or the rename failed.
    if (vorhanden(alt.HTML_Pfad)) {
        if (Einstellungen.Frames_ein) {
            entfernen(alt.HTML_Pfad);
            for (const char* art : {"body_", "header_"})
                entfernen(Rahmenseite(Einstellungen.Stammverzeichnis, alt.Gruppe, QLatin1String(art),
                                      alt.Dateiname));
        }
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->seitenknopfFaerben(QColor());
    }
}

} // namespace

void frmBook::mnuTextNeu_Click()
{
    if (!Bestimmungstabelle_oeffnen(QString(), QString()))
        return;
    // The new text is the last row of the table, so the number of texts is also its window number.
    QPointer<frmBook> neu = qobject_cast<frmBook*>(Textfenster(Textanzahl()));
    if (!neu || Edition::aktuell().englisch())
        return;
    neu->eintrag().Geaendert = false;
    neu->setzeSichernFarbe(QColor());
    neu->setzeEditFarbe(QColor());
    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // The head is put in front of whatever the new window already shows, so that text is kept.
    neu->r_text().setText(Kopf_fuer_neuen_Text(Einstellungen.Webautor, datum) + neu->r_text().text());
    // The head waits in the display until it is carried into the raw text.
    neu->m_aenderungen.anzeigeBearbeitet();
}

void frmBook::mnuBackup_Click()
{
    if (!Texttabelle::programm().gueltig(Fensternummer(this)))
        return;
    // The backup's path follows from the text's: "farne.txt" is looked up as "farne.tmp" in the
    // same folder.
    const QString sicherung = Sicherungsdatei_Pfad(eintrag().Pfad);
    const auto datei = vorhanden(sicherung);
    if (!datei) {
        hinweis(QCoreApplication::translate("frmMDI", "Datei '%1' nicht verfügbar").arg(sicherung));
        return;
    }
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->uebergeben(*datei);
}

void frmBook::mnuRename_Click()
{
    const int n = Fensternummer(this);
    Texttabelle& tabelle = Texttabelle::programm();
    if (!tabelle.gueltig(n))
        return;
    const bool englisch = Edition::aktuell().englisch();
    // This must be a copy. The loop below overwrites the rows, this window's own among them, and a
    // reference would then hold the new name and match no further row.
    const Textfenster_Eintrag alt = tabelle[n];
    if (alt.Dateiname == Edition::aktuell().ohneNamen) {
        hinweis(tr("Die Datei ist noch nicht gespeichert und muß daher nicht umbenannt werden"));
        return;
    }
    const auto datei = vorhanden(alt.Pfad);
    if (!datei) {
        hinweis(tr("Datei %1 konnte nicht gefunden werden").arg(alt.Pfad));
        return;
    }
    if (Auf_nur_lesbarem_Laufwerk(*datei)) {
        hinweis(tr("Dateien auf CD-ROM können nicht umbenannt werden"));
        return;
    }
    // The German program offers the name without its four-character extension, "farne.txt" as
    // "farne"; the English one offers it whole.
    const QString vorgabe = englisch ? alt.Dateiname : alt.Dateiname.left(alt.Dateiname.size() - 4);
    // The dialog runs its own event loop, in which this window can be destroyed; the pointer then
    // turns null and no member may be touched.
    QPointer<frmBook> selbst(this);
    const auto antwort = Dialoge::instanz().eingabe(
        tr("Datei '%1' umbenennen in:").arg(vorgabe.toUpper()), tr("Datei umbenennen"), vorgabe);
    if (!selbst || !antwort || antwort->isEmpty())
        return;
    const auto u = Umbenennung_fuer(alt, *antwort, englisch);
    if (!u) {
        hinweis(tr("'%1' ist kein gültiger Dateiname").arg(*antwort), tr("Datei umbenennen"));
        return;
    }
    // A name that differs only in letter case ends the command silently: "Farne" typed for
    // "farne.txt" changes nothing.
    if (u->name.compare(alt.Dateiname, Qt::CaseInsensitive) == 0)
        return;

    // A file of the new name, whatever its letter case, is replaced in place.
    QString ziel = Pfad::verbinden(Pfad::ordner(*datei), u->name);
    if (const auto da = Pfad::eintrag(Pfad::ordner(*datei), u->name)) {
        if (Dialoge::instanz().meldung(
                tr("Eine Datei mit diesem Namen ist bereits vorhanden, soll sie überschrieben werden?"),
                tr("Datei umbenennen"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
            != Dialoge::Antwort::Ja)
            return;
        // Taking the path as it stands on disk makes the rename replace that file. With the typed
        // spelling, a case-sensitive file system would keep both.
        ziel = *da;
    }
    // The overwrite question is a second dialog, so the window has to be checked again.
    if (!selbst)
        return;
    QString fehler;
    // The key file goes first: if this fails, page, table and backup are still untouched. Later
    // failures are only reported and do not undo this step.
    if (!Datei_umbenennen(*datei, ziel, &fehler)) {
        hinweis(tr("Die Datei %1 konnte nicht umbenannt werden: %2").arg(*datei, fehler));
        return;
    }
    if (!englisch)
        seiteUmbenennen(alt, *u);

    // The table counts from 1. Rows are matched by file name, and each match gets its name, path,
    // album link and captions renewed together.
    for (int j = 1; j <= tabelle.Textanzahl(); ++j) {
        Textfenster_Eintrag& e = tabelle[j];
        if (e.Dateiname != alt.Dateiname)
            continue;
        e.Dateiname = u->name;
        e.Pfad = ziel;
        // In the English program the rules hand back the old page name and path, so this window's
        // row keeps its page.
        e.HTML_Name = u->htmlName;
        e.HTML_Pfad = u->seite;
        // Albums are linked to their text by exact name, as Album_des_Textes looks them up, so the
        // link would break if the album kept the old name. A number outside 1 to Albumanzahl means
        // there is no album to update.
        if (e.Albumnummer > 0 && e.Albumnummer <= Albumtabelle::programm().Albumanzahl())
            Albumtabelle::programm().album(e.Albumnummer).Tabellenname = u->name;
        if (auto* buch = qobject_cast<frmBook*>(tabelle.Textfenster(j)))
            buch->beschriftungenErneuern(j);
    }
    // Tabs count from 0, window numbers from 1.
    if (Ladeumgebung* umgebung = Ladeumgebung::programm())
        umgebung->tabWaehlen(n - 1);
    Dateiliste_eintragen(ziel, kTextdateien);

    // The old backup is looked up through the copy, since the row already holds the new path. A
    // backup already standing under the new name is replaced.
    if (const auto sicherung = vorhanden(Sicherungsdatei_Pfad(alt.Pfad))) {
        const QString neueSicherung = Sicherungsdatei_Pfad(ziel);
        if (!Datei_umbenennen(*sicherung, neueSicherung, &fehler))
            hinweis(tr("Die Datei %1 konnte nicht umbenannt werden: %2").arg(*sicherung, fehler));
    }
    if (!englisch) {
        m_aenderungen.anzeigeBearbeitet();
        m_aenderungen.rohtextBearbeitet();
    }
}

void frmBook::mnuKill_Click()
{
    const int n = Fensternummer(this);
    if (!Texttabelle::programm().gueltig(n))
        return;
    // The copy keeps the paths at hand for the deletions after the dialog.
    const Textfenster_Eintrag e = eintrag();
    if (e.Dateiname == Edition::aktuell().ohneNamen)
        return;
    QPointer<frmBook> selbst(this);
    if (Dialoge::instanz().meldung(QStringLiteral("Soll die Datei %1 mit ihrer Sicherungsdatei und ihrer "
                                                  "HTML-Seite gelöscht werden?")
                                       .arg(e.Pfad),
                                   QStringLiteral("Löschen"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Frage)
            != Dialoge::Antwort::Ja
        || !selbst)
        return;
    // A text file that is already gone is reported, but its backup and page are still deleted. One
    // that cannot be removed ends the command here, so both stay with it.
    if (!vorhanden(e.Pfad))
        hinweis(QStringLiteral("Datei konnte nicht gefunden werden"));
    else if (!entfernen(e.Pfad))
        return;
    entfernen(Sicherungsdatei_Pfad(e.Pfad));
    // The frame pages are looked for only when the main page exists.
    if (vorhanden(e.HTML_Pfad)) {
        entfernen(e.HTML_Pfad);
        if (Einstellungen.Frames_ein) {
            for (const char* art : {"body_", "header_"})
                entfernen(Rahmenseite(Einstellungen.Stammverzeichnis, e.Gruppe, QLatin1String(art), e.Dateiname));
        }
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->seitenknopfFaerben(QColor());
    }
    // The text lives on only in the window: closing it offers to save it.
    m_aenderungen.rohtextBearbeitet();
}
