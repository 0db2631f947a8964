/*
 * Lets the user pick a key text or page and loads it, or loads a handed-over file straight from
 * the constructor. The local tab shows the group's key folder or the cache, while the web tab,
 * enabled only in online mode, lists published pages. Whichever list is used, the chosen name ends
 * up in m_txtLoadList, from which cmdOpenBook_Click builds a path or a server address. Loading
 * goes through the member Tabelle_laden, which records the outcome for ergebnis() and fertig().
 * aufbauen has to run before Form_Load, which fills the widgets it made.
 */
#include "mainwindow/frmopenbook.h"

#include "editions/edition.h"
#include "platform/pfad.h"
#include "settings/einstellungsregeln.h"
#include "settings/schluesselliste.h"
#include "shared/ansichtszustand.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "shared/hauptfensterzustand.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The masks of the text mode and of the HTML mode, by position.
QStringList maskentexte(bool textmodus)
{
    // The order must match maskeAn, which turns a position in the box into a pattern. Positions 1
    // and 2 mean the same in both modes; only the HTML mode offers 3 and 4.
    if (textmodus)
        return {frmOpenBook::tr("Bestimmungsdateien (*.txt; *.rtf)"), frmOpenBook::tr("Textdateien (*.txt)"),
                frmOpenBook::tr("Formatierte Dateien(*.rtf)")};
    return {frmOpenBook::tr("Bestimmungsdateien (*.htm)"), frmOpenBook::tr("Textdateien (*.txt)"),
            frmOpenBook::tr("Formatierte Dateien(*.rtf)"), frmOpenBook::tr("HTML-Dateien (*.htm)"),
            frmOpenBook::tr("Alle Dateien (*.*)")};
}

QString maskeAn(int position, bool textmodus)
{
    // Only position 0 depends on the mode. Whatever lies outside 0 to 3, including the -1 of a box
    // without a selection, falls to "*.*".
    switch (position) {
    case 0: return textmodus ? QStringLiteral("*.rtf;*.txt") : QStringLiteral("*.htm");
    case 1: return QStringLiteral("*.txt");
    case 2: return QStringLiteral("*.rtf");
    case 3: return QStringLiteral("*.htm");
    default: return QStringLiteral("*.*");
    }
}

// A published page the web tab lists: its name holds ".htm" and is one
// file name, so the key text beside it on the server is one name too.
bool webeintrag(const QString& name)
{
    // The search is case-sensitive and looks anywhere in the name: "a.htm" and "a.html" pass,
    // "A.HTM" does not.
    return name.contains(QLatin1String(".htm")) && Pfad::gueltigerDateiname(name) && name != QLatin1String("..");
}

// The key text of a published page: its name up to the last "." and ".txt".
QString textzurSeite(const QString& seite)
{
    // "key.v2.htm" gives "key.v2.txt", and a name without a dot just gains ".txt". A dot at
    // position 0 is not taken as the start of an extension, so the name is kept whole.
    const int punkt = seite.lastIndexOf(QLatin1Char('.'));
    return (punkt > 0 ? seite.left(punkt) : seite) + QLatin1String(".txt");
}

} // namespace

frmOpenBook::frmOpenBook(Tabellenumgebung& umgebung, QWidget* parent)
    : QDialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmOpenBook"));
    setWindowTitle(tr("Bestimmungstabelle öffnen"));
    setModal(true);
    // A hand-over opens its file and is done: no lists are built for it.
    const QString uebergabe = Hauptfensterzustand.Uebergabe_Datei;
    // On this path aufbauen does not run: m_ordner and the widget pointers stay null, so accessors
    // such as dateiliste() must not be used, only ergebnis() and fertig(). Clearing
    // Uebergabe_Datei lets the next dialog come up with its lists.
    if (!uebergabe.isEmpty()) {
        Tabelle_laden(uebergabe, Uebergabe_Name(uebergabe));
        Hauptfensterzustand.Uebergabe_Datei.clear();
        return;
    }
    aufbauen();
    Form_Load();
}

void frmOpenBook::aufbauen()
{
    m_sstab1 = new QTabWidget(this);
    m_sstab1->setObjectName(QStringLiteral("SSTab1"));
    auto* lokal = new QWidget;
    m_txtLoadList = new QLineEdit(lokal);
    m_txtLoadList->setObjectName(QStringLiteral("txtLoadList"));
    // The second callback uses m_ordner and m_cmdOpenBook, so it must not fire before both are
    // set; the button is made further down.
    m_ordner = new Ordnerbereich(lokal, [this](int position) { return maskeAn(position, m_textmodus); }, [this] {
        Erste_Datei_waehlen();
        Schalter_pruefen();
    });
    m_option1 = new QRadioButton(tr("Stammverzeichnis"), lokal);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option2 = new QRadioButton(QStringLiteral("Cache"), lokal);
    m_option2->setObjectName(QStringLiteral("Option2"));

    auto* raster = new QGridLayout(lokal);
    const Ordnerbeschriftung beschriftung = m_ordner->beschriftungen(lokal, m_txtLoadList);
    raster->addWidget(beschriftung.name, 0, 0);
    raster->addWidget(beschriftung.ordner, 0, 1);
    raster->addWidget(m_txtLoadList, 1, 0);
    raster->addWidget(dateiliste(), 2, 0);
    raster->addWidget(dirLoadList(), 1, 1, 2, 1);
    raster->addWidget(beschriftung.maske, 3, 0);
    raster->addWidget(cboFileMask(), 4, 0);
    auto* optionen = new QHBoxLayout;
    optionen->addWidget(m_option1);
    optionen->addWidget(m_option2);
    raster->addLayout(optionen, 4, 1);
    m_sstab1->addTab(lokal, tr("Lokaler Rechner oder Netzwerk"));

    auto* web = new QWidget;
    m_webLoadList = new QListWidget(web);
    m_webLoadList->setObjectName(QStringLiteral("WebLoadList"));
    m_text1 = new QLineEdit(web);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setReadOnly(true);
    auto* webAufbau = new QVBoxLayout(web);
    webAufbau->addWidget(m_text1);
    webAufbau->addWidget(m_webLoadList);
    m_sstab1->addTab(web, tr("Entfernter Rechner"));

    m_cmdOpenBook = new QPushButton(tr("&Tabelle laden"), this);
    m_cmdOpenBook->setObjectName(QStringLiteral("cmdOpenBook"));
    m_cmdOpenBook->setEnabled(false);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the name box
    // could then press one. eventFilter handles that Enter itself and makes this button the
    // default only while the file list has the focus.
    m_cmdOpenBook->setAutoDefault(false);
    m_cmdCancel = new QPushButton(tr("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setAutoDefault(false);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_cmdOpenBook);
    knoepfe->addWidget(m_cmdCancel);
    knoepfe->addStretch();
    auto* aufbau = new QHBoxLayout(this);
    aufbau->addWidget(m_sstab1, 1);
    aufbau->addLayout(knoepfe);

    // clicked is not emitted by setChecked, which is why Form_Load calls einstellen itself after
    // choosing an option.
    connect(m_option1, &QRadioButton::clicked, this, &frmOpenBook::einstellen);
    connect(m_option2, &QRadioButton::clicked, this, &frmOpenBook::einstellen);
    connect(dateiliste(), &QListWidget::itemClicked, this, &frmOpenBook::namenUebernehmen);
    connect(dateiliste(), &QListWidget::itemDoubleClicked, this, [this] {
        namenUebernehmen();
        cmdOpenBook_Click();
    });
    connect(m_webLoadList, &QListWidget::itemClicked, this, [this](QListWidgetItem* eintrag) {
        // cmdOpenBook_Click reads the name from m_txtLoadList on both tabs; m_text1 merely
        // displays it on this one.
        m_txtLoadList->setText(eintrag->text());
        m_text1->setText(eintrag->text());
    });
    connect(m_webLoadList, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* eintrag) {
        m_txtLoadList->setText(eintrag->text());
        m_text1->setText(eintrag->text());
        cmdOpenBook_Click();
    });
    connect(m_cmdOpenBook, &QPushButton::clicked, this, &frmOpenBook::cmdOpenBook_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        // Cancelling counts as finished too, so fertig() alone does not prove that a text was
        // loaded. m_ergebnis keeps what the last open left there.
        m_fertig = true;
        reject();
    });
    m_txtLoadList->installEventFilter(this);
    dateiliste()->installEventFilter(this);
}

// Both branches call einstellen, so the local tab's folder and masks are set up even when the web
// tab is in front.
void frmOpenBook::Form_Load()
{
    if (Ansichtszustand.Online_Modus) {
        m_sstab1->setTabEnabled(1, true);
        m_sstab1->setCurrentIndex(1);
        m_option2->setChecked(true);
        einstellen();
        m_webLoadList->clear();
        const QList<Dateieintrag>& eintraege = Aktueller_Gruppeneintrag().Webliste.eintraege();
        for (const Dateieintrag& e : eintraege) {
            if (webeintrag(e.Name))
                m_webLoadList->addItem(e.Name);
        }
        m_webLoadList->setFocus();
    } else {
        m_sstab1->setCurrentIndex(0);
        m_sstab1->setTabEnabled(1, false);
        m_option1->setChecked(true);
        einstellen();
    }
}

void frmOpenBook::einstellen()
{
    // The two cache parts are joined as they stand; no separator is added here, unlike in the
    // server address of cmdOpenBook_Click.
    const QString ordner = m_option1->isChecked()
        ? Schluesselordner_der_Gruppe()
        : Hauptfensterzustand.Cache_Verzeichnis + Edition::aktuell().textordner;
    // A folder that is not there leaves the lists where they were.
    m_ordner->ordnerZeigen(ordner);
    // Set before the masks are rebuilt, because maskentexte and maskeAn depend on it. The cache
    // gets the HTML masks whatever textansicht() says.
    m_textmodus = m_option1->isChecked() && m_umgebung.textansicht();
    cboFileMask()->clear();
    cboFileMask()->addItems(maskentexte(m_textmodus));
    cboFileMask()->setCurrentIndex(0);
    // Refilling the box can already leave it at index 0, where setCurrentIndex(0) signals nothing,
    // so the mask is applied explicitly.
    m_ordner->maskeAnwenden(maskeAn(0, m_textmodus));
}

void frmOpenBook::namenUebernehmen()
{
    // Without a current item the name box keeps its text.
    if (QListWidgetItem* eintrag = dateiliste()->currentItem()) {
        m_txtLoadList->setText(eintrag->text());
        if (Ansichtszustand.Online_Modus)
            m_text1->setText(eintrag->text());
    }
}

void frmOpenBook::Schalter_pruefen()
{
    // The state follows the file list, not the typed name; eventFilter checks it too before Enter
    // in the list opens a file.
    m_cmdOpenBook->setEnabled(dateiliste()->count() > 0);
}

void frmOpenBook::Erste_Datei_waehlen()
{
    if (dateiliste()->count() > 0)
        dateiliste()->setCurrentRow(0);
    // setCurrentRow emits no itemClicked, so the name is copied here directly. An empty list has
    // no current item, which clears the name box.
    QListWidgetItem* eintrag = dateiliste()->currentItem();
    m_txtLoadList->setText(eintrag ? eintrag->text() : QString());
}

bool frmOpenBook::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == dateiliste() && (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut))
        m_cmdOpenBook->setDefault(ereignis->type() == QEvent::FocusIn);
    if (ereignis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (objekt == m_txtLoadList && enter) {
        // The typed text moves the list: a folder, a mask, or a file to pick.
        const QString getippt = m_txtLoadList->text();
        // filePath joins a relative entry to the listed folder and returns an absolute one
        // unchanged, so either can be typed. If the folder cannot be shown, the text is tried as a
        // mask or file name below.
        const QString pfad = QDir(filLoadList().Path()).filePath(getippt);
        if (QFileInfo(pfad).isDir() && m_ordner->ordnerZeigen(QFileInfo(pfad).absoluteFilePath()))
            return true;
        if (getippt.contains(QLatin1Char('*')) || getippt.contains(QLatin1Char('?'))) {
            m_ordner->maskeAnwenden(getippt);
        } else {
            // MatchFixedString compares the whole text and ignores case: "KEY.TXT" selects
            // "key.txt".
            const auto treffer = dateiliste()->findItems(getippt, Qt::MatchFixedString);
            if (!treffer.isEmpty())
                dateiliste()->setCurrentItem(treffer.first());
            // This runs without a match as well: the typed text then gives way to the name of the
            // item still current, if there is one.
            namenUebernehmen();
        }
        // Consuming the key keeps Enter in the name box from opening anything; it only moves the
        // list.
        return true;
    }
    if (objekt == dateiliste() && enter && m_cmdOpenBook->isEnabled()) {
        cmdOpenBook_Click();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmOpenBook::cmdOpenBook_Click()
{
    hide();
    if (m_sstab1->currentIndex() == 1 && Ansichtszustand.Online_Modus) {
        QString adresse = Ordner_mit_Trenner(Einstellungen.Gruppenverzeichnis) + Edition::aktuell().textordner
            + QLatin1Char('/') + textzurSeite(m_txtLoadList->text());
        QString name = textzurSeite(m_txtLoadList->text());
        m_umgebung.dateiHolen(adresse, name);
        // The address built above cannot be empty, so an empty one means dateiHolen cleared it.
        // Nothing is loaded then, and m_ergebnis keeps its earlier value.
        if (adresse.isEmpty()) {
            m_fertig = false;
            return;
        }
        Tabelle_laden(adresse, name);
    } else {
        const QString ordner = filLoadList().Path();
        // A root such as "D:/" already ends in the separator while "D:/keys" does not; either way
        // one slash is put before the name.
        const QString pfad = ordner.endsWith(QLatin1Char('/')) ? ordner + m_txtLoadList->text()
                                                               : ordner + QLatin1Char('/') + m_txtLoadList->text();
        Tabelle_laden(pfad, m_txtLoadList->text());
    }
}

void frmOpenBook::Tabelle_laden(const QString& pfad, const QString& name)
{
    // The "::" is needed because this member hides the free function of the same name. Results
    // other than Geladen::Text leave m_fertig false.
    m_ergebnis = ::Tabelle_laden(m_umgebung, pfad, name);
    m_fertig = m_ergebnis == Geladen::Text;
    if (m_fertig && isVisible())
        done(QDialog::Accepted);
}
