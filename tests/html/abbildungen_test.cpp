// Figures on a key page: the links of the references, the sized figure
// cells and the web copies of pictures browsers cannot show.
#include "html/abbildungslinks.h"
#include "html/abbildungsliste.h"
#include "html/bildspalte.h"
#include "html/webkopie.h"

#include "platform/gif.h"
#include "platform/pcx.h"
#include "platform/tiff.h"
#include "support/englische_ausgabe.h"
#include "support/skriptdialoge.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray jpegDaten(const QImage& bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "JPG");
    return daten;
}

// A picture made by ImageMagick; empty when it is not installed.
QByteArray vonImageMagick(const QString& pfad)
{
    if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty())
        return QByteArray();
    QProcess convert;
    convert.start(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("12x9"),
                                             QStringLiteral("plasma:fractal"), QStringLiteral("tiff:") + pfad});
    if (!convert.waitForFinished(60000) || convert.exitCode() != 0)
        return QByteArray();
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A base directory with the group "carab" and its figure folder.
class Abbildungen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_stamm = m_ordner.path() + u'/';
        QDir().mkpath(m_ordner.filePath("carab/bilder"));
        QDir().mkpath(m_ordner.filePath("diver/bilder"));
        s.gruppenordner = m_ordner.filePath("carab") + u'/';
        s.kurzform = QStringLiteral("carab");
        s.stammverzeichnis = m_stamm;
        s.aenderungen = &m_aenderungen;
    }

    QString bilder(const QString& name) const { return m_ordner.filePath("carab/bilder/" + name); }

    Albumbild bild(const QString& name, int breite, int hoehe) const
    {
        return {name, bilder(name), breite, hoehe};
    }

    QTemporaryDir m_ordner;
    QString m_stamm;
    Seitenaenderungen m_aenderungen;
    Abbildungsstand s;
};

} // namespace

// The size rule of a figure cell, with a column of 452 pixels.
TEST(Bildmass, Groessentabelle)
{
    struct Fall
    {
        int h, w;
        bool eine;
        int H, W;
        bool unskaliert;
    };
    const Fall faelle[] = {
        {200, 300, true, 200, 300, true},     // fits: own size
        {600, 800, true, 226, 301, false},    // half the column high
        {400, 1000, true, 180, 452, false},   // too wide after the height: the width decides
        {100, 1000, true, 45, 452, false},    // wider than the column, low
        {300, 200, true, 226, 150, false},    // upright, higher than half the column
        {200, 100, true, 200, 100, true},     // upright, small
        {226, 452, true, 226, 452, true},     // both limits reached exactly
        {300, 200, false, 226, 150, false},   // several: upright and high
        {100, 50, false, 100, 50, true},      // several: upright and small
        {200, 300, false, 150, 226, false},   // several: wider than half the column
        {226, 226, false, 226, 226, true},    // several: exactly half the column
    };
    for (const Fall& f : faelle) {
        const Bildmass m = Bildmass_berechnen(f.h, f.w, 452, f.eine);
        EXPECT_EQ(int(m.hoehe), f.H) << f.h << "x" << f.w << " " << f.eine;
        EXPECT_EQ(int(m.breite), f.W) << f.h << "x" << f.w << " " << f.eine;
        EXPECT_EQ(m.unskaliert, f.unskaliert) << f.h << "x" << f.w << " " << f.eine;
    }
}

TEST(Bildmass, AltText)
{
    EXPECT_EQ(Alt_Text("CARABUS_AURATUS_2.JPG"), "CARABUS AURATUS");
    EXPECT_EQ(Alt_Text("C.AURATUS.JPG"), "C.AURATUS");
    EXPECT_EQ(Alt_Text("ABB3"), "ABB3");
}

// One figure alone: its cell and the filler; three figures of 200 pixels:
// a line of two, then a line of one with the filler.
TEST_F(Abbildungen, ZellenUndZeilen)
{
    s.liste = {"ABB1.JPG", "ABB2.JPG", "ABB3.JPG", "ABB4.JPG"};
    s.bilder = {bild("ABB1.JPG", 300, 200), bild("ABB2.JPG", 300, 200), bild("ABB3.JPG", 800, 600),
                bild("ABB4.JPG", 300, 200)};
    s.hatAlbum = true;
    s.marken = {"1", "1", "1", ""};
    QList<Tabellenzeile> zeilen(2);
    zeilen[0].Textzelle.Inhalt = "a <B>[Abb.3]</B> b";
    zeilen[1].Textzelle.Inhalt = "[Abb.1] [Abb.2] [Abb.3] [x] [Abb.9] [Abb.2";
    int kopien = 0;
    const auto webkopie = [&](int) { ++kopien; return Webkopie::Fertig; };
    Bildspalte_erzeugen(zeilen, 0, s, 452, webkopie);
    EXPECT_EQ(zeilen[0].Bildzelle.Inhalt,
              "<TABLE WIDTH=452 BORDER=0 CELLSPACING=0 CELLPADDING=0 ALIGN=LEFT>"
              "<TR VALIGN=TOP ALIGN=LEFT><TD VALIGN=TOP><TABLE WIDTH=452 BORDER=0 CELLSPACING=0 CELLPADDING=0 "
              "ALIGN=LEFT><TR VALIGN=TOP ALIGN=CENTER>"
              "<TD HEIGHT=226 ALIGN=center VALIGN=middle WIDTH=301><IMG style=\"cursor:pointer;\" HEIGHT=226 "
              "WIDTH=301 onmousedown=\"picDivShow(this.src,'600','800');\" onmouseup=\"picDivHide();\" "
              "SRC=\"../bilder/ABB3.JPG\" BORDER=0 ALT=\"ABB3\"><BR><SPAN CLASS=\"info\"><A NAME=\"bIld3\">Abb.3"
              "</A></SPAN></TD><TD>&nbsp;</TD></TR></TABLE></TD></TR></TABLE>");
    EXPECT_EQ(s.marken, QStringList({"1", "1", "2", ""}));

    // Figure 3 stands in the row above: not listed again. Three figures of
    // 150 pixels in a column of 300: a line of two, then one with the
    // filler. The stray "[x]", the figure without picture and the unclosed
    // label give nothing.
    zeilen[1].Textzelle.Inhalt = "[Abb.1] [Abb.1] [Abb.2] [Abb.3] [Abb.4] [x] [Abb.9] [Abb.2";
    Bildspalte_erzeugen(zeilen, 1, s, 300, webkopie);
    const QString zelle = zeilen[1].Bildzelle.Inhalt;
    EXPECT_EQ(zelle.count("<TD HEIGHT=100 ALIGN=center VALIGN=middle WIDTH=150>"), 3) << zelle.toStdString();
    EXPECT_EQ(zelle.count("<TABLE WIDTH=300"), 3) << zelle.toStdString();
    EXPECT_EQ(zelle.count("<TD>&nbsp;</TD>"), 1);
    EXPECT_TRUE(zelle.contains("bIld4\">Abb.4</A></SPAN></TD><TD>&nbsp;</TD>"));
    EXPECT_FALSE(zelle.contains("bIld3"));
    EXPECT_EQ(kopien, 4);
    EXPECT_EQ(s.marken, QStringList({"2", "2", "2", "2"}));
}

// The English figure cells show what a figure's link file in the group's
// figure folder names, whatever the letter case of the file; a figure
// without one shows its picture beside the page. The folder's names are read
// once for the build: a link file is looked for only where one lies.
TEST_F(Abbildungen, EnglischeZellenNachLinkdatei)
{
    const EnglischeAusgabe englisch;
    s.englisch = true;
    schreiben(bilder("Abb2.TXT"), " http://example.org/abb2.jpg\r\n");
    schreiben(bilder("abb1.jpg"), "bild");
    s.liste = {"abb1.jpg", "abb2.jpg"};
    s.bilder = {bild("abb1.jpg", 300, 200), bild("abb2.jpg", 300, 200)};
    s.hatAlbum = true;
    s.marken = {"1", "1"};
    QList<Tabellenzeile> zeilen(1);
    zeilen[0].Textzelle.Inhalt = "[Abb.1] [Abb.2]";
    Bildspalte_erzeugen(zeilen, 0, s, 452, [](int) { return Webkopie::Fertig; });
    const QString zelle = zeilen[0].Bildzelle.Inhalt;
    EXPECT_TRUE(zelle.contains("SRC=\"../bilder/abb1.jpg\"")) << zelle.toStdString();
    EXPECT_TRUE(zelle.contains("SRC=\"http://example.org/abb2.jpg\"")) << zelle.toStdString();
    EXPECT_EQ(zelle.count("<IMG "), 2) << zelle.toStdString();
}

// A row without figures keeps the cell the builder gave it.
TEST_F(Abbildungen, ZeileOhneAbbildungBleibt)
{
    QList<Tabellenzeile> zeilen(1);
    zeilen[0].Textzelle.Inhalt = "kein Verweis [Abb.1]";
    zeilen[0].Bildzelle.Inhalt = "&nbsp;";
    Bildspalte_erzeugen(zeilen, 0, s, 452, [](int) { return Webkopie::Fertig; });
    EXPECT_EQ(zeilen[0].Bildzelle.Inhalt, "&nbsp;");
}

// Links by the form of the entry, with and without link file.
TEST_F(Abbildungen, LinksNachEintragsform)
{
    schreiben(bilder("MIT.TXT"), " http://example.org/a\\b.jpg?x='1'\r\n");
    s.bilder = {bild("ABB3.JPG", 300, 200)};
    s.hatAlbum = true;
    QString text = "a [abb3.jpg] b [ABB3.JPG] c [mit.jpg] d [andere\\bilder\\y.jpg] e [ab] f [Abb.7] g [ba.jpg] [a.jpg] [offen";
    Abbildungen_verlinken(text, s);
    const QString stil = "style=\"color: rgb(170,85,34); text-decoration:none;\"";
    const QString eins = "<B><A HREF=\"javascript:launch('../bilder/abb3.jpg', 'Abb1',300,200)\" " + stil
                         + ">[Abb.1]</A></B>";
    EXPECT_EQ(text.count(eins), 2) << text.toStdString();
    EXPECT_TRUE(text.contains("launch('http://example.org/a/b.jpg?x=\\'1\\'', 'Abb2',0,0)")) << text.toStdString();
    EXPECT_TRUE(text.contains("launch('../../andere/bilder/y.jpg', 'Abb3',0,0)")) << text.toStdString();
    EXPECT_TRUE(text.contains(" e (Abbildung nicht definiert!) f [Abb.7] g ")) << text.toStdString();
    EXPECT_TRUE(text.contains("launch('../bilder/ba.jpg', 'Abb5'")) << text.toStdString();
    EXPECT_TRUE(text.contains("launch('../bilder/a.jpg', 'Abb6'")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" [offen"));
    EXPECT_EQ(s.liste, QStringList({"abb3.jpg", "mit.jpg", "andere\\bilder\\y.jpg", "ab", "ba.jpg", "a.jpg"}));
    EXPECT_EQ(s.marken, QStringList({"1"}));
}

// The settings dialog's "Mouseover" chooses the link kind of the German
// program: a box shown while the mouse is over the label (height before
// width, quoted), else a pop-up window (width before height).
TEST_F(Abbildungen, MouseoverWaehltDieLinkart)
{
    const QString stil = "style=\"color: rgb(170,85,34); text-decoration:none;\"";
    struct Fall
    {
        bool mausUeber;
        QString link;
    };
    const Fall faelle[] = {
        {true, "<B><font " + stil + " onmouseover=\"picDivShow('../bilder/abb12.jpg','200','300');\" "
                   "onmouseout=\"picDivHide();\">[Abb.1]</font></B>"},
        {false, "<B><A HREF=\"javascript:launch('../bilder/abb12.jpg', 'Abb1',300,200)\" " + stil
                    + ">[Abb.1]</A></B>"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.mausUeber);
        s.liste.clear();
        s.bilder = {bild("ABB12.JPG", 300, 200)};
        s.hatAlbum = true;
        s.mausUeber = f.mausUeber;
        QString text = "a [abb12.jpg] b";
        Abbildungen_verlinken(text, s);
        EXPECT_EQ(text, "a " + f.link + " b");
    }
}

// A figure outside the base directory is copied into the shared figure
// folder and named by the copy; a file already there is never replaced.
TEST_F(Abbildungen, AusserhalbDesStammverzeichnisses)
{
    QTemporaryDir aussen;
    QImage klein(3, 2, QImage::Format_RGB32);
    klein.fill(Qt::darkRed);
    const QByteArray neu = jpegDaten(klein);
    schreiben(aussen.filePath("Fremd.jpg"), neu);
    schreiben(aussen.filePath("da.jpg"), neu);
    s.privatModus = 2;
    schreiben(m_ordner.filePath("diver/bilder/da.jpg"), "alt");
    const QString fremd = aussen.filePath("Fremd.jpg");
    s.bilder = {{"Fremd.jpg", fremd.toUpper(), 30, 20}};
    s.hatAlbum = true;
    QString text = "[" + fremd + "] [" + aussen.filePath("da.jpg") + "]";
    Abbildungen_verlinken(text, s);
    EXPECT_EQ(lesen(m_ordner.filePath("diver/bilder/Fremd.jpg")), neu);
    EXPECT_EQ(lesen(m_ordner.filePath("diver/bilder/da.jpg")), "alt");
    EXPECT_EQ(s.liste.value(0), "diver\\bilder\\Fremd.jpg");
    EXPECT_TRUE(text.contains("launch('../../diver/bilder/Fremd.jpg', 'Abb1',30,20)")) << text.toStdString();
    EXPECT_EQ(s.bilder[0].Pfad, m_ordner.filePath("diver/bilder/Fremd.jpg"));
    ASSERT_EQ(m_aenderungen.abbildungen.size(), 1);
    EXPECT_EQ(m_aenderungen.abbildungen[0].neu, "diver\\bilder\\Fremd.jpg");
    EXPECT_EQ(m_aenderungen.umbenannteBilder, QList<int>({1}));
}

// A rename reaches every reference naming the figure, in any case, and
// nothing else.
TEST_F(Abbildungen, UmbenennungTrifftNurDieAbbildung)
{
    const QString roh = "[X.PCX] a [x.pcx] b [BOX.PCX] c X.PCX [X.PCX";
    QString neu = roh;
    for (const Verweisersatz& t : Verweisstellen(roh, "X.PCX", "X.GIF", s.gruppenordner, s.stammverzeichnis))
        neu.replace(t.position, t.laenge, t.neu);
    EXPECT_EQ(neu, "[X.GIF] a [X.GIF] b [BOX.PCX] c X.PCX [X.PCX");
}

// A figure that took another file of its folder: each reference keeps the
// form its author wrote (a bare name, a path below the base directory, a
// full path) and names the new file as it lies on disk.
TEST_F(Abbildungen, UmbenennungBehaeltDieFormDesVerweises)
{
    schreiben(bilder("Pronotum.jpg"), "bild");
    const QString voll = bilder("pronotum.tif");
    const QString roh = "[pronotum.tif] a [PRONOTUM.TIF] b [" + voll + "] c [carab/bilder/pronotum.tif]";
    QString neu = roh;
    const QList<Verweisersatz> stellen =
        Verweisstellen(roh, "pronotum.tif", "Pronotum.jpg", s.gruppenordner, s.stammverzeichnis, bilder("Pronotum.jpg"));
    for (const Verweisersatz& t : stellen)
        neu.replace(t.position, t.laenge, t.neu);
    // The relative path names another figure for the list (it is not cut
    // like a full path) and stays.
    EXPECT_EQ(neu, "[Pronotum.jpg] a [Pronotum.jpg] b [" + bilder("Pronotum.jpg") + "] c [carab/bilder/pronotum.tif]");
}

namespace {

QImage farbig(int breite, int hoehe)
{
    QImage b(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x)
            b.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
    return b;
}

void tifSchreiben(const QString& pfad, const QImage& bild)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QImageWriter w(pfad, "tiff");
    ASSERT_TRUE(w.write(bild)) << w.errorString().toStdString();
}

// The size of a GIF's global colour table.
int gifFarben(const QByteArray& gif)
{
    return gif.size() > 10 && gif.startsWith("GIF") ? 1 << ((quint8(gif[10]) & 7) + 1) : 0;
}

} // namespace

// Keys come from other authors and from servers. A figure named by a path
// outside the base directory is copied into the shared figure folder only
// when its content is a picture the picture reader reads (its name says
// nothing), and only when the setting or the author's answer publishes it,
// as for the private files a key links, once per figure. What is not copied
// keeps its entry.
TEST_F(Abbildungen, NurBilderUndNurNachFrageInDenGemeinsamenOrdner)
{
    using Antwort = Dialoge::Antwort;
    QTemporaryDir aussen;
    const auto datei = [&](const QString& name, const QByteArray& inhalt) {
        schreiben(aussen.filePath(name), inhalt);
        return aussen.filePath(name);
    };
    QImage palette = farbig(12, 9).convertToFormat(QImage::Format_Indexed8);
    const QString passwd = datei("etc/passwd", "root:x:0:0:root:/root:/bin/bash\n");
    const QString hostname = datei("etc/HOSTNAME", "rechner\n");
    const QString falsch = datei("Falsch.jpg", "kein Bild, nur ein Name");
    const QString foto = datei("Foto.jpg", jpegDaten(farbig(12, 9)));
    const QString ohneEndung = datei("ohne_endung", jpegDaten(farbig(12, 9)));
    const QString gif = datei("Palette.gif", Gif::schreiben(palette));
    const QString pcx = datei("Scan.pcx", Pcx::schreiben(palette));
    // TGA has no signature: netpbm's file is a picture, text named so is none.
    const QString tga = datei("Netpbm.tga", lesen(QStringLiteral(LUMORA_FIXTURES "/fremdbilder/tga_netpbm_24.tga")));
    const QString falschTga = datei("Falsch.tga", "kein Bild, nur ein Name");
    const QString magick = aussen.filePath("Magick.tif");
    const bool mitImageMagick = !vonImageMagick(magick).isEmpty();

    struct Fall
    {
        QString verweis;      // as the key names the file
        QString quelle;
        int modus;
        std::optional<Antwort> antwort;   // the question, when one is asked
        bool kopiert;
        bool keinBild;
    };
    QList<Fall> faelle = {
        {passwd, passwd, 2, {}, false, true},
        {hostname.toUpper(), hostname, 1, {}, false, true},
        {falsch, falsch, 2, {}, false, true},
        {foto, foto, 2, {}, true, false},
        {ohneEndung.toUpper(), ohneEndung, 2, {}, true, false},
        {gif, gif, 1, Antwort::Ja, true, false},
        {pcx, pcx, 1, Antwort::Nein, false, false},
        {tga, tga, 2, {}, true, false},
        {falschTga, falschTga, 2, {}, false, true},
        {foto, foto, 0, {}, false, false},
    };
    if (QFileInfo(QStringLiteral("/etc/passwd")).isFile())
        faelle.append({QStringLiteral("/etc/passwd"), QStringLiteral("/etc/passwd"), 2, {}, false, true});
    if (mitImageMagick)
        faelle.append({magick, magick, 1, Antwort::Ja, true, false});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verweis.toStdString() + " Modus " + std::to_string(f.modus));
        ASSERT_TRUE(QDir(m_ordner.filePath("diver/bilder")).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_ordner.filePath("diver/bilder")));
        m_aenderungen = Seitenaenderungen();
        s.liste.clear();
        s.bilder.clear();
        s.privatModus = f.modus;
        SkriptDialoge dialoge;
        if (f.antwort)
            dialoge.meldung(QLatin1String("Soll die Datei ") + f.quelle, *f.antwort);
        s.nichtKopiert.clear();
        // Named twice: asked and told once.
        QString text = "[" + f.verweis + "] und [" + f.verweis + "]";
        Abbildungen_verlinken(text, s);

        EXPECT_TRUE(dialoge.alleBeantwortet());
        const QString name = QFileInfo(f.quelle).fileName();
        const QStringList geteilt = QDir(m_ordner.filePath("diver/bilder")).entryList(QDir::Files);
        if (f.kopiert) {
            EXPECT_EQ(geteilt, QStringList{name});
            EXPECT_EQ(lesen(m_ordner.filePath("diver/bilder/" + name)), lesen(f.quelle));
            EXPECT_EQ(s.liste.value(0), "diver\\bilder\\" + name);
        } else {
            EXPECT_TRUE(geteilt.isEmpty()) << geteilt.join(",").toStdString();
            EXPECT_EQ(s.liste, QStringList{f.verweis});
        }
        const QStringList meldungen =
            f.keinBild ? QStringList{"Die Datei " + f.quelle + " ist kein Bild und wird nicht kopiert."} : QStringList();
        EXPECT_EQ(m_aenderungen.meldungen, meldungen) << m_aenderungen.meldungen.join("|").toStdString();
    }
}

TEST_F(Abbildungen, WebkopienAusEchtenDateien)
{
    QImage acht = farbig(20, 10).convertToFormat(QImage::Format_Indexed8);
    schreiben(bilder("X.PCX"), Pcx::schreiben(acht));
    schreiben(bilder("Y.TIF"), Tiff::schreiben({farbig(20, 10)}));
    QImage mono(16, 8, QImage::Format_Mono);
    mono.fill(1);
    tifSchreiben(bilder("z.tif"), mono);
    schreiben(bilder("Y.JPG"), "besetzt");
    schreiben(bilder("Y1.JPG"), "besetzt");
    s.liste = {"X.PCX", "Y.TIF", "Z.TIF", "B.BMP"};
    s.bilder = {bild("X.PCX", 20, 10), bild("Y.TIF", 20, 10), bild("z.tif", 16, 8), bild("B.BMP", 1, 1)};
    s.hatAlbum = true;

    EXPECT_EQ(Farbtiefe_der_Datei(lesen(bilder("X.PCX")), "X.PCX"), 8);
    EXPECT_EQ(Farbtiefe_der_Datei(lesen(bilder("Y.TIF")), "Y.TIF"), 24);
    EXPECT_EQ(Farbtiefe_der_Datei(lesen(bilder("z.tif")), "z.tif"), 1);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Webkopie_anlegen(n, s), Webkopie::Fertig) << n;
    EXPECT_TRUE(m_aenderungen.meldungen.isEmpty()) << m_aenderungen.meldungen.join("|").toStdString();

    // The sources stay until the pages are written.
    EXPECT_TRUE(QFileInfo::exists(bilder("X.PCX")));
    EXPECT_FALSE(QFileInfo::exists(bilder("Originale")));
    ASSERT_EQ(m_aenderungen.originale.size(), 3);
    EXPECT_EQ(m_aenderungen.originale[0].quelle, bilder("X.PCX"));
    EXPECT_EQ(m_aenderungen.originale[0].ziel, bilder("Originale/X.PCX"));
    EXPECT_TRUE(Originale_ablegen(m_aenderungen.originale).isEmpty());

    EXPECT_TRUE(lesen(bilder("X.GIF")).startsWith("GIF"));
    EXPECT_TRUE(QFileInfo::exists(bilder("Originale/X.PCX")));
    EXPECT_FALSE(QFileInfo::exists(bilder("X.PCX")));
    EXPECT_FALSE(QImage(bilder("Y2.JPG")).isNull());
    EXPECT_EQ(lesen(bilder("Y.JPG")), "besetzt");
    EXPECT_EQ(gifFarben(lesen(bilder("z.gif"))), 16);
    EXPECT_TRUE(QFileInfo::exists(bilder("Originale/z.tif")));
    // The figure named "Z.TIF" whose file is "z.tif" is named by its copy
    // as it lies on disk.
    EXPECT_EQ(s.liste, QStringList({"X.GIF", "Y2.JPG", "z.gif", "B.BMP"}));
    EXPECT_EQ(s.bilder[1].Dateiname, "Y2.JPG");
    EXPECT_EQ(s.bilder[1].Pfad, bilder("Y2.JPG"));
    EXPECT_EQ(s.bilder[2].Pfad, bilder("z.gif"));
    EXPECT_EQ(m_aenderungen.umbenannteBilder, QList<int>({1, 2, 3}));
}

// The figure's file gone: its kept source in "Originale" is used and stays;
// both gone: the figure is skipped and nothing changes.
TEST_F(Abbildungen, WebkopieAusDerAblageOderUebersprungen)
{
    tifSchreiben(bilder("Originale/Q.TIF"), farbig(8, 8));
    s.liste = {"Q.TIF", "W.TIF"};
    s.bilder = {bild("Q.TIF", 8, 8), bild("W.TIF", 8, 8)};
    EXPECT_EQ(Webkopie_anlegen(1, s), Webkopie::Fertig);
    EXPECT_FALSE(QImage(bilder("Q.JPG")).isNull());
    EXPECT_TRUE(QFileInfo::exists(bilder("Originale/Q.TIF")));
    EXPECT_EQ(s.liste[0], "Q.JPG");
    EXPECT_EQ(Webkopie_anlegen(2, s), Webkopie::Uebersprungen);
    EXPECT_EQ(s.liste[1], "W.TIF");
    EXPECT_EQ(s.bilder[1].Pfad, bilder("W.TIF"));
}

// Two keys show the same TIFF. The first key's page makes its web copy and
// moves the source into "Originale"; the second key's page finds that very
// copy and takes it as it lies: no second file, nothing written or moved,
// and the figure named by the copy.
TEST_F(Abbildungen, DieWebkopieDesAnderenSchluesselsWirdGenommen)
{
    tifSchreiben(bilder("P.TIF"), farbig(20, 10));
    s.liste = {"P.TIF"};
    s.bilder = {bild("P.TIF", 20, 10)};
    ASSERT_EQ(Webkopie_anlegen(1, s), Webkopie::Fertig);
    ASSERT_TRUE(Originale_ablegen(m_aenderungen.originale).isEmpty());
    const QByteArray kopie = lesen(bilder("P.JPG"));
    ASSERT_FALSE(kopie.isEmpty());

    Seitenaenderungen zweite;
    Abbildungsstand t = s;
    t.aenderungen = &zweite;
    t.liste = {"p.tif"};
    t.bilder = {bild("P.TIF", 20, 10)};
    EXPECT_EQ(Webkopie_anlegen(1, t), Webkopie::Fertig);
    EXPECT_EQ(QDir(bilder("")).entryList(QDir::Files), QStringList{"P.JPG"});
    EXPECT_EQ(lesen(bilder("P.JPG")), kopie);
    EXPECT_TRUE(zweite.angelegt.isEmpty());
    EXPECT_TRUE(zweite.originale.isEmpty());
    EXPECT_TRUE(zweite.meldungen.isEmpty()) << zweite.meldungen.join("|").toStdString();
    EXPECT_EQ(t.liste, QStringList{"P.JPG"});
    EXPECT_EQ(t.bilder[0].Pfad, bilder("P.JPG"));
    ASSERT_EQ(zweite.abbildungen.size(), 1);
    EXPECT_EQ(zweite.abbildungen[0].datei, bilder("P.JPG"));

    // A file of that name with other content is another picture: the copy
    // takes the next counter.
    schreiben(bilder("Originale/R.TIF"), lesen(bilder("Originale/P.TIF")));
    schreiben(bilder("R.JPG"), "ein anderes Bild");
    Seitenaenderungen dritte;
    t.aenderungen = &dritte;
    t.liste = {"R.TIF"};
    t.bilder = {bild("R.TIF", 20, 10)};
    EXPECT_EQ(Webkopie_anlegen(1, t), Webkopie::Fertig);
    EXPECT_EQ(t.liste, QStringList{"R1.JPG"});
    EXPECT_EQ(lesen(bilder("R1.JPG")), kopie);
    EXPECT_EQ(dritte.angelegt, QStringList{bilder("R1.JPG")});
}

// An album that left a figure out (a PNG, which it does not take) numbers
// its pictures otherwise than the figure list: the web copy renames the
// picture that stands for the figure, never the one at the figure's number,
// and a figure without a picture keeps its name.
TEST_F(Abbildungen, WebkopieDesBildesDasFuerDieAbbildungSteht)
{
    tifSchreiben(bilder("P.TIF"), farbig(20, 10));
    schreiben(bilder("A.PNG"), "png");
    s.liste = {"A.PNG", "P.TIF"};
    s.bilder = {bild("P.TIF", 20, 10)};
    EXPECT_EQ(Webkopie_anlegen(1, s), Webkopie::Fertig);
    EXPECT_EQ(s.liste, QStringList({"A.PNG", "P.TIF"}));
    EXPECT_TRUE(m_aenderungen.abbildungen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bilder("P.JPG")));

    EXPECT_EQ(Webkopie_anlegen(2, s), Webkopie::Fertig);
    EXPECT_EQ(s.liste, QStringList({"A.PNG", "P.JPG"}));
    EXPECT_EQ(s.bilder[0].Pfad, bilder("P.JPG"));
    EXPECT_EQ(m_aenderungen.umbenannteBilder, QList<int>{1});
    ASSERT_EQ(m_aenderungen.abbildungen.size(), 1);
    EXPECT_EQ(m_aenderungen.abbildungen[0].alt, "P.TIF");
}

// A label typed into the raw text ("[Abb.2]" in place of "[B.TIF]") names a
// picture the album still holds, but the rebuilt figure list has no entry
// for it: it is not listed, and its picture is neither converted nor moved.
TEST_F(Abbildungen, LabelOhneListeneintragWirdNichtGelistet)
{
    tifSchreiben(bilder("B.TIF"), farbig(8, 8));
    s.liste = {"A.JPG"};
    s.bilder = {bild("A.JPG", 8, 8), bild("B.TIF", 8, 8)};
    s.marken = {"1", ""};
    s.hatAlbum = true;
    QList<Tabellenzeile> zeilen(1);
    zeilen[0].Textzelle.Inhalt = "Kopf [Abb.1] [Abb.2]";
    QList<int> gereicht;
    Bildspalte_erzeugen(zeilen, 0, s, 452, [&](int n) {
        gereicht << n;
        return Webkopie_anlegen(n, s);
    });
    EXPECT_EQ(gereicht, QList<int>{1});
    EXPECT_TRUE(zeilen[0].Bildzelle.Inhalt.contains("bIld1"));
    EXPECT_FALSE(zeilen[0].Bildzelle.Inhalt.contains("bIld2"));
    EXPECT_EQ(Webkopie_anlegen(2, s), Webkopie::Fertig);
    EXPECT_EQ(Webkopie_anlegen(0, s), Webkopie::Fertig);
    EXPECT_TRUE(QFileInfo::exists(bilder("B.TIF")));
    EXPECT_FALSE(QFileInfo::exists(bilder("B.JPG")));
    EXPECT_TRUE(m_aenderungen.originale.isEmpty());
    EXPECT_EQ(s.liste, QStringList{"A.JPG"});
}

// A figure outside the base directory is not converted or moved.
TEST_F(Abbildungen, WebkopieNurImStammverzeichnis)
{
    QTemporaryDir aussen;
    tifSchreiben(aussen.filePath("A.TIF"), farbig(8, 8));
    s.liste = {aussen.filePath("A.TIF").toUpper()};
    s.bilder = {{"A.TIF", aussen.filePath("A.TIF"), 8, 8}};
    EXPECT_EQ(Webkopie_anlegen(1, s), Webkopie::Fertig);
    EXPECT_TRUE(QFileInfo::exists(aussen.filePath("A.TIF")));
    EXPECT_FALSE(QFileInfo::exists(aussen.filePath("A.JPG")));
}

// An album follows the figure list while picture N names figure N; a
// picture beyond the list follows any list; one out of order makes it stale.
TEST_F(Abbildungen, AlbumFolgtDerListe)
{
    const QList<Albumbild> album = {bild("A.JPG", 1, 1), bild("BA.JPG", 1, 1)};
    struct Fall
    {
        QStringList liste;
        bool folgt;
    };
    const Fall faelle[] = {
        {{"A.JPG", "BA.JPG"}, true},
        {{"a.jpg", "ba.jpg", "C.JPG"}, true},
        {{"A.JPG"}, true},
        {{}, true},
        {{"A.JPG", "C.JPG"}, false},
        {{"BA.JPG", "A.JPG"}, false},
        {{"A.JPG", "A.JPG"}, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Album_folgt_Liste(f.liste, album, s.gruppenordner, s.stammverzeichnis), f.folgt)
            << f.liste.join(",").toStdString();
    EXPECT_TRUE(Album_folgt_Liste({"X.JPG"}, {}, s.gruppenordner, s.stammverzeichnis));
}
