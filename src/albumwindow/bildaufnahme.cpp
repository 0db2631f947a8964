/*
 * Brings a picture from the clipboard or a scanner into a new image-editor window. Both ways get
 * the picture first, let Bild_einlesen open an editor on the edition's placeholder, and then fill
 * that editor's buffer and place its window. The number Bild_einlesen returns is trusted while it
 * equals the count of editor windows, so both compare the two before handing the picture over.
 */
#include "albumwindow/bildaufnahme.h"

#include "editions/edition.h"
#include "platform/dialoge.h"
#include "platform/picbuf.h"
#include "platform/scanner.h"
#include "platform/uebertragung.h"
#include "settings/ini.h"
#include "settings/scannerquelle.h"
#include "settings/mauszeiger.h"
#include "shared/bildfenstertabelle.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Bildaufnahme)
};

int halbeBildschirmbreite()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    return schirm ? schirm->geometry().width() / 2 : 0;
}

// Puts `bild` into the newest editor window `n`, which reacts as to any new
// picture, and marks it changed.
void bildUebergeben(int n, const QImage& bild)
{
    Bildeditorfenster& editoren = Bildeditoren::instanz();
    Picbuf* puffer = editoren.bild(n);
    if (!puffer)
        return;
    // The buffer is filled before anpassen, so that the window adjusts to this picture and not to
    // the placeholder.
    puffer->Bildinhalt(bild);
    editoren.anpassen(n);
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    if (tabelle.vorhanden(n))
        tabelle.eintrag(n).Geaendert = true;
}

void linksSetzen(int n, int links)
{
    if (QWidget* f = Bildeditoren::instanz().fenster(n)) {
        // An editor inside a parent is placed by moving the parent; moving the editor itself would
        // shift it within its own frame.
        QWidget* rahmen = f->parentWidget() ? f->parentWidget() : f;
        rahmen->move(links, rahmen->y());
    }
}

void fokus(int n)
{
    if (QWidget* f = Bildeditoren::instanz().fenster(n))
        f->setFocus();
}

} // namespace

void Ablage_einlesen(Aufnahmeort ort)
{
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    // Taken before a window opens or events run, so a clipboard that changes meanwhile has no
    // effect.
    const QImage bild = daten && daten->hasImage() ? QGuiApplication::clipboard()->image() : QImage();
    if (bild.isNull()) {
        QApplication::beep();
        Dialoge::instanz().meldung(Text::tr("Zwischenablage enthält kein Bild"));
        return;
    }
    const int n = Bild_einlesen(Edition::aktuell().zwischenablage);
    if (n == 0)
        return;
    if (ort == Aufnahmeort::Rahmen)
        QCoreApplication::processEvents();
    // A window closed meanwhile leaves the newest one another picture's.
    if (Bildfenstertabelle::programm().Bildfensteranzahl() != n)
        return;
    bildUebergeben(n, bild);
    const QWidget* haupt = Dialoge::hauptfenster();
    linksSetzen(n, ort == Aufnahmeort::Rahmen ? (haupt ? haupt->width() / 2 : 0) : halbeBildschirmbreite());
    if (ort == Aufnahmeort::Rahmen)
        fokus(n);
}

void Scanner_einlesen(Aufnahmeort ort, QWidget* album)
{
    // The album window may be destroyed before the scan ends; the pointer is then null and no
    // focus is set.
    const QPointer<QWidget> albumfenster(album);
    const QString geraet = Gewaehlter_Scanner();
    Scanner::Bild erfasst;
    {
        Mauszeiger_setzen(Mauszeiger::Sanduhr);
        // The worker writes to a local variable by reference, so the call has to finish the work
        // before it returns.
        Uebertragung::imHintergrund([&] { erfasst = Scanner::erfassen(geraet); });
        Mauszeiger_setzen(Mauszeiger::Normal);
    }
    if (!erfasst.fehler.isEmpty()) {
        Dialoge::instanz().meldung(erfasst.fehler, Text::tr("Scanner"), Dialoge::Knoepfe::Ok,
                                   Dialoge::Symbol::Warnung);
    }
    // The missing picture decides, not the message: without an error text the run ends here
    // silently.
    if (erfasst.bild.isNull()) {
        if (ort == Aufnahmeort::Album && albumfenster)
            albumfenster->setFocus();
        return;
    }
    const int n = Bild_einlesen(Edition::aktuell().twain);
    if (n == 0 || Bildfenstertabelle::programm().Bildfensteranzahl() != n)
        return;
    bildUebergeben(n, erfasst.bild);
    linksSetzen(n, halbeBildschirmbreite());
    fokus(n);
}
