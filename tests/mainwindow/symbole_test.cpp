// The table of signs and the symbol font that draws them.
#include "platform/cp1252.h"
#include "shared/symboltabelle.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One character drawn black on white, without smoothing or hinting, so two
// fonts drawn from the same outline give the same pixels.
QImage zeichnen(const QString& familie, QChar zeichen)
{
    QImage bild(64, 64, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    QFont schrift(familie);
    schrift.setPixelSize(40);
    schrift.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    schrift.setHintingPreference(QFont::PreferNoHinting);
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(bild.rect(), Qt::AlignCenter, QString(zeichen));
    return bild;
}

bool dunkel(const QImage& bild, int x, int y)
{
    return bild.rect().contains(x, y) && qGray(bild.pixel(x, y)) < 128;
}

// The same shape: the ink of the two pictures matches to within a tenth once
// one is moved by at most a pixel (two fonts built from one outline may put
// the baseline a sub-pixel apart).
bool gleicheForm(const QImage& a, const QImage& b)
{
    int tinte = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            tinte += dunkel(b, x, y);
    int besteAbweichung = tinte;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int abweichung = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    abweichung += dunkel(a, x, y) != dunkel(b, x + dx, y + dy);
            besteAbweichung = std::min(besteAbweichung, abweichung);
        }
    return tinte > 0 && besteAbweichung * 10 <= tinte;
}

bool leer(const QImage& bild)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

TEST(Symboltabelle, SiebenZeichenMitCodeCodepunktUndEntitaet)
{
    Symboltabelle_leeren();
    EXPECT_TRUE(Symboltabelle().isEmpty());
    Symboltabelle_fuellen();
    Symboltabelle_fuellen();

    const struct
    {
        const char* name;
        int zeichen;
        int codepunkt;
        const char* entitaet;
    } erwartet[] = {
        {"Männchen", 131, 9794, "&#9794;"},   {"Weibchen", 161, 9792, "&#9792;"},
        {"Arbeiter", 159, 9791, "&#9791;"},   {"Zwitter", 162, 9893, "&#9893;"},
        {"1-jährig", 163, 9737, "&#9737;"},   {"2-jährig", 164, 9863, "&#9863;"},
        {"ausdauernd", 165, 9795, "&#9795;"},
    };
    ASSERT_EQ(Symboltabelle().size(), 7);
    for (int i = 0; i < 7; ++i) {
        const Symbol_Eintrag& e = Symboltabelle()[i];
        EXPECT_EQ(e.Name, QString::fromUtf8(erwartet[i].name)) << i;
        EXPECT_EQ(e.Zeichen, erwartet[i].zeichen) << i;
        EXPECT_EQ(e.Codepunkt, erwartet[i].codepunkt) << i;
        EXPECT_EQ(e.Entitaet, QLatin1String(erwartet[i].entitaet)) << i;
    }
    Symboltabelle_leeren();
}

TEST(Symbolschrift, ZeichnetDieSchluesselzeichenAlsZeichenUndDenRestWieDejaVuSans)
{
    ASSERT_TRUE(Symbolschrift_laden());
    ASSERT_TRUE(Symbolschrift_laden()) << "a second registration must not fail";
    QFont florasym(Symbolschrift_Name());
    EXPECT_EQ(QFontInfo(florasym).family(), QStringLiteral("Florasym"));

    Symboltabelle_fuellen();
    for (const Symbol_Eintrag& e : Symboltabelle()) {
        const QChar gespeichert = cp1252::zeichen(e.Zeichen);
        const QImage zeichen = zeichnen(Symbolschrift_Name(), gespeichert);
        EXPECT_FALSE(leer(zeichen)) << e.Zeichen;
        // The stored character shows the sign, not what a plain font draws for it ...
        EXPECT_FALSE(gleicheForm(zeichen, zeichnen(QStringLiteral("DejaVu Sans"), gespeichert))) << e.Zeichen;
        // ... and the sign is the one at its code point.
        EXPECT_TRUE(gleicheForm(zeichen, zeichnen(QStringLiteral("DejaVu Sans"), QChar(e.Codepunkt)))) << e.Zeichen;
    }
    Symboltabelle_leeren();

    // Ordinary text looks as in DejaVu Sans.
    for (const QChar c : QStringLiteral("aÄ#{"))
        EXPECT_EQ(zeichnen(Symbolschrift_Name(), c), zeichnen(QStringLiteral("DejaVu Sans"), c)) << int(c.unicode());
}
