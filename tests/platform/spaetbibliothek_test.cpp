// Libraries loaded at their first use: a missing library or function is a
// message for the user, never a crash or a call through a null pointer.
#include "platform/spaetbibliothek.h"

#include <gtest/gtest.h>

#include <tiffio.h>

TEST(Spaetbibliothek, LaedtDieBibliothekUndIhreFunktionen)
{
    Spaetbibliothek bibliothek(QStringLiteral("tiff"), 6);
    decltype(&::TIFFGetVersion) version = nullptr;
    bibliothek.holen(version, "TIFFGetVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(bibliothek.fehler().isEmpty()) << bibliothek.fehler().toStdString();
    // The function is the library's own: it answers as the linked one does.
    EXPECT_STREQ(version(), TIFFGetVersion());
}

TEST(Spaetbibliothek, EineFehlendeBibliothekIstEineMeldungMitIhremNamen)
{
    Spaetbibliothek bibliothek(QStringLiteral("lumora-gibt-es-nicht"), 3);
    decltype(&::TIFFGetVersion) version = &::TIFFGetVersion;
    bibliothek.holen(version, "TIFFGetVersion");
    EXPECT_EQ(version, nullptr);
    EXPECT_TRUE(bibliothek.fehler().contains(QStringLiteral("liblumora-gibt-es-nicht.so.3")))
        << bibliothek.fehler().toStdString();
}

TEST(Spaetbibliothek, EineFehlendeFunktionIstEineMeldungMitIhremNamen)
{
    Spaetbibliothek bibliothek(QStringLiteral("tiff"), 6);
    decltype(&::TIFFGetVersion) vorhanden = nullptr;
    decltype(&::TIFFGetVersion) fehlend = &::TIFFGetVersion;
    bibliothek.holen(fehlend, "TIFFGibtEsNicht");
    bibliothek.holen(vorhanden, "TIFFGetVersion");
    EXPECT_EQ(fehlend, nullptr);
    // The first failure is the one reported; later functions still resolve.
    EXPECT_NE(vorhanden, nullptr);
    EXPECT_TRUE(bibliothek.fehler().contains(QStringLiteral("TIFFGibtEsNicht"))) << bibliothek.fehler().toStdString();
    EXPECT_TRUE(bibliothek.fehler().contains(QStringLiteral("libtiff.so.6"))) << bibliothek.fehler().toStdString();
}
