// The editor window's printing, the file menu's album and frame commands,
// and its help menu.
#include "imageeditor/frmip.h"

#include "albums/albumdienste.h"
#include "imageeditor/bildansicht.h"
#include "imageeditor/bilddrucken.h"
#include "platform/dialoge.h"
#include "platform/druckmodul.h"
#include "platform/hilfe.h"
#include "shared/albumanlage.h"
#include "shared/albumbeobachter.h"
#include "shared/albumtabelle.h"
#include "shared/nach_dem_ereignis.h"
#include "shared/rahmenbefehle.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

// Builds the album, print and help entries and carries out their commands, mostly by handing them
// to shared services. Commands of this window are wired through eintrag, those of the frame
// through rahmenbefehl, which puts them off until the click is over. Printing loads the print
// module, lets the user pick a printer, works out the rectangle from druckmasse and then draws. A
// failure to load or print ends in a message, a cancelled printer choice in nothing.
void frmIP::albummenueAnlegen(QMenu* menue)
{
    mnuFileNewAlbum = eintrag(menue, "mnuFileNewAlbum", tr("&Neues Album..."), &frmIP::mnuFileNewAlbum_Click);
    mnuFileNewAlbum->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpenAlbum = eintrag(menue, "mnuFileOpenAlbum", tr("&Öffne Album..."), &frmIP::mnuFileOpenAlbum_Click);
    mnuFileOpenAlbum->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
}

void frmIP::druckmenueAnlegen(QMenu* menue)
{
    menue->addSeparator();
    mnuFilePrint = eintrag(menue, "mnuFilePrint", tr("&Drucken"), &frmIP::mnuFilePrint_Click);
    menue->addSeparator();
    mnuFileExit = rahmenbefehl(menue, "mnuFileExit", tr("&Beenden"), Rahmenbefehle::Befehl::Beenden);
}

void frmIP::hilfemenueAnlegen()
{
    QMenu* hilfe = m_menues->addMenu(tr("&?"));
    mnuHelpHilfe = eintrag(hilfe, "mnuHelpHilfe", tr("&Hilfe"), &frmIP::mnuHelpHilfe_Click);
    hilfe->addSeparator();
    mnuHelpAbout = rahmenbefehl(hilfe, "mnuHelpAbout", tr("&Über..."), Rahmenbefehle::Befehl::Ueber);
    hilfe->addSeparator();
    mnuHelpProductInfo = rahmenbefehl(hilfe, "mnuHelpProductInfo", tr("&Produktinformation"),
                                      Rahmenbefehle::Befehl::Produktinformation);
}

QAction* frmIP::rahmenbefehl(QMenu* menue, const char* name, const QString& text, Rahmenbefehle::Befehl befehl)
{
    QAction* a = eintrag(menue, name, text, nullptr);
    // Asked once, while the menu is built; unlike the save and album entries, this state is not
    // refreshed when the menu opens.
    a->setEnabled(Rahmenbefehle::instanz().kann(befehl));
    // The frame's commands may end this window (the program's end).
    Nach_dem_Klick(a, this, [befehl] { Rahmenbefehle::instanz().ausfuehren(befehl); });
    return a;
}

void frmIP::mnuFileNewAlbum_Click()
{
    const int album = Albumanlage::instanz().Album_neu(Albumtabelle::programm(), QString(), QString());
    // A number below 1 means that no album came about, so there is nothing to arrange.
    if (album >= 1)
        Albumfenster::instanz().anordnenGewuenscht(album);
}

void frmIP::mnuFileOpenAlbum_Click()
{
    Albumdatei_Dienst::instanz().dialogZeigen();
}

// Both resolutions are handed on so that the print can keep the screen size: 960 pixels at 96 dpi
// are 10 inches, which take 6000 dots at 600 dpi. The font is measured for this widget, so line
// height and space width are in screen units.
Druckmasse frmIP::druckmasse(const QPaintDevice& drucker) const
{
    // The window's own font, bold, gives the room above the picture.
    QFont schrift = font();
    schrift.setBold(true);
    const QFontMetricsF mass(schrift, this);
    Druckmasse m;
    m.schirmDpiX = logicalDpiX();
    m.schirmDpiY = logicalDpiY();
    m.druckerDpiX = drucker.logicalDpiX();
    m.druckerDpiY = drucker.logicalDpiY();
    m.zeilenhoehe = mass.height();
    m.leerzeichenbreite = mass.horizontalAdvance(QLatin1Char(' '));
    return m;
}

void frmIP::mnuFilePrint_Click()
{
    QString fehler;
    Druckmodul* modul = Druckmodul::laden(&fehler);
    if (!modul) {
        Dialoge::instanz().meldung(tr("Das Drucken ist nicht verfügbar:") + QLatin1Char('\n') + fehler,
                                   tr("Drucken"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
        return;
    }
    // The printer is made and deleted by the module, since this program does not link Qt's print
    // support. The deleter holds the module pointer, so the module must stay loaded until this
    // pointer is gone.
    const Druckerzeiger zeiger(modul->neuerDrucker(), [modul](QPrinter* d) { modul->loeschen(d); });
    QPrinter& drucker = *zeiger;
    if (!Dialoge::instanz().druckerWaehlen(drucker))
        return;
    const Picbuf& puffer = m_pbfIP->puffer();
    const QRectF rechteck = Druckrechteck(puffer.bild().size(), druckmasse(drucker));
    if (!Bild_drucken(drucker, puffer.bild(), puffer.Dateiname, rechteck, &fehler))
        Dialoge::instanz().meldung(fehler, tr("Drucken"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
}

void frmIP::mnuHelpHilfe_Click()
{
    Hilfe::instanz().zeigen(QStringLiteral("bilder.html"));
}
