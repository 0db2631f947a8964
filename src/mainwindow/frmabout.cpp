/*
 * Builds the about dialog and the product notice it opens, along with the title text and the
 * picture that the about dialog shows. Both constructors settle the dialog's size before centring
 * it as their last step, because centring reads the final width and height. The about dialog takes
 * its version from QCoreApplication once, while it is constructed, so the version has to be set by
 * then. Its "&Info" button leads through cmdInfo_Click to zeigen, which runs a fresh notice and
 * returns when that is closed.
 */
#include "mainwindow/frmabout.h"

#include "platform/farben.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVersionNumber>

namespace {

// A dichotomous key drawn as its tree of couplets: the dialog's picture.
QPixmap schluesselbild(int breite, int hoehe)
{
    // The pixmap starts transparent so that the dialog's own background shows between the white
    // lines.
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::white, 2));
    // A lambda cannot name itself, so it is handed to itself as `selbst`. Halving the sideways
    // step at each level keeps neighbouring branches apart, and level 0 ends the recursion with a
    // dot.
    const auto gabel = [&maler](QPointF oben, qreal halb, qreal tiefe, int stufen, const auto& selbst) -> void {
        if (stufen == 0) {
            maler.setBrush(Qt::white);
            maler.drawEllipse(oben, 3, 3);
            return;
        }
        const QPointF links(oben.x() - halb, oben.y() + tiefe);
        const QPointF rechts(oben.x() + halb, oben.y() + tiefe);
        maler.drawLine(oben, links);
        maler.drawLine(oben, rechts);
        selbst(links, halb / 2, tiefe, stufen - 1, selbst);
        selbst(rechts, halb / 2, tiefe, stufen - 1, selbst);
    };
    // Four levels give 16 dots. With a width of 320 the sideways steps are 80, 40, 20 and 10, so
    // the outermost dots sit at x = 10 and x = 310. The height less 12 is shared by four steps
    // from y = 6, which leaves 6 below the last row, enough for dots of radius 3.
    gabel(QPointF(breite / 2.0, 6), breite / 4.0, (hoehe - 12) / 4.0, 4, gabel);
    return bild;
}

// The dialog in the middle of the screen.
void mittig(QWidget& dialog)
{
    // Without a primary screen the dialog is not moved and the window system places it.
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect flaeche = schirm->geometry();
        dialog.move(flaeche.width() / 2 - dialog.width() / 2, flaeche.height() / 2 - dialog.height() / 2);
    }
}

} // namespace

QString Programmtitel(const QString& version)
{
    // A missing number counts as 0: "3" gives "Lumora 3.0", and an empty version "Lumora 0.0".
    // Further parts, as in "3.06.2", are dropped.
    const QVersionNumber nummer = QVersionNumber::fromString(version);
    return QStringLiteral("Lumora ") + QString::number(nummer.majorVersion()) + QLatin1Char('.')
        + QString::number(nummer.minorVersion());
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Über ..."));
    setFixedSize(Masse::twipsZuPixel(4575), Masse::twipsZuPixel(6165));
    QPalette grund = palette();
    grund.setColor(QPalette::Window, Farben::ausBGR(0x808000));
    setPalette(grund);
    setAutoFillBackground(true);

    auto* aufbau = new QVBoxLayout(this);
    m_titel = new QLabel(Programmtitel(QCoreApplication::applicationVersion()), this);
    m_titel->setObjectName(QStringLiteral("lblTitel"));
    QFont titelschrift(QStringLiteral("Times New Roman"));
    titelschrift.setPointSizeF(21.75);
    titelschrift.setBold(true);
    m_titel->setFont(titelschrift);
    m_titel->setAlignment(Qt::AlignCenter);
    m_titel->setFrameShape(QFrame::Box);
    aufbau->addWidget(m_titel);

    auto* zeile = new QLabel(tr("Anzeigeprogramm für dichotome Bestimmungstabellen"), this);
    zeile->setObjectName(QStringLiteral("lblZweck"));
    zeile->setAlignment(Qt::AlignCenter);
    zeile->setWordWrap(true);
    QPalette weiss = zeile->palette();
    // Changes a copy of the label's palette, so the white text applies to this line and not to the
    // title above.
    weiss.setColor(QPalette::WindowText, Qt::white);
    zeile->setPalette(weiss);
    aufbau->addWidget(zeile);

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("imgBild"));
    bild->setAlignment(Qt::AlignCenter);
    bild->setPixmap(schluesselbild(Masse::twipsZuPixel(3600), Masse::twipsZuPixel(2700)));
    // Stretch 1 gives the picture the height that the other rows leave over in the fixed dialog.
    aufbau->addWidget(bild, 1);

    auto* knoepfe = new QHBoxLayout;
    m_info = new QPushButton(tr("&Info"), this);
    m_info->setObjectName(QStringLiteral("cmdInfo"));
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    knoepfe->addWidget(m_info);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_ok);
    aufbau->addLayout(knoepfe);

    connect(m_info, &QPushButton::clicked, this, &frmAbout::cmdInfo_Click);
    // Hiding is all "&OK" does: the dialog stays loaded for the program's link.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    mittig(*this);
}

void frmAbout::cmdInfo_Click()
{
    frmProductInfo::zeigen(this);
}

frmProductInfo::frmProductInfo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProductInfo"));
    setWindowTitle(tr("Produktinformation"));
    auto* aufbau = new QVBoxLayout(this);
    auto* hinweis = new QLabel(
        tr("Lumora zeigt, bearbeitet und veröffentlicht dichotome Bestimmungstabellen. "
           "Die Tabellen, Seiten und Abbildungen, die es zeigt, sind Werke ihrer Autoren: "
           "Wer sie weitergibt oder veröffentlicht, achtet deren Rechte. Eine Bestimmung "
           "mit einer Tabelle ersetzt im Zweifel nicht den Blick eines Fachmanns."),
        this);
    hinweis->setObjectName(QStringLiteral("lblHinweis"));
    hinweis->setWordWrap(true);
    aufbau->addWidget(hinweis);
    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    aufbau->addWidget(m_ok, 0, Qt::AlignRight);
    // Enter takes the default button, Esc rejects: both close it.
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The width has to be fixed before adjustSize, since the height of the wrapped notice depends
    // on it; centring then needs both.
    setFixedWidth(Masse::twipsZuPixel(6000));
    adjustSize();
    mittig(*this);
}

void frmProductInfo::zeigen(QWidget* parent)
{
    // Lives on the stack: exec blocks until the notice closes, and the dialog is destroyed on
    // return, before its parent could delete it.
    frmProductInfo dialog(parent);
    dialog.exec();
}
