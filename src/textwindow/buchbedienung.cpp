/*
 * Builds the controls of a key window and returns pointers to them in one Buchbedienung.
 * Bedienung_anlegen makes the menu bar, then the toolbar, then the popup menu, and sets the
 * starting state of some entries at the end, when their pointers exist. The edition decides which
 * buttons and entries are built and where the buttons stand, so some pointers stay null in the
 * English program. Apart from the Twain entry, the commands built here are left unconnected for
 * the window to attach.
 */
#include "textwindow/buchbedienung.h"

#include "editions/edition.h"
#include "platform/cp1252.h"
#include "platform/farben.h"
#include "settings/dateiliste.h"
#include "settings/fensterliste.h"
#include "settings/laden.h"
#include "settings/scannerquelle.h"
#include "shared/fenstertag.h"
#include "shared/fenstertasten.h"
#include "shared/textexport.h"
#include "shared/texttabelle.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace {

// The wordings stay in the window's own context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(frmBook)
};

// Used for the button faces only; signs put into a text take the font from Symbolschrift_Name().
const QString kSymbolschrift = QStringLiteral("Florasym");

// The menu owns the new action. The object name matters for entries whose result is not kept, such
// as mnuExport and mnuStartseite: they have no field in Buchbedienung and have to be found by that
// name.
QAction* menuepunkt(QMenu* menue, const QString& name, const QString& beschriftung,
                    bool ankreuzbar = false)
{
    QAction* a = menue->addAction(beschriftung);
    a->setObjectName(name);
    a->setCheckable(ankreuzbar);
    return a;
}

// Places the buttons by hand at fixed positions on Picture1, without a layout. Picture1 becomes a
// child of the window but gets no position here.
void toolbarAnlegen(QWidget& fenster, Buchbedienung& b)
{
    const bool englisch = Edition::aktuell().englisch();
    b.Picture1 = new QWidget(&fenster);
    b.Picture1->setObjectName(QStringLiteral("Picture1"));
    // A twip is a twentieth of a point, 1440 to the inch, so at 96 dpi 315 twips make 21 pixels.
    // The same height serves for the bar and its buttons.
    const int hoehe = Masse::twipsZuPixel(315);
    b.Picture1->setFixedHeight(hoehe);

    QFont zeichen(kSymbolschrift);
    zeichen.setPointSizeF(9.75);
    zeichen.setBold(true);
    // The smaller fonts are copies of the window's font, so they keep its family; fett and durch
    // are in turn copies of klein and differ from it in one trait each.
    QFont klein = fenster.font();
    klein.setPointSizeF(8.25);
    QFont fett = klein;
    fett.setBold(true);
    QFont durch = klein;
    durch.setStrikeOut(true);

    struct Knopf
    {
        const char* name;
        int links;           // twips, German program
        int linksEnglisch;   // twips, English program; -1 = not there
        int breite;          // twips
        QString text;
        QFont schrift;
        QString hinweis;
        QString symbol;   // the sign's name in the table of signs; empty for other buttons
    };
    // This code fixes only the caption. The sign that goes into a text is looked up by name in
    // Zeichen_fuer, which in the German program reads the table of signs, so a changed code there
    // does not change the button face.
    const auto z = [](int code) { return QString(cp1252::zeichen(code)); };
    // The row order sets the order of Zeichenknoepfe. The English positions close the gap left by
    // Command11: each button after it stands 360 twips further left, its width of 315 and the
    // space of 45. A button added or widened needs both columns adjusted for those behind it.
    const QList<Knopf> knoepfe = {
        {"Command6", 0, 0, 315, z(131), zeichen,
         Text::tr("An der Cursorposition männliches Genuszeichen einfügen"), QStringLiteral("Männchen")},
        {"Command7", 360, 360, 315, z(161), zeichen,
         Text::tr("An der Cursorposition weibliches Genuszeichen einfügen"), QStringLiteral("Weibchen")},
        {"Command11", 720, -1, 315, z(159), zeichen,
         QStringLiteral("Genuszeichen 'Arbeiter' in Text einfügen"), QStringLiteral("Arbeiter")},
        {"Command1", 1080, 720, 315, z(162), zeichen, Text::tr("Genuszeichen 'zwittrig' in Text einfügen"),
         QStringLiteral("Zwitter")},
        {"Command2", 1500, 1140, 315, z(163), zeichen, Text::tr("Zeichen für 'einjährige Pflanze'"),
         QStringLiteral("1-jährig")},
        {"Command4", 1860, 1500, 315, z(164), zeichen, Text::tr("Zeichen für 'zweijährige Pflanze'"),
         QStringLiteral("2-jährig")},
        {"Command3", 2220, 1860, 315, z(165), zeichen, Text::tr("Zeichen für 'ausdauernde Pflanze'"),
         QStringLiteral("ausdauernd")},
        {"Command5", 2640, 2280, 495, QStringLiteral("Text "), durch, QString(), QString()},
        {"Command8", 3180, 2820, 495, QStringLiteral("Text "), fenster.font(), QString(), QString()},
        {"Command9", 3720, 3360, 315, QStringLiteral("A"), fett, QString(), QString()},
        {"Command10", 4080, 3720, 315, QStringLiteral("a"), fett, QString(), QString()},
        // The tooltip reads the same, leading "µ" included, in both programs.
        {"Sichern", 4440, 4080, 1065, Text::tr("S&peichern"), fett,
         QStringLiteral("µÄnderungen auf Festplatte sichern"), QString()},
        {"Edit", 5520, 5160, 1065, Text::tr("Fixieren"), fett, Text::tr("Änderungen im Rohtext speichern"),
         QString()},
    };
    int rechts = 0;
    for (const Knopf& k : knoepfe) {
        const int links = englisch ? k.linksEnglisch : k.links;
        // Skipped before anything is created, so an absent button leaves no entry in the list of
        // sign buttons.
        if (links < 0)
            continue;
        auto* knopf = new QPushButton(k.text, b.Picture1);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setFont(k.schrift);
        knopf->setToolTip(k.hinweis);
        knopf->setGeometry(Masse::twipsZuPixel(links), 0, Masse::twipsZuPixel(k.breite), hoehe);
        // QRect::right() is the last pixel inside the rectangle, hence the 1. At 96 dpi Edit
        // starts at 368 and is 71 wide, so right() is 438 and the bar needs 439 pixels.
        rechts = std::max(rechts, knopf->geometry().right() + 1);
        const QString name = knopf->objectName();
        // A button with a sign goes into the list whatever its object name is. One without a sign
        // is kept only if its name is matched below; a new one needs both a field and a branch
        // here, or it is shown but b has no pointer to it.
        if (!k.symbol.isEmpty())
            b.Zeichenknoepfe.append({knopf, k.symbol});
        else if (name == QLatin1String("Sichern"))
            b.Sichern = knopf;
        else if (name == QLatin1String("Edit"))
            b.Edit = knopf;
        else if (name == QLatin1String("Command5"))
            b.Command5 = knopf;
        else if (name == QLatin1String("Command8"))
            b.Command8 = knopf;
        else if (name == QLatin1String("Command9"))
            b.Command9 = knopf;
        else if (name == QLatin1String("Command10"))
            b.Command10 = knopf;
    }
    // Without a layout the bar does not work out a width from its buttons, so the right edge of
    // the furthest one is set as its minimum.
    b.Picture1->setMinimumWidth(rechts);
}

// Adds the entries in the order in which they appear. Captions taken through Text::tr follow the
// translation, while the plain literals read the same wherever they are shown.
void menuesAnlegen(QWidget& fenster, QLayout& aufbau, Buchbedienung& b)
{
    const bool englisch = Edition::aktuell().englisch();
    auto* leiste = new QMenuBar(&fenster);
    // The layout keeps room for the bar above its other contents.
    aufbau.setMenuBar(leiste);

    QMenu* datei = leiste->addMenu(Text::tr("&Datei"));
    b.mnuTextNeu = menuepunkt(datei, QStringLiteral("mnuTextNeu"), Text::tr("Text &neu"));
    b.mnuTextOpen = menuepunkt(datei, QStringLiteral("mnuTextOpen"), Text::tr("Text &öffnen"));
    b.mnuFileSave = menuepunkt(datei, QStringLiteral("mnuFileSave"), Text::tr("Text &speichern"));
    b.mnuTextSaveAs = menuepunkt(datei, QStringLiteral("mnuTextSaveAs"), Text::tr("Text speichern &als..."));
    b.mnuTextSave = menuepunkt(datei, QStringLiteral("mnuTextSave"), Text::tr("&Nur-Text speichern"));
    b.mnuRichTextSave = menuepunkt(datei, QStringLiteral("mnuRichTextSave"),
                                   Text::tr("&Formatierten Text speichern"));
    datei->addSeparator();
    b.mnuBackup = menuepunkt(datei, QStringLiteral("mnuBackup"), Text::tr("S&icherungsdatei öffnen"));
    // Stays grey until other code enables it.
    b.mnuBackup->setEnabled(false);
    datei->addSeparator();
    menuepunkt(datei, QStringLiteral("mnuExport"), Text::tr("Text und Bilder e&xportieren"));
    b.mnuExport_1 = menuepunkt(datei, QStringLiteral("mnuExport_1"), Text::tr("&1 HTML exportieren FTP1"));
    b.mnuExport_2 = menuepunkt(datei, QStringLiteral("mnuExport_2"), Text::tr("&2 HTML exportieren FTP2"));
    datei->addSeparator();
    b.mnuPref = menuepunkt(datei, QStringLiteral("mnuPref"), Text::tr("&Einstellungen"));
    datei->addSeparator();
    b.mnuQuit = menuepunkt(datei, QStringLiteral("mnuQuit"), Text::tr("B&eenden"));
    datei->addSeparator();
    for (int i = 0; i < kDateilistenlaenge; ++i) {
        // These are empty places for the list of files: the caption is only a placeholder equal to
        // the object name ("mnuTextFiles0" for the first), and the entry is hidden at once.
        QAction* a = menuepunkt(datei, QStringLiteral("mnuTextFiles") + QString::number(i),
                                QStringLiteral("mnuTextFiles") + QString::number(i));
        a->setVisible(false);
        b.mnuTextFiles.append(a);
    }
    // Registered after the loop, so that the list handed over holds all the places.
    Dateiliste_anmelden(QStringLiteral("Text Files"), b.mnuTextFiles);

    QMenu* bearbeiten = leiste->addMenu(Text::tr("&Bearbeiten"));
    b.mnuCut = menuepunkt(bearbeiten, QStringLiteral("mnuCut"), Text::tr("&Ausschneiden"));
    b.mnuCut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    // Entries with a shortcut are handed to Fenstertaste once the shortcut is set; the same pair
    // of steps follows for the others below.
    Fenstertaste(fenster, b.mnuCut);
    b.mnuCopy = menuepunkt(bearbeiten, QStringLiteral("mnuCopy"), Text::tr("&Kopieren"));
    b.mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    Fenstertaste(fenster, b.mnuCopy);
    b.mnuPaste = menuepunkt(bearbeiten, QStringLiteral("mnuPaste"), Text::tr("&Einfügen"));
    b.mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    Fenstertaste(fenster, b.mnuPaste);
    bearbeiten->addSeparator();
    b.mnuZeiger = menuepunkt(bearbeiten, QStringLiteral("mnuZeiger"), Text::tr("&Zeiger {...} löschen"));
    // The same caption, leading "§" included, in both programs.
    b.mnuFormat = menuepunkt(bearbeiten, QStringLiteral("mnuFormat"), QStringLiteral("§Neu &Formatieren"));
    b.mnuNummern = menuepunkt(bearbeiten, QStringLiteral("mnuNummern"), Text::tr("&Neu Numerieren"));
    b.mnuListe = menuepunkt(bearbeiten, QStringLiteral("mnuListe"), Text::tr("Namens&liste neu"));
    bearbeiten->addSeparator();
    b.mnuHTML = menuepunkt(bearbeiten, QStringLiteral("mnuHTML"), Text::tr("&HTML erzeugen"));
    menuepunkt(bearbeiten, QStringLiteral("mnuStartseite"), Text::tr("&Startseite neu"));
    bearbeiten->addSeparator();
    b.mnuRename = menuepunkt(bearbeiten, QStringLiteral("mnuRename"), Text::tr("&Umbenennen"));
    // mnuKill stays null in the English program, so code using it has to check the pointer first.
    if (!englisch)
        b.mnuKill = menuepunkt(bearbeiten, QStringLiteral("mnuKill"), QStringLiteral("&Löschen"));

    QMenu* abbildungen = leiste->addMenu(Text::tr("Abb&ildungen"));
    b.mnuFileNew = menuepunkt(abbildungen, QStringLiteral("mnuFileNew"), Text::tr("&Neues Album..."));
    b.mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Fenstertaste(fenster, b.mnuFileNew);
    b.mnuFileOpen = menuepunkt(abbildungen, QStringLiteral("mnuFileOpen"), Text::tr("&Öffne Album"));
    b.mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Fenstertaste(fenster, b.mnuFileOpen);
    QAction* twain = menuepunkt(abbildungen, QStringLiteral("mnuTwainquelle"), Text::tr("&Twain Quelle"));
    // With the action itself as context, the connection ends when the action is destroyed. The
    // lambda needs nothing from the window.
    QObject::connect(twain, &QAction::triggered, twain, [] { Scannerquelle_waehlen(); });

    QMenu* anzeige = leiste->addMenu(Text::tr("&Anzeige"));
    b.mnuGraphik = menuepunkt(anzeige, QStringLiteral("mnuGraphik"), Text::tr("nach &Trennungspunkten"), true);
    // The two view entries are not joined in an action group, so Qt does not untick one when the
    // other is chosen; whoever handles them has to keep exactly one ticked.
    b.mnuGraphik->setChecked(true);
    b.mnuText = menuepunkt(anzeige, QStringLiteral("mnuText"), Text::tr("&Fließtext"), true);
    anzeige->addSeparator();
    b.Wechsel = menuepunkt(anzeige, QStringLiteral("Wechsel"), Text::tr("R&ohtext"));
    // The tag is stored apart from the caption, which is translated and carries an "&".
    Fenster_Tag_setzen(b.Wechsel, Edition::aktuell().ansichtRohtext);
    anzeige->addSeparator();
    b.mnuGroesser = menuepunkt(anzeige, QStringLiteral("mnuGroesser"), Text::tr("Schrift &größer"));
    b.mnuKleiner = menuepunkt(anzeige, QStringLiteral("mnuKleiner"), Text::tr("Schrift &kleiner"));
    b.mnuSchriftart = menuepunkt(anzeige, QStringLiteral("mnuSchriftart"), Text::tr("&Schriftart"));
    anzeige->addSeparator();
    b.DDE = menuepunkt(anzeige, QStringLiteral("DDE"), QStringLiteral("&DDE"), true);

    // The open windows, to switch between them.
    QMenu* fensterliste = leiste->addMenu(Text::tr("&Fenster"));
    fensterliste->setObjectName(QStringLiteral("mnuFenster"));
    Fensterliste_anlegen(*fensterliste, fenster);

    // This entry and the two after it are actions placed directly on the bar, so a click triggers
    // them instead of opening a menu. menuepunkt takes a menu, which is why the object names are
    // set by hand.
    b.mnuTaxliste = leiste->addAction(Text::tr("&Namensliste"));
    b.mnuTaxliste->setObjectName(QStringLiteral("mnuTaxliste"));
    // Until the name list is first built.
    b.mnuTaxliste->setEnabled(false);
    b.mnuHelp = leiste->addAction(QStringLiteral("&?"));
    b.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    b.mnuExport2 = leiste->addAction(Text::tr("&Exportieren"));
    b.mnuExport2->setObjectName(QStringLiteral("mnuExport2"));
}

// Builds the display's popup without showing it. Its cut and copy entries are separate actions
// from mnuCut and mnuCopy, so enabling or connecting one pair does nothing for the other.
void popupAnlegen(QWidget& fenster, Buchbedienung& b)
{
    const bool englisch = Edition::aktuell().englisch();
    b.mnuPopup = new QMenu(&fenster);
    b.mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    QMenu* m = b.mnuPopup;
    b.popQuit = menuepunkt(m, QStringLiteral("popQuit"), Text::tr("Abbrechen"));
    m->addSeparator();
    b.popBild = menuepunkt(m, QStringLiteral("popBild"), Text::tr("Abbildung"));
    m->addSeparator();
    // Both pointers stay null in the English program. The separators belong to the block, so
    // leaving it out does not put two of them side by side.
    if (!englisch) {
        b.popFett = menuepunkt(m, QStringLiteral("popFett"), QStringLiteral("Fett Ein/Aus"));
        m->addSeparator();
        b.popGoogle = menuepunkt(m, QStringLiteral("popGoogle"), QStringLiteral("Google"));
        m->addSeparator();
    }
    b.popClip = menuepunkt(m, QStringLiteral("popClip"), Text::tr("Ausschneiden"));
    b.popCopy = menuepunkt(m, QStringLiteral("popCopy"), Text::tr("Kopieren"));
    m->addSeparator();
    b.popSuchen = menuepunkt(m, QStringLiteral("popSuchen"), Text::tr("Verweis suchen"));
    b.popTabsuchen = menuepunkt(m, QStringLiteral("popTabsuchen"), Text::tr("Tabelle suchen"));
}

} // namespace

// The returned struct is a plain set of pointers and owns nothing. The widgets and actions belong
// to the window through their parents, so the pointers must not be used after the window is gone.
Buchbedienung Bedienung_anlegen(QWidget& fenster, QLayout& aufbau)
{
    Buchbedienung b;
    // The menus must be built before the lines below, which use mnuRichTextSave and the export
    // entries without checking for null.
    menuesAnlegen(fenster, aufbau, b);
    toolbarAnlegen(fenster, b);
    popupAnlegen(fenster, b);

    // The formatted save belongs to the running text; a new window shows
    // the couplet view.
    b.mnuRichTextSave->setEnabled(false);
    // The uploads need publishing installed.
    b.mnuExport_1->setEnabled(Textexport::programm() != nullptr);
    // Asked once while building; if programm() changes from null later, these entries stay as they
    // are until other code enables them.
    b.mnuExport_2->setEnabled(Textexport::programm() != nullptr);
    return b;
}
