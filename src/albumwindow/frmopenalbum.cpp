/*
 * Brings clicks in the file list, typed text and folder changes together in one name box, from
 * which gewaehlt builds the path for both preview and opening. A change of that name goes through
 * txtLoadList_Change, which throws the old preview away. The preview keeps the checked file's
 * bytes and makes one empty cell per picture; the scroll handler places the cells and decodes a
 * picture when its cell is first shown. The constructor must build the widgets before Form_Load
 * fills them, because showing a folder leads back into the name box and the buttons.
 */
#include "albumwindow/frmopenalbum.h"

#include "albums/albumdatei.h"
#include "platform/farben.h"
#include "platform/pfad.h"
#include "shared/albumtabelle.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace {

// The positions must follow the order in which Form_Load fills the mask box: 1 is the entry for
// all files, and any other position falls back to album files.
QString maskeAn(int position)
{
    return position == 1 ? QStringLiteral("*.*") : QStringLiteral("*.imk");
}

} // namespace

frmOpenAlbum::frmOpenAlbum(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpenAlbum"));
    setWindowTitle(tr("Album öffnen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    aufbauen();
    Form_Load();
}

void frmOpenAlbum::aufbauen()
{
    m_txtLoadList = new QLineEdit(this);
    m_txtLoadList->setObjectName(QStringLiteral("txtLoadList"));
    // The callback uses buttons made further down in this method, so no folder may be shown before
    // aufbauen has ended. It fills in the name first and then sets the buttons by the list.
    m_ordner = new Ordnerbereich(this, maskeAn, [this] {
        Album_Dateiliste_vorbelegen();
        Album_Schalter_freigeben();
    });
    // Tab goes from the list and its mask on to the folders.
    setTabOrder(cboFileMask(), dirLoadList());

    m_cmdOpenAlbum = new QPushButton(tr("&Öffne Album"), this);
    m_cmdOpenAlbum->setObjectName(QStringLiteral("cmdOpenAlbum"));
    m_cmdPreviewAlbum = new QPushButton(tr("&Vorschau"), this);
    m_cmdPreviewAlbum->setObjectName(QStringLiteral("cmdPreviewAlbum"));
    m_cmdCancel = new QPushButton(tr("&Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // In a dialog push buttons are auto-default from the start, so Enter could press one of them
    // from another field. eventFilter makes the open button the default while the file list has
    // the focus.
    for (QPushButton* knopf : {m_cmdOpenAlbum, m_cmdPreviewAlbum, m_cmdCancel})
        knopf->setAutoDefault(false);
    m_lblImageCount = new QLabel(this);
    m_lblImageCount->setObjectName(QStringLiteral("lblImageCount"));
    m_lblImageCount->setAlignment(Qt::AlignRight);
    m_lblBitDepth = new QLabel(this);
    m_lblBitDepth->setObjectName(QStringLiteral("lblBitDepth"));
    m_lblBitDepth->setAlignment(Qt::AlignRight);

    m_streifen = new QWidget(this);
    // Room for two columns and four rows of cells with a margin of one pixel on each side: a cell
    // size of 80 would give 162 x 322. The margin matches the 1 + in vsbPreview_Change.
    m_streifen->setFixedSize(2 * Albumvorschau::Zelle + 2, 4 * Albumvorschau::Zelle + 2);
    m_streifen->setAutoFillBackground(true);
    QPalette gelb = m_streifen->palette();
    gelb.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0));
    m_streifen->setPalette(gelb);
    m_vsbPreview = new QScrollBar(Qt::Vertical, this);
    m_vsbPreview->setObjectName(QStringLiteral("vsbPreview"));
    m_vsbPreview->setEnabled(false);
    m_vsbPreview->setRange(0, 0);

    const Ordnerbeschriftung beschriftung = m_ordner->beschriftungen(this, m_txtLoadList);

    auto* raster = new QGridLayout(this);
    raster->addWidget(m_streifen, 0, 0, 5, 1, Qt::AlignTop);
    raster->addWidget(m_vsbPreview, 0, 1, 5, 1);
    raster->addWidget(beschriftung.name, 0, 2);
    raster->addWidget(m_txtLoadList, 1, 2);
    raster->addWidget(filLoadList(), 2, 2);
    raster->addWidget(beschriftung.maske, 3, 2);
    raster->addWidget(cboFileMask(), 4, 2);
    raster->addWidget(beschriftung.ordner, 0, 3);
    raster->addWidget(dirLoadList(), 1, 3, 4, 1);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(m_cmdOpenAlbum);
    knoepfe->addWidget(m_cmdPreviewAlbum);
    knoepfe->addWidget(m_cmdCancel);
    knoepfe->addStretch();
    knoepfe->addWidget(zweizeilig(tr("Anzahl      der Bilder:"), 945, QStringLiteral("lblNum")));
    knoepfe->addWidget(m_lblImageCount);
    knoepfe->addWidget(zweizeilig(tr("Album   Farbtiefe:"), 855, QStringLiteral("lblDepth")));
    knoepfe->addWidget(m_lblBitDepth);
    raster->addLayout(knoepfe, 0, 4, 5, 1);

    connect(filLoadList(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* eintrag) { m_txtLoadList->setText(eintrag->text()); });
    // The name has to be in the box before the opening, since gewaehlt reads the box and not the
    // list.
    connect(filLoadList(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* eintrag) {
        m_txtLoadList->setText(eintrag->text());
        cmdOpenAlbum_Click();
    });
    connect(m_txtLoadList, &QLineEdit::textChanged, this, &frmOpenAlbum::txtLoadList_Change);
    connect(m_cmdOpenAlbum, &QPushButton::clicked, this, &frmOpenAlbum::cmdOpenAlbum_Click);
    connect(m_cmdPreviewAlbum, &QPushButton::clicked, this, &frmOpenAlbum::cmdPreviewAlbum_Click);
    // Clears the count and the refusal of an earlier open, so that abgewiesen() does not report a
    // plain cancel as a refused file.
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        m_bilderzahl = 0;
        m_abgewiesen = false;
        reject();
    });
    connect(m_vsbPreview, &QScrollBar::valueChanged, this, &frmOpenAlbum::vsbPreview_Change);
    m_txtLoadList->installEventFilter(this);
    filLoadList()->installEventFilter(this);
}

// A caption in a narrow label that wraps at its wide gap ("Anzahl" over
// "der Bilder:"): as wide as designed (twips), and never narrower than a
// run between wide gaps, which would break it once more.
QLabel* frmOpenAlbum::zweizeilig(const QString& text, int breiteTwips, const QString& name)
{
    auto* beschriftung = new QLabel(text, this);
    beschriftung->setObjectName(name);
    beschriftung->setWordWrap(true);
    // The designed width is the lower bound: 945 twips are 63 pixels at 96 dpi. \"Anzahl      der
    // Bilder:\" is split into \"Anzahl\" and \"der Bilder:\", and if the wider part plus 2 pixels
    // needs more, that width is taken.
    int breite = Masse::twipsZuPixel(breiteTwips);
    static const QRegularExpression luecke(QStringLiteral(" {2,}"));
    for (const QString& stueck : text.split(luecke))
        breite = std::max(breite, beschriftung->fontMetrics().horizontalAdvance(stueck) + 2);
    beschriftung->setFixedWidth(breite);
    return beschriftung;
}

void frmOpenAlbum::Form_Load()
{
    cboFileMask()->addItems({tr("Album-Dateien (*.imk)"), tr("Alle Dateien (*.*)")});
    cboFileMask()->setCurrentIndex(0);
    // The mask is given before the folder is shown, so that the first listing already goes by it.
    // It belongs to index 0, chosen just above.
    m_ordner->maskeVorgeben(maskeAn(0));
    ordnerZeigen(Bilderordner());
}

void frmOpenAlbum::ordnerZeigen(const QString& ordner)
{
    m_ordner->ordnerZeigen(ordner);
}

// Goes by the file list alone, whereas txtLoadList_Change also allows a preview for a typed name
// when the list is empty.
void frmOpenAlbum::Album_Schalter_freigeben()
{
    const bool dateien = filLoadList()->count() > 0;
    m_cmdOpenAlbum->setEnabled(dateien);
    m_cmdPreviewAlbum->setEnabled(dateien);
}

void frmOpenAlbum::Album_Dateiliste_vorbelegen()
{
    if (filLoadList()->count() > 0)
        filLoadList()->setCurrentRow(0);
    // In an empty list there is no current item, and the name becomes empty too, so no file name
    // of the previous folder stays behind.
    const QListWidgetItem* eintrag = filLoadList()->currentItem();
    m_txtLoadList->setText(eintrag ? eintrag->text() : QString());
    // Called directly because setText sends no signal when the text stays the same: two folders
    // may both begin with a file of the same name, and the preview of the first would remain.
    txtLoadList_Change();
}

// The preview belongs to the name shown: a new name empties it.
void frmOpenAlbum::txtLoadList_Change()
{
    // The cells and their decoded marks share their positions, so both lists are emptied together.
    // This happens before the range is reset: if that moves the bar, vsbPreview_Change runs at
    // once and must find no deleted cells.
    qDeleteAll(m_zellen);
    m_zellen.clear();
    m_gefuellt.clear();
    m_vorschaudaten.clear();
    m_bilderzahl = 0;
    m_vsbPreview->setRange(0, 0);
    m_vsbPreview->setEnabled(false);
    m_cmdPreviewAlbum->setEnabled(filLoadList()->count() > 0 || !m_txtLoadList->text().isEmpty());
}

QString frmOpenAlbum::gewaehlt() const
{
    // Joins the shown folder and the name as they stand; whether such a file exists is not checked
    // here.
    return Pfad::verbinden(m_ordner->dateien().Path(), m_txtLoadList->text());
}

void frmOpenAlbum::zaehlerZeigen(int bilder, int bits)
{
    // A count above zero gets a leading blank: 12 pictures of 24 bits show as \" 12\" and \"24\",
    // none as \"0\" and \"--\".
    m_lblImageCount->setText(bilder > 0 ? QLatin1Char(' ') + QString::number(bilder) : QStringLiteral("0"));
    m_lblBitDepth->setText(bilder > 0 ? QString::number(bits) : QStringLiteral("--"));
}

void frmOpenAlbum::cmdPreviewAlbum_Click()
{
    const QString pfad = gewaehlt();
    Albumpruefung pruefung = Album_pruefen(pfad);
    zaehlerZeigen(pruefung.Bilderzahl, pruefung.bits);
    if (pruefung.Bilderzahl <= 0)
        return;
    // Must come before the lines below: it empties the preview data and the count that are set
    // there, and it enables the preview button that is switched off next.
    txtLoadList_Change();
    m_cmdPreviewAlbum->setEnabled(false);
    // Moves the file's bytes over instead of copying them. Afterwards only the count is read from
    // the check result, and the move does not touch it.
    m_vorschaudaten = std::move(pruefung.daten);
    for (int i = 0; i < pruefung.Bilderzahl; ++i) {
        auto* zelle = new QLabel(m_streifen);
        zelle->setFixedSize(Albumvorschau::Zelle, Albumvorschau::Zelle);
        zelle->hide();
        m_zellen.append(zelle);
        m_gefuellt.append(false);
    }
    m_bilderzahl = pruefung.Bilderzahl;
    const int hoechster = Albumvorschau::maximum(m_bilderzahl);
    m_vsbPreview->setRange(0, hoechster);
    m_vsbPreview->setEnabled(hoechster > 0);
    // Called by hand because the bar already stands at 0 and setting the range does not change
    // that, so no signal would fill the first cells.
    vsbPreview_Change(m_vsbPreview->value());
}

// Only the cells shown are decoded, each once: an album's thumbnails are
// read as the strip reaches them.
void frmOpenAlbum::vsbPreview_Change(int wert)
{
    for (int i = 1; i <= m_zellen.size(); ++i) {
        QLabel* zelle = m_zellen[i - 1];
        // Cells are numbered from 1, the lists from 0. The result is the column and row in the
        // strip, or nothing when the cell is scrolled out at this value.
        const auto platz = Albumvorschau::platz(i, static_cast<int>(m_zellen.size()), wert);
        zelle->setVisible(platz.has_value());
        if (!platz)
            continue;
        // Column 1, row 2 puts the cell one cell width plus 1 pixel from the left and two cell
        // heights plus 1 pixel from the top.
        zelle->move(1 + platz->x() * Albumvorschau::Zelle, 1 + platz->y() * Albumvorschau::Zelle);
        if (m_gefuellt[i - 1])
            continue;
        // Marked before decoding, so a picture that cannot be decoded leaves its cell blank and is
        // not tried again at each scroll.
        m_gefuellt[i - 1] = true;
        const QImage bild = Albumvorschaubild(m_vorschaudaten, i);
        if (!bild.isNull()) {
            zelle->setPixmap(
                QPixmap::fromImage(bild.scaled(zelle->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        }
    }
}

void frmOpenAlbum::cmdOpenAlbum_Click()
{
    hide();
    // A negative result means the album was not opened. The dialog is then left hidden without
    // accept or reject, and m_abgewiesen tells its owner so.
    m_geoeffnet = Album_oeffnen(Albumtabelle::programm(), gewaehlt()) >= 0;
    m_abgewiesen = !m_geoeffnet;
    if (m_geoeffnet)
        accept();
}

bool frmOpenAlbum::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Enter opens the file only while the list has the focus. The event is not used up and still
    // goes to the base class below.
    if (objekt == filLoadList() && (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut))
        m_cmdOpenAlbum->setDefault(ereignis->type() == QEvent::FocusIn);
    if (ereignis->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objekt, ereignis);
    const auto* taste = static_cast<QKeyEvent*>(ereignis);
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (objekt == m_txtLoadList && enter) {
        // The typed text moves the list: a folder, a mask, or a file to open.
        const QString getippt = m_txtLoadList->text();
        // A relative entry such as \"..\" is taken from the folder shown, while an absolute path
        // stays as typed. The tests run in order: folder, mask, file; if none fits, the name of
        // the current list entry is put back.
        const QString pfad = QDir(m_ordner->dateien().Path()).filePath(getippt);
        if (QFileInfo(pfad).isDir())
            ordnerZeigen(QFileInfo(pfad).absoluteFilePath());
        else if (getippt.contains(QLatin1Char('*')) || getippt.contains(QLatin1Char('?')))
            m_ordner->maskeAnwenden(getippt);
        else if (QFileInfo(pfad).isFile())
            cmdOpenAlbum_Click();
        else if (const QListWidgetItem* eintrag = filLoadList()->currentItem())
            m_txtLoadList->setText(eintrag->text());
        // The key is used up here in each of these cases, so that the dialog does not also treat
        // Enter as a press of its default button.
        return true;
    }
    if (objekt == filLoadList() && enter && m_cmdOpenAlbum->isEnabled()) {
        cmdOpenAlbum_Click();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}
