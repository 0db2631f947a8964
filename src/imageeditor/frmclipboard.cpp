/*
 * Shows a picture in a single window that the static calls create, refill, empty and close through
 * one shared pointer.
 */
#include "imageeditor/frmclipboard.h"

#include "settings/mauszeiger.h"

#include <QPainter>
#include <QPointer>

namespace {

// Closing deletes the window, and the QPointer then turns null by itself, so the next zeigen makes
// a new one.
QPointer<frmClipboard> g_viewer;

} // namespace

frmClipboard::frmClipboard()
{
    setObjectName(QStringLiteral("frmClipboard"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Clipboard"));
    setGeometry(69, 129, 272, 185);
    Mauszeiger_anmelden(this);
}

frmClipboard* frmClipboard::offen()
{
    return g_viewer;
}

void frmClipboard::zeigen(const QImage& bild)
{
    if (!g_viewer)
        g_viewer = new frmClipboard;
    g_viewer->m_bild = bild;
    g_viewer->update();
    g_viewer->show();
}

void frmClipboard::schliessen()
{
    if (g_viewer)
        g_viewer->close();
}

void frmClipboard::leeren()
{
    if (!g_viewer)
        return;
    g_viewer->m_bild = QImage();
    // Replacing the picture does not repaint the window; without this the old one would stay
    // visible.
    g_viewer->update();
}

void frmClipboard::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (!m_bild.isNull())
        maler.drawImage(0, 0, m_bild);
}
