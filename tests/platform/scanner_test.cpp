// Scanners through SANE, with its `test` backend as the device.
#include "platform/scanner.h"
#include "platform/uebertragung.h"
#include "support/sanetestgeraet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QString erstesGeraet()
{
    const Scanner::Liste liste = Scanner::geraete();
    return liste.geraete.isEmpty() ? QString() : liste.geraete.first().name;
}

// The largest difference of any colour channel between two pictures of the
// same size.
int groessteAbweichung(const QImage& a, const QImage& b)
{
    int groesste = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            groesste = std::max({groesste, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return groesste;
}

} // namespace

TEST(Scanner, ListetDieGeraeteDesTestBackends)
{
    const SaneTestgeraet geraet;
    const Scanner::Liste liste = Scanner::geraete();
    EXPECT_TRUE(liste.fehler.isEmpty()) << liste.fehler.toStdString();
    ASSERT_EQ(liste.geraete.size(), 2);
    EXPECT_EQ(liste.geraete[0].name, QStringLiteral("test:0"));
    EXPECT_TRUE(liste.geraete[0].beschreibung.contains(QStringLiteral("Noname")))
        << liste.geraete[0].beschreibung.toStdString();
}

TEST(Scanner, OhneGeraetLeereListeUndEinFehlerBeimErfassen)
{
    const SaneTestgeraet keins(false);
    EXPECT_TRUE(Scanner::geraete().geraete.isEmpty());
    const Scanner::Bild bild = Scanner::erfassen(QString());
    EXPECT_TRUE(bild.bild.isNull());
    EXPECT_FALSE(bild.fehler.isEmpty());
    // A device chosen once and gone since is reported, not scanned.
    const Scanner::Bild weg = Scanner::erfassen(QStringLiteral("fort:0"));
    EXPECT_TRUE(weg.bild.isNull());
    EXPECT_TRUE(weg.fehler.contains(QStringLiteral("fort:0"))) << weg.fehler.toStdString();
}

// Every way the backend hands over a frame gives a picture: grey and colour,
// 8 and 16 bits, one pass or three (the same picture as one), with the
// height known or not.
TEST(Scanner, ErfasstJedeRahmenart)
{
    const QImage grau = [] {
        const SaneTestgeraet g(true, {{QStringLiteral("test-picture"), QStringLiteral("\"Grid\"")}});
        return Scanner::erfassen(QStringLiteral("test:0")).bild;
    }();
    ASSERT_FALSE(grau.isNull());
    EXPECT_EQ(grau.size(), QSize(157, 196));   // 80 x 100 mm at 50 dpi
    EXPECT_TRUE(grau.allGray());
    EXPECT_NE(grau.pixel(0, 0), grau.pixel(grau.width() / 2, grau.height() / 2));

    const QString farbig = QStringLiteral("\"Color pattern\"");
    const QImage einPass = [&] {
        const SaneTestgeraet g(true, {{QStringLiteral("mode"), QStringLiteral("Color")},
                                      {QStringLiteral("test-picture"), farbig}});
        return Scanner::erfassen(QStringLiteral("test:0")).bild;
    }();
    ASSERT_FALSE(einPass.isNull());
    EXPECT_FALSE(einPass.allGray());

    const std::vector<std::pair<const char*, QMap<QString, QString>>> faelle{
        {"drei Durchgaenge", {{QStringLiteral("three-pass"), QStringLiteral("true")}}},
        {"16 Bit", {{QStringLiteral("depth"), QStringLiteral("16")}}},
        {"Handscanner", {{QStringLiteral("hand-scanner"), QStringLiteral("true")}}},
        {"mit Wartedeskriptor", {{QStringLiteral("select-fd"), QStringLiteral("true")}}},
    };
    for (const auto& [name, aenderungen] : faelle) {
        SCOPED_TRACE(name);
        QMap<QString, QString> a = aenderungen;
        a.insert(QStringLiteral("mode"), QStringLiteral("Color"));
        a.insert(QStringLiteral("test-picture"), farbig);
        const SaneTestgeraet g(true, a);
        const Scanner::Bild bild = Scanner::erfassen(QString());
        EXPECT_TRUE(bild.fehler.isEmpty()) << bild.fehler.toStdString();
        ASSERT_FALSE(bild.bild.isNull());
        if (QStringLiteral("drei Durchgaenge") != QLatin1String(name)) {
            // A hand scanner's width and length are its own, and the pattern
            // of 16-bit samples is drawn apart from the 8-bit one.
            EXPECT_FALSE(bild.bild.allGray());
        } else {
            EXPECT_EQ(bild.bild.size(), einPass.size());
            EXPECT_LE(groessteAbweichung(bild.bild, einPass), 2);
        }
    }
}

// The backend reports the jam at the first read, before its reader thread
// has delivered anything; the scan is then cancelled. The process must still
// end: a cancel that hit the reader while it started left the allocator
// locked, and the leak check at exit waited for it forever.
TEST(Scanner, EinFehlerDesGeraetsKommtZurueck)
{
    const SaneTestgeraet g(true, {{QStringLiteral("read-status-code"), QStringLiteral("\"SANE_STATUS_JAMMED\"")},
                                  {QStringLiteral("select-fd"), QStringLiteral("true")},
                                  {QStringLiteral("enable-test-options"), QStringLiteral("true")}});
    Scanner::Bild bild;
    // As the program does it: on a worker thread while this one waits.
    Uebertragung::imHintergrund([&] { bild = Scanner::erfassen(erstesGeraet()); });
    EXPECT_TRUE(bild.bild.isNull());
    EXPECT_FALSE(bild.fehler.isEmpty());
}
