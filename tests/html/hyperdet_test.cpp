// Lead anchors, result links and back-links; the signs of a page.
#include "html/hyperdet.h"
#include "html/seitenhilfen.h"
#include "seiten_hilfen.h"
#include "shared/symboltabelle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Expected form of a lead number nobody refers to: an empty anchor named "anKer" plus the number,
// followed by the number as plain text. For "5" the visible part stays "#5".
QString anker(const QString& n)
{
    return QLatin1String("<A NAME=\"anKer") + n + QLatin1String("\"></A>#") + n;
}
// Expected form of a result number: the three dots belong to the link text, and the target is the
// anchor that anker or zurueck writes for the same number.
QString sprung(const QString& n)
{
    return QLatin1String("<A HREF=\"javascript: gehezu('#anKer") + n + QLatin1String("');\">...") + n
           + QLatin1String("</A>");
}
// Expected form of a lead that a result points to. The anchor still carries the lead's own number
// n, while the visible "#n" links back to the lead "von". zurueck("3", "12") is lead 12 with a way
// back to lead 3.
QString zurueck(const QString& von, const QString& n)
{
    return QLatin1String("<A NAME=\"anKer") + n + QLatin1String("\"></A><A HREF=\"javascript: gehezu('#anKer") + von
           + QLatin1String("');\">#") + n + QLatin1String("</A>");
}

// Hyperdet edits its argument in place, so the text is taken by value and the changed copy
// returned. Messages go to the caller's list, or to a local one that is dropped.
QString hyperdet(QString text, QStringList* meldungen = nullptr, bool englisch = false)
{
    QStringList m;
    Hyperdet(text, meldungen ? *meldungen : m, englisch);
    return text;
}

} // namespace

TEST(Hyperdet, AnkerUndVerweise)
{
    struct Fall
    {
        const char* name;
        QString text;
        QString erwartet;
    };
    // A number ends at a blank or at a tag: "...5...6 " is one result named "5...6", and "#5</TD>"
    // is lead 5. A result is linked only if it starts with a positive number, so 0, -3 and a name
    // stay text. A lead sign with nothing behind it still gets an anchor, with an empty number. A
    // ">>>12" is linked as well, but lead 12 keeps its plain anchor and gets no way back.
    const QList<Fall> faelle = {
        {"OhneMarken", QStringLiteral("<TD>Kopf rot</TD>"), QStringLiteral("<TD>Kopf rot</TD>")},
        {"LeitnummerMitName", QStringLiteral("xx #5 Carabus"), QStringLiteral("xx ") + anker(QStringLiteral("5")) + QLatin1String(" Carabus")},
        {"LeitnummerVorTag", QStringLiteral("<B>#5</TD>"), QStringLiteral("<B>") + anker(QStringLiteral("5")) + QLatin1String("</TD>")},
        {"RauteAllein", QStringLiteral("xx # y"), QStringLiteral("xx <A NAME=\"anKer\"></A># y")},
        {"KeineZahlen", QStringLiteral("xx ...0 ...Name ...-3 z"), QStringLiteral("xx ...0 ...Name ...-3 z")},
        {"SchonVerlinkt", QStringLiteral("<A HREF=\"x\">...5</A>"), QStringLiteral("<A HREF=\"x\">...5</A>")},
        {"ZielOhneLeitzeile", QStringLiteral("xx ...5 y"), QStringLiteral("xx ") + sprung(QStringLiteral("5")) + QLatin1String(" y")},
        {"Verweisziel", QStringLiteral("<B>#1</B> a >>>12 b <B>#12</B> c"),
         QStringLiteral("<B>") + anker(QStringLiteral("1")) + QLatin1String("</B> a <A HREF=\"javascript: gehezu('#anKer12');\">>>>12</A> b <B>")
             + anker(QStringLiteral("12")) + QLatin1String("</B> c")},
        {"EntitaetAttributUndSchlusstag",
         QStringLiteral("xx &#9794; <A HREF=\"#\">a</A>#5 <A HREF=x.htm#q>b</A> >>>y.htm#r"),
         QStringLiteral("xx &#9794; <A HREF=\"#\">a</A>#5 <A HREF=x.htm#q>b</A> >>>y.htm#r")},
        {"KurzerRestBleibt", QStringLiteral("xx #5 ab"), QStringLiteral("xx ") + anker(QStringLiteral("5")) + QLatin1String(" ab")},
        // A result right behind the previous link is linked too.
        {"DichtFolgend", QStringLiteral("xx ...5 ...6"),
         QStringLiteral("xx ") + sprung(QStringLiteral("5")) + QLatin1String(" ") + sprung(QStringLiteral("6"))},
        // A link right behind the lead number: the lead gets no back-link.
        {"VerweisDichtHinterDerNummer", QStringLiteral("<TD> #1 a ...2 </TD><TD> #2<A HREF=\"y\">z</A> </TD>"),
         QStringLiteral("<TD> ") + anker(QStringLiteral("1")) + QLatin1String(" a ") + sprung(QStringLiteral("2"))
             + QLatin1String(" </TD><TD> ") + anker(QStringLiteral("2")) + QLatin1String("<A HREF=\"y\">z</A> </TD>")},
        {"NummerLaeuftBisZumBlank", QStringLiteral("xx ...5...6 "), QStringLiteral("xx ") + sprung(QStringLiteral("5...6")) + QLatin1String(" ")},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(hyperdet(f.text), f.erwartet) << f.name;
}

TEST(Hyperdet, RueckverweisZurErstenVerweisendenLeitzeile)
{
    // Leads 3 and 9 both lead to 12. Only one back-link fits on "#12", and it goes to 3, the first
    // in the text; 3 and 9 themselves have no referrer and keep plain anchors.
    const QString text = QStringLiteral("<TD> #3 a ...12 </TD><TD> #9 b ...12 </TD><TD> #12 c </TD>");
    EXPECT_EQ(hyperdet(text), QStringLiteral("<TD> ") + anker(QStringLiteral("3")) + QLatin1String(" a ")
                                  + sprung(QStringLiteral("12")) + QLatin1String(" </TD><TD> ") + anker(QStringLiteral("9"))
                                  + QLatin1String(" b ") + sprung(QStringLiteral("12")) + QLatin1String(" </TD><TD> ")
                                  + zurueck(QStringLiteral("3"), QStringLiteral("12")) + QLatin1String(" c </TD>"));
    // A target before its reference gets its back-link too, once.
    const QString rueck = QStringLiteral("<TD> #1 a </TD><TD> #2 b ...1 ...1 </TD>");
    EXPECT_EQ(hyperdet(rueck), QStringLiteral("<TD> ") + zurueck(QStringLiteral("2"), QStringLiteral("1"))
                                   + QLatin1String(" a </TD><TD> ") + anker(QStringLiteral("2")) + QLatin1String(" b ")
                                   + sprung(QStringLiteral("1")) + QLatin1String(" ") + sprung(QStringLiteral("1"))
                                   + QLatin1String(" </TD>"));
}

TEST(Hyperdet, FehlendesLeerzeichenMeldetDieStelle)
{
    QStringList meldungen;
    // The lead number must be followed by a blank soon enough: "12Carabusxy" with 11 characters is
    // reported, while "12Carabus" with 9, further down, passes.
    const QString aus = hyperdet(QStringLiteral("<TD> #12Carabusxy a ...3 </TD><TD> #3 b </TD>"), &meldungen);
    ASSERT_EQ(meldungen.size(), 1);
    // The reported position counts from 1 and refers to the text as it stands with the anchors
    // already inserted, not to the input. Hence the search in the result and the added 1.
    const qsizetype stelle = aus.indexOf(QLatin1String("anKer12Carabusxy")) + 1;
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("in der Prozedur 'Hyperdet'\r\rFehlendes Leerzeichen nach Position ")
                                      + QString::number(stelle)))
        << meldungen[0].toStdString();
    // What pass 1 did stays; no back-link is made.
    EXPECT_TRUE(aus.contains(sprung(QStringLiteral("3"))));
    // Lead 3 is the target of the faulty lead, so this link would be on "#3" had the back-links
    // been made.
    EXPECT_FALSE(aus.contains(QLatin1String("gehezu('#anKer12Carabusxy')")));

    // Emptied so that the check below judges the second call alone.
    meldungen.clear();
    hyperdet(QStringLiteral("<TD> #12Carabus a ...3 </TD><TD> #3 b </TD>"), &meldungen);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST(Hyperdet, Englisch)
{
    // The English page links straight to the fragment "#anKer2" instead of calling gehezu, and a
    // ">>>2" stays plain text here, unlike in the German page.
    const QString aus = hyperdet(QStringLiteral("<TD> #1 a ...2 >>>2 </TD><TD> #2 b </TD>"), nullptr, true);
    EXPECT_EQ(aus, QStringLiteral("<TD> <A NAME=\"anKer1\"></A>#1 a <A HREF=\"#anKer2\">...2</A> >>>2 </TD><TD> "
                                  "<A NAME=\"anKer2\"></A><A HREF=\"#anKer1\">#2</A> b </TD>"));

    // Entities, tags and link targets hold no leads here either, and a
    // result right behind the previous link is linked too.
    const QString mitZeichen = QStringLiteral("xx &#9794; <A HREF=\"#\">a</A>#5 <A HREF=x.htm#q>b</A> >>>y.htm#r");
    EXPECT_EQ(hyperdet(mitZeichen, nullptr, true), mitZeichen);
    EXPECT_EQ(hyperdet(QStringLiteral("xx ...5 ...6"), nullptr, true),
              QStringLiteral("xx <A HREF=\"#anKer5\">...5</A> <A HREF=\"#anKer6\">...6</A>"));
}

TEST(Zeichen, EntitaetenUndWoerter)
{
    Symboltabelle_fuellen();
    const QString m = zeichen(131), w = zeichen(161);
    struct Fall
    {
        const char* name;
        QString text;
        QString deutsch;
        QString englisch;
    };
    // The German page turns each sign into its own entity and keeps the blanks. The English one
    // writes words: two equal signs, next to each other or one blank apart, become a single
    // "male", while two blanks keep them as two words. Different signs are not merged, so male and
    // female run together as "malefemale". The signs 163 and 159 have an entity but no word, so
    // they stay as they are in English.
    const QList<Fall> faelle = {
        {"OhneZeichen", QStringLiteral("Kopf rot"), QStringLiteral("Kopf rot"), QStringLiteral("Kopf rot")},
        {"ZweiMaennlich", m + m, QStringLiteral("&#9794;&#9794;"), QStringLiteral("male")},
        {"MitBlank", m + u' ' + m, QStringLiteral("&#9794; &#9794;"), QStringLiteral("male")},
        {"ZweiBlanks", m + QLatin1String("  ") + m, QStringLiteral("&#9794;  &#9794;"), QStringLiteral("male  male")},
        {"MaennlichWeiblich", m + w, QStringLiteral("&#9794;&#9792;"), QStringLiteral("malefemale")},
        {"Pfund", QStringLiteral("x") + zeichen(163), QStringLiteral("x&#9737;"), QStringLiteral("x") + zeichen(163)},
        {"Arbeiter", zeichen(159), QStringLiteral("&#9791;"), zeichen(159)},
        {"ZwischenWorten", QStringLiteral("Kopf ") + m + u' ' + m + QLatin1String(" rot, ") + w + QLatin1String(" gelb"),
         QStringLiteral("Kopf &#9794; &#9794; rot, &#9792; gelb"), QStringLiteral("Kopf male rot, female gelb")},
    };
    for (const Fall& f : faelle) {
        // The words are written into the string itself, so a copy is used and f.text still holds
        // the signs for the entity check.
        QString en = f.text;
        Geschlechtszeichen_ausschreiben(en);
        // The flag true marks the piece as part of the page's body; without it the signs would
        // stay single bytes.
        EXPECT_EQ(Seitenhilfen::Seitenbytes(QList<Seitenhilfen::Seitenstueck>{{f.text, true}}), f.deutsch.toLatin1())
            << f.name;
        EXPECT_EQ(en, f.englisch) << f.name;
    }
}

TEST(Zeichen, NurImRumpfAlsEntitaet)
{
    Symboltabelle_fuellen();
    // The page's head and foot keep a sign as its own byte; the body's
    // pieces, however split, write it as its entity.
    const QString m = zeichen(131);
    const QString kopf = QStringLiteral("a") + m, rumpf = QStringLiteral("b") + m + QStringLiteral("c");
    const QList<Seitenhilfen::Seitenstueck> stuecke = {
        {kopf}, {QStringView(rumpf).left(2), true}, {QStringView(rumpf).mid(2), true}, {kopf}};
    // Character 131 is byte 0x83. The literal is split after it because a hex escape takes in all
    // hex digits that follow, and the "b" would otherwise count as one.
    EXPECT_EQ(Seitenhilfen::Seitenbytes(stuecke), QByteArray("a\x83" "b&#9794;c" "a\x83"));
}

namespace {

// A body of many leads, each result pointing to the next lead.
QString langerRumpf(int leitzeilen)
{
    QString t;
    // Lead i points to i + 1, so every lead but the first has exactly one referrer, and the last
    // result names a lead that does not exist. With 8000 leads, number 1 keeps a plain anchor and
    // number 8000 links back to 7999.
    for (int i = 1; i <= leitzeilen; ++i)
        t += QStringLiteral("<TR><TD> #%1 Halsschild quer ...%2 </TD></TR>\r\n").arg(i).arg(i + 1);
    return t;
}

} // namespace

TEST(Hyperdet, LangerRumpfMeldetFortschrittUndLaesstSichAbbrechen)
{
    const QString text = langerRumpf(8000);
    QStringList meldungen;
    QList<qint64> staende;
    qint64 ganz = 0;
    // The callback decides whether work goes on: true continues, false cancels. It notes each
    // level reached, and the total for the checks below.
    const auto stuecke = Hyperdet_Stuecke(text, meldungen, false, [&](qint64 erledigt, qint64 gesamt) {
        staende.append(erledigt);
        ganz = gesamt;
        return true;
    });
    ASSERT_TRUE(stuecke);
    const QString ganzerRumpf = stuecke->zusammen();
    EXPECT_TRUE(ganzerRumpf.contains(anker(QStringLiteral("1"))));
    EXPECT_TRUE(ganzerRumpf.contains(zurueck(QStringLiteral("7999"), QStringLiteral("8000"))));
    // Both passes report, in order, and never past the whole.
    ASSERT_GE(staende.size(), 4);
    EXPECT_TRUE(std::is_sorted(staende.cbegin(), staende.cend()));
    // The first pass is taken to cover the lower half of the total and the second the upper, so a
    // level on each side of the middle shows that both report.
    EXPECT_LT(staende.first(), ganz / 2);
    EXPECT_GT(staende.last(), ganz / 2);
    EXPECT_LE(staende.last(), ganz);

    // Cancelled in either pass: no body, and no message.
    for (const qint64 bei : {qint64(1), ganz / 2 + 1}) {
        QStringList m;
        const auto abgebrochen = Hyperdet_Stuecke(text, m, false, [bei](qint64 erledigt, qint64) { return erledigt < bei; });
        EXPECT_FALSE(abgebrochen) << bei;
        EXPECT_TRUE(m.isEmpty());
    }
}
