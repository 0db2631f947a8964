// The display's struck-through text carried onto the key formatted anew for
// the formatted save.
#include "textwindow/durchstreichen.h"

#include "platform/richbox.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The struck-through text of a box, as "position:text" runs.
QStringList gestrichen(const RichBox& box)
{
    QStringList laeufe;
    const QString text = box.text();
    int p = 0;
    while (p < box.length()) {
        RichBox& b = const_cast<RichBox&>(box);
        b.setSelStart(p);
        b.setSelLength(1);
        if (!b.selStrikeThru() || text[p] == u'\r' || text[p] == u'\n') {
            ++p;
            continue;
        }
        int ende = p;
        while (ende < box.length()) {
            b.setSelStart(ende);
            b.setSelLength(1);
            if (!b.selStrikeThru() || text[ende] == u'\r')
                break;
            ++ende;
        }
        laeufe << QStringLiteral("%1:%2").arg(p).arg(text.mid(p, ende - p));
        p = ende;
    }
    return laeufe;
}

void streichen(RichBox& box, const QString& text, int n = 1)
{
    int p = -1;
    for (int i = 0; i < n; ++i)
        p = int(box.text().indexOf(text, p + 1));
    ASSERT_GE(p, 0) << text.toStdString();
    box.setSelStart(p);
    box.setSelLength(int(text.size()));
    box.setSelStrikeThru(true);
}

// The whole key as the formatter makes it: couplets whose second leads begin
// alike, two of them the same line, and a figure reference by name.
const QString kSchluessel = QStringLiteral(
    "Titel \r\n"
    "#1\tAugen groß [carabus_kopf.png] ...Cicindela \r\n"
    "-\tAugen normal, Oberlippe dunkel ...2 \r\n"
    "#2\tAugen vorstehend ...Notiophilus \r\n"
    "-\tAugen normal, Halsschild breit ...Nebria \r\n"
    "#3\tAugen normal, Halsschild schmal ...4 \r\n"
    "-\tAugen normal, Halsschild breit ...Nebria \r\n");

} // namespace

TEST(Durchstreichen, DerAnzeigeStrichLiegtAufDemselbenText)
{
    struct Fall
    {
        const char* name;
        QString anzeige;        // what the display shows
        QString streichen;      // struck there
        int welches;            // the how-manyth occurrence in the display
        QStringList erwartet;   // struck in the buffer
        int verfehlt;
    };
    const int zweite = int(kSchluessel.indexOf(QLatin1String("-\tAugen normal, Ober"))) + 2;
    const int fuenfte = int(kSchluessel.indexOf(QLatin1String("-\tAugen normal, Hals"))) + 2;
    const int siebte = int(kSchluessel.lastIndexOf(QLatin1String("-\tAugen normal, Hals"))) + 2;
    const int kopf = int(kSchluessel.indexOf(QLatin1String("carabus_kopf")));
    const Fall faelle[] = {
        {"Fließtext", kSchluessel, QStringLiteral("Augen norm"), 1,
         {QStringLiteral("%1:Augen norm").arg(zweite)}, 0},
        {"das erste Paar allein", kSchluessel.section(QStringLiteral("\r\n"), 0, 2) + QStringLiteral("\r\n"),
         QStringLiteral("Augen norm"), 1, {QStringLiteral("%1:Augen norm").arg(zweite)}, 0},
        // The line stands twice in the key: the one beside its couplet's lead.
        {"das zweite Paar", kSchluessel.section(QStringLiteral("\r\n"), 3, 4) + QStringLiteral("\r\n"),
         QStringLiteral("Halsschild"), 1, {QStringLiteral("%1:Halsschild").arg(fuenfte + 14)}, 0},
        {"das dritte Paar", kSchluessel.section(QStringLiteral("\r\n"), 5, 6) + QStringLiteral("\r\n"),
         QStringLiteral("Halsschild breit"), 1, {QStringLiteral("%1:Halsschild breit").arg(siebte + 14)}, 0},
        {"Zeile doppelt, Fließtext", kSchluessel, QStringLiteral("Augen normal, Halsschild breit"), 2,
         {QStringLiteral("%1:Augen normal, Halsschild breit").arg(siebte)}, 0},
        // Shown by number, held by name: the strike over the reference
        // covers the name, and the text behind it keeps its place.
        {"über die Abbildung", QString(kSchluessel).replace(QStringLiteral("carabus_kopf.png"), QStringLiteral("Abb.1")),
         QStringLiteral("[Abb.1] ...Cic"), 1,
         {QStringLiteral("%1:[carabus_kopf.png] ...Cic").arg(kopf - 1)}, 0},
        {"in der Abbildung", QString(kSchluessel).replace(QStringLiteral("carabus_kopf.png"), QStringLiteral("Abb.1")),
         QStringLiteral("bb"), 1, {QStringLiteral("%1:carabus_kopf.png").arg(kopf)}, 0},
        // An edit not carried into the raw text: the buffer has no such line.
        {"nicht übertragen", QStringLiteral("#1\tAugen riesig ...Cicindela \r\n"), QStringLiteral("riesig"), 1, {}, 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        RichBox anzeige;
        anzeige.setText(fall.anzeige);
        streichen(anzeige, fall.streichen, fall.welches);
        RichBox puffer;
        puffer.setText(kSchluessel);
        EXPECT_EQ(Durchgestrichenes_uebertragen(anzeige, puffer), fall.verfehlt);
        EXPECT_EQ(puffer.text(), kSchluessel);
        EXPECT_EQ(gestrichen(puffer), fall.erwartet);
    }
}

TEST(Durchstreichen, OhneStrichBleibtDerPufferWieErWar)
{
    RichBox anzeige;
    anzeige.setText(kSchluessel);
    RichBox puffer;
    puffer.setText(kSchluessel);
    puffer.setSelStart(5);
    EXPECT_EQ(Durchgestrichenes_uebertragen(anzeige, puffer), 0);
    EXPECT_EQ(puffer.selStart(), 5);
    EXPECT_TRUE(gestrichen(puffer).isEmpty());
}
