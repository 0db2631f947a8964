/*
 * Drives the header pass directly on the work buffer of a dummy window and checks the resulting
 * text, the format of the lines and the colour of single words. The fixture builds a temporary
 * folder with real files, because the pass compares words of the name line with the file names
 * there and the credit line takes its date from the file in satz.Pfad. A test calls formatieren(),
 * which resets the buffer and runs the pass, and then reads the result back through zeilenarten(),
 * farbeVon() or formatBei(). These readers work by selecting characters, so they move the caret
 * and selection the pass left. The edition is global and decides, among other things, whether a
 * date is added.
 */
#include "formatieren_hilfen.h"
#include "formatter/formatierlauf.h"
#include "formatter/formatieren.h"

#include "editions/edition.h"
#include "platform/farben.h"
#include "platform/richbox.h"
#include "settings/systemroutinen.h"
#include "shared/einstellungen.h"
#include "shared/gruppentabelle.h"
#include "support/formatierziel_attrappe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr qreal kGroesse = 12;   // the display size the format reset gives the buffer

// Black is both what formatieren() gives the whole buffer and what the tests expect of a word the
// pass leaves alone.
const QColor kSchwarz = Farben::palette(0);
// Expected for a word of the name line that has a key text of the same name.
const QColor kHellblau = Farben::palette(9);
// Expected, together with bold, for a word that cannot be a file name.
const QColor kRot(255, 0, 0);

// Format of one character. formatBei() fills it by position, so the order of the fields must match
// the order of the values there.
struct Zeichenformat
{
    bool fett = false;
    bool kursiv = false;
    qreal groesse = 0;
    QColor farbe;
};

// A run's state starts empty; only the window is given.
Formatierlauf neuerLauf(FormatierzielAttrappe& ziel)
{
    return Formatierlauf(ziel);
}

// Each test gets a fixture of its own, with a new folder, window and run state. Within one test,
// repeated calls of formatieren() share the same run state.
class Kopfblock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that could not be made.
        ASSERT_TRUE(tmp.isValid());
        // The folder has to exist before datei() is called, as QFile creates files but no folders.
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("carab/ascii")));
        // The path ends in a slash because datei() appends the bare file name to it.
        lauf.Textordner = tmp.path() + QStringLiteral("/carab/ascii/");
        // The credit line gets its date from this file, so it must really exist. datei() needs
        // Textordner, which is why the folder is set first.
        ziel.satz.Pfad = datei(QStringLiteral("Laufkaefer.txt"));
        Edition::setzen(Edition::Sprache::Deutsch);
    }

    // The edition outlives the fixture. Without this a test that switches to English would pass it
    // on to the next one.
    void TearDown() override { Edition::setzen(Edition::Sprache::Deutsch); }

    // A file in the key-text folder; its path.
    QString datei(const QString& name)
    {
        const QString pfad = lauf.Textordner + name;
        QFile f(pfad);
        // The six bytes are "#1 x" and CR LF. The failure is added without leaving the function,
        // since the fatal gtest macros cannot be used in a function that returns a value. The file
        // is closed when f goes out of scope.
        if (!f.open(QIODevice::WriteOnly) || f.write("#1 x\r\n") != 6)
            ADD_FAILURE() << "cannot write " << pfad.toStdString();
        return pfad;
    }

    // What the run does before the first pass: every character black, neither
    // bold nor italic, at the display size. Then the header pass.
    QString formatieren(const QString& text)
    {
        RichBox& box = ziel.Formtext;
        box.setText(text);
        box.setSelStart(0);
        // The format setters below act on the selection, so the whole text has to be selected
        // before them.
        box.setSelLength(box.length());
        box.setSelColor(kSchwarz);
        box.setSelBold(false);
        box.setSelItalic(false);
        box.setSelFontSize(kGroesse);
        // The pass works on ziel.Formtext, which lauf reaches through the window it was built
        // from. The selection is left as the pass sets it, so a test can check it right after this
        // call.
        Kopfblock_formatieren(lauf);
        return box.text();
    }

    // Selects exactly one character, so that the values read cannot come from a mix of formats.
    // The selection stays there afterwards.
    Zeichenformat formatBei(int position)
    {
        RichBox& box = ziel.Formtext;
        box.setSelStart(position);
        box.setSelLength(1);
        return {box.selBold(), box.selItalic(), box.selFontSize(), box.selColor()};
    }

    // One letter per line of the buffer for the format all its characters
    // share: T title, U URL line, K credit line, N as the reset left it,
    // "-" an empty line, "?" anything else or mixed formats.
    QString zeilenarten()
    {
        // Offsets in this text serve directly as selection positions, so CR and LF must count as
        // one position each in the buffer too.
        const QString text = ziel.Formtext.text();
        QString arten;
        int anfang = 0;
        while (anfang < text.size()) {
            int lf = int(text.indexOf(QLatin1Char('\n'), anfang));
            // A last line without a line end runs to the end of the text. A text that ends in a
            // line end gets no further letter: two bare line ends give "--", an empty text gives
            // "". For "Laufkäfer", CR LF, "Von A. Autor" the LF is at 10, so the first line covers
            // 0 to 8 and the second starts at 11.
            const int naechste = lf < 0 ? int(text.size()) : lf + 1;
            int ende = lf < 0 ? int(text.size()) : lf;
            if (ende > anfang && text.at(ende - 1) == QLatin1Char('\r'))
                --ende;
            QChar art = QLatin1Char('-');
            for (int p = anfang; p < ende; ++p) {
                const Zeichenformat f = formatBei(p);
                QChar diese = QLatin1Char('?');
                if (f.fett && !f.kursiv && f.groesse == kGroesse + 2)
                    diese = QLatin1Char('T');
                else if (!f.fett && !f.kursiv && f.groesse == kGroesse - 1)
                    diese = QLatin1Char('U');
                else if (!f.fett && f.kursiv && f.groesse == 10)
                    diese = QLatin1Char('K');
                else if (!f.fett && !f.kursiv && f.groesse == kGroesse)
                    diese = QLatin1Char('N');
                // The first character sets the letter and the later ones must agree. Once it is
                // "?" it stays so, because no later kind can bring the old letter back.
                art = p == anfang || art == diese ? diese : QLatin1Char('?');
            }
            arten += art;
            anfang = naechste;
        }
        return arten;
    }

    // Looks at the first occurrence of the text and there at its first character. To check a
    // particular blank or the last letter of a word, a test passes a stretch that begins with it,
    // such as "s - ".
    QColor farbeVon(const QString& wort)
    {
        const int p = int(ziel.Formtext.text().indexOf(wort));
        EXPECT_GE(p, 0) << wort.toStdString();
        return formatBei(p).farbe;
    }

    // The date text the credit line of the key gets.
    QString datum() const
    {
        // Uses the same Erstellt_am() text for comparison, so the shape of the date is checked
        // separately by a pattern in ErstellungsdatumDerSchluesseldatei.
        return QStringLiteral(" {") + Erstellt_am(ziel.satz.Pfad) + QStringLiteral("}");
    }

    QTemporaryDir tmp;
    // Must be declared before lauf: members are initialised in the order of declaration, and lauf
    // is built from ziel.
    FormatierzielAttrappe ziel;
    Formatierlauf lauf = neuerLauf(ziel);
};

// Puts each header shape through the bare pass twice and then through the whole run, so that both
// ways must agree on the text.
TEST_F(Kopfblock, ZeilenNachIhrerFolge)
{
    const QString D = datum();
    struct Fall
    {
        const char* name;
        // The text put in, the text expected afterwards and one letter per line as zeilenarten()
        // gives them.
        QString text, erwartet, arten;
    };
    // The rows fix how lines get their role. A URL in the first line moves the title to the
    // second. An empty line after the title means there is no name line, and the next filled line
    // is the credit line. A line that starts with "#" ends the header. A last line without a line
    // end gets neither a role nor an addition. The name line gets one blank before its line end
    // unless it has one, and the credit line gets the date unless it already contains a "{".
    const Fall faelle[] = {
        {"kein Kopf", QStringLiteral("#1 Halsschild rot\r\n- blau\r\n"),
         QStringLiteral("#1 Halsschild rot\r\n- blau\r\n"), QStringLiteral("NN")},
        {"leerer Text", QString(), QString(), QString()},
        {"nur Zeilenenden", QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n\r\n"),
         QStringLiteral("--")},
        {"eine Zeile ohne Zeilenende", QStringLiteral("Laufkäfer"), QStringLiteral("Laufkäfer"),
         QStringLiteral("N")},
        {"Titel, dann eine letzte Zeile ohne Zeilenende",
         QStringLiteral("Laufkäfer\r\nVon A. Autor"), QStringLiteral("Laufkäfer\r\nVon A. Autor"),
         QStringLiteral("TN")},
        {"URL-Zeile, dann eine letzte Zeile ohne Zeilenende",
         QStringLiteral("http://www.elytrion.de/carab\r\nLaufkäfer"),
         QStringLiteral("http://www.elytrion.de/carab\r\nLaufkäfer"), QStringLiteral("UN")},
        {"URL-Zeile, dann die erste Leitziffer", QStringLiteral("http://x.de\r\n#1 a\r\n"),
         QStringLiteral("http://x.de\r\n#1 a\r\n"), QStringLiteral("UN")},
        {"URL irgendwo in der ersten Zeile, gross geschrieben",
         QStringLiteral("Siehe HTTP://X.DE/a\r\nLaufkäfer\r\nCarabus\r\nVon A. Autor\r\n#1 x\r\n"),
         QStringLiteral("Siehe HTTP://X.DE/a\r\nLaufkäfer\r\nCarabus \r\nVon A. Autor") + D
             + QStringLiteral("\r\n#1 x\r\n"),
         QStringLiteral("UTNKN")},
        {"ohne URL-Zeile, Kreditzeile ohne {",
         QStringLiteral("Laufkäfer\r\nCarabus Cychrus\r\nVon A. Autor\r\n\r\n#1 x\r\n"),
         QStringLiteral("Laufkäfer\r\nCarabus Cychrus \r\nVon A. Autor") + D
             + QStringLiteral("\r\n\r\n#1 x\r\n"),
         QStringLiteral("TNK-N")},
        {"Kreditzeile mit {",
         QStringLiteral("Laufkäfer\r\nCarabus \r\nVon A. Autor {Erstellt am: 01.02.2003}\r\n#1 x\r\n"),
         QStringLiteral("Laufkäfer\r\nCarabus \r\nVon A. Autor {Erstellt am: 01.02.2003}\r\n#1 x\r\n"),
         QStringLiteral("TNKN")},
        {"ohne Namenszeile", QStringLiteral("Laufkäfer\r\n\r\nVon A. Autor\r\n#1 x\r\n"),
         QStringLiteral("Laufkäfer\r\n\r\nVon A. Autor") + D + QStringLiteral("\r\n#1 x\r\n"),
         QStringLiteral("T-KN")},
        {"ohne Namenszeile, zwei Leerzeilen",
         QStringLiteral("Laufkäfer\r\n\r\n\r\nVon A. Autor\r\n#1 x\r\n"),
         QStringLiteral("Laufkäfer\r\n\r\n\r\nVon A. Autor") + D + QStringLiteral("\r\n#1 x\r\n"),
         QStringLiteral("T--KN")},
        {"Namenszeile, zwei Leerzeilen, Kreditzeile",
         QStringLiteral("Laufkäfer\r\nCarabus\r\n\r\n\r\nVon A. Autor\r\n#1 x\r\n"),
         QStringLiteral("Laufkäfer\r\nCarabus \r\n\r\n\r\nVon A. Autor") + D
             + QStringLiteral("\r\n#1 x\r\n"),
         QStringLiteral("TN--KN")},
        // The first lead is never taken for the name or credit line.
        {"Titel, dann gleich #1",
         QStringLiteral("Laufkäfer\r\n#1 Carabus Cychrus\r\nVon A. Autor\r\n"),
         QStringLiteral("Laufkäfer\r\n#1 Carabus Cychrus\r\nVon A. Autor\r\n"),
         QStringLiteral("TNN")},
        {"Namenszeile, dann gleich #1", QStringLiteral("Laufkäfer\r\nCarabus\r\n#1 Von A.\r\n"),
         QStringLiteral("Laufkäfer\r\nCarabus \r\n#1 Von A.\r\n"), QStringLiteral("TNN")},
        {"Leerzeilen, dann #1", QStringLiteral("Laufkäfer\r\n\r\n\r\n#1 Von A.\r\n"),
         QStringLiteral("Laufkäfer\r\n\r\n\r\n#1 Von A.\r\n"), QStringLiteral("T--N")},
        {"Kreditzeile als letzte Zeile ohne Zeilenende",
         QStringLiteral("Laufkäfer\r\nCarabus\r\nVon A. Autor"),
         QStringLiteral("Laufkäfer\r\nCarabus \r\nVon A. Autor"), QStringLiteral("TNN")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(formatieren(f.text), f.erwartet);
        EXPECT_EQ(zeilenarten(), f.arten);
        // A second run over its own result changes nothing more.
        EXPECT_EQ(formatieren(f.erwartet), f.erwartet);
        EXPECT_EQ(zeilenarten(), f.arten);
    }

    // So too the whole run over the display of each key.
    const QString stammVorher = Einstellungen.Stammverzeichnis;
    // The whole run is given the window but not lauf, so the root folder and the current group are
    // set in the globals instead.
    Einstellungen.Stammverzeichnis = tmp.path() + QLatin1Char('/');
    Gruppentabelle::programm().Aktuelle_Gruppe_setzen(Gruppentabelle::programm().hinzufuegen(QStringLiteral("carab")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The whole run starts from the display r_text, not from the work buffer that
        // formatieren() fills.
        ziel.r_text.setText(f.text);
        Formatieren(ziel, Edition::aktuell().formatierenNeu);
        EXPECT_EQ(Lesbar(ziel.r_text.text()), Lesbar(f.erwartet));
        // Guards against a blank or a date being added again each time the user formats the same
        // key.
        Zweiter_Lauf_aendert_nichts(ziel, Edition::aktuell().formatierenNeu);
        Zweiter_Lauf_aendert_nichts(ziel, QString());
    }
    // The group table and the root folder outlive the test, so the added group and the temporary
    // path must not stay in them.
    Gruppentabelle::programm().anlegen();
    Einstellungen.Stammverzeichnis = stammVorher;
}

TEST_F(Kopfblock, NamenDerSchluesselDerGruppeHellblau)
{
    // Extension and name are written in odd case on purpose: "Carabus" and "Leistus" in the text
    // must still match.
    datei(QStringLiteral("carabus.TXT"));
    datei(QStringLiteral("LEISTUS.txt"));
    datei(QStringLiteral(".Verborgen.txt"));     // hidden files are no keys
    ASSERT_TRUE(QDir(lauf.Textordner).mkdir(QStringLiteral("Ordner.txt")));   // nor folders

    // Cychrus has no file at all, .Verborgen and Ordner have entries in the folder that do not
    // count, and Carabus and Leistus have valid ones.
    const QString text = formatieren(QStringLiteral(
        "Laufkäfer\r\nCarabus - Cychrus .Verborgen Ordner  Leistus\r\nVon A.\r\n#1 x\r\n"));

    // Hyphen and double blank stay as written. The one change to the line is the blank before its
    // line end.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nCarabus - Cychrus .Verborgen Ordner  Leistus \r\n")));
    EXPECT_EQ(farbeVon(QStringLiteral("Carabus")), kHellblau);
    EXPECT_EQ(farbeVon(QStringLiteral("Leistus")), kHellblau);
    EXPECT_EQ(farbeVon(QStringLiteral("Cychrus")), kSchwarz);
    EXPECT_EQ(farbeVon(QStringLiteral(" - ")), kSchwarz);
    EXPECT_EQ(farbeVon(QStringLiteral(".Verborgen")), kSchwarz);
    EXPECT_EQ(farbeVon(QStringLiteral("Ordner")), kSchwarz);
    // The word is coloured whole, the blank behind it is not.
    EXPECT_EQ(farbeVon(QStringLiteral("s - ")), kHellblau);
    EXPECT_EQ(farbeVon(QStringLiteral(" Leistus")), kSchwarz);
    EXPECT_EQ(farbeVon(QStringLiteral(" \r\nVon")), kSchwarz);   // the blank added after the last word
    // Colouring names leaves size, bold and italic alone, so the name line is still N.
    EXPECT_EQ(zeilenarten(), QStringLiteral("TNKN"));
}

TEST_F(Kopfblock, TrennzeichenZwischenWoertern)
{
    datei(QStringLiteral("Carabus.txt"));
    datei(QStringLiteral("Leistus.txt"));
    struct Fall
    {
        QString zeile;
        // The colour expected of the first letter of each word.
        QColor carabus, leistus;
    };
    // Both key texts exist, so a black word shows that more characters were counted as part of the
    // word than the file name has. Characters in front, such as "(" or "--", do not belong to the
    // word, but ")" or a comma behind it does.
    const Fall faelle[] = {
        {QStringLiteral("Carabus  Leistus"), kHellblau, kHellblau},
        {QStringLiteral("Carabus\tLeistus"), kHellblau, kHellblau},
        {QStringLiteral("- (Carabus) & Leistus"), kSchwarz, kHellblau},   // "Carabus)" is the word
        {QStringLiteral("--Carabus, Leistus"), kSchwarz, kHellblau},      // "Carabus," is the word
        {QStringLiteral("Carabus --- Leistus -"), kHellblau, kHellblau},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile.toStdString());
        formatieren(QStringLiteral("Laufkäfer\r\n") + f.zeile + QStringLiteral("\r\n"));
        EXPECT_EQ(farbeVon(QStringLiteral("Carabus")), f.carabus);
        EXPECT_EQ(farbeVon(QStringLiteral("Leistus")), f.leistus);
    }
}

TEST_F(Kopfblock, UngueltigerDateinameRotUndFettInBeidenAusgaben)
{
    datei(QStringLiteral("Carabus.txt"));
    // Besides forbidden characters, device names are refused in either case and even with an
    // extension. A word of 252 letters makes 256 characters with ".txt", one more than a file name
    // may have.
    const QString ungueltig[] = {
        QStringLiteral("Cara*"), QStringLiteral("Cara?"), QStringLiteral("a|b"),
        QStringLiteral("a:b"), QStringLiteral("a<b"), QStringLiteral("a>b"),
        QStringLiteral("a\\b"), QStringLiteral("a/b"), QStringLiteral("a\"b"),
        QStringLiteral("CON"), QStringLiteral("con"), QStringLiteral("Lpt1"),
        QStringLiteral("nul.x"), QStringLiteral("COM9"), QString(252, QLatin1Char('a')),
    };
    // The near misses: a device name with a further letter, the digit 0 or a two-digit number is
    // an ordinary name, and 251 letters with ".txt" make exactly 255.
    const QString gueltig[] = {
        QStringLiteral("CONX"), QStringLiteral("COM0"), QStringLiteral("LPT10"),
        QStringLiteral("Cara.bus"), QString(251, QLatin1Char('a')),
    };
    for (const auto sprache : {Edition::Sprache::Deutsch, Edition::Sprache::Englisch}) {
        Edition::setzen(sprache);
        for (const QString& wort : ungueltig) {
            SCOPED_TRACE(wort.toStdString());
            // The word stands between two valid names, which shows that it does not spoil the
            // lookup of its neighbours.
            formatieren(QStringLiteral("Laufkäfer\r\nCarabus ") + wort
                        + QStringLiteral(" Carabus\r\n#1 x\r\n"));
            const int p = int(ziel.Formtext.text().indexOf(wort));
            ASSERT_GE(p, 0);
            for (int i = p; i < p + wort.size(); ++i) {
                const Zeichenformat f = formatBei(i);
                EXPECT_EQ(f.farbe, kRot);
                EXPECT_TRUE(f.fett);
            }
            // The words around it are looked up as ever.
            EXPECT_EQ(formatBei(p - 2).farbe, kHellblau);
            EXPECT_FALSE(formatBei(p - 1).fett);
            EXPECT_EQ(formatBei(p + int(wort.size()) + 1).farbe, kHellblau);
        }
        for (const QString& wort : gueltig) {
            SCOPED_TRACE(wort.toStdString());
            formatieren(QStringLiteral("Laufkäfer\r\n") + wort + QStringLiteral("\r\n#1 x\r\n"));
            const Zeichenformat f = formatBei(int(ziel.Formtext.text().indexOf(wort)));
            // No key text has one of these names, so a valid word stays black instead of turning
            // light blue.
            EXPECT_EQ(f.farbe, kSchwarz);
            EXPECT_FALSE(f.fett);
        }
    }
}

TEST_F(Kopfblock, ErstellungsdatumDerSchluesseldatei)
{
    // The checks of the selection must come before zeilenarten(), which selects characters one by
    // one.
    const QString text = formatieren(QStringLiteral("Laufkäfer\r\n\r\nVon A. Autor\r\n#1 x\r\n"));
    // The pass leaves the caret without a selection, typing at the display size.
    EXPECT_EQ(ziel.Formtext.selLength(), 0);
    EXPECT_EQ(ziel.Formtext.selFontSize(), kGroesse);

    const QString zeile = text.section(QStringLiteral("\r\n"), 2, 2);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Von A\\. Autor \\{Erstellt am: \\d\\d\\.\\d\\d\\.\\d{4}\\}$"))
                    .match(zeile)
                    .hasMatch())
        << zeile.toStdString();
    EXPECT_EQ(zeile, QStringLiteral("Von A. Autor") + datum());
    // The added text carries the credit line's format.
    EXPECT_EQ(zeilenarten(), QStringLiteral("T-KN"));
}

TEST_F(Kopfblock, UnbenannterTextOhneDatum)
{
    // Without a path there is no file to take a date from. The braces are still added, with "---"
    // in place of the date.
    ziel.satz.Pfad.clear();
    EXPECT_EQ(formatieren(QStringLiteral("Laufkäfer\r\nCarabus\r\nVon A. Autor\r\n#1 x\r\n")),
              QStringLiteral("Laufkäfer\r\nCarabus \r\nVon A. Autor {Erstellt am: ---}\r\n#1 x\r\n"));
}

TEST_F(Kopfblock, EnglischeAusgabeFuegtKeinDatumAn)
{
    Edition::setzen(Edition::Sprache::Englisch);
    ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("carab/texte")));
    // Set before datei(), which writes into whatever folder this names. The German folder holds no
    // carabus file here, so the light blue word proves that the new folder is searched.
    lauf.Textordner = tmp.path() + QStringLiteral("/carab/texte/");
    datei(QStringLiteral("carabus.txt"));

    // The name line already ends in a blank and the credit line has no "{", so a date would be the
    // one thing left to add.
    const QString text = QStringLiteral("Ground beetles\r\nCarabus \r\nBy A. Author\r\n#1 x\r\n");
    EXPECT_EQ(formatieren(text), text);
    EXPECT_EQ(zeilenarten(), QStringLiteral("TNKN"));
    EXPECT_EQ(farbeVon(QStringLiteral("Carabus")), kHellblau);
}

TEST_F(Kopfblock, OhneOrdnerDerSchluesselKeinName)
{
    datei(QStringLiteral("Carabus.txt"));
    // Cleared after the file was written: the key text exists, but the pass has no folder to find
    // it in. The name then stays black and is not marked as invalid.
    lauf.Textordner.clear();
    formatieren(QStringLiteral("Laufkäfer\r\nCarabus\r\n#1 x\r\n"));
    EXPECT_EQ(farbeVon(QStringLiteral("Carabus")), kSchwarz);
}

} // namespace
