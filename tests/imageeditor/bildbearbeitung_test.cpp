// The editor's pixel work: note bands, note lines and black patches, on
// true-colour and indexed pictures.
#include "imageeditor/bildbearbeitung.h"

#include "editorumgebung.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Compares colours, not stored values, so an indexed and a true-colour picture can be matched.
// Only the first `zeilen` rows count, which lets `b` be taller than `a`; both need at least that
// many rows, and `b` must be as wide as `a`.
bool gleicheZeilen(const QImage& a, const QImage& b, int zeilen)
{
    for (int y = 0; y < zeilen; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Counts pixels whose grey value is below 64. QRect's right() and bottom() lie inside the
// rectangle, hence the `<=` in both loops.
int dunklePunkte(const QImage& bild, const QRect& bereich)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += qGray(bild.pixel(x, y)) < 64 ? 1 : 0;
    }
    return n;
}

bool ganzWeiss(const QImage& bild, const QRect& bereich)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (bild.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

QImage graustufen8()
{
    QImage bild(40, 30, QImage::Format_Indexed8);
    QList<QRgb> tabelle;
    // The table holds 200 greys from 20 to 219, so black and white have no entry yet and 56 places
    // are left for them. The pixel sums reach at most 39 + 29 = 68, so the greys in use run from
    // 20 to 88.
    for (int i = 0; i < 200; ++i)
        tabelle.append(qRgb(i + 20, i + 20, i + 20));   // neither black nor white
    bild.setColorTable(tabelle);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            bild.setPixel(x, y, static_cast<uint>((x + y) % 200));
    }
    return bild;
}

} // namespace

TEST(Bildbearbeitung, NotizbandStehtWeissUnterDemUnveraendertenBild)
{
    const QImage bild = Musterbild(QSize(120, 40));
    const QImage mit = Notizband_anfuegen(bild);
    ASSERT_EQ(mit.size(), QSize(120, 55));
    EXPECT_TRUE(gleicheZeilen(bild, mit, 40));
    EXPECT_TRUE(ganzWeiss(mit, QRect(0, 40, 120, 15)));
    const QImage ohne = Notizband_entfernen(mit);
    // QImage counts pictures of different formats as unequal, so the original is first brought to
    // the format the removal returned.
    EXPECT_EQ(ohne, bild.convertToFormat(ohne.format()));
}

TEST(Bildbearbeitung, NotizzeileDunkelImBandUndRestUnberuehrt)
{
    QImage bild = Notizband_anfuegen(Musterbild(QSize(120, 40)));
    // The copy shares its pixels until `bild` is written to, then keeps the state before the note.
    const QImage vorher = bild;
    Notiz_zeichnen(bild, QStringLiteral("Carabus 12.03.2024"));
    EXPECT_TRUE(gleicheZeilen(vorher, bild, 40));
    EXPECT_GT(dunklePunkte(bild, QRect(0, 40, 120, 15)), 40);
    for (int y = 40; y < 55; ++y) {
        for (int x = 0; x < 120; ++x) {
            const QRgb p = bild.pixel(x, y);
            // Text drawn with smoothed edges would leave greys and fail here. The ASSERT stops at
            // the first such pixel instead of reporting up to 120 x 15 = 1800 of them.
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << "black on white only, at " << x << "," << y;
        }
    }
}

TEST(Bildbearbeitung, KaufmannsUndWirdGezeichnetWieGeschrieben)
{
    const auto band = [](const QString& zeile) {
        // The source is a single row, so the band begins at row 1 and the copy below cuts out just
        // its 15 rows.
        QImage bild = Notizband_anfuegen(QImage(80, 1, QImage::Format_RGB32));
        Notiz_zeichnen(bild, zeile);
        return bild.copy(0, 1, 80, 15);
    };
    // What a painter draws from the text as it stands, in the note font.
    QImage erwartet(80, 15, QImage::Format_RGB32);
    erwartet.fill(Qt::white);
    {
        // The block ends the painter before the picture is compared.
        QPainter maler(&erwartet);
        maler.setFont(Notizschrift());
        maler.setPen(Qt::black);
        // Without Qt::TextShowMnemonic a painter draws "&" as an ordinary character. The doubled
        // "a&&b" must therefore look different; if "&" were taken as a shortcut mark, both would
        // come out wrong.
        maler.drawText(erwartet.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("a&b"));
    }
    EXPECT_EQ(band(QStringLiteral("a&b")), erwartet);
    EXPECT_NE(band(QStringLiteral("a&&b")), erwartet);
    EXPECT_EQ(Notizschrift().family(), QStringLiteral("Florasym"));
}

TEST(Bildbearbeitung, AchtBitBildBleibtAchtBitMitSchwarzUndWeiss)
{
    QImage bild = graustufen8();
    Schwarz_fuellen(bild, QRect(5, 5, 10, 8));
    ASSERT_EQ(bild.format(), QImage::Format_Indexed8);
    EXPECT_EQ(bild.pixel(5, 5), qRgb(0, 0, 0));
    // The patch covers columns 5 to 14 and rows 5 to 12, so this is its last pixel and (15, 12)
    // the first one beside it, with grey 27 + 20 = 47.
    EXPECT_EQ(bild.pixel(14, 12), qRgb(0, 0, 0));
    EXPECT_NE(bild.pixel(15, 12), qRgb(0, 0, 0));

    QImage mit = Notizband_anfuegen(graustufen8());
    Notiz_zeichnen(mit, QStringLiteral("x"));
    ASSERT_EQ(mit.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(gleicheZeilen(graustufen8(), mit, 30));
    EXPECT_GT(dunklePunkte(mit, QRect(0, 30, 40, 15)), 0);
    // Last pixel of the 45 rows, well to the right of the short note: the band's white must be
    // real white, though the table had none.
    EXPECT_EQ(mit.pixel(39, 44), qRgb(255, 255, 255));
}

TEST(Bildbearbeitung, AuswahlAusserhalbDesBildesMeintDasGanzeBild)
{
    const QImage bild(50, 40, QImage::Format_RGB32);
    // Clipped at the edges: 50 - 10 = 40 columns and 40 - 10 = 30 rows remain. The second
    // selection starts at column 60, beyond the width of 50, so nothing remains and the whole
    // picture is taken.
    EXPECT_EQ(Auswahl_im_Bild(bild, QRect(10, 10, 100, 100)), QRect(10, 10, 40, 30));
    EXPECT_EQ(Auswahl_im_Bild(bild, QRect(60, 10, 10, 10)), QRect(0, 0, 50, 40));
}
