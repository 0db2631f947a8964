/*
 * Opens the page of a text, rebuilding it first when it is older than the text file or the text
 * has pending changes. An unnamed text is only handed to `wege.speichern`. Events run between the
 * steps, so the window is checked again before building and before opening.
 */
#include "textwindow/vorschau.h"

#include "editions/edition.h"
#include "platform/pfad.h"
#include "settings/laden.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/uebernahme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

bool Seite_veraltet(const QString& seite, const QString& textdatei)
{
    const auto s = Pfad::aufloesen(seite);
    const auto t = Pfad::aufloesen(textdatei);
    // A missing page has to be built, and without the text file there is no time to compare.
    if (!s || !t)
        return true;
    // Equal times count as up to date.
    return QFileInfo(*s).lastModified() < QFileInfo(*t).lastModified();
}

void Vorschau(int index, const Vorschauwege& wege)
{
    QCoreApplication::processEvents();
    const QPointer<QObject> fenster(index > 0 ? Textfenster(index) : nullptr);
    if (!fenster)
        return;
    // Looks the entry up at each use, so no reference is held while events may change the table.
    const auto eintrag = [index]() -> Textfenster_Eintrag& { return Texttabelle::programm()[index]; };
    if (eintrag().Pfad == Edition::aktuell().ohneNamen) {
        wege.speichern(index);
        QCoreApplication::processEvents();
        return;
    }
    const QString seite = Seitenpfad_fuer(eintrag());
    if (Seite_veraltet(seite, eintrag().Pfad) || eintrag().Fixieren_offen || eintrag().Geaendert) {
        if (eintrag().Fixieren_offen)
            Edit_Click0(index, true);
        // Carrying over yields: the window may have gone meanwhile.
        if (!fenster || Textfenster(index) != fenster)
            return;
        Wartehinweis& warten = Wartehinweis::instanz();
        warten.anzeigen(Wartehinweis::Standardtext());
        QCoreApplication::processEvents();
        // The pointer turns null when the window is destroyed; the comparison also catches another
        // window having taken over its number.
        const bool gebaut = fenster && Textfenster(index) == fenster && wege.erzeugen(index);
        QCoreApplication::processEvents();
        warten.verbergen(Wartehinweis::Standardtext());
        // The builder has said why; an old page is not shown as if current.
        if (!gebaut)
            return;
    }
    if (fenster && Textfenster(index) == fenster)
        wege.oeffnen(seite, index);
}
