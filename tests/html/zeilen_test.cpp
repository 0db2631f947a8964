// The lead table of a key page: header rows, leads, alternatives, name list,
// footer.
#include "html/zeilen.h"
#include "seiten_hilfen.h"

#include <gtest/gtest.h>

namespace {

// Tests change the members below and then call bauen, which copies them into a new context at each
// call. GoogleTest makes a new fixture for each test, so a cleared mailbox or a longer name list
// does not reach the next test.
class Zeilen : public ::testing::Test
{
protected:
    Zeilentabelle bauen(const QString& text, bool englisch = false) const
    {
        Zeilenkontext k;
        k.pfad = gruppe.gruppe() + QLatin1String("ascii/carabus.txt");
        k.kurzform = QStringLiteral("carab");
        k.stammverzeichnis = gruppe.stamm();
        k.namensliste = namen;
        k.mailbox = mailbox;
        k.rechtehinweis = QStringLiteral("(c) A.");
        // A fixed time makes the footer predictable: 13.12.2014 - 10:22:05 in the German table,
        // 12/13/14 - 10:22:05 AM in the English one.
        k.jetzt = QDateTime(QDate(2014, 12, 13), QTime(10, 22, 5));
        k.englisch = englisch;
        return Tabellenzeilen_bauen(text, k);
    }

    // Number and text cell of every row but the footer, "|"-separated.
    static QStringList inhalte(const Zeilentabelle& t)
    {
        QStringList aus;
        // The loop stops one row short to leave out the footer: of four rows, 0 to 2 are read. An
        // empty table gives no pass at all. Picture cells are not compared here.
        for (qsizetype i = 0; i + 1 < t.zeilen.size(); ++i)
            aus << t.zeilen[i].Nummernzelle.Inhalt + u'|' + t.zeilen[i].Textzelle.Inhalt;
        return aus;
    }

    Seitengruppe gruppe;
    QStringList namen{QStringLiteral("<Abbrechen>")};
    QString mailbox = QStringLiteral("a@b.example");
};

// Number cell of the first row when nothing stands before the first lead, or when there is no lead
// at all; the text cell beside it then holds a non-breaking space.
const QString A0 = QStringLiteral("<A NAME=\"anKer0\"></A> ");

} // namespace

TEST_F(Zeilen, LeitzeilenUndAlternativen)
{
    struct Fall
    {
        const char* name;
        QString text;
        QStringList erwartet;
    };
    // A "#" at the start or after a blank opens a lead, a "-" at the start of a line an
    // alternative shown as "--". A "#" after a quotation mark, inside an entity or tag, or in a
    // link target stays text. "#1 a #2 b" gives "a " with its blank and "b" without its line end.
    // A lead followed by nothing but a blank or line end before the next lead loses its row to
    // that one.
    const QList<Fall> faelle = {
        {"OhneLeitmarke", QStringLiteral("nur Text\r\n"), {A0 + QLatin1String("|&nbsp;")}},
        {"LeitmarkeGanzVorn", QStringLiteral("#1 Kopf schwarz ...3\r\n- Kopf rot ...Carabus\r\n#2 Kopf gelb ...4\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#1</B>|Kopf schwarz ...3"),
          QStringLiteral("<B>--</B>|Kopf rot ...Carabus"), QStringLiteral("<B>#2</B>|Kopf gelb ...4")}},
        {"NummerMitKlammer", QStringLiteral("#12) Flügeldecken\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#12</B>|Flügeldecken")}},
        {"RauteNachAnfuehrungszeichenIstText", QStringLiteral("#1 Typ \"#4\" hier\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#1</B>|Typ \"#4\" hier")}},
        {"RauteMittenInDerZeile", QStringLiteral("#1 a #2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#1</B>|a "), QStringLiteral("<B>#2</B>|b")}},
        {"LeereLeitzeileWirdUeberschrieben", QStringLiteral("#1 #2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#2</B>|b")}},
        {"NurZeilenendeIstKeinText", QStringLiteral("#1 \r\n#2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#2</B>|b")}},
        // A lead whose text begins on the next line keeps its row.
        {"TextAufDerNaechstenZeile", QStringLiteral("#1\r\nKopf rot\r\n#2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#1</B>|\nKopf rot"), QStringLiteral("<B>#2</B>|b")}},
        {"EntitaetTagUndZielSindKeineLeitmarken",
         QStringLiteral("#1 &#9794; <A HREF=x.htm#q>x</A> >>>y.htm#r +++z#s\r\n"),
         {A0 + QLatin1String("|&nbsp;"),
          QStringLiteral("<B>#1</B>|&#9794; <A HREF=x.htm#q>x</A> >>>y.htm#r +++z#s")}},
        {"KleinerAlsImTextOeffnetKeinenTag", QStringLiteral("#1 Länge < 5 mm #2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("<B>#1</B>|Länge < 5 mm "), QStringLiteral("<B>#2</B>|b")}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(inhalte(bauen(f.text)), f.erwartet) << f.name;
}

TEST_F(Zeilen, Kopfzeilen)
{
    // There is a page for carabus alone. The lookup uses the whole name "Carabus coriaceus", so
    // the name line in row 1 must come out without a link.
    gruppe.datei(QStringLiteral("texte/carabus.htm"));
    const Zeilentabelle t = bauen(QStringLiteral(
        "http://www.x.example/carab\r\nLaufkäfer {Carabus}\r\n  Carabus coriaceus - Nebria brevicollis  \r\n"
        "Von A. Autor {Erstellt am: 12.3.2014}\r\nGattungen (Auswahl):\r\nCarabus\r\n\r\n"
        "Absatz A\r\n\r\nAbsatz B\r\n\r\nAbsatz C\r\n#1 x\r\n"));
    // Rows 0 to 4 are read below, so a shorter table has to end the test here. The text gives two
    // header rows, two rows of paragraphs, the lead and the footer, six in all.
    ASSERT_GE(t.zeilen.size(), 5);
    const Tabellenzeile& z1 = t.zeilen[0];
    EXPECT_TRUE(z1.Textzelle.Anfang.endsWith(QLatin1String("<B>")));
    EXPECT_EQ(z1.Textzelle.Inhalt, QStringLiteral("Laufkäfer {Carabus}"));
    // Only the first word of a name of several words is shown; its page is
    // looked for under the whole name.
    EXPECT_EQ(z1.Bildzelle.Inhalt, QStringLiteral("<B>Carabus</B> - <B>Nebria brevicollis</B>"));
    const Tabellenzeile& z2 = t.zeilen[1];
    EXPECT_EQ(z2.Textzelle.Inhalt.toStdString(), QStringLiteral("<I>Von A. Autor {Erstellt am: 12.3.2014}</I><BR>Bitte Fehler und "
                                                  "Ergänzungen an <A HREF=\"mailto:a@b.example\">a@b.example</A> senden").toStdString());
    // The line break is still plain text at this stage; Leitziffer_HTML turns it into a BR tag and
    // sets the label bold.
    EXPECT_EQ(z2.Bildzelle.Inhalt, QStringLiteral("Gattungen (Auswahl):\r\nCarabus"));
    // Paragraphs fill the text cell first and the picture cell next, so A and B share the third
    // row and C opens the fourth.
    EXPECT_EQ(t.zeilen[2].Textzelle.Inhalt, QStringLiteral("Absatz A"));
    EXPECT_EQ(t.zeilen[2].Bildzelle.Inhalt, QStringLiteral("Absatz B"));
    EXPECT_EQ(t.zeilen[3].Textzelle.Inhalt, QStringLiteral("Absatz C"));
    EXPECT_EQ(t.zeilen[4].Nummernzelle.Inhalt, QStringLiteral("<B>#1</B>"));
    // The part in braces of the credit line serves twice: it stays in header row 2 and, without
    // its braces, opens the footer.
    EXPECT_TRUE(t.zeilen.last().Textzelle.Inhalt.startsWith(
        QLatin1String("Erstellt am: 12.3.2014<BR>   Letzte Aktualisierung: 13.12.2014 - 10:22:05")));
}

TEST_F(Zeilen, NamenszeileMitSeitenUndKopfnamen)
{
    gruppe.datei(QStringLiteral("texte/Carabus.htm"));
    const Zeilentabelle t = bauen(QStringLiteral("Titel\r\nCarabus - Nebria brevicollis\r\n#1 x\r\n"));
    EXPECT_EQ(t.zeilen[0].Bildzelle.Inhalt,
              QStringLiteral("<A HREF=\"../texte/Carabus.htm\" TARGET=\"_parent\"><B>Carabus</B></A> - "
                             "<B>Nebria brevicollis</B>"));
    // The same names in a second form: the cell links to ../texte/ with the target _parent,
    // kopfnamen by the bare file name. Only Carabus has a page, so Nebria brevicollis stays bold
    // text without a link in both.
    EXPECT_EQ(t.kopfnamen, QStringLiteral("<A HREF=\"Carabus.htm\"><B>Carabus</B></A> - <B>Nebria brevicollis</B>"));
}

TEST_F(Zeilen, KopfOhneAdressUndKontaktfaelle)
{
    // With no mailbox the contact request carries no address link and moves from the text cell to
    // the picture cell of header row 2.
    mailbox.clear();
    // A header that is only an address keeps it as its title.
    Zeilentabelle t = bauen(QStringLiteral("http://x.example/\r\n#1 x\r\n"));
    EXPECT_EQ(t.zeilen[0].Textzelle.Inhalt, QStringLiteral("http://x.example/"));
    // Without header row 2 the footer begins with the line break.
    EXPECT_TRUE(t.zeilen.last().Textzelle.Inhalt.startsWith(QLatin1String("<BR>   Letzte")));

    // The blank second line stands where the names would be, so the credit line still lands in
    // header row 2.
    t = bauen(QStringLiteral("Titel\r\n\r\nVon A. Autor\r\n#1 x\r\n"));
    EXPECT_EQ(t.zeilen[1].Textzelle.Inhalt, QStringLiteral("<I>Von A. Autor</I>"));
    EXPECT_EQ(t.zeilen[1].Bildzelle.Inhalt,
              QStringLiteral("Bitte informieren Sie den Autor über Fehler und Ergänzungen"));
    // No braces in the credit line: the key file's date.
    EXPECT_TRUE(t.zeilen.last().Textzelle.Inhalt.startsWith(QLatin1String("Erstellt am: ---<BR>")));
}

TEST_F(Zeilen, Namensliste)
{
    // The count includes the first entry, "Abbrechen", which gets no link: liste(7) holds N1 to N6
    // besides it.
    const auto liste = [](int anzahl) {
        QStringList l{QStringLiteral("<Abbrechen>")};
        for (int i = 1; i < anzahl; ++i)
            l << QStringLiteral("N%1").arg(i);
        return l;
    };
    namen = liste(3);
    Zeilentabelle t = bauen(QStringLiteral("#1 x\r\n"));
    EXPECT_EQ(t.namenslistenMerker, 0);
    EXPECT_EQ(t.zeilen.size(), 3);

    namen = liste(7);
    namen[6] = QStringLiteral("Carabus_s.str.");
    t = bauen(QStringLiteral("#1 x\r\n"));
    EXPECT_EQ(t.namenslistenMerker, 1);
    const Tabellenzeile& z = t.zeilen[t.zeilen.size() - 2];
    // Six names are split four and two. The eight names of the last case below put four in the
    // text cell as well, so its share is not simply half.
    EXPECT_EQ(z.Textzelle.Inhalt.count(QLatin1String("<A ")), 4);
    // The jump target is the part after the underscore, s.str., while the label keeps the whole
    // entry. N5 has no underscore and serves as both.
    EXPECT_EQ(z.Bildzelle.Inhalt, QStringLiteral("<A HREF=\"javascript: gehezu('#N5');\">N5</A>\n"
                                                 "<A HREF=\"javascript: gehezu('#s.str.');\">Carabus_s.str.</A>\n"));
    namen = liste(9);
    t = bauen(QStringLiteral("#1 x\r\n"));
    EXPECT_EQ(t.zeilen[t.zeilen.size() - 2].Textzelle.Inhalt.count(QLatin1String("<A ")), 4);
}

TEST_F(Zeilen, Fusszeile)
{
    const Zeilentabelle t = bauen(QStringLiteral("#1 x\r\n"));
    const Tabellenzeile& f = t.zeilen.last();
    // Row comments count from 1: the anchor row is 1, the lead 2 and the footer 3. The runs of
    // blanks are compared too, so a change of indentation fails here.
    EXPECT_EQ(f.Nummernzelle.Anfang,
              QStringLiteral("<!-- Zeile 3 -->\r\n") + QString(20, u' ') + QLatin1String("<TR>") + QString(23, u' ')
                  + QLatin1String("<TD VALIGN=TOP CLASS=\"text\">\r\n\r\n<SPAN STYLE=\"background-color: rgb(255,0,0);\">"));
    EXPECT_EQ(f.Textzelle.Inhalt, QStringLiteral("<BR>   Letzte Aktualisierung: 13.12.2014 - 10:22:05")
                                      + QString(30, u' ')
                                      + QLatin1String("<BR><IMG SRC=\"../../assets/spalte.gif\" WIDTH=288 ALT=\"\">"));
    EXPECT_EQ(f.Bildzelle.Inhalt, QStringLiteral("(c) A."));
}

TEST_F(Zeilen, Englisch)
{
    const Zeilentabelle t = bauen(QStringLiteral("Title\r\n\r\nBy A. Author {x}\r\nGenera:\r\nCarabus\r\n\r\n"
                                                 "More\r\n#1 *\r\n#2 a\r\n- b\r\n"),
                                  true);
    ASSERT_EQ(t.zeilen.size(), 6);
    EXPECT_EQ(t.zeilen[1].Textzelle.Inhalt, QStringLiteral("<I>By A. Author {x}</I><BR>Send errors and additions to "
                                                           "<A HREF=\"mailto:a@b.example\">a@b.example</A> senden"));
    EXPECT_EQ(t.zeilen[1].Bildzelle.Inhalt, QStringLiteral("Genera:\r\nCarabus"));
    EXPECT_TRUE(t.zeilen[1].Bildzelle.Anfang.endsWith(QLatin1String("<FONT SIZE=-1>")));
    // A lead whose text is "*" gives its row to the next one.
    EXPECT_EQ(t.zeilen[2].Textzelle.Inhalt, QStringLiteral("More"));
    // The English number is still plain here; Leitziffer_HTML sets it bold.
    EXPECT_EQ(t.zeilen[3].Nummernzelle.Inhalt + u'|' + t.zeilen[3].Textzelle.Inhalt, QStringLiteral("#2|a"));
    EXPECT_EQ(t.zeilen[4].Nummernzelle.Inhalt, QStringLiteral("--"));
    EXPECT_FALSE(t.zeilen[3].Nummernzelle.Anfang.contains(QLatin1String("Zeile")));
    // The English footer puts the month before the day, with a two-digit year and AM, and takes
    // nothing over from the braces in the credit line.
    EXPECT_EQ(t.zeilen[5].Textzelle.Inhalt, QStringLiteral("<FONT SIZE=-1>Last update: 12/13/14 - 10:22:05 AM</FONT>"));
}

// Which "#" starts a lead, and a lead whose text begins on the next line, as
// in the German program; only the number cell is not bold.
TEST_F(Zeilen, EnglischDieselbenLeitmarken)
{
    const QList<std::pair<QString, QStringList>> faelle = {
        {QStringLiteral("#1 Typ \"#4\" hier\r\n- b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("#1|Typ \"#4\" hier"), QStringLiteral("--|b")}},
        {QStringLiteral("#1\r\nHead red\r\n#2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("#1|\nHead red"), QStringLiteral("#2|b")}},
        {QStringLiteral("#1 &#9794; <A HREF=x.htm#q>x</A> >>>y.htm#r +++z#s\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("#1|&#9794; <A HREF=x.htm#q>x</A> >>>y.htm#r +++z#s")}},
        {QStringLiteral("#1 length < 5 mm #2 b\r\n"),
         {A0 + QLatin1String("|&nbsp;"), QStringLiteral("#1|length < 5 mm "), QStringLiteral("#2|b")}},
    };
    for (const auto& [text, erwartet] : faelle)
        EXPECT_EQ(inhalte(bauen(text, true)), erwartet) << text.toStdString();
}
