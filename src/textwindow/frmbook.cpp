#include "textwindow/frmbook.h"
#include "textwindow/seite_erzeugen.h"

#include "albums/albumtabelle.h"
#include "editions/edition.h"
#include "formatter/formatieren.h"
#include "html/abbildungsliste.h"
#include "mainwindow/hilfe.h"
#include "mainwindow/uebernahme.h"
#include "platform/cp1252.h"
#include "platform/dialoge.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "platform/richbox.h"
#include "settings/dateiliste.h"
#include "settings/einstellungsdialog.h"
#include "settings/ini.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/fenstertag.h"
#include "shared/texttabelle.h"
#include "shared/wartehinweis.h"
#include "textwindow/anzeige.h"
#include "textwindow/fensterregeln.h"
#include "textwindow/namensliste.h"
#include "textwindow/textrahmen.h"
#include "textwindow/vorlaeufig_speichern.h"
#include "textwindow/ziel_zeigen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

const QString kSymbolschrift = QStringLiteral("Florasym");

QTextEdit* textfeld(QWidget* eltern, const QString& name)
{
    auto* feld = new QTextEdit(eltern);
    feld->setObjectName(name);
    return feld;
}

QAction* menuepunkt(QMenu* menue, const QString& name, const QString& beschriftung,
                    bool ankreuzbar = false)
{
    QAction* a = menue->addAction(beschriftung);
    a->setObjectName(name);
    a->setCheckable(ankreuzbar);
    return a;
}

// The record of `fenster`'s text, or null while it is not in the table.
Textfenster_Eintrag* satzVon(const QObject* fenster)
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int n = tabelle.indexVon(fenster);
    return n > 0 ? &tabelle[n] : nullptr;
}

QString neuModus()
{
    return Edition::aktuell().formatierenNeu;
}

} // namespace

// ---------------------------------------------------------------- design

frmBook::frmBook(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBook"));
    setWindowTitle(QStringLiteral("Form1"));
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    setPalette(weiss);
    setAutoFillBackground(true);

    auto* aufbau = new QVBoxLayout(this);
    aufbau->setContentsMargins(5, 0, 0, 0);
    aufbau->setSpacing(5);
    menuesAnlegen();
    toolbarAnlegen();
    aufbau->addWidget(m_picture1);

    // Raw text and display share one place; the view decides which shows.
    m_zieltextEdit = textfeld(this, QStringLiteral("zieltext"));
    m_rTextEdit = textfeld(this, QStringLiteral("r_text"));
    aufbau->addWidget(m_zieltextEdit, 1);
    aufbau->addWidget(m_rTextEdit, 1);
    m_zieltext = new RichBox(m_zieltextEdit);
    m_rText = new RichBox(m_rTextEdit);
    m_formtext = new RichBox(this);
    m_formtext->setObjectName(QStringLiteral("Formtext"));

    // The name list lies over the text while it is called up.
    m_taxliste = new QListWidget(this);
    m_taxliste->setObjectName(QStringLiteral("Taxliste"));
    QPalette gelb = m_taxliste->palette();
    gelb.setColor(QPalette::Base, QColor(255, 255, 0));
    m_taxliste->setPalette(gelb);
    m_taxliste->setGeometry(Masse::twipsZuPixel(3960), 0, Masse::twipsZuPixel(2595),
                            Masse::twipsZuPixel(4155));
    m_taxliste->setVisible(false);
    m_pText = new QLineEdit(QStringLiteral("Text1"), this);
    m_pText->setObjectName(QStringLiteral("P_Text"));
    m_pText->setVisible(false);

    // A new window shows the formatted view.
    m_zieltextEdit->setVisible(false);
    m_rTextEdit->setVisible(true);
    m_edit->setEnabled(true);
}

frmBook::~frmBook() = default;

void frmBook::toolbarAnlegen()
{
    const bool englisch = Edition::aktuell().englisch();
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    const int hoehe = Masse::twipsZuPixel(315);
    m_picture1->setFixedHeight(hoehe);

    QFont zeichen(kSymbolschrift);
    zeichen.setPointSizeF(9.75);
    zeichen.setBold(true);
    QFont klein = font();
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
    };
    const auto z = [](int code) { return QString(cp1252::zeichen(code)); };
    const QList<Knopf> knoepfe = {
        {"Command6", 0, 0, 315, z(131), zeichen,
         tr("An der Cursorposition männliches Genuszeichen einfügen")},
        {"Command7", 360, 360, 315, z(161), zeichen,
         tr("An der Cursorposition weibliches Genuszeichen einfügen")},
        {"Command11", 720, -1, 315, z(159), zeichen,
         QStringLiteral("Genuszeichen 'Arbeiter' in Text einfügen")},
        {"Command1", 1080, 720, 315, z(162), zeichen, tr("Genuszeichen 'zwittrig' in Text einfügen")},
        {"Command2", 1500, 1140, 315, z(163), zeichen, tr("Zeichen für 'einjährige Pflanze'")},
        {"Command4", 1860, 1500, 315, z(164), zeichen, tr("Zeichen für 'zweijährige Pflanze'")},
        {"Command3", 2220, 1860, 315, z(165), zeichen, tr("Zeichen für 'ausdauernde Pflanze'")},
        {"Command5", 2640, 2280, 495, QStringLiteral("Text "), durch, QString()},
        {"Command8", 3180, 2820, 495, QStringLiteral("Text "), font(), QString()},
        {"Command9", 3720, 3360, 315, QStringLiteral("A"), fett, QString()},
        {"Command10", 4080, 3720, 315, QStringLiteral("a"), fett, QString()},
        // The tooltip reads the same, leading "µ" included, in both programs.
        {"Sichern", 4440, 4080, 1065, tr("S&peichern"), fett,
         QStringLiteral("µÄnderungen auf Festplatte sichern")},
        {"Edit", 5520, 5160, 1065, tr("Fixieren"), fett, tr("Änderungen im Rohtext speichern")},
    };
    int rechts = 0;
    for (const Knopf& k : knoepfe) {
        const int links = englisch ? k.linksEnglisch : k.links;
        if (links < 0)
            continue;
        auto* knopf = new QPushButton(k.text, m_picture1);
        knopf->setObjectName(QString::fromLatin1(k.name));
        knopf->setFont(k.schrift);
        knopf->setToolTip(k.hinweis);
        knopf->setGeometry(Masse::twipsZuPixel(links), 0, Masse::twipsZuPixel(k.breite), hoehe);
        rechts = std::max(rechts, knopf->geometry().right() + 1);
        if (knopf->objectName() == QLatin1String("Sichern"))
            m_sichern = knopf;
        else if (knopf->objectName() == QLatin1String("Edit"))
            m_edit = knopf;
    }
    m_picture1->setMinimumWidth(rechts);
}

void frmBook::menuesAnlegen()
{
    const bool englisch = Edition::aktuell().englisch();
    auto* leiste = new QMenuBar(this);
    layout()->setMenuBar(leiste);

    QMenu* datei = leiste->addMenu(tr("&Datei"));
    menuepunkt(datei, QStringLiteral("mnuFileNew"), tr("Text &neu"));
    menuepunkt(datei, QStringLiteral("mnuFileOpen"), tr("Text &öffnen"));
    QAction* speichern = menuepunkt(datei, QStringLiteral("mnuFileSave"), tr("Text &speichern"));
    connect(speichern, &QAction::triggered, this, [this] { mnuFileSave_Click(); });
    menuepunkt(datei, QStringLiteral("mnuTextSave"), tr("Text speichern &als..."));
    menuepunkt(datei, QStringLiteral("mnuNurText"), tr("&Nur-Text speichern"));
    m_mnuRichTextSave = menuepunkt(datei, QStringLiteral("mnuRichTextSave"),
                                   tr("&Formatierten Text speichern"));
    datei->addSeparator();
    m_mnuBackup = menuepunkt(datei, QStringLiteral("mnuBackup"), tr("S&icherungsdatei öffnen"));
    m_mnuBackup->setEnabled(false);
    datei->addSeparator();
    menuepunkt(datei, QStringLiteral("mnuExport"), tr("Text und Bilder e&xportieren"));
    m_mnuExport1 = menuepunkt(datei, QStringLiteral("mnuExport_1"), tr("&1 HTML exportieren FTP1"));
    m_mnuExport2Ftp = menuepunkt(datei, QStringLiteral("mnuExport_2"), tr("&2 HTML exportieren FTP2"));
    datei->addSeparator();
    QAction* pref = menuepunkt(datei, QStringLiteral("mnuPref"), tr("&Einstellungen"));
    connect(pref, &QAction::triggered, this, &frmBook::mnuPref_Click);
    datei->addSeparator();
    QAction* quit = menuepunkt(datei, QStringLiteral("mnuQuit"), tr("B&eenden"));
    connect(quit, &QAction::triggered, this, &frmBook::mnuQuit_Click);
    datei->addSeparator();
    for (int i = 0; i < kDateilistenlaenge; ++i) {
        QAction* a = menuepunkt(datei, QStringLiteral("mnuTextFiles") + QString::number(i),
                                QStringLiteral("mnuTextFiles") + QString::number(i));
        a->setVisible(false);
        m_mnuTextFiles.append(a);
    }
    Dateiliste_anmelden(QStringLiteral("Text Files"), m_mnuTextFiles);

    QMenu* bearbeiten = leiste->addMenu(tr("&Bearbeiten"));
    menuepunkt(bearbeiten, QStringLiteral("mnuCut"), tr("&Ausschneiden"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    menuepunkt(bearbeiten, QStringLiteral("mnuCopy"), tr("&Kopieren"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    menuepunkt(bearbeiten, QStringLiteral("mnuPaste"), tr("&Einfügen"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    bearbeiten->addSeparator();
    menuepunkt(bearbeiten, QStringLiteral("mnuZeiger"), tr("&Zeiger {...} löschen"));
    // The same caption, leading "§" included, in both programs.
    m_mnuFormat = menuepunkt(bearbeiten, QStringLiteral("mnuFormat"), QStringLiteral("§Neu &Formatieren"));
    connect(m_mnuFormat, &QAction::triggered, this, &frmBook::mnuFormat_Click);
    menuepunkt(bearbeiten, QStringLiteral("mnuNumerieren"), tr("&Neu Numerieren"));
    menuepunkt(bearbeiten, QStringLiteral("mnuListe"), tr("Namens&liste neu"));
    bearbeiten->addSeparator();
    QAction* html = menuepunkt(bearbeiten, QStringLiteral("mnuHTML"), tr("&HTML erzeugen"));
    connect(html, &QAction::triggered, this, [this] { HTML_erzeugen_im_Fenster(*this); });
    menuepunkt(bearbeiten, QStringLiteral("mnuStartseite"), tr("&Startseite neu"));
    bearbeiten->addSeparator();
    menuepunkt(bearbeiten, QStringLiteral("mnuUmbenennen"), tr("&Umbenennen"));
    if (!englisch)
        menuepunkt(bearbeiten, QStringLiteral("mnuLoeschen"), QStringLiteral("&Löschen"));

    QMenu* abbildungen = leiste->addMenu(tr("Abb&ildungen"));
    menuepunkt(abbildungen, QStringLiteral("mnuAlbumNeu"), tr("&Neues Album..."))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menuepunkt(abbildungen, QStringLiteral("mnuAlbumOeffnen"), tr("&Öffne Album"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    menuepunkt(abbildungen, QStringLiteral("mnuTwain"), tr("&Twain Quelle"));

    QMenu* anzeige = leiste->addMenu(tr("&Anzeige"));
    m_mnuGraphik = menuepunkt(anzeige, QStringLiteral("mnuGraphik"), tr("nach &Trennungspunkten"), true);
    m_mnuGraphik->setChecked(true);
    // The menus do not tick themselves: each command sets both ticks.
    connect(m_mnuGraphik, &QAction::triggered, this, [this] {
        m_mnuGraphik->setChecked(!m_mnuGraphik->isChecked());
        mnuGraphik_Click();
    });
    m_mnuText = menuepunkt(anzeige, QStringLiteral("mnuText"), tr("&Fließtext"), true);
    connect(m_mnuText, &QAction::triggered, this, [this] {
        m_mnuText->setChecked(!m_mnuText->isChecked());
        mnuText_Click();
    });
    anzeige->addSeparator();
    m_wechsel = menuepunkt(anzeige, QStringLiteral("Wechsel"), tr("R&ohtext"));
    Fenster_Tag_setzen(m_wechsel, Edition::aktuell().ansichtRohtext);
    connect(m_wechsel, &QAction::triggered, this, &frmBook::wechsel_Click);
    anzeige->addSeparator();
    connect(menuepunkt(anzeige, QStringLiteral("mnuGroesser"), tr("Schrift &größer")),
            &QAction::triggered, this, &frmBook::mnuGroesser_Click);
    connect(menuepunkt(anzeige, QStringLiteral("mnuKleiner"), tr("Schrift &kleiner")),
            &QAction::triggered, this, &frmBook::mnuKleiner_Click);
    connect(menuepunkt(anzeige, QStringLiteral("mnuSchriftart"), tr("&Schriftart")),
            &QAction::triggered, this, &frmBook::mnuSchriftart_Click);
    anzeige->addSeparator();
    m_dde = menuepunkt(anzeige, QStringLiteral("DDE"), QStringLiteral("&DDE"), true);
    connect(m_dde, &QAction::triggered, this, [this] {
        m_dde->setChecked(!m_dde->isChecked());
        DDE_Click();
    });

    // The open windows, to switch between them.
    QMenu* fenster = leiste->addMenu(tr("&Fenster"));
    fenster->setObjectName(QStringLiteral("mnuFenster"));
    connect(fenster, &QMenu::aboutToShow, this, [fenster] {
        fenster->clear();
        const Texttabelle& tabelle = Texttabelle::programm();
        for (int i = 1; i <= tabelle.Textanzahl(); ++i) {
            auto* buch = qobject_cast<frmBook*>(tabelle.Textfenster(i));
            if (!buch)
                continue;
            QAction* a = fenster->addAction(buch->windowTitle());
            a->setCheckable(true);
            a->setChecked(i == tabelle.Aktueller_Text());
            QPointer<frmBook> ziel(buch);
            QObject::connect(a, &QAction::triggered, buch, [ziel] {
                if (ziel)
                    ziel->zeigen();
            });
        }
    });

    m_mnuTaxliste = leiste->addAction(tr("&Namensliste"));
    m_mnuTaxliste->setObjectName(QStringLiteral("mnuTaxliste"));
    QAction* hilfe = leiste->addAction(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("mnuHelp"));
    connect(hilfe, &QAction::triggered, this, &frmBook::mnuHelp_Click);
    m_mnuExport2 = leiste->addAction(tr("&Exportieren"));
    m_mnuExport2->setObjectName(QStringLiteral("mnuExport2"));
}

// ---------------------------------------------------------------- lifecycle

void frmBook::Form_Load()
{
    Dateiliste_zeigen(QStringLiteral("Text Files"));

    // Place and size: at the top left of the frame, as high as its area, and
    // about half as wide, leaving the rest to whole album columns.
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (rahmen && rahmen->mdiArea()) {
        const QSize innen = rahmen->mdiArea()->viewport()->size();
        Albumvorgaben.Zellgroesse = Albumanzahl() >= 1
            ? Albumvorgaben.Zellgroesse
            : static_cast<int>(Zahlwert(Ini_lesen(QStringLiteral("illu"), QStringLiteral("Format"),
                                                  QStringLiteral("151"))));
        const int breite = Fensterbreite(innen.width(), rahmen->isMaximized(), Albumvorgaben.Zellgroesse,
                                         style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                                         style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
        rahmen->move(0, 0);
        rahmen->resize(breite, innen.height());
    }

    // The raw text's indents match the display's after a formatting run.
    m_zieltext->setSelStart(0);
    m_zieltext->setSelLength(m_zieltext->length());
    m_zieltext->setSelIndent(7);
    m_zieltext->setSelHangingIndent(50);
    m_zieltext->setSelStart(0);

    const bool formatiert = wechselTag() == Edition::aktuell().ansichtRohtext;
    m_rTextEdit->setVisible(formatiert);
    m_zieltextEdit->setVisible(!formatiert);
    m_edit->setEnabled(formatiert);

    Textrahmen* textrahmen = Textrahmen::programm();
    m_dde->setEnabled(!Einstellungen.Datenbankprogramm.isEmpty());
    m_dde->setChecked(textrahmen && textrahmen->ddeVerbunden());

    const QString ftp = QStringLiteral("ftp") + Einstellungen.Bearbeiter;
    m_mnuExport1->setText(Exportbeschriftung(
        tr("&1 HTML exportieren FTP1"), Ini_lesen(ftp, QStringLiteral("hostname"), QString())));
    m_mnuExport2Ftp->setText(Exportbeschriftung(
        tr("&2 HTML exportieren FTP2"), Ini_lesen(ftp, QStringLiteral("hostname2"), QString())));
}

void frmBook::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // The name list stays on top of the boxes where it lies.
    m_taxliste->raise();
}

void frmBook::Form_Activate()
{
    const int n = Fensternummer(this);
    if (m_zustand.Aktivierung_laeuft || n < 1 || !Texttabelle::programm().gueltig(n))
        return;
    m_zustand.Aktivierung_laeuft = true;
    Texttabelle& tabelle = Texttabelle::programm();
    tabelle.Aktueller_Text_setzen(n);
    QPointer<frmBook> selbst(this);
    QCoreApplication::processEvents();
    if (!selbst)
        return;
    struct Ende
    {
        frmBook* f;
        ~Ende() { f->m_zustand.Aktivierung_laeuft = false; }
    } ende{this};

    // The window may have moved in the table while events ran.
    const int index = Fensternummer(this);
    if (!tabelle.gueltig(index))
        return;
    Textfenster_Eintrag& e = tabelle[index];
    if (Ladeumgebung* umgebung = Ladeumgebung::programm())
        umgebung->tabWaehlen(index - 1);
    Textrahmen* rahmen = Textrahmen::programm();
    if (rahmen && rahmen->ganzesAlbum() != e.Ganzes_Album)
        e.Ganzes_Album = rahmen->ganzesAlbum();

    if (wechselTag() == Edition::aktuell().ansichtRohtext) {
        if (m_rTextEdit->isVisible())
            m_rTextEdit->setFocus();
    } else if (m_zieltextEdit->isVisible()) {
        m_zieltextEdit->setFocus();
    }

    if (rahmen) {
        switch (Seitenstand_fuer(Seitenpfad_fuer(e), e.Aenderungszeit, Einstellungen.Stammverzeichnis)) {
        case Seitenstand::Aelter:
            rahmen->seitenknopfFaerben(Seitenknopf_gelb());
            break;
        case Seitenstand::Aktuell:
            rahmen->seitenknopfFaerben(Seitenknopf_gruen());
            break;
        case Seitenstand::Fehlt:
            rahmen->seitenknopfFaerben(QColor());
            break;
        }
    }
    const QString sicherung = Sicherungsdatei_Pfad(e.Pfad);
    const auto datei = sicherung.isEmpty() ? std::nullopt
                                           : Pfad::aufloesen(sicherung, Einstellungen.Stammverzeichnis);
    m_mnuBackup->setEnabled(datei && QFileInfo(*datei).isFile());
}

void frmBook::Form_QueryUnload(bool& Cancel, int)
{
    const int n = Fensternummer(this);
    if (n < 1 || !Texttabelle::programm().gueltig(n))
        return;
    const Edition& edition = Edition::aktuell();
    Dialoge& dialoge = Dialoge::instanz();

    if (eintrag().Fixieren_offen) {
        const auto antwort = dialoge.meldung(
            tr("Sollen die Änderungen in %1 in den Rohtext übertragen werden").arg(eintrag().Dateiname),
            tr("Trennungspunkt wechseln"), Dialoge::Knoepfe::JaNein, Dialoge::Symbol::Fehler);
        if (antwort == Dialoge::Antwort::Ja) {
            ::Sichern(n);
        } else {
            eintrag().Fixieren_offen = false;
            setzeEditFarbe(QColor());
        }
    }
    if (!eintrag().Geaendert)
        return;

    if (windowTitle().contains(edition.zwischenablage)) {
        setWindowTitle(edition.ohneNamen);
        eintrag().Dateiname = edition.ohneNamen;
    }
    const auto antwort = dialoge.meldung(
        tr("Änderungen des textes speichern in %1?").arg(eintrag().Dateiname),
        tr("Änderungen nicht gesichert"), Dialoge::Knoepfe::JaNeinAbbrechen, Dialoge::Symbol::Frage);
    switch (antwort) {
    case Dialoge::Antwort::Ja:
        // Closing never loses edits: a save that does not succeed keeps the
        // window open and the text marked changed.
        if (!mnuFileSave_Click())
            Cancel = true;
        break;
    case Dialoge::Antwort::Nein:
        eintrag().Geaendert = false;
        setzeSichernFarbe(QColor());
        break;
    default:
        Cancel = true;
        break;
    }
}

void frmBook::Form_Unload()
{
    Texttabelle& tabelle = Texttabelle::programm();
    const int n = tabelle.indexVon(this);
    if (n < 1)
        return;
    // The album windows the text's album would release come with the album store.
    tabelle[n].Albumnummer = 0;

    if (tabelle.Textanzahl() < 2) {
        // The last window remembers its group for the next start.
        const QString profil =
            Ini_lesen(QStringLiteral("bearbeiter"), Einstellungen.Bearbeiter, QString());
        if (!profil.isEmpty()
            && !Ini_schreiben(profil, QStringLiteral("gruppe"), tabelle[1].Gruppe))
            Ini_Schreibfehler_melden();
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->seitenknopfFaerben(QColor());
    }
    tabelle.entfernen(n);
    emit geschlossen(n);

    // The later windows move down and take their new numbers.
    Albumtabelle& alben = Albumtabelle::programm();
    for (int v = 1; v <= tabelle.Textanzahl(); ++v) {
        tabelle[v].Albumnummer = Album_des_Textes(alben, tabelle[v].Dateiname);
        if (v < n)
            continue;
        if (auto* buch = qobject_cast<frmBook*>(tabelle.Textfenster(v)))
            buch->beschriftungenErneuern(v);
    }
    if (Ladeumgebung* umgebung = Ladeumgebung::programm()) {
        umgebung->tabsSetzen(tabelle.Textanzahl());
        if (tabelle.Textanzahl() > 0)
            umgebung->tabWaehlen(tabelle.Aktueller_Text() - 1);
    }
}

void frmBook::beschriftungenErneuern(int index)
{
    Textfenster_Eintrag e = Texttabelle::programm()[index];
    const bool unbenannt = e.Dateiname == Edition::aktuell().ohneNamen;
    bool fensterNeu = unbenannt;
    if (!unbenannt) {
        // A named text's caption shows its file's time; without the file the
        // caption stays as it was.
        const auto datei = Pfad::aufloesen(e.Pfad, Einstellungen.Stammverzeichnis);
        if (datei && QFileInfo(*datei).isFile()) {
            e.Aenderungszeit = QFileInfo(*datei).lastModified();
            fensterNeu = true;
        }
    }
    const Ueberschriften u = Ueberschriften_fuer(index, e);
    if (fensterNeu)
        setWindowTitle(u.fenster);
    if (Ladeumgebung* umgebung = Ladeumgebung::programm())
        umgebung->tabBeschriften(index - 1, u.tab);
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
        rahmen->move(0, 0);
}

void frmBook::closeEvent(QCloseEvent* ereignis)
{
    bool abbrechen = false;
    Form_QueryUnload(abbrechen, 0);
    if (abbrechen) {
        ereignis->ignore();
        return;
    }
    Form_Unload();
    ereignis->accept();
}

// ---------------------------------------------------------------- views and modes

void frmBook::hintergrundWie(const QTextEdit* box)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, box->palette().color(QPalette::Base));
    setPalette(p);
}

void frmBook::anzeigeLeeren()
{
    RichBox& anzeige = r_text();
    anzeige.setText(QString());
    anzeige.setSelColor(Farben::palette(0));
    anzeige.setSelBold(false);
}

void frmBook::wechsel_Click()
{
    const Edition& edition = Edition::aktuell();
    const int n = Fensternummer(this);
    Textfenster_Eintrag* e = satzVon(this);
    Textrahmen* rahmen = Textrahmen::programm();
    QPointer<frmBook> selbst(this);

    if (wechselTag() == edition.ansichtRohtext) {
        // To the raw text, at the lead the display shows at its caret.
        if (Hat_Durchgestrichenes(r_text())) {
            Dialoge::instanz().meldung(Durchgestrichen_Meldung());
            return;
        }
        anzeigeZeigen(false);
        const QString ziffer = Leitziffer_vor(r_text().text(), r_text().selStart());
        if (e)
            ::Sichern(n);
        if (!selbst)
            return;
        rohtextZeigen(true);
        RichBox& roh = zieltext();
        const QString text = roh.text();
        const int fund = Ziel_suchen(text, ziffer);
        if (fund >= 0) {
            // From the end, so the lead comes into view at the top.
            roh.setSelStart(roh.length());
            m_zieltextEdit->ensureCursorVisible();
            roh.setSelStart(fund);
            roh.setSelLength(static_cast<int>(ziffer.size()));
            m_zieltextEdit->ensureCursorVisible();
        } else {
            roh.setSelStart(0);
        }
        hintergrundWie(m_zieltextEdit);
        wechselSetzen(Ansicht_formatiert(), tr("F&ormatiert"));
        if (rahmen)
            rahmen->rohtextSchalter(true);
        if (e)
            e->Ansicht = Ansicht_formatiert();
        m_edit->setEnabled(false);
        return;
    }

    // To the display, at the lead of the raw caret.
    wechselSetzen(edition.ansichtRohtext, tr("R&ohtext"));
    const int a = zieltext().selStart();
    if (rahmen)
        rahmen->rohtextSchalter(false);
    m_edit->setEnabled(true);
    if (e)
        e->Ansicht = edition.ansichtRohtext;
    rohtextZeigen(false);
    if (fliesstext()) {
        anzeigeLeeren();
        r_text().setText(zieltext().text());
        Formatieren(*this, neuModus());
        if (!selbst)
            return;
    }
    const QString text = zieltext().text();
    const int raute = Raute_vor(text, a + 1);
    const QString ziffer = raute <= 1 ? QStringLiteral("#1") : Leitziffer_vor(text, a);
    Ziel_zeigen(ziffer);
    if (!selbst)
        return;
    hintergrundWie(m_rTextEdit);
    anzeigeZeigen(true);
}

void frmBook::mnuGraphik_Click()
{
    if (m_mnuGraphik->isChecked())
        return;
    QPointer<frmBook> selbst(this);
    const int n = Fensternummer(this);
    if (const Textfenster_Eintrag* e = satzVon(this); e && e->Fixieren_offen)
        test_edit(n);
    if (!selbst)
        return;
    m_mnuText->setChecked(false);
    m_mnuGraphik->setChecked(true);
    const QString ziffer = r_text().length() == 0
        ? QStringLiteral("#1")
        : Leitziffer_vor(r_text().text(), r_text().selStart());
    Ziel_zeigen(ziffer);
    if (!selbst)
        return;
    m_mnuText->setText(tr("&Fließtext"));
    m_mnuRichTextSave->setEnabled(false);
}

void frmBook::mnuText_Click()
{
    if (m_mnuText->isChecked())
        return;
    QPointer<frmBook> selbst(this);
    Wartehinweis& warten = Wartehinweis::instanz();
    warten.anzeigen(Wartehinweis::Standardtext());
    struct Ende
    {
        Wartehinweis& w;
        ~Ende() { w.verbergen(Wartehinweis::Standardtext()); }
    } ende{warten};
    QCoreApplication::processEvents();
    if (!selbst)
        return;
    const int n = Fensternummer(this);
    if (const Textfenster_Eintrag* e = satzVon(this); e && e->Fixieren_offen)
        test_edit(n);
    if (!selbst)
        return;
    fliesstextEinstellen();

    // The lead on view: the display's first "#" (in the couplet view it holds
    // the shown couplet).
    const QString anzeigetext = r_text().text();
    QString ziffer = QStringLiteral("#1");
    if (!anzeigetext.isEmpty()) {
        const QString gelesen = Leitziffer_an(anzeigetext, static_cast<int>(anzeigetext.indexOf(u'#')));
        if (gelesen.size() > 1)
            ziffer = gelesen;
    }

    anzeigeZeigen(false);
    anzeigeLeeren();
    r_text().setText(zieltext().text());
    if (const Textfenster_Eintrag* e = satzVon(this))
        m_abba = Abbildungsliste_neu(zieltext().text(), e->Gruppenordner, Einstellungen.Stammverzeichnis);
    QCoreApplication::processEvents();
    if (!selbst)
        return;
    Formatieren(*this, neuModus());
    if (!selbst)
        return;
    anzeigeZeigen(true);
    if (ziffer != QLatin1String("#1"))
        Ziel_zeigen(ziffer);
}

void frmBook::mnuFormat_Click()
{
    if (Aktueller_Text() > 0 && satzVon(this))
        Formatieren(*this, neuModus());
}

void frmBook::schriftAendern(const QString& name, int groesse)
{
    groesse = Schriftgroesse_begrenzen(groesse);
    const QString abschnitt = QStringLiteral("schrift");
    bool geschrieben = true;
    bool geaendert = false;
    if (groesse != Einstellungen.Schriftgroesse) {
        Einstellungen.Schriftgroesse = groesse;
        geschrieben = Ini_schreiben(abschnitt, QStringLiteral("Size"), QString::number(groesse));
        geaendert = true;
    }
    if (!name.isEmpty() && name != Einstellungen.Schriftart) {
        Einstellungen.Schriftart = name;
        geschrieben = Ini_schreiben(abschnitt, QStringLiteral("Font"), name) && geschrieben;
        geaendert = true;
    }
    if (!geschrieben)
        Ini_Schreibfehler_melden();
    if (geaendert && satzVon(this))
        Formatieren(*this, QString());
}

void frmBook::mnuGroesser_Click()
{
    schriftAendern(QString(), Einstellungen.Schriftgroesse + 1);
}

void frmBook::mnuKleiner_Click()
{
    schriftAendern(QString(), Einstellungen.Schriftgroesse - 1);
}

void frmBook::mnuSchriftart_Click()
{
    QFont vorgabe(Einstellungen.Schriftart);
    vorgabe.setPointSize(Schriftgroesse_begrenzen(Einstellungen.Schriftgroesse));
    const auto gewaehlt = Dialoge::instanz().schriftWaehlen(vorgabe);
    if (!gewaehlt)
        return;
    const qreal punkte = gewaehlt->pointSizeF();
    schriftAendern(gewaehlt->family(), punkte > 0 ? qRound(punkte) : Einstellungen.Schriftgroesse);
}

void frmBook::DDE_Click()
{
    if (m_dde->isChecked()) {
        // The link to the companion stays open.
        m_dde->setChecked(false);
    } else {
        if (Textrahmen* rahmen = Textrahmen::programm())
            rahmen->ddeStarten();
        m_dde->setChecked(true);
    }
    if (Textfenster_Eintrag* e = satzVon(this))
        e->Namen_geprueft = m_dde->isChecked();
}

// ---------------------------------------------------------------- showing a lead

void frmBook::fokussieren()
{
    zeigen();
    if (m_rTextEdit->isVisible())
        m_rTextEdit->setFocus();
    else if (m_zieltextEdit->isVisible())
        m_zieltextEdit->setFocus();
}

void frmBook::Ziel_zeigen(const QString& ziel)
{
    Texttabelle& tabelle = Texttabelle::programm();
    if (tabelle.indexVon(this) < 1)
        return;
    const Edition& edition = Edition::aktuell();
    QPointer<frmBook> selbst(this);

    // The window comes to the front and its text is the current one.
    tabelle.Aktueller_Text_setzen(tabelle.indexVon(this));
    fokussieren();
    QCoreApplication::processEvents();
    if (!selbst || tabelle.indexVon(this) < 1)
        return;

    // Edits of the shown couplet go into the raw text before it changes.
    if (!fliesstext() && eintrag().Fixieren_offen) {
        Edit_Click0(tabelle.indexVon(this), false);
        if (!selbst || tabelle.indexVon(this) < 1)
            return;
    }

    // A text without lead numbers can only be shown raw.
    {
        const QString roh = zieltext().text();
        if (!roh.contains(u'#') && !roh.startsWith(QLatin1String("+++"))) {
            if (wechselTag() == edition.ansichtRohtext) {
                // As the view switch does, the raw text takes the display's place.
                anzeigeZeigen(false);
                rohtextZeigen(true);
                hintergrundWie(m_zieltextEdit);
                wechselSetzen(Ansicht_formatiert(), tr("F&ormatiert"));
                eintrag().Ansicht = Ansicht_formatiert();
                m_edit->setEnabled(false);
                // Both programs say this in German.
                Dialoge::instanz().meldung(QStringLiteral("Es ist noch keine Leitziffer #1 vorhanden"),
                                           QStringLiteral("Text geladen"), Dialoge::Knoepfe::Ok,
                                           Dialoge::Symbol::Warnung);
            }
            return;
        }
    }

    if (wechselTag() != edition.ansichtRohtext) {
        wechsel_Click();
        if (!selbst || tabelle.indexVon(this) < 1)
            return;
    }
    tabelle.Aktueller_Text_setzen(tabelle.indexVon(this));

    const QString roh = zieltext().text();
    const Zielort ort = Zielort_bestimmen(roh, Ziel_vorbereiten(ziel));
    if (ort.namensstelle >= 0) {
        const int raute = Raute_vor(roh, ort.namensstelle);
        zieltext().setSelStart(std::max(raute, 0));
    }

    if (fliesstext()) {
        const QString ziffer = Leitziffer_an(roh, ort.anfang);
        fliesstextZeigen(ziffer.size() > 1 ? ziffer : ort.ziel);
        return;
    }

    // The couplet view: the couplet, with the header when it is the first.
    anzeigeZeigen(false);
    anzeigeLeeren();
    r_text().setSelFontSize(Schriftgroesse_begrenzen(Einstellungen.Schriftgroesse));
    const Ausschnitt teil = Ausschnitt_fuer(roh, ort);
    r_text().setSelText(teil.text);
    eintrag().Ausschnitt_Beginn = teil.beginn;
    eintrag().Ausschnitt_Laenge = r_text().length();
    Formatieren(*this, neuModus());
    if (!selbst || tabelle.indexVon(this) < 1)
        return;
    // Shown also when another window's run kept the formatter busy.
    anzeigeZeigen(true);
    r_text().setSelStart(std::min(1, r_text().length()));

    if (ort.anfang < 0 && !r_text().text().startsWith(QLatin1String("+++"))) {
        // A text that only refers to another key, but whose reference no
        // longer stands first once formatted.
        anzeigeLeeren();
        r_text().setSelText(roh);
        eintrag().Ausschnitt_Beginn = 1;
        eintrag().Ausschnitt_Laenge = r_text().length();
        Dialoge::instanz().meldung(
            tr("Text muß zum Navigieren noch mit Ankern # und Verweisen ... versehen werden"),
            tr("Text laden"));
        if (!selbst)
            return;
        Formatieren(*this, neuModus());
        if (!selbst)
            return;
    }
    zieltext().setSelStart(ort.anfang < 0 ? 0 : ort.anfang + 1);
}

void frmBook::fliesstextZeigen(const QString& token)
{
    RichBox& anzeige = r_text();
    const QString text = anzeige.text();
    const int fund = Ziel_suchen(text, token);
    if (fund < 0)
        return;
    anzeige.setSelStart(fund);
    anzeige.setSelLength(static_cast<int>(token.size()));
    m_rTextEdit->ensureCursorVisible();
    if (fund == 0)
        return;
    int schreibmarke = fund;
    if (!token.contains(u'#')) {
        schreibmarke = std::max(Raute_vor(text, fund), 0);
        anzeige.setSelStart(schreibmarke);
    }

    // The album shows the figures of the couplet on view.
    const QString praefix = Edition::aktuell().abbildungsverweis;
    const QString block = Block_an(text, schreibmarke);
    if (block.isEmpty() || !block.contains(praefix))
        return;
    const Textfenster_Eintrag& e = eintrag();
    if (e.Albumnummer < 1)
        return;
    const QList<int> nummern = Abbildungsnummern(block, praefix);
    if (e.Ganzes_Album == 1) {
        Albumtabelle::programm().Erstes_Bild_setzen(e.Albumnummer, nummern.first());
    } else {
        abbildungsmarkenLoeschen();
        for (int nummer : nummern)
            abbildungMarkieren(nummer);
    }
}

void Ziel_zeigen(const QString& ziel)
{
    if (auto* buch = qobject_cast<frmBook*>(Textfenster(Aktueller_Text())))
        buch->Ziel_zeigen(ziel);
}

void frmBook::Namensliste_neu()
{
    Wartehinweis& warten = Wartehinweis::instanz();
    warten.anzeigen(Wartehinweis::Standardtext());
    m_taxliste->clear();
    m_taxliste->addItems(Namensliste(zieltext().text()));
    m_mnuTaxliste->setEnabled(m_taxliste->count() > 0);
    warten.verbergen(Wartehinweis::Standardtext());
}

// ---------------------------------------------------------------- file menu and help

bool frmBook::mnuFileSave_Click()
{
    Textfenster_Eintrag* e = satzVon(this);
    if (!e)
        return false;
    QString fehler;
    if (!Vorlaeufig_speichern(*e, zieltext(), Einstellungen.Stammverzeichnis, fehler)) {
        Dialoge::instanz().meldung(tr("%1 wurde nicht gespeichert.").arg(e->Dateiname) + QLatin1Char('\n')
                                       + fehler,
                                   QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
        return false;
    }
    e->Geaendert = false;
    setzeSichernFarbe(QColor());
    return true;
}

void frmBook::mnuHelp_Click()
{
    const QString seite = QStringLiteral("textseiten.html");
    if (!Hilfe::instanz().zeigen(seite))
        Dialoge::instanz().meldung(
            QCoreApplication::translate("frmMDI", "Die Hilfeseite „%1“ konnte nicht angezeigt werden.")
                .arg(seite),
            QString(), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Warnung);
}

void frmBook::mnuPref_Click()
{
    Einstellungsdialog::instanz().zeigen();
}

void frmBook::mnuQuit_Click()
{
    if (Textrahmen* rahmen = Textrahmen::programm())
        rahmen->beenden();
}

// ---------------------------------------------------------------- Formatierziel and Ladeziel

Textfenster_Eintrag& frmBook::eintrag()
{
    return Texttabelle::programm().eintrag(Fensternummer(this));
}

bool frmBook::fliesstext() const
{
    return m_mnuText->isChecked();
}

bool frmBook::namenspruefung() const
{
    return m_dde->isChecked();
}

int frmBook::anzeigebreite() const
{
    return m_rTextEdit->width();
}

void frmBook::anzeigeZeigen(bool sichtbar)
{
    m_rTextEdit->setVisible(sichtbar);
}

void frmBook::knoepfeFreigeben(bool frei)
{
    m_sichern->setEnabled(frei);
    m_edit->setEnabled(frei);
}

void frmBook::setzeEditFarbe(const QColor& farbe)
{
    m_editFarbe = farbe;
    knopfFaerben(m_edit, farbe);
}

void frmBook::fokusAufAnzeige()
{
    m_rTextEdit->setFocus();
}

void frmBook::abbildungenLaden()
{
    Abbildungen_laden(*this);
}

bool frmBook::abbildungMarkieren(int nummer)
{
    return Albumtabelle::programm().Abbildungsmarke_setzen(eintrag().Albumnummer, nummer,
                                                           QStringLiteral("1"));
}

void frmBook::abbildungsmarkenLoeschen()
{
    const int album = eintrag().Albumnummer;
    if (album < 1)
        return;
    Albumtabelle& alben = Albumtabelle::programm();
    for (int k = alben.Bildanzahl(album); k >= 1; --k)
        alben.Abbildungsmarke_setzen(album, k, QString());
}

QString frmBook::wechselTag() const
{
    return Fenster_Tag(m_wechsel);
}

void frmBook::wechselSetzen(const QString& tag, const QString& beschriftung)
{
    Fenster_Tag_setzen(m_wechsel, tag);
    m_wechsel->setText(beschriftung);
}

void frmBook::fliesstextEinstellen()
{
    m_mnuText->setChecked(true);
    m_mnuGraphik->setChecked(false);
    m_mnuRichTextSave->setEnabled(true);
}

void frmBook::rohtextZeigen(bool sichtbar)
{
    m_zieltextEdit->setVisible(sichtbar);
}

void frmBook::setzeSichernFarbe(const QColor& farbe)
{
    m_sichernFarbe = farbe;
    knopfFaerben(m_sichern, farbe);
}

void frmBook::ueberschriftSetzen(const QString& text)
{
    setWindowTitle(text);
}

void frmBook::zeigen()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* oben = rahmen ? static_cast<QWidget*>(rahmen) : this;
    show();
    oben->show();
    oben->raise();
    if (rahmen && rahmen->mdiArea())
        rahmen->mdiArea()->setActiveSubWindow(rahmen);
}

void frmBook::knopfFaerben(QPushButton* knopf, const QColor& farbe)
{
    QPalette p = QApplication::palette(knopf);
    if (farbe.isValid())
        p.setColor(QPalette::Button, farbe);
    knopf->setPalette(p);
}
