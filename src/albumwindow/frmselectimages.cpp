/*
 * Pages through the images of one file and adds the shown one, or all of them, to an album. The
 * scroll bar holds the current page: a number typed in the box is passed to it on Enter, and its
 * change signal writes the number back and loads the picture. Adding one image reads the page from
 * the bar as well, so the bar is the one place that decides. m_bereit records whether the first
 * page could be loaded, and m_letzterPlatz the place of the last image added.
 */
#include "albumwindow/frmselectimages.h"

#include "albums/albumspeicher.h"
#include "albums/bilderzufuegen.h"
#include "platform/picbuf.h"
#include "settings/mauszeiger.h"
#include "shared/albumtabelle.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// Side of the square preview in pixels, used both for the label and as the size given to
// Bild_laden.
constexpr int kBildflaeche = 160;

} // namespace

frmSelectImages::frmSelectImages(Albumtabelle& alben, int album, const QString& pfad, int typ, int bilder,
                                 QWidget* parent)
    : QDialog(parent)
    , m_alben(alben)
    , m_album(album)
    , m_pfad(pfad)
    , m_typ(typ)
    , m_bilder(std::max(1, bilder))
{
    setObjectName(QStringLiteral("frmSelectImages"));
    setWindowTitle(tr("Bilder auswählen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Paired with the sign-off in the destructor; a registered window that goes away without it
    // would stay on the list.
    Mauszeiger_anmelden(this);

    m_pbfSelect = new QLabel(this);
    m_pbfSelect->setObjectName(QStringLiteral("pbfSelect"));
    m_pbfSelect->setFixedSize(kBildflaeche, kBildflaeche);
    m_pbfSelect->setAlignment(Qt::AlignCenter);
    m_vsbImageIndex = new QScrollBar(Qt::Vertical, this);
    m_vsbImageIndex->setObjectName(QStringLiteral("vsbImageIndex"));
    // m_bilder was raised to at least 1 by the constructor, so the range is never empty. The
    // signals are connected later, so setting the start value loads no page yet.
    m_vsbImageIndex->setRange(1, m_bilder);
    m_vsbImageIndex->setValue(1);
    m_txtImageIndex = new QLineEdit(QStringLiteral("1"), this);
    m_txtImageIndex->setObjectName(QStringLiteral("txtImageIndex"));
    m_txtImageIndex->setAlignment(Qt::AlignCenter);
    m_txtImageIndex->installEventFilter(this);
    m_lblImageCount = new QLabel(QLatin1Char(' ') + QString::number(m_bilder), this);
    m_lblImageCount->setObjectName(QStringLiteral("lblImageCount"));
    m_cmdSelectImage = new QPushButton(tr("1 Bild &zufügen"), this);
    m_cmdSelectImage->setObjectName(QStringLiteral("cmdSelectImage"));
    // Enter adds the image shown, except while the number box has the focus: eventFilter then
    // takes the default away.
    m_cmdSelectImage->setDefault(true);
    m_cmdSelectAll = new QPushButton(tr("&alle Bilder zufügen"), this);
    m_cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    m_cmdDone = new QPushButton(tr("&Fertig"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));

    auto* raster = new QGridLayout(this);
    raster->addWidget(m_pbfSelect, 0, 0, 1, 4);
    raster->addWidget(m_vsbImageIndex, 0, 4);
    raster->addWidget(new QLabel(tr("Bild"), this), 1, 0);
    raster->addWidget(m_txtImageIndex, 1, 1);
    raster->addWidget(new QLabel(tr("von"), this), 1, 2);
    raster->addWidget(m_lblImageCount, 1, 3);
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {m_cmdSelectImage, m_cmdSelectAll, m_cmdDone})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    raster->addLayout(knoepfe, 0, 5, 2, 1);

    connect(m_vsbImageIndex, &QScrollBar::valueChanged, this, &frmSelectImages::vsbImageIndex_Change);
    connect(m_cmdSelectImage, &QPushButton::clicked, this, &frmSelectImages::cmdSelectImage_Click);
    connect(m_cmdSelectAll, &QPushButton::clicked, this, &frmSelectImages::cmdSelectAll_Click);
    // Done ends with reject even after single images were added, so the dialog's result does not
    // tell whether the album has grown.
    connect(m_cmdDone, &QPushButton::clicked, this, &QDialog::reject);
    // If the first page cannot be loaded, the dialog is still fully built; m_bereit alone tells of
    // it.
    m_bereit = seiteZeigen(1);
}

frmSelectImages::~frmSelectImages()
{
    Mauszeiger_abmelden(this);
}

bool frmSelectImages::seiteZeigen(int seite)
{
    // The buffer lives for this call only; the label keeps its own pixmap. On failure the method
    // returns before touching the label.
    Picbuf puffer;
    if (!Bild_laden(puffer, m_pfad, m_typ, seite, kBildflaeche))
        return false;
    m_pbfSelect->setPixmap(QPixmap::fromImage(puffer.bild()));
    return true;
}

void frmSelectImages::vsbImageIndex_Change(int wert)
{
    // Writing the number back cannot start a loop, because the box is read on Enter and not when
    // its text changes.
    m_txtImageIndex->setText(QString::number(wert));
    // A page that cannot be read was reported; the last one shown stays.
    seiteZeigen(wert);
}

void frmSelectImages::hinzufuegen(int seite)
{
    m_alben.Geaendert_setzen(m_album, true);
    // A result of 0 means that no place was given, and m_letzterPlatz then keeps the place of the
    // last image that was added.
    if (const int platz = Seite_zufuegen(m_alben, m_album, m_pfad, m_typ, seite))
        m_letzterPlatz = platz;
}

void frmSelectImages::cmdSelectImage_Click()
{
    // Takes the bar's page: a number typed without Enter does not count yet. The dialog stays open
    // for further images.
    hinzufuegen(m_vsbImageIndex->value());
}

void frmSelectImages::cmdSelectAll_Click()
{
    Mauszeiger_setzen(Mauszeiger::Sanduhr);
    // A page that cannot be added does not stop the loop; the pages after it are still tried. The
    // hourglass is taken back before the dialog closes.
    for (int seite = 1; seite <= m_bilder; ++seite)
        hinzufuegen(seite);
    Mauszeiger_setzen(Mauszeiger::Normal);
    accept();
}

bool frmSelectImages::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == m_txtImageIndex) {
        if (ereignis->type() == QEvent::FocusIn)
            m_cmdSelectImage->setDefault(false);
        else if (ereignis->type() == QEvent::FocusOut)
            m_cmdSelectImage->setDefault(true);
        else if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                // A number outside the file's images goes to the nearest one;
                // a box without a number keeps the image shown.
                static const QRegularExpression zahl(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d+"));
                // The number is looked for at the start of the text and what follows is ignored:
                // \"12abc\" gives 12, \" 3.7\" gives 3.7, \"abc\" gives no match.
                const QRegularExpressionMatch treffer = zahl.match(m_txtImageIndex->text());
                if (treffer.hasMatch()) {
                    const double wert = treffer.captured().trimmed().toDouble();
                    // Limited first and rounded afterwards, so even a huge entry fits into an int.
                    // With 10 images \"99\" goes to 10, \"-3\" to 1 and \"2.5\" to 3, as halves
                    // are rounded up here.
                    m_vsbImageIndex->setValue(static_cast<int>(std::lround(std::clamp(wert, 1.0, 1.0 * m_bilder))));
                }
                // Needed besides the change handler: if the page stays the same, as for \"3.2\" on
                // page 3 or for plain letters, the bar sends no signal and the typed text would
                // remain.
                m_txtImageIndex->setText(QString::number(m_vsbImageIndex->value()));
                // Enter ends here and does not reach the dialog, where it could press a button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
