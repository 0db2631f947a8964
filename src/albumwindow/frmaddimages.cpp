/*
 * Runs the dialog that picks picture files from a folder and adds them to one album. Ordnerbereich
 * supplies the file list, the folder tree and the mask box; the name field ties them to the
 * preview, since a click in the list or a refilled list writes a name there and its change signal
 * loads the picture. The widgets are built before Form_Load gives them their values, and the first
 * showing applies the start pattern. The three ways of adding differ in the marks they set and
 * meet in zufuegen, which closes the dialog.
 */
#include "albumwindow/frmaddimages.h"

#include "albums/albumdatei.h"
#include "albums/bilderzufuegen.h"
#include "albumwindow/bildneuladen.h"
#include "albumwindow/frmselectimages.h"
#include "platform/dialoge.h"
#include "platform/hilfe.h"
#include "platform/pfad.h"
#include "platform/picbuf.h"
#include "settings/mauszeiger.h"
#include "settings/ordnerbereich.h"
#include "shared/albumtabelle.h"
#include "shared/albumvorgaben.h"
#include "shared/einstellungen.h"
#include "shared/texttabelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>

namespace {

constexpr int kVorschau = 150;
// Button i is labelled kGroessen[i] and sets kZellen[i], so both tables must keep the same order
// and length.
constexpr std::array<int, 5> kZellen{80, 96, 121, 151, 201};
const char* const kGroessen[] = {"80 x 80", "120 x 120", "160 x 160", "200 x200", "240 x240"};
const char* const kOptionen[] = {"Extens.", "TIF", "TGA", "BMP", "GIF", "DIB", "PCX", "JPG"};
// The index is the type code, as in kOptionen and in the entries of maskenAnlegen; code 0, the
// choice by extension, has no ending of its own.
const char* const kEndungen[] = {"", "tif", "tga", "bmp", "gif", "dib", "pcx", "jpg"};

// Without Qt's JPEG reader the type is not offered.
bool jpegFehlt()
{
    return !QImageReader::supportedImageFormats().contains("jpeg");
}

// The stem of a key text's name: cut before the first ".", then "_", then "-".
QString stamm(const QString& name)
{
    // For example "rosa-key_2.txt" becomes "rosa-key_2", then "rosa-key", then "rosa". A name
    // without these characters stays whole.
    QString s = name.section(QLatin1Char('.'), 0, 0);
    s = s.section(QLatin1Char('_'), 0, 0);
    return s.section(QLatin1Char('-'), 0, 0);
}

// Whether `ordner` lies in `wurzel` (or is it).
bool liegtIn(const QString& ordner, const QString& wurzel)
{
    const QString w = QDir::cleanPath(wurzel);
    const QString o = QDir::cleanPath(ordner);
    // The slash keeps /data2 from counting as part of /data; the root "/" already ends in one and
    // gets no second.
    return o == w || o.startsWith(w.endsWith(u'/') ? w : w + u'/');
}

bool lesbarerOrdner(const QString& pfad)
{
    const QFileInfo info(pfad);
    // Linux needs the execute right to reach the files in a folder, not just the right to list
    // them.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

int bitsProPixel(const QImage& bild)
{
    // An opaque QImage often uses 32 bits per pixel with one byte idle, so it is shown as 24; a
    // picture with an alpha channel keeps its 32.
    if (bild.depth() == 32 && !bild.hasAlphaChannel())
        return 24;
    return bild.depth();
}

} // namespace

frmAddImages::frmAddImages(Albumtabelle& alben, int album, const QString& muster, QWidget* parent)
    : QDialog(parent)
    , m_alben(alben)
    , m_album(album)
    , m_muster(muster)
{
    setObjectName(QStringLiteral("frmAddImages"));
    setWindowTitle(tr("Bilder zum Album fügen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Mauszeiger_anmelden(this);
    aufbauen();
    Form_Load();
}

frmAddImages::~frmAddImages()
{
    Mauszeiger_abmelden(this);
}

QListWidget* frmAddImages::filLoadList() const
{
    return m_ordner->filLoadList();
}

QTreeView* frmAddImages::dirLoadList() const
{
    return m_ordner->dirLoadList();
}

QComboBox* frmAddImages::cboFileMask() const
{
    return m_ordner->cboFileMask();
}

QString frmAddImages::ordner() const
{
    return m_ordner->dateien().Path();
}

void frmAddImages::aufbauen()
{
    m_txtLoadList = new QLineEdit(this);
    m_txtLoadList->setObjectName(QStringLiteral("txtLoadList"));
    // The first function turns a position in the mask box into a file mask. The second brings the
    // name, the size and the add button in line with the file list. It uses labels and a button
    // created further down, so it must not run before they exist. It sets the button last, so the
    // number of files decides and not the name in the field.
    m_ordner = new Ordnerbereich(
        this, [this](int position) { return maskeFuer(typAn(position)); },
        [this] {
            Dateiliste_vorbelegen();
            groesseZeigen();
            m_cmdAddImage->setEnabled(filLoadList()->count() > 0);
        });
    filLoadList()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* typen = new QGroupBox(tr("Datei&format"), this);
    auto* typenRaster = new QGridLayout(typen);
    auto* typgruppe = new QButtonGroup(this);
    for (int code = 0; code < kDateitypOptionen; ++code) {
        auto* o = new QRadioButton(QString::fromLatin1(kOptionen[code]), typen);
        o->setObjectName(QStringLiteral("optFileType") + QString::number(code));
        // The id is the type code, so idClicked hands optFileType_Click the code without a lookup.
        typgruppe->addButton(o, code);
        // Five to a column: code 6 stands in row 1 of column 1, both counted from 0.
        typenRaster->addWidget(o, code % 5, code / 5);
        m_optFileType[static_cast<size_t>(code)] = o;
    }
    connect(typgruppe, &QButtonGroup::idClicked, this, &frmAddImages::optFileType_Click);

    auto* groessen = new QGroupBox(tr("Größe der Albumbilder"), this);
    auto* groessenZeile = new QHBoxLayout(groessen);
    auto* groessengruppe = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(kGroessen[i]), groessen);
        o->setObjectName(QStringLiteral("Option1_") + QString::number(i));
        groessengruppe->addButton(o, i);
        groessenZeile->addWidget(o);
        m_Option1[static_cast<size_t>(i)] = o;
    }
    connect(groessengruppe, &QButtonGroup::idClicked, this, &frmAddImages::Option1_Click);

    m_pbfPreview = new QLabel(this);
    m_pbfPreview->setObjectName(QStringLiteral("pbfPreview"));
    m_pbfPreview->setFixedSize(kVorschau, kVorschau);
    m_pbfPreview->setFrameShape(QFrame::Box);
    m_Check1 = new QCheckBox(tr("Vorschau"), this);
    m_Check1->setObjectName(QStringLiteral("Check1"));
    // The signal clicked is not sent for setChecked, so Form_Load and zufuegen can switch the box
    // without loading or clearing a preview through here.
    connect(m_Check1, &QCheckBox::clicked, this, [this](bool an) {
        if (an)
            Vorschau_zeigen();
        else
            vorschauLeeren();
    });

    auto* daten = new QGroupBox(tr("Bildparameter"), this);
    auto* datenRaster = new QGridLayout(daten);
    m_lblFileSize = new QLabel(daten);
    m_lblFileSize->setObjectName(QStringLiteral("lblFileSize"));
    m_lblResolution = new QLabel(daten);
    m_lblResolution->setObjectName(QStringLiteral("lblResolution"));
    m_lblBitDepth = new QLabel(daten);
    m_lblBitDepth->setObjectName(QStringLiteral("lblBitDepth"));
    datenRaster->addWidget(new QLabel(tr("Dateigröße:"), daten), 0, 0);
    datenRaster->addWidget(m_lblFileSize, 0, 1);
    datenRaster->addWidget(new QLabel(tr("Auflösung:"), daten), 1, 0);
    datenRaster->addWidget(m_lblResolution, 1, 1);
    datenRaster->addWidget(new QLabel(tr("Farbtiefe:"), daten), 2, 0);
    datenRaster->addWidget(m_lblBitDepth, 2, 1);

    knoepfeAnlegen();

    const Ordnerbeschriftung beschriftung = m_ordner->beschriftungen(this, m_txtLoadList);

    auto* raster = new QGridLayout(this);
    raster->addWidget(m_pbfPreview, 0, 0, 3, 1, Qt::AlignTop);
    raster->addWidget(typen, 3, 0, 3, 1);
    raster->addWidget(daten, 0, 1, 2, 1);
    raster->addWidget(m_Check1, 2, 1);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {m_cmdAddImage, m_alle, m_nur_neue, m_cmdDone, m_Command1})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    raster->addLayout(knoepfe, 3, 1, 3, 1);
    raster->addWidget(beschriftung.name, 0, 2);
    raster->addWidget(m_txtLoadList, 1, 2);
    raster->addWidget(filLoadList(), 2, 2, 2, 1);
    raster->addWidget(beschriftung.maske, 4, 2);
    raster->addWidget(cboFileMask(), 5, 2);
    m_drvLoadList = new QComboBox(this);
    m_drvLoadList->setObjectName(QStringLiteral("drvLoadList"));
    auto* laufwerke = new QLabel(tr("&Laufwerke:"), this);
    laufwerke->setBuddy(m_drvLoadList);
    raster->addWidget(beschriftung.ordner, 0, 3);
    raster->addWidget(dirLoadList(), 1, 3, 3, 1);
    raster->addWidget(laufwerke, 4, 3);
    raster->addWidget(m_drvLoadList, 5, 3);
    raster->addWidget(groessen, 6, 0, 1, 4);

    connect(m_txtLoadList, &QLineEdit::textChanged, this, &frmAddImages::txtLoadList_Change);
    connect(filLoadList(), &QListWidget::itemClicked, this, &frmAddImages::filLoadList_Click);
    connect(filLoadList(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* eintrag) {
        // Keeps the field in step with the list; what gets added is the list's selection, not this
        // text.
        m_txtLoadList->setText(eintrag->text());
        cmdAddImage_Click();
    });
    // Neither side sets off the other: activated reports a choice by the user alone, and
    // setChecked does not send the idClicked that optFileType_Click listens to.
    connect(cboFileMask(), qOverload<int>(&QComboBox::activated), this,
            [this](int position) { m_optFileType[static_cast<size_t>(typAn(position))]->setChecked(true); });
    connect(m_drvLoadList, qOverload<int>(&QComboBox::activated), this, &frmAddImages::drvLoadList_Change);
    // Each time the tree changes its folder, after the file list has followed.
    connect(dirLoadList()->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &frmAddImages::laufwerkZeigen);
    m_txtLoadList->installEventFilter(this);
    dirLoadList()->installEventFilter(this);
}

void frmAddImages::knoepfeAnlegen()
{
    const auto knopf = [this](const char* name, const QString& text, const QString& tipp) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        k->setToolTip(tipp);
        // Buttons in a dialog are otherwise default candidates, and Enter could press whichever
        // has the focus. Here the add button becomes the default when txtLoadList_Change finds a
        // file.
        k->setAutoDefault(false);
        return k;
    };
    m_cmdAddImage = knopf("cmdAddImage", tr("Auswahl &zufügen"), tr("Die markierten Bilder zufügen"));
    m_alle = knopf("alle", tr("&Alle zufügen"), tr("Alle Bilder zufügen"));
    m_nur_neue = knopf("nur_neue", tr("&Ergänzen"),
                       tr("Alle Bilder aus dem Verzeichnis, die noch nicht im Album sind, zufügen"));
    m_cmdDone = knopf("cmdDone", tr("&Fertig"), tr("Fenster schließen"));
    m_Command1 = knopf("Command1", QStringLiteral("?"), QString());
    connect(m_cmdAddImage, &QPushButton::clicked, this, &frmAddImages::cmdAddImage_Click);
    connect(m_alle, &QPushButton::clicked, this, &frmAddImages::alle_Click);
    connect(m_nur_neue, &QPushButton::clicked, this, &frmAddImages::nur_neue_Click);
    connect(m_cmdDone, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Command1, &QPushButton::clicked, this,
            [] { Hilfe::instanz().zeigen(QStringLiteral("album_neu.html")); });
}

void frmAddImages::Form_Load()
{
    m_Check1->setChecked(true);
    m_cmdAddImage->setEnabled(false);
    maskenAnlegen();
    m_optFileType[0]->setChecked(true);
    m_ordner->maskeVorgeben(maskeFuer(0));
    // The volumes come before the folder, because ordnerZeigen ends by choosing the entry that
    // holds the folder.
    laufwerkeFuellen();
    ordnerZeigen(Bilderordner());
    const int zelle = m_alben.vorhanden(m_album) ? m_alben.album(m_album).Zellgroesse : Albumvorgaben.Zellgroesse;
    const auto gefunden = std::find(kZellen.begin(), kZellen.end(), zelle);
    // A cell size outside the table, such as 100, checks the first button. The album keeps its own
    // size all the same, because setChecked does not run Option1_Click.
    m_Option1[gefunden == kZellen.end() ? 0 : static_cast<size_t>(gefunden - kZellen.begin())]->setChecked(true);
}

void frmAddImages::maskenAnlegen()
{
    const bool ohneJpeg = jpegFehlt();
    // Each entry carries its type code as data. typAn and optFileType_Click go by that data and
    // not by the position, so an entry can be left out without shifting the others.
    cboFileMask()->addItem(tr("Wie Extension"), 0);
    const char* const eintraege[] = {"", "TIFF (*.tif)", "Targa (*.tga)", "Bitmap (*.bmp)", "GIF (*.gif)",
                                     "DIB (*.dib)",  "PCX (*.pcx)",  "JPEG (*.jpg)"};
    for (int code = 1; code < kDateitypOptionen; ++code) {
        if (code == Bildtyp::JPG && ohneJpeg)
            continue;
        cboFileMask()->addItem(QString::fromLatin1(eintraege[code]), code);
    }
    m_optFileType[Bildtyp::JPG]->setEnabled(!ohneJpeg);
}

int frmAddImages::typAn(int position) const
{
    // A position without an entry gives an empty value, which reads as 0, the choice by extension.
    return cboFileMask()->itemData(position).toInt();
}

QString frmAddImages::maskeFuer(int code) const
{
    if (code == 0)
        return Bilddateimaske(jpegFehlt());
    return QStringLiteral("*.") + QString::fromLatin1(kEndungen[code]);
}

void frmAddImages::ordnerZeigen(const QString& ordner)
{
    m_ordner->ordnerZeigen(ordner);
    laufwerkZeigen();
}

// Linux has no drive letters: the places to start from are the base
// directory, where the group folders lie, and the mounted volumes.
void frmAddImages::laufwerkeFuellen()
{
    m_drvLoadList->clear();
    QStringList pfade;
    const QString stamm = Einstellungen.Stammverzeichnis;
    if (!stamm.isEmpty() && lesbarerOrdner(stamm)) {
        pfade << QDir::cleanPath(stamm);
        m_drvLoadList->addItem(QDir::toNativeSeparators(pfade.last()), pfade.last());
    }
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString wurzel = QDir::cleanPath(volume.rootPath());
        // The base directory may itself be a mount point, and one path may be mounted over twice;
        // pfade keeps either from being listed again.
        if (!volume.isValid() || !volume.isReady() || pfade.contains(wurzel) || !lesbarerOrdner(wurzel))
            continue;
        pfade << wurzel;
        const QString name = volume.displayName();
        // A volume without a label reports its root path as its name, so the path is shown once
        // instead of twice.
        m_drvLoadList->addItem(name == volume.rootPath() ? wurzel : QStringLiteral("%1 (%2)").arg(wurzel, name),
                               wurzel);
    }
}

void frmAddImages::drvLoadList_Change(int position)
{
    const QString wurzel = m_drvLoadList->itemData(position).toString();
    if (lesbarerOrdner(wurzel) && m_ordner->ordnerZeigen(wurzel)) {
        laufwerkZeigen();
        return;
    }
    // A volume that went away or that the user may not read.
    Dialoge::instanz().meldung(tr("Gerät nicht verfügbar"), tr("Laufwerk-Fehler"), Dialoge::Knoepfe::Ok,
                               Dialoge::Symbol::Warnung);
    // The box already shows the entry that failed; this sets it back to the one for the folder
    // still on view.
    laufwerkZeigen();
}

// The entry the folder on view lies in: the one of the longest path, so
// the base directory wins over the volume that holds it.
void frmAddImages::laufwerkZeigen()
{
    const QString aktuell = ordner();
    // Stays -1 when no entry holds the folder, which leaves the box without a choice.
    int beste = -1;
    qsizetype laenge = -1;
    for (int i = 0; i < m_drvLoadList->count(); ++i) {
        const QString wurzel = m_drvLoadList->itemData(i).toString();
        if (liegtIn(aktuell, wurzel) && wurzel.size() > laenge) {
            beste = i;
            laenge = wurzel.size();
        }
    }
    m_drvLoadList->setCurrentIndex(beste);
}

void frmAddImages::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Qt sends this event at every showing; the flag keeps a later one from replacing what the
    // user has typed with the start pattern.
    if (!m_aktiviert) {
        m_aktiviert = true;
        Form_Activate();
    }
}

void frmAddImages::Form_Activate()
{
    QString vorgabe = m_muster;
    if (vorgabe.isEmpty()) {
        const Texttabelle& texte = Texttabelle::programm();
        // A key text file "rosa_2.txt" gives the pattern "rosa*", so the list starts with the
        // pictures that belong to the key by name.
        if (texte.gueltig(Aktueller_Text()))
            vorgabe = stamm(texte[Aktueller_Text()].Dateiname) + QLatin1Char('*');
    }
    // Without a key text the list keeps the picture files of the folder.
    if (!vorgabe.isEmpty()) {
        // The field has to be set first, because txtLoadList_Enter reads the pattern from it.
        m_txtLoadList->setText(vorgabe);
        txtLoadList_Enter();
    }
    m_txtLoadList->setFocus();
    m_txtLoadList->selectAll();
}

void frmAddImages::txtLoadList_Enter()
{
    const QString text = m_txtLoadList->text();
    // Text without a dot is taken as the beginning of a name: "rosa" becomes "rosa*", while
    // "*.tif" is used as it stands.
    m_ordner->maskeAnwenden(text.contains(QLatin1Char('.')) ? text : text + QLatin1Char('*'));
}

QString frmAddImages::namePfad(const QString& name) const
{
    // An absolute path typed into the field stands for itself, so the preview can show a file
    // outside the folder on view.
    return Pfad::istAbsolut(name) ? name : Pfad::verbinden(ordner(), name);
}

void frmAddImages::vorschauLeeren()
{
    m_pbfPreview->clear();
    m_lblResolution->setText(QStringLiteral("0 x 0"));
    m_lblBitDepth->clear();
}

void frmAddImages::txtLoadList_Change()
{
    // Cleared before the test of the box, so the old picture's preview never stands beside a new
    // name, whether the preview is on or off.
    vorschauLeeren();
    if (!m_Check1->isChecked())
        return;
    const QString name = m_txtLoadList->text();
    const bool vorhanden = !name.isEmpty() && QFileInfo(namePfad(name)).isFile();
    // The box is disabled while the name is no file but stays checked, so the next valid name
    // passes the test above and enables it again.
    m_Check1->setEnabled(vorhanden);
    m_cmdAddImage->setEnabled(vorhanden);
    m_cmdAddImage->setDefault(vorhanden);
    if (vorhanden)
        Vorschau_zeigen();
}

void frmAddImages::Vorschau_zeigen()
{
    const QString name = m_txtLoadList->text();
    m_dateityp = Dateityp_pruefen(name, gewaehlteOption(), name.isEmpty());
    if (!Dateityp_brauchbar(m_dateityp))
        return;
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    // The preview shows the first image of a file holding several; they are
    // chosen one by one when the file is added.
    Picbuf puffer;
    if (Bild_laden(puffer, namePfad(name), m_dateityp, 1, kVorschau)) {
        const QImage bild = puffer.bild();
        m_pbfPreview->setPixmap(QPixmap::fromImage(
            bild.scaled(m_pbfPreview->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // The buffer was loaded for a small preview and may hold a reduced picture, so the
        // resolution shown is taken from Originalgroesse and not from bild.
        const QSize original = puffer.Originalgroesse();
        m_lblResolution->setText(QStringLiteral("%1 x %2").arg(original.width()).arg(original.height()));
        m_lblBitDepth->setText(QString::number(bitsProPixel(bild)));
    }
    Mauszeiger_setzen(Mauszeiger::Normal);
}

// Asks the buttons instead of m_dateityp, because Vorschau_zeigen overwrites that field with the
// type it found for the current file.
int frmAddImages::gewaehlteOption() const
{
    for (int code = 0; code < kDateitypOptionen; ++code) {
        if (m_optFileType[static_cast<size_t>(code)]->isChecked())
            return code;
    }
    return 0;
}

void frmAddImages::filLoadList_Click()
{
    // The event filter sets m_getippt at a key press in the name field. The first click in the
    // list after that leaves the typed text alone and clears the flag; the next one takes over the
    // entry's name again.
    if (!m_getippt) {
        if (QListWidgetItem* eintrag = filLoadList()->currentItem())
            m_txtLoadList->setText(eintrag->text());
        groesseZeigen();
    }
    m_getippt = false;
}

void frmAddImages::Dateiliste_vorbelegen()
{
    QListWidget* liste = filLoadList();
    if (liste->count() == 0) {
        // A pattern in place of a name; the list function given to Ordnerbereich then disables the
        // add button, as there is nothing to add.
        m_txtLoadList->setText(QStringLiteral("*.*"));
        return;
    }
    // The first file is marked as well as made current, so the add button has something to work on
    // at once.
    liste->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    m_txtLoadList->setText(liste->item(0)->text());
}

void frmAddImages::groesseZeigen()
{
    const QString name = m_txtLoadList->text();
    const QFileInfo info(namePfad(name));
    m_lblFileSize->setText(!name.isEmpty() && info.isFile() ? QLocale().toString(info.size()) : QString());
}

void frmAddImages::optFileType_Click(int code)
{
    m_dateityp = code;
    const int position = cboFileMask()->findData(code);
    // A type left out of the mask box is not found (-1), and mask and list then stay as they are.
    if (position >= 0) {
        cboFileMask()->setCurrentIndex(position);
        m_ordner->maskeAnwenden(maskeFuer(code));
    }
}

void frmAddImages::Option1_Click(int index)
{
    const int zelle = kZellen.at(static_cast<size_t>(index));
    // Set even when the album is gone or already has this size, since Form_Load falls back on it
    // for an album the table does not hold.
    Albumvorgaben.Zellgroesse = zelle;
    // Without the comparison a second click on the same button would read every file of the album
    // again.
    if (!m_alben.vorhanden(m_album) || m_alben.album(m_album).Zellgroesse == zelle)
        return;
    // Must come before the refresh, because neuLaden takes the size to decode to from the album.
    m_alben.album(m_album).Zellgroesse = zelle;
    // Pictures already there are drawn again in the new cell.
    if (m_alben.Bildanzahl(m_album) > 0)
        Album_auffrischen(m_alben, m_album);
}

// One flag for each row, in the order in which zufuegen collects the names, so that flag i belongs
// to name i.
QList<bool> frmAddImages::markierte() const
{
    QList<bool> markiert;
    for (int i = 0; i < filLoadList()->count(); ++i)
        markiert.append(filLoadList()->item(i)->isSelected());
    return markiert;
}

void frmAddImages::zufuegen(const QList<bool>& markiert)
{
    // The box is off during the run, so a change of the name field loads no preview; its state is
    // put back before the dialog closes.
    const bool vorschau = m_Check1->isChecked();
    m_Check1->setChecked(false);
    vorschauLeeren();
    Zufuegelauf lauf;
    lauf.album = m_album;
    lauf.option = gewaehlteOption();
    // Lets the user choose among the images of one file in a dialog of its own. When that dialog
    // is not ready it is not shown, but its letzterPlatz still goes back to the run.
    lauf.mehrbild = [this](const QString& pfad, int typ, int bilder) {
        frmSelectImages auswahl(m_alben, m_album, pfad, typ, bilder, this);
        if (auswahl.bereit())
            auswahl.exec();
        return auswahl.letzterPlatz();
    };
    // Names go along whether marked or not; the flags beside them say which are to be added.
    QStringList namen;
    for (int i = 0; i < filLoadList()->count(); ++i)
        namen.append(filLoadList()->item(i)->text());
    const int uebergangen = Bilder_zufuegen(m_alben, lauf, ordner(), namen, markiert);
    if (uebergangen > 0)
        Dialoge::instanz().meldung(uebergangen == 1 ? tr("Schon im Album und nicht noch einmal zugefügt: 1 Bild")
                                                    : tr("Schon im Album und nicht noch einmal zugefügt: %1 Bilder").arg(uebergangen),
                                   tr("Bilder zum Album fügen"), Dialoge::Knoepfe::Ok, Dialoge::Symbol::Information);
    m_Check1->setChecked(vorschau);
    accept();
}

void frmAddImages::cmdAddImage_Click()
{
    zufuegen(markierte());
}

void frmAddImages::alle_Click()
{
    // Out of sight during the run; the hidden list keeps its rows, so zufuegen can still read the
    // names from it.
    hide();
    zufuegen(QList<bool>(filLoadList()->count(), true));
}

void frmAddImages::nur_neue_Click()
{
    hide();
    QStringList namen;
    for (int i = 0; i < filLoadList()->count(); ++i)
        namen.append(filLoadList()->item(i)->text());
    // zufuegen reads the names from the list a second time, so the list must not change between
    // the two readings, or the flags would belong to other files.
    zufuegen(Neue_markieren(m_alben, m_album, ordner(), namen));
}

bool frmAddImages::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool taste = ereignis->type() == QEvent::KeyPress;
    // The event is treated as a key event after its type has been checked; for any other event the
    // code stays 0, which matches neither Enter key.
    const int code = taste ? static_cast<QKeyEvent*>(ereignis)->key() : 0;
    const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
    if (objekt == m_txtLoadList && taste) {
        m_getippt = true;
        if (enter) {
            txtLoadList_Enter();
            // The key ends here: Enter in the name field applies the pattern and does not also
            // press the default button, which would start adding.
            return true;
        }
    } else if (objekt == dirLoadList() && ereignis->type() == QEvent::FocusIn) {
        // Enter then opens folders.
        m_cmdAddImage->setDefault(false);
    }
    return QDialog::eventFilter(objekt, ereignis);
}
