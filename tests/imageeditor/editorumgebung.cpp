/*
 * Sets up and clears away what the editor tests share: an album of four pictures, the clipboard
 * album and a shown area for the windows. The album and window tables belong to the whole process,
 * so the constructor empties them before filling them and the destructor empties them again.
 * Windows are opened from an album record, then given a picture directly, from a file or in the
 * manner of the clipboard. Each way returns nullptr when no window came about, which callers must
 * check.
 */
#include "editorumgebung.h"

#include "editions/edition.h"
#include "platform/picbuf.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

Bildspeicherung::Ergebnis Speicherattrappe::Speichern_als(frmIP& fenster)
{
    // A successful answer also clears the changed mark of the window, found by its Tag; the other
    // answers leave it set.
    ++aufrufe;
    if (antwort == Ergebnis::Gespeichert)
        Bildfenstertabelle::programm().eintrag(fenster.Tag()).Geaendert = false;
    return antwort;
}

Editorumgebung::Editorumgebung()
{
    Albumtabelle& alben = Albumtabelle::programm();
    alben.leeren();
    Bildfenstertabelle::programm().leeren();
    // Made first because ausAblage() opens picture 1 of album 0 by that fixed number.
    const int null = alben.albumAnlegen(true);
    Bild_Eintrag ablage;
    ablage.Dateiname = ablage.Pfad = Edition::aktuell().zwischenablage;
    ablage.Nummer = 1;
    alben.bildSetzen(null, 1, ablage, QImage());
    album = alben.albumAnlegen(false);
    alben.album(album).Titel = Edition::aktuell().ohneNamen;
    for (int k = 1; k <= 4; ++k) {
        Bild_Eintrag b;
        // Picture 2 gets a name with a blank and another ending; the others are b1.png, b3.png and
        // b4.png.
        b.Dateiname = k == 2 ? QStringLiteral("Carabus auratus.jpg") : QStringLiteral("b%1.png").arg(k);
        b.Pfad = QStringLiteral("/bilder/") + b.Dateiname;
        b.Nummer = k;
        alben.bildSetzen(album, k, b, QImage());
    }
    bereich.resize(800, 800);
    bereich.move(0, 0);
    bereich.show();
}

Editorumgebung::~Editorumgebung()
{
    // Windows left open go without questions.
    Bildfenstertabelle& tabelle = Bildfenstertabelle::programm();
    for (int n = 1; n <= tabelle.Bildfensteranzahl(); ++n)
        tabelle.eintrag(n).Geaendert = false;
    bereich.closeAllSubWindows();
    // Delivers the pending deletions now, so that closed windows are gone before the tables they
    // are entered in are emptied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    tabelle.leeren();
    Albumtabelle::programm().leeren();
}

frmIP* Editorumgebung::oeffnen(const QImage& bild, int k)
{
    const int n = AddIPForm(album, k);
    if (n == 0)
        return nullptr;
    editor.bild(n)->Bildinhalt(bild);
    editor.bildGeladen(n);
    frmIP* f = editor.ipFenster(n);
    // Moved before the fitting, so that the window is fitted from a fixed place and not from where
    // the area happened to put it.
    f->move(0, 0);
    editor.anpassen(n);
    return f;
}

frmIP* Editorumgebung::dateiOeffnen(const QString& datei, int seite, int k)
{
    Bild_Eintrag b = Albumtabelle::programm().bild(album, k);
    b.Pfad = datei;
    b.Dateiname = QFileInfo(datei).fileName();
    b.Seite = seite;
    // The changed record has to be back in the table before AddIPForm() opens the window from it.
    Albumtabelle::programm().bildSetzen(album, k, b, QImage());
    const int n = AddIPForm(album, k);
    if (n == 0)
        return nullptr;
    Picbuf* puffer = editor.bild(n);
    puffer->Dateiname = datei;
    puffer->Dateityp = Bildtyp::NachEndung;
    // `seite` counts from 1 and Bildindex from 0, so image 3 of a file is index 2.
    puffer->Bildindex = seite - 1;
    try {
        puffer->Laden();
    } catch (const PicbufFehler& fehler) {
        // Notes the failure without throwing on; the window is closed again and the caller's check
        // for nullptr ends the test.
        ADD_FAILURE() << fehler.text().toStdString();
        editor.schliessen(n);
        return nullptr;
    }
    editor.bildGeladen(n);
    frmIP* f = editor.ipFenster(n);
    f->move(0, 0);
    editor.anpassen(n);
    return f;
}

frmIP* Editorumgebung::ausAblage(const QImage& bild)
{
    const int n = AddIPForm(0, 1);
    if (n == 0)
        return nullptr;
    frmIP* f = editor.ipFenster(n);
    f->move(0, 0);
    // The order differs from oeffnen(): the window is fitted first, the picture follows, and
    // bildGeladen() is not called, because the posted events at the end do that work.
    editor.anpassen(n);
    editor.bild(n)->Bildinhalt(bild);
    geaendertSetzen(n);
    // The window takes the picture up once the event loop runs.
    QCoreApplication::sendPostedEvents();
    return f;
}

QImage Musterbild(QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse.height(); ++y) {
        // Red and green repeat after 256 pixels, and blue tells the blocks apart: (10, 10) is 10,
        // 10, 1 and (300, 10) is 44, 10, 2. Colours stay distinct up to 2048 columns and 8192
        // rows. The 1 added keeps pictures of up to 256 x 256 free of black, on which the tests
        // for blackened areas rely.
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256 + y / 256 * 8 + 1) % 256));
    }
    return bild;
}

void Notiz_beantworten(const QString& zeile, frmID::Wahl wahl)
{
    // Has to be set up before the command that opens the dialog: the timer fires in the dialog's
    // own event loop, while the command is still waiting. `zeile` and `wahl` are captured by value
    // because this function has returned by then.
    QTimer::singleShot(0, [zeile, wahl] {
        auto* dialog = qobject_cast<frmID*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no note dialog";
            return;
        }
        // Typed keys would cover only ASCII.
        dialog->Text1->setText(zeile);
        QPushButton* knopf = nullptr;
        switch (wahl) {
        case frmID::Wahl::Anfuegen: knopf = dialog->Command4; break;
        case frmID::Wahl::Ersetzen: knopf = dialog->Command5; break;
        case frmID::Wahl::Loeschen: knopf = dialog->Command7; break;
        case frmID::Wahl::Abbrechen: knopf = dialog->Command6; break;
        // Closing has no button, so the dialog is rejected directly and the click below is
        // skipped.
        case frmID::Wahl::Geschlossen: dialog->reject(); return;
        }
        QTest::mouseClick(knopf, Qt::LeftButton);
    });
}
