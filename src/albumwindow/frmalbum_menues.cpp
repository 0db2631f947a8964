// The album window's menus.
#include "albumwindow/frmalbum.h"

#include "albums/albumdienste.h"
#include "albumwindow/albumrahmen.h"
#include "albumwindow/albumraster.h"
#include "albumwindow/bildaufnahme.h"
#include "albumwindow/bildneuladen.h"
#include "platform/hilfe.h"
#include "settings/fensterliste.h"
#include "settings/scannerquelle.h"
#include "settings/dateiliste.h"
#include "settings/ini.h"
#include "shared/nach_dem_ereignis.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

#include <cmath>

namespace {

// Names the recent files list for both registering and showing, so the two have to use the same
// text.
const QString kAlbumliste = QStringLiteral("Album Files");

// The captions of the size items, the same in both editions; they do not
// state the cell sizes.
const char* const kGroessentexte[] = {"&80 x 80", "&100 x100", "1&20 x 120", "1&50 x150", "2&00 x200"};

QAction* punkt(QMenu* menue, const QString& name, const QString& text)
{
    QAction* a = menue->addAction(text);
    a->setObjectName(name);
    return a;
}

} // namespace

// Whether the command can run is asked once, while the menu is built. The handler captures the
// command alone and not the window, so running it needs nothing of this object.
QAction* frmAlbum::rahmenbefehl(QMenu* menue, const QString& name, const QString& text,
                                Rahmenbefehle::Befehl befehl)
{
    QAction* a = punkt(menue, name, text);
    a->setEnabled(Rahmenbefehle::instanz().kann(befehl));
    Nach_dem_Klick(a, this, [befehl] { Rahmenbefehle::instanz().ausfuehren(befehl); });
    return a;
}

void frmAlbum::menuesAnlegen()
{
    // Every entry runs once its click has been delivered: any of them may
    // end this window with its menus (the program's end, the album closed or
    // made afresh, a key opened that closes the oldest key with its album).
    auto* datei = new QMenu(tr("&Datei"), this);
    rahmenbefehl(datei, QStringLiteral("mnuTextNeu"), tr("Text &neu"), Rahmenbefehle::Befehl::TextNeu);
    rahmenbefehl(datei, QStringLiteral("mnuTextOeffnen"), tr("Te&xt öffnen"),
                 Rahmenbefehle::Befehl::TextOeffnen);
    datei->addSeparator();
    rahmenbefehl(datei, QStringLiteral("mnuFileExit"), tr("&Beenden"), Rahmenbefehle::Befehl::Beenden);

    const Albumdateien& dateien = Albumdatei_Dienst::instanz();
    auto* album = new QMenu(tr("&Album"), this);
    QAction* oeffnen = punkt(album, QStringLiteral("mnuFileOpen"), tr("&Öffne Album..."));
    oeffnen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    oeffnen->setEnabled(dateien.vorhanden());
    Nach_dem_Klick(oeffnen, this, [] { Albumdatei_Dienst::instanz().dialogZeigen(); });
    // Unlike its neighbours this item gets no enabled state here: speichernFreigeben sets it, as
    // it depends on whether the album was changed.
    m_mnuFileSave = punkt(album, QStringLiteral("mnuFileSave"), tr("&Speicher Album"));
    m_mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Nach_dem_Klick(m_mnuFileSave, this, [this] { mnuFileSave_Click(); });
    m_mnuFileSaveAs = punkt(album, QStringLiteral("mnuFileSaveAs"), tr("Speicher Album &als..."));
    m_mnuFileSaveAs->setEnabled(dateien.vorhanden());
    Nach_dem_Klick(m_mnuFileSaveAs, this, [this] { mnuFileSaveAs_Click(); });
    Nach_dem_Klick(punkt(album, QStringLiteral("mnuFileRefresh"), tr("Album &Refresh")), this,
                   [this] { mnuFileRefresh_Click(); });
    m_mnuFileCloseAlbum = punkt(album, QStringLiteral("mnuFileCloseAlbum"), tr("&Lösche Album"));
    Nach_dem_Klick(m_mnuFileCloseAlbum, this, [this] { mnuFileCloseAlbum_Click(); });
    album->addSeparator();
    Nach_dem_Klick(punkt(album, QStringLiteral("mnuEditNewfromClipboard"), tr("Neu aus &Zwischenablage")), this,
                   [] { Ablage_einlesen(Aufnahmeort::Album); });
    album->addSeparator();
    QAction* hinzufuegen = punkt(album, QStringLiteral("mnuFileAddImages"), tr("&Füge Bilder zum Album..."));
    hinzufuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    hinzufuegen->setEnabled(Bilder_hinzufuegen_Dialog::instanz().vorhanden());
    Nach_dem_Klick(hinzufuegen, this, [this] { mnuFileAddImages_Click(); });
    album->addSeparator();
    // aussen() is called when the item runs and not while the menus are built, so the scan gets
    // the outer window of that moment.
    Nach_dem_Klick(punkt(album, QStringLiteral("mnuErfassen"), tr("Erfassen")), this,
                   [this] { Scanner_einlesen(Aufnahmeort::Album, aussen()); });
    Nach_dem_Klick(punkt(album, QStringLiteral("mnuTwainQuelle"), tr("T&wain Quelle")), this,
                   [] { Scannerquelle_waehlen(); });
    album->addSeparator();
    // The places for recent files are made in advance, without text and hidden. Each handler keeps
    // its own i, by which mnuRecentFile_Click finds the action and the path in its data.
    for (int i = 0; i < kDateilistenlaenge; ++i) {
        QAction* a = punkt(album, QStringLiteral("mnuRecentFile") + QString::number(i), QString());
        a->setVisible(false);
        a->setEnabled(dateien.vorhanden());
        Nach_dem_Klick(a, this, [this, i] { mnuRecentFile_Click(i); });
        m_mnuRecentFile.append(a);
    }
    // Registering comes after the loop, so that the list handed over holds the full set of
    // actions, and before the first showing.
    Dateiliste_anmelden(kAlbumliste, m_mnuRecentFile);
    Dateiliste_zeigen(kAlbumliste);

    auto* fenster = new QMenu(tr("&Fenster"), this);
    for (int i = 1; i <= 5; ++i) {
        // Items count from 1, the arrays from 0: item 3 takes the caption \"1&20 x 120\" from
        // place 2 and is kept in place 2. The captions are not passed through tr.
        QAction* a = punkt(fenster, QStringLiteral("mnuWindowSize") + QString::number(i),
                           QString::fromLatin1(kGroessentexte[i - 1]));
        a->setCheckable(true);
        Nach_dem_Klick(a, this, [this, i] { mnuWindowSize_Click(i); });
        m_mnuWindowSize[static_cast<size_t>(i - 1)] = a;
    }
    // Sets the ticks on all five size items, so it may run only after the loop has made them.
    groessenpunkteHaken();
    Fensterliste_anlegen(*fenster, *this);

    auto* hilfe = new QMenu(tr("&?"), this);
    Nach_dem_Klick(punkt(hilfe, QStringLiteral("mnuHelp"), tr("&Hilfe")), this, [this] { mnuHelp_Click(); });
    hilfe->addSeparator();
    rahmenbefehl(hilfe, QStringLiteral("mnuAbout"), tr("&Über..."), Rahmenbefehle::Befehl::Ueber);
    hilfe->addSeparator();
    rahmenbefehl(hilfe, QStringLiteral("mnuProductInfo"), tr("&Produktinformation"),
                 Rahmenbefehle::Befehl::Produktinformation);

    m_menues = {datei, album, fenster, hilfe};
}

void frmAlbum::groessenpunkteHaken()
{
    // Without an album the default cell size decides which item is ticked, so the method can also
    // be called when the number m_nummer is not in the table.
    const int zelle = m_alben.vorhanden(m_nummer) ? m_alben.album(m_nummer).Zellgroesse : Albumvorgaben.Zellgroesse;
    // Each item is compared with one chosen number, so at most one of them carries the tick.
    const int gewaehlt = Groessenpunkt_fuer(zelle);
    for (int i = 1; i <= 5; ++i)
        mnuWindowSize(i)->setChecked(i == gewaehlt);
}

void frmAlbum::speichernFreigeben()
{
    // Saving needs an existing album, a change in it and the album file service. The existence
    // test stands first, so that album() is not asked for a number the table lacks.
    m_mnuFileSave->setEnabled(m_alben.vorhanden(m_nummer) && m_alben.album(m_nummer).Geaendert
                              && Albumdatei_Dienst::instanz().vorhanden());
}

void frmAlbum::mnuFileSave_Click()
{
    Albumdatei_Dienst::instanz().speichern(m_nummer);
}

void frmAlbum::mnuFileSaveAs_Click()
{
    Albumdatei_Dienst::instanz().speichernUnter(m_nummer);
}

void frmAlbum::mnuFileRefresh_Click()
{
    Album_auffrischen(m_alben, m_nummer);
}

void frmAlbum::mnuFileCloseAlbum_Click()
{
    // Only asks the outer window to close; nothing is taken out of the album table here.
    aussen()->close();
}

void frmAlbum::mnuFileAddImages_Click()
{
    // While the dialog adds pictures the album spans the frame's width, so
    // its columns are those of the whole width.
    {
        // The busy mark lasts as long as this block and ends before the dialog is shown. The width
        // and the columns are set under it.
        const Albumtabelle::Beschaeftigt arbeit(m_alben);
        const int breite = m_rahmen.innenGroesse().width();
        innenSetzen(QSize(breite, m_innen.height()));
        Album_Eintrag& album = m_alben.album(m_nummer);
        // The width less the scroll bar is divided by the cell size and rounded to the nearest
        // whole number, not cut off: 817 wide with a bar of 17 and cells of 100 gives 8 columns,
        // and 877 gives 860 / 100 = 8.6, so 9. The lower bound of 1 keeps a cell size of 0 from
        // dividing by zero.
        album.Spalten = static_cast<int>(
            std::lrint(static_cast<double>(breite - style()->pixelMetric(QStyle::PM_ScrollBarExtent))
                       / std::max(1, album.Zellgroesse)));
        Albumvorgaben.Zellgroesse = album.Zellgroesse;
    }
    Bilder_hinzufuegen_Dialog::instanz().zeigen(m_nummer, QString());
    Form_Resize();
}

void frmAlbum::mnuWindowSize_Click(int i)
{
    if (!m_alben.vorhanden(m_nummer))
        return;
    Album_Eintrag& album = m_alben.album(m_nummer);
    // An i outside 1 to 5 leaves the album's size as it is; the steps below then go on with the
    // old size.
    if (i >= 1 && i <= 5)
        album.Zellgroesse = kZellgroessen[static_cast<size_t>(i - 1)];
    // A failed write is reported and no more: the new size still holds for the album and as the
    // default.
    if (!Ini_schreiben(QStringLiteral("illu"), QStringLiteral("Format"), QString::number(album.Zellgroesse)))
        Ini_Schreibfehler_melden();
    // Clicking a checkable item flips its own tick, so choosing the current size again would clear
    // it. Setting all five puts the ticks right.
    for (int k = 1; k <= 5; ++k)
        mnuWindowSize(k)->setChecked(k == i);
    Albumvorgaben.Zellgroesse = album.Zellgroesse;
    // The refresh comes last, when the album, the ini file and the default have been given the new
    // size.
    Album_auffrischen(m_alben, m_nummer);
}

void frmAlbum::mnuRecentFile_Click(int i)
{
    const QString pfad = m_mnuRecentFile.value(i)->data().toString();
    // An entry without a path opens nothing, but the list is shown anew either way. After the
    // opening no member is used any more.
    if (!pfad.isEmpty())
        Albumdatei_Dienst::instanz().oeffnen(pfad);
    Dateiliste_zeigen(kAlbumliste);
}

void frmAlbum::mnuHelp_Click()
{
    Hilfe::instanz().zeigen(QStringLiteral("album.html"));
}
