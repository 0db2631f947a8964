// The start page gets links to the group's key pages behind its head.
#include "html/startseite.h"

#include "support/vollerdatentraeger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kKopf = "<HTML><HEAD><TITLE>Carabidae</TITLE></HEAD>\r\n<BODY>";
const QByteArray kLink = "<A HREF=\"../texte/carabidae.htm\">Carabidae</A>";

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

} // namespace

// One page name against one body; the head is always kKopf.
TEST(Startseite, RegelNachDemKopf)
{
    using E = Startseite::Ergebnis;
    struct Fall
    {
        const char* seite;
        QByteArray rumpf;
        QByteArray erwartet;
        E ergebnis;
    };
    const Fall faelle[] = {
        {"carabidae.htm", "Carabidae &nbsp;", kLink + " &nbsp;", E::Verlinkt},
        {"carabidae.htm", "Carabidae&nbsp;x", kLink + "&nbsp;x", E::Verlinkt},
        // The link names the page as the folder lists it.
        {"CaraBidae.HTM", "Carabidae x", "<A HREF=\"../texte/CaraBidae.HTM\">Carabidae</A> x", E::Verlinkt},
        {"carabidae.htm", "Carabidae, Carabidae.\r\nCarabidae", "Carabidae, Carabidae.\r\nCarabidae", E::NichtGenannt},
        {"carabidae.htm", "carabidae CARABIDAE x", "carabidae CARABIDAE x", E::NichtGenannt},
        {"carabidae.htm", "Carabidae<BR>", "Carabidae<BR>", E::NichtGenannt},
        // Only the first occurrence is linked.
        {"carabidae.htm", "Carabidae 1 Carabidae 2", kLink + " 1 Carabidae 2", E::Verlinkt},
        // A blank is looked for before an "&", wherever each stands.
        {"carabidae.htm", "Carabidae&amp; Carabidae x", "Carabidae&amp; " + kLink + " x", E::Verlinkt},
        // A plain substring: the tail of a longer word in the same case counts.
        {"carabidae.htm", "SuperCarabidae x", "Super" + kLink + " x", E::Verlinkt},
        // The file name after the head, in any case, is an existing link.
        {"carabidae.htm", "<a href=\"../texte/CARABIDAE.HTM\">Laufkaefer</a> Carabidae x",
         "<a href=\"../texte/CARABIDAE.HTM\">Laufkaefer</a> Carabidae x", E::SchonVerlinkt},
        {"carabidae.htm", "siehe carabidae.htm", "siehe carabidae.htm", E::SchonVerlinkt},
        {".", "Carabidae x", "Carabidae x", E::NameZuKurz},
        {"..", ".. x", ".. x", E::NameZuKurz},
        {".htm", " x", " x", E::NameZuKurz},
        {"", "x", "x", E::NameZuKurz},
        {"a\"b.htm", "A\"b x", "A\"b x", E::KeinDateiname},
        // Windows-1252 bytes: the name's umlaut is found and every other byte,
        // the undefined ones too, comes back as it was.
        {"k\xc3\xa4" "fer.htm", "\x81 K\xe4" "fer \x9d", "\x81 <A HREF=\"../texte/k\xe4" "fer.htm\">K\xe4" "fer</A> \x9d",
         E::Verlinkt},
    };
    for (const Fall& f : faelle) {
        const QString seite = QString::fromUtf8(f.seite);
        const Startseite::Verlinkung v = Startseite::verlinken(kKopf + f.rumpf, {seite});
        EXPECT_EQ(v.text, kKopf + f.erwartet) << f.seite << " | " << f.rumpf.constData();
        ASSERT_EQ(v.seiten.size(), 1);
        EXPECT_EQ(v.seiten[0].datei, seite);
        EXPECT_EQ(v.seiten[0].ergebnis, f.ergebnis) << f.seite << " | " << f.rumpf.constData();
        EXPECT_EQ(v.zustand, f.ergebnis == E::Verlinkt ? Startseite::Zustand::Geaendert
                                                       : Startseite::Zustand::Unveraendert);
    }
}

// A name that stands only in the head is not linked, also when the head's
// end is written in small letters.
TEST(Startseite, NameNurImKopf)
{
    const QByteArray seite = "<html><head><title>Carabidae x</title></head><body>Laufkaefer</body>";
    const Startseite::Verlinkung v = Startseite::verlinken(seite, {"carabidae.htm"});
    EXPECT_EQ(v.text, seite);
    EXPECT_EQ(v.zustand, Startseite::Zustand::Unveraendert);
    EXPECT_EQ(v.seiten.value(0).ergebnis, Startseite::Ergebnis::NichtGenannt);
}

// Several pages in list order; a second run over the result adds nothing.
TEST(Startseite, MehrereSeitenUndZweiterLauf)
{
    const QByteArray seite = kKopf + "Carabus x Cychrus&nbsp; Nebria, Carabidae x</BODY>";
    const QStringList seiten = {"carabus.htm", "cychrus.htm", "nebria.htm", "carabidae.htm"};
    const Startseite::Verlinkung erster = Startseite::verlinken(seite, seiten);
    EXPECT_EQ(erster.text, kKopf
                               + "<A HREF=\"../texte/carabus.htm\">Carabus</A> x "
                                 "<A HREF=\"../texte/cychrus.htm\">Cychrus</A>&nbsp; Nebria, "
                               + kLink + " x</BODY>");
    const Startseite::Verlinkung zweiter = Startseite::verlinken(erster.text, seiten);
    EXPECT_EQ(zweiter.zustand, Startseite::Zustand::Unveraendert);
    EXPECT_EQ(zweiter.text, erster.text);
    for (const auto& s : zweiter.seiten) {
        EXPECT_TRUE(s.ergebnis == Startseite::Ergebnis::SchonVerlinkt
                    || (s.datei == "nebria.htm" && s.ergebnis == Startseite::Ergebnis::NichtGenannt))
            << s.datei.toStdString();
    }
}

// A server listing may carry blanks behind a name; a folder's names are taken as they are.
TEST(Startseite, EndblanksDerServerliste)
{
    const QByteArray seite = kKopf + "Carabidae x";
    EXPECT_EQ(Startseite::verlinken(seite, {"carabidae.htm  "}, Startseite::Herkunft::Serverliste).text,
              kKopf + kLink + " x");
    EXPECT_EQ(Startseite::verlinken(seite, {"carabidae .htm"}, Startseite::Herkunft::Serverliste).text,
              kKopf + "<A HREF=\"../texte/carabidae .htm\">Carabidae</A> x");
    EXPECT_EQ(Startseite::verlinken(seite, {"   .htm"}, Startseite::Herkunft::Serverliste).seiten[0].ergebnis,
              Startseite::Ergebnis::NameZuKurz);
}

TEST(Startseite, SeiteOhneKopfBleibt)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("body_start.htm");
    schreiben(pfad, "<BODY>Carabidae x</BODY>");
    const Startseite::Verlinkung v = Startseite::verlinkeDatei(pfad, {"carabidae.htm"});
    EXPECT_EQ(v.zustand, Startseite::Zustand::KeinKopf);
    EXPECT_EQ(lesen(pfad), "<BODY>Carabidae x</BODY>");
    EXPECT_TRUE(Startseite::Meldung(v).contains("</HEAD>"));
    EXPECT_EQ(Startseite::verlinken("", {"carabidae.htm"}).zustand, Startseite::Zustand::KeinKopf);
}

TEST(Startseite, FehlendeSeiteWirdNichtAngelegt)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath("texte/carabidae.htm"), "x");
    const Startseite::Verlinkung v = Startseite::Startseite_verlinken(ordner.path());
    EXPECT_EQ(v.zustand, Startseite::Zustand::KeineSeite);
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("html/body_start.htm")));
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("html")));
    EXPECT_TRUE(Startseite::Meldung(v).contains("body_start.htm"));
}

// The group folder's pages and start page are found in any case; the file
// is rewritten whole and a second run leaves it as it is.
TEST(Startseite, GruppenordnerVerlinken)
{
    QTemporaryDir ordner;
    schreiben(ordner.filePath("Texte/Carabidae.HTM"), "x");
    schreiben(ordner.filePath("Texte/nebria.htm"), "x");
    schreiben(ordner.filePath("Texte/notiz.txt"), "x");
    QDir().mkpath(ordner.filePath("Texte/unter.htm"));
    const QString start = ordner.filePath("HTML/Body_Start.htm");
    schreiben(start, kKopf + "Carabidae x Nebria&nbsp; Notiz x Unter x");
    EXPECT_EQ(Startseite::Seitenliste(ordner.filePath("Texte")), QStringList({"Carabidae.HTM", "nebria.htm"}));

    const Startseite::Verlinkung v = Startseite::Startseite_verlinken(ordner.path());
    EXPECT_EQ(v.zustand, Startseite::Zustand::Geaendert);
    EXPECT_EQ(v.pfad, start);
    EXPECT_TRUE(Startseite::Meldung(v).isEmpty());
    const QByteArray erwartet = kKopf + "<A HREF=\"../texte/Carabidae.HTM\">Carabidae</A>"
                                + " x <A HREF=\"../texte/nebria.htm\">Nebria</A>&nbsp; Notiz x Unter x";
    EXPECT_EQ(lesen(start), erwartet);
    const QDateTime zeit = QFileInfo(start).lastModified();

    EXPECT_EQ(Startseite::Startseite_verlinken(ordner.path()).zustand, Startseite::Zustand::Unveraendert);
    EXPECT_EQ(lesen(start), erwartet);
    EXPECT_EQ(QFileInfo(start).lastModified(), zeit);
    EXPECT_EQ(QDir(ordner.filePath("HTML")).entryList(QDir::Files), QStringList({"Body_Start.htm"}));
}

// A start page the disk cannot take stays whole, and the failure is told.
TEST(Startseite, VollerDatentraeger)
{
    VollerDatentraeger platte;
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund().toStdString();
    const QString pfad = platte.pfad("body_start.htm");
    const QByteArray alt = kKopf + "Carabidae x";
    schreiben(pfad, alt);
    ASSERT_TRUE(platte.fuellen());
    const Startseite::Verlinkung v = Startseite::verlinkeDatei(pfad, {"carabidae.htm"});
    EXPECT_EQ(v.zustand, Startseite::Zustand::Schreibfehler);
    EXPECT_EQ(lesen(pfad), alt);
    EXPECT_EQ(v.text, alt);
    EXPECT_FALSE(Startseite::Meldung(v).isEmpty());
}
