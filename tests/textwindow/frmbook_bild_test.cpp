// What a key window draws: a couplet of the sample key, grabbed as a picture.
#include "textwindow/frmbook_hilfen.h"

#include "platform/cp1252.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "shared/symboltabelle.h"
#include "support/testumgebung.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Decodes the sample key from the source tree as cp1252 and turns its LF line ends into CRLF. A
// file that does not open is only recorded as a failure here; the text is then empty, and the
// caller's check for "#7" ends the test.
QString beispielschluessel()
{
    QFile f(QStringLiteral(LUMORA_QUELLBAUM) + QStringLiteral("/examples/bt/carab/ascii/carabus.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return RichBox::lfZuCrLf(cp1252::dekodieren(f.readAll()));
}

int pixelDerFarbe(const QImage& bild, const QColor& farbe)
{
    const QRgb gesucht = farbe.rgb();
    // Only exact matches count: the mask drops the alpha byte, and edge pixels that smoothing
    // blends with the background are left out.
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if ((bild.pixel(x, y) & 0xFFFFFF) == (gesucht & 0xFFFFFF))
                ++anzahl;
    return anzahl;
}

} // namespace

TEST_F(Buchfenster, TrennungspunktDesBeispielschluesselsAlsBild)
{
    ASSERT_TRUE(Symbolschrift_laden());
    const QString roh = beispielschluessel();
    ASSERT_TRUE(roh.contains(QLatin1String("#7\t")));
    frmBook& f = fenster(roh, QStringLiteral("carabus.txt"), QStringLiteral("/fehlt/carabus.txt"));
    f.resize(640, 260);
    // Brings couplet 7 to the start of the display, so the small window shows it without
    // scrolling.
    f.Ziel_zeigen(QStringLiteral("#7"));
    ASSERT_TRUE(f.r_text().text().startsWith(QLatin1String("#7\t")));

    const QImage bild = f.grab().toImage();
    const QString ordner = QStringLiteral(LUMORA_BAUBAUM) + QStringLiteral("/testbilder");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = ordner + QStringLiteral("/trennungspunkt_7.png");
    ASSERT_TRUE(bild.save(datei));
    // The checks below use the picture as read back from disk; PNG is lossless, so exact colours
    // survive.
    const QImage gelesen(datei);
    ASSERT_EQ(gelesen.size(), bild.size());

    // The lead numbers in the lead colour (palette 9, pure blue).
    ASSERT_EQ(Farben::palette(9), QColor(0, 0, 255));
    EXPECT_GT(pixelDerFarbe(gelesen, Farben::palette(9)), 20);
}
