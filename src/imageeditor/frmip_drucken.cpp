// The editor window's printing and its help menu.
#include "imageeditor/frmip.h"

#include "imageeditor/bildansicht.h"
#include "imageeditor/bilddrucken.h"
#include "platform/dialoge.h"
#include "platform/hilfe.h"

#include <QAction>
#include <QFontMetricsF>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>

void frmIP::druckmenueAnlegen(QMenu* menue)
{
    menue->addSeparator();
    mnuFilePrint = eintrag(menue, "mnuFilePrint", tr("&Drucken"), &frmIP::mnuFilePrint_Click);
}

void frmIP::hilfemenueAnlegen()
{
    QMenu* hilfe = m_menues->addMenu(tr("&?"));
    mnuHelpHilfe = eintrag(hilfe, "mnuHelpHilfe", tr("&Hilfe"), &frmIP::mnuHelpHilfe_Click);
}

Druckmasse frmIP::druckmasse(const QPrinter& drucker) const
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
    QPrinter drucker(QPrinter::HighResolution);
    if (!Dialoge::instanz().druckerWaehlen(drucker))
        return;
    const Picbuf& puffer = m_pbfIP->puffer();
    const QRectF rechteck = Druckrechteck(puffer.bild().size(), druckmasse(drucker));
    QString fehler;
    if (!Bild_drucken(drucker, puffer.bild(), puffer.Dateiname, rechteck, &fehler))
        Dialoge::instanz().meldung(fehler, tr("Drucken"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Fehler);
}

void frmIP::mnuHelpHilfe_Click()
{
    Hilfe::instanz().zeigen(QStringLiteral("bilder.html"));
}
